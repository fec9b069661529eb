#pragma once
// Manager of a contract's social name, race and disability data by competence month
// (KRH_EMP_TCOLCON_FIS).
#include <string>

#include "people/uRH_COLCON_FISDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON_FISMGR : public TMgrFamiliaRH<TRH_COLCON_FISMGR, TRH_COLCON_FIS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_FISMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_FIS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOLCON_FIS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    static constexpr const char* kColunaRef = "BDREFCOL";

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The row in force at a competence month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);
};

}  // namespace ondrel
