#pragma once
// Manager of an autonomous worker's dependent by competence month (KRH_BASE_TTERC_TDEP_REF): a row
// holds from BDREFDPN until the dependent's next row; the dependents' view shows the row in force.
#include <string>

#include "people/uKRH_BASE_TTERC_TDEP_REFDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TTERC_TDEP_REFMGR : public TMgrFamiliaRH<TKRH_BASE_TTERC_TDEP_REFMGR, TKRH_BASE_TTERC_TDEP_REF> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TTERC_TDEP_REFMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTERC_TDEP_REF";
    static constexpr const char* kDataSet = "tbKRH_BASE_TTERC_TDEP_REF";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    static constexpr const char* kColunaRef = "BDREFDPN";
    static constexpr bool kRefComIntegracao = false;

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrRef(prOwner, prCad): keyed by BDREFDPN.
    // CreateMgrFirst0: tpFirst0 on either module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    // Keyed by BDREFDPN with tpFirst0 on either module.
    static TKRH_BASE_TTERC_TDEP_REFMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad);

    // Every row by competence of one dependent, with its eSocial dependent type.
    void GetConsulta(int prCodTer, int prCodDPN);
    static std::string GetSQLConsulta(int prCodTer, int prCodDPN);
};

}  // namespace ondrel
