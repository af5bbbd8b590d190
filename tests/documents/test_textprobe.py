"""The stored Word documents, as LibreOffice reads them, hold what their descriptions say."""

import os
import re
import subprocess
import sys
import tempfile
import time
import tomllib
import unittest
import zipfile
from collections import defaultdict, namedtuple
from contextlib import contextmanager
from pathlib import Path

import docx
import uno
from com.sun.star.connection import NoConnectException
from openpyxl import load_workbook

RAIZ = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(RAIZ / "tools"))

from formatos.libreoffice import convierte  # noqa: E402
from formatos.libro import celdas_descritas  # noqa: E402
from formatos.texto import filas_de, parrafos_de  # noqa: E402
from formatos.texto.formato import NOMBRES_INTEGRADOS, color  # noqa: E402

ESCENARIOS = RAIZ / "resources/textprobe/escenarios"
DOCUMENTOS = RAIZ / "build/recursos/textprobe/documentos"
# A part with one of these keys takes the place of its text.
SUSTITUTOS = {"campo", "imagen", "wordart"}

Lugar = namedtuple("Lugar", "descripcion inicio fin")


@contextmanager
def libreoffice():
    conexion = f"pipe,name=textprobe{os.getpid()};urp;"
    local = uno.getComponentContext()
    puente = local.ServiceManager.createInstance("com.sun.star.bridge.UnoUrlResolver")
    with tempfile.TemporaryDirectory() as perfil, subprocess.Popen(
            ["soffice", f"-env:UserInstallation={Path(perfil).as_uri()}", "--headless",
             f"--accept={conexion}"], stderr=subprocess.DEVNULL) as proceso:
        while True:
            try:
                servicios = puente.resolve(f"uno:{conexion}StarOffice.ServiceManager")
                break
            except NoConnectException:
                if proceso.poll() is not None:
                    raise
                time.sleep(0.2)
        escritorio = servicios.createInstance("com.sun.star.frame.Desktop")
        try:
            yield escritorio
        finally:
            escritorio.terminate()


class Lectura:
    """A body as a text with "\\n" for each paragraph's mark, and what holds each character."""

    def __init__(self, escritorio, ruta):
        oculto = uno.createUnoStruct("com.sun.star.beans.PropertyValue", "Hidden", 0, True, 0)
        self.documento = escritorio.loadComponentFromURL(ruta.as_uri(), "_blank", 0, (oculto,))
        self.texto = ""
        self.objetos = defaultdict(list)  # By kind: each with its start and its end.
        self.marcas = defaultdict(list)  # Where each bookmark and comment starts and ends.
        self.lee(self.documento.Text)

    def lee(self, contenedor):
        for elemento in contenedor.createEnumeration():
            inicio = len(self.texto)
            if elemento.supportsService("com.sun.star.text.TextTable"):
                for nombre in elemento.CellNames:
                    self.lee_celda(elemento.getCellByName(nombre))
                self.anota("tabla", elemento, inicio)
            else:
                for trozo in elemento.createEnumeration():
                    self.lee_trozo(trozo)
                self.texto += "\n"
                self.anota("parrafo", elemento, inicio)

    def lee_celda(self, celda):
        inicio = len(self.texto)
        self.lee(celda)
        self.anota("celda", celda, inicio)

    def lee_trozo(self, trozo):
        inicio = len(self.texto)
        tipo = trozo.TextPortionType
        if tipo == "Text":
            self.texto += trozo.String.replace("\n", "")
            self.anota("trozo", trozo, inicio)
        elif tipo == "Bookmark":
            self.marcas["marcador", trozo.Bookmark.Name].append(inicio)
        elif tipo == "Annotation":
            self.comentario = trozo.TextField.Content
        if tipo.startswith("Annotation"):
            self.marcas["comentario", self.comentario].append(inicio)

    def anota(self, clase, objeto, inicio):
        if inicio < len(self.texto):
            self.objetos[clase].append((objeto, inicio, len(self.texto)))

    def en(self, lugar, clase):
        return [objeto for objeto, inicio, fin in self.objetos[clase]
                if inicio < max(lugar.fin, lugar.inicio + 1) and fin > lugar.inicio]

    def abarca(self, marca, lugar):
        """A conversion may leave out the last paragraph mark."""
        limites = self.marcas.get(marca, [-1])
        resto = self.texto[limites[-1]:lugar.fin]
        return limites[0] == lugar.inicio and limites[-1] <= lugar.fin and resto in ("", "\n")

    def paginas(self, saltos=()):
        """With a page break before each of those paragraphs."""
        for parrafo, *_ in self.objetos["parrafo"]:
            if parrafo.String in saltos:
                parrafo.BreakType = uno.Enum("com.sun.star.style.BreakType", "PAGE_BEFORE")
        return self.documento.CurrentController.PageCount

    def flotantes(self):
        return [forma for forma in self.documento.DrawPage
                if forma.AnchorType.value != "AS_CHARACTER"]


