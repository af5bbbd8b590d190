// Styles: applying a heading, changing one and creating one.
#include <set>

#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// Grades style exercises by reading the active Word document through automation. A rule returns
// Resuelto for the requested state, NoResuelto when the work looks not yet done, and Falla with a
// message otherwise. The rules reach their text by bookmark, by scanning paragraphs or by style
// name, and ReglasDeEstilos ties them to their numbers. CreaEstiloRapido serves two of those
// numbers: it hands the request to JuzgaEstilo, which calls the format test carried in that
// request, and then cleans up or recovers Word.
Veredicto TituloDeNivel1(Revision& r) {
    const std::string estilo = IrAMarcador(r.App, "para")("Style");
    if (estilo == "Título 1") return Resuelto();
    if (estilo == "Normal") return NoResuelto();
    return Falla("El estilo aplicado ({}) no el solicitado. ", estilo);
}

// The text is checked before the style: if the bookmark no longer leads to the heading, the style
// found there says nothing about this exercise.
Veredicto TituloDeLaIntroduccion(Revision& r) {
    const Objeto seleccion = IrAMarcador(r.App, "intro");
    // "Introducción" has 12 characters, so the selection must grow by exactly that many for the
    // comparison below to match.
    Extiende(seleccion, wdCharacter, 12);
    if (!IgualesSinCaja(seleccion("Text"), "Introducción")) {
        return Falla("No existe el texto INTRODUCCIÓN por lo que la pregunta no se evalúa. ");
    }
    const std::string estilo = seleccion("Style");
    if (IgualesSinCaja(estilo, "Normal")) return NoResuelto();
    if (estilo == "Título 2") return Resuelto();
    return Falla("El estilo aplicado ({}) no corresponde al estilo TÌTULO 2", estilo);
}

Veredicto CincoPuntosComoTitulos(Revision& r) {
    // The five styles are gathered first because the untouched state depends on all of them: five
    // times "Normal (Web)" is not solved, but four of them and one heading is a fault at the first
    // wrong point.
    std::vector<std::string> estilos;
    for (const char* marcador : {"in", "lati", "cuales", "ven", "con"}) {
        estilos.push_back(IrAMarcador(r.App, marcador)("Style").Texto());
    }
    if (estilos == std::vector<std::string>(5, "Normal (Web)")) return NoResuelto();
    for (int punto = 1; punto <= 5; ++punto) {
        const std::string& estilo = estilos[punto - 1];
        if (Contiene(Mayusculas(estilo), "TÍTULO 2")) continue;
        if (punto == 5) return Falla("El estilo del Punto 5 ({}) no es correcto. ", estilo);
        return Falla("El estilo del punto {} ({}) no es correcto. Se suspendió la revisión. ",
                     punto, estilo);
    }
    return Resuelto();
}

Veredicto GenerosComoTitulos(Revision& r) {
    const std::vector<std::string> generos = {"ÉPICO", "LÍRICO", "DRAMÁTICO"};
    // A set, so a genre repeated as a heading counts once: ÉPICO twice and LÍRICO give size 2,
    // short of the 3 needed.
    std::set<std::string> titulados;
    bool quedaEnLista = false;
    for (const Valor& parrafo : r.App("ActiveDocument")("Paragraphs").Elementos()) {
        // A paragraph's text ends in its mark, which has to go before it can equal a bare genre
        // name.
        const std::string texto = Quita(Mayusculas(parrafo("Range")), "\r");
        if (!EsUnoDe(texto, generos)) continue;
        const std::string estilo = parrafo("Style");
        if (IgualesSinCaja(estilo, "Título 1")) {
            titulados.insert(texto);
        } else if (IgualesSinCaja(estilo, "Párrafo de lista")) {
            // The scan goes on, since a later genre in some other style must still produce its
            // message.
            quedaEnLista = true;
        } else {
            return Falla("Aplicó el estilo '{}' en lugar del estilo 'Título 1'.", estilo);
        }
    }
    return titulados.size() == generos.size() && !quedaEnLista ? Resuelto() : NoResuelto();
}

Veredicto Titulo2GrandeYCentrado(Revision& r) {
    const FormatoDeEstilo& original = Word(r).escenario.FormatoTitulo2;
    const FormatoDeEstilo actual = LeeEstilo(r.App("ActiveDocument")("Styles", "Título 2"));
    if (actual == original) return NoResuelto();

    // Copying the original and changing two values makes the comparison cover the whole format
    // that was read: the right size and alignment with another recorded value altered is still a
    // fault.
    FormatoDeEstilo pedido = original;
    pedido.fuente["Size"] = 16;
    pedido.parrafo["Alignment"] = wdAlignParagraphCenter;
    if (actual == pedido) return Resuelto();
    return Falla("Modificó más caracteristicas del estilo Título2");
}

