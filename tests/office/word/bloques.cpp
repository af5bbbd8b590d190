// Building blocks, by the name of the template that holds them. The user's own are read from
// their files when first needed, and written back only if Word quits saving its changes.
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/dibujo.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/campos.h"
#include "tests/office/word/documentos.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

// A cover page is so many shapes, or a table of so many rows; a text box is one shape; a page
// number is a PAGE field, in a paragraph of its own aligned so where it goes at the top or the
// bottom of the page. Each template lies in its folder under the user's application data.
constexpr char kIntegrados[] = R"toml(
[[Templates]]
Name = "Normal.dotm"
carpeta = '\Microsoft\Plantillas'
bloques = [
    { Name = "U", tipo = 9 },
    { Name = "Usuario", tipo = 9 },
    { Name = "Atentamente,", tipo = 9 },
]

[[Templates]]
Name = "Built-In Building Blocks.dotx"
carpeta = '\Microsoft\Document Building Blocks\3082\14'
bloques = [
    { Name = "Contraste", tipo = 2, formas = 5 },
    { Name = "Rayas", tipo = 2, formas = 4 },
    { Name = "Pilas", tipo = 2, filas = 3 },
    { Name = "Cita austera", tipo = 10, cuadro = 26 },
    { Name = "Cuadro de texto simple", tipo = 10, cuadro = 1 },
    { Name = "Número sin formato 1", tipo = 11, Category = { Name = "Número sin formato" }, numero = 0 },
    { Name = "Número sin formato 2", tipo = 11, Category = { Name = "Número sin formato" }, numero = 1 },
    { Name = "Número sin formato 3", tipo = 11, Category = { Name = "Número sin formato" }, numero = 2 },
    { Name = "Número sin formato 1", tipo = 12, Category = { Name = "Número sin formato" }, numero = 0 },
    { Name = "Número sin formato 2", tipo = 12, Category = { Name = "Número sin formato" }, numero = 1 },
    { Name = "Número sin formato 3", tipo = 12, Category = { Name = "Número sin formato" }, numero = 2 },
    { Name = "Número sin formato", tipo = 6, Category = { Name = "Número sin formato" }, numero = -1 },
]

[[Templates]]
Name = "Building Blocks.dotx"
carpeta = '\Microsoft\Document Building Blocks\3082\14'
)toml";

// The user's two templates, kept in files of their own.
constexpr std::array kDelUsuario{"Normal.dotm", "Building Blocks.dotx"};

std::string EnPerfil(Nodo& nodo, const std::string& ruta) {
    return nodo.anfitrion().sistema.CarpetaDeDatosDeAplicacion() + ruta;
}

std::string RutaDe(Nodo& plantilla) {
    const std::string carpeta = plantilla["Path"];
    return carpeta.empty() ? plantilla["Name"].Texto() : carpeta + "\\" + plantilla["Name"].Texto();
}

void Copia(Nodo& origen, Nodo& destino) {
    destino.elementos.clear();
    for (const auto& bloque : origen.elementos) destino.Inserta(bloque->Clona());
}

Nodo& PlantillaDe(Nodo& nodo, const std::string& nombre) {
    return NodoDe(nodo.App().Ref()("Templates", nombre));
}

Nodo& BloquesDe(Nodo& nodo, const std::string& plantilla) {
    return PlantillaDe(nodo, plantilla).Hijo("_bloques");
}

// There is no file until there is something to keep in it.
void GuardaPlantilla(Nodo& app, const std::string& nombre) {
    Archivos& archivos = app.anfitrion().archivos;
    const std::string ruta = RutaDe(PlantillaDe(app, nombre));
    Nodo& bloques = BloquesDe(app, nombre);
    if (bloques.elementos.empty() && !archivos.ExisteArchivo(ruta)) return;
    archivos.AseguraCarpeta(CarpetaDe(ruta));
    Nodo& archivo = NuevoDocumento(app, "");
    Copia(bloques, archivo.Hijo("_bloques"));
    GuardaArchivo(archivo, ruta);
    archivo.Retira();
}

void CargaPlantilla(Nodo& app, const std::string& nombre) {
    const std::string ruta = RutaDe(PlantillaDe(app, nombre));
    if (!app.anfitrion().archivos.ExisteArchivo(ruta)) return;
    const auto archivo = app.Vista("Document");
    AbreArchivo(*archivo, ruta);
    Copia(archivo->Hijo("_bloques"), BloquesDe(app, nombre));
}

Valor Plantillas(Nodo& app) {
    Nodo& plantillas = app.Hijo("Templates");
    if (!plantillas.elementos.empty()) return plantillas.Ref();
    static const Dato kPlantillas = LeeToml(kIntegrados);
    for (const Dato& dato : kPlantillas.HijosDe("Templates")) plantillas.Agrega().Describe(dato);
    for (const char* nombre : kDelUsuario) CargaPlantilla(app, nombre);
    return plantillas.Ref();
}

