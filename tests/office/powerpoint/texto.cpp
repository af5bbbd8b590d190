// A shape's text. Its TextFrame holds the characters, a node per paragraph and one font; a
// TextRange is a view of some of those characters.
#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

constexpr int kVinetaRedonda = 8226;
constexpr int ppAlignLeft = 1;
constexpr int ppAlignCenter = 2;
constexpr int ppAlignRight = 3;
constexpr int ppAlignJustifyLow = 7;
constexpr int ppBaselineAlignBaseline = 1;
constexpr int ppDirectionLeftToRight = 1;
constexpr int ppAutoSizeMixed = -2;
constexpr int msoAutoSizeNone = 0;
constexpr int msoAutoSizeShapeToFitText = 1;
constexpr int msoAutoSizeTextToFitShape = 2;
constexpr int msoAnchorNone = 1;
constexpr int msoAnchorCenter = 2;
constexpr int msoAnchorBottomBaseLine = 5;
constexpr int msoTextOrientationHorizontalRotatedFarEast = 6;
constexpr int ppBulletHindiAlpha1Period = 40;

// PpParagraphAlignment and the MsoTextEffectAlignment that shows it.
constexpr std::pair<int, int> kAlineacionesDelEfecto[] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}};

// Characters from `inicio`, which starts at 1.
struct Tramo {
    int inicio;
    int largo;

    // The position just after the last character: {3, 4} covers 3 to 6 and ends at 7. In an empty
    // stretch it equals `inicio`.
    int Fin() const { return inicio + largo; }
};

// Text ranges and the actions of linked texts keep their stretch in the same two members, so this
// and PonTramo serve both.
Tramo TramoDe(Nodo& nodo) { return {nodo["_inicio"], nodo["_largo"]}; }

void PonTramo(Nodo& nodo, Tramo tramo) {
    nodo["_inicio"] = tramo.inicio;
    nodo["_largo"] = tramo.largo;
}

Nodo& MarcoDe(Nodo& nodo) { return nodo.Ancestro("TextFrame"); }

// For a frame without text this is {1, 0}, whose end is 1, the place where the first character
// will go.
Tramo TodoEl(Nodo& marco) { return {1, Largo(marco["_texto"])}; }

// A TextRange, or a TextRange2, of some characters of a text frame.
Valor Rango(Nodo& marco, Tramo tramo, int cuenta = 1, const std::string& clase = "TextRange") {
    // The view keeps positions, not characters, so each reading shows the frame's current text. An
    // edit made through another range does not move these positions.
    const auto rango = marco.Vista(clase);
    PonTramo(*rango, tramo);
    (*rango)["Count"] = cuenta;
    return rango->Ref();
}

std::string TextoDelRango(Nodo& rango) {
    const auto [inicio, largo] = TramoDe(rango);
    return Extrae(MarcoDe(rango)["_texto"], inicio, largo);
}

// The position, from 0, of the paragraph that holds a character.
int ParrafoEn(Nodo& marco, int caracter) {
    // Counts the paragraph marks before the character, so a mark belongs to the paragraph it
    // closes. In "ab\rcd", character 3, the mark itself, gives 0, and character 4 gives 1.
    return std::ranges::count(Izquierda(marco["_texto"], caracter - 1), '\r');
}

// Even a frame without text has one paragraph, made here on first use. From then on there is one
// node more than there are marks in the text, a rule that Sustituye keeps. The list returned is
// the live one, so adding or removing paragraphs changes it.
Nodos& ParrafosDe(Nodo& marco) {
    Nodo& parrafos = marco.Hijo("_parrafos");
    if (parrafos.elementos.empty()) parrafos.Agrega();
    return parrafos.elementos;
}

// New paragraphs take the format of the one in which they are typed.
void Sustituye(Nodo& marco, Tramo tramo, const std::string& nuevo) {
    // All edits of a frame's characters end here, so that text, paragraphs and linked stretches
    // change together. Paragraphs and actions are settled first, because ParrafoEn counts marks in
    // the old text.
    const int primero = ParrafoEn(marco, tramo.inicio);
    // Each mark taken away joins two paragraphs, and the first keeps its format. It goes backwards
    // so that the indexes still to be visited stay valid. Deleting {2, 3} from "a\rb\rc" leaves
    // "ac": the paragraphs touched are 0 to 2, so 2 and then 1 are removed.
    for (int i = ParrafoEn(marco, tramo.Fin()); i > primero; --i) ParrafosDe(marco).at(i)->Retira();
    // One copy per mark in the new text. The copies are alike and lie next to the original, so
    // their order among themselves does not matter.
    for (auto i = std::ranges::count(nuevo, '\r'); i > 0; --i) {
        marco.Hijo("_parrafos").Inserta(ParrafosDe(marco).at(primero)->Clona(), primero + 1);
    }
    // Walks a copy, since Retira changes the list. Actions that start after the replaced stretch
    // move by the difference in length: one at 8 goes to 10 when {2, 3} becomes five characters.
    // Those that start inside it disappear, and those that start earlier stay as they are. A plain
    // insertion has no inside, so it removes none and pushes along an action that starts right
    // there.
    for (const auto& accion : Nodos(marco.Hijo("_acciones").elementos)) {
        const Tramo suyo = TramoDe(*accion);
        if (suyo.inicio >= tramo.Fin()) {
            (*accion)["_inicio"] = suyo.inicio + Largo(nuevo) - tramo.largo;
        } else if (suyo.inicio >= tramo.inicio) {
            accion->Retira();
        }
    }
    const std::string texto = marco["_texto"];
    // The part before, the new text and the part from the end onwards: replacing {2, 3} in "Hello"
    // with "i" gives "Hio".
    marco["_texto"] = Izquierda(texto, tramo.inicio - 1) + nuevo + Extrae(texto, tramo.Fin());
}

