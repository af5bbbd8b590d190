// The two floating displays: the time left and the item counters.
#pragma once

#include <string>
#include <vector>

#include "core/formulario.h"
#include "engine/recorrido.h"

namespace velmora {

// A shaped, topmost window that spells numbers with digit pictures.
class Marcador : public Formulario {
public:
    void Alterna();  // Shows or hides it.

protected:
    struct Digito {
        std::string control;
        int izquierda;  // In twips.
    };
    struct Caratula {
        std::string imagen;  // Its digits are this name with "_0" to "_9".
        Rectangulo area;
        Rectangulo digito;  // The size and the top of them all.
        std::vector<Digito> digitos;
        bool arrastraPorLosDigitos = false;
    };

    Marcador(Contexto& ctx, std::string nombre, Caratula caratula);

    DisenoDeVentana Disena() override;
    Control Figura(const Digito& lugar, const std::string& figura) const;
    void Indica(const std::string& cifras);  // One for each digit, in order.

private:
    void AlCargar() override;
    void AlCerrar(MotivoDeCierre) override {}

    const Caratula caratula_;
    std::string cifras_;
};

class FrmReloj : public Marcador {
public:
    explicit FrmReloj(Contexto& ctx);
    void Marca(int minutos, int segundos);

private:
    DisenoDeVentana Disena() override;
};

class FrmEjercicios : public Marcador {
public:
    explicit FrmEjercicios(Contexto& ctx);
    void Marca(const Conteo& conteo);
};

}  // namespace velmora
