// A candidate's desk: the real engine, already past the login, on the fake workstation with the
// Office stand-in.
//
//     Mesa mesa("calcprobe", {4});
//     mesa.Inicia();
//     mesa.Resuelve();
//     CHECK(mesa.Evalua() == Mensajes{""});
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/cubierta.h"
#include "engine/motor.h"
#include "tests/instalacion.h"

namespace velmora {

using Mensajes = std::vector<std::string>;  // One per sub-item; "" is Correcto.

class Mesa {
public:
    // `ajustes` are the settings that the program finds in the registry.
    explicit Mesa(Banco elegido, const std::map<std::string, std::string>& ajustes = {});
    Mesa(const std::string& programa, const std::vector<int>& ids);
    ~Mesa() {
        ctx.retiraCubierta = [] {};
    }

    void Inicia();  // Draws the items and opens the first.

    const Ficha& Actual();
    Valor Actua(const std::string& sentencias) { return office.Actua(sentencias); }
    void Resuelve() { Actua(Actual().solucion); }
    void Pulsa(const std::string& boton);  // Of the strip; any question is answered "Sí".
    Mensajes Evalua();                     // What the press stored.

    Filas Renglones();                // Table Res.
    std::string ErroresEnBitacora();  // The log without its ordinary events.

    const Banco banco;
    EquipoFalso equipo;
    OfficeSimulado office;
    Contexto ctx;

    Accion alCalificar = [] {};  // Runs as a rule begins.
    int llamadasDeLaRegla = 0;
    int resultadosMostrados = 0;

private:
    Reglas ReglasObservadas();

    Bloqueo bloqueo_;
    std::unique_ptr<Variante> variante_;
    FrmSponsorScreen cubierta_;
    FrmMotordeReactivos motor_;
};

}  // namespace velmora
