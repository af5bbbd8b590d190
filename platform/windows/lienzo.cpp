#include "platform/windows/lienzo.h"

#include <algorithm>
#include <vector>

#include "platform/windows/com.h"
#include "platform/windows/ventana_nativa.h"

#include <gdiplus.h>

namespace velmora {
namespace {

constexpr uint32_t kSinAlfa = 0xFFFFFF;
constexpr int kPixelesGuardables = 200'000;  // The cover's logo and the strip, but no screen.

uint32_t PixelDe(Color color) {
    return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

// The picture stretched to a size, as 0xAARRGGBB.
std::vector<uint32_t> Decodifica(std::string_view png, int ancho, int alto) {
    std::vector<uint32_t> pixeles(ancho * alto);
    IStream* creado = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &creado))) return pixeles;
    const Puntero<IStream> flujo(creado);
    flujo->Write(png.data(), png.size(), nullptr);
    flujo->Seek({}, STREAM_SEEK_SET, nullptr);

    Gdiplus::Bitmap original(flujo.get());
    const int anchoOriginal = original.GetWidth();
    const int altoOriginal = original.GetHeight();
    const int paso = ancho * sizeof(uint32_t);
    if (anchoOriginal == ancho && altoOriginal == alto) {  // Copying is much faster than drawing.
        const Gdiplus::Rect todo(0, 0, ancho, alto);
        Gdiplus::BitmapData copia{static_cast<UINT>(ancho), static_cast<UINT>(alto), paso,
                                  PixelFormat32bppARGB, pixeles.data()};
        original.LockBits(&todo, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                          PixelFormat32bppARGB, &copia);
        original.UnlockBits(&copia);
        return pixeles;
    }
    Gdiplus::Bitmap estirada(ancho, alto, paso, PixelFormat32bppARGB,
                             reinterpret_cast<BYTE*>(pixeles.data()));
    Gdiplus::ImageAttributes bordes;
    bordes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // Or the edges would fade.
    Gdiplus::Graphics graficos(&estirada);
    graficos.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graficos.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graficos.DrawImage(&original, Gdiplus::Rect(0, 0, ancho, alto), 0, 0, anchoOriginal,
                       altoOriginal, Gdiplus::UnitPixel, &bordes);
    graficos.Flush(Gdiplus::FlushIntentionSync);
    return pixeles;
}

// Over the key colour a pixel is all or nothing: a blend would leave a fringe of that colour.
uint32_t Mezcla(uint32_t arriba, uint32_t abajo, std::optional<uint32_t> clave) {
    const uint32_t alfa = arriba >> 24;
    if (abajo == clave) return alfa < 128 ? abajo : arriba & kSinAlfa;
    uint32_t mezcla = 0;
    for (const int canal : {0, 8, 16}) {
        const uint32_t suma =
            (arriba >> canal & 255) * alfa + (abajo >> canal & 255) * (255 - alfa);
        mezcla |= (suma + 127) / 255 << canal;
    }
    return mezcla;
}

}  // namespace

Imagenes::Pixeles Imagenes::De(const std::string& nombre, Tamano tamano) {
    const auto llave = std::tuple(nombre, tamano.ancho, tamano.alto);
    if (const auto guardada = guardadas_.find(llave); guardada != guardadas_.end()) {
        return guardada->second;
    }
    const auto png = RecursoDelPrograma("IMAGENES", nombre);
    if (!png) return nullptr;
    auto pixeles =
        std::make_shared<const std::vector<uint32_t>>(Decodifica(*png, tamano.ancho, tamano.alto));
    if (tamano.ancho * tamano.alto <= kPixelesGuardables) guardadas_.emplace(llave, pixeles);
    return pixeles;
}

Lienzo::Lienzo(Tamano tamano, Color fondo, bool fondoTransparente, Imagenes& imagenes)
    : tamano_(tamano),
      imagenes_(imagenes),
      clave_(fondoTransparente ? std::optional(PixelDe(fondo)) : std::nullopt),
      mapa_(CreaMapa()),
      dc_(CreateCompatibleDC(nullptr)),
      seleccion_(dc_.get(), mapa_.get()) {
    Rellena({0, 0, tamano.ancho, tamano.alto}, fondo);
}

Dueno<HBITMAP, DeleteObject> Lienzo::CreaMapa() {
    const BITMAPINFO formato{{.biSize = sizeof(BITMAPINFOHEADER),
                              .biWidth = tamano_.ancho,
                              .biHeight = -tamano_.alto,
                              .biPlanes = 1,
                              .biBitCount = 32}};
    return Dueno<HBITMAP, DeleteObject>(CreateDIBSection(
        nullptr, &formato, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixeles_), nullptr, 0));
}

void Lienzo::Rellena(const Rectangulo& area, Color color) {
    const RECT rect = RectDe(area);
    SetDCBrushColor(dc_.get(), color);
    FillRect(dc_.get(), &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Lienzo::DibujaImagen(const std::string& nombre, const Rectangulo& area) {
    if (nombre.empty() || !pixeles_ || area.ancho <= 0 || area.alto <= 0) return;
    const Imagenes::Pixeles pixeles = imagenes_.De(nombre, {area.ancho, area.alto});
    if (!pixeles) return;
    const std::vector<uint32_t>& imagen = *pixeles;
    GdiFlush();
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.alto, tamano_.alto); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.ancho, tamano_.ancho); ++x) {
            uint32_t& pixel = pixeles_[y * tamano_.ancho + x];
            pixel =
                Mezcla(imagen[(y - area.y) * area.ancho + x - area.x], pixel & kSinAlfa, clave_);
        }
    }
}

void Lienzo::DibujaEtiqueta(const Control& etiqueta) {
    const TextoAjustado ajustado =
        Ajusta(etiqueta.texto, etiqueta.fuente, {etiqueta.area.ancho, etiqueta.area.alto});
    const Seleccion letra(dc_.get(), ajustado.letra.get());
    SetBkMode(dc_.get(), TRANSPARENT);
    SetTextColor(dc_.get(), etiqueta.colorDeTexto);
    RECT rect = RectDe(etiqueta.area);
    DrawTextW(dc_.get(), ajustado.texto.c_str(), -1, &rect,
              kTextoEnLineas | (etiqueta.alineacion == Alineacion::Centro ? DT_CENTER : DT_LEFT));
}

Color Lienzo::ColorEn(POINT punto) const { return GetPixel(dc_.get(), punto.x, punto.y); }

void Lienzo::Pinta(HWND ventana, POINT origen) const {
    PAINTSTRUCT pintura;
    const HDC pantalla = BeginPaint(ventana, &pintura);
    const auto [izquierda, arriba, derecha, abajo] = pintura.rcPaint;
    BitBlt(pantalla, izquierda, arriba, derecha - izquierda, abajo - arriba, dc_.get(),
           origen.x + izquierda, origen.y + arriba, SRCCOPY);
    EndPaint(ventana, &pintura);
}

}  // namespace velmora
