"""A theme with its master and layouts. All themes have one look, in their own colours and font."""

import io
from dataclasses import dataclass
from itertools import count

from PIL import Image, ImageDraw

from ..ooxml import atributo, emu, figura, lugar, parrafo, relleno
from .paquete import ESPACIOS, Parte, arbol, exige, rgb

TITULO = (44, 16, 632, 80)
CUERPO = (44, 116, 632, 372)
PORTADA = "Diapositiva de título"

# By name: the layout's type, and the type and box of each of its placeholders.
DISENOS = {
    PORTADA: ("title", [("ctrTitle", (54, 170, 612, 110)), ("subTitle", (54, 290, 612, 80))]),
    "Título y objetos": ("obj", [("title", TITULO), ("obj", CUERPO)]),
    "Dos objetos": ("twoObj", [("title", TITULO), ("obj", (44, 116, 308, 372)),
                               ("obj", (368, 116, 308, 372))]),
    "Sólo el título": ("titleOnly", [("title", TITULO)]),
    "En blanco": ("blank", []),
    "Título y texto": ("tx", [("title", TITULO), ("body", CUERPO)]),
}
PIES = [("dt", (44, 506, 160, 24), "l"), ("ftr", (230, 506, 260, 24), "ctr"),
        ("sldNum", (516, 506, 160, 24), "r")]
INDICACIONES = {
    "title": "Haga clic para agregar un título",
    "ctrTitle": "Haga clic para agregar un título",
    "subTitle": "Haga clic para agregar un subtítulo",
}
COLORES_FIJOS = {"accent4": "8064A2", "accent5": "4BACC6", "accent6": "F79646", "hlink": "0000FF",
                 "folHlink": "800080"}
PRIMER_ID_DE_PATRON = 2**31


@dataclass
class Tema:
    id: int
    parte: Parte
    patron: Parte
    disenos: dict


def fuente_de(tema):
    return tema.get("fuente", "Calibri")


def nivel(numero, tamano, color="tx1", atributos="", vineta="<a:buNone/>", fuente="+mn-lt"):
    return f"""
        <a:lvl{numero}pPr {atributos}>{vineta}
          <a:defRPr sz="{round(tamano * 100)}">
            {relleno(color)}<a:latin typeface={atributo(fuente)}/>
          </a:defRPr>
        </a:lvl{numero}pPr>"""


def marcador(numero, tipo, indice, caja, estilo="", texto=None, nombre=None):
    texto = texto or parrafo(INDICACIONES.get(tipo, "Haga clic para agregar texto"))
    arriba = tipo in ("body", "obj", "subTitle")
    return f"""
        <p:sp>
          <p:nvSpPr>
            <p:cNvPr id="{numero}" name={atributo(nombre or f"Marcador {numero}")}/>
            <p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr>{referencia(tipo, indice)}</p:nvPr>
          </p:nvSpPr>
          <p:spPr>{lugar(caja)}{figura("rect")}</p:spPr>
          <p:txBody>
            <a:bodyPr anchor="{"t" if arriba else "ctr"}"/><a:lstStyle>{estilo}</a:lstStyle>{texto}
          </p:txBody>
        </p:sp>"""


def referencia(tipo, indice):
    """What ties a placeholder to the one it inherits from. The title has no index."""
    atributos = "" if tipo == "obj" else f'type="{tipo}"'
    return f'<p:ph {atributos} idx="{indice}"/>' if indice else f"<p:ph {atributos}/>"


def pies(ids, salvo=None):
    """In an accent, which shows on the dark title slide as well as on the light ones."""
    numero = """<a:p><a:fld id="{7D1E0A52-3C6B-4F18-9A47-5B20C8E6D913}" type="slidenum">
                  <a:t>‹Nº›</a:t></a:fld></a:p>"""
    return "".join(
        marcador(next(ids), tipo, indice, caja, nivel(1, 12, "accent2", f'algn="{alineacion}"'),
                 numero if tipo == "sldNum" else "<a:p/>")
        for indice, (tipo, caja, alineacion) in enumerate(PIES, 10) if tipo != salvo)


