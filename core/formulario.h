// The base of every window. A form lasts as long as the program; its window exists from Carga to
// Descarga, and each load starts from the design again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/contexto.h"
#include "core/diseno.h"

namespace velmora {

class Formulario {
public:
    Formulario(Contexto& ctx, std::string nombre);
    Formulario(const Formulario&) = delete;
    Formulario& operator=(const Formulario&) = delete;
    virtual ~Formulario() = default;

    void Carga();
    void Muestra();  // Loads it first if need be.
    void Oculta();
    void Descarga(MotivoDeCierre motivo = MotivoDeCierre::Codigo);

    bool Cargado() const { return ventana_ != nullptr; }
    bool Visible() const { return Cargado() && ventana_->Visible(); }

protected:
    virtual DisenoDeVentana Disena() = 0;  // Its name and its close handler are filled in here.
    virtual void AlCargar() {}             // Runs as the handler "Form_Load".
    virtual void AlCerrar(MotivoDeCierre motivo);  // RegistraSalida, unless overridden.
    // A close asked from outside the program: by the user, the task manager or Windows.
    virtual void AlPedirCierre(MotivoDeCierre motivo) { Descarga(motivo); }

    // An event handler: it stores its name, and its errors are reported under this form's.
    Accion Manejador(const std::string& procedimiento, Accion cuerpo, bool mostrar = true);

    Rectangulo Centrado(Tamano tamano) const;

    // A handler may outlive the window: once it is unloaded, changes to it do nothing.
    void Coloca(const Rectangulo& area);
    void AplicaColorTransparente(Color clave);
    void Enfoca(const std::string& control);
    void Cambia(const std::string& control, const std::function<void(Control&)>& cambio);
    void PonTexto(const std::string& control, const std::string& texto);
    void PonImagen(const std::string& control, const std::string& imagen);
    void PonVisible(const std::string& control, bool visible);
    Control Lee(const std::string& control) const;  // Error 91 once it is unloaded.

    Contexto& ctx_;
    const std::string nombre_;

private:
    std::unique_ptr<Ventana> ventana_;
    bool cerrando_ = false;
};

}  // namespace velmora
