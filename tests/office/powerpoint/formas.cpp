// What PowerPoint adds to Office's shapes: placeholders, tables, embedded files and the clipboard.
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

const PorNombre<int> kMarcadores = {
    {"titulo", ppPlaceholderTitle},
    {"subtitulo", ppPlaceholderSubtitle},
    {"texto", ppPlaceholderBody},
    {"objeto", ppPlaceholderObject},
};

const PorNombre<std::string> kEstilosDeTabla = {
    {"{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}", "Estilo medio 1 - Énfasis 3"},
    {"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}", "Estilo medio 2 - Énfasis 1"},
};

// A file of any other kind is embedded as a package.
const PorNombre<std::string> kServidores = {
    {".xls", "Excel.Sheet.8"},
    {".doc", "Word.Document.8"},
    {".bmp", "Paint.Picture"},
};

bool EsMarcador(Nodo& forma) { return forma["Type"] == msoPlaceholder; }

bool EsTabla(Nodo& forma) { return forma["Type"] == msoTable; }

void HazMarcador(Nodo& forma, int tipo) {
    forma["Type"] = msoPlaceholder;
    forma.Hijo("PlaceholderFormat")["Type"] = tipo;
}

Nodos MarcadoresDe(Nodo& coleccion) {
    Nodos marcadores = coleccion.Padre().elementos;
    std::erase_if(marcadores, [](const auto& forma) { return !EsMarcador(*forma); });
    return marcadores;
}

// On a slide, a filled placeholder leaves an empty one behind. A box of a SmartArt graphic takes
// its node with it.
void Borra(Nodo& forma, const Llamada&) {
    Nodo& formas = forma.Padre();
    if (formas.clase().nombre == "GroupShapes" && formas.Padre()["Type"] != msoGroup) {
        forma.Vista("SmartArtNode")->Ref()("Delete");
        return;
    }
    const bool dejaHueco = EsMarcador(forma) && formas.Padre().clase().nombre == "Slide" &&
                           (!TieneMarcoDeTexto(forma) || !TextoDe(forma).empty());
    if (dejaHueco) {
        Nodo& vacio = AgregaMarcador(formas, forma.Hijo("PlaceholderFormat")["Type"]);
        formas.Inserta(vacio.Retira(), forma.Indice());
    }
    forma.Retira();
}

// The gallery has a column per colour, black first; its fourth row and those below are gradients.
void AplicaEstilo(Nodo& forma, const Valor& estilo) {
    const int fila = (estilo.Entero() - 1) / 7;
    const int color = msoThemeColorAccent1 + (estilo.Entero() - 1) % 7 - 1;
    const Objeto relleno = forma.Hijo("Fill").Ref();
    relleno("Solid");  // A style's gradient has the theme's stops, which are not modelled.
    forma.Hijo("Fill")["Type"] = fila >= 3 ? msoFillGradient : msoFillSolid;
    relleno("ForeColor").Pon("ObjectThemeColor", color);
    relleno("BackColor").Pon("ObjectThemeColor", color);
    forma.Guarda("ShapeStyle", estilo);
}

// A file's server comes from its extension; without a file, ClassName names a new object's.
std::string ServidorDe(Nodo& formas, const Llamada& llamada) {
    if (!llamada.Tiene("FileName")) return llamada["ClassName"];
    const std::string ruta = RutaCompleta(formas, llamada["FileName"]);
    if (!formas.anfitrion().archivos.ExisteArchivo(ruta)) throw Error(kArchivoNoEncontrado);
    const auto servidor = kServidores.find(Derecha(ruta, 4));
    return servidor == kServidores.end() ? "Package" : servidor->second;
}

Valor IncrustaArchivo(Nodo& formas, const Llamada& llamada) {
    const std::string servidor = ServidorDe(formas, llamada);
    const bool vinculado = llamada.O("Link", false);
    if (vinculado && !llamada.Tiene("FileName")) throw FueraDeIntervalo();
    Nodo& forma = AgregaForma(formas, vinculado ? msoLinkedOLEObject : msoEmbeddedOLEObject,
                              "Object", llamada);
    forma.Hijo("OLEFormat")["ProgID"] = servidor;
    if (llamada.O("DisplayAsIcon", false)) {
        forma["Width"] = 88.5f;
        forma["Height"] = 56.25f;
    }
    return OcupaMarcador(forma).Ref();
}

void AlineaFormas(Nodo& rango, const Llamada& llamada) {
    Nodo& pagina = rango.Ancestro("Presentation").Hijo("PageSetup");
    const Caja diapositiva = {0, 0, pagina["SlideWidth"], pagina["SlideHeight"]};
    Alinea(rango.elementos, llamada["AlignCmd"],
           llamada["RelativeTo"] ? diapositiva : CajaDe(rango.elementos));
}

void DescribeCaja(Nodo& forma, const Dato& caja) {
    const char* const medidas[] = {"Left", "Top", "Width", "Height"};
    for (size_t i = 0; i < std::size(medidas); ++i) {
        forma.Guarda(medidas[i], caja.hijos.at(i).valor);
    }
}

