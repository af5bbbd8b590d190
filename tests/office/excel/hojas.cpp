// The sheets of a workbook, and which of them is active.
#include <algorithm>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/colores.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

constexpr int kLargoMaximoDeNombre = 31;

// Any value other than xlSheetVisible counts as hidden.
bool EsVisible(Nodo& hoja) { return hoja["Visible"] == xlSheetVisible; }

// While the workbook's structure is protected, its sheets are neither added, deleted, renamed,
// hidden nor shown.
void CompruebaEstructura(Nodo& nodo, const Error& error) {
    // The caller passes the error, so that each operation fails with the message of its own method
    // or property.
    if (LibroDe(nodo)["ProtectStructure"]) throw error;
}

Nodos HojasDeCalculo(Nodo& nodo) {
    return Escoge(LibroDe(nodo).Hijo("Sheets").elementos, EsHojaDeCalculo);
}

// Each new sheet goes where the last one went, so the last added ends first and active.
Valor InsertaHoja(Nodo& hojas, const Llamada& llamada) {
    const int cuantas = llamada.O("Count", 1);
    if (llamada.O("Type", xlWorksheet) != xlWorksheet || cuantas < 1) {
        throw ErrorEnMetodo("Add", "Sheets");
    }
    CompruebaEstructura(hojas, ErrorEnMetodo("Add", "Sheets"));
    Nodo& libro = LibroDe(hojas);
    // Without Before or After, the new sheets go in at the index of the active one, which moves to
    // the right. With Hoja1 alone and Count 3, the order ends as Hoja4, Hoja3, Hoja2, Hoja1.
    const int posicion = PosicionPedida(llamada).value_or(HojaActiva(libro).Indice());
    Nodo* hoja = nullptr;
    for (int i = 0; i < cuantas; ++i) hoja = &AgregaHoja(libro, posicion);
    // The check on Count above ensures that the loop ran at least once, so the pointer is set
    // here.
    ActivaHoja(*hoja);
    return hoja->Ref();
}

void Renombra(Nodo& hoja, const Valor& valor) {
    const std::string nombre = valor;
    // Giving a sheet the name it already has succeeds even while the structure is protected,
    // because this return comes before that check.
    if (nombre == hoja["Name"].Texto()) return;
    CompruebaEstructura(hoja, ErrorAlAsignar("Name", "Worksheet"));
    const Nodo* homonima = BuscaPorNombre(hoja.Padre(), nombre);
    // A name of 31 characters passes and one of 32 fails. Finding the sheet itself under the new
    // name is no clash; only another sheet is.
    if (nombre.empty() || Largo(nombre) > kLargoMaximoDeNombre ||
        nombre.find_first_of(R"(:\/?*[])") != std::string::npos ||
        (homonima && homonima != &hoja)) {
        throw Error(kErrorDeAplicacion, "Escribió un nombre no válido para una hoja o un gráfico.");
    }
    hoja["Name"] = nombre;
}

// Selecting works only within the active workbook, unlike activating, which brings the sheet's
// workbook forward.
bool SePuedeSeleccionar(Nodo& hoja) {
    return EsVisible(hoja) && &LibroDe(hoja) == &LibroActivo(hoja);
}

void Desagrupa(Nodo& libro) {
    for (const auto& hoja : libro.Hijo("Sheets").elementos) hoja->Olvida("_agrupada");
}

void SeleccionaHoja(Nodo& hoja, const Llamada&) {
    if (!SePuedeSeleccionar(hoja)) throw ErrorEnMetodo("Select", "Worksheet");
    // The group is dissolved first, because ActivaHoja keeps it when the sheet is a member.
    // Selecting one sheet of a group thus leaves that sheet alone selected.
    Desagrupa(LibroDe(hoja));
    ActivaHoja(hoja);
}

// Those of a collection of some sheets, or of all of them.
Nodos HojasDe(Nodo& hojas) {
    Nodos todas;
    for (const Valor& hoja : hojas.Elementos()) todas.push_back(NodoDe(hoja).shared_from_this());
    return todas;
}

