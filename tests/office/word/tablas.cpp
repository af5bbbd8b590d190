/*
 * Models Word's tables as anchors laid over a run of text: a cell is its text and a closing mark,
 * a row is its cells and one more mark, and a table is its rows. Code that adds cells or rows
 * edits the text first and then places the anchors over it, moving aside those that took in the
 * new text. Columns have no anchor; they are views that find their cells by counting positions in
 * each row. A selection of columns is a plain run plus two column numbers kept on the selection,
 * and CeldasEn settles which cells an object covers in either case. DefineTablas hooks all of this
 * onto the model's classes.
 */
#include "tests/office/word/tablas.h"

#include <algorithm>
#include <utility>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

// A table sticks out of the margins by its cells' padding. Word in Spanish sizes the columns of
// one that it inserts for a narrower padding, of 0.12 cm.
constexpr double kRelleno = 5.4;
constexpr double kRellenoAlInsertar = 3.5;

Nodos FilasDe(Nodo& tabla) { return AnclasEn(LugarDe(tabla), "Row"); }
Nodo& FilaDe(Nodo& celda) { return *AnclasEn(LugarDe(celda), "Row").front(); }

// Positions count from 1. A node that is not in the list gives one more than its size, since the
// search then stops at the end.
int PosicionEn(const Nodos& nodos, Nodo& nodo) {
    return static_cast<int>(std::ranges::find(nodos, nodo.shared_from_this()) - nodos.begin()) + 1;
}

// Takes a position from 1, and throws for 0, a negative one or one past the end. TablaEn leans on
// this to fail where a range holds no table.
Nodo& Elemento(const Nodos& nodos, int posicion) {
    if (posicion < 1 || posicion > std::ssize(nodos)) throw ElementoInexistente();
    return *nodos[posicion - 1];
}

// Where the block's columns are kept on the selection.
constexpr char kPrimeraColumna[] = "_primeraColumna";
// Both numbers count from 1. SeleccionaBloque writes them, OlvidaBloque drops them, and EsBloque
// checks that they still match the text before anyone relies on them.
constexpr char kUltimaColumna[] = "_ultimaColumna";

Error ColumnasMezcladas() {
    return Error(5992, "No se puede tener acceso a columnas con celdas de ancho mezclado.");
}

// A column is just the cell's place in its row, so a row with merged cells may be too short to
// have it. That case throws the mixed widths error, while CeldaDe reports a missing element. The
// column must be at least 1.
Nodo& CeldaDeColumna(Nodo& fila, int columna) {
    const Nodos celdas = CeldasDe(fila);
    if (columna > std::ssize(celdas)) throw ColumnasMezcladas();
    return *celdas[columna - 1];
}

// The number is counted afresh from the row's cells, so it shifts with them: once the second and
// third cells of a row are merged, the old fourth one is column 3.
Valor ColumnaDe(Nodo& celda) { return PosicionEn(CeldasDe(FilaDe(celda)), celda); }
Valor NumeroDeFila(Nodo& fila) { return PosicionEn(FilasDe(TablaEn(LugarDe(fila))), fila); }

// The first and the last column that some cells stand in.
std::pair<int, int> ColumnasExtremas(const Nodos& celdas) {
    // The first column starts from a huge value so that any real one replaces it. With no cells
    // the pair stays inverted, and a loop from first to last runs zero times.
    int primera = wdUndefined, ultima = 0;
    for (const auto& celda : celdas) {
        const int numero = ColumnaDe(*celda);
        primera = std::min(primera, numero);
        ultima = std::max(ultima, numero);
    }
    return {primera, ultima};
}

double AnchoTotal(const Nodos& celdas) {
    double ancho = 0;
    for (const auto& celda : celdas) ancho += (*celda)["Width"].Numero();
    return ancho;
}

// Every cell gives or takes its share, so that together they are `ancho` wide.
void Estira(const Nodos& celdas, double ancho) {
    // The total is taken before any cell changes, so that all of them scale by the same factor.
    // Cells of 100 and 50 stretched to 300 become 200 and 100.
    const double total = AnchoTotal(celdas);
    for (const auto& celda : celdas) {
        (*celda)["Width"] = EnTwips((*celda)["Width"].Numero() * ancho / total);
    }
}

// Returns where the row ends.
int FormaFila(const Rango& punto, const Nombres& celdas, const std::vector<float>& anchos) {
    // The text must already be in place, as TextoDeTabla writes it; this only lays anchors over
    // it. For "ab" and an empty cell from 10, the cells are 10 to 13 and 13 to 14, the row is 10
    // to 15, and 15 is returned.
    int fin = punto.inicio;
    for (size_t i = 0; i < celdas.size(); ++i) {
        // The exchange hands over the old end as this cell's start while moving the end past its
        // text and its one mark.
        const int inicio = std::exchange(fin, fin + Largo(celdas[i]) + 1);
        Ancla(punto.Entre(inicio, fin), "Cell")["Width"] = anchos[i];
    }
    Ancla(punto.Entre(punto.inicio, fin + 1), "Row");
    return fin + 1;
}

// The margins are those of the section where the place stands, so the same table can get other
// widths in another section.
double AnchoEntreMargenes(const Rango& lugar) {
    Nodo& pagina = SeccionEn(lugar).Hijo("PageSetup");
    return pagina["PageWidth"].Numero() - pagina["LeftMargin"].Numero() -
           pagina["RightMargin"].Numero();
}

// Insertar tabla's three choices: fixed columns from margin to margin, columns that fit their
// text, or a share of the window each.
void AjustaAnchos(Nodo& tabla, size_t columnas, int ajuste) {
    // With 443 points between the margins and two columns, fixed columns get (443 + 7) / 2 = 225
    // points each, and columns that share the window get 221.5.
    const double margenes = AnchoEntreMargenes(LugarDe(tabla));
    for (const auto& celda : AnclasEn(LugarDe(tabla), "Cell")) {
        (*celda)["Width"] = EnTwips((margenes + 2 * kRellenoAlInsertar) / columnas);
        // The cell keeps the fixed width computed above; only its preferred width is marked as
        // automatic.
        if (ajuste == wdAutoFitContent) (*celda)["PreferredWidthType"] = wdPreferredWidthAuto;
        if (ajuste == wdAutoFitWindow) {
            (*celda)["PreferredWidthType"] = wdPreferredWidthPercent;
            (*celda)["Width"] = EnTwips(margenes / columnas);
        }
    }
}

