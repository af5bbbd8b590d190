#include "platform/windows/automatizacion.h"

#include <map>
#include <ranges>
#include <utility>

#include "platform/llamada.h"
#include "platform/windows/com.h"

namespace velmora {
namespace {

constexpr int kLimiteInicialMs = 2000;
constexpr DWORD kPausaEntreIntentosMs = 100;
constexpr DWORD kNoReintentar = static_cast<DWORD>(-1);
constexpr HRESULT VBA_E_IGNORE = 0x800AC472;  // Excel, while a cell is being edited.

// COM asks this what to do while a call is refused or slow.
class Filtro : public Implementa<IMessageFilter> {
public:
    DWORD WINAPI HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }

    DWORD WINAPI RetryRejectedCall(HTASK, DWORD transcurridoMs, DWORD) override {
        return Agotada(transcurridoMs) ? kNoReintentar : kPausaEntreIntentosMs;
    }

    DWORD WINAPI MessagePending(HTASK, DWORD transcurridoMs, DWORD) override {
        AtiendeCierres();
        const bool avisa = !avisando_ && !espera.textoPendiente.empty();
        if (avisa && Agotada(transcurridoMs) && DescartaTeclasYClics()) {
            avisando_ = true;
            // Unlike an ordinary box, this kind runs no timer of ours in the middle of the call.
            MessageBoxW(nullptr, Ancho(espera.textoPendiente).c_str(), Ancho(espera.titulo).c_str(),
                        MB_ICONINFORMATION | MB_TOPMOST | MB_SERVICE_NOTIFICATION);
            avisando_ = false;
        }
        return PENDINGMSG_WAITDEFPROCESS;
    }

    bool Agotada(DWORD transcurridoMs) const {
        return transcurridoMs >= static_cast<DWORD>(espera.limiteMs);
    }

    EsperaDeAutomatizacion espera{kLimiteInicialMs};

private:
    // COM would hold them until the call returns, which with a hung Office is never: the task
    // manager would then kill the program with the workstation locked.
    static void AtiendeCierres() {
        for (MSG cierre; PeekMessageW(&cierre, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE);) {
            DispatchMessageW(&cierre);
        }
    }

    static bool DescartaTeclasYClics() {
        bool pulsado = false;
        MSG mensaje;
        while (PeekMessageW(&mensaje, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
               PeekMessageW(&mensaje, nullptr, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_REMOVE)) {
            pulsado |= mensaje.message == WM_KEYDOWN || mensaje.message == WM_LBUTTONDOWN;
        }
        return pulsado;
    }

    bool avisando_ = false;
};

struct Excepcion : EXCEPINFO {
    Excepcion() : EXCEPINFO{} {}
    Excepcion(const Excepcion&) = delete;
    ~Excepcion() {
        for (BSTR texto : {bstrSource, bstrDescription, bstrHelpFile}) SysFreeString(texto);
    }

    HRESULT Causa() {
        if (pfnDeferredFillIn) std::exchange(pfnDeferredFillIn, nullptr)(this);
        if (wCode) return AResultado(wCode);
        return FAILED(scode) ? scode : E_FAIL;
    }
};

struct Respuesta {
    HRESULT resultado;
    bool esExcepcion = false;  // The member ran, and failed.
    std::string descripcion;

    bool Ocupado() const {
        return resultado == RPC_E_CALL_REJECTED || resultado == RPC_E_SERVERCALL_RETRYLATER ||
               resultado == VBA_E_IGNORE;
    }
    bool RechazaLosArgumentos() const {
        return !esExcepcion &&
               (resultado == DISP_E_BADPARAMCOUNT || resultado == DISP_E_NOTACOLLECTION ||
                resultado == DISP_E_MEMBERNOTFOUND);
    }
    void Exige() const {
        if (SUCCEEDED(resultado)) return;
        const Error error = ErrorDeCom(resultado);
        throw descripcion.empty() ? error : Error(error.Numero(), descripcion);
    }
};

// A call as IDispatch takes it: the value to write, the named arguments, the rest in reverse.
struct Peticion {
    DISPID miembro;
    std::vector<Variant> valores;
    std::vector<DISPID> nombres;
};

class Remoto : public Despachador, Conversor {
public:
    Remoto(Puntero<IDispatch> objeto, const Filtro& filtro)
        : objeto_(std::move(objeto)), filtro_(filtro) {}

    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        Peticion peticion = Prepara(miembro, argumentos, nullptr);
        Variant valor;
        const Respuesta respuesta =
            Invoca(peticion, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &valor);
        if (const auto coleccion = ColeccionTras(respuesta, peticion.miembro, argumentos)) {
            return coleccion->Destino().Lee("", argumentos);
        }
        respuesta.Exige();
        return DeVariant(valor);
    }

