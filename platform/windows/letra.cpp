#include "platform/windows/letra.h"

#include <cmath>

namespace velmora {
namespace {

// The designs are in pixels, so their letters must not grow with the screen's dots per inch.
constexpr double kPixelesPorPunto = 96.0 / 72;
constexpr double kPuntosPorOmision = 9.75;
constexpr int kAlturaMinima = 7;
constexpr std::wstring_view kHuecoLargo = L"     ";

// Compact faces, which fit where Berlin Sans FB and Arial Narrow do.
constexpr const wchar_t* kSustitutas[] = {L"Calibri", L"Carlito"};

using ContextoDeMedida = Dueno<HDC, DeleteDC>;

int CALLBACK AlEncontrarFamilia(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM encontrada) {
    *reinterpret_cast<bool*>(encontrada) = true;
    return 0;
}

bool EstaInstalada(const std::wstring& familia) {
    const ContextoDeMedida dc(CreateCompatibleDC(nullptr));
    bool encontrada = false;
    EnumFontFamiliesW(dc.get(), familia.c_str(), AlEncontrarFamilia,
                      reinterpret_cast<LPARAM>(&encontrada));
    return encontrada;
}

std::wstring FamiliaDe(const Fuente& fuente) {
    const std::wstring pedida = Ancho(fuente.nombre);
    if (!pedida.empty() && EstaInstalada(pedida)) return pedida;
    for (const wchar_t* sustituta : kSustitutas) {
        if (EstaInstalada(sustituta)) return sustituta;
    }
    return L"Tahoma";
}

LOGFONTW Describe(const Fuente& fuente) {
    const double puntos = fuente.puntos > 0 ? fuente.puntos : kPuntosPorOmision;
    LOGFONTW descripcion{.lfHeight = -std::lround(puntos * kPixelesPorPunto),
                         .lfWeight = fuente.negrita ? FW_BOLD : FW_NORMAL,
                         .lfCharSet = DEFAULT_CHARSET,
                         .lfQuality = CLEARTYPE_QUALITY};
    FamiliaDe(fuente).copy(descripcion.lfFaceName, LF_FACESIZE - 1);
    return descripcion;
}

bool Cabe(const TextoAjustado& ajustado, Tamano espacio) {
    const ContextoDeMedida dc(CreateCompatibleDC(nullptr));
    const Seleccion letra(dc.get(), ajustado.letra.get());
    RECT ocupado{0, 0, espacio.ancho, 0};
    DrawTextW(dc.get(), ajustado.texto.c_str(), -1, &ocupado, kTextoEnLineas | DT_CALCRECT);
    return ocupado.right <= espacio.ancho && ocupado.bottom <= espacio.alto;
}

}  // namespace

Letra CreaLetra(const Fuente& fuente) {
    const LOGFONTW descripcion = Describe(fuente);
    return Letra(CreateFontIndirectW(&descripcion));
}

TextoAjustado Ajusta(const std::string& texto, const Fuente& fuente, Tamano espacio) {
    for (LOGFONTW descripcion = Describe(fuente);; ++descripcion.lfHeight) {
        TextoAjustado ajustado{Ancho(texto), Letra(CreateFontIndirectW(&descripcion))};
        while (!Cabe(ajustado, espacio) && ajustado.texto.find(kHuecoLargo) != std::wstring::npos) {
            ajustado.texto.erase(ajustado.texto.rfind(kHuecoLargo), 1);
        }
        if (Cabe(ajustado, espacio) || -descripcion.lfHeight <= kAlturaMinima) return ajustado;
    }
}

}  // namespace velmora
