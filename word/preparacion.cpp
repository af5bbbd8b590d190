/*
 * Puts Word, the work folder and the registry into the state that an item needs before the
 * candidate starts on it. PreparaReactivo chooses the steps by item ID and stores in Escenario
 * what has to outlive them: copies for a later comparison, paths, and deshace, the action that
 * takes a change back. Those actions hold the context by reference, so it must live until they
 * have run. Word itself may be replaced on the way, so ctx.AppOffice, and not an older copy of it,
 * is the object to use.
 */
#include "word/preparacion.h"

#include "core/carpetas.h"
#include "core/consulta_registro.h"
#include "core/procesos.h"
#include "platform/texto.h"
#include "word/constantes.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

std::string CreaEnTrabajo(Contexto& ctx, const std::string& nombre) {
    const std::string carpeta = ctx.estacion.EnTrabajo(nombre);
    ctx.equipo.archivos.AseguraCarpeta(carpeta);
    return carpeta;
}

void EscribeAuxiliar(Contexto& ctx, int id, const std::string& nombre) {
    GeneraRecursos(ctx, id, ctx.estacion.EnTrabajo(nombre));
}

// The candidate may have closed Word, and then there is nobody to tell.
Accion SiWordSigue(Contexto& ctx, const std::function<void(const Objeto&)>& paso) {
    // paso is copied into the action, while ctx.AppOffice is read only when the action runs, so a
    // Word started in the meantime is the one that gets reset.
    return [&ctx, paso] {
        if (!ctx.AppOffice.EsNada() && IsAppLoad(ctx)) paso(ctx.AppOffice);
    };
}

// A setting that the task changes is reset both before the item and after it.
void Restablece(Contexto& ctx, Escenario& escenario, void (*ajuste)(const Objeto&)) {
    // ajuste may run twice, so it has to work when there is nothing to reset; BorraAutocorreccion,
    // for one, does nothing without an entry. An earlier deshace is overwritten.
    ajuste(ctx.AppOffice);
    escenario.deshace = SiWordSigue(ctx, ajuste);
}

void BorraAutocorreccion(const Objeto& app, const std::string& nombre) {
    const Objeto entrada = BuscaAutocorreccion(app, nombre);
    if (!entrada.EsNada()) entrada("Delete");
}

void SinEntradaAnda(const Objeto& app) { BorraAutocorreccion(app, "ANDA"); }
void SinEntradaFq(const Objeto& app) { BorraAutocorreccion(app, "FQ"); }
void SinLegibilidad(const Objeto& app) { app("Options").Pon("ShowReadabilityStatistics", false); }

// They are Word's options, but only a window's view can set them.
void GlobosALaDerecha(const Objeto& app) {
    // The added document provides a window for the view, even when deshace runs with no document
    // open.
    app("Documents")("Add");
    const Objeto vista = app("ActiveWindow")("View");
    vista.Pon("RevisionsBalloonShowConnectingLines", true);
    vista.Pon("RevisionsBalloonSide", wdRightMargin);
    app("ActiveDocument")("Close");
}

void InstalaPlantilla(Contexto& ctx, int id, const std::string& nombre) {
    const std::string RutaPlantilla = ctx.estacion.EnPrograma("Personales\\" + nombre + ".dot");
    GeneraRecursos(ctx, id, RutaPlantilla);
    ctx.AppOffice("Documents")("Open", RutaPlantilla);
    const Objeto plantilla = ctx.AppOffice("ActiveDocument");
    plantilla("SaveAs", Arg("FileName", nombre), Arg("FileFormat", wdFormatTemplate),
              Arg("LockComments", false), Arg("Password", ""), Arg("AddToRecentFiles", true),
              Arg("WritePassword", ""), Arg("ReadOnlyRecommended", false),
              Arg("EmbedTrueTypeFonts", false), Arg("SaveNativePictureFormat", false),
              Arg("SaveFormsData", false), Arg("SaveAsAOCELetter", false));
    plantilla("Close", false);
}

void PreparaCarpetaPredeterminada(Contexto& ctx, Escenario& escenario) {
    CreaEnTrabajo(ctx, "RESPALDOS");
    const std::string carpeta = ctx.AppOffice("Options")("DefaultFilePath", wdDocumentsPath);
    escenario.RutaDocumento = carpeta;
    escenario.deshace = SiWordSigue(ctx, [carpeta](const Objeto& app) {
        app("Options").Pon("DefaultFilePath", wdDocumentsPath, carpeta);
    });
    EscribeAuxiliar(ctx, 307, "Visual Studio.rtf");
    EscribeAuxiliar(ctx, 307, "RESPALDOS\\Visual Studio.rtf");
    ctx.AppOffice("ActiveDocument")("Close", false);
}

