#include "screens/constancia.h"

#include <utility>

#include "core/bases.h"
#include "core/carpetas.h"
#include "core/diseno.h"
#include "core/eventos.h"
#include "platform/formato.h"

namespace velmora {
namespace {

// The component's own constants.
enum { Helvetica = 1, Times_Italic = 8 };
enum { WinAnsiEncoding = 2 };
enum { A4_Vertical = 0 };
enum AlineacionHorizontal { hLeft, hRight, hCenter };
enum { vMiddle = 2 };

constexpr Color kNegro = 0;
constexpr Color kRojo = 0x0000FF;
constexpr Color kAzul = 0xCC6633;
constexpr Color kGris = 0xD2D2D2;

// In points, from the top of the page.
constexpr int kAltoDeCaja = 10;
constexpr int kInterlineado = 14;
constexpr int kPrimerRenglon = 334;
constexpr int kUltimaCategoria = 750;
constexpr int kPieDePagina = 820;

constexpr int kRenglonesDeExamenLargo = 28;
constexpr int kPausaMs = 500;
constexpr int kEsperaDeRegistroMs = 30000;
constexpr char kLogotipo[] = "Logo";

struct Caja {
    int arriba;
    int izquierda;
    int ancho;
    std::string texto;
    int puntos;
    AlineacionHorizontal alineacion = hLeft;
    Color color = kNegro;
};

// The component cannot be installed, and the candidate has been told.
struct SinComponente {};

std::string RutaLibre(Contexto& ctx) {
    const std::string base =
        ctx.estacion.EnPrograma("Constancias\\" + NombreDeArchivoSeguro(ctx.examen.IdVoucher));
    std::string ruta = base + ".pdf";
    for (int copia = 1; ctx.equipo.archivos.ExisteArchivo(ruta); ++copia) {
        ruta = Formato("{} (Copia {}).pdf", base, copia);
    }
    return ruta;
}

void InstalaComponente(Contexto& ctx) {
    Archivos& archivos = ctx.equipo.archivos;
    const std::string biblioteca = ctx.estacion.EnPrograma("oPdf.dll");
    if (!archivos.ExisteArchivo(biblioteca)) {
        GeneraRecursos(ctx, kComponentePdf, biblioteca);
        ctx.equipo.reloj.Espera(kPausaMs);
    }
    if (!archivos.ExisteArchivo(biblioteca)) {
        ctx.equipo.interfaz.Mensaje(
            Formato("No se encuentra el archivo {} (50201)\r\n"
                    "verifique que la aplicación este instalada de forma adecuada\r\n"
                    "Solicite la ayuda del Administrador del Centro de Acreditación. ",
                    biblioteca),
            kTituloDeMensajes, Estilo::Critico);
        throw SinComponente();
    }
    RegistraComponente(ctx, biblioteca, kEsperaDeRegistroMs);
}

int Porcentaje(const Fila& fila) {
    const auto cuenta = [&](const char* columna) {
        return fila.Tiene(columna) && !fila[columna].Es<Nulo>() ? fila[columna].Entero() : 0;
    };
    const int correctos = cuenta("Correcto");
    const int total = correctos + cuenta("Incorrecto");
    return total == 0 ? 0 : static_cast<int>(Redondea(100.0 * correctos / total));
}

class Constancia {
public:
    Constancia(Contexto& ctx, const Calificacion& calificacion)
        : ctx_(ctx), calificacion_(calificacion) {}

    void Genera() {
        ruta_ = RutaLibre(ctx_);
        IniciaDocumento(ruta_);
        const Filas filas = Paso([&] {
            return BaseDeReactivos(ctx_).Ejecuta("SELECT * FROM Cat WHERE IdExamen = ?",
                                                 {ctx_.examen.IdVoucher});
        });
        if (filas.empty()) return;

        IniciaPagina();
        for (const Fila& fila : filas) EscribeFila(fila);
        Llama("PDFClose");
        terminada_ = true;
        ctx_.equipo.interfaz.Mensaje(
            Formato("Se generó el archivo {}\r\n"
                    "En caso de no poder visualizarlo, verifique que la aplicación para leer "
                    "archivos PDF este instalada de forma adecuada\r\n"
                    "Solicite la ayuda del Administrador del Centro de Certificación. ",
                    ruta_),
            kTituloDeMensajes, Estilo::Informacion);
        Llama("Show");
    }

    // A run cut short, by a full disk say, would leave a certificate that no viewer can read.
    void BorraInconclusa() {
        if (ruta_.empty() || terminada_) return;
        Intenta([&] { ctx_.equipo.archivos.BorraSiExiste(ruta_); });
    }

private:
    // The first failure of a run is taken for a missing component: install it and try again.
    template <class F>
    std::invoke_result_t<F> Paso(const F& paso) {
        try {
            return paso();
        } catch (const Error&) {
            if (std::exchange(reinstalado_, true)) throw;
        }
        InstalaComponente(ctx_);
        return paso();
    }

