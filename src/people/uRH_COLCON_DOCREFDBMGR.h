#pragma once
// Manager of a contract's documents by competence month (KRH_EMP_TCOLCON_DOCREF), and the PIS the
// employee-contract edit shows.
#include <string>

#include "people/uRH_COLCON_DOCREFDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON_DOCREFMGR : public TMgrFamiliaRH<TRH_COLCON_DOCREFMGR, TRH_COLCON_DOCREF> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_DOCREFMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_DOCREF";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOLCON_DOCREF";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    static constexpr const char* kColunaRef = "BDREFCOL";

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The row in force at a competence month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);

    // The PIS in force at the competence month the connection holds (none is set here), empty
    // without a documents row; read on a pooled SQL manager.
    static std::string getPis(int prCodEmp, int prCodCol);
};

}  // namespace ondrel
