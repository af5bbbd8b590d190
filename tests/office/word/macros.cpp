// The Visual Basic editor, as far as holding text goes: no macro runs.
#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/documentos.h"

namespace velmora::office::word {
namespace {

// A missing value counts as a refusal: only a stored AccessVBOM of 1 meets the condition that
// DefineMacros puts on Application.VBE.
bool ConfiaEnElAcceso(Nodo& nodo) {
    const auto dato = nodo.anfitrion().registro.Lee(
        {Raiz::UsuarioActual, R"(Software\Microsoft\Office\14.0\Word\Security)"}, "AccessVBOM");
    return dato && dato->valor == 1;
}

Nombres LineasDe(Nodo& modulo) {
    return modulo["_codigo"] == "" ? Nombres() : Divide(modulo["_codigo"], "\r");
}

Valor Lineas(Nodo& modulo, const Llamada& llamada) {
    const Nombres lineas = LineasDe(modulo);
    const int primera = llamada["StartLine"];
    const int cuantas = llamada["Count"];
    // Lines count from 1 and the whole stretch must exist. Of 5 lines, StartLine 4 with Count 2
    // ends at 4 + 2 - 1 = 5 and passes; with Count 3 it ends at 6 and throws.
    if (primera < 1 || cuantas < 1 || primera + cuantas - 1 > std::ssize(lineas)) {
        throw Error(kArgumentoNoValido);
    }
    const auto inicio = lineas.begin() + primera - 1;
    // The caller gets "\r\n" between lines, although "\r" alone separates them in _codigo.
    return Une(Nombres(inicio, inicio + cuantas), "\r\n");
}

void AgregaCodigo(Nodo& modulo, const Llamada& llamada) {
    Nombres lineas = LineasDe(modulo);
    // The text goes in as one element, at the end. Any "\r" inside it becomes a line break the
    // next time LineasDe splits _codigo.
    lineas.push_back(llamada["String"]);
    modulo["_codigo"] = Une(lineas, "\r");
}

// The editor shows the module added last.
Valor PanelActivo(Nodo& editor) {
    const Nodos& modulos = DocumentoActivo(editor).Hijo("VBProject").Hijo("VBComponents").elementos;
    return modulos.empty() ? Objeto() : modulos.back()->Hijo("CodePane").Ref();
}

}  // namespace

void DefineMacros(Modelo& modelo) {
    const Error sinConfianza(6068,
                             "El acceso mediante programación al proyecto de Visual Basic "
                             "no es de confianza.");
    modelo["Application"]
        .Propiedades({{"ShowVisualBasicEditor", false}})
        .Hijo("VBE", "VBE")
        .Condiciona("VBE", ConfiaEnElAcceso, sinConfianza);
    modelo["VBE"].Calculada("ActiveCodePane", PanelActivo);
    modelo["Document"].Hijo("VBProject", "VBProject");
    modelo["VBProject"].Hijo("VBComponents", "VBComponents");
    modelo["VBComponents"]
        .ColeccionDe("VBComponent")
        .Metodo("Add", {"ComponentType"},
                [](Nodo& modulos, const Llamada&) { return modulos.Agrega().Ref(); });
    modelo["VBComponent"].Hijo("CodeModule", "CodeModule").Hijo("CodePane", "CodePane");
    // A pane holds no code of its own: its CodeModule is that of the component it hangs from.
    modelo["CodePane"].Delega({"CodeModule"}, [](Nodo& panel) { return panel.Padre().Ref(); });
    modelo["CodeModule"]
        .Calculada("CountOfLines", [](Nodo& modulo) { return Valor(LineasDe(modulo).size()); })
        .Metodo("Lines", {"StartLine", "Count"}, Lineas)
        .Orden("AddFromString", {"String"}, AgregaCodigo);
}

}  // namespace velmora::office::word
