// Word's own options and its user. The preparation puts them back when the item is left.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// Checks on settings of Word rather than on a document's text: the revision balloons, readability
// statistics, the default folder and the user's name. They compare the current value with the
// requested one, and with the starting one where a wrong change has to be told from no change. The
// folder task has two results, one for the option and one for the file opened from that folder,
// and a failure in the first does not stop the second.
Veredicto GlobosALaIzquierda(Revision& r) {
    const Objeto vista = r.App("ActiveWindow")("View");
    const bool conLineas = vista("RevisionsBalloonShowConnectingLines");
    const bool aLaIzquierda = vista("RevisionsBalloonSide") == wdLeftMargin;
    // The starting state has lines shown and balloons not on the left. If just one of the two was
    // changed, the message names the other.
    if (conLineas && !aLaIzquierda) return NoResuelto();
    if (conLineas) {
        return Falla("No desactivó la opción que muestra las líneas de conexión con el texto. ");
    }
    if (aLaIzquierda) return Resuelto();
    return Falla(
        "No modificó la opción para mostrar los globos de control de cambios a la izquierda. ");
}

Veredicto EstadisticasDeLegibilidad(Revision& r) {
    // A switch has two states, so there is no wrong answer to report.
    return r.App("Options")("ShowReadabilityStatistics") ? Resuelto() : NoResuelto();
}

constexpr char kEnLugarDeRespaldos[] =
    "en lugar de la carpeta RESPALDOS (Que se encuentra dentro de la carpeta Mis documentos)";

Veredicto CarpetaPredeterminada(Revision& r, const std::string& respaldos) {
    const std::string carpeta = r.App("Options")("DefaultFilePath", wdDocumentsPath);
    if (IgualesSinCaja(carpeta, respaldos)) return Resuelto();
    // The scenario's document folder is the default that the task starts from. It is compared
    // exactly, while the requested folder may differ in case.
    if (carpeta == Word(r).escenario.RutaDocumento) return NoResuelto();
    return Falla("Configuró la carpeta {}como la predeterminada, {}", NombreDe(Mayusculas(carpeta)),
                 kEnLugarDeRespaldos);
}

Veredicto AbiertoDesde(Revision& r, const std::string& respaldos) {
    const int total = r.App("Documents")("Count");
    // Word raises an error when asked for the active document with none open, so this must come
    // before ActiveDocument.
    if (total == 0) return NoResuelto();
    // With several open, the active one need not be the one that the user opened for the task.
    if (total > 1) {
        return Falla("Hay ({}) documentos abiertos, por lo tanto este ejercicio no se evalúa",
                     total);
    }
    const Objeto documento = r.App("ActiveDocument");
    const std::string nombre = documento("Name");
    if (!IgualesSinCaja(nombre, "Visual Studio.rtf")) {
        return Falla("El documento que abrió ({}) no corresponde con (Visual Studio.rtf).", nombre);
    }
    // The name is settled first, so this message speaks of the right file in the wrong folder.
    const std::string carpeta = documento("Path");
    if (IgualesSinCaja(carpeta, respaldos)) return Resuelto();
    return Falla("El archivo ({}) que abrió se encuentra dentro de la carpeta ({}) {}", nombre,
                 NombreDe(Mayusculas(carpeta)), kEnLugarDeRespaldos);
}

Veredicto TrabajaEnRespaldos(Revision& r) {
    const std::string respaldos = r.ctx.estacion.EnTrabajo("RESPALDOS");
    // Noted first and returned second: the rule's count of 2 relies on both.
    r.Anota(CarpetaPredeterminada(r, respaldos));
    return AbiertoDesde(r, respaldos);
}

Veredicto UsuarioDeWord(Revision& r) {
    const Escenario& escenario = Word(r).escenario;
    const std::string usuario = r.App("UserName");
    const std::string iniciales = r.App("UserInitials");
    // Both values must be the starting ones. If just the name was changed, the check goes on and
    // reports the initials.
    if (usuario == escenario.UsuarioOffice && iniciales == escenario.InicialesOffice) {
        return NoResuelto();
    }
    if (Mayusculas(iniciales) != "OV") {
        return Falla("Las iniciales '{}'no corresponden a las solicitadas", iniciales);
    }
    if (Mayusculas(usuario) == "OTILIA VERNASCO") return Resuelto();
    return Falla("El nombre de Usuario '{}'no corresponde al solicitado", usuario);
}

}  // namespace

Reglas ReglasDeOpciones() {
    return {
        {51, GlobosALaIzquierda},
        {66, EstadisticasDeLegibilidad},
        {67, TrabajaEnRespaldos, 2},
        {115, UsuarioDeWord},
    };
}

}  // namespace velmora::word
