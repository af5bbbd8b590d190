#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

#include <tlhelp32.h>

namespace velmora {
namespace {

constexpr DWORD kEsperaDeTerminoMs = 10000;

class ProcesosWindows : public Procesos {
public:
    std::vector<Proceso> Lista() override {
        const Manija foto(NulaSiInvalida(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)));
        Exige(foto != nullptr);
        std::vector<Proceso> procesos;
        PROCESSENTRY32W entrada{.dwSize = sizeof entrada};
        for (BOOL hay = Process32FirstW(foto.get(), &entrada); hay;
             hay = Process32NextW(foto.get(), &entrada)) {
            procesos.push_back({entrada.th32ProcessID, Estrecho(entrada.szExeFile)});
        }
        return procesos;
    }

    void Termina(IdProceso id) override {
        const Manija proceso(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (!proceso && GetLastError() == ERROR_INVALID_PARAMETER) return;
        Exige(proceso != nullptr);
        // A process that is already on its way out refuses, so only the wait tells.
        const DWORD causa = TerminateProcess(proceso.get(), 1) ? ERROR_TIMEOUT : GetLastError();
        if (WaitForSingleObject(proceso.get(), kEsperaDeTerminoMs) != WAIT_OBJECT_0) {
            throw ErrorDeWindows(causa);
        }
    }

    void Ejecuta(const std::string& programa, const std::string& argumentos,
                 int esperaMs) override {
        std::wstring orden = Ancho('"' + programa + "\" " + argumentos);
        STARTUPINFOW inicio{.cb = sizeof inicio};
        PROCESS_INFORMATION creado;
        Exige(CreateProcessW(Ancho(programa).c_str(), orden.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &inicio, &creado));
        const Manija proceso(creado.hProcess);
        const Manija hilo(creado.hThread);
        WaitForSingleObject(proceso.get(), esperaMs);
    }
};

}  // namespace

std::unique_ptr<Procesos> CreaProcesos() { return std::make_unique<ProcesosWindows>(); }

}  // namespace velmora
