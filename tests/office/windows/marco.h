// The stand-in's main window. Where Office has a document and a ribbon, it has the document as
// text and a box in which the candidate types statements.
#pragma once

#include <string>
#include <vector>

#include "platform/interfaz.h"
#include "platform/windows/comun.h"
#include "tests/office/windows/hoja.h"

namespace velmora::office {

struct Aspecto {
    std::string claseDeVentana;
    std::string titulo;
    Color color;
    std::string documentoActivo;  // The application's member for it.
    std::string ejemplo;          // A statement, as a hint.
};

class Marco {
public:
    explicit Marco(Aspecto aspecto);  // Hidden until the application is made visible.
    Marco(const Marco&) = delete;
    Marco& operator=(const Marco&) = delete;

    IdVentana Id() const { return HandleToLong(ventana_.get()); }
    void Presenta(Objeto app) { app_ = std::move(app); }
    void RefrescaLuego();  // Once the calls have stopped coming.
    void Despide();        // Like Office after Quit, it goes on answering for a moment, unseen.

private:
    using Letra = Dueno<HFONT, DeleteObject>;

    static LRESULT CALLBACK Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l);
    bool Atiende(UINT mensaje, WPARAM w, LPARAM l);
    HWND CreaControl(const wchar_t* nombre, const wchar_t* clase, const wchar_t* texto,
                     DWORD estilo, HFONT letra);
    void Distribuye();
    void Pinta();
    void Refresca();
    void ReponeLasDeEncima();
    void Ejecuta();

    Aspecto aspecto_;
    Objeto app_;
    Letra letra_;
    Letra letraDeTitulo_;
    Letra letraDeCodigo_;
    Dueno<HWND, DestroyWindow> ventana_;
    HWND lista_ = nullptr;
    HWND sentencias_ = nullptr;
    HWND boton_ = nullptr;
    HWND estado_ = nullptr;
    std::string documento_;
    Hoja hoja_;
    std::vector<HWND> encima_;
};

}  // namespace velmora::office
