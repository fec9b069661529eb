#pragma once
// The health-plan operators (KRH_BASE_TCONVSAUDE).
#include <string>

#include "unions_benefits/uPLANOSCONVENIOSDB.h"

namespace ondrel {

class TPLANOSCONVENIOSMGR : public TPLANOSCONVENIOS {
public:
    using TPLANOSCONVENIOS::TPLANOSCONVENIOS;
    std::string ClassName() const override { return "TPLANOSCONVENIOSMGR"; }
    // dataset "tbPlanosConvenios", post mode 0.
    static TPLANOSCONVENIOSMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // prDestacaConvenio: every operator with the number of its agreements (of plan prPlano when
    // not 0) in BDCODOPERADORA. Otherwise the operators under the filter prConvenios (a condition
    // over alias X, a leading "AND " dropped, or a join clause), with 0 in BDCODOPERADORA.
    void SelectConvenios(const std::string& prConvenios, int prPlano, bool prDestacaConvenio);
    // The filter text of SelectConvenios as it follows the table: "", " where ..." or " inner join ...".
    static std::string GetFiltroConvenios(const std::string& prConvenios);
    void SelectSelecao();
    void Select_Edit(int prCONV);
    // The operator only when it has an agreement (in plan prPlanoEmp when not 0).
    void Select_Edit_Emp(int prCONV, int prPlanoEmp);
};

}  // namespace ondrel
