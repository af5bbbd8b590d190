"""The stored presentations, as LibreOffice reads them, hold what their descriptions say."""

import sys
import tempfile
import tomllib
import unittest
import zipfile
from pathlib import Path

from lxml import etree

RAIZ = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(RAIZ / "tools"))

from formatos.libreoffice import convierte  # noqa: E402
from formatos.pptx.formas import con_sus_copias, parrafos_de  # noqa: E402
from formatos.pptx.paquete import rgb  # noqa: E402

ESCENARIOS = RAIZ / "resources/slideprobe/escenarios"
DOCUMENTOS = RAIZ / "build/recursos/slideprobe/documentos"

# Office's constants and our shorthands, as LibreOffice names them.
CLASES = {"titulo": "title", "subtitulo": "subtitle", "texto": "outline", "objeto": "outline"}
FIGURAS = {"ooxml-ellipse": 9, "ooxml-rightArrow": 33, "right-arrow": 33}
EFECTOS = {3331: "from-right", 3585: "horizontal-out"}


def busca(elemento, ruta, **variables):
    return elemento.xpath(ruta, namespaces=elemento.nsmap, **variables)


def valor(elemento, ruta, **variables):
    return busca(elemento, f"string({ruta})", **variables)


def puntos(forma, medida):
    return float(valor(forma, f"@svg:{medida}").removesuffix("cm")) * 72 / 2.54


def parrafos(elemento):
    textos = ("".join(trozo if isinstance(trozo, str) else "\v"
                      for trozo in busca(parrafo, ".//text() | .//text:line-break"))
              for parrafo in busca(elemento, ".//text:p"))
    return [texto for texto in textos if texto]


def formas_de(pagina):
    return busca(pagina, "draw:frame | draw:custom-shape | draw:g")


def descritas_de(diapositiva):
    return [copia for forma in diapositiva["Shapes"] for copia in con_sus_copias(forma)]


def textos_descritos(forma):
    if "tabla" in forma:
        return [celda for fila in forma["tabla"] for celda in fila]
    if organigrama := forma.get("organigrama"):
        return [organigrama["jefe"], *organigrama["subordinados"], organigrama["asistente"]]
    return [texto for texto in parrafos_de(forma) if texto]


def fuente_de(forma):
    estilo, = busca(forma, "//style:style[@style:name = $nombre]/style:text-properties",
                    nombre=valor(forma, ".//text:span/@text:style-name"))
    return {"Name": valor(estilo, "@style:font-name").rstrip("0123456789"),  # "Arial1" is Arial.
            "Size": float(valor(estilo, "@fo:font-size").removesuffix("pt")),
            "Bold": valor(estilo, "@fo:font-weight") == "bold",
            "Color": valor(estilo, "@fo:color").upper()}


