#pragma once
// Manager of the business segments (KRH_EMP_BUSINESSSEGMENT): every segment, or one by its code.
#include <string>

#include "people/uKRH_EMP_BUSINESSSEGMENTDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_BUSINESSSEGMENTMGR : public TMgrFamiliaRH<TKRH_EMP_BUSINESSSEGMENTMGR, TKRH_EMP_BUSINESSSEGMENT> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_BUSINESSSEGMENTMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_BUSINESSSEGMENT";
    static constexpr const char* kDataSet = "tbKRH_EMP_BUSINESSSEGMENT";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Code and description of every segment.
    void Select_Consulta();
    // The same, only the segment prCodigo when it is greater than 0.
    void Select_Edit(int prCodigo);
    static std::string GetSQLSelect_Edit(int prCodigo);
};

}  // namespace ondrel
