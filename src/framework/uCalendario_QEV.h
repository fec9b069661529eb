#pragma once
// The framework's calendar items, headless: the marked days a calendar control shows (a date, its
// caption and text, font and background colours, an image and whether the user may change it).
// Screens hand the list to business code, which marks days on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"

namespace ondrel {

// Colours as the runtime holds them ($00BBGGRR; system colours with the high byte $FF).
using TColor = int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);

// One marked day.
struct TData {
    TDateTime Data;
    std::string Caption;
    bool ShowCaption = true;
    std::string Texto;
    bool FonteNegrito = false;
    TColor CorFonte = clWindowText;
    TColor Cor = clWindow;
    int ImageIndex = -1;
    bool Fixo = false;   // the user cannot unmark it
};

// The marked days of a calendar, in the order they were added; at most one item per day.
class TDatas {
public:
    int Count() const { return int(FItens.size()); }
    TData& Items(int prIndice) { return *FItens.at(size_t(prIndice)); }
    const TData& Items(int prIndice) const { return *FItens.at(size_t(prIndice)); }
    // The item of a day (the time of day left out), or none.
    TData* Find(TDateTime prData);
    // A new item for a day; the day's item when it already has one.
    TData& Add(TDateTime prData);
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<TData>> FItens;
};

}  // namespace ondrel
