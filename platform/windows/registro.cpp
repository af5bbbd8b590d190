#include <cstring>
#include <optional>

#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

namespace velmora {
namespace {

constexpr DWORD kLargoMaximoDeClave = 255;

// The predefined handles are sign-extended in a 64-bit program.
HKEY ManijaDe(Raiz raiz) { return reinterpret_cast<HKEY>(LongToHandle(static_cast<LONG>(raiz))); }

// Runs an operation on the open key, and returns the error of whichever fails first.
template <class Operacion>
int ConClave(const Clave& clave, REGSAM acceso, Operacion operacion) {
    HKEY abierta = nullptr;
    const LONG resultado =
        RegOpenKeyExW(ManijaDe(clave.raiz), Ancho(clave.ruta).c_str(), 0, acceso, &abierta);
    if (resultado != ERROR_SUCCESS) return resultado;
    const Dueno<HKEY, RegCloseKey> dueno(abierta);
    return operacion(abierta);
}

// Windows stores whatever it is given, so a text may lack its final NUL.
Matriz TextosDe(const std::string& bytes) {
    std::wstring unidades(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(unidades.data(), bytes.data(), unidades.size() * sizeof(wchar_t));
    Matriz textos;
    for (size_t inicio = 0; inicio < unidades.size() && unidades[inicio] != L'\0';) {
        const std::wstring_view texto = unidades.c_str() + inicio;
        textos.push_back(Estrecho(texto));
        inicio += texto.size() + 1;
    }
    return textos;
}

std::optional<Valor> ValorDe(TipoDeDato tipo, const std::string& bytes) {
    switch (tipo) {
        case TipoDeDato::Texto:
        case TipoDeDato::Expandible: {
            const Matriz textos = TextosDe(bytes);
            return textos.empty() ? Valor("") : textos.front();
        }
        case TipoDeDato::Multiple: return Valor(TextosDe(bytes));
        case TipoDeDato::Binario: return Valor(Binario{bytes});
        case TipoDeDato::Dword: {
            int32_t entero = 0;
            std::memcpy(&entero, bytes.data(), std::min(bytes.size(), sizeof entero));
            return Valor(entero);
        }
    }
    return std::nullopt;
}

std::string BytesDeTexto(const std::string& texto) {
    const std::wstring unidades = Ancho(texto);
    return {reinterpret_cast<const char*>(unidades.c_str()),
            (unidades.size() + 1) * sizeof(wchar_t)};
}

std::string BytesDe(const DatoDeRegistro& dato) {
    switch (dato.tipo) {
        case TipoDeDato::Binario: return dato.valor.Como<Binario>().bytes;
        case TipoDeDato::Dword: {
            const int32_t entero = dato.valor.Entero();
            return {reinterpret_cast<const char*>(&entero), sizeof entero};
        }
        case TipoDeDato::Multiple: {
            std::string bytes;
            for (const Valor& texto : dato.valor.Elementos()) bytes += BytesDeTexto(texto.Texto());
            return bytes + BytesDeTexto("");
        }
        default: return BytesDeTexto(dato.valor.Texto());
    }
}

class RegistroWindows : public Registro {
public:
    std::optional<DatoDeRegistro> Lee(const Clave& clave, const std::string& nombre) override {
        DWORD numeroDeTipo = REG_NONE;
        std::string bytes;
        const int resultado = ConClave(clave, KEY_QUERY_VALUE, [&](HKEY abierta) {
            const std::wstring ancho = Ancho(nombre);
            DWORD largo = 0;
            RegQueryValueExW(abierta, ancho.c_str(), nullptr, nullptr, nullptr, &largo);
            bytes.resize(largo);
            return RegQueryValueExW(abierta, ancho.c_str(), nullptr, &numeroDeTipo,
                                    reinterpret_cast<BYTE*>(bytes.data()), &largo);
        });
        if (resultado != ERROR_SUCCESS) return std::nullopt;
        const auto tipo = static_cast<TipoDeDato>(numeroDeTipo);
        const std::optional<Valor> valor = ValorDe(tipo, bytes);
        if (!valor) return std::nullopt;
        return DatoDeRegistro{tipo, *valor};
    }

    std::vector<std::string> Subclaves(const Clave& clave) override {
        std::vector<std::string> nombres;
        ConClave(clave, KEY_ENUMERATE_SUB_KEYS, [&](HKEY abierta) {
            wchar_t nombre[kLargoMaximoDeClave + 1];
            while (RegEnumKeyW(abierta, nombres.size(), nombre, std::size(nombre)) ==
                   ERROR_SUCCESS) {
                nombres.push_back(Estrecho(nombre));
            }
            return ERROR_SUCCESS;
        });
        return nombres;
    }

    int CreaClave(const Clave& clave) override {
        HKEY creada = nullptr;
        const LONG resultado =
            RegCreateKeyExW(ManijaDe(clave.raiz), Ancho(clave.ruta).c_str(), 0, nullptr,
                            REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &creada, nullptr);
        const Dueno<HKEY, RegCloseKey> dueno(creada);
        return resultado;
    }

    int Escribe(const Clave& clave, const std::string& nombre,
                const DatoDeRegistro& dato) override {
        std::string bytes;
        if (Intenta([&] { bytes = BytesDe(dato); })) return ERROR_INVALID_DATA;
        return EnLaClave(clave, [&](HKEY abierta) {
            return RegSetValueExW(abierta, Ancho(nombre).c_str(), 0, static_cast<DWORD>(dato.tipo),
                                  reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
        });
    }

    int BorraValor(const Clave& clave, const std::string& nombre) override {
        return EnLaClave(
            clave, [&](HKEY abierta) { return RegDeleteValueW(abierta, Ancho(nombre).c_str()); });
    }

    int BorraClave(const Clave& clave) override {
        abierta_.reset();
        return RegDeleteKeyW(ManijaDe(clave.raiz), Ancho(clave.ruta).c_str());
    }

private:
    struct ClaveAbierta {
        Clave clave;
        Dueno<HKEY, RegCloseKey> manija;
    };

    // The policy set writes hundreds of values into a few dozen keys, and each opening and
    // closing is a round trip to the system: the last key written to stays open for the next.
    template <class Operacion>
    int EnLaClave(const Clave& clave, Operacion operacion) {
        if (!abierta_ || abierta_->clave.raiz != clave.raiz || abierta_->clave.ruta != clave.ruta) {
            abierta_.reset();
            HKEY manija = nullptr;
            const LONG resultado = RegOpenKeyExW(ManijaDe(clave.raiz), Ancho(clave.ruta).c_str(), 0,
                                                 KEY_SET_VALUE, &manija);
            if (resultado != ERROR_SUCCESS) return resultado;
            abierta_.emplace(ClaveAbierta{clave, Dueno<HKEY, RegCloseKey>(manija)});
        }
        const LONG resultado = operacion(abierta_->manija.get());
        if (resultado != ERROR_KEY_DELETED) return resultado;
        abierta_.reset();  // Someone else deleted it; it may be there again.
        return ConClave(clave, KEY_SET_VALUE, operacion);
    }

    std::optional<ClaveAbierta> abierta_;
};

}  // namespace

std::unique_ptr<Registro> CreaRegistro() { return std::make_unique<RegistroWindows>(); }

}  // namespace velmora
