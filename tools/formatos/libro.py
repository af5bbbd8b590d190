"""Makes a workbook from its description (resources/calcprobe/README.md).

Each level of a description has a table of the keys that it may hold: DE_LIBRO, DE_HOJA, DE_RANGO.
An entry is a function of the thing described and the key's value.
"""

import re
from copy import copy
from dataclasses import dataclass
from pathlib import Path

from openpyxl import Workbook
from openpyxl.comments import Comment
from openpyxl.formatting.rule import CellIsRule
from openpyxl.styles import Border, Font, PatternFill, Side
from openpyxl.utils import get_column_letter, range_boundaries
from openpyxl.utils.indexed_list import IndexedList
from openpyxl.workbook.defined_name import DefinedName
from openpyxl.worksheet.datavalidation import DataValidation
from openpyxl.worksheet.table import Table, TableStyleInfo
from openpyxl.worksheet.worksheet import Worksheet

from .xlsx.formas import agrega_formas
from .xlsx.graficos import agrega_hoja_de_grafico
from .xlsx.propiedades import agrega_propiedades

# Excel's constants, as the file format spells them.
VISIBILIDADES = {-1: "visible", 0: "hidden"}
ALINEACIONES = {-4108: "center"}
LINEAS = {1: "thin"}
VALIDACIONES = {1: "whole"}
OPERADORES = {1: "between", 3: "equal", 5: "greaterThan", 6: "lessThan"}

ANCHO_MINIMO = 11
AUTOR = "Velmora Evolución"


def aplica(claves, destino, descripcion):
    for clave, valor in descripcion.items():
        if clave not in claves:
            raise ValueError(f"unknown key '{clave}'")
        claves[clave](destino, valor)


def rgb(bgr):
    return "FF" + bgr.to_bytes(3, "little").hex().upper()


def como_tecleado(texto):
    if re.fullmatch(r"-?\d+(\.\d+)?", texto):
        return float(texto)
    return texto.removeprefix("'")


def celdas_descritas(bloques):
    """The row, column and value of each cell of a sheet's `datos`."""
    for inicio, bloque in bloques.items():
        primera_columna, primera_fila, _, _ = range_boundaries(inicio)
        for fila, linea in enumerate(str(bloque).split("\n"), primera_fila):
            for columna, campo in enumerate(linea.split("|"), primera_columna):
                if campo.strip():
                    yield fila, columna, como_tecleado(campo.strip())


@dataclass
class Rango:
    hoja: Worksheet
    direccion: str  # Of a single area.

    def celdas(self):
        izquierda, arriba, derecha, abajo = range_boundaries(self.direccion)
        return [celda for fila in self.hoja.iter_rows(arriba, abajo, izquierda, derecha)
                for celda in fila]

    def lineas(self):
        """Its columns if it is made of whole columns, and otherwise its rows."""
        izquierda, arriba, derecha, abajo = range_boundaries(self.direccion)
        if arriba is None:
            return [self.hoja.column_dimensions[get_column_letter(columna)]
                    for columna in range(izquierda, derecha + 1)]
        return [self.hoja.row_dimensions[fila] for fila in range(arriba, abajo + 1)]


def de_celdas(atributo, convierte=lambda valor: valor):
    def pon(rango, valor):
        for celda in rango.celdas():
            setattr(celda, atributo, convierte(valor))
    return pon


def de_estilo(parte, atributo, convierte=lambda valor: valor):
    """One attribute of a part of the cells' style, which openpyxl only replaces whole."""
    def pon(rango, valor):
        for celda in rango.celdas():
            estilo = copy(getattr(celda, parte))
            setattr(estilo, atributo, convierte(valor))
            setattr(celda, parte, estilo)
    return pon


def de_lineas(atributo):
    def pon(rango, valor):
        for linea in rango.lineas():
            setattr(linea, atributo, valor)
    return pon


def con(claves):
    return lambda destino, descripcion: aplica(claves, destino, descripcion)


def cada(agrega):
    """A list of tables, whose keys are the parameters of `agrega`."""
    def agrega_todos(destino, elementos):
        for elemento in elementos:
            agrega(destino, **elemento)
    return agrega_todos


def relleno(bgr):
    return PatternFill("solid", fgColor=rgb(bgr), bgColor=rgb(bgr))


def fuente(Color):
    return Font(color=rgb(Color))


def recuadro(estilo):
    lado = Side(LINEAS[estilo])
    return Border(left=lado, right=lado, top=lado, bottom=lado)


def combina(rango, combinar):
    if combinar:
        rango.hoja.merge_cells(rango.direccion)


def agrega_condicion(rango, Operator, Formula1, Font):
    regla = CellIsRule(OPERADORES[Operator], [Formula1.removeprefix("=")], font=fuente(**Font))
    rango.hoja.conditional_formatting.add(rango.direccion, regla)


def agrega_validacion(rango, Type, Operator, Formula1, Formula2=None):
    rango.hoja.add_data_validation(DataValidation(
        type=VALIDACIONES[Type], operator=OPERADORES[Operator], formula1=Formula1,
        formula2=Formula2, allow_blank=True, sqref=rango.direccion))