Valor AgregaTabla(Nodo&, const Llamada& llamada) {
    Rango lugar = RangoDe(llamada["Range"]);
    // A table has to begin a paragraph. When the place is in the middle of one, a paragraph mark
    // goes in first and the table starts right after it.
    if (LugarDe(ParrafoEn(lugar)).inicio != lugar.inicio) lugar = lugar.En(Edita(lugar, "\r").fin);
    const Filas filas(llamada["NumRows"].Entero(), Nombres(llamada["NumColumns"].Entero()));
    // The text goes in before FormaTabla lays the anchors over it. The widths that FormaTabla
    // gives are provisional, as AjustaAnchos replaces them next.
    Nodo& tabla = FormaTabla(Edita(lugar, TextoDeTabla(filas)), filas);
    const bool deWord9 = llamada.O("DefaultTableBehavior", 0) == wdWord9TableBehavior;
    // AutoFitBehavior counts only together with the Word 9 behaviour; without it the columns are
    // always fixed.
    AjustaAnchos(tabla, filas[0].size(), deWord9 ? llamada.O("AutoFitBehavior", 0).Entero() : 0);
    tabla.Ref()("Borders").Pon("Enable", true);
    if (deWord9) tabla["_estilo"] = EstiloDeTabla(tabla, "Tabla con cuadrícula")["NameLocal"];
    PonCursor(lugar.En(lugar.inicio));
    return tabla.Ref();
}

// An empty row like `modelo`, at one of its ends.
Nodo& InsertaFila(Nodo& modelo, bool debajo) {
    Nodo& tabla = TablaEn(LugarDe(modelo));
    // An empty range at the edge of the model row, where the new row's marks are inserted.
    const Rango punto = LugarDe(modelo).En(debajo ? LugarDe(modelo).fin : LugarDe(modelo).inicio);
    std::vector<float> anchos;
    for (const auto& celda : CeldasDe(modelo)) anchos.push_back((*celda)["Width"].Como<float>());
    const Nombres celdas(anchos.size());
    const Rango nueva = Edita(punto, TextoDeTabla({celdas}));
    // A cell or row that begins at that point may have taken in the new text, so its start is
    // pushed past it. This has to come before FormaFila: afterwards the search would also find the
    // new row's own anchors and move them away.
    for (const char* clase : {"Cell", "Row"}) {
        for (const auto& siguiente : AnclasEn(nueva, clase)) {
            Coloca(*siguiente, nueva.Entre(nueva.fin, LugarDe(*siguiente).fin));
        }
    }
    FormaFila(punto, celdas, anchos);
    // A row added after the last one can fall outside the table, whose end is then moved to take
    // it in. Elsewhere the table already reaches further and the maximum leaves its end alone.
    const Rango lugar = LugarDe(tabla);
    Coloca(tabla, lugar.Entre(lugar.inicio, std::max(lugar.fin, nueva.fin)));
    return *AnclasEn(nueva, "Row").front();
}

// Without BeforeRow the new row goes under the last row of the table, even if the collection
// covers only some of its rows.
Valor AgregaFila(Nodo& filas, const Llamada& llamada) {
    if (llamada.Tiene("BeforeRow")) return InsertaFila(NodoDe(llamada["BeforeRow"]), false).Ref();
    return InsertaFila(*FilasDe(TablaEn(RangoDe(filas.Padre()))).back(), true).Ref();
}

void BorraFila(Nodo& fila, const Llamada&) {
    Nodo& tabla = TablaEn(LugarDe(fila));
    const Rango lugar = LugarDe(fila);
    const Rango todo = LugarDe(tabla);
    // The table must not go with its last mark while it has other rows.
    if (lugar.fin == todo.fin && lugar.inicio > todo.inicio) {
        // For a table from 0 to 30 whose last row starts at 20, the table is cut back to 0 to 20
        // before the row's text goes. A table's only row skips this, so the table is left to go
        // with it.
        Coloca(tabla, todo.Entre(todo.inicio, lugar.inicio));
    }
    Edita(lugar, "");
}

// Joins cells of one row into the last of them; each one's text becomes a paragraph.
void Combina(const Nodos& celdas) {
    // The cells come in text order, so comparing the rows of the first and the last is enough to
    // know that they all share one.
    if (celdas.size() < 2 || &FilaDe(*celdas.front()) != &FilaDe(*celdas.back())) {
        throw NoDisponible();
    }
    // Kept before the edits, because the first cell's mark is replaced below and the joined cell
    // has to begin here.
    const int inicio = LugarDe(*celdas.front()).inicio;
    Nodo& ultima = *celdas.back();
    // Works leftwards from the last cell but one, so what lies between a cell and the end of the
    // last one is already joined.
    for (size_t i = celdas.size() - 1; i-- > 0;) {
        const Rango celda = LugarDe(*celdas[i]);
        // A length over 1 means text besides the mark. A paragraph mark is put in only with text
        // on both sides: "a", an empty cell and "b" become two paragraphs, not three.
        const bool separa = celda.fin - celda.inicio > 1 && LugarDe(ultima).fin - celda.fin > 1;
        ultima["Width"] = EnTwips(ultima["Width"].Numero() + (*celdas[i])["Width"].Numero());
        Sustituye(celda.Entre(celda.fin - 1, celda.fin), separa ? "\r" : "");
    }
    // The last cell ends up with the summed width, and its start is moved back to take in the text
    // of the others.
    Coloca(ultima, LugarDe(ultima).Entre(inicio, LugarDe(ultima).fin));
}

// Everything from the start of this cell to the end of MergeTo is joined, the cells in between
// included. A MergeTo in a later row makes Combina throw.
void CombinaCon(Nodo& celda, const Llamada& llamada) {
    const Rango lugar = LugarDe(celda);
    Combina(AnclasEn(lugar.Entre(lugar.inicio, RangoDe(llamada["MergeTo"]).fin), "Cell"));
}

// Columns are views that know their number.
Nodos Columnas(Nodo& columnas) {
    // The views are made anew on each call, and their number is all that tells them apart. An
    // owner that covers columns 2 and 3 gives views with Index 2 and 3; one without cells gives
    // none.
    const Rango rango = RangoDe(columnas.Padre());
    const auto [primera, ultima] = ColumnasExtremas(CeldasEn(columnas.Padre()));
    Nodos vistas;
    for (int numero = primera; numero <= ultima; ++numero) {
        vistas.push_back(TablaEn(rango).Vista("Column"));
        (*vistas.back())["Index"] = numero;
    }
    return vistas;
}

Nodos CeldasDeColumna(Nodo& columna) {
    Nodos celdas;
    // The parent of a column view is the table, so this goes through all its rows, not just the
    // selected ones. One row too short for the column makes the whole call throw.
    for (const auto& fila : FilasDe(columna.Padre())) {
        celdas.push_back(CeldaDeColumna(*fila, columna["Index"]).shared_from_this());
    }
    return celdas;
}

// The order is by column and not by text: a table of two by two gives first the two cells of
// column 1, then the two of column 2. SeleccionaColumnas needs this to get opposite corners from
// the first and the last.
Nodos CeldasDeColumnas(Nodo& columnas) {
    Nodos celdas;
    for (const auto& columna : Columnas(columnas)) {
        const Nodos suyas = CeldasDeColumna(*columna);
        celdas.insert(celdas.end(), suyas.begin(), suyas.end());
    }
    return celdas;
}

