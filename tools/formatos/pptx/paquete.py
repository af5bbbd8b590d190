"""The package: its parts, their relationships, and what they all use."""

import posixpath
import zipfile

from ..ooxml import OFFICE, OOXML, RELACIONES, compacta

ESPACIOS = (f'xmlns:a="{OOXML}/drawingml/2006/main" xmlns:r="{RELACIONES}" '
            f'xmlns:p="{OOXML}/presentationml/2006/main"')

# By type of relationship: where such a part goes, and its content type.
PARTES = {
    "officeDocument": ("presentation.xml", f"{OFFICE}.presentationml.presentation.main+xml"),
    "presProps": ("presProps.xml", f"{OFFICE}.presentationml.presProps+xml"),
    "slide": ("slides/slide{}.xml", f"{OFFICE}.presentationml.slide+xml"),
    "slideMaster": ("slideMasters/slideMaster{}.xml", f"{OFFICE}.presentationml.slideMaster+xml"),
    "slideLayout": ("slideLayouts/slideLayout{}.xml", f"{OFFICE}.presentationml.slideLayout+xml"),
    "theme": ("theme/theme{}.xml", f"{OFFICE}.theme+xml"),
    "comments": ("comments/comment{}.xml", f"{OFFICE}.presentationml.comments+xml"),
    "commentAuthors": ("commentAuthors.xml", f"{OFFICE}.presentationml.commentAuthors+xml"),
    "image": ("media/image{}.png", "image/png"),
    "diagramData": ("diagrams/data{}.xml", f"{OFFICE}.drawingml.diagramData+xml"),
    "diagramLayout": ("diagrams/layout{}.xml", f"{OFFICE}.drawingml.diagramLayout+xml"),
    "diagramQuickStyle": ("diagrams/quickStyle{}.xml", f"{OFFICE}.drawingml.diagramStyle+xml"),
    "diagramColors": ("diagrams/colors{}.xml", f"{OFFICE}.drawingml.diagramColors+xml"),
    "diagramDrawing": ("diagrams/drawing{}.xml",
                       "application/vnd.ms-office.drawingml.diagramDrawing+xml"),
}


def exige(descripcion, *claves):
    for clave in descripcion:
        if clave not in claves:
            raise ValueError(f"unknown key '{clave}'")


def rgb(bgr):
    return bgr.to_bytes(3, "little").hex().upper()


def arbol(formas):
    return f"""
        <p:spTree>
          <p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>
          {formas}
        </p:spTree>"""


class Parte:
    def __init__(self, paquete, tipo, ruta):
        self.paquete, self.tipo, self.ruta = paquete, tipo, ruta
        self.contenido = b""
        self.enlazadas = []

    def agrega(self, tipo):
        """A new part, related to this one."""
        parte = self.paquete.nueva(tipo)
        self.enlaza(parte)
        return parte

    def enlaza(self, parte):
        """The id of the relationship to a part."""
        if parte not in self.enlazadas:
            self.enlazadas.append(parte)
        return f"rId{self.enlazadas.index(parte) + 1}"

    def escribe(self, xml):
        self.contenido = compacta(xml)

    def relaciones(self):
        carpeta = self.ruta.rpartition("/")[0] or "."
        xml = "".join(
            f"""<Relationship Id="{self.enlaza(parte)}" Type="{parte.tipo_de_relacion()}"
                              Target="{posixpath.relpath(parte.ruta, carpeta)}"/>"""
            for parte in self.enlazadas)
        return compacta(
            f'<Relationships xmlns="{OOXML}/package/2006/relationships">{xml}</Relationships>')

    def tipo_de_relacion(self):
        if self.tipo == "diagramDrawing":  # A later addition to the format.
            return "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing"
        return f"{RELACIONES}/{self.tipo}"


class Paquete:
    def __init__(self):
        self.raiz = Parte(self, None, "")
        self.partes = []

    def nueva(self, tipo):
        numero = 1 + sum(parte.tipo == tipo for parte in self.partes)
        self.partes.append(Parte(self, tipo, "ppt/" + PARTES[tipo][0].format(numero)))
        return self.partes[-1]

    def guarda(self, ruta):
        tipos = "".join(
            f'<Override PartName="/{parte.ruta}" ContentType="{PARTES[parte.tipo][1]}"/>'
            for parte in self.partes)
        with zipfile.ZipFile(ruta, "w", zipfile.ZIP_DEFLATED) as archivo:
            archivo.writestr("[Content_Types].xml", compacta(f"""
                <Types xmlns="{OOXML}/package/2006/content-types">
                  <Default Extension="rels"
                           ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
                  {tipos}
                </Types>"""))
            for parte in self.partes:
                archivo.writestr(parte.ruta, parte.contenido)
            for parte in [self.raiz, *self.partes]:
                if parte.enlazadas:
                    carpeta, nombre = posixpath.split(parte.ruta)
                    archivo.writestr(posixpath.join(carpeta, "_rels", f"{nombre}.rels"),
                                     parte.relaciones())
