// Building blocks, by the name of the template that holds them. The user's own are read from
// their files when first needed, and written back only if Word quits saving its changes.
#include "tests/office/comun.h"
#include "tests/office/dibujo.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/documentos.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// A cover page is so many shapes, or a table of so many rows; a text box is one shape.
constexpr char kIntegrados[] = R"toml(
[[Templates]]
Name = "Normal.dotm"
bloques = [
    { Name = "U", tipo = 9 },
    { Name = "Usuario", tipo = 9 },
    { Name = "Atentamente,", tipo = 9 },
]

[[Templates]]
Name = "Built-In Building Blocks.dotx"
bloques = [
    { Name = "Contraste", tipo = 2, formas = 5 },
    { Name = "Rayas", tipo = 2, formas = 4 },
    { Name = "Pilas", tipo = 2, filas = 3 },
    { Name = "Cita austera", tipo = 10, cuadro = 26 },
    { Name = "Cuadro de texto simple", tipo = 10, cuadro = 1 },
]

[[Templates]]
Name = "Building Blocks.dotx"
)toml";

// The user's two templates, under the application data folder.
constexpr std::array kDelUsuario{
    R"(\Microsoft\Plantillas\Normal.dotm)",
    R"(\Microsoft\Document Building Blocks\3082\14\Building Blocks.dotx)"};

std::string EnPerfil(Nodo& nodo, const std::string& ruta) {
    return nodo.anfitrion().sistema.CarpetaDeDatosDeAplicacion() + ruta;
}

void Copia(Nodo& origen, Nodo& destino) {
    destino.elementos.clear();
    for (const auto& bloque : origen.elementos) destino.Inserta(bloque->Clona());
}

Nodo& BloquesDe(Nodo& nodo, const std::string& plantilla) {
    return NodoDe(nodo.App().Ref()("Templates", plantilla)).Hijo("_bloques");
}

// There is no file until there is something to keep in it.
void GuardaPlantilla(Nodo& app, const std::string& ruta) {
    Archivos& archivos = app.anfitrion().archivos;
    Nodo& bloques = BloquesDe(app, NombreDe(ruta));
    if (bloques.elementos.empty() && !archivos.ExisteArchivo(ruta)) return;
    archivos.AseguraCarpeta(CarpetaDe(ruta));
    Nodo& archivo = NuevoDocumento(app, "");
    Copia(bloques, archivo.Hijo("_bloques"));
    GuardaArchivo(archivo, ruta);
    archivo.Retira();
}

void CargaPlantilla(Nodo& app, const std::string& ruta) {
    if (!app.anfitrion().archivos.ExisteArchivo(ruta)) return;
    const auto archivo = app.Vista("Document");
    AbreArchivo(*archivo, ruta);
    Copia(archivo->Hijo("_bloques"), BloquesDe(app, NombreDe(ruta)));
}

Valor Plantillas(Nodo& app) {
    Nodo& plantillas = app.Hijo("Templates");
    if (!plantillas.elementos.empty()) return plantillas.Ref();
    static const Dato kPlantillas = LeeToml(kIntegrados);
    for (const Dato& dato : kPlantillas.HijosDe("Templates")) plantillas.Agrega().Describe(dato);
    for (const char* ruta : kDelUsuario) CargaPlantilla(app, EnPerfil(app, ruta));
    return plantillas.Ref();
}

// The gallery that a building block belongs to, a WdBuildingBlockTypes.
constexpr int kTiposDeBloque = 35;

Valor AgregaBloque(Nodo& bloques, const Llamada& llamada) {
    const int tipo = llamada["Type"];
    if (tipo < 1 || tipo > kTiposDeBloque) throw ValorFueraDeIntervalo();
    Nodo& bloque = bloques.Agrega();
    bloque["_tipo"] = tipo;
    bloque["Name"] = llamada["Name"].Texto();
    bloque["Description"] = llamada.O("Description", "").Texto();
    bloque.Hijo("Category")["Name"] = llamada["Category"].Texto();
    return bloque.Ref();
}