// The first sheet of the group becomes the active one. Replace:=False adds to the selection.
void AgrupaHojas(Nodo& hojas, const Llamada& llamada) {
    const Nodos grupo = HojasDe(hojas);
    // All the sheets are checked before any mark changes, so a refused selection leaves the old
    // one intact. The check also proves that they share one workbook, which is why the first can
    // stand for all below.
    if (grupo.empty() ||
        !std::ranges::all_of(grupo, [](auto& h) { return SePuedeSeleccionar(*h); })) {
        throw ErrorEnMetodo("Select", "Sheets");
    }
    Nodo& libro = LibroDe(*grupo.front());
    if (llamada.O("Replace", true)) {
        Desagrupa(libro);
    } else {
        // A sheet that is active on its own may lack the mark, and without it would drop out of
        // the selection once another becomes active.
        HojaActiva(libro)["_agrupada"] = true;
    }
    // The marks must be set before ActivaHoja, which would otherwise find an ungrouped sheet and
    // dissolve the group.
    for (const auto& hoja : grupo) (*hoja)["_agrupada"] = true;
    ActivaHoja(*grupo.front());
}

// The active sheet and those grouped with it.
Valor HojasSeleccionadas(Nodo& ventana) {
    Nodo& libro = LibroDe(ventana);
    Nodo& activa = HojaActiva(libro);
    const auto seleccion = libro.Hijo("Sheets").Vista("Sheets");
    for (const auto& hoja : libro.Hijo("Sheets").elementos) {
        // Marks count only while the active sheet has one too; otherwise the selection is the
        // active sheet alone.
        const bool agrupada = activa["_agrupada"] && (*hoja)["_agrupada"];
        if (agrupada || hoja.get() == &activa) seleccion->elementos.push_back(hoja);
    }
    return seleccion->Ref();
}

// The nearest sheet that stays after the active one, or else before it, becomes active.
void EliminaHojas(const Nodos& eliminadas) {
    Nodo& libro = LibroDe(*eliminadas.front());
    CompruebaEstructura(libro, ErrorEnMetodo("Delete", "Worksheet"));
    const Nodos& hojas = libro.Hijo("Sheets").elementos;
    // A sheet counts as staying only if it is visible and not among those to delete, so hidden
    // sheets can't save a workbook from losing its last visible one.
    const auto queda = [&](const std::shared_ptr<Nodo>& hoja) {
        return EsVisible(*hoja) && std::ranges::find(eliminadas, hoja) == eliminadas.end();
    };
    if (std::ranges::none_of(hojas, queda)) {
        throw Error(kErrorDeAplicacion, "Un libro debe contener al menos una hoja visible.");
    }
    Nodo& activa = HojaActiva(libro);
    const bool pierdeLaActiva = !queda(activa.shared_from_this());
    // Indice counts from 1, hence the subtraction. The search starts at the active sheet itself
    // and then goes right. With four visible sheets, the third active and the last two being
    // deleted, it finds nothing, and the search from the end gives the second.
    auto nueva = std::find_if(hojas.begin() + activa.Indice() - 1, hojas.end(), queda);
    // The check above guarantees a match here. base() points one past the element found, so
    // stepping back gives that element.
    if (nueva == hojas.end()) nueva = std::find_if(hojas.rbegin(), hojas.rend(), queda).base() - 1;
    // The pointer is copied because removing sheets changes the list that the iterator points
    // into.
    const auto siguiente = *nueva;
    for (const auto& hoja : eliminadas) hoja->Retira();
    if (pierdeLaActiva) ActivaHoja(*siguiente);
}

// One visible sheet at least must stay.
void PonVisibles(const Nodos& elegidas, const Valor& visible, const Error& error) {
    Nodo& libro = LibroDe(*elegidas.front());
    CompruebaEstructura(libro, error);
    // The chosen sheets are left out as a group: with two visible sheets, hiding either one is
    // allowed, but hiding both in one call is refused before either changes.
    const auto queda = [&](const auto& hoja) {
        return EsVisible(*hoja) && std::ranges::find(elegidas, hoja) == elegidas.end();
    };
    if (visible != xlSheetVisible && std::ranges::none_of(libro.Hijo("Sheets").elementos, queda)) {
        throw error;
    }
    for (const auto& hoja : elegidas) hoja->Guarda("Visible", visible);
}

}  // namespace

// The active sheet is worked out at each call: the first visible sheet stands in until a visible
// one marked "_activa" is found. Hiding the active sheet therefore needs no change of marks, as
// the first visible one takes its place. With no visible sheet it throws.
Nodo& HojaActiva(Nodo& libro) {
    Nodo* activa = nullptr;
    for (const auto& hoja : libro.Hijo("Sheets").elementos) {
        if (EsVisible(*hoja) && (!activa || (*hoja)["_activa"])) activa = hoja.get();
    }
    if (!activa) throw Error(kErrorDeAplicacion);
    return *activa;
}

