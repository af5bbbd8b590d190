// Excel's side of the item engine.
#pragma once

#include <optional>
#include <string>

#include "engine/revision.h"

namespace velmora::excel {

constexpr char kLibroDelCandidato[] = "VELMORA.XLSX";
constexpr char kCarpetaDeRespaldos[] = R"(C:\RespaldosTRV)";

// The palette indexes of the tabs that item 41 starts with.
constexpr int kEtiquetaDeBaile = 51;
constexpr int kEtiquetaDeRespaldo = 35;

int DocumentoDe(const Reactivo& reactivo);

// Excel's options as the scenario found them.
struct Opciones {
    std::string RutaAutoRecuperacion;
    int TiempoAutoRecuperacion = 0;
    std::string UsuarioOffice;
    int HojasLibroNuevo = 0;
};

class VarianteExcel : public Variante {
public:
    explicit VarianteExcel(Contexto& ctx);

    void AbreEscenario(Reactivo& reactivo) override;
    bool ValidaEscenario(Reactivo& reactivo) override;
    void DejaReactivo() override;
    void CierraEscenario() override;
    void TerminaExamen() override;

    // Writes a stored workbook unless the file exists, and opens it.
    Objeto AbreGuardado(int documento, const std::string& ruta);

    // An untouched copy of the item's scenario, which is left as the active workbook.
    Objeto AbreOriginal(const Reactivo& reactivo);

    // Deletes kCarpetaDeRespaldos, but only if this run created it.
    void BorraRespaldos();

    const Opciones& opciones() const { return opciones_; }

private:
    void Prepara(const Reactivo& reactivo, const Objeto& libro);
    void AbreRespaldo();
    void CreaRespaldos();
    Objeto Convierte(const Objeto& libro, const std::string& ruta);
    void GuardaOpciones();
    void RestauraOpciones(int reactivo);
    void FuerzaOpciones();
    void GuardaLibroActivo(const Reactivo& reactivo);

    Opciones opciones_;
    std::optional<int> porRestaurar_;  // The item whose changes to the options still stand.
    bool creoRespaldos_ = false;
};

// What the item's preparation left for its rule.
inline VarianteExcel& Excel(Revision& r) { return dynamic_cast<VarianteExcel&>(r.variante); }

}  // namespace velmora::excel
