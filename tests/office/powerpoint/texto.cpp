// A shape's text. Its TextFrame holds the characters, a node per paragraph and one font; a
// TextRange is a view of some of those characters.
#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

constexpr int kVinetaRedonda = 8226;
constexpr int ppAlignLeft = 1;
constexpr int ppAlignCenter = 2;
constexpr int ppAlignRight = 3;
constexpr int ppAlignJustifyLow = 7;

// PpParagraphAlignment and the MsoTextEffectAlignment that shows it.
constexpr std::pair<int, int> kAlineacionesDelEfecto[] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}};

// Characters from `inicio`, which starts at 1.
struct Tramo {
    int inicio;
    int largo;

    int Fin() const { return inicio + largo; }
};

Tramo TramoDe(Nodo& nodo) { return {nodo["_inicio"], nodo["_largo"]}; }

void PonTramo(Nodo& nodo, Tramo tramo) {
    nodo["_inicio"] = tramo.inicio;
    nodo["_largo"] = tramo.largo;
}

Nodo& MarcoDe(Nodo& nodo) { return nodo.Ancestro("TextFrame"); }

Tramo TodoEl(Nodo& marco) { return {1, Largo(marco["_texto"])}; }

Valor Rango(Nodo& marco, Tramo tramo, int cuenta = 1) {
    const auto rango = marco.Vista("TextRange");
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
    return std::ranges::count(Izquierda(marco["_texto"], caracter - 1), '\r');
}

Nodos& ParrafosDe(Nodo& marco) {
    Nodo& parrafos = marco.Hijo("_parrafos");
    if (parrafos.elementos.empty()) parrafos.Agrega();
    return parrafos.elementos;
}

// New paragraphs take the format of the one in which they are typed.
void Sustituye(Nodo& marco, Tramo tramo, const std::string& nuevo) {
    const int primero = ParrafoEn(marco, tramo.inicio);
    for (int i = ParrafoEn(marco, tramo.Fin()); i > primero; --i) ParrafosDe(marco).at(i)->Retira();
    for (auto i = std::ranges::count(nuevo, '\r'); i > 0; --i) {
        marco.Hijo("_parrafos").Inserta(ParrafosDe(marco).at(primero)->Clona(), primero + 1);
    }
    for (const auto& accion : Nodos(marco.Hijo("_acciones").elementos)) {
        const Tramo suyo = TramoDe(*accion);
        if (suyo.inicio >= tramo.Fin()) {
            (*accion)["_inicio"] = suyo.inicio + Largo(nuevo) - tramo.largo;
        } else if (suyo.inicio >= tramo.inicio) {
            accion->Retira();
        }
    }
    const std::string texto = marco["_texto"];
    marco["_texto"] = Izquierda(texto, tramo.inicio - 1) + nuevo + Extrae(texto, tramo.Fin());
}

void EscribeTexto(Nodo& rango, const Valor& texto) {
    Sustituye(MarcoDe(rango), TramoDe(rango), texto);
    rango["_largo"] = Largo(texto);
}

Funcion Inserta(bool alFinal) {
    return [alFinal](Nodo& rango, const Llamada& llamada) {
        const int lugar = alFinal ? TramoDe(rango).Fin() : TramoDe(rango).inicio;
        const std::string nuevo = llamada["NewText"];
        Sustituye(MarcoDe(rango), {lugar, 0}, nuevo);
        return Rango(MarcoDe(rango), {lugar, Largo(nuevo)});
    };
}

