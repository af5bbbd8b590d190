-- The item database. tools/banco fills the first three tables from a program's bank.

CREATE TABLE Preg (
    ID        INTEGER PRIMARY KEY,
    No        INTEGER NOT NULL DEFAULT 0,  -- The order of presentation, once drawn.
    Incisos   INTEGER NOT NULL,
    Archivo   TEXT NOT NULL,
    Recurso   INTEGER NOT NULL DEFAULT 0,
    QUEST     TEXT NOT NULL,
    categoria TEXT NOT NULL,
    Ini       INTEGER NOT NULL DEFAULT 0,  -- 1 once drawn.
    Cont      INTEGER NOT NULL DEFAULT 0,  -- 0 pending, 1 graded, 2 deferred.
    Aciertos  INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TDF (
    Categoria   TEXT NOT NULL,
    Apariciones INTEGER NOT NULL
);

CREATE TABLE DET (
    IdPregunta INTEGER NOT NULL,
    Inciso     INTEGER NOT NULL,
    Categoria  TEXT,
    Tema       TEXT,
    PRIMARY KEY (IdPregunta, Inciso)
);

-- One row per sub-item, however often the engine tries to write it.
CREATE TABLE Res (
    IdExamen     TEXT,
    IdPregunta   INTEGER,
    Fecha        DATETIME,
    Inciso       INTEGER,
    App_Ide      TEXT,
    Resultado    TEXT,
    Categoria    TEXT,
    SubCategoria TEXT,
    Status       TEXT,
    UNIQUE (IdPregunta, Inciso) ON CONFLICT IGNORE
);

CREATE VIEW Cat AS
SELECT IdExamen,
       Categoria AS categoria,
       SubCategoria,
       SUM(Status = 'Correcto')   AS Correcto,
       SUM(Status = 'Incorrecto') AS Incorrecto
FROM Res
GROUP BY IdExamen, Categoria, SubCategoria
ORDER BY IdExamen, Categoria, SubCategoria;
