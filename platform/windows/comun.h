// What every piece of the Win32 side needs: UTF-16 text, owners for handles, and Windows' errors
// under Visual Basic's numbers.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/error.h"

namespace velmora {

std::wstring Ancho(std::string_view utf8);
std::string Estrecho(std::wstring_view utf16);

template <auto Libera>
struct Liberador {
    void operator()(auto* manija) const { Libera(manija); }
};

// The owner of a handle, given the function that releases it: Dueno<HKEY, RegCloseKey>.
template <class M, auto Libera>
using Dueno = std::unique_ptr<std::remove_pointer_t<M>, Liberador<Libera>>;

using Manija = Dueno<HANDLE, CloseHandle>;

// For the functions that fail with INVALID_HANDLE_VALUE, which an owner would take for a handle.
inline HANDLE NulaSiInvalida(HANDLE manija) {
    return manija == INVALID_HANDLE_VALUE ? nullptr : manija;
}

// Windows' own words for an error code or an HRESULT; empty if it has none.
std::string TextoDeWindows(DWORD codigo, HMODULE modulo = nullptr);

// A code that Visual Basic has no number for keeps Windows' text, under its HRESULT.
Error ErrorDeWindows(DWORD codigo = GetLastError());

// Throws the last error of a call that has just failed.
inline void Exige(bool correcto) {
    if (!correcto) throw ErrorDeWindows();
}

std::string RutaDelModulo(HMODULE modulo = nullptr);  // The running program's, by default.

// The bytes of a resource of the running program. `nombre` is a name or a number in decimal.
std::optional<std::string_view> RecursoDelPrograma(const std::string& tipo,
                                                   const std::string& nombre);

}  // namespace velmora