    template <class... A>
    Valor Llama(const char* miembro, const A&... argumentos) {
        return Paso([&] { return pdf_(miembro, argumentos...); });
    }

    void IniciaDocumento(const std::string& ruta) {
        pdf_ = Paso([&] { return ctx_.equipo.automatizacion.Crea("oPDF.cPDF"); });
        Llama("PDFCreate", ruta);
        Paso([&] { pdf_("Fonts")("Add", "F1", Times_Italic, WinAnsiEncoding); });
        Paso([&] { pdf_("Fonts")("Add", "F2", Helvetica, WinAnsiEncoding); });
        const auto jpeg = ctx_.equipo.sistema.Recurso("IMAGENES", "logo_jpeg");
        if (!jpeg) throw Error(kRecursoNoEncontrado);
        Llama("LoadImage", Binario{*jpeg}, kLogotipo, false, false);
    }

    void IniciaPagina() {
        Llama("NewPage", A4_Vertical);
        const int ancho = Llama("PageWidth");
        Llama("WImage", 130, ancho / 2.0 - 128, 98.5, 256, kLogotipo, 0);
        for (const Caja& caja : Encabezado(ancho, Llama("PageCount"))) Escribe(caja, vMiddle);
        y_ = kPrimerRenglon;
    }

    std::vector<Caja> Encabezado(int ancho, int pagina) const {
        const std::string fecha = ctx_.equipo.sistema.FechaCorta(ctx_.examen.FechaExamen);
        const std::string puntaje = Formato("Puntaje: {} de 1000  ", calificacion_.Puntuacion);
        const bool aprobado = calificacion_.Aprobado();
        return {
            {140, 0, ancho, "Acreditación Velmora Evolución - Microsoft Office 2010", 20, hCenter},
            {180, 0, ancho, "Microsoft " + ctx_.producto.NombreAplicacion, 20, hCenter},
            {215, 40, ancho, "Nombre: " + ctx_.candidato.NombreUsuario, 14},
            {215, 0, ancho - 40, "Fecha: " + fecha, 14, hRight},
            {235, 40, ancho, "Referencia " + ctx_.examen.IdVoucher, 14},
            {255, 0, ancho - 40, puntaje, 14, hRight},
            {290, 0, ancho, "RESULTADOS POR CATEGORIA", 14, hCenter},
            {317, 120, ancho, "CATEGORIAS", 14},
            {317, 0, ancho - 120, "Porcentaje", 14, hRight},
            {3, 3, ancho - 20, LeyendaDeVersion(ctx_), 5, hLeft, kGris},
            {kPieDePagina, 80, ancho - 160, Formato("Página {}", pagina), 10, hCenter},
            {255, 40, ancho - 95, aprobado ? "Resultado: APROBADO" : "Resultado: NO APROBADO", 13,
             hLeft, aprobado ? kAzul : kRojo},
        };
    }

    void EscribeFila(const Fila& fila) {
        const std::string categoria = fila.TextoOVacio("categoria");
        if (categoria != categoria_) {
            const bool esLargo = calificacion_.RenglonesRes >= kRenglonesDeExamenLargo;
            if (PaginaLlena() || (esLargo && y_ > kUltimaCategoria)) IniciaPagina();
            categoria_ = categoria;
            Escribe({y_, 100, 400, categoria, 12});
            y_ += kInterlineado;
        }
        if (PaginaLlena()) IniciaPagina();
        Escribe({y_, 120, 400, fila.TextoOVacio("SubCategoria"), 10});
        Escribe({y_, 430, 110, Formato("{}  %", Porcentaje(fila)), 10});
        y_ += kInterlineado;
    }

    bool PaginaLlena() const { return y_ + kAltoDeCaja >= kPieDePagina; }

    void Escribe(const Caja& caja, const Valor& vertical = Omitido()) {
        Llama("WTextBox", caja.arriba, caja.izquierda, kAltoDeCaja, caja.ancho, caja.texto, "F2",
              caja.puntos, caja.alineacion, vertical, caja.color, 0, kBlanco, false);
    }

    Contexto& ctx_;
    const Calificacion calificacion_;
    Objeto pdf_;
    std::string ruta_;
    bool terminada_ = false;
    bool reinstalado_ = false;
    std::string categoria_;
    int y_ = 0;
};

}  // namespace

void GeneraConstancia(Contexto& ctx, const Calificacion& calificacion) {
    Constancia constancia(ctx, calificacion);
    try {
        constancia.Genera();
        return;
    } catch (const SinComponente&) {
        // The candidate has been told.
    } catch (const Error& error) {
        RegistraEvento(ctx, error, {.modulo = "FrmResultados", .procedimiento = "CmdGen_Click"});
    }
    constancia.BorraInconclusa();
}

}  // namespace velmora
