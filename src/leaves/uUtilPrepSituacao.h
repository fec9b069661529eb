#pragma once
// Class methods around the situation groups: their texts, the group and sub-group combos of the
// screens, and the test of the groups a new leave may no longer take.
//
// The unit's class bears the name of the catalogue record (ondrel::TPrepSit, unit uPrepSitDB)
// without being related to it: it lives in its unit's namespace, uUtilPrepSituacao::TPrepSit.
#include <string>

#include "framework/DateUtils.h"

namespace ondrel {

class TComboBox;

namespace uUtilPrepSituacao {

class TPrepSit {
public:
    TPrepSit() = delete;

    // The group's text (any other value: "Não informado").
    static std::string GetDescGrupoSit(int prGruSit);
    // The sub-group's text (any other value: "Não informado").
    static std::string GetDescSubGrupoSit(int prSubGruSit);
    // The combo's items become the 13 group texts in the order of the values (item index = group).
    static void SetComboGrupoSit(TComboBox* prCombo);
    // The same with the four sub-group texts.
    static void SetComboSubGrupoSit(TComboBox* prCombo);
    // Whether a leave may take a type of the group: every group but 5 and 8, which are blocked
    // (the date is not consulted). For a blocked group with prMsg an information dialog names
    // the blocked groups and the group to use instead (2 for 5, 1 for 8).
    static bool IsGrupoSitAtivo(int prGruSit, TDateTime prData, bool prMsg);
};

}  // namespace uUtilPrepSituacao
}  // namespace ondrel