void EscribeTexto(Nodo& rango, const Valor& texto) {
    Sustituye(MarcoDe(rango), TramoDe(rango), texto);
    // The range now covers what was written, so reading it back gives the new text, and writing
    // again replaces exactly that.
    rango["_largo"] = Largo(texto);
}

// Makes the method for either end of a range. Inserting two characters after {3, 4} puts them at 7
// and returns the range {7, 2}. The range it was called on keeps its own stretch, and the result
// has the same class, so a TextRange2 gives another TextRange2.
Funcion Inserta(bool alFinal) {
    return [alFinal](Nodo& rango, const Llamada& llamada) {
        const int lugar = alFinal ? TramoDe(rango).Fin() : TramoDe(rango).inicio;
        const std::string nuevo = llamada["NewText"];
        Sustituye(MarcoDe(rango), {lugar, 0}, nuevo);
        return Rango(MarcoDe(rango), {lugar, Largo(nuevo)}, 1, rango.clase().nombre);
    };
}

// The dialog's formats in Spanish, by PpDateTimeFormat, from 1; the last leaves it to PowerPoint,
// which writes the date in figures.
std::string FechaConFormato(Sistema& sistema, const Fecha& hoy, int formato) {
    // Saturday comes first because the day is picked by the date's serial number modulo 7: a
    // remainder of 0 gives sábado and 2 gives lunes.
    const auto dias = Divide("sábado domingo lunes martes miércoles jueves viernes", " ");
    const auto meses = Divide(
        "enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre",
        " ");
    const std::string mes = meses[hoy.mes - 1];
    // Two digits with a leading zero, so 2007 becomes "07".
    const std::string anio = ConCeros(hoy.anio % 100, 2);
    const std::string corta = sistema.FechaCorta(hoy);
    const std::string hora = Formato("{}:{}", ConCeros(hoy.hora, 2), ConCeros(hoy.minuto, 2));
    const std::string segundos = ":" + ConCeros(hoy.segundo, 2);
    // Maps the hours 0 to 23 onto 12, 1 to 11, and the same again: 0 and 12 both give 12, and 13
    // gives 01.
    const std::string hora12 =
        Formato("{}:{}", ConCeros((hoy.hora + 11) % 12 + 1, 2), ConCeros(hoy.minuto, 2));
    // Midnight is 12 a.m. and noon is 12 p.m.
    const std::string meridiano = hoy.hora < 12 ? " a.m." : " p.m.";
    switch (formato) {
        case 1:
        case 14: return corta;
        case 2:
            // The cast drops the fraction of the serial number, which is the time of day, before
            // the remainder is taken.
            return Formato("{}, {} de {} de {}", dias[static_cast<int>(hoy.Serie()) % 7],
                           ConCeros(hoy.dia, 2), mes, hoy.anio);
        case 3: return Formato("{} de {} de {}", hoy.dia, mes, hoy.anio);
        case 4: return Formato("{} {}, {}", mes, hoy.dia, hoy.anio);
        case 5: return Formato("{}-{}-{}", hoy.dia, Izquierda(mes, 3), anio);
        case 6: return Formato("{} de {}", mes, anio);
        case 7: return Formato("{}-{}", Izquierda(mes, 3), anio);
        case 8: return corta + " " + hora;
        case 9: return corta + " " + hora12 + meridiano;
        case 10: return hora;
        case 11: return hora + segundos;
        case 12: return hora12 + meridiano;
        case 13: return hora12 + segundos + meridiano;
    }
    // Reached by any format outside 1 to 14. No text has been changed yet, because InsertaFecha
    // asks for the date before it writes.
    throw EnteroFueraDeIntervalo();
}

// A date field shows the date and time of now.
void InsertaFecha(Nodo& rango, const Llamada& llamada) {
    // Clock and short date format both come from the host, so the result follows the host's
    // settings and not those of the machine that runs the code.
    Anfitrion& anfitrion = rango.anfitrion();
    EscribeTexto(rango, FechaConFormato(anfitrion.sistema, anfitrion.reloj.Ahora(),
                                        llamada["DateTimeFormat"]));
}

// Cuts a range after each of `finales`, or after every character if there are none. No line wraps.
Funcion Trozos(const std::u32string& finales) {
    // The ends are captured by copy because the function outlives this call. Characters, Lines and
    // Paragraphs differ in their ends and share everything else.
    return [finales](Nodo& rango, const Llamada& llamada) {
        // Works on whole characters instead of bytes, so that an accented letter counts as one and
        // the offsets agree with the range's positions.
        const std::u32string texto = ACaracteres(TextoDelRango(rango));
        // Offsets between pieces, starting with 0. "ab\rcd" cut at marks gives 0, 3 and 5, that is
        // two pieces, the first with its mark. Paragraphs(2) then goes from 3 to 5 and returns two
        // characters, beginning three after the range's start.
        std::vector<int> cortes = {0};
        for (int i = 1; i <= std::ssize(texto); ++i) {
            const bool corta = finales.empty() || finales.find(texto[i - 1]) != finales.npos;
            // The last character closes a piece even when it is not an end. A text that finishes
            // with a mark gets no extra empty piece after it.
            if (corta || i == std::ssize(texto)) cortes.push_back(i);
        }
        const int total = std::ssize(cortes) - 1;
        // A Start below 1 means the first piece, and one past the last gives an empty range at the
        // end with a Count of 0. A range without characters has no pieces and ends the same way.
        const int desde = std::clamp(llamada.O("Start", 1).Entero() - 1, 0, total);
        // Start alone asks for one piece; without Start and Length the range covers them all.
        const int cuantos = llamada.O("Length", llamada.Tiene("Start") ? 1 : total);
        // The lower bound is `desde`, so a negative Length gives an empty range and not a stretch
        // that runs backwards.
        const int hasta = std::clamp(desde + cuantos, desde, total);
        const Tramo tramo = {TramoDe(rango).inicio + cortes[desde], cortes[hasta] - cortes[desde]};
        return Rango(MarcoDe(rango), tramo, hasta - desde, rango.clase().nombre);
    };
}

