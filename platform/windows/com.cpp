#include "platform/windows/com.h"

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

constexpr HRESULT kErroresDeVisualBasic = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 0);

int NumeroDe(HRESULT resultado) {
    if (HRESULT_FACILITY(resultado) == FACILITY_CONTROL) return HRESULT_CODE(resultado);
    if (HRESULT_FACILITY(resultado) == FACILITY_WIN32) {
        switch (HRESULT_CODE(resultado)) {
            case RPC_S_SERVER_UNAVAILABLE:
            case RPC_S_CALL_FAILED:
            case RPC_S_CALL_FAILED_DNE:
            case RPC_S_UNKNOWN_IF: return kServidorCaido;
        }
    }
    switch (resultado) {
        case DISP_E_OVERFLOW: return kDesbordamiento;
        case DISP_E_BADINDEX: return kIndiceFueraDeIntervalo;
        case DISP_E_TYPEMISMATCH:
        case E_NOINTERFACE: return kTiposNoCoinciden;
        case DISP_E_UNKNOWNNAME:
        case DISP_E_MEMBERNOTFOUND: return kMiembroInexistente;
        case DISP_E_PARAMNOTFOUND: return kArgumentoDesconocido;
        case DISP_E_PARAMNOTOPTIONAL: return kArgumentoObligatorio;
        case DISP_E_BADPARAMCOUNT: return kArgumentosIncorrectos;
        case CO_E_OBJNOTCONNECTED:
        case RPC_E_DISCONNECTED:
        case RPC_E_SERVER_DIED:
        case RPC_E_SERVER_DIED_DNE: return kServidorCaido;
        default: return resultado;
    }
}

Variant ArregloNuevo(VARTYPE tipo, std::vector<SAFEARRAYBOUND> limites) {
    Variant variant;
    variant.parray = SafeArrayCreate(tipo, static_cast<UINT>(limites.size()), limites.data());
    if (!variant.parray) throw ErrorDeCom(E_OUTOFMEMORY);
    variant.vt = VT_ARRAY | tipo;
    return variant;
}

SAFEARRAYBOUND Limite(size_t elementos) { return {static_cast<ULONG>(elementos), 0}; }

bool EsTabla(const Matriz& matriz) {
    return !matriz.empty() && std::ranges::all_of(matriz, [&](const Valor& fila) {
        return fila.Es<Matriz>() && fila.Como<Matriz>().size() == matriz[0].Como<Matriz>().size();
    });
}

Variant Convertido(const VARIANT& original, VARTYPE tipo) {
    Variant variant;
    Comprueba(VariantChangeTypeEx(&variant, const_cast<VARIANT*>(&original), kIdioma, 0, tipo));
    return variant;
}

}  // namespace

Bstr ABstr(const std::string& texto) {
    const std::wstring ancho = Ancho(texto);
    Bstr bstr(SysAllocStringLen(ancho.data(), static_cast<UINT>(ancho.size())));
    if (!bstr) throw ErrorDeCom(E_OUTOFMEMORY);
    return bstr;
}

std::string DeBstr(BSTR texto) { return texto ? Estrecho({texto, SysStringLen(texto)}) : ""; }

VARIANT Variant::Suelta() {
    const VARIANT suelto = *this;
    VariantInit(this);
    return suelto;
}

Error ErrorDeCom(HRESULT resultado) {
    const int numero = NumeroDe(resultado);
    if (numero >= 0) return Error(numero);
    return Error(numero, "Error de automatización. " + TextoDeWindows(resultado));
}

void Comprueba(HRESULT resultado) {
    if (FAILED(resultado)) throw ErrorDeCom(resultado);
}

HRESULT AResultado(int numeroDeError) {
    return numeroDeError < 0 ? numeroDeError : kErroresDeVisualBasic | LOWORD(numeroDeError);
}

