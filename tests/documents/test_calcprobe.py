"""The stored workbooks, as LibreOffice reads them, hold what their descriptions say."""

import sys
import tempfile
import tomllib
import unittest
import zipfile
from pathlib import Path

from lxml import etree
from openpyxl import load_workbook

RAIZ = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(RAIZ / "tools"))

from formatos.libreoffice import convierte  # noqa: E402
from formatos.libro import ALINEACIONES, Rango, celdas_descritas, rgb  # noqa: E402
from formatos.ooxml import emu  # noqa: E402

ESCENARIOS = RAIZ / "resources/calcprobe/escenarios"
DOCUMENTOS = RAIZ / "build/recursos/calcprobe/documentos"


def sin_adornos(texto):
    """LibreOffice escapes the literals of a format, and writes FALSE as a function."""
    return texto.replace("\\", "").replace('"', "").replace("FALSE()", "0").replace("FALSE", "0")


def comparable(valor):
    return sin_adornos(valor) if isinstance(valor, str) and valor.startswith("=") else valor


def condiciones(celda):
    return sum(len(formato.rules) for formato in celda.parent.conditional_formatting
               if celda.coordinate in formato.sqref)


def limites(celda):
    return [(regla.formula1, regla.formula2)
            for regla in celda.parent.data_validations.dataValidation if celda.coordinate in regla]


# Whether a cell has what a key of `rangos` describes.
DE_CELDA = {
    "NumberFormat": lambda c, formato: sin_adornos(c.number_format) == sin_adornos(formato),
    "HorizontalAlignment": lambda c, codigo: c.alignment.horizontal == ALINEACIONES[codigo],
    "MergeCells": lambda c, combinada: (c.coordinate in c.parent.merged_cells) == combinada,
    "FormatConditions": lambda c, reglas: condiciones(c) == len(reglas),
    "Validation.Formula1": lambda c, minimo: [par[0] for par in limites(c)] == [minimo],
    "Validation.Formula2": lambda c, maximo: [par[1] for par in limites(c)] == [maximo],
    "Font.Bold": lambda c, negrita: c.font.b == negrita,
    "Font.Italic": lambda c, cursiva: c.font.i == cursiva,
    "Font.Size": lambda c, puntos: c.font.sz == puntos,
    "Font.Color": lambda c, bgr: c.font.color.rgb == rgb(bgr),
    "Interior.Color": lambda c, bgr: c.fill.fgColor.rgb == rgb(bgr),
    "Borders.LineStyle": lambda c, estilo: c.border.bottom.style is not None,
}


def claves(descripcion, prefijo=""):
    for clave, valor in descripcion.items():
        if isinstance(valor, dict):
            yield from claves(valor, f"{prefijo}{clave}.")
        else:
            yield prefijo + clave, valor


def propiedades(hoja, descrita):
    """Each area of a sheet's `rangos`, with each key and value that describe it."""
    for direcciones, descripcion in descrita.get("rangos", {}).items():
        for direccion in direcciones.split(","):
            for clave, valor in claves(descripcion):
                yield Rango(hoja, direccion), clave, valor


def columnas_ocultas(hoja):
    return {columna for grupo in hoja.column_dimensions.values() if grupo.hidden
            for columna in range(grupo.min, grupo.max + 1)}


def formas_de(ruta):
    """The XML of every sheet's shapes, by name. openpyxl would read only the pictures."""
    with zipfile.ZipFile(ruta) as archivo:
        dibujos = [etree.fromstring(archivo.read(parte)) for parte in archivo.namelist()
                   if parte.startswith("xl/drawings/drawing")]
    return {forma.find(".//{*}cNvPr").get("name"): forma for dibujo in dibujos
            for forma in dibujo.iter("{*}pic", "{*}sp", "{*}cxnSp")}


def caja_de(forma):
    lugar, medidas = forma.find(".//{*}xfrm")
    return [int(n) for n in (lugar.get("x"), lugar.get("y"), medidas.get("cx"), medidas.get("cy"))]


def propiedades_personalizadas(ruta):
    with zipfile.ZipFile(ruta) as paquete:
        raiz = etree.fromstring(paquete.read("docProps/custom.xml"))
    return {propiedad.get("name"): propiedad[0].text for propiedad in raiz}


