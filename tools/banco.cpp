/*
 * Loads a program's item bank from TOML files, checks it and turns it into the SQL script that
 * fills the item database. LeeBanco builds the Banco; Defectos and Guion then only read it. A file
 * that cannot be read or lacks a key throws at once, while faults in the content are gathered as
 * texts. Guion repeats none of those checks, so Defectos must come back empty before its script is
 * used.
 */
#include "tools/banco.h"

#include <algorithm>
#include <set>

#include "engine/recorrido.h"
#include "tools/dato.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

Producto ProductoLlamado(const std::string& programa) {
    for (const auto crea : {Calcprobe, Textprobe, Slideprobe}) {
        if (Producto producto = crea(); producto.nombre == programa) return producto;
    }
    throw Error(kArgumentoNoValido,
                Formato("'{}' is not calcprobe, textprobe or slideprobe", programa));
}

// The try covers the whole function, so an error in the initializer of the item is caught as well
// and leaves with the same number, plus the file and the item.
Ficha LeeFicha(const Dato& dato, const fs::path& origen) try {
    // Keys read with [] are compulsory and throw when missing; those read with O have a default.
    Ficha ficha{.reactivo = {.ID = dato["id"].valor,
                             .Incisos = dato["incisos"].valor,
                             .Archivo = dato["archivo"].valor,
                             .Recurso = dato.O("recurso", 0),
                             .QUEST = dato["instruccion"].valor},
                .categoria = dato["categoria"].valor,
                .escenario = dato.O("escenario", ""),
                .solucion = dato["solucion"].valor,
                .origen = origen};
    for (const Dato& tema : dato.HijosDe("temas")) ficha.temas.push_back(tema.valor.Texto());
    return ficha;
} catch (const Error& error) {
    // The id is read with O because a missing id may be the very error being reported.
    throw Error(error.Numero(),
                Formato("{}: item {}: {}", origen.string(), dato.O("id", "?"), error.what()));
}

// The first thing wrong with one item, or nothing.
std::string DefectoDe(const Banco& banco, const Ficha& ficha) {
    const Reactivo& reactivo = ficha.reactivo;
    // This comes first because the checks below use the rule and trust its number of sub-items.
    const Regla* regla = BuscaRegla(banco.producto.reglas, reactivo.ID);
    if (!regla) return "it has no rule";
    if (regla->incisos != reactivo.Incisos) {
        return Formato("it has {} sub-items, its rule {}", reactivo.Incisos, regla->incisos);
    }
    if (std::ssize(ficha.temas) != reactivo.Incisos) return "each sub-item needs one of 'temas'";
    if (std::ranges::count(banco.categorias, ficha.categoria, &Categoria::nombre) == 0) {
        return Formato("the category '{}' is not in banco.toml", ficha.categoria);
    }
    // Document 0 stands for none.
    const int documento = banco.producto.documentoDe(reactivo);
    if (documento == 0 || !fs::exists(banco.Descripcion(ficha.escenario))) {
        return "it has no scenario";
    }
    for (const Ficha& otra : banco.fichas) {
        // The comparison is by address, so the item must be an element of banco.fichas and not a
        // copy. Only earlier items are looked at: if the second and fifth share an ID, the fifth
        // alone is reported.
        if (&otra == &ficha) break;
        if (otra.reactivo.ID == reactivo.ID) return "its ID is taken";
        if (otra.reactivo.QUEST == reactivo.QUEST) {
            return Formato("its task text is item {}'s", otra.reactivo.ID);
        }
        // Documentos keeps one scenario for each document id, so two items may share a document
        // only if they agree on the scenario.
        if (banco.producto.documentoDe(otra.reactivo) == documento &&
            otra.escenario != ficha.escenario) {
            return Formato("it shares item {}'s stored document but not its scenario",
                           otra.reactivo.ID);
        }
    }
    return "";
}

std::vector<std::string> DefectosDelConjunto(const Banco& banco) {
    std::vector<std::string> defectos;
    if (std::ssize(banco.categorias) > kMaximoDeCategorias) {
        defectos.push_back(
            Formato("an exam draws from {} categories at most", kMaximoDeCategorias));
    }
    for (const Categoria& categoria : banco.categorias) {
        // The item that can't be drawn does not count towards the supply: a category with 3
        // appearances and 3 items, one of them that item, has only 2 and is reported.
        const auto hay = std::ranges::count_if(banco.fichas, [&](const Ficha& f) {
            return f.categoria == categoria.nombre &&
                   f.reactivo.ID != banco.producto.parametros.reactivoNoSorteable;
        });
        if (hay < categoria.apariciones) {
            defectos.push_back(Formato("the category '{}' must supply {} items but has {}",
                                       categoria.nombre, categoria.apariciones, hay));
        }
    }
    for (const Regla& regla : banco.producto.reglas) {
        // FichaDe throws when the item is missing, and Intenta hands that error back, which makes
        // the condition true. DefectoDe checks the opposite direction, items without a rule.
        if (Intenta([&] { banco.FichaDe(regla.id); })) {
            defectos.push_back(Formato("item {} has a rule but is not in the bank", regla.id));
        }
    }
    return defectos;
}

