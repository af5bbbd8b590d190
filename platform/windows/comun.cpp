#include "platform/windows/comun.h"

namespace velmora {

std::wstring Ancho(std::string_view utf8) {
    const int bytes = static_cast<int>(utf8.size());
    std::wstring utf16(utf8.size(), L'\0');
    utf16.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, utf16.data(), bytes));
    return utf16;
}

std::string Estrecho(std::wstring_view utf16) {
    const int unidades = static_cast<int>(utf16.size());
    std::string utf8(3 * utf16.size(), '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), unidades, utf8.data(), 3 * unidades,
                                    nullptr, nullptr));
    return utf8;
}

std::string TextoDeWindows(DWORD codigo, HMODULE modulo) {
    const DWORD opciones = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                           FORMAT_MESSAGE_MAX_WIDTH_MASK |
                           (modulo ? FORMAT_MESSAGE_FROM_HMODULE : 0);
    wchar_t texto[1024];
    DWORD largo = FormatMessageW(opciones, modulo, codigo, 0, texto, std::size(texto), nullptr);
    while (largo > 0 && texto[largo - 1] <= L' ') --largo;
    return Estrecho({texto, largo});
}

Error ErrorDeWindows(DWORD codigo) {
    switch (codigo) {
        case ERROR_FILE_NOT_FOUND: return Error(kArchivoNoEncontrado);
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_DIRECTORY: return Error(kRutaNoEncontrada);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT: return Error(kPermisoDenegado);
        case ERROR_ACCESS_DENIED:
        case ERROR_ALREADY_EXISTS:
        case ERROR_DIR_NOT_EMPTY:
        case ERROR_INVALID_NAME: return Error(kErrorDeAcceso);
        case ERROR_CRC:
        case ERROR_IO_DEVICE: return Error(kErrorDeDispositivo);
        case ERROR_INVALID_PARAMETER: return Error(kArgumentoNoValido);
        default: return Error(HRESULT_FROM_WIN32(codigo), TextoDeWindows(codigo));
    }
}

std::string RutaDelModulo(HMODULE modulo) {
    std::wstring ruta(UNICODE_STRING_MAX_CHARS, L'\0');
    ruta.resize(GetModuleFileNameW(modulo, ruta.data(), UNICODE_STRING_MAX_CHARS));
    if (ruta.empty()) throw ErrorDeWindows();
    return Estrecho(ruta);
}

std::optional<std::string_view> RecursoDelPrograma(const std::string& tipo,
                                                   const std::string& nombre) {
    const bool esNumero = nombre.find_first_not_of("0123456789") == std::string::npos;
    const HRSRC recurso = FindResourceW(nullptr, Ancho(esNumero ? "#" + nombre : nombre).c_str(),
                                        Ancho(tipo).c_str());
    if (!recurso) return std::nullopt;
    const void* const bytes = LockResource(LoadResource(nullptr, recurso));
    return std::string_view(static_cast<const char*>(bytes), SizeofResource(nullptr, recurso));
}

}  // namespace velmora
