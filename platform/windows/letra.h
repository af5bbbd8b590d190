// Fonts, and fitting a text into the room that a design gives it, whichever face is installed.
#pragma once

#include <string>

#include "platform/interfaz.h"
#include "platform/windows/comun.h"

namespace velmora {

using Letra = Dueno<HFONT, DeleteObject>;

constexpr UINT kTextoEnLineas = DT_WORDBREAK | DT_NOPREFIX;

Letra CreaLetra(const Fuente& fuente);

struct TextoAjustado {
    std::wstring texto;
    Letra letra;
};

// Wraps the text; if that is not enough, narrows its long runs of blanks and then its letters.
TextoAjustado Ajusta(const std::string& texto, const Fuente& fuente, Tamano espacio);

// Keeps a font or a bitmap selected into a device context for as long as it exists.
class Seleccion {
public:
    Seleccion(HDC dc, HGDIOBJ objeto) : dc_(dc), anterior_(SelectObject(dc, objeto)) {}
    Seleccion(const Seleccion&) = delete;
    Seleccion& operator=(const Seleccion&) = delete;
    ~Seleccion() { SelectObject(dc_, anterior_); }

private:
    const HDC dc_;
    const HGDIOBJ anterior_;
};

}  // namespace velmora
