#pragma once
// Safety trainings of the employees (KRH_EMP_TTREINAMENTO): the consultation, the trainings of
// the reports and uploads, and the deletion of a company's, an employee's or one training.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_EMP_TTREINAMENTODB.h"

namespace ondrel {

class TKRH_EMP_TTREINAMENTOMGR : public TMgrFamiliaRH<TKRH_EMP_TTREINAMENTOMGR, TKRH_EMP_TTREINAMENTO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TTREINAMENTOMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TTREINAMENTO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TTREINAMENTO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // prCodEmp and prCodCol are the screen's conditions on BDCODEMP and BDCODCOL ("BDCODEMP = 1");
    // an employee condition without a company condition is ignored.
    void Select_Consulta(const std::string& prCodEmp, const std::string& prCodCol);
    void Select_Edit(int prCodEmp, int prCodCol, int prCodTreinamento);
    // Company and training are codes (the training 0: every training); prCodCol the screen's
    // condition on BDCODCOL, or empty. A code that is not a whole number raises before anything
    // runs.
    void Select_Treinamentos(const std::string& prCodEmp, const std::string& prCodCol,
                             const std::string& prCodTreinamento);
    static std::string GetSQLTreinamentos(const std::string& prCodEmp, const std::string& prCodCol,
                                          const std::string& prCodTreinamento);
    // Deletes the trainings of the company, of the employee when given and the one training when
    // given. The three texts are codes; without a company nothing is deleted.
    void Excluir(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prCodTreinamento);
};

}  // namespace ondrel
