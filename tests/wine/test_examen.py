"""Whole exams: the real programs against the stand-in in its own process, on a short draw."""

import datetime
import os
import signal
import subprocess
import time
import unittest
from contextlib import suppress
from pathlib import Path

from tests.wine.candidato import CUBIERTA, FRANJA, OFFICE, RESULTADOS, Candidato
from tests.wine.entorno import (
    AJUSTES,
    CAJA,
    CARPETA,
    CARPETAS,
    PLAZO,
    POLITICAS,
    WM_CLOSE,
    Entorno,
    espera,
)
from tests.wine.servidor import Averia, Servidor

SESION = "FrmIniciodeSesion"
DE_RUTINA = (10100, 10201)  # The program starts; it closes one of its windows.
UNO_POR_CATEGORIA = "UPDATE TDF SET Apariciones = 1"
SIN_ESTATUS = "Después de 10 intentos no fué posible cambiar el estatus del Voucher."


def incisos(reactivos):
    return sorted((r["id"], inciso + 1) for r in reactivos for inciso in range(r["incisos"]))


class Examen(unittest.TestCase):
    def comienza(self, programa, servidor=None, archivo=None):
        self.llega(programa, servidor, archivo)
        self.candidato.comienza()
        self.comprueba_bloqueo(True)

    def llega(self, programa, servidor=None, archivo=None):
        """To the login window, on a short draw."""
        self.equipo = self.enterContext(Entorno(conexion=True if servidor else None))
        if servidor:
            self.equipo.pon_registro(AJUSTES, {"plataforma": servidor.direccion})
        else:
            self.equipo.instala_sin_conexion()
        self.candidato = Candidato(self.equipo, programa, archivo=archivo)
        self.candidato.llega()
        self.candidato.limita_el_sorteo(UNO_POR_CATEGORIA)

    def presenta(self, voucher, incidentes=(), plazo=PLAZO, avisos=()):
        """`incidentes`: a part of the text of each event beyond routine that the log must hold;
        `plazo`: how long the results may take to be published; `avisos`: the starts of the
        message boxes before the certificate's."""
        self.candidato.presenta()
        puntuacion = self.candidato.recoge_constancia(plazo, avisos)
        self.comprueba_bloqueo(False)

        resueltos, fallados = incisos(self.candidato.resueltos), incisos(self.candidato.fallados)
        self.assertEqual(len(self.candidato.resueltos + self.candidato.fallados), 5)
        filas = self.respaldo(voucher)
        self.assertEqual(sorted(f[:2] for f in filas if f[2] == "Correcto"), resueltos, filas)
        self.assertEqual(sorted(f[:2] for f in filas if f[2] != "Correcto"), fallados)
        self.assertEqual(puntuacion, 1000 * len(resueltos) // len(filas))
        self.comprueba_papeles(voucher, puntuacion)
        bitacora = self.equipo.bitacora(self.candidato.archivo)
        otros = [evento for evento in bitacora if evento[0] not in DE_RUTINA]
        self.assertEqual(len(otros), len(incidentes), otros)
        for evento, texto in zip(otros, incidentes):
            self.assertIn(texto, evento[1])
        return puntuacion

    def respaldo(self, voucher):
        """The result rows as (item, sub-item, status, message)."""
        filas = []
        cifrado = (self.equipo.carpeta / f"Resultados/{voucher}.TXT").read_bytes()
        for linea in cifrado.split(b"\r\n")[:-1]:
            campos = bytes(codigo - 1 for codigo in reversed(linea)).decode("cp1252").split(";")
            filas.append((int(campos[1]), int(campos[3]), campos[-1], ";".join(campos[5:-3])))
        return filas

    def comprueba_bloqueo(self, puesto):
        self.assertEqual(self.equipo.exporta_registro(POLITICAS) != "", puesto)
        self.assertEqual(self.equipo.visible("Shell_TrayWnd"), not puesto)
        self.assertEqual(self.equipo.visible(OFFICE[self.candidato.programa].ventana), puesto)
        _, carpetas = self.equipo.ejecuta("reg", "query", CARPETAS)
        self.assertEqual("Personales" in carpetas, puesto)

    def comprueba_papeles(self, voucher, puntuacion):
        linea = (self.equipo.carpeta / "Historial/Historial.txt").read_text("cp1252")
        historial = linea.split("; ")
        self.assertEqual((historial[0], int(historial[3])), (voucher, puntuacion))

        constancia = self.equipo.carpeta / f"Constancias/{voucher}.pdf"
        subprocess.run(["qpdf", "--check", constancia], check=True, capture_output=True)
        texto = subprocess.check_output(["pdftotext", constancia, "-"], encoding="utf-8")
        for esperado in (
            "Acreditación Velmora Evolución - Microsoft Office 2010",
            "Nombre: María José Núñez Ibarra",
            f"Puntaje: {puntuacion} de 1000",
            "Resultado: APROBADO" if puntuacion >= 700 else "Resultado: NO APROBADO",
            *(tema for reactivo in self.candidato.resueltos for tema in reactivo["temas"]),
        ):
            self.assertIn(esperado, texto)


class Excel(Examen):
    def test_an_exam_offline(self):
        self.comienza("calcprobe")
        self.presenta("VE1001")


class ExcelEnLinea(Examen):
    def test_the_platform_hears_of_the_start_and_then_of_the_score(self):
        servidor = self.enterContext(Servidor())
        self.comienza("calcprobe", servidor)
        puntuacion = self.presenta("VE1001")
        avisos = [(c["VID"], c["VST"], c["VR"]) for c in servidor.consultas("ActualizaVoucher.asp")]
        self.assertEqual(avisos, [("VE1001", "1", "0"), ("VE1001", "2", str(puntuacion))])


class PlataformaMuda(Examen):
    def test_a_platform_that_stops_answering_costs_a_wait_at_each_update_and_nothing_more(self):
        servidor = self.enterContext(Servidor())
        # The start update, and the final one, which is not asked again.
        servidor.falla("ActualizaVoucher.asp", Averia.CALLA, Averia.CALLA)
        self.comienza("calcprobe", servidor)
        sin_respuesta = "No se pudo establecer comunicación con el servidor ("
        puntuacion = self.presenta("VE1001", [sin_respuesta] * 2, avisos=[SIN_ESTATUS])
        avisos = [(c["VST"], c["VR"]) for c in servidor.consultas("ActualizaVoucher.asp")]
        self.assertEqual(avisos, [("1", "0"), ("2", str(puntuacion))])


class PlataformaLenta(Examen):
    def test_a_page_that_trickles_in_is_given_up_and_the_exam_goes_on(self):
        servidor = self.enterContext(Servidor())
        servidor.falla("ActualizaVoucher.asp", Averia.GOTEA)  # The start update.
        self.comienza("calcprobe", servidor)
        self.presenta("VE1001", ["la página no llegó completa en 60 segundos"])
        self.assertEqual([c["VST"] for c in servidor.consultas("ActualizaVoucher.asp")], ["1", "2"])


class CabecerasLentas(Examen):
    """The headers of every final update trickle in for ever."""

    def hasta_los_resultados(self):
        """The moment the results show."""
        self.servidor = self.enterContext(Servidor())
        self.servidor.falla("ActualizaVoucher.asp", Averia.CABECERAS_LENTAS)  # The start update.
        self.comienza("calcprobe", self.servidor)
        avisos = [p for p in self.servidor.peticiones if p.pagina == "ActualizaVoucher.asp"]
        self.assertLess(time.monotonic() - avisos[0].momento, 75)  # The exam has begun.
        self.servidor.averias["ActualizaVoucher.asp"] = Averia.CABECERAS_LENTAS
        self.candidato.presenta()
        self.equipo.espera_ventana(RESULTADOS)
        return time.monotonic()

    def comprueba_un_solo_intento(self):
        finales = self.servidor.consultas("ActualizaVoucher.asp")[1:]
        self.assertEqual([c["VST"] for c in finales], ["2"])
        linea = (self.equipo.carpeta / "Historial/Historial.txt").read_text("cp1252")
        self.comprueba_papeles("VE1001", int(linea.split("; ")[3]))

    def test_the_certificate_comes_one_deadline_after_the_results(self):
        resultados = self.hasta_los_resultados()
        self.assertTrue(self.equipo.responde().startswith(SIN_ESTATUS))
        self.assertTrue(self.equipo.responde().startswith("Se generó el archivo"))
        self.assertLess(time.monotonic() - resultados, 75)
        self.equipo.pulsa(RESULTADOS, "CmdEnd")
        espera(self.candidato.proceso.poll, "the program to end")
        self.comprueba_un_solo_intento()
        self.comprueba_bloqueo(False)

    def test_a_close_asked_meanwhile_waits_for_the_certificate(self):
        resultados = self.hasta_los_resultados()
        self.equipo.pulsa(RESULTADOS, "CmdEnd")
        time.sleep(30)
        self.equipo.envia(RESULTADOS, WM_CLOSE)
        self.assertTrue(self.equipo.responde().startswith(SIN_ESTATUS))
        self.assertTrue(self.equipo.responde().startswith("Se generó el archivo"))
        espera(self.candidato.proceso.poll, "the program to end")
        self.assertLess(time.monotonic() - resultados, 120)
        self.comprueba_un_solo_intento()


class SinFecha(Examen):
    """The date page fails at the login: the exam is dated by the workstation."""

    def comprueba_fecha(self, averia, error):
        servidor = self.enterContext(Servidor())
        servidor.averias["FechaServer.asp"] = averia
        self.llega("calcprobe", servidor)
        [aviso] = self.candidato.comienza(avisos=1)
        self.assertIn(error, aviso)
        self.presenta("VE1001", [error, "el examen lleva la fecha del equipo"])
        hoy = datetime.date.today().strftime("%d/%m/%Y")
        constancia = self.equipo.carpeta / "Constancias/VE1001.pdf"
        texto = subprocess.check_output(["pdftotext", constancia, "-"], encoding="utf-8")
        self.assertIn(f"Fecha: {hoy}", texto)
        cifrado = (self.equipo.carpeta / "Resultados/VE1001.TXT").read_bytes()
        filas = [bytes(c - 1 for c in reversed(f)).decode("cp1252") for f in cifrado.split()]
        self.assertTrue(filas)
        self.assertTrue(all(hoy in fila and "1899" not in fila for fila in filas), filas)

    def test_a_date_page_that_answers_500(self):
        self.comprueba_fecha(Averia.ESTADO_500, "El servidor respondió con el estado 500")

    def test_a_date_page_that_never_answers(self):
        self.comprueba_fecha(Averia.CALLA, "No se pudo establecer comunicación con el servidor")


class HistorialSinFinDeLinea(Examen):
    def test_the_next_exam_writes_its_line_whole_on_a_line_of_its_own(self):
        self.llega("calcprobe")
        historial = self.equipo.carpeta / "Historial/Historial.txt"
        historial.write_bytes(b"VE1001; 1001; 2; 800")  # Left so by a crash.
        self.candidato.comienza()
        self.candidato.presenta()
        puntuacion = self.candidato.recoge_constancia()
        lineas = historial.read_bytes().decode("cp1252").split("\r\n")
        self.assertEqual(lineas[0], "VE1001; 1001; 2; 800")
        self.assertRegex(lineas[1], rf"^VE1001; \d+; 2; {puntuacion}; \d+:\d+; [\d-]+ [\d:]+$")
        self.assertEqual(lineas[2:], [""])


class Word(Examen):
    def test_an_exam_offline(self):
        self.comienza("textprobe")
        self.presenta("VW1001")


class PowerPoint(Examen):
    def test_an_exam_offline(self):
        self.comienza("slideprobe")
        self.presenta("VP1001")


class Interrumpido(Examen):
    def test_closing_office_reopens_the_item_and_the_task_manager_ends_the_exam(self):
        self.comienza("calcprobe")
        primero = self.candidato.reactivo
        self.candidato.cierra_office_y_evalua()
        self.assertEqual(self.candidato.reactivo, primero)
        self.candidato.resuelve()
        self.candidato.evalua()

        self.equipo.envia(FRANJA, WM_CLOSE)
        puntuacion = self.candidato.recoge_constancia()
        self.comprueba_bloqueo(False)
        self.comprueba_papeles("VE1001", puntuacion)
        filas = self.respaldo("VE1001")
        self.assertEqual([f[:2] for f in filas if f[2] == "Correcto"], incisos([primero]))
        self.assertEqual(len({f[0] for f in filas if "Administrador de tareas" in f[3]}), 4)


class Colgado(Examen):
    def congela(self, ejecutable):
        prefijo = f"WINEPREFIX={self.equipo.prefijo}\0".encode()
        for proceso in Path("/proc").glob("[0-9]*"):
            with suppress(OSError):
                es_office = (proceso / "comm").read_text().strip() == ejecutable
                if es_office and prefijo in (proceso / "environ").read_bytes():
                    return os.kill(int(proceso.name), signal.SIGSTOP)
        self.fail(f"{ejecutable} is not running")

    def test_the_task_manager_ends_the_exam_during_a_call_to_a_hung_office(self):
        self.comienza("calcprobe")
        self.congela("EXCEL.EXE")
        self.equipo.pulsa(FRANJA, "CmdNext")
        self.equipo.espera_ventana(CUBIERTA)
        self.equipo.publica(FRANJA, WM_CLOSE)
        # The call to the hung Office must fail first, which a loaded machine makes slow.
        self.assertEqual(self.candidato.recoge_constancia(3 * PLAZO), 0)
        self.comprueba_bloqueo(False)


class ConVecino(Examen):
    """Another program started from the folder of a calcprobe that is already running."""

    def arranca_vecino(self, programa="textprobe", archivo=None):
        """Its refusal; None if it went on to its login. `archivo` is its file's name, if not the
        usual one."""
        self.equipo.instala("ensayo", "Program Files/Microsoft Office/Office14/WINWORD.EXE")
        copia = self.equipo.instala(programa, archivo and f"{CARPETA}/{archivo}")
        vecino = self.equipo.arranca(copia)
        espera(lambda: self.equipo.visible(CAJA) or self.equipo.visible(SESION), programa)
        if not self.equipo.visible(CAJA):
            return None
        aviso = self.equipo.responde()
        self.assertEqual(vecino.wait(PLAZO), 0)
        return aviso

    def en_las_instrucciones(self, archivo=None):
        """The candidate's work folder, with a file in it, while the instructions show."""
        self.llega("calcprobe", archivo=archivo)
        self.candidato.se_identifica()
        self.equipo.pulsa("FrmBienvenida", "ChkDatosCorrectos")
        self.equipo.pulsa("FrmBienvenida", "CmdIniciar")
        self.equipo.espera_ventana("FrmInstrucciones")
        trabajo = self.equipo.carpeta / "Personales/Mis Documentos/trabajo.txt"
        trabajo.touch()
        return trabajo


class Vecino(ConVecino):
    def test_it_leaves_an_exam_locked_down(self):
        self.comienza("calcprobe")
        trabajo = self.equipo.carpeta / "Personales/Mis Documentos"
        escenario = sorted(trabajo.iterdir())
        aviso = self.arranca_vecino()
        self.comprueba_bloqueo(True)
        self.assertEqual(sorted(trabajo.iterdir()), escenario)
        self.assertRegex(aviso, "^10101 La aplicación calcprobe ya está en uso.")

    def test_one_copied_under_the_exams_name_leaves_the_exams_log_whole(self):
        self.comienza("calcprobe")
        bitacora = self.equipo.carpeta / "Bitacora de calcprobe.TXT"
        antes = bitacora.read_bytes()
        aviso = self.arranca_vecino(archivo="calcprobe.com")  # Windows runs it too.
        self.assertRegex(aviso, "^10101 La aplicación calcprobe ya está en uso.")
        despues = bitacora.read_bytes()
        self.assertEqual(despues[: len(antes)], antes)
        rechazo = despues[len(antes) :].decode("cp1252")
        self.assertIn("; 10101; La aplicación calcprobe ya está en uso.", rechazo)
        self.comprueba_bloqueo(True)

    def test_it_leaves_the_work_folder_of_a_candidate_at_the_instructions(self):
        trabajo = self.en_las_instrucciones()
        aviso = self.arranca_vecino()
        self.assertTrue(trabajo.exists())
        self.assertTrue(self.equipo.visible("FrmInstrucciones"))
        self.assertRegex(aviso, "^10101 La aplicación calcprobe ya está en uso.")


class Renombrado(ConVecino):
    """The program under its usual name, started beside a renamed copy of itself."""

    def test_it_leaves_the_exam_of_a_copy_locked_down_to_its_end(self):
        self.comienza("calcprobe", archivo="calcprobe - copia")
        trabajo = self.equipo.carpeta / "Personales/Mis Documentos"
        escenario = sorted(trabajo.iterdir())
        for programa, aviso in (
            ("calcprobe", "^10101 Esta aplicación ya está en uso."),
            ("textprobe", "^10101 La aplicación calcprobe ya está en uso."),
        ):
            with self.subTest(programa):
                self.assertRegex(self.arranca_vecino(programa) or "", aviso)
                self.comprueba_bloqueo(True)
                self.assertEqual(sorted(trabajo.iterdir()), escenario)
        self.presenta("VE1001")

    def test_it_leaves_the_work_folder_of_a_copy_at_the_instructions(self):
        trabajo = self.en_las_instrucciones(archivo="examen")
        aviso = self.arranca_vecino("calcprobe")
        self.assertTrue(trabajo.exists())
        self.assertTrue(self.equipo.visible("FrmInstrucciones"))
        self.assertRegex(aviso or "", "^10101 Esta aplicación ya está en uso.")
