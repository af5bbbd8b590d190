// The errors that several areas of Word raise.
#pragma once

#include "platform/error.h"
#include "word/constantes.h"

namespace velmora::office::word {

// These functions build the error and leave the throwing to the caller.
inline Error ElementoInexistente() {
    return Error(::velmora::word::kElementoInexistente,
                 "El elemento del conjunto solicitado no existe.");
}

inline Error ParametroIncorrecto() { return Error(4120, "Parámetro incorrecto."); }

// The number stays 4605 whatever the reason; a caller may replace only the message, and
// ExigeFormatoPropio takes the default.
inline Error NoDisponible(const std::string& motivo = "Este comando no está disponible.") {
    return Error(4605, motivo);
}

inline Error ValorFueraDeIntervalo() { return Error(4608, "Valor fuera del intervalo."); }

}  // namespace velmora::office::word