// The dialog's formats in Spanish, by PpDateTimeFormat, from 1; the last leaves it to PowerPoint,
// which writes the date in figures.
std::string FechaConFormato(Sistema& sistema, const Fecha& hoy, int formato) {
    const auto dias = Divide("sábado domingo lunes martes miércoles jueves viernes", " ");
    const auto meses = Divide(
        "enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre",
        " ");
    const std::string mes = meses[hoy.mes - 1];
    const std::string anio = ConCeros(hoy.anio % 100, 2);
    const std::string corta = sistema.FechaCorta(hoy);
    const std::string hora = Formato("{}:{}", ConCeros(hoy.hora, 2), ConCeros(hoy.minuto, 2));
    const std::string segundos = ":" + ConCeros(hoy.segundo, 2);
    const std::string hora12 =
        Formato("{}:{}", ConCeros((hoy.hora + 11) % 12 + 1, 2), ConCeros(hoy.minuto, 2));
    const std::string meridiano = hoy.hora < 12 ? " a.m." : " p.m.";
    switch (formato) {
        case 1:
        case 14: return corta;
        case 2:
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
    throw EnteroFueraDeIntervalo();
}

// A date field shows the date and time of now.
void InsertaFecha(Nodo& rango, const Llamada& llamada) {
    Anfitrion& anfitrion = rango.anfitrion();
    EscribeTexto(rango, FechaConFormato(anfitrion.sistema, anfitrion.reloj.Ahora(),
                                        llamada["DateTimeFormat"]));
}

// Cuts a range after each of `finales`, or after every character if there are none. No line wraps.
Funcion Trozos(const std::u32string& finales) {
    return [finales](Nodo& rango, const Llamada& llamada) {
        const std::u32string texto = ACaracteres(TextoDelRango(rango));
        std::vector<int> cortes = {0};
        for (int i = 1; i <= std::ssize(texto); ++i) {
            const bool corta = finales.empty() || finales.find(texto[i - 1]) != finales.npos;
            if (corta || i == std::ssize(texto)) cortes.push_back(i);
        }
        const int total = std::ssize(cortes) - 1;
        const int desde = std::clamp(llamada.O("Start", 1).Entero() - 1, 0, total);
        const int cuantos = llamada.O("Length", llamada.Tiene("Start") ? 1 : total);
        const int hasta = std::clamp(desde + cuantos, desde, total);
        const Tramo tramo = {TramoDe(rango).inicio + cortes[desde], cortes[hasta] - cortes[desde]};
        return Rango(MarcoDe(rango), tramo, hasta - desde);
    };
}

Valor SinBlancos(Nodo& rango) {
    const std::u32string texto = ACaracteres(TextoDelRango(rango));
    const int inicio = TramoDe(rango).inicio;
    const size_t primero = texto.find_first_not_of(U" \r");
    if (primero == texto.npos) return Rango(MarcoDe(rango), {inicio, 0});
    const int largo = texto.find_last_not_of(U" \r") + 1 - primero;
    return Rango(MarcoDe(rango), {inicio + static_cast<int>(primero), largo});
}

Nodos ParrafosDelRango(Nodo& rango) {
    Nodo& marco = MarcoDe(rango);
    const Tramo tramo = TramoDe(rango);
    const int ultimo = ParrafoEn(marco, std::max(tramo.inicio, tramo.Fin() - 1));
    Nodos parrafos;
    for (int i = ParrafoEn(marco, tramo.inicio); i <= ultimo; ++i) {
        parrafos.push_back(ParrafosDe(marco).at(i));
    }
    return parrafos;
}

Valor FormatoDeParrafos(Nodo& rango) {
    std::vector<Objeto> parrafos;
    for (const auto& parrafo : ParrafosDelRango(rango)) parrafos.push_back(parrafo->Ref());
    return Conjunto(parrafos, ValorMixto);
}

// The level is the text range's: a ParagraphFormat has none.
int NivelDe(Nodo& parrafo) {
    const Valor& nivel = parrafo["_nivel"];
    return nivel.Es<Vacio>() ? 1 : nivel.Entero();
}

Valor NivelDelRango(Nodo& rango) {
    const Nodos parrafos = ParrafosDelRango(rango);
    const int nivel = NivelDe(*parrafos.front());
    const auto igual = [nivel](const auto& parrafo) { return NivelDe(*parrafo) == nivel; };
    return std::ranges::all_of(parrafos, igual) ? Valor(nivel) : Valor(msoTriStateMixed);
}

// The action of the linked text in which the range starts, or a new one for the range.
Valor AccionDelTexto(Nodo& rango, const Llamada& llamada) {
    Nodo& acciones = MarcoDe(rango).Hijo("_acciones");
    const Tramo tramo = TramoDe(rango);
    for (const auto& accion : acciones.elementos) {
        const Tramo suyo = TramoDe(*accion);
        if ((*accion)["_gesto"] != llamada["Index"]) continue;
        if (suyo.inicio <= tramo.inicio && tramo.inicio < suyo.Fin()) return accion->Ref();
    }
    Nodo& accion = acciones.Agrega();
    accion["_gesto"] = llamada["Index"];
    PonTramo(accion, tramo);
    return accion.Ref();
}

// Unless the paragraph has its own, the master gives a list its bullets.
Valor TipoDeVineta(Nodo& vineta) {
    if (!vineta["_tipo"].Es<Vacio>()) return vineta["_tipo"];
    Nodo& forma = vineta.Ancestro("Shape");
    const int marcador = forma.Hijo("PlaceholderFormat")["Type"];
    const bool esLista = marcador == ppPlaceholderBody || marcador == ppPlaceholderObject;
    if (forma["Type"] != msoPlaceholder || !esLista) return ppBulletNone;
    const bool deImagen = TemaDe(forma)["_vinetasDeImagen"] && NivelDe(vineta.Padre()) == 1;
    return deImagen ? ppBulletPicture : ppBulletUnnumbered;
}

// Showing a bullet where there was none gives the plain one.
void MuestraVineta(Nodo& vineta, const Valor& visible) {
    if (!visible) {
        vineta["_tipo"] = ppBulletNone;
    } else if (TipoDeVineta(vineta) == ppBulletNone) {
        vineta["_tipo"] = ppBulletUnnumbered;
    }
}

// As the Office theme aligns them: titles in the centre, lists and text boxes to the left.
Valor AlineacionDe(Nodo& parrafo) {
    if (parrafo.Tiene("Alignment")) return parrafo["Alignment"];
    Nodo& forma = parrafo.Ancestro("Shape");
    if (forma["Type"] == msoTextBox) return ppAlignLeft;
    if (forma["Type"] != msoPlaceholder) return ppAlignCenter;
    switch (forma.Hijo("PlaceholderFormat")["Type"].Entero()) {
        case ppPlaceholderTitle:
        case ppPlaceholderCenterTitle:
        case ppPlaceholderSubtitle:
        case ppPlaceholderFooter: return ppAlignCenter;
        case ppPlaceholderSlideNumber: return ppAlignRight;
    }
    return ppAlignLeft;
}

void DefineParrafos(Modelo& modelo) {
    modelo["_Parrafos"].ColeccionDe("ParagraphFormat");
    modelo["ParagraphFormat"]
        .Propiedades({{"Alignment", ppAlignLeft}})
        .Calculada("Alignment", AlineacionDe,
                   [](Nodo& parrafo, const Valor& alineacion) {
                       if (alineacion < ppAlignLeft || alineacion > ppAlignJustifyLow) {
                           throw EnteroFueraDeIntervalo();
                       }
                       parrafo.Guarda("Alignment", alineacion);
                   })
        .Hijo("Bullet", "BulletFormat");
    modelo["BulletFormat"]
        .Propiedades(
            {{"Style", ppBulletArabicPeriod}, {"Character", kVinetaRedonda}, {"StartValue", 1}})
        .Calculada("Type", TipoDeVineta,
                   [](Nodo& vineta, const Valor& tipo) { vineta["_tipo"] = tipo.Entero(); })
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
                       if (!fuente.Tiene("_nombre")) fuente["_nombre"] = "Arial";
                       return fuente.Ref();
                   })
        .Hijo("_fuente", "Font");
}

