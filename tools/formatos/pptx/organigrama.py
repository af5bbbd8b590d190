"""A SmartArt organisation chart: a head, an assistant and one row of subordinates.

PowerPoint shows the stored drawing until the chart is edited, and then lays the data out again
with the layout definition.
"""

from ..ooxml import OOXML, emu, figura, lugar, parrafo, relleno
from .paquete import ESPACIOS, exige

DIAGRAMA = f"{OOXML}/drawingml/2006/diagram"
DGM = f'{ESPACIOS} xmlns:dgm="{DIAGRAMA}"'
DSP = "http://schemas.microsoft.com/office/drawing/2008/diagram"
URN = "urn:velmora:organigrama"
ANCHO, ALTO = 170, 76  # Of a box.


def datos(puestos, id_del_dibujo):
    """Point 0 is the chart, 1 its head; `puestos` pairs each person with the point's type."""
    puntos = f"""<dgm:pt modelId="0" type="doc">
                   <dgm:prSet loTypeId="{URN}" qsTypeId="{URN}" csTypeId="{URN}"/></dgm:pt>"""
    enlaces = ""
    for i, (nombre, tipo) in enumerate(puestos, 1):
        puntos += f"""
            <dgm:pt modelId="{i}" type="{tipo}"><dgm:t><a:bodyPr/>{parrafo(nombre)}</dgm:t></dgm:pt>
            <dgm:pt modelId="{100 + i}" type="parTrans" cxnId="{300 + i}"/>
            <dgm:pt modelId="{200 + i}" type="sibTrans" cxnId="{300 + i}"/>"""
        enlaces += f"""
            <dgm:cxn modelId="{300 + i}" srcId="{int(i > 1)}" destId="{i}" srcOrd="{max(i - 2, 0)}"
                     destOrd="0" parTransId="{100 + i}" sibTransId="{200 + i}"/>"""
    return f"""
        <dgm:dataModel {DGM}>
          <dgm:ptLst>{puntos}</dgm:ptLst><dgm:cxnLst>{enlaces}</dgm:cxnLst>
          <dgm:extLst>
            <a:ext uri="{DSP}">
              <dsp:dataModelExt xmlns:dsp="{DSP}" relId="{id_del_dibujo}" minVer="{DIAGRAMA}"/>
            </a:ext>
          </dgm:extLst>
        </dgm:dataModel>"""


def rama(nombre, subordinados, asistentes):
    grupos = "".join(f"""
        <dgm:layoutNode name="{nombre}{i}">
          <dgm:alg type="hierChild"/><dgm:shape/><dgm:presOf/>{grupo}
        </dgm:layoutNode>""" for i, grupo in enumerate((subordinados, asistentes)))
    return f"""
        <dgm:layoutNode name="{nombre}">
          <dgm:alg type="hierRoot"/><dgm:shape/><dgm:presOf/>
          <dgm:layoutNode name="{nombre}Caja" styleLbl="node1">
            <dgm:alg type="tx"/><dgm:shape type="rect"/><dgm:presOf axis="self" ptType="node"/>
          </dgm:layoutNode>{grupos}
        </dgm:layoutNode>"""


def dependientes(tipo, llegada):
    """Every child of a type hangs from a line, and repeats the whole scheme below itself."""
    return f"""
        <dgm:forEach name="{tipo}Hijos" axis="ch" ptType="{tipo}">
          <dgm:forEach axis="precedSib" ptType="parTrans" st="-1" cnt="1">
            <dgm:layoutNode name="{tipo}Linea" styleLbl="parChTrans1D2">
              <dgm:alg type="conn">
                <dgm:param type="dim" val="1D"/><dgm:param type="endSty" val="noArr"/>
                <dgm:param type="connRout" val="bend"/><dgm:param type="begPts" val="bCtr"/>
                <dgm:param type="endPts" val="{llegada}"/>
              </dgm:alg>
              <dgm:shape type="conn" zOrderOff="-1000"/><dgm:presOf axis="self"/>
              <dgm:constrLst><dgm:constr type="begPad"/><dgm:constr type="endPad"/></dgm:constrLst>
            </dgm:layoutNode>
          </dgm:forEach>
          {rama(tipo, '<dgm:forEach ref="nonAsstHijos"/>', '<dgm:forEach ref="asstHijos"/>')}
        </dgm:forEach>"""


def disposicion():
    medidas = "".join(f"""
        <dgm:constr type="w" for="des" forName="{nombre}Caja" refType="w" fact="0.27"/>
        <dgm:constr type="h" for="des" forName="{nombre}Caja" refType="w" fact="0.12"/>
        <dgm:constr type="primFontSz" for="des" forName="{nombre}Caja" val="20"/>"""
                      for nombre in ("jefe", "nonAsst", "asst"))
    return f"""
        <dgm:layoutDef {DGM} uniqueId="{URN}">
          <dgm:title val="Organigrama"/>
          <dgm:layoutNode name="organigrama">
            <dgm:varLst><dgm:orgChart val="1"/></dgm:varLst>
            <dgm:alg type="hierChild"/><dgm:shape/><dgm:presOf/>
            <dgm:constrLst>{medidas}
              <dgm:constr type="sp" for="des" refType="w" fact="0.06"/>
              <dgm:constr type="sibSp" for="des" refType="w" fact="0.06"/>
            </dgm:constrLst>
            <dgm:forEach axis="ch" ptType="node">
              {rama("jefe", dependientes("nonAsst", "tCtr"), dependientes("asst", "midL midR"))}
            </dgm:forEach>
          </dgm:layoutNode>
        </dgm:layoutDef>"""


