// The two bulleted lists of "PC Office": their order, bullets, levels and columns.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

constexpr int kRenglones = 5;
constexpr int kCuadroHueco = 113;  // In Wingdings.
// A point is 1/72 of an inch and an inch is 2.54 cm: 72 / 2.54 = 28.346.
constexpr double kPuntosPorCentimetro = 28.34646;
constexpr char kListaModificada[] =
    "Modifico el contenido de la lista en viñetas, por lo tanto este ejercicio no se evalúa";

Objeto ListaDe(const Objeto& diapositiva) { return RangoDe(diapositiva("Shapes", 2)); }

Objeto VinetaDe(const Objeto& rango) { return rango("ParagraphFormat")("Bullet"); }

// `numero` counts from 1. Lines are those laid out on the slide, so an item that wraps takes more
// than one. TrimText drops the surrounding blanks, which would spoil an exact comparison.
std::string Renglon(const Objeto& lista, int numero) {
    return lista("Lines", numero)("TrimText")("Text");
}

// Compares only the first `renglones` lines, which may be five at most, the length of the array.
// Case is ignored.
bool EmpiezaComoLaOriginal(const Objeto& ordenDelDia, int renglones) {
    const std::string originales[] = {"PRESENTACIÓN", "CONTROL DE INVENTARIOS", "MANEJO DE SALIDAS",
                                      "EMBARQUES", "FLETES"};
    for (int i = 1; i <= renglones; ++i) {
        if (Mayusculas(Renglon(ordenDelDia, i)) != originales[i - 1]) return false;
    }
    return true;
}

Veredicto EmbarquesEnPrimerLugar(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 2);
    if (!SeTitula(diapositiva, "ORDEN DEL DÍA")) return NoEsLaDiapositiva(2, "Orden del día");
    const Objeto lista = ListaDe(diapositiva);
    const std::string primero = Renglon(lista, 1);
    // The first line alone decides success, before the count is looked at; the order of the others
    // does not matter.
    if (Mayusculas(primero) == "EMBARQUES") return Resuelto();
    if (lista("Lines")("Count") != kRenglones) return Falla(kListaModificada);
    // Five lines in the starting order mean nothing was moved. Past this point some other text is
    // first or the lines were changed, and the message quotes the first one.
    if (EmpiezaComoLaOriginal(lista, kRenglones)) return NoResuelto();
    return Falla(
        "El texto con viñeta que apararece en primer lugar ('{}') no corresponde con 'Embarques'. ",
        primero);
}

using Formateo = Veredicto (*)(const Objeto& lista, int tipoDeVineta);

// `formateo` judges the list of slide 3 once it has lost the scenario's picture bullets.
Veredicto ListaDeFactores(Revision& r, const Formateo& formateo) {
    const Objeto diapositiva = Diapositiva(r, 3);
    if (!SeTitula(diapositiva, "FACTORES")) return NoEsLaDiapositiva(3, "Factores");
    const Objeto lista = ListaDe(diapositiva);
    // The judges may rely on five lines from here on; EnSegundoNivel reads them by number.
    if (lista("Lines")("Count") != kRenglones) return Falla(kListaModificada);
    const int tipo = VinetaDe(lista)("Type");
    // Picture bullets are the starting state, so any other type shows that the list was worked on,
    // and `formateo` decides whether it was done well.
    if (tipo != ppBulletPicture) return formateo(lista, tipo);
    // With the picture bullets still in place, the list of slide 2 settles the answer: its first
    // four lines must keep their starting order, and the fifth is not compared.
    if (EmpiezaComoLaOriginal(ListaDe(Diapositiva(r, 2)), 4)) return NoResuelto();
    return Falla(kListaModificada);
}

Veredicto NumeradaConParentesis(const Objeto& lista, int tipoDeVineta) {
    if (tipoDeVineta != ppBulletNumbered) {
        return Falla(
            "Cambió el formato de la lista en viñetas, pero no corresponde al formato de lista "
            "numerada.");
    }
    // This style writes an Arabic number and a closing parenthesis, as in "1)". Other numbered
    // styles, such as "1.", fail.
    if (VinetaDe(lista)("Style") == ppBulletArabicParenRight) return Resuelto();
    return Falla("El formato de la lista numerada no corresponde a 1) 2) 3)");
}

Veredicto EnSegundoNivel(const Objeto& lista, int tipoDeVineta) {
    // Here plain bullets are expected in place of the pictures; a numbered list, which
    // NumeradaConParentesis wants, is rejected.
    if (tipoDeVineta != ppBulletUnnumbered) {
        return Falla(
            "Modifico el formato de la lista en viñetas, por lo tanto este ejercicio no se evalúa");
    }
    // Level 1 is the outermost, so 2 is one step in. The first line at another level ends the loop
    // and its number goes into the message.
    for (int i = 1; i <= kRenglones; ++i) {
        if (lista("Lines", i)("IndentLevel") == 2) continue;
        return Falla("No disminuyó el nivel de la linea No '{}' de la lista con viñetas.", i);
    }
    return Resuelto();
}

Veredicto VinetasCuadradasHuecas(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 2);
    if (!SeTitula(diapositiva, "ORDEN DEL DÍA")) return NoEsLaDiapositiva(2, "ORDEN DEL DÍA");
    const Objeto lista = ListaDe(diapositiva);
    // The type comes from the first line and the character from the whole list; picture bullets
    // again mean that nothing was done.
    const int tipo = VinetaDe(lista("Lines", 1))("Type");
    if (tipo == ppBulletPicture) return NoResuelto();
    if (tipo == ppBulletUnnumbered && VinetaDe(lista)("Character") == kCuadroHueco) {
        return Resuelto();
    }
    return Falla(
        "Cambio la viñeta de la lista numerada, pero no corresponde con la solicitada 'Viñetas "
        "cuadradas huecas'");
}

Veredicto FactoresEnDosColumnas(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 3);
    if (!SeTitula(diapositiva, "FACTORES")) return NoEsLaDiapositiva(3, "FACTORES");
    // Columns belong to TextFrame2; the older TextFrame does not offer them.
    const Objeto columnas = diapositiva("Shapes", 2)("TextFrame2")("Column");
    const int cuantas = columnas("Number");
    // One column is the starting state, so the spacing is examined only when there are exactly
    // two.
    if (cuantas == 1) return NoResuelto();
    if (cuantas != 2) {
        return Falla("Formateó el texto en viñetas en {} columnas, en lugar de 2", cuantas);
    }
    // Spacing is in points: 36.85 / 28.34646 is 1.29999, which rounds to 1.3. Without rounding,
    // the equality below would hardly ever be met.
    const double espacio = Redondea(columnas("Spacing").Numero() / kPuntosPorCentimetro, 1);
    if (espacio == 1.3) return Resuelto();
    return Falla("El espacio entre las columnas ('{} ') no corresponde a 1.3 cm", espacio);
}

}  // namespace

// The two rules on slide 3 share ListaDeFactores and differ only in the judge that Con passes to
// it.
Reglas ReglasDeListas() {
    return {
        {24, EmbarquesEnPrimerLugar},
        {25, Con(ListaDeFactores, NumeradaConParentesis)},
        {33, Con(ListaDeFactores, EnSegundoNivel)},
        {36, VinetasCuadradasHuecas},
        {38, FactoresEnDosColumnas},
    };
}

}  // namespace velmora::powerpoint
