#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

namespace velmora {
namespace {

class RelojWindows : public Reloj {
public:
    Fecha Ahora() override {
        SYSTEMTIME ahora;
        GetLocalTime(&ahora);
        return {ahora.wYear, ahora.wMonth, ahora.wDay, ahora.wHour, ahora.wMinute, ahora.wSecond};
    }

    void Espera(int milisegundos) override { Sleep(milisegundos); }

    // Finer than the time of day, which a room of workstations started together would share.
    uint32_t Semilla() override {
        LARGE_INTEGER contador;
        QueryPerformanceCounter(&contador);
        return contador.LowPart ^ (GetCurrentProcessId() << 16);
    }
};

}  // namespace

std::unique_ptr<Reloj> CreaReloj() { return std::make_unique<RelojWindows>(); }

}  // namespace velmora
