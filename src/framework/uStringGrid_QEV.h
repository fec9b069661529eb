#pragma once
// The framework's string grid, headless: cells, row and column counts, fixed rows and columns,
// widths, the current cell, whether the grid has the focus, and the owner-draw hook MostraDados,
// which answers how one cell looks (colours, font, alignment, text) instead of painting it. Also
// the popup menu with its items, and the hour edit the grids place over a cell.
#include <functional>
#include <string>
#include <vector>

#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

constexpr TColor clGreen = 0x008000;
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000D);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000E);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// What the grid lets the user do and which lines it draws.
enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0, goFixedHorzLine = 1u << 1, goVertLine = 1u << 2, goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4, goDrawFocusSelected = 1u << 5, goRowSizing = 1u << 6, goColSizing = 1u << 7,
    goRowMoving = 1u << 8, goColMoving = 1u << 9, goEditing = 1u << 10, goTabs = 1u << 11,
    goRowSelect = 1u << 12, goAlwaysShowEditor = 1u << 13, goThumbTracking = 1u << 14
};
using TGridOptions = unsigned;
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// How one cell is drawn.
struct TAparenciaCelula {
    std::string Texto;
    TColor Fundo = clWindow;
    TColor CorFonte = clWindowText;
    TFontStyles Estilo = 0;
    std::string FonteNome;
    int FonteTamanho = 0;
    TAlignment Alinhamento = taLeftJustify;
};

// One item of a popup menu: a click runs OnClick.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TMenuItem"; }
    std::string Caption;
    bool Enabled = true;
    TNotifyEvent OnClick;
    void Click() { if (OnClick) OnClick(this); }
};

// A popup menu: its items in order; Popup runs OnPopup (which enables the items) and shows it.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TPopupMenu"; }
    std::vector<TMenuItem*> Items;
    TNotifyEvent OnPopup;
    void Popup() { if (OnPopup) OnPopup(this); }
    TMenuItem* Item(const std::string& prNome) const;
};

// The hour edit: a time HH:MM (00:00 to 23:59). Empty is valid when AceitaVazio; a text that is
// neither empty nor a time is inconsistent. Its keys and exit go to the handlers the owner sets.
class TEdit_Hora_Padrao_QEV : public TMaskEdit {
public:
    explicit TEdit_Hora_Padrao_QEV(TComponent* AOwner = nullptr) : TMaskEdit(AOwner) { FEditMask = "!90:00;1;_"; }
    std::string ClassName() const override { return "TEdit_Hora_Padrao_QEV"; }
    bool AceitaVazio = true;
    bool AceitaNulo = true;
    bool ValidaAoSair = true;
    bool Visivel = true;
    // Whether the text, ":" and blanks removed, is empty.
    bool Vazio() const;
    // A time HH:MM within the day.
    bool HoraValida() const;
    bool Inconsistente() const { return !Vazio() && !HoraValida(); }
    std::function<void(TObject*, Word&, TShiftState)> OnKeyDownGrid;
    TNotifyEvent OnExitGrid;
    int SelStart = 0;
    int SelLength = 0;
};

class TStringGrid_QEV : public TControl {
public:
    explicit TStringGrid_QEV(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TStringGrid_QEV"; }

    int ColCount() const { return FColCount; }
    virtual void SetColCount(int prValor);
    int RowCount() const { return FRowCount; }
    virtual void SetRowCount(int prValor);
    int FixedCols = 1;
    int FixedRows = 1;
    int DefaultRowHeight = 24;
    int DefaultColWidth = 64;
    int ColWidths(int prCol) const { return FLarguras.at(size_t(prCol)); }
    void SetColWidths(int prCol, int prValor) { FLarguras.at(size_t(prCol)) = prValor; }
    std::string FonteNome = "Tahoma";
    int FonteTamanho = 8;
    TFontStyles FonteEstilo = 0;
    bool FonteTitulosNegrito = false;
    TGridOptions Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    TScrollStyle ScrollBars = ssBoth;

    const std::string& Cells(int prCol, int prRow) const;
    void SetCells(int prCol, int prRow, const std::string& prValor);

    // The current cell.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    void SetCol(int prValor) { FCol = prValor; }
    void SetRow(int prValor) { FRow = prValor; }
    void FocaCelula(int prCol, int prRow) { FCol = prCol; FRow = prRow; }
    // The grid has the keyboard focus.
    bool Focused() const { return FFocused; }
    void SetFocus() { FFocused = true; }
    void PerdeFoco() { FFocused = false; }
    bool EditorMode = false;
    // Repaints asked for (a screen repaints; a test counts).
    int Repinturas() const { return FRepinturas; }
    void Repaint() { ++FRepinturas; }

    TPopupMenu* PopupMenu = nullptr;

    // How the cell is drawn: the framework's drawing, then the hook.
    TAparenciaCelula Desenha(int prCol, int prRow);
    // A key pressed on the grid.
    virtual void KeyDown(Word& prKey, TShiftState prShift) {}

protected:
    virtual void MostraDados(int prCol, int prRow, TAparenciaCelula& prAparencia) {}

private:
    int FColCount = 5;
    int FRowCount = 5;
    std::vector<std::vector<std::string>> FCelulas;   // [col][row]
    std::vector<int> FLarguras;
    int FCol = 1;
    int FRow = 1;
    bool FFocused = false;
    int FRepinturas = 0;
};

}  // namespace ondrel
