#include "pdf/documento.h"

#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora::pdf {
namespace {

// PDF has no exponents, which a very small number would otherwise get.
double Medida(double numero) { return Redondea(numero, 3); }

std::string Cadena(const std::string& ansi) {
    std::string cadena = "(";
    for (const char letra : ansi) {
        if (letra == '(' || letra == ')' || letra == '\\') cadena += '\\';
        cadena += static_cast<unsigned char>(letra) < ' ' ? ' ' : letra;
    }
    return cadena + ")";
}

std::string Tinta(Color color) {
    const auto canal = [&](int bits) { return Medida((color >> bits & 0xFF) / 255.0); };
    return Formato("{} {} {} rg", canal(0), canal(8), canal(16));
}

std::string Flujo(const std::string& claves, const std::string& bytes) {
    return Formato("<< {}/Length {} >>\nstream\n", claves, bytes.size()) + bytes + "\nendstream";
}

// A JPEG goes in as it is; only its frame header has to be read, for its size and its colours.
std::string ObjetoDeImagen(const std::string& jpeg) {
    constexpr int kCuadroBasico = 0xC0;
    constexpr int kCuadroProgresivo = 0xC2;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(jpeg[i]); };
    const auto palabra = [&](size_t i) { return byte(i) << 8 | byte(i + 1); };

    if (!jpeg.starts_with("\xFF\xD8")) throw Error(kArgumentoNoValido);
    for (size_t i = 2; i + 9 < jpeg.size() && byte(i) == 0xFF; i += 2 + palabra(i + 2)) {
        if (byte(i + 1) < kCuadroBasico || byte(i + 1) > kCuadroProgresivo) continue;
        const int canales = byte(i + 9);
        if (canales != 1 && canales != 3) break;
        return Flujo(
            Formato("/Type /XObject /Subtype /Image /Width {} /Height {} /ColorSpace /{} "
                    "/BitsPerComponent 8 /Filter /DCTDecode ",
                    palabra(i + 7), palabra(i + 5), canales == 1 ? "DeviceGray" : "DeviceRGB"),
            jpeg);
    }
    throw Error(kArgumentoNoValido);
}

template <class Recurso>
size_t IndiceDe(const std::vector<Recurso>& recursos, const std::string& nombre) {
    const auto recurso = std::ranges::find(recursos, nombre, &Recurso::nombre);
    if (recurso == recursos.end()) throw Error(kArgumentoNoValido);
    return recurso - recursos.begin();
}

double LineaBase(const Caja& caja, Vertical vertical, const Metricas& metricas, double puntos) {
    const double ascenso = metricas.ascenso * puntos / 1000;
    const double holgura = caja.alto - ascenso - metricas.descenso * puntos / 1000;
    const double hueco = vertical == vTop ? 0 : vertical == vMiddle ? holgura / 2 : holgura;
    return caja.arriba + hueco + ascenso;
}

// The objects are numbered from 1, and the first is the catalogue.
std::string Encuaderna(const std::vector<std::string>& objetos) {
    std::string archivo = "%PDF-1.3\n%\xE2\xE3\xCF\xD3\n";
    std::string indice = Formato("xref\n0 {}\n0000000000 65535 f \n", objetos.size() + 1);
    for (size_t i = 0; i < objetos.size(); ++i) {
        indice += ConCeros(static_cast<int>(archivo.size()), 10) + " 00000 n \n";
        archivo += Formato("{} 0 obj\n", i + 1) + objetos[i] + "\nendobj\n";
    }
    return archivo + indice +
           Formato("trailer\n<< /Size {} /Root 1 0 R >>\nstartxref\n{}\n%%EOF\n",
                   objetos.size() + 1, archivo.size());
}

}  // namespace

void Documento::AgregaFuente(const std::string& nombre, FuenteBase base) {
    fuentes_.push_back({nombre, &MetricasDe(base)});
}

void Documento::AgregaImagen(const std::string& nombre, const std::string& jpeg) {
    imagenes_.push_back({nombre, ObjetoDeImagen(jpeg)});
}

void Documento::NuevaPagina() { paginas_.emplace_back(); }

std::string& Documento::Pagina() {
    if (paginas_.empty()) throw Error(kArgumentoNoValido);
    return paginas_.back();
}

void Documento::Escribe(const std::string& texto, const Caja& caja, const Letra& letra) {
    const size_t fuente = IndiceDe(fuentes_, letra.fuente);
    const Metricas& metricas = *fuentes_[fuente].metricas;
    const std::string ansi = AAnsi(texto);

    const double natural = metricas.AnchoDe(ansi, letra.puntos);
    const double cabida = std::min(caja.ancho, kAnchoDePagina - caja.izquierda);
    if (cabida <= 0) throw Error(kArgumentoNoValido);
    const double escala = natural > cabida ? cabida / natural : 1;
    const double holgura = cabida - natural * escala;
    const double sangria = letra.horizontal == hLeft     ? 0
                           : letra.horizontal == hCenter ? holgura / 2
                                                         : holgura;
    const double puntos = letra.puntos * escala;
    const double base = LineaBase(caja, letra.vertical, metricas, puntos);

    Pagina() += Formato("BT /F{} {} Tf {} {} {} Td ", fuente, Medida(puntos), Tinta(letra.color),
                        Medida(caja.izquierda + sangria), Medida(kAltoDePagina - base)) +
                Cadena(ansi) + " Tj ET\n";
}

void Documento::Dibuja(const std::string& imagen, const Caja& caja) {
    Pagina() += Formato("q {} 0 0 {} {} {} cm /I{} Do Q\n", Medida(caja.ancho), Medida(caja.alto),
                        Medida(caja.izquierda), Medida(kAltoDePagina - caja.arriba - caja.alto),
                        IndiceDe(imagenes_, imagen));
}

std::string Documento::Bytes() const {
    std::vector<std::string> objetos = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
    const auto agrega = [&](std::string objeto) {
        objetos.push_back(std::move(objeto));
        return Formato("{} 0 R ", objetos.size());
    };

    std::string fuentes;
    for (size_t i = 0; i < fuentes_.size(); ++i) {
        fuentes +=
            Formato("/F{} ", i) + agrega(Formato("<< /Type /Font /Subtype /Type1 /BaseFont /{} "
                                                 "/Encoding /WinAnsiEncoding >>",
                                                 fuentes_[i].metricas->nombre));
    }
    std::string imagenes;
    for (size_t i = 0; i < imagenes_.size(); ++i) {
        imagenes += Formato("/I{} ", i) + agrega(imagenes_[i].objeto);
    }
    std::string paginas;
    for (const std::string& pagina : paginas_) {
        paginas += agrega(
            Formato("<< /Type /Page /Parent 2 0 R /Contents {}>>", agrega(Flujo("", pagina))));
    }
    objetos[1] = Formato(
        "<< /Type /Pages /Kids [{}] /Count {} /MediaBox [0 0 {} {}] "
        "/Resources << /Font << {}>> /XObject << {}>> >> >>",
        paginas, Paginas(), kAnchoDePagina, kAltoDePagina, fuentes, imagenes);
    return Encuaderna(objetos);
}

}  // namespace velmora::pdf