void DefineRango(Modelo& modelo) {
    modelo["_Acciones"].ColeccionDe("ActionSetting");
    modelo["TextRange"]
        .Constantes({{"Count", 1}})
        .Calculada("Text", TextoDelRango, EscribeTexto)
        .Predeterminado("Text")
        .Calculada("TrimText", SinBlancos)
        .Metodo("Characters", {"Start", "Length"}, Trozos(U""))
        .Metodo("Lines", {"Start", "Length"}, Trozos(U"\r\v"))
        .Metodo("Paragraphs", {"Start", "Length"}, Trozos(U"\r"))
        .Metodo("InsertBefore", {"NewText"}, Inserta(false))
        .Metodo("InsertAfter", {"NewText"}, Inserta(true))
        .Orden("InsertDateTime", {"DateTimeFormat", "InsertAsField"}, InsertaFecha)
        .Orden("Delete", {}, [](Nodo& rango, const Llamada&) { EscribeTexto(rango, ""); })
        .Calculada("Font", [](Nodo& rango) { return MarcoDe(rango).Hijo("_fuente").Ref(); })
        .Calculada("ParagraphFormat", FormatoDeParrafos)
        .Calculada("IndentLevel", NivelDelRango,
                   [](Nodo& rango, const Valor& nivel) {
                       for (const auto& parrafo : ParrafosDelRango(rango)) {
                           (*parrafo)["_nivel"] = nivel.Entero();
                       }
                   })
        .Metodo("ActionSettings", {"Index"}, AccionDelTexto);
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
                return fuente["_nombre"] == "" ? TemaDe(fuente)["_fuente"] : fuente["_nombre"];
            },
            [](Nodo& fuente, const Valor& nombre) { fuente["_nombre"] = nombre.Texto(); });
}