class LibrosGuardados(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        descripciones = {ruta.stem: tomllib.loads(ruta.read_text(encoding="utf-8"))
                         for ruta in sorted(ESCENARIOS.glob("*.toml"))}
        guardados = [DOCUMENTOS / f"{nombre}.{d['formato']}" for nombre, d in descripciones.items()]
        with tempfile.TemporaryDirectory() as carpeta:
            convierte(guardados, "xlsx", carpeta)
            cls.libros = [(nombre, descripcion, load_workbook(Path(carpeta) / f"{nombre}.xlsx"))
                          for nombre, descripcion in descripciones.items()]
            cls.formas = {nombre: formas_de(Path(carpeta) / f"{nombre}.xlsx")
                          for nombre in descripciones}
            cls.personalizadas = [
                (d["CustomDocumentProperties"],
                 propiedades_personalizadas(Path(carpeta) / f"{nombre}.xlsx"))
                for nombre, d in descripciones.items() if "CustomDocumentProperties" in d]

    def hojas(self):
        """Each worksheet and its description. A chart sheet has no cells to check."""
        for nombre, descripcion, libro in self.libros:
            for descrita in descripcion["Sheets"]:
                if "datos" in descrita:
                    yield f"{nombre}: {descrita['Name']}", libro[descrita["Name"]], descrita

    def test_sheets_keep_their_order_and_visibility_and_the_right_one_is_active(self):
        for nombre, descripcion, libro in self.libros:
            with self.subTest(nombre):
                hojas = descripcion["Sheets"]
                visibles = [hoja["Name"] for hoja in hojas if hoja.get("Visible", -1) == -1]
                activa = next((hoja["Name"] for hoja in hojas if hoja.get("activa")), visibles[0])
                self.assertEqual(libro.sheetnames, [hoja["Name"] for hoja in hojas])
                self.assertEqual([n for n in libro.sheetnames if libro[n].sheet_state == "visible"],
                                 visibles)
                self.assertEqual(libro.active.title, activa)

    def test_cells_hold_the_described_values_and_formulas_and_no_others(self):
        for nombre, hoja, descrita in self.hojas():
            with self.subTest(nombre):
                leidas = {(c.row, c.column): comparable(c.value)
                          for fila in hoja.iter_rows() for c in fila if c.value is not None}
                descritas = {(fila, columna): comparable(valor)
                             for fila, columna, valor in celdas_descritas(descrita["datos"])}
                self.assertEqual(leidas, descritas)

    def test_cells_keep_their_formats(self):
        for nombre, hoja, descrita in self.hojas():
            for rango, clave, valor in propiedades(hoja, descrita):
                if clave not in DE_CELDA:
                    continue
                with self.subTest(nombre, rango=rango.direccion, clave=clave):
                    celdas = rango.celdas()
                    if rango.direccion in map(str, hoja.merged_cells.ranges):
                        celdas = celdas[:1]  # openpyxl drops the format of the others.
                    distintas = [c.coordinate for c in celdas if not DE_CELDA[clave](c, valor)]
                    self.assertEqual(distintas, [])

    def test_a_font_of_no_described_colour_is_automatic_and_not_black(self):
        for nombre, hoja, descrita in self.hojas():
            with self.subTest(nombre):
                pintadas = {celda.coordinate for rango, clave, _ in propiedades(hoja, descrita)
                            if clave == "Font.Color" for celda in rango.celdas()}
                con_color = {c.coordinate for fila in hoja.iter_rows() for c in fila
                             if c.value is not None and c.font.color}
                self.assertEqual(con_color - pintadas, set())

    def test_only_the_described_columns_are_hidden(self):
        for nombre, hoja, descrita in self.hojas():
            with self.subTest(nombre):
                ocultas = {celda.column for rango, clave, valor in propiedades(hoja, descrita)
                           if clave == "Hidden" and valor and rango.direccion[0].isalpha()
                           for celda in rango.celdas()}
                self.assertEqual(columnas_ocultas(hoja), ocultas)

    def test_rows_keep_their_heights_and_stay_hidden(self):
        for nombre, hoja, descrita in self.hojas():
            with self.subTest(nombre):
                esperado = {(fila.index, clave): valor
                            for rango, clave, valor in propiedades(hoja, descrita)
                            if rango.direccion[0].isdigit() for fila in rango.lineas()}
                for (numero, clave), valor in esperado.items():
                    fila = hoja.row_dimensions[numero]
                    self.assertEqual(fila.hidden if clave == "Hidden" else fila.height, valor)

    def test_only_the_described_lists_have_filter_arrows(self):
        for nombre, hoja, descrita in self.hojas():
            with self.subTest(nombre):
                self.assertEqual(hoja.auto_filter.ref, descrita.get("autofiltro"))

    def test_shapes_keep_their_names_boxes_and_texts(self):
        for nombre, descripcion, _ in self.libros:
            with self.subTest(nombre):
                formas = self.formas[nombre]
                descritas = [f for hoja in descripcion["Sheets"] for f in hoja.get("Shapes", [])]
                self.assertEqual(list(formas), [forma["Name"] for forma in descritas])
                for forma, descrita in zip(formas.values(), descritas):
                    self.assertEqual("".join(forma.itertext("{*}t")), descrita.get("texto", ""))
                    for leida, puntos in zip(caja_de(forma), descrita.get("caja", [])):
                        self.assertAlmostEqual(leida, emu(puntos), delta=emu(0.1))

    def test_charts_keep_their_series(self):
        for nombre, descripcion, libro in self.libros:
            for descrita in filter(lambda hoja: "ChartType" in hoja, descripcion["Sheets"]):
                with self.subTest(nombre):
                    grafico, = libro[descrita["Name"]]._charts
                    leidas = [(f"={serie.val.numRef.f}", serie.cat is not None)
                              for serie in grafico.series]
                    self.assertEqual(leidas, [(serie["Values"], "XValues" in serie)
                                              for serie in descrita["SeriesCollection"]])

    def test_comments_are_the_described_ones(self):
        for nombre, hoja, descrita in self.hojas():
            with self.subTest(nombre):
                leidos = {c.coordinate: c.comment.text
                          for fila in hoja.iter_rows() for c in fila if c.comment}
                self.assertEqual(leidos, {rango.direccion: texto for rango, clave, texto
                                          in propiedades(hoja, descrita) if clave == "comentario"})

    def test_custom_properties_are_the_described_ones(self):
        for descritas, leidas in self.personalizadas:
            self.assertEqual(leidas, {p["Name"]: p["Value"] for p in descritas})

    def test_tables_keep_their_names_and_ranges(self):
        for nombre, hoja, descrita in self.hojas():
            with self.subTest(nombre):
                self.assertEqual(dict(hoja.tables.items()),
                                 {t["Name"]: t["rango"] for t in descrita.get("ListObjects", [])})

    def test_defined_names_are_the_described_ones(self):
        for nombre, descripcion, libro in self.libros:
            with self.subTest(nombre):
                leidos = {n.name: f"={n.attr_text}" for n in libro.defined_names.definedName
                          if not n.hidden}
                self.assertEqual(leidos, descripcion.get("nombres", {}))
