"""A whole exam under Wine, offline, against the Office stand-in. scripts/demo runs it."""

import os
import shutil
import sys
import time

from tests.wine.candidato import CLAVE, USUARIO, Candidato, instala_office
from tests.wine.entorno import RAIZ, Entorno

PANTALLA = (1280, 768)
PARA_PINTARSE = 0.4  # Seconds.
REACTIVOS_RETRATADOS = 3
SOFTWARE = r"HKEY_CURRENT_USER\Software"


def invita(equipo, programa):
    print(f"== Log in as {USUARIO}, password {CLAVE}.")
    print("   Office is a stand-in: type in its window what you would do, as a statement.")
    print(f"   Each task's answer is its `solucion` in resources/{programa}/reactivos/.")
    instala_office(equipo, programa)
    equipo.arranca(equipo.instala(programa)).wait()


def examina(equipo, programa, salida):
    print(f"== No display: an automatic candidate ({USUARIO} / {CLAVE}) sits the exam.")
    momentos = []

    def retrata(momento):
        if momento.startswith("reactivo"):
            print(f"   item {candidato.reactivo['id']:3}: {candidato.reactivo['temas'][0]}")
            if len(candidato.resueltos) >= REACTIVOS_RETRATADOS:
                return
        momentos.append(momento)
        time.sleep(PARA_PINTARSE)
        equipo.captura().save(salida / f"{len(momentos):02}_{momento}.png")

    candidato = Candidato(equipo, programa, retrata)
    candidato.llega()
    candidato.comienza()
    equipo.exporta_registro(SOFTWARE, salida / "durante.reg")
    candidato.presenta()
    puntuacion = candidato.recoge_constancia()
    equipo.exporta_registro(SOFTWARE, salida / "despues.reg")
    print(
        f"== Solved {len(candidato.resueltos)} items, failed item {candidato.fallados[0]['id']}"
        f" on purpose, deferred one and reset one: {puntuacion} out of 1000."
    )


def guarda_archivos(equipo, salida):
    for carpeta in ("Constancias", "Historial", "Resultados"):
        if (equipo.carpeta / carpeta).exists():
            shutil.copytree(equipo.carpeta / carpeta, salida / carpeta)
    for bitacora in equipo.carpeta.glob("Bitacora de *.TXT"):
        shutil.copy(bitacora, salida)
    print(f"== What the exam left is in {salida.relative_to(RAIZ)}/")


def main(programa):
    salida = RAIZ / "build/demo" / programa
    shutil.rmtree(salida, ignore_errors=True)
    salida.mkdir(parents=True)
    display = os.environ.get("DISPLAY")
    with Entorno(PANTALLA, display=display) as equipo:
        equipo.instala_sin_conexion()
        try:
            if display:
                invita(equipo, programa)
            else:
                examina(equipo, programa, salida)
        finally:
            guarda_archivos(equipo, salida)


if __name__ == "__main__":
    main(sys.argv[1])
