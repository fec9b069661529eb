#pragma once
// Manager of the witnesses of disciplinary notices (KRH_EMP_TNOTIFICACOES_TE): the consultation
// list with city and state, and the check of a typed witness.
#include <string>

#include "people/uKRH_EMP_TNOTIFICACOES_TEDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TNOTIFICACOES_TEMGR
    : public TMgrFamiliaRH<TKRH_EMP_TNOTIFICACOES_TEMGR, TKRH_EMP_TNOTIFICACOES_TE> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TNOTIFICACOES_TEMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TNOTIFICACOES_TE";
    static constexpr const char* kDataSet = "tbKRH_EMP_TNOTIFICACOES_TE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The witnesses with their city and state; company, employee and notice each restrict when
    // not 0.
    void Select_Consulta(int prEmp, int prCol, int prCodN);
    static std::string GetSQLSelect_Consulta(int prEmp, int prCol, int prCodN);
    // The code of one witness of a notice (witness 0 when prCodT is 0).
    void Select_Edit(int prEmp, int prCol, int prCodN, int prCodT);
    static std::string GetSQLSelect_Edit(int prEmp, int prCol, int prCodN, int prCodT);
};

}  // namespace ondrel
