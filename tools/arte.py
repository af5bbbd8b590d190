#!/usr/bin/python3
"""Renders resources/arte/*.svg into the pictures, icons and resource script of the programs.

A source makes the picture of its own name, unless its root says otherwise:

    data-serie   one picture for each member of a series below, with its $fields filled in
    data-nombre  the picture's file name; .jpg and .ico choose those formats
"""

import argparse
import io
import subprocess
from pathlib import Path
from string import Template

from lxml import etree
from PIL import Image

SERIES = {
    "cifras": [{"cifra": cifra} for cifra in range(10)],
    "programas": [
        {"programa": "textprobe", "codigo": 1, "color": "#2F6FD0", "motivo": "texto"},
        {"programa": "calcprobe", "codigo": 2, "color": "#1F9254", "motivo": "tabla"},
        {"programa": "slideprobe", "codigo": 3, "color": "#D9622B", "motivo": "diapositiva"},
    ],
}

OPCIONES = {
    ".png": {"optimize": True},
    ".jpg": {"quality": 92, "subsampling": 0},
    # Windows XP cannot read an icon's PNG form.
    ".ico": {"bitmap_format": "bmp", "sizes": [(lado, lado) for lado in (16, 24, 32, 48)]},
}


def variantes(fuente):
    """Yields the file name and the self-contained SVG of each picture that a source makes."""
    arbol = etree.parse(str(fuente))
    arbol.xinclude()
    raiz = arbol.getroot()
    nombre = Template(raiz.get("data-nombre", fuente.stem + ".png"))
    svg = Template(etree.tostring(raiz, encoding="unicode"))
    serie = raiz.get("data-serie")
    for campos in SERIES[serie] if serie else [{}]:
        yield nombre.substitute(campos), svg.substitute(campos)


def dibuja(svg, destino):
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True)
    imagen = Image.open(io.BytesIO(png.stdout))
    imagen = imagen.convert("RGB" if destino.suffix == ".jpg" else "RGBA")
    imagen.save(destino, **OPCIONES[destino.suffix])


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("fuentes", type=Path)
    argumentos.add_argument("salida", type=Path)
    rutas = argumentos.parse_args()

    rutas.salida.mkdir(parents=True, exist_ok=True)
    guion = ["#pragma code_page(65001)\n"]
    for fuente in sorted(rutas.fuentes.glob("*.svg")):
        for nombre, svg in variantes(fuente):
            destino = rutas.salida.resolve() / nombre
            dibuja(svg, destino)
            if destino.suffix != ".ico":
                guion.append(f'{destino.stem} IMAGENES "{destino}"\n')
    (rutas.salida / "arte.rc").write_text("".join(guion), encoding="utf-8")


if __name__ == "__main__":
    main()