Valor SinBlancos(Nodo& rango) {
    const std::u32string texto = ACaracteres(TextoDelRango(rango));
    const int inicio = TramoDe(rango).inicio;
    // Blanks here are spaces and paragraph marks; tabs and line breaks within a paragraph stay.
    const size_t primero = texto.find_first_not_of(U" \r");
    const std::string& clase = rango.clase().nombre;
    // Nothing but blanks, or nothing at all: an empty range where this one starts. The subtraction
    // below needs a character to have been found.
    if (primero == texto.npos) return Rango(MarcoDe(rango), {inicio, 0}, 1, clase);
    // For "  ab \r" the first letter is at offset 2 and the last at 3, so the result starts two
    // characters later and is 3 + 1 - 2 = 2 long.
    const int largo = texto.find_last_not_of(U" \r") + 1 - primero;
    return Rango(MarcoDe(rango), {inicio + static_cast<int>(primero), largo}, 1, clase);
}

// The paragraphs in which a range has characters.
Nodos ParrafosDelRango(Nodo& rango) {
    Nodo& marco = MarcoDe(rango);
    const Tramo tramo = TramoDe(rango);
    // Looks at the last character and not at the end, so that a range which finishes with a mark
    // does not reach into the next paragraph. For an empty range the end minus one lies before the
    // start, and the maximum keeps it in the paragraph where it stands.
    const int ultimo = ParrafoEn(marco, std::max(tramo.inicio, tramo.Fin() - 1));
    const int primero = ParrafoEn(marco, tramo.inicio);
    const Nodos& todos = ParrafosDe(marco);
    // A copy with at least one paragraph in it, so callers may use its front without checking.
    return Nodos(todos.begin() + primero, todos.begin() + ultimo + 1);
}

Valor FormatoDeParrafos(Nodo& rango) {
    std::vector<Objeto> parrafos;
    for (const auto& parrafo : ParrafosDelRango(rango)) parrafos.push_back(parrafo->Ref());
    return Conjunto(parrafos, ValorMixto);
}

// The newer view of each paragraph, over the same settings.
Valor FormatoDeParrafos2(Nodo& rango) {
    std::vector<Objeto> parrafos;
    for (const auto& parrafo : ParrafosDelRango(rango)) {
        parrafos.push_back(parrafo->Vista("ParagraphFormat2")->Ref());
    }
    return Conjunto(parrafos, ValorMixto);
}

// A list level belongs to the text range and to the newer paragraph format, not to the older one.
int NivelDe(Nodo& parrafo) {
    // A paragraph whose level was not set counts as level 1.
    const Valor& nivel = parrafo["_nivel"];
    return nivel.Es<Vacio>() ? 1 : nivel.Entero();
}

Valor NivelDelRango(Nodo& rango) {
    const Nodos parrafos = ParrafosDelRango(rango);
    // The first paragraph's level is the answer when all agree; one that differs makes it mixed.
    const int primero = NivelDe(*parrafos.front());
    for (const auto& parrafo : parrafos) {
        if (NivelDe(*parrafo) != primero) return msoTriStateMixed;
    }
    return primero;
}

void PonNivel(Nodo& parrafo, const Valor& nivel) {
    // Checked before storing. When a whole range gets a level, an invalid one already throws at
    // the first paragraph, so none is changed.
    if (nivel < 1 || nivel > 9) throw EnteroFueraDeIntervalo();
    parrafo["_nivel"] = nivel.Entero();
}

// Unless the paragraph has its own, the master gives a list its bullets.
Valor TipoDeVineta(Nodo& vineta) {
    // A type stored on the paragraph wins, and that includes ppBulletNone, which is how a bullet
    // of the master gets hidden.
    if (!vineta["_tipo"].Es<Vacio>()) return vineta["_tipo"];
    Nodo& forma = vineta.Ancestro("Shape");
    const int marcador = forma.Hijo("PlaceholderFormat")["Type"];
    const bool esLista = marcador == ppPlaceholderBody || marcador == ppPlaceholderObject;
    // Just the body and object placeholders are lists; text boxes, ordinary shapes and titles
    // start without bullets.
    if (forma["Type"] != msoPlaceholder || !esLista) return ppBulletNone;
    // A theme with picture bullets shows them at the first level; deeper levels get the ordinary
    // ones.
    const bool deImagen = TemaDe(forma)["_vinetasDeImagen"] && NivelDe(vineta.Padre()) == 1;
    return deImagen ? ppBulletPicture : ppBulletUnnumbered;
}

// Showing a bullet where there was none gives the plain one.
void MuestraVineta(Nodo& vineta, const Valor& visible) {
    // Hiding stores "none" explicitly. Leaving the type unset would bring back the master's bullet
    // in a list. Showing a bullet that is already visible stores nothing, so a numbered one stays
    // numbered and an inherited one stays inherited.
    if (!visible) {
        vineta["_tipo"] = ppBulletNone;
    } else if (TipoDeVineta(vineta) == ppBulletNone) {
        vineta["_tipo"] = ppBulletUnnumbered;
    }
}

