// Grades one item from the command line: the real engine and rule, against the Office stand-in.
#include <iostream>
#include <iterator>

#include "tests/mesa.h"
#include "tests/office/vigia.h"
#include "tools/dato.h"

namespace velmora {
namespace {

constexpr char kUso[] =
    "usage: califica PROGRAM ID [--solucion] [FILE]\n"
    "Prepares the item, applies its model solution if asked and then FILE's statements\n"
    "(-: standard input), grades it, and prints ID, sub-item, status and message.";

std::string LeeSentencias(const std::string& archivo) {
    if (archivo != "-") return LeeArchivo(archivo);
    return {std::istreambuf_iterator<char>(std::cin), {}};
}

// Returns 0 when the item was graded, 1 when its document was not open and 2 for a wrong command
// line, so a script can tell them apart.
int Califica(std::vector<std::string> argumentos) {
    // Taking the flag out first lets it stand anywhere: "P 41 --solucion f" leaves P, 41 and f,
    // which passes the count of two or three below.
    const bool conSolucion = std::erase(argumentos, "--solucion") > 0;
    if (argumentos.size() < 2 || argumentos.size() > 3 || !LeeNumero(argumentos[1])) {
        std::cerr << kUso << '\n';
        return 2;
    }

    Mesa mesa(argumentos[0], {Valor(argumentos[1]).Entero()});
    mesa.alCalificar = [] { office::Traza("# califica"); };
    mesa.Inicia();
    // A preparation that logged errors ends the run here, through main's handler, before any
    // solution or statement touches the item.
    if (const std::string errores = mesa.ErroresEnBitacora(); !errores.empty()) {
        throw Error(kErrorDeAplicacion, errores);
    }
    if (conSolucion) mesa.Resuelve();
    if (argumentos.size() == 3) mesa.Actua(LeeSentencias(argumentos[2]));
    // The rows are printed even if this is false; only the closing message and the exit code
    // differ.
    const bool calificado = !mesa.Evalua().empty();

    for (const Fila& fila : mesa.Renglones()) {
        std::cout << Formato("{}\t{}\t{}\t{}\n", fila["IdPregunta"], fila["Inciso"], fila["Status"],
                             fila["Resultado"]);
    }
    if (const std::string errores = mesa.ErroresEnBitacora(); !errores.empty()) {
        std::cerr << errores << '\n';
    }
    if (!calificado) std::cerr << "Nothing was graded: the item's document was not open.\n";
    return calificado ? 0 : 1;
}

}  // namespace
}  // namespace velmora

// The handler covers the whole body, so a std::exception from any step ends as one line on stderr
// and exit code 1.
int main(int argc, char** argv) try {
    return velmora::Califica({argv + 1, argv + argc});
} catch (const std::exception& error) {
    std::cerr << "califica: " << error.what() << '\n';
    return 1;
}
