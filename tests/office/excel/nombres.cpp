// Defined names, and how any reference is resolved. A name belongs to its workbook or to one of its
// sheets, as Print_Area does; the workbook's Names lists both kinds.
#include <algorithm>
#include <cctype>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/formulas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// Of a sheet's own, or of the workbook itself.
Nodo& Dueno(Nodo& nombre) { return nombre.Padre().Padre(); }

// The node stores the bare name, and the sheet is put in front on reading: "Print_Area" in the
// sheet Empleados reads as "Empleados!Print_Area". A name of the workbook's reads as it is stored.
Valor NombreCompleto(Nodo& nombre) {
    Nodo& dueno = Dueno(nombre);
    if (!EsHojaDeCalculo(dueno)) return nombre["Name"];
    return PrefijoDeHoja(dueno) + nombre["Name"].Texto();
}

// Compares the stored name, without the sheet, and looks only in this one collection: for a
// workbook, the names of its sheets are not searched.
Nodo* BuscaPropio(Nodo& nombres, const std::string& nombre) {
    for (const auto& definido : nombres.elementos) {
        if (IgualesSinCaja((*definido)["Name"], nombre)) return definido.get();
    }
    return nullptr;
}

// Excel keeps the collection in alphabetical order.
int PosicionAlfabetica(Nodo& nombres, const std::string& nombre) {
    const auto anteriores = std::ranges::count_if(nombres.elementos, [&](const auto& otro) {
        return Mayusculas((*otro)["Name"]) < Mayusculas(nombre);
    });
    // Positions count from 1: with Alfa and Gama there, Beta has one name before it and goes to
    // position 2.
    return static_cast<int>(anteriores) + 1;
}

Nodo& Define(Nodo& nombres, const std::string& nombre, const std::string& referencia) {
    // Defining a name again replaces it: the new node starts from the defaults, and a Comment on
    // the old one is not carried over.
    if (Nodo* anterior = BuscaPropio(nombres, nombre)) anterior->Retira();
    Nodo& nuevo = nombres.Agrega(PosicionAlfabetica(nombres, nombre));
    nuevo["Name"] = nombre;
    nuevo["RefersTo"] = referencia;
    return nuevo;
}

void Renombra(Nodo& nombre, const Valor& nuevo) {
    Nodo& nombres = nombre.Padre();
    Nodo* otro = BuscaPropio(nombres, nuevo);
    // Finding the name itself is no clash, so a change in letter case alone is allowed.
    if (otro && otro != &nombre) throw ErrorAlAsignar("Name", "Name");
    // Taken out and put back to keep the alphabetical order. The pointer returned by Retira holds
    // on to the node while it is in no collection.
    const auto elemento = nombre.Retira();
    (*elemento)["Name"] = nuevo.Texto();
    nombres.Inserta(elemento, PosicionAlfabetica(nombres, nuevo));
}

// Relative references in R1C1 count from the active cell, as the Name Manager's do.
Lugar CeldaDeReferencia(Nodo& nodo) {
    // The active cell is that of the workbook's active sheet, even for a name that belongs to
    // another sheet. If no place can be read from it, A1 serves.
    return LeeLugar(HojaActiva(LibroDe(nodo))["_celdaActiva"]).value_or(Lugar{1, 1});
}

// The reference of a new name, in whichever of its four forms the call gives it.
std::string ReferenciaDada(Nodo& nombres, const Llamada& llamada) {
    // The first form present wins. Whichever it is, the result is in English and in A1 style, as
    // RefersTo is stored.
    if (llamada.Tiene("RefersTo")) return llamada["RefersTo"];
    if (llamada.Tiene("RefersToLocal")) return AlIngles(llamada["RefersToLocal"]);
    const Lugar celda = CeldaDeReferencia(nombres);
    if (llamada.Tiene("RefersToR1C1")) return DeR1C1(llamada["RefersToR1C1"], celda);
    return AlIngles(DeR1C1(llamada["RefersToR1C1Local"], celda));
}