def estilo():
    etiquetas = "".join(f"""
        <dgm:styleLbl name="{etiqueta}"><dgm:style>
          <a:lnRef idx="2"/><a:fillRef idx="{lleno}"/><a:effectRef idx="0"/>
          <a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef>
        </dgm:style></dgm:styleLbl>""" for etiqueta, lleno in (("node1", 1), ("parChTrans1D2", 0)))
    return f'<dgm:styleDef {DGM} uniqueId="{URN}">{etiquetas}</dgm:styleDef>'


def colores():
    etiquetas = "".join(f"""
        <dgm:styleLbl name="{etiqueta}">
          <dgm:fillClrLst><a:schemeClr val="accent1"/></dgm:fillClrLst>
          <dgm:linClrLst><a:schemeClr val="accent1"/></dgm:linClrLst>
        </dgm:styleLbl>""" for etiqueta in ("node1", "parChTrans1D2"))
    return f'<dgm:colorsDef {DGM} uniqueId="{URN}">{etiquetas}</dgm:colorsDef>'


def pieza(punto, propiedades, texto=""):
    return f"""
        <dsp:sp modelId="{punto}">
          <dsp:nvSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvSpPr/></dsp:nvSpPr>
          <dsp:spPr>{propiedades}</dsp:spPr>{texto}
        </dsp:sp>"""


def linea(punto, vertices):
    xs, ys = zip(*vertices)
    x0, y0 = min(xs), min(ys)
    ancho, alto = max(max(xs) - x0, 1), max(ys) - y0
    inicio, *resto = (f'<a:pt x="{emu(x - x0)}" y="{emu(y - y0)}"/>' for x, y in vertices)
    tramos = "".join(f"<a:lnTo>{vertice}</a:lnTo>" for vertice in resto)
    return pieza(punto, f"""
        {lugar((x0, y0, ancho, alto))}
        <a:custGeom><a:pathLst>
          <a:path w="{emu(ancho)}" h="{emu(alto)}"><a:moveTo>{inicio}</a:moveTo>{tramos}</a:path>
        </a:pathLst></a:custGeom>
        <a:noFill/><a:ln w="{emu(2)}">{relleno("accent1")}</a:ln>""")


def casilla(punto, nombre, centro, arriba):
    texto = parrafo(nombre, 'sz="2000"', "ctr", relleno("bg1"))
    caja = (centro - ANCHO / 2, arriba, ANCHO, ALTO)
    return pieza(punto, lugar(caja) + figura("rect") + relleno("accent1"),
                 f'<dsp:txBody><a:bodyPr anchor="ctr"/>{texto}</dsp:txBody>')


def dibujo(puestos, ancho):
    """The lines first and the assistant last, which is how GroupItems numbers them."""
    eje, cruce, fila = ancho / 2, 240, 260
    cuantos = len(puestos) - 2
    centros = [ancho * (i + 0.5) / cuantos for i in range(cuantos)]
    pie_del_jefe = (eje, 20 + ALTO)
    trazos = [[pie_del_jefe, (eje, cruce), (x, cruce), (x, fila)] for x in centros]
    trazos.append([pie_del_jefe, (eje, 130 + ALTO / 2), (eje - 20, 130 + ALTO / 2)])
    lugares = [(eje, 20), *((x, fila) for x in centros), (eje - 20 - ANCHO / 2, 130)]
    piezas = [linea(punto, trazo) for punto, trazo in enumerate(trazos, 102)]
    piezas += [casilla(punto, nombre, *sitio)
               for punto, ((nombre, _), sitio) in enumerate(zip(puestos, lugares), 1)]
    return f"""
        <dsp:drawing {DGM} xmlns:dsp="{DSP}"><dsp:spTree>
          <dsp:nvGrpSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>
          {"".join(piezas)}
        </dsp:spTree></dsp:drawing>"""


def organigrama(diapositiva, descripcion, caja):
    """Writes the chart's parts, and returns what the slide's frame holds."""
    exige(descripcion, "jefe", "subordinados", "asistente")
    puestos = [(nombre, "node") for nombre in [descripcion["jefe"], *descripcion["subordinados"]]]
    puestos.append((descripcion["asistente"], "asst"))

    def escribe(tipo, xml):
        parte = diapositiva.agrega(tipo)
        parte.escribe(xml)
        return diapositiva.enlaza(parte)

    id_del_dibujo = escribe("diagramDrawing", dibujo(puestos, caja[2]))
    return f"""
        <dgm:relIds {DGM} r:dm="{escribe("diagramData", datos(puestos, id_del_dibujo))}"
                    r:lo="{escribe("diagramLayout", disposicion())}"
                    r:qs="{escribe("diagramQuickStyle", estilo())}"
                    r:cs="{escribe("diagramColors", colores())}"/>"""
