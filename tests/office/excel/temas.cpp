// A workbook's theme colours, as far as a table's stripes show them: through the first accent.
#include "tests/office/comun.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// The accent a ThemeColorScheme holds until Load replaces it. The low byte is red, as in Excel's
// Color values.
constexpr int kAcentoDeOffice = 0xBD814F;

// By the name of the scheme's file.
const PorNombre<int> kAcentos = {
    {"Apex", 0x66B9CE},    {"Aspect", 0x097FF0}, {"Civic", 0x4963D1},   {"Concourse", 0xBFA22D},
    {"Equity", 0x1748D3},  {"Flow", 0xC66F0F},   {"Foundry", 0x76A372}, {"Grayscale", 0xDDDDDD},
    {"Median", 0xD2B694},  {"Metro", 0x3BD17F},  {"Module", 0x00ADF0},  {"Opulent", 0x683DB8},
    {"Oriel", 0x3786FE},   {"Origin", 0xA37C72}, {"Paper", 0x92B5A5},   {"Solstice", 0xA79138},
    {"Technic", 0xB0A06E}, {"Trek", 0x2EA2F0},   {"Urban", 0x8A5453},   {"Verve", 0x8C38FF},
};

// The file is never opened. Its folder must be Office's own, whatever the case of the letters, and
// its name without ".xml" must be in kAcentos. Either failure throws before _acento is written, so
// the former accent stays.
void CargaColores(Nodo& colores, const Llamada& llamada) {
    const std::string ruta = llamada["FileName"];
    const std::string carpeta = CarpetaDe(kCarpetaDeOffice) + R"(\Document Themes 14\Theme Colors)";
    const auto acento = kAcentos.find(Quita(NombreDe(ruta), ".xml"));
    if (!IgualesSinCaja(CarpetaDe(ruta), carpeta) || acento == kAcentos.end()) {
        throw Error(kErrorDeAplicacion, Formato("No se encontró '{}'.", ruta));
    }
    colores["_acento"] = acento->second;
}

// Four fifths of the way to white.
double Aclarado(int color) {
    int claro = 0;
    // Works on one byte at a time, cutting its distance to 0xFF to a fifth in whole numbers. For
    // 0x4F the distance is 176, a fifth is 35 and the result 220, or 0xDC; 0xBD814F as a whole
    // becomes 0xF2E6DC.
    for (const int bits : {0, 8, 16}) claro |= (0xFF - (0xFF - (color >> bits & 0xFF)) / 5) << bits;
    return claro;
}

Valor ElementoDeEstilo(Nodo& estilo, const Llamada& llamada) {
    const auto elemento = estilo.Vista("TableStyleElement");
    if (llamada["Index"] == xlRowStripe1) {
        Nodo& colores = LibroDe(estilo).Hijo("Theme").Hijo("ThemeColorScheme");
        (*elemento)["HasFormat"] = true;
        // Computed on each call from the workbook's current accent, so a scheme loaded later shows
        // the next time the stripe is asked for.
        elemento->Hijo("Interior").Ref().Pon("Color", Aclarado(colores["_acento"]));
    }
    return elemento->Ref();
}

}  // namespace

void DefineTemas(Modelo& modelo) {
    modelo["Workbook"].Hijo("Theme", "OfficeTheme");
    modelo["OfficeTheme"].Hijo("ThemeColorScheme", "ThemeColorScheme");
    modelo["ThemeColorScheme"]
        .Constantes({{"_acento", kAcentoDeOffice}})
        .Orden("Load", {"FileName"}, CargaColores);

    // Condiciona wraps a member that already exists, so it has to follow Metodo.
    modelo["TableStyle"]
        .Metodo("TableStyleElements", {"Index"}, ElementoDeEstilo)
        .Condiciona(
            "TableStyleElements",
            [](Nodo& estilo) { return estilo["Name"] == "TableStyleMedium2"; },
            Error(kErrorInterno, "only the stripes of TableStyleMedium2 are imitated"));
    modelo["TableStyleElement"].Constantes({{"HasFormat", false}}).Hijo("Interior", "Interior");
}

}  // namespace velmora::office::excel
