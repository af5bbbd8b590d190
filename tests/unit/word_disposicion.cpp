// What Word's table and layout dialogs, its moves through a table, its windows and its units do,
// as the recorder writes them, and the state that each leaves.
#include <doctest/doctest.h>

#include "tests/mesa.h"

namespace velmora {
namespace {

struct Caso {
    std::string sentencias;  // The last line is read.
    std::string esperado;    // Or "error N".
};

std::string Resultado(Mesa& mesa, const std::string& sentencias) {
    std::string texto;
    if (const auto error = Intenta([&] { texto = mesa.Actua(sentencias).Texto(); })) {
        return Formato("error {}", error->Numero());
    }
    return texto;
}

// Each case starts from the same new document.
void Comprueba(const std::string& documento, std::initializer_list<Caso> casos) {
    Mesa mesa("textprobe", {13});
    mesa.Inicia();
    for (const auto& [sentencias, esperado] : casos) {
        INFO(sentencias);
        mesa.Actua("Documents.Add\n" + documento);
        CHECK(Resultado(mesa, sentencias) == esperado);
    }
}

// Two rows of three cells, "a" to "f", with the cursor in the first.
const std::string kTabla = R"(ActiveDocument.Tables.Add(Selection.Range, 2, 3)
    With ActiveDocument.Tables(1)
        .Cell(1, 1).Range.Text = "a"
        .Cell(1, 2).Range.Text = "b"
        .Cell(1, 3).Range.Text = "c"
        .Cell(2, 1).Range.Text = "d"
        .Cell(2, 2).Range.Text = "e"
        .Cell(2, 3).Range.Text = "f"
    End With
    ActiveDocument.Tables(1).Cell(1, 1).Range.Characters(1).Select
    Selection.Collapse)";

TEST_CASE("the selection moves through a table by cell, row and column, as the keys take it") {
    Comprueba(
        kTabla,
        {
            {"Selection.MoveRight(Unit:=12)\nSelection.Text", "b"},
            {"Selection.MoveRight(12, 4)\nSelection.Text", "e"},
            {"Selection.MoveRight(12, 3)\nSelection.MoveLeft(12)\nSelection.Text", "c"},
            {"Selection.MoveLeft(12, 5)\nSelection.Text", "a"},
            {"Selection.MoveRight(12)\nSelection.MoveRight(12, 1, 1)\nSelection.Cells.Count", "2"},
            // Tab in the last cell adds a row.
            {"Selection.MoveRight(12, 6)\nActiveDocument.Tables(1).Rows.Count", "3"},
            {"Selection.MoveDown(12)", "error 4120"},
            {"ActiveDocument.Range(0, 0).Select\nSelection.EndKey(6)\nSelection.MoveRight(12)",
             "error 5941"},
            {"Selection.EndKey(10)\nSelection.Cells(1).ColumnIndex", "3"},
            {"Selection.MoveRight(12)\nSelection.EndKey(9)\nSelection.Cells(1).RowIndex", "2"},
            {"Selection.MoveRight(12, 5)\nSelection.HomeKey(10)\nSelection.Cells(1).ColumnIndex",
             "1"},
            {"Selection.EndKey(10, 1)\nSelection.Cells.Count", "3"},
            {"Selection.SelectRow\nSelection.Cells.Count", "3"},
            {"Selection.SelectRow\nSelection.Text", "a\r\ab\r\ac\r\a\r\a"},
            {"Selection.MoveRight(12, 3, 1)\nSelection.SelectRow\nSelection.Rows.Count", "2"},
            {"Selection.SelectColumn", "error 4605"},
        });
}

TEST_CASE("rows and columns inserted beside the selection take its place's widths") {
    Comprueba(
        kTabla,
        {
            {"Selection.InsertRowsBelow(1)\nActiveDocument.Tables(1).Cell(3, 1).Range.Text",
             "d\r\a"},
            {"Selection.InsertRowsBelow(1)\nSelection.Cells(1).RowIndex", "2"},
            {"Selection.InsertRowsAbove(2)\nActiveDocument.Tables(1).Rows.Count", "4"},
            {"Selection.InsertRowsAbove(2)\nSelection.Rows.Count", "2"},
            {"Selection.InsertRowsAbove(1)\nActiveDocument.Tables(1).Cell(2, 1).Range.Text",
             "a\r\a"},
            {"Selection.MoveRight(12, 3, 1)\nSelection.InsertRowsBelow\n"
             "ActiveDocument.Tables(1).Rows.Count",
             "4"},
            {"Selection.InsertRows(1)\nActiveDocument.Tables(1).Cell(1, 1).Range.Text", "\r\a"},
            {"Selection.InsertRowsBelow(0)", "error 4608"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Cell(1, 3).Range.Text",
             "b\r\a"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Cell(2, 2).Range.Text",
             "\r\a"},
            {"Selection.InsertColumns\nActiveDocument.Tables(1).Cell(2, 2).Range.Text",
             "d\r\a"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Columns.Count", "4"},
            // The row keeps its width between the margins.
            {"ActiveDocument.Tables(1).Cell(1, 1).Width", "149.65"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Cell(2, 2).Width", "112.25"},
            {"Selection.InsertColumnsLeft", "error 438"},
        });
}

}  // namespace
}  // namespace velmora
