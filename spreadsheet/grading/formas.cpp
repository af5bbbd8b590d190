// Pictures and drawing shapes. Every measure is in points.
#include "engine/constantes_office.h"
#include "spreadsheet/grading/reglas.h"

namespace velmora::excel {
namespace {

constexpr char kImagen[] = "Picture 2";

Objeto Formas(Revision& r) { return r.App("ActiveSheet")("Shapes"); }

struct Tamano {
    double ancho;
    double alto;
};

// Measures whatever is selected, so the caller has to select the picture first.
Tamano TamanoDeLaSeleccion(Revision& r) {
    const Objeto formas = r.App("Selection")("ShapeRange");
    return {formas("Width"), formas("Height")};
}

// Gives two verdicts, the height noted and the width returned, both from the same measurement.
Veredicto ImagenDeTresCentimetros(Revision& r) {
    Formas(r)("Item", kImagen)("Select");
    const auto [ancho, alto] = TamanoDeLaSeleccion(r);
    // The picture starts at 42 by 61.5 points. If both are unchanged, neither side was attempted;
    // if one has changed, the other is judged like any other size.
    const bool intacta = ancho == 42 && alto == 61.5;
    const auto revisa = [intacta](double medida, const char* lado) {
        if (intacta) return NoResuelto();
        // 3 cm are 3 / 2.54 * 72 = 85.04 points. The limits leave room for rounding and are
        // themselves excluded.
        if (medida > 82.5 && medida < 86.5) return Resuelto();
        return Falla("No estableció el {} de la imagen a 3 cm. ", lado);
    };
    r.Anota(revisa(alto, "alto"));
    return revisa(ancho, "ancho");
}

// The picture is known by its size.
Veredicto ImagenEnH2(Revision& r) {
    const Veredicto otraImagen = Falla("La imagen insertada no es la solicitada. ");
    r.App("Sheets", "AGENTES")("Select");
    const Objeto formas = Formas(r);
    if (formas("Count") == 0) return NoResuelto();

    // Shapes count from 1, and the first one is taken as the inserted picture.
    const Objeto forma = formas("Item", 1);
    forma("Select");
    if (!Mayusculas(forma("Name")).starts_with("PICTURE")) return otraImagen;
    const double arriba = r.App("Selection")("Top");
    // The top edge decides the row: 15 is accepted, 40 no longer is.
    if (arriba < 15 || arriba >= 40) return Falla("No colocó la imagen en la celda H2. ");
    return forma("Width") == "86.25" && forma("Height") == "142.5" ? Resuelto() : otraImagen;
}

// Checks one end of the connector by the name of the shape that it touches, and returns an empty
// string if it is the right one. The name asked for must be given in upper case.
std::string FallaDeExtremo(const Objeto& forma, const char* lado, const char* nombrePedido,
                           const char* textoPedido) {
    if (Mayusculas(forma("Name")) == nombrePedido) return "";
    std::string texto;
    // The text serves the message alone. If the shape cannot give one, texto stays empty and the
    // fault is still reported.
    Intenta([&] { texto = forma("TextFrame2")("TextRange").Texto(); });
    return Formato(
        "El extremo {} del conector esta ligado a la forma ('{}') en lugar de la forma '{}'. ",
        lado, texto, textoPedido);
}

// Works in three stages: the figure must be a connector, both its ends must be attached, and then
// its kind, weight and end shapes are judged together. The first two stop the check, since the
// later questions make no sense without them.
Veredicto FlechaDeAprobacion(const Objeto& flecha) {
    const Veredicto sinConexion =
        Falla("El conector que agregó no tiene ninguna conexión con los objetos especificados.");
    Objeto conector;
    bool conectada = false;
    // Intenta gives a true value when the block fails. A shape that is no connector cannot answer
    // these questions, so the failure itself is the evidence.
    if (Intenta([&] {
            conector = flecha("ConnectorFormat");
            conectada = conector("BeginConnected").Logico() && conector("EndConnected").Logico();
        })) {
        return Falla("La figura que agregó no corresponde a un conector.");
    }
    // One loose end is enough to count as not connected.
    if (!conectada) return sinConexion;

    std::string fallas;
    const auto error = Intenta([&] {
        const std::string nombre = Mayusculas(flecha("Name"));
        // Excel names a new shape in the language of its interface, so the English and the Spanish
        // name are both accepted.
        if (!Contiene(nombre, "STRAIGHT ARROW CONNECTOR") &&
            !Contiene(nombre, "CONECTOR RECTO DE FLECHA")) {
            fallas += "El conector que agrego no corresponde a una línea de flecha recta. ";
        }
        if (const Valor grosor = flecha("Line")("Weight"); grosor != 3) {
            fallas += Formato(
                "Establecio un ancho para el conector de ('{}' Pts.) en lugar de 3 Pts.)", grosor);
        }
        fallas += FallaDeExtremo(conector("BeginConnectedShape"), "izquierdo",
                                 "9 FLOWCHART: DECISION", "Le gusta el diseño al cliente?");
        fallas += FallaDeExtremo(conector("EndConnectedShape"), "derecho",
                                 "10 FLOWCHART: CONNECTOR", "El diseño es aprobado");
    });
    // An error halfway leaves the later checks undone. Faults found before it are reported;
    // without them the result is sinConexion, because an empty list here would not prove success.
    return error && fallas.empty() ? sinConexion : SegunFallas(fallas);
}

// The sheet starts with 17 shapes, and their number tells what was done: 17 is untouched, 18 is
// one added, more or fewer cannot be judged. A new shape goes on top of the others, so it is the
// last item, number 18.
Veredicto ConectorDelDiagrama(Revision& r) {
    constexpr int kFormasDelDiagrama = 17;
    const Objeto formas = Formas(r);
    const int cuantas = formas("Count");
    if (cuantas == kFormasDelDiagrama) return NoResuelto();
    if (cuantas == kFormasDelDiagrama + 1) return FlechaDeAprobacion(formas("Item", cuantas));
    if (cuantas > kFormasDelDiagrama) {
        return Falla(
            "Existen más objetos de los esperados en la hoja de cálculo, por lo tanto este "
            "ejercicio no se evalúa.");
    }
    return Falla(
        "Se eliminarón {} objetos de la hoja de cálculo, por lo tanto este ejercicio no se evalúa.",
        cuantas == 0 ? "todos los" : "algunos");
}

// Gives the name that the messages show for a bevel.
std::string Efecto3D(int bisel) {
    // By MsoBevelType, from 1.
    constexpr const char* kBiseles[] = {"Sin efecto 3D",
                                        "Bajorrelieve medio",
                                        "Círculo",
                                        "Pendiente",
                                        "Cruz",
                                        "Ángulo",
                                        "Redondo suave",
                                        "Convexo",
                                        "Inclinación especial",
                                        "Ángulos",
                                        "Microsurco",
                                        "Borde grueso",
                                        "Art Decó"};
    if (bisel == msoBevelTypeMixed) return "Efecto 3D mezclado";
    // The types count from 1 and the array from 0, so 5 reads kBiseles[4], "Cruz". A number
    // outside the list gives an empty name instead of reading past the array.
    return bisel >= 1 && bisel <= std::ssize(kBiseles) ? kBiseles[bisel - 1] : "";
}

Veredicto BiselEnCruz(Revision& r) {
    const Objeto formas = Formas(r);
    const int cuantas = formas("Count");
    if (cuantas == 0) {
        return Falla(
            "No existe ninguna imagen en el libro de trabajo actual, por lo tanto este ejercicio "
            "no se evalúa.");
    }
    if (cuantas > 1) {
        return Falla(
            "Existen {} imagenes en el libro de trabajo actual, por lo tanto este ejercicio no se "
            "evalúa.",
            cuantas);
    }

    const Objeto relieve = formas("Item", 1)("ThreeD");
    const int superior = relieve("BevelTopType");
    const int inferior = relieve("BevelBottomType");
    // No bevel on either side is the starting state, so it must be told apart before the missing
    // cross counts as a fault.
    if (superior == msoBevelNone && inferior == msoBevelNone) return NoResuelto();
    std::string fallas;
    if (superior != msoBevelCross) {
        fallas += Formato(
            "El tipo de efecto 3D ({}) que aplicó a la parte superior de la imagen no corresponde "
            "con el solicitado denominado CRUZ. ",
            Efecto3D(superior));
    }
    // The bottom has to stay plain: a cross on both sides still gives one fault.
    if (inferior != msoBevelNone) {
        fallas += Formato(
            "Aplicó el efecto 3D ({}) a la parte inferior de la imagen y no debería tener "
            "ninguno. ",
            Efecto3D(inferior));
    }
    return SegunFallas(fallas);
}

Veredicto TamanoRestablecido(Revision& r) {
    const Objeto formas = Formas(r);
    const int cuantas = formas("Count");
    if (cuantas == 0) {
        return Falla(
            "No hay imagenes en la hoja de calculo, por lo que el ejercicio no se puede evaluar. ");
    }
    if (cuantas > 1) {
        return Falla(
            "Hay ({}) imágenes en la hoja de calculo, deberia existir solo una, por lo tanto, el "
            "ejercicio no se puede evaluar. ",
            cuantas);
    }
    // The single shape may be a replacement. Selecting by name fails if the original is gone, and
    // the measuring below needs the selection anyway.
    if (Intenta([&] { formas("Item", kImagen)("Select"); })) {
        return Falla(
            "La imagen original fué eliminada por lo tanto el ejeccicio no se puede evaluar. ");
    }

    const auto [ancho, alto] = TamanoDeLaSeleccion(r);
    // A narrow range instead of exact numbers, as a restored size need not come back to the same
    // fraction.
    if (alto > 144 && alto < 145 && ancho > 86 && ancho < 87) return Resuelto();
    // The reduced size that the item starts with.
    if (alto == 33 && ancho == 42) return NoResuelto();
    return Falla("El tamaño de la imagen no coincide con su tamaño original. ");
}

struct Marca {
    const char* celda;
    const char* arriba;
};

// The entries stand in the order in which the circles are numbered on the sheet: FallasDeMarca
// compares circle 1 with C3, circle 2 with C6, and so on. Changing the order would fail correct
// circles.
constexpr Marca kMarcas[] = {
    {"C3", "83.25"}, {"C6", "98.25"}, {"C15", "188.25"}, {"C17", "263.25"}};

// The number counts from 1 and must not exceed the size of kMarcas; the caller checks that before
// each call.
std::string FallasDeMarca(const Objeto& forma, int numero) {
    const Marca& marca = kMarcas[numero - 1];
    const int figura = forma("AutoShapeType");
    std::string fallas;
    if (figura != msoShapeOval) {
        fallas += Formato(
            "El círculo {} no corresponde a una Marca de dato no válido. Se suspendió el "
            "análisis. ",
            numero);
    }
    // A shape of mixed type has already been faulted above for not being an oval, so its position
    // adds no second message.
    if (figura != msoShapeMixed && forma("Top") != marca.arriba) {
        fallas +=
            Formato("La celda {} no tiene una Marca de dato no válido. Se suspendió el análisis.",
                    marca.celda);
    }
    return fallas;
}

Veredicto DatosNoValidosRodeados(Revision& r) {
    constexpr int kCirculos = std::size(kMarcas);
    const Veredicto otroNumero = Falla("El número de círculos no es el esperado. ");
    const Objeto formas = Formas(r);
    const int cuantas = formas("Count");
    if (cuantas == 0) return NoResuelto();
    // Four circles, or four and one drop-down arrow. The loop then finds out which case it is.
    if (cuantas != kCirculos && cuantas != kCirculos + 1) return otroNumero;

    // A cell's drop-down arrow counts as a shape, of mixed type; one such is overlooked.
    bool pasoUnaPorAlto = false;
    int circulos = 0;
    for (int i = 1; i <= cuantas; ++i) {
        const Objeto forma = formas("Item", i);
        if (!pasoUnaPorAlto && forma("AutoShapeType") == msoShapeMixed) {
            pasoUnaPorAlto = true;
            continue;
        }
        // With five shapes and no arrow, the fifth ends here, before it could index past kMarcas.
        if (++circulos > kCirculos) return otroNumero;
        if (auto fallas = FallasDeMarca(forma, circulos); !fallas.empty()) return Falla(fallas);
    }
    // Four shapes of which one is an arrow leave 3 circles, which is not enough.
    return circulos == kCirculos ? Resuelto() : otroNumero;
}

Veredicto ImagenesAgrupadas(Revision& r) {
    const Objeto formas = Formas(r);
    const int cuantas = formas("Count");
    // Two shapes mean that the pictures are still apart, since grouping them leaves one.
    if (cuantas == 2) return NoResuelto();
    if (cuantas == 0) {
        return Falla(
            "No existe ninguna imagen en el libro de trabajo actual. Se suspendió el análisis. ");
    }
    if (cuantas > 2) {
        return Falla("Existen ({}) imagenes por lo tanto este inciso no se evalúa. ", cuantas);
    }

    const Objeto grupo = formas("Item", 1);
    // A single shape that is no group can be what remains after the other picture was deleted.
    if (grupo("Type") != msoGroup) return Falla("No agrupó las imágenes. ");
    // Counts the members of the group, as the sheet itself now shows one shape.
    const int agrupadas = grupo("GroupItems")("Count");
    if (agrupadas == 2) return Resuelto();
    return Falla("El objeto agrupado contiene más de 2 imágenes ({}). ", agrupadas);
}

}  // namespace

// Item 6 has the 2 because its function notes one verdict and returns another.
Reglas ReglasDeFormas() {
    return {
        {6, ImagenDeTresCentimetros, 2}, {19, ImagenEnH2},
        {55, ConectorDelDiagrama},       {75, BiselEnCruz},
        {83, TamanoRestablecido},        {85, DatosNoValidosRodeados},
        {86, ImagenesAgrupadas},
    };
}

}  // namespace velmora::excel
