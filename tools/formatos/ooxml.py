"""The scraps of XML that the drawings of workbooks and presentations share."""

from xml.sax.saxutils import escape, quoteattr

from lxml import etree

OOXML = "http://schemas.openxmlformats.org"
RELACIONES = f"{OOXML}/officeDocument/2006/relationships"
OFFICE = "application/vnd.openxmlformats-officedocument"


def atributo(texto):
    return quoteattr(texto)


def emu(puntos):
    return round(puntos * 12700)


def lugar(caja, etiqueta="a:xfrm"):
    x, y, ancho, alto = map(emu, caja)
    return f'<{etiqueta}><a:off x="{x}" y="{y}"/><a:ext cx="{ancho}" cy="{alto}"/></{etiqueta}>'


def figura(nombre):
    return f'<a:prstGeom prst="{nombre}"><a:avLst/></a:prstGeom>'


def relleno(color):
    return f'<a:solidFill><a:schemeClr val="{color}"/></a:solidFill>'


def parrafo(texto, formato="", alineacion="", fuente=""):
    """`formato` and `fuente` are the attributes and the children of the runs' properties."""
    renglones = (f'<a:r><a:rPr lang="es-MX" {formato}>{fuente}</a:rPr><a:t>{escape(r)}</a:t></a:r>'
                 for r in texto.split("\v") if r)
    propiedades = alineacion and f'<a:pPr algn="{alineacion}"/>'
    return f"<a:p>{propiedades}{'<a:br/>'.join(renglones)}</a:p>"


def compacta(xml):
    """Parsing proves the text well formed, and drops the templates' indentation."""
    raiz = etree.fromstring(xml.strip())
    for elemento in raiz.iter():
        elemento.tail = None
        if elemento.text and elemento.text.isspace():
            elemento.text = None
    return etree.tostring(raiz, xml_declaration=True, encoding="UTF-8", standalone=True)
