// Getting a workbook ready for others: protected, shared, backed up, checked and cleaned.
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

// The attempt to erase has to come before `Unprotect`, which would lift the very protection being
// tested. If it succeeds, A1:H6 is left empty in the open workbook, so nothing can be read from
// those cells afterwards.
Veredicto HojaProtegida(Revision& r) {
    // The proof of protection is that the cells cannot be erased.
    const auto rechazo = Intenta([&] { SeleccionaCelda(r, "A1:H6")("Clear"); });
    if (!rechazo) return NoResuelto();

    const std::string& clave = r.ctx.ajustes.claveDeEjercicio;
    const Objeto hoja = r.App("ActiveWorkbook")("Worksheets", 1);
    // Excel ignores the password given to `Unprotect` when the sheet has none, so that case needs
    // its own test, and it goes first. After it, an error from `Unprotect` means that the password
    // is a different one.
    if (ProtegidoSinContrasena(hoja, clave) || Intenta([&] { hoja("Unprotect", clave); })) {
        return Falla("No estableció la contraseña {} para proteger la hoja. ", clave);
    }

    // Stays false if reading `Locked` raises an error, so only a clear answer that both cells are
    // unlocked solves the exercise.
    bool editables = false;
    Intenta([&] { editables = r.App("Range", "H4:H5")("Locked") == false; });
    if (editables) return Resuelto();
    return Falla(
        "La hoja está protegida pero el rango de celdas H4:H5 no fué desbloqueado para permitir su "
        "edición. ");
}

Veredicto LibroCompartido(Revision& r) {
    return r.App("ActiveWorkbook")("MultiUserEditing") ? Resuelto() : NoResuelto();
}

Veredicto CompartidoCadaDiezMinutos(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    const int minutos = libro("AutoUpdateFrequency");
    // The interval is judged only in a shared workbook. Without sharing, 0 minutes means not
    // attempted, while any other value shows that the time was set but sharing was not turned on.
    if (!libro("MultiUserEditing")) {
        if (minutos == 0) return NoResuelto();
        return Falla("No activó la opción para compartir libros. ");
    }
    if (minutos == 10) return Resuelto();
    return Falla(
        "El tiempo establecido para actualizar cambios automáticamente ({}) no es el solicitado. ",
        minutos);
}

// `Workbooks` finds only open files, so the backup must already be open in the same Excel as the
// candidate's workbook.
Objeto LibroDeRespaldo(Revision& r) { return r.App("Workbooks", "RESPALDO.XLSX"); }

// A copy to the other workbook would have left this one with its two sheets.
Veredicto HojasDeMasODeMenos(Revision& r, const Objeto& libro) {
    if (!TieneHoja(libro, "SEPTIEMBRE") && TieneHoja(LibroDeRespaldo(r), "SEPTIEMBRE")) {
        return Falla(
            "Movió la hoja de cálculo (SEPTIEMBRE) al libro de trabajo (RESPALDO.XLSX) en lugar de "
            "copiarla.");
    }
    // Names the first required sheet that is absent. If both are present there are sheets to
    // spare, since the caller comes here only when the count is not two, and that counts as not
    // attempted.
    for (const std::string hoja : {"BAILE", "SEPTIEMBRE"}) {
        if (TieneHoja(libro, hoja)) continue;
        return Falla(
            "Falta la hoja de cálculo ({}) en el libro de trabajo (VELMORA.XLSX). Se suspendió la "
            "revisión.",
            hoja);
    }
    return NoResuelto();
}

// Checks the candidate's workbook before the backup: a copy leaves the source with its two sheets,
// so any other count is explained first by HojasDeMasODeMenos.
Veredicto HojaCopiadaAlRespaldo(Revision& r) {
    const Objeto libro = r.App("Workbooks", kLibroDelCandidato);
    const Matriz hojas = libro("Sheets").Elementos();
    if (hojas.size() != 2) return HojasDeMasODeMenos(r, libro);
    for (const Valor& hoja : hojas) {
        const std::string nombre = Mayusculas(hoja("Name"));
        if (EsUnoDe(nombre, {"BAILE", "SEPTIEMBRE"})) continue;
        return Falla("Falta la hoja de cálculo ({}) en el libro de trabajo VELMORA.XLSX", nombre);
    }

    const Objeto respaldo = LibroDeRespaldo(r);
    if (!TieneHoja(respaldo, "SEPTIEMBRE")) return NoResuelto();
    // `back` needs a list that is not empty, which is certain once SEPTIEMBRE has been found in
    // it. Being there is not enough: it must be the last sheet.
    const Valor ultima = respaldo("Sheets").Elementos().back();
    if (IgualesSinCaja(ultima("Name"), "SEPTIEMBRE")) return Resuelto();
    return Falla(
        "No copió la hoja de cálculo (SEPTIEMBRE) al final del libro de trabajo (RESPALDO.XLSX).");
}

