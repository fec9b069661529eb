#pragma once
// Pay items of a company's processes, and the checks the process screen runs before linking one.
#include <string>

#include "esocial/uProcessosAdmJudVerbasDB.h"

namespace ondrel {

class TClientDataSet;

class TProcessosAdmJudVerbasMGR : public TProcessosAdmJudVerbas {
public:
    using TProcessosAdmJudVerbas::TProcessosAdmJudVerbas;
    std::string ClassName() const override { return "TProcessosAdmJudVerbasMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_EMP_TPROCESSOS_VERBAS" on dmRHCadastro when prCad, else dmRHConsulta.
    static TProcessosAdmJudVerbasMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void SelectEmpresaProcesso(int prCodEmp);
    void SelectProcessoVerbas(int prCodEmp, int prCodProcesso);
    // The columns without rows, for a screen with no company chosen.
    void SelectVazio();
    // True when the pay item is not linked to that process of the company yet.
    bool PodeCadastrarVerba(int prCODEMP, int prCODPROCESSO, int prCODVERBA);
    // True when the pay item has a full classification (13 characters or more): shorter ones are
    // titles of the classification tree. Company and process do not matter.
    bool PodeUsarVerba(int prCODEMP, int prCODPROCESSO, int prCODVERBA);
};

}  // namespace ondrel