struct EstiloRapido {
    std::string nombre;
    bool (*tieneElFormato)(const std::string& descripcion);
};

Veredicto JuzgaEstilo(const Objeto& documento, const EstiloRapido& pedido) {
    Objeto estilo;
    if (const auto error = Intenta([&] { estilo = documento("Styles", pedido.nombre); })) {
        // Only a missing style means the exercise is undone. Other errors go up to the Intenta in
        // CreaEstiloRapido.
        if (error->Numero() != kElementoInexistente) throw *error;
        return NoResuelto();
    }
    if (estilo("Type") != wdStyleTypeParagraph) return Falla("El tipo del estilo no es Lista. ");
    const std::string descripcion = estilo("Description");
    if (!Contiene(Mayusculas(descripcion), "ESTILO RÁPIDO")) {
        return Falla("El estilo '{}' no corresponde con un 'estilo rápido'", pedido.nombre);
    }
    if (pedido.tieneElFormato(descripcion)) return Resuelto();
    return Falla("El formato del estilo agregado no corresponde con el formato solicitado");
}

// Nothing of the new style is left: a right one is deleted, and otherwise the document is closed.
// After an error, Word is restarted.
Veredicto CreaEstiloRapido(Revision& r, const EstiloRapido& pedido) {
    // Filled inside the lambda and read after it, so a verdict reached before a failing Delete or
    // Close outlives the error.
    std::optional<Veredicto> veredicto;
    const auto error = Intenta([&] {
        const Objeto documento = r.App("ActiveDocument");
        veredicto = JuzgaEstilo(documento, pedido);
        if (veredicto->correcto) {
            documento("Styles", pedido.nombre)("Delete");
            r.App("ActiveWindow")("ActivePane").Pon("VerticalPercentScrolled", 0);
        } else {
            documento("Close", Arg("SaveChanges", wdDoNotSaveChanges));
        }
    });
    if (!error) return *veredicto;
    r.Registra(*error);
    const Limpieza limpieza(r, [&] { Word(r).ReiniciaWord(); });
    return veredicto.value_or(FallaPorError(*error));
}

// The colour runs up to the line spacing where one follows it, so "Rojo, Sombra" is no red;
// without one, up to the next comma.
bool EsDeFuenteRoja(const std::string& descripcion) {
    const std::string etiqueta = "COLOR DE FUENTE: ";
    // Positions count from 1, and 0 means absent. With "Color de fuente: Rojo, Interlineado:
    // sencillo" the label is at 1 and is 17 characters long, so the rest starts at 18; there the
    // line spacing is at 5, and the 4 characters before it are "Rojo".
    const int posicion = Posicion(Mayusculas(descripcion), etiqueta);
    if (posicion == 0) return false;
    const std::string resto = Extrae(descripcion, posicion + Largo(etiqueta));
    const int interlineado = Posicion(Mayusculas(resto), ", INTERLINEADO:");
    const std::string color =
        interlineado > 0 ? Izquierda(resto, interlineado - 1) : resto.substr(0, resto.find(','));
    return Recorta(color) == "Rojo";
}

bool EsElFormatoUlvendo(const std::string& descripcion) {
    // The whole normalised description must match, so an extra attribute or a different order
    // fails.
    return Normaliza(descripcion) ==
           "FUENTE: (PREDETERMINADO) ARIAL, 12.5 PTO, COLOR DE FUENTE: NEGRO, SOMBRA, VERSALES, "
           "ESTILO: VINCULADO, ESTILO RÁPIDO, BASADO EN: NORMAL";
}

}  // namespace

Reglas ReglasDeEstilos() {
    // Con fixes the second argument, which leaves a rule that takes just the Revision.
    return {
        {3, TituloDeNivel1},
        {7, Con(CreaEstiloRapido, {"Elementos", EsDeFuenteRoja})},
        {9, TituloDeLaIntroduccion},
        {30, CincoPuntosComoTitulos},
        {117, GenerosComoTitulos},
        {118, Titulo2GrandeYCentrado},
        {120, Con(CreaEstiloRapido, {"Ulvendo", EsElFormatoUlvendo})},
    };
}

}  // namespace velmora::word
