// A window's background, pictures and labels, composed off the screen. The window and its controls
// only copy their part of it, so nothing flickers and whatever overlaps shows through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/interfaz.h"
#include "platform/windows/letra.h"

namespace velmora {

class Lienzo {
public:
    // With `fondoTransparente`, the background colour is the window's key colour.
    Lienzo(Tamano tamano, Color fondo, bool fondoTransparente);

    void Rellena(const Rectangulo& area, Color color);
    // A PNG among the program's IMAGENES resources. One that is missing leaves its area as it was.
    void DibujaImagen(const std::string& nombre, const Rectangulo& area);
    void DibujaEtiqueta(const Control& etiqueta);

    Color ColorEn(POINT punto) const;
    // Answers WM_PAINT for a window whose corner lies at `origen`.
    void Pinta(HWND ventana, POINT origen) const;

private:
    Dueno<HBITMAP, DeleteObject> CreaMapa();

    const Tamano tamano_;
    const std::optional<uint32_t> clave_;
    uint32_t* pixeles_ = nullptr;  // 0xRRGGBB, top row first; they belong to the bitmap.
    const Dueno<HBITMAP, DeleteObject> mapa_;
    const Dueno<HDC, DeleteDC> dc_;
    const Seleccion seleccion_;
};

}  // namespace velmora
