// What both ends of an automation call share: owners for COM's resources, and a Valor as a VARIANT.
#pragma once

#include <ole2.h>

#include <atomic>
#include <string>

#include "platform/valor.h"
#include "platform/windows/comun.h"

namespace velmora {

// Office reads numbers and formulas by the caller's locale; this is the one its macros run in.
constexpr LCID kIdioma = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

struct SueltaInterfaz {
    void operator()(IUnknown* interfaz) const { interfaz->Release(); }
};
template <class I>
using Puntero = std::unique_ptr<I, SueltaInterfaz>;

using Bstr = Dueno<BSTR, SysFreeString>;
Bstr ABstr(const std::string& texto);
std::string DeBstr(BSTR texto);

// Adds nothing to the layout, so a vector of them is an array of VARIANT.
struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    Variant(Variant&& otro) noexcept : VARIANT(otro.Suelta()) {}
    ~Variant() { VariantClear(this); }

    VARIANT Suelta();  // The caller becomes the owner.
};

Error ErrorDeCom(HRESULT resultado);
void Comprueba(HRESULT resultado);

template <class I>
Puntero<I> Consulta(IUnknown& objeto) {
    void* interfaz = nullptr;
    Comprueba(objeto.QueryInterface(__uuidof(I), &interfaz));
    return Puntero<I>(static_cast<I*>(interfaz));
}

// The calling end and the serving end differ only in what an object is to them.
class Conversor {
public:
    virtual ~Conversor() = default;

    Variant AVariant(const Valor& valor) const;
    Valor DeVariant(const VARIANT& variant) const;

private:
    virtual Puntero<IDispatch> Exporta(const Objeto& objeto) const = 0;
    virtual Objeto Importa(IUnknown& objeto) const = 0;

    Variant AArreglo(const Matriz& matriz) const;
    Valor DeArreglo(SAFEARRAY& arreglo, VARTYPE tipo) const;
};

// Visual Basic's error numbers travel in the low word of an HRESULT of their own facility.
HRESULT AResultado(int numeroDeError);

// COM on this thread, for as long as it exists.
class Apartamento {
public:
    Apartamento();
    Apartamento(const Apartamento&) = delete;
    Apartamento& operator=(const Apartamento&) = delete;
    ~Apartamento();
};

// IUnknown for an object of one interface. It is born with one reference, which a Puntero takes.
template <class I>
class Implementa : public I {
public:
    virtual ~Implementa() = default;

    HRESULT WINAPI QueryInterface(REFIID iid, void** interfaz) override {
        *interfaz = nullptr;
        if (iid != IID_IUnknown && iid != __uuidof(I)) return E_NOINTERFACE;
        AddRef();
        *interfaz = static_cast<I*>(this);
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++referencias_; }
    ULONG WINAPI Release() override {
        const ULONG quedan = --referencias_;
        if (quedan == 0) delete this;
        return quedan;
    }

private:
    std::atomic<ULONG> referencias_ = 1;  // COM may count from threads of its own.
};

}  // namespace velmora
