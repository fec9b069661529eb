#pragma once
// Calculation-base entries of one vacation (KRH_EMP_TFERIAS_BCALC) and the vacation balances by
// month and acquisition period (KRH_EMP_TSALDOFERIAS), whose manager hands out the statement that
// writes one balance.
#include <string>

#include "framework/Currency.h"
#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TFERIAS_BCALC.h"
#include "records/KRH_EMP_TSALDOFERIAS.h"

namespace ondrel {

class TFeriasBaseCalc : public TTabela_KRH_EMP_TFERIAS_BCALC {
public:
    using TTabela_KRH_EMP_TFERIAS_BCALC::TTabela_KRH_EMP_TFERIAS_BCALC;
};

class TFeriasBaseCalcMGR : public TFeriasBaseCalc {
public:
    using TFeriasBaseCalc::TFeriasBaseCalc;
    std::string ClassName() const override { return "TFeriasBaseCalcMGR"; }
    static TFeriasBaseCalcMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TFeriasBaseCalcMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    void PrepareGravacao();
    void CommitFeriasBaseCalc();
    void RollbackFeriasBaseCalc();
    // The entries of one vacation; a company or employee of 0 finds nothing.
    void Select_Calc(int prEmp, int prCol, TDateTime prIniPerAquis, int prCodFE);
    int FState = 0;
};

class TKRH_EMP_TSALDOFERIAS : public TTabela_KRH_EMP_TSALDOFERIAS {
public:
    using TTabela_KRH_EMP_TSALDOFERIAS::TTabela_KRH_EMP_TSALDOFERIAS;
};

class TKRH_EMP_TSALDOFERIASMGR : public TKRH_EMP_TSALDOFERIAS {
public:
    using TKRH_EMP_TSALDOFERIAS::TKRH_EMP_TSALDOFERIAS;
    std::string ClassName() const override { return "TKRH_EMP_TSALDOFERIASMGR"; }
    static TKRH_EMP_TSALDOFERIASMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_EMP_TSALDOFERIASMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // The statement that writes one balance (update or insert matching the employee, month and
    // period start); runs nothing.
    static std::string GetInsertUpdate(int prCodEmp, int prCodCol, int prRef, TDateTime prIniPerAquis,
                                       TDateTime prFimPerAquis, TDateTime prIniPerConcessivo,
                                       TDateTime prFimPerConcessivo, Currency prSaldo);
};

}  // namespace ondrel
