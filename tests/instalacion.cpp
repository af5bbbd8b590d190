/*
 * Prepares a fake workstation for a test: it loads question banks, stores their documents as
 * program resources, and registers factories for the PDF component and for Office. Nothing starts
 * at registration; an Office instance is born when the program asks the automation for its ProgID.
 * From then on the program talks to a watched wrapper, while the test acts on the bare application
 * behind it. The factories hold references, so the workstation and the OfficeSimulado must outlive
 * their use.
 */
#include "tests/instalacion.h"

#include <algorithm>

#include "core/carpetas.h"
#include "tests/office/aplicaciones.h"
#include "tests/office/comun.h"
#include "tests/office/sentencias.h"
#include "tests/office/vigia.h"

namespace velmora {
namespace {

Objeto CreaSimulador(const std::string& aplicacion, office::Anfitrion anfitrion) {
    if (aplicacion == "Excel") return office::CreaExcel(std::move(anfitrion));
    if (aplicacion == "Word") return office::CreaWord(std::move(anfitrion));
    return office::CreaPowerPoint(std::move(anfitrion));
}

}  // namespace

std::filesystem::path RaizDelProyecto() { return VELMORA_RAIZ; }

const Banco& BancoDe(const std::string& programa) {
    static std::map<std::string, Banco> leidos;
    if (!leidos.contains(programa)) {
        leidos.emplace(programa, LeeBanco(RaizDelProyecto() / "resources", programa));
    }
    // A map's elements stay where they are as others are added, so references handed out earlier
    // remain valid.
    return leidos.at(programa);
}

Banco BancoCon(const std::string& programa, const std::vector<int>& ids) {
    const Banco& completo = BancoDe(programa);
    Banco banco{completo.producto, completo.carpeta, completo.categorias, {}, completo.auxiliares};
    banco.producto.parametros.reactivoNoSorteable = 0;
    for (const int id : ids) banco.fichas.push_back(completo.FichaDe(id));
    // Each category asks for as many items as were chosen from it: two chosen items give 2, and a
    // category without any gives 0.
    for (Categoria& categoria : banco.categorias) {
        categoria.apariciones =
            static_cast<int>(std::ranges::count(banco.fichas, categoria.nombre, &Ficha::categoria));
    }
    return banco;
}

void InstalaPrograma(EquipoFalso& equipo, const Banco& banco) {
    const auto guarda = [&](int id, const std::string& bytes) {
        const DocumentoGuardado guardado = UbicaDocumento(id);
        equipo.sistema.recursos[{guardado.tipo, std::to_string(guardado.id)}] = bytes;
    };
    equipo.sistema.nombre = banco.producto.nombre;
    guarda(kBaseDeReactivos, banco.Guion());
    guarda(kComponentePdf, "MZ");
    for (const auto& [id, nombre] : banco.Documentos()) {
        guarda(id, LeeArchivo(banco.Descripcion(nombre)));
    }
}

void InstalaPdf(EquipoFalso& equipo, pdf::Visor visor) {
    // The least that passes for a JPEG: a frame header of one pixel.
    const std::string jpeg("\xFF\xD8\xFF\xC0\0\x11\x08\0\1\0\1\3", 12);
    equipo.sistema.recursos[{"IMAGENES", "logo_jpeg"}] = jpeg;
    equipo.automatizacion.servidores[pdf::kProgId] = [&equipo, visor = std::move(visor)] {
        return pdf::CreaComponente(equipo.archivos, visor);
    };
}

OfficeSimulado::OfficeSimulado(EquipoFalso& equipo, ParametrosProducto producto)
    : equipo_(equipo), producto_(std::move(producto)) {
    equipo.archivos.AseguraCarpeta(office::kCarpetaDeOffice);
    equipo.archivos.Escribe(
        Formato("{}\\{}", office::kCarpetaDeOffice, producto_.EjecutableOffice()), "MZ");
    equipo.automatizacion.servidores[producto_.ProgIdAplicacion] = [this] { return Arranca(); };
}

Objeto OfficeSimulado::Arranca() {
    // The process comes first because the window belongs to it. A later start replaces proceso_
    // and app_, while the closures below keep their own process number, so an older instance is
    // still judged by its own process.
    const IdProceso proceso = equipo_.procesos.Arranca(producto_.EjecutableOffice());
    const IdVentana ventana = equipo_.escritorio.Abre({.proceso = proceso,
                                                       .clase = producto_.ClaseVentanaOffice(),
                                                       .titulo = producto_.NombreAplicacion});
    proceso_ = proceso;
    app_ = CreaSimulador(producto_.NombreAplicacion,
                         {.archivos = equipo_.archivos,
                          .registro = equipo_.registro,
                          .reloj = equipo_.reloj,
                          .sistema = equipo_.sistema,
                          .descripcionDe = [](const std::string& bytes) { return bytes; },
                          .ventana = ventana,
                          .alSalir = [this, proceso] { equipo_.procesos.Mata(proceso); }});
    // The life check follows the averias step, so a process that ends during that step already
    // fails this call.
    return office::Vigila(app_, [this, proceso](const std::string& llamada) {
        ++llamadas;
        office::Traza(llamada);
        equipo_.averias.Pasa("office." + llamada);
        if (!equipo_.procesos.Vive(proceso)) throw Error(kServidorCaido);
    });
}

Valor OfficeSimulado::Actua(const std::string& sentencias) {
    // app_ is not the watched object: the candidate's actions are neither counted nor made to
    // fail, and the check for a dead process has to be repeated here.
    if (!Vive()) throw Error(kServidorCaido);
    return office::EjecutaSentencias(app_, sentencias);
}

void OfficeSimulado::Mata() { equipo_.procesos.Mata(proceso_); }

bool OfficeSimulado::Vive() const { return equipo_.procesos.Vive(proceso_); }

}  // namespace velmora
