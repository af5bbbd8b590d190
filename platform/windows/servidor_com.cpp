#include "platform/windows/servidor_com.h"

#include <algorithm>

#include "platform/llamada.h"

namespace velmora {
namespace {

// Answered only by this module's own objects, to tell them from a client's.
constexpr IID kIidServido = {
    0x6f1c5b52, 0x0d3e, 0x4a87, {0x9b, 0x41, 0x52, 0xc7, 0xe8, 0x13, 0xaa, 0x60}};

// No exception may cross into COM.
template <class Paso>
HRESULT Responde(EXCEPINFO* excepcion, Paso paso) {
    try {
        return paso();
    } catch (const std::exception& fallo) {
        const auto* error = dynamic_cast<const Error*>(&fallo);
        const HRESULT causa = AResultado(error ? error->Numero() : kErrorInterno);
        if (!excepcion || causa == DISP_E_BADPARAMCOUNT) return causa;
        *excepcion = {.bstrDescription = SysAllocString(Ancho(fallo.what()).c_str()),
                      .scode = causa};
        return DISP_E_EXCEPTION;
    }
}

class ConversorDeServidor : public Conversor {
    Puntero<IDispatch> Exporta(const Objeto& objeto) const override;
    Objeto Importa(IUnknown& objeto) const override;
};

class Recorrido : public Implementa<IEnumVARIANT>, ConversorDeServidor {
public:
    explicit Recorrido(Matriz elementos, size_t posicion = 0)
        : elementos_(std::move(elementos)), posicion_(posicion) {}

    HRESULT WINAPI Next(ULONG pedidos, VARIANT* destino, ULONG* leidos) override {
        return Responde(nullptr, [&] {
            ULONG dados = 0;
            while (dados < pedidos && posicion_ < elementos_.size()) {
                destino[dados++] = AVariant(elementos_[posicion_++]).Suelta();
            }
            if (leidos) *leidos = dados;
            return dados == pedidos ? S_OK : S_FALSE;
        });
    }
    HRESULT WINAPI Skip(ULONG cuantos) override {
        const size_t saltados = std::min<size_t>(cuantos, elementos_.size() - posicion_);
        posicion_ += saltados;
        return saltados == cuantos ? S_OK : S_FALSE;
    }
    HRESULT WINAPI Reset() override {
        posicion_ = 0;
        return S_OK;
    }
    HRESULT WINAPI Clone(IEnumVARIANT** copia) override {
        return Responde(nullptr, [&] {
            *copia = new Recorrido(elementos_, posicion_);
            return S_OK;
        });
    }

private:
    Matriz elementos_;
    size_t posicion_;
};

// A Despachador works by name, so every name asked for gets a number here, and one that is no
// member fails when it is called.
class Servido : public Implementa<IDispatch>, ConversorDeServidor {
public:
    explicit Servido(Objeto servido) : objeto(std::move(servido)) {}

    HRESULT WINAPI QueryInterface(REFIID iid, void** interfaz) override {
        return Implementa::QueryInterface(iid == kIidServido ? IID_IDispatch : iid, interfaz);
    }

    HRESULT WINAPI GetTypeInfoCount(UINT* cuantos) override {
        *cuantos = 0;
        return S_OK;
    }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo** informacion) override {
        *informacion = nullptr;
        return DISP_E_BADINDEX;
    }

    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR* nombres, UINT cuantos, LCID,
                                 DISPID* ids) override {
        return Responde(nullptr, [&] {
            for (UINT i = 0; i < cuantos; ++i) ids[i] = IdDe(Estrecho(nombres[i]));
            return S_OK;
        });
    }

    HRESULT WINAPI Invoke(DISPID id, REFIID, LCID, WORD modo, DISPPARAMS* parametros,
                          VARIANT* resultado, EXCEPINFO* excepcion, UINT*) override {
        return Responde(excepcion, [&] {
            if (modo & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
                return Escribe(id, *parametros);
            }
            Variant valor = id == DISPID_NEWENUM ? Recorre() : Lee(id, *parametros);
            if (resultado) *resultado = valor.Suelta();
            return S_OK;
        });
    }

    const Objeto objeto;

private:
    DISPID IdDe(const std::string& nombre) {
        const auto id = std::ranges::find(nombres_, nombre) - nombres_.begin();
        if (id == std::ssize(nombres_)) nombres_.push_back(nombre);
        return static_cast<DISPID>(id);
    }

    std::string NombreDe(DISPID id) const {
        if (id < 0 || id >= std::ssize(nombres_)) throw Error(kMiembroInexistente);
        return nombres_[id];
    }

    Argumentos ArgumentosDe(const DISPPARAMS& parametros, UINT desde) const {
        Argumentos argumentos;
        for (UINT i = parametros.cArgs; i-- > desde;) {
            const bool nombrado = i < parametros.cNamedArgs;
            argumentos.push_back(Arg(nombrado ? NombreDe(parametros.rgdispidNamedArgs[i]) : "",
                                     DeVariant(parametros.rgvarg[i])));
        }
        return argumentos;
    }

