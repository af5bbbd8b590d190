// Automation across a real process boundary. Started by COM, this same program is the server.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include <utility>

#include "platform/formato.h"
#include "platform/llamada.h"
#include "platform/texto.h"
#include "platform/windows/automatizacion.h"
#include "platform/windows/servicios.h"
#include "platform/windows/servidor_com.h"
#include "tests/fakes/registro_falso.h"

namespace velmora {
namespace {

const ClaseCom kClase{
    "Velmora.Eco", {0x0c7d4e90, 0x2b1f, 0x4e6a, {0x91, 0x3c, 0x7f, 0x05, 0xd2, 0x68, 0xbe, 0x44}}};

class Eco : public Despachador {
public:
    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        const Llamada llamada({"A", "B", "C"}, argumentos);
        if (miembro.empty() && argumentos.empty()) return guardado_;
        if (miembro.empty()) return Formato("Elemento {}", llamada["A"]);
        if (miembro == "Eco") return llamada["A"];
        if (miembro == "Une") {
            return Formato("{}{}{}", llamada.O("A", "-"), llamada.O("B", "-"), llamada.O("C", "-"));
        }
        if (miembro == "Hijo" && !argumentos.empty()) throw Error(DISP_E_BADPARAMCOUNT);
        if (miembro == "Hijo") return Objeto(std::make_shared<Eco>());
        if (miembro == "Falla") throw Error(llamada["A"], "Qué pena");
        if (miembro == "Ocupado" && ++negativas_ <= llamada["A"]) throw Error(llamada["B"]);
        if (miembro == "Ocupado") return negativas_;
        if (miembro == "Muere") TerminateProcess(GetCurrentProcess(), 0);
        throw Error(kMiembroInexistente);
    }

    void Escribe(const std::string& miembro, const Argumentos& indices,
                 const Valor& valor) override {
        guardado_ = Formato("{}({}) = {}", miembro, Lee("Une", indices), valor);
    }

    Matriz Elementos() override { return {1, "dos", Lee("Hijo", {})}; }

private:
    Valor guardado_;
    int negativas_ = 0;
};

struct Cliente {
    ~Cliente() {
        Intenta([&] { eco("Muere"); });
    }

    template <class... A>
    Error Fallo(const char* miembro, const A&... argumentos) {
        return Intenta([&] { eco(miembro, argumentos...); }).value_or(Error(0));
    }

