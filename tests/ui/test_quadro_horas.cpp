// The work-schedule grid: layouts, loading and rebuilding the model, pairs of columns, day and week
// totals, the in-cell editors and popup commands, change detection, and each day's description and
// hash in column order (from the fifth pair on as well).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/uDialogs_QEV.h"
#include "framework/uMD5_QEV.h"
#include "ui/uStringGrid_QuadroHoras.h"

using namespace ondrel;

namespace {

// Works the schedule grid through keys, menu commands and load calls, then compares its cells, day
// lists and recorded dialogs. Rows 1 to 7 are Sunday to Saturday and row 8 holds the totals, while
// day lists count from 0, so day 1 is Monday on row 2. Tests that write cells directly and then
// check totals call FinalizaLoad or AtualizaTotais first. The dialog guard answers each
// confirmation with one fixed result and turns the test mode off when its scope ends, so the
// answer cannot leak into later code.
struct DialogosQH {
    explicit DialogosQH(int prResposta) { SetDialogTestMode(true, prResposta); LimpaDialogosRegistrados(); }
    ~DialogosQH() { LimpaDialogosRegistrados(); SetDialogTestMode(false); }
    // Copies the texts in the order they were recorded, so a test can check both the wording and
    // the sequence in one comparison.
    std::vector<std::string> Textos() const {
        std::vector<std::string> r;
        for (auto& d : DialogosRegistrados()) r.push_back(d.Texto);
        return r;
    }
};

std::vector<std::string> Titulos(const TStringGrid_QuadroHoras& g) {
    std::vector<std::string> r;
    for (int c = 0; c < g.ColCount(); ++c) r.push_back(g.Cells(c, 0));
    return r;
}

// Gives KeyDown a variable of its own, so callers can pass a literal such as '0'.
void Tecla(TStringGrid_QuadroHoras& g, Word k) { g.KeyDown(k, 0); }

// Types a time in a cell through the time edit and leaves it with Enter.
void DigitaHora(TStringGrid_QuadroHoras& g, int c, int r, const std::string& h) {
    g.FocaCelula(c, r);
    Tecla(g, VK_RETURN);
    // A failed ASSERT returns only from this helper; the calling test goes on, so its later checks
    // may fail as well.
    ASSERT_NE(g.EditHora(), nullptr);
    g.EditHora()->SetText(h);
    Word k = VK_RETURN;
    g.EditHoraKeyDown(k, 0);
}

}  // namespace

