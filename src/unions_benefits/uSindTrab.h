#pragma once
// Fills the screens' combos of a union's settings: how vacation averages count months and when
// the union contribution is discounted. The class shares its name with the union record
// (uSindTrabDB), so the unit keeps it in a namespace of its own.
#include <cstdint>
#include <string>

#include "framework/TypInfo.h"

namespace ondrel {

class TComboBox;
class TStringList;

namespace uSindTrab {

class TSindTrab {
public:
    // 0 "Faz a média dos últimos meses trabalhados", 1 "Faz a média dos últimos meses dentro do
    // período aquisitivo", any other value "Não informado".
    static std::string getDescMedFer(int16_t prValor);
    // The two texts of the vacation-averages rule, item 0 selected.
    static void ComboMedFer(TComboBox* prCombo);
    // The texts of the vacation-averages rule when prType is its enumeration; any other type
    // leaves the list empty.
    static void SetListaTipo(TStringList*& prLista, PTypeInfo prType);
    // "Atual", "Posterior": when the union contribution is discounted.
    static void ComboTipoContr(TComboBox* prCombo);

private:
    static void combo(TComboBox* prCombo, PTypeInfo prType);
};

}  // namespace uSindTrab
}  // namespace ondrel
