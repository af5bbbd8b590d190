// A shape's text. Its TextFrame holds the characters, a node per paragraph and one font; a
// TextRange is a view of some of those characters.
#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

constexpr int kVinetaRedonda = 8226;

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

// A date field shows today's date: with its weekday and month in words, or else in figures.
void InsertaFecha(Nodo& rango, const Llamada& llamada) {
    constexpr int ppDateTimeddddMMMMddyyyy = 2;
    const auto dias = Divide("sábado domingo lunes martes miércoles jueves viernes", " ");
    const auto meses = Divide(
        "enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre",
        " ");
    const Fecha hoy = rango.anfitrion().reloj.Ahora();
    const std::string larga = Formato("{}, {} de {} de {}", dias[static_cast<int>(hoy.Serie()) % 7],
                                      ConCeros(hoy.dia, 2), meses[hoy.mes - 1], hoy.anio);
    const bool enLetras = llamada["DateTimeFormat"] == ppDateTimeddddMMMMddyyyy;
    EscribeTexto(rango, enLetras ? larga : rango.anfitrion().sistema.FechaCorta(hoy));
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

Valor FormatoDeParrafos(Nodo& rango) {
    Nodo& marco = MarcoDe(rango);
    const Tramo tramo = TramoDe(rango);
    const int ultimo = ParrafoEn(marco, std::max(tramo.inicio, tramo.Fin() - 1));
    std::vector<Objeto> parrafos;
    for (int i = ParrafoEn(marco, tramo.inicio); i <= ultimo; ++i) {
        parrafos.push_back(ParrafosDe(marco).at(i)->Ref());
    }
    return Conjunto(parrafos, ValorMixto);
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
    const bool deImagen = TemaDe(forma)["_vinetasDeImagen"] && vineta.Padre()["IndentLevel"] == 1;
    return deImagen ? ppBulletPicture : ppBulletUnnumbered;
}

void DefineParrafos(Modelo& modelo) {
    modelo["_Parrafos"].ColeccionDe("ParagraphFormat");
    modelo["ParagraphFormat"].Propiedades({{"IndentLevel", 1}}).Hijo("Bullet", "BulletFormat");
    modelo["BulletFormat"]
        .Propiedades({{"Style", ppBulletArabicPeriod}, {"Character", kVinetaRedonda}})
        .Calculada("Type", TipoDeVineta,
                   [](Nodo& vineta, const Valor& tipo) { vineta["_tipo"] = tipo.Entero(); });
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
        .Delega({"IndentLevel"}, FormatoDeParrafos)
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

// PowerPoint's WordArt is an ordinary shape, and TextEffect another way to its text.
void DefineWordArt(Modelo& modelo) {
    Clase& efecto = modelo["TextEffectFormat"];
    efecto.Delega({"Text"},
                  [](Nodo& nodo) { return nodo.Padre().Ref()("TextFrame")("TextRange"); });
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

void DefineTexto(Modelo& modelo) {
    DefineParrafos(modelo);
    DefineRango(modelo);
    DefineWordArt(modelo);
    modelo["TextFrame"]
        .Propiedades(
            {{"VerticalAnchor", msoAnchorTop}, {"Orientation", msoTextOrientationHorizontal}})
        .Hijo("_fuente", "Font")
        .Hijo("_parrafos", "_Parrafos")
        .Hijo("_acciones", "_Acciones")
        .Calculada("TextRange", [](Nodo& marco) { return Rango(marco, TodoEl(marco)); });
    modelo["TextFrame2"].Hijo("Column", "TextColumn2");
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
