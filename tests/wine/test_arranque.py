"""Start-up of the real programs, from a folder with blanks and accents, and each refusal."""

import time
import unittest

from tests.wine import entorno
from tests.wine.entorno import AJUSTES, PLAZO, POLITICAS, RECURSOS, Entorno
from tests.wine.servidor import Averia, Servidor

OFFICE = "Program Files/Microsoft Office/Office14"
EJECUTABLES = {"calcprobe": "EXCEL.EXE", "textprobe": "WINWORD.EXE", "slideprobe": "POWERPNT.EXE"}
SESION = "FrmIniciodeSesion"


class Arranque(unittest.TestCase):
    def prepara(self, en_linea=False, **opciones):
        """A workstation on which all three programs would start."""
        self.equipo = self.enterContext(Entorno(**opciones))
        for programa, ejecutable in EJECUTABLES.items():
            self.equipo.instala(programa)
            self.equipo.instala("ensayo", f"{OFFICE}/{ejecutable}")
        if not en_linea:
            self.equipo.instala_sin_conexion()
        return self.equipo

    def arranca(self, programa="calcprobe"):
        return self.equipo.arranca(self.equipo.carpeta / f"{programa}.exe")

    def eventos(self, programa="calcprobe"):
        return [numero for numero, *_ in self.equipo.bitacora(programa)]

    def rechaza(self, numero, texto, origen):
        """The program shows and logs the refusal, ends, and leaves no item database behind."""
        proceso = self.arranca()
        mensaje = self.equipo.responde()
        self.assertEqual(proceso.wait(PLAZO), 0)
        [entrada] = [e for e in self.equipo.bitacora("calcprobe") if e[0] == numero]
        self.assertIn(texto, entrada[1])
        self.assertEqual(entrada[2:], origen)
        self.assertEqual(mensaje, f"{numero} {entrada[1]}\r\n\r\n{origen[0]}: {origen[1]}")
        self.assertEqual(list(self.equipo.carpeta.glob("*.accdb")), [])

    def test_a_second_instance_leaves_the_first_its_log_policies_and_database(self):
        equipo = self.prepara()
        self.arranca()
        equipo.espera_ventana(SESION)
        equipo.pon_registro(POLITICAS, {"DelExamenEnCurso": 1})
        segunda = self.arranca()
        self.assertRegex(equipo.responde(), "^10101 Esta aplicación ya está en uso.")
        self.assertEqual(segunda.wait(PLAZO), 0)
        self.assertEqual(self.eventos(), [10100, 10201, 10101])
        self.assertIn("DelExamenEnCurso", equipo.exporta_registro(POLITICAS))
        self.assertTrue((equipo.carpeta / "MSODBExcel.accdb").exists())
        self.assertTrue(equipo.visible(SESION))

    def test_offline_without_the_server_database(self):
        (self.prepara().carpeta / "vonk2k7.trdb").unlink()
        self.rechaza(10901, "para trabajar sin conexión", ("FrmInicio", "TmrLoad_Timer", 16, 0))

    def test_online_without_a_connection(self):
        self.prepara(en_linea=True, conexion=False)
        self.rechaza(10902, "conexión a internet", ("FrmInicio", "IsNetConnectOnline", 16, 0))

    def test_office_is_not_where_the_registry_says(self):
        self.prepara().pon_registro(
            r"HKEY_LOCAL_MACHINE\Software\Microsoft\Office\14.0\Excel\InstallRoot",
            {"Path": "C:\\Otra carpeta\\"},
        )
        self.rechaza(90456, "programa Excel instalado", ("mFuncionesGlobales", "ExisteApp", 16, 1))

    def test_office_is_running(self):
        equipo = self.prepara()
        equipo.arranca(equipo.disco / OFFICE / "WINWORD.EXE")
        self.rechaza(
            10104, "Microsoft Office Word", ("mFuncionesGlobales", "ValidaMSOffice", 64, 0)
        )

    def test_the_stored_database_is_damaged(self):
        programa = self.prepara().carpeta / "calcprobe.exe"
        pagina = (RECURSOS / "calcprobe/banco.db").read_bytes()[:1024]
        programa.write_bytes(programa.read_bytes().replace(pagina, pagina[::-1]))
        self.rechaza(70103, "Base de Datos", ("mFuncionesGlobales", "GeneraRecursos", 16, 1))

    def test_a_small_screen_that_the_candidate_declines(self):
        equipo = self.prepara(pantalla=(800, 600))
        proceso = self.arranca()
        self.assertIn("800 por 600", equipo.responde(entorno.NO))
        self.assertEqual(proceso.wait(PLAZO), 0)
        self.assertEqual(self.eventos(), [10100, 10103])

    def test_each_program_reaches_its_login_and_cleans_up_when_closed(self):
        equipo = self.prepara()
        imagenes = equipo.carpeta / "Personales/Mis Documentos/Mis imágenes"
        for programa, aplicacion in zip(EJECUTABLES, ("Excel", "Word", "PowerPoint")):
            with self.subTest(programa):
                proceso = self.arranca(programa)
                self.assertEqual(equipo.lee(SESION, "LblApp"), f"Microsoft {aplicacion} 2010")
                self.assertTrue(imagenes.is_dir())
                base = equipo.carpeta / f"MSODB{aplicacion}.accdb"
                self.assertEqual(base.read_bytes(), (RECURSOS / programa / "banco.db").read_bytes())

                equipo.espera_cierre("frmInicio")  # It logs its unload just after the login shows.
                equipo.envia(SESION, entorno.WM_SYSCOMMAND, entorno.SC_CLOSE)
                self.assertEqual(proceso.wait(PLAZO), 0)
                self.assertEqual(self.eventos(programa), [10100, 10201, 10200])
                self.assertFalse(base.exists())

    def test_a_shaped_window_shows_nothing_of_its_key_colour(self):
        equipo = self.prepara()
        self.arranca()
        x, y, ancho, alto = equipo.espera_ventana(SESION)
        equipo.espera_cierre("frmInicio")
        pantalla = equipo.captura()
        escritorio = pantalla.getpixel((0, 0))
        self.assertEqual(pantalla.getpixel((x, y)), escritorio)
        self.assertNotEqual(pantalla.getpixel((x + ancho // 2, y + alto // 2)), escritorio)
        ventana = pantalla.crop((x, y, x + ancho, y + alto))
        colores = [color for _, color in ventana.getcolors(ancho * alto)]
        self.assertEqual([(r, g, b) for r, g, b in colores if r > 240 and g + b < 60], [])

    def inicia_sesion(self, servidor):
        equipo = self.prepara(en_linea=True, conexion=True)
        equipo.pon_registro(AJUSTES, {"plataforma": servidor.direccion})
        self.programa = self.arranca()
        equipo.teclea(SESION, "TxtUser", "BLOPEZ")
        equipo.teclea(SESION, "TxtPass", "clave&2")
        equipo.pulsa(SESION, "CmdContinuar")
        return equipo

    def test_an_endless_page_at_the_login_is_refused_within_the_deadline(self):
        servidor = self.enterContext(Servidor())
        servidor.averias["UserVal.asp"] = Averia.SIN_FIN
        equipo = self.inicia_sesion(servidor)
        inicio = time.monotonic()
        self.assertIn("más de 4 MB", equipo.responde())
        self.assertLess(time.monotonic() - inicio, 60)
        self.assertEqual(self.programa.wait(PLAZO), 0)  # A login that fails ends the program.

    def test_online_login(self):
        servidor = self.enterContext(Servidor())
        equipo = self.inicia_sesion(servidor)
        self.assertIn("López Cárdenas", equipo.lee("FrmBienvenida", "LblNombre"))
        self.assertRegex(equipo.lee("FrmBienvenida", "LblVersion"), "Voucher: VE1002$")
        self.assertNotIn("clave", str(equipo.bitacora("calcprobe")))
