#pragma once
// The exchange catalogue of the web product Kalvo (KRH_BASE_TLISTAJSONKALVO): one row per kind of
// file exchanged, with the endpoint's file name, the REST call kinds and the flags ("TRUE"/"FALSE"
// texts). The sender of the upload queue reads each kind's endpoint and token flag from it; the
// code-search edit and the host's lookup screens read it through the selections below.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_BASE_TLISTAJSONKALVO.h"

namespace ondrel {

class TKRH_BASE_TLISTAJSONKALVO : public TTabela_KRH_BASE_TLISTAJSONKALVO {
public:
    using TTabela_KRH_BASE_TLISTAJSONKALVO::TTabela_KRH_BASE_TLISTAJSONKALVO;
    // "TRUE" trimmed and in any letter case marks the exchange to be generated again; empty or
    // null counts as "FALSE".
    bool GetREGERAR_Bool() const { return UpperCase(Trim(GetREGERAR())) == "TRUE"; }
};

class TKRH_BASE_TLISTAJSONKALVOMGR
    : public TMgrFamiliaRH<TKRH_BASE_TLISTAJSONKALVOMGR, TKRH_BASE_TLISTAJSONKALVO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TLISTAJSONKALVOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TLISTAJSONKALVO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TLISTAJSONKALVO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every exchange with the description of its file type.
    static std::string GetSQLSelect_Consulta();
    // The same, only those marked to be generated again.
    static std::string GetSQLSelect_Consulta_Regerar();
    // One exchange by its code; every one when the code is 0 or less.
    static std::string GetSQLSelect_Edit(int prCodigo);
    // The same among those marked to be generated again.
    static std::string GetSQLSelect_Edit_Regerar(int prCodigo);

    void Select_Consulta() { CommandText(GetSQLSelect_Consulta(), 0); }
    void Select_Consulta_Regerar() { CommandText(GetSQLSelect_Consulta_Regerar(), 0); }
    void Select_Edit(int prCodigo) { CommandText(GetSQLSelect_Edit(prCodigo), 0); }
    void Select_Edit_Regerar(int prCodigo) { CommandText(GetSQLSelect_Edit_Regerar(prCodigo), 0); }
};

}  // namespace ondrel
