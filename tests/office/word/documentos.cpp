/*
 * Opens, creates, saves, converts and closes the documents of a simulated Word. Opening and basing
 * a document on a template both load through Carga, and every blank or loaded document starts in
 * NuevoDocumento. The ways of saving meet in GuardaEn, which writes the file and then records its
 * format through AdoptaFormato; the SaveFormat kept there is what a later plain save uses. No
 * pointer to the active document is held: each activation stamps a document with a growing turn,
 * and the highest turn among the open ones wins.
 */
#include "tests/office/word/documentos.h"

#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

// The first of an extension is the format that a file with it is taken to have.
const std::vector<std::pair<int, std::string>> kExtensiones{{wdFormatDocument, ".doc"},
                                                            {wdFormatTemplate, ".dot"},
                                                            {wdFormatRTF, ".rtf"},
                                                            {wdFormatHTML, ".htm"},
                                                            {wdFormatFilteredHTML, ".htm"},
                                                            {wdFormatWebArchive, ".mht"},
                                                            {wdFormatXMLDocument, ".docx"},
                                                            {wdFormatXMLTemplate, ".dotx"},
                                                            {wdFormatDocumentDefault, ".docx"}};

// The result keeps its dot and is in lower case, so it compares directly with kExtensiones:
// "Informe.Final.DOCX" gives ".docx". A name without a dot gives an empty text, which GuardaEn
// takes as a request to add one.
std::string ExtensionDe(const std::string& ruta) {
    const std::string nombre = NombreDe(ruta);
    const size_t punto = nombre.rfind('.');
    return punto == nombre.npos ? "" : Minusculas(nombre.substr(punto));
}

// Unlike FormatoDe, this has no fallback: a format that the table lacks is an error.
std::string ExtensionDel(int formato) {
    for (const auto& [numero, extension] : kExtensiones) {
        if (numero == formato) return extension;
    }
    throw ParametroIncorrecto();
}

// The table is searched in order, so ".docx" gives wdFormatXMLDocument and not
// wdFormatDocumentDefault, and ".htm" gives wdFormatHTML. An extension that the table lacks, or
// none at all, counts as wdFormatDocument.
int FormatoDe(const std::string& ruta) {
    for (const auto& [numero, extension] : kExtensiones) {
        if (extension == ExtensionDe(ruta)) return numero;
    }
    return wdFormatDocument;
}

Nodo& DocumentosDe(Nodo& nodo) { return nodo.App().Hijo("Documents"); }

// A template is attached to itself.
void AdoptaFormato(Nodo& documento, int formato) {
    // Name and Path are copied as they stand at this moment, so callers run this only after
    // loading or saving the file. A document that is not a template keeps the attached template it
    // had.
    const bool esPlantilla = formato == wdFormatTemplate || formato == wdFormatXMLTemplate;
    documento["SaveFormat"] = formato;
    documento["Type"] = esPlantilla ? wdTypeTemplate : wdTypeDocument;
    if (esPlantilla) {
        documento.Hijo("AttachedTemplate")["Name"] = documento["Name"];
        documento.Hijo("AttachedTemplate")["Path"] = documento["Path"];
    }
}

// The file is looked for before a document is created. If reading it fails later, the half-made
// document is withdrawn before the error goes on, and the document that was active before has the
// highest turn again.
Nodo& Carga(Nodo& documentos, const std::string& ruta) {
    if (!documentos.anfitrion().archivos.ExisteArchivo(ruta)) {
        throw Error(5174, "No se encontró el archivo. (" + ruta + ")");
    }
    Nodo& documento = NuevoDocumento(documentos, "");
    if (const auto error = Intenta([&] { AbreArchivo(documento, ruta); })) {
        documento.Retira();
        throw *error;
    }
    AdoptaFormato(documento, FormatoDe(ruta));
    // The window is forgotten here, before Muestra writes its Visible in Abre or Agrega; done
    // later, it would take that setting with it.
    documento.Olvida("ActiveWindow");
    PonCursor(Todo(CuerpoDe(documento)).En(0));
    Activa(documento);
    return documento;
}

// Only a format that Word finds out for itself is known here, and no XSL transform.
void ExigeFormatoPropio(const Llamada& llamada) {
    // A missing Format counts as wdOpenFormatAuto. Abre makes this check first, so a refused call
    // neither loads nor closes anything.
    const int formato = llamada.O("Format", wdOpenFormatAuto);
    if ((formato != wdOpenFormatAuto && formato != wdOpenFormatAllWord) ||
        llamada.O("XMLTransform", "").Texto() != "") {
        throw NoDisponible();
    }
}

// A document already open is activated, or read again from its file if Revert says so.
// A document opened or added hidden has no window on screen.
Nodo& Muestra(Nodo& documento, const Llamada& llamada) {
    documento.Hijo("ActiveWindow")["Visible"] = llamada.O("Visible", true).Logico();
    return documento;
}

