/*
 * Extends a month calendar with a record for each grid cell: captions, up to two images, colours
 * and a hint. The constructor gives each cell an item that the calendar owns, and AddData merges
 * data into the item whose cell shows the given date. DrawCell turns an item into a drawing
 * description, while MouseMove remembers the cell under the pointer for DblClick to hand to the
 * host. Items belong to grid positions, not dates, so the month must be set before data is added.
 */
#include "ui/uCalendar_Faltas.h"

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// The constant exists so that its initialiser registers the component during static
// initialisation.
const bool cRegistradoCalendarFaltas = [] {
    RegisterComponents("RH Samples", {{"TCalendar_Faltas", [](TComponent* o) -> TComponent* {
                                           return new TCalendar_Faltas(o);
                                       }}});
    return true;
}();
std::string DoisDigitosFaltas(int prValor) { return (prValor < 10 ? "0" : "") + IntToStr(prValor); }
constexpr int cLarguraCelulaFaltas = 64;
}  // namespace

// Title cells get items too, because DrawCell and MouseMove dereference Item without a null check.
TCalendar_Faltas::TCalendar_Faltas(TComponent* AOwner) : TCalendar(AOwner) {
    SetRowHeights(0, int(DefaultRowHeight * C_HEIGHT_TITLE));
    for (auto& col : FObjectsData)
        for (auto& item : col) item = new TItemsDataFaltas();
    ShowHint = true;
}

TCalendar_Faltas::~TCalendar_Faltas() {
    for (auto& col : FObjectsData)
        for (auto& item : col) {
            delete item;
            item = nullptr;
        }
}

// Existing items are emptied and reused, so a pointer handed out by DblClick survives but loses
// its contents.
void TCalendar_Faltas::Clear() {
    for (auto& col : FObjectsData)
        for (auto& item : col) {
            if (!item) item = new TItemsDataFaltas();
            item->Clear();
        }
    // Without this reset, MouseMove would return early on the same cell and keep showing the old
    // hint.
    FGCAntCol = FGCAntRow = -1;
}

std::string TCalendar_Faltas::GetMMYYYY_SEP() const { return DoisDigitosFaltas(Month()) + "/" + IntToStr(Year()); }

// Day "5" in March 2024 gives "05/03/2024". A blank cell would give day "00", so AddData skips
// blank cells first.
std::string TCalendar_Faltas::GetDDMMYYYY_SEP(int prCol, int prRow) const {
    std::string dia = Trim(CellText(prCol, prRow));
    while (dia.size() < 2) dia = "0" + dia;
    return dia + "/" + GetMMYYYY_SEP();
}

// prDia must be zero-padded "dd/mm/yyyy"; a date outside the displayed month matches no cell and
// is dropped silently. On a repeated day the first caption stays and later ones overwrite the
// second, colours and alignment come from the last call, the first non-zero style wins, and hints
// accumulate.
void TCalendar_Faltas::AddData(const std::string& prDia, const std::string& prCaption, const std::string& prHint,
                               int prImagem, TAlignment prAlinhamento, TColor prCorFonte, TFontStyles prEstilo,
                               TColor prFundo) {
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 7; ++c) {
            if (Trim(CellText(c, r)).empty() || GetDDMMYYYY_SEP(c, r) != prDia) continue;
            TItemsDataFaltas* it = Item(c, r);
            it->FData = prDia;
            // Index 0 is an image like any other: a day that has one takes the new one second.
            if (it->FImagem >= 0)
                it->FImagem2 = prImagem;
            else
                it->FImagem = prImagem;
            it->FAlignment = prAlinhamento;
            it->FFontColor = prCorFonte;
            it->FBrushColor = prFundo;
            if (it->FFontStyle == 0) it->FFontStyle = prEstilo;
            if (!it->FCaption.empty())
                it->FCaption2 = prCaption;
            else
                it->FCaption = prCaption;
            if (!it->FHint.empty()) it->FHint += "\r";
            it->FHint += prHint;
            return;
        }
}

void TCalendar_Faltas::AddData(TDateTime prData, const std::string& prCaption, const std::string& prHint, int prImagem,
                               TAlignment prAlinhamento, TColor prCorFonte, TFontStyles prEstilo, TColor prFundo) {
    int a = 0, m = 0, d = 0;
    DecodeDate(prData, a, m, d);
    AddData(DoisDigitosFaltas(d) + "/" + DoisDigitosFaltas(m) + "/" + IntToStr(a), prCaption, prHint, prImagem,
            prAlinhamento, prCorFonte, prEstilo, prFundo);
}

