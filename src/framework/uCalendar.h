#pragma once
// The samples month calendar, headless: seven weekday columns (Sunday first), a title row of
// weekday names and six week rows whose cells hold the day numbers of the shown month; and the
// bitmap and image list a control draws from. Drawing answers how a cell looks instead of
// painting it.
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/uStringGrid_QEV.h"

namespace ondrel {

// A bitmap: its pixels by row.
class TBitmap : public TObject {
public:
    TBitmap(int prLargura = 0, int prAltura = 0, TColor prCor = clWindow)
        : Width(prLargura), Height(prAltura), FPixels(size_t(prLargura * prAltura), prCor) {}
    std::string ClassName() const override { return "TBitmap"; }
    int Width, Height;
    TColor Pixel(int x, int y) const { return FPixels[size_t(y * Width + x)]; }
    void SetPixel(int x, int y, TColor c) { FPixels[size_t(y * Width + x)] = c; }

private:
    std::vector<TColor> FPixels;
};

// A list of images of one size.
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TImageList"; }
    std::vector<TBitmap> Imagens;
    int Count() const { return int(Imagens.size()); }
    int Width = 16;
};

class TCalendar : public TStringGrid_QEV {
public:
    explicit TCalendar(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TCalendar"; }

    int Year() const { return FAno; }
    int Month() const { return FMes; }
    void SetDate(int prAno, int prMes, int prDia = 1);
    // The day number a cell shows ("" outside the month and on the title row).
    std::string CellText(int prCol, int prRow) const;
    int RowHeights(int prRow) const { return FAlturas.at(size_t(prRow)); }
    void SetRowHeights(int prRow, int prAltura) { FAlturas.at(size_t(prRow)) = prAltura; }
    bool ShowHint = false;
    std::string Hint;
    virtual bool CanFocus() const { return true; }

private:
    void Preenche();
    int FAno = 2000, FMes = 1;
    std::vector<int> FAlturas;
};

}  // namespace ondrel
