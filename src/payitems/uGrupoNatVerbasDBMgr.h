#pragma once
// Manager of the pay items attached to natures (KRH_BASE_TNATUREZA_VERBAS_GRUPO): a pay item
// belongs to at most one nature.
#include <string>

#include "payitems/uGrupoNatVerbasDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TGrupoNatVerbasMGR : public TMgrFamiliaRH<TGrupoNatVerbasMGR, TGrupoNatVerbas> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TGrupoNatVerbasMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TNATUREZA_VERBAS_GRUPO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TNATUREZA_VERBAS_GRUPO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // True when no nature holds the pay item yet (neither another nor the same one).
    bool PodeCadastrarVerba(int prVerba);
};

}  // namespace ondrel
