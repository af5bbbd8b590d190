"""Runs every test, several at a time, and ends with the line "N passed, N failed".

usage: ejecuta.py [TEXT]    only the tests whose name holds TEXT
"""

import os
import subprocess
import sys
import threading
import time
import unittest
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

RAIZ = Path(__file__).resolve().parent.parent
PRUEBAS = RAIZ / "build/host/pruebas"
PROCESOS = len(os.sched_getaffinity(0))
LIMITE_S = 1800
RESERVA_MB = 2048  # A sanitized test grows to about 500 MB; what else runs keeps the rest.


def memoria_libre_mb():
    with open("/proc/meminfo", encoding="ascii") as memoria:
        campos = dict(linea.split(":", 1) for linea in memoria)
    return int(campos["MemAvailable"].split()[0]) // 1024


class Turno:
    """Starts a test only while the machine has memory to spare, or when none of ours runs."""

    def __init__(self):
        self._en_marcha = 0
        self._cambio = threading.Condition()

    def __enter__(self):
        with self._cambio:
            while self._en_marcha and memoria_libre_mb() < RESERVA_MB:
                self._cambio.wait(1)
            self._en_marcha += 1

    def __exit__(self, *_):
        with self._cambio:
            self._en_marcha -= 1
            self._cambio.notify_all()


TURNO = Turno()


@dataclass
class Trabajo:
    """One process. A test that is spread over several passes when they all do."""

    prueba: str
    orden: list
    entorno: dict = field(default_factory=dict)


def de_cpp():
    lista = subprocess.check_output([PRUEBAS, "--list-test-cases", "--reporters=xml"])
    for numero, caso in enumerate(ElementTree.fromstring(lista).iter("TestCase"), start=1):
        orden = [PRUEBAS, f"--first={numero}", f"--last={numero}"]
        partes = PROCESOS if caso.get("testsuite") == "faults" else 1
        for parte in range(partes):
            yield Trabajo(caso.get("name"), orden, {"VELMORA_PARTE": f"{parte}/{partes}"})


def casos_de(grupo):
    for miembro in grupo:
        yield from casos_de(miembro) if isinstance(miembro, unittest.TestSuite) else [miembro]


def de_python():
    """A process for each class, since a class's tests share what it sets up."""
    sys.path.insert(0, str(RAIZ))
    for archivo in sorted(RAIZ.glob("tests/*/test_*.py"), reverse=True):
        modulo = ".".join(archivo.relative_to(RAIZ).with_suffix("").parts)
        casos = casos_de(unittest.defaultTestLoader.loadTestsFromName(modulo))
        for clase in dict.fromkeys(f"{modulo}.{type(caso).__name__}" for caso in casos):
            yield Trabajo(clase, [sys.executable, "-m", "unittest", clase])


def corre(trabajo):
    with TURNO:
        inicio = time.monotonic()
        resultado = subprocess.run(
            ["timeout", str(LIMITE_S), *trabajo.orden], cwd=RAIZ, env=os.environ | trabajo.entorno,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            text=True, errors="replace")
    paso = resultado.returncode == 0
    linea = f"{'ok  ' if paso else 'FAIL'} {time.monotonic() - inicio:6.1f} s  {trabajo.prueba}"
    print(linea if paso else f"{linea}\n{resultado.stdout[-6000:]}", flush=True)
    return paso


def main():
    filtro = sys.argv[1] if len(sys.argv) > 1 else ""
    trabajos = [t for t in [*de_python(), *de_cpp()] if filtro in t.prueba]
    resultados = defaultdict(list)
    with ThreadPoolExecutor(PROCESOS) as grupo:
        for trabajo, paso in zip(trabajos, grupo.map(corre, trabajos)):
            resultados[trabajo.prueba].append(paso)
    fallidas = [prueba for prueba, partes in resultados.items() if not all(partes)]
    for prueba in fallidas:
        print(f"FAILED: {prueba}")
    print(f"{len(resultados) - len(fallidas)} passed, {len(fallidas)} failed")
    return 1 if fallidas or not resultados else 0


if __name__ == "__main__":
    sys.exit(main())