    Variant Lee(DISPID id, const DISPPARAMS& parametros) const {
        return AVariant(objeto.Destino().Lee(NombreDe(id), ArgumentosDe(parametros, 0)));
    }

    HRESULT Escribe(DISPID id, const DISPPARAMS& parametros) const {
        if (parametros.cNamedArgs == 0 || parametros.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) {
            return DISP_E_PARAMNOTFOUND;
        }
        objeto.Destino().Escribe(NombreDe(id), ArgumentosDe(parametros, 1),
                                 DeVariant(parametros.rgvarg[0]));
        return S_OK;
    }

    Variant Recorre() const {
        Variant recorrido;
        recorrido.punkVal = new Recorrido(objeto.Elementos());
        recorrido.vt = VT_UNKNOWN;
        return recorrido;
    }

    Nombres nombres_ = {""};  // By DISPID; 0 is the default member.
};

Puntero<IDispatch> ConversorDeServidor::Exporta(const Objeto& objeto) const {
    return Puntero<IDispatch>(new Servido(objeto));
}

Objeto ConversorDeServidor::Importa(IUnknown& objeto) const {
    void* interfaz = nullptr;
    Comprueba(objeto.QueryInterface(kIidServido, &interfaz));
    const Puntero<IDispatch> servido(static_cast<IDispatch*>(interfaz));
    return static_cast<Servido&>(*servido).objeto;
}

class Fabrica : public Implementa<IClassFactory> {
public:
    explicit Fabrica(std::function<Objeto()> crea) : crea_(std::move(crea)) {}

    HRESULT WINAPI CreateInstance(IUnknown* exterior, REFIID iid, void** interfaz) override {
        *interfaz = nullptr;
        if (exterior) return CLASS_E_NOAGGREGATION;
        return Responde(nullptr, [&] {
            return Puntero<IDispatch>(new Servido(crea_()))->QueryInterface(iid, interfaz);
        });
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

private:
    std::function<Objeto()> crea_;
};

std::string TextoDe(const CLSID& id) {
    wchar_t texto[std::size(L"{00000000-0000-0000-0000-000000000000}")];
    StringFromGUID2(id, texto, std::size(texto));
    return Estrecho(texto);
}

Clave ClaveDeClases(Raiz raiz, const std::string& ruta) {
    return {raiz, R"(Software\Classes\)" + ruta};
}

}  // namespace

Puntero<IClassFactory> CreaFabrica(std::function<Objeto()> crea) {
    return Puntero<IClassFactory>(new Fabrica(std::move(crea)));
}

void SirveUnaVez(const ClaseCom& clase, std::function<Objeto()> crea) {
    DWORD alta = 0;
    Comprueba(CoRegisterClassObject(clase.id, CreaFabrica(std::move(crea)).get(),
                                    CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &alta));
    for (MSG mensaje; GetMessageW(&mensaje, nullptr, 0, 0) > 0;) {
        TranslateMessage(&mensaje);
        DispatchMessageW(&mensaje);
    }
    CoRevokeClassObject(alta);
}

int RegistraClase(Registro& registro, const ClaseCom& clase, Servidor tipo,
                  const std::string& ruta) {
    struct Asiento {
        std::string clave, nombre, valor;
    };
    const std::string id = TextoDe(clase.id);
    const std::string base = R"(CLSID\)" + id;
    std::vector<Asiento> asientos = {{base + R"(\ProgID)", "", clase.progId},
                                     {clase.progId + R"(\CLSID)", "", id}};
    if (tipo == Servidor::Biblioteca) {
        asientos.push_back({base + R"(\InprocServer32)", "", ruta});
        asientos.push_back({base + R"(\InprocServer32)", "ThreadingModel", "Apartment"});
    } else {
        asientos.push_back({base + R"(\LocalServer32)", "", '"' + ruta + '"'});
    }

    const auto registraEn = [&](Raiz raiz) {
        for (const Asiento& asiento : asientos) {
            const Clave clave = ClaveDeClases(raiz, asiento.clave);
            if (const int error = registro.CreaClave(clave)) return error;
            const DatoDeRegistro dato{TipoDeDato::Texto, asiento.valor};
            if (const int error = registro.Escribe(clave, asiento.nombre, dato)) return error;
        }
        return kRegistroCorrecto;
    };
    if (registraEn(Raiz::EquipoLocal) == kRegistroCorrecto) return kRegistroCorrecto;
    return registraEn(Raiz::UsuarioActual);
}

void RetiraClase(Registro& registro, const ClaseCom& clase) {
    for (const Raiz raiz : {Raiz::EquipoLocal, Raiz::UsuarioActual}) {
        registro.BorraArbol(ClaveDeClases(raiz, R"(CLSID\)" + TextoDe(clase.id)));
        registro.BorraArbol(ClaveDeClases(raiz, clase.progId));
    }
}

}  // namespace velmora
