// Opdf.dll: the PDF component as an in-process COM server.
#include <olectl.h>
#include <shellapi.h>

#include "pdf/componente.h"
#include "platform/windows/servicios.h"
#include "platform/windows/servidor_com.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace velmora::pdf {
namespace {

constexpr CLSID kClase = {
    0x3b8e7a14, 0x5c62, 0x4f09, {0xa7, 0xd3, 0x1e, 0x94, 0x6b, 0x20, 0xc8, 0x5f}};

// Without a viewer nothing happens: the program has just said where the file is and what to do.
void AbreEnElVisor(const std::string& ruta) {
    ShellExecuteW(nullptr, nullptr, Ancho(ruta).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

Objeto CreaEscritor() {
    static const auto archivos = CreaArchivos();
    return CreaComponente(*archivos, AbreEnElVisor);
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID clase, REFIID iid, void** interfaz) {
    *interfaz = nullptr;
    if (clase != kClase) return CLASS_E_CLASSNOTAVAILABLE;
    return CreaFabrica(CreaEscritor)->QueryInterface(iid, interfaz);
}

// It is small enough to stay until the program ends, which spares counting its objects.
STDAPI DllCanUnloadNow() { return S_FALSE; }

STDAPI DllRegisterServer() {
    const std::string ruta = RutaDelModulo(reinterpret_cast<HMODULE>(&__ImageBase));
    const int error = RegistraClase(*CreaRegistro(), {kProgId, kClase}, Servidor::Biblioteca, ruta);
    return error == kRegistroCorrecto ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer() {
    RetiraClase(*CreaRegistro(), {kProgId, kClase});
    return S_OK;
}

}  // namespace velmora::pdf
