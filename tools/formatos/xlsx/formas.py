"""A sheet's pictures, shapes and arrows.

openpyxl writes only pictures, and neither names them nor keeps their measures, so the drawings are
added to the saved file. Each shape is anchored to the sheet's corner rather than to a cell: its
place and size in points are then the same on any screen.
"""

import io
import subprocess
from pathlib import Path

from PIL import Image

from ..ooxml import (OFFICE, OOXML, RELACIONES, atributo, compacta, emu, figura, lugar,
                     parrafo, relleno)
from .archivo import Archivo

DIBUJOS = Path(__file__).resolve().parents[3] / "resources/calcprobe/dibujos"
PIXELES_POR_PULGADA = 96

# By MsoAutoShapeType: the name in the file, and the number of connection sites.
FIGURAS = {1: ("rect", 4), 61: ("flowChartProcess", 4), 63: ("flowChartDecision", 4),
           69: ("flowChartTerminator", 4), 73: ("flowChartConnector", 8)}

# The sides of a shape, in the order of its connection sites.
LADOS = [(0, -1), (-1, 0), (0, 1), (1, 0)]


def png(dibujo, medidas):
    """Excel works out a picture's original size from its pixels and its resolution."""
    ancho, alto = (str(round(puntos / 72 * PIXELES_POR_PULGADA)) for puntos in medidas)
    salida = subprocess.run(["rsvg-convert", "-w", ancho, "-h", alto, DIBUJOS / f"{dibujo}.svg"],
                            check=True, capture_output=True).stdout
    imagen = io.BytesIO()
    Image.open(io.BytesIO(salida)).save(imagen, "png", dpi=(PIXELES_POR_PULGADA,) * 2)
    return imagen.getvalue()


def punto(forma, lado=(0, 0)):
    """The middle of a side, or of the shape."""
    x, y, ancho, alto = forma["caja"]
    return x + ancho * (1 + lado[0]) / 2, y + alto * (1 + lado[1]) / 2


def lado_hacia(forma, otra):
    sentido = tuple((b > a) - (b < a) for a, b in zip(punto(forma), punto(otra)))
    if sentido not in LADOS:
        raise ValueError(f"'{forma['Name']}' and '{otra['Name']}' are not in line")
    return sentido


def anclada(caja, xml):
    x, y, ancho, alto = map(emu, caja)
    return f"""
        <absoluteAnchor>
          <pos x="{x}" y="{y}"/><ext cx="{ancho}" cy="{alto}"/>{xml}<clientData/>
        </absoluteAnchor>"""


class Lienzo:
    """The drawing of one worksheet."""

    def __init__(self, archivo, numero, formas):
        self.archivo = archivo
        self.numero = numero
        self.parte = f"xl/drawings/formas{numero}.xml"
        self.formas = {forma["Name"]: forma for forma in formas}

    def id_de(self, nombre):
        return list(self.formas).index(nombre) + 2

    def identidad(self, nombre):
        return f'<cNvPr id="{self.id_de(nombre)}" name={atributo(nombre)}/>'

    def imagen(self, Name, dibujo, caja, original=None):
        parte = f"xl/media/imagen{self.numero}_{self.id_de(Name)}.png"
        self.archivo.partes[parte] = png(dibujo, original or caja[2:])
        self.archivo.declara(parte, "image/png")
        return anclada(caja, f"""
            <pic>
              <nvPicPr>
                {self.identidad(Name)}<cNvPicPr><a:picLocks noChangeAspect="1"/></cNvPicPr>
              </nvPicPr>
              <blipFill>
                <a:blip r:embed="{self.archivo.enlaza(self.parte, "image", parte)}"/>
                <a:stretch><a:fillRect/></a:stretch>
              </blipFill>
              <spPr>{lugar(caja)}{figura("rect")}</spPr>
            </pic>""")

    def autoforma(self, Name, AutoShapeType, caja, texto):
        return anclada(caja, f"""
            <sp>
              <nvSpPr>{self.identidad(Name)}<cNvSpPr/></nvSpPr>
              <spPr>{lugar(caja)}{figura(FIGURAS[AutoShapeType][0])}{relleno("tx2")}</spPr>
              <txBody>
                <a:bodyPr wrap="square" lIns="0" tIns="0" rIns="0" bIns="0" anchor="ctr"/>
                {parrafo(texto, 'sz="1000"', "ctr", relleno("bg1"))}
              </txBody>
            </sp>""")

    def extremo(self, forma, otra):
        """Where an arrow meets a shape, and the attributes that tie it there."""
        lado = lado_hacia(forma, otra)
        sitio = LADOS.index(lado) * FIGURAS[forma["AutoShapeType"]][1] // len(LADOS)
        return punto(forma, lado), f'id="{self.id_de(forma["Name"])}" idx="{sitio}"'

    def flecha(self, Name, flecha):
        origen, destino = (self.formas[nombre] for nombre in flecha)
        (x, y), inicio = self.extremo(origen, destino)
        (x_final, y_final), fin = self.extremo(destino, origen)
        caja = min(x, x_final), min(y, y_final), abs(x_final - x), abs(y_final - y)
        volteos = f'<a:xfrm flipH="{int(x_final < x)}" flipV="{int(y_final < y)}">'
        return anclada(caja, f"""
            <cxnSp>
              <nvCxnSpPr>
                {self.identidad(Name)}<cNvCxnSpPr><a:stCxn {inicio}/><a:endCxn {fin}/></cNvCxnSpPr>
              </nvCxnSpPr>
              <spPr>
                {lugar(caja).replace("<a:xfrm>", volteos)}{figura("straightConnector1")}
                <a:ln w="{emu(1.5)}">{relleno("accent1")}<a:tailEnd type="arrow"/></a:ln>
              </spPr>
            </cxnSp>""")

    def forma(self, descrita):
        if "dibujo" in descrita:
            return self.imagen(**descrita)
        return self.flecha(**descrita) if "flecha" in descrita else self.autoforma(**descrita)

    def dibuja(self):
        self.archivo.partes[self.parte] = compacta(f"""
            <wsDr xmlns="{OOXML}/drawingml/2006/spreadsheetDrawing"
                  xmlns:a="{OOXML}/drawingml/2006/main" xmlns:r="{RELACIONES}">
              {"".join(map(self.forma, self.formas.values()))}
            </wsDr>""")
        self.archivo.declara(self.parte, f"{OFFICE}.drawing+xml")
        hoja = f"xl/worksheets/sheet{self.numero}.xml"
        clave = self.archivo.enlaza(hoja, "drawing", self.parte)
        self.archivo.inserta(hoja, "drawing", {f"{{{RELACIONES}}}id": clave},
                             antes_de=("legacyDrawing", "tableParts"))


def agrega_formas(ruta, hojas):
    """`hojas` describes the worksheets of the workbook saved at `ruta`."""
    archivo = Archivo(ruta)
    for numero, hoja in enumerate(hojas, 1):
        if "Shapes" in hoja:
            Lienzo(archivo, numero, hoja["Shapes"]).dibuja()
    archivo.guarda(ruta)
