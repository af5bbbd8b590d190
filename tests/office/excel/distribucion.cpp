// What precedes handing a workbook to others: protection, sharing, inspection and the final mark.
#include <algorithm>

#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// These two are the ends of the range that PonResolucion accepts, so 2 passes as well, while 0 and
// 4 are refused.
constexpr int xlUserResolution = 1;
constexpr int xlOtherSessionChanges = 3;
constexpr int kDiasDeHistorial = 32767;  // The most that Compartir libro takes.

// What the sheet's protection lets a user still do, as Protect's last arguments say.
const Nombres kPermisos = {
    "AllowFormattingCells",  "AllowFormattingColumns", "AllowFormattingRows",
    "AllowInsertingColumns", "AllowInsertingRows",     "AllowInsertingHyperlinks",
    "AllowDeletingColumns",  "AllowDeletingRows",      "AllowSorting",
    "AllowFiltering",        "AllowUsingPivotTables"};

// One of the three parts is enough. ProtectionMode is not asked, so a Protect call with Contents,
// DrawingObjects and Scenarios all False leaves the sheet counted as unprotected.
bool EstaProtegida(Nodo& hoja) {
    return hoja["ProtectContents"] || hoja["ProtectDrawingObjects"] || hoja["ProtectScenarios"];
}

// On a sheet already protected the call changes nothing, neither the parts, the permissions nor
// the password. To change them, Unprotect has to come first.
void Protege(Nodo& hoja, const Llamada& llamada) {
    if (EstaProtegida(hoja)) return;
    hoja["ProtectContents"] = llamada.O("Contents", true).Logico();
    hoja["ProtectDrawingObjects"] = llamada.O("DrawingObjects", true).Logico();
    hoja["ProtectScenarios"] = llamada.O("Scenarios", true).Logico();
    hoja["ProtectionMode"] = llamada.O("UserInterfaceOnly", false).Logico();
    // The names in kPermisos serve three times: as argument names of Protect, as the fields
    // written here and as the constants of the class Protection. A permission added to that list
    // reaches all three places.
    for (const std::string& permiso : kPermisos) {
        hoja.Hijo("Protection")[permiso] = llamada.O(permiso, false).Logico();
    }
    // Kept even when no password is given. It is then the empty text, which CompruebaClave lets
    // through whatever Unprotect brings.
    hoja["_clave"] = llamada.O("Password", "").Texto();
}

// Protected without a password, it takes any.
void CompruebaClave(Nodo& protegido, const Llamada& llamada) {
    // Sheets and workbooks share this check, and both call it before they touch a flag. A wrong
    // password therefore throws with the protection still whole.
    if (protegido["_clave"] != "" && protegido["_clave"] != llamada.O("Password", "").Texto()) {
        throw Error(kErrorDeAplicacion, "La contraseña no es correcta.");
    }
    // The password goes away with the protection it belonged to, so it cannot be asked for again
    // after a successful Unprotect.
    protegido.Olvida("_clave");
}

// Undoes what Protege wrote: the password through CompruebaClave, then the four flags, then the
// permissions.
void Desprotege(Nodo& hoja, const Llamada& llamada) {
    CompruebaClave(hoja, llamada);
    for (const char* parte :
         {"ProtectContents", "ProtectDrawingObjects", "ProtectScenarios", "ProtectionMode"}) {
        hoja[parte] = false;
    }
    // The permissions are dropped as a whole instead of one by one. The next Protege writes each
    // of them again, with False for those not named.
    hoja.Olvida("Protection");
}

// Structure keeps the sheets as they are; Windows keeps the workbook's windows where they are.
void ProtegeLibro(Nodo& libro, const Llamada& llamada) {
    // As with a sheet, a second Protect does not replace the first one's parts or password.
    if (libro["ProtectStructure"] || libro["ProtectWindows"]) return;
    // Unlike the parts of a sheet, which default to True, these default to False, so a call has to
    // name what it wants protected.
    libro["ProtectStructure"] = llamada.O("Structure", false).Logico();
    libro["ProtectWindows"] = llamada.O("Windows", false).Logico();
    libro["_clave"] = llamada.O("Password", "").Texto();
}

// The check goes first because it may throw, and both flags must then stay as they are.
void DesprotegeLibro(Nodo& libro, const Llamada& llamada) {
    CompruebaClave(libro, llamada);
    libro["ProtectStructure"] = false;
    libro["ProtectWindows"] = false;
}

// A workbook is shared by saving it so.
Funcion CompartiendoSiSePide(const Funcion& guardaComo) {
    // The earlier SaveAs is captured by value, because the returned function is called long after
    // the parameter's reference has ended.
    return [guardaComo](Nodo& libro, const Llamada& llamada) {
        // Without AccessMode the empty default differs from xlShared, and the call is passed on to
        // the earlier SaveAs unchanged.
        if (llamada.O("AccessMode", {}) == xlShared) {
            // Tested before the flag is set and before the save, so a refused call neither shares
            // nor saves the workbook.
            if (!TablasDe(libro).empty()) {
                throw Error(kErrorDeAplicacion,
                            "Este libro no se puede compartir porque contiene tablas de Excel.");
            }
            // Set ahead of the save, which thus already runs on a shared workbook.
            libro["MultiUserEditing"] = true;
        }
        return guardaComo(libro, llamada);
    };
}

// How often and how the shared workbook's changes reach the others.
void PonCompartido(Nodo& libro, const std::string& opcion, const Valor& valor) {
    // The options that pass through here can be written after SaveAs has shared the workbook and
    // until ExclusiveAccess ends it. Reading them needs no sharing.
    if (!libro["MultiUserEditing"]) throw Error(kErrorDeAplicacion);
    libro.Guarda(opcion, valor);
}

