// The absence calendar: marks on a day (two captions, two hint lines, the first style, the last
// colours), a day of another month, the rest day in red, images with index 0, the transparent
// background, hints under the mouse and the double click.
#include <gtest/gtest.h>

#include <string>

#include "framework/DateUtils.h"
#include "ui/uCalendar_Faltas.h"

using namespace ondrel;

namespace {
// Checks the absence calendar through its data: AddData stores marks in a cell's item, DrawCell
// returns a description of the painted cell, and MouseMove sets the cell that Hint and DblClick
// then use. Cells are addressed as column, row; row 0 holds the weekday titles and column 0 is
// Sunday. SetDate comes first, since it decides which date a cell stands for.
TImageList* Imagens(TComponent* prDono, int prQuantas) {
    auto* l = new TImageList(prDono);
    for (int i = 0; i < prQuantas; ++i) {
        TBitmap b(16, 16, clBlack);
        // Adding 1 keeps image 0's pixel off black, which is colour 0, so it survives when black
        // is replaced by the cell's background.
        b.SetPixel(0, 0, TColor(i + 1));
        l->Imagens.push_back(b);
    }
    return l;
}
}  // namespace

TEST(CalendarFaltas, MarksCaptionsAndHints) {
    TCalendar_Faltas c;
    c.SetDate(2026, 3);   // 1 March 2026 is a Sunday
    EXPECT_FALSE(c.CanFocus());
    EXPECT_EQ(c.GetDDMMYYYY_SEP(2, 1), "03/03/2026");
    EXPECT_EQ(c.GetMMYYYY_SEP(), "03/2026");
    c.AddData("03/03/2026", "Falta", "Falta injustificada", -1, taLeftJustify, clBlue, fsBold, clWindow);
    c.AddData(EncodeDate(2026, 3, 3), "Atestado", "Atestado médico", -1, taCenter, clNavy, fsItalic, clGreen);
    // Read day first, this is 3 April, outside the shown month. Read month first, it would be 4
    // March, cell (3, 1), which is checked below to be empty.
    c.AddData("03/04/2026", "Outro mês", "x", -1, taLeftJustify, clRed, 0, clRed);
    TItemsDataFaltas* it = c.Item(2, 1);
    EXPECT_EQ(it->FCaption, "Falta");
    EXPECT_EQ(it->FCaption2, "Atestado");
    EXPECT_EQ(it->FHint, "Falta injustificada\rAtestado médico");
    EXPECT_EQ(it->FFontStyle, unsigned(fsBold));
    auto d = c.DrawCell(2, 1);
    EXPECT_EQ(d.Legenda, "Falta  Atestado");
    EXPECT_EQ(d.CorFonte, clNavy);
    EXPECT_EQ(d.Fundo, clGreen);
    EXPECT_EQ(d.Alinhamento, taRightJustify);
    EXPECT_EQ(c.Item(3, 1)->FData, "") << "a day of another month changes nothing";

    c.MouseMove(2, 1);
    EXPECT_EQ(c.Hint, "Falta injustificada\rAtestado médico");
    c.MouseMove(3, 1);
    EXPECT_EQ(c.Hint, "");
    TItemsDataFaltas* recebido = nullptr;
    int chamadas = 0;
    c.OnDblClickFaltas = [&](TObject*, TItemsDataFaltas* i) { recebido = i; ++chamadas; };
    c.MouseMove(2, 1);
    c.DblClick();
    EXPECT_EQ(recebido, it);
    // Cell (9, 9) lies outside the grid: the handler still runs, but with a null item, so handlers
    // must expect one.
    c.MouseMove(9, 9);
    c.DblClick();
    EXPECT_EQ(recebido, nullptr);
    EXPECT_EQ(chamadas, 2);

    c.Clear();
    c.AddData("03/03/2026", "Férias", "", -1, taLeftJustify, clBlue, 0, clWindow);
    EXPECT_EQ(c.DrawCell(2, 1).Legenda, "Férias");
    auto titulo = c.DrawCell(0, 0);
    EXPECT_EQ(titulo.Texto, "dom");
    EXPECT_EQ(titulo.Alinhamento, taCenter);
    EXPECT_TRUE(titulo.Estilo & fsBold);
    EXPECT_EQ(titulo.AlturaLinha, int(c.DefaultRowHeight * 0.65));
}

TEST(CalendarFaltas, RestDayAndImages) {
    TCalendar_Faltas c;
    c.SetDate(2026, 3);
    c.DiaDescanso = 6;   // Saturday
    c.AddData("07/03/2026", "", "", -1, taLeftJustify, clBlue, 0, clWindow);
    // Column 6 holds 7, 14, 21 and 28 March. Row 1 also carries a mark with a blue font, so the
    // rest day's red has to win over it.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(c.DrawCell(6, r).CorFonte, clRed) << "row " << r;
    EXPECT_NE(c.DrawCell(0, 2).CorFonte, clRed);

    c.SetImageList(Imagens(&c, 3));
    // Index 0 is an image: alone it is drawn at its alignment, and a second mark's image goes beside it.
    c.AddData("10/03/2026", "", "", 0, taRightJustify, clBlue, 0, clGreen);
    auto um = c.DrawCell(2, 2);
    ASSERT_EQ(um.Imagens.size(), 1u);
    EXPECT_EQ(um.Imagens[0].Indice, 0);
    // With a 64-pixel cell, a margin of 3 and a 16-pixel image, the left edge is 45.
    EXPECT_EQ(um.Imagens[0].Left, 64 - 3 - 16);
    EXPECT_EQ(um.Imagens[0].Bitmap.Pixel(5, 5), clGreen) << "the background shows through";
    EXPECT_EQ(um.Imagens[0].Bitmap.Pixel(0, 0), TColor(1));
    c.AddData("10/03/2026", "", "", 2, taLeftJustify, clBlue, 0, clWindow);
    EXPECT_EQ(c.Item(2, 2)->FImagem, 0);
    EXPECT_EQ(c.Item(2, 2)->FImagem2, 2);
    auto dois = c.DrawCell(2, 2);
    ASSERT_EQ(dois.Imagens.size(), 2u);
    // With two images the marks' own alignments no longer count: the first moves from 45 to the
    // left margin and the second is centred at 24.
    EXPECT_EQ(dois.Imagens[0].Left, 3);
    EXPECT_EQ(dois.Imagens[1].Indice, 2);
    EXPECT_EQ(dois.Imagens[1].Left, (64 - 16) / 2);
    // An index outside the list draws nothing of its own.
    c.AddData("11/03/2026", "", "", 1, taCenter, clBlue, 0, clWindow);
    c.AddData("11/03/2026", "", "", 7, taCenter, clBlue, 0, clWindow);
    auto fora = c.DrawCell(3, 2);
    ASSERT_EQ(fora.Imagens.size(), 1u);
    EXPECT_EQ(fora.Imagens[0].Left, (64 - 16) / 2);

    TBitmap b(2, 2, clBlack);
    b.SetPixel(0, 0, clBlue);
    TCalendar_Faltas::SetTransparent(clRed, &b);
    EXPECT_EQ(b.Pixel(1, 1), clRed);
    EXPECT_EQ(b.Pixel(0, 0), clBlue);
    // A null bitmap must be accepted; returning without a crash is the whole check.
    TCalendar_Faltas::SetTransparent(clRed, nullptr);
}