// "Empleados!Local" makes a name of that sheet's. Names of macros are not imitated.
Valor AgregaNombre(Nodo& nombres, const Llamada& llamada) {
    for (const char* deMacro : {"MacroType", "ShortcutKey", "Category", "CategoryLocal"}) {
        if (llamada.Tiene(deMacro)) throw Error(kErrorInterno, "names of macros are not imitated");
    }
    const std::string nombre = llamada.Tiene("Name") ? llamada["Name"] : llamada["NameLocal"];
    const std::string referencia = ReferenciaDada(nombres, llamada);
    const size_t signo = nombre.rfind('!');
    Nodo& libro = LibroDe(nombres);
    Nodo* dueno = &nombres;
    // The prefix chooses the sheet only when Add is called on the workbook's Names. On a sheet's
    // own Names it is merely cut off below, and the name stays with that sheet.
    if (signo != std::string::npos && !EsHojaDeCalculo(nombres.Padre())) {
        Nodo* hoja = BuscaPorNombre(libro.Hijo("Sheets"), Quita(nombre.substr(0, signo), "'"));
        if (!hoja) throw ErrorEnMetodo("Add", "Names");
        dueno = &hoja->Hijo("Names");
    }
    // "Empleados!Local" is stored as "Local", because NombreCompleto adds the sheet again on
    // reading.
    const std::string propio = signo == std::string::npos ? nombre : nombre.substr(signo + 1);
    Nodo& nuevo = Define(*dueno, propio, referencia);
    nuevo.Guarda("Visible", llamada.O("Visible", true));
    return nuevo.Ref();
}

Nodos NombresDe(Nodo& nombres) {
    Nodo& dueno = nombres.Padre();
    if (EsHojaDeCalculo(dueno)) return nombres.elementos;
    // A copy, since the sheets' names are listed here but must not be added to the workbook's own
    // collection. The nodes themselves are shared, so changing one through this list changes the
    // real name.
    Nodos todos = nombres.elementos;
    for (const Valor& hoja : dueno.Hijo("Worksheets").Elementos()) {
        const Nodos& propios = NodoDe(hoja).Hijo("Names").elementos;
        todos.insert(todos.end(), propios.begin(), propios.end());
    }
    // The key includes the sheet, so "Empleados!Local" is ordered under E and not under L.
    std::ranges::stable_sort(todos, {},
                             [](const auto& n) { return Mayusculas(NombreCompleto(*n)); });
    return todos;
}

// A sheet's names answer also to the name without the sheet's.
Funcion TambienSinHoja(const Funcion& elemento) {
    // Wraps the collection's usual reader. A number, or a text that matches no bare name, is
    // passed on to it.
    return [elemento](Nodo& nombres, const Llamada& llamada) -> Valor {
        const Valor& indice = llamada["Index"];
        if (indice.Es<std::string>() && EsHojaDeCalculo(nombres.Padre())) {
            if (Nodo* propio = BuscaPropio(nombres, indice)) return propio->Ref();
        }
        return elemento(nombres, llamada);
    };
}

std::shared_ptr<Nodo> RangoDelNombre(Nodo& nombre) {
    // The leading "=" has to go before BuscaRango can read the reference. One that names no sheet
    // is looked up on the active one. If it is itself a name, BuscaRango comes back here, so names
    // defined through other names are followed.
    return BuscaRango(HojaActiva(LibroDe(nombre)), Quita(nombre["RefersTo"], "="));
}

Valor RefiereA(Nodo& nombre) {
    const auto rango = RangoDelNombre(nombre);
    // A name may hold something that is not a range, such as "=0.21", and then there is nothing to
    // return.
    if (!rango) throw Error(kErrorDeAplicacion);
    return rango->Ref();
}

}  // namespace

std::string PrefijoDeHoja(Nodo& hoja) {
    const std::string nombre = hoja["Name"];
    const bool simple = std::ranges::all_of(nombre, [](char c) {
        // Bytes from 0x80 up belong to non-ASCII letters in UTF-8, so "Año" needs no quotes. The
        // cast matters because isalnum must not be given a negative char.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c & 0x80;
    });
    // An apostrophe inside quotes is doubled: the sheet "Plan '24" gives "'Plan ''24'!".
    return (simple ? nombre : "'" + Reemplaza(nombre, "'", "''") + "'") + "!";
}

Nodo* NombreDeHoja(Nodo& hoja, const std::string& nombre) {
    return BuscaPropio(hoja.Hijo("Names"), nombre);
}

