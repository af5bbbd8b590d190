// A PDF 1.3 writer for what a certificate needs: A4 pages, lines of text and JPEG pictures.
// Measures are points from the page's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "pdf/fuentes.h"
#include "platform/interfaz.h"

namespace velmora::pdf {

constexpr int kAnchoDePagina = 594;
constexpr int kAltoDePagina = 841;

enum Horizontal : int { hLeft, hRight, hCenter };
enum Vertical : int { vTop, vBottom, vMiddle };

struct Caja {
    double arriba;
    double izquierda;
    double alto;
    double ancho;
};

struct Letra {
    std::string fuente;
    double puntos;
    Horizontal horizontal = hLeft;
    Vertical vertical = vTop;
    Color color = 0;
};

// An unknown font or picture, or drawing before the first page, is error 5.
class Documento {
public:
    void AgregaFuente(const std::string& nombre, FuenteBase base);
    void AgregaImagen(const std::string& nombre, const std::string& jpeg);

    void NuevaPagina();
    int Paginas() const { return static_cast<int>(paginas_.size()); }

    // One line, in smaller letters if it would not fit between the box's sides and on the page.
    void Escribe(const std::string& texto, const Caja& caja, const Letra& letra);
    void Dibuja(const std::string& imagen, const Caja& caja);

    std::string Bytes() const;

private:
    struct Tipografia {
        std::string nombre;
        const Metricas* metricas;
    };
    struct Imagen {
        std::string nombre;
        std::string objeto;
    };

    std::string& Pagina();

    std::vector<Tipografia> fuentes_;
    std::vector<Imagen> imagenes_;
    std::vector<std::string> paginas_;  // The drawing operators of each.
};

}  // namespace velmora::pdf
