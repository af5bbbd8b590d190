#include "core/carpetas.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/estacion.h"
#include "core/eventos.h"
#include "platform/texto.h"

namespace velmora {
namespace {

constexpr int kPausaDeInstalacionMs = 500;
constexpr int kLargoMaximoDeNombre = 100;  // Leaves room for the folders within MAX_PATH.
constexpr char kMarcaDeHuella = '~';
constexpr int kCifrasDeHuella = 16;

void ExtraeDocumento(Contexto& ctx, int id, const std::string& ruta) {
    if (ctx.equipo.archivos.ExisteArchivo(ruta)) return;
    const DocumentoGuardado documento = UbicaDocumento(id);
    const auto bytes = ctx.equipo.sistema.Recurso(documento.tipo, std::to_string(documento.id));
    if (!bytes) throw Error(kRecursoNoEncontrado);
    EscribeCompleto(ctx.equipo.archivos, ruta, *bytes);
}

// One entry that fails does not stop the others, and a link has no entries.
template <class Paso>
void ConCadaEntrada(Archivos& archivos, const std::string& carpeta, Paso paso) {
    Intenta([&] {
        const auto propia = archivos.Consulta(carpeta);
        if (!propia || propia->esEnlace) return;
        for (const Entrada& entrada : archivos.Lista(carpeta)) {
            Intenta([&] { paso(entrada, carpeta + "\\" + entrada.nombre); });
        }
    });
}

// Deletes the sub-folders. Those named in `conservadas` lose only the files directly in them.
void VaciaSubcarpetas(Archivos& archivos, const std::string& carpeta,
                      const std::vector<std::string>& conservadas) {
    const auto borraSiEsArchivo = [&](const Entrada& entrada, const std::string& ruta) {
        if (!entrada.esCarpeta) archivos.Borra(ruta);
    };
    ConCadaEntrada(archivos, carpeta, [&](const Entrada& entrada, const std::string& ruta) {
        if (!entrada.esCarpeta) return;
        const auto esEsta = [&](const auto& nombre) {
            return IgualesSinCaja(nombre, entrada.nombre);
        };
        if (entrada.esEnlace || std::ranges::none_of(conservadas, esEsta)) {
            BorraCarpeta(archivos, ruta);
        } else {
            ConCadaEntrada(archivos, ruta, borraSiEsArchivo);
        }
    });
}

bool EsEnlace(Archivos& archivos, const std::string& ruta) {
    const auto entrada = archivos.Consulta(ruta);
    return entrada && entrada->esEnlace;
}

bool EsArchivoDeTrabajo(const Contexto& ctx, const std::string& nombre) {
    const std::string mayusculas = Mayusculas(nombre);
    return mayusculas.ends_with(".RTF") || mayusculas.ends_with(".JPG") ||
           IgualesSinCaja(nombre, ctx.producto.ArchivoBaseDatos()) ||
           IgualesSinCaja(nombre, "MSODB" + ctx.producto.NombreAplicacion + ".MDB");
}

// Windows takes "con.txt" and the like for the device, whatever the extension.
bool EsDispositivo(const std::string& nombre) {
    const std::string base = Normaliza(nombre.substr(0, nombre.find('.')));
    const bool esPuerto = base.size() == 4 && base[3] >= '0' && base[3] <= '9' &&
                          EsUnoDe(base.substr(0, 3), {"COM", "LPT"});
    return esPuerto || EsUnoDe(base, {"CON", "PRN", "AUX", "NUL", "CLOCK$", "CONIN$", "CONOUT$"});
}

// FNV-1a of 64 bits: the same on every toolchain, which std::hash is not.
std::string Huella(const std::string& texto) {
    uint64_t huella = 14695981039346656037u;
    for (const unsigned char c : texto) huella = (huella ^ c) * 1099511628211u;
    return Hexadecimal(static_cast<unsigned>(huella >> 32), 8) +
           Hexadecimal(static_cast<unsigned>(huella), 8);
}

bool TerminaEnHuella(const std::string& nombre) {
    if (nombre.size() <= kCifrasDeHuella) return false;
    const auto cifras = nombre.end() - kCifrasDeHuella;
    return cifras[-1] == kMarcaDeHuella &&
           std::all_of(cifras, nombre.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// Reserved characters and names replaced, and cut short: two texts may share it.
std::string NombreLegible(const std::string& texto, int largo) {
    std::string nombre = Reemplaza(Izquierda(texto, largo), "..", "__");
    for (char& c : nombre) {
        if (static_cast<unsigned char>(c) < ' ' || Contiene(R"(<>:"/\|?*)", {c})) c = '_';
    }
    if (nombre.ends_with('.') || nombre.ends_with(' ')) nombre.back() = '_';
    return EsDispositivo(nombre) ? "_" + nombre : nombre;
}

}  // namespace

DocumentoGuardado UbicaDocumento(int id) {
    if (id >= 1 && id <= 100) return {"ESCENARIOS", 1000 + id};
    if (id >= 101 && id <= 300) return {"CUSTOM", id};
    if (id >= 301 && id <= 400) return {"AUXILIARES", id};
    if (id > 1000) return {"ESCENARIOS", id};
    throw Error(kRecursoNoEncontrado);
}

void GeneraRecursos(Contexto& ctx, int id, const std::string& ruta) {
    Protege(ctx, {.procedimiento = "GeneraRecursos"}, [&] { ExtraeDocumento(ctx, id, ruta); });
}

void CreaCarpetasPersonales(Contexto& ctx) {
    Protege(ctx, {.procedimiento = "CreaCarpetasPersonales"}, [&] {
        const Estacion& estacion = ctx.estacion;
        for (const std::string& carpeta :
             {estacion.EnPrograma("Personales"), estacion.EnPrograma("Resultados"),
              estacion.EnPrograma("Constancias"), estacion.EnPrograma("Historial"),
              estacion.RutaTrabajo, estacion.EnTrabajo(kCarpetaDeImagenes)}) {
            if (!ctx.equipo.archivos.ExisteCarpeta(carpeta)) {
                ctx.equipo.archivos.CreaCarpeta(carpeta);
            }
        }
    });
}

void VaciaCarpetasPersonales(Contexto& ctx) {
    Archivos& archivos = ctx.equipo.archivos;
    const std::string personales = ctx.estacion.EnPrograma("Personales");
    Intenta([&] {
        if (EsEnlace(archivos, personales)) return;
        VaciaSubcarpetas(archivos, personales, {"Escritorio", "Mis Documentos"});
        VaciaSubcarpetas(archivos, ctx.estacion.RutaTrabajo, {kCarpetaDeImagenes});
    });
    // The candidate may have deleted them, and no scenario opens without them.
    Intenta([&] { archivos.AseguraCarpeta(ctx.estacion.EnTrabajo(kCarpetaDeImagenes)); });
}

void LimpiaArchivosDeTrabajo(Contexto& ctx) {
    Archivos& archivos = ctx.equipo.archivos;
    Intenta([&] { BorraCarpeta(archivos, ctx.estacion.EnPrograma("Personales")); });
    Intenta([&] {
        for (const Entrada& entrada : archivos.Lista(ctx.estacion.RutaPrograma)) {
            if (entrada.esCarpeta || !EsArchivoDeTrabajo(ctx, entrada.nombre)) continue;
            Intenta([&] { archivos.Borra(ctx.estacion.EnPrograma(entrada.nombre)); });
        }
    });
}

void BorraCarpeta(Archivos& archivos, const std::string& carpeta) {
    const auto propia = archivos.Consulta(carpeta);
    if (!propia) return;
    std::optional<Error> primero;
    if (propia->esCarpeta && !propia->esEnlace) {
        for (const Entrada& entrada : archivos.Lista(carpeta)) {
            const auto error =
                Intenta([&] { BorraCarpeta(archivos, carpeta + "\\" + entrada.nombre); });
            if (!primero) primero = error;
        }
    }
    if (primero) throw *primero;
    archivos.Borra(carpeta);
}

void EscribeCompleto(Archivos& archivos, const std::string& ruta, const std::string& bytes) {
    const std::string temporal = ruta + ".tmp";
    const auto error = Intenta([&] {
        archivos.Escribe(temporal, bytes);
        archivos.Renombra(temporal, ruta);
    });
    if (!error) return;
    Intenta([&] { archivos.BorraSiExiste(temporal); });
    throw *error;
}

// A good name is kept as it stands, as the files have always been named, so two that differ only in
// letter case share a file on Windows; a platform whose keys ignore case never issues both. Any
// other text, or one that looks like a name made here, gets its readable part and the hash of the
// whole text, which no other text shares.
std::string NombreDeArchivoSeguro(const std::string& texto) {
    if (NombreLegible(texto, kLargoMaximoDeNombre) == texto && !TerminaEnHuella(texto)) {
        return texto;
    }
    const int largo = kLargoMaximoDeNombre - kCifrasDeHuella - 1;
    return NombreLegible(texto, largo) + kMarcaDeHuella + Huella(texto);
}

// Only logged: most candidates may not write to the system folder, and the certificate then
// installs the component for itself.
void InstalaLibrerias(Contexto& ctx) {
    GetOSDirs(ctx);
    Protege(ctx, {.procedimiento = "InstalaLibrerias", .mostrar = false}, [&] {
        const std::string biblioteca = ctx.estacion.DirSistema + "\\Opdf.dll";
        ctx.equipo.reloj.Espera(kPausaDeInstalacionMs);
        ExtraeDocumento(ctx, kComponentePdf, biblioteca);
        ctx.equipo.reloj.Espera(kPausaDeInstalacionMs);
        RegistraComponente(ctx, biblioteca, 0);
        ctx.equipo.reloj.Espera(kPausaDeInstalacionMs);
    });
}

// By its full path: a bare name would be looked for in the program folder first.
void RegistraComponente(Contexto& ctx, const std::string& biblioteca, int esperaMs) {
    ctx.equipo.procesos.Ejecuta(ctx.equipo.sistema.CarpetaDelSistema() + "\\regsvr32.exe",
                                "\"" + biblioteca + "\" /s", esperaMs);
}

}  // namespace velmora
