#include "platform/ado.h"

#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

enum DataTypeEnum { adInteger = 3, adDate = 7, adVarWChar = 202 };
constexpr int adParamInput = 1;
constexpr int adCmdText = 1;
constexpr int adStateClosed = 0;

constexpr size_t kInicioDeLaFirma = 4;

Valor CreaParametro(const Objeto& comando, const Valor& valor) {
    const auto crea = [&](DataTypeEnum tipo, int tamano, const Valor& dato) {
        return comando("CreateParameter", "", tipo, adParamInput, tamano, dato);
    };
    if (valor.Es<int>() || valor.Es<Nulo>()) return crea(adInteger, 0, valor);
    if (valor.Es<Fecha>()) return crea(adDate, 0, valor);
    // ADO refuses a text parameter of size 0, even for the empty text.
    const std::string texto = valor.Texto();
    return crea(adVarWChar, std::max(1, static_cast<int>(texto.size())), texto);
}

// A value of a connection string, quoted in OLE DB's way where a semicolon, a quote or a blank at
// either end would otherwise cut it short or change it.
std::string Entrecomilla(const std::string& valor) {
    const bool bordeEnBlanco = !valor.empty() && (valor.front() == ' ' || valor.back() == ' ');
    if (!bordeEnBlanco && valor.find_first_of(";'\"") == std::string::npos) return valor;
    if (!Contiene(valor, "\"")) return '"' + valor + '"';
    if (!Contiene(valor, "'")) return "'" + valor + "'";
    return '"' + Reemplaza(valor, "\"", "\"\"") + '"';
}

Filas LeeFilas(const Objeto& registros) {
    Filas filas;
    for (; !registros("EOF").Logico(); registros("MoveNext")) {
        Fila& fila = filas.emplace_back();
        for (const Valor& campo : registros("Fields").Elementos()) {
            fila.campos.push_back({campo("Name").Texto(), campo("Value")});
        }
    }
    return filas;
}

class Access : public BaseDeDatos {
public:
    Access(Automatizacion& automatizacion, const std::string& cadenaDeConexion)
        : automatizacion_(automatizacion), conexion_(automatizacion.Crea("ADODB.Connection")) {
        conexion_.Pon("ConnectionString", cadenaDeConexion);
        conexion_("Open");
    }

    ~Access() override {
        Intenta([&] { conexion_("Close"); });
    }

    Filas Ejecuta(const std::string& sql, const std::vector<Valor>& parametros) override {
        const Objeto comando = automatizacion_.Crea("ADODB.Command");
        comando.Pon("ActiveConnection", conexion_);
        comando.Pon("CommandType", adCmdText);
        comando.Pon("CommandText", sql);
        for (const Valor& parametro : parametros) {
            comando("Parameters")("Append", CreaParametro(comando, parametro));
        }
        const Objeto registros = comando("Execute");
        // A statement that yields no rows answers with a closed recordset.
        if (registros("State") == adStateClosed) return {};
        Filas filas = LeeFilas(registros);
        registros("Close");
        return filas;
    }

private:
    Automatizacion& automatizacion_;
    const Objeto conexion_;
};

}  // namespace

bool EsBaseDeAccess(const std::string& bytes) {
    const std::string firma = bytes.substr(std::min(kInicioDeLaFirma, bytes.size()), 15);
    return EsUnoDe(firma, {"Standard Jet DB", "Standard ACE DB"});
}

std::unique_ptr<BaseDeDatos> AbreAccess(Automatizacion& automatizacion, const std::string& ruta,
                                        const std::string& clave) {
    return std::make_unique<Access>(
        automatizacion,
        Formato("Provider=Microsoft.ACE.OLEDB.12.0;Data Source={};Jet OLEDB:Database Password={};",
                Entrecomilla(ruta), Entrecomilla(clave)));
}

}  // namespace velmora
