// Fills a story from a scenario's blocks. resources/textprobe/README.md describes them.
#include <algorithm>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/tablas.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

// The block is taken by value, so the caller's own keeps all its keys. Only direct children are
// removed, not keys further down.
Dato Sin(Dato dato, const Nombres& claves) {
    std::erase_if(dato.hijos, [&](const Dato& hijo) { return EsUnoDe(hijo.clave, claves); });
    return dato;
}

Nombres LineasDe(const Dato& bloque, const std::string& clave) {
    const Nombres lineas = Divide(bloque[clave].valor, "\n");
    Nombres todas;
    // The whole group of lines is repeated, not each line: "a" and "b" with "veces" 2 give a, b,
    // a, b. With 0 a single empty line is left, so a block always has at least one.
    for (int vez = bloque.O("veces", 1); vez > 0; --vez) {
        todas.insert(todas.end(), lineas.begin(), lineas.end());
    }
    return todas.empty() ? Nombres{""} : todas;
}

Filas FilasDe(const Dato& bloque) {
    Filas filas;
    for (const std::string& linea : LineasDe(bloque, "tabla")) {
        filas.emplace_back();
        for (const std::string& celda : Divide(linea, "|")) filas.back().push_back(Recorta(celda));
    }
    return filas;
}

// "## Text" is a heading of level 2.
int NivelDe(const std::string& linea) {
    // In "## Ventas" the first other character is at 2 and is a space, so the level is 2.
    // "#Ventas" has no space there and is plain text, as is a line of nothing but "#".
    const size_t nivel = linea.find_first_not_of('#');
    return nivel != linea.npos && linea[nivel] == ' ' ? static_cast<int>(nivel) : 0;
}

// This must give exactly what goes into the story, since Rellena also uses its length to find each
// block. A heading loses its signs and the space: "## Ventas" is cut from position 3.
std::string TextoDel(const Dato& bloque) {
    if (bloque.Busca("tabla")) return TextoDeTabla(FilasDe(bloque));
    std::string texto;
    for (const std::string& linea : LineasDe(bloque, "texto")) {
        const int nivel = NivelDe(linea);
        texto += linea.substr(nivel == 0 ? 0 : nivel + 1) + "\r";
    }
    return texto;
}

void PonTitulos(const Rango& rango, const Nombres& lineas) {
    // Paragraph i is taken to be line i, so this has to run before the block's parts, which may
    // add paragraphs.
    const Nodos parrafos = AnclasEn(rango, "Paragraph");
    for (size_t i = 0; i < lineas.size(); ++i) {
        if (const int nivel = NivelDe(lineas[i])) {
            parrafos[i]->Ref().Pon("Style", "Título " + std::to_string(nivel));
        }
    }
}

void PonTabla(const Rango& rango, const Dato& bloque) {
    const Objeto tabla = FormaTabla(rango, FilasDe(bloque)).Ref();
    tabla("Borders").Pon("Enable", true);
    const Nodos filas = AnclasEn(rango, "Row");
    if (const Dato* anchos = bloque.Busca("anchos")) {
        for (const auto& fila : filas) {
            const Nodos celdas = CeldasDe(*fila);
            for (size_t i = 0; i < celdas.size(); ++i) {
                // A row with more cells than there are widths makes at() throw.
                celdas[i]->Ref().Pon("Width", anchos->hijos.at(i).valor);
            }
        }
    }
    if (const Dato* titulos = bloque.Busca("titulos")) {
        NodoDe(NuevoRange(LugarDe(*filas[0]))).Describe(*titulos);
    }
}

void DescribeRango(Rango rango, const Dato& dato) {
    if (const Dato* punto = dato.Busca("punto")) {
        // The range shrinks to an insertion point: at its end for "fin", at its start for any
        // other value.
        rango = rango.En(punto->valor == "fin" ? rango.fin : rango.inicio);
    }
    NodoDe(NuevoRange(rango)).Describe(Sin(dato, {"texto", "todas", "punto"}));
}

// From the last place to the first, so that what one inserts does not move the others.
void DescribeParte(const Rango& bloque, const Dato& parte) {
    const std::u32string texto = CaracteresDe(bloque);
    if (!parte.Busca("texto")) {
        const int marcas = texto.back() == '\a' ? 2 : 1;  // The last cell's and its row's.
        return DescribeRango(bloque.Entre(bloque.inicio, bloque.fin - marcas), parte);
    }
    const std::u32string buscado = ACaracteres(parte["texto"].valor);
    std::vector<int> lugares;
    // The search goes on one character after each match, so matches may overlap: "aa" is found in
    // "aaa" at 0 and 1. Each place goes in at the front, which leaves the list running from last
    // to first.
    for (size_t i = texto.find(buscado); i != texto.npos; i = texto.find(buscado, i + 1)) {
        lugares.insert(lugares.begin(), bloque.inicio + static_cast<int>(i));
        if (!parte.O("todas", false).Logico()) break;
    }
    if (lugares.empty()) throw Error(kErrorInterno, "no '" + DeCaracteres(buscado) + "' in block");
    for (const int inicio : lugares) {
        DescribeRango(bloque.Entre(inicio, inicio + static_cast<int>(buscado.size())), parte);
    }
}

// Returns where the block ends once its parts are in.
int DescribeBloque(const Rango& rango, const Dato& bloque) {
    if (const Dato* seccion = bloque.Busca("seccion")) {
        // The section before ends in the paragraph just ahead of the block, so a story's first
        // block cannot open one.
        TerminaSeccion(ParrafoEn(rango.En(rango.inicio - 1)));
        Nodo& pagina = SeccionEn(rango).Hijo("PageSetup");
        pagina.Olvida("SectionStart");
        pagina.Describe(*seccion);
    }
    if (bloque.Busca("tabla")) PonTabla(rango, bloque);
    // What follows the block keeps its length while the block grows. With a block from 10 to 30 in
    // a story ending at 100, the rest is 70; if a part adds 5, the story ends at 105 and the block
    // at 35.
    const int resto = Todo(*rango.historia).fin - rango.fin;
    const auto actual = [&] {
        return rango.Entre(rango.inicio, Todo(*rango.historia).fin - resto);
    };
    DescribeRango(rango, Sin(bloque, {"veces", "tabla", "anchos", "titulos", "seccion", "partes"}));
    if (!bloque.Busca("tabla")) PonTitulos(actual(), LineasDe(bloque, "texto"));
    for (const Dato& parte : bloque.HijosDe("partes")) DescribeParte(actual(), parte);
    return actual().fin;
}

Descriptor Rellena(const std::string& miembro) {
    return [miembro](Nodo& documento, const Dato& bloques) {
        Nodo& historia = HistoriaDe(documento, miembro);
        std::string texto;
        for (const Dato& bloque : bloques.hijos) texto += TextoDel(bloque);
        if (texto.ends_with('\r')) texto.pop_back();  // The story has its last mark already.
        // The text of all blocks goes in first and is described afterwards, in order. Each block
        // starts where the one before ended after its changes, and its own length is still that of
        // its plain text.
        Sustituye(Todo(historia), texto);
        int inicio = 0;
        for (const Dato& bloque : bloques.hijos) {
            inicio = DescribeBloque({&historia, inicio, inicio + Largo(TextoDel(bloque))}, bloque);
        }
        PonCursor({&historia, 0, 0});
    };
}

}  // namespace

void DefineEscenario(Modelo& modelo) {
    modelo["Document"]
        .Describe("cuerpo", Rellena("_cuerpo"))
        .Describe("encabezado", Rellena(kEncabezado))
        .Describe("pie", Rellena(kPie));
}

}  // namespace velmora::office::word
