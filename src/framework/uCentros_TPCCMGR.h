#pragma once
// The suite's cost centres (CENTROS_TPCC) as the partner-platform exports read them: the centres of
// a company's current plan split into units (service-taker centres, BDTIPO 1) and departments.
#include <string>

#include "records/CENTROS_TPCC.h"

namespace ondrel {

class TCentros_TPCCMGR : public TTabela_CENTROS_TPCC {
public:
    using TTabela_CENTROS_TPCC::TTabela_CENTROS_TPCC;
    std::string ClassName() const override { return "TCentros_TPCCMGR"; }
    static TCentros_TPCCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDNOMETOM (units) and BDEXCLUIR of the company's current
    // plan: every centre of the kind when prExportacaoInicial, else those in the resend log of
    // record kind 3 (units) or 2 (departments), plus resend entries whose centre is gone (BDEXCLUIR 1).
    // prEmp must be a company code.
    void SelectCentrosTpccIntegracoes(const std::string& prEmp, bool prExportacaoInicial, int prApiExp,
                                      bool prUnidades);
    static std::string GetSQLCentrosTpccIntegracoes(const std::string& prEmp, bool prExportacaoInicial, int prApiExp,
                                                    bool prUnidades);
};

}  // namespace ondrel
