#pragma once
// Manager of the company's agreements (KRH_EMP_TACCONV) on the company data modules, with the
// check of whether an agreement may still be changed.
#include <string>

#include "calc/uKRH_EMP_TACCONVDB.h"

namespace ondrel {

class TKRH_EMP_TACCONVMGR : public TKRH_EMP_TACCONV {
public:
    using TKRH_EMP_TACCONV::TKRH_EMP_TACCONV;
    std::string ClassName() const override { return "TKRH_EMP_TACCONVMGR"; }
    static TKRH_EMP_TACCONVMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_EMP_TACCONVMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    // The company's agreements (the one given when prCodAcConv > 0) with their type.
    void Select_Edit(int prCodEmp, int prCodAcConv);
    // True when the agreement is paid neither in a single normal nor in a single complementary
    // payroll and no complementary payroll (plain, by service taker, intermittent) refers to it.
    // prPagamentoADC < 0: the payment kind is read from the agreement. The codes must be whole
    // numbers: anything else raises EConvertError before any SQL runs.
    bool fValidacaoADC(const std::string& prEmpresa, const std::string& prCodigoADC, int prPagamentoADC);
};

}  // namespace ondrel
