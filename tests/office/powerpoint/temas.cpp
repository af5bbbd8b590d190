// Themes, their masters and layouts, and the masters' headers and footers.
#include <algorithm>

#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

constexpr int ppDateTimeMdyy = 1;

// AgregaTema makes one custom layout per row, in this order. The title layout must stay first,
// because DisenoDeTitulo takes the first layout of a theme without looking at its type.
const std::vector<Diseno> kDisenos = {
    {ppLayoutTitle, "Diapositiva de título", {ppPlaceholderCenterTitle, ppPlaceholderSubtitle}},
    {ppLayoutObject, "Título y objetos", {ppPlaceholderTitle, ppPlaceholderObject}},
    {ppLayoutTwoObjects,
     "Dos objetos",
     {ppPlaceholderTitle, ppPlaceholderObject, ppPlaceholderObject}},
    {ppLayoutTitleOnly, "Sólo el título", {ppPlaceholderTitle}},
    {ppLayoutBlank, "En blanco", {}},
    {ppLayoutText, "Título y texto", {ppPlaceholderTitle, ppPlaceholderBody}},
};

// The installed themes have English file names and Spanish names.
const PorNombre<std::string> kTemasInstalados = {
    {"Apex.thmx", "Vértice"},
    {"Concourse.thmx", "Concurrencia"},
    {"Oriel.thmx", "Mirador"},
    {"Trek.thmx", "Viajes"},
};

// Goes by the file's name, not its folder, and asks this table instead of the disk: a path that
// ends in Oriel.thmx gives "Mirador", and a name that is not listed counts as a file not found.
std::string TemaInstalado(const std::string& ruta) {
    const auto tema = kTemasInstalados.find(NombreDe(ruta));
    if (tema == kTemasInstalados.end()) throw Error(kArchivoNoEncontrado);
    return tema->second;
}

// ApplyTheme names the theme's file; ApplyTemplate takes a theme's file or a design template.
std::string TemaInstalado(const Llamada& llamada) {
    return TemaInstalado(llamada.Tiene("FileName") ? llamada["FileName"] : llamada["themeName"]);
}

// Relies on there being at least one design, which BorraTema guarantees by refusing to delete the
// last; with an empty list `at` would throw.
Nodo& PrimerTema(Nodo& presentacion) { return *presentacion.Hijo("Designs").elementos.at(0); }

// The case of the extension does not matter, so "Informe.POTX" is a template too. Any other file
// takes the path of the installed themes.
bool EsPlantilla(const std::string& ruta) { return Minusculas(ruta).ends_with(".potx"); }

// A design template brings its own theme, masters and layouts: those of its first design.
std::shared_ptr<Nodo> TemaDePlantilla(Nodo& nodo, const std::string& ruta) {
    // The template is opened in a Presentation view of its own, apart from the one being changed.
    // Its design is cloned because the original belongs to that view; the caller decides where to
    // insert the copy.
    const auto plantilla = nodo.App().Hijo("Presentations").Vista("Presentation");
    AbreArchivo(*plantilla, ruta);
    return PrimerTema(*plantilla).Clona();
}

Nodos& DiapositivasDe(Nodo& nodo) { return nodo.Ancestro("Presentation").Hijo("Slides").elementos; }

// Returns the first design with exactly this name, or null, so that each caller can decide what a
// missing one means. The pointer does not own the design and is good while the design stays in
// Designs.
Nodo* TemaLlamado(Nodo& presentacion, const std::string& nombre) {
    for (const auto& tema : presentacion.Hijo("Designs").elementos) {
        if ((*tema)["Name"] == nombre) return tema.get();
    }
    return nullptr;
}

// A slide knows its theme by the theme's position.
void PonTema(Nodo& diapositiva, const std::string& nombre) {
    Nodo& presentacion = diapositiva.Ancestro("Presentation");
    Nodo* tema = TemaLlamado(presentacion, nombre);
    // A name that no design has yet adds a whole new theme. What is stored is a position from 1,
    // so the third design gives 3; whoever removes a design or changes the order has to keep these
    // numbers right.
    diapositiva["_tema"] = (tema ? *tema : AgregaTema(presentacion, nombre)).Indice();
}

