// Efectos de texto: a Font's colour, fill, outline, shadow, reflection, glow and 3-D, with the
// drawing classes that shapes have. Word keeps each effect of a run as one element, so a layer
// holds an effect whole, under the member's name, and the layers above it hide it whole.
#include <algorithm>

#include "engine/constantes_office.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

struct Efecto {
    std::string miembro;
    std::string clase;
    std::string Clave() const { return "_" + miembro; }
};

const Efecto kEfectos[] = {{"Fill", "FillFormat"},       {"Glow", "GlowFormat"},
                           {"Line", "LineFormat"},       {"Reflection", "ReflectionFormat"},
                           {"TextColor", "ColorFormat"}, {"TextShadow", "ShadowFormat"},
                           {"ThreeD", "ThreeDFormat"}};

// From an effect to what lies inside it, such as its colour or a gradient's stop.
struct Paso {
    std::string miembro;
    Argumentos argumentos;
};

// The colour of the text itself: TextColor, and the fore colour of a solid fill.
Nodo* ColorDelTexto(Nodo& efecto) {
    if (efecto.clase().nombre == "ColorFormat") return &efecto;
    const bool solido = efecto.clase().nombre == "FillFormat" && efecto["Type"] == msoFillSolid &&
                        efecto["Visible"] == msoTrue;
    return solido ? &efecto.Hijo("ForeColor") : nullptr;
}

// Font.Color may have changed since: then the theme colour that gave the old one is gone too.
void SigueAlTexto(Nodo& color, const Valor& rgb) {
    if (color["RGB"] == rgb) return;
    color.Olvida("ObjectThemeColor");
    color.Olvida("TintAndShade");
    color["RGB"] = rgb;
}

// An effect of a Font as one object over the pieces of text that the Font covers. Each piece's
// effect is built afresh from its layers, and what changes it is kept in the piece's own layer.
class EfectoDeTexto : public Despachador {
public:
    EfectoDeTexto(std::shared_ptr<Nodo> fuente, Efecto efecto, std::vector<Paso> camino = {})
        : fuente_(std::move(fuente)), efecto_(std::move(efecto)), camino_(std::move(camino)) {}

    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        Matriz leidos;
        for (const Capas& capas : CapasDeFuente(fuente_->Padre())) {
            const auto efecto = Efectivo(capas);
            leidos.push_back(Dentro(*efecto).Destino().Lee(miembro, argumentos));
        }
        const Valor& primero = leidos.front();
        if (primero.Es<Objeto>()) return Mas({miembro, argumentos});
        // Only a method, such as Solid, gives nothing back: it is done again on the text itself.
        if (primero.Es<Vacio>()) {
            Cambia([&](Despachador& destino) { destino.Lee(miembro, argumentos); });
            return {};
        }
        const bool uniforme =
            std::ranges::all_of(leidos, [&](const Valor& v) { return v == primero; });
        return uniforme ? primero : Indefinido(primero);
    }

    void Escribe(const std::string& miembro, const Argumentos& indices,
                 const Valor& valor) override {
        Cambia([&](Despachador& destino) { destino.Escribe(miembro, indices, valor); });
    }

    Matriz Elementos() override {
        const auto efecto = Efectivo(CapasDeFuente(fuente_->Padre()).front());
        const int cuantos = std::ssize(Dentro(*efecto).Destino().Elementos());
        Matriz elementos;
        for (int i = 1; i <= cuantos; ++i) elementos.emplace_back(Mas({"Item", {i}}));
        return elementos;
    }

private:
    std::shared_ptr<Nodo> Efectivo(const Capas& capas) const {
        auto efecto = fuente_->Vista(efecto_.clase);
        const auto propia =
            std::ranges::find_if(capas, [&](Nodo* capa) { return capa->Tiene(efecto_.Clave()); });
        if (propia != capas.end()) {
            efecto->Restaura((**propia)[efecto_.Clave()]);
        } else if (efecto_.clase == "LineFormat") {
            (*efecto)["Visible"] = msoFalse;  // Text has no outline until it is given one.
        }
        if (Nodo* color = ColorDelTexto(*efecto)) SigueAlTexto(*color, Resuelve(capas, "Color"));
        return efecto;
    }

    Objeto Dentro(Nodo& efecto) const {
        Objeto objeto = efecto.Ref();
        for (const auto& [miembro, argumentos] : camino_) {
            objeto = objeto.Destino().Lee(miembro, argumentos).ComoObjeto();
        }
        return objeto;
    }

    Objeto Mas(Paso paso) const {
        std::vector<Paso> camino = camino_;
        camino.push_back(std::move(paso));
        return Objeto(std::make_shared<EfectoDeTexto>(fuente_, efecto_, std::move(camino)));
    }

    void Cambia(const std::function<void(Despachador&)>& cambio) const {
        for (const Capas& capas : CapasPropiasDeFuente(fuente_->Padre())) {
            const auto efecto = Efectivo(capas);
            cambio(Dentro(*efecto).Destino());
            Nodo& propia = *capas.front();
            propia[efecto_.Clave()] = efecto->Serializa();
            Nodo* color = ColorDelTexto(*efecto);
            if (color && (*color)["RGB"] != Resuelve(capas, "Color")) {
                Aplica(propia, "Color", (*color)["RGB"]);
            }
        }
    }

    std::shared_ptr<Nodo> fuente_;
    Efecto efecto_;
    std::vector<Paso> camino_;
};

}  // namespace

void QuitaEfectos(Nodo& capa) {
    for (const Efecto& efecto : kEfectos) capa.Olvida(efecto.Clave());
}

void DefineEfectosDeTexto(Modelo& modelo) {
    for (const Efecto& efecto : kEfectos) {
        modelo["Font"].Calculada(efecto.miembro, [efecto](Nodo& fuente) {
            return Valor(
                Objeto(std::make_shared<EfectoDeTexto>(fuente.shared_from_this(), efecto)));
        });
    }
}

}  // namespace velmora::office::word
