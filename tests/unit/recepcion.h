// A started program as the screens find it, with the real item schema, the sample offline database
// and the real PDF component. The exam itself is only counted.
#pragma once

#include "core/carpetas.h"
#include "platform/formato.h"
#include "platform/texto.h"
#include "screens/pantallas.h"
#include "tests/instalacion.h"
#include "tools/dato.h"

namespace velmora {

struct Recepcion : EquipoFalso {
    Recepcion() {
        CreaCarpetasPersonales(ctx);
        ctx.ConexionBD = Abre("resources/esquema.sql");
        ctx.ConexionServidor = Abre("resources/servidor/ejemplo.sql");
        ctx.estacion.ModoSinConexion = true;
        RegistraPdf();
    }

    std::unique_ptr<BaseDeDatos> Abre(const std::string& guion) {
        const std::string ruta = ctx.estacion.EnPrograma("guion.sql");
        archivos.Escribe(ruta, LeeArchivo(RaizDelProyecto() / guion));
        return basesDeDatos.AbreSqlite(ruta, "");
    }

    void RegistraPdf() {
        InstalaPdf(*this, [this](const std::string& ruta) { abiertas.push_back(ruta); });
    }

    void Anota(int veces, const Valor& status, const std::string& categoria = "Datos",
               const std::string& tema = "Filtros") {
        for (int i = 0; i < veces; ++i) {
            ctx.ConexionBD->Ejecuta(
                "INSERT INTO Res (IdExamen, Categoria, SubCategoria, Status) VALUES (?, ?, ?, ?)",
                {ctx.examen.IdVoucher, categoria, tema, status});
        }
    }

    std::string UltimoMensaje() const {
        return interfaz.mensajes.empty() ? "" : interfaz.mensajes.back().texto;
    }

    Contexto ctx{*this, {"Excel", "Excel.Application", "002", "(19-09-2013)"}};
    int cubiertas = 0;
    int examenes = 0;
    Accion alIniciarExamen = [this] { ++examenes; };
    std::vector<std::string> abiertas;  // In the PDF viewer.
    Pantallas pantallas{ctx, [this] { ++cubiertas; }, [this] { alIniciarExamen(); }};
};

}  // namespace velmora