std::string Inserta(const std::string& tabla, std::initializer_list<Valor> valores) {
    std::vector<std::string> literales;
    for (const Valor& valor : valores) {
        // Integers go in bare. Anything else is quoted with its apostrophes doubled, so that l'any
        // becomes 'l''any' and can't end the literal early.
        literales.push_back(valor.Es<int>() ? valor.Texto()
                                            : "'" + Reemplaza(valor, "'", "''") + "'");
    }
    return Formato("INSERT INTO {} VALUES ({});\n", tabla, Une(literales, ", "));
}

}  // namespace

// The reference points into fichas, so it lasts only while that vector is left unchanged.
const Ficha& Banco::FichaDe(int id) const {
    const auto ficha = std::ranges::find(fichas, id, [](const Ficha& f) { return f.reactivo.ID; });
    if (ficha != fichas.end()) return *ficha;
    throw Error(kIndiceFueraDeIntervalo, Formato("{} has no item {}", producto.nombre, id));
}

fs::path Banco::Descripcion(const std::string& escenario) const {
    return carpeta / "escenarios" / (escenario + ".toml");
}

std::map<int, std::string> Banco::Documentos() const {
    std::map<int, std::string> documentos = auxiliares;
    for (const Ficha& ficha : fichas) {
        // An item's scenario replaces an auxiliary description stored under the same id.
        documentos[producto.documentoDe(ficha.reactivo)] = ficha.escenario;
    }
    return documentos;
}

std::vector<std::string> Banco::Defectos() const {
    std::vector<std::string> defectos;
    for (const Ficha& ficha : fichas) {
        // Each item yields its first defect at most, but the loop goes on to report the other
        // items.
        if (const std::string defecto = DefectoDe(*this, ficha); !defecto.empty()) {
            defectos.push_back(
                Formato("{}: item {}: {}", ficha.origen.string(), ficha.reactivo.ID, defecto));
        }
    }
    for (const std::string& defecto : DefectosDelConjunto(*this)) {
        defectos.push_back(Formato("{}: {}", (carpeta / "banco.toml").string(), defecto));
    }
    return defectos;
}

std::string Banco::Guion() const {
    // The schema sits beside the program folders and runs inside the same transaction as the
    // inserts.
    std::string guion = "BEGIN;\n" + LeeArchivo(carpeta.parent_path() / "esquema.sql");
    for (const auto& [nombre, apariciones] : categorias) {
        guion += Inserta("TDF", {nombre, apariciones});
    }
    for (const Ficha& ficha : fichas) {
        const Reactivo& r = ficha.reactivo;
        guion += Inserta("Preg (ID, Incisos, Archivo, Recurso, QUEST, categoria)",
                         {r.ID, r.Incisos, r.Archivo, r.Recurso, r.QUEST, ficha.categoria});
        int inciso = 0;
        for (const std::string& tema : ficha.temas) {
            // Sub-items are numbered from 1 in the order of 'temas', so reordering that list
            // renumbers them.
            guion += Inserta("DET", {r.ID, ++inciso, ficha.categoria, tema});
        }
    }
    return guion + "COMMIT;\n";
}

Banco LeeBanco(const fs::path& recursos, const std::string& programa) {
    Banco banco{.producto = ProductoLlamado(programa), .carpeta = recursos / programa};
    const Dato general = LeeArchivoToml(banco.carpeta / "banco.toml");
    for (const Dato& categoria : general.HijosDe("categorias")) {
        banco.categorias.push_back({categoria.clave, categoria.valor});
    }
    for (const Dato& auxiliar : general.HijosDe("auxiliares")) {
        banco.auxiliares[Valor(auxiliar.clave).Entero()] = auxiliar.valor.Texto();
    }

    std::error_code sinCarpeta;
    // With the error code, a missing folder gives an empty range instead of an exception; Defectos
    // then reports each rule as lacking its item.
    const fs::directory_iterator archivos(banco.carpeta / "reactivos", sinCarpeta);
    // Directory order is unspecified. The set sorts the paths, so the item order, and with it
    // which of two clashing items is blamed, stays the same between runs.
    for (const fs::path& origen : std::set<fs::path>(begin(archivos), end(archivos))) {
        const Dato tema = LeeArchivoToml(origen);
        for (const Dato& dato : tema.HijosDe("reactivo")) {
            banco.fichas.push_back(LeeFicha(dato, origen));
        }
    }
    return banco;
}

}  // namespace velmora
