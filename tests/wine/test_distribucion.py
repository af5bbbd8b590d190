"""What ships, read with objdump: the kernel that runs the tests may refuse 32-bit programs."""

import re
import subprocess
import tomllib
import unittest
from pathlib import Path

from tests.wine.entorno import RAIZ

PROGRAMAS = {
    "calcprobe": b"Excel.Application",
    "textprobe": b"Word.Application",
    "slideprobe": b"Powerpoint.Application",
}
EJECUTABLES = [RAIZ / f"build/dist/{programa}.exe" for programa in PROGRAMAS]
COMPONENTE = RAIZ / "build/win32/Opdf.dll"


def cabeceras(binario):
    return subprocess.check_output(["i686-w64-mingw32-objdump", "-p", binario], text=True)


def importaciones(binario):
    """Each (library, function); one that is imported by its ordinal comes as "<none>"."""
    return {
        (biblioteca.lower(), funcion)
        for biblioteca, tabla in re.findall(r"DLL Name: (\S+)\n(.*?)\n\n", cabeceras(binario), re.S)
        for funcion in re.findall(r"^\t[0-9a-f]+\t +\w+ +(\S+)", tabla, re.M)
    }


class Distribucion(unittest.TestCase):
    def test_everything_loads_on_windows_xp(self):
        lista = tomllib.loads(Path(__file__).with_name("importaciones_xp.toml").read_text("utf-8"))
        de_xp = {(dll, nombre) for dll, nombres in lista.items() for nombre in nombres.split()}
        for binario in [*EJECUTABLES, COMPONENTE]:
            with self.subTest(binario.name):
                self.assertIn("file format pei-i386", cabeceras(binario))
                self.assertRegex(cabeceras(binario), r"MajorSubsystemVersion\t[45]\n")
                self.assertIn(("kernel32.dll", "GetLastError"), importaciones(binario))
                self.assertEqual(importaciones(binario) - de_xp, set())

    def test_the_pdf_component_exports_undecorated_names(self):
        self.assertEqual(
            re.findall(r"\] (Dll\S+)", cabeceras(COMPONENTE)),
            ["DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"],
        )

    def test_a_program_carries_the_component_and_no_other_product(self):
        for binario in EJECUTABLES:
            with self.subTest(binario.name):
                contenido = binario.read_bytes()
                self.assertTrue(COMPONENTE.read_bytes() in contenido)
                dentro = [programa for programa, marca in PROGRAMAS.items() if marca in contenido]
                self.assertEqual(dentro, [binario.stem])