// As the Office theme aligns them: titles in the centre, lists and text boxes to the left.
Valor AlineacionDe(Nodo& parrafo) {
    // Asks first whether the paragraph has a value of its own, because the declared default would
    // otherwise hide the rules below.
    if (parrafo.Tiene("Alignment")) return parrafo["Alignment"];
    Nodo& forma = parrafo.Ancestro("Shape");
    if (forma["Type"] == msoTextBox) return ppAlignLeft;
    // Neither a text box nor a placeholder: an ordinary shape centres its text.
    if (forma["Type"] != msoPlaceholder) return ppAlignCenter;
    switch (forma.Hijo("PlaceholderFormat")["Type"].Entero()) {
        case ppPlaceholderTitle:
        case ppPlaceholderCenterTitle:
        case ppPlaceholderSubtitle:
        case ppPlaceholderFooter: return ppAlignCenter;
        case ppPlaceholderSlideNumber: return ppAlignRight;
    }
    // The remaining placeholders, such as body, object and date, align to the left.
    return ppAlignLeft;
}

void DefineParrafos(Modelo& modelo) {
    // Paragraph nodes are ParagraphFormat objects themselves, so the paragraph list that Sustituye
    // edits is also where the formats are kept.
    modelo["_Parrafos"].ColeccionDe("ParagraphFormat");
    modelo["ParagraphFormat"]
        .Propiedades({{"Alignment", ppAlignLeft},
                      {"SpaceBefore", 0.0f},
                      {"SpaceAfter", 0.0f},
                      {"SpaceWithin", 1.0f},
                      {"LineRuleBefore", msoTrue},
                      {"LineRuleAfter", msoTrue},
                      {"LineRuleWithin", msoTrue},
                      {"WordWrap", msoTrue},
                      {"BaseLineAlignment", ppBaselineAlignBaseline},
                      {"TextDirection", ppDirectionLeftToRight},
                      {"HangingPunctuation", msoTrue},
                      {"FarEastLineBreakControl", msoTrue}})
        .Calculada("Alignment", AlineacionDe,
                   [](Nodo& parrafo, const Valor& alineacion) {
                       if (alineacion < ppAlignLeft || alineacion > ppAlignJustifyLow) {
                           throw EnteroFueraDeIntervalo();
                       }
                       // From here on AlineacionDe finds a value of the paragraph's own and stops
                       // deriving it from the shape.
                       parrafo.Guarda("Alignment", alineacion);
                   })
        .Hijo("Bullet", "BulletFormat");
    modelo["BulletFormat"]
        .Propiedades({{"Style", ppBulletArabicPeriod},
                      {"Character", kVinetaRedonda},
                      {"StartValue", 1},
                      {"RelativeSize", 1.0f},
                      {"UseTextColor", msoTrue},
                      {"UseTextFont", msoFalse}})
        .Calculada("Type", TipoDeVineta,
                   [](Nodo& vineta, const Valor& tipo) {
                       // The accepted types form one run from ppBulletNone to ppBulletPicture,
                       // both included. Nothing is stored when the value falls outside it.
                       if (tipo < ppBulletNone || tipo > ppBulletPicture) {
                           throw EnteroFueraDeIntervalo();
                       }
                       vineta["_tipo"] = tipo.Entero();
                   })
        .Calculada(
            "Style", [](Nodo& vineta) { return vineta["Style"]; },
            [](Nodo& vineta, const Valor& estilo) {
                if (estilo < 0 || estilo > ppBulletHindiAlpha1Period) {
                    throw EnteroFueraDeIntervalo();
                }
                vineta.Guarda("Style", estilo);
            })
        .Orden("Picture", {"Picture"},
               [](Nodo& vineta, const Llamada& llamada) {
                   const std::string ruta = RutaCompleta(vineta, llamada["Picture"]);
                   // The file has to exist, but what the paragraph keeps is just the type; neither
                   // the path nor the image is stored.
                   if (!vineta.anfitrion().archivos.ExisteArchivo(ruta)) {
                       throw Error(kArchivoNoEncontrado);
                   }
                   vineta["_tipo"] = ppBulletPicture;
               })
        .Calculada(
            "Visible",
            [](Nodo& vineta) { return TipoDeVineta(vineta) == ppBulletNone ? msoFalse : msoTrue; },
            MuestraVineta)
        .Calculada(
            "StartValue", [](Nodo& vineta) { return vineta["StartValue"]; },
            [](Nodo& vineta, const Valor& inicio) {
                if (inicio < 1 || inicio > 32767) throw EnteroFueraDeIntervalo();
                vineta.Guarda("StartValue", inicio);
            })
        .Calculada("Font",
                   [](Nodo& vineta) {
                       Nodo& fuente = vineta.Hijo("_fuente");
                       // The bullet has a font node of its own, apart from the text's. It gets its
                       // name on first reading, since otherwise it would answer with the theme's
                       // font as the text does.
                       if (!fuente.Tiene("_nombre")) fuente["_nombre"] = "Arial";
                       return fuente.Ref();
                   })
        .Hijo("_fuente", "Font");
}

// A pasted text takes the format of the place where it lands.
Valor PegaTexto(Nodo& rango, const Llamada&) {
    const std::string texto = TextoCopiado(rango);
    // Also sets the range's length, which is why the range returned below covers exactly the
    // pasted text.
    EscribeTexto(rango, texto);
    return Rango(MarcoDe(rango), TramoDe(rango), 1, rango.clase().nombre);
}