// Opening a document that is open already activates it, unless its changes are to be dropped.
// The Abrir dialog records a name picked from its list between quotes, which Word takes off.
std::string SinComillas(const std::string& nombre) {
    // The length is checked because in a lone quote the first and last character are the same one,
    // and it would be cut down to nothing.
    const bool entre = nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"';
    return entre ? nombre.substr(1, nombre.size() - 2) : nombre;
}

Valor Abre(Nodo& documentos, const Llamada& llamada) {
    ExigeFormatoPropio(llamada);
    const std::string ruta = RutaCompleta(documentos, SinComillas(llamada["FileName"]));
    // The loop runs over a copy of the list, as Retira takes a document out of the collection.
    // Paths are compared without regard to case, so another spelling of the same path finds the
    // open document.
    for (const auto& abierto : Nodos(documentos.elementos)) {
        if (!IgualesSinCaja(abierto->Ref()("FullName"), ruta)) continue;
        // With Revert the open document is dropped, and the code below the loop loads the file as
        // if it had never been open.
        if (llamada.O("Revert", false).Logico()) {
            abierto->Retira();
            break;
        }
        // A document found open is returned as it is: the call's Visible and ReadOnly are not
        // applied to it.
        Activa(*abierto);
        return abierto->Ref();
    }
    Nodo& documento = Muestra(Carga(documentos, ruta), llamada);
    documento["ReadOnly"] = llamada.O("ReadOnly", false).Logico();
    return documento.Ref();
}

bool EsNormal(const std::string& plantilla) {
    return IgualesSinCaja(plantilla, "Normal") || IgualesSinCaja(plantilla, "Normal.dotm");
}

// A blank document in Word 2010's own mode, or a web page, which opens in the web layout.
Nodo& NuevoDelTipo(Nodo& documentos, int tipo) {
    // The type is checked before anything is created, so a wrong one leaves no stray document
    // behind. Agrega looks at DocumentType only when the template is Normal.
    if (tipo != wdNewBlankDocument && tipo != wdNewWebPage) throw ParametroIncorrecto();
    Nodo& documento = NuevoDocumento(documentos, "");
    documento["CompatibilityMode"] = wdWord2010;
    if (tipo == wdNewWebPage) documento.Hijo("ActiveWindow").Hijo("View")["Type"] = wdWebView;
    return documento;
}

Valor Agrega(Nodo& documentos, const Llamada& llamada) {
    const std::string plantilla = llamada.O("Template", "Normal");
    Nodo& documento = EsNormal(plantilla)
                          ? NuevoDelTipo(documentos, llamada.O("DocumentType", wdNewBlankDocument))
                          : Carga(documentos, RutaCompleta(documentos, plantilla));
    Muestra(documento, llamada);
    // A document based on a template file has by now taken that file's name, path, type and format
    // from Carga. The lines below replace all four, so that the new document is not mistaken for
    // the template it came from.
    const bool esPlantilla = llamada.O("NewTemplate", false);
    const std::string nombre = esPlantilla ? "Plantilla" : "Documento";
    // Documents and templates are counted apart, in "_Documento" and "_Plantilla", and the counts
    // never go down: after Documento1 and Plantilla1 comes Documento2, even if Documento1 has been
    // closed.
    Valor& creados = documentos["_" + nombre];
    creados = creados.Entero() + 1;
    documento["Name"] = Formato("{}{}", nombre, creados);
    documento["Path"] = "";
    documento["Type"] = esPlantilla ? wdTypeTemplate : wdTypeDocument;
    documento["SaveFormat"] = esPlantilla ? wdFormatXMLTemplate : wdFormatXMLDocument;
    return documento.Ref();
}

// Who wrote, saved, managed or owns the document.
void QuitaDatosPersonales(Nodo& documento) {
    Nodos& propiedades = documento.Hijo("BuiltInDocumentProperties").elementos;
    // The constants number the properties from 1 and the list starts at 0: wdPropertyAuthor is 3
    // and is found at index 2. This holds only while the built-in properties stay in Word's order.
    for (const int propiedad :
         {wdPropertyAuthor, wdPropertyLastAuthor, wdPropertyManager, wdPropertyCompany}) {
        (*propiedades[propiedad - 1])["Value"] = "";
    }
}