TEST(QuadroHoras, LayoutsAndPairs) {
    TStringGrid_QuadroHoras g;
    EXPECT_EQ(Titulos(g), (std::vector<std::string>{"", "Diário", "Entrada 1", "Saída 1", "Entrada 2", "Saída 2", "Tipo"}));
    EXPECT_EQ(g.RowCount(), 9);
    EXPECT_EQ(g.FixedCols, 2);
    EXPECT_EQ(g.Cells(0, 1), "Domingo");
    EXPECT_EQ(g.Cells(0, 7), "Sábado");
    EXPECT_EQ(g.Cells(0, 8), "TOTAIS");
    EXPECT_EQ(g.ColWidths(6), 120);
    EXPECT_EQ(g.Options, TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine));
    EXPECT_EQ(g.ScrollBars, ssHorizontal);
    // Writes a type in the last column to see it travel: AddColunas puts the new pair before that
    // column, so the value and the width of 120 move from column 6 to column 8, and column 6
    // becomes an ordinary time column 64 wide.
    g.SetCells(6, 2, "1");
    g.AddColunas();
    EXPECT_EQ(Titulos(g), (std::vector<std::string>{"", "Diário", "Entrada 1", "Saída 1", "Entrada 2", "Saída 2",
                                                     "Entrada 3", "Saída 3", "Tipo"}));
    EXPECT_EQ(g.Cells(8, 2), "1");
    EXPECT_EQ(g.Cells(6, 2), "");
    EXPECT_EQ(g.ColWidths(6), 64);
    EXPECT_EQ(g.ColWidths(8), 120);

    // Removing a pair moves the later pairs left and titles them again.
    DigitaHora(g, 6, 2, "13:00");
    {
        DialogosQH d(mrYes);
        // The focus is on the exit column, yet the question names both columns, since a pair is
        // removed as a whole from either side.
        g.FocaCelula(3, 2);
        g.OnClickRemoverColunasBatidas();
        EXPECT_EQ(d.Textos(), std::vector<std::string>{"Você deseja excluir as colunas ^Entrada 1 e ^Saída 1?"});
    }
    EXPECT_EQ(Titulos(g), (std::vector<std::string>{"", "Diário", "Entrada 1", "Saída 1", "Entrada 2", "Saída 2", "Tipo"}));
    // With columns 2 and 3 gone, the time typed in column 6 is now in column 4, and the type has
    // moved from 8 to 6. It reads "0" instead of "1" because typing a time made the day a worked
    // one.
    EXPECT_EQ(g.Cells(4, 2), "13:00");
    EXPECT_EQ(g.Cells(6, 2), "0");
    {
        DialogosQH d(mrYes);
        g.FocaCelula(2, 2);
        g.OnClickRemoverColunasBatidas();
        // Only one pair is left after the first call, so this one is refused with a message and no
        // question. The five columns that remain are the day name, the day total, one pair and the
        // type.
        g.OnClickRemoverColunasBatidas();
        EXPECT_EQ(d.Textos(), (std::vector<std::string>{"Você deseja excluir as colunas ^Entrada 1 e ^Saída 1?",
                                                        "Você não pode ter menos que 2 colunas para informar o horário de trabalho!"}));
    }
    EXPECT_EQ(g.ColCount(), 5);

    // Flexible: data cleared, four columns, one fixed, no pair commands, no endless search.
    g.SetFlexivel(true);
    EXPECT_EQ(Titulos(g), (std::vector<std::string>{"", "Intervalo", "Flexível", "Tipo"}));
    EXPECT_EQ(g.FixedCols, 1);
    EXPECT_EQ(g.Cells(2, 2), "");
    g.FocaCelula(1, 2);
    g.PopupMenu->Popup();
    EXPECT_FALSE(g.PopupMenu->Item("pmi_IncluiTurno")->Enabled);
    EXPECT_TRUE(g.PopupMenu->Item("pmi_CopiaLinha")->Enabled);
    g.SetCells(2, 3, "01:00");
    // Row 3 has its Flexível cell filled, so no column is left to offer and the result is -1; row
    // 4 is still empty there and gives column 2.
    EXPECT_EQ(g.GetNextColuna(3), -1);
    EXPECT_EQ(g.GetNextColuna(4), 2);
    // Creating the window must not bring back the two fixed columns of the normal layout.
    g.CreateWnd();
    EXPECT_EQ(g.FixedCols, 1);
}

