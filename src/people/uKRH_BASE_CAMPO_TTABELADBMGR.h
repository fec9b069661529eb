#pragma once
// Manager of the catalogue of fields that can be taken from downloaded eSocial data
// (KRH_BASE_CAMPO_TTABELA). It has no record class: it reads the fields through the database
// procedure SP_GET_DESC_CAMPOS_DOWNLOAD (code BDCODTABELA, description BDDESC). The code-search
// edit of the screen controls uses it.
#include <string>

#include "framework/uObjectDAO.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_CAMPO_TTABELAMGR : public TMgrFamiliaRH<TKRH_BASE_CAMPO_TTABELAMGR, TDAOFactory> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_CAMPO_TTABELAMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_CAMPO_TTABELA";
    static constexpr const char* kDataSet = "tbKRH_BASE_CAMPO_TTABELA";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every field, by code.
    void SelectConsulta();
    // The same for the selection grid, with the headings "Código" and "Campo".
    void SelectSelecao();
    // The field of that code.
    void Select_Edit(int prCodTabela);
    static std::string GetSQLConsulta();
    static std::string GetSQLSelecao();
    static std::string GetSQLEdit(int prCodTabela);

    // The current row's description (kept in FDesc).
    std::string GetDESC();

private:
    std::string FDesc;
};

}  // namespace ondrel