void DescribeCopias(Nodo& forma, const Dato& copias) {
    const Matriz paso = copias["paso"].valor.Elementos();
    const std::vector<Dato>& textos = copias.HijosDe("textos");
    const int veces = copias.O("veces", std::ssize(textos));
    for (int i = 1; i <= veces; ++i) {
        Nodo& copia = forma.Padre().Inserta(forma.Clona());
        copia.Guarda("Left", forma["Left"].Numero() + i * paso.at(0).Numero());
        copia.Guarda("Top", forma["Top"].Numero() + i * paso.at(1).Numero());
        if (!textos.empty()) PonTexto(copia, textos[i - 1].valor);
    }
}

void DefineTablas(Modelo& modelo) {
    modelo["Shape"]
        .Calculada("HasTable", [](Nodo& forma) { return EsTabla(forma) ? msoTrue : msoFalse; })
        .Hijo("Table", "Table")
        .Condiciona("Table", EsTabla, SolicitudNoValida("Esta forma no tiene una tabla."))
        .Describe("tabla", [](Nodo& forma, const Dato&) { forma["Type"] = msoTable; });
    modelo["Table"]
        .Hijo("Style", "TableStyle")
        // The cells keep no formatting of their own here, so SaveFormatting changes nothing.
        .Orden("ApplyStyle", {"StyleID", "SaveFormatting"},
               [](Nodo& tabla, const Llamada& llamada) {
                   const std::string id = llamada["StyleID"];
                   const auto estilo = kEstilosDeTabla.find(id);
                   if (estilo == kEstilosDeTabla.end()) throw FueraDeIntervalo();
                   tabla.Hijo("Style")["Id"] = id;
                   tabla.Hijo("Style")["Name"] = estilo->second;
               });
    modelo["TableStyle"].Constantes({{"Id", ""}, {"Name", ""}});
}

void DefineMarcadores(Modelo& modelo) {
    modelo["PlaceholderFormat"].Constantes({{"Type", ppPlaceholderObject}});
    modelo["Placeholders"].ColeccionDe("Shape", EnteroFueraDeIntervalo(), MarcadoresDe);
    modelo["Shapes"]
        .Hijo("Placeholders", "Placeholders")
        .Metodo("AddPlaceholder", {"Type", "Left", "Top", "Width", "Height"},
                [](Nodo& formas, const Llamada& llamada) {
                    Nodo& marcador = AgregaMarcador(formas, llamada["Type"]);
                    for (const char* medida : {"Left", "Top", "Width", "Height"}) {
                        if (llamada.Tiene(medida)) marcador.Guarda(medida, llamada[medida]);
                    }
                    return marcador.Ref();
                });
    modelo["Shape"]
        .Hijo("PlaceholderFormat", "PlaceholderFormat")
        .Condiciona("PlaceholderFormat", EsMarcador,
                    SolicitudNoValida("La forma no es un marcador de posición."))
        .Describe("marcador", [](Nodo& forma, const Dato& tipo) {
            HazMarcador(forma, kMarcadores.at(tipo.valor.Texto()));
        });
}

}  // namespace

Nodo& AgregaMarcador(Nodo& formas, int tipo) {
    Nodo& forma = AgregaForma(formas, msoPlaceholder, "Placeholder", Llamada({}, {}));
    HazMarcador(forma, tipo);
    return forma;
}

Nodo& OcupaMarcador(Nodo& forma) {
    Nodo& formas = forma.Padre();
    for (const auto& marcador : MarcadoresDe(formas.Hijo("Placeholders"))) {
        if (marcador->Hijo("PlaceholderFormat")["Type"] != ppPlaceholderObject) continue;
        if (!TieneMarcoDeTexto(*marcador) || !TextoDe(*marcador).empty()) continue;
        HazMarcador(forma, ppPlaceholderObject);
        forma["_ocupado"] = true;
        formas.Inserta(forma.Retira(), marcador->Indice());
        marcador->Retira();
        break;
    }
    return forma;
}

void DefineFormas(Modelo& modelo) {
    DefineMarcadores(modelo);
    DefineTablas(modelo);
    modelo["Shapes"].Metodo("AddOLEObject",
                            {"Left", "Top", "Width", "Height", "ClassName", "FileName",
                             "DisplayAsIcon", "IconFileName", "IconIndex", "IconLabel", "Link"},
                            IncrustaArchivo);
    // What PowerPoint's shapes have beyond Office's, a ShapeRange passes on to them.
    modelo["ShapeRange"]
        .Orden("Align", {"AlignCmd", "RelativeTo"}, AlineaFormas)
        .Delega({"TextFrame", "TextFrame2", "HasTextFrame", "ActionSettings", "AnimationSettings",
                 "PlaceholderFormat", "ShapeStyle", "Table", "HasTable", "ConvertTextToSmartArt",
                 "SmartArt"},
                FormasDe);
    modelo["Shape"]
        .Constantes({{"ShapeStyle", 0}})
        .Calculada(
            "ShapeStyle", [](Nodo& forma) { return forma["ShapeStyle"]; }, AplicaEstilo)
        .Orden("Delete", {}, Borra)
        .Describe("caja", DescribeCaja)
        .Describe("copias", DescribeCopias)
        .Describe("relleno", [](Nodo& forma, const Dato& color) {
            forma.Hijo("Fill").Hijo("ForeColor").Ref().Pon("ObjectThemeColor", color.valor);
        });
}

}  // namespace velmora::office::powerpoint
