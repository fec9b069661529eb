#pragma once
// Manager of a company's special hourly salaries (KRH_BASE_TSALHORESP): the consultations and
// the rates whose own description payslips and summaries print in place of the pay item's.
#include <string>

#include "payitems/uSalHorEspDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TSalHorEspMGR : public TMgrFamiliaRH<TSalHorEspMGR, TSalHorEsp> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TSalHorEspMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TSALHORESP";
    static constexpr const char* kDataSet = "tbSalHorEsp";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // Every rate (of the company, when not 0) with the pay item's description.
    void Select_Consulta(int prEmpresa);
    void Select_Edit(int prEmpresa, int prCodSHE);
    // The company's rates shown on payslips (BDDESCVERBASHE exactly "TRUE").
    void Select_StringGrid(int prEmpresa);
    // The rates shown on payslips; prEmp, when given, a condition on BDCODEMP.
    void Select_ReciboSalario(const std::string& prEmp);
    // With prTipo not 0, the rates shown on payslips with the initial rate, of the companies in
    // prEmp (whole numbers separated by commas; refused otherwise); with 0 an empty result.
    void Select_Resumo(const std::string& prEmp, int prTipo);
};

}  // namespace ondrel