// By position, by file name or by full path, as the macro recorder writes it.
Valor PlantillaPedida(Nodo& plantillas, const Llamada& llamada) {
    const Valor indice = llamada["Index"].Escalar();
    const Nodos& todas = plantillas.elementos;
    if (!indice.Es<std::string>()) {
        const int posicion = indice;
        if (posicion < 1 || posicion > std::ssize(todas)) throw ElementoInexistente();
        return todas[posicion - 1]->Ref();
    }
    for (const auto& plantilla : todas) {
        if (IgualesSinCaja((*plantilla)["Name"], indice) ||
            IgualesSinCaja(RutaDe(*plantilla), indice)) {
            return plantilla->Ref();
        }
    }
    throw ElementoInexistente();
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

// A page number for the top or the bottom of the page is a paragraph of its own, ahead of the
// one at the insertion point; one for the current position is the field alone.
Rango InsertaNumeroDePagina(Nodo& bloque, const Rango& lugar) {
    const std::string pagina = Valor(PaginaEn(lugar)).Texto();
    const Rango campo = LugarDe(InsertaCampo(lugar, wdFieldPage, "PAGE", pagina));
    const int alineacion = bloque["_numero"];
    if (alineacion < 0) return campo;
    const Rango parrafo = campo.Entre(campo.inicio, Edita(campo.En(campo.fin), "\r").fin);
    NuevoRange(parrafo)("ParagraphFormat").Pon("Alignment", alineacion);
    return parrafo;
}

Valor InsertaBloque(Nodo& bloque, const Llamada& llamada) {
    const Rango lugar = RangoDe(llamada["Where"]);
    if (bloque.Tiene("_numero")) return NuevoRange(InsertaNumeroDePagina(bloque, lugar));
    if (bloque.Tiene("_cuadro")) {
        AnclaForma(lugar, msoTextBox, "Cuadro de texto")["AutoShapeType"] = bloque["_cuadro"];
        return NuevoRange(lugar);
    }
    // Only the galleries above are modelled: what a block of the candidate's own holds is not.
    if (bloque["_tipo"] != wdTypeCoverPage) throw NoDisponible();
    InsertaPortada(bloque, *lugar.historia);
    return NuevoRange(Todo(*lugar.historia).Entre(0, 2));
}

// The galleries of a template, by WdBuildingBlockTypes, and their categories.
Nodos Galerias(Nodo& galerias) {
    Nodos todas;
    for (int tipo = 1; tipo <= kTiposDeBloque; ++tipo) {
        todas.push_back(galerias.Vista("BuildingBlockType"));
        (*todas.back())["Index"] = tipo;
    }
    return todas;
}

Nodos BloquesDeLaGaleria(Nodo& galeria, const std::string& categoria = "") {
    Nodos bloques;
    for (const auto& bloque :
         NodoDe(galeria.Ancestro("Template").Ref()("BuildingBlockEntries")).elementos) {
        if ((*bloque)["_tipo"] != galeria["Index"]) continue;
        if (categoria.empty() || IgualesSinCaja(bloque->Hijo("Category")["Name"], categoria)) {
            bloques.push_back(bloque);
        }
    }
    return bloques;
}

Nodos Categorias(Nodo& categorias) {
    Nombres nombres;
    for (const auto& bloque : BloquesDeLaGaleria(categorias.Padre())) {
        const std::string nombre = bloque->Hijo("Category")["Name"];
        if (!EsUnoDe(nombre, nombres)) nombres.push_back(nombre);
    }
    Nodos todas;
    for (const std::string& nombre : nombres) {
        todas.push_back(categorias.Vista("Category"));
        (*todas.back())["Name"] = nombre;
    }
    return todas;
}

void DefineGalerias(Modelo& modelo) {
    DefineVista(modelo, {"Template"}, "BuildingBlockTypes", "BuildingBlockTypes");
    modelo["BuildingBlockTypes"].ColeccionDe("BuildingBlockType", ElementoInexistente(), Galerias);
    DefineVista(modelo, {"BuildingBlockType"}, "Categories", "Categories");
    modelo["Categories"].ColeccionDe("Category", ElementoInexistente(), Categorias);
    DefineVista(modelo, {"Category"}, "BuildingBlocks", "BuildingBlocks");
    modelo["BuildingBlocks"].ColeccionDe("BuildingBlock", ElementoInexistente(), [](Nodo& bloques) {
        Nodo& categoria = bloques.Padre();
        return BloquesDeLaGaleria(categoria.Padre().Padre(), categoria["Name"]);
    });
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
        .Metodo("Insert", {"Where", "RichText"}, InsertaBloque)
        .Orden("Delete", {}, [](Nodo& nodo, const Llamada&) { nodo.Retira(); });
    for (const std::string clave : {"tipo", "formas", "filas", "cuadro", "numero"}) {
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
    modelo["Template"]
        .Describe("carpeta",
                  [](Nodo& plantilla, const Dato& carpeta) {
                      plantilla["Path"] = EnPerfil(plantilla, carpeta.valor);
                  })
        .Calculada("FullName", [](Nodo& plantilla) { return RutaDe(plantilla); });
    // They are loaded as the collection is first read.
    modelo["Templates"]
        .ColeccionDe("Template", ElementoInexistente())
        .Metodo("Item", {"Index"}, PlantillaPedida)
        .Orden("LoadBuildingBlocks", {}, [](Nodo&, const Llamada&) {});
    DefineGalerias(modelo);

    Clase& aplicacion = modelo["Application"];
    const Miembro salida = aplicacion.miembros.at("Quit");
    aplicacion.Hijo("Templates", "Templates")
        .Calculada("Templates", Plantillas)
        .Orden("Quit", salida.parametros, [salida](Nodo& app, const Llamada& llamada) {
            salida.lee(app, llamada);
            const bool cargados = !app.Hijo("Templates").elementos.empty();
            if (cargados && llamada.O("SaveChanges", wdDoNotSaveChanges) == wdSaveChanges) {
                for (const char* nombre : kDelUsuario) GuardaPlantilla(app, nombre);
            }
        });
}

}  // namespace velmora::office::word
