/*
 * Passes the texts and combos of situation groups and sub-groups on to TPreencheCombosRH, and
 * itself decides which groups are blocked.
 */
#include "leaves/uUtilPrepSituacao.h"

#include "core/uRHTypes.h"
#include "core/uUtil_RH.h"
#include "framework/StdCtrls.h"
#include "framework/uDialogs_QEV.h"

namespace ondrel::uUtilPrepSituacao {

std::string TPrepSit::GetDescGrupoSit(int prGruSit) { return TPreencheCombosRH::GetDescGrupoSit(prGruSit); }

std::string TPrepSit::GetDescSubGrupoSit(int prSubGruSit) {
    return TPreencheCombosRH::GetDescSubGrupoSit(prSubGruSit);
}

void TPrepSit::SetComboGrupoSit(TComboBox* prCombo) { TPreencheCombosRH::combo(prCombo, TypeInfo<TGruPSit>()); }

void TPrepSit::SetComboSubGrupoSit(TComboBox* prCombo) {
    TPreencheCombosRH::combo(prCombo, TypeInfo<TSubGruPSit>());
}

bool TPrepSit::IsGrupoSitAtivo(int prGruSit, TDateTime, bool prMsg) {
    if (prGruSit != gpsAciTrab15 && prGruSit != gpsDoenca15) return true;
    // Without prMsg the refusal is silent, so the caller has only the false result to act on.
    if (prMsg) {
        const int wSubstituto = prGruSit == gpsAciTrab15 ? gpsAciTrab : gpsDoenca;
        // The dialog lists both blocked groups whichever one was passed; only the suggested
        // substitute depends on prGruSit.
        DlgInfOk("Os seguintes grupos de situação foram bloqueados:\r- ^" + GetDescGrupoSit(gpsAciTrab15) + "\r- ^" +
                 GetDescGrupoSit(gpsDoenca15) + "\r\r^Utilize um códido do grupo \"^" + GetDescGrupoSit(wSubstituto) +
                 "\".");
    }
    return false;
}

}  // namespace ondrel::uUtilPrepSituacao