def sin_saltos(texto):
    return re.sub("[\f\v]", "", texto)


def lineas_de(bloque):
    if "tabla" in bloque:
        return [celda for fila in filas_de(bloque) for celda in fila]
    return [sin_saltos(texto) for _, texto in parrafos_de(bloque)]


def patron_de(bloque):
    """A page break may read back as an empty paragraph."""
    patron = re.escape("\n".join(lineas_de(bloque)) + "\n")
    for parte in bloque.get("partes", []):
        if SUSTITUTOS & parte.keys():
            viejo = re.escape(parte.get("texto", lineas_de(bloque)[0]))
            patron = patron.replace(viejo, ".*", -1 if parte.get("todas") else 1)
    return re.compile(patron.replace("\\\n", "\n+?") if "\f" in bloque.get("texto", "") else patron)


def lugares_de(bloque, hallado):
    """Where the block and each of its parts lie."""
    yield Lugar(bloque, *hallado.span())
    for parte in bloque.get("partes", []):
        if SUSTITUTOS & parte.keys():
            continue
        tramos = [(0, len(hallado[0]) - 1)]
        if "texto" in parte:
            tramos = [t.span() for t in re.finditer(re.escape(parte["texto"]), hallado[0])]
        for inicio, fin in tramos if parte.get("todas") else tramos[:1]:
            inicio, fin = {"inicio": (inicio, inicio), "fin": (fin, fin)}.get(
                parte.get("punto"), (inicio, fin))
            yield Lugar(parte, hallado.start() + inicio, hallado.start() + fin)


def puntos(centesimas_de_mm):
    return round(centesimas_de_mm * 1440 / 2540) / 20


def es_color(rgb, bgr):
    return ("auto" if rgb < 0 else f"{rgb:06X}") == color(bgr)


def tiene_fondo(celda, bgr):
    return celda.BackTransparent if bgr < 0 else es_color(celda.BackColor, bgr)


def regla_de_interlineado(parrafo):
    interlineado = parrafo.ParaLineSpacing
    if interlineado.Mode == 0:
        return {100: 0, 150: 1, 200: 2}.get(interlineado.Height, 5)
    return 4 if interlineado.Mode == 3 else 3


DE_FUENTE = {
    "Name": lambda t, nombre: t.CharFontName == nombre,
    "Size": lambda t, cuerpo: t.CharHeight == cuerpo,
    "Bold": lambda t, negrita: (t.CharWeight > 100) == negrita,
    "Italic": lambda t, cursiva: (t.CharPosture.value == "ITALIC") == cursiva,
    "AllCaps": lambda t, mayusculas: (t.CharCaseMap == 1) == mayusculas,
    "Hidden": lambda t, oculto: t.CharHidden == oculto,
    "Color": lambda t, bgr: es_color(t.CharColor, bgr),
}
DE_PARRAFO = {
    "Alignment": lambda p, alineacion: p.ParaAdjust == [0, 3, 1, 2][alineacion],
    "LeftIndent": lambda p, sangria: puntos(p.ParaLeftMargin) == sangria,
    "SpaceBefore": lambda p, espacio: puntos(p.ParaTopMargin) == espacio,
    "SpaceAfter": lambda p, espacio: puntos(p.ParaBottomMargin) == espacio,
    "LineSpacingRule": lambda p, regla: regla_de_interlineado(p) == regla,
    "KeepWithNext": lambda p, unido: p.ParaKeepTogether == unido,
    "PageBreakBefore": lambda p, salto: (p.BreakType.value == "PAGE_BEFORE") == salto,
}


def cada(clase, pruebas):
    return lambda lectura, lugar, descripcion: all(
        pruebas[clave](objeto, valor) for objeto in lectura.en(lugar, clase)
        for clave, valor in descripcion.items() if clave in pruebas)


def tiene_estilo(lectura, lugar, nombre):
    leidos = ({p.ParaStyleName.lower() for p in lectura.en(lugar, "parrafo")},
              {t.CharStyleName.lower() for t in lectura.en(lugar, "trozo")})
    return {NOMBRES_INTEGRADOS.get(nombre, nombre).lower()} in leidos