Variant Conversor::AVariant(const Valor& valor) const {
    if (valor.Es<Matriz>()) return AArreglo(valor.Como<Matriz>());
    if (valor.Es<Binario>()) {
        const std::string& bytes = valor.Como<Binario>().bytes;
        Variant arreglo = ArregloNuevo(VT_UI1, {Limite(bytes.size())});
        std::ranges::copy(bytes, static_cast<char*>(arreglo.parray->pvData));
        return arreglo;
    }

    Variant v;
    const auto pon = [&](VARTYPE tipo, auto& campo, auto contenido) {
        campo = contenido;
        v.vt = tipo;
    };
    if (valor.Es<Nulo>()) v.vt = VT_NULL;
    if (valor.Es<Omitido>()) pon(VT_ERROR, v.scode, DISP_E_PARAMNOTFOUND);
    if (valor.Es<bool>()) pon(VT_BOOL, v.boolVal, valor.Logico() ? VARIANT_TRUE : VARIANT_FALSE);
    if (valor.Es<int>()) pon(VT_I4, v.lVal, valor.Como<int>());
    if (valor.Es<float>()) pon(VT_R4, v.fltVal, valor.Como<float>());
    if (valor.Es<double>()) pon(VT_R8, v.dblVal, valor.Como<double>());
    if (valor.Es<Fecha>()) pon(VT_DATE, v.date, valor.Como<Fecha>().Serie());
    if (valor.Es<std::string>()) pon(VT_BSTR, v.bstrVal, ABstr(valor.Texto()).release());
    if (valor.Es<ErrorDeCelda>()) {
        pon(VT_ERROR, v.scode, AResultado(valor.Como<ErrorDeCelda>().codigo));
    }
    if (valor.Es<Objeto>()) {
        const Objeto& objeto = valor.Como<Objeto>();
        pon(VT_DISPATCH, v.pdispVal, objeto.EsNada() ? nullptr : Exporta(objeto).release());
    }
    return v;
}

// In an array's memory the first index, the row, is the one that varies fastest.
Variant Conversor::AArreglo(const Matriz& matriz) const {
    const bool tabla = EsTabla(matriz);
    const size_t columnas = tabla ? matriz[0].Como<Matriz>().size() : 1;
    std::vector<SAFEARRAYBOUND> limites = {Limite(matriz.size())};
    if (tabla) limites.push_back(Limite(columnas));

    Variant arreglo = ArregloNuevo(VT_VARIANT, limites);
    auto* celda = static_cast<VARIANT*>(arreglo.parray->pvData);
    for (size_t columna = 0; columna < columnas; ++columna) {
        for (const Valor& fila : matriz) {
            *celda++ = AVariant(tabla ? fila.Como<Matriz>()[columna] : fila).Suelta();
        }
    }
    return arreglo;
}

Valor Conversor::DeVariant(const VARIANT& v) const {
    if (v.vt == (VT_BYREF | VT_VARIANT)) return DeVariant(*v.pvarVal);
    if (v.vt & VT_BYREF) {
        Variant copia;
        Comprueba(VariantCopyInd(&copia, const_cast<VARIANT*>(&v)));
        return DeVariant(copia);
    }
    if (v.vt & VT_ARRAY) return v.parray ? DeArreglo(*v.parray, v.vt & VT_TYPEMASK) : Matriz{};
    switch (v.vt) {
        case VT_EMPTY: return {};
        case VT_NULL: return Nulo{};
        case VT_BOOL: return v.boolVal != VARIANT_FALSE;
        case VT_I1:
        case VT_I2:
        case VT_I4:
        case VT_INT:
        case VT_UI1:
        case VT_UI2: return Convertido(v, VT_I4).lVal;
        case VT_R4: return v.fltVal;
        case VT_DATE: return Fecha::DeSerie(v.date);
        case VT_BSTR: return DeBstr(v.bstrVal);
        case VT_DISPATCH:
        case VT_UNKNOWN: return v.punkVal ? Importa(*v.punkVal) : Objeto();
        case VT_ERROR:
            if (v.scode == DISP_E_PARAMNOTFOUND) return Omitido{};
            return ErrorDeCelda{HRESULT_CODE(v.scode)};
        default: return Convertido(v, VT_R8).dblVal;  // Currency too, as Excel gives for money.
    }
}

Valor Conversor::DeArreglo(SAFEARRAY& arreglo, VARTYPE tipo) const {
    if (arreglo.cDims != 1 && arreglo.cDims != 2) throw Error(kTiposNoCoinciden);
    const size_t filas = arreglo.rgsabound[arreglo.cDims - 1].cElements;  // Stored in reverse.
    auto* const datos = static_cast<char*>(arreglo.pvData);
    if (arreglo.cDims == 1 && tipo == VT_UI1) return Binario{{datos, datos + filas}};

    const auto elemento = [&](size_t indice) {
        VARIANT referencia;
        referencia.vt = VT_BYREF | tipo;
        referencia.byref = datos + indice * arreglo.cbElements;
        return DeVariant(referencia);
    };
    const auto filaEntera = [&](size_t fila) {
        Matriz celdas;
        for (size_t columna = 0; columna < arreglo.rgsabound[0].cElements; ++columna) {
            celdas.push_back(elemento(columna * filas + fila));
        }
        return Valor(std::move(celdas));
    };
    Matriz matriz;
    for (size_t fila = 0; fila < filas; ++fila) {
        matriz.push_back(arreglo.cDims == 1 ? elemento(fila) : filaEntera(fila));
    }
    return matriz;
}

Apartamento::Apartamento() { Comprueba(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }

Apartamento::~Apartamento() { CoUninitialize(); }

}  // namespace velmora
