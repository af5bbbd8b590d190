// A local date and time. The default is automation's zero date.
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace velmora {

struct Fecha {
    int anio = 1899;
    int mes = 12;
    int dia = 30;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;

    auto operator<=>(const Fecha&) const = default;

    Fecha SinHora() const { return {anio, mes, dia}; }

    double Serie() const;  // Days since the zero date; the fraction is the time of day.
    double SegundosHasta(const Fecha& despues) const;
    static Fecha DeSerie(double serie);

    std::string Iso() const;  // "2013-09-19 10:15:02"

    // Year first with dashes, or day first with slashes; the time is optional.
    static std::optional<Fecha> DeTexto(const std::string& texto);
};

}  // namespace velmora
