// What PowerPoint adds to Office's shapes: placeholders, tables, embedded files and the clipboard.
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

// The words a test description may use under "marcador", each with its PowerPoint placeholder
// type. They are looked up with at(), so a new word has to be added here before a description can
// use it.
const PorNombre<int> kMarcadores = {
    {"titulo", ppPlaceholderTitle},
    {"subtitulo", ppPlaceholderSubtitle},
    {"texto", ppPlaceholderBody},
    {"objeto", ppPlaceholderObject},
};

// The gallery's styles by their ids, the same in every language.
const PorNombre<std::string> kEstilosDeTabla = {
    {"{2D5ABB26-0587-4C30-8999-92F81FD0307C}", "Sin estilo, sin cuadrícula"},
    {"{5940675A-B579-460E-94D1-54222C63F5DA}", "Sin estilo, cuadrícula de la tabla"},
    {"{3C2FFA5D-87B4-456A-9821-1D502468CF0F}", "Estilo temático 1 - Énfasis 1"},
    {"{284E427A-3D55-4303-BF80-6455036E1DE7}", "Estilo temático 1 - Énfasis 2"},
    {"{69C7853C-536D-4A76-A0AE-DD22124D55A5}", "Estilo temático 1 - Énfasis 3"},
    {"{775DCB02-9BB8-47FD-8907-85C794F793BA}", "Estilo temático 1 - Énfasis 4"},
    {"{35758FB7-9AC5-4552-8A53-C91805E547FA}", "Estilo temático 1 - Énfasis 5"},
    {"{08FB837D-C827-4EFA-A057-4D05807E0F7C}", "Estilo temático 1 - Énfasis 6"},
    {"{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}", "Estilo temático 2 - Énfasis 1"},
    {"{18603FDC-E32A-4AB5-989C-0864C3EAD2B8}", "Estilo temático 2 - Énfasis 2"},
    {"{306799F8-075E-4A3A-A7F6-7FBC6576F1A4}", "Estilo temático 2 - Énfasis 3"},
    {"{E269D01E-BC32-4049-B463-5C60D7B0CCD2}", "Estilo temático 2 - Énfasis 4"},
    {"{327F97BB-C833-4FB7-BDE5-3F7075034690}", "Estilo temático 2 - Énfasis 5"},
    {"{638B1855-1B75-4FBE-930C-398BA8C253C6}", "Estilo temático 2 - Énfasis 6"},
    {"{9D7B26C5-4107-4FEC-AEDC-1716B250EE53}", "Estilo claro 1"},
    {"{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}", "Estilo claro 1 - Énfasis 1"},
    {"{0E3FDE45-AF77-4B5C-9715-49D594BDF05E}", "Estilo claro 1 - Énfasis 2"},
    {"{C083E6E3-FA7D-4D7B-A595-EF9225AFEA82}", "Estilo claro 1 - Énfasis 3"},
    {"{D27102A9-8310-4765-A935-A1911B00CA55}", "Estilo claro 1 - Énfasis 4"},
    {"{5FD0F851-EC5A-4D38-B0AD-8093EC10F338}", "Estilo claro 1 - Énfasis 5"},
    {"{68D230F3-CF80-4859-8CE7-A43EE81993B5}", "Estilo claro 1 - Énfasis 6"},
    {"{7E9639D4-E3E2-4D34-9284-5A2195B3D0D7}", "Estilo claro 2"},
    {"{69012ECD-51FC-41F1-AA8D-1B2483CD663E}", "Estilo claro 2 - Énfasis 1"},
    {"{72833802-FEF1-4C79-8D5D-14CF1EAF98D9}", "Estilo claro 2 - Énfasis 2"},
    {"{F2DE63D5-997A-4646-A377-4702673A728D}", "Estilo claro 2 - Énfasis 3"},
    {"{17292A2E-F333-43FB-9621-5CBBE7FDCDCB}", "Estilo claro 2 - Énfasis 4"},
    {"{5A111915-BE36-4E01-A7E5-04B1672EAD7A}", "Estilo claro 2 - Énfasis 5"},
    {"{912C8C85-51F0-491E-9774-3900AFEF0FD7}", "Estilo claro 2 - Énfasis 6"},
    {"{616DA210-FB5B-4158-B5E0-FEB733F419BA}", "Estilo claro 3"},
    {"{BC89EF96-8CEA-46FF-86C4-4CE0E7609802}", "Estilo claro 3 - Énfasis 1"},
    {"{5DA37D80-6434-44C2-8D23-D2EAEE7CAF89}", "Estilo claro 3 - Énfasis 2"},
    {"{8799B23B-EC83-4686-B30A-512413B5E67A}", "Estilo claro 3 - Énfasis 3"},
    {"{ED083AE6-46FA-4A59-8FB0-9F97EB10719F}", "Estilo claro 3 - Énfasis 4"},
    {"{BDBED569-4797-4DF1-A0F4-6AAB3CD982D8}", "Estilo claro 3 - Énfasis 5"},
    {"{E8B1032C-EA38-4F05-BA0D-38AFFFC7BED3}", "Estilo claro 3 - Énfasis 6"},
    {"{793D81CF-94F2-401A-BA57-92F5A7B2D0C5}", "Estilo medio 1"},
    {"{B301B821-A1FF-4177-AEE7-76D212191A09}", "Estilo medio 1 - Énfasis 1"},
    {"{9DCAF9ED-07DC-4A11-8D7F-57B35C25682E}", "Estilo medio 1 - Énfasis 2"},
    {"{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}", "Estilo medio 1 - Énfasis 3"},
    {"{1E171933-4619-4E11-9A3F-F7608DF75F80}", "Estilo medio 1 - Énfasis 4"},
    {"{FABFCF23-3B69-468F-B69F-88F6DE6A72F2}", "Estilo medio 1 - Énfasis 5"},
    {"{10A1B5D5-9B99-4C35-A422-299274C87663}", "Estilo medio 1 - Énfasis 6"},
    {"{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}", "Estilo medio 2"},
    {"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}", "Estilo medio 2 - Énfasis 1"},
    {"{21E4AEA4-8DFA-4A89-87EB-49C32662AFE8}", "Estilo medio 2 - Énfasis 2"},
    {"{F5AB1C69-6EDB-4FF4-983F-18BD219EF322}", "Estilo medio 2 - Énfasis 3"},
    {"{00A15C55-8517-42AA-B614-E9B94910E393}", "Estilo medio 2 - Énfasis 4"},
    {"{7DF18680-E054-41AD-8BC1-D1AEF772440D}", "Estilo medio 2 - Énfasis 5"},
    {"{93296810-A885-4BE3-A3E7-6D5BEEA58F35}", "Estilo medio 2 - Énfasis 6"},
    {"{8EC20E35-A176-4012-BC5E-935CFFF8708E}", "Estilo medio 3"},
    {"{6E25E649-3F16-4E02-A733-19D2CDBF48F0}", "Estilo medio 3 - Énfasis 1"},
    {"{85BE263C-DBD7-4A20-BB59-AAB30ACAA65A}", "Estilo medio 3 - Énfasis 2"},
    {"{EB344D84-9AFB-497E-A393-DC336BA19D2E}", "Estilo medio 3 - Énfasis 3"},
    {"{EB9631B5-78F2-41C9-869B-9F39066F8104}", "Estilo medio 3 - Énfasis 4"},
    {"{74C1A8A3-306A-4EB7-A6B1-4F7E0EB9C5D6}", "Estilo medio 3 - Énfasis 5"},
    {"{2A488322-F2BA-4B5B-9748-0D474271808F}", "Estilo medio 3 - Énfasis 6"},
    {"{D7AC3CCA-C797-4891-BE02-D94E43425B78}", "Estilo medio 4"},
    {"{69CF1AB2-1976-4502-BF36-3FF5EA218861}", "Estilo medio 4 - Énfasis 1"},
    {"{8A107856-5554-42FB-B03E-39F5DBC370BA}", "Estilo medio 4 - Énfasis 2"},
    {"{0505E3EF-67EA-436B-97B2-0124C06EBD24}", "Estilo medio 4 - Énfasis 3"},
    {"{C4B1156A-380E-4F78-BDF5-A606A8083BF9}", "Estilo medio 4 - Énfasis 4"},
    {"{22838BEF-8BB2-4498-84A7-C5851F593DF1}", "Estilo medio 4 - Énfasis 5"},
    {"{16D9F66E-5EB9-4882-86FB-DCBF35E3C3E4}", "Estilo medio 4 - Énfasis 6"},
    {"{E8034E78-7F5D-4C2E-B375-FC64B27BC917}", "Estilo oscuro 1"},
    {"{125E5076-3810-47DD-B79F-674D7AD40C01}", "Estilo oscuro 1 - Énfasis 1"},
    {"{37CE84F3-28C3-443E-9E96-99CF82512B78}", "Estilo oscuro 1 - Énfasis 2"},
    {"{D03447BB-5D67-496B-8E87-E561075AD55C}", "Estilo oscuro 1 - Énfasis 3"},
    {"{E929F9F4-4A8F-4326-A1B4-22849713DDAB}", "Estilo oscuro 1 - Énfasis 4"},
    {"{8FD4443E-F989-4FC4-A0C8-D5A2AF1F390B}", "Estilo oscuro 1 - Énfasis 5"},
    {"{AF606853-7671-496A-8E4F-DF71F8EC918B}", "Estilo oscuro 1 - Énfasis 6"},
    {"{5202B0CA-FC54-4496-8BCA-5EF66A818D29}", "Estilo oscuro 2"},
    {"{0660B408-B3CF-4A94-85FC-2B1E0A45F4A2}", "Estilo oscuro 2 - Énfasis 1/Énfasis 2"},
    {"{91EBBBCC-DAD2-459C-BE2E-F6DE35CF9A28}", "Estilo oscuro 2 - Énfasis 3/Énfasis 4"},
    {"{46F890A9-2807-4EBB-B81D-B2AA78EC7F39}", "Estilo oscuro 2 - Énfasis 5/Énfasis 6"},
};

