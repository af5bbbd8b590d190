-- A sample of the offline edition's server database. To make one, or to add to it:
--     build/host/cifra SCRIPT.sql vonk2k7.trdb

CREATE TABLE TBL_USUARIOS (
    usu_ide     TEXT PRIMARY KEY,
    usu_usu     TEXT NOT NULL UNIQUE COLLATE NOCASE,  -- Its first letter names the institution.
    usu_con     TEXT NOT NULL,
    usu_per_ide INTEGER NOT NULL DEFAULT 1,
    usu_nom     TEXT,
    usu_ape     TEXT,
    usu_hab     INTEGER NOT NULL DEFAULT 1            -- 0 disables the candidate.
);

CREATE TABLE TBL_VSN (
    VID  TEXT PRIMARY KEY,                            -- Without dashes, or updates miss it.
    VUS  TEXT NOT NULL REFERENCES TBL_USUARIOS,
    VAPP INTEGER NOT NULL,                            -- 1 Word, 2 Excel, 3 PowerPoint.
    VST  INTEGER NOT NULL DEFAULT 0,                  -- 1 once the exam has started.
    VR   INTEGER,
    VT   TEXT,
    VFA  DATETIME
);

INSERT INTO TBL_USUARIOS (usu_ide, usu_usu, usu_con, usu_nom, usu_ape, usu_hab) VALUES
    ('1001', 'ADEMO',    'demo',    'María José', 'Núñez Ibarra',   1),
    ('1002', 'BLOPEZ',   'clave&2', 'Andrés',     'López Cárdenas', 1),
    ('1003', 'CSINVALE', 'demo',    'Carmen',     'Ortega Ruiz',    1),
    ('1004', 'DBAJA',    'demo',    'Diego',      'Salas Peña',     0);

INSERT INTO TBL_VSN (VID, VUS, VAPP) VALUES
    ('VW1001', '1001', 1),
    ('VE1001', '1001', 2),
    ('VP1001', '1001', 3),
    ('VE1002', '1002', 2),
    ('VE1004', '1004', 2);
