// The registry in memory. A call that is made to fail answers "access denied".
#pragma once

#include <map>

#include "platform/registro.h"
#include "tests/fakes/averias.h"

namespace velmora {

class RegistroFalso : public Registro {
public:
    explicit RegistroFalso(const Averias& averias) : averias_(averias) {}

    std::optional<DatoDeRegistro> Lee(const Clave& clave, const std::string& nombre) override;
    std::vector<std::string> Subclaves(const Clave& clave) override;
    int CreaClave(const Clave& clave) override;
    int Escribe(const Clave& clave, const std::string& nombre, const DatoDeRegistro& dato) override;
    int BorraValor(const Clave& clave, const std::string& nombre) override;
    int BorraClave(const Clave& clave) override;

    // Under HKEY_CURRENT_USER.
    void Pon(const std::string& ruta, const std::string& nombre, const Valor& textoOEntero);
    Valor ValorDe(const std::string& ruta, const std::string& nombre);  // Empty if absent.
    bool Existe(const std::string& ruta) const;
    int CuentaValores(const std::string& ruta) const;  // Its sub-keys' too.

private:
    bool Falla(const std::string& llamada, const Clave& clave) const;
    std::vector<std::string> Hijas(const std::string& ubicacion) const;

    const Averias& averias_;
    std::map<std::string, std::map<std::string, DatoDeRegistro>> claves_;  // All in upper case.
};

}  // namespace velmora
