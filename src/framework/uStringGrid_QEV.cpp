/*
 * Keeps the state behind a string grid and works out how a cell looks. Texts sit in one vector per
 * column and widths in a parallel vector, so both size setters must keep these in step with the
 * counts that Cells and SetCells check against. Desenha reads the text through Cells, applies the
 * grid's own look and then hands the result to MostraDados.
 */
#include "framework/uStringGrid_QEV.h"

#include "framework/SysUtils.h"

namespace ondrel {

TMenuItem* TPopupMenu::Item(const std::string& prNome) const {
    for (TMenuItem* i : Items)
        if (SameText(i->Name, prNome)) return i;
    return nullptr;
}

bool TEdit_Hora_Padrao_QEV::Vazio() const {
    return Trim(StringReplace(StringReplace(FText, ":", "", rfReplaceAll), "_", "", rfReplaceAll)).empty();
}

bool TEdit_Hora_Padrao_QEV::HoraValida() const {
    // The length test comes first, so the fixed positions read below exist. "23:59" passes;
    // "24:00" gives h = 24 and fails.
    if (FText.size() != 5 || FText[2] != ':') return false;
    for (int i : {0, 1, 3, 4})
        if (FText[size_t(i)] < '0' || FText[size_t(i)] > '9') return false;
    const int h = (FText[0] - '0') * 10 + FText[1] - '0', m = (FText[3] - '0') * 10 + FText[4] - '0';
    return h < 24 && m < 60;
}

TStringGrid_QEV::TStringGrid_QEV(TComponent* AOwner) : TControl(AOwner) {
    SetColCount(5);
    SetRowCount(5);
}

void TStringGrid_QEV::SetColCount(int prValor) {
    FColCount = prValor < 0 ? 0 : prValor;
    // Only added columns get FRowCount empty rows; columns that stay keep their texts.
    FCelulas.resize(size_t(FColCount), std::vector<std::string>(size_t(FRowCount)));
    FLarguras.resize(size_t(FColCount), DefaultColWidth);
}

void TStringGrid_QEV::SetRowCount(int prValor) {
    FRowCount = prValor < 0 ? 0 : prValor;
    for (auto& c : FCelulas) c.resize(size_t(FRowCount));
}

const std::string& TStringGrid_QEV::Cells(int prCol, int prRow) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string vazio;
    if (prCol < 0 || prRow < 0 || prCol >= FColCount || prRow >= FRowCount) return vazio;
    return FCelulas[size_t(prCol)][size_t(prRow)];
}

void TStringGrid_QEV::SetCells(int prCol, int prRow, const std::string& prValor) {
    if (prCol < 0 || prRow < 0 || prCol >= FColCount || prRow >= FRowCount) return;
    FCelulas[size_t(prCol)][size_t(prRow)] = prValor;
}

TAparenciaCelula TStringGrid_QEV::Desenha(int prCol, int prRow) {
    TAparenciaCelula a;
    a.Texto = Cells(prCol, prRow);
    a.FonteNome = FonteNome;
    a.FonteTamanho = FonteTamanho;
    a.Estilo = FonteEstilo;
    // Fixed cells win over the current cell, so a header is not highlighted.
    if (prCol < FixedCols || prRow < FixedRows) {
        a.Fundo = clBtnFace;
        if (prRow < FixedRows && FonteTitulosNegrito) a.Estilo |= fsBold;
    } else if (prCol == FCol && prRow == FRow) {
        a.Fundo = clHighlight;
        a.CorFonte = clHighlightText;
    }
    // Runs last, so an override can change anything set above.
    MostraDados(prCol, prRow, a);
    return a;
}

}  // namespace ondrel