Nodo& AnclaForma(const Rango& punto, int tipo, const std::string& nombre) {
    Nodo& formas = punto.historia->Ancestro("Document").Hijo("Shapes");
    Nodo& forma = AgregaForma(formas, tipo, nombre, Llamada({}, {}));
    forma["_ancla"] = punto.inicio;
    return forma;
}

// Wherever the cursor is, a cover page goes first.
void InsertaPortada(Nodo& bloque, Nodo& cuerpo) {
    const Rango inicio = Todo(cuerpo).En(0);
    Edita(inicio, "\f\r");
    for (int i = bloque["_formas"]; i > 0; --i) AnclaForma(inicio, msoAutoShape, "Rectángulo");
    if (const int filas = bloque["_filas"]) {
        cuerpo.Padre().Ref()("Tables")("Add", NuevoRange(inicio), filas, 1);
    }
}

void InsertaBloque(Nodo& bloque, const Llamada& llamada) {
    const Rango lugar = RangoDe(llamada["Where"]);
    if (!bloque.Tiene("_cuadro")) return InsertaPortada(bloque, *lugar.historia);
    AnclaForma(lugar, msoTextBox, "Cuadro de texto")["AutoShapeType"] = bloque["_cuadro"];
}

void DefineBloque(Modelo& modelo) {
    Clase& bloque = modelo["BuildingBlock"];
    bloque.Propiedades({{"Name", ""}, {"Description", ""}})
        .Hijo("Category", "Category")
        .Calculada("Type",
                   [](Nodo& nodo) {
                       const auto tipo = nodo.Vista("BuildingBlockType");
                       (*tipo)["Index"] = nodo["_tipo"];
                       return tipo->Ref();
                   })
        .Orden("Insert", {"Where", "RichText"}, InsertaBloque)
        .Orden("Delete", {}, [](Nodo& nodo, const Llamada&) { nodo.Retira(); });
    for (const std::string clave : {"tipo", "formas", "filas", "cuadro"}) {
        bloque.Describe(clave,
                        [clave](Nodo& nodo, const Dato& dato) { nodo["_" + clave] = dato.valor; });
    }
    modelo["BuildingBlockType"].Constantes({{"Index", 0}});
    modelo["Category"].Constantes({{"Name", "General"}});
    modelo["BuildingBlockEntries"]
        .ColeccionDe("BuildingBlock", ElementoInexistente())
        .Metodo("Add", {"Name", "Type", "Category", "Range", "Description", "InsertOptions"},
                AgregaBloque);

    // A text box's text is on the page of its anchor.
    modelo["Shape"].Hijo("TextFrame", "TextFrame");
    modelo["TextFrame"].Calculada("ContainingRange", [](Nodo& marco) {
        return NuevoRange(Todo(CuerpoDe(marco)).En(marco.Padre()["_ancla"]));
    });
}

}  // namespace

void DefineBloques(Modelo& modelo) {
    DefineBloque(modelo);
    modelo["Document"].Hijo("_bloques", "BuildingBlockEntries");
    modelo["Template"]
        .Hijo("_bloques", "BuildingBlockEntries")
        .Describe("bloques",
                  [](Nodo& plantilla, const Dato& bloques) {
                      for (const Dato& dato : bloques.hijos) {
                          plantilla.Hijo("_bloques").Agrega().Describe(dato);
                      }
                  })
        .Calculada("BuildingBlockEntries",
                   [](Nodo& plantilla) { return BloquesDe(plantilla, plantilla["Name"]).Ref(); });
    modelo["Templates"].ColeccionDe("Template", ElementoInexistente());

    Clase& aplicacion = modelo["Application"];
    const Miembro salida = aplicacion.miembros.at("Quit");
    aplicacion.Hijo("Templates", "Templates")
        .Calculada("Templates", Plantillas)
        .Orden("Quit", salida.parametros, [salida](Nodo& app, const Llamada& llamada) {
            salida.lee(app, llamada);
            const bool cargados = !app.Hijo("Templates").elementos.empty();
            if (cargados && llamada.O("SaveChanges", wdDoNotSaveChanges) == wdSaveChanges) {
                for (const char* ruta : kDelUsuario) GuardaPlantilla(app, EnPerfil(app, ruta));
            }
        });
}

}  // namespace velmora::office::word