def comentario(texto):
    return Comment(texto, AUTOR)


DE_RANGO = {
    "NumberFormat": de_celdas("number_format"),
    "HorizontalAlignment": de_estilo("alignment", "horizontal", ALINEACIONES.__getitem__),
    "WrapText": de_estilo("alignment", "wrap_text"),
    "MergeCells": combina,
    "Font": con({
        "Size": de_estilo("font", "size"),
        "Bold": de_estilo("font", "bold"),
        "Italic": de_estilo("font", "italic"),
        "Color": de_estilo("font", "color", rgb),
    }),
    "Interior": con({"Color": de_celdas("fill", relleno)}),
    "Borders": con({"LineStyle": de_celdas("border", recuadro)}),
    "FormatConditions": cada(agrega_condicion),
    "Validation": lambda rango, regla: agrega_validacion(rango, **regla),
    "comentario": de_celdas("comment", comentario),
    "Hidden": de_lineas("hidden"),
    "RowHeight": de_lineas("height"),
    "ColumnWidth": de_lineas("width"),
}


def ajusta_columnas(hoja):
    """A text with nothing to its right, such as a title, may spill over its neighbours."""
    ocupadas = {(c.row, c.column): str(c.value) for fila in hoja.iter_rows() for c in fila
                if c.value is not None}
    anchos = {}
    for (fila, columna), texto in ocupadas.items():
        vecinas = (fila, columna - 1) in ocupadas or (fila, columna + 1) in ocupadas
        if (vecinas or len(texto) < 2 * ANCHO_MINIMO) and not texto.startswith("="):
            anchos[columna] = max(anchos.get(columna, ANCHO_MINIMO), len(texto) + 3)
    for columna, ancho in anchos.items():
        hoja.column_dimensions[get_column_letter(columna)].width = ancho


def pon_datos(hoja, bloques):
    for fila, columna, valor in celdas_descritas(bloques):
        hoja.cell(fila, columna, valor)
    ajusta_columnas(hoja)


def pon_rangos(hoja, rangos):
    for direcciones, descripcion in rangos.items():
        for direccion in direcciones.split(","):
            aplica(DE_RANGO, Rango(hoja, direccion), descripcion)


def agrega_tabla(hoja, Name, rango, TableStyle=None):
    estilo = TableStyleInfo(name=TableStyle, showRowStripes=True)
    hoja.add_table(Table(displayName=Name, ref=rango, tableStyleInfo=estilo))


def activa(hoja, es_activa):
    if es_activa:
        hoja.parent.active = hoja.parent.sheetnames.index(hoja.title)


DE_HOJA = {
    "Name": lambda hoja, nombre: setattr(hoja, "title", nombre),
    "Visible": lambda hoja, visible: setattr(hoja, "sheet_state", VISIBILIDADES[visible]),
    "activa": activa,
    "autofiltro": lambda hoja, lista: setattr(hoja.auto_filter, "ref", lista),
    "Shapes": lambda hoja, formas: None,  # They are added to the saved file.
    "datos": pon_datos,
    "rangos": pon_rangos,
    "ListObjects": cada(agrega_tabla),
}


def pon_hojas(libro, hojas):
    for descripcion in hojas:
        if "ChartType" in descripcion:
            agrega_hoja_de_grafico(libro, **descripcion)
        else:
            aplica(DE_HOJA, libro.create_sheet(), descripcion)
    # Were two selected, whatever the candidate typed would go to both.
    for hoja in libro.worksheets:
        hoja.sheet_view.tabSelected = hoja is libro.active


def pon_nombres(libro, nombres):
    for nombre, referencia in nombres.items():
        libro.defined_names.append(DefinedName(nombre, attr_text=referencia.removeprefix("=")))


DE_LIBRO = {
    "formato": lambda libro, formato: None,
    "CustomDocumentProperties": lambda libro, propiedades: None,  # Added to the saved file.
    "Sheets": pon_hojas,
    "nombres": pon_nombres,
}


def libro_vacio():
    libro = Workbook()
    libro.remove(libro.active)
    libro.properties.creator = AUTOR
    # openpyxl's font has a theme colour, which an xls turns into black. Excel's filter by colour
    # offers "Automático" only for a font that has none.
    normal = Font("Calibri", 11, family=2, scheme="minor")
    libro._fonts = IndexedList([normal])
    libro._named_styles["Normal"].font = normal
    return libro


def construye(descripcion: dict, base: Path) -> Path:
    libro = libro_vacio()
    aplica(DE_LIBRO, libro, descripcion)
    ruta = base.with_suffix(".xlsx")
    libro.save(ruta)
    agrega_formas(ruta, [hoja for hoja in descripcion["Sheets"] if "ChartType" not in hoja])
    if "CustomDocumentProperties" in descripcion:
        agrega_propiedades(ruta, descripcion["CustomDocumentProperties"])
    return ruta
