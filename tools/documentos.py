"""Makes the real Office documents that a program stores, from their descriptions.

usage: documentos.py LIST OUT

LIST names the descriptions, one per line. A document newer than its description and than the
generators is left alone.
"""

import importlib
import shutil
import sys
import tempfile
import tomllib
from collections import defaultdict
from pathlib import Path

from formatos.libreoffice import convierte

GENERADORES = {
    "libro": ("xls", "xlsx"),
    "texto": ("doc", "docx", "rtf", "dot"),
    "presentacion": ("ppt", "pptx", "pps", "bmp"),
}


def generador(formato):
    for modulo, formatos in GENERADORES.items():
        if formato in formatos:
            return importlib.import_module(f"formatos.{modulo}")
    raise ValueError(f"unknown formato '{formato}'")


def construye(descripciones, salida, borradores):
    generadores = max(f.stat().st_mtime for f in Path(__file__).parent.glob("formatos/**/*.py"))
    por_convertir = defaultdict(list)
    for origen in descripciones:
        descripcion = tomllib.loads(origen.read_text(encoding="utf-8"))
        formato = descripcion["formato"]
        documento = salida / f"{origen.stem}.{formato}"
        cambio = max(generadores, origen.stat().st_mtime)
        if documento.exists() and documento.stat().st_mtime > cambio:
            continue
        for anterior in salida.glob(f"{origen.stem}.*"):
            anterior.unlink()
        try:
            borrador = generador(formato).construye(descripcion, borradores / origen.stem)
        except Exception as error:
            error.add_note(f"while building {origen}")
            raise
        if borrador.suffix == documento.suffix:
            shutil.move(borrador, documento)
        else:
            por_convertir[formato].append(borrador)
    for formato, archivos in por_convertir.items():
        convierte(archivos, formato, salida)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    lista, salida = map(Path, sys.argv[1:])
    salida.mkdir(parents=True, exist_ok=True)
    descripciones = [Path(linea) for linea in lista.read_text(encoding="utf-8").splitlines()]
    with tempfile.TemporaryDirectory() as borradores:
        construye(descripciones, salida, Path(borradores))


if __name__ == "__main__":
    main()
