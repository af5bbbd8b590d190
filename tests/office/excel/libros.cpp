/*
 * Imitates Excel's set of open workbooks: opening, creating, saving, closing and activating them,
 * with one window for each. DefineLibros hooks the handlers into the model, and a handler gets the
 * node it was called on and the call's arguments. No field says which book is active: ActivaLibro
 * gives a book the next number in _turno, and LibroActivo picks the highest. Opening and creating
 * both end in ActivaLibro, and saving in any form goes through Guarda. What Excel would refuse
 * leaves as an Error.
 */
#include "tests/office/excel/libros.h"

#include <algorithm>

#include "tests/office/comun.h"

namespace velmora::office::excel {
namespace {

Nodo& Libros(Nodo& nodo) { return nodo.App().Hijo("Workbooks"); }

// Real Excel would wait for an answer here, and the exam with it.
void Pregunta(Nodo& nodo, const std::string& aviso) {
    // With DisplayAlerts off this returns, and the caller goes on as if the user had accepted.
    if (nodo.App()["DisplayAlerts"]) throw Error(kErrorDeAplicacion, aviso);
}

Valor AbreLibro(Nodo& libros, const Llamada& llamada) {
    const std::string ruta = RutaCompleta(libros, llamada["FileName"]);
    if (!libros.anfitrion().archivos.ExisteArchivo(ruta)) {
        throw Error(kErrorDeAplicacion, Formato("No se encontró '{}'.", ruta));
    }
    // The search is by file name, without the folder. A book already open under that name is not
    // read again: it is just activated, and the call's ReadOnly does not touch it.
    Nodo* libro = BuscaPorNombre(libros, NombreDe(ruta));
    if (!libro) {
        libro = &libros.Agrega();
        AbreArchivo(*libro, ruta);
        (*libro)["ReadOnly"] = llamada.O("ReadOnly", false).Logico();
        // Guarda sets _guardado before it writes. A book that comes back with that mark keeps the
        // FileFormat it has; for one without it the format follows from _formato.
        if (!libro->Tiene("_guardado")) {
            (*libro)["FileFormat"] = (*libro)["_formato"] == "xls" ? xlExcel8 : xlOpenXMLWorkbook;
        }
    }
    if (Minusculas(ruta).ends_with(".xls") && (*libro)["FileFormat"] == xlOpenXMLWorkbook) {
        Pregunta(libros, "El archivo tiene otro formato que el especificado por la extensión.");
    }
    ActivaLibro(*libro);
    return libro->Ref();
}

// A workbook of one sheet, or of as many as the options say. A file as the template, or a chart
// sheet, is not modelled.
Valor CreaLibro(Nodo& libros, const Llamada& llamada) {
    const Valor plantilla = llamada.O("Template", xlWorksheet);
    if (plantilla.Es<std::string>() || plantilla != xlWorksheet) {
        throw Error(kErrorDeAplicacion);
    }
    Nodo& libro = libros.Agrega();
    // The count belongs to the collection and does not go down when a book closes: after Libro1
    // and Libro2 comes Libro3, even if Libro1 is gone.
    libros["_nuevos"] = libros["_nuevos"].Entero() + 1;
    libro["Name"] = Formato("Libro{}", libros["_nuevos"]);
    const int hojas =
        llamada.Tiene("Template") ? 1 : libros.App().Lee("SheetsInNewWorkbook", {}).Entero();
    for (int i = 0; i < hojas; ++i) AgregaHoja(libro);
    ActivaLibro(libro);
    return libro.Ref();
}

void Guarda(Nodo& libro, const std::string& ruta) {
    // Checked before the book is marked, so a missing folder leaves _guardado as it was.
    if (!libro.anfitrion().archivos.ExisteCarpeta(CarpetaDe(ruta))) {
        throw Error(kErrorDeAplicacion,
                    Formato("Microsoft Excel no puede obtener acceso al archivo '{}'.", ruta));
    }
    libro["_guardado"] = true;
    GuardaArchivo(libro, ruta);
}

void GuardaEnSuLugar(Nodo& libro, const Llamada&) {
    if (libro["FileFormat"] == xlExcel5) Pregunta(libro, "Pérdida menor de fidelidad.");
    const std::string ruta = libro.Lee("FullName", {});
    // An empty Path means the book has no file yet: a FullName of "Libro1" becomes "Libro1.xlsx",
    // which RutaCompleta turns into a full path.
    Guarda(libro, libro.Lee("Path", {}) == "" ? RutaCompleta(libro, ruta + ".xlsx") : ruta);
}

void GuardaComo(Nodo& libro, const Llamada& llamada) {
    // Set before Guarda runs, so that the file is written with the new format.
    if (llamada.Tiene("FileFormat")) libro.Guarda("FileFormat", llamada["FileFormat"]);
    Guarda(libro, RutaCompleta(libro, llamada["FileName"]));
}

// A workbook has no routing slip, so RouteWorkbook changes nothing.
void Cierra(Nodo& libro, const Llamada& llamada) {
    // Filename counts only together with SaveChanges. Without SaveChanges the book closes unsaved
    // and nothing is asked.
    if (llamada.O("SaveChanges", false) && llamada.Tiene("Filename")) {
        Guarda(libro, RutaCompleta(libro, llamada["Filename"]));
    } else if (llamada.O("SaveChanges", false)) {
        GuardaEnSuLugar(libro, llamada);
    }
    // Comes last: if saving throws, the book stays open.
    libro.Retira();
}

Nodos Ventanas(Nodo& nodo) {
    Nodos ventanas;
    for (const auto& libro : Libros(nodo).elementos) {
        ventanas.push_back(libro->Hijo("_ventana").shared_from_this());
    }
    return ventanas;
}

}  // namespace

Nodo* BuscaPorNombre(Nodo& coleccion, const std::string& nombre) {
    for (const auto& elemento : coleccion.elementos) {
        if (IgualesSinCaja(elemento->Lee("Name", {}), nombre)) return elemento.get();
    }
    return nullptr;
}

Nodo& LibroActivo(Nodo& nodo) {
    const Nodos& libros = Libros(nodo).elementos;
    if (libros.empty()) throw Error(kErrorDeAplicacion);
    // Since the highest turn wins, closing the active book makes the one activated before it
    // active again, with nothing to update.
    return *std::ranges::max(libros, {},
                             [](const auto& libro) { return (*libro)["_turno"].Entero(); });
}

void ActivaLibro(Nodo& libro) {
    // A reference, so that the collection's counter and the book's turn both get the new number:
    // after turns 1, 2 and 3, activating the first book gives it 4.
    Valor& ultimo = Libros(libro)["_turno"];
    libro["_turno"] = ultimo = ultimo.Entero() + 1;
}

Lector DelLibroActivo(const Lector& lee) {
    return [lee](Nodo& app) {
        // The check comes first because LibroActivo throws when no book is open, while these
        // members must read as Nothing.
        return Libros(app).elementos.empty() ? Valor(Objeto()) : lee(LibroActivo(app));
    };
}

void DefineLibros(Modelo& modelo) {
    modelo["Application"]
        .Hijo("Workbooks", "Workbooks")
        .Hijo("Windows", "Windows")
        .Calculada("ActiveWorkbook", DelLibroActivo([](Nodo& libro) { return libro.Ref(); }))
        .Calculada("ActiveWindow",
                   DelLibroActivo([](Nodo& libro) { return libro.Hijo("_ventana").Ref(); }))
        .Delega({"Sheets", "Worksheets", "Names"},
                [](Nodo& app) { return LibroActivo(app).Ref(); });

    modelo["Workbooks"]
        .ColeccionDe("Workbook")
        .Metodo("Open",
                {"FileName", "UpdateLinks", "ReadOnly", "Format", "Password", "WriteResPassword",
                 "IgnoreReadOnlyRecommended", "Origin", "Delimiter", "Editable", "Notify",
                 "Converter", "AddToMru", "Local", "CorruptLoad"},
                AbreLibro)
        .Metodo("Add", {"Template"}, CreaLibro);

    DefineArchivo(modelo["Workbook"])
        .Constantes({{"FileFormat", xlOpenXMLWorkbook}, {"ReadOnly", false}})
        .Hijo("_ventana", "Window")
        .Orden("Activate", {}, [](Nodo& libro, const Llamada&) { ActivaLibro(libro); })
        .Orden("Save", {}, GuardaEnSuLugar)
        .Orden("SaveAs",
               {"FileName", "FileFormat", "Password", "WriteResPassword", "ReadOnlyRecommended",
                "CreateBackup", "AccessMode", "ConflictResolution", "AddToMru", "TextCodepage",
                "TextVisualLayout", "Local"},
               GuardaComo)
        .Orden("Close", {"SaveChanges", "Filename", "RouteWorkbook"}, Cierra);

    // The windows are not kept in this collection: Ventanas gathers them from the open books, in
    // the order of Workbooks.
    modelo["Windows"].ColeccionDe("Window", Error(kIndiceFueraDeIntervalo), Ventanas);
}

}  // namespace velmora::office::excel
