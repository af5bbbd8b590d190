"""Makes a presentation, or a logo, from its description (resources/slideprobe/README.md)."""

from pathlib import Path
from xml.sax.saxutils import escape

from lxml import etree
from PIL import Image, ImageDraw

from .libreoffice import convierte
from .ooxml import atributo, emu
from .pptx.animacion import secuencia
from .pptx.formas import Lienzo
from .pptx.paquete import ESPACIOS, Paquete, arbol, exige, rgb
from .pptx.temas import escribe_tema, fuente_de, nivel

PRIMER_ID_DE_DIAPOSITIVA = 256
DRAW = "{urn:oasis:names:tc:opendocument:xmlns:drawing:1.0}"
FIGURAS_NATIVAS = {"ooxml-rect": "rectangle", "ooxml-ellipse": "ellipse",
                   "ooxml-rightArrow": "right-arrow"}


def dibuja_logotipo(descripcion, ruta):
    exige(descripcion, "formato", "pixeles", "colores")
    lado = descripcion["pixeles"] * 4  # Drawn large and reduced, to smooth its edges.
    fondo, anillo, centro = ("#" + rgb(color) for color in descripcion["colores"])
    imagen = Image.new("RGB", (lado, lado), fondo)
    for margen, color in ((0.06, anillo), (0.22, fondo), (0.34, centro)):
        ImageDraw.Draw(imagen).ellipse([lado * margen] * 2 + [lado * (1 - margen)] * 2, color)
    imagen.reduce(4).save(ruta)


def escribe_comentarios(diapositiva, comentarios, autores):
    """`autores` counts each author's comments so far, since PowerPoint numbers them by author."""
    xml = ""
    for comentario in comentarios:
        exige(comentario, "Author", "Text", "Left", "Top")
        autor = comentario["Author"]
        autores[autor] = autores.get(autor, 0) + 1
        x, y = (round(comentario[eje] * 8) for eje in ("Left", "Top"))  # In eighths of a point.
        xml += f"""
            <p:cm authorId="{list(autores).index(autor)}" idx="{autores[autor]}"
                  dt="2013-09-20T10:00:00.000">
              <p:pos x="{x}" y="{y}"/><p:text>{escape(comentario["Text"])}</p:text>
            </p:cm>"""
    diapositiva.agrega("comments").escribe(f"<p:cmLst {ESPACIOS}>{xml}</p:cmLst>")


def escribe_autores(presentacion, autores):
    xml = "".join(
        f"""<p:cmAuthor id="{i}" name={atributo(autor)} initials={atributo(autor[0])}
                        lastIdx="{cuantos}" clrIdx="{i}"/>"""
        for i, (autor, cuantos) in enumerate(autores.items()))
    presentacion.agrega("commentAuthors").escribe(
        f"<p:cmAuthorLst {ESPACIOS}>{xml}</p:cmAuthorLst>")


def escribe_diapositiva(parte, descripcion, temas, autores):
    exige(descripcion, "diseno", "tema", "Shapes", "Comments")
    tema = temas[descripcion.get("tema", next(iter(temas)))]
    parte.enlaza(tema.disenos[descripcion["diseno"]])
    lienzo = Lienzo(parte, descripcion["diseno"])
    formas = "".join(lienzo.dibuja(forma) for forma in descripcion["Shapes"])
    if "Comments" in descripcion:
        escribe_comentarios(parte, descripcion["Comments"], autores)
    parte.escribe(
        f"<p:sld {ESPACIOS}><p:cSld>{arbol(formas)}</p:cSld>{secuencia(lienzo.efectos)}</p:sld>")


def escribe_presentacion(descripcion, ruta):
    exige(descripcion, "formato", "temas", "diapositivas")
    paquete = Paquete()
    presentacion = paquete.raiz.agrega("officeDocument")
    temas = {tema["Name"]: escribe_tema(presentacion, tema, i)
             for i, tema in enumerate(descripcion["temas"])}
    patrones = "".join(f'<p:sldMasterId id="{tema.id}" r:id="{presentacion.enlaza(tema.patron)}"/>'
                       for tema in temas.values())
    presentacion.enlaza(next(iter(temas.values())).parte)
    presentacion.agrega("presProps").escribe(f"<p:presentationPr {ESPACIOS}/>")

    autores = {}
    diapositivas = ""
    for i, diapositiva in enumerate(descripcion.get("diapositivas", []), PRIMER_ID_DE_DIAPOSITIVA):
        parte = presentacion.agrega("slide")
        escribe_diapositiva(parte, diapositiva, temas, autores)
        diapositivas += f'<p:sldId id="{i}" r:id="{presentacion.enlaza(parte)}"/>'
    if autores:
        escribe_autores(presentacion, autores)

    # By name: TextEffect.FontName may give a new WordArt's theme font as "+mn-lt".
    texto_nuevo = nivel(1, 18, fuente=fuente_de(descripcion["temas"][0]))
    presentacion.escribe(f"""
        <p:presentation {ESPACIOS}>
          <p:sldMasterIdLst>{patrones}</p:sldMasterIdLst>
          {diapositivas and f"<p:sldIdLst>{diapositivas}</p:sldIdLst>"}
          <p:sldSz cx="{emu(720)}" cy="{emu(540)}" type="screen4x3"/>
          <p:notesSz cx="{emu(540)}" cy="{emu(720)}"/>
          <p:defaultTextStyle>{texto_nuevo}</p:defaultTextStyle>
        </p:presentation>""")
    paquete.guarda(ruta)


def con_figuras_nativas(paquete):
    """LibreOffice writes a shape's kind to a 97-2003 file only if it is one of its own shapes."""
    convierte([paquete], "fodp", paquete.parent)
    ruta = paquete.with_suffix(".fodp")
    documento = etree.parse(ruta)
    for geometria in list(documento.iter(DRAW + "enhanced-geometry")):
        nativa = FIGURAS_NATIVAS[geometria.get(DRAW + "type")]
        geometria.clear()
        geometria.set(DRAW + "type", nativa)
    documento.write(ruta, encoding="UTF-8", xml_declaration=True)
    return ruta


def construye(descripcion: dict, base: Path) -> Path:
    if descripcion["formato"] == "bmp":
        dibuja_logotipo(descripcion, logotipo := base.with_suffix(".bmp"))
        return logotipo
    escribe_presentacion(descripcion, paquete := base.with_suffix(".pptx"))
    return paquete if descripcion["formato"] == "pptx" else con_figuras_nativas(paquete)
