/*
 * Keeps one item per calendar day by comparing dates with their time of day cut off.
 */
#include "framework/uCalendario_QEV.h"

#include <cmath>

namespace ondrel {

namespace {
double Dia(TDateTime prData) { return std::floor(prData.Val); }
}  // namespace

TData* TDatas::Find(TDateTime prData) {
    for (auto& d : FItens)
        if (Dia(d->Data) == Dia(prData)) return d.get();
    return nullptr;
}

TData& TDatas::Add(TDateTime prData) {
    if (TData* d = Find(prData)) return *d;
    // Held by pointer, so references handed out earlier survive the vector's growth.
    FItens.push_back(std::make_unique<TData>());
    FItens.back()->Data = TDateTime(Dia(prData));
    return *FItens.back();
}

}  // namespace ondrel