// The other columns keep their widths, and deleting them all takes the table with it.
void BorraCeldas(Nodo& tabla, const Nodos& celdas) {
    // Comparing counts is enough, since the cells come from this table without repeats. The whole
    // text has to go in that case, because erasing cells one by one would leave the row marks
    // behind.
    if (celdas.size() == AnclasEn(LugarDe(tabla), "Cell").size()) {
        Edita(LugarDe(tabla), "");
        return;
    }
    for (auto celda = celdas.rbegin(); celda != celdas.rend(); ++celda) Edita(LugarDe(**celda), "");
}

// The chosen cells of each row share their width equally.
void Reparte(const Nodos& celdas) {
    // Grouping is by the row's address. The order in which rows come out does not matter, as each
    // is worked out alone: chosen cells of 60 and 100 points become 80 each.
    std::map<Nodo*, Nodos> porFila;
    for (const auto& celda : celdas) porFila[&FilaDe(*celda)].push_back(celda);
    for (const auto& [fila, suyas] : porFila) {
        const double ancho = AnchoTotal(suyas);
        for (const auto& celda : suyas) (*celda)["Width"] = EnTwips(ancho / std::ssize(suyas));
    }
}

Valor Mezcladas(const Nodos& celdas) {
    Matriz objetos;
    for (const auto& celda : celdas) objetos.push_back(celda->Ref());
    return Mezclados(objetos);
}

void PonAlto(Nodo& fila, const Valor& alto) {
    fila["Height"] = EnTwips(alto);
    // A height means nothing to an automatic row, so the rule becomes "at least". An exact rule
    // set before is kept.
    if (fila["HeightRule"] == wdRowHeightAuto) fila["HeightRule"] = wdRowHeightAtLeast;
}

Valor Todos(Nodo& coleccion) { return Mezclados(coleccion.Elementos()); }
void BorraTabla(Nodo& tabla, const Llamada&) { Edita(LugarDe(tabla), ""); }

// Deleting every row takes the table with it.
void BorraFilas(Nodo& filas, const Llamada& llamada) {
    const Nodos elegidas = AnclasEn(RangoDe(filas.Padre()), "Row");
    if (elegidas.empty()) throw ElementoInexistente();
    Nodo& tabla = TablaEn(LugarDe(*elegidas.front()));
    // Taking the whole table in one edit avoids going row by row when nothing would remain.
    if (elegidas == FilasDe(tabla)) return BorraTabla(tabla, llamada);
    // Goes from the bottom up. When the table's last row is among them, BorraFila moves the
    // table's end up to the row before, which is then the last when its turn comes.
    for (auto fila = elegidas.rbegin(); fila != elegidas.rend(); ++fila) BorraFila(**fila, llamada);
}

// Each row becomes a paragraph, and the text is left selected.
// A table holds no other, so NestedTables changes nothing.
Valor ConvierteEnTexto(Nodo& tabla, const Llamada& llamada) {
    const std::map<int, std::string> separadores{
        {wdSeparateByParagraphs, "\r"}, {wdSeparateByTabs, "\t"}, {wdSeparateByCommas, ","}};
    const Valor pedido = llamada.O("Separator", wdSeparateByTabs);
    // A string is used as it is, whatever its length, while a number is looked up among the
    // constants above.
    const std::string separador =
        pedido.Es<std::string>() ? pedido.Texto() : separadores.at(pedido);
    // The mark is the last position of a cell or row. It is worked out from the anchor at the
    // moment of use, because each replacement shifts the text after it.
    const auto marcaDe = [](Nodo& ancla) {
        const Rango lugar = LugarDe(ancla);
        return lugar.Entre(lugar.fin - 1, lugar.fin);
    };
    Rango texto = LugarDe(tabla);
    for (const auto& fila : FilasDe(tabla)) {
        const Nodos celdas = CeldasDe(*fila);
        // With tabs, a row of "a" and "b" becomes "a", a tab, "b" and a paragraph mark. The last
        // cell's mark ends the paragraph, so the row's own mark has nothing left to do and is
        // erased below.
        for (const auto& celda : celdas) {
            Sustituye(marcaDe(*celda), celda == celdas.back() ? "\r" : separador);
        }
        // The run ends where this row's mark was. After the last row it covers exactly the
        // converted text, which is then selected and returned.
        texto.fin = Edita(marcaDe(*fila), "").fin;
    }
    Selecciona(texto);
    return NuevoRange(texto);
}

// Only the rows of a whole table: a table split in two is not modelled.
Valor ConvierteFilasEnTexto(Nodo& filas, const Llamada& llamada) {
    const Nodos elegidas = AnclasEn(RangoDe(filas.Padre()), "Row");
    if (elegidas.empty()) throw ElementoInexistente();
    Nodo& tabla = TablaEn(LugarDe(*elegidas.front()));
    if (elegidas != FilasDe(tabla)) throw NoDisponible();
    return ConvierteEnTexto(tabla, llamada);
}

// Used for a row, for Rows and for Cells. The rule goes first because setting the height may
// change it: an automatic rule given here ends as "at least", which the opposite order would undo.
// Going through Ref lets PonAlto take part, while plain brackets reach the stored value.
void FijaAlto(Nodo& nodo, const Llamada& llamada) {
    nodo.Ref().Pon("HeightRule", llamada["HeightRule"]);
    nodo.Ref().Pon("Height", llamada["RowHeight"]);
}

// The Fila tab of Propiedades de tabla, which each row keeps.
const Nombres kDeCadaFila{
    "Height",        "HeightRule", "Alignment",          "AllowBreakAcrossPages",
    "HeadingFormat", "LeftIndent", "SpaceBetweenColumns"};

// Where the table stands and how text flows around it belong to the whole table, whatever rows
// are asked.
const Nombres kDeLaTabla{"WrapAroundText",
                         "HorizontalPosition",
                         "RelativeHorizontalPosition",
                         "VerticalPosition",
                         "RelativeVerticalPosition",
                         "DistanceTop",
                         "DistanceBottom",
                         "DistanceLeft",
                         "DistanceRight",
                         "AllowOverlap",
                         "TableDirection"};

