#pragma once
// Manager of the apprenticeships (KRH_EMP_TCOLCON_APRENDIZ). The screens edit it in memory
// (tpMemory) on either data module; the calculation context reads it through CreateMgrFirst0.
#include <string>

#include "people/uKRH_EMP_TCOLCON_APRENDIZDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_EMP_TCOLCON_APRENDIZMGR
    : public TMgrFamiliaRH<TKRH_EMP_TCOLCON_APRENDIZMGR, TKRH_EMP_TCOLCON_APRENDIZ> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TCOLCON_APRENDIZMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_APRENDIZ";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOLCON_APRENDIZ";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // The framework's in-memory post mode on either module.
    static TKRH_EMP_TCOLCON_APRENDIZMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return familia_rh::CriaMgr<TKRH_EMP_TCOLCON_APRENDIZMGR>(prOwner, Modulo(prCad), kDataSet, kTabela, tpMemory);
    }
    // tpFirst0 on either module.
    using TMgrFamiliaRH::CreateMgrFirst0;
};

}  // namespace ondrel
