"""Makes a presentation, or a logo, from its description (resources/slideprobe/README.md)."""

from pathlib import Path
from xml.sax.saxutils import escape

from PIL import Image, ImageDraw

from .ooxml import atributo, emu
from .pptx.animacion import secuencia
from .pptx.formas import Lienzo
from .pptx.paquete import ESPACIOS, Paquete, arbol, exige, rgb
from .pptx.temas import escribe_tema

PRIMER_ID_DE_DIAPOSITIVA = 256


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

    autores = {}
    diapositivas = ""
    for i, diapositiva in enumerate(descripcion.get("diapositivas", []), PRIMER_ID_DE_DIAPOSITIVA):
        parte = presentacion.agrega("slide")
        escribe_diapositiva(parte, diapositiva, temas, autores)
        diapositivas += f'<p:sldId id="{i}" r:id="{presentacion.enlaza(parte)}"/>'
    if autores:
        escribe_autores(presentacion, autores)

    presentacion.escribe(f"""
        <p:presentation {ESPACIOS}>
          <p:sldMasterIdLst>{patrones}</p:sldMasterIdLst>
          {diapositivas and f"<p:sldIdLst>{diapositivas}</p:sldIdLst>"}
          <p:sldSz cx="{emu(720)}" cy="{emu(540)}" type="screen4x3"/>
          <p:notesSz cx="{emu(540)}" cy="{emu(720)}"/>
        </p:presentation>""")
    paquete.guarda(ruta)


def construye(descripcion: dict, base: Path) -> Path:
    es_logotipo = descripcion["formato"] == "bmp"
    ruta = base.with_suffix(".bmp" if es_logotipo else ".pptx")
    (dibuja_logotipo if es_logotipo else escribe_presentacion)(descripcion, ruta)
    return ruta
