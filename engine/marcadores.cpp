#include "engine/marcadores.h"

#include "platform/texto.h"

namespace velmora {

Marcador::Marcador(Contexto& ctx, std::string nombre, Caratula caratula)
    : Formulario(ctx, std::move(nombre)),
      caratula_(std::move(caratula)),
      cifras_(caratula_.digitos.size(), '0') {}

void Marcador::Alterna() { Visible() ? Oculta() : Muestra(); }

DisenoDeVentana Marcador::Disena() {
    DisenoDeVentana diseno{.area = caratula_.area,
                           .fondo = caratula_.imagen,
                           .siempreEncima = true,
                           .arrastrable = true};
    for (size_t i = 0; i < cifras_.size(); ++i) {
        diseno.controles.push_back(Figura(caratula_.digitos[i], cifras_.substr(i, 1)));
    }
    return diseno;
}

Control Marcador::Figura(const Digito& lugar, const std::string& figura) const {
    const Rectangulo& molde = caratula_.digito;
    return {.tipo = TipoDeControl::Imagen,
            .nombre = lugar.control,
            .area = Twips(lugar.izquierda, molde.y, molde.ancho, molde.alto),
            .imagen = caratula_.imagen + "_" + figura,
            .arrastra = caratula_.arrastraPorLosDigitos};
}

void Marcador::AlCargar() { AplicaColorTransparente(kClaveCian); }

void Marcador::Indica(const std::string& cifras) {
    for (size_t i = 0; i < cifras_.size(); ++i) {
        if (cifras[i] == cifras_[i]) continue;
        cifras_[i] = cifras[i];
        PonImagen(caratula_.digitos[i].control, caratula_.imagen + "_" + cifras[i]);
    }
}

FrmReloj::FrmReloj(Contexto& ctx)
    : Marcador(ctx, "FrmReloj",
               {.imagen = "reloj",
                .area = {800, 15, 240, 87},
                .digito = {.y = 285, .ancho = 495, .alto = 675},
                .digitos = {{"ImgMinCen", 600},
                            {"ImgMinDec", 1080},
                            {"ImgMinUni", 1575},
                            {"ImgSecDec", 2325},
                            {"ImgSecUni", 2820}},
                .arrastraPorLosDigitos = true}) {}

DisenoDeVentana FrmReloj::Disena() {
    DisenoDeVentana diseno = Marcador::Disena();
    diseno.controles.insert(diseno.controles.begin(), Figura({"ImgPuntos", 1950}, "puntos"));
    return diseno;
}

void FrmReloj::Marca(int minutos, int segundos) {
    Indica(ConCeros(minutos, 3) + ConCeros(segundos, 2));
}

FrmEjercicios::FrmEjercicios(Contexto& ctx)
    : Marcador(ctx, "FrmEjercicios",
               {.imagen = "ejercicios",
                .area = {800, 150, 193, 137},
                .digito = {.y = 1380, .ancho = 300, .alto = 450},
                .digitos = {{"ImgResuDec", 405},
                            {"ImgResuUni", 705},
                            {"ImgRestDec", 1280},
                            {"ImgRestUni", 1575},
                            {"ImgOmiDec", 2040},
                            {"ImgOmiUni", 2340}}}) {}

void FrmEjercicios::Marca(const Conteo& conteo) {
    std::string cifras;
    for (const int cuenta : {conteo.resueltos, conteo.restantes, conteo.omitidos}) {
        const std::string texto = ConCeros(cuenta, 2);
        cifras += {texto.front(), texto.back()};
    }
    Indica(cifras);
}

}  // namespace velmora