// A file of any other kind is embedded as a package.
const PorNombre<std::string> kServidores = {
    {".xls", "Excel.Sheet.8"},
    {".doc", "Word.Document.8"},
    {".bmp", "Paint.Picture"},
};

// The type alone decides this, so a shape becomes a placeholder as soon as HazMarcador rewrites
// its type.
bool EsMarcador(Nodo& forma) { return forma["Type"] == msoPlaceholder; }

bool EsTabla(Nodo& forma) { return forma["Type"] == msoTable; }

// The old type is overwritten, not kept. An embedded object that goes through here reads as
// msoPlaceholder afterwards, and only its other children, such as OLEFormat, still tell what it
// holds.
void HazMarcador(Nodo& forma, int tipo) {
    forma["Type"] = msoPlaceholder;
    forma.Hijo("PlaceholderFormat")["Type"] = tipo;
}

// Works out the placeholders afresh from the parent of the collection, which has to be Shapes. The
// list is a copy, so erasing from it leaves the slide's shapes alone, and the order is kept: with
// a picture, a title and a body on the slide, the title is placeholder 1 and the body is 2.
Nodos MarcadoresDe(Nodo& coleccion) {
    Nodos marcadores = coleccion.Padre().elementos;
    std::erase_if(marcadores, [](const auto& forma) { return !EsMarcador(*forma); });
    return marcadores;
}