void TCalendar_Faltas::SetTransparent(TColor prCor, TBitmap* prBitmap) {
    if (!prBitmap || prBitmap->Width == 0 || prBitmap->Height == 0) return;
    // The bottom-right pixel supplies the key colour; it is copied first because the loop repaints
    // that pixel too.
    const TColor chave = prBitmap->Pixel(prBitmap->Width - 1, prBitmap->Height - 1);
    for (int y = 0; y < prBitmap->Height; ++y)
        for (int x = 0; x < prBitmap->Width; ++x)
            if (prBitmap->Pixel(x, y) == chave) prBitmap->SetPixel(x, y, prCor);
}

// Runs after the item's values are loaded, so the title row's colours replace them. The alignment
// set here is the text's; the item's own alignment only places a single image.
void TCalendar_Faltas::MostraDados(int prCol, int prRow, TAparenciaCelula& a) {
    if (prRow >= 1) {
        a.Alinhamento = taRightJustify;
    } else {
        SetRowHeights(0, int(DefaultRowHeight * C_HEIGHT_TITLE));
        a.Estilo |= fsBold;
        a.Fundo = clHighlight;
        a.CorFonte = clHighlightText;
        a.Alinhamento = taCenter;
    }
}

TDesenhoDiaFaltas TCalendar_Faltas::DrawCell(int prCol, int prRow) {
    TDesenhoDiaFaltas d;
    TItemsDataFaltas* it = Item(prCol, prRow);
    TAparenciaCelula a;
    a.Texto = prRow >= 1 ? CellText(prCol, prRow) : Cells(prCol, 0);
    a.CorFonte = it->FFontColor;
    a.Estilo = it->FFontStyle;
    a.Fundo = it->FBrushColor;
    MostraDados(prCol, prRow, a);
    d.Texto = a.Texto;
    d.Alinhamento = a.Alinhamento;
    d.CorFonte = a.CorFonte;
    d.Estilo = a.Estilo;
    d.Fundo = a.Fundo;
    d.AlturaLinha = RowHeights(prRow);
    if (prRow >= 1 && !Trim(d.Texto).empty()) {
        const int dia = StrToIntDef(Trim(d.Texto), 1);
        // DayOfWeek counts from 1 for Sunday, so DiaDescanso 0 marks Sundays. Red overrides the
        // record's font colour.
        if (DayOfWeek(EncodeDate(Year(), Month(), dia)) == DiaDescanso + 1) d.CorFonte = clRed;
    }
    auto valida = [&](int i) { return FImageList && i >= 0 && i < FImageList->Count(); };
    if (valida(it->FImagem)) {
        const int w = FImageList->Width, cel = cLarguraCelulaFaltas;
        auto imagem = [&](int i, int left) {
            // Works on a copy, since SetTransparent recolours in place and the list's image must
            // suit other backgrounds later.
            TBitmap b = FImageList->Imagens[size_t(i)];
            SetTransparent(d.Fundo, &b);
            d.Imagens.push_back({i, left, std::move(b)});
        };
        // With 16-pixel images the centre is (64 - 16) / 2 = 24 and the right position 64 - 3 - 16
        // = 45. Two images take 3 and 24, ignoring the alignment.
        const int centro = (cel - w) / 2;
        if (valida(it->FImagem2)) {
            imagem(it->FImagem, 3);
            imagem(it->FImagem2, centro);
        } else {
            imagem(it->FImagem, it->FAlignment == taLeftJustify ? 3 : it->FAlignment == taRightJustify ? cel - 3 - w : centro);
        }
    }
    if (!Trim(it->FCaption).empty())
        d.Legenda = Trim(it->FCaption2).empty() ? it->FCaption : it->FCaption + "  " + it->FCaption2;
    return d;
}

void TCalendar_Faltas::MouseMove(int prCol, int prRow) {
    FPosMouseCol = prCol;
    FPosMouseRow = prRow;
    // The position is stored before this return, so DblClick has it even when the hint needs no
    // change.
    if (prCol == FGCAntCol && prRow == FGCAntRow) return;
    ++FHintsCancelados;
    Hint.clear();
    FGCAntCol = prCol;
    FGCAntRow = prRow;
    if (prCol >= 0 && prCol < 7 && prRow >= 0 && prRow < 7 && !Item(prCol, prRow)->FHint.empty())
        Hint = Item(prCol, prRow)->FHint;
}

// The handler gets null when the last position lies outside the 7 by 7 grid; otherwise the item
// remains the calendar's to delete.
void TCalendar_Faltas::DblClick() {
    if (!OnDblClickFaltas) return;
    const bool dentro = FPosMouseCol >= 0 && FPosMouseCol < 7 && FPosMouseRow >= 0 && FPosMouseRow < 7;
    OnDblClickFaltas(this, dentro ? Item(FPosMouseCol, FPosMouseRow) : nullptr);
}

}  // namespace ondrel
