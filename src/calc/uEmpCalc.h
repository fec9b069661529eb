#pragma once
// The company's calculation parameters of a competence month (KRHF_BASE_TEMPCALC: the company's
// latest row not after the month): what the acquisition-period engine reads of them, the closing
// types of collective vacations.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRHF_BASE_TEMPCALC.h"

namespace ondrel {

class TEmpCalc : public TTabela_KRHF_BASE_TEMPCALC {
public:
    using TTabela_KRHF_BASE_TEMPCALC::TTabela_KRHF_BASE_TEMPCALC;
    std::string ClassName() const override { return "TEmpCalc"; }

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbEmpCalc".
    static TEmpCalc* CreateMgr(TComponent* prOwner, bool prCad);
    // The object of the acquisition-period engine: query module, dataset "tbEmpCalc_PerAqui".
    static TEmpCalc* CreatePerAquiMgr(TComponent* prOwner);

    // Opens the parameters in force at prRef of the companies of the condition ("BDCODEMP = n";
    // empty: every company).
    void SelectCalc(const std::string& prEmpresa, int prRef);
};

}  // namespace ondrel
