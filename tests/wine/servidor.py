"""The exam platform on loopback: its four pages, for the sample offline database's candidates.

    with Servidor() as servidor:
        ...  # Point the program's "plataforma" setting at servidor.direccion.
        assert servidor.consultas("ActualizaVoucher.asp")[-1]["VST"] == "2"
"""

import sqlite3
import subprocess
import sys
import threading
import time
from collections import defaultdict
from contextlib import suppress
from dataclasses import dataclass, field
from datetime import datetime
from enum import Enum, auto
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qsl, urlsplit
from xml.sax.saxutils import quoteattr

EJEMPLO = Path(__file__).resolve().parents[2] / "resources/servidor/ejemplo.sql"
RAIZ = "/brimlake/ZodAduvezarad/"

# The query keys of each page are the parameters of its statements; the last gives the answer.
PAGINAS = {
    "FechaServer.asp": ["SELECT :ahora AS vgetdate"],
    "UserVal.asp": [
        """SELECT *, :institucion_habilitada AS ins_hab, 1 AS usu_ins_ide FROM TBL_USUARIOS
           WHERE usu_usu = :usu_usu AND usu_con = :usu_con"""
    ],
    "GetVouXUserNORVANE.asp": ["SELECT VID FROM TBL_VSN WHERE VUS = :u AND VAPP = :a"],
    "ActualizaVoucher.asp": [
        "UPDATE TBL_VSN SET VST = :VST, VR = :VR, VT = :VT, VFA = :ahora WHERE VID = :VID",
        "SELECT VID FROM TBL_VSN WHERE VID = :VID",
    ],
}

PLANTILLA = """<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'
\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'
\txmlns:rs='urn:schemas-microsoft-com:rowset'
\txmlns:z='#RowsetSchema'>
<s:Schema id='RowsetSchema'>
\t<s:ElementType name='row' content='eltOnly'>
{columnas}\t\t<s:extends type='rs:rowbase'/>
\t</s:ElementType>
</s:Schema>
<rs:data>
{filas}</rs:data>
</xml>
"""


class Averia(Enum):
    """The ways a page can be told to misbehave."""

    SIN_FILAS = auto()
    SIN_CAMPOS = auto()
    VACIA = auto()
    CORTADA = auto()
    HTML = auto()
    ESTADO_500 = auto()
    CUELGA = auto()  # Closes the connection without an answer.
    CALLA = auto()  # Keeps the connection open and answers nothing.
    GOTEA = auto()  # Sends the page a byte a second.
    ENORME = auto()  # Sends a page far larger than any the platform has.
    SIN_FIN = auto()  # Sends chunks as fast as it can, for ever.
    CABECERAS_LENTAS = auto()  # Sends its headers a byte a second, for ever.
    REDIRIGE = auto()  # Sends the client to the same page and query at `destino`.


ENORME = 64 << 20
SIN_FIN = """
import contextlib, socket, sys
conexion = socket.socket(fileno=int(sys.argv[1]))
bloque = b"%x\\r\\n%s\\r\\n" % (1 << 20, b" " * (1 << 20))
with contextlib.suppress(OSError):  # Until the client gives up.
    while True:
        conexion.sendall(bloque)
"""


@dataclass
class Peticion:
    grupo: str
    pagina: str
    consulta: dict
    momento: float = field(default_factory=time.monotonic)


@dataclass
class Respuesta:
    estado: int
    cuerpo: str = ""
    averia: Averia | None = None  # How it is sent, if not at once.
    ubicacion: str | None = None  # Of a redirect.


def persiste(columnas, filas):
    """A recordset as ADO saves it in XML: a null is an attribute left out."""

    def atributos(fila):
        return "".join(f" {c}={quoteattr(str(v))}" for c, v in zip(columnas, fila) if v is not None)

    return PLANTILLA.format(
        columnas="".join(
            f"\t\t<s:AttributeType name='{columna}' rs:number='{numero}' rs:nullable='true'/>\n"
            for numero, columna in enumerate(columnas, 1)
        ),
        filas="".join(f"\t<z:row{atributos(fila)}/>\n" for fila in filas),
    )


