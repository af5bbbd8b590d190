"""Tables, and the members that a table's block may set."""

from docx.oxml.ns import qn

from .formato import color, formato_de_parrafo, lee_twips
from .rango import aplica, hijo, letra, nuevo, twips

RELLENO = 5.4  # A table sticks out of the margins by its cells' padding.
LADOS = "top", "left", "bottom", "right", "insideH", "insideV"


def nueva_tabla(filas):
    """Returns the table and its characters. The end of a row has none."""
    tabla = nuevo("tbl", nuevo("tblPr"), nuevo("tblGrid"))
    letras = []
    for celdas in filas:
        tabla.append(fila := nuevo("tr"))
        for texto in celdas:
            letras += (propias := [letra(caracter) for caracter in texto + "\a"])
            fila.append(nuevo("tc", nuevo("p", *(l.corrida for l in propias))))
    return tabla, letras


def forma_tabla(rango, anchos):
    [tabla] = rango.ancestros("tbl")
    filas = [fila.findall(qn("w:tc")) for fila in rango.ancestros("tr")]
    if len({len(celdas) for celdas in filas}) != 1:
        raise ValueError("the rows of a table differ in length")
    if anchos is None:
        seccion = rango.documento.element.body.sectPr
        margenes = lee_twips(seccion, "pgMar", "left") + lee_twips(seccion, "pgMar", "right")
        total = (lee_twips(seccion, "pgSz", "w") - margenes) / 20 + 2 * RELLENO
        anchos = [total / len(filas[0])] * len(filas[0])
    hijo(tabla, "tblGrid").extend(nuevo("gridCol", w=twips(ancho)) for ancho in anchos)
    for celdas in filas:
        for celda, ancho in zip(celdas, anchos, strict=True):
            hijo(hijo(celda, "tcPr"), "tcW", w=twips(ancho), type="dxa")
    relleno = (nuevo(lado, w=twips(RELLENO), type="dxa") for lado in ("left", "right"))
    hijo(tabla, "tblPr").extend([nuevo("tblW", w=sum(map(twips, anchos)), type="dxa"),
                                 nuevo("tblLayout", type="fixed"), nuevo("tblCellMar", *relleno)])
    cuadricula(rango, True)
    formato_de_parrafo(rango, {"SpaceAfter": 0})


def cuadricula(rango, visible):
    [tabla] = rango.ancestros("tbl")
    hijo(hijo(tabla, "tblPr"), "tblBorders")[:] = [
        nuevo(lado, val="single", sz=4, space=0, color="auto") for lado in LADOS if visible]


def fondo(rango, bgr):
    if not rango.ancestros("tc"):
        raise ValueError("only cells can be shaded")
    for celda in rango.ancestros("tc"):
        propiedades = hijo(celda, "tcPr")
        propiedades.append(hijo(propiedades, "shd", val="clear", color="auto", fill=color(bgr)))


def alto(rango, puntos):
    for fila in rango.ancestros("tr"):
        hijo(hijo(fila, "trPr"), "trHeight", val=twips(puntos), hRule="atLeast")


def bordes(rango, descripcion):
    aplica({"Enable": cuadricula}, rango, descripcion)


def sombreado(rango, descripcion):
    aplica({"BackgroundPatternColor": fondo}, rango, descripcion)


def filas(rango, descripcion):
    aplica({"Height": alto}, rango, descripcion)