    const std::unique_ptr<Automatizacion> com = CreaAutomatizacion();
    const Objeto eco = com->Crea(kClase.progId);
};

// The type and the content, at every depth.
std::string Retrato(const Valor& valor) {
    std::string retrato = Formato("<{}>", valor.Crudo().index());
    if (valor.Es<Matriz>()) {
        for (const Valor& elemento : valor.Elementos()) retrato += Retrato(elemento) + ",";
        return retrato + ";";
    }
    if (valor.Es<Binario>()) return retrato + valor.Como<Binario>().bytes;
    if (valor.Es<ErrorDeCelda>())
        return Formato("{}{}", retrato, valor.Como<ErrorDeCelda>().codigo);
    if (valor.Es<Objeto>()) return Formato("{}{}", retrato, valor.ComoObjeto().EsNada());
    return Formato("{}{}", retrato, valor);
}

TEST_CASE_FIXTURE(Cliente, "every kind of value crosses and comes back") {
    const std::string conCero("añ\0€", 7);
    const Matriz tabla = {Matriz{1, "b", 3.5}, Matriz{true, Nulo(), ErrorDeCelda{2042}}};
    const Matriz desigual = {Matriz{1}, Matriz{2, 3}};
    for (const Valor& valor : Matriz{Valor(), Nulo(), false, -4142, 85.05f, 0.1, "", conCero,
                                     Fecha{2013, 9, 19, 10, 15, 2}, ErrorDeCelda{2007},
                                     Binario{conCero}, Objeto(), Matriz(), tabla, desigual}) {
        CHECK(Retrato(eco("Eco", valor)) == Retrato(valor));
    }
}

TEST_CASE_FIXTURE(Cliente, "arguments arrive in order, by name or left out") {
    CHECK(eco("Une", 1, 2, 3).Texto() == "123");
    CHECK(eco("Une", 1, Omitido(), 3).Texto() == "1-3");
    CHECK(eco("Une", 1, Arg("C", 3), Arg("B", 2)).Texto() == "123");
    eco.Destino().Escribe("Celda", {1, Arg("C", 3)}, "x");
    CHECK(Valor(eco).Texto() == "Celda(1-3) = x");
}

TEST_CASE_FIXTURE(Cliente, "objects are passed, walked and numbered each on its own") {
    const Objeto hijo = eco("Hijo");
    hijo.Pon("Nombre", "Ana");
    CHECK(eco("Eco", hijo).Texto() == "Nombre(---) = Ana");
    CHECK(hijo("Eco", 7).Entero() == 7);
    const Matriz elementos = eco.Elementos();
    REQUIRE(elementos.size() == 3);
    CHECK(elementos[2]("Eco", elementos[1]).Texto() == "dos");
}

TEST_CASE_FIXTURE(Cliente, "errors keep Visual Basic's numbers") {
    CHECK(Fallo("Falla", 1004).Numero() == 1004);
    CHECK(Fallo("Falla", 1004).what() == std::string("Qué pena"));
    CHECK(Fallo("Falla", DISP_E_BADINDEX).Numero() == kIndiceFueraDeIntervalo);
    CHECK(Fallo("Falla", E_FAIL).Numero() == E_FAIL);
    CHECK(Fallo("Nada").Numero() == kMiembroInexistente);
    CHECK(Intenta([&] { com->Crea("No.Existe"); })->Numero() == kNoSePuedeCrear);
    CHECK(Fallo("Muere").Numero() == kServidorCaido);
    CHECK(Fallo("Eco", 1).Numero() == kServidorCaido);
}

TEST_CASE_FIXTURE(Cliente, "a busy server is retried, but not for ever") {
    constexpr int kEditandoUnaCelda = 0xC472;
    CHECK(eco("Ocupado", 2, kEditandoUnaCelda).Entero() == 3);
    CHECK(eco("Ocupado", 5, RPC_E_CALL_REJECTED).Entero() == 6);
    com->ConfiguraEspera({.limiteMs = 300, .textoOcupado = "Espere"});
    const Error error = Fallo("Ocupado", 1000, kEditandoUnaCelda);
    CHECK(error.Numero() == kEditandoUnaCelda);
    CHECK(error.what() == std::string("Espere"));
}

// The scripting runtime is driven by a type library, as Office is, and shares no code with us.
TEST_CASE("a server written by others understands the calls") {
    const auto com = CreaAutomatizacion();
    const Objeto diccionario = com->Crea("Scripting.Dictionary");
    diccionario("Add", "a", 1);
    diccionario.Pon("Item", "b", 2);
    CHECK(Retrato(diccionario("Items")) == Retrato(Matriz{1, 2}));
    CHECK(Retrato(diccionario.Elementos()) == Retrato(Matriz{"a", "b"}));
    CHECK(Intenta([&] { diccionario("Nada"); })->Numero() == kMiembroInexistente);
    CHECK(Intenta([&] { diccionario("Add", Arg("Nada", 1)); })->Numero() == kArgumentoDesconocido);

    const Objeto archivos = com->Crea("Scripting.FileSystemObject");
    CHECK(archivos("BuildPath", Arg("Name", "b"), Arg("Path", "a")).Texto() == "a\\b");
}

TEST_CASE_FIXTURE(Cliente, "arguments that a property refuses go to the collection it gives") {
    CHECK(eco("Hijo", "Ventas").Texto() == "Elemento Ventas");
}

TEST_CASE("without administrator rights a class is registered for the user") {
    const Averias averias{[primera = true](const std::string&) mutable {
        if (std::exchange(primera, false)) throw Error(kPermisoDenegado);
    }};
    RegistroFalso registro(averias);
    REQUIRE(RegistraClase(registro, kClase, Servidor::Biblioteca, "a.dll") == kRegistroCorrecto);
    const Clave progId{Raiz::UsuarioActual, R"(Software\Classes\Velmora.Eco\CLSID)"};
    CHECK(registro.Lee(progId, "").has_value());
    RetiraClase(registro, kClase);
    CHECK(!registro.Lee(progId, "").has_value());
}

}  // namespace
}  // namespace velmora

int main(int cuantos, char** argumentos) {
    using namespace velmora;
    if (cuantos > 1 && Contiene(argumentos[1], "Embedding")) {
        const Apartamento apartamento;
        SirveUnaVez(kClase, [] { return Objeto(std::make_shared<Eco>()); });
        return 0;
    }
    RegistraClase(*CreaRegistro(), kClase, Servidor::Programa, RutaDelModulo());
    return doctest::Context(cuantos, argumentos).run();
}
