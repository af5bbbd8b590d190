// The state of one run of a program, passed to whoever needs it.
#pragma once

#include <memory>
#include <string>

#include "core/producto.h"
#include "platform/equipo.h"

namespace velmora {

struct Estacion {
    std::string RutaPrograma;
    std::string RutaTrabajo;
    std::string DirSistema;
    int AnchoPantalla = 0;
    int AltoPantalla = 0;
    bool ModoSinConexion = false;

    std::string EnPrograma(const std::string& nombre) const { return RutaPrograma + "\\" + nombre; }
    std::string EnTrabajo(const std::string& nombre) const { return RutaTrabajo + "\\" + nombre; }
};

struct Candidato {
    std::string IdUsuario;
    std::string UsuarioLogin;
    std::string ClaveLogin;
    std::string NombreUsuario;
    std::string ClaveGrupo;
    std::string GrupoInstitucion;
    std::string UrlPlataforma;
};

struct Examen {
    std::string IdVoucher;
    Fecha FechaExamen;
    int TotalPreguntas = 0;
    int MinutosReloj = 0;
    int SegundosReloj = 0;
    bool enCurso = false;  // The workstation is locked down.
};

struct Contexto {
    // Reads the settings and works out the program's folders.
    Contexto(Equipo equipo, ParametrosProducto producto);

    Equipo equipo;
    const ParametrosProducto producto;
    const Ajustes ajustes;

    Estacion estacion;
    Candidato candidato;
    Examen examen;

    std::unique_ptr<BaseDeDatos> ConexionBD;
    std::unique_ptr<BaseDeDatos> ConexionServidor;
    Objeto AppOffice;

    std::string ProcedimientoActual;  // The last procedure entered, for error reports.

    // How the reporter reaches the layers above it: programs/ sets the first, Bloqueo the second.
    Accion retiraCubierta = [] {};
    Accion liberaEquipo = [] {};
};

}  // namespace velmora
