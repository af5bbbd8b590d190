// The one reporter for errors and events, and the one way a procedure traps its errors.
#pragma once

#include <string>

#include "core/contexto.h"

namespace velmora {

constexpr char kModuloGlobal[] = "mFuncionesGlobales";

// Who reports, and how.
struct Reporte {
    std::string modulo = kModuloGlobal;
    std::string procedimiento;            // Empty: whichever `ProcedimientoActual` names.
    Estilo estilo = Estilo::Informacion;  // Critico ends the program.
    int marca = 0;
    bool mostrar = true;  // Otherwise it is only logged.
};

void IniciaBitacora(Contexto& ctx);

// Never fails. A fatal report closes the item database, frees the workstation and does not return.
void RegistraEvento(Contexto& ctx, int numero, const std::string& texto, const Reporte& reporte);
// An error's report: its description, and in the log the words of the engine that failed.
void RegistraEvento(Contexto& ctx, const Error& error, const Reporte& reporte);

// Stores the procedure's name, if it has one, and runs it. An error is reported under the name
// stored last and goes no further. False if there was one.
bool Protege(Contexto& ctx, const Reporte& reporte, const Accion& procedimiento);

// Logs why a window closes. Unless the program closed it, the item database is closed too. The
// taskbar is shown, but not while an exam is under way.
void RegistraSalida(Contexto& ctx, const std::string& formulario, MotivoDeCierre motivo);

// Only the log line of RegistraSalida, for a close that the results window must outlive.
void AnotaSalida(Contexto& ctx, const std::string& formulario, MotivoDeCierre motivo);

}  // namespace velmora