void BorraTema(Nodo& tema, const Llamada&) {
    // PrimerTema and TemaDe both need a design to return, so the last one must stay.
    if (tema.Padre().elementos.size() == 1) {
        throw SolicitudNoValida("No se puede eliminar el único diseño.");
    }
    // The position is noted while the theme is still in the list. With designs 1, 2 and 3 and the
    // second deleted, slides of 1 keep 1, slides of 2 fall back to 1, and slides of 3 get 2.
    const int borrado = tema.Indice();
    for (const auto& diapositiva : DiapositivasDe(tema)) {
        // TemaDe also resolves slides that have no stored position, which count as using the first
        // design; after this loop they have one.
        const int suyo = TemaDe(*diapositiva).Indice();
        (*diapositiva)["_tema"] = suyo == borrado ? 1 : suyo - (suyo > borrado ? 1 : 0);
    }
    // Must follow the loop, which looks themes up by their old positions.
    tema.Retira();
}

bool EnUso(Nodo& tema) {
    // Compares the designs themselves and not their names, since two designs may bear the same
    // name.
    return std::ranges::any_of(DiapositivasDe(tema), [&](const auto& diapositiva) {
        return &TemaDe(*diapositiva) == &tema;
    });
}

// Applying a theme takes away those that no slide uses any more, unless they are preserved.
void QuitaTemasSinUso(Nodo& presentacion, const Llamada& llamada) {
    // Walks a copy because BorraTema takes designs out of the original. Its callers pass a slide's
    // presentation, and that slide's theme counts as in use, so one design remains; without slides
    // the loop would reach the last one and BorraTema would throw.
    for (const auto& tema : Nodos(presentacion.Hijo("Designs").elementos)) {
        if (!(*tema)["Preserved"] && !EnUso(*tema)) BorraTema(*tema, llamada);
    }
}

void AplicaTemaADiapositiva(Nodo& diapositiva, const Llamada& llamada) {
    // The new theme is set first. Cleaning up before that would still find the old one in use and
    // keep it.
    PonTema(diapositiva, TemaInstalado(llamada));
    QuitaTemasSinUso(diapositiva.Ancestro("Presentation"), llamada);
}

// A template's design joins the presentation, unless a design of its name is there already.
void AplicaPlantillaADiapositiva(Nodo& diapositiva, const Llamada& llamada) {
    const std::string archivo = llamada["FileName"];
    // The same call is passed on, because TemaInstalado reads FileName from it as well.
    if (!EsPlantilla(archivo)) return AplicaTemaADiapositiva(diapositiva, llamada);
    Nodo& presentacion = diapositiva.Ancestro("Presentation");
    const auto tema = TemaDePlantilla(diapositiva, archivo);
    const std::string nombre = (*tema)["Name"];
    // When a design of that name exists, the copy is dropped and the slide joins the existing one.
    // Either way the name is in Designs before PonTema runs, so PonTema finds it and does not
    // build another.
    if (!TemaLlamado(presentacion, nombre)) presentacion.Hijo("Designs").Inserta(tema);
    PonTema(diapositiva, nombre);
    QuitaTemasSinUso(presentacion, llamada);
}

// A design of the same presentation, as the gallery's "Esta presentación" section offers them.
void CambiaTema(Nodo& diapositiva, const Valor& valor) {
    // An object of another class is a type mismatch, while a design of another presentation is a
    // value out of range. The second check matters because a slide stores just a position, which
    // would point at an unrelated design here.
    Nodo& tema = NodoDe(valor);
    if (tema.clase().nombre != "Design") throw Error(kTiposNoCoinciden);
    Nodo& presentacion = diapositiva.Ancestro("Presentation");
    if (&tema.Ancestro("Presentation") != &presentacion) throw EnteroFueraDeIntervalo();
    diapositiva["_tema"] = tema.Indice();
    // BorraTema ignores its call, so an empty one will do.
    QuitaTemasSinUso(presentacion, Llamada({}, {}));
}

void AplicaTemaALaPresentacion(Nodo& presentacion, const Llamada& llamada) {
    // Renames the first theme in place. Its masters, layouts and position stay, so the slides that
    // use it need no change.
    PrimerTema(presentacion)["Name"] = TemaInstalado(llamada);
}

