#include <cstdint>

#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

namespace velmora {
namespace {

Entrada EntradaCon(std::string nombre, DWORD atributos) {
    return {.nombre = std::move(nombre),
            .esCarpeta = (atributos & FILE_ATTRIBUTE_DIRECTORY) != 0,
            .esEnlace = (atributos & FILE_ATTRIBUTE_REPARSE_POINT) != 0,
            .paraArchivar = (atributos & FILE_ATTRIBUTE_ARCHIVE) != 0};
}

// Shares everything, so that a document that Office holds open can still be read.
Manija Abre(const std::string& ruta, DWORD acceso, DWORD disposicion) {
    const std::wstring ancha = Ancho(ruta);
    Manija archivo(NulaSiInvalida(
        CreateFileW(ancha.c_str(), acceso, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, disposicion, FILE_ATTRIBUTE_NORMAL, nullptr)));
    Exige(archivo != nullptr);
    return archivo;
}

void EscribeEn(const Manija& archivo, const std::string& bytes) {
    DWORD escritos = 0;
    Exige(WriteFile(archivo.get(), bytes.data(), bytes.size(), &escritos, nullptr));
    if (escritos != bytes.size()) throw ErrorDeWindows(ERROR_DISK_FULL);
}

void QuitaSoloLectura(const std::wstring& ruta) {
    const DWORD atributos = GetFileAttributesW(ruta.c_str());
    if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_READONLY)) {
        SetFileAttributesW(ruta.c_str(), atributos & ~FILE_ATTRIBUTE_READONLY);
    }
}

std::optional<char> UltimoDe(const Manija& archivo) {
    DWORD alto = 0;
    const DWORD bajo = GetFileSize(archivo.get(), &alto);
    Exige(bajo != INVALID_FILE_SIZE || GetLastError() == NO_ERROR);
    const uint64_t largo = (uint64_t{alto} << 32) | bajo;
    if (largo == 0) return std::nullopt;
    LONG altoDelUltimo = static_cast<LONG>((largo - 1) >> 32);
    const DWORD ultimo =
        SetFilePointer(archivo.get(), static_cast<LONG>(largo - 1), &altoDelUltimo, FILE_BEGIN);
    Exige(ultimo != INVALID_SET_FILE_POINTER || GetLastError() == NO_ERROR);
    char byte = 0;
    DWORD leidos = 0;
    Exige(ReadFile(archivo.get(), &byte, 1, &leidos, nullptr));
    return leidos == 1 ? std::optional(byte) : std::nullopt;  // None: emptied meanwhile.
}

// Takes `bytes` off the file's end: the part of an append that a full disk cut short.
void QuitaDelFin(const std::string& ruta, DWORD bytes) {
    const Manija archivo = Abre(ruta, GENERIC_WRITE, OPEN_EXISTING);
    LONG alto = -1;  // The distance is negative.
    const DWORD fin = SetFilePointer(archivo.get(), -static_cast<LONG>(bytes), &alto, FILE_END);
    if (fin != INVALID_SET_FILE_POINTER || GetLastError() == NO_ERROR) SetEndOfFile(archivo.get());
}

class ArchivosWindows : public Archivos {
public:
    std::optional<Entrada> Consulta(const std::string& ruta) override {
        const std::wstring ancha = Ancho(ruta);
        const DWORD atributos = GetFileAttributesW(ancha.c_str());
        if (atributos != INVALID_FILE_ATTRIBUTES) return EntradaCon(NombreDe(ruta), atributos);
        switch (const DWORD codigo = GetLastError()) {
            case ERROR_FILE_NOT_FOUND:
            case ERROR_PATH_NOT_FOUND:
            case ERROR_INVALID_NAME:
            case ERROR_INVALID_DRIVE:
            case ERROR_NOT_READY: return std::nullopt;
            default: throw ErrorDeWindows(codigo);
        }
    }

    std::vector<Entrada> Lista(const std::string& carpeta) override {
        const std::wstring patron = Ancho(carpeta + "\\*");
        WIN32_FIND_DATAW datos;
        const Dueno<HANDLE, FindClose> busqueda(
            NulaSiInvalida(FindFirstFileW(patron.c_str(), &datos)));
        Exige(busqueda != nullptr);

        std::vector<Entrada> entradas;
        do {
            const std::string nombre = Estrecho(datos.cFileName);
            if (nombre == "." || nombre == "..") continue;
            entradas.push_back(EntradaCon(nombre, datos.dwFileAttributes));
        } while (FindNextFileW(busqueda.get(), &datos));
        Exige(GetLastError() == ERROR_NO_MORE_FILES);
        return entradas;
    }

    std::string Lee(const std::string& ruta) override {
        const Manija archivo = Abre(ruta, GENERIC_READ, OPEN_EXISTING);
        std::string bytes;
        char bloque[16384];
        DWORD leidos = 0;
        do {
            Exige(ReadFile(archivo.get(), bloque, sizeof bloque, &leidos, nullptr));
            bytes.append(bloque, leidos);
        } while (leidos > 0);
        return bytes;
    }

    // Flushed, or a power cut could leave the rename that follows on disk without the content.
    void Escribe(const std::string& ruta, const std::string& bytes) override {
        const Manija archivo = Abre(ruta, GENERIC_WRITE, CREATE_ALWAYS);
        EscribeEn(archivo, bytes);
        FlushFileBuffers(archivo.get());
    }

    // With FILE_APPEND_DATA alone each write lands at the file's end as it is then, in one step:
    // two programs never overwrite each other, nor leave a hole where another emptied the file.
    // A line cut short by a full disk would be glued to the next one, so it is cut off.
    void Anexa(const std::string& ruta, const std::string& bytes) override {
        const Manija archivo = Abre(ruta, FILE_READ_DATA | FILE_APPEND_DATA, OPEN_ALWAYS);
        const std::string anexo = EnLineaPropia(UltimoDe(archivo), bytes);
        DWORD escritos = 0;
        const bool escribio =
            WriteFile(archivo.get(), anexo.data(), anexo.size(), &escritos, nullptr);
        if (escribio && escritos == anexo.size()) return;
        // As EscribeEn has it: a short write is a full disk, a failed one says why.
        const DWORD codigo = escribio ? ERROR_DISK_FULL : GetLastError();
        if (escritos > 0) Intenta([&] { QuitaDelFin(ruta, escritos); });
        throw ErrorDeWindows(codigo);
    }

    void Renombra(const std::string& origen, const std::string& destino) override {
        const std::wstring viejo = Ancho(origen);
        const std::wstring nuevo = Ancho(destino);
        QuitaSoloLectura(nuevo);
        Exige(MoveFileExW(viejo.c_str(), nuevo.c_str(), MOVEFILE_REPLACE_EXISTING));
    }

    void Borra(const std::string& ruta) override {
        const std::wstring ancha = Ancho(ruta);
        QuitaSoloLectura(ancha);
        Exige(ExisteCarpeta(ruta) ? RemoveDirectoryW(ancha.c_str()) : DeleteFileW(ancha.c_str()));
    }

    void CreaCarpeta(const std::string& ruta) override {
        Exige(CreateDirectoryW(Ancho(ruta).c_str(), nullptr));
    }
};

}  // namespace

std::unique_ptr<Archivos> CreaArchivos() { return std::make_unique<ArchivosWindows>(); }

}  // namespace velmora
