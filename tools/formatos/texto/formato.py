"""Word's formatting members, as WordprocessingML."""

import tomllib

from docx.oxml.ns import qn

from .rango import RECURSOS, aplica, hijo, nuevo, pon, twips

# A file keeps a built-in style under its English name, whatever Word's language.
NOMBRES_INTEGRADOS = {
    "Párrafo de lista": "List Paragraph", "Hipervínculo": "Hyperlink",
    "Fuente de párrafo predeter.": "Default Paragraph Font",
    "Título": "Title", "Subtítulo": "Subtitle",
    "Título 1": "heading 1", "Título 2": "heading 2", "Título 3": "heading 3",
    "TDC 1": "toc 1", "TDC 2": "toc 2", "TDC 3": "toc 3",
}
TIPOS_DE_ESTILO = {1: "paragraph", 2: "character"}
PAPELES = {2: (612, 792), 7: (595.3, 841.9)}  # WdPaperSize: letter and A4.


def color(bgr):
    return "auto" if bgr < 0 else bgr.to_bytes(3, "little").hex().upper()


def interruptor(etiqueta):
    return lambda padre, activo: hijo(padre, etiqueta, val=int(bool(activo)))


def medida(etiqueta, atributo):
    return lambda padre, puntos: hijo(padre, etiqueta, **{atributo: twips(puntos)})


def opcion(etiqueta, valores):
    return lambda padre, numero: hijo(padre, etiqueta, val=valores[numero])


FUENTE = {
    "Name": lambda rpr, nombre: hijo(rpr, "rFonts", ascii=nombre, hAnsi=nombre, cs=nombre),
    "Size": lambda rpr, puntos: hijo(rpr, "sz", val=round(puntos * 2)),
    "Color": lambda rpr, bgr: hijo(rpr, "color", val=color(bgr)),
    "Underline": opcion("u", ["none", "single", "words", "double"]),
    "Bold": interruptor("b"),
    "Italic": interruptor("i"),
    "AllCaps": interruptor("caps"),
    "Hidden": interruptor("vanish"),
}


def regla_de_interlineado(ppr, regla):
    hijo(ppr, "spacing", lineRule={3: "atLeast", 4: "exact"}.get(regla, "auto"))
    if regla < 3:
        hijo(ppr, "spacing", line=twips(12 + 6 * regla))


def primera_linea(ppr, puntos):
    hijo(ppr, "ind", **{"hanging" if puntos < 0 else "firstLine": twips(abs(puntos))})


PARRAFO = {
    "Alignment": opcion("jc", ["left", "center", "right", "both"]),
    "LeftIndent": medida("ind", "left"),
    "FirstLineIndent": primera_linea,
    "SpaceBefore": medida("spacing", "before"),
    "SpaceAfter": medida("spacing", "after"),
    "LineSpacing": medida("spacing", "line"),
    "LineSpacingRule": regla_de_interlineado,
    "KeepWithNext": interruptor("keepNext"),
    "PageBreakBefore": interruptor("pageBreakBefore"),
    "OutlineLevel": lambda ppr, nivel: hijo(ppr, "outlineLvl", val=nivel - 1),
}


def fuente(rango, descripcion):
    for corrida in rango.corridas:
        aplica(FUENTE, hijo(corrida, "rPr"), descripcion)


def formato_de_parrafo(rango, descripcion):
    for parrafo in rango.ancestros("p"):
        aplica(PARRAFO, hijo(parrafo, "pPr"), descripcion)


def tabuladores(rango, posiciones):
    for parrafo in rango.ancestros("p"):
        hijo(hijo(parrafo, "pPr"), "tabs").extend(
            nuevo("tab", val="left", pos=twips(posicion)) for posicion in posiciones)


def id_de_estilo(nombre):
    return "".join(filter(str.isalnum, NOMBRES_INTEGRADOS.get(nombre, nombre).title()))


def busca_estilo(documento, nombre):
    return documento.styles.element.get_by_id(id_de_estilo(nombre))


def estilo(rango, nombre):
    definicion = busca_estilo(rango.documento, nombre)
    if definicion is None:
        raise ValueError(f"unknown style '{nombre}'")
    if definicion.get(qn("w:type")) == "character":
        for corrida in rango.corridas:
            hijo(hijo(corrida, "rPr"), "rStyle", val=id_de_estilo(nombre))
    else:
        for parrafo in rango.ancestros("p"):
            hijo(hijo(parrafo, "pPr"), "pStyle", val=id_de_estilo(nombre))


