#pragma once
// The framework's own enumerations that the HR screens show, with their texts, and the combo of
// the civil status.
#include <cstdint>
#include <string>

#include "framework/TypInfo.h"

namespace ondrel {

class TComboBox;

// Civil status as the employee records store it (ordinal in BDESTCIVCOL).
#define QEV_LIST_TEstadoCivil(X) \
    X(ecvSolteiro, "Solteiro") X(ecvCasado, "Casado") X(ecvDivorciado, "Divorciado") X(ecvViuvo, "Viúvo") \
    X(ecvSeparado, "Separado")
ONDREL_ENUM(TEstadoCivil, uint8_t, "Não informado", QEV_LIST_TEstadoCivil)

// The partner platforms the integrations send records to.
#define QEV_LIST_TIntegracaoApiExp(X) X(tiApiBrMed) X(tiApiSolides) X(tiExpRoover)
ONDREL_ENUM_NAMES(TIntegracaoApiExp, uint8_t, QEV_LIST_TIntegracaoApiExp)

// Text of a stored civil status ("Não informado" for any other ordinal).
std::string GetDescEstadoCivil(int prOrd);

class TPreencheCombosQEV {
public:
    // Clears the combo, appends the text of every value of a framework enumeration that has texts
    // (the civil status) and selects the first item; any other type leaves the combo empty.
    static void combo(TComboBox* prCombo, PTypeInfo prType);
};

}  // namespace ondrel