// What TextRange and TextRange2 both do with the same characters.
void DefineEdicion(Clase& rango) {
    // The functions registered here name the range's own class when they return a new range, so
    // the same set works for the older and the newer object.
    rango.Constantes({{"Count", 1}})
        .Calculada("Text", TextoDelRango, EscribeTexto)
        .Predeterminado("Text")
        .Calculada("Start", [](Nodo& nodo) { return TramoDe(nodo).inicio; })
        .Calculada("Length", [](Nodo& nodo) { return TramoDe(nodo).largo; })
        .Orden("Delete", {}, [](Nodo& nodo, const Llamada&) { EscribeTexto(nodo, ""); })
        .Orden("Copy", {},
               [](Nodo& nodo, const Llamada&) { CopiaTexto(nodo, TextoDelRango(nodo)); })
        .Orden("Cut", {},
               [](Nodo& nodo, const Llamada&) {
                   // The copy has to come first, because after the deletion the range has no
                   // characters left.
                   CopiaTexto(nodo, TextoDelRango(nodo));
                   EscribeTexto(nodo, "");
               })
        .Metodo("InsertBefore", {"NewText"}, Inserta(false))
        .Metodo("InsertAfter", {"NewText"}, Inserta(true))
        .Metodo("Paste", {}, PegaTexto)
        .Metodo("Characters", {"Start", "Length"}, Trozos(U""))
        .Metodo("Lines", {"Start", "Length"}, Trozos(U"\r\v"))
        .Metodo("Paragraphs", {"Start", "Length"}, Trozos(U"\r"))
        .Orden("Select", {}, [](Nodo& nodo, const Llamada&) {
            // The frame's parent is the shape, which is what the selection needs along with the
            // positions.
            const Tramo tramo = TramoDe(nodo);
            SeleccionaTexto(MarcoDe(nodo).Padre(), tramo.inicio, tramo.largo);
        });
}

void DefineRango(Modelo& modelo) {
    modelo["_Acciones"].ColeccionDe("ActionSetting");
    DefineEdicion(modelo["TextRange"]);
    // Font leads to the frame's single font node, so changing it through a range of a few
    // characters changes the whole text. Paragraph formats and levels, in contrast, reach just the
    // paragraphs that the range touches.
    modelo["TextRange"]
        .Calculada("TrimText", SinBlancos)
        .Orden("InsertDateTime", {"DateTimeFormat", "InsertAsField"}, InsertaFecha)
        .Calculada("Font", [](Nodo& rango) { return MarcoDe(rango).Hijo("_fuente").Ref(); })
        .Calculada("ParagraphFormat", FormatoDeParrafos)
        .Calculada("IndentLevel", NivelDelRango,
                   [](Nodo& rango, const Valor& nivel) {
                       for (const auto& parrafo : ParrafosDelRango(rango))
                           PonNivel(*parrafo, nivel);
                   })
        .Calculada("ActionSettings",
                   [](Nodo& rango) { return rango.Vista("ActionSettings")->Ref(); });
    modelo["Font"]
        .Propiedades({{"Size", 18.0f},
                      {"Bold", msoFalse},
                      {"Italic", msoFalse},
                      {"Underline", msoFalse},
                      {"Shadow", msoFalse},
                      {"Emboss", msoFalse},
                      {"BaselineOffset", 0.0f}})
        .Hijo("Color", "ColorFormat")
        .Calculada(
            "Name",
            [](Nodo& fuente) {
                // The theme's font is looked up at each reading and not copied, so text that
                // follows the theme changes font when its slide changes theme.
                return fuente["_nombre"] == "" ? TemaDe(fuente)["_fuente"] : fuente["_nombre"];
            },
            [](Nodo& fuente, const Valor& nombre) { fuente["_nombre"] = nombre.Texto(); });
}

Objeto FormatoDelTexto(Nodo& efecto) {
    // Goes through the object's members as a caller would, so the shape must have a text frame,
    // and the format covers all its paragraphs.
    return efecto.Padre().Ref()("TextFrame")("TextRange")("ParagraphFormat");
}

Valor AlineacionDelEfecto(Nodo& efecto) {
    const Valor alineacion = FormatoDelTexto(efecto)("Alignment");
    // The two enumerations part at 4 and 5: a paragraph's 4 is the effect's 5, and the reverse. A
    // value that the table lacks, like 6, reads as mixed.
    for (const auto& [delParrafo, delEfecto] : kAlineacionesDelEfecto) {
        if (alineacion == delParrafo) return delEfecto;
    }
    return msoTriStateMixed;
}

void AlineaElEfecto(Nodo& efecto, const Valor& alineacion) {
    // The same table read the other way: the effect's 4 sets the paragraph's 5. Values outside the
    // table are refused before anything is written.
    for (const auto& [delParrafo, delEfecto] : kAlineacionesDelEfecto) {
        if (alineacion == delEfecto) return FormatoDelTexto(efecto).Pon("Alignment", delParrafo);
    }
    throw FueraDeIntervalo();
}

// PowerPoint's WordArt is an ordinary shape, and TextEffect another way to its text.
void DefineWordArt(Modelo& modelo) {
    Clase& efecto = modelo["TextEffectFormat"];
    efecto.Delega({"Text"},
                  [](Nodo& nodo) { return nodo.Padre().Ref()("TextFrame")("TextRange"); });
    efecto.Calculada("Alignment", AlineacionDelEfecto, AlineaElEfecto);
    // Gives FontName, FontSize, FontBold and FontItalic, each passed on to the member of the
    // frame's font without the prefix. The name and the helper are captured by copy, since both go
    // away with each turn of the loop.
    for (const std::string dato : {"Name", "Size", "Bold", "Italic"}) {
        const auto fuente = [](Nodo& nodo) {
            return nodo.Padre().Hijo("TextFrame").Hijo("_fuente").Ref();
        };
        efecto.Calculada(
            "Font" + dato, [=](Nodo& nodo) { return fuente(nodo)(dato); },
            [=](Nodo& nodo, const Valor& valor) { fuente(nodo).Pon(dato, valor); });
    }
    modelo["Candidato"].Metodo(
        "InsertaWordArt", {"Diapositiva", "Texto"}, [](Nodo&, const Llamada& llamada) {
            // Created as an autoshape, a type for which TieneMarcoDeTexto answers yes, so its text
            // can be set and read in the ordinary way.
            Nodo& forma = AgregaForma(NodoDe(llamada["Diapositiva"]).Hijo("Shapes"), msoAutoShape,
                                      "Rectangle", llamada);
            PonTexto(forma, llamada["Texto"]);
            Nodo& fuente = forma.Hijo("TextFrame").Hijo("_fuente");
            fuente["Size"] = 54.0f;
            fuente["Bold"] = msoTrue;  // As most styles of the gallery are.
            return forma.Ref();
        });
}