void DefineEnHoja(Nodo& hoja, const std::string& nombre, const std::string& referencia) {
    Define(hoja.Hijo("Names"), nombre, referencia);
}

// Tries the readings in a fixed order: plain cells, a sheet prefix, the sheet's own name, the
// workbook's, and last a table. The first that fits decides, even if the name it finds leads to no
// range.
std::shared_ptr<Nodo> BuscaRango(Nodo& hoja, const std::string& referencia) {
    if (const Areas areas = LeeAreas(referencia); !areas.empty()) return Rango(hoja, areas);
    Nodo& libro = LibroDe(hoja);
    if (const size_t signo = referencia.find('!'); signo != std::string::npos) {
        Nodo* otra = BuscaPorNombre(libro.Hijo("Sheets"), Quita(referencia.substr(0, signo), "'"));
        // The areas of a name each repeat their sheet.
        const std::string resto =
            Quita(referencia.substr(signo + 1), referencia.substr(0, signo + 1));
        return otra ? BuscaRango(*otra, resto) : nullptr;
    }
    if (EsHojaDeCalculo(hoja)) {
        // Comes before the workbook's names, so that a sheet's own name hides one of the
        // workbook's with the same text.
        if (Nodo* propio = NombreDeHoja(hoja, referencia)) return RangoDelNombre(*propio);
    }
    if (Nodo* nombre = BuscaPropio(libro.Hijo("Names"), referencia)) return RangoDelNombre(*nombre);
    return RangoDeTabla(libro, referencia);
}

void DefineNombres(Modelo& modelo) {
    modelo["Workbook"]
        .Hijo("Names", "Names")
        .Describe("nombres", [](Nodo& libro, const Dato& dato) {
            for (const Dato& nombre : dato.hijos) {
                Define(libro.Hijo("Names"), nombre.clave, nombre.valor);
            }
        });
    modelo["Worksheet"].Hijo("Names", "Names");
    Clase& nombres = modelo["Names"];
    nombres.ColeccionDe("Name", Error(kErrorDeAplicacion), NombresDe)
        .Metodo("Add",
                {"Name", "RefersTo", "Visible", "MacroType", "ShortcutKey", "Category", "NameLocal",
                 "RefersToLocal", "CategoryLocal", "RefersToR1C1", "RefersToR1C1Local"},
                AgregaNombre);
    // Must follow ColeccionDe, which creates Item: at() throws if the member is not there yet. The
    // old reader is handed over before being replaced, and the new one falls back on it.
    Miembro& elemento = nombres.miembros.at("Item");
    elemento.lee = TambienSinHoja(elemento.lee);
    // Worked out on each reading, so relative references give another R1C1 text once the active
    // cell has moved. The members below hold copies of this and the next function, as they outlive
    // this call.
    const auto enR1C1 = [](Nodo& n) { return AR1C1(n["RefersTo"], CeldaDeReferencia(n)); };
    const auto deR1C1 = [](Nodo& n, const Valor& r) {
        n["RefersTo"] = DeR1C1(r, CeldaDeReferencia(n));
    };
    modelo["Name"]
        .Propiedades({{"RefersTo", ""}, {"Comment", ""}, {"Visible", true}})
        .Constantes({{"Name", ""}})
        .Calculada("Name", NombreCompleto, Renombra)
        .Calculada("NameLocal", NombreCompleto, Renombra)
        .Calculada(
            "RefersToLocal", [](Nodo& n) { return AlEspanol(n["RefersTo"]); },
            [](Nodo& n, const Valor& r) { n["RefersTo"] = AlIngles(r); })
        .Calculada("RefersToR1C1", enR1C1, deR1C1)
        .Calculada(
            "RefersToR1C1Local", [=](Nodo& n) { return AlEspanol(enR1C1(n)); },
            [=](Nodo& n, const Valor& r) { deR1C1(n, AlIngles(r)); })
        .Calculada(
            "Value", [](Nodo& n) { return n["RefersTo"]; },
            [](Nodo& n, const Valor& r) { n.Guarda("RefersTo", r); })
        .Predeterminado("RefersTo")
        .Calculada("RefersToRange", RefiereA)
        .Orden("Delete", {}, Retira);
}

}  // namespace velmora::office::excel