// `version` is what the candidate is told that the hidden sheet holds.
std::string DiferenciaDeEmpleados(Revision& r, const std::string& region, const std::string& oculta,
                                  const std::string& version) {
    const Objeto hoja = r.App("Sheets", "EMPLEADOS");
    const Objeto referencia = r.App("Sheets", oculta);
    // Only the first difference is reported, with the value on each sheet; an empty string means
    // that the whole region agrees.
    const std::string celda = PrimeraDiferencia(hoja, referencia, CeldasPorFilas(region));
    if (celda.empty()) return "";
    return Formato(
        "El contenido de la celda ({}={}) de la hoja de cálculo EMPLEADOS no corresponde con el {} "
        "({}). Se suspende la revisión",
        celda, hoja("Range", celda)("Value"), version, referencia("Range", celda)("Value"));
}

// The size of the list tells what was done: 27 rows as it came, 23 with four removed. Each of
// these sizes is compared with its own reference sheet, and in a list of another size the surnames
// that should have gone are searched for.
Veredicto RepetidosEliminados(Revision& r) {
    constexpr int kPrimerEmpleado = 3;
    const Objeto lista = r.App("Range", "A1")("CurrentRegion");
    const std::string region = Mayusculas(Quita(lista("AddressLocal"), "$"));
    if (region == "A1:E27") {
        const std::string diferencia = DiferenciaDeEmpleados(r, region, "SR", "original");
        return diferencia.empty() ? NoResuelto() : Falla(diferencia);
    }
    if (region == "A1:E23") {
        return SegunFallas(DiferenciaDeEmpleados(r, region, "CORR", "esperado"));
    }

    // The region contains A1, so its number of rows is also the number of its last row. With 25
    // rows the loop goes from 3 to 25; with fewer than three there is no employee to look at.
    const int ultimaFila = lista("Rows")("Count");
    if (ultimaFila < kPrimerEmpleado) return NoResuelto();
    const Objeto hoja = r.App("Sheets", "EMPLEADOS");
    for (int fila = kPrimerEmpleado; fila <= ultimaFila; ++fila) {
        const std::string apellido = hoja("Range", Formato("A{}", fila))("Value");
        if (!EsUnoDe(apellido, {"Cuñol", "Trovesa", "Bérzal", "Zarón"})) continue;
        return Falla(
            "No eliminó el contenido del Empleado ({} {}) de la hoja de cálculo EMPLEADOS.",
            apellido, hoja("Range", Formato("B{}", fila))("Value"));
    }
    return Falla("El rango ({}) no corresponde con el esperado A1:E27.", region);
}

// The report is a sheet of its own, so a single sheet means that there is none: not attempted if
// that sheet is EMPLEADOS, impossible to grade otherwise. With more sheets it is looked for by its
// Spanish name.
Veredicto InformeDeCompatibilidad(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    if (libro("Sheets")("Count") == 1) {
        const std::string nombre = Mayusculas(libro("Sheets", 1)("Name"));
        if (nombre == "EMPLEADOS") return NoResuelto();
        return Falla(
            "La hoja de cálculo ({}) no corresponde con la esperada denominada EMPLEADOS. Por lo "
            "tanto este ejercicio no se evalúa.",
            nombre);
    }
    if (TieneHoja(libro, "Informe de compatibilidad")) return Resuelto();
    return Falla(
        "No se encontró la hoja de cálculo Informe de compatibilidad en el libro de trabajo "
        "actual.");
}

// The scenario has six custom properties. Six left means not attempted and none means solved; any
// other number, even a larger one, is a failure.
Veredicto PropiedadesEliminadas(Revision& r) {
    const int propiedades = r.App("ActiveWorkbook")("CustomDocumentProperties")("Count");
    if (propiedades == 6) return NoResuelto();
    if (propiedades == 0) return Resuelto();
    return Falla("No eliminó todas las Propiedades del documento e información personal.");
}

}  // namespace

Reglas ReglasDeLibros() {
    return {
        {62, HojaProtegida},         {63, LibroCompartido},     {64, CompartidoCadaDiezMinutos},
        {67, HojaCopiadaAlRespaldo}, {70, RepetidosEliminados}, {73, InformeDeCompatibilidad},
        {74, PropiedadesEliminadas},
    };
}

}  // namespace velmora::excel