void DefineFilas(Modelo& modelo) {
    DefineMedidas(DefineAncla(modelo, "Row", Agarre::Marca),
                  {{"LeftIndent", 0.0f}, {"SpaceBetweenColumns", static_cast<float>(kRelleno)}})
        .Propiedades({{"Height", static_cast<float>(wdUndefined)},
                      {"HeightRule", wdRowHeightAuto},
                      {"Alignment", wdAlignRowLeft},
                      {"AllowBreakAcrossPages", -1},
                      {"HeadingFormat", 0}})
        .Calculada(
            "Height", [](Nodo& fila) { return fila["Height"]; }, PonAlto)
        .Orden("SetHeight", {"RowHeight", "HeightRule"}, FijaAlto)
        .Orden("Delete", {}, BorraFila);
    // Properties of the first list are gathered from or given to each row of the collection. Those
    // of the second go to a single object of the table, so any subset of its rows reads and
    // changes the same values.
    DefineColeccion(modelo, "Rows", "Row", Alcance::RangeYSelect, {"Range", "Selection"})
        .Delega(kDeCadaFila, Todos)
        .Delega(kDeLaTabla,
                [](Nodo& filas) { return TablaEn(RangoDe(filas.Padre())).Hijo("_lugar").Ref(); })
        .Orden("SetHeight", {"RowHeight", "HeightRule"}, FijaAlto)
        .Orden("Delete", {}, BorraFilas)
        .Metodo("Add", {"BeforeRow"}, AgregaFila)
        .Metodo("ConvertToText", {"Separator", "NestedTables"}, ConvierteFilasEnTexto);
    DefineVista(modelo, {"Table"}, "Rows", "Rows");
    // Text keeps 0.32 cm from the sides of a table that it flows around.
    DefineMedidas(modelo["PosicionDeTabla"], {{"HorizontalPosition", 0.0f},
                                              {"VerticalPosition", 0.0f},
                                              {"DistanceTop", 0.0f},
                                              {"DistanceBottom", 0.0f},
                                              {"DistanceLeft", 9.05f},
                                              {"DistanceRight", 9.05f}})
        .Propiedades({{"WrapAroundText", 0},
                      {"RelativeHorizontalPosition", wdRelativeHorizontalPositionColumn},
                      {"RelativeVerticalPosition", wdRelativeVerticalPositionParagraph},
                      {"AllowOverlap", -1},
                      {"TableDirection", wdTableDirectionLtr}});
    // The one holder of the placement values, to which the Rows collection passes the names in
    // kDeLaTabla.
    modelo["Table"].Hijo("_lugar", "PosicionDeTabla");
}

// A percentage is of the width between the margins, and an automatic width reads as 0.
Valor AnchoPreferido(Nodo& celda) {
    // Nothing is stored for the preferred width itself; it is derived from Width and the type. A
    // cell of 110 points with 440 between the margins reads as 25 when the type is a percentage.
    switch (celda["PreferredWidthType"].Entero()) {
        case wdPreferredWidthAuto: return 0.0f;
        case wdPreferredWidthPercent:
            return EnTwips(100 * celda["Width"].Numero() / AnchoEntreMargenes(LugarDe(celda)));
        default: return celda["Width"];
    }
}

// Giving a width ticks "Ancho preferido".
void PonAnchoPreferido(Nodo& celda, const Valor& ancho) {
    // With a percentage type the value is a percentage too: 25 with 440 points between the margins
    // gives a width of 110, and the type stays. With any other type, automatic included, the value
    // is in points and the type becomes points.
    if (celda["PreferredWidthType"] == wdPreferredWidthPercent) {
        celda["Width"] = EnTwips(ancho.Numero() / 100 * AnchoEntreMargenes(LugarDe(celda)));
        return;
    }
    celda["Width"] = EnTwips(ancho);
    celda["PreferredWidthType"] = wdPreferredWidthPoints;
}

// What the cells to the right of those that changed give or take, by the RulerStyle, so that
// the row keeps its width.
void Compensa(const Nodos& derecha, double sobra, int estilo) {
    // The sum is taken before any width changes. With 60 and 40 on the right and 20 to hand out,
    // proportional gives 72 and 48, same width gives 60 and 60, and first column gives 80 and 40.
    // A negative amount is taken from them in the same way.
    double resto = 0;
    for (const auto& celda : derecha) resto += (*celda)["Width"].Numero();
    for (const auto& celda : derecha) {
        const double antes = (*celda)["Width"].Numero();
        double despues = antes;
        if (estilo == wdAdjustProportional) despues = antes * (resto + sobra) / resto;
        if (estilo == wdAdjustSameWidth) despues = (resto + sobra) / std::ssize(derecha);
        if (estilo == wdAdjustFirstColumn && celda == derecha.front()) despues = antes + sobra;
        (*celda)["Width"] = EnTwips(despues);
    }
}

void PonAnchos(const Nodos& celdas, const Llamada& llamada) {
    const double ancho = llamada["ColumnWidth"].Numero();
    const int estilo = llamada.O("RulerStyle", wdAdjustNone);
    std::map<Nodo*, std::vector<Nodo*>> porFila;
    // Each row is balanced by itself, so the chosen cells are first grouped by the row that holds
    // them.
    for (const auto& celda : celdas) porFila[&FilaDe(*celda)].push_back(celda.get());
    for (const auto& [fila, cambiadas] : porFila) {
        Nodos derecha = CeldasDe(*fila);
        double sobra = 0;
        for (Nodo* celda : cambiadas) {
            // The old width is read before it is replaced. A cell going from 100 to 80 leaves 20
            // to share out; one that grows leaves a negative amount.
            sobra += (*celda)["Width"].Numero() - ancho;
            (*celda)["Width"] = EnTwips(ancho);
        }
        // Searches from the end of the row for the last changed cell and drops it with all before
        // it. With cells 2 and 4 of five changed, only cell 5 is left. Each group has a changed
        // cell, so the search always stops.
        for (auto celda = derecha.end(); celda-- != derecha.begin();) {
            if (std::ranges::count(cambiadas, celda->get())) {
                derecha.erase(derecha.begin(), celda + 1);
                break;
            }
        }
        // When the last cell of the row is among the changed ones, nothing is left to compensate
        // and the row's width changes, whatever the style.
        if (estilo != wdAdjustNone && !derecha.empty()) Compensa(derecha, sobra, estilo);
    }
}

// The cells are picked when the command runs and not when it is defined, so one SetWidth serves a
// cell, a collection, a column or several.
Procedimiento AnchoDe(std::function<Nodos(Nodo&)> celdas) {
    return [celdas](Nodo& nodo, const Llamada& llamada) { PonAnchos(celdas(nodo), llamada); };
}

constexpr const char* kRellenos[] = {"TopPadding", "BottomPadding", "LeftPadding", "RightPadding"};

// A cell without margins of its own has the table's.
void DefineRellenoDeCelda(Clase& celda, const std::string& lado) {
    // The cell's own value is stored under the side's name with an underscore, and only once it is
    // set. Until then each read asks the table, so a later change of the table's padding still
    // shows in the cell.
    celda.Calculada(
        lado,
        [lado](Nodo& nodo) {
            const Valor propio = nodo["_" + lado];
            return propio.Es<Vacio>() ? TablaEn(LugarDe(nodo)).Ref()(lado) : propio;
        },
        [lado](Nodo& nodo, const Valor& medida) { nodo["_" + lado] = EnTwips(medida); });
}

// Column by column, so the block runs from the first cell to the last.
Procedimiento SeleccionaColumnas(std::function<Nodos(Nodo&)> celdas) {
    return [celdas](Nodo& columnas, const Llamada&) {
        const Nodos elegidas = celdas(columnas);
        SeleccionaBloque(*elegidas.front(), *elegidas.back());
    };
}

