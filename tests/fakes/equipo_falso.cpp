/*
 * Acts out the workstation's processes, windows, network, databases and automation servers on data
 * in memory, which tests set up and inspect through public members. Windows depend on processes:
 * one whose process is gone is no longer found, listed or changed. Calls that can be made to fail
 * pass through averias_, and EquipoFalso joins all the fakes into the Equipo that the engine
 * takes.
 */
#include "tests/fakes/equipo_falso.h"

#include <algorithm>

#include "platform/sqlite.h"
#include "platform/texto.h"

namespace velmora {
namespace {

// Puts the failure hook before each statement the program runs. The database is shared with
// BasesFalsas::ultima, so a test can go on reading it after this wrapper is destroyed, without
// passing the hook.
class BaseVigilada : public BaseDeDatos {
public:
    BaseVigilada(std::shared_ptr<BaseDeDatos> base, const Averias& averias)
        : base_(std::move(base)), averias_(averias) {}

    Filas Ejecuta(const std::string& sql, const std::vector<Valor>& parametros) override {
        averias_.Pasa("base.Ejecuta " + sql);
        return base_->Ejecuta(sql, parametros);
    }

private:
    std::shared_ptr<BaseDeDatos> base_;
    const Averias& averias_;
};

}  // namespace

std::optional<std::string> SistemaFalso::Recurso(const std::string& tipo, const std::string& id) {
    const auto recurso = recursos.find({tipo, id});
    if (recurso == recursos.end()) return std::nullopt;
    return recurso->second;
}

std::vector<Proceso> ProcesosFalsos::Lista() {
    averias_.Pasa("procesos.Lista");
    return vivos;
}

// The hook can make this fail and leave the process alive; Mata skips the hook, so a test can end
// a process at any time.
void ProcesosFalsos::Termina(IdProceso id) {
    averias_.Pasa("procesos.Termina");
    Mata(id);
}

void ProcesosFalsos::Ejecuta(const std::string& programa, const std::string& argumentos, int) {
    averias_.Pasa("procesos.Ejecuta " + programa);
    // Only recorded: nothing is added to vivos and the wait is ignored.
    ejecutados.push_back(programa + " " + argumentos);
}

IdProceso ProcesosFalsos::Arranca(const std::string& nombre) {
    // Numbers only grow, so the id of a dead process is not given out again.
    vivos.push_back({++ultimo_, nombre});
    return ultimo_;
}

void ProcesosFalsos::Mata(IdProceso id) {
    std::erase_if(vivos, [&](const Proceso& proceso) { return proceso.id == id; });
}

bool ProcesosFalsos::Vive(IdProceso id) const {
    return std::ranges::find(vivos, id, &Proceso::id) != vivos.end();
}

EscritorioFalso::EscritorioFalso(ProcesosFalsos& procesos) : procesos_(procesos) {
    // The taskbar belongs to this explorer.exe; once that process is killed, Busca no longer finds
    // it.
    Abre({.proceso = procesos.Arranca("explorer.exe"), .clase = "Shell_TrayWnd"});
}

IdVentana EscritorioFalso::Abre(VentanaDeOtro ventana) {
    // The size works as a counter because windows are never taken out of the map. The first id is
    // 1, which leaves 0 free as Busca's "not found".
    const auto id = static_cast<IdVentana>(ventanas_.size() + 1);
    ventanas_.emplace(id, std::move(ventana));
    return id;
}

VentanaDeOtro* EscritorioFalso::Viva(IdVentana ventana) {
    const auto otra = ventanas_.find(ventana);
    // Windows of dead processes stay in the map and are filtered out here. Callers that change a
    // window do nothing on a null result.
    const bool viva = otra != ventanas_.end() && procesos_.Vive(otra->second.proceso);
    return viva ? &otra->second : nullptr;
}

std::vector<VentanaAjena> EscritorioFalso::Ventanas() {
    std::vector<VentanaAjena> lista;
    for (const auto& [id, v] : ventanas_) {
        if (Viva(id)) lista.push_back({id, v.proceso, v.titulo, v.habilitada});
    }
    return lista;
}

IdVentana EscritorioFalso::Busca(const std::string& clase) {
    for (const auto& [id, ventana] : ventanas_) {
        if (ventana.clase == clase && Viva(id)) return id;
    }
    return 0;
}

void EscritorioFalso::PonVisible(IdVentana ventana, bool visible) {
    if (auto* v = Viva(ventana)) v->visible = visible;
}

void EscritorioFalso::Coloca(IdVentana ventana, const Rectangulo& area) {
    if (auto* v = Viva(ventana)) v->area = area;
}

void EscritorioFalso::CambiaEstiloVentana(IdVentana ventana, uint32_t bits, bool poner) {
    // Clearing 0x00040000 from 0x00CF0000 leaves 0x00CB0000; the other bits are kept.
    if (auto* v = Viva(ventana)) v->estilo = poner ? v->estilo | bits : v->estilo & ~bits;
}

void EscritorioFalso::QuitaDelMenuDeSistema(IdVentana ventana, int posicion) {
    // Positions count from 0: with 7 options, 6 removes one and 7 does nothing. Only the number of
    // options is kept, not which one went.
    if (auto* v = Viva(ventana); v && posicion < v->opcionesDeMenu) --v->opcionesDeMenu;
}

RespuestaHttp RedFalsa::Pide(const std::string& url) {
    // Noted before anything can throw, so failed requests are listed too.
    pedidas.push_back(url);
    averias_.Pasa("red.Pide " + url);
    if (!servidor) throw Error(kConexionInutilizable);
    return servidor(url);
}

std::unique_ptr<BaseDeDatos> BasesFalsas::AbreSqlite(const std::string& ruta, const std::string&) {
    averias_.Pasa("base.Abre " + ruta);
    // Each opening builds a new database from the file's script. A missing file fails with the
    // error of archivos_.Lee, whose own hook call can also be made to fail.
    ultima = CreaSqlite("", "", archivos_.Lee(ruta));
    return std::make_unique<BaseVigilada>(ultima, averias_);
}

Objeto AutomatizacionFalsa::Crea(const std::string& progId) {
    averias_.Pasa("automatizacion.Crea " + progId);
    // A plain lookup in the map would be case-sensitive, so the names are compared one by one.
    for (const auto& [nombre, servidor] : servidores) {
        if (IgualesSinCaja(nombre, progId)) return servidor();
    }
    throw Error(kNoSePuedeCrear);
}

EquipoFalso::EquipoFalso() {
    // Writing into a folder that does not exist throws, so the ones that sistema reports are made
    // before any test starts.
    archivos.AseguraCarpeta(sistema.CarpetaDelPrograma());
    archivos.AseguraCarpeta(sistema.CarpetaDelSistema());
    archivos.AseguraCarpeta(sistema.CarpetaDeDatosDeAplicacion());
}

EquipoFalso::operator Equipo() {
    return {archivos, automatizacion, basesDeDatos, escritorio, interfaz, procesos,
            red,      registro,       reloj,        sistema};
}

std::string EquipoFalso::Bitacora() {
    const std::string ruta =
        sistema.CarpetaDelPrograma() + "\\Bitacora de " + sistema.nombre + ".TXT";
    // This read passes the failure hook as well: a rule that matches the log's path also makes
    // this call throw.
    return archivos.ExisteArchivo(ruta) ? DeAnsi(archivos.Lee(ruta)) : "";
}

}  // namespace velmora