// Climbs from a font to its frame, then to the shape, and down to the shape's TextEffect. The font
// must therefore lie inside a text frame.
Nodo& EfectoDe(Nodo& nodo) { return MarcoDe(nodo).Padre().Hijo("TextEffect"); }

Valor Fuente2De(Nodo& fuente) { return fuente.Vista("Font2")->Ref(); }

// A setting that a newer view has and the older object lacks, kept with the older one's.
void GuardaEnElOriginal(Clase& vista, const std::string& miembro, const Valor& inicial) {
    // The value goes to the older object, under the member's name with an underscore: Strike is
    // kept as "_Strike". Each view of the same object thus sees it, although the view itself
    // stores nothing. The name and the initial value are captured by copy, because the functions
    // outlive the arguments.
    vista.Calculada(
        miembro,
        [=](Nodo& fuente) {
            const Valor& guardado = fuente.Padre()["_" + miembro];
            return guardado.Es<Vacio>() ? inicial : guardado;
        },
        [=](Nodo& fuente, const Valor& valor) {
            // The type of the initial value decides how a value is stored: Spacing starts as a
            // float, so an integer 2 is kept as 2.0, while Caps keeps whole numbers.
            fuente.Padre()["_" + miembro] = inicial.Es<float>()
                                                ? Valor(static_cast<float>(valor.Numero()))
                                                : Valor(valor.Entero());
        });
}

// The newer font is a view of the older one. Equalize is what the older objects call the
// TextEffect's NormalizedHeight.
void DefineFuente2(Modelo& modelo) {
    Clase& fuente2 = modelo["Font2"];
    fuente2
        .Delega({"Name", "Size", "Bold", "Italic", "BaselineOffset", "Subscript", "Superscript"},
                [](Nodo& fuente) { return fuente.Padre().Ref(); })
        .Calculada(
            "Equalize", [](Nodo& fuente) { return EfectoDe(fuente)["NormalizedHeight"]; },
            [](Nodo& fuente, const Valor& iguala) {
                EfectoDe(fuente).Guarda("NormalizedHeight", iguala);
            })
        .Calculada(
            "UnderlineStyle",
            [](Nodo& fuente) {
                // The older font knows just whether there is an underline. Any style other than
                // none is stored as true and reads back as a single line.
                return fuente.Padre()["Underline"] ? msoUnderlineSingleLine : msoNoUnderline;
            },
            [](Nodo& fuente, const Valor& estilo) {
                fuente.Padre().Guarda("Underline", estilo != msoNoUnderline);
            });
    GuardaEnElOriginal(fuente2, "Strike", msoNoStrike);
    GuardaEnElOriginal(fuente2, "Caps", msoNoCaps);
    // These two must start as floats; with a plain 0 GuardaEnElOriginal would store whole numbers
    // and lose the fraction.
    GuardaEnElOriginal(fuente2, "Spacing", 0.0f);
    GuardaEnElOriginal(fuente2, "Kerning", 0.0f);
}

// BulletFormat2 and ParagraphFormat2 are views of the older objects: writing through either reads
// the same through the other.
void DefineParrafos2(Modelo& modelo) {
    const auto parrafo = [](Nodo& vista) { return vista.Padre().Ref(); };
    modelo["ParagraphFormat2"]
        .Delega({"Alignment", "SpaceBefore", "SpaceAfter", "SpaceWithin", "LineRuleBefore",
                 "LineRuleAfter", "LineRuleWithin", "WordWrap", "BaselineAlignment",
                 "TextDirection", "HangingPunctuation"},
                parrafo)
        .Calculada(
            "IndentLevel", [](Nodo& vista) { return NivelDe(vista.Padre()); },
            [](Nodo& vista, const Valor& nivel) { PonNivel(vista.Padre(), nivel); })
        .Calculada("Bullet", [](Nodo& vista) {
            return vista.Padre().Hijo("Bullet").Vista("BulletFormat2")->Ref();
        });
    // Kept on the paragraph node, so a paragraph that Sustituye clones brings its indents with it.
    for (const char* sangria : {"LeftIndent", "FirstLineIndent", "RightIndent"}) {
        GuardaEnElOriginal(modelo["ParagraphFormat2"], sangria, 0.0f);
    }
    modelo["BulletFormat2"]
        .Delega({"Character", "RelativeSize", "StartValue", "Style", "Type", "UseTextColor",
                 "UseTextFont", "Visible"},
                [](Nodo& vista) { return vista.Padre().Ref(); })
        .Calculada("Font",
                   [](Nodo& vista) { return Fuente2De(NodoDe(vista.Padre().Ref()("Font"))); })
        .Orden("Picture", {"FileName"}, [](Nodo& vista, const Llamada& llamada) {
            // The two versions name their argument differently. Passing the call on keeps the
            // check that the file exists in one place.
            vista.Padre().Ref()("Picture", llamada["FileName"]);
        });
}

void DefineTexto2(Modelo& modelo) {
    // TextRange2 relies on these classes: its Font is a Font2 view of the frame's font, and its
    // ParagraphFormat is made of ParagraphFormat2 views.
    DefineFuente2(modelo);
    DefineParrafos2(modelo);
    DefineEdicion(modelo["TextRange2"]);
    modelo["TextRange2"]
        .Calculada("Font", [](Nodo& rango) { return Fuente2De(MarcoDe(rango).Hijo("_fuente")); })
        .Calculada("ParagraphFormat", FormatoDeParrafos2)
        .Calculada("TrimText", SinBlancos);
}

