#include "core/historial.h"

#include <algorithm>
#include <string_view>

#include "core/bases.h"
#include "core/carpetas.h"
#include "core/eventos.h"
#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

constexpr int kPausaDelRespaldoMs = 500;
constexpr char kUltimoCodigo = '\xFF';

// A text from outside cannot end its line early: each of `finales` in it becomes a blank.
std::string EnUnaLinea(std::string texto, std::string_view finales) {
    for (char& c : texto) {
        if (finales.find(c) != finales.npos) c = ' ';
    }
    return texto;
}

std::string TextoDeCampo(Sistema& sistema, const Valor& valor) {
    if (valor.Es<Nulo>()) return "";
    // The shift would make a tab a line feed, and a form feed a carriage return.
    if (!valor.Es<Fecha>()) return EnUnaLinea(valor.Texto(), "\t\f");
    const Fecha fecha = valor.ComoFecha();
    return fecha == fecha.SinHora() ? sistema.FechaCorta(fecha) : sistema.FechaYHora(fecha);
}

// Moves each ANSI code up by one. The last has no successor: it is reported, and stays.
std::string sEncriptador(Contexto& ctx, std::string ansi) {
    if (ansi.find(kUltimoCodigo) != std::string::npos) {
        RegistraEvento(ctx, Error(kArgumentoNoValido),
                       {.modulo = "frmresultados", .procedimiento = "sEncriptador"});
    }
    for (char& codigo : ansi) {
        if (codigo != kUltimoCodigo) ++codigo;
    }
    return ansi;
}

std::string RegistroRespaldo(Contexto& ctx, const Fila& fila) {
    std::vector<std::string> textos;
    for (const Campo& campo : fila.campos) {
        textos.push_back(TextoDeCampo(ctx.equipo.sistema, campo.valor));
    }
    std::string linea = AAnsi(Une(textos, ";"));
    std::ranges::reverse(linea);
    return sEncriptador(ctx, linea) + "\r\n";
}

}  // namespace

// A lost line is only logged, whole, since the next start empties the log: the candidate can do
// nothing about it.
void RegistraHistorial(Contexto& ctx, int puntuacion) {
    const Examen& examen = ctx.examen;
    const std::string linea = Formato(
        "{}; {}; {}; {}; {}:{}; {}", EnUnaLinea(examen.IdVoucher, "\r\n"),
        EnUnaLinea(ctx.candidato.IdUsuario, "\r\n"), ctx.producto.CodigoNumerico(), puntuacion,
        examen.MinutosReloj, examen.SegundosReloj, ctx.equipo.reloj.Ahora().Iso());
    const auto error = Intenta([&] {
        ctx.equipo.archivos.Anexa(ctx.estacion.EnPrograma("Historial\\Historial.txt"),
                                  AAnsi(linea + "\r\n"));
    });
    if (error) {
        const std::string texto =
            Formato("{} - Línea del historial que no se guardó: {}", error->what(), linea);
        RegistraEvento(ctx, Error(error->Numero(), texto, error->Detalle()),
                       {.procedimiento = "RegistraHistorial", .mostrar = false});
    }
}

void GeneraRespaldo(Contexto& ctx) {
    Protege(ctx, {.procedimiento = "GeneraRespaldo"}, [&] {
        ctx.equipo.reloj.Espera(kPausaDelRespaldoMs);
        std::string respaldo;
        for (const Fila& fila : BaseDeReactivos(ctx).Ejecuta("SELECT * FROM Res;")) {
            respaldo += RegistroRespaldo(ctx, fila);
        }
        const std::string nombre = NombreDeArchivoSeguro(ctx.examen.IdVoucher) + ".TXT";
        EscribeCompleto(ctx.equipo.archivos, ctx.estacion.EnPrograma("Resultados\\" + nombre),
                        respaldo);
    });
}

}  // namespace velmora
