#include "core/producto.h"

#include "core/ajustes_compilados.h"
#include "platform/texto.h"

namespace velmora {
namespace {

const AplicacionOffice& AplicacionDe(const ParametrosProducto& producto) {
    for (const AplicacionOffice& aplicacion : AplicacionesOffice) {
        if (aplicacion.Aplicacion == producto.NombreAplicacion) return aplicacion;
    }
    throw Error(kIndiceFueraDeIntervalo);
}

}  // namespace

int ParametrosProducto::CodigoNumerico() const { return Valor(CodigoAplicacion).Entero(); }

std::string ParametrosProducto::ClaveDeOffice() const {
    return R"(Software\Microsoft\Office\14.0\)" + NombreAplicacion;
}

std::string ParametrosProducto::ClaveInstalacion() const {
    return "HKEY_LOCAL_MACHINE\\" + ClaveDeOffice() + "\\InstallRoot";
}

std::string ParametrosProducto::EjecutableOffice() const { return AplicacionDe(*this).Ejecutable; }

std::string ParametrosProducto::ClaseVentanaOffice() const {
    return AplicacionDe(*this).ClaseVentana;
}

std::string ParametrosProducto::ArchivoBaseDatos() const {
    return "MSODB" + NombreAplicacion + ".accdb";
}

bool ParametrosProducto::LeeMacros() const { return NombreAplicacion == "Word"; }

Ajustes LeeAjustes(Registro& registro) {
    const auto sustituye = [&](std::string& ajuste, const std::string& nombre) {
        const auto dato = registro.Lee({Raiz::UsuarioActual, kClaveDeAjustes}, nombre);
        if (!dato || !dato->valor.Es<std::string>()) return;
        if (const std::string texto = Recorta(dato->valor.Texto()); !texto.empty()) ajuste = texto;
    };
    Ajustes ajustes = AjustesCompilados();
    sustituye(ajustes.direccionDePlataforma, "plataforma");
    sustituye(ajustes.dominioDePlataforma, "dominio");
    sustituye(ajustes.correoDeSoporte, "correo");
    sustituye(ajustes.avisoDeDerechos, "derechos");
    sustituye(ajustes.direccionWeb, "web");
    sustituye(ajustes.claveDeEjercicio, "ejercicio");
    if (ajustes.direccionDePlataforma.ends_with('/')) ajustes.direccionDePlataforma.pop_back();
    return ajustes;
}

}  // namespace velmora
