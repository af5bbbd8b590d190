/*
 * Brings a freshly opened presentation to the state that its item starts from, and corrects the
 * wording of the item. PreparaReactivo picks the steps by item number: some write files to the
 * work folder, others edit the active presentation. The rules in the grading files count on the
 * result, such as an emptied slide or a known interval, so a step here and its rule must change
 * together. Loops that empty a collection completely run backwards, because PowerPoint renumbers
 * what is left after each deletion.
 */
#include "presentation/preparacion.h"

#include "core/carpetas.h"
#include "presentation/constantes.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {

// Each row gives type, left, top, width, height and text, in the order of the fields of Figura.
// DibujaFiguras adds them in this order, so the rectangle becomes shape 1, the triangle 2 and the
// oval 3.
const std::array<Figura, 3> kFiguras = {{
    {msoShapeRectangle, 100, 100, 120, 250, "Innovación"},
    {msoShapeIsoscelesTriangle, 300, 200, 200, 250, "Tecnología"},
    {msoShapeOval, 400, 100, 250, 250, "Globalización"},
}};

namespace {

constexpr int kEsquemaDeVentas = 301;
constexpr int kDatosSismicos = 302;
constexpr int kLogotipo = 303;

struct Errata {
    int id;
    const char* dice;
    const char* debeDecir;
};

// Each text has to match the instruction exactly as stored. Item 37 writes its accented letter as
// an RTF escape, so it matches only text still in RTF form. In item 31 the parenthesis keeps a
// bank that already says PLANTILLAS from getting a second S.
constexpr Errata kErratas[] = {
    {5, "ALTO)", "ALTO"},
    {7, "VIÑETAS)", "VIÑETAS"},
    {31, "MIS PLANTILLA (", "MIS PLANTILLAS ("},
    {37, " Y SE ACTUALICE LA FECHA EN FORMA AUTOM\\'c1TICA",
     " UN FORMATO DE FECHA QUE INCLUYA DÍA , MES Y AÑO"},
    {51, "AGRGUE", "AGREGUE"},
};

void DejaSoloLaPortada(const Objeto& presentacion) {
    // From 5 down to 2, so that no deletion shifts a slide still to be deleted. It takes for
    // granted that the presentation has those slides.
    for (int i = 5; i >= 2; --i) presentacion("Slides", i)("Delete");
}

// Each deletion renumbers the rest, so every other shape goes and the last ones fail.
void DespejaLaPortada(const Objeto& presentacion) {
    DejaSoloLaPortada(presentacion);
    Intenta([&] {
        const Objeto formas = presentacion("Slides", 1)("Shapes");
        const int cuantas = formas("Count");
        // With four shapes, i = 1 removes the first and i = 2 the original third; 3 and 4 then
        // find nothing, and two shapes stay. The inner Intenta keeps a failed deletion from ending
        // the loop.
        for (int i = 1; i <= cuantas; ++i) Intenta([&] { formas("Item", i)("Delete"); });
    });
}

// Leaves the same picture in two places, the work folder and its images subfolder.
void EscribeLogotipo(Contexto& ctx) {
    const std::string nombre = "OFFICELOGO.bmp";
    GeneraRecursos(ctx, kLogotipo, ctx.estacion.EnTrabajo(nombre));
    GeneraRecursos(ctx, kLogotipo, ctx.estacion.EnTrabajo(kCarpetaDeImagenes) + "\\" + nombre);
}

// Gives every slide the interval that AvanceAutomatico reads as untouched. Saving at the end makes
// the intervals part of the file and not just of the open copy.
void PonIntervalos(const Objeto& presentacion) {
    for (const Valor& diapositiva : presentacion("Slides").Elementos()) {
        diapositiva("SlideShowTransition").Pon("AdvanceTime", kIntervaloPreparado);
    }
    presentacion("Save");
}

void BorraFormas(const Objeto& diapositiva) {
    for (int i = diapositiva("Shapes")("Count"); i >= 1; --i) diapositiva("Shapes", i)("Delete");
}

void DejaSoloElDisenoDeTitulo(const Objeto& patron) {
    for (int i = patron("CustomLayouts")("Count"); i >= 1; --i) {
        const Objeto diseno = patron("CustomLayouts", i);
        if (Mayusculas(diseno("Name")) != "DIAPOSITIVA DE TÍTULO") diseno("Delete");
    }
    // Index 1 is the title layout only because the loop has removed the others, so the footer must
    // be added after it. The name compared is the Spanish one.
    patron("CustomLayouts", 1)("Shapes")("AddPlaceholder", ppPlaceholderFooter);
}

// PowerPoint may refuse to convert a .ppt whose bytes are already Open XML; it can still save it.
void ConvierteAlFormatoActual(const Objeto& presentacion) {
    // Adding "x" turns a path ending in .ppt into one ending in .pptx, in the same folder. Both
    // ways of converting use this path, so the result has one name whichever works.
    const std::string ruta = presentacion("FullName").Texto() + "x";
    const auto rechazo = Intenta([&] { presentacion("Convert2", ruta); });
    if (rechazo) presentacion("SaveAs", ruta, ppSaveAsOpenXMLPresentation);
}

void AgregaDiapositivaEnBlanco(const Objeto& presentacion) {
    presentacion("Slides")("Add", Arg("Index", 1), Arg("Layout", ppLayoutBlank));
}

// The blank slide goes in at position 1, so the shapes are drawn on it even if the presentation
// already had slides.
void DibujaFiguras(const Objeto& presentacion) {
    AgregaDiapositivaEnBlanco(presentacion);
    const Objeto formas = presentacion("Slides", 1)("Shapes");
    for (const Figura& figura : kFiguras) {
        const Objeto forma = formas("AddShape", figura.tipo, figura.izquierda, figura.arriba,
                                    figura.ancho, figura.alto);
        RangoDe(forma).Pon("Text", figura.texto);
    }
}

void DejaUnSoloTema(const Objeto& presentacion) {
    presentacion("Slides", 3)("Design")("Delete");
    // Read after the deletion, so the name comes from a design that slide 1 still uses.
    const std::string tema = presentacion("Slides", 1)("Design")("Name");
    for (const int i : {3, 4}) presentacion("Slides", i)("Design").Pon("Name", tema);
}

}  // namespace