// Removes what an earlier candidate may have left. Returns the number of entries that remain.
int QuitaBloqueDisco(Contexto& ctx, const std::string& ruta) {
    // Word creates the file only when the user first saves a building block.
    if (!ctx.equipo.archivos.ExisteArchivo(ruta)) return 0;
    ctx.AppOffice("Documents")("Open", ruta);
    const Objeto archivo = ctx.AppOffice("ActiveDocument");
    const Objeto bloques = archivo("AttachedTemplate")("BuildingBlockEntries");
    // Taken before the deletion, hence the subtraction in the early return: with five entries and
    // a match at the third, the result is 4. The search stops at the first match, by name or by
    // category.
    const int total = bloques("Count");
    for (int i = 1; i <= total; ++i) {
        const Objeto bloque = bloques("Item", i);
        if (IgualesSinCaja(bloque("Name"), "DISCO") ||
            IgualesSinCaja(bloque("Category")("Name"), "TECNOLOGÍA")) {
            bloque("Delete");
            // Word writes its building blocks only as it quits.
            ctx.AppOffice("Quit", Arg("SaveChanges", true));
            // Quitting ends the process behind archivo and bloques, so another Word is started and
            // the function returns without using them again.
            IniciaOtroWord(ctx);
            return total - 1;
        }
    }
    archivo("Close", Arg("SaveChanges", true));
    return total;
}

// The first row is kept out of the sort as the heading, and columns are named by its text. The
// second and third keys stay empty.
void Ordena(const Objeto& app, const Objeto& tabla, const std::string& columna, int tipo) {
    tabla("Select");
    app("Selection")(
        "Sort", Arg("ExcludeHeader", true), Arg("FieldNumber", columna), Arg("SortFieldType", tipo),
        Arg("SortOrder", wdSortOrderAscending), Arg("FieldNumber2", ""),
        Arg("SortFieldType2", wdSortFieldAlphanumeric), Arg("SortOrder2", wdSortOrderAscending),
        Arg("FieldNumber3", ""), Arg("SortFieldType3", wdSortFieldAlphanumeric),
        Arg("SortOrder3", wdSortOrderAscending), Arg("Separator", wdSortSeparateByCommas),
        Arg("SortColumn", false), Arg("CaseSensitive", false),
        Arg("LanguageID", wdSpanishModernSort), Arg("SubFieldNumber", "Párrafos"),
        Arg("SubFieldNumber2", "Párrafos"), Arg("SubFieldNumber3", "Párrafos"));
}

// Word itself shows what the right order is; the table is then sorted back.
void EnsayaOrdenacion(const Objeto& app, Escenario& escenario) {
    const Objeto tabla = app("ActiveDocument")("Tables", 5);
    // The two readings have to stand on either side of the first sort. The second sort brings back
    // the starting order only if the table began in alphanumeric order of Columna 1.
    escenario.TablaOriginal = LeeTabla(tabla);
    Ordena(app, tabla, "Columna 3", wdSortFieldDate);
    escenario.TablaOrdenada = LeeTabla(tabla);
    Ordena(app, tabla, "Columna 1", wdSortFieldAlphanumeric);
}

void DevuelveUsuario(Contexto& ctx, const std::string& usuario, const std::string& iniciales) {
    // The registry is written whether or not Word is running. A running Word is also told
    // directly, through its own properties.
    const Clave clave{Raiz::UsuarioActual, R"(Software\Microsoft\Office\Common\UserInfo)"};
    SaveValue(ctx, clave, "UserName", usuario, TipoDeDato::Texto);
    SaveValue(ctx, clave, "UserInitials", iniciales, TipoDeDato::Texto);
    SiWordSigue(ctx, [&](const Objeto& app) {
        app.Pon("UserName", usuario);
        app.Pon("UserInitials", iniciales);
    })();
}

void LiberaUsuario(Contexto& ctx, Escenario& escenario) {
    // The exam's policies fix the user name.
    cQueryReg(ctx.equipo.registro)
        .DeleteKey(R"(HKEY_CURRENT_USER\Software\Policies\Microsoft\Office\Common\)");
    const std::string usuario = ctx.AppOffice("UserName");
    const std::string iniciales = ctx.AppOffice("UserInitials");
    escenario.UsuarioOffice = usuario;
    escenario.InicialesOffice = iniciales;
    escenario.deshace = [&ctx, usuario, iniciales] { DevuelveUsuario(ctx, usuario, iniciales); };
}

}  // namespace