TEST(QuadroHoras, DayAndWeekTotals) {
    // Indexes in Dias count from 0, so Dias[r][k] goes to column k + 2 of row r + 1; a day given
    // as {} leaves its row empty.
    struct Caso {
        const char* Nome;
        std::vector<std::vector<std::string>> Dias;   // rows 1.. with cells from column 2
        std::vector<std::string> Diario;              // column 1 of rows 1..
        std::string Semana;
    };
    // A pair whose exit is earlier than its entry runs past midnight: 22:00 to 06:00 is 2 + 6 = 8
    // hours. With two pairs, 4:00 + 4:48 = 8:48 a day; five such days make 44:00, and Saturday's
    // 2:30 brings the week to 46:30. Without any times the day shows 00:00, but the week total
    // stays blank.
    const std::vector<Caso> casos = {
        {"one pair", {{}, {"08:00", "12:00"}}, {"00:00", "04:00"}, "04:00"},
        {"across midnight", {{"22:00", "06:00"}}, {"08:00"}, "08:00"},
        {"a pair with one side ignored", {{"08:00", "12:00", "13:00", ""}}, {"04:00"}, "04:00"},
        {"two pairs a day",
         {{}, {"08:00", "12:00", "13:00", "17:48"}, {"08:00", "12:00", "13:00", "17:48"}, {"08:00", "12:00", "13:00", "17:48"},
          {"08:00", "12:00", "13:00", "17:48"}, {"08:00", "12:00", "13:00", "17:48"}, {"08:00", "10:30"}},
         {"00:00", "08:48", "08:48", "08:48", "08:48", "08:48", "02:30"}, "46:30"},
        {"nothing", {}, {"00:00"}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TStringGrid_QuadroHoras g;
        for (size_t r = 0; r < c.Dias.size(); ++r)
            for (size_t k = 0; k < c.Dias[r].size(); ++k) g.SetCells(int(k) + 2, int(r) + 1, c.Dias[r][k]);
        g.FinalizaLoad();
        for (size_t r = 0; r < c.Diario.size(); ++r) EXPECT_EQ(g.Cells(1, int(r) + 1), c.Diario[r]) << "row " << r + 1;
        EXPECT_EQ(g.Cells(1, 8), c.Semana);
    }
    // 44:30 exactly: five days of 8:48 plus 30 minutes.
    TStringGrid_QuadroHoras g;
    for (int r = 2; r <= 6; ++r) {
        g.SetCells(2, r, "08:00");
        g.SetCells(3, r, "16:48");
    }
    g.SetCells(2, 7, "08:00");
    g.SetCells(3, 7, "08:30");
    g.AtualizaTotais();
    EXPECT_EQ(g.Cells(1, 8), "44:30");
}

TEST(QuadroHoras, EditorsSetTypesAndRaiseTheDayEvent) {
    TStringGrid_QuadroHoras g;
    int eventos = 0;
    // Every edit that raises the event in this test is on row 2, so the list passed in must be
    // that of day 1.
    g.OnAlteraDiaDaSemana = [&](TObject*, TSGListaHoras* d) { ++eventos; EXPECT_EQ(d->DiaSemana, 1); };
    // A digit opens the time edit with the digit typed and the rest selected.
    g.FocaCelula(2, 2);
    Tecla(g, '0');
    ASSERT_NE(g.EditHora(), nullptr);
    EXPECT_EQ(g.EditHora()->Text(), "0");
    EXPECT_EQ(g.EditHora()->SelStart, 1);
    // One typed character plus four selected ones cover the five of a time such as 08:00, so
    // further typing replaces the rest.
    EXPECT_EQ(g.EditHora()->SelLength, 4);
    EXPECT_TRUE(g.EstaEditando());
    // An invalid time keeps the edit open on Enter; a valid one is saved and Monday becomes worked.
    g.EditHora()->SetText("25:00");
    Word k = VK_RETURN;
    g.EditHoraKeyDown(k, 0);
    // The next line uses the edit, so it must still exist after the refused Enter.
    ASSERT_NE(g.EditHora(), nullptr);
    g.EditHora()->SetText("08:00");
    g.EditHoraKeyDown(k, 0);
    EXPECT_EQ(g.EditHora(), nullptr);
    EXPECT_EQ(g.Cells(2, 2), "08:00");
    EXPECT_EQ(g.Cells(6, 2), "0");
    EXPECT_EQ(g.GetListaHorasSemana(1)->TipoDSR, dqhTrabalhado);
    // Enter moves on to the next column, where the following key opens a new edit.
    EXPECT_EQ(g.Col(), 3);
    // Leaving the edit otherwise saves; a mask with only ":" empties the cell; the event is raised.
    Tecla(g, VK_RETURN);
    g.EditHora()->SetText("  :  ");
    g.NewEditExit();
    EXPECT_EQ(g.Cells(3, 2), "");
    EXPECT_EQ(eventos, 1);
    // Delete empties the cell and removes its item.
    g.FocaCelula(2, 2);
    Tecla(g, 46);
    EXPECT_EQ(g.Cells(2, 2), "");
    // The item has to go together with the text, or the day list would still hold a time that the
    // grid no longer shows.
    EXPECT_EQ(g.GetListaHorasSemana(1)->GetItemHora(2, 2), nullptr);

    // Type list: "D" opens on Descanso, Escape restores; "C" and Enter store Compensado.
    g.FocaCelula(6, 2);
    Tecla(g, 'D');
    ASSERT_NE(g.ComboTipo(), nullptr);
    EXPECT_EQ(g.ComboTipo()->Text(), "Descanso");
    Word esc = VK_ESCAPE;
    g.ComboKeyDown(esc, 0);
    // The cell holds a code and not the listed text: "0" is worked, "1" Descanso and "2"
    // Compensado. Escape leaves the code that the first typed time had set.
    EXPECT_EQ(g.Cells(6, 2), "0");
    Tecla(g, 'C');
    EXPECT_EQ(g.ComboTipo()->Text(), "Compensado");
    g.ComboKeyDown(k, 0);
    EXPECT_EQ(g.Cells(6, 2), "2");
    // The type is the last column, so Enter there goes to the first time cell of the next day.
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 2);
    // A double click opens the list on the cell's own type.
    g.DblClick(6, 2);
    EXPECT_EQ(g.ComboTipo()->Text(), "Compensado");
    g.NewComboExit();
    // Just one event was added since the previous check, although a delete, an Escape, an Enter
    // and this exit came in between.
    EXPECT_EQ(eventos, 2);
    // Shift held, the totals row and the day-hours column do nothing.
    g.FocaCelula(2, 8);
    Tecla(g, '1');
    g.FocaCelula(1, 3);
    Tecla(g, '1');
    Word um = '1';
    g.FocaCelula(2, 3);
    g.KeyDown(um, ssShift);
    EXPECT_FALSE(g.EstaEditando());
}

