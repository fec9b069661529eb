#pragma once
// The saved selections of employees that the employee-contract edit offers: the named
// selections of the running system (KRH_BASE_TSELECOESCOL) and their members by company and
// contract (KRH_BASE_TSELCOL), saved and loaded back.
#include <string>
#include <vector>

#include "framework/uSalvaSelecao.h"

namespace ondrel {

class TSalvaColSelecaoMGR : public TSalvaSelecao {
public:
    using TSalvaSelecao::TSalvaSelecao;
    std::string ClassName() const override { return "TSalvaColSelecaoMGR"; }

    // Query mode, on the catalogue's reading module.
    static TSalvaColSelecaoMGR* CreateMgr(TComponent* prOwner);

    // The selections the current user may load in the running system that hold employees of
    // the company prEmpresa (its text; one that is no whole number matches no selection).
    static std::string SelecoesSalvas(const std::string& prEmpresa);
    // The company the members are read and written for (SelectSelecoes, SalvaSelecoes).
    void SetCodEmp(int prCodEmp) { FCodEmp = prCodEmp; }

    // Adds the company's contracts of selection prTag to prLista as decimal texts.
    void SelectSelecoes(TComponent* prOwner, int prTag, TStrings*& prLista) override;
    // Replaces the company's members of selection prCodSel by the contracts of prLista, in one
    // transaction; a member that is no whole number writes nothing and raises.
    void SalvaSelecoes(TComponent* prOwner, int prCodSel, TStrings* prLista) override;
    // The host's screen of the selections is not part of the headless build.
    void AbreSelecao(const std::vector<TObject*>& prLista) override { (void)prLista; }

private:
    int FCodEmp = 0;
};

}  // namespace ondrel
