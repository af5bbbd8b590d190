/*
 * Takes an Excel item from opening to clean-up. Opening first undoes what the last item left, then
 * writes the workbook into the work folder, prepares it, converts it to the newer format and sets
 * Excel's options. Validation saves the candidate's work and finds the workbook to grade. The
 * rules can ask for an original, which goes through the same preparation, so that it can be
 * compared with the candidate's. The item kept in porRestaurar_ ties the stages together: while it
 * is set, the saved options are still owed to Excel and must not be overwritten.
 */
#include "spreadsheet/variante.h"

#include "core/carpetas.h"
#include "core/consulta_registro.h"
#include "core/eventos.h"
#include "lockdown/politicas.h"
#include "spreadsheet/constantes.h"

namespace velmora::excel {
namespace {

constexpr char kEscenario[] = "VELMORA.XLS";
constexpr int kLibroDeRespaldo = 302;

// The items that the engine treats apart.
constexpr int kMarcarComoFinal = 9;
constexpr int kTotalAlcanzado = 33;
constexpr int kProtegerHoja = 62;
constexpr int kInformeDeCompatibilidad = 73;
constexpr int kOpcionesDeUsuario = 82;
constexpr int kAutoRecuperacion = 84;
constexpr int kRodearDatosNoValidos = 85;

// Saving would fail, raise the compatibility checker, or erase the circles.
bool SeCalificaSinGuardar(const Reactivo& reactivo) {
    return reactivo.ID == kMarcarComoFinal || reactivo.ID == kInformeDeCompatibilidad ||
           reactivo.ID == kRodearDatosNoValidos;
}

bool EsElDelCandidato(const Objeto& libro, const Reactivo& reactivo) {
    // For these three items a workbook of any name is accepted. For the rest it must have the
    // converted name or the first one, which the compatibility item keeps because it is not
    // converted.
    const bool pideOtroNombre =
        EsUnoDe(Mayusculas(reactivo.Archivo), {"EC07Q08", "EC07Q17", "EC07Q54"});
    return pideOtroNombre || EsUnoDe(Mayusculas(libro("Name")), {kLibroDelCandidato, kEscenario});
}

void CorrigeInstruccion(Reactivo& reactivo, const std::string& clave) {
    std::string& texto = reactivo.QUEST;
    if (reactivo.ID == kTotalAlcanzado) texto = Reemplaza(texto, "ALCANZADOS", "ALCANZADO");
    // The spaces belong to the text that is sought, so only the separate word is replaced and not
    // a part of a longer one.
    if (reactivo.ID == kProtegerHoja) texto = Reemplaza(texto, " CORBEL ", " " + clave + " ");
}

// For a step that Excel would stop to ask about, under a cover that hides the question.
void SinAlertas(const Objeto& app, const Accion& paso) {
    app.Pon("DisplayAlerts", false);
    // The error is held until the alerts are on again, since otherwise a failed step would leave
    // Excel silent for the rest of the session.
    const auto error = Intenta(paso);
    app.Pon("DisplayAlerts", true);
    if (error) throw *error;
}

// The expected result, on a hidden sheet that Excel names "Hoja1".
void OcultaLaTranspuesta(const Objeto& app) {
    const Objeto hojas = app("Sheets");
    const Objeto origen = hojas("Item", "Estadisticas de vehículos");
    hojas("Add", Arg("After", hojas("Item", hojas("Count"))));
    origen("Select");
    // The ten rows and five columns of B5:F14 become five rows and ten columns, so the result
    // fills B9:K13.
    origen("Range", "B5:F14")("Copy");

    const Objeto destino = hojas("Item", "Hoja1");
    destino("Select");
    destino("Range", "B9")("PasteSpecial", Arg("Paste", xlPasteAll),
                           Arg("Operation", xlPasteSpecialOperationNone), Arg("SkipBlanks", false),
                           Arg("Transpose", true));
    destino.Pon("Visible", xlSheetHidden);

    // Hiding the sheet is not enough: the candidate must find the source sheet in front, with A1
    // selected and no copy pending.
    origen("Select");
    origen("Range", "A1")("Select");
    app.Pon("CutCopyMode", false);
}

void AcentuaNomina(const Objeto& libro) {
    const Objeto hoja = libro("Sheets", "Nomina");
    hoja("Select");
    hoja.Pon("Name", "Nómina");
}

void ColoreaEtiquetas(const Objeto& libro) {
    libro("Sheets", 1)("Tab").Pon("ColorIndex", kEtiquetaDeBaile);
    libro("Sheets", 2)("Tab").Pon("ColorIndex", kEtiquetaDeRespaldo);
}

// The 97-2003 format keeps no table style.
Objeto DaEstiloATabla(const Objeto& libro, const std::string& nombre) {
    const Objeto tabla = libro("ActiveSheet")("ListObjects", nombre);
    tabla.Pon("TableStyle", "TableStyleMedium2");
    return tabla;
}

// While the policy is there, Excel does not let the name be changed.
void LiberaNombreDeUsuario(Registro& registro) {
    cQueryReg(registro).DeleteKey(kArbolDePoliticas + std::string(R"(\Common\UserInfo)"),
                                  "UserName");
}

}  // namespace

// The scenario and the original both take their document number from here, so they start from the
// same workbook.
int DocumentoDe(const Reactivo& reactivo) { return reactivo.ID; }

VarianteExcel::VarianteExcel(Contexto& ctx)
    : Variante(ctx, {.mensajeSinResolver = "Reactivo NO resuelto", .cierraAlReiniciar = true}) {}

void VarianteExcel::AbreEscenario(Reactivo& reactivo) {
    ctx_.equipo.interfaz.AtiendeEventos();
    // In case the last instance was gone before it could be put right. The policies would lock the
    // user name again.
    DejaReactivo();
    if (!ctx_.examen.enCurso) return;  // It has ended meanwhile, and nothing may be locked again.
    // Must come before Prepara, which takes the user name policy out again for the item that needs
    // to change that name.
    MSOPolicies(ctx_);
    VaciaCarpetasPersonales(ctx_);
    CorrigeInstruccion(reactivo, ctx_.ajustes.claveDeEjercicio);

    const std::string ruta = ctx_.estacion.EnTrabajo(kEscenario);
    Objeto libro = AbreGuardado(DocumentoDe(reactivo), ruta);
    Prepara(reactivo, libro);
    // VELMORA.XLS becomes VELMORA.XLSX. The object is replaced, because Convierte closes the one
    // it is given.
    if (reactivo.ID != kInformeDeCompatibilidad) libro = Convierte(libro, ruta + "X");

    // A candidate's values must never pass for the originals.
    if (!porRestaurar_) GuardaOpciones();
    // Only these two items have options to give back. The mark is set after the values are saved,
    // so they are there when DejaReactivo needs them.
    if (reactivo.ID == kOpcionesDeUsuario || reactivo.ID == kAutoRecuperacion) {
        porRestaurar_ = reactivo.ID;
    }
    FuerzaOpciones();

    libro("Activate");
    const IdVentana ventana = App()("Hwnd");
    DeshabilitaVentanaOffice(ventana);
    ColocaVentanaOffice(ventana);
}

// True means that the workbook to grade is open and active, unless activating it failed. With no
// workbook open the scenario is opened afresh and the answer is false. Others met on the way are
// closed without saving.
bool VarianteExcel::ValidaEscenario(Reactivo& reactivo) {
    const Objeto libros = App()("Workbooks");
    if (libros("Count") == 0) {
        ProtegeEnExamen(ctx_, "AbreEscenario", [&] { AbreEscenario(reactivo); });
        return false;
    }

    GuardaLibroActivo(reactivo);
    // Goes from last to first because closing a workbook renumbers those after it. Closing the
    // third leaves the first and second in place.
    for (int ultimo = libros("Count"); ultimo > 0; --ultimo) {
        const Objeto libro = libros("Item", ultimo);
        if (EsElDelCandidato(libro, reactivo)) {
            // Once it has been found it is graded, saved or not.
            Protege(ctx_, {.modulo = kModuloDelMotor, .mostrar = false}, [&] {
                libro("Activate");
                GuardaLibroActivo(reactivo);
            });
            return true;
        }
        libro("Close", Arg("SaveChanges", false));
    }
    return false;
}

// The mark is cleared only when the restoration worked, so a failed one is tried again on the next
// call, at the latest when another item opens.
void VarianteExcel::DejaReactivo() {
    if (!porRestaurar_) return;
    const auto error = Intenta([&] { RestauraOpciones(*porRestaurar_); });
    if (!error) porRestaurar_.reset();
}

void VarianteExcel::CierraEscenario() { CierraTodoYSale("ActiveWorkbook"); }

void VarianteExcel::TerminaExamen() { BorraRespaldos(); }

Objeto VarianteExcel::AbreGuardado(int documento, const std::string& ruta) {
    GeneraRecursos(ctx_, documento, ruta);

    // Some hold the newer format under the old extension.
    Objeto libro;
    SinAlertas(App(), [&] { libro = App()("Workbooks")("Open", ruta); });
    return libro;
}

// The copy has its own file name because Excel cannot have two workbooks of the same name open.
// Converting Original.xls gives Original.xlsx, which is looked up by name afterwards and is left
// as the active workbook.
Objeto VarianteExcel::AbreOriginal(const Reactivo& reactivo) {
    ProtegeEnExamen(ctx_, "AbreOriginal", [&] {
        ctx_.equipo.interfaz.AtiendeEventos();
        const std::string ruta = ctx_.estacion.EnTrabajo("Original.xls");
        const Objeto libro = AbreGuardado(DocumentoDe(reactivo), ruta);
        Prepara(reactivo, libro);
        Convierte(libro, ruta + "X");
    });
    return App()("Workbooks", "Original.xlsx");
}

void VarianteExcel::BorraRespaldos() {
    Archivos& archivos = ctx_.equipo.archivos;
    // Only a folder that CreaRespaldos made is deleted. One that was there before stays.
    if (creoRespaldos_ && archivos.ExisteCarpeta(kCarpetaDeRespaldos)) {
        BorraCarpeta(archivos, kCarpetaDeRespaldos);
    }
    creoRespaldos_ = false;
}

// Runs for the scenario and again for the original, before the conversion, so a change made here
// shows in both and is not taken for the candidate's work. Items without a case need no
// preparation.
void VarianteExcel::Prepara(const Reactivo& reactivo, const Objeto& libro) {
    switch (reactivo.ID) {
        case 7: OcultaLaTranspuesta(App()); break;
        case 18: AcentuaNomina(libro); break;
        case 41: ColoreaEtiquetas(libro); break;
        case 67: AbreRespaldo(); break;
        case 71: DaEstiloATabla(libro, "Tabla1"); break;
        case 72: DaEstiloATabla(libro, "Tabla1").Pon("ShowTableStyleRowStripes", false); break;
        case kInformeDeCompatibilidad: DaEstiloATabla(libro, "EMPLEADOS"); break;
        case 76: DaEstiloATabla(libro, "ALUMNOS"); break;
        case kOpcionesDeUsuario: LiberaNombreDeUsuario(ctx_.equipo.registro); break;
        case kAutoRecuperacion: CreaRespaldos(); break;
    }
}

void VarianteExcel::AbreRespaldo() {
    const std::string ruta = ctx_.estacion.EnTrabajo("RESPALDO.XLS");
    Convierte(AbreGuardado(kLibroDeRespaldo, ruta), ruta + "X");
    // The scenario still has its old name, since its own conversion comes after Prepara.
    App()("Workbooks", kEscenario)("Activate");
}

void VarianteExcel::CreaRespaldos() {
    if (ctx_.equipo.archivos.ExisteCarpeta(kCarpetaDeRespaldos)) return;
    ctx_.equipo.archivos.CreaCarpeta(kCarpetaDeRespaldos);
    creoRespaldos_ = true;
}

// Excel stays in compatibility mode until the converted file is opened again.
Objeto VarianteExcel::Convierte(const Objeto& libro, const std::string& ruta) {
    // The workbook passed in is closed on the way, so callers have to go on with the one returned.
    libro("SaveAs", Arg("FileName", ruta), Arg("FileFormat", xlOpenXMLWorkbook),
          Arg("CreateBackup", false));
    libro("Close", Arg("SaveChanges", false));
    return App()("Workbooks")("Open", ruta);
}

void VarianteExcel::GuardaOpciones() {
    const Objeto recuperacion = App()("AutoRecover");
    opciones_ = {recuperacion("Path"), recuperacion("Time"), App()("UserName"),
                 App()("SheetsInNewWorkbook")};
}

// Puts back only the pair of options that the item lets the candidate change. AutoRecover ends up
// disabled, the state that FuerzaOpciones also sets.
void VarianteExcel::RestauraOpciones(int reactivo) {
    if (reactivo == kOpcionesDeUsuario) {
        App().Pon("UserName", opciones_.UsuarioOffice);
        App().Pon("SheetsInNewWorkbook", opciones_.HojasLibroNuevo);
        return;
    }
    const Objeto recuperacion = App()("AutoRecover");
    recuperacion.Pon("Time", opciones_.TiempoAutoRecuperacion);
    recuperacion.Pon("Path", opciones_.RutaAutoRecuperacion);
    recuperacion.Pon("Enabled", false);
}

// Needs an open workbook, because the zoom belongs to the active window. Excel is made visible
// last, when the rest is already in place.
void VarianteExcel::FuerzaOpciones() {
    App().Pon("WindowState", xlMaximized);
    App()("AutoRecover").Pon("Enabled", false);
    App()("ActiveWindow").Pon("Zoom", 100);
    App().Pon("DisplayFormulaBar", true);
    App().Pon("ShowDevTools", false);
    App().Pon("DisplayRecentFiles", false);
    App().Pon("Visible", true);
}

// Never a file of the candidate's own, from outside the work folder.
void VarianteExcel::GuardaLibroActivo(const Reactivo& reactivo) {
    if (SeCalificaSinGuardar(reactivo)) return;
    const Objeto libro = App()("ActiveWorkbook");
    if (!EstaDentroDe(libro("Path"), ctx_.estacion.RutaTrabajo)) return;
    SinAlertas(App(), [&] { libro("Save"); });  // An old format raises the compatibility checker.
}

}  // namespace velmora::excel
