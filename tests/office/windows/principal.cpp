// The stand-in as an out-of-process COM server. One program serves as EXCEL.EXE, WINWORD.EXE or
// POWERPNT.EXE, by the name of its file. /RegServer installs it; each client gets a new process.
#include "core/producto.h"
#include "platform/texto.h"
#include "platform/windows/servicios.h"
#include "platform/windows/servidor_com.h"
#include "tests/office/aplicaciones.h"
#include "tests/office/comun.h"
#include "tests/office/vigia.h"
#include "tests/office/windows/marco.h"

namespace velmora::office {
namespace {

// One row of the table in SimuladorLlamado: what Instala needs to register an application and what
// Sirve needs to run it.
struct Simulador {
    std::string programa;  // The one that examines it, and whose documents it opens.
    ParametrosProducto producto;
    // First field of the class identifier. The other fields are the same for the three rows, so
    // this number alone keeps their COM registrations apart.
    unsigned long numeroDeClase;
    Objeto (*crea)(Anfitrion);
    Color color;
    std::string documentoActivo;
    std::string ejemplo;

    // Instala registers this class and Sirve serves it, so both must get the same identifier from
    // here. For Word it is {51A0C002-7D21-4C3B-8E55-0A6F92D417B3}. Changing a number means running
    // /RegServer again, or clients go on asking for the old one.
    ClaseCom Clase() const {
        return {producto.ProgIdAplicacion,
                {numeroDeClase, 0x7d21, 0x4c3b, {0x8e, 0x55, 0x0a, 0x6f, 0x92, 0xd4, 0x17, 0xb3}}};
    }
};

// Picks the row whose Office executable has the given name, ignoring case. The row is returned as
// a copy because the table is local to the function. A name that matches no row throws.
Simulador SimuladorLlamado(const std::string& ejecutable) {
    const Simulador simuladores[] = {
        {"calcprobe",
         {"Excel", "Excel.Application"},
         0x51a0c001,
         CreaExcel,
         RGB(33, 115, 70),
         "ActiveWorkbook",
         "Range(\"B2\").Formula = \"=SUM(B3:B9)\""},
        {"textprobe",
         {"Word", "Word.Application"},
         0x51a0c002,
         CreaWord,
         RGB(43, 87, 154),
         "ActiveDocument",
         "ActiveDocument.Paragraphs(1).Range.Font.Bold = True"},
        {"slideprobe",
         {"PowerPoint", "PowerPoint.Application"},
         0x51a0c003,
         CreaPowerPoint,
         RGB(183, 71, 42),
         "ActivePresentation",
         "ActivePresentation.Slides(2).Delete"},
    };
    for (const Simulador& simulador : simuladores) {
        if (IgualesSinCaja(simulador.producto.EjecutableOffice(), ejecutable)) return simulador;
    }
    throw Error(kNoSePuedeCrear);
}

// Returns the exit code of /RegServer. If the install path can't be written, its error is returned
// at once and the class is left unregistered.
int Instala(const Simulador& simulador) {
    const auto registro = CreaRegistro();
    const Clave raiz{Raiz::EquipoLocal, simulador.producto.ClaveDeOffice() + R"(\InstallRoot)"};
    const DatoDeRegistro carpeta{TipoDeDato::Texto, CarpetaDe(RutaDelModulo()) + "\\"};
    registro->CreaClave(raiz);
    if (const int error = registro->Escribe(raiz, "Path", carpeta)) return error;
    return RegistraClase(*registro, simulador.Clase(), Servidor::Programa, RutaDelModulo());
}

// Recognises an opened document by its content, not by where it was opened from: the bytes must
// equal those of a file in the documents folder. That file's name then leads to the scenario, so
// "carta.v2.docx" gives "carta.v2.toml", as just the last extension is cut. With two identical
// files, the first one listed wins.
std::string DescripcionDeBytes(Archivos& archivos, const std::string& programa,
                               const std::string& bytes) {
    // Wine maps Z: to the root of the Unix file system by default, so a root of /src/velmora
    // becomes Z:\src\velmora.
    const std::string proyecto = "Z:" + Reemplaza(VELMORA_RAIZ, "/", "\\");
    const std::string documentos = proyecto + R"(\build\recursos\)" + programa + R"(\documentos\)";
    for (const Entrada& entrada : archivos.Lista(documentos)) {
        // The folder test comes first so that Lee is not called on a folder.
        if (entrada.esCarpeta || archivos.Lee(documentos + entrada.nombre) != bytes) continue;
        const std::string nombre = entrada.nombre.substr(0, entrada.nombre.rfind('.'));
        return archivos.Lee(proyecto + R"(\resources\)" + programa + R"(\escenarios\)" + nombre +
                            ".toml");
    }
    throw Error(kErrorDeAplicacion, "El formato del archivo no es válido");
}

// Runs one client's session. The apartment is entered before anything else is created, and the
// services, window and application are locals that the callbacks reach by reference, so they must
// stay alive until the process ends.
int Sirve(const Simulador& simulador) {
    const Apartamento apartamento;
    const auto archivos = CreaArchivos();
    const auto registro = CreaRegistro();
    const auto reloj = CreaReloj();
    const auto sistema = CreaSistema();
    Marco marco({simulador.producto.ClaseVentanaOffice(),
                 "Microsoft " + simulador.producto.NombreAplicacion + " (simulador)",
                 simulador.color, simulador.documentoActivo, simulador.ejemplo});

    // Window and application need each other. The window is made first because its identifier goes
    // into the Anfitrion, and it is given the application afterwards, through Presenta.
    const Objeto app = simulador.crea(
        {*archivos, *registro, *reloj, *sistema,
         std::bind_front(DescripcionDeBytes, std::ref(*archivos), simulador.programa), marco.Id(),
         [&] { marco.Despide(); }});
    marco.Presenta(app);
    const Vigia vigia = [&](const std::string& llamada) {
        Traza(llamada);
        marco.RefrescaLuego();
    };
    // The client receives what Vigila makes of the application, not app itself, which is how vigia
    // gets to trace calls and put off the window's refresh.
    SirveUnaVez(simulador.Clase(), [&] { return Vigila(app, vigia); });
    ExitProcess(0);  // Whatever the client still holds goes with the process, as with Office.
}

}  // namespace
}  // namespace velmora::office

int WINAPI WinMain(HINSTANCE, HINSTANCE, char* argumentos, int) {
    using namespace velmora;
    const auto simulador = office::SimuladorLlamado(NombreDe(RutaDelModulo()));
    // The whole argument string must match, in either case. Anything else serves, including the
    // -Embedding that COM adds when it launches a server.
    const bool instala = IgualesSinCaja(argumentos, "/RegServer");
    return instala ? office::Instala(simulador) : office::Sirve(simulador);
}