// A text box grows with its text; other shapes keep their size. The older view has no word for
// shrinking the text to fit.
Valor AjusteDe(Nodo& marco) {
    // A stored setting comes first; the shape's type decides just while there is none.
    if (marco.Tiene("_ajuste")) return marco["_ajuste"];
    return marco.Padre()["Type"] == msoTextBox ? msoAutoSizeShapeToFitText : msoAutoSizeNone;
}

// Makes a writer that accepts both bounds and throws outside them before storing. The bounds and
// the name are captured by copy, so one call can serve for each property.
Escritor EnIntervalo(const std::string& propiedad, int menor, int mayor) {
    return [=](Nodo& marco, const Valor& valor) {
        if (valor < menor || valor > mayor) throw FueraDeIntervalo();
        marco.Guarda(propiedad, valor);
    };
}

// TextFrame keeps the settings; TextFrame2 is another view of them.
void DefineMarcos(Modelo& modelo) {
    Clase& marco = modelo["TextFrame"];
    marco.Propiedades({{"VerticalAnchor", msoAnchorTop},
                       {"Orientation", msoTextOrientationHorizontal},
                       {"HorizontalAnchor", msoAnchorNone},
                       {"MarginLeft", 7.2f},
                       {"MarginRight", 7.2f},
                       {"MarginTop", 3.6f},
                       {"MarginBottom", 3.6f},
                       {"WordWrap", msoTrue}});
    // These three share a lower bound of 1 and differ in the upper one. Reading gives the stored
    // value, or the default declared above.
    for (const auto& [propiedad, mayor] :
         {std::pair{"VerticalAnchor", msoAnchorBottomBaseLine},
          {"Orientation", msoTextOrientationHorizontalRotatedFarEast},
          {"HorizontalAnchor", msoAnchorCenter}}) {
        marco.Calculada(
            propiedad, [propiedad](Nodo& nodo) { return nodo[propiedad]; },
            EnIntervalo(propiedad, 1, mayor));
    }
    marco
        .Calculada(
            "AutoSize",
            [](Nodo& nodo) {
                // Both views share `_ajuste`. When TextFrame2 has set it to 2, it reads 2 there
                // and the mixed value here.
                const Valor ajuste = AjusteDe(nodo);
                return ajuste == msoAutoSizeTextToFitShape ? Valor(ppAutoSizeMixed) : ajuste;
            },
            [](Nodo& nodo, const Valor& ajuste) {
                // The older view accepts 0 and 1; the newer one, further down, accepts 2 as well.
                EnIntervalo("_ajuste", msoAutoSizeNone, msoAutoSizeShapeToFitText)(nodo,
                                                                                   ajuste.Entero());
            })
        .Calculada("HasText", [](Nodo& nodo) { return nodo["_texto"] == "" ? msoFalse : msoTrue; })
        .Orden("DeleteText", {},
               [](Nodo& nodo, const Llamada&) { Sustituye(nodo, TodoEl(nodo), ""); });
    // The newer frame's parent is the shape, not the older frame, so each member goes up to the
    // shape and down to its TextFrame.
    modelo["TextFrame2"]
        .Delega({"VerticalAnchor", "Orientation", "HorizontalAnchor", "MarginLeft", "MarginRight",
                 "MarginTop", "MarginBottom", "WordWrap", "HasText", "DeleteText"},
                [](Nodo& marco2) { return marco2.Padre().Hijo("TextFrame").Ref(); })
        .Calculada(
            "AutoSize", [](Nodo& marco2) { return AjusteDe(marco2.Padre().Hijo("TextFrame")); },
            [](Nodo& marco2, const Valor& ajuste) {
                EnIntervalo("_ajuste", msoAutoSizeNone, msoAutoSizeTextToFitShape)(
                    marco2.Padre().Hijo("TextFrame"), ajuste.Entero());
            });
}

void DescribeTexto(Nodo& forma, const Dato& texto) {
    std::vector<std::string> parrafos;
    for (const Dato& parrafo : texto.hijos) parrafos.push_back(parrafo.valor);
    // A text described as a list gets one paragraph per entry, joined by marks; one without
    // entries is taken as it is.
    PonTexto(forma, parrafos.empty() ? texto.valor.Texto() : Une(parrafos, "\r"));
}

}  // namespace

// Decides for HasTextFrame, TextFrame and TextFrame2 alike, so they cannot disagree. A placeholder
// has a frame until something such as a graphic occupies it; shape types that are not named here
// have none.
bool TieneMarcoDeTexto(Nodo& forma) {
    const int tipo = forma["Type"];
    if (tipo == msoPlaceholder) return !forma["_ocupado"];
    return tipo == msoAutoShape || tipo == msoTextBox || tipo == msoTextEffect;
}

std::string TextoDe(Nodo& forma) { return forma.Hijo("TextFrame")["_texto"]; }

std::vector<int> NivelesDe(Nodo& forma) {
    // A shape whose text is empty gives no levels, although its frame does have one paragraph
    // node. Otherwise there is one level per paragraph, in order.
    if (!TieneMarcoDeTexto(forma) || TextoDe(forma).empty()) return {};
    std::vector<int> niveles;
    for (const auto& parrafo : ParrafosDe(forma.Hijo("TextFrame")))
        niveles.push_back(NivelDe(*parrafo));
    return niveles;
}

// The action of the linked text in which the range starts, or a new one for the range.
Valor AccionDelTexto(Nodo& rango, int gesto) {
    // A mouse click and a mouse over are kept apart by `gesto`, so the same characters may have an
    // action for each.
    Nodo& acciones = MarcoDe(rango).Hijo("_acciones");
    const Tramo tramo = TramoDe(rango);
    for (const auto& accion : acciones.elementos) {
        const Tramo suyo = TramoDe(*accion);
        if ((*accion)["_gesto"] != gesto) continue;
        // The end is not included: an action on {3, 4} answers for a range that starts at 3 to 6,
        // and one that starts at 7 gets its own. Just the start of the range counts, not its
        // length.
        if (suyo.inicio <= tramo.inicio && tramo.inicio < suyo.Fin()) return accion->Ref();
    }
    Nodo& accion = acciones.Agrega();
    accion["_gesto"] = gesto;
    // The action takes the range's stretch now; later edits move it or remove it through
    // Sustituye.
    PonTramo(accion, tramo);
    return accion.Ref();
}

