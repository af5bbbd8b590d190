/*
 * Drives the PDF component by member name, with positional and named arguments, and looks for the
 * expected operators in the bytes it writes. The fixture creates a document, registers a font as
 * F2 and opens a page, on which a case then draws. The result is read through Bytes, which has to
 * call PDFClose before it fetches the file from the fake store.
 */
#include <doctest/doctest.h>

#include "pdf/componente.h"
#include "pdf/documento.h"
#include "tests/fakes/archivos_falsos.h"

namespace velmora::pdf {
namespace {

constexpr char kRuta[] = R"(C:\a.pdf)";

// A JPEG as far as its frame header: 3 by 2 pixels, in colour.
const Binario kJpeg{
    {"\xFF\xD8\xFF\xE0\x00\x04..\xFF\xC0\x00\x11\x08\x00\x02\x00\x03\x03.........", 27}};

struct Imprenta {
    Imprenta() {
        pdf("PDFCreate", Arg("cFileName", kRuta));
        pdf("Fonts")("Add", "F2", FuenteBase::Helvetica, 2);
        pdf("NewPage", 0);
    }

    std::string Bytes() {
        pdf("PDFClose");
        return archivos.Lee(kRuta);
    }

    // Members are built in this order and destroyed in reverse, so the store and mostrado outlive
    // the component that uses them.
    Averias averias;
    ArchivosFalsos archivos{averias};
    std::string mostrado;
    Objeto pdf = CreaComponente(archivos, [this](const std::string& ruta) { mostrado = ruta; });
};

TEST_CASE_FIXTURE(Imprenta, "a PDF text is placed by the real widths of its letters") {
    // "Wí" is 944 + 278 thousandths wide.
    const struct {
        Horizontal alineacion;
        double ancho;
        const char* operadores;
    } casos[] = {
        {hLeft, 100, "10 Tf 1 0 0 rg 50 733.82 Td"},
        {hRight, 100, "10 Tf 1 0 0 rg 137.78 733.82 Td"},
        {hCenter, 100, "10 Tf 1 0 0 rg 93.89 733.82 Td"},
        {hRight, 6.11, "5 Tf 1 0 0 rg 50 737.41 Td"},
    };
    // The baseline is 841 - 100 - 0.718 × size, or 733.82 at 10 points. The text is 12.22 wide
    // there, so right alignment starts at 50 + 100 - 12.22 = 137.78. A box of 6.11 halves the font
    // to 5.
    for (const auto& caso : casos) {
        pdf("WTextBox", 100, 50, 10, caso.ancho, "Wí", "F2", 10, caso.alineacion,
            Arg("TextColor", 255));
        CAPTURE(caso.operadores);
        CHECK(Bytes().find(caso.operadores + std::string(" (W\xED) Tj")) != std::string::npos);
    }
}

TEST_CASE_FIXTURE(Imprenta, "a name cannot break out of its PDF string") {
    // Brackets and the backslash gain a backslash, and the carriage return becomes a space.
    pdf("WTextBox", 0, 0, 10, 500, "a) Tj (\\\r", "F2", 10);
    CHECK(Bytes().find(R"((a\) Tj \(\\ ) Tj)") != std::string::npos);
}

TEST_CASE_FIXTURE(Imprenta, "a PDF picture stands on its Top") {
    pdf("LoadImage", kJpeg, "Logo", false, false);
    pdf("WImage", 130, 169, 98.5, 256, "Logo", 0);
    const std::string bytes = Bytes();
    CHECK(bytes.find("/Width 3 /Height 2 /ColorSpace /DeviceRGB") != std::string::npos);
    // The last two numbers place the lower left corner: 841 - 130 = 711.
    CHECK(bytes.find("256 0 0 98.5 169 711 cm") != std::string::npos);
    pdf("Show");
    CHECK(mostrado == kRuta);
}

TEST_CASE_FIXTURE(Imprenta, "the PDF component refuses what it cannot do") {
    // Gives 0 when the call succeeds.
    const auto error = [&](const char* miembro, const auto&... argumentos) {
        return Intenta([&] { pdf(miembro, argumentos...); }).value_or(Error(0)).Numero();
    };
    CHECK(error("LoadImage", Binario{kJpeg.bytes.substr(0, 14)}, "Logo") == kArgumentoNoValido);
    CHECK(error("WImage", 1, 1, 1, 1, "Ninguna") == kArgumentoNoValido);
    CHECK(error("WTextBox", 0, 0, 10, 99, "a", "F9", 10) == kArgumentoNoValido);
    CHECK(error("WTextBox", 0, 0, 10, 99, "a", "F2", 10, Arg("Border", 1)) == kArgumentoNoValido);
    // No PDFClose has run yet, so there is no file to show.
    CHECK(error("Show") == kArchivoNoEncontrado);
    archivos.soloLectura = {"C:"};
    CHECK(error("PDFClose") != 0);
}

}  // namespace
}  // namespace velmora::pdf