def adorno(numero, caja, color):
    return f"""
        <p:sp>
          <p:nvSpPr><p:cNvPr id="{numero}" name="Adorno {numero}"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>
          <p:spPr>{lugar(caja)}{figura("rect")}{relleno(color)}<a:ln><a:noFill/></a:ln></p:spPr>
        </p:sp>"""


def fondo(color):
    return f"<p:bg><p:bgPr>{relleno(color)}<a:effectLst/></p:bgPr></p:bg>"


def portada(patron_de_titulos):
    """Light text on the theme's dark colour. It has no footer: an exam item adds one."""
    exige(patron_de_titulos, "Name", "fuente")
    fuente = patron_de_titulos.get("fuente", {})
    exige(fuente, "Name", "Size")
    centrado = 'marL="0" indent="0" algn="ctr"'
    titulo = nivel(1, fuente.get("Size", 48), "bg1", centrado, fuente=fuente.get("Name", "+mj-lt"))
    (_, caja_de_titulo), (_, caja_de_subtitulo) = DISENOS[PORTADA][1]
    return (marcador(2, "ctrTitle", 0, caja_de_titulo, titulo, nombre=patron_de_titulos.get("Name"))
            + marcador(3, "subTitle", 1, caja_de_subtitulo, nivel(1, 22, "bg2", centrado))
            + pies(count(4), salvo="ftr"))


def xml_de_diseno(nombre, tema):
    tipo, marcadores = DISENOS[nombre]
    if nombre == PORTADA:
        contenido = fondo("tx2") + arbol(portada(tema.get("patronDeTitulos", {})))
    else:
        ids = count(2)
        formas = "".join(marcador(next(ids), tipo_de_marcador, indice, caja)
                         for indice, (tipo_de_marcador, caja) in enumerate(marcadores))
        contenido = arbol(formas + pies(ids))
    return f"""
        <p:sldLayout {ESPACIOS} showMasterSp="{int(nombre != PORTADA)}" type="{tipo}" preserve="1">
          <p:cSld name="{nombre}">{contenido}</p:cSld>
        </p:sldLayout>"""


def vineta_de_imagen(patron, color):
    imagen = Image.new("RGBA", (48, 48))
    ImageDraw.Draw(imagen).regular_polygon((24, 24, 26), 4, 45, "#" + rgb(color))
    png = io.BytesIO()
    imagen.save(png, "PNG")
    parte = patron.agrega("image")
    parte.contenido = png.getvalue()
    return f"""<a:buSzPct val="70000"/>
               <a:buBlip><a:blip r:embed="{patron.enlaza(parte)}"/></a:buBlip>"""


def estilo_de_listas(patron, tema):
    vinetas = ['<a:buFont typeface="Arial"/><a:buChar char="•"/>'] * 5
    if tema.get("vinetasDeImagen"):
        vinetas[0] = vineta_de_imagen(patron, tema["colores"][3])
    espacio = '<a:spcBef><a:spcPts val="900"/></a:spcBef>'
    return "".join(
        nivel(i, 28 - 2 * i, "tx1", f'marL="{emu(27 * i)}" indent="{emu(-27)}"', espacio + vineta)
        for i, vineta in enumerate(vinetas, 1))


