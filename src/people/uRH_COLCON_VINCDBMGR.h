#pragma once
// Manager of a contract's cost centre and worker class by competence month (KRH_EMP_TCOLCON_VINC).
#include <string>

#include "people/uRH_COLCON_VINCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON_VINCMGR : public TMgrFamiliaRH<TRH_COLCON_VINCMGR, TRH_COLCON_VINC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_VINCMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_VINC";
    static constexpr const char* kDataSet = "tbColCon_RH_Vinc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCOL";

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The row in force at a competence month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);

    // The class in force at prRef with its class group (BDCODCLA, BDGRUPOCLA).
    void Select_CadFichaIR(int prCodEmp, int prCodCol, int prRef);
};

}  // namespace ondrel
