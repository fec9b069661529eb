#pragma once
// Captions of the kinds of union holiday (the vacations a holiday applies to) for the screens.
#include <string>

namespace ondrel {

class TComboBox;
class TStringList;

class TTipoFeriadoSindicato {
public:
    // 0 "Todas", 1 "Coletivas", 2 "Normais"; other values have no caption.
    static std::string GetDescTipoFeriasSind(int prTipoFeriasSind);
    // The three captions in order, item 0 selected.
    static void SetComboTipoFeriasSind(TComboBox* prCombo);
    static void SetListaTipoFeriasSind(TStringList* prStringList);
};

}  // namespace ondrel
