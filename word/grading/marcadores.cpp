// Bookmarks, and the form field that brings its own.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

Objeto SeleccionaMarcador(const Objeto& app, const std::string& nombre) {
    const Objeto seleccion = IrAMarcador(app, nombre);
    seleccion("Find")("ClearFormatting");
    return seleccion;
}

// Word names the bookmark of a form field after its kind: "Casilla1", "Texto1".
Veredicto SegunElCampoDeFormulario(const Objeto& app) {
    const Objeto marcadores = app("ActiveDocument")("Bookmarks");
    const int cuantos = marcadores("Count");
    if (cuantos == 0) return NoResuelto();
    if (cuantos > 1) return Falla("Agregó marcadores al documento. ");
    const std::string nombre = marcadores("Item", 1)("Name");
    if (!Contiene(nombre, "Casilla")) {
        return Falla(
            "El tipo de campo de formulario insetado no corresponde a una Casilla de "
            "verificación. ");
    }
    const Objeto campos = SeleccionaMarcador(app, nombre)("FormFields");
    if (campos("Count") == 0) return NoResuelto();
    if (campos("Item", 1)("Type") == wdFieldFormCheckBox) return Resuelto();
    return Falla("El campo que insertó no corresponde a una casilla de verificación. ");
}

Veredicto CasillaDeVerificacion(Revision& r) {
    Veredicto veredicto = NoResuelto();
    const auto error = Intenta([&] { veredicto = SegunElCampoDeFormulario(r.App); });
    if (error && error->Numero() == kMarcadorInexistente) return Falla("Error 5101");
    if (error) r.Registra(*error);
    return veredicto;
}

Veredicto MarcadorAnteElTitulo(Revision& r) {
    const std::string titulo = "SU GRUPO";
    const Objeto marcadores = r.App("ActiveDocument")("Bookmarks");
    if (marcadores("Count") == 0) return NoResuelto();
    if (!marcadores("Exists", "Marca1").Logico()) {
        return Falla("No existe un marcador con el nombre Marca1. ");
    }
    const Objeto seleccion = SeleccionaMarcador(r.App, "Marca1");
    const std::string marcado = Mayusculas(seleccion("Text"));
    // An insertion point reads as one character.
    if (Largo(marcado) == 1) {
        Extiende(seleccion, wdCharacter, Largo(titulo));
        if (Mayusculas(seleccion("Text")) == titulo) return Resuelto();
        return Falla("No insertó el marcador a la izquierda del título Su grupo");
    }
    // The whole title, with its paragraph mark.
    if (Largo(marcado) == Largo(titulo) + 1) {
        if (marcado.starts_with(titulo)) return Resuelto();
        return Falla("No insertó el marcador en la posición correcta. ");
    }
    return Falla("No insertó el marcador al inicio del título Su grupo ");
}

Veredicto TresMarcadores(Revision& r) {
    const Objeto marcadores = r.App("ActiveDocument")("Bookmarks");
    const int cuantos = marcadores("Count");
    if (cuantos == 0) return NoResuelto();
    if (cuantos > 3) return Falla("Agregó más de tres marcadores. ");

    std::vector<std::string> nombres;
    for (const Valor& marcador : marcadores.Elementos()) {
        const std::string nombre = marcador("Name");
        nombres.push_back(cuantos == 3 ? Mayusculas(nombre) : nombre);
    }
    std::string faltan;
    for (const char* nombre : {"UNO", "DOS", "TRES"}) {
        if (!EsUnoDe(nombre, nombres)) faltan += Formato("Faltó el marcador {}. ", nombre);
    }
    if (!faltan.empty()) return Falla(faltan);

    for (const auto& [nombre, inicio] : {std::pair{"UNO", 11}, {"DOS", 8805}}) {
        if (marcadores("Item", nombre)("Start") != inicio) {
            return Falla(
                "No estableció el marcador {} en la posición correcta. La revisión se suspendió.",
                nombre);
        }
    }
    if (marcadores("Item", "TRES")("Start") == 14792) return Resuelto();
    return Falla("No estableció el marcador TRES en la posición correcta. ");
}

}  // namespace

Reglas ReglasDeMarcadores() {
    return {
        {39, CasillaDeVerificacion},
        {40, MarcadorAnteElTitulo},
        {46, TresMarcadores},
    };
}

}  // namespace velmora::word