// Both ends are allowed: 1 and 32767 are stored, 0 and 32768 throw and leave the earlier value.
void PonDuracion(Nodo& libro, const Valor& dias) {
    if (dias < 1 || dias > kDiasDeHistorial)
        throw ErrorAlAsignar("ChangeHistoryDuration", "Workbook");
    libro.Guarda("ChangeHistoryDuration", dias);
}

void PonResolucion(Nodo& libro, const Valor& resolucion) {
    if (resolucion < xlUserResolution || resolucion > xlOtherSessionChanges) {
        throw ErrorAlAsignar("ConflictResolution", "Workbook");
    }
    libro.Guarda("ConflictResolution", resolucion);
}

// Two of the types have an effect, and it is the same one: the custom properties are emptied.
// Other types are accepted and change nothing.
void QuitaInformacion(Nodo& libro, const Llamada& llamada) {
    const int tipo = llamada["RemoveDocInfoType"];
    if (tipo == xlRDIDocumentProperties || tipo == xlRDIAll) {
        libro.Hijo("CustomDocumentProperties").elementos.clear();
    }
}

// The checker offers to copy its report only if it has found something, such as a table's style.
void CopiaInformeDeCompatibilidad(Nodo& candidato, const Llamada&) {
    Nodo& libro = LibroActivo(candidato);
    const auto tieneEstilo = [](const auto& tabla) { return (*tabla)["TableStyle"] != ""; };
    // none_of is also true of an empty list, so a workbook without tables gets this error just
    // like one whose tables have no style.
    if (std::ranges::none_of(TablasDe(libro), tieneEstilo)) {
        throw Error(kErrorDeAplicacion, "No se encontró ningún problema de compatibilidad.");
    }
    // The report sheet is added once the check has passed, so a failed call leaves the workbook
    // with the sheets it had.
    Nodo& informe = AgregaHoja(libro);
    informe.Ref().Pon("Name", "Informe de compatibilidad");
    ActivaHoja(informe);
}

}  // namespace

void DefineDistribucion(Modelo& modelo) {
    // The order of the names is the order of the arguments in a call that passes them by position.
    // The permissions go after the five fixed names, in the order of kPermisos.
    Nombres protege = {"Password", "DrawingObjects", "Contents", "Scenarios", "UserInterfaceOnly"};
    protege.insert(protege.end(), kPermisos.begin(), kPermisos.end());
    modelo["Worksheet"]
        .Constantes({{"ProtectDrawingObjects", false},
                     {"ProtectScenarios", false},
                     {"ProtectionMode", false}})
        .Hijo("Protection", "Protection")
        .Orden("Protect", protege, Protege)
        .Orden("Unprotect", {"Password"}, Desprotege);
    Clase& permisos = modelo["Protection"];
    // With these defaults a permission reads as False on a sheet that has not been protected yet.
    for (const std::string& permiso : kPermisos) permisos.Constantes({{permiso, false}});

    Clase& clase = modelo["Workbook"];
    // SaveAs must have been defined before this function runs, since at looks up an existing
    // member and does not create one.
    Miembro& guardaComo = clase.miembros.at("SaveAs");
    // The old function is handed over before the member is overwritten, so the wrapper calls the
    // earlier SaveAs and not itself.
    guardaComo.lee = CompartiendoSiSePide(guardaComo.lee);
    clase
        .Constantes({{"MultiUserEditing", false},
                     {"AutoUpdateFrequency", 0},
                     {"ProtectStructure", false},
                     {"ProtectWindows", false}})
        .Orden("Protect", {"Password", "Structure", "Windows"}, ProtegeLibro)
        .Orden("Unprotect", {"Password"}, DesprotegeLibro)
        .Calculada(
            "AutoUpdateFrequency", [](Nodo& libro) { return libro["AutoUpdateFrequency"]; },
            [](Nodo& libro, const Valor& minutos) {
                // Reading gives the stored number directly; writing goes through PonCompartido and
                // so needs a shared workbook.
                PonCompartido(libro, "AutoUpdateFrequency", minutos);
            })
        // The options of Compartir libro, as a workbook newly shared has them.
        .Propiedades({{"KeepChangeHistory", true},
                      {"ChangeHistoryDuration", 30},
                      {"AutoUpdateSaveChanges", true},
                      {"ConflictResolution", xlUserResolution},
                      {"PersonalViewListSettings", true},
                      {"PersonalViewPrintSettings", true}})
        .AlEscribir("ChangeHistoryDuration", PonDuracion)
        .AlEscribir("ConflictResolution", PonResolucion)
        .AlEscribir("AutoUpdateSaveChanges",
                    [](Nodo& libro, const Valor& valor) {
                        PonCompartido(libro, "AutoUpdateSaveChanges", valor);
                    })
        .Orden("ExclusiveAccess", {},
               [](Nodo& libro, const Llamada&) { libro["MultiUserEditing"] = false; })
        .Propiedades({{"Final", false}})
        .Condiciona(
            "Save", [](Nodo& libro) { return !libro["Final"]; },
            Error(kErrorDeAplicacion, "El libro es de sólo lectura."))
        .Hijo("CustomDocumentProperties", "DocumentProperties")
        .Orden("RemoveDocumentInformation", {"RemoveDocInfoType"}, QuitaInformacion);

    modelo["DocumentProperty"].Orden("Delete", {}, Retira);
    modelo["Candidato"].Orden("CopiaInformeDeCompatibilidad", {}, CopiaInformeDeCompatibilidad);
}

}  // namespace velmora::office::excel