class PresentacionesGuardadas(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        descripciones = {ruta.stem: tomllib.loads(ruta.read_text(encoding="utf-8"))
                         for ruta in sorted(ESCENARIOS.glob("*.toml"))}
        cls.descripciones = {n: d for n, d in descripciones.items() if "temas" in d}
        guardadas = [DOCUMENTOS / f"{n}.{d['formato']}" for n, d in cls.descripciones.items()]
        with tempfile.TemporaryDirectory() as carpeta:
            convierte(guardadas, "fodp", carpeta)
            cls.leidas = {n: etree.parse(f"{carpeta}/{n}.fodp").getroot()
                          for n in cls.descripciones}

    def diapositivas(self):
        for nombre, descripcion in self.descripciones.items():
            # LibreOffice gives a presentation without slides one of its own.
            if descritas := descripcion.get("diapositivas"):
                paginas = busca(self.leidas[nombre], "//draw:page")
                for i, (pagina, descrita) in enumerate(zip(paginas, descritas, strict=True), 1):
                    yield f"{nombre}, slide {i}", pagina, descrita

    def formas(self, clave):
        """The shapes whose description has a key, each with that key's value."""
        for lugar, pagina, descrita in self.diapositivas():
            pares = zip(formas_de(pagina), descritas_de(descrita), strict=True)
            for i, (forma, descripcion) in enumerate(pares, 1):
                if clave in descripcion and "organigrama" not in descripcion:
                    yield f"{lugar}, shape {i}", forma, descripcion[clave]

    def test_slides_keep_the_texts_of_their_shapes_in_order(self):
        for lugar, pagina, descrita in self.diapositivas():
            with self.subTest(lugar):
                self.assertEqual([parrafos(forma) for forma in formas_de(pagina)],
                                 [textos_descritos(forma) for forma in descritas_de(descrita)])

    def test_shapes_keep_their_names_and_kinds(self):
        for lugar, forma, nombre in self.formas("Name"):
            self.assertEqual(valor(forma, "@draw:name"), nombre, lugar)
        for lugar, forma, marcador in self.formas("marcador"):
            self.assertEqual(valor(forma, "@presentation:class"), CLASES[marcador], lugar)
        for lugar, forma, figura in self.formas("AutoShapeType"):
            leida = valor(forma, "draw:enhanced-geometry/@draw:type")
            self.assertEqual(FIGURAS.get(leida), figura, lugar)

    def test_shapes_keep_their_place_and_size(self):
        for lugar, forma, caja in self.formas("caja"):
            for medida, descrita in zip(("x", "y", "width", "height"), caja):
                with self.subTest(lugar, medida=medida):
                    self.assertAlmostEqual(puntos(forma, medida), descrita, delta=0.1)

    def test_texts_keep_their_fonts(self):
        for lugar, forma, fuente in self.formas("fuente"):
            with self.subTest(lugar):
                if "Color" in fuente:
                    fuente = fuente | {"Color": "#" + rgb(fuente["Color"]["RGB"])}
                leida = fuente_de(forma)
                self.assertEqual({clave: leida[clave] for clave in fuente}, fuente)

    def test_slides_keep_their_comments_and_entry_effects(self):
        for lugar, pagina, descrita in self.diapositivas():
            with self.subTest(lugar):
                self.assertEqual([parrafos(c) for c in busca(pagina, "officeooo:annotation")],
                                 [[c["Text"]] for c in descrita.get("Comments", [])])
                self.assertEqual(busca(pagina, ".//@presentation:preset-sub-type"),
                                 [EFECTOS[forma["AnimationSettings"]["EntryEffect"]]
                                  for forma in descrita["Shapes"] if "AnimationSettings" in forma])

    def test_lists_have_picture_bullets_only_where_the_theme_asks(self):
        for nombre, descripcion in self.descripciones.items():
            with self.subTest(nombre):
                niveles = busca(self.leidas[nombre], "//text:list-level-style-image/@text:level")
                self.assertEqual(set(niveles),
                                 {"1"} if descripcion["temas"][0].get("vinetasDeImagen") else set())

    def test_packages_keep_their_themes_and_each_slide_its_layout(self):
        """LibreOffice shows neither a theme's name nor an empty presentation."""
        for nombre, descripcion in self.descripciones.items():
            if descripcion["formato"] != "pptx":
                continue
            with self.subTest(nombre), zipfile.ZipFile(DOCUMENTOS / f"{nombre}.pptx") as paquete:
                temas = [etree.fromstring(paquete.read(parte)).get("name")
                         for parte in paquete.namelist() if parte.startswith("ppt/theme/")]
                self.assertEqual(temas, [tema["Name"] for tema in descripcion["temas"]])
                cuantas = len(busca(etree.fromstring(paquete.read("ppt/presentation.xml")),
                                    "//p:sldId"))
                patrones = busca(self.leidas[nombre], "//draw:page/@draw:master-page-name")
                self.assertEqual([patron.replace("_20_", " ") for patron in patrones[:cuantas]],
                                 [d["diseno"] for d in descripcion.get("diapositivas", [])])
