// The one owner of the lock-down: however the program ends, Libera gives the workstation back.
#pragma once

#include "core/contexto.h"

namespace velmora {

class Bloqueo {
public:
    // Makes Libera the reporter's fatal clean-up and the last act of a crash.
    explicit Bloqueo(Contexto& ctx);
    Bloqueo(const Bloqueo&) = delete;
    Bloqueo& operator=(const Bloqueo&) = delete;
    ~Bloqueo();  // Libera, if an exam is still under way.

    void Activa();  // CambiaLlaves; from here on the exam is `enCurso`.

    // Removes the policies and, once Activa has run, writes the settings back and shows the
    // taskbar. No step that fails keeps another from running.
    void Libera();

private:
    Contexto& ctx_;
};

void CambiaLlaves(Contexto& ctx);
void RegresaLlaves(Contexto& ctx);

}  // namespace velmora
