// The timetable grid: titles on eight rows (Saturday shown), the editor the screen supplies, the
// navigation tags when it is left, the stored content, a refused change, and the F4 key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/uPaletaComponentes_RH.h"

#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "ui/uStringGrid_QuadroHorario.h"

using namespace ondrel;

// Drives the timetable grid by direct calls, building a new grid for each scenario. An edit starts
// with GetEditText, which raises OnAlterando so that the handler can supply an editor or refuse.
// pExitEdit then ends it: the text goes through OnGravaDado into the cell, the editor's Tag picks
// the next cell, and OnExitEdit can keep the editor focused. Coordinates are column first, then
// row, with titles in column 0 and row 0.
TEST(QuadroHorario, TitlesAndLayout) {
    TStringGrid_QuadroHorario g;
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(g.ColCount(), 9);
    EXPECT_EQ(g.Cells(0, 7), "SAB");
    EXPECT_EQ(g.Cells(0, 1), "DOM");
    std::string t;
    for (int c = 1; c <= 8; ++c) t += g.Cells(c, 0) + " ";
    EXPECT_EQ(t, "ENT ENT SAI SAI ENT ENT SAI SAI ");
    EXPECT_EQ(g.Desenha(0, 3).Alinhamento, taCenter);
    EXPECT_EQ(g.Desenha(3, 0).Alinhamento, taCenter);
    EXPECT_TRUE(g.Desenha(3, 0).Estilo & fsBold);
    g.SetCells(2, 2, "08:00");
    g.pLimpaGrid();
    EXPECT_EQ(g.Cells(2, 2), "");
    // Clearing empties the time cells but must leave the title row and column in place.
    EXPECT_EQ(g.Cells(2, 0), "ENT");
}

// The values a grid placed on a form stores are the grid's own from the start.
TEST(QuadroHorario, PlacedGridDefaults) {
    TStringGrid_QuadroHorario g;
    EXPECT_EQ(g.Options, TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect |
                                      goDrawFocusSelected | goRowSizing | goColSizing | goRowMoving | goColMoving |
                                      goEditing | goTabs));
    EXPECT_EQ(g.FonteNome, "Courier New");
    EXPECT_EQ(g.FonteTamanho, 10);
    EXPECT_TRUE(g.Desenha(2, 3).Estilo & fsBold) << "the grid's font is bold in every cell";
    EXPECT_TRUE(g.UtilizaEnterAlterar);
    EXPECT_TRUE(g.UtilizaF4Alterar);
    EXPECT_EQ(g.FixedCols, 1);
    EXPECT_EQ(g.FixedRows, 1);
    EXPECT_EQ(g.DefaultRowHeight, 20);
    EXPECT_EQ(g.DefaultColWidth, 52);
    // Column 8 is the last of the nine, so the default width reaches the far edge of the grid.
    EXPECT_EQ(g.ColWidths(8), 52);
    EXPECT_EQ(g.Height, 175);
    EXPECT_EQ(g.Width, 482);
    // F4 with both switches on sends Enter.
    Word k = VK_F4;
    g.KeyDown(k, 0);
    // KeyDown changes the caller's variable, which is how the key goes on as Enter.
    EXPECT_EQ(k, VK_RETURN);
}

// The grids and the calendar on the form designer's palette, each creatable by its class name.
TEST(QuadroHorario, PalettePagesOfTheGridsAndTheCalendar) {
    const std::pair<const char*, const char*> tabela[] = {
        {"TStringGrid_QuadroHoras", "RH Additional"},
        {"TStringGrid_QuadroHorario", "RH Additional"},
        {"TCalendar_Faltas", "RH Samples"},
    };
    for (const auto& [classe, pagina] : tabela) {
        SCOPED_TRACE(classe);
        EXPECT_EQ(GetPaginaPaleta(classe), pagina);
        const auto na = GetComponentesPaleta(pagina);
        EXPECT_NE(std::find(na.begin(), na.end(), classe), na.end());
        // Created without an owner, so the unique_ptr is what frees the component.
        std::unique_ptr<TComponent> c(FindClass(classe).Create(nullptr));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ClassName(), classe);
    }
}

