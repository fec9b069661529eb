#pragma once
// Yearly income-tax values per company, person CPF and year, for people the statement reports by
// CPF.
#include <string>

#include "records/KRH_EMP_TCOLCON_ANO_CPF.h"

namespace ondrel {

class TKRH_EMP_TCOLCON_ANO_CPFMGR : public TTabela_KRH_EMP_TCOLCON_ANO_CPF {
public:
    using TTabela_KRH_EMP_TCOLCON_ANO_CPF::TTabela_KRH_EMP_TCOLCON_ANO_CPF;
    std::string ClassName() const override { return "TKRH_EMP_TCOLCON_ANO_CPFMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_TCOLCON_ANO_CPF";
    // CreateMgr with post mode 0, CreateMgrFirst0 with post mode 3.
    static TKRH_EMP_TCOLCON_ANO_CPFMGR* CreateMgr(TComponent* AOwner, bool prCad);
    static TKRH_EMP_TCOLCON_ANO_CPFMGR* CreateMgrFirst0(TComponent* AOwner, bool prCad);

    // The yearly rows with company and revenue-code names (company and year when not 0, the CPF
    // when not empty), per CPF the latest year first; the views read prRef.
    void Select_Consulta(int prCodEmp, int prAno, int prRef, const std::string& prCPF);
    static std::string GetSQLConsulta(int prCodEmp, int prAno, const std::string& prCPF);
};

}  // namespace ondrel