void DefineCeldas(Modelo& modelo) {
    const Nombres anchos{"Width", "PreferredWidth", "PreferredWidthType"};
    const Nombres ancho{"ColumnWidth", "RulerStyle"};
    DefineMedidas(DefineAncla(modelo, "Cell", Agarre::Marca), {{"Width", 0.0f}})
        .Propiedades({{"PreferredWidthType", wdPreferredWidthPoints},
                      {"VerticalAlignment", wdCellAlignVerticalTop}})
        .Calculada("PreferredWidth", AnchoPreferido, PonAnchoPreferido)
        .Orden("SetWidth", ancho,
               AnchoDe([](Nodo& celda) { return Nodos{celda.shared_from_this()}; }))
        .Calculada("ColumnIndex", ColumnaDe)
        .Calculada("RowIndex", [](Nodo& celda) { return NumeroDeFila(FilaDe(celda)); })
        .Propiedades({{"WordWrap", true}, {"FitText", false}})
        .Delega({"Height", "HeightRule", "SetHeight"},
                [](Nodo& celda) { return FilaDe(celda).Ref(); })
        .Orden("Merge", {"MergeTo"}, CombinaCon);
    for (const char* lado : kRellenos) DefineRellenoDeCelda(modelo["Cell"], lado);
    // Goes through CeldasEn, so that for a block the collection has just the cells of its columns
    // and not the rest of the run.
    const auto celdasDe = [](Nodo& celdas) { return CeldasEn(celdas.Padre()); };
    DefineColeccion(modelo, "Cells", "Cell", Alcance::RangeYSelect, {"Range", "Selection"})
        .ColeccionDe("Cell", ElementoInexistente(), celdasDe)
        .Delega(anchos, Todos)
        .Delega({"VerticalAlignment", "Height", "HeightRule"}, Todos)
        .Orden("SetHeight", {"RowHeight", "HeightRule"}, FijaAlto)
        .Orden("SetWidth", ancho, AnchoDe(celdasDe))
        .Orden("DistributeWidth", {},
               [celdasDe](Nodo& celdas, const Llamada&) { Reparte(celdasDe(celdas)); })
        .Orden("Merge", {},
               [celdasDe](Nodo& celdas, const Llamada&) { Combina(celdasDe(celdas)); });
    DefineVista(modelo, {"Row"}, "Cells", "Cells");

    DefineVista(modelo, {"Table", "Range", "Selection"}, "Columns", "Columns");
    const auto borra = [](std::function<Nodos(Nodo&)> celdas) {
        return [celdas](Nodo& columnas, const Llamada&) {
            Nodo& dueno = columnas.Padre();
            // Asked before the deletion, since EsBloque compares the stored columns with cells
            // that are about to go.
            const bool bloque = EsBloque(dueno);
            BorraCeldas(TablaEn(RangoDe(dueno)), celdas(columnas));
            // The columns that were the selection are gone with it.
            if (bloque) Redefine(dueno, RangoDe(dueno).En(RangoDe(dueno).inicio));
        };
    };
    modelo["Columns"]
        .ColeccionDe("Column", ElementoInexistente(), Columnas)
        .Delega(anchos, Todos)
        .Orden("SetWidth", ancho, AnchoDe(CeldasDeColumnas))
        .Orden("DistributeWidth", {},
               [](Nodo& columnas, const Llamada&) { Reparte(CeldasDeColumnas(columnas)); })
        .Orden("Delete", {}, borra(CeldasDeColumnas))
        .Orden("Select", {}, SeleccionaColumnas(CeldasDeColumnas));
    // The 0 is a placeholder: Columnas writes the real number on each view that it makes.
    modelo["Column"]
        .Constantes({{"Index", 0}})
        .Delega(anchos, [](Nodo& columna) { return Mezcladas(CeldasDeColumna(columna)); })
        .Orden("SetWidth", ancho, AnchoDe(CeldasDeColumna))
        .Orden("Delete", {}, borra(CeldasDeColumna))
        .Orden("Select", {}, SeleccionaColumnas(CeldasDeColumna));
}

}  // namespace

// A row of "a" and "b" is "a", mark, "b", mark, mark: one mark closes each cell and the last
// closes the row. FormaFila counts on exactly this layout, so the two have to change together.
std::string TextoDeTabla(const Filas& filas) {
    std::string texto;
    for (const Nombres& celdas : filas) {
        texto += Une(celdas, kMarcaDeCelda) + kMarcaDeCelda + kMarcaDeCelda;
    }
    return texto;
}

Nodo& FormaTabla(const Rango& texto, const Filas& filas) {
    // The range must already hold what TextoDeTabla wrote for these same rows. The table is wider
    // than the margins by the padding on both sides, 10.8 points in all, and each row divides that
    // equally among its own cells.
    const double ancho = AnchoEntreMargenes(texto) + 2 * kRelleno;
    int posicion = texto.inicio;
    for (const Nombres& celdas : filas) {
        const std::vector<float> anchos(celdas.size(), EnTwips(ancho / celdas.size()));
        posicion = FormaFila(texto.En(posicion), celdas, anchos);
    }
    NuevoRange(texto)("ParagraphFormat").Pon("SpaceAfter", 0);
    return Ancla(texto, "Table");
}

Nodo& TablaEn(const Rango& rango) { return Elemento(AnclasEn(rango, "Table"), 1); }

Nodos CeldasDe(Nodo& fila) { return AnclasEn(LugarDe(fila), "Cell"); }

Nodo& CeldaDe(Nodo& tabla, int fila, int columna) {
    return Elemento(CeldasDe(Elemento(FilasDe(tabla), fila)), columna);
}

void SaltaDeCelda(Nodo& seleccion, int cuantas, bool extiende) {
    const Rango rango = RangoDe(seleccion);
    Nodo& tabla = TablaEn(rango);
    const Nodos elegidas = CeldasEn(seleccion);
    if (elegidas.empty()) throw NoDisponible();  // At the end of a row.
    // Going forward counts from the last cell touched, and going back from the first.
    Nodo& desde = cuantas > 0 ? *elegidas.back() : *elegidas.front();
    const int posicion = PosicionEn(AnclasEn(LugarDe(tabla), "Cell"), desde) + cuantas;
    // Jumping past the last cell adds rows until the target exists. In a table of three rows by
    // two, one step on from cell 6 asks for cell 7, so a fourth row is added. A jump before the
    // first cell stops there instead.
    while (posicion > std::ssize(AnclasEn(LugarDe(tabla), "Cell"))) {
        InsertaFila(*FilasDe(tabla).back(), true);
    }
    const Rango destino = LugarDe(*AnclasEn(LugarDe(tabla), "Cell")[std::max(posicion, 1) - 1]);
    if (!extiende) return Redefine(seleccion, destino.SinMarca());
    // The selection grows to cover both the old range and the target cell, whichever comes first.
    Redefine(seleccion,
             rango.Entre(std::min(rango.inicio, destino.inicio), std::max(rango.fin, destino.fin)));
}

Rango CeldaExtrema(const Rango& rango, int unidad, bool ultima) {
    const Nodos elegidas = AnclasEn(rango, "Cell");
    if (elegidas.empty()) throw NoDisponible();
    Nodo& celda = ultima ? *elegidas.back() : *elegidas.front();
    if (unidad == wdRow) {
        const Nodos fila = CeldasDe(FilaDe(celda));
        return LugarDe(ultima ? *fila.back() : *fila.front());
    }
    const int columna = ColumnaDe(celda);
    Nodos deLaColumna;
    for (const auto& fila : FilasDe(TablaEn(rango))) {
        const Nodos celdas = CeldasDe(*fila);
        // Rows too short to have this column are skipped here, where CeldaDeColumna would throw.
        // The cell it started from is always in the list, so the list is never empty.
        if (std::ssize(celdas) >= columna) deLaColumna.push_back(celdas[columna - 1]);
    }
    return LugarDe(ultima ? *deLaColumna.back() : *deLaColumna.front());
}