// The template's design takes the place of the first one, and its slides with it.
void AplicaPlantillaALaPresentacion(Nodo& presentacion, const Llamada& llamada) {
    const std::string archivo = llamada["FileName"];
    if (!EsPlantilla(archivo)) return AplicaTemaALaPresentacion(presentacion, llamada);
    // Taken before the insertion, after which PrimerTema would return the template's design.
    Nodo& primero = PrimerTema(presentacion);
    // One design goes in at position 1 and the old one leaves, so each later design ends at the
    // position it had and the numbers stored in the slides stay right. BorraTema would renumber
    // them, which is not wanted here.
    presentacion.Hijo("Designs").Inserta(TemaDePlantilla(presentacion, archivo), 1);
    primero.Retira();
}

void BorraDiseno(Nodo& diseno, const Llamada&) {
    // Type and theme must both match: a slide with the same Layout under another theme does not
    // keep this one from being deleted.
    for (const auto& diapositiva : DiapositivasDe(diseno)) {
        if (&TemaDe(*diapositiva) == &TemaDe(diseno) &&
            (*diapositiva)["Layout"] == diseno["_tipo"]) {
            throw SolicitudNoValida("No se puede eliminar un diseño que está en uso.");
        }
    }
    diseno.Retira();
}

// As in the real documents, the title layout has no footer.
void AgregaMarcadores(Nodo& formas, const Diseno& diseno) {
    // The layout's own placeholders come first, so its title is the first shape. "Título y
    // objetos" ends with five: title, object, date, footer and number. The title layout ends with
    // four.
    for (const int marcador : diseno.marcadores) AgregaMarcador(formas, marcador);
    AgregaMarcador(formas, ppPlaceholderDate);
    if (diseno.tipo != ppLayoutTitle) AgregaMarcador(formas, ppPlaceholderFooter);
    AgregaMarcador(formas, ppPlaceholderSlideNumber);
}

Nodo& DisenoDeTitulo(Nodo& tema) {
    return *tema.Hijo("SlideMaster").Hijo("CustomLayouts").elementos.at(0);
}

// Since PowerPoint 2007 a title master is the title layout, and only a .ppt is said to have one.
Valor PatronDeTitulos(Nodo& presentacion) {
    Nodo& tema = PrimerTema(presentacion);
    // The comparison takes the end of the name, so "Informe.pptx" does not pass for a .ppt. Both
    // conditions are needed: the extension alone is not enough without a title master described
    // for the theme.
    if (!tema["HasTitleMaster"] || !presentacion["Name"].Texto().ends_with(".ppt")) {
        throw SolicitudNoValida("No hay patrón de títulos.");
    }
    return DisenoDeTitulo(tema).Ref();
}

void DefineTema(Modelo& modelo) {
    modelo["Designs"].ColeccionDe("Design", EnteroFueraDeIntervalo());
    modelo["Design"]
        .Propiedades({{"Name", ""}, {"Preserved", msoFalse}})
        .Constantes({{"HasTitleMaster", msoFalse}})
        .Hijo("SlideMaster", "Master")
        .Orden("Delete", {}, BorraTema)
        .Describe("colores", [](Nodo&, const Dato&) {})  // Only the real document shows them.
        .Describe("fuente", [](Nodo& tema, const Dato& dato) { tema["_fuente"] = dato.valor; })
        .Describe("vinetasDeImagen",
                  [](Nodo& tema, const Dato& dato) { tema["_vinetasDeImagen"] = dato.valor; })
        .Describe("patronDeTitulos", [](Nodo& tema, const Dato& titulo) {
            tema["HasTitleMaster"] = msoTrue;
            // The front shape is the centred title, because AgregaMarcadores adds a layout's own
            // placeholders before the common ones.
            DisenoDeTitulo(tema).Hijo("Shapes").elementos.front()->Describe(titulo);
        });
}

bool EsDeDiapositiva(Nodo& pies) { return pies.Padre().clase().nombre == "Slide"; }

