// Late-bound automation. One Objeto/Valor pair carries every call to Office, with Visual Basic's
// conversions and comparisons, so that a rule reads like the macro it stands for:
//
//     const int zoom = app("ActiveWindow")("Zoom");
//     app("Sheets", "Ventas")("Tab").Pon("ColorIndex", 23);
//     libro("SaveAs", Arg("FileName", ruta), Arg("FileFormat", xlOpenXMLWorkbook));
#pragma once

#include <compare>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/error.h"
#include "platform/fecha.h"

namespace velmora {

class Valor;
struct Argumento;
using Argumentos = std::vector<Argumento>;
using Matriz = std::vector<Valor>;  // With two dimensions, a Matriz of rows.

// What stands behind an Objeto. The empty member name is the default member.
class Despachador {
public:
    virtual ~Despachador() = default;
    virtual Valor Lee(const std::string& miembro, const Argumentos& argumentos) = 0;
    virtual void Escribe(const std::string& miembro, const Argumentos& indices,
                         const Valor& valor) = 0;
    virtual Matriz Elementos() = 0;
};

class Objeto {
public:
    Objeto() = default;  // Nothing: any call on it is error 91.
    explicit Objeto(std::shared_ptr<Despachador> despachador);

    bool EsNada() const { return !despachador_; }
    Despachador& Destino() const;

    // Reads a property or calls a method.
    template <class... A>
    Valor operator()(const std::string& miembro, const A&... argumentos) const;

    void Pon(const std::string& propiedad, const Valor& valor) const;
    void Pon(const std::string& propiedad, const Valor& indice, const Valor& valor) const;

    Matriz Elementos() const;  // For Each.

private:
    Valor Lee(const std::string& miembro, const Argumentos& argumentos) const;

    std::shared_ptr<Despachador> despachador_;
};

struct Vacio {};
struct Nulo {};  // A database null, or Excel's answer about a mixed range.
struct Omitido {};
struct ErrorDeCelda {
    int codigo;  // 2007 is #DIV/0!, 2042 is #N/A.
};
struct Binario {
    std::string bytes;
};

template <class T>
concept Entero32 = std::is_enum_v<T> ||
    (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>);

template <class T, class... Tipos>
concept UnoDe = (std::same_as<std::remove_cv_t<T>, Tipos> || ...);

class Valor {
public:
    using Contenido = std::variant<Vacio, Nulo, Omitido, bool, int, float, double, std::string,
                                   Fecha, ErrorDeCelda, Binario, Objeto, Matriz>;

    Valor();
    Valor(const char* texto);
    template <Entero32 T>
    Valor(T entero) : contenido_(static_cast<int>(entero)) {}
    template <UnoDe<Nulo, Omitido, bool, float, double, std::string, Fecha, ErrorDeCelda, Binario,
                    Objeto, Matriz>
                  T>
    Valor(T contenido) : contenido_(std::in_place_type<T>, std::move(contenido)) {}

    // Out of line: inlined, the variant would be compiled again at every call to Office.
    Valor(const Valor&);
    Valor(Valor&&) noexcept;
    Valor& operator=(const Valor&);
    Valor& operator=(Valor&&) noexcept;
    ~Valor();

    template <class T>
    bool Es() const {
        return std::holds_alternative<T>(contenido_);
    }
    template <class T>
    const T& Como() const {
        if (!Es<T>()) throw Error(kTiposNoCoinciden);
        return std::get<T>(contenido_);
    }
    const Contenido& Crudo() const { return contenido_; }

    // An object yields its default member. Null is error 94, what cannot convert error 13.
    Valor Escalar() const;
    std::string Texto() const;  // A Single keeps its short form: 85.05.
    double Numero() const;      // True is -1.
    int Entero() const;         // Halves go to the even neighbour.
    bool Logico() const;
    Fecha ComoFecha() const;
    Objeto ComoObjeto() const;  // Anything but an object is error 424.

    template <UnoDe<bool, int, double, std::string, Objeto> T>
    operator T() const {
        if constexpr (UnoDe<T, bool>) return Logico();
        if constexpr (UnoDe<T, int>) return Entero();
        if constexpr (UnoDe<T, double>) return Numero();
        if constexpr (UnoDe<T, std::string>) return Texto();
        if constexpr (UnoDe<T, Objeto>) return ComoObjeto();
    }

    template <class... A>
    Valor operator()(const std::string& miembro, const A&... argumentos) const {
        return ComoObjeto()(miembro, argumentos...);
    }
    template <class... A>
    void Pon(const std::string& propiedad, const A&... valores) const {
        ComoObjeto().Pon(propiedad, valores...);
    }
    Matriz Elementos() const;  // Of a collection or of an array.

    // Against a C++ text the value compares as text, against a C++ number as a number (error 13
    // if it is none; a Single in single precision). Between two values a number comes before any
    // text. Empty equals "" and 0. Null is equal to nothing and different from everything.
    template <std::convertible_to<Valor> T>
    std::partial_ordering operator<=>(const T& otro) const {
        if constexpr (std::same_as<T, Valor>) {
            return ComparaCon(otro);
        } else {
            return ComparaConLiteral(otro);
        }
    }
    template <std::convertible_to<Valor> T>
    bool operator==(const T& otro) const {
        return operator<=>(otro) == 0;
    }

private:
    std::partial_ordering ComparaCon(const Valor& otro) const;
    std::partial_ordering ComparaConLiteral(const Valor& literal) const;

    Contenido contenido_;
};

struct Argumento {
    template <std::convertible_to<Valor> T>
    Argumento(const T& posicional) : valor(posicional) {}

    Valor valor;
    std::string nombre;  // Empty for a positional argument.
};

Argumento Arg(const std::string& nombre, const Valor& valor);  // Name:=value

template <class... A>
Valor Objeto::operator()(const std::string& miembro, const A&... argumentos) const {
    return Lee(miembro, Argumentos{Argumento(argumentos)...});
}

double Redondea(double numero, int decimales = 0);  // Halves go to the even neighbour.

}  // namespace velmora
