#include "platform/fecha.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/error.h"
#include "platform/texto.h"

namespace velmora {
namespace {

using namespace std::chrono;

constexpr int kSegundosPorDia = 86400;
constexpr double kSerieDelAnio10000 = 2958466;
constexpr sys_days kDiaCero = year(1899) / 12 / 30;

year_month_day Calendario(const Fecha& fecha) { return year(fecha.anio) / fecha.mes / fecha.dia; }

}  // namespace

double Fecha::Serie() const {
    const auto dias = static_cast<double>((sys_days(Calendario(*this)) - kDiaCero).count());
    return dias + (hora * 3600.0 + minuto * 60 + segundo) / kSegundosPorDia;
}

double Fecha::SegundosHasta(const Fecha& despues) const {
    return (despues.Serie() - Serie()) * kSegundosPorDia;
}

Fecha Fecha::DeSerie(double serie) {
    if (!(std::abs(serie) < kSerieDelAnio10000)) throw Error(kDesbordamiento);
    const auto instante = kDiaCero + seconds(std::llround(serie * kSegundosPorDia));
    const sys_days dia = floor<days>(instante);
    const year_month_day calendario(dia);
    const auto segundos = static_cast<int>((instante - dia).count());
    return {.anio = static_cast<int>(calendario.year()),
            .mes = static_cast<int>(static_cast<unsigned>(calendario.month())),
            .dia = static_cast<int>(static_cast<unsigned>(calendario.day())),
            .hora = segundos / 3600,
            .minuto = segundos / 60 % 60,
            .segundo = segundos % 60};
}

std::string Fecha::Iso() const {
    return Une({ConCeros(anio, 4), ConCeros(mes, 2), ConCeros(dia, 2)}, "-") + " " +
           Une({ConCeros(hora, 2), ConCeros(minuto, 2), ConCeros(segundo, 2)}, ":");
}

std::optional<Fecha> Fecha::DeTexto(const std::string& texto) {
    Fecha f;
    const bool leida = std::sscanf(texto.c_str(), "%4d-%2d-%2d%*[T ]%2d:%2d:%2d", &f.anio, &f.mes,
                                   &f.dia, &f.hora, &f.minuto, &f.segundo) >= 3 ||
                       std::sscanf(texto.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &f.dia, &f.mes,
                                   &f.anio, &f.hora, &f.minuto, &f.segundo) >= 3;
    if (!leida || !Calendario(f).ok() || f.hora > 23 || f.minuto > 59 || f.segundo > 59) {
        return std::nullopt;
    }
    return f;
}

}  // namespace velmora