// On a slide, a filled placeholder leaves an empty one behind. A box of a SmartArt graphic takes
// its node with it.
void Borra(Nodo& forma, const Llamada&) {
    Nodo& formas = forma.Padre();
    // Both a group and a SmartArt graphic hold their parts in GroupShapes, so the type of the
    // owner tells them apart. For SmartArt the node is deleted instead and the method ends there,
    // without withdrawing the box itself. A member of a true group goes on to the ordinary path
    // below.
    if (formas.clase().nombre == "GroupShapes" && formas.Padre()["Type"] != msoGroup) {
        forma.Vista("SmartArtNode")->Ref()("Delete");
        return;
    }
    // A placeholder counts as filled when it has text or when it has no text frame at all. The
    // frame is asked about first, so that TextoDe is not called on a shape without one. A title
    // that says "Hola" leaves a gap on a slide; an empty title, or a placeholder whose page is not
    // a slide, simply goes.
    const bool dejaHueco = EsMarcador(forma) && formas.Padre().clase().nombre == "Slide" &&
                           (!TieneMarcoDeTexto(forma) || !TextoDe(forma).empty());
    if (dejaHueco) {
        // This has to happen while the original is still in the collection, because its type and
        // index are needed. If the original is shape 2, the empty placeholder is put in at 2 and
        // stays there once the original is withdrawn, so the shapes after it keep their numbers.
        Nodo& vacio = AgregaMarcador(formas, forma.Hijo("PlaceholderFormat")["Type"]);
        formas.Inserta(vacio.Retira(), forma.Indice());
    }
    forma.Retira();
}