void SeleccionaBloque(Nodo& primera, Nodo& ultima) {
    const Rango desde = LugarDe(primera);
    // The run also takes in cells outside the block. For column 2 of a table with two rows of
    // three, it goes from cell 2 to cell 5 with cells 3 and 4 inside. The column numbers written
    // below are what leaves those out.
    Selecciona(desde.Entre(desde.inicio, LugarDe(ultima).fin));
    Nodo& seleccion = SeleccionDe(*desde.historia);
    const int izquierda = ColumnaDe(primera), derecha = ColumnaDe(ultima);
    seleccion[kPrimeraColumna] = std::min(izquierda, derecha);
    seleccion[kUltimaColumna] = std::max(izquierda, derecha);
}

// An edit through a Range may have taken the block's cells away, and the run is all that is left.
bool EsBloque(Nodo& objeto) {
    if (!EsSeleccion(objeto) || !objeto.Tiene(kPrimeraColumna)) return false;
    const Rango rango = RangoDe(objeto);
    const Nodos celdas = AnclasEn(rango, "Cell");
    // The run must still begin and end exactly at cell limits, and those cells must stand in the
    // stored columns. Otherwise the selection counts as an ordinary run.
    return !celdas.empty() && LugarDe(*celdas.front()).inicio == rango.inicio &&
           LugarDe(*celdas.back()).fin == rango.fin &&
           ColumnaDe(*celdas.front()) == objeto[kPrimeraColumna] &&
           ColumnaDe(*celdas.back()) == objeto[kUltimaColumna];
}

Nodos CeldasDelBloque(Nodo& seleccion) {
    Nodos celdas;
    // The result goes row by row, in text order, unlike CeldasDeColumnas. A row too short for the
    // block's columns throws.
    for (const auto& fila : AnclasEn(RangoDe(seleccion), "Row")) {
        for (int columna = seleccion[kPrimeraColumna];
             columna <= seleccion[kUltimaColumna].Entero(); ++columna) {
            celdas.push_back(CeldaDeColumna(*fila, columna).shared_from_this());
        }
    }
    return celdas;
}

void OlvidaBloque(Nodo& seleccion) {
    seleccion.Olvida(kPrimeraColumna);
    seleccion.Olvida(kUltimaColumna);
}

Nodos CeldasEn(Nodo& dueno) {
    return EsBloque(dueno) ? CeldasDelBloque(dueno) : AnclasEn(RangoDe(dueno), "Cell");
}

namespace {

// Of the lines that the text is estimated to take, those that start before `hasta` in the cell.
int LineasDeCelda(Nodo& celda, int hasta = wdUndefined) {
    const Rango lugar = LugarDe(celda);
    const auto lineas = LineasDe(*lugar.historia);
    const auto suyas = std::ranges::count_if(lineas, [&](const Linea& linea) {
        // A line that starts exactly at `hasta` counts as well. In a cell from 100 to 160 with
        // lines starting at 100 and 130, a limit of 130 gives 2. A cell counts as one line at
        // least.
        return linea.inicio >= lugar.inicio && linea.inicio < std::min(lugar.fin, hasta + 1);
    });
    return std::max(1, static_cast<int>(suyas));
}

}  // namespace

bool ExtiendePorColumna(Nodo& seleccion, int lineas) {
    // A false result means that nothing was changed and this was no move between cells: the
    // selection is outside a table, spans several cells without being a block, reaches beyond its
    // cell, or the move stays within one cell.
    const Nodos celdas = CeldasEn(seleccion);
    const bool bloque = EsBloque(seleccion);
    const Rango rango = RangoDe(seleccion);
    if (celdas.empty()) return false;
    const Rango primera = LugarDe(*celdas.front());
    if (!bloque &&
        (celdas.size() > 1 || rango.inicio < primera.inicio || rango.fin > primera.fin)) {
        return false;
    }
    if (bloque && seleccion[kPrimeraColumna] != seleccion[kUltimaColumna]) throw NoDisponible();
    const bool arriba = seleccion["StartIsActive"].Logico();
    // One end of the selection stays put while the other moves. With the start active, the moving
    // cell is the first and the fixed one the last.
    Nodo& fija = arriba ? *celdas.back() : *celdas.front();
    Nodo* celda = arriba ? celdas.front().get() : celdas.back().get();
    // The line of the active end, counted from the first line of its cell.
    int linea = bloque ? (arriba ? 0 : LineasDeCelda(*celda) - 1)
                       : LineasDeCelda(*celda, arriba ? rango.inicio : rango.fin) - 1;
    linea += lineas;
    const int columna = ColumnaDe(*celda);
    const Nodos filas = FilasDe(TablaEn(rango));
    int numero = PosicionEn(filas, FilaDe(*celda));
    while (linea < 0 || linea >= LineasDeCelda(*celda)) {
        if (linea >= 0) linea -= LineasDeCelda(*celda);
        numero += linea < 0 ? -1 : 1;
        // Out of the table, or by the layout of merged cells, it would take in whole rows.
        if (numero < 1 || numero > std::ssize(filas) ||
            std::ssize(CeldasDe(*filas[numero - 1])) < columna) {
            throw NoDisponible();
        }
        celda = &CeldaDeColumna(*filas[numero - 1], columna);
        // Going up, the lines of the cell just entered are added: -1 in a cell of three lines
        // becomes 2, its last line.
        if (linea < 0) linea += LineasDeCelda(*celda);
    }
    if (celda == &fija) {
        // Back at the fixed cell, a block shrinks to that cell as a plain selection. Without a
        // block, the move never left the cell.
        if (!bloque) return false;
        Selecciona(LugarDe(fija));
        return true;
    }
    // SeleccionaBloque wants the upper cell first, so the two swap places when the moving end is
    // above the fixed one. The active end is then noted to match.
    const bool encima = numero < PosicionEn(filas, FilaDe(fija));
    SeleccionaBloque(encima ? *celda : fija, encima ? fija : *celda);
    seleccion["StartIsActive"] = encima;
    return true;
}

// The comma is taken as a thousands separator and the currency sign is dropped, so "$1,250" reads
// as 1250.
std::optional<double> NumeroDeCelda(const std::string& texto) {
    return LeeNumero(Recorta(Quita(Quita(texto, "$"), ",")));
}

Valor EstiloDeLaTabla(Nodo& tabla) {
    // Just the style's name is kept on the table, and the style is looked up again on each read. A
    // table that was never given one has "Tabla normal".
    return EstiloDeTabla(tabla, tabla.Tiene("_estilo") ? tabla["_estilo"].Texto() : "Tabla normal")
        .Ref();
}

