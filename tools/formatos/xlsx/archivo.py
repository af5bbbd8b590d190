"""A saved workbook, opened again to add the parts that openpyxl cannot write."""

import zipfile
from pathlib import Path

from lxml import etree

from ..ooxml import OOXML, RELACIONES, compacta


class Archivo:
    """The parts of a saved workbook, by path."""

    def __init__(self, ruta):
        with zipfile.ZipFile(ruta) as zip_:
            self.partes = {nombre: zip_.read(nombre) for nombre in zip_.namelist()}

    def inserta(self, parte, etiqueta, atributos, antes_de=()):
        raiz = etree.fromstring(self.partes[parte])
        lugar_ = next((i for i, e in enumerate(raiz) if etree.QName(e).localname in antes_de),
                      len(raiz))
        raiz.insert(lugar_, etree.Element(f"{{{raiz.nsmap[None]}}}{etiqueta}", atributos))
        self.partes[parte] = etree.tostring(raiz, xml_declaration=True, encoding="UTF-8")

    def declara(self, parte, tipo):
        self.inserta("[Content_Types].xml", "Override",
                     {"PartName": f"/{parte}", "ContentType": tipo})

    def enlaza(self, origen, tipo, destino):
        """The id of the new relationship. An empty `origen` is the package itself."""
        carpeta, _, nombre = origen.rpartition("/")
        relaciones = f"{carpeta}/_rels/{nombre}.rels".lstrip("/")
        self.partes.setdefault(
            relaciones, compacta(f'<Relationships xmlns="{OOXML}/package/2006/relationships"/>'))
        clave = Path(destino).stem
        self.inserta(relaciones, "Relationship",
                     {"Id": clave, "Type": f"{RELACIONES}/{tipo}", "Target": f"/{destino}"})
        return clave

    def guarda(self, ruta):
        with zipfile.ZipFile(ruta, "w", zipfile.ZIP_DEFLATED) as zip_:
            for nombre, contenido in self.partes.items():
                zip_.writestr(nombre, contenido)
