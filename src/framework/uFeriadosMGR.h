#pragma once
// The framework's holiday managers: the suite's holiday register (TFERIADOS: national holidays and
// holidays of a union, a city or a state) by competence range, and a company's own holidays by day
// and month (KRHF_BASE_TFERIEMP) with the vacations they apply to.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRHF_BASE_TFERIEMP.h"
#include "records/TFERIADOS.h"

namespace ondrel {

class TFeriados : public TTabela_TFERIADOS {
public:
    using TTabela_TFERIADOS::TTabela_TFERIADOS;
};

class TFeriadosMGR : public TFeriados {
public:
    using TFeriados::TFeriados;
    std::string ClassName() const override { return "TFeriadosMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbFeriados"; table TFERIADOS; post mode 0.
    static TFeriadosMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The holidays of the competence months prRefIni..prRefFim (yyyymm), in date order.
    void SelectFer(int prRefIni, int prRefFim);
    // Whether the date is a holiday for the company: a holiday of the register that is not
    // restricted to a union, a city or a state, or one of the company's own holidays (any kind).
    bool EhFeriadoEmpresa(int prCodEmp, TDateTime prData, int prOpcao = 0, int prTipo = 1);
};

class TKRHF_BASE_TFERIEMP : public TTabela_KRHF_BASE_TFERIEMP {
public:
    using TTabela_KRHF_BASE_TFERIEMP::TTabela_KRHF_BASE_TFERIEMP;
};

class TKRHF_BASE_TFERIEMPMGR : public TKRHF_BASE_TFERIEMP {
public:
    using TKRHF_BASE_TFERIEMP::TKRHF_BASE_TFERIEMP;
    std::string ClassName() const override { return "TKRHF_BASE_TFERIEMPMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbFeriEmp"; table KRHF_BASE_TFERIEMP.
    static TKRHF_BASE_TFERIEMPMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The company's holidays (0: every company's), by company and day-month.
    void Select_Calc(int prCodEmp);
};

}  // namespace ondrel
