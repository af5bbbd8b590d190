// A program's item bank as its authors write it, in resources/<program>/, and as the program
// stores it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "programs/productos.h"

namespace velmora {

struct Ficha {
    Reactivo reactivo;
    std::string categoria;
    std::vector<std::string> temas;  // One per sub-item.
    std::string escenario;
    std::string solucion;
    std::filesystem::path origen;
};

struct Categoria {
    std::string nombre;
    int apariciones;
};

struct Banco {
    Producto producto;
    std::filesystem::path carpeta;
    std::vector<Categoria> categorias;
    std::vector<Ficha> fichas;
    std::map<int, std::string> auxiliares;

    const Ficha& FichaDe(int id) const;
    std::filesystem::path Descripcion(const std::string& escenario) const;

    // Every stored document: the name of its description, by document id.
    std::map<int, std::string> Documentos() const;

    // What makes the bank unfit to build, each naming its file and item.
    std::vector<std::string> Defectos() const;

    // The SQL script that creates and fills the item database.
    std::string Guion() const;
};

Banco LeeBanco(const std::filesystem::path& recursos, const std::string& programa);

}  // namespace velmora
