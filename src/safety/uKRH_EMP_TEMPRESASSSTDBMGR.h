#pragma once
// Outside health and safety service companies (KRH_EMP_TEMPRESASSST); the screen supplies the codes.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uKRH_EMP_TEMPRESASSSTDB.h"

namespace ondrel {

class TKRH_EMP_TEMPRESASSSTMGR : public TMgrFamiliaRH<TKRH_EMP_TEMPRESASSSTMGR, TKRH_EMP_TEMPRESASSST> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TEMPRESASSSTMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TEMPRESASSST";
    static constexpr const char* kDataSet = "tbKRH_EMP_TEMPRESASSST";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every service company with its city's name, unordered.
    void GetConsulta();
};

}  // namespace ondrel