// A name without an extension gets that of the format, so "carta" saved as wdFormatRTF becomes
// "carta.rtf"; a name that has one keeps it, whatever the format. The folder must exist, and this
// is checked before the document is touched.
void GuardaEn(Nodo& documento, std::string ruta, int formato) {
    if (ExtensionDe(ruta).empty()) ruta += ExtensionDel(formato);
    ruta = RutaCompleta(documento, ruta);
    if (!documento.anfitrion().archivos.ExisteCarpeta(CarpetaDe(ruta))) {
        throw Error(5152, "No es un nombre de archivo válido.");
    }
    // The personal data has to go before the file is written, or it would still be saved in it.
    if (documento["RemovePersonalInformation"].Logico()) QuitaDatosPersonales(documento);
    GuardaArchivo(documento, ruta);
    // The format is recorded only once the file is written, so a save that throws leaves the
    // earlier SaveFormat in place.
    AdoptaFormato(documento, formato);
}

void GuardaComo(Nodo& documento, const Llamada& llamada) {
    // Without a Password the one stored earlier stays, and HasPassword goes on reporting it.
    if (llamada.Tiene("Password")) documento["_contrasena"] = llamada["Password"].Texto();
    GuardaEn(documento, llamada["FileName"], llamada.O("FileFormat", documento["SaveFormat"]));
}

// Its mode 0 keeps the document's own.
void GuardaComo2(Nodo& documento, const Llamada& llamada) {
    const int modo = llamada.O("CompatibilityMode", 0);
    // An unknown mode is refused before anything is saved.
    if (modo != 0 && modo != wdWord2003 && modo != wdWord2007 && modo != wdWord2010) {
        throw ParametroIncorrecto();
    }
    GuardaComo(documento, llamada);
    if (modo != 0) documento["CompatibilityMode"] = modo;
}

// A converted document takes its new extension when it is saved.
void Guarda(Nodo& documento) {
    const std::string ruta = documento.Ref()("FullName");
    const int formato = documento["SaveFormat"];
    // Convierte changes the format but not the name, so "carta.doc" is still called that here;
    // adding an "x" makes it "carta.docx". A file that was never converted keeps its path.
    const bool convertido = ExtensionDe(ruta) == ".doc" && formato == wdFormatXMLDocument;
    GuardaEn(documento, convertido ? ruta + "x" : ruta, formato);
}

// Nothing is written here: the document only takes its new format and mode and counts as changed,
// and the file follows with the next save.
void Convierte(Nodo& documento, const Llamada&) {
    const bool esPlantilla = documento["Type"] == wdTypeTemplate;
    documento["SaveFormat"] = esPlantilla ? wdFormatXMLTemplate : wdFormatXMLDocument;
    documento["CompatibilityMode"] = wdWord2010;
    documento["Saved"] = false;
}

void Cierra(Nodo& documento, const Llamada& llamada) {
    // Only wdSaveChanges saves; any other value, or none, closes without saving and without
    // asking.
    const bool guardar = llamada.O("SaveChanges", wdDoNotSaveChanges) == wdSaveChanges;
    // A document that has no path yet is closed unsaved even then. If the save throws, the
    // document stays open, as Retira is not reached.
    if (guardar && documento["Path"] != "") Guarda(documento);
    documento.Retira();
}

void Sale(Nodo& app, const Llamada& llamada) {
    // The list is copied because each Cierra shortens the real one. Quit's own SaveChanges reaches
    // every document through the same call, and a save that fails stops the exit before alSalir.
    for (const auto& documento : Nodos(DocumentosDe(app).elementos)) Cierra(*documento, llamada);
    app.anfitrion().alSalir();
}

// The page count is the one property that Word works out.
Valor ValorDePropiedad(Nodo& propiedad) {
    return propiedad.Indice() == wdPropertyPages ? Valor(PaginasDe(propiedad)) : propiedad["Value"];
}

// What the Document Inspector does for "properties and personal information". Personal
// information stays out of every later save.
void QuitaInformacion(Nodo& documento, const Llamada& llamada) {
    const int tipo = llamada["RemoveDocInfoType"];
    if (tipo == wdRDIRemovePersonalInformation) {
        // The flag is what makes the removal last: GuardaEn reads it and clears the four
        // properties again on each save.
        documento["RemovePersonalInformation"] = true;
        return QuitaDatosPersonales(documento);
    }
    if (tipo != wdRDIDocumentProperties) throw ParametroIncorrecto();
    for (const auto& propiedad : documento.Hijo("BuiltInDocumentProperties").elementos) {
        // Only texts are emptied; a property that holds a value of another type, such as a date or
        // a number, keeps it.
        if ((*propiedad)["Value"].Es<std::string>()) (*propiedad)["Value"] = "";
    }
}

