/*
 * Ties the starting-data table to the shared manager template, adding no query of its own.
 */
#pragma once
// Manager of a contract's starting data (KRH_EMP_TCOLCON_PARTIDA).
#include <string>

#include "people/uRH_COLCON_PARTIDADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

// The class passes itself to its base, which lets the template read the constants below without an
// instance.
class TRH_COLCON_PARTIDAMGR : public TMgrFamiliaRH<TRH_COLCON_PARTIDAMGR, TRH_COLCON_PARTIDA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_PARTIDAMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_PARTIDA";
    static constexpr const char* kDataSet = "tbColCon_RH_Partida";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
};

}  // namespace ondrel
