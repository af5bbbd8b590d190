// Starting from a template, saving and packaging.
#include "core/carpetas.h"
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

// With no presentation open nothing has been attempted; with several there is no telling which one
// to judge, so the template is read only when there is exactly one.
Veredicto NuevaDesdeLaPlantilla(Revision& r) {
    const int abiertas = r.App("Presentations")("Count");
    if (abiertas == 0) return NoResuelto();
    if (abiertas > 1) {
        return Falla("Hay {} presentaciones abiertas, por lo tanto este ejercicio no se evalúa.",
                     abiertas);
    }
    const std::string plantilla = Presentacion(r)("TemplateName");
    if (IgualesSinCaja(plantilla, "PlantillaVL")) return Resuelto();
    return Falla("La plantilla de presentación que aplicó ({}) no corresponde a PlantillaVL. ",
                 plantilla);
}

Veredicto GuardarComoXml(Revision& r) {
    // The first open presentation still has the exercise's own name, so it has not been saved
    // under another.
    if (Mayusculas(r.App("Presentations", 1)("Name")) == "PC03Q32.PPT") return NoResuelto();
    const Objeto presentacion = Presentacion(r);
    const std::string nombre = presentacion("Name");
    if (!Mayusculas(nombre).ends_with("XML")) {
        return Falla("No guardó la presentación como Presentación XML de PowerPoint(*.xml).");
    }
    // The position counts from one: in "Cronograma.xml" the dot is at 11, and the 10 characters
    // before it are the name.
    const std::string base = Izquierda(nombre, Posicion(nombre, ".") - 1);
    if (Mayusculas(base) != "CRONOGRAMA") {
        return Falla("El nombre de la página web ({}) no corresponde al nombre CRONOGRAMA. ", base);
    }
    // The right name could have been saved in another folder, so the file is looked for on disk.
    const std::string pedida = r.ctx.estacion.EnTrabajo("CRONOGRAMA.XML");
    if (r.ctx.equipo.archivos.ExisteArchivo(pedida)) return Resuelto();
    return Falla("No guardó la presentación ({}) en el directorio de Mis documentos.",
                 presentacion("Path"));
}

constexpr char kEmpaquetada[] = "PC03Q52.PPT";

Veredicto PaqueteCompleto(const std::vector<Entrada>& paquete) {
    std::string nombres;
    for (const Entrada& entrada : paquete) {
        // Upper case makes the search ignore case, and the comma keeps two neighbouring names from
        // forming a match together. "pc03q52.ppt" and "autorun.inf" give
        // "PC03Q52.PPT,AUTORUN.INF,", which passes.
        if (entrada.paraArchivar) nombres += Mayusculas(entrada.nombre) + ",";
    }
    if (Contiene(nombres, kEmpaquetada) && Contiene(nombres, "AUTORUN")) return Resuelto();
    return Falla("No empaquetó de forma correcta la presentación. (Faltan archivos)");
}

// If Respaldos exists, its contents alone decide. Otherwise the other folders are searched, to
// tell a package under the wrong name from no package at all.
Veredicto EmpaquetarParaCd(Revision& r) {
    Archivos& archivos = r.ctx.equipo.archivos;
    const Estacion& estacion = r.ctx.estacion;
    const std::string respaldos = estacion.EnTrabajo("Respaldos");
    if (archivos.ExisteCarpeta(respaldos)) return PaqueteCompleto(archivos.Lista(respaldos));

    int carpetasAdicionales = 0;
    for (const Entrada& entrada : archivos.Lista(estacion.RutaTrabajo)) {
        const std::string& nombre = entrada.nombre;
        if (!entrada.esCarpeta || nombre == kCarpetaDeImagenes) continue;
        if (Mayusculas(nombre) == kEmpaquetada) continue;
        // The first folder found with the presentation inside ends the search and is named in the
        // answer.
        if (archivos.ExisteArchivo(estacion.EnTrabajo(nombre) + "\\" + kEmpaquetada)) {
            return Falla(
                "Empaquetó la presentación, pero en una carpeta llamada {} en lugar de la "
                "solicitada Respaldos",
                nombre);
        }
        ++carpetasAdicionales;
    }
    // One extra folder is tolerated as no attempt; from two on, the count is reported as a
    // failure.
    if (carpetasAdicionales <= 1) return NoResuelto();
    return Falla(
        "Generó {} carpetas adicionales dentro de la carpeta mis documentos pero en niguna "
        "empaquetó la presentación",
        carpetasAdicionales);
}

}  // namespace

// The number beside each judge is also the one in the file names above: 32 in PC03Q32.PPT and 52
// in PC03Q52.PPT.
Reglas ReglasDeArchivos() {
    return {
        {31, NuevaDesdeLaPlantilla},
        {32, GuardarComoXml},
        {52, EmpaquetarParaCd},
    };
}

}  // namespace velmora::powerpoint