void DefineDocumento(Modelo& modelo) {
    const Nombres guardado{"FileName",
                           "FileFormat",
                           "LockComments",
                           "Password",
                           "AddToRecentFiles",
                           "WritePassword",
                           "ReadOnlyRecommended",
                           "EmbedTrueTypeFonts",
                           "SaveNativePictureFormat",
                           "SaveFormsData",
                           "SaveAsAOCELetter",
                           "Encoding",
                           "InsertLineBreaks",
                           "AllowSubstitutions",
                           "LineEnding",
                           "AddBiDiMarks"};
    // SaveAs2 takes all that SaveAs does plus the mode, which lets GuardaComo2 hand its call on to
    // GuardaComo unchanged.
    Nombres guardado2 = guardado;
    guardado2.push_back("CompatibilityMode");
    DefineArchivo(modelo["Document"])
        .Predeterminado("Name")
        .Constantes({{"Type", wdTypeDocument},
                     {"SaveFormat", wdFormatXMLDocument},
                     {"CompatibilityMode", wdWord2007},
                     {"ReadOnly", false}})
        .Propiedades({{"Final", false}, {"RemovePersonalInformation", false}})
        .Calculada("HasPassword", [](Nodo& documento) { return documento["_contrasena"] != ""; })
        .Hijo("AttachedTemplate", "Template")
        .Hijo("BuiltInDocumentProperties", "DocumentProperties")
        .Delega({"CommandBars"}, [](Nodo& documento) { return documento.App().Ref(); })
        .Orden("Activate", {}, [](Nodo& documento, const Llamada&) { Activa(documento); })
        .Orden("RemoveDocumentInformation", {"RemoveDocInfoType"}, QuitaInformacion)
        .Orden("Convert", {}, Convierte)
        .Orden("Save", {}, [](Nodo& documento, const Llamada&) { Guarda(documento); })
        .Orden("SaveAs", guardado, GuardaComo)
        .Orden("SaveAs2", guardado2, GuardaComo2)
        .Orden("Close", {"SaveChanges", "OriginalFormat", "RouteDocument"}, Cierra);
    modelo["Template"].Constantes({{"Name", "Normal.dotm"}, {"Path", ""}}).Predeterminado("Name");
    modelo["DocumentProperty"].Calculada(
        "Value", ValorDePropiedad,
        [](Nodo& propiedad, const Valor& valor) { propiedad.Guarda("Value", valor); });
}

}  // namespace

Nodo& NuevoDocumento(Nodo& nodo, const std::string& nombre) {
    // Position 1 puts the new document ahead of those already open, which moves up their indices
    // by one.
    Nodo& documento = DocumentosDe(nodo).Agrega(1);
    documento["Name"] = nombre;
    AgregaEstilosIntegrados(documento);
    Nodo& propiedades = documento.Hijo("BuiltInDocumentProperties");
    // The properties must exist before the creation time can be put in its place among them.
    CreaPropiedadesIntegradas(propiedades);
    (*propiedades.elementos[wdPropertyTimeCreated - 1])["Value"] = nodo.anfitrion().reloj.Ahora();
    Activa(documento);
    return documento;
}

Nodo& DocumentoActivo(Nodo& nodo) {
    const Nodos& documentos = DocumentosDe(nodo).elementos;
    // The check also guards the search below, which on an empty list would return its end, and
    // that cannot be dereferenced.
    if (documentos.empty()) {
        throw Error(kSinDocumento,
                    "Este comando no está disponible porque no hay ningún documento abierto.");
    }
    // With turns 1, 2 and 3 the third document is active; once it is closed, the one with turn 2
    // takes over without further work.
    return **std::ranges::max_element(
        documentos, {}, [](const auto& documento) { return (*documento)["_turno"].Entero(); });
}

// The last turn given is kept in the collection and only grows, so no two activations share one
// and there are no ties. Activating a document that is active already just gives it a higher turn.
void Activa(Nodo& documento) {
    Valor& turno = DocumentosDe(documento)["_turno"];
    turno = turno.Entero() + 1;
    documento["_turno"] = turno;
}

void DefineDocumentos(Modelo& modelo) {
    modelo["Application"]
        .Hijo("Documents", "Documents")
        .Calculada("ActiveDocument", [](Nodo& app) { return DocumentoActivo(app).Ref(); })
        .Orden("ChangeFileOpenDirectory", {"Path"},
               [](Nodo& app, const Llamada& llamada) { app["_carpeta"] = llamada["Path"]; })
        .Orden("Quit", {"SaveChanges", "OriginalFormat", "RouteDocument"}, Sale);
    modelo["Documents"]
        .ColeccionDe("Document", ElementoInexistente())
        .Metodo("Open",
                {"FileName", "ConfirmConversions", "ReadOnly", "AddToRecentFiles",
                 "PasswordDocument", "PasswordTemplate", "Revert", "WritePasswordDocument",
                 "WritePasswordTemplate", "Format", "Encoding", "Visible", "OpenAndRepair",
                 "DocumentDirection", "NoEncodingDialog", "XMLTransform"},
                Abre)
        .Metodo("Add", {"Template", "NewTemplate", "DocumentType", "Visible"}, Agrega);
    DefineDocumento(modelo);
}

}  // namespace velmora::office::word
