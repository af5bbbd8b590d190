"""A workbook's custom document properties."""

from xml.sax.saxutils import escape

from ..ooxml import OOXML, atributo
from .archivo import Archivo

PARTE = "docProps/custom.xml"
ESQUEMAS = f"{OOXML}/officeDocument/2006"
TIPO = "application/vnd.openxmlformats-officedocument.custom-properties+xml"
DEL_USUARIO = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}"  # The set of user-defined properties.


def propiedad(numero, Name, Value):
    return (f'<property fmtid="{DEL_USUARIO}" pid="{numero}" name={atributo(Name)}>'
            f"<vt:lpwstr>{escape(Value)}</vt:lpwstr></property>")


def agrega_propiedades(ruta, propiedades):
    # Numbers 0 and 1 are reserved.
    lista = "".join(propiedad(numero, **p) for numero, p in enumerate(propiedades, 2))
    archivo = Archivo(ruta)
    archivo.partes[PARTE] = (f'<Properties xmlns="{ESQUEMAS}/custom-properties" '
                             f'xmlns:vt="{ESQUEMAS}/docPropsVTypes">{lista}</Properties>')
    archivo.declara(PARTE, TIPO)
    archivo.enlaza("", "custom-properties", PARTE)
    archivo.guarda(ruta)