    void Escribe(const std::string& miembro, const Argumentos& indices,
                 const Valor& valor) override {
        Peticion peticion = Prepara(miembro, indices, &valor);
        const WORD modo = DISPATCH_PROPERTYPUT | (valor.Es<Objeto>() ? DISPATCH_PROPERTYPUTREF : 0);
        const Respuesta respuesta = Invoca(peticion, modo, nullptr);
        if (const auto coleccion = ColeccionTras(respuesta, peticion.miembro, indices)) {
            return coleccion->Destino().Escribe("", indices, valor);
        }
        respuesta.Exige();
    }

    Matriz Elementos() override {
        Peticion peticion{DISPID_NEWENUM};
        Variant valor;
        Invoca(peticion, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &valor).Exige();
        if ((valor.vt != VT_UNKNOWN && valor.vt != VT_DISPATCH) || !valor.punkVal) {
            throw Error(kMiembroInexistente);
        }
        const auto recorrido = Consulta<IEnumVARIANT>(*valor.punkVal);
        // One at a time, as For Each asks: not every enumerator of Office can give more.
        for (Matriz elementos;;) {
            Variant elemento;
            ULONG leidos = 0;
            Insiste([&] { return Respuesta{recorrido->Next(1, &elemento, &leidos)}; }).Exige();
            if (leidos == 0) return elementos;
            elementos.push_back(DeVariant(elemento));
        }
    }

private:
    // The filter does not hear of every refusal: Excel's own comes as the call's result.
    template <class Intento>
    Respuesta Insiste(Intento intento) const {
        const DWORD inicio = GetTickCount();
        for (;; Sleep(kPausaEntreIntentosMs)) {
            Respuesta respuesta = intento();
            if (!respuesta.Ocupado()) return respuesta;
            if (filtro_.Agotada(GetTickCount() - inicio)) {
                respuesta.descripcion = filtro_.espera.textoOcupado;
                return respuesta;
            }
        }
    }

    // Of a member and then of its named arguments. Only this object is known to number them so.
    const std::vector<DISPID>& Identificadores(const Nombres& nombres) {
        if (const auto sabidos = ids_.find(nombres); sabidos != ids_.end()) return sabidos->second;
        std::vector<std::wstring> anchos;
        for (const std::string& nombre : nombres) anchos.push_back(Ancho(nombre));
        std::vector<LPOLESTR> punteros;
        for (std::wstring& ancho : anchos) punteros.push_back(ancho.data());

        std::vector<DISPID> ids(nombres.size(), DISPID_UNKNOWN);
        const Respuesta respuesta = Insiste([&] {
            return Respuesta{objeto_->GetIDsOfNames(
                IID_NULL, punteros.data(), static_cast<UINT>(ids.size()), kIdioma, ids.data())};
        });
        if (respuesta.resultado == DISP_E_UNKNOWNNAME && nombres.size() > 1) {
            Identificadores({nombres[0]});  // Throws if it is the member that is unknown.
            throw Error(kArgumentoDesconocido);
        }
        respuesta.Exige();
        return ids_[nombres] = std::move(ids);
    }

