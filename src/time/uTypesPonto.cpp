/*
 * Converts absence types to and from integers and finds the longest break in a day's periods. The
 * three public break queries share one index search and compute it afresh on each call, so they
 * follow any change to the list.
 */
#include "time/uTypesPonto.h"

#include "framework/uTime_QEV.h"

namespace ondrel {

using uTypesPonto::TTipoFalta;

TTipoFalta fIntToTipoFalta(int prValor) {
    if (prValor < int(NJ) || prValor > int(Folga)) return NJ;
    return TTipoFalta(prValor);
}

int fTipoFaltaToInt(TTipoFalta prTipo) { return int(prTipo); }

void TListaPeriodoPonto::Add(const std::string& prInicio, const std::string& prTermino) {
    FItems.push_back({prInicio, prTermino});
}

int TListaPeriodoPonto::IndiceMaiorFolga() const {
    int idx = -1, maior = -1;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < FItems.size(); ++i) {
        int f = TTime_QEV::MinutesBetween(FItems[i].Termino, FItems[i + 1].Inicio, true);
        // Starting from -1 lets a break of 0 minutes count; breaks of 60, 15 and 60 give index 0.
        if (f > maior) {
            maior = f;
            idx = int(i);
        }
    }
    return idx;
}

const TPeriodoPonto& TListaPeriodoPonto::AntesMaiorFolga() const {
    static const TPeriodoPonto vazio;
    if (FItems.empty()) return vazio;
    int i = IndiceMaiorFolga();
    return i < 0 ? FItems.front() : FItems[size_t(i)];
}

const TPeriodoPonto& TListaPeriodoPonto::AposMaiorFolga() const {
    static const TPeriodoPonto vazio;
    if (FItems.empty()) return vazio;
    int i = IndiceMaiorFolga();
    return i < 0 ? FItems.front() : FItems[size_t(i) + 1];
}

int TListaPeriodoPonto::MinsMaiorFolga() const {
    int i = IndiceMaiorFolga();
    if (i < 0) return 0;
    return TTime_QEV::MinutesBetween(FItems[size_t(i)].Termino, FItems[size_t(i) + 1].Inicio, true);
}

}  // namespace ondrel