TEST(QuadroHoras, PopupCopiesAndClears) {
    TStringGrid_QuadroHoras g;
    g.SetCells(2, 2, "08:00");
    g.SetCells(3, 2, "12:00");
    g.SetCells(6, 2, "0");
    g.SetCells(4, 3, "13:00");
    g.SetCells(5, 3, "17:00");
    g.FocaCelula(2, 2);
    g.OnClickCopiaLinhaParaTodasAbaixoMenosSabado();
    EXPECT_EQ(g.Cells(2, 6), "08:00");
    // Row 7 is Saturday, which this command skips; the second copy command below does reach it.
    EXPECT_EQ(g.Cells(2, 7), "");
    EXPECT_EQ(g.Cells(4, 3), "13:00") << "an empty cell of the copied row leaves the target as it was";
    EXPECT_EQ(g.Cells(6, 4), "0");
    // The copy updates the day's list as well as the cells, so the type can be read without
    // rebuilding the model.
    EXPECT_EQ(g.GetListaHorasSemana(3)->TipoDSR, dqhTrabalhado);
    g.OnClickCopiaLinhaParaTodasAbaixo();
    EXPECT_EQ(g.Cells(3, 7), "12:00");
    {
        DialogosQH d(mrNo);
        g.FocaCelula(3, 4);
        g.OnClickLimpaColuna();
        g.OnClickLimpaLinha();
        g.OnClickLimpaTudo();
        EXPECT_EQ(d.Textos(), (std::vector<std::string>{"Deseja limpar as informações da coluna ^Saída 1?",
                                                        "Deseja limpar as informações da linha ^Quarta?",
                                                        "Deseja limpar as informações de todo o quadro?"}));
        // Answering no must leave the data alone; the three questions are still asked, and they
        // name the focused column and row.
        EXPECT_EQ(g.Cells(3, 4), "12:00");
    }
    // The guard in the inner block has switched the test mode off by now, so a new one is needed
    // to answer yes.
    DialogosQH d(mrYes);
    g.OnClickLimpaColuna();
    // The focus is still on column 3 of row 4: the whole column is emptied, row 2 included, while
    // column 2 keeps its times.
    EXPECT_EQ(g.Cells(3, 2), "");
    EXPECT_EQ(g.Cells(2, 2), "08:00");
    g.FocaCelula(2, 2);
    g.OnClickLimpaLinha();
    EXPECT_EQ(g.Cells(2, 2), "");
    EXPECT_EQ(g.Cells(6, 2), "");
    // Clearing a row also resets the day's type, in the model as well as in the cell.
    EXPECT_EQ(g.GetListaHorasSemana(1)->TipoDSR, dqhNenhum);
    g.OnClickLimpaTudo();
    EXPECT_EQ(g.Cells(2, 3), "");
    EXPECT_EQ(g.Cells(4, 3), "");
    // Menu rules on the type column and the last day.
    g.FocaCelula(6, 7);
    // Popup works out the enabled items for the current cell. The type column belongs to no pair,
    // so it can be neither removed nor cleared, and row 7 has no later day to copy to; adding a
    // pair is possible from anywhere in the row.
    g.PopupMenu->Popup();
    EXPECT_FALSE(g.PopupMenu->Item("pmi_RemoveTurno")->Enabled);
    EXPECT_FALSE(g.PopupMenu->Item("pmi_LimpaColuna")->Enabled);
    EXPECT_FALSE(g.PopupMenu->Item("pmi_CopiaLinhaBaixo")->Enabled);
    EXPECT_TRUE(g.PopupMenu->Item("pmi_IncluiTurno")->Enabled);
    EXPECT_EQ(g.PopupMenu->Items[0]->Caption, "Copiar toda a linha para as linhas seguintes, menos no sábado");
}

