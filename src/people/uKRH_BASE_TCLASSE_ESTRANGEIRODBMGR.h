#pragma once
// Manager of the classes of foreign workers (KRH_BASE_TCLASSE_ESTRANGEIRO): the lookups that match
// a class received from the web product, by code or by description.
#include <string>

#include "people/uKRH_BASE_TCLASSE_ESTRANGEIRODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TCLASSE_ESTRANGEIROMGR
    : public TMgrFamiliaRH<TKRH_BASE_TCLASSE_ESTRANGEIROMGR, TKRH_BASE_TCLASSE_ESTRANGEIRO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TCLASSE_ESTRANGEIROMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCLASSE_ESTRANGEIRO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TCLASSE_ESTRANGEIRO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The class of code prCodCle; every class when it is 0.
    void Select_ComparaRegistrosKALVOSocial(int prCodCle);
    // The classes whose description is prDescCle in any letter case; every class when it is empty.
    void Select_ComparaRegistrosKALVOSocial(const std::string& prDescCle);
    static std::string GetSQLComparaRegistrosKALVOSocial(int prCodCle);
    static std::string GetSQLComparaRegistrosKALVOSocial(const std::string& prDescCle);
};

}  // namespace ondrel
