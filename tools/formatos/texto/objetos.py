"""What sits on a range: bookmarks, comments, XML elements, fields, pictures and WordArt."""

import io
import subprocess
from xml.sax.saxutils import quoteattr

from docx.opc.constants import CONTENT_TYPE, RELATIONSHIP_TYPE
from docx.opc.packuri import PackURI
from docx.opc.part import XmlPart
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls, qn
from docx.shared import Pt

from .formato import estilo
from .rango import RECURSOS, Letra, aplica, con_texto, hijo, letra, nuevo

# WdRelativeHorizontalPosition, WdRelativeVerticalPosition and WdShapePosition.
REFERENCIAS = {"H": ["margin", "page", "column"], "V": ["margin", "page", "paragraph"]}
ALINEACIONES = {-999998: "left", -999996: "right", -999995: "center"}

ESQUEMA_XML = "urn:velmora:directorio"


def siguiente_id(rango, etiqueta):
    return sum(1 for _ in rango.parte.element.iter(qn(etiqueta))) + 1


def marcador(rango, nombre):
    numero = siguiente_id(rango, "w:bookmarkStart")
    rango.abre(nuevo("bookmarkStart", id=numero, name=nombre))
    rango.cierra(nuevo("bookmarkEnd", id=numero))


def comentarios_de(documento):
    parte = documento.part
    if all(r.reltype != RELATIONSHIP_TYPE.COMMENTS for r in parte.rels.values()):
        parte.relate_to(XmlPart(PackURI("/word/comments.xml"), CONTENT_TYPE.WML_COMMENTS,
                                nuevo("comments"), parte.package), RELATIONSHIP_TYPE.COMMENTS)
    return parte.part_related_by(RELATIONSHIP_TYPE.COMMENTS).element


def comentario(rango, texto):
    comentarios = comentarios_de(rango.documento)
    numero = len(comentarios)
    comentarios.append(nuevo("comment", nuevo("p", nuevo("r", con_texto("t", texto))),
                             id=numero, author="Revisión", initials="R"))
    rango.abre(nuevo("commentRangeStart", id=numero))
    rango.cierra(nuevo("commentRangeEnd", id=numero),
                 nuevo("r", nuevo("commentReference", id=numero)))


def etiqueta_xml(rango, nombre):
    """Encloses whole paragraphs, or text inside one."""
    contenido = rango.ancestros("p") if rango.texto.endswith("\r") else rango.corridas
    contenido[0].addprevious(etiqueta := nuevo("customXml", uri=ESQUEMA_XML, element=nombre))
    etiqueta.extend(contenido)
    hijo(rango.documento.settings.element, "attachedSchema", val=ESQUEMA_XML)


def envuelve_en_campo(rango, codigo):
    """Makes the range a field's result."""
    def marca(tipo):
        return nuevo("r", nuevo("fldChar", fldCharType=tipo))

    rango.abre(marca("begin"), nuevo("r", con_texto("instrText", f" {codigo} ")), marca("separate"))
    rango.corridas[-1].addnext(marca("end"))


def campo(rango, codigo):
    rango.sustituye([letra("1")])  # Word works out the result as it lays out the page.
    envuelve_en_campo(rango, codigo)


def enlaza(rango, direccion):
    estilo(rango, "Hipervínculo")
    envuelve_en_campo(rango, f'HYPERLINK "{direccion}"')


def hipervinculo(rango, descripcion):
    aplica({"Address": enlaza}, rango, descripcion)


def nueva_imagen(rango, dibujo, Width, Height):
    png = subprocess.run(["rsvg-convert", "--width", str(round(Width * 2)),
                          RECURSOS / "dibujos" / f"{dibujo}.svg"], check=True, capture_output=True)
    return rango.parte.new_pic_inline(io.BytesIO(png.stdout), Pt(Width), Pt(Height))


def imagen(rango, descripcion):
    dibujo = nuevo("drawing", nueva_imagen(rango, **descripcion))
    rango.sustituye([Letra("\x01", nuevo("r", dibujo))])


def posicion(eje, referencia, puntos):
    lugar = (f"<wp:align>{ALINEACIONES[puntos]}</wp:align>" if puntos in ALINEACIONES
             else f"<wp:posOffset>{Pt(puntos)}</wp:posOffset>")
    return (f'<wp:position{eje} relativeFrom="{REFERENCIAS[eje][referencia]}">{lugar}'
            f"</wp:position{eje}>")


def ancla_imagen(rango, Name=None, Left=0, Top=0, RelativeHorizontalPosition=2,
                 RelativeVerticalPosition=2, **resto):
    en_linea = nueva_imagen(rango, **resto)
    en_linea.docPr.set("name", Name or f"Imagen {siguiente_id(rango, 'wp:anchor')}")
    ancla = parse_xml(
        f'<wp:anchor {nsdecls("wp")} distL="114300" distR="114300" simplePos="0" behindDoc="0"'
        ' relativeHeight="1" locked="0" layoutInCell="1" allowOverlap="1">'
        f'<wp:simplePos x="0" y="0"/>{posicion("H", RelativeHorizontalPosition, Left)}'
        f'{posicion("V", RelativeVerticalPosition, Top)}'
        '<wp:wrapSquare wrapText="bothSides"/></wp:anchor>')
    ancla.insert(3, en_linea.extent)
    ancla.extend(list(en_linea))
    rango.abre(nuevo("r", nuevo("drawing", ancla)))


def flotante(rango, descripcion):
    ancla_imagen(rango, **descripcion)


def texto_artistico(Text, PresetShape):
    """WordArt of the 97-2003 kind, the only one that is an inline shape."""
    tipo = 135 + PresetShape  # The file numbers WordArt's shapes after the AutoShapes.
    return parse_xml(
        f'<w:pict {nsdecls("w")} xmlns:v="urn:schemas-microsoft-com:vml"'
        ' xmlns:o="urn:schemas-microsoft-com:office:office">'
        f'<v:shapetype id="_x0000_t{tipo}" coordsize="21600,21600" o:spt="{tipo}">'
        '<v:path textpathok="t"/><v:textpath on="t" fitshape="t"/></v:shapetype>'
        f'<v:shape id="_x0000_i1025" type="#_x0000_t{tipo}" style="width:340pt;height:70pt"'
        ' fillcolor="#365f91" stroked="f">'
        f'<v:textpath style="font-family:Cambria" fitpath="t" string={quoteattr(Text)}/>'
        "</v:shape></w:pict>")


def wordart(rango, descripcion):
    rango.sustituye([Letra("\x01", nuevo("r", texto_artistico(**descripcion)))])