// Only the notes master and the handout master, which belong to the presentation, have a header.
bool TieneEncabezado(Nodo& pies) {
    // A slide's master fails the second test, since its parent is a Design, and a slide's own
    // HeadersFooters fails the first.
    Nodo& patron = pies.Padre();
    return patron.clase().nombre == "Master" && patron.Padre().clase().nombre == "Presentation";
}

constexpr const char* kPies[] = {"Footer", "SlideNumber", "DateAndTime", "Header"};

// What a slide has not set itself it takes from its master, which may hide it on a title slide.
Valor DelPatron(Nodo& pie, const std::string& dato) {
    Nodo& pies = pie.Padre();
    // A value stored on the slide wins, even when it equals the default. Anything that is not on a
    // slide has no master to ask and answers with its own value or default.
    if (pie.Tiene(dato) || !EsDeDiapositiva(pies)) return pie[dato];
    Nodo& diapositiva = pies.Padre();
    Nodo& delPatron = TemaDe(diapositiva).Hijo("SlideMaster").Hijo("HeadersFooters");
    // The node does not know under which name it hangs, so it is compared by address with each
    // child of its parent to find its counterpart in the master.
    std::string miembro;
    for (const char* cual : kPies) {
        if (&pies.Hijo(cual) == &pie) miembro = cual;
    }
    // Hiding affects just an inherited Visible. On a title slide whose master has
    // DisplayOnTitleSlide off, Visible reads as false while Text still gives the master's text.
    const bool oculto = diapositiva["Layout"] == ppLayoutTitle && !delPatron["DisplayOnTitleSlide"];
    if (dato == "Visible" && oculto) return msoFalse;
    return delPatron.Hijo(miembro)[dato];
}

void DefinePatrones(Modelo& modelo) {
    // The slide master, the notes master and the handout master share this class; the parent's
    // class tells them apart, and Shapes is open for a design's master alone.
    modelo["Master"]
        .Hijo("CustomLayouts", "CustomLayouts")
        .Hijo("Shapes", "Shapes")
        .Condiciona(
            "Shapes", [](Nodo& patron) { return patron.Padre().clase().nombre == "Design"; },
            SolicitudNoValida("Las notas y los documentos no se modelan."))
        .Hijo("HeadersFooters", "HeadersFooters")
        .Calculada("Design", [](Nodo& patron) { return TemaDe(patron).Ref(); })
        .Orden("ApplyTheme", {"themeName"}, [](Nodo& patron, const Llamada& llamada) {
            TemaDe(patron)["Name"] = TemaInstalado(llamada);
        });
    modelo["CustomLayouts"].ColeccionDe("CustomLayout", EnteroFueraDeIntervalo());
    modelo["CustomLayout"]
        .Propiedades({{"Name", ""}})
        .Calculada("Design", [](Nodo& diseno) { return TemaDe(diseno).Ref(); })
        .Hijo("Shapes", "Shapes")
        .Orden("Delete", {}, BorraDiseno);
    modelo["HeadersFooters"]
        .Propiedades({{"DisplayOnTitleSlide", msoTrue}})
        .Condiciona(
            "DisplayOnTitleSlide", [](Nodo& pies) { return !EsDeDiapositiva(pies); },
            SolicitudNoValida("Solo un patrón tiene esta propiedad."))
        .Hijo("Footer", "HeaderFooter")
        .Hijo("SlideNumber", "HeaderFooter")
        .Hijo("DateAndTime", "HeaderFooter")
        .Hijo("Header", "HeaderFooter")
        .Condiciona("Header", TieneEncabezado,
                    SolicitudNoValida("Solo las notas y los documentos tienen encabezado."));
    Clase& pie = modelo["HeaderFooter"].Propiedades(
        {{"Visible", msoFalse}, {"Text", ""}, {"Format", ppDateTimeMdyy}, {"UseFormat", msoFalse}});
    // The calculated members replace the plain ones declared above. Each pair captures its own
    // copy of the name, because the functions are used long after the loop ends. Writing stores
    // the value on the node itself, and from then on DelPatron stops asking the master.
    for (const std::string dato : {"Visible", "Text", "Format", "UseFormat"}) {
        pie.Calculada(
            dato, [dato](Nodo& nodo) { return DelPatron(nodo, dato); },
            [dato](Nodo& nodo, const Valor& valor) { nodo.Guarda(dato, valor); });
    }
}

}  // namespace

