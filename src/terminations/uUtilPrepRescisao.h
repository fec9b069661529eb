#pragma once
// Class methods around the termination settings' enumerations: their texts and the combos of the
// settings screen.
//
// The unit's class bears the name of the settings record (ondrel::TPrepResc, unit uPrepRescDB)
// without being related to it: it lives in its unit's namespace, uUtilPrepRescisao::TPrepResc.
#include <string>

#include "core/uRHTypes.h"

namespace ondrel {

class TComboBox;

namespace uUtilPrepRescisao {

class TPrepResc {
public:
    TPrepResc() = delete;

    // The value's name without its three-letter prefix ("Indenizado", "Sem_Data" as the
    // framework's enumeration text gives it).
    static std::string GetDescAvPrevio(TAvPResc prAvPrevio);
    static std::string GetDescIniciativa(TIniPResc prIni);
    // "Rescisão", "Transferência", or "Não informado" for any other value.
    static std::string GetDescTipoMovimentacao(int prTipoMov);
    // The FGTS guide's text; empty for a value outside the enumeration.
    static std::string GetDescGRRF(int prGRRF);
    // The combos: the texts of every value in order, the first selected.
    static void SetComboAvPrevio(TComboBox* prCombo);
    static void SetComboIniciativa(TComboBox* prCombo);
    static void SetComboGRRF(TComboBox* prCombo);
};

}  // namespace uUtilPrepRescisao
}  // namespace ondrel
