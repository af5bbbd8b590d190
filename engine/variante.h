// What the one item engine needs to know about Excel, Word or PowerPoint.
#pragma once

#include <string>

#include "core/eventos.h"

namespace velmora {

constexpr char kModuloDelMotor[] = "FrmMotordeReactivos";
constexpr int kAltoDeFranja = 120;

Reporte EnSilencio(const std::string& procedimiento);  // To the log alone.

// Protege with a message box, for a step that the exam's end may cut short by taking Office away:
// that error is only logged. False if the step failed or the exam is over.
bool ProtegeEnExamen(Contexto& ctx, const std::string& procedimiento, const Accion& paso);

// A drawn item: its row of table Preg.
struct Reactivo {
    int ID = 0;
    int No = 0;
    int Incisos = 0;
    std::string Archivo;
    int Recurso = 0;    // The shared scenario of a Word item from 100 on.
    std::string QUEST;  // The task text.
};

// The small ways in which the three item loops differ.
struct Costumbres {
    std::string mensajeSinResolver;  // For a sub-item that shows no trace of the task.
    bool enviaSegundosAlIniciar = false;
    bool descubreAlIniciar = true;  // Otherwise the cover stays until the first item is ready.
    bool cubreAlEvaluar = true;
    bool descubreTrasEvaluar = true;  // Otherwise the cover leaves by its own timer.
    bool cierraAlReiniciar = false;   // Otherwise Office is ended with the document open.
};

// The engine runs each of these under its own name and reports its errors.
class Variante {
public:
    Variante(Contexto& ctx, Costumbres costumbres);
    Variante(const Variante&) = delete;
    Variante& operator=(const Variante&) = delete;
    virtual ~Variante() = default;

    // Opens and prepares the item's document in the running Office. May correct the task text.
    virtual void AbreEscenario(Reactivo& reactivo) = 0;

    // Whether the candidate's document is there to be graded.
    virtual bool ValidaEscenario(Reactivo& /*reactivo*/) { return true; }

    // Puts back what the item let the candidate change outside the work folder. Runs whenever an
    // item is left, graded or not, before Office is ended; Office may already be gone.
    virtual void DejaReactivo() {}

    virtual void CierraEscenario() = 0;  // Closes the documents without saving.

    virtual void TerminaExamen() {}  // After Office has been ended for the last time.

    const Costumbres costumbres;

protected:
    Objeto& App() { return ctx_.AppOffice; }

    // Over the whole screen but the strip.
    void ColocaVentanaOffice(IdVentana ventana, int x = 0);
    // Takes away its minimise and maximise boxes and most of its system menu.
    void DeshabilitaVentanaOffice(IdVentana ventana);
    // Keeps Office from offering the documents of the instance that was ended.
    void NoRecovery();
    // Closes `documentoActivo` ("ActiveWorkbook") while there is a window, and quits.
    void CierraTodoYSale(const std::string& documentoActivo);

    Contexto& ctx_;
};

Rectangulo AreaDeOffice(const Estacion& estacion);

}  // namespace velmora
