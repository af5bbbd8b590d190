"""A story under construction: a run per character, so that any stretch of it can be formatted."""

from collections import namedtuple
from copy import deepcopy
from dataclasses import dataclass, replace
from pathlib import Path

from docx.oxml import OxmlElement
from docx.oxml.ns import qn
from lxml import etree

RECURSOS = Path(__file__).parents[3] / "resources" / "textprobe"

# Word rejects properties that are out of the schema's order.
ORDEN = {
    "w:rPr": "rStyle rFonts b i caps vanish color sz u lang",
    "w:pPr": """pStyle keepNext pageBreakBefore widowControl numPr tabs spacing ind jc outlineLvl
        rPr sectPr""",
    "w:sectPr": "headerReference footerReference type pgSz pgMar cols",
    "w:tblPr": "tblW tblBorders tblLayout tblCellMar",
    "w:style": "name basedOn next qFormat pPr rPr",
}

# A paragraph mark ("\r", or "\a" in a cell) has a run too, until the story is closed.
Letra = namedtuple("Letra", "caracter corrida")


def pon(elemento, **atributos):
    for nombre, valor in atributos.items():
        elemento.set(qn(f"w:{nombre}"), str(valor))
    return elemento


def nuevo(etiqueta, *hijos, **atributos):
    elemento = pon(OxmlElement(f"w:{etiqueta}"), **atributos)
    elemento.extend(hijos)
    return elemento


def hijo(padre, etiqueta, **atributos):
    """The child with that tag, created in first place if it is missing."""
    elemento = padre.find(qn(f"w:{etiqueta}"))
    if elemento is None:
        padre.insert(0, elemento := nuevo(etiqueta))
    return pon(elemento, **atributos)


def con_texto(etiqueta, texto):
    elemento = nuevo(etiqueta)
    elemento.text = texto
    elemento.set(qn("xml:space"), "preserve")
    return elemento


def twips(puntos):
    return round(puntos * 20)


def aplica(claves, objeto, descripcion):
    """Runs each key's function, in the order written. An unknown key is an error."""
    for clave, valor in descripcion.items():
        if clave not in claves:
            raise ValueError(f"unknown key '{clave}'")
        claves[clave](objeto, valor)


def sin(descripcion, *claves):
    return {clave: valor for clave, valor in descripcion.items() if clave not in claves}


def letra(caracter):
    if caracter in "\r\a":
        return Letra(caracter, nuevo("r"))
    if caracter == "\t":
        return Letra(caracter, nuevo("r", nuevo("tab")))
    return Letra(caracter, nuevo("r", con_texto("t", caracter)))


@dataclass
class Rango:
    documento: object  # The docx.Document.
    parte: object  # The part of the package that holds the story.
    letras: list  # Of the whole story.
    inicio: int
    fin: int

    def entre(self, inicio, fin):
        return replace(self, inicio=inicio, fin=fin)

    @property
    def texto(self):
        return "".join(l.caracter for l in self.letras[self.inicio:self.fin])

    @property
    def corridas(self):
        return [l.corrida for l in self.letras[self.inicio:self.fin]]

    def ancestros(self, etiqueta):
        """The paragraphs ("p"), cells ("tc"), rows ("tr") or tables that the range touches."""
        corridas = self.corridas or [self.letras[self.inicio].corrida]
        ancestros = (a for corrida in corridas for a in corrida.iterancestors(qn(f"w:{etiqueta}")))
        return list(dict.fromkeys(ancestros))

    def abre(self, *elementos):
        for elemento in elementos:
            self.letras[self.inicio].corrida.addprevious(elemento)

    def cierra(self, *elementos):
        """After a paragraph's mark is at the start of the next paragraph."""
        for elemento in elementos:
            self.letras[min(self.fin, len(self.letras) - 1)].corrida.addprevious(elemento)

    def sustituye(self, letras):
        """The new characters take the format of the first of the old."""
        formato = self.letras[self.inicio].corrida.find(qn("w:rPr"))
        for nueva in letras:
            if formato is not None:
                nueva.corrida.insert(0, deepcopy(formato))
            self.abre(nueva.corrida)
        for corrida in self.corridas:
            corrida.getparent().remove(corrida)
        self.letras[self.inicio:self.fin] = letras
        self.fin = self.inicio + len(letras)


def formato_de(corrida):
    formato = corrida.find(qn("w:rPr"))
    return b"" if formato is None else etree.tostring(formato)


def cierra_historia(letras):
    """Gives each mark's format to its paragraph, and joins neighbouring runs that look alike."""
    for caracter, corrida in letras:
        anterior = corrida.getprevious()
        if caracter in "\r\a":
            hijo(corrida.getparent(), "pPr").extend(corrida.findall(qn("w:rPr")))
        elif (anterior is not None and len(anterior) and formato_de(anterior) == formato_de(corrida)
              and anterior[-1].tag == corrida[-1].tag == qn("w:t")):
            anterior[-1].text += caracter
        else:
            continue
        corrida.getparent().remove(corrida)


def ordena(raiz):
    for etiqueta, orden in ORDEN.items():
        etiquetas = [qn(f"w:{nombre}") for nombre in orden.split()]
        for elemento in list(raiz.iter(qn(etiqueta))):
            elemento[:] = sorted(elemento, key=lambda e: etiquetas.index(e.tag))
