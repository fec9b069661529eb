#pragma once
// Manager of a dependent's data by competence month (KRH_EMP_TDEP_REF): a row holds from BDREFDPN
// until the dependent's next row; the dependents' view shows the row in force.
#include <string>

#include "people/uKRH_EMP_TDEP_REFDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TDEP_REFMGR : public TMgrFamiliaRH<TKRH_EMP_TDEP_REFMGR, TKRH_EMP_TDEP_REF> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TDEP_REFMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TDEP_REF";
    static constexpr const char* kDataSet = "tbKRH_EMP_TDEP_REF";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    static constexpr const char* kColunaRef = "BDREFDPN";

    // CreateMgr(prOwner, prCad, prIntegracao = false): tpIntegracao when integrating, nothing
    // after. CreateMgrRef: keyed by BDREFDPN, and when integrating with tpIntegracao and the
    // structure loaded. CreateMgrFirst0: tpFirst0 on either module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    // Keyed by BDREFDPN with tpFirst0 on either module.
    static TKRH_EMP_TDEP_REFMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad);

    // Every row by competence of one dependent, with its eSocial dependent type.
    void GetConsulta(int prCodEmp, int prCodCol, int prCodDPN);
    static std::string GetSQLConsulta(int prCodEmp, int prCodCol, int prCodDPN);
};

}  // namespace ondrel
