// The options that outlive an instance, because Excel keeps them in the registry.
#include "tests/office/comun.h"
#include "tests/office/excel/areas.h"

namespace velmora::office::excel {
namespace {

const Clave kOpciones{Raiz::UsuarioActual, R"(Software\Microsoft\Office\14.0\Excel\Options)"};
const Clave kUsuario{Raiz::UsuarioActual, R"(Software\Microsoft\Office\Common\UserInfo)"};
const Clave kUsuarioImpuesto{Raiz::UsuarioActual,
                             R"(Software\Policies\Microsoft\Office\Common\UserInfo)"};

// Ties a property to one registry value. deFabrica does two jobs: it is the fallback handed to the
// read, and its type decides how Escribe stores the value.
struct Opcion {
    Clave clave;
    std::string nombre;
    Valor deFabrica;

    Valor Lee(Nodo& nodo) const { return LeeDelRegistro(nodo, clave, nombre, deFabrica); }

    void Escribe(Nodo& nodo, const Valor& valor) const {
        Registro& registro = nodo.anfitrion().registro;
        // The key is created before the value is written, so an option can be set even if nothing
        // has been stored under that key yet.
        registro.CreaClave(clave);
        // The stored type follows deFabrica and not the value assigned: a text default gives a
        // text value, anything else a DWORD. A DWORD has no sign, so abs turns -1, the number VBA
        // uses for True, into 1.
        registro.Escribe(clave, nombre,
                         deFabrica.Es<std::string>()
                             ? DatoDeRegistro{TipoDeDato::Texto, valor.Texto()}
                             : DatoDeRegistro{TipoDeDato::Dword, std::abs(valor.Entero())});
    }
};

// Both lambdas hold their own copy of opcion, because callers pass temporaries that are gone by
// the time the property is read or written.
void DefineOpcion(Clase& clase, const std::string& miembro, const Opcion& opcion) {
    clase.Calculada(
        miembro, [opcion](Nodo& nodo) { return opcion.Lee(nodo); },
        [opcion](Nodo& nodo, const Valor& valor) { opcion.Escribe(nodo, valor); });
}

// A name set by policy hides the user's own, and cannot be changed.
void DefineNombreDeUsuario(Clase& aplicacion) {
    const Opcion propio{kUsuario, "UserName", "Usuario"};
    // The fallback of impuesto has to stay equal to the text that both lambdas compare with, since
    // that comparison is how they tell that no policy is set.
    const Opcion impuesto{kUsuarioImpuesto, "UserName", ""};
    aplicacion.Calculada(
        "UserName",
        [=](Nodo& app) { return (impuesto.Lee(app) == "" ? propio : impuesto).Lee(app); },
        [=](Nodo& app, const Valor& nombre) {
            // The policy is looked up again at each assignment, and the error comes before
            // anything is written, so a refused name leaves the user's own untouched.
            if (impuesto.Lee(app) != "") throw Error(kErrorDeAplicacion);
            propio.Escribe(app, nombre);
        });
}

// Excel's own default folder is the user's documents until the options name another.
void DefineCarpetaPredeterminada(Clase& aplicacion) {
    // Not an Opcion, because the fallback here is worked out from the host at each read, while an
    // Opcion carries a value fixed when the model is defined.
    aplicacion.Calculada(
        "DefaultFilePath",
        [](Nodo& app) {
            return LeeDelRegistro(app, kOpciones, "DefaultPath",
                                  CarpetaDeDocumentos(app.anfitrion()));
        },
        [](Nodo& app, const Valor& carpeta) {
            Registro& registro = app.anfitrion().registro;
            registro.CreaClave(kOpciones);
            registro.Escribe(kOpciones, "DefaultPath",
                             DatoDeRegistro{TipoDeDato::Texto, carpeta.Texto()});
        });
}

}  // namespace

void DefineOpciones(Modelo& modelo) {
    // Hijo gives back the class it was called on, so the members below land on Application and not
    // on AutoRecover.
    Clase& aplicacion = modelo["Application"].Hijo("AutoRecover", "AutoRecover");
    DefineNombreDeUsuario(aplicacion);
    DefineOpcion(aplicacion, "SheetsInNewWorkbook", {kOpciones, "DefSheets", 3});
    DefineOpcion(aplicacion, "DefaultSaveFormat", {kOpciones, "DefaultFormat", xlOpenXMLWorkbook});
    DefineCarpetaPredeterminada(aplicacion);
    // Only this workbook's, so it goes with the file and not the registry.
    modelo["Workbook"].Propiedades({{"EnableAutoRecover", true}});

    Clase& recuperacion = modelo["AutoRecover"];
    // A default that is not text, so this switch is kept as a DWORD like the numbers around it.
    DefineOpcion(recuperacion, "Enabled", {kOpciones, "AutoRecoverEnabled", true});
    DefineOpcion(recuperacion, "Time", {kOpciones, "AutoRecoverTime", 10});
    DefineOpcion(
        recuperacion, "Path",
        {kOpciones, "AutoRecoverPath", R"(C:\Users\Usuario\AppData\Roaming\Microsoft\Excel\)"});
}

}  // namespace velmora::office::excel