// What Insertar tabla and the style gallery leave ticked.
void DefineEstiloDeTabla(Clase& clase) {
    clase
        .Calculada("Style", EstiloDeLaTabla,
                   [](Nodo& tabla, const Valor& nombre) {
                       tabla["_estilo"] = EstiloDeTabla(tabla, nombre.Texto())["NameLocal"];
                   })
        .Propiedades({{"ApplyStyleHeadingRows", true},
                      {"ApplyStyleLastRow", false},
                      {"ApplyStyleFirstColumn", true},
                      {"ApplyStyleLastColumn", false},
                      {"ApplyStyleRowBands", true},
                      {"ApplyStyleColumnBands", false}});
}

// Throws when the selection touches no cell, so callers can take the first and the last without
// checking.
Nodos CeldasElegidas(Nodo& seleccion) {
    const Nodos celdas = CeldasEn(seleccion);
    if (celdas.empty()) throw NoDisponible();
    return celdas;
}

void SeleccionaCelda(Nodo& seleccion, const Llamada&) {
    Selecciona(LugarDe(*CeldasElegidas(seleccion).front()));
}

// The anchors must be in text order and there must be at least one, since just the two ends are
// looked at.
Rango Abarca(const Nodos& anclas) {
    const Rango primera = LugarDe(*anclas.front());
    return primera.Entre(primera.inicio, LugarDe(*anclas.back()).fin);
}

void SeleccionaFila(Nodo& seleccion, const Llamada&) {
    // Widens twice: from the cells to the rows that they touch, and from those to the rows' whole
    // extent, end marks included.
    Selecciona(Abarca(AnclasEn(Abarca(CeldasElegidas(seleccion)), "Row")));
}

// Every column that the selection touches, from the first row to the last.
void SeleccionaColumna(Nodo& seleccion, const Llamada&) {
    const auto [primera, ultima] = ColumnasExtremas(CeldasElegidas(seleccion));
    // Where cells were merged, a column is a matter of layout.
    const Nodos filas = FilasDe(TablaEn(RangoDe(seleccion)));
    // Checked for all the rows before anything is selected, so a failure leaves the selection as
    // it was.
    for (const auto& fila : filas) {
        if (std::ssize(CeldasDe(*fila)) < ultima) throw NoDisponible();
    }
    SeleccionaBloque(CeldaDeColumna(*filas.front(), primera),
                     CeldaDeColumna(*filas.back(), ultima));
}

// The new rows are left selected. Word adds as many as are selected unless told.
void InsertaFilas(Nodo& seleccion, const Llamada& llamada, bool debajo) {
    const Nodos filas = AnclasEn(Abarca(CeldasElegidas(seleccion)), "Row");
    const int cuantas = llamada.O("NumRows", std::ssize(filas));
    if (cuantas < 1) throw ValorFueraDeIntervalo();
    Nodo& modelo = debajo ? *filas.back() : *filas.front();
    Nodos nuevas;
    for (int i = 0; i < cuantas; ++i) {
        // Each row goes in right next to the same model row. Below it, a later one lands ahead of
        // the earlier ones, so the list comes out backwards and is reversed for Abarca; above it,
        // the order is already right.
        nuevas.push_back(InsertaFila(modelo, debajo).shared_from_this());
    }
    if (debajo) std::ranges::reverse(nuevas);
    Selecciona(Abarca(nuevas));
}

Procedimiento InsertaFilasAl(bool debajo) {
    return [debajo](Nodo& seleccion, const Llamada& llamada) {
        InsertaFilas(seleccion, llamada, debajo);
    };
}

// An empty cell at a point of a row, which the cell after that point must not take in.
void InsertaCelda(const Rango& punto, float ancho) {
    // The same order as in InsertaFila: text first, then the following cell's start is moved past
    // it, and the new anchor last, so that the search does not find it.
    const Rango nueva = Edita(punto, kMarcaDeCelda);
    for (const auto& siguiente : AnclasEn(nueva, "Cell")) {
        Coloca(*siguiente, nueva.Entre(nueva.fin, LugarDe(*siguiente).fin));
    }
    Ancla(nueva, "Cell")["Width"] = ancho;
}

// As many columns as are selected, each as wide as its neighbour, and left selected. The row keeps
// its width, so every column gives up its share.
void InsertaColumnas(Nodo& seleccion, bool derecha) {
    const Nodos elegidas = CeldasElegidas(seleccion);
    const auto [primera, ultima] = ColumnasExtremas(elegidas);
    const Nodos filas = FilasDe(TablaEn(LugarDe(*elegidas.front())));
    // Made just for its check: a row without the last chosen column throws here, before any row
    // has been changed.
    for (const auto& fila : filas) CeldaDeColumna(*fila, ultima);
    for (const auto& fila : filas) {
        const Nodos antes = CeldasDe(*fila);
        Nodo& vecina = *antes[(derecha ? ultima : primera) - 1];
        const Rango lugar = LugarDe(vecina);
        // All the new cells of the row go in at this one point. They are empty and equally wide,
        // so their order makes no difference.
        const Rango punto = lugar.En(derecha ? lugar.fin : lugar.inicio);
        for (int i = primera; i <= ultima; ++i) InsertaCelda(punto, vecina["Width"].Como<float>());
        // The old cells still have their widths, so their sum is what the row measured before. Two
        // cells of 90 with a third of 90 added are shrunk to 60 each.
        Estira(CeldasDe(*fila), AnchoTotal(antes));
    }
    // With columns 2 and 3 selected, the new ones are 4 and 5 when added on the right, and 2 and 3
    // when added on the left, where they push the old ones along.
    const int nueva = derecha ? ultima + 1 : primera;
    SeleccionaBloque(CeldaDeColumna(*filas.front(), nueva),
                     CeldaDeColumna(*filas.back(), nueva + ultima - primera));
}

// Word deals a cell's paragraphs out among the new cells, which is not modelled: only a cell of
// one paragraph is split, and its text stays in the first new cell.
void CompruebaDivisible(const Nodos& celdas, bool combina) {
    int conTexto = 0;
    for (const auto& celda : celdas) {
        const Rango lugar = LugarDe(*celda);
        if (AnclasEn(lugar, "Paragraph").size() > 1) throw NoDisponible();
        // A length over 1 is text besides the mark. Merging two cells with text would give one of
        // two paragraphs, which cannot be split here, so it is refused in advance.
        conTexto += lugar.fin - lugar.inicio > 1;
    }
    if (combina && conTexto > 1) throw NoDisponible();
}

// Into columns that share its width.
void DivideEnColumnas(Nodo& celda, int columnas) {
    const float ancho = EnTwips(celda["Width"].Numero() / columnas);
    celda["Width"] = ancho;
    // New cells go in after this one's mark, so its text stays in the first. Its width was already
    // reduced above, and each new cell gets the same.
    for (int i = 1; i < columnas; ++i) InsertaCelda(LugarDe(celda).En(LugarDe(celda).fin), ancho);
}

