// A window's background, pictures and labels, composed off the screen. The window and its controls
// only copy their part of it, so nothing flickers and whatever overlaps shows through.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/interfaz.h"
#include "platform/windows/letra.h"

namespace velmora {

// The program's pictures, decoded at the size they are drawn in, as 0xAARRGGBB. A window composes
// its picture again at every change of a label or a digit, so the small ones are kept; a
// screen-sized one would only hold memory.
class Imagenes {
public:
    using Pixeles = std::shared_ptr<const std::vector<uint32_t>>;

    // A PNG among the program's IMAGENES resources; null if there is none by that name.
    Pixeles De(const std::string& nombre, Tamano tamano);

private:
    std::map<std::tuple<std::string, int, int>, Pixeles> guardadas_;
};

class Lienzo {
public:
    // With `fondoTransparente`, the background colour is the window's key colour.
    Lienzo(Tamano tamano, Color fondo, bool fondoTransparente, Imagenes& imagenes);

    void Rellena(const Rectangulo& area, Color color);
    // One of `Imagenes`. One that is missing leaves its area as it was.
    void DibujaImagen(const std::string& nombre, const Rectangulo& area);
    void DibujaEtiqueta(const Control& etiqueta);

    Color ColorEn(POINT punto) const;
    // Answers WM_PAINT for a window whose corner lies at `origen`.
    void Pinta(HWND ventana, POINT origen) const;

private:
    Dueno<HBITMAP, DeleteObject> CreaMapa();

    const Tamano tamano_;
    Imagenes& imagenes_;
    const std::optional<uint32_t> clave_;
    uint32_t* pixeles_ = nullptr;  // 0xRRGGBB, top row first; they belong to the bitmap.
    const Dueno<HBITMAP, DeleteObject> mapa_;
    const Dueno<HDC, DeleteDC> dc_;
    const Seleccion seleccion_;
};

}  // namespace velmora