    Peticion Prepara(const std::string& miembro, const Argumentos& argumentos,
                     const Valor* escrito) {
        Peticion peticion{DISPID_VALUE};
        if (escrito) {
            peticion.valores.push_back(AVariant(*escrito));
            peticion.nombres.push_back(DISPID_PROPERTYPUT);
        }
        Nombres nombres = {miembro};
        for (const Argumento& argumento : argumentos | std::views::reverse) {
            if (argumento.nombre.empty()) continue;
            nombres.push_back(argumento.nombre);
            peticion.valores.push_back(AVariant(argumento.valor));
        }
        for (const Argumento& argumento : argumentos | std::views::reverse) {
            if (argumento.nombre.empty()) peticion.valores.push_back(AVariant(argumento.valor));
        }
        if (!miembro.empty() || nombres.size() > 1) {
            const std::vector<DISPID>& ids = Identificadores(nombres);
            peticion.miembro = ids[0];
            peticion.nombres.insert(peticion.nombres.end(), ids.begin() + 1, ids.end());
        }
        return peticion;
    }

    Respuesta Invoca(Peticion& peticion, WORD modo, Variant* valor) const {
        DISPPARAMS parametros{peticion.valores.data(), peticion.nombres.data(),
                              static_cast<UINT>(peticion.valores.size()),
                              static_cast<UINT>(peticion.nombres.size())};
        return Insiste([&] {
            Excepcion excepcion;
            UINT argumentoErroneo = 0;
            const HRESULT resultado =
                objeto_->Invoke(peticion.miembro, IID_NULL, kIdioma, modo, &parametros, valor,
                                &excepcion, &argumentoErroneo);
            if (resultado != DISP_E_EXCEPTION) return Respuesta{resultado};
            return Respuesta{excepcion.Causa(), true, DeBstr(excepcion.bstrDescription)};
        });
    }

    // In Sheets("x") the property may take no parameters; they are then for the object it gives.
    // It is read strictly as a property, so that no method runs without its arguments.
    std::optional<Objeto> ColeccionTras(const Respuesta& respuesta, DISPID miembro,
                                        const Argumentos& argumentos) const {
        if (argumentos.empty() || miembro == DISPID_VALUE || !respuesta.RechazaLosArgumentos()) {
            return std::nullopt;
        }
        Peticion peticion{miembro};
        Variant valor;
        const HRESULT resultado = Invoca(peticion, DISPATCH_PROPERTYGET, &valor).resultado;
        if (FAILED(resultado) || valor.vt != VT_DISPATCH) return std::nullopt;
        return DeVariant(valor).ComoObjeto();
    }

    Puntero<IDispatch> Exporta(const Objeto& objeto) const override {
        const auto* remoto = dynamic_cast<const Remoto*>(&objeto.Destino());
        if (!remoto) throw Error(kTiposNoCoinciden);
        remoto->objeto_->AddRef();
        return Puntero<IDispatch>(remoto->objeto_.get());
    }

    Objeto Importa(IUnknown& objeto) const override {
        return Objeto(std::make_shared<Remoto>(Consulta<IDispatch>(objeto), filtro_));
    }

    Puntero<IDispatch> objeto_;
    const Filtro& filtro_;
    std::map<Nombres, std::vector<DISPID>> ids_;
};

class AutomatizacionDeWindows : public Automatizacion {
public:
    AutomatizacionDeWindows() { Comprueba(CoRegisterMessageFilter(filtro_.get(), nullptr)); }
    ~AutomatizacionDeWindows() override { CoRegisterMessageFilter(nullptr, nullptr); }

    Objeto Crea(const std::string& progId) override {
        CLSID clase;
        void* objeto = nullptr;
        if (FAILED(CLSIDFromProgID(Ancho(progId).c_str(), &clase)) ||
            FAILED(CoCreateInstance(clase, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                    IID_IDispatch, &objeto))) {
            throw Error(kNoSePuedeCrear);
        }
        return Objeto(std::make_shared<Remoto>(Puntero<IDispatch>(static_cast<IDispatch*>(objeto)),
                                               *filtro_));
    }

    void ConfiguraEspera(const EsperaDeAutomatizacion& espera) override {
        filtro_->espera = espera;
    }

private:
    Apartamento apartamento_;
    Puntero<Filtro> filtro_{new Filtro};
};

}  // namespace

std::unique_ptr<Automatizacion> CreaAutomatizacion() {
    return std::make_unique<AutomatizacionDeWindows>();
}

}  // namespace velmora
