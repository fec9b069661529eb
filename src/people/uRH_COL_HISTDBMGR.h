#pragma once
// Manager of an employee's foreign data and retirement date (KRH_EMP_TCOL_HIST); imported rows are
// checked for the company only.
#include <string>

#include <vector>
#include "people/uRH_COL_HISTDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_HISTMGR : public TMgrFamiliaRH<TRH_COL_HISTMGR, TRH_COL_HIST> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COL_HISTMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_HIST";
    static constexpr const char* kDataSet = "tbCol_RH_Hist";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Company checks only: 0 is "Código da empresa não informado!", a company missing from
    // TEMPRESAS "Empresa informada não existe na base de dados!".
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;
};

}  // namespace ondrel
