"""A Windows workstation of one's own: a Wine prefix, a screen and a desktop with its taskbar.

    with Entorno() as equipo:
        programa = equipo.instala("calcprobe")
        equipo.arranca(programa)
        equipo.teclea("FrmIniciodeSesion", "TxtUser", "ADEMO")

It takes a few seconds to get, and any number can run at once. Whatever names a window or a control
waits for it to be on the screen. VELMORA_BITS=32 runs the win32 build instead of win64.
"""

import fcntl
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
from contextlib import ExitStack
from pathlib import Path

from PIL import ImageGrab

RAIZ = Path(__file__).resolve().parents[2]
BITS = os.environ.get("VELMORA_BITS", "64")
BINARIOS = RAIZ / f"build/win{BITS}"
RECURSOS = RAIZ / "build/recursos"
PREFIJOS = RAIZ / "build/wine"
# Each build names its own loader and server: with 32-bit Wine in, plain "wine" is the 32-bit one.
WINE = f"/usr/lib/wine/{'wine' if BITS == '32' else 'wine64'}"
WINESERVER = f"/usr/lib/wine/wineserver{BITS}"

CARPETA = "Exámenes de Año Nuevo"
AJUSTES = r"HKEY_CURRENT_USER\Software\Policies\Velmora Evolución"
POLITICAS = r"HKEY_CURRENT_USER\Software\Policies\Microsoft\Office"
CARPETAS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders"
IDIOMA = "es_ES.UTF-8"  # Spanish Windows, with its decimal comma.
PLAZO = 90  # Seconds; only a failure waits that long.

CAJA = "#32770"  # The class of a message box.
ACEPTAR, SI, NO = 1, 6, 7
WM_CLOSE, WM_ENDSESSION, WM_CHAR, WM_COMMAND, WM_SYSCOMMAND = 0x10, 0x16, 0x102, 0x111, 0x112
BM_CLICK, SC_CLOSE, VK_RETURN = 0xF5, 0xF060, 13


def espera(condicion, que, plazo=PLAZO):
    """The first result of `condicion` that is neither None nor False."""
    limite = time.monotonic() + plazo
    while (resultado := condicion()) is None or resultado is False:
        if time.monotonic() > limite:
            raise TimeoutError(f"waited {plazo} s for {que}")
        time.sleep(0.05)
    return resultado


def _variables(prefijo):
    return os.environ | {
        "WINEPREFIX": str(prefijo),
        "WINEARCH": f"win{BITS}",
        "WINELOADER": WINE,
        "WINESERVER": WINESERVER,
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": "mscoree=;mshtml=;winemenubuilder.exe=;winedbg.exe=",
        "LOCPATH": str(PREFIJOS),
        "LC_ALL": IDIOMA,
    }


def _plantilla():
    """The prefix that the others are copied from; whoever comes first makes it."""
    plantilla = PREFIJOS / f"plantilla{BITS}"
    PREFIJOS.mkdir(parents=True, exist_ok=True)
    with open(PREFIJOS / "cerrojo", "w", encoding="ascii") as cerrojo:
        fcntl.flock(cerrojo, fcntl.LOCK_EX)
        if not (PREFIJOS / IDIOMA).exists():
            # Wine goes by the locale's name, so the system need not have the real one.
            shutil.copytree("/usr/lib/locale/C.utf8", PREFIJOS / IDIOMA)
        if not (plantilla / "lista").exists():
            # With a home of its own, Wine links none of its folders to the user's documents.
            variables = _variables(plantilla) | {"HOME": str(plantilla), "DISPLAY": ""}
            subprocess.run([WINE, "wineboot", "-i"], env=variables, check=True, capture_output=True)
            subprocess.run([WINESERVER, "-w"], env=variables, check=True)
            (plantilla / "lista").touch()
    return plantilla


def _enlaza_o_copia(origen, destino):
    """Windows' libraries are most of a prefix, and nothing writes to them."""
    (os.link if Path(origen).suffix in (".dll", ".exe") else shutil.copy2)(origen, destino)


def _con_conexion(conexion):
    """What to put before Wine's first process for Windows to see a connection, or none.

    Wine reports one where that process has a default route. Sockets are the wineserver's, which
    stays outside the namespace, so loopback servers are within reach either way.
    """
    rutas = subprocess.run(["ip", "route", "show", "default"], capture_output=True, check=False)
    if conexion is None or conexion == bool(rutas.stdout):
        return []
    aislado = ["unshare", "--map-current-user", "--keep-caps", "--net"]
    if subprocess.run([*aislado, "true"], capture_output=True, check=False).returncode != 0:
        raise unittest.SkipTest("this machine allows no network namespace")
    ruta = "ip link set lo up && ip route add default via 127.0.0.2 dev lo && "
    return [*aislado, "sh", "-c", (ruta if conexion else "") + 'exec "$@"', "sh"]