// The gallery has a column per colour, black first; its fourth row and those below are gradients.
void AplicaEstilo(Nodo& forma, const Valor& estilo) {
    // Styles count from 1 with seven to a row, and the integer division gives a row that counts
    // from 0: style 21 gives 20 / 7 = 2, still solid, and style 22 gives 21 / 7 = 3, the first row
    // of gradients.
    const int fila = (estilo.Entero() - 1) / 7;
    const int color = msoThemeColorAccent1 + (estilo.Entero() - 1) % 7 - 1;
    const Objeto relleno = forma.Hijo("Fill").Ref();
    relleno("Solid");  // A style's gradient has the theme's stops, which are not modelled.
    // Written on the node after Solid has run, so that a gradient style ends up with the gradient
    // type. In the other order Solid would have the last word.
    forma.Hijo("Fill")["Type"] = fila >= 3 ? msoFillGradient : msoFillSolid;
    relleno("ForeColor").Pon("ObjectThemeColor", color);
    relleno("BackColor").Pon("ObjectThemeColor", color);
    // Stored once the fill is done, and it is what the getter of ShapeStyle in DefineFormas reads
    // back. A shape that never had a style reads 0, the constant given there.
    forma.Guarda("ShapeStyle", estilo);
}

// A file's server comes from its extension; without a file, ClassName names a new object's.
std::string ServidorDe(Nodo& formas, const Llamada& llamada) {
    // The class name is returned just as the caller wrote it, without a look at kServidores. When
    // both arguments are present, the file wins.
    if (!llamada.Tiene("FileName")) return llamada["ClassName"];
    const std::string ruta = RutaCompleta(formas, llamada["FileName"]);
    if (!formas.anfitrion().archivos.ExisteArchivo(ruta)) throw Error(kArchivoNoEncontrado);
    // The last four characters, dot included, are the key. "informe.doc" gives ".doc" and so
    // Word.Document.8, while "informe.docx" gives "docx", which matches no key and becomes a
    // Package.
    const auto servidor = kServidores.find(Derecha(ruta, 4));
    return servidor == kServidores.end() ? "Package" : servidor->second;
}

Valor IncrustaArchivo(Nodo& formas, const Llamada& llamada) {
    // Comes before the shape is added, because it throws when the file does not exist, and a
    // failed call must not leave a shape on the slide.
    const std::string servidor = ServidorDe(formas, llamada);
    const bool vinculado = llamada.O("Link", false);
    // A link needs a file to point to, so a link with only a class name is refused, again before
    // there is a shape to undo.
    if (vinculado && !llamada.Tiene("FileName")) throw FueraDeIntervalo();
    Nodo& forma = AgregaForma(formas, vinculado ? msoLinkedOLEObject : msoEmbeddedOLEObject,
                              "Object", llamada);
    forma.Hijo("OLEFormat")["ProgID"] = servidor;
    if (llamada.O("DisplayAsIcon", false)) {
        // An icon has a fixed size in points. It is set after AgregaForma has been given the call,
        // so it replaces any Width and Height that the caller passed.
        forma["Width"] = 88.5f;
        forma["Height"] = 56.25f;
    }
    // If an empty object placeholder is free, the object takes its turn in the collection and its
    // type becomes msoPlaceholder. The node returned is the same one either way, so the caller's
    // reference stays on the new object.
    return OcupaMarcador(forma).Ref();
}

void AlineaFormas(Nodo& rango, const Llamada& llamada) {
    Nodo& pagina = rango.Ancestro("Presentation").Hijo("PageSetup");
    // The slide as a box that starts at the corner, with the measures of the presentation's own
    // page setup: 720 by 540 points unless they have been changed.
    const Caja diapositiva = {0, 0, pagina["SlideWidth"], pagina["SlideHeight"]};
    // With RelativeTo the shapes line up against the slide, and without it against the box that
    // encloses the range itself.
    Alinea(rango.elementos, llamada["AlignCmd"],
           llamada["RelativeTo"] ? diapositiva : CajaDe(rango.elementos));
}