void PreparaReactivo(Contexto& ctx, Reactivo& reactivo, Escenario& escenario) {
    // Being a reference, it still names the current Word after item 71 has started another one.
    const Objeto& app = ctx.AppOffice;
    switch (reactivo.ID) {
        case 2: Restablece(ctx, escenario, SinEntradaAnda); break;
        case 4: EscribeAuxiliar(ctx, 301, "Revisado.docx"); break;
        case 6: InstalaPlantilla(ctx, 302, "Calendario"); break;
        case 20:
            // CreaEnTrabajo also returns the path of the folder. Without the earlier file, one
            // found there afterwards was saved during this item.
            ctx.equipo.archivos.BorraSiExiste(CreaEnTrabajo(ctx, "RESPALDOS") +
                                              "\\ARCHIVO CON CAMBIOS.DOCX");
            break;
        case 29: CreaEnTrabajo(ctx, "RESPALDOS"); break;
        case 44: InstalaPlantilla(ctx, 303, "Triptico"); break;
        case 50: EscribeAuxiliar(ctx, 304, "Clientes.xls"); break;
        case 51: Restablece(ctx, escenario, GlobosALaDerecha); break;
        case 56: SinLegibilidad(app); break;
        case 63: EscribeAuxiliar(ctx, 305, "Discos(Kemo-Valdrich).xls"); break;
        case 64: EscribeAuxiliar(ctx, 306, "Júpiter-El coloso.pps"); break;
        case 66: Restablece(ctx, escenario, SinLegibilidad); break;
        case 67: PreparaCarpetaPredeterminada(ctx, escenario); break;
        case 71:
            // The path is stored first, since QuitaBloqueDisco opens that same file. NumBloques is
            // the count from which the candidate starts.
            escenario.RutaBloques = RutaDeBloques(ctx);
            escenario.NumBloques = QuitaBloqueDisco(ctx, escenario.RutaBloques);
            break;
        case 111:
            PreparaBusqueda(app, " del más brillante general que ha dado la historia")(
                "Execute", Arg("Replace", wdReplaceAll));
            app("ActiveWindow")("ActivePane").Pon("VerticalPercentScrolled", 45);
            break;
        case 114: EnsayaOrdenacion(app, escenario); break;
        case 115:
            LiberaUsuario(ctx, escenario);
            reactivo.QUEST = Reemplaza(reactivo.QUEST, "Otylia", "Otilia");
            break;
        case 118:
            // The style is asked for by its Spanish name, so this needs a Word that knows it by
            // that name.
            escenario.FormatoTitulo2 = LeeEstilo(app("ActiveDocument")("Styles", "Título 2"));
            break;
        case 119: CreaEnTrabajo(ctx, "Cuentos tradicionales"); break;
        // Items 114 and 123 share TablaOriginal but copy different tables, 5 and 4.
        case 123: escenario.TablaOriginal = LeeTabla(app("ActiveDocument")("Tables", 4)); break;
        case 129: Restablece(ctx, escenario, SinEntradaFq); break;
        case 144: reactivo.QUEST = Reemplaza(reactivo.QUEST, "A4", "Carta"); break;
    }
}

void ConcluyePreparacion(Contexto& ctx, const Reactivo& reactivo, Escenario& escenario) {
    if (reactivo.ID != 102) return;
    escenario.PropiedadesOriginales = LeePropiedades(ctx.AppOffice("ActiveDocument"));
}

Objeto BuscaAutocorreccion(const Objeto& app, const std::string& nombre) {
    // Case is ignored in the names, and a missing entry comes back as an empty Objeto, which
    // BorraAutocorreccion tests with EsNada before deleting.
    for (const Valor& entrada : app("AutoCorrect")("Entries").Elementos()) {
        if (IgualesSinCaja(entrada("Name"), nombre)) return entrada;
    }
    return {};
}

std::string RutaDeBloques(Contexto& ctx) {
    const std::string carpeta = ctx.equipo.sistema.CarpetaDeDatosDeAplicacion() +
                                R"(\Microsoft\Document Building Blocks\3082\)";
    const std::string actual = carpeta + "14\\Building Blocks.dotx";
    const std::string anterior = carpeta + "Building Blocks.dotx";
    Archivos& archivos = ctx.equipo.archivos;
    // The older path is chosen only when it alone exists. With both files, or with neither, the
    // one in folder 14 wins, so the path may name a file that is not there, and QuitaBloqueDisco
    // checks for that.
    return !archivos.ExisteArchivo(actual) && archivos.ExisteArchivo(anterior) ? anterior : actual;
}

void IniciaOtroWord(Contexto& ctx) {
    // The old reference is dropped before the new instance is created. If Crea raises an error,
    // AppOffice stays empty, and the actions from SiWordSigue then do nothing.
    ctx.AppOffice = {};
    ctx.AppOffice = ctx.equipo.automatizacion.Crea(ctx.producto.ProgIdAplicacion);
    ctx.AppOffice.Pon("Visible", true);
}

}  // namespace velmora::word
