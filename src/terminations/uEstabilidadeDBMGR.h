#pragma once
// Manager of the stability periods: the listings that the termination entry, the calculation
// context and the code-search edit read, each ordered by company, employee and BDCHAVE, with the
// reason's description.
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "terminations/uEstabilidadeDB.h"

namespace ondrel {

class TEstabilidadeMGR : public TMgrFamiliaRH<TEstabilidadeMGR, TEstabilidade> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TEstabilidadeMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TESTABILIDADE";
    static constexpr const char* kDataSet = "tbKRH_EMP_TESTABILIDADE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every stability with its length in days (BDDIASESTAB, null while open); prWhere is empty
    // or a clause that begins with " where ".
    void GetConsultaEstabilidade(const std::string& prWhere);
    void GetEstabilidadesColaborador(int prCodEmp, int prCodCol);
    // The stabilities in force on the termination date (all of the employee's when it is 0).
    void GetEstabilidadesColaboradorRescisao(int prCodEmp, int prCodCol, TDateTime prDataResc);
};

}  // namespace ondrel
