"""Measures the real programs under Wine, prints the figures and writes build/bench.tsv."""

import os
import re
import shutil
import statistics
import subprocess
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from pathlib import Path

from tests.wine.candidato import OFFICE, Candidato, lee_banco
from tests.wine.entorno import CAJA, RAIZ, Entorno

# Wine's relay trace times these from outside: the fixed pauses, and the waits for Office.
ESPERAS = (
    "KERNEL32.Sleep",
    "combase.CoCreateInstance",
    "combase.WdtpInterfacePointer_UserUnmarshal",
    "rpcrt4.NdrProxyGetBuffer",
    "rpcrt4.NdrProxySendReceive",
    "user32.MsgWaitForMultipleObjects",
    "user32.MsgWaitForMultipleObjectsEx",
)
CLIC = "BM_CLICK"
RELEVO = re.compile(rf"([\d.]+):(\w+):(Call|Ret ) (?:window proc .*msg=({CLIC})|([\w.]+))")
COMPARADOS = (26, 58, 61)


def pico_mb(proceso):
    estado = Path(f"/proc/{proceso.pid}/status").read_text(encoding="utf-8")
    return int(re.search(r"VmHWM:\s*(\d+)", estado)[1]) / 1024


def tramos(relevo):
    """The (start, end, function) of each call that returned on the thread that takes the clicks."""
    hilo, abiertas = None, {}
    for marca in filter(None, map(RELEVO.match, relevo)):
        ahora, funcion = float(marca[1]), marca[4] or marca[5]
        if funcion == CLIC:
            hilo = marca[2]
        if marca[2] != hilo:
            continue
        if marca[3] == "Call":
            abiertas[funcion] = ahora
        elif funcion in abiertas:
            yield abiertas.pop(funcion), ahora, funcion


def demoras_ms(relevo):
    """For each click, the milliseconds of its handler that no wait covers."""
    esperando = set()
    for inicio, fin, funcion in tramos(relevo):
        milisegundos = set(range(round(1000 * inicio), round(1000 * fin)))
        if funcion == CLIC:
            yield len(milisegundos - esperando)
        elif funcion in ESPERAS:
            esperando |= milisegundos


def mide_examen(programa):
    """The median overhead, the peak memory, and how much that grew from the fifth item on."""
    with Entorno() as equipo, open(equipo.prefijo / "relevo", "w+b") as relevo:
        vacio = equipo.arranca(equipo.instala("vacio"))
        equipo.instala_sin_conexion()
        equipo.pon_registro(
            r"HKEY_CURRENT_USER\Software\Wine\Debug", {"RelayInclude": ";".join(ESPERAS)}
        )
        candidato = Candidato(equipo, programa)
        equipo.variables["WINEDEBUG"] = "-all,+relay,+timestamp"
        candidato.llega(stderr=relevo)
        candidato.comienza()
        inicio, picos = relevo.tell(), []
        while candidato.reactivo:
            fin = relevo.tell()  # The last "Evaluar" leads to no item.
            picos.append(pico_mb(candidato.proceso))
            candidato.resuelve()
            candidato.evalua()
        equipo.espera_ventana(CAJA)  # The certificate is written.
        pico = pico_mb(candidato.proceso) - pico_mb(vacio)
        lineas = Path(relevo.name).read_bytes()[inicio:fin].decode(errors="replace").splitlines()
        return statistics.median(demoras_ms(lineas)), pico, picos[-1] - picos[4]


def llamadas_al_calificar(programa, reactivo, *opciones):
    with tempfile.NamedTemporaryFile() as traza:
        subprocess.run(
            [RAIZ / "build/host/califica", programa, str(reactivo), *opciones],
            env=os.environ | {"VELMORA_TRAZA": traza.name},
            check=True,
            capture_output=True,
        )
        lineas = traza.read().splitlines()
    return lineas[lineas.index(b"# califica") + 1 :]


def reactivo_mas_costoso():
    """Its number of calls, untouched or solved, its program and its ID."""

    def cuenta(caso):
        return len(llamadas_al_calificar(*caso)), *caso[:2]

    casos = [
        (programa, reactivo["id"], *opciones)
        for programa in OFFICE
        for reactivo in lee_banco(programa).values()
        for opciones in ((), ("--solucion",))
    ]
    with ThreadPoolExecutor(os.cpu_count()) as grupo:
        return max(grupo.map(cuenta, casos))