TEST(QuadroHorario, EditorsAndNavigationTags) {
    struct Caso {
        int Tag, Col, Row;
        std::string Texto;
        int ColDepois, RowDepois;
        std::string Celula;
    };
    // Read a row as tag, start cell, typed text, end cell, stored text. Tag 10 goes up and stops
    // at row 1; tag 20 goes down and stops at row 7. Tag 21 goes right and wraps, so 8,3 leads to
    // 1,4, but 8,7 stays. Tag 40 goes from 4,3 straight to 1,4. A mask holding only the colon is
    // stored as an empty cell.
    const std::vector<Caso> casos = {
        {5, 3, 3, "09:99", 3, 3, "07:00"},   // cancel: the text before the edit
        {10, 3, 3, "10:00", 3, 2, "10:00"},  {10, 3, 1, "10:00", 3, 1, "10:00"},
        {20, 3, 3, "  :  ", 3, 4, ""},       {20, 3, 7, "11:00", 3, 7, "11:00"},
        {21, 8, 3, "12:00", 1, 4, "12:00"},  {21, 8, 7, "12:00", 8, 7, "12:00"},
        {21, 4, 3, "12:00", 5, 3, "12:00"},  {40, 4, 3, "13:00", 1, 4, "13:00"},
        {0, 4, 3, "14:00", 4, 3, "14:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.Tag) + " at " + std::to_string(c.Col) + "," + std::to_string(c.Row));
        TStringGrid_QuadroHorario g;
        int saidas = 0;
        g.OnAlterando = [](TObject*, TComponent*& e, bool&, bool&, std::string&) { e = new TEdit_Hora_Padrao_QEV(); };
        g.OnExitEdit = [&](TObject*, bool&, bool&) { ++saidas; };
        g.SetCells(c.Col, c.Row, "07:00");
        g.FocaCelula(c.Col, c.Row);
        // The editor exists only after this request, so it has to come before EditorAtual and the
        // cast.
        g.GetEditText(c.Col, c.Row);
        auto* e = dynamic_cast<TEdit*>(g.EditorAtual());
        ASSERT_NE(e, nullptr);
        e->Tag = c.Tag;
        e->SetText(c.Texto);
        g.pExitEdit(e);
        EXPECT_EQ(g.Cells(c.Col, c.Row), c.Celula);
        EXPECT_EQ(g.Col(), c.ColDepois);
        EXPECT_EQ(g.Row(), c.RowDepois);
        // Cancelling with tag 5 does not raise the exit event; the other tags raise it once.
        EXPECT_EQ(saidas, c.Tag == 5 ? 0 : 1);
    }
}

TEST(QuadroHorario, StoringRefusingAndLeavingTheGrid) {
    TStringGrid_QuadroHorario g;
    bool pode = true, mensagem = true;
    // pode and mensagem are captured by reference, so changing them later in the test changes the
    // grid's answer without a new handler.
    g.OnAlterando = [&](TObject*, TComponent*& e, bool& p, bool& m, std::string& conteudo) {
        p = pode;
        m = mensagem;
        if (!pode) conteudo = "X";
        else e = new TComboBox_Padrao_QEV();
    };
    g.OnGravaDado = [](TObject*, TComponent*, std::string& c) { c = "[" + c + "]"; };
    bool continuar = true;
    // The last argument decides whether the editor stays: true keeps the focus in it, false lets
    // it go.
    g.OnExitEdit = [&](TObject*, bool&, bool& c) { c = continuar; };
    g.UtilizaEnterAlterar = true;
    g.FocaCelula(2, 2);
    g.GetEditText(2, 2);
    auto* cb = dynamic_cast<TComboBox*>(g.EditorAtual());
    ASSERT_NE(cb, nullptr);
    // A combo box editor gets 250 on top of the row height of 20. Its left edge is 2 * (52 + 1) =
    // 106, two columns of 52 with one unit of line each.
    EXPECT_EQ(g.RetanguloEditor().Height, 20 + 250);
    EXPECT_EQ(g.RetanguloEditor().Left, 2 * (52 + 1));
    cb->Items().Add("A");
    cb->SetItemIndex(0);
    g.pExitEdit(cb);
    EXPECT_TRUE(g.EditorFocado()) << "the exit event kept the editor";
    EXPECT_EQ(g.Cells(2, 2), "[A]");
    continuar = false;
    g.pExitEdit(cb);
    EXPECT_FALSE(g.EditorFocado());

    SetDialogTestMode(true, mrOk);
    LimpaDialogosRegistrados();
    pode = false;
    g.GetEditText(3, 3);
    // A refused edit can still put text in the cell: the handler's conteudo is written although no
    // editor was supplied.
    EXPECT_EQ(g.Cells(3, 3), "X");
    mensagem = false;
    g.GetEditText(3, 4);
    // Two edits were refused but only the first asked for a message, so a single dialog is
    // expected.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Este campo não pode ser alterado !");
    SetDialogTestMode(false);

    // Once an editor was left, without Enter editing the request moves the focus out of the grid.
    g.UtilizaEnterAlterar = false;
    g.SetCells(4, 4, "keep");
    EXPECT_EQ(g.GetEditText(4, 4), "keep");
    EXPECT_EQ(g.SaidasDeFoco(), 1);

    Word k = VK_F4;
    g.UtilizaF4Alterar = true;
    g.KeyDown(k, 0);
    // With only the F4 switch on, the key puts the grid in edit mode; with both on it becomes
    // Enter, and that is the one Enter counted below.
    EXPECT_TRUE(g.EditorMode);
    g.UtilizaEnterAlterar = true;
    g.KeyDown(k, 0);
    EXPECT_EQ(k, VK_RETURN);
    EXPECT_EQ(g.EntersEnviados(), 1);
}
