#pragma once
// Manager of the incapacity-benefit requests: the consultation, the rows of the printed request
// and of its annex of the dependants who receive the family allowance.
#include <string>

#include "framework/DateUtils.h"
#include "leaves/uBenefIncapacidadeDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TBenefIncapacidadeMGR : public TMgrFamiliaRH<TBenefIncapacidadeMGR, TBenefIncapacidade> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TBenefIncapacidadeMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TBENEFINCAPACIDADE";
    static constexpr const char* kDataSet = "tbKRH_EMP_TBENEFINCAPACIDADE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    // The requests, with prWhere (empty or starting with " where ") written as given: the
    // caller's own condition.
    void GetConsultaBenefIncapacidade(const std::string& prWhere);
    // The requests with the employee's, company's and disease's data; the issue-date range counts
    // only with a company filter.
    void GetRelatorioBenefIncapacidade(const std::string& prEmp, const std::string& prCol, int prChave,
                                       TDateTime prDataIni, TDateTime prDataFim);
    // The dependants of the family allowance at the current competence: children (kinship 0)
    // entered by then and not discharged, up to 14 years (1400 in yyyymm arithmetic) or disabled.
    void GetRelatorioDependentes(const std::string& prEmp, const std::string& prCol);
};

}  // namespace ondrel