def _dato_de_registro(dato):
    if isinstance(dato, int):
        return f"dword:{dato:08x}"
    return '"' + dato.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Entorno:
    def __init__(self, pantalla=(1024, 768), conexion=None, display=None):
        """`conexion` forces Windows to see one, or none; `display` uses an existing X screen."""
        self.pantalla = pantalla
        self.display = display
        self._conexion = conexion
        self._cierres = ExitStack()

    def __enter__(self):
        try:
            self._crea_prefijo()
            self.display = self.display or self._abre_pantalla()
            self.variables = _variables(self.prefijo) | {"DISPLAY": self.display}
            self._abre_escritorio()
        except BaseException:
            self._cierres.close()
            raise
        return self

    def __exit__(self, *_):
        self._cierres.close()

    def _crea_prefijo(self):
        plantilla = _plantilla()
        self.prefijo = Path(self._cierres.enter_context(tempfile.TemporaryDirectory(dir=PREFIJOS)))
        shutil.copytree(
            plantilla, self.prefijo, True, copy_function=_enlaza_o_copia, dirs_exist_ok=True
        )
        self.disco = self.prefijo / "drive_c"
        self.carpeta = self.disco / CARPETA
        # The desktop named "shell" has a taskbar.
        with open(self.prefijo / "user.reg", "a", encoding="ascii") as registro:
            registro.write(
                '\n[Software\\\\Wine\\\\Explorer]\n"Desktop"="shell"\n'
                "\n[Software\\\\Wine\\\\Explorer\\\\Desktops]\n"
                f'"shell"="{self.pantalla[0]}x{self.pantalla[1]}"\n'
            )

    def _abre_pantalla(self):
        medidas = f"{self.pantalla[0]}x{self.pantalla[1]}x24"
        xvfb = self._lanza(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", medidas],
            stdout=subprocess.PIPE,
        )
        return f":{int(xvfb.stdout.readline())}"

    def _abre_escritorio(self):
        subprocess.run([WINESERVER, "-p"], env=self.variables, check=True)
        self._cierres.callback(subprocess.run, [WINESERVER, "-w"], env=self.variables)
        self._cierres.callback(subprocess.run, [WINESERVER, "-k"], env=self.variables)
        self._mando = self._lanza(
            [*_con_conexion(self._conexion), WINE, BINARIOS / "mando.exe"],
            env=self.variables,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
        )
        self.espera_ventana("Shell_TrayWnd")

    def _lanza(self, orden, **opciones):
        proceso = subprocess.Popen(orden, **{"stderr": subprocess.DEVNULL} | opciones)
        self._cierres.enter_context(proceso)
        self._cierres.callback(proceso.terminate)
        return proceso

    # Programs and their files.

    def ruta_de_windows(self, ruta):
        return "C:\\" + str(ruta.relative_to(self.disco)).replace("/", "\\")

    def instala(self, programa, destino=None):
        """Copies a built program to the exam's folder, or to a path below C:, and returns it."""
        copia = self.disco / destino if destino else self.carpeta / f"{programa}.exe"
        copia.parent.mkdir(parents=True, exist_ok=True)
        return Path(shutil.copy(BINARIOS / f"{programa}.exe", copia))

    def instala_sin_conexion(self):
        """Makes this the offline edition, with the sample server database."""
        self.carpeta.mkdir(exist_ok=True)
        shutil.copy(RECURSOS / "vonk2k7.trdb", self.carpeta)
        self.pon_registro(AJUSTES, {"local": 1})

    def arranca(self, programa, *argumentos, **opciones):
        """Starts an installed program, or one of Windows' by its name, and returns its process."""
        nombre = self.ruta_de_windows(programa) if isinstance(programa, Path) else programa
        orden = [WINE, nombre, *argumentos]
        return self._lanza(orden, env=self.variables, cwd=self.disco, **opciones)

    def ejecuta(self, programa, *argumentos, **opciones):
        """Runs a program to its end, and returns its exit code and its output."""
        with tempfile.TemporaryFile() as salida:  # A pipe would stay open in its children.
            codigo = self.arranca(programa, *argumentos, stdout=salida, **opciones).wait(PLAZO)
            salida.seek(0)
            return codigo, salida.read().decode(errors="replace")

    def bitacora(self, programa):
        """The event log as (number, text, module, procedure, style, marker), an entry each."""
        archivo = self.carpeta / f"Bitacora de {programa}.TXT"
        texto = archivo.read_bytes().decode("cp1252") if archivo.exists() else ""
        entrada = r"^[\d-]{10} [\d:]{8}; (-?\d+); (.*?); ([^;]*); ([^;]*); (\d+); (\d)\r$"
        return [
            (int(numero), mensaje, modulo, procedimiento, int(estilo), int(marca))
            for numero, mensaje, modulo, procedimiento, estilo, marca in re.findall(
                entrada, texto, re.MULTILINE | re.DOTALL
            )
        ]

    # The registry.

    def pon_registro(self, clave, valores):
        """Writes texts and DWORDs."""
        lineas = ["Windows Registry Editor Version 5.00", "", f"[{clave}]"]
        lineas += [f'"{nombre}"={_dato_de_registro(dato)}' for nombre, dato in valores.items()]
        (self.disco / "entrada.reg").write_text("\r\n".join(lineas) + "\r\n", encoding="utf-16")
        self.ejecuta("regedit", "/S", r"C:\entrada.reg")

    def exporta_registro(self, clave, destino=None):
        """A key's tree as regedit writes it, empty if there is none; `destino` keeps the file."""
        archivo = self.disco / "salida.reg"
        archivo.unlink(missing_ok=True)
        self.ejecuta("reg", "export", clave, r"C:\salida.reg")
        if not archivo.exists():
            return ""
        if destino:
            shutil.copy(archivo, destino)
        return archivo.read_text(encoding="utf-16")

    # The screen. A window goes by its class, and a control by its name.

    def _ordena(self, *campos):
        self._mando.stdin.write("\t".join(map(str, campos)).encode() + b"\n")
        self._mando.stdin.flush()
        respuesta = bytearray()
        while (byte := self._mando.stdout.read(1)) != b"\0":
            if not byte:
                raise RuntimeError("the desktop is gone")
            respuesta += byte
        return respuesta[1:].decode() if respuesta.startswith(b"+") else None

    def _insiste(self, orden, ventana, control, *resto, plazo=PLAZO):
        return espera(
            lambda: self._ordena(orden, ventana, control, *resto), f"{ventana} {control}", plazo
        )

    def visible(self, ventana, control=""):
        return self._ordena("mide", ventana, control) is not None

    def espera_ventana(self, ventana, control="", plazo=PLAZO):
        """Its left, top, width and height on the screen."""
        return tuple(map(int, self._insiste("mide", ventana, control, plazo=plazo).split()))

    def espera_cierre(self, ventana):
        espera(lambda: not self.visible(ventana), f"{ventana} to go")

    def ojea(self, ventana, control=""):
        """Its text now, or None if it is not on the screen."""
        return self._ordena("lee", ventana, control)

    def lee(self, ventana, control=""):
        return self._insiste("lee", ventana, control)

    def teclea(self, ventana, control, texto):
        self._insiste("teclea", ventana, control, texto.replace("\n", "\r"))

    def pulsa(self, ventana, control):
        self._insiste("publica", ventana, control, BM_CLICK, 0)

    def pulsa_entrar(self, ventana, control):
        self._insiste("publica", ventana, control, WM_CHAR, VK_RETURN)

    def envia(self, ventana, mensaje, parametro=0, control=""):
        self._insiste("envia", ventana, control, mensaje, parametro)

    def publica(self, ventana, mensaje):
        self._insiste("publica", ventana, "", mensaje, 0)

    def responde(self, boton=ACEPTAR):
        """Waits for a message box, answers it and returns its text."""
        texto = self.lee(CAJA, "texto")
        self._insiste("publica", CAJA, "", WM_COMMAND, boton)
        espera(lambda: self.ojea(CAJA, "texto") != texto, "the message box to go")
        return texto

    def xdotool(self, *argumentos):
        """The real mouse and keyboard."""
        subprocess.run(["xdotool", *map(str, argumentos)], env=self.variables, check=True)

    def captura(self):
        """The screen, as a Pillow image."""
        return ImageGrab.grab(xdisplay=self.display)


class EnWine(unittest.TestCase):
    """Gives each test a workstation, as `self.equipo`."""

    def setUp(self):
        self.equipo = self.enterContext(Entorno())
