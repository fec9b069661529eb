#pragma once
// The accounting-module pay items of the companies: the configuration screen's grid and the
// financial exports' reading with each pay item's classification.
#include <string>

#include "exports/accounting/uConfKCONVerbasDB.h"

namespace ondrel {

class TConfKCONVerbasMGR : public TConfKCONVerbas {
public:
    using TConfKCONVerbas::TConfKCONVerbas;
    std::string ClassName() const override { return "TConfKCONVerbasMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_CONF_KCON_VERBAS".
    static TConfKCONVerbasMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // The company's pay items (all companies for 0 or less) with their descriptions, by pay item.
    void SelectConsultaGrid(int prCodEmp);
    // The configured pay items that the catalogue knows, with their classification BDCLAVER;
    // prEmp is a company condition of our own edits on the bare column BDCODEMP.
    void SelectExportacaoFinanceiro(const std::string& prEmp);
};

}  // namespace ondrel
