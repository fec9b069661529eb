#pragma once
// Class methods around the kinds of union stability rule: their texts and the kind combo of the
// settings screen.
//
// The unit's class bears the name of the rule record (ondrel::TPrepEstab, unit uPrepEstabDB)
// without being related to it: it lives in its unit's namespace, uUtilPrepEstabilidade::TPrepEstab.
#include <string>

#include "core/uRHTypes.h"

namespace ondrel {

class TComboBox;

namespace uUtilPrepEstabilidade {

class TPrepEstab {
public:
    TPrepEstab() = delete;

    // "Situação", "Cipa" or "Férias" (any other value: empty).
    static std::string GetDescTipoEstabilidade(TTipoEstabilidadeSind prTipoEstabilidade);
    // The combo's items become the texts of the kinds in the order of their values, the first
    // selected.
    static void SetComboTipoEstabilidade(TComboBox* prCombo);
};

}  // namespace uUtilPrepEstabilidade
}  // namespace ondrel
