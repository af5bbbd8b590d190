"""The shared services over the real Win32 layer: the scene and the outcome of capa.cpp's cases."""

import resource
import signal
import ssl
import time
import subprocess

from tests.wine.entorno import AJUSTES, CARPETAS, PLAZO, POLITICAS, EnWine
from tests.wine.servidor import Averia, Servidor


class Capa(EnWine):
    def corre(self, caso, **opciones):
        filtro = "--test-case=" + caso.replace(",", "?")
        codigo, salida = self.equipo.ejecuta(self.equipo.instala("capa"), filtro, **opciones)
        self.assertEqual(codigo, 0, salida)
        self.assertRegex(salida, r"test cases: +1 \| +1 passed")

    def usa_plataforma(self, servidor):
        self.equipo.pon_registro(AJUSTES, {"plataforma": servidor.direccion})

    def test_registry_files_and_timers(self):
        self.corre("registry values come back as written")
        self.corre("files, read-only or not, and their errors")
        self.corre("a timer is not re-entered, and may destroy itself")

    def test_policies_reach_the_registry_and_leave_it(self):
        self.equipo.pon_registro(AJUSTES, {"local": 1})
        self.corre("write the policies")
        politicas = self.equipo.exporta_registro(POLITICAS).splitlines()
        # Five of the 591 writes lie outside the tree: the cache limits and the mail profile.
        self.assertEqual(sum(linea.startswith('"') for linea in politicas), 591 - 5)
        self.assertEqual(sum(linea.endswith("=hex:00") for linea in politicas), 4)

        self.corre("remove the policies")
        self.assertEqual(self.equipo.exporta_registro(POLITICAS), "")
        self.assertIn('"local"', self.equipo.exporta_registro(AJUSTES))

    def test_an_append_that_does_not_fit_leaves_the_file_as_it_was(self):
        historial = self.equipo.carpeta / "Historial/Historial.txt"
        historial.parent.mkdir(parents=True)
        # Longer than the program's output, which the limit also holds back.
        antes = b"VE1001; 1001; 2; 800; 119:48; 2013-09-19 10:15:02\r\n" * 1000
        historial.write_bytes(antes)

        def con_20_bytes_mas():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (len(antes) + 20, resource.RLIM_INFINITY))

        self.corre("an append that does not fit fails", preexec_fn=con_20_bytes_mas)
        self.assertEqual(historial.read_bytes(), antes)

    def test_cleaning_does_not_follow_a_junction(self):
        ajeno = self.equipo.disco / "Ajena/tesis.doc"
        propio = self.equipo.carpeta / "Personales/Mis Documentos/Proyecto/borrador.doc"
        for archivo in (ajeno, propio):
            archivo.parent.mkdir(parents=True)
            archivo.touch()
        # Wine presents a symbolic link to a folder as a junction.
        for carpeta in propio.parents[:3]:
            (carpeta / "Atajo").symlink_to(ajeno.parent)

        self.corre("empty the work folders")
        self.assertTrue(ajeno.exists())
        self.assertFalse(propio.exists())

    def test_sweep_ends_a_real_process(self):
        excel = self.equipo.arranca(self.equipo.instala("ensayo", "Office/EXCEL.EXE"))
        self.equipo.espera_ventana("XLMAIN")
        self.corre("the sweep ends Excel")
        self.assertNotEqual(excel.wait(PLAZO), 0)

    def test_pages_bypass_the_cache(self):
        servidor = self.enterContext(Servidor())
        self.usa_plataforma(servidor)
        self.corre("a page is read twice")
        consulta = {"usu_usu": "BLOPEZ", "usu_con": "clave&2"}
        self.assertEqual(servidor.consultas("UserVal.asp"), [consulta, consulta])
        for archivo in (self.equipo.disco / "users").rglob("*"):
            if archivo.is_file():
                self.assertNotIn(b"usu_con", archivo.read_bytes(), archivo)

    def test_bad_pages_are_errors(self):
        # The programs themselves wait out a platform that is silent or slow.
        buenas_o_lentas = {Averia.SIN_FILAS, Averia.SIN_CAMPOS, Averia.CALLA, Averia.GOTEA}
        with Servidor() as servidor:
            self.usa_plataforma(servidor)
            for averia in set(Averia) - buenas_o_lentas:
                with self.subTest(averia.name):
                    servidor.averias["UserVal.asp"] = averia
                    self.corre("a page fails without quoting the password")
        with self.subTest("no server"):
            self.corre("a page fails without quoting the password")

    def test_a_redirect_is_followed_only_on_the_same_server(self):
        servidor = self.enterContext(Servidor())
        puerto = servidor.direccion.rpartition(":")[2]
        # Another host on the platform's own port, and the platform's own host on another port.
        ajenos = [
            self.enterContext(Servidor(anfitrion="127.0.0.2", puerto=int(puerto))),
            self.enterContext(Servidor(anfitrion="127.0.0.1")),
        ]
        self.usa_plataforma(servidor)
        servidor.falla("UserVal.asp", Averia.REDIRIGE, Averia.REDIRIGE)
        self.corre("a page is read twice")
        self.assertEqual(len(servidor.consultas("UserVal.asp")), 4)

        for destino in (*(a.direccion for a in ajenos), f"https://127.0.0.1:{puerto}"):
            with self.subTest(destino):
                servidor.destino = destino
                servidor.falla("UserVal.asp", Averia.REDIRIGE)
                self.corre("a redirect not followed fails with its status")
        for ajeno in ajenos:
            self.assertEqual(ajeno.peticiones, [])

        with self.subTest("for ever"):
            servidor.destino = ""
            servidor.averias["UserVal.asp"] = Averia.REDIRIGE
            antes = len(servidor.peticiones)
            self.corre("a redirect not followed fails with its status")
            self.assertEqual(len(servidor.peticiones) - antes, 1 + 5)  # Five are followed.

    def test_a_huge_page_is_an_error(self):
        servidor = self.enterContext(Servidor())
        self.usa_plataforma(servidor)
        # The endless one, sent as fast as the machine can, must not be read on to its end.
        for averia in (Averia.ENORME, Averia.SIN_FIN):
            with self.subTest(averia.name):
                servidor.averias["UserVal.asp"] = averia
                inicio = time.monotonic()
                self.corre("a page past the size limit fails")
                self.assertLess(time.monotonic() - inicio, 30)

    def test_headers_that_trickle_for_ever_end_at_the_deadline(self):
        servidor = self.enterContext(Servidor())
        self.usa_plataforma(servidor)
        servidor.averias["UserVal.asp"] = Averia.CABECERAS_LENTAS
        inicio = time.monotonic()
        self.corre("a page past its deadline fails")
        self.assertLess(time.monotonic() - inicio, 80)

    def test_an_untrusted_certificate_is_not_sent_the_password(self):
        pem = self.equipo.prefijo / "propio.pem"
        orden = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1".split()
        subprocess.run([*orden, "-keyout", pem, "-out", pem], check=True, capture_output=True)
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(pem)
        servidor = self.enterContext(Servidor(tls))
        self.usa_plataforma(servidor)
        self.corre("a page fails without quoting the password")
        self.assertEqual(servidor.peticiones, [])


class Rescate(EnWine):
    def carpeta_de_documentos(self):
        return self.equipo.ejecuta("reg", "query", CARPETAS, "/v", "Personal")[1]

    def test_every_death_gives_the_workstation_back(self):
        equipo = self.equipo
        ensayo = equipo.instala("ensayo")
        for muerte in ("puntero", "pila", "excepcion", "abort", "natural"):
            with self.subTest(muerte):
                proceso = equipo.arranca(ensayo, muerte)
                equipo.espera_ventana("XLMAIN")
                self.assertFalse(equipo.visible("Shell_TrayWnd"))
                self.assertNotEqual(equipo.exporta_registro(POLITICAS), "")
                self.assertIn("Personales", self.carpeta_de_documentos())

                equipo.pulsa("XLMAIN", "CmdFin")
                self.assertEqual(proceso.wait(PLAZO), 0 if muerte == "natural" else 3)
                self.assertTrue(equipo.visible("Shell_TrayWnd"))
                self.assertEqual(equipo.exporta_registro(POLITICAS), "")
                self.assertIn(r"%USERPROFILE%\Documents", self.carpeta_de_documentos())
