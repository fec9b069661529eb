#pragma once
// Manager of the delivered default per-day situation rules: lookups by type and date, the rule in
// force, and the restore that copies chosen defaults back into KRH_BASE_TPREPSIT_DIA.
#include <string>

#include "framework/DateUtils.h"
#include "leaves/uKRH_BASE_TPREPSIT_DIA_PADRAODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TPREPSIT_DIA_PADRAOMGR
    : public TMgrFamiliaRH<TKRH_BASE_TPREPSIT_DIA_PADRAOMGR, TKRH_BASE_TPREPSIT_DIA_PADRAO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TPREPSIT_DIA_PADRAOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TPREPSIT_DIA_PADRAO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TPREPSIT_DIA_PADRAO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr: post mode 0; CreateMgrFirst0: post mode 3 on either module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    void Select_Edit(int prCodPrepSit, TDateTime prData);
    // The rules of the type (every type for 0 or less), of the date when one is given.
    void SelectRegistro(int prCodSit, TDateTime prDataSituacao);
    // The default rules with their descriptions; 0 lists every type's.
    void Select_Consulta(int prCodSit);
    // The default rule in force at the date; false when none.
    bool GetSituacaoAtual(int prCODSIT, TDateTime prDataAtual);
    // The eSocial reason of the default rule in force at the date, 0 when none.
    int GetMotivoESocial(int prCODSIT, TDateTime prDataSituacao);
    // Whether the default type of the current row is flagged as a default.
    bool GetPADRAO();
    // Restores the default rules of prCodigo ("0" for all, or codes separated by commas; anything
    // else is refused) of the date prData (every date for the zero date), the one code under
    // prNovoCod when given, then removes the rules users added to the restored types. Results as
    // the catalogue restore; a cancelled restore removes nothing.
    bool Restaura(const std::string& prCodigo, TDateTime prData, int prNovoCod);
};

}  // namespace ondrel
