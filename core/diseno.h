// What the designs of all the windows share: colours, controls and captions.
#pragma once

#include <string>

#include "core/contexto.h"

namespace velmora {

constexpr Color kBlanco = 0xFFFFFF;
constexpr Color kGrisClaro = 0xE0E0E0;
constexpr Color kGrisOscuro = 0x404040;
constexpr Color kPlata = 0xC0C0C0;
constexpr Color kClaveRoja = 0x0000FF;
constexpr Color kClaveCian = 0xFFFF00;

// The designs are drawn in twips, 15 to the pixel.
constexpr Rectangulo Twips(int x, int y, int ancho, int alto) {
    return {(x + 7) / 15, (y + 7) / 15, (ancho + 7) / 15, (alto + 7) / 15};
}

Control Etiqueta(const std::string& nombre, const Rectangulo& area, const std::string& texto,
                 double puntos, Color color, Alineacion alineacion = Alineacion::Izquierda);
Control Boton(const std::string& nombre, const Rectangulo& area, const std::string& imagen,
              const std::string& ayuda, Accion alHacerClic);
Control Oculto(Control control);

std::string LeyendaDeVersion(const Contexto& ctx);  // The version and the build date.
std::string LeyendaConVoucher(const Contexto& ctx);
std::string LeyendaDeAplicacion(const Contexto& ctx);
std::string LeyendaConGrupo(const Contexto& ctx);

}  // namespace velmora
