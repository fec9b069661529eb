#pragma once
// Biological monitoring results of the health certificates (KRH_EMP_TCOL_ASO_MONITBIO).
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uASO_MonitoramentoBiologicoDB.h"

namespace ondrel {

class TASO_MonitoramentoBiologicoMGR
    : public TMgrFamiliaRH<TASO_MonitoramentoBiologicoMGR, TASO_MonitoramentoBiologico> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TASO_MonitoramentoBiologicoMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCOL_ASO_MONITBIO";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_ASO_MONITBIO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    // One certificate's results with the agent, analysis and physician descriptions.
    void Select_Consulta(int prEmpresa, int prColaborador, int prCodASO);
    void Select_Edit(int prEmpresa, int prColaborador, int prCodASO, int prCodMonit);
};

}  // namespace ondrel