def es_la_flotante(forma, imagen):
    izquierda = imagen.get("Left", 0)
    alineacion = {-999996: 1, -999995: 2, -999998: 3}.get(izquierda, 0)
    return (forma.HoriOrient == alineacion and imagen.get("Name") in (None, forma.Name)
            and (alineacion or puntos(forma.HoriOrientPosition) == izquierda)
            and puntos(forma.VertOrientPosition) == imagen.get("Top", 0))


def tiene_anchos(lectura, lugar, anchos):
    """LibreOffice gives them as shares of the table's width."""
    [tabla] = lectura.en(lugar, "tabla")
    escala = puntos(tabla.Width) / tabla.TableColumnRelativeSum
    return all(abs(separador.Position * escala - sum(anchos[:i])) < 0.2
               for i, separador in enumerate(tabla.TableColumnSeparators, start=1))


def tiene_tabuladores(lectura, lugar, posiciones):
    return all([puntos(tabulador.Position) for tabulador in parrafo.ParaTabStops] == posiciones
               for parrafo in lectura.en(lugar, "parrafo"))


# Whether a place has what a key describes.
DE_RANGO = {
    "Style": tiene_estilo,
    "Font": cada("trozo", DE_FUENTE),
    "ParagraphFormat": cada("parrafo", DE_PARRAFO),
    "Shading": cada("celda", {"BackgroundPatternColor": tiene_fondo}),
    "Rows": cada("tabla", {"Height": lambda tabla, alto: all(
        puntos(fila.Height) == alto for fila in tabla.Rows)}),
    "hipervinculo": cada("trozo", {"Address": lambda t, direccion: t.HyperLinkURL == direccion}),
    "marcador": lambda lectura, lugar, nombre: lectura.abarca(("marcador", nombre), lugar),
    "comentario": lambda lectura, lugar, texto: lectura.abarca(("comentario", texto), lugar),
    "lista": lambda lectura, lugar, _: all(
        parrafo.NumberingIsNumber for parrafo in lectura.en(lugar, "parrafo")),
    "flotante": lambda lectura, _, imagen: any(
        es_la_flotante(forma, imagen) for forma in lectura.flotantes()),
    "anchos": tiene_anchos,
    "tabuladores": tiene_tabuladores,
    "Borders": cada("celda", {"Enable": lambda c, visible: bool(c.TopBorder.LineWidth) == visible}),
}

# How many a document has of what some rules count.
CUENTAS = {
    "marcador": lambda lectura: sum(not nombre.startswith("_")
                                    for nombre in lectura.documento.Bookmarks.ElementNames),
    "comentario": lambda lectura: sum(clase == "comentario" for clase, _ in lectura.marcas),
    "hipervinculo": lambda lectura: sum(bool(t.HyperLinkURL) for t, *_ in lectura.objetos["trozo"]),
    "flotante": lambda lectura: len(lectura.flotantes()),
    "tabla": lambda lectura: len(lectura.objetos["tabla"]),
}