def xml_de_patron(patron, tema, ids_de_disenos):
    """Not marked as preserved, or another theme would be added after it and not replace it."""
    formas = (adorno(2, (0, 0, 16, 540), "tx2") + adorno(3, (0, 34, 16, 44), "accent2")
              + adorno(4, (51, 100, 625, 2), "accent1") + marcador(5, "title", 0, TITULO)
              + marcador(6, "body", 1, CUERPO) + pies(count(7)))
    acentos = " ".join(f'accent{i}="accent{i}"' for i in range(1, 7))
    return f"""
        <p:sldMaster {ESPACIOS}>
          <p:cSld>{fondo("bg2")}{arbol(formas)}</p:cSld>
          <p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" {acentos}
                    hlink="hlink" folHlink="folHlink"/>
          <p:sldLayoutIdLst>{ids_de_disenos}</p:sldLayoutIdLst>
          <p:txStyles>
            <p:titleStyle>{nivel(1, 32, "tx2", 'algn="l"', fuente="+mj-lt")}</p:titleStyle>
            <p:bodyStyle>{estilo_de_listas(patron, tema)}</p:bodyStyle>
            <p:otherStyle>{nivel(1, 18)}</p:otherStyle>
          </p:txStyles>
        </p:sldMaster>"""


def xml_de_tema(tema):
    propios = zip(("dk2", "lt2", "accent1", "accent2", "accent3"), tema["colores"], strict=True)
    colores = {"dk1": "222222", "lt1": "FFFFFF", **{n: rgb(c) for n, c in propios}, **COLORES_FIJOS}
    paleta = "".join(f'<a:{n}><a:srgbClr val="{c}"/></a:{n}>' for n, c in colores.items())
    nombre = atributo(tema["Name"])
    fuente = f"""<a:latin typeface={atributo(fuente_de(tema))}/>
                 <a:ea typeface=""/><a:cs typeface=""/>"""
    liso = relleno("phClr")
    # The shape styles "subtle", "moderate" and "intense" take their gradient from the theme.
    degradado = """
        <a:gradFill rotWithShape="1">
          <a:gsLst>
            <a:gs pos="0"><a:schemeClr val="phClr"><a:shade val="60000"/></a:schemeClr></a:gs>
            <a:gs pos="100000"><a:schemeClr val="phClr"/></a:gs>
          </a:gsLst>
          <a:lin ang="16200000" scaled="0"/>
        </a:gradFill>"""
    lineas = "".join(f'<a:ln w="{emu(grosor)}">{liso}</a:ln>' for grosor in (0.75, 2, 3))
    return f"""
        <a:theme {ESPACIOS} name={nombre}>
          <a:themeElements>
            <a:clrScheme name={nombre}>{paleta}</a:clrScheme>
            <a:fontScheme name={nombre}>
              <a:majorFont>{fuente}</a:majorFont><a:minorFont>{fuente}</a:minorFont>
            </a:fontScheme>
            <a:fmtScheme name={nombre}>
              <a:fillStyleLst>{liso}{degradado * 2}</a:fillStyleLst>
              <a:lnStyleLst>{lineas}</a:lnStyleLst>
              <a:effectStyleLst>{"<a:effectStyle><a:effectLst/></a:effectStyle>" * 3}
              </a:effectStyleLst>
              <a:bgFillStyleLst>{liso * 3}</a:bgFillStyleLst>
            </a:fmtScheme>
          </a:themeElements>
        </a:theme>"""


def escribe_tema(presentacion, tema, posicion):
    exige(tema, "Name", "fuente", "colores", "vinetasDeImagen", "patronDeTitulos")
    # Masters and layouts share one series of ids.
    id_del_patron = PRIMER_ID_DE_PATRON + posicion * (len(DISENOS) + 1)
    patron = presentacion.agrega("slideMaster")
    disenos = {nombre: patron.agrega("slideLayout") for nombre in DISENOS}
    ids = ""
    for numero, (nombre, diseno) in enumerate(disenos.items(), id_del_patron + 1):
        diseno.enlaza(patron)
        diseno.escribe(xml_de_diseno(nombre, tema))
        ids += f'<p:sldLayoutId id="{numero}" r:id="{patron.enlaza(diseno)}"/>'
    parte = patron.agrega("theme")
    parte.escribe(xml_de_tema(tema))
    patron.escribe(xml_de_patron(patron, tema, ids))
    return Tema(id_del_patron, parte, patron, disenos)
