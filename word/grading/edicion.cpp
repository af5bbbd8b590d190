// Changes that run through a whole text: replacements, spacing, headings and cleared formats.
#include <set>

#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/inspeccion_texto.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

Veredicto DuendecilloPorHombrecillo(Revision& r) {
    const int quedan = BuscaTexto(r.App, "DUENDECILLO").instancias;
    if (quedan == 15) return NoResuelto();
    if (quedan > 0) {
        return Falla(
            "No reemplazó todas las palabras del texto duendecillo por el texto hombrecillo");
    }
    if (DeVerdadNoHizoNada(r.App)) {
        return Falla("No reemplazó las palabras del texto duendecillo por el texto hombrecillo");
    }
    return SegunFallas(BuscaTexto(r.App, "HOMBRECILLO").falla);
}

Veredicto CursorEnPredicciones(Revision& r) {
    const Objeto seleccion = r.App("Selection");
    Extiende(seleccion, wdWord, 2);
    const std::string palabras = Mayusculas(seleccion("Text"));
    if (Contiene(palabras, "PREDICCIONES LATINOAMERICANAS")) return Resuelto();
    if (palabras == "EL PRODUCTO ") return NoResuelto();
    return Falla("No movió el cursor al marcador Predicciones. ");
}

Veredicto InterlineadoDoble(Revision& r) {
    const Objeto formato = SeleccionaTodo(r.App)("ParagraphFormat");
    const int regla = formato("LineSpacingRule");
    if (regla == wdLineSpaceSingle && formato("LineSpacing") == 12) return NoResuelto();
    if (regla == wdLineSpaceDouble) return Resuelto();
    return Falla("El interlineado que aplicó ({}) no es correcto. ", regla);
}

Veredicto GenerosComoTitulos(Revision& r) {
    const std::vector<std::string> generos = {"ÉPICO", "LÍRICO", "DRAMÁTICO"};
    std::set<std::string> titulados;
    bool quedaEnLista = false;
    for (const Valor& parrafo : r.App("ActiveDocument")("Paragraphs").Elementos()) {
        const std::string texto = Quita(Mayusculas(parrafo("Range")), "\r");
        if (!EsUnoDe(texto, generos)) continue;
        const std::string estilo = parrafo("Style");
        if (IgualesSinCaja(estilo, "Título 1")) {
            titulados.insert(texto);
        } else if (IgualesSinCaja(estilo, "Párrafo de lista")) {
            quedaEnLista = true;
        } else {
            return Falla("Aplicó el estilo '{}' en lugar del estilo 'Título 1'.", estilo);
        }
    }
    return titulados.size() == generos.size() && !quedaEnLista ? Resuelto() : NoResuelto();
}

Veredicto ConsumidorDestacado(Revision& r) {
    const auto cuantas = [&](const std::string& palabra, bool negrita, int subrayado) {
        return BuscaTextoFormato(r.App, palabra, negrita, false, subrayado).instancias;
    };
    if (cuantas("CONSUMIDOR", false, wdUnderlineNone) == 6) return NoResuelto();
    if (cuantas("CONSUMIDOR", true, wdUnderlineWords) != 6) {
        return Falla("No reemplazó todas las palabras del texto CONSUMIDOR.");
    }
    if (cuantas("CONSUMIDORES", false, wdUnderlineNone) == 3) return Resuelto();
    return Falla(
        "Reemplazó una o más palabras del texto CONSUMIDORES, en lugar del texto CONSUMIDOR.");
}

Veredicto TituloSinFormato(Revision& r) {
    if (Veredicto duplicado = ParrafoDuplicado(r.App); !duplicado.correcto) return duplicado;
    if (ParrafoConFormatoTitulo(r.App, 1)) return NoResuelto();
    return ParrafoSinFormato(r.App, 1);
}

Veredicto DemasPaginasIntactas(const Objeto& app) {
    const Objeto seleccion = IrAlInicio(app);
    bool hayOtraPagina = false;
    for (const Valor& parrafo : app("ActiveDocument")("Paragraphs").Elementos()) {
        parrafo("Range")("Select");
        const int pagina = seleccion("Information", wdActiveEndAdjustedPageNumber);
        if (pagina == 1) continue;
        if (parrafo("LineSpacingRule") != wdLineSpaceSingle || parrafo("SpaceBefore") == 12) {
            return Falla(
                "Modificó los espaciados de la página '{}', en lugar de sólo la página 1. ",
                pagina);
        }
        hayOtraPagina = true;
    }
    return hayOtraPagina ? Resuelto() : NoResuelto();
}

Veredicto EspaciadoDeLaPrimeraPagina(Revision& r) {
    const Objeto todo = SeleccionaTodo(r.App)("ParagraphFormat");
    if (todo("LineSpacingRule") == wdLineSpaceSingle && todo("SpaceBefore") == 12 &&
        todo("SpaceAfter") == 0) {
        return NoResuelto();
    }
    const Objeto seleccion = IrAlInicio(r.App);
    ExtiendeLineas(seleccion, 30);
    const Objeto formato = seleccion("ParagraphFormat");
    if (formato("LineSpacingRule") != wdLineSpaceSingle) {
        return Falla("Cambió el interlineado de los parrafos. ");
    }
    if (const Valor antes = formato("SpaceBefore"); antes != 12) {
        return Falla("El espaciado anterior que aplicó ({} pto.) no es correcto. ", antes);
    }
    return DemasPaginasIntactas(r.App);
}

}  // namespace

Reglas ReglasDeEdicion() {
    return {
        {105, DuendecilloPorHombrecillo},  {109, CursorEnPredicciones}, {110, InterlineadoDoble},
        {117, GenerosComoTitulos},         {132, ConsumidorDestacado},  {133, TituloSinFormato},
        {135, EspaciadoDeLaPrimeraPagina},
    };
}

}  // namespace velmora::word
