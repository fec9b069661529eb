#pragma once
// Work environments of the companies (KRH_BASE_TAMBIENTETRABALHO).
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_BASE_TAMBIENTETRABALHODB.h"

namespace ondrel {

class TKRH_BASE_TAMBIENTETRABALHOMGR : public TMgrFamiliaRH<TKRH_BASE_TAMBIENTETRABALHOMGR, TKRH_BASE_TAMBIENTETRABALHO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TAMBIENTETRABALHOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TAMBIENTETRABALHO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TAMBIENTETRABALHO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    // Every environment with the service-taker name of its cost centre; prWhere is the caller's
    // complete condition ("where ..."), or empty.
    void GetConsAmbienteTrabalho(const std::string& prWhere);
    // An environment by its code, of any company.
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
