// The workbook as a file: the folder, name and format that it is saved under, and its final mark.
#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

// Tells whether the workbook still has the name it was handed out with, with or without its
// extension. The rules below take that as a sign that the candidate has not saved it anew.
bool ConservaSuNombre(Revision& r, const Objeto& libro) {
    const std::string archivo = Mayusculas(r.reactivo.Archivo);
    return EsUnoDe(Mayusculas(libro("Name")), {archivo + ".XLSX", archivo});
}

// The three checks are independent, so one message can list several faults; the string stays empty
// if none is found.
Veredicto EmpleadosEnFormato95(const Objeto& libro, const std::string& carpeta) {
    std::string fallas;
    if (libro("FileFormat") != xlExcel5) {
        fallas += "No guardó el archivo con la versión LIBRO DE MICROSOFT EXCEL 5.0/95. ";
    }
    if (!IgualesSinCaja(libro("Name"), "EMPLEADOS.XLS")) {
        fallas += " No guardó el archivo con el nombre EMPLEADOS.XLS ";
    }
    if (!IgualesSinCaja(libro("Path"), carpeta)) {
        fallas += " No guardó el archivo EMPLEADOS en la carpeta solicitada";
    }
    return SegunFallas(fallas);
}

// Gives two verdicts: the folder's is noted, then the file's is returned. An untouched name leaves
// both unsolved. A file saved in another folder is still judged, but one left in "Mis Documentos"
// is not.
Veredicto GuardadoParaExcel95(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    const std::string pedida = r.ctx.estacion.EnTrabajo("CONTROL DE EMPLEADOS");
    if (r.ctx.equipo.archivos.ExisteCarpeta(pedida)) {
        r.Anota(Resuelto());
    } else if (ConservaSuNombre(r, libro)) {
        r.Anota(NoResuelto());
        return NoResuelto();
    } else if (const std::string usada = NombreDe(libro("Path")); usada != "Mis Documentos") {
        r.Anota(Falla("La carpeta creada ({}) no es la carpeta CONTROL DE EMPLEADOS", usada));
    } else {
        r.Anota(Falla("No creó la carpeta CONTROL DE EMPLEADOS"));
        return Falla(
            "Al no haber creado la carpeta CONTROL DE EMPLEADOS, este inciso no se evalúa");
    }

    // Declared before the return because the verdict still needs the open workbook; the cleanup
    // must come after it. FullName is read before Close, while the object can still answer, and
    // the file is deleted after Quit, when Excel no longer holds it.
    const Limpieza limpieza(r, [&] {
        const std::string ruta = libro("FullName");
        libro("Close", Arg("SaveChanges", false));
        r.App("Quit");
        r.BorraDelTrabajo(ruta);
    });
    return EmpleadosEnFormato95(libro, pedida);
}

// Also two verdicts. When the folder is missing but the name has changed, the search below still
// runs and finds nothing, so both parts fail.
Veredicto GuardadoComoPaginaWeb(Revision& r) {
    Archivos& archivos = r.ctx.equipo.archivos;
    const std::string carpeta = r.ctx.estacion.EnTrabajo("DISTRIBUCIÓN");
    if (archivos.ExisteCarpeta(carpeta)) {
        r.Anota(Resuelto());
    } else if (ConservaSuNombre(r, r.App("ActiveWorkbook"))) {
        r.Anota(NoResuelto());
        return NoResuelto();
    } else {
        r.Anota(
            Falla("No creó una carpeta llamada DISTRIBUCIÓN, dentro de la carpeta predeterminada"));
    }

    // A web page and a single-file web page are both accepted.
    for (const std::string pagina : {R"(\AGENTES.htm)", R"(\AGENTES.mht)"}) {
        if (archivos.ExisteArchivo(carpeta + pagina)) return Resuelto();
    }
    return Falla("No guardó el archivo como tipo Web. ");
}

Veredicto GuardadoConMacros(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    const std::string nombre = Mayusculas(libro("Name"));
    // The name was put in upper case, so kLibroDelCandidato has to be in upper case as well.
    if (nombre == kLibroDelCandidato) return NoResuelto();
    if (nombre != "VISITAS.XLSM") {
        return Falla("Guardó el archivo con el nombre ('{}') en lugar de 'VISITAS.XLSM'", nombre);
    }
    const std::string carpeta = Mayusculas(NombreDe(libro("Path")));
    // Compares the folder's own name, not the path that leads to it.
    if (carpeta == "SIMULADOR DE EXCEL") return Resuelto();
    return Falla(
        "Guardó el archivo dentro de la carpeta ('{} en lugar de la carpeta 'SIMULADOR DE EXCEL'.",
        carpeta);
}

Veredicto MarcadoComoFinal(Revision& r) {
    return r.App("ActiveWorkbook")("Final") ? Resuelto() : NoResuelto();
}

}  // namespace

// The 2 tells that a rule gives two verdicts, one through Anota and one returned. It must agree
// with the function.
Reglas ReglasDeArchivos() {
    return {
        {8, GuardadoParaExcel95, 2},
        {9, MarcadoComoFinal},
        {17, GuardadoComoPaginaWeb, 2},
        {54, GuardadoConMacros},
    };
}

}  // namespace velmora::excel