ESTILO = {
    "Type": lambda e, tipo: pon(e, type=TIPOS_DE_ESTILO[tipo]),
    "BaseStyle": lambda e, nombre: hijo(e, "basedOn", val=id_de_estilo(nombre)),
    "NextParagraphStyle": lambda e, nombre: hijo(e, "next", val=id_de_estilo(nombre)),
    "QuickStyle": interruptor("qFormat"),
    "Font": lambda e, descripcion: aplica(FUENTE, hijo(e, "rPr"), descripcion),
    "ParagraphFormat": lambda e, descripcion: aplica(PARRAFO, hijo(e, "pPr"), descripcion),
}


def estilos(documento, descripciones):
    for nombre, descripcion in descripciones.items():
        definicion = busca_estilo(documento, nombre)
        if definicion is None:
            definicion = nuevo("style", nuevo("name", val=NOMBRES_INTEGRADOS.get(nombre, nombre)),
                               type="paragraph", styleId=id_de_estilo(nombre))
            documento.styles.element.append(definicion)
        aplica(ESTILO, definicion, descripcion)


def estilos_integrados(documento):
    letra = nuevo("rPr", nuevo("lang", val="es-MX"))
    aplica(FUENTE, letra, {"Name": "Calibri", "Size": 11})
    parrafo = nuevo("pPr", nuevo("widowControl"))
    documento.styles.element[:] = [
        nuevo("docDefaults", nuevo("rPrDefault", letra), nuevo("pPrDefault", parrafo))]
    estilos(documento, tomllib.loads((RECURSOS / "estilos.toml").read_text(encoding="utf-8")))
    pon(busca_estilo(documento, "Normal"), default=1)
    pon(busca_estilo(documento, "Fuente de párrafo predeter."), default=1)


def lee_twips(seccion, etiqueta, atributo):
    return int(hijo(seccion, etiqueta).get(qn(f"w:{atributo}")))


def es_apaisada(seccion):
    return lee_twips(seccion, "pgSz", "w") > lee_twips(seccion, "pgSz", "h")


def papel(seccion, tipo):
    ancho, alto = sorted(PAPELES[tipo], reverse=es_apaisada(seccion))
    hijo(seccion, "pgSz", w=twips(ancho), h=twips(alto))


def orientacion(seccion, apaisada):
    """The margins turn with the sheet."""
    if es_apaisada(seccion) == bool(apaisada):
        return
    pares = ("pgSz", "w", "h"), ("pgMar", "top", "left"), ("pgMar", "bottom", "right")
    for etiqueta, a, b in pares:
        hijo(seccion, etiqueta, **{a: lee_twips(seccion, etiqueta, b),
                                   b: lee_twips(seccion, etiqueta, a)})
    hijo(seccion, "pgSz", orient="landscape" if apaisada else "portrait")


PAGINA = {
    "PaperSize": papel,
    "Orientation": orientacion,
    "PageWidth": medida("pgSz", "w"),
    "PageHeight": medida("pgSz", "h"),
    "TopMargin": medida("pgMar", "top"),
    "BottomMargin": medida("pgMar", "bottom"),
    "LeftMargin": medida("pgMar", "left"),
    "RightMargin": medida("pgMar", "right"),
    "SectionStart": opcion("type", {0: "continuous", 2: "nextPage"}),
    "TextColumns": lambda seccion, descripcion: aplica(
        {"Count": lambda s, cuenta: hijo(s, "cols", num=cuenta, space=708)}, seccion, descripcion),
}


def pagina_inicial(seccion):
    seccion[:] = [nuevo("pgMar", header=708, footer=708, gutter=0)]
    aplica(PAGINA, seccion, {"PageWidth": 612, "PageHeight": 792, "TopMargin": 70.85,
                             "BottomMargin": 70.85, "LeftMargin": 85.05, "RightMargin": 85.05})


def lista(rango, tipo):
    formato, texto = {"viñetas": ("bullet", "•"), "números": ("decimal", "%1.")}[tipo]
    numeracion = rango.documento.part.numbering_part.element
    numero = len(numeracion) // 2 + 1
    nivel = nuevo("lvl", nuevo("start", val=1), nuevo("numFmt", val=formato),
                  nuevo("lvlText", val=texto), ilvl=0)
    numeracion.insert(numero - 1, nuevo("abstractNum", nuevo("multiLevelType", val="singleLevel"),
                                        nivel, abstractNumId=numero))
    numeracion.append(nuevo("num", nuevo("abstractNumId", val=numero), numId=numero))
    for parrafo in rango.ancestros("p"):
        referencia = nuevo("numPr", nuevo("ilvl", val=0), nuevo("numId", val=numero))
        hijo(parrafo, "pPr").append(referencia)
    formato_de_parrafo(rango, {"LeftIndent": 36, "FirstLineIndent": -18})
