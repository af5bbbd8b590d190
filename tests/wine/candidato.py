"""A candidate who sits an exam on the real windows, from outside, as a person would.

It reads the task in the strip, looks it up in the bank and types the model solution into the
Office stand-in.
"""

import difflib
import subprocess
import tempfile
import tomllib
from dataclasses import dataclass

from tests.wine.entorno import ACEPTAR, CAJA, CARPETA, PLAZO, RAIZ, SI, WM_CLOSE, espera

USUARIO, CLAVE = "ADEMO", "demo"
FRANJA, CUBIERTA, RESULTADOS = "FrmMotordeReactivos", "FrmSponsorScreen", "FrmResultados"
PASOS = ("FrmBienvenida", "FrmInstrucciones", "FrmControles", "FrmSugerencias", "FrmImportante")
PISTA = "Escriba"  # How the stand-in's status line starts until it is given a statement.


@dataclass(frozen=True)
class Office:
    ejecutable: str
    ventana: str
    base: str  # The item database's file.


OFFICE = {
    "calcprobe": Office("EXCEL.EXE", "XLMAIN", "MSODBExcel.accdb"),
    "textprobe": Office("WINWORD.EXE", "OpusApp", "MSODBWord.accdb"),
    "slideprobe": Office("POWERPNT.EXE", "PPTFrameClass", "MSODBPowerPoint.accdb"),
}


def instala_office(equipo, programa):
    ruta = f"Program Files/Microsoft Office/Office14/{OFFICE[programa].ejecutable}"
    codigo, _ = equipo.ejecuta(equipo.instala("simulador", ruta), "/RegServer")
    if codigo != 0:
        raise RuntimeError(f"the stand-in could not register itself ({codigo})")


def lee_banco(programa):
    """The items by their task text."""
    return {
        _en_una_linea(reactivo["instruccion"]): reactivo
        for archivo in (RAIZ / "resources" / programa / "reactivos").glob("*.toml")
        for reactivo in tomllib.loads(archivo.read_text(encoding="utf-8"))["reactivo"]
    }


def _en_una_linea(texto):
    return " ".join(texto.split())


