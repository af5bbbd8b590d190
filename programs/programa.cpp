#include "programs/programa.h"

#include "core/arranque.h"
#include "engine/cubierta.h"
#include "engine/motor.h"
#include "screens/pantallas.h"

namespace velmora {

// Each window hands over to the next through the callbacks given here.
struct Programa::Partes {
    Partes(Equipo equipo, Producto producto)
        : ctx(equipo, std::move(producto.parametros)),
          bloqueo(ctx),
          variante(producto.creaVariante(ctx)),
          inicio(ctx, [this] { pantallas.MuestraInicioDeSesion(); }),
          pantallas(
              ctx, [this] { cubierta.Muestra(); }, [this] { motor.Muestra(); }),
          cubierta(ctx, [this] { pantallas.CierraConfirmacion(); }),
          motor(ctx, *variante, std::move(producto.reglas), bloqueo, cubierta,
                [this] { pantallas.MuestraResultados(); }) {
        ctx.retiraCubierta = [this] { cubierta.Descarga(); };
    }
    ~Partes() {
        ctx.retiraCubierta = [] {};  // The lock-down outlives the cover, and may still report.
    }

    Contexto ctx;
    Bloqueo bloqueo;
    std::unique_ptr<Variante> variante;
    FrmInicio inicio;
    Pantallas pantallas;
    FrmSponsorScreen cubierta;
    FrmMotordeReactivos motor;
};

Programa::Programa(Equipo equipo, Producto producto)
    : partes_(std::make_unique<Partes>(equipo, std::move(producto))) {}

Programa::~Programa() = default;

void Programa::Arranca() { partes_->inicio.Muestra(); }

}  // namespace velmora
