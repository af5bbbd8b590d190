"""A slide's entry effects, each on a click."""

from itertools import count


def objetivo(ids, forma, duracion, propiedad=None):
    nombres = propiedad and f"<p:attrNameLst><p:attrName>{propiedad}</p:attrName></p:attrNameLst>"
    return f"""
        <p:cBhvr>
          <p:cTn id="{next(ids)}" dur="{duracion}" fill="hold"/>
          <p:tgtEl><p:spTgt spid="{forma}"/></p:tgtEl>{nombres or ""}
        </p:cBhvr>"""


def dividir(ids, forma):
    return f"""<p:animEffect transition="in" filter="barn(outHorizontal)">
                 {objetivo(ids, forma, 500)}</p:animEffect>"""


def desde_la_derecha(ids, forma):
    return f"""
        <p:anim calcmode="lin" valueType="num">{objetivo(ids, forma, 500, "ppt_x")}
          <p:tavLst>
            <p:tav tm="0"><p:val><p:strVal val="1+#ppt_w/2"/></p:val></p:tav>
            <p:tav tm="100000"><p:val><p:strVal val="#ppt_x"/></p:val></p:tav>
          </p:tavLst>
        </p:anim>"""


# By PpEntryEffect: the preset that PowerPoint knows it by, its subtype, and its movement.
EFECTOS = {3585: (16, 42, dividir), 3331: (2, 2, desde_la_derecha)}


def paso(ids, espera, contenido, atributos=""):
    return f"""
        <p:par>
          <p:cTn id="{next(ids)}" fill="hold" {atributos}>
            <p:stCondLst><p:cond delay="{espera}"/></p:stCondLst>
            <p:childTnLst>{contenido}</p:childTnLst>
          </p:cTn>
        </p:par>"""


def al_hacer_clic(ids, forma, efecto):
    preajuste, subtipo, movimiento = EFECTOS[efecto]
    aparece = f"""<p:set>{objetivo(ids, forma, 1, "style.visibility")}
                    <p:to><p:strVal val="visible"/></p:to></p:set>"""
    atributos = f"""presetID="{preajuste}" presetClass="entr" presetSubtype="{subtipo}" grpId="0"
                    nodeType="clickEffect" """
    entrada = paso(ids, 0, aparece + movimiento(ids, forma), atributos)
    return paso(ids, "indefinite", paso(ids, 0, entrada))


def secuencia(efectos):
    if not efectos:
        return ""
    ids = count(3)
    clics = "".join(al_hacer_clic(ids, forma, efecto) for forma, efecto in efectos.items())
    formas = "".join(f'<p:bldP spid="{forma}" grpId="0"/>' for forma in efectos)
    diapositiva = "<p:tgtEl><p:sldTgt/></p:tgtEl>"
    return f"""
        <p:timing>
          <p:tnLst><p:par>
            <p:cTn id="1" dur="indefinite" restart="never" nodeType="tmRoot"><p:childTnLst>
              <p:seq concurrent="1" nextAc="seek">
                <p:cTn id="2" dur="indefinite" nodeType="mainSeq">
                  <p:childTnLst>{clics}</p:childTnLst>
                </p:cTn>
                <p:prevCondLst><p:cond evt="onPrev" delay="0">{diapositiva}</p:cond></p:prevCondLst>
                <p:nextCondLst><p:cond evt="onNext" delay="0">{diapositiva}</p:cond></p:nextCondLst>
              </p:seq>
            </p:childTnLst></p:cTn>
          </p:par></p:tnLst>
          <p:bldLst>{formas}</p:bldLst>
        </p:timing>"""