class Candidato:
    def __init__(self, equipo, programa, observa=lambda momento: None, archivo=None):
        """`observa` is told of each moment worth a look, by a name fit for a file; `archivo` is
        the name of the program's file, without its extension, if not the usual one."""
        self.equipo = equipo
        self.programa = programa
        self.archivo = archivo or programa
        self.proceso = None
        self.reactivo = None  # The one on the screen.
        self.resueltos = []
        self.fallados = []
        self._office = OFFICE[programa]
        self._banco = lee_banco(programa)
        self._observa = observa

    def llega(self, **opciones):
        """Starts the program and waits for its login window."""
        instala_office(self.equipo, self.programa)
        copia = self.equipo.instala(self.programa, f"{CARPETA}/{self.archivo}.exe")
        self.proceso = self.equipo.arranca(copia, **opciones)
        self._mira("frmInicio")
        self.equipo.espera_ventana("FrmIniciodeSesion")

    def limita_el_sorteo(self, sql):
        """Changes the item database that the program has extracted, before it draws from it."""
        with tempfile.NamedTemporaryFile("w", encoding="utf-8") as guion:
            print(sql, file=guion, flush=True)
            base = self.equipo.carpeta / self._office.base
            subprocess.run([RAIZ / "build/host/cifra", guion.name, base], check=True)

    def se_identifica(self, usuario=USUARIO, clave=CLAVE):
        self.equipo.teclea("FrmIniciodeSesion", "TxtUser", usuario)
        self.equipo.teclea("FrmIniciodeSesion", "TxtPass", clave)
        self._mira("FrmIniciodeSesion", "CmdContinuar")
        self.equipo.pulsa("FrmIniciodeSesion", "CmdContinuar")

    def comienza(self, avisos=0):
        """From the login window to the first item; returns the texts of the `avisos` message
        boxes that the login shows, each answered."""
        self.se_identifica()
        textos = [self._responde("aviso_al_entrar", ACEPTAR) for _ in range(avisos)]
        self.equipo.pulsa("FrmBienvenida", "ChkDatosCorrectos")
        for ventana in PASOS:
            self._mira(ventana, "CmdIniciar")
            self.equipo.pulsa(ventana, "CmdIniciar")
        self._responde("confirmacion", SI)
        self._mira(CUBIERTA)
        self._espera_reactivo()
        return textos

    def presenta(self):
        """Solves every item but the second; leaves the third for later and resets the fourth."""
        turno = 0
        while self.reactivo:
            turno += 1
            if turno == 2:
                self.se_rinde()
            elif turno == 3:
                self.deja_para_despues()
            else:
                if turno == 4:
                    self.resuelve()
                    self.reinicia()
                self.resuelve()
                self._observa(f"reactivo_{self.reactivo['id']}")
                self.resueltos.append(self.reactivo)
                self.evalua()

    def ordena_a_office(self, sentencias):
        ventana = self._office.ventana
        self.equipo.teclea(ventana, "LblEstado", "")
        self.equipo.teclea(ventana, "TxtSentencias", sentencias)
        self.equipo.pulsa_entrar(ventana, "TxtSentencias")
        estado = espera(lambda: self._estado_de_office() or None, "Office to answer")
        if not estado.startswith("Hecho"):
            raise AssertionError(f"item {self.reactivo['id']}: {estado}")

    def resuelve(self):
        self.ordena_a_office(self.reactivo["solucion"])

    def se_rinde(self):
        self._toca_office()
        self.fallados.append(self.reactivo)
        self.evalua()

    def evalua(self):
        self.equipo.pulsa(FRANJA, "CmdNext")
        self._espera_reactivo(distinto_de=self.reactivo)

    def deja_para_despues(self):
        self._toca_office()
        self.equipo.pulsa(FRANJA, "CmdSkip")
        self._responde("dejar_para_despues", SI)
        self._espera_reactivo(tics=2)

    def reinicia(self):
        self._toca_office()
        self.equipo.pulsa(FRANJA, "CmdReset")
        self._responde("reiniciar", SI)
        self._espera_reactivo(tics=2)

    def cierra_office_y_evalua(self):
        self.equipo.envia(self._office.ventana, WM_CLOSE)
        self.equipo.espera_cierre(self._office.ventana)
        self.equipo.pulsa(FRANJA, "CmdNext")
        self._espera_reactivo()

    def recoge_constancia(self, plazo=PLAZO, avisos=()):
        """Sees the results, closes the program and returns the score that it showed. `plazo` is
        for the program to get there, and then to make the certificate; `avisos` are the starts of
        the message boxes that must come before the certificate's, each answered."""
        self.equipo.espera_ventana(RESULTADOS, plazo=plazo)
        for esperado in avisos:
            aviso = self._responde("aviso", ACEPTAR, plazo)
            if not aviso.startswith(esperado):
                raise AssertionError(f"instead of {esperado!r}: {aviso}")
        aviso = self._responde("constancia", ACEPTAR, plazo)
        if not aviso.startswith("Se generó el archivo"):
            raise AssertionError(f"instead of the certificate: {aviso}")
        self._mira(RESULTADOS)
        puntuacion = int(self.equipo.lee(RESULTADOS, "LblPun").split()[-1])
        self.equipo.pulsa(RESULTADOS, "CmdEnd")
        espera(self.proceso.poll, "the program to end")
        return puntuacion

    def _mira(self, ventana, control=""):
        self.equipo.espera_ventana(ventana, control)
        self._observa(ventana)

    def _responde(self, momento, boton, plazo=PLAZO):
        self.equipo.espera_ventana(CAJA, "texto", plazo)
        self._observa(momento)
        return self.equipo.responde(boton)

    def _estado_de_office(self):
        return self.equipo.ojea(self._office.ventana, "LblEstado")

    def _toca_office(self):
        """Changes nothing, but leaves this instance of Office unlike a new one."""
        self.ordena_a_office("Version")

    def _reactivo_en_pantalla(self):
        """The engine mends a word in a few task texts, so the closest one is taken."""
        texto = _en_una_linea(self.equipo.ojea(FRANJA, "INST") or "")
        if texto in self._banco:
            return self._banco[texto]
        parecidos = difflib.get_close_matches(texto, self._banco)
        return self._banco[parecidos[0]] if parecidos else None

    def _espera_reactivo(self, distinto_de=None, tics=1):
        def listo():
            if self.equipo.visible(RESULTADOS):
                return True
            if aviso := self.equipo.ojea(CAJA, "texto"):
                return self.equipo.visible(RESULTADOS) or self._se_extrana(aviso)
            return (
                (self._estado_de_office() or "").startswith(PISTA)
                and self._reactivo_en_pantalla() not in (None, distinto_de)
                and not self.equipo.visible(CUBIERTA)
            )

        espera(listo, f"what follows item {self._id()}")
        if self.equipo.visible(RESULTADOS):
            self.reactivo = None
            return
        # The strip ignores clicks until the change is over, which a running clock proves.
        for _ in range(tics):
            self._espera_un_tic()
        self.reactivo = self._reactivo_en_pantalla()

    def _espera_un_tic(self):
        antes = self.equipo.lee("FrmReloj", "ImgSecUni")
        espera(lambda: self.equipo.lee("FrmReloj", "ImgSecUni") != antes, "the clock to tick")

    def _se_extrana(self, aviso):
        raise AssertionError(f"an unexpected message after item {self._id()}: {aviso}")

    def _id(self):
        return self.reactivo and self.reactivo["id"]
