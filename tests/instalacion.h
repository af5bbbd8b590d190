// Sets a fake workstation up as an exam centre would: a program, and the Office it examines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pdf/componente.h"
#include "tests/fakes/equipo_falso.h"
#include "tools/banco.h"

namespace velmora {

std::filesystem::path RaizDelProyecto();

// The program's real bank, read once.
const Banco& BancoDe(const std::string& programa);

// The same bank cut down to some items, all of which an exam draws.
Banco BancoCon(const std::string& programa, const std::vector<int>& ids);

// Stores the bank's database and documents in the program. A document's bytes are its description.
void InstalaPrograma(EquipoFalso& equipo, const Banco& banco);

// The real PDF component, and a logo for it to draw.
void InstalaPdf(EquipoFalso& equipo, pdf::Visor visor);

// The stand-in as the workstation's Office: each instance is a process with a main window, its
// calls pass through `averias` as "office.<path>", and a dead one answers error 462.
class OfficeSimulado {
public:
    OfficeSimulado(EquipoFalso& equipo, ParametrosProducto producto);

    Valor Actua(const std::string& sentencias);  // As the candidate, in the newest instance.
    void Mata();
    bool Vive() const;

    int llamadas = 0;  // Made by the program.

private:
    Objeto Arranca();

    EquipoFalso& equipo_;
    const ParametrosProducto producto_;
    Objeto app_;
    IdProceso proceso_ = 0;
};

}  // namespace velmora