// The four numbers come without names, so their order matters: left, top, width, height. A
// description with fewer than four throws at the first one that is missing.
void DescribeCaja(Nodo& forma, const Dato& caja) {
    const char* const medidas[] = {"Left", "Top", "Width", "Height"};
    for (size_t i = 0; i < std::size(medidas); ++i) {
        forma.Guarda(medidas[i], caja.hijos.at(i).valor);
    }
}

void DescribeCopias(Nodo& forma, const Dato& copias) {
    const Matriz paso = copias["paso"].valor.Elementos();
    const std::vector<Dato>& textos = copias.HijosDe("textos");
    // Without "veces" there is one copy for each text. When both are given, there has to be a text
    // for each copy, since they are paired by position.
    const int veces = copias.O("veces", std::ssize(textos));
    for (int i = 1; i <= veces; ++i) {
        // Each copy is cloned from the shape as it stands now, so it carries what has been
        // described so far.
        Nodo& copia = forma.Padre().Inserta(forma.Clona());
        // The step is multiplied by i and added to the original's place, not to that of the
        // previous copy. With a step of 0, 40 and the original at a top of 100, three copies land
        // at 140, 180 and 220.
        copia.Guarda("Left", forma["Left"].Numero() + i * paso.at(0).Numero());
        copia.Guarda("Top", forma["Top"].Numero() + i * paso.at(1).Numero());
        if (!textos.empty()) PonTexto(copia, textos[i - 1].valor);
    }
}

// The cells, row by row, each with a shape that holds its text.
void DescribeTabla(Nodo& forma, const Dato& filas) {
    forma["Type"] = msoTable;
    Nodo& tabla = forma.Hijo("Table");
    // The first row sets the number of columns, so there must be at least one row, and the others
    // must be as long as the first. The cells are kept in one flat list, and CeldaDe finds the
    // rows again from this number alone.
    tabla["_columnas"] = static_cast<int>(filas.hijos.at(0).hijos.size());
    for (const Dato& fila : filas.hijos) {
        for (const Dato& texto : fila.hijos) {
            // Each cell is a node of class Cell, and the text goes to its child Shape, never to
            // the cell itself. That is why CeldasDe returns the shapes, and why the parent of such
            // a shape is a Cell.
            Nodo& celda = tabla.Hijo("_celdas").Agrega().Hijo("Shape");
            celda["Type"] = msoAutoShape;
            PonTexto(celda, texto.valor);
        }
    }
}

Valor CeldaDe(Nodo& tabla, const Llamada& llamada) {
    const int columnas = tabla["_columnas"];
    const int fila = llamada["Row"];
    const int columna = llamada["Column"];
    const Nodos& celdas = tabla.Hijo("_celdas").elementos;
    // The column is checked on its own because the list is flat: in a table of three columns,
    // column 4 of row 1 would otherwise be the first cell of row 2. For the row the product is
    // enough: with two rows there are 6 cells, and row 3 gives 9 > 6.
    if (fila < 1 || columna < 1 || columna > columnas || fila * columnas > std::ssize(celdas)) {
        throw EnteroFueraDeIntervalo();
    }
    // Rows and columns count from 1 and the list from 0. With three columns, Cell(2, 3) is (2 - 1)
    // * 3 + 3 - 1 = 5, the last of six.
    return celdas[(fila - 1) * columnas + columna - 1]->Ref();
}