class DocumentosGuardados(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        escritorio = cls.enterClassContext(libreoffice())
        cls.documentos = []
        for ruta in sorted(ESCENARIOS.glob("*.toml")):
            descripcion = tomllib.loads(ruta.read_text(encoding="utf-8"))
            if "cuerpo" in descripcion:
                lectura = Lectura(escritorio, DOCUMENTOS / f"{ruta.stem}.{descripcion['formato']}")
                cls.addClassCleanup(lectura.documento.close, True)
                cls.documentos.append((ruta.stem, descripcion, lectura))

    def lugares(self, descripcion, lectura):
        """Each block, part and heading, in a document that has no other text."""
        posicion = 0
        for bloque in descripcion["cuerpo"]:
            hallado = patron_de(bloque).match(lectura.texto, posicion)
            self.assertTrue(hallado, f"unexpected {lectura.texto[posicion:][:60]!r}")
            yield from lugares_de(bloque, hallado)
            for nivel, texto in parrafos_de(bloque) if "texto" in bloque else []:
                if nivel:
                    inicio = f"\n{lectura.texto}".index(f"\n{sin_saltos(texto)}\n", posicion)
                    yield Lugar({"Style": f"Título {nivel}"}, inicio, inicio)
            posicion = hallado.end()
        self.assertIn(lectura.texto[posicion:], ("", "\n"))

    def test_text_formats_and_anchors_are_in_their_places(self):
        for nombre, descripcion, lectura in self.documentos:
            with self.subTest(nombre):
                for lugar in self.lugares(descripcion, lectura):
                    for clave in lugar.descripcion.keys() & DE_RANGO.keys():
                        self.assertTrue(DE_RANGO[clave](lectura, lugar, lugar.descripcion[clave]),
                                        f"{clave} of {lectura.texto[lugar.inicio:][:40]!r}")

    def test_what_rules_count_has_nothing_extra(self):
        for nombre, descripcion, lectura in self.documentos:
            claves = [clave for bloque in descripcion["cuerpo"]
                      for rango in [bloque, *bloque.get("partes", [])] for clave in rango]
            for clave, cuenta in CUENTAS.items():
                with self.subTest(nombre, clave=clave):
                    self.assertEqual(cuenta(lectura), claves.count(clave))

    def test_page_counts_that_are_graded_hold_in_a_real_layout(self):
        lecturas = {nombre: lectura for nombre, _, lectura in self.documentos}
        for nombre, saltos, paginas in [
                ("aviso_a_condominos", [], 2),
                ("contrato_de_arrendamiento", ["CLÁUSULA TERCERA", "CLÁUSULA QUINTA"], 9),
                ("distribuidores", [], 2),
                ("ruta_del_volcan", [], 1)]:
            with self.subTest(nombre):
                self.assertEqual(lecturas[nombre].paginas(saltos), paginas)

    def test_xml_elements_are_stored(self):
        """LibreOffice drops them, so they are read from the file itself."""
        for nombre, descripcion, _ in self.documentos:
            etiquetas = [rango["etiqueta"] for bloque in descripcion["cuerpo"]
                         for rango in [bloque, *bloque.get("partes", [])] if "etiqueta" in rango]
            if etiquetas:
                cuerpo = docx.Document(DOCUMENTOS / f"{nombre}.docx").element.body
                self.assertEqual(cuerpo.xpath(".//w:customXml/@w:element"), etiquetas)

    def test_the_first_page_is_set_up_as_described(self):
        for nombre, descripcion, lectura in self.documentos:
            descrita = descripcion.get("PageSetup", {})
            estilos = lectura.documento.StyleFamilies["PageStyles"]
            pagina = estilos[lectura.objetos["parrafo"][0][0].PageStyleName]
            with self.subTest(nombre):
                self.assertEqual(pagina.IsLandscape, descrita.get("Orientation", 0))
                for margen in () if pagina.IsLandscape else ("LeftMargin", "RightMargin"):
                    self.assertEqual(puntos(getattr(pagina, margen)), descrita.get(margen, 85.05))


class OtrosDocumentos(unittest.TestCase):
    """The workbooks and the slide show that items find beside their scenario."""

    @classmethod
    def setUpClass(cls):
        cls.descripciones = {ruta.stem: tomllib.loads(ruta.read_text(encoding="utf-8"))
                             for ruta in sorted(ESCENARIOS.glob("*.toml"))}
        carpeta = cls.enterClassContext(tempfile.TemporaryDirectory())
        cls.convertidos = {}
        for origen, destino in (("xls", "xlsx"), ("pps", "pptx")):
            nombres = [n for n, d in cls.descripciones.items() if d["formato"] == origen]
            convierte([DOCUMENTOS / f"{n}.{origen}" for n in nombres], destino, carpeta)
            cls.convertidos |= {n: Path(carpeta) / f"{n}.{destino}" for n in nombres}

    def test_workbooks_hold_their_sheets_and_cells(self):
        for nombre, ruta in self.convertidos.items():
            if ruta.suffix != ".xlsx":
                continue
            hojas = self.descripciones[nombre]["Sheets"]
            libro = load_workbook(ruta)
            with self.subTest(nombre):
                self.assertEqual(libro.sheetnames, [hoja["Name"] for hoja in hojas])
                for hoja in hojas:
                    leidas = {(c.row, c.column): c.value for fila in libro[hoja["Name"]].iter_rows()
                              for c in fila if c.value is not None}
                    self.assertEqual(leidas, {(f, c): v for f, c, v in
                                              celdas_descritas(hoja["datos"])})

    def test_the_slide_show_has_its_slides(self):
        for nombre, ruta in self.convertidos.items():
            if ruta.suffix != ".pptx":
                continue
            with zipfile.ZipFile(ruta) as paquete:
                cuantas = sum(bool(re.fullmatch(r"ppt/slides/slide\d+\.xml", parte))
                              for parte in paquete.namelist())
                leidas = [re.findall(r"<a:t>([^<]*)</a:t>",
                                     paquete.read(f"ppt/slides/slide{n}.xml").decode())
                          for n in range(1, cuantas + 1)]
            descritas = self.descripciones[nombre]["diapositivas"]
            with self.subTest(nombre):
                self.assertEqual(len(leidas), len(descritas))
                for textos, diapositiva in zip(leidas, descritas):
                    for forma in diapositiva["Shapes"]:
                        texto = forma["texto"]
                        for parrafo in [texto] if isinstance(texto, str) else texto:
                            self.assertIn(parrafo, textos)
