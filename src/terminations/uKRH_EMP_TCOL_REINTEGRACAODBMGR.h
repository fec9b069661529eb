#pragma once
// Manager of the reinstatements: the company's list, an employee's processes and the
// reinstatements a calculation reads.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "terminations/uKRH_EMP_TCOL_REINTEGRACAODB.h"

namespace ondrel {

class TKRH_EMP_TCOL_REINTEGRACAOMGR
    : public TMgrFamiliaRH<TKRH_EMP_TCOL_REINTEGRACAOMGR, TKRH_EMP_TCOL_REINTEGRACAO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TCOL_REINTEGRACAOMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCOL_REINTEGRACAO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_REINTEGRACAO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The company's reinstatements with the employee's name and the process number, at the
    // workstation's competence.
    void GetConsulta(int prCodEmp);
    // prEmp and prCol are conditions; the employee one counts only with a company one.
    void Select_ProcessoReintegracao(const std::string& prEmp, const std::string& prCol);
    // The employee's latest reinstatement.
    void Select_ProcessoReintegracaoConsulta(int prEmp, int prCol);
    // The reinstatements whose return falls on or after the first day of the competence.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef);
    // One reinstatement of the employee returned by the end of the competence, with the texts of
    // its kind and amnesty law and the process number; nothing is run when a code is 0.
    void Select_Calculo2(int prCodEmp, int prCodCol, int prRef);
};

}  // namespace ondrel
