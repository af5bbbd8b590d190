// The Windows registry. Nothing here throws: each write returns a Windows error code, 0 for
// success, because the lock-down must go on past a key that refuses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/valor.h"

namespace velmora {

enum class Raiz : uint32_t {
    Clases = 0x80000000,
    UsuarioActual,
    EquipoLocal,
    Usuarios,
    Rendimiento,
    ConfiguracionActual,
    DatosDinamicos,
};

struct Clave {
    Raiz raiz;
    std::string ruta;
};

enum class TipoDeDato { Texto = 1, Expandible = 2, Binario = 3, Dword = 4, Multiple = 7 };

struct DatoDeRegistro {
    TipoDeDato tipo;
    Valor valor;  // A text, a Binario, an int, or for Multiple a Matriz of texts.
};

constexpr int kRegistroCorrecto = 0;
constexpr int kRegistroAusente = 2;
constexpr int kRegistroDenegado = 5;

class Registro {
public:
    virtual ~Registro() = default;

    virtual std::optional<DatoDeRegistro> Lee(const Clave& clave, const std::string& nombre) = 0;
    virtual std::vector<std::string> Subclaves(const Clave& clave) = 0;

    virtual int CreaClave(const Clave& clave) = 0;  // With any missing parents.
    // The key must exist.
    virtual int Escribe(const Clave& clave, const std::string& nombre,
                        const DatoDeRegistro& dato) = 0;
    virtual int BorraValor(const Clave& clave, const std::string& nombre) = 0;
    virtual int BorraClave(const Clave& clave) = 0;  // Only one without sub-keys.

    int BorraArbol(const Clave& clave);  // With its sub-keys, deepest first.
};

}  // namespace velmora
