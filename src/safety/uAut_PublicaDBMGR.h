#pragma once
// Public authorities named in accident reports (KRH_BASE_TAUT_PUBLICA).
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uAut_PublicaDB.h"

namespace ondrel {

class TAut_PublicaMGR : public TMgrFamiliaRH<TAut_PublicaMGR, TAut_Publica> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TAut_PublicaMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TAUT_PUBLICA";
    static constexpr const char* kDataSet = "tbKRH_BASE_TAUT_PUBLICA";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every authority with its city and state, unordered.
    void Select_Consulta();
    // One authority; code 0: every authority.
    void Select_Edit(int prCodAg);
};

}  // namespace ondrel