Objeto FormatoDelTexto(Nodo& efecto) {
    return efecto.Padre().Ref()("TextFrame")("TextRange")("ParagraphFormat");
}

Valor AlineacionDelEfecto(Nodo& efecto) {
    const Valor alineacion = FormatoDelTexto(efecto)("Alignment");
    for (const auto& [delParrafo, delEfecto] : kAlineacionesDelEfecto) {
        if (alineacion == delParrafo) return delEfecto;
    }
    return msoTriStateMixed;
}

void AlineaElEfecto(Nodo& efecto, const Valor& alineacion) {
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
            Nodo& forma = AgregaForma(NodoDe(llamada["Diapositiva"]).Hijo("Shapes"), msoAutoShape,
                                      "Rectangle", llamada);
            PonTexto(forma, llamada["Texto"]);
            Nodo& fuente = forma.Hijo("TextFrame").Hijo("_fuente");
            fuente["Size"] = 54.0f;
            fuente["Bold"] = msoTrue;  // As most styles of the gallery are.
            return forma.Ref();
        });
}

Nodo& EfectoDe(Nodo& nodo) { return MarcoDe(nodo).Padre().Hijo("TextEffect"); }

// The newer text objects reach the same characters and the same font. Equalize is what the older
// ones call the TextEffect's NormalizedHeight.
void DefineTexto2(Modelo& modelo) {
    modelo["TextRange2"]
        .Calculada("Text", TextoDelRango, EscribeTexto)
        .Predeterminado("Text")
        .Calculada("Font", [](Nodo& rango) { return rango.Vista("Font2")->Ref(); });
    modelo["Font2"]
        .Delega({"Name", "Size", "Bold", "Italic"},
                [](Nodo& fuente) { return MarcoDe(fuente).Hijo("_fuente").Ref(); })
        .Calculada(
            "Equalize", [](Nodo& fuente) { return EfectoDe(fuente)["NormalizedHeight"]; },
            [](Nodo& fuente, const Valor& iguala) {
                EfectoDe(fuente).Guarda("NormalizedHeight", iguala);
            });
}

void DescribeTexto(Nodo& forma, const Dato& texto) {
    std::vector<std::string> parrafos;
    for (const Dato& parrafo : texto.hijos) parrafos.push_back(parrafo.valor);
    PonTexto(forma, parrafos.empty() ? texto.valor.Texto() : Une(parrafos, "\r"));
}

}  // namespace

bool TieneMarcoDeTexto(Nodo& forma) {
    const int tipo = forma["Type"];
    if (tipo == msoPlaceholder) return !forma["_ocupado"];
    return tipo == msoAutoShape || tipo == msoTextBox || tipo == msoTextEffect;
}

std::string TextoDe(Nodo& forma) { return forma.Hijo("TextFrame")["_texto"]; }

void PonTexto(Nodo& forma, const std::string& texto) {
    Nodo& marco = forma.Hijo("TextFrame");
    Sustituye(marco, TodoEl(marco), texto);
}

void AgregaParrafo(Nodo& forma, const std::string& texto, int nivel) {
    Nodo& marco = forma.Hijo("TextFrame");
    Sustituye(marco, {TodoEl(marco).Fin(), 0}, TextoDe(forma).empty() ? texto : "\r" + texto);
    (*ParrafosDe(marco).back())["_nivel"] = nivel;
}

void DefineTexto(Modelo& modelo) {
    DefineParrafos(modelo);
    DefineRango(modelo);
    DefineWordArt(modelo);
    DefineTexto2(modelo);
    modelo["TextFrame"]
        .Propiedades(
            {{"VerticalAnchor", msoAnchorTop}, {"Orientation", msoTextOrientationHorizontal}})
        .Hijo("_fuente", "Font")
        .Hijo("_parrafos", "_Parrafos")
        .Hijo("_acciones", "_Acciones")
        .Calculada("TextRange", [](Nodo& marco) { return Rango(marco, TodoEl(marco)); });
    modelo["TextFrame2"].Hijo("Column", "TextColumn2").Calculada("TextRange", [](Nodo& marco2) {
        Nodo& marco = marco2.Padre().Hijo("TextFrame");
        const auto rango = marco.Vista("TextRange2");
        PonTramo(*rango, TodoEl(marco));
        return rango->Ref();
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
            forma.Hijo("TextFrame").Hijo("_fuente").Describe(fuente);
        });
}

}  // namespace velmora::office::powerpoint