@contextmanager
def cronometra(traza):
    """Gives a list that fills with (time, call) as the calls reach the stand-in."""
    llamadas, fin = [], threading.Event()

    def escucha(archivo):
        while not fin.wait(0.001):
            llamadas.extend((time.monotonic(), linea.rstrip(b"\n")) for linea in archivo)

    with open(traza, "rb") as archivo:
        archivo.seek(0, os.SEEK_END)
        hilo = threading.Thread(target=escucha, args=(archivo,))
        hilo.start()
        try:
            yield llamadas
        finally:
            fin.set()
            hilo.join()


def duracion_de(buscadas, llamadas):
    textos = [texto for _, texto in llamadas]
    inicio = next(i for i in range(len(textos)) if textos[i : i + len(buscadas)] == buscadas)
    return llamadas[inicio + len(buscadas) - 1][0] - llamadas[inicio][0]


def compara_con_guion():
    """The seconds from the first call to the last, for the program and for the script."""
    programa = guion = 0
    with tempfile.NamedTemporaryFile() as traza, Entorno() as equipo:
        equipo.variables["VELMORA_TRAZA"] = traza.name
        equipo.instala_sin_conexion()
        candidato = Candidato(equipo, "calcprobe")
        candidato.llega()
        candidato.limita_el_sorteo(f"DELETE FROM Preg WHERE ID NOT IN {COMPARADOS}")
        candidato.comienza()
        while candidato.reactivo:
            reactivo = candidato.reactivo["id"]
            candidato.resuelve()
            candidato.ordena_a_office("ActiveWorkbook.Save")
            libro = equipo.carpeta / "Personales/Mis Documentos/VELMORA.XLSX"
            shutil.copy(libro, equipo.disco / f"{reactivo}.xlsx")
            de_la_regla = llamadas_al_calificar("calcprobe", reactivo, "--solucion")
            del de_la_regla[de_la_regla.index(b"Windows.Count") :]  # Where closing begins.
            with cronometra(traza.name) as llamadas:
                candidato.evalua()
            programa += duracion_de(de_la_regla, llamadas)
        candidato.recoge_constancia()

        shutil.copy(Path(__file__).with_name("lecturas.vbs"), equipo.disco)
        for reactivo in COMPARADOS:
            with cronometra(traza.name) as llamadas:
                equipo.ejecuta("cscript", r"C:\lecturas.vbs", str(reactivo), rf"C:\{reactivo}.xlsx")
            _, _, primera, *_, ultima, salida = llamadas  # The first two open the workbook.
            if salida[1] != b"Quit":
                raise RuntimeError(f"the script stopped at {salida[1].decode()}")
            guion += ultima[0] - primera[0]
    return programa, guion


def mide():
    """Rows of name, value, goal and remark."""
    examenes = {}
    for programa in OFFICE:
        print(f"== Sitting a whole {programa} exam")
        examenes[programa] = mide_examen(programa)
    for cifra, (nombre, meta) in enumerate(
        (("overhead_ms", 100), ("peak_rss_mb", 40), ("rss_growth_mb", 2))
    ):
        detalle = ", ".join(f"{p} {cifras[cifra]:.1f}" for p, cifras in examenes.items())
        yield nombre, round(max(c[cifra] for c in examenes.values()), 1), meta, detalle

    print("== Counting the calls that grade each item")
    llamadas, programa, reactivo = reactivo_mas_costoso()
    yield "max_calls", llamadas, 3500, f"{programa} item {reactivo}"

    print("== Grading three items against a script that makes the same reads")
    propio, guion = compara_con_guion()
    yield "time_vs_script", round(propio / guion, 2), 1, f"{propio:.2f} s against {guion:.2f} s"

    for programa in OFFICE:
        megas = (RAIZ / f"build/dist/{programa}.exe").stat().st_size / 2**20
        yield f"{programa}_mb", round(megas, 1), 15, ""


def main():
    filas = list(mide())
    print(f"\n{'':16}{'value':>8}{'goal':>8}")
    for nombre, valor, meta, detalle in filas:
        print(f"{nombre:16}{valor:8}{meta:8}  {'ok  ' if valor <= meta else 'MISS'}  {detalle}")
    tabla = "".join(f"{nombre}\t{valor}\n" for nombre, valor, *_ in filas)
    (RAIZ / "build/bench.tsv").write_text(tabla, encoding="utf-8")


if __name__ == "__main__":
    main()
