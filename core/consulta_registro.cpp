#include "core/consulta_registro.h"

#include "core/eventos.h"
#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

constexpr int kParametroNoValido = 87;

struct NombreDeRaiz {
    const char* completo;
    const char* corto;
    Raiz raiz;
};

constexpr NombreDeRaiz kRaices[] = {
    {"HKEY_CLASSES_ROOT", "HKCR", Raiz::Clases},
    {"HKEY_CURRENT_USER", "HKCU", Raiz::UsuarioActual},
    {"HKEY_LOCAL_MACHINE", "HKLM", Raiz::EquipoLocal},
    {"HKEY_USERS", "HKU", Raiz::Usuarios},
    {"HKEY_PERFORMANCE_DATA", "HKPD", Raiz::Rendimiento},
    {"HKEY_CURRENT_CONFIG", "HKCC", Raiz::ConfiguracionActual},
    {"HKEY_DYN_DATA", "HKDD", Raiz::DatosDinamicos},
};

Clave ParseRootKey(const std::string& sKey, Raiz porOmision) {
    std::string ruta = Recorta(sKey);
    if (ruta.ends_with('\\')) ruta.pop_back();
    const size_t barra = ruta.find('\\');
    const bool hayResto = barra != std::string::npos;
    const std::string prefijo = ruta.substr(0, barra);
    const std::string resto = hayResto ? ruta.substr(barra + 1) : "";
    for (const auto& [completo, corto, raiz] : kRaices) {
        if (prefijo == completo || (hayResto && prefijo == corto)) return {raiz, resto};
    }
    return prefijo.starts_with("HKEY_") ? Clave{Raiz::Clases, resto} : Clave{porOmision, ruta};
}

std::string TextoDeBytes(const Binario& dato) {
    std::string texto;
    for (const unsigned char byte : dato.bytes) texto += Hexadecimal(byte, 2) + " ";
    return texto;
}

std::string TextoDeLista(const Matriz& lista) {
    std::vector<std::string> textos;
    for (const Valor& elemento : lista) textos.push_back(elemento.Texto());
    return Une(textos, " ");
}

// A text is stored as Windows holds it, in UTF-16LE.
Binario BytesDe(const Valor& valor) {
    if (valor.Es<Binario>()) return valor.Como<Binario>();
    return {AUtf16(valor.Texto())};
}

std::optional<Valor> Convierte(const Valor& valor, TipoDeDato tipo) {
    switch (tipo) {
        case TipoDeDato::Texto:
        case TipoDeDato::Expandible: return Valor(valor.Texto());
        case TipoDeDato::Binario: return Valor(BytesDe(valor));
        case TipoDeDato::Dword: return Valor(valor.Entero());
        default: return std::nullopt;
    }
}

}  // namespace

int cQueryReg::CreateKey(const std::string& sKey) {
    return registro_.CreaClave(ParseRootKey(sKey, Raiz::Clases));
}

Valor cQueryReg::GetReg(const std::string& sKey, const std::string& sValue, Raiz hKey,
                        bool bAsString) {
    const auto dato = registro_.Lee(ParseRootKey(sKey, hKey), sValue);
    if (!dato) return {};
    const Valor& valor = dato->valor;
    switch (dato->tipo) {
        case TipoDeDato::Texto:
        case TipoDeDato::Expandible: return valor;
        case TipoDeDato::Binario:
            return bAsString ? Valor(TextoDeBytes(valor.Como<Binario>())) : valor;
        case TipoDeDato::Dword:
            return bAsString ? Valor(Formato("0x{} ({})", Hexadecimal(valor.Entero(), 8), valor))
                             : valor;
        case TipoDeDato::Multiple: return TextoDeLista(valor.Elementos());
    }
    return {};
}

int cQueryReg::SetReg(const std::string& sKey, const std::string& sName, const Valor& vValue,
                      Raiz hKey, TipoDeDato tipo, bool bCreateKey) {
    const auto valor = Convierte(vValue, tipo);
    if (!valor) return kParametroNoValido;
    const Clave clave = ParseRootKey(sKey, hKey);
    const DatoDeRegistro dato{tipo, *valor};
    const int escrito = registro_.Escribe(clave, sName, dato);
    if (escrito == kRegistroCorrecto || !bCreateKey) return escrito;
    const int creada = registro_.CreaClave(clave);
    return creada == kRegistroCorrecto ? registro_.Escribe(clave, sName, dato) : creada;
}

int cQueryReg::DeleteKey(const std::string& sKey, const std::string& sValue) {
    if (!sValue.empty()) return DeleteValue(sKey, sValue);
    return registro_.BorraArbol(ParseRootKey(sKey, Raiz::UsuarioActual));
}

int cQueryReg::DeleteValue(const std::string& sKey, const std::string& sValue) {
    if (sValue.empty()) return kRegistroCorrecto;
    return registro_.BorraValor(ParseRootKey(sKey, Raiz::UsuarioActual), sValue);
}

void SaveValue(Contexto& ctx, const Clave& clave, const std::string& nombre,
               const std::string& dato, TipoDeDato tipo) {
    Protege(ctx, {.procedimiento = "SaveValue"}, [&] {
        cQueryReg(ctx.equipo.registro).SetReg(clave.ruta, nombre, dato, clave.raiz, tipo, true);
    });
}

}  // namespace velmora
