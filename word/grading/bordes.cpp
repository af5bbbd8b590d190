// Borders and shading, of a paragraph or of a table.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Borders are also numbered from 1, and the last two are the diagonals.
int BordesRectos(const Objeto& bordes) { return bordes("Count").Entero() - 2; }

// Untouched while the first is hidden.
Veredicto TodosVisibles(const Objeto& bordes, const std::string& valor) {
    // The first border stands for the whole set: if it is hidden, nothing was attempted. One
    // hidden further on means that borders were applied but not on every side. With a count of 8
    // the loop covers 1 to 6.
    for (int i = 1, ultimo = BordesRectos(bordes); i <= ultimo; ++i) {
        if (bordes("Item", i)("Visible")) continue;
        if (i == 1) return NoResuelto();
        return Falla("El tipo de borde no corresponde con el valor {}. ", valor);
    }
    return Resuelto();
}

Veredicto BordeConSombra(Revision& r) {
    const Objeto lados = IrAMarcador(r.App, "primero")("Borders");
    // An incomplete or untouched set of borders is returned as it is, so width and shadow are
    // judged only once the straight borders are visible.
    if (const Veredicto v = TodosVisibles(lados, "TODOS"); !v.correcto) return v;
    const Objeto bordes = r.App("ActiveDocument")("Paragraphs")("First")("Borders");
    const int ancho = bordes("OutsideLineWidth");
    if (ancho != wdLineWidth600pt) {
        return Falla("El ancho establecido al borde ({})  no es de 6 pto. ", AnchoDeBorde(ancho));
    }
    if (bordes("Shadow") == true) return Resuelto();
    return Falla("El tipo de borde aplicado no corresponde al valor SOMBRA. ");
}

constexpr int kSinSombreado = -1;
// Word keeps a colour as blue, green, red from the highest byte down. So 0x602000 is red 0, green
// 32, blue 96, and 0x00C0FF below is red 255, green 192, blue 0.
constexpr int kAzulOscuro = 0x602000;
constexpr int kMarron = 0x00C0FF;  // As the messages call it. Word's palette says orange.

bool EsGrueso(const Objeto& borde, int color) {
    return borde("LineWidth") == wdLineWidth300pt && borde("Color") == color;
}

// Used only when the table has no shading, so it can't return a pass. It separates a table left
// alone from one that got its borders but not its background.
Veredicto BordesSinSombreado(const Objeto& bordes) {
    const int ultimo = BordesRectos(bordes);
    for (int i = 1; i < ultimo; ++i) {
        const Objeto borde = bordes("Item", i);
        if (EsGrueso(borde, kAzulOscuro) || EsGrueso(borde, wdColorDarkBlue)) continue;
        // A first border that is not thick and dark blue means nobody drew any. A later one means
        // that the job was left half done.
        return i == 1 ? NoResuelto() : Falla("No aplicó un borde a toda la tabla. ");
    }
    return Falla("No aplicó un color de fondo a la tabla. ");
}

Veredicto SombreadoYBordes(Revision& r) {
    const Objeto tablas = r.App("ActiveDocument")("Tables");
    const int total = tablas("Count");
    if (total == 0) {
        return Falla("Al no existir una tabla en el documento, esta pregunta no se calificó");
    }
    const Objeto tabla = tablas("Item", 1);
    tabla("Select");
    const Objeto bordes = r.App("Selection")("Borders");
    const int fondo = tabla("Shading")("BackgroundPatternColor");
    // The untouched case is considered only with a single table. If another was added, an unshaded
    // first table drops to the next check and fails for lack of yellow.
    if (total == 1 && fondo == kSinSombreado) return BordesSinSombreado(bordes);
    if (fondo != wdColorYellow) return Falla("No aplicó un sombreado amarillo a la Tabla. ");

    // The wdBorder constants are negative while the loop counts from 1. wdBorderHorizontal is -5,
    // so its opposite, 5, is the position to pass over.
    for (int i = 1, ultimo = BordesRectos(bordes); i <= ultimo; ++i) {
        // Word may report the inside horizontal border as mixed when it is not.
        if (i != -wdBorderHorizontal && !EsGrueso(bordes("Item", i), kAzulOscuro)) {
            return Falla("No aplicó un borde azul oscuro de tres puntos a toda la tabla. ");
        }
    }
    return Resuelto();
}

