#include "pdf/componente.h"

#include "pdf/documento.h"
#include "platform/llamada.h"

namespace velmora::pdf {
namespace {

constexpr int WinAnsiEncoding = 2;
constexpr int A4_Vertical = 0;

// Ignoring an option would pass a different document for the one that was asked for.
void Exige(const Llamada& llamada, const std::string& opcion, int admitido) {
    if (llamada.O(opcion, admitido).Entero() != admitido) throw Error(kArgumentoNoValido);
}

Caja CajaDe(const Llamada& llamada) {
    return {llamada["Top"], llamada["Left"], llamada["Height"], llamada["Width"]};
}

struct Escritor {
    Archivos& archivos;
    Visor visor;
    std::string ruta;
    Documento documento;
};

using Estado = std::shared_ptr<Escritor>;

struct Metodo {
    Nombres parametros;
    Valor (*funcion)(const Estado&, const Llamada&);
};

// Both objects of the component: a table of methods over the one document.
class Fachada : public Despachador {
public:
    Fachada(Estado estado, PorNombre<Metodo> metodos)
        : estado_(std::move(estado)), metodos_(std::move(metodos)) {}

    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        const auto metodo = metodos_.find(miembro);
        if (metodo == metodos_.end()) throw Error(kMiembroInexistente);
        return metodo->second.funcion(estado_, Llamada(metodo->second.parametros, argumentos));
    }
    void Escribe(const std::string&, const Argumentos&, const Valor&) override {
        throw Error(kMiembroInexistente);
    }
    Matriz Elementos() override { throw Error(kMiembroInexistente); }

private:
    Estado estado_;
    PorNombre<Metodo> metodos_;
};

Objeto CreaFachada(Estado estado, PorNombre<Metodo> metodos) {
    return Objeto(std::make_shared<Fachada>(std::move(estado), std::move(metodos)));
}

Valor Comienza(const Estado& estado, const Llamada& llamada) {
    estado->ruta = llamada["cFileName"].Texto();
    estado->documento = {};
    return true;
}

Valor AgregaFuente(const Estado& estado, const Llamada& llamada) {
    Exige(llamada, "Encoding", WinAnsiEncoding);
    estado->documento.AgregaFuente(llamada["Name"], FuenteBase{llamada["BaseFont"].Entero()});
    return {};
}

Valor Fuentes(const Estado& estado, const Llamada&) {
    return CreaFachada(estado, {{"Add", {{"Name", "BaseFont", "Encoding"}, AgregaFuente}}});
}

Valor CargaImagen(const Estado& estado, const Llamada& llamada) {
    Exige(llamada, "GrayScale", false);
    Exige(llamada, "Zipped", false);
    estado->documento.AgregaImagen(llamada["Name"], llamada["Image"].Como<Binario>().bytes);
    return {};
}

Valor NuevaPagina(const Estado& estado, const Llamada& llamada) {
    Exige(llamada, "nSize", A4_Vertical);
    estado->documento.NuevaPagina();
    return estado->documento.Paginas();
}

Valor AnchoDePagina(const Estado&, const Llamada&) { return kAnchoDePagina; }

Valor Paginas(const Estado& estado, const Llamada&) { return estado->documento.Paginas(); }

Valor DibujaImagen(const Estado& estado, const Llamada& llamada) {
    Exige(llamada, "Rotation", 0);
    Caja caja = CajaDe(llamada);
    caja.arriba -= caja.alto;
    estado->documento.Dibuja(llamada["ImageName"], caja);
    return {};
}

Valor EscribeTexto(const Estado& estado, const Llamada& llamada) {
    Exige(llamada, "Border", 0);
    Exige(llamada, "FillBox", false);
    estado->documento.Escribe(llamada["Text"], CajaDe(llamada),
                              {.fuente = llamada["FontName"],
                               .puntos = llamada["FontSize"],
                               .horizontal = Horizontal{llamada.O("hAlign", hLeft).Entero()},
                               .vertical = Vertical{llamada.O("vAlign", vTop).Entero()},
                               .color = static_cast<Color>(llamada.O("TextColor", 0).Entero())});
    return {};
}

Valor Termina(const Estado& estado, const Llamada&) {
    if (estado->ruta.empty() || estado->documento.Paginas() == 0) throw Error(kArgumentoNoValido);
    estado->archivos.Escribe(estado->ruta, estado->documento.Bytes());
    return {};
}

Valor Muestra(const Estado& estado, const Llamada&) {
    if (!estado->archivos.ExisteArchivo(estado->ruta)) throw Error(kArchivoNoEncontrado);
    estado->visor(estado->ruta);
    return {};
}

}  // namespace

Objeto CreaComponente(Archivos& archivos, Visor visor) {
    return CreaFachada(
        std::make_shared<Escritor>(Escritor{archivos, std::move(visor)}),
        {
            {"PDFCreate", {{"cFileName"}, Comienza}},
            {"Fonts", {{}, Fuentes}},
            {"LoadImage", {{"Image", "Name", "GrayScale", "Zipped"}, CargaImagen}},
            {"NewPage", {{"nSize"}, NuevaPagina}},
            {"PageWidth", {{}, AnchoDePagina}},
            {"PageCount", {{}, Paginas}},
            {"WImage", {{"Top", "Left", "Height", "Width", "ImageName", "Rotation"}, DibujaImagen}},
            {"WTextBox",
             {{"Top", "Left", "Height", "Width", "Text", "FontName", "FontSize", "hAlign", "vAlign",
               "TextColor", "Border", "BorderColor", "FillBox"},
              EscribeTexto}},
            {"PDFClose", {{}, Termina}},
            {"Show", {{}, Muestra}},
        });
}

}  // namespace velmora::pdf
