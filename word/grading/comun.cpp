#include "word/grading/comun.h"

#include <cmath>

#include "word/constantes.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

Veredicto JuzgaEstilo(const Objeto& documento, const EstiloRapido& pedido) {
    Objeto estilo;
    if (const auto error = Intenta([&] { estilo = documento("Styles", pedido.nombre); })) {
        if (error->Numero() != kElementoInexistente) throw *error;
        return NoResuelto();
    }
    if (estilo("Type") != wdStyleTypeParagraph) return Falla("El tipo del estilo no es Lista. ");
    const std::string descripcion = estilo("Description");
    if (!Contiene(Mayusculas(descripcion), "ESTILO RÁPIDO")) {
        return Falla("El estilo '{}' no corresponde con un 'estilo rápido'", pedido.nombre);
    }
    if (pedido.tieneElFormato(descripcion)) return Resuelto();
    return Falla("El formato del estilo agregado no corresponde con el formato solicitado");
}

}  // namespace

bool CasiIgual(double puntos, double esperados) { return std::abs(puntos - esperados) < 0.01; }

Veredicto DocumentoAlterado() {
    return Falla("Los cambios realizados al documento no permiten evaluar este inciso. ");
}

float EnCentimetros(double puntos) { return static_cast<float>(puntos / 28.35); }

void CierraYBorra(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    const std::string ArchivoGuardado = documento("FullName");
    documento("Close", Arg("SaveChanges", false));
    r.BorraDelTrabajo(ArchivoGuardado);
}

std::string SinUltimo(const std::string& texto) { return Izquierda(texto, Largo(texto) - 1); }

Veredicto CreaEstiloRapido(Revision& r, const EstiloRapido& pedido) {
    std::optional<Veredicto> veredicto;
    const auto error = Intenta([&] {
        const Objeto documento = r.App("ActiveDocument");
        veredicto = JuzgaEstilo(documento, pedido);
        if (veredicto->correcto) {
            documento("Styles", pedido.nombre)("Delete");
            r.App("ActiveWindow")("ActivePane").Pon("VerticalPercentScrolled", 0);
        } else {
            documento("Close", Arg("SaveChanges", wdDoNotSaveChanges));
        }
    });
    if (!error) return *veredicto;
    r.Registra(*error);
    const Limpieza limpieza(r, [&] { Word(r).ReiniciaWord(); });
    return veredicto.value_or(FallaPorError(*error));
}

Veredicto ValorDeAutocorreccion(const Objeto& entrada, const std::string& nombre,
                                const std::string& pedido, const std::string& sinAcento) {
    const std::string valor = entrada("Value");
    if (IgualesSinCaja(valor, pedido)) return Resuelto();
    if (IgualesSinCaja(valor, sinAcento)) return Falla("Faltó el acento ({}). ", valor);
    return Falla("El valor del elemento de autocorrección {} ({}) no es el solicitado. ", nombre,
                 valor);
}

Veredicto ResultadoDeFormula(const Objeto& campo, const std::string& esperado) {
    if (campo("Type") != wdFieldExpression) {
        return Falla("El campo que insertó no corresponde a una 'Formula'. ");
    }
    const std::string resultado = campo("Result");
    if (resultado == esperado) return Resuelto();
    return Falla("El resutado ({}) no es correcto. ", resultado);
}

}  // namespace velmora::word
