#pragma once
// Manager of the rows of the configurable reports' columns: the rows of one report, the rows as
// the report parser reads them (with the report's title and each pay item's classification,
// description and kind, in column order) and the distinct columns of a report.
#include <string>

#include "parser/uKRH_BASE_TRELCONF_ITENSDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TRELCONF_ITENSMGR : public TMgrFamiliaRH<TKRH_BASE_TRELCONF_ITENSMGR, TKRH_BASE_TRELCONF_ITENS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TRELCONF_ITENSMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TRELCONF_ITENS";
    static constexpr const char* kDataSet = "tbKRH_BASE_TRELCONF_ITENS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The rows of report prCodRel.
    void pSelectColunas(int prCodRel);
    // The column rows of a report as the parser reads them; a blank prCodigo asks for report 0, a
    // non-empty prColuna keeps that column only. A header without rows gives one row whose column
    // fields are null. Both codes must be whole numbers (EConvertError before any SQL).
    void pSelectRelatorioConfiguravelCodigo(const std::string& prCodigo, const std::string& prColuna);
    static std::string GetSQLRelatorioConfiguravelCodigo(const std::string& prCodigo, const std::string& prColuna);
    // The distinct columns of a report with their titles and total flag as "Sim"/"Não"; a blank
    // code opens nothing.
    void pSelectRelConfColunas(const std::string& prCodigo);
};

}  // namespace ondrel
