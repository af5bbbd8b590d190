// What sits in line with the text: SmartArt, charts, a presentation and WordArt.
#include "engine/constantes_office.h"
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// The centre of a radial cycle, and six circles with their arcs.
constexpr int kFormasDelCiclo = 13;

Veredicto TextoDeLaUltimaForma(const Objeto& marco) {
    // Asked first, so that a shape left blank gets its own message instead of one quoting an empty
    // text.
    if (!marco("HasText")) {
        return Falla("No agregó el texto INICIO o no lo hizo en el lugar indicado. ");
    }
    const std::string texto = marco("TextRange")("Text");
    if (Mayusculas(texto) == "INICIO") return Resuelto();
    return Falla("El texto agregado ({}) no es el solicitado. ", texto);
}

Veredicto CicloRadial(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    // An empty document still has its final paragraph mark, so a count of one means that nothing
    // was inserted.
    if (documento("Characters")("Count") == 1) return NingunoResuelto(r);
    if (documento("InlineShapes", 1)("Type") != wdInlineShapeSmartArt) {
        return FallaElPrimero(r, "El gráfico SmartArt que agregó no es de tipo CICLO RADIAL. ");
    }
    // The graphic is taken from the document's first character, where it must sit in line.
    const Objeto formas = documento("Characters", 1)("InlineShapes", 1)("GroupItems");
    // An added circle brings its arc, so it is worth two items: with one circle too few the count
    // is 11, not 13.
    if (formas("Count") != kFormasDelCiclo) {
        return FallaElPrimero(r, "No agregó dos formas al gráfico SmartArt. ");
    }
    // The first result, for the two added shapes, is noted here. The second, for the text, is
    // returned, and it is looked for in the last item of the group.
    r.Anota(Resuelto());
    return TextoDeLaUltimaForma(formas("Item", kFormasDelCiclo)("TextFrame2"));
}

// As much of the line above the object as the heading would take.
std::string TextoSobre(const Objeto& app, const Objeto& objeto, const std::string& titulo) {
    // This moves the user's selection to the object, which is how the line before it can be found.
    // Callers must not count on the earlier selection afterwards.
    objeto("Select");
    return InicioDeLaLineaAnterior(app("Selection"), Largo(titulo));
}

Veredicto GraficoBajoElTitulo(Revision& r) {
    const std::string titulo = "Los motores de búsqueda";
    const Objeto objetos = r.App("ActiveDocument")("InlineShapes");
    const int total = objetos("Count");
    if (total == 0) return NoResuelto();
    // Past this test there is exactly one object, so taking item 1 below is not a choice among
    // several.
    if (total > 1) return Falla("Insertó ({}) objetos. ", total);

    const Objeto objeto = objetos("Item", 1);
    const int tipo = objeto("Type");
    // Word's own chart is the likely mix-up with the Graph object, so it gets a message that names
    // the difference.
    if (tipo == wdInlineShapeChart) {
        return Falla(
            "El gráfico que inserto en la línea siguiente al título '{}' no corresponde con un "
            "'Gráfico de Microsoft Graph'. ",
            titulo);
    }
    // The type is tested first because OLEFormat has a class to read only for an OLE object; for a
    // picture the second half is not evaluated.
    if (tipo != wdInlineShapeEmbeddedOLEObject ||
        !Contiene(objeto("OLEFormat")("ClassType"), "MSGraph.Chart.8")) {
        return Falla("El objeto que insertó no corresponde a un 'Gráfico de Microsoft Graph' ");
    }
    // This title must match in case too; the later tasks use EstaBajoElTitulo, which ignores case.
    if (TextoSobre(r.App, objeto, titulo) == titulo) return Resuelto();
    return Falla(
        "No insertó un 'Gráfico de Microsoft Graph' en la línea siguiente al título '{}'. ",
        titulo);
}

bool EstaBajoElTitulo(const Objeto& app, const Objeto& objeto, const std::string& titulo) {
    return IgualesSinCaja(TextoSobre(app, objeto, titulo), titulo);
}

Veredicto GraficoDeVentas(Revision& r) {
    const Objeto objetos = r.App("ActiveDocument")("InlineShapes");
    const int total = objetos("Count");
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Insertó más de una gráfica. ");

    const Objeto grafico = objetos("Item", 1);
    const std::string clase = grafico("OLEFormat")("ProgID");
    // The whole worksheet pasted in place of a chart is told apart from other wrong objects.
    if (clase == "Excel.Sheet.8") {
        return Falla(
            "En lugar de insertar un gráfico basado en los datos de la hoja de Excel, insertó la "
            "hoja de cálculo");
    }
    if (clase != "MSGraph.Chart.8") {
        return Falla(
            "Insertó un objeto que no corresponde a un gráfico basado en los datos de la hoja de "
            "Excel");
    }
    // The content is checked before the position. When the data fail, their own verdict is passed
    // on unchanged and the title is not looked at.
    if (const Veredicto datos = MSGraphObjectBearbeiten(r.ctx); !datos.correcto) return datos;
    if (EstaBajoElTitulo(r.App, grafico, "Su discografía")) return Resuelto();
    return Falla("No insertó el gráfico en la línea siguiente al título Su discografía. ");
}

Veredicto PresentacionComoIcono(Revision& r) {
    const Objeto objetos = r.App("ActiveDocument")("InlineShapes");
    const int total = objetos("Count");
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Insertó ({}) objetos en el documento. ", total);

    const Objeto presentacion = objetos("Item", 1);
    const Objeto ole = presentacion("OLEFormat");
    if (ole("ProgID") != "PowerPoint.Show.8") {
        return Falla(
            "El objeto que insertó no corresponde a un archivo de Microsoft Power Point. ");
    }
    // Whether it is an icon comes before the label, since a label means little on an object shown
    // by its content.
    if (!ole("DisplayAsIcon")) return Falla("No insertó el objeto como un icono. ");
    // The label must be the file's name, in any case.
    if (const std::string leyenda = ole("IconLabel"); !IgualesSinCaja(leyenda, "Coloso.pps")) {
        return Falla("La leyenda ({}) del objeto que insertó no es correcta. ", leyenda);
    }
    if (EstaBajoElTitulo(r.App, presentacion, "Atmósfera:")) return Resuelto();
    return Falla("No insertó el la línea siguiente al título 'Atmósfera:' ");
}

Veredicto WordArtEnOndaDoble(Revision& r) {
    const Objeto formas = r.App("ActiveDocument")("InlineShapes");
    const int total = formas("Count");
    // The document starts with one WordArt, so none at all means that it was deleted. In the other
    // tasks here an empty count means not attempted.
    if (total == 0) return Falla("Elimino el texto WordArt del documento. ");
    if (total > 1) return Falla("Se encontraron '{}' textos WordArt del documento. ", total);

    const int forma = formas("Item", 1)("TextEffect")("PresetShape");
    // The shape that the text starts with; any third shape is a wrong choice.
    if (forma == msoTextEffectShapeDeflateInflate) return NoResuelto();
    if (forma == msoTextEffectShapeDoubleWave1) return Resuelto();
    return Falla("La trayectoria aplicada no corresponde a la solicitada 'Onda 1 doble'.");
}

}  // namespace

Reglas ReglasDeObjetos() {
    return {
        {13, CicloRadial, 2},        {36, GraficoBajoElTitulo}, {63, GraficoDeVentas},
        {64, PresentacionComoIcono}, {106, WordArtEnOndaDoble},
    };
}

}  // namespace velmora::word
