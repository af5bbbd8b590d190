/*
 * Supplies what the simulated Office applications have in common: basic classes, options read from
 * the registry, path resolution, and opening and saving documents. Every path goes through
 * RutaCompleta before it reaches the files. A document can come from two kinds of content, a TOML
 * description or a file that GuardaArchivo wrote, and AbreArchivo tells them apart by the
 * signature at the start. Opening and saving both end in AdoptaRuta, which gives the document its
 * name and folder and marks it as saved.
 */
#include "tests/office/comun.h"

#include <algorithm>

#include "platform/texto.h"

namespace velmora::office {
namespace {

// GuardaArchivo writes this in front of the serialised document and AbreArchivo strips it again.
// Changing one use without the other would send saved files to the TOML reader.
constexpr std::string_view kFirmaDeGuardado = "Guardado por el simulador de Office\n";

// In the order of their indexes.
constexpr const char* kPropiedadesIntegradas[] = {"Title",
                                                  "Subject",
                                                  "Author",
                                                  "Keywords",
                                                  "Comments",
                                                  "Template",
                                                  "Last author",
                                                  "Revision number",
                                                  "Application name",
                                                  "Last print date",
                                                  "Creation date",
                                                  "Last save time",
                                                  "Total editing time",
                                                  "Number of pages",
                                                  "Number of words",
                                                  "Number of characters",
                                                  "Security",
                                                  "Category",
                                                  "Format",
                                                  "Manager",
                                                  "Company"};

// As on a real disk, a folder is spelled as it was created, however the caller wrote it.
std::string ComoEnDisco(Archivos& archivos, const std::string& ruta) {
    // Works from the file up to the drive, which has no folder above it and is returned as
    // written. If the folder was created as "Datos", "C:\DATOS\a.xls" gives "C:\Datos\a.xls".
    const std::string carpeta = CarpetaDe(ruta);
    if (carpeta.empty()) return ruta;
    const auto entrada = archivos.Consulta(ruta);
    // A part that is not on the disk keeps the caller's spelling.
    return ComoEnDisco(archivos, carpeta) + "\\" + (entrada ? entrada->nombre : NombreDe(ruta));
}

void AdoptaRuta(Nodo& documento, const std::string& ruta) {
    documento["Name"] = NombreDe(ruta);
    documento["Path"] = ComoEnDisco(documento.anfitrion().archivos, CarpetaDe(ruta));
    documento["Saved"] = true;
}

// Bars are created when first asked for. Later requests find the same node by name, ignoring case,
// so a Visible set earlier is still there. A name outside the short list is refused.
Valor BarraDeComandos(Nodo& barras, const Llamada& llamada) {
    for (const auto& barra : barras.elementos) {
        if (IgualesSinCaja((*barra)["Name"], llamada["Index"])) return barra->Ref();
    }
    if (!EsUnoDe(Mayusculas(llamada["Index"]), {"TASK PANE", "PRINT PREVIEW", "NAVIGATION"})) {
        throw Error(kArgumentoNoValido);
    }
    Nodo& barra = barras.Agrega();
    barra["Name"] = llamada["Index"];
    return barra.Ref();
}

}  // namespace

void DefineComunes(Modelo& modelo) {
    modelo["Application"]
        .Constantes({{"Version", "14.0"}, {"Path", kCarpetaDeOffice}})
        .Propiedades({{"Visible", false},
                      {"WindowState", 0},
                      {"Left", 0},
                      {"Top", 0},
                      {"Width", 768},
                      {"Height", 576}})
        .Hijo("CommandBars", "CommandBars")
        .Hijo("Candidato", "Candidato")
        .Orden("Quit", {}, [](Nodo& app, const Llamada&) { app.anfitrion().alSalir(); });

    modelo["CommandBars"].ColeccionDe("CommandBar").Metodo("Item", {"Index"}, BarraDeComandos);
    modelo["CommandBar"].Constantes({{"Name", ""}}).Propiedades({{"Visible", false}});

    modelo["DocumentProperties"].ColeccionDe("DocumentProperty", Error(kArgumentoNoValido));
    modelo["DocumentProperty"]
        .Propiedades({{"Name", ""}, {"Value", Valor()}})
        .Predeterminado("Value");

    modelo["Candidato"].Orden("CreaCarpeta", {"Ruta"}, [](Nodo& n, const Llamada& llamada) {
        n.anfitrion().archivos.CreaCarpeta(RutaCompleta(n, llamada["Ruta"]));
    });
}

void CreaPropiedadesIntegradas(Nodo& propiedades) {
    // The collection is filled in table order, so the third property is "Author".
    for (const char* nombre : kPropiedadesIntegradas) {
        Nodo& propiedad = propiedades.Agrega();
        propiedad["Name"] = nombre;
        propiedad["Value"] = "";
    }
}

Clase& DefineArchivo(Clase& documento) {
    return documento.Constantes({{"Name", ""}, {"Path", ""}})
        .Propiedades({{"Saved", true}})
        .Calculada("FullName", [](Nodo& n) {
            // Worked out on reading, so it follows Name and Path. A document without a folder
            // answers its bare name, with no backslash in front.
            return n["Path"] == "" ? n["Name"].Texto()
                                   : n["Path"].Texto() + "\\" + n["Name"].Texto();
        });
}

Valor LeeDelRegistro(Nodo& nodo, const Clave& clave, const std::string& nombre,
                     const Valor& deFabrica) {
    const auto dato = nodo.anfitrion().registro.Lee(clave, nombre);
    if (!dato) return deFabrica;
    // The default decides the type: with a Boolean default a stored number 1 reads as True, and
    // with any other default the stored value is returned unchanged.
    return deFabrica.Es<bool>() ? Valor(dato->valor.Logico()) : dato->valor;
}

Valor DatoDelUsuario(Nodo& nodo, const std::string& dato) {
    const Clave propia{Raiz::UsuarioActual, R"(Software\Microsoft\Office\Common\UserInfo)"};
    const Clave impuesta{Raiz::UsuarioActual,
                         R"(Software\Policies\Microsoft\Office\Common\UserInfo)"};
    const Valor deLaPolitica = LeeDelRegistro(nodo, impuesta, dato, "");
    // An empty policy value counts as no policy, and the user's own name or initials are read
    // instead.
    if (deLaPolitica != "") return deLaPolitica;
    return LeeDelRegistro(nodo, propia, dato, dato == "UserName" ? "Usuario" : "U");
}

std::string CarpetaDeDocumentos(Anfitrion& anfitrion) {
    const auto personal = anfitrion.registro.Lee(
        {Raiz::UsuarioActual,
         R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)"},
        "Personal");
    // Two levels above the application data folder lies the profile:
    // "C:\Users\Ana\AppData\Roaming" leads to "C:\Users\Ana".
    const std::string perfil = CarpetaDe(CarpetaDe(anfitrion.sistema.CarpetaDeDatosDeAplicacion()));
    // Of the variables a shell folder may contain, %USERPROFILE% is the one expanded here.
    return personal ? Reemplaza(personal->valor, "%USERPROFILE%", perfil) : perfil + "\\Documents";
}

std::string RutaCompleta(Nodo& nodo, const std::string& ruta) {
    // A drive followed by a backslash marks a full path, which is returned untouched.
    if (Contiene(ruta, ":\\")) return ruta;
    std::string carpeta = nodo.App()["_carpeta"];
    if (carpeta.empty()) carpeta = CarpetaDeDocumentos(nodo.anfitrion());
    if (carpeta.ends_with('\\')) carpeta.pop_back();
    // Dropping the two dots keeps the backslash: from "C:\Datos\Sub", "..\a.xls" becomes
    // "C:\Datos" plus "\a.xls". The trailing backslash was removed above so that neither form
    // doubles it.
    return ruta.starts_with("..\\") ? CarpetaDe(carpeta) + ruta.substr(2) : carpeta + "\\" + ruta;
}

Dato DescripcionDe(Nodo& nodo, const std::string& ruta) {
    Anfitrion& anfitrion = nodo.anfitrion();
    const std::string bytes = anfitrion.archivos.Lee(RutaCompleta(nodo, ruta));
    return LeeToml(anfitrion.descripcionDe(bytes), ruta);
}

void AbreArchivo(Nodo& documento, const std::string& ruta) {
    Archivos& archivos = documento.anfitrion().archivos;
    const std::string completa = RutaCompleta(documento, ruta);
    if (const std::string bytes = archivos.Lee(completa); bytes.starts_with(kFirmaDeGuardado)) {
        documento.Restaura(bytes.substr(kFirmaDeGuardado.size()));
    } else {
        Dato descripcion = DescripcionDe(documento, completa);
        documento["_formato"] = descripcion["formato"].valor;
        // The format has been kept in "_formato" and is taken out here, so that Describe does not
        // meet it as one of the document's members.
        std::erase_if(descripcion.hijos, [](const Dato& dato) { return dato.clave == "formato"; });
        documento.Describe(descripcion);
    }
    // Done after the content is loaded, so the name and folder come from where the file lies now
    // and not from what it held.
    AdoptaRuta(documento, ComoEnDisco(archivos, completa));
}

void GuardaArchivo(Nodo& documento, const std::string& ruta) {
    const std::string completa = RutaCompleta(documento, ruta);
    documento.anfitrion().archivos.Escribe(completa,
                                           std::string(kFirmaDeGuardado) + documento.Serializa());
    // The path is adopted after the write: if writing throws, the document keeps its former name
    // and is not marked as saved.
    AdoptaRuta(documento, completa);
}

}  // namespace velmora::office
