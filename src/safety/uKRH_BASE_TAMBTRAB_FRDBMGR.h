#pragma once
// Risk factors of the work environments (KRH_BASE_TAMBTRAB_FR).
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_BASE_TAMBTRAB_FRDB.h"

namespace ondrel {

class TKRH_BASE_TAMBTRAB_FRMGR : public TMgrFamiliaRH<TKRH_BASE_TAMBTRAB_FRMGR, TKRH_BASE_TAMBTRAB_FR> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TAMBTRAB_FRMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TAMBTRAB_FR";
    static constexpr const char* kDataSet = "tbKRH_BASE_TAMBTRAB_FR";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    // With the factor's description; prWhere as for the environments.
    void GetConsAmbTrabFatorRisco(const std::string& prWhere);
};

}  // namespace ondrel