struct Trazo {
    int estilo;
    int ancho;
    int color;

    // Compares style, width and colour together, which lets EsElTrazoPedido match a whole stroke
    // at once.
    bool operator==(const Trazo&) const = default;
};

constexpr Trazo kTrazoPedido{wdLineStyleSingle, wdLineWidth100pt, kMarron};

// Word does not always report an inside border as it was drawn.
bool EsElTrazoPedido(int indice, const Trazo& trazo) {
    if (trazo == kTrazoPedido) return true;
    // The inside horizontal border also passes when its three readings come back undefined
    // together. If only one is undefined, it does not match.
    if (indice == wdBorderHorizontal && trazo == Trazo{wdUndefined, -1, wdUndefined}) return true;
    // The inside vertical border may also read as 0.75 points instead of 1, but its style and
    // colour must still be the requested ones.
    return indice == wdBorderVertical &&
           trazo == Trazo{wdLineStyleSingle, wdLineWidth075pt, kMarron};
}

// Gathers one sentence for each property that differs. A left border that is single and of the
// right colour but 0.75 points wide yields only the width sentence. The result is not empty for a
// stroke that EsElTrazoPedido has refused, since that stroke differs somewhere.
std::string FallasDelTrazo(const std::string& borde, const Trazo& trazo) {
    std::string fallas;
    if (trazo.estilo != kTrazoPedido.estilo) {
        fallas += Formato("El borde {} no corresponde al valor TODOS. ", borde);
    }
    if (trazo.ancho != kTrazoPedido.ancho) {
        fallas += Formato("El ancho del borde {} ({}) no es de 1 PUNTO. ", borde,
                          AnchoDeBorde(trazo.ancho));
    }
    if (trazo.color != kTrazoPedido.color) {
        fallas += Formato("El color del borde {} no es MARRÓN. ", borde);
    }
    return fallas;
}

Veredicto Suspende(const std::string& motivo) {
    // The reason is joined on directly, so callers must end it with a space.
    return Falla(motivo + "Se suspendió la revisión. ");
}

// Visibility goes first because it alone can say that the table was not touched. After it the
// checks stop at the first fault, which is why their messages add that the revision was suspended.
Veredicto Cuadricula(Revision& r) {
    constexpr std::pair<int, const char*> kBordes[] = {{wdBorderLeft, "izquierdo"},
                                                       {wdBorderRight, "derecho"},
                                                       {wdBorderTop, "superior"},
                                                       {wdBorderBottom, "inferior"},
                                                       {wdBorderHorizontal, "interior horizontal"},
                                                       {wdBorderVertical, "interior vertical"}};
    const Objeto tablas = r.App("ActiveDocument")("Tables");
    if (tablas("Count") == 0) {
        return Falla("Al no existir una tabla en el documento, esta pregunta no se calificó. ");
    }
    const Objeto bordes = tablas("Item", 1)("Borders");
    if (const Veredicto v = TodosVisibles(bordes, "CUADRÍCULA"); !v.correcto) return v;
    for (const int diagonal : {wdBorderDiagonalDown, wdBorderDiagonalUp}) {
        if (bordes("Item", diagonal)("LineStyle") != wdLineStyleNone) {
            return Suspende("Error en el tipo de borde. ");
        }
    }
    for (const auto& [indice, nombre] : kBordes) {
        const Objeto borde = bordes("Item", indice);
        // The values must follow the order of the fields in Trazo. They are plain integers, so
        // swapping two would compile and compare the wrong things.
        const Trazo trazo{borde("LineStyle"), borde("LineWidth"), borde("Color")};
        if (!EsElTrazoPedido(indice, trazo)) return Suspende(FallasDelTrazo(nombre, trazo));
    }
    if (bordes("Shadow")) return Suspende("Error: Estableció un sombreado a la tabla. ");
    return Resuelto();
}

}  // namespace

Reglas ReglasDeBordes() {
    return {
        {1, BordeConSombra},
        {17, SombreadoYBordes},
        {35, Cuadricula},
    };
}

}  // namespace velmora::word
