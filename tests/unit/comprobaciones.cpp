/*
 * Shared checks that exam tests run once an exam is over, on the fake workstation and on its
 * results database. They cover which items a bank offers first, which restrictions remain, and
 * whether result rows agree with the drawn items.
 */
#include "tests/unit/comprobaciones.h"

#include <doctest/doctest.h>

#include <algorithm>

#include "tests/instalacion.h"

namespace velmora {

std::vector<int> PrimerosReactivos(const std::string& programa, int cuantos) {
    std::vector<int> ids;
    for (const Ficha& ficha : BancoDe(programa).fichas) ids.push_back(ficha.reactivo.ID);
    std::ranges::sort(ids);
    // cuantos must not exceed the bank's size: resize would pad the list with zeros.
    ids.resize(cuantos);
    return ids;
}

std::string Secuelas(EquipoFalso& equipo, const ParametrosProducto& producto) {
    RegistroFalso& registro = equipo.registro;
    std::vector<std::string> secuelas;
    if (registro.Existe(R"(Software\Policies\Microsoft\Office)")) secuelas.emplace_back("policies");
    for (const char* carpeta : {"Personal", "My Pictures"}) {
        const std::string ruta = registro.ValorDe(
            R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)", carpeta);
        // A shell folder counts as left over while its path still leads into Personales.
        if (Contiene(ruta, "Personales")) secuelas.emplace_back(carpeta);
    }
    if (registro.ValorDe(producto.ClaveDeOffice() + "\\Security", "AccessVBOM") != 0) {
        secuelas.emplace_back("AccessVBOM");
    }
    if (!equipo.escritorio.BarraVisible()) secuelas.emplace_back("taskbar");
    return Une(secuelas, ", ");
}

void CompruebaRenglones(BaseDeDatos& base) {
    int total = 0;
    // The left join keeps a drawn item that has no rows, and COUNT(Inciso) gives it 0 where
    // COUNT(*) would give 1.
    for (const Fila& reactivo :
         base.Ejecuta("SELECT ID, Incisos, Aciertos, COUNT(Inciso) AS Renglones, "
                      "TOTAL(Status = 'Correcto') AS Correctos "
                      "FROM Preg LEFT JOIN Res ON IdPregunta = ID WHERE Ini = 1 GROUP BY ID")) {
        INFO("item ", reactivo["ID"].Texto());
        CHECK(reactivo["Renglones"].Entero() == reactivo["Incisos"].Entero());
        CHECK(reactivo["Correctos"].Entero() == reactivo["Aciertos"].Entero());
        total += reactivo["Incisos"].Entero();
    }
    // Catches rows that belong to no drawn item, which the grouped query cannot see.
    CHECK(std::ssize(base.Ejecuta("SELECT * FROM Res")) == total);
}

}  // namespace velmora
