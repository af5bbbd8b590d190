// A hyperlink added to a picture.
#include "spreadsheet/grading/reglas.h"

namespace velmora::excel {
namespace {

// Bound to VinculoACorreo by the rules at the end of the file. `direccion` goes without its
// "mailto:" prefix, which the check adds itself.
struct CorreoPedido {
    std::string hoja;
    std::string direccion;
};

// Any hyperlink of the sheet will do, even one on a cell.
Veredicto VinculoACorreo(Revision& r, const CorreoPedido& pedido) {
    const Objeto hoja = r.App("Sheets", pedido.hoja);
    hoja("Select");
    if (hoja("Shapes")("Count") == 0) {
        return Falla("No existe un gráfico en el libro por lo tanto esta pregunta no se evalúa");
    }
    hoja("Shapes", "Picture 2")("Select");

    const Objeto vinculos = hoja("Hyperlinks");
    const int cuantos = vinculos("Count");
    if (cuantos == 0) return NoResuelto();
    // Declared outside the loop so that, when no link matches, the failure message can quote the
    // last address read.
    std::string direccion;
    for (int i = 1; i <= cuantos; ++i) {
        direccion = vinculos("Item", i)("Address").Texto();
        // Excel keeps the scheme in the address of a mail link, so it is put before the requested
        // one. Case is ignored, and one match is enough however many other links there are.
        if (IgualesSinCaja(direccion, "mailto:" + pedido.direccion)) return Resuelto();
    }
    return Falla("El hipervínculo agregado ({}) no es el solicitado. ",
                 Quita(direccion, "mailto:"));
}

// Only error 1004 says that a shape has no hyperlink; after any other, its address will tell.
bool HayImagenConVinculo(const Objeto& formas, int vinculos) {
    bool hallada = false;
    for (int i = 1; i <= vinculos; ++i) {
        // Fresh for each item: a read that fails leaves it empty, so it cannot match by the name
        // of the shape before.
        std::string nombre;
        const auto error =
            Intenta([&] { nombre = Mayusculas(formas("Item", i)("Hyperlink")("Shape")("Name")); });
        if (error && error->Numero() == kErrorDeAplicacion) return false;
        if (error || Contiene(nombre, "PICTURE")) hallada = true;
    }
    return hallada;
}

// Accepts exactly one shape on the sheet. None, two or more are reported before the links are
// counted, so the address read at the end can only belong to that single shape.
Veredicto VinculoAPaginaWeb(Revision& r) {
    const Objeto hoja = r.App("Sheets", 1);
    const int imagenes = hoja("Shapes")("Count");
    if (imagenes == 0) return Falla("Eliminó la imagen del archivo.");
    if (imagenes == 2) return Falla("Agregó otra imagen al archivo");
    if (imagenes > 2) return Falla("Agregó {} imágenes al archivo", imagenes - 1);
    const int vinculos = hoja("Hyperlinks")("Count");
    if (vinculos == 0) return NoResuelto();

    const Objeto formas = r.App("ActiveSheet")("Shapes");
    if (!HayImagenConVinculo(formas, vinculos)) {
        return Falla("No agregó un hipervínculo a la imagen solicitada. ");
    }
    const std::string direccion = formas("Item", 1)("Hyperlink")("Address");
    if (Mayusculas(direccion) == "HTTP://WWW.MIRAVALLE.EXAMPLE/") return Resuelto();
    const std::string sitio = Quita(direccion, "http://");
    return Falla("El hipervínculo agregado ({}) no es el solicitado",
                 Izquierda(sitio, Largo(sitio) - 1));  // Without the slash that Excel adds.
}

}  // namespace

Reglas ReglasDeHipervinculos() {
    return {
        {18, Con(VinculoACorreo, {"Nómina", "nominas@tarango.example"})},
        {39, Con(VinculoACorreo, {"Hoja1", "ventas@miravalle.example"})},
        {46, VinculoAPaginaWeb},
    };
}

}  // namespace velmora::excel
