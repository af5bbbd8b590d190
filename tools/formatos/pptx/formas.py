"""The shapes of a slide."""

from itertools import count

from ..ooxml import OOXML, atributo, emu, figura, lugar, parrafo, relleno
from .organigrama import organigrama
from .paquete import exige, rgb
from .temas import DISENOS, referencia

# Office's constants, as the file format spells them.
FIGURAS = {1: "rect", 9: "ellipse", 33: "rightArrow"}
COLORES = {3: "tx2", 5: "accent1", 6: "accent2", 7: "accent3"}
ES_CUADRO_DE_TEXTO = {1: False, 17: True}

MARCADORES = {"titulo": ("title", "ctrTitle"), "subtitulo": ("subTitle",), "texto": ("body",),
              "objeto": ("obj",)}


def con_sus_copias(forma):
    yield forma
    if "copias" not in forma:
        return
    copias = forma["copias"]
    exige(copias, "paso", "veces", "textos")
    (x, y, ancho, alto), (dx, dy) = forma["caja"], copias["paso"]
    for i, texto in enumerate(copias.get("textos") or [""] * copias["veces"], 1):
        yield forma | {"caja": [x + i * dx, y + i * dy, ancho, alto], "texto": texto}


def parrafos_de(forma):
    texto = forma.get("texto", "")
    return [texto] if isinstance(texto, str) else texto


def cuerpo(forma, propiedades="<a:bodyPr/>"):
    fuente = forma.get("fuente", {})
    exige(fuente, "Name", "Size", "Bold", "Color")
    formato = f'sz="{round(fuente["Size"] * 100)}" ' if "Size" in fuente else ""
    formato += 'b="1"' if fuente.get("Bold") else ""
    rellena = "relleno" in forma
    hijos = relleno("bg1") if rellena else ""
    if "Color" in fuente:
        exige(fuente["Color"], "RGB")
        hijos = f'<a:solidFill><a:srgbClr val="{rgb(fuente["Color"]["RGB"])}"/></a:solidFill>'
    if "marcador" not in forma or "Name" in fuente:
        hijos += f'<a:latin typeface={atributo(fuente.get("Name", "+mn-lt"))}/>'
    parrafos = (parrafo(p, formato, "ctr" if rellena else "", hijos) for p in parrafos_de(forma))
    return f"<p:txBody>{propiedades}{''.join(parrafos)}</p:txBody>"


def tabla(filas, caja):
    """It has no table style; a line under each row keeps it readable."""
    ancho, alto = caja[2] / len(filas[0]), caja[3] / len(filas)
    xml = "<a:tblGrid>" + f'<a:gridCol w="{emu(ancho)}"/>' * len(filas[0]) + "</a:tblGrid>"
    for i, fila in enumerate(filas):
        celdas = "".join(f"""
            <a:tc>
              <a:txBody><a:bodyPr/>{parrafo(celda, f'b="{int(i == 0)}"')}</a:txBody>
              <a:tcPr anchor="ctr"><a:lnB w="{emu(1)}">{relleno("accent1")}</a:lnB></a:tcPr>
            </a:tc>""" for celda in fila)
        xml += f'<a:tr h="{emu(alto)}">{celdas}</a:tr>'
    return f'<a:tbl><a:tblPr firstRow="1" bandRow="1"/>{xml}</a:tbl>'


class Lienzo:
    """Draws one slide's shapes, and gathers their entry effects by shape id."""

    def __init__(self, parte, diseno):
        self.parte = parte
        self.marcadores = DISENOS[diseno][1]
        self.ids = count(2)
        self.efectos = {}

    def dibuja(self, forma):
        exige(forma, "Name", "Type", "AutoShapeType", "AnimationSettings", "marcador", "caja",
              "relleno", "texto", "fuente", "copias", "tabla", "organigrama")
        return "".join(map(self.dibuja_una, con_sus_copias(forma)))

    def dibuja_una(self, forma):
        numero = next(self.ids)
        if animacion := forma.get("AnimationSettings"):
            exige(animacion, "EntryEffect")
            self.efectos[numero] = animacion["EntryEffect"]
        nombre = forma.get("Name", f"Forma {numero - 1}")
        identidad = f'<p:cNvPr id="{numero}" name={atributo(nombre)}/>'
        marcador, caja = self.marcador_de(forma)
        if "tabla" in forma:
            return marco(identidad, marcador, caja, "table", tabla(forma["tabla"], caja))
        if "organigrama" in forma:
            contenido = organigrama(self.parte, forma["organigrama"], caja)
            return marco(identidad, marcador, caja, "diagram", contenido)
        return en_marcador(identidad, marcador, forma) if marcador else suelta(identidad, forma)

    def marcador_de(self, forma):
        """The reference to the layout's placeholder, if the shape is in one, and its box."""
        if "marcador" not in forma:
            return "", forma["caja"]
        for indice, (tipo, caja) in enumerate(self.marcadores):
            if tipo in MARCADORES[forma["marcador"]]:
                return referencia(tipo, indice), forma.get("caja", caja)
        raise ValueError(f"the layout has no placeholder '{forma['marcador']}'")


def en_marcador(identidad, marcador, forma):
    return f"""
        <p:sp>
          <p:nvSpPr>
            {identidad}<p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr>{marcador}</p:nvPr>
          </p:nvSpPr>
          <p:spPr>{lugar(forma["caja"]) if "caja" in forma else ""}</p:spPr>
          {cuerpo(forma)}
        </p:sp>"""


def suelta(identidad, forma):
    es_cuadro = ES_CUADRO_DE_TEXTO[forma.get("Type", 1)]
    color = relleno(COLORES[forma["relleno"]]) if "relleno" in forma else "<a:noFill/>"
    ajuste = """<a:bodyPr wrap="square" lIns="25400" rIns="25400" tIns="0" bIns="0" anchor="ctr">
                  <a:noAutofit/></a:bodyPr>"""
    return f"""
        <p:sp>
          <p:nvSpPr>{identidad}<p:cNvSpPr txBox="{int(es_cuadro)}"/><p:nvPr/></p:nvSpPr>
          <p:spPr>
            {lugar(forma["caja"])}{figura(FIGURAS[forma.get("AutoShapeType", 1)])}{color}
            <a:ln><a:noFill/></a:ln>
          </p:spPr>
          {cuerpo(forma, ajuste)}
        </p:sp>"""


def marco(identidad, marcador, caja, tipo, contenido):
    return f"""
        <p:graphicFrame>
          <p:nvGraphicFramePr>
            {identidad}<p:cNvGraphicFramePr/><p:nvPr>{marcador}</p:nvPr>
          </p:nvGraphicFramePr>
          {lugar(caja, "p:xfrm")}
          <a:graphic>
            <a:graphicData uri="{OOXML}/drawingml/2006/{tipo}">{contenido}</a:graphicData>
          </a:graphic>
        </p:graphicFrame>"""
