/*
 * Assembles the engine on a fake workstation and takes it to the point where the exam can begin.
 * The constructor stores the bank before opening the database, and the members are built in their
 * declared order because later ones refer to earlier ones. Evalua presses the button and compares
 * the results table before and after, while the wrapped rules record how many Office calls they
 * cost.
 */
#include "tests/mesa.h"

#include "core/bases.h"
#include "core/carpetas.h"
#include "core/estacion.h"
#include "tests/fakes/pagina.h"

namespace velmora {
namespace {

// Returns the workstation so that the settings are written inside ctx's initialiser, before the
// context is built.
EquipoFalso& ConAjustes(EquipoFalso& equipo, const std::map<std::string, std::string>& ajustes) {
    for (const auto& [nombre, valor] : ajustes) equipo.registro.Pon(kClaveDeAjustes, nombre, valor);
    return equipo;
}

}  // namespace

Mesa::Mesa(const std::string& programa, const std::vector<int>& ids)
    : Mesa(BancoCon(programa, ids)) {}

Mesa::Mesa(Banco elegido, const std::map<std::string, std::string>& ajustes)
    : banco(std::move(elegido)),
      office(equipo, banco.producto.parametros),
      ctx(ConAjustes(equipo, ajustes), banco.producto.parametros),
      bloqueo_(ctx),
      variante_(banco.producto.creaVariante(ctx)),
      cubierta_(ctx, [] {}),
      motor_(ctx, *variante_, ReglasObservadas(), bloqueo_, cubierta_,
             [this] { ++resultadosMostrados; }) {
    InstalaPrograma(equipo, banco);
    ctx.retiraCubierta = [this] { cubierta_.Descarga(); };
    ctx.examen.IdVoucher = "V-1";
    equipo.red.servidor = [](const std::string&) { return PaginaCon({{"VID", "V-1"}}); };
    ValidaResolucion(ctx);
    GetOSDirs(ctx);
    CreaCarpetasPersonales(ctx);
    AbreBasedeDatos(ctx);
}

Reglas Mesa::ReglasObservadas() {
    Reglas reglas = banco.producto.reglas;
    for (Regla& regla : reglas) {
        // The original rule is copied into the closure, since this assignment replaces it.
        regla.revisa = [this, revisa = regla.revisa](Revision& r) {
            alCalificar();
            const int antes = office.llamadas;
            // With 12 calls before the rule and 20 after it, llamadasDeLaRegla becomes 8.
            const Limpieza cuenta(r, [&] { llamadasDeLaRegla = office.llamadas - antes; });
            return revisa(r);
        };
    }
    return reglas;
}

void Mesa::Inicia() { motor_.Muestra(); }

const Ficha& Mesa::Actual() { return banco.FichaDe(Recorrido(ctx).Siguiente().value().ID); }

void Mesa::Pulsa(const std::string& boton) { equipo.interfaz.Pulsa(kModuloDelMotor, boton); }

Mensajes Mesa::Evalua() {
    // Rows already present are counted first, so that just those added by this press are returned.
    const size_t anteriores = Renglones().size();
    Pulsa("CmdNext");
    const Filas renglones = Renglones();
    Mensajes mensajes;
    for (size_t i = anteriores; i < renglones.size(); ++i) {
        const Fila& renglon = renglones[i];
        // "Correcto" must come with an empty message, and any other status with a text.
        if ((renglon["Status"] == "Correcto") != (renglon["Resultado"] == "")) {
            throw std::logic_error("a row's status and message disagree");
        }
        mensajes.push_back(renglon["Resultado"].Texto());
    }
    return mensajes;
}

Filas Mesa::Renglones() { return BaseDeReactivos(ctx).Ejecuta("SELECT * FROM Res ORDER BY rowid"); }

std::string Mesa::ErroresEnBitacora() {
    std::vector<std::string> lineas = Divide(equipo.Bitacora(), "\r\n");
    std::erase_if(lineas, [](const std::string& linea) {
        return linea.empty() || Contiene(linea, "; RegistraSalida; ");
    });
    return Une(lineas, "\n");
}

}  // namespace velmora
