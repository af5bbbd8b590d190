// Text is UTF-8 everywhere above the platform layer. Lengths and positions count characters and
// start at 1, as Office's do.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

std::u32string ACaracteres(const std::string& texto);
std::string DeCaracteres(const std::u32string& caracteres);

// Windows-1252, the code page of Spanish Windows. A character that it lacks becomes "?".
std::string AAnsi(const std::string& texto);
std::string DeAnsi(const std::string& bytes);

// As bytes, the low one first.
std::string AUtf16(const std::string& texto);
std::string DeUtf16(const std::string& bytes);

std::string Mayusculas(const std::string& texto);
std::string Minusculas(const std::string& texto);
std::string Recorta(const std::string& texto);    // Blanks only: a paragraph mark stays.
std::string Normaliza(const std::string& texto);  // Trimmed and in upper case.
std::string Reemplaza(const std::string& texto, const std::string& viejo, const std::string& nuevo);
std::string Quita(const std::string& texto, const std::string& parte);

bool Contiene(const std::string& texto, const std::string& parte);
bool EsUnoDe(const std::string& texto, const std::vector<std::string>& opciones);
bool IgualesSinCaja(const std::string& a, const std::string& b);

int Largo(const std::string& texto);
int Posicion(const std::string& texto, const std::string& parte, int desde = 1);  // 0 if absent.

// A negative length, or a position below 1, is error 5.
std::string Izquierda(const std::string& texto, int largo);
std::string Derecha(const std::string& texto, int largo);
std::string Extrae(const std::string& texto, int desde);
std::string Extrae(const std::string& texto, int desde, int largo);

std::vector<std::string> Divide(const std::string& texto, const std::string& separador);
std::string Une(const std::vector<std::string>& partes, const std::string& separador);

// Always with a decimal point, whatever the regional settings.
std::optional<double> LeeNumero(const std::string& texto);
std::string ConCeros(int numero, int cifras);

std::string Hexadecimal(unsigned numero, int cifras);  // In upper case, with leading zeros.
double ValorHexadecimal(const std::string& cifras);    // 0 unless they are all digits.

}  // namespace velmora
