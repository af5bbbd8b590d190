#include "core/diseno.h"

#include "platform/formato.h"

namespace velmora {

Control Etiqueta(const std::string& nombre, const Rectangulo& area, const std::string& texto,
                 double puntos, Color color, Alineacion alineacion) {
    return {.tipo = TipoDeControl::Etiqueta,
            .nombre = nombre,
            .area = area,
            .texto = texto,
            .fuente = {"Berlin Sans FB", puntos},
            .colorDeTexto = color,
            .alineacion = alineacion};
}

Control Boton(const std::string& nombre, const Rectangulo& area, const std::string& imagen,
              const std::string& ayuda, Accion alHacerClic) {
    return {.tipo = TipoDeControl::Imagen,
            .nombre = nombre,
            .area = area,
            .imagen = imagen,
            .ayuda = ayuda,
            .alHacerClic = std::move(alHacerClic)};
}

Control Oculto(Control control) {
    control.visible = false;
    return control;
}

std::string LeyendaDeVersion(const Contexto& ctx) {
    return Formato("Versión {}    {}", kVersion, ctx.producto.FechaCompilacion);
}

std::string LeyendaConVoucher(const Contexto& ctx) {
    return LeyendaDeVersion(ctx) + std::string(90, ' ') + "Voucher: " + ctx.examen.IdVoucher;
}

std::string LeyendaDeAplicacion(const Contexto& ctx) {
    return Formato("Microsoft {} 2010", ctx.producto.NombreAplicacion);
}

std::string LeyendaConGrupo(const Contexto& ctx) {
    return LeyendaDeAplicacion(ctx) + " " + ctx.candidato.GrupoInstitucion;
}

}  // namespace velmora
