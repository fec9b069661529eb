#pragma once
// Rural-producer data of a payment of a calculation (KRHF_EMP_TPGTO_RURAL): record and manager.
#include <string>

#include "records/KRHF_EMP_TPGTO_RURAL.h"

namespace ondrel {

class TKRHF_EMP_TPGTO_RURAL : public TTabela_KRHF_EMP_TPGTO_RURAL {
public:
    using TTabela_KRHF_EMP_TPGTO_RURAL::TTabela_KRHF_EMP_TPGTO_RURAL;
    std::string ClassName() const override { return "TKRHF_EMP_TPGTO_RURAL"; }
    // The two accessors named otherwise than their columns.
    int GetTIPPART() const { return GetTIPOPARTICIPANTE(); }
    void SetTIPPART(int prValor) { SetTIPOPARTICIPANTE(prValor); }
    std::string GetCPFPART() const { return GetCPFMANUAL(); }
    void SetCPFPART(const std::string& prValor) { SetCPFMANUAL(prValor); }
};

class TKRHF_EMP_TPGTO_RURALMGR : public TKRHF_EMP_TPGTO_RURAL {
public:
    using TKRHF_EMP_TPGTO_RURAL::TKRHF_EMP_TPGTO_RURAL;
    std::string ClassName() const override { return "TKRHF_EMP_TPGTO_RURALMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRHF_EMP_TPGTO_RURAL";
    // post mode 0.
    static TKRHF_EMP_TPGTO_RURALMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The same binding with post mode 2 (prMemoria) or 3.
    static TKRHF_EMP_TPGTO_RURALMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad, bool prMemoria);

    // Opens the rural row of a payment and answers whether there is one; with any of the three
    // values 0, opens an empty dataset ready for an append and answers false.
    bool SearchImovelRural(int prCodEmp, int prChavePgto, int prCodPgto);
};

}  // namespace ondrel