// Activating a sheet outside the group breaks it up.
void ActivaHoja(Nodo& hoja) {
    if (!hoja["_agrupada"]) Desagrupa(LibroDe(hoja));
    // The mark is rewritten on every sheet of the collection, so that exactly one has it.
    for (const auto& otra : hoja.Padre().elementos) (*otra)["_activa"] = otra.get() == &hoja;
    ActivaLibro(LibroDe(hoja));
}

Nodo& AgregaHoja(Nodo& libro, int posicion) {
    Nodo& hojas = libro.Hijo("Sheets");
    // The lowest free number is taken: with Hoja1 and Hoja3 present, the new sheet is Hoja2.
    int numero = 1;
    while (BuscaPorNombre(hojas, Formato("Hoja{}", numero))) ++numero;
    Nodo& hoja = hojas.Agrega(posicion);
    hoja["Name"] = Formato("Hoja{}", numero);
    return hoja;
}

// Gives the index the new sheet will have, counted from 1: for a sheet at 2, Before gives 2 and
// After gives 3. Before wins if both are given.
std::optional<int> PosicionPedida(const Llamada& llamada) {
    if (llamada.Tiene("Before")) return NodoDe(llamada["Before"]).Indice();
    if (llamada.Tiene("After")) return NodoDe(llamada["After"]).Indice() + 1;
    return std::nullopt;
}

void DefineHojas(Modelo& modelo) {
    const Lector hojaActiva = [](Nodo& libro) { return HojaActiva(libro).Ref(); };
    modelo["Application"].Calculada("ActiveSheet", DelLibroActivo(hojaActiva));
    modelo["Workbook"]
        .Hijo("Sheets", "Sheets")
        .Hijo("Worksheets", "Worksheets")
        .Calculada("ActiveSheet", hojaActiva);

    modelo["Sheets"].ColeccionDe("Worksheet");
    // Worksheets has no list of its own: it filters the workbook's Sheets, so both collections
    // show the same nodes.
    modelo["Worksheets"].ColeccionDe("Worksheet", Error(kIndiceFueraDeIntervalo), HojasDeCalculo);
    for (const char* coleccion : {"Sheets", "Worksheets"}) {
        modelo[coleccion]
            .Metodo("Add", {"Before", "After", "Count", "Type"}, InsertaHoja)
            .Orden("Select", {"Replace"}, AgrupaHojas)
            .Orden("Delete", {}, [](Nodo& hojas, const Llamada&) { EliminaHojas(HojasDe(hojas)); })
            .Calculada(
                "Visible",
                [](Nodo& hojas) {
                    return Comun(HojasDe(hojas), [](Nodo& hoja) { return hoja["Visible"]; });
                },
                [](Nodo& hojas, const Valor& visible) {
                    PonVisibles(HojasDe(hojas), visible, ErrorAlAsignar("Visible", "Sheets"));
                });
    }
    modelo["Window"].Calculada("SelectedSheets", HojasSeleccionadas);

    // Writes to Name go through Renombra and writes to Visible through PonVisibles, so a single
    // sheet obeys the same visibility rules as a collection. Renombra itself stores through the
    // node's "Name", which must not lead back to it.
    modelo["Worksheet"]
        .Propiedades({{"Name", ""}, {"Visible", xlSheetVisible}})
        .Constantes({{"ProtectContents", false}})
        .Hijo("Tab", "Tab")
        .Calculada(
            "Name", [](Nodo& hoja) { return hoja["Name"]; }, Renombra)
        .AlEscribir("Visible",
                    [](Nodo& hoja, const Valor& visible) {
                        PonVisibles({hoja.shared_from_this()}, visible,
                                    ErrorAlAsignar("Visible", "Worksheet"));
                    })
        .Calculada("Index", [](Nodo& hoja) { return hoja.Indice(); })
        .Orden("Delete", {},
               [](Nodo& hoja, const Llamada&) { EliminaHojas({hoja.shared_from_this()}); })
        .Orden("Select", {"Replace"}, SeleccionaHoja)
        .Orden("Activate", {}, [](Nodo& hoja, const Llamada&) { ActivaHoja(hoja); });
    // A tab without colour reads Color as False.
    DefineColor(modelo["Tab"],
                {"Color", "ColorIndex", "TintAndShade", "ThemeColor", false, xlColorIndexNone});
}

}  // namespace velmora::office::excel