// Accepts a layout's type or its Spanish name. The reference points into the constant table, so
// the caller may keep it.
const Diseno& DisenoDe(const Valor& tipoONombre) {
    for (const Diseno& diseno : kDisenos) {
        if (tipoONombre == Valor(diseno.tipo) || tipoONombre == diseno.nombre) return diseno;
    }
    throw EnteroFueraDeIntervalo();
}

// Builds a complete theme at the end of Designs: a master with five placeholders and a custom
// layout for each row of kDisenos. It does not check whether the name is taken; PonTema looks for
// it first. Being last, the new design leaves the positions stored in slides untouched.
Nodo& AgregaTema(Nodo& presentacion, const std::string& nombre) {
    Nodo& tema = presentacion.Hijo("Designs").Agrega();
    tema["Name"] = nombre;
    tema["_fuente"] = "Calibri";
    Nodo& delPatron = tema.Hijo("SlideMaster").Hijo("Shapes");
    for (const int marcador : {ppPlaceholderTitle, ppPlaceholderBody, ppPlaceholderDate,
                               ppPlaceholderFooter, ppPlaceholderSlideNumber}) {
        AgregaMarcador(delPatron, marcador);
    }
    for (const Diseno& diseno : kDisenos) {
        Nodo& nodo = tema.Hijo("SlideMaster").Hijo("CustomLayouts").Agrega();
        nodo["Name"] = diseno.nombre;
        // The link between a custom layout and the slides that use it: BorraDiseno compares it
        // with each slide's Layout.
        nodo["_tipo"] = diseno.tipo;
        AgregaMarcadores(nodo.Hijo("Shapes"), diseno);
    }
    return tema;
}

// Climbs from any node until it meets a Design or a Slide. A shape in a master reaches its design
// directly; a shape on a slide reaches the slide, whose stored position leads to the design. The
// node must have one of the two above it.
Nodo& TemaDe(Nodo& nodo) {
    if (nodo.clase().nombre == "Design") return nodo;
    if (nodo.clase().nombre != "Slide") return TemaDe(nodo.Padre());
    // A slide without a stored position uses the first design. Positions count from 1 and the
    // vector from 0, so 1 reads element 0, and a position past the end throws.
    const int posicion = nodo.Tiene("_tema") ? nodo["_tema"].Entero() : 1;
    return *nodo.Ancestro("Presentation").Hijo("Designs").elementos.at(posicion - 1);
}

void DefineTemas(Modelo& modelo) {
    DefineTema(modelo);
    DefinePatrones(modelo);
    modelo["Presentation"]
        .Hijo("Designs", "Designs")
        .Hijo("NotesMaster", "Master")
        .Hijo("HandoutMaster", "Master")
        .Calculada("SlideMaster",
                   [](Nodo& nodo) { return PrimerTema(nodo).Hijo("SlideMaster").Ref(); })
        .Calculada("TitleMaster", PatronDeTitulos)
        .Calculada("TemplateName", [](Nodo& nodo) { return PrimerTema(nodo)["Name"]; })
        .Orden("ApplyTheme", {"themeName"}, AplicaTemaALaPresentacion)
        .Orden("ApplyTemplate", {"FileName"}, AplicaPlantillaALaPresentacion)
        .Describe("temas", [](Nodo& nodo, const Dato& temas) {
            // The theme is added first and then described, so its master and layouts already exist
            // when a description such as the title master's reaches into them.
            for (const Dato& tema : temas.hijos) AgregaTema(nodo, "").Describe(tema);
        });
    modelo["Slide"]
        .Calculada(
            "Design", [](Nodo& nodo) { return TemaDe(nodo).Ref(); }, CambiaTema)
        .Hijo("HeadersFooters", "HeadersFooters")
        .Orden("ApplyTheme", {"themeName"}, AplicaTemaADiapositiva)
        .Orden("ApplyTemplate", {"FileName"}, AplicaPlantillaADiapositiva)
        .Describe("tema", [](Nodo& nodo, const Dato& nombre) { PonTema(nodo, nombre.valor); });
}

}  // namespace velmora::office::powerpoint