void DefineTablas(Modelo& modelo) {
    // HasTable can be asked of any shape, while Table on a shape of another type raises the error
    // given here. Code that walks over mixed shapes has to ask HasTable first.
    modelo["Shape"]
        .Calculada("HasTable", [](Nodo& forma) { return EsTabla(forma) ? msoTrue : msoFalse; })
        .Hijo("Table", "Table")
        .Condiciona("Table", EsTabla, SolicitudNoValida("Esta forma no tiene una tabla."))
        .Describe("tabla", DescribeTabla);
    modelo["Celdas"].ColeccionDe("Cell");
    modelo["Cell"].Hijo("Shape", "Shape");
    modelo["Table"]
        // What "Opciones de estilo de tabla" shows for a new table.
        .Propiedades({{"FirstRow", msoTrue},
                      {"LastRow", msoFalse},
                      {"FirstCol", msoFalse},
                      {"LastCol", msoFalse},
                      {"HorizBanding", msoTrue},
                      {"VertBanding", msoFalse}})
        .Hijo("_celdas", "Celdas")
        .Metodo("Cell", {"Row", "Column"}, CeldaDe)
        .Hijo("Style", "TableStyle")
        // The cells keep no formatting of their own here, so SaveFormatting changes nothing.
        .Orden("ApplyStyle", {"StyleID", "SaveFormatting"},
               [](Nodo& tabla, const Llamada& llamada) {
                   const std::string id = llamada["StyleID"];
                   // The id is looked up as it was passed, braces included. An unknown one throws
                   // before Style is touched, so the table keeps the style it had.
                   const auto estilo = kEstilosDeTabla.find(id);
                   if (estilo == kEstilosDeTabla.end()) throw FueraDeIntervalo();
                   tabla.Hijo("Style")["Id"] = id;
                   // Id and Name are written together, so that the name always belongs to the id.
                   tabla.Hijo("Style")["Name"] = estilo->second;
               });
    modelo["TableStyle"].Constantes({{"Id", ""}, {"Name", ""}});
}

void DefineMarcadores(Modelo& modelo) {
    modelo["PlaceholderFormat"].Constantes({{"Type", ppPlaceholderObject}});
    // Placeholders stores nothing of its own. MarcadoresDe gives its elements from Shapes, so a
    // shape that is added, deleted or turned into a placeholder shows up here without further
    // work.
    modelo["Placeholders"].ColeccionDe("Shape", EnteroFueraDeIntervalo(), MarcadoresDe);
    modelo["Shapes"]
        .Hijo("Placeholders", "Placeholders")
        .Metodo("AddPlaceholder", {"Type", "Left", "Top", "Width", "Height"},
                [](Nodo& formas, const Llamada& llamada) {
                    Nodo& marcador = AgregaMarcador(formas, llamada["Type"]);
                    for (const char* medida : {"Left", "Top", "Width", "Height"}) {
                        // Only the measures present in the call are written. The others keep what
                        // AgregaMarcador gave the shape, since it adds it with an empty call.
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

// The shapes inside the cells, row by row. Any shape that is not a table gives an empty list, so
// callers can loop over the result without asking for the type.
Nodos CeldasDe(Nodo& forma) {
    Nodos celdas;
    if (!EsTabla(forma)) return celdas;
    for (const auto& celda : forma.Hijo("Table").Hijo("_celdas").elementos) {
        celdas.push_back(celda->Hijo("Shape").shared_from_this());
    }
    return celdas;
}

Nodo& AgregaMarcador(Nodo& formas, int tipo) {
    // The empty call means that no position or size is asked for here; a caller that has them
    // writes them afterwards.
    Nodo& forma = AgregaForma(formas, msoPlaceholder, "Placeholder", Llamada({}, {}));
    HazMarcador(forma, tipo);
    return forma;
}

// Puts a new shape in the place of the first empty object placeholder. The shape keeps its own
// position and size; what it takes over is the type and the index.
Nodo& OcupaMarcador(Nodo& forma) {
    Nodo& formas = forma.Padre();
    // The list is a copy that shares ownership of the placeholders, so withdrawing one from Shapes
    // inside the loop does not disturb it.
    for (const auto& marcador : MarcadoresDe(formas.Hijo("Placeholders"))) {
        if (marcador->Hijo("PlaceholderFormat")["Type"] != ppPlaceholderObject) continue;
        // A placeholder without a text frame, or with text in it, is already in use and is passed
        // over.
        if (!TieneMarcoDeTexto(*marcador) || !TextoDe(*marcador).empty()) continue;
        HazMarcador(forma, ppPlaceholderObject);
        forma["_ocupado"] = true;
        // The index is read while the placeholder is still there. If it is at 2, the new shape
        // goes in at 2, the placeholder moves to 3 and is withdrawn next. Withdrawing it first
        // would lose the position.
        formas.Inserta(forma.Retira(), marcador->Indice());
        marcador->Retira();
        break;
    }
    // When no placeholder was free, this is the shape just as it came.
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
    // Delete is registered by name, so Corta, which calls it by that name, also ends in Borra:
    // cutting a filled placeholder from a slide leaves an empty one, as deleting it does.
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