// Dividir celdas. A row is a run of text here, so cells are split into rows only where they are
// the whole row, and no other cell would have to span the new rows.
void Divide(Nodos celdas, const Llamada& llamada) {
    constexpr int kMaximoDeColumnas = 63;
    const int filas = llamada.O("NumRows", 1), columnas = llamada.O("NumColumns", 1);
    if (filas < 1 || columnas < 1) throw ValorFueraDeIntervalo();
    if (celdas.empty()) throw NoDisponible();
    const bool combina = llamada.O("MergeBeforeSplit", false).Logico();
    // All that can be refused is checked before the first edit, so a failure leaves the table
    // untouched. Combina does the same with its own check that the cells share a row.
    CompruebaDivisible(celdas, combina);
    const Nodos porDividir = AnclasEn(Abarca(celdas), "Row");
    for (const auto& fila : porDividir) {
        const Nodos suyas = CeldasDe(*fila);
        const auto elegidas = std::ranges::count_if(
            suyas, [&](const auto& celda) { return std::ranges::count(celdas, celda) > 0; });
        if (filas > 1 && elegidas != std::ssize(suyas)) throw NoDisponible();
        // In a row of four cells with two chosen and three columns asked, merging first gives 4 -
        // 2 + 3 = 5 cells, and splitting each gives 4 + 2 * 2 = 8.
        const auto despues = combina ? std::ssize(suyas) - elegidas + columnas
                                     : std::ssize(suyas) + elegidas * (columnas - 1);
        if (despues > kMaximoDeColumnas) throw ValorFueraDeIntervalo();
    }
    if (combina && celdas.size() > 1) {
        Combina(celdas);
        // Combina keeps the last cell, so that is the one to split.
        celdas = {celdas.back()};
    }
    for (const auto& celda : celdas) DivideEnColumnas(*celda, columnas);
    // Columns are split before rows are added because InsertaFila copies the number and widths of
    // the row's cells. The new rows thus come out already divided.
    for (const auto& fila : porDividir) {
        for (int i = 1; i < filas; ++i) InsertaFila(*fila, true);
    }
}

// Autoajustar. Columns that fit their text keep their widths here, since the text's are not
// known; to fit the window, each row is stretched to the margins.
void Autoajusta(Nodo& tabla, const Llamada& llamada) {
    const int ajuste = llamada["Behavior"];
    if (ajuste != wdAutoFitFixed && ajuste != wdAutoFitContent && ajuste != wdAutoFitWindow) {
        throw ValorFueraDeIntervalo();
    }
    tabla["AllowAutoFit"] = ajuste != wdAutoFitFixed;
    // The table's own preferred width is 100 percent when fitted to the window, and otherwise
    // automatic with 0. Each cell's type is set apart, from the map below.
    tabla["PreferredWidthType"] =
        ajuste == wdAutoFitWindow ? wdPreferredWidthPercent : wdPreferredWidthAuto;
    tabla["PreferredWidth"] = ajuste == wdAutoFitWindow ? 100.0f : 0.0f;
    const std::map<int, int> tipos{{wdAutoFitFixed, wdPreferredWidthPoints},
                                   {wdAutoFitContent, wdPreferredWidthAuto},
                                   {wdAutoFitWindow, wdPreferredWidthPercent}};
    const double margenes = AnchoEntreMargenes(LugarDe(tabla));
    for (const auto& fila : FilasDe(tabla)) {
        const Nodos celdas = CeldasDe(*fila);
        for (const auto& celda : celdas) (*celda)["PreferredWidthType"] = tipos.at(ajuste);
        // Each row is stretched by itself, so rows with different numbers of cells all end up as
        // wide as the margins allow, with their cells' proportions kept.
        if (ajuste == wdAutoFitWindow) Estira(celdas, margenes);
    }
}

// Opciones de tabla and the Tabla tab of Propiedades de tabla.
void DefineOpcionesDeTabla(Clase& tabla) {
    DefineMedidas(tabla, {{"TopPadding", 0.0f},
                          {"BottomPadding", 0.0f},
                          {"LeftPadding", static_cast<float>(kRelleno)},
                          {"RightPadding", static_cast<float>(kRelleno)},
                          {"Spacing", 0.0f}})
        .Propiedades({{"AllowPageBreaks", true},
                      {"AllowAutoFit", true},
                      {"PreferredWidthType", wdPreferredWidthAuto},
                      {"PreferredWidth", 0.0f},
                      {"Title", ""},
                      {"Descr", ""}});
}

void DefineTablas(Modelo& modelo) {
    DefineEstiloDeTabla(DefineAncla(modelo, "Table", Agarre::Marca));
    DefineOpcionesDeTabla(modelo["Table"]);
    // These commands all begin with CeldasElegidas, so outside a table they throw before changing
    // anything.
    modelo["Selection"]
        .Orden("SelectCell", {}, SeleccionaCelda)
        .Orden("SelectRow", {}, SeleccionaFila)
        .Orden("SelectColumn", {}, SeleccionaColumna)
        .Orden("InsertRowsBelow", {"NumRows"}, InsertaFilasAl(true))
        .Orden("InsertRowsAbove", {"NumRows"}, InsertaFilasAl(false))
        .Orden("InsertRows", {"NumRows"}, InsertaFilasAl(false))
        .Orden("InsertColumnsRight", {},
               [](Nodo& seleccion, const Llamada&) { InsertaColumnas(seleccion, true); })
        .Orden("InsertColumns", {},
               [](Nodo& seleccion, const Llamada&) { InsertaColumnas(seleccion, false); });
    modelo["Table"]
        .Metodo("Cell", {"Row", "Column"},
                [](Nodo& tabla, const Llamada& llamada) {
                    return CeldaDe(tabla, llamada["Row"], llamada["Column"]).Ref();
                })
        .Metodo("ConvertToText", {"Separator", "NestedTables"}, ConvierteEnTexto)
        .Orden("AutoFitBehavior", {"Behavior"}, Autoajusta)
        .Orden("Delete", {}, BorraTabla);
    DefineColeccion(modelo, "Tables", "Table", Alcance::RangeYSelect)
        .Metodo("Add",
                {"Range", "NumRows", "NumColumns", "DefaultTableBehavior", "AutoFitBehavior"},
                AgregaTabla);
    DefineFilas(modelo);
    DefineCeldas(modelo);
    modelo["Cell"].Orden(
        "Split", {"NumRows", "NumColumns"},
        [](Nodo& celda, const Llamada& llamada) { Divide({celda.shared_from_this()}, llamada); });
    modelo["Cells"].Orden("Split", {"NumRows", "NumColumns", "MergeBeforeSplit"},
                          [](Nodo& celdas, const Llamada& llamada) {
                              Nodo& dueno = celdas.Padre();
                              // Asked before the split, because the stored columns no longer match
                              // the cells once it is done.
                              const bool bloque = EsBloque(dueno);
                              Divide(CeldasEn(dueno), llamada);
                              // A block's columns are no longer where they were.
                              if (bloque) {
                                  Redefine(dueno, RangoDe(dueno).En(RangoDe(dueno).inicio));
                              }
                          });
}

}  // namespace velmora::office::word
