"""Makes a Word document from its description. resources/textprobe/README.md has the format."""

import re
from copy import deepcopy

import docx
from docx.opc.constants import RELATIONSHIP_TYPE
from docx.oxml.ns import qn

from . import formato, objetos, tablas
from .rango import Rango, aplica, cierra_historia, hijo, letra, nuevo, ordena, sin

CLAVES_DE_RANGO = {
    "Style": formato.estilo,
    "Font": formato.fuente,
    "ParagraphFormat": formato.formato_de_parrafo,
    "lista": formato.lista,
    "tabuladores": formato.tabuladores,
    "Borders": tablas.bordes,
    "Shading": tablas.sombreado,
    "Rows": tablas.filas,
    "marcador": objetos.marcador,
    "comentario": objetos.comentario,
    "etiqueta": objetos.etiqueta_xml,
    "hipervinculo": objetos.hipervinculo,
    "campo": objetos.campo,
    "imagen": objetos.imagen,
    "flotante": objetos.flotante,
    "wordart": objetos.wordart,
}
CLAVES_DE_BLOQUE = "veces", "tabla", "anchos", "titulos", "seccion", "partes"


def lineas_de(bloque, clave):
    return bloque[clave].split("\n") * bloque.get("veces", 1)


def filas_de(bloque):
    lineas = lineas_de(bloque, "tabla")
    return [[celda.strip(" ") for celda in linea.split("|")] for linea in lineas]


def parrafos_de(bloque):
    """The level of each heading, or 0, and its text."""
    partes = (re.fullmatch(r"(?:(#+) )?(.*)", linea) for linea in lineas_de(bloque, "texto"))
    return [(len(parte[1] or ""), parte[2]) for parte in partes]


def escribe_bloque(contenedor, bloque):
    """Appends the bare text, and returns its characters."""
    if "tabla" in bloque:
        if len(contenedor) and contenedor[-1].tag == qn("w:tbl"):
            raise ValueError("a paragraph must separate two tables")
        tabla, letras = tablas.nueva_tabla(filas_de(bloque))
        contenedor.append(tabla)
        return letras
    letras = []
    for _, texto in parrafos_de(bloque):
        letras += (propias := [letra(caracter) for caracter in texto + "\r"])
        contenedor.append(nuevo("p", *(l.corrida for l in propias)))
    return letras


def describe_rango(rango, descripcion):
    if "punto" in descripcion:
        punto = {"inicio": rango.inicio, "fin": rango.fin}[descripcion["punto"]]
        rango = rango.entre(punto, punto)
    aplica(CLAVES_DE_RANGO, rango, sin(descripcion, "texto", "todas", "punto"))


def describe_parte(bloque, parte):
    if "texto" not in parte:
        return describe_rango(bloque.entre(bloque.inicio, bloque.fin - 1), parte)
    lugares = list(re.finditer(re.escape(parte["texto"]), bloque.texto))
    if not lugares:
        raise ValueError(f"no '{parte['texto']}' in its block")
    # From the last to the first, so that what one inserts does not move the others.
    for lugar in reversed(lugares if parte.get("todas") else lugares[:1]):
        inicio, fin = (bloque.inicio + extremo for extremo in lugar.span())
        describe_rango(bloque.entre(inicio, fin), parte)


def abre_seccion(rango, descripcion):
    """A section's set-up is kept in its last paragraph, and the last section's in the body."""
    seccion = rango.documento.element.body.sectPr
    [anterior] = rango.entre(rango.inicio - 1, rango.inicio).ancestros("p")
    hijo(anterior, "pPr").append(deepcopy(seccion))
    aplica(formato.PAGINA, seccion, {"SectionStart": 2} | descripcion)


def describe_bloque(rango, bloque):
    """Returns where the block ends once its parts are in."""
    resto = len(rango.letras) - rango.fin

    def actual():
        return rango.entre(rango.inicio, len(rango.letras) - resto)

    if "seccion" in bloque:
        abre_seccion(rango, bloque["seccion"])
    if "tabla" in bloque:
        tablas.forma_tabla(rango, bloque.get("anchos"))
        primera = sum(len(celda) + 1 for celda in filas_de(bloque)[0])
        describe_rango(rango.entre(rango.inicio, rango.inicio + primera), bloque.get("titulos", {}))
    describe_rango(actual(), sin(bloque, *CLAVES_DE_BLOQUE))
    if "texto" in bloque:
        for parrafo, (nivel, _) in zip(actual().ancestros("p"), parrafos_de(bloque)):
            if nivel:
                hijo(hijo(parrafo, "pPr"), "pStyle", val=formato.id_de_estilo(f"Título {nivel}"))
    for parte in bloque.get("partes", []):
        describe_parte(actual(), parte)
    return actual().fin


def rellena(documento, parte, contenedor, bloques):
    if "tabla" in bloques[-1]:
        bloques = [*bloques, {"texto": ""}]
    secciones = contenedor.findall(qn("w:sectPr"))
    contenedor.clear()
    escritos = [escribe_bloque(contenedor, bloque) for bloque in bloques]
    contenedor.extend(secciones)
    letras = [l for escrito in escritos for l in escrito]
    inicio = 0
    for bloque, escrito in zip(bloques, escritos):
        rango = Rango(documento, parte, letras, inicio, inicio + len(escrito))
        inicio = describe_bloque(rango, bloque)
    cierra_historia(letras)
    ordena(contenedor)


def margen(nombre):
    def describe(documento, bloques):
        historia = getattr(documento.sections[0], nombre)
        historia.is_linked_to_previous = False
        parte = historia.part
        rellena(documento, parte, parte.element, bloques)
    return describe


def compatibilidad(documento, modo):
    ajuste = nuevo("compatSetting", name="compatibilityMode",
                   uri="http://schemas.microsoft.com/office/word", val=modo)
    documento.settings.element.append(nuevo("compat", ajuste))


CLAVES_DE_DOCUMENTO = {
    "CompatibilityMode": compatibilidad,
    "PageSetup": lambda d, descripcion: aplica(formato.PAGINA, d.element.body.sectPr, descripcion),
    "estilos": formato.estilos,
    "encabezado": margen("header"),
    "pie": margen("footer"),
    "cuerpo": lambda d, bloques: rellena(d, d.part, d.element.body, bloques),
}


def documento_nuevo():
    """Without a compatibility setting Word takes it for an older one, which it can convert."""
    documento = docx.Document()
    documento.settings.element.clear()
    documento.part.numbering_part.element.clear()
    documento.element.body.insert(0, nuevo("p"))
    for relaciones in documento.part.package.rels, documento.part.rels:
        for clave, relacion in list(relaciones.items()):
            if relacion.reltype == RELATIONSHIP_TYPE.THUMBNAIL or "stylesWith" in relacion.reltype:
                del relaciones[clave]
    documento.core_properties.author = documento.core_properties.comments = ""
    formato.estilos_integrados(documento)
    formato.pagina_inicial(documento.element.body.sectPr)
    return documento


def construye(descripcion, base):
    documento = documento_nuevo()
    aplica(CLAVES_DE_DOCUMENTO, documento, sin(descripcion, "formato"))
    ordena(documento.element)
    ordena(documento.styles.element)
    ruta = base.with_name(f"{base.name}.docx")
    documento.save(ruta)
    return ruta