TEST(QuadroHoras, LoadChangesDescriptionAndHashInColumnOrder) {
    // Pins the digest function to a known value first, because the hash check below computes its
    // expected result with the same function.
    EXPECT_EQ(MD5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    TStringGrid_QuadroHoras g;
    const std::vector<std::string> h = {"06:00", "07:00", "08:00", "09:00", "10:00", "11:00",
                                        "12:00", "13:00", "14:00", "15:00", "16:00", "17:00"};
    for (int i = 0; i < 4; ++i) g.AddColunas();   // six pairs
    // Pair p takes the times 2p and 2p + 1: the last one, p = 5, puts 16:00 and 17:00 in columns
    // 12 and 13. That leaves column 14 for the type.
    for (int p = 0; p < 6; ++p) g.AddParHorario(1, h[size_t(2 * p)], h[size_t(2 * p + 1)], dqhTrabalhado);
    // A pair with no times still carries its type, which shows as "1" on Sunday's row.
    g.AddParHorario(0, "", "", dqhDescanso);
    g.FinalizaLoad();
    EXPECT_EQ(g.Cells(13, 2), "17:00");
    EXPECT_EQ(g.Cells(14, 1), "1");
    EXPECT_FALSE(g.AlterouLista());
    TSGListaHoras* seg = g.GetListaHorasSemana(1);
    std::string esperado, texto;
    for (auto& x : h) {
        esperado += (esperado.empty() ? "" : " ") + x;
        texto += x + "|";
    }
    // Twelve times with spaces between them take 71 characters, and the description is cut at 50:
    // eight whole times and the first two digits of the ninth. The hash is built from the full
    // list, with a bar after each time.
    EXPECT_EQ(seg->DescricaoHorario(), esperado.substr(0, 50));
    EXPECT_EQ(seg->Hash(), MD5Hex(texto));
    // A key is row, dot, column, and item i belongs to column i + 2. Sorted as text, "2.11" would
    // come before "2.2", so the order has to follow the column number once columns reach two
    // digits.
    EXPECT_EQ(seg->GetItem(9)->Chave(), "2.11");
    EXPECT_EQ(seg->GetItem(10)->Chave(), "2.12");

    // A change of a time or a type is seen; rebuilding takes the cells in column order.
    g.SetCells(11, 2, "15:30");
    g.AtualizaInformacaoInterna();
    EXPECT_TRUE(g.AlterouLista());
    EXPECT_TRUE(g.AlterouLista()) << "rebuilt items have no loaded time";
    // Takes the list again after the rebuild instead of relying on the earlier pointer. Item 9 is
    // column 11, the cell changed from 15:00 to 15:30.
    seg = g.GetListaHorasSemana(1);
    EXPECT_EQ(seg->GetItem(9)->FHora, "15:30");
    EXPECT_EQ(g.CountInfoHorario(), 7);
    // After a rebuild, even a day without times has an item for each time cell, here 6 pairs * 2 =
    // 12.
    EXPECT_EQ(g.GetListaHorasSemana(6)->Count(), 12);

    TStringGrid_QuadroHoras f;
    f.SetFlexivel(true);
    f.AddParHorario(2, "01:00", "02:00", dqhTrabalhado);
    f.FinalizaLoad();
    // In the flexible layout the two values are the interval and the flexible time, in columns 1
    // and 2, and the description gets a suffix that tells it from a normal schedule.
    EXPECT_EQ(f.GetListaHorasSemana(2)->DescricaoHorario(), "01:00 02:00 (Flexível)");
    EXPECT_EQ(f.Cells(1, 3), "01:00");
    EXPECT_EQ(f.Cells(2, 3), "02:00");
    EXPECT_EQ(f.Cells(1, 8), "01:00") << "the typed interval stays";
    EXPECT_EQ(f.Cells(2, 8), "02:00");
    EXPECT_THROW(f.ItemDiaSemana(5), std::out_of_range);
    try {
        f.GetListaHorasSemana(2)->GetItem(7);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Índice fora do escopo. TSGListaHoras.GetItem");
    }
}

TEST(QuadroHoras, CellAppearance) {
    TStringGrid_QuadroHoras g;
    g.SetCells(6, 2, "2");
    g.SetCells(6, 3, "1");
    g.SetCells(2, 4, "08:00");
    g.SetCells(3, 4, "09:00");
    g.AtualizaTotais();
    auto tipo = g.Desenha(6, 2);
    // Painting turns the stored code into its name; the cell itself keeps "2".
    EXPECT_EQ(tipo.Texto, "Compensado");
    EXPECT_EQ(tipo.Fundo, clBtnFace);
    EXPECT_EQ(tipo.CorFonte, clGreen);
    EXPECT_EQ(tipo.Alinhamento, taLeftJustify);
    EXPECT_EQ(g.Desenha(6, 3).Texto, "Descanso");
    // The type colours the whole day: row 3 is Descanso, so its empty time cell is drawn in red
    // too.
    EXPECT_EQ(g.Desenha(3, 3).CorFonte, clRed);
    // Times written straight into the cells do not set a type, so this day's type is drawn blank.
    EXPECT_EQ(g.Desenha(6, 4).Texto, "");
    auto total = g.Desenha(1, 8);
    EXPECT_EQ(total.CorFonte, clBlue);
    EXPECT_TRUE(total.Estilo & fsBold);
    EXPECT_EQ(total.Alinhamento, taCenter);
    EXPECT_EQ(g.Desenha(1, 4).CorFonte, clBlue);
    EXPECT_EQ(g.Desenha(2, 4).FonteNome, "Courier New");
    // Without focus no cell is highlighted; with it the current cell is.
    g.FocaCelula(2, 4);
    EXPECT_EQ(g.Desenha(2, 4).Fundo, clWindow);
    g.SetFocus();
    EXPECT_EQ(g.Desenha(2, 4).Fundo, clHighlight);
}