namespace {

// Only a hyperlink of some text has characters to show.
Nodo& AccionConTexto(Nodo& vinculo) {
    // The link's parent is its action, and the class of the collection that holds the action tells
    // whether it belongs to a text or to something else, such as a whole shape.
    Nodo& accion = vinculo.Padre();
    if (accion.Padre().clase().nombre != "_Acciones") {
        throw SolicitudNoValida("El hipervínculo no pertenece a un texto.");
    }
    return accion;
}

Valor TextoDelVinculo(Nodo& vinculo) {
    Nodo& accion = AccionConTexto(vinculo);
    const auto [inicio, largo] = TramoDe(accion);
    return Extrae(MarcoDe(accion)["_texto"], inicio, largo);
}

// The linked characters give way to the new ones, which keep the link.
void CambiaTextoDelVinculo(Nodo& vinculo, const Valor& texto) {
    Nodo& accion = AccionConTexto(vinculo);
    // Frame and stretch are read before the action is taken out, because once detached it has no
    // ancestors to ask.
    Nodo& marco = MarcoDe(accion);
    const Tramo tramo = TramoDe(accion);
    // Sustituye removes actions that start inside the replaced stretch, and this one does. Taken
    // out beforehand, it survives in `apartada` and goes back in afterwards. With a link on {3, 4}
    // and six new characters it returns as {3, 6}, and links further on have moved by two.
    const auto apartada = accion.Retira();
    Sustituye(marco, tramo, texto);
    PonTramo(*apartada, {tramo.inicio, Largo(texto)});
    marco.Hijo("_acciones").Inserta(apartada);
}

}  // namespace

Valor RangoDeTexto(Nodo& forma, int inicio, int largo, const std::string& clase) {
    Nodo& marco = forma.Hijo("TextFrame");
    const int total = TodoEl(marco).largo;
    // Brings any request inside the text. With five characters, a start of 9 becomes 6 and leaves
    // an empty range, and a start of 4 with a length of 10 covers the last two.
    inicio = std::clamp(inicio, 1, total + 1);
    return Rango(marco, {inicio, std::clamp(largo, 0, total + 1 - inicio)}, 1, clase);
}

void PonTexto(Nodo& forma, const std::string& texto) {
    Nodo& marco = forma.Hijo("TextFrame");
    // Replaces through Sustituye instead of setting the characters directly, so the paragraph
    // nodes match the new text. All of them take the format of the old first paragraph, and links
    // inside the old text go.
    Sustituye(marco, TodoEl(marco), texto);
}

void AgregaParrafo(Nodo& forma, const std::string& texto, int nivel) {
    Nodo& marco = forma.Hijo("TextFrame");
    // In an empty shape the text fills the paragraph that is already there; otherwise a mark goes
    // before it. Adding "b" to "a" gives "a\rb", and adding it to nothing gives "b" without an
    // empty first paragraph.
    Sustituye(marco, {TodoEl(marco).Fin(), 0}, TextoDe(forma).empty() ? texto : "\r" + texto);
    // The added text is now the last paragraph, so the level has to be set after Sustituye. The
    // paragraphs before it keep theirs.
    PonNivel(*ParrafosDe(marco).back(), nivel);
}

void DefineTexto(Modelo& modelo) {
    modelo["Hyperlink"].Calculada("TextToDisplay", TextoDelVinculo, CambiaTextoDelVinculo);
    DefineParrafos(modelo);
    DefineRango(modelo);
    DefineWordArt(modelo);
    DefineTexto2(modelo);
    DefineMarcos(modelo);
    // The three hidden children belong to the frame and hold what goes with its characters: the
    // font, the paragraphs and the linked stretches. TextRange is made anew at each reading and
    // covers the text as it is at that moment.
    modelo["TextFrame"]
        .Hijo("_fuente", "Font")
        .Hijo("_parrafos", "_Parrafos")
        .Hijo("_acciones", "_Acciones")
        .Calculada("TextRange", [](Nodo& marco) { return Rango(marco, TodoEl(marco)); });
    // The range hangs from the older frame, because that is where the characters are and where
    // MarcoDe looks for them; just its class is the newer one.
    modelo["TextFrame2"].Hijo("Column", "TextColumn2").Calculada("TextRange", [](Nodo& marco2) {
        Nodo& marco = marco2.Padre().Hijo("TextFrame");
        return Rango(marco, TodoEl(marco), 1, "TextRange2");
    });
    modelo["TextColumn2"].Propiedades({{"Number", 1}, {"Spacing", 0.0f}});
    modelo["Shape"]
        .Calculada("HasTextFrame",
                   [](Nodo& forma) { return TieneMarcoDeTexto(forma) ? msoTrue : msoFalse; })
        .Hijo("TextFrame", "TextFrame")
        .Hijo("TextFrame2", "TextFrame2")
        .Condiciona("TextFrame", TieneMarcoDeTexto, FueraDeIntervalo())
        .Condiciona("TextFrame2", TieneMarcoDeTexto, FueraDeIntervalo())
        .Describe("texto", DescribeTexto)
        .Describe("fuente", [](Nodo& forma, const Dato& fuente) {
            // Goes to the frame's font node, so the description holds for the whole text of the
            // shape.
            forma.Hijo("TextFrame").Hijo("_fuente").Describe(fuente);
        });
}

}  // namespace velmora::office::powerpoint