void PreparaReactivo(Contexto& ctx, int id) {
    // A function and not a value, so that PowerPoint is asked for the active presentation only in
    // the cases that use it. Item 31 arrives here with none open, and items 10 and 11 just write a
    // file.
    const auto activa = [&]() -> Objeto { return ctx.AppOffice("ActivePresentation"); };
    const Estacion& estacion = ctx.estacion;
    switch (id) {
        case 5: DespejaLaPortada(activa()); break;
        case 10:
            GeneraRecursos(ctx, kDatosSismicos, estacion.EnTrabajo("Datos sísmicos.xls"));
            break;
        case 11:
            GeneraRecursos(ctx, kEsquemaDeVentas, estacion.EnTrabajo("Ventas por zonas.doc"));
            break;
        case 12:
            EscribeLogotipo(ctx);
            DejaSoloLaPortada(activa());
            break;
        case 19:
        case 21: DejaUnSoloTema(activa()); break;
        case 20:
        case 29: PonIntervalos(activa()); break;
        case 27: BorraFormas(activa()("Slides", 2)); break;
        case 37: DejaSoloElDisenoDeTitulo(activa()("SlideMaster")); break;
        case 38: ConvierteAlFormatoActual(activa()); break;
        case 39:
        case 40:
        case 41:
        case 42:
        case 43: DibujaFiguras(activa()); break;
        case 51: AgregaDiapositivaEnBlanco(activa()); break;
    }
}

// Replaces text in the reactivo itself, so whoever holds it sees the corrected wording. The loop
// does not stop at a match, which lets one item have several entries. The web address is put in
// last and for every item, not only those listed in kErratas.
void CorrigeInstruccion(const Contexto& ctx, Reactivo& reactivo) {
    for (const auto& [id, dice, debeDecir] : kErratas) {
        if (id == reactivo.ID) reactivo.QUEST = Reemplaza(reactivo.QUEST, dice, debeDecir);
    }
    reactivo.QUEST = Reemplaza(reactivo.QUEST, "{web}", DireccionWeb(ctx));
}

}  // namespace velmora::powerpoint