class Servidor:
    def __init__(self, tls=None, anfitrion="127.0.0.1", puerto=0):
        self.peticiones = []
        self.averias = {}  # By page name, for every request.
        self._proximas = defaultdict(list)
        self.destino = ""  # Where a redirect points: nothing for a path on this server.
        self.institucion_habilitada = True
        self.base = sqlite3.connect(":memory:", check_same_thread=False)
        self.base.executescript(EJEMPLO.read_text(encoding="utf-8"))
        self._http = ThreadingHTTPServer((anfitrion, puerto), _Manejador)
        self._http.plataforma = self
        if tls:
            self._http.socket = tls.wrap_socket(self._http.socket, server_side=True)
        self.direccion = f"{'https' if tls else 'http'}://{anfitrion}:{self._http.server_port}"

    def __enter__(self):
        threading.Thread(target=self._http.serve_forever, args=(0.05,), daemon=True).start()
        return self

    def __exit__(self, *_):
        self._http.shutdown()
        self._http.server_close()
        self.base.close()

    def consultas(self, pagina):
        """The query of each request for a page, in order."""
        return [peticion.consulta for peticion in self.peticiones if peticion.pagina == pagina]

    def falla(self, pagina, *averias):
        """The next requests for a page misbehave in these ways, one each, before `averias`."""
        self._proximas[pagina] += averias

    def responde(self, url):
        """The answer to a request."""
        partes = urlsplit(url)
        grupo, _, pagina = partes.path.removeprefix(RAIZ).partition("/")
        consulta = dict(parse_qsl(partes.query, keep_blank_values=True))
        self.peticiones.append(Peticion(grupo, pagina, consulta))
        if not partes.path.startswith(RAIZ) or pagina not in PAGINAS:
            return Respuesta(404, "<html><body>No existe la página</body></html>")
        proximas = self._proximas[pagina]
        averia = proximas.pop(0) if proximas else self.averias.get(pagina)
        match averia:
            case (
                Averia.CUELGA | Averia.CALLA | Averia.ENORME | Averia.SIN_FIN
                | Averia.CABECERAS_LENTAS
            ):
                return Respuesta(200, averia=averia)
            case Averia.REDIRIGE:
                return Respuesta(302, ubicacion=self.destino + url)
            case Averia.ESTADO_500:
                return Respuesta(500, "<html><body>Error interno del servidor</body></html>")
            case Averia.HTML:
                return Respuesta(200, "<html><body>Sitio en mantenimiento<br></body></html>")
            case Averia.VACIA:
                return Respuesta(200, "")
            case Averia.SIN_FILAS:
                return Respuesta(200, persiste(["otro"], []))
            case Averia.SIN_CAMPOS:
                return Respuesta(200, persiste(["otro"], [[1]]))
            case Averia.CORTADA:
                registros = self._registros(pagina, consulta)
                return Respuesta(200, registros.partition("</rs:data>")[0])
        return Respuesta(200, self._registros(pagina, consulta), averia)

    def _registros(self, pagina, consulta):
        parametros = consulta | {
            "ahora": datetime.now().isoformat(timespec="seconds"),
            "institucion_habilitada": self.institucion_habilitada,
        }
        for sentencia in PAGINAS[pagina]:
            cursor = self.base.execute(sentencia, parametros)
        return persiste([columna[0] for columna in cursor.description], cursor.fetchall())


class _Manejador(BaseHTTPRequestHandler):
    def do_GET(self):
        respuesta = self.server.plataforma.responde(self.path)
        if respuesta.averia == Averia.CUELGA:
            return
        if respuesta.averia == Averia.CALLA:
            self.rfile.read()  # Until the client gives up.
            return
        with suppress(OSError):  # Until the client gives up.
            if respuesta.averia == Averia.CABECERAS_LENTAS:
                self.wfile.write(b"HTTP/1.1 200 OK\r\nX-Relleno: ")
                while True:
                    self.wfile.write(b"x")
                    time.sleep(1)
            if respuesta.averia == Averia.SIN_FIN:
                self.wfile.write(b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                # From a process of its own, so that the tests' other threads never let it run dry.
                conexion = self.connection.fileno()
                subprocess.run([sys.executable, "-c", SIN_FIN, str(conexion)], pass_fds=[conexion])
                return
        cuerpo = respuesta.cuerpo.encode()
        self.send_response(respuesta.estado)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        largo = ENORME if respuesta.averia == Averia.ENORME else len(cuerpo)
        self.send_header("Content-Length", str(largo))
        # Invites caching, so that a client that uses its cache misses a request and is found out.
        self.send_header("Cache-Control", "max-age=3600")
        if respuesta.ubicacion:
            self.send_header("Location", respuesta.ubicacion)
        self.end_headers()
        with suppress(OSError):  # The client may give up first.
            match respuesta.averia:
                case Averia.GOTEA:
                    for byte in cuerpo:
                        self.wfile.write(bytes([byte]))
                        time.sleep(1)
                case Averia.ENORME:
                    bloque = b" " * (64 << 10)
                    for _ in range(ENORME // len(bloque)):
                        self.wfile.write(bloque)
                case _:
                    self.wfile.write(cuerpo)

    def log_message(self, *_):
        pass
