/*
 * Decides whether a text names a given date. The text is cut into upper-case words without
 * separators or fillers, and the three that must remain are matched against year, month and day.
 * The caller says which of day and month comes first, an answer it can get by probing the system's
 * short date format.
 */
#include "presentation/grading/fecha_escrita.h"

#include <vector>

#include "platform/texto.h"

namespace velmora::powerpoint {
namespace {

const std::vector<std::string> kMeses = {"ENERO",      "FEBRERO", "MARZO",     "ABRIL",
                                         "MAYO",       "JUNIO",   "JULIO",     "AGOSTO",
                                         "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
const std::vector<std::string> kPalabrasDeRelleno = {
    "", "DE", "LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO", "DOMINGO"};

std::vector<std::string> CamposDe(std::string texto) {
    for (const char* separador : {",", "/", "-", "."}) texto = Reemplaza(texto, separador, " ");
    std::vector<std::string> campos;
    for (const std::string& palabra : Divide(Mayusculas(texto), " ")) {
        // A word with a colon starts the time, so it and all that follows are dropped.
        if (Contiene(palabra, ":")) break;
        if (!EsUnoDe(palabra, kPalabrasDeRelleno)) campos.push_back(palabra);
    }
    return campos;
}

}  // namespace

bool EscribeElDiaPrimero(Sistema& sistema) {
    // Neither 11 nor 25 occurs in 2033, so each can only be found as the month or the day.
    const std::string muestra = sistema.FechaCorta({.anio = 2033, .mes = 11, .dia = 25});
    return Posicion(muestra, "11") == 0 || Posicion(muestra, "25") < Posicion(muestra, "11");
}

bool NombraLaFecha(const std::string& texto, const Fecha& fecha, bool diaPrimero) {
    const std::vector<std::string> campos = CamposDe(texto);
    if (campos.size() != 3) return false;
    const auto es = [&](int campo, int numero) { return LeeNumero(campos[campo]) == numero; };
    if (es(0, fecha.anio)) return es(1, fecha.mes) && es(2, fecha.dia);
    if (!es(2, fecha.anio) && !es(2, fecha.anio % 100)) return false;

    // The month counts from 1 and must stay within 1 to 12, as it indexes the array.
    const std::string& mes = kMeses[fecha.mes - 1];
    const auto sonDiaYMes = [&](int campoDia, int campoMes, bool enOrdenRegional) {
        // A month's name, or a day above 12, leaves no doubt about the order.
        const bool porNombre = EsUnoDe(campos[campoMes], {mes, Izquierda(mes, 3)});
        const bool porNumero = es(campoMes, fecha.mes) && (enOrdenRegional || fecha.dia > 12);
        return es(campoDia, fecha.dia) && (porNombre || porNumero);
    };
    // For 5 March with the day first, "05/03/2016" passes and "03/05/2016" fails; for 25 March
    // both orders pass.
    return sonDiaYMes(0, 1, diaPrimero) || sonDiaYMes(1, 0, !diaPrimero);
}

}  // namespace velmora::powerpoint
