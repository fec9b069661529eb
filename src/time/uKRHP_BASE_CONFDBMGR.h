#pragma once
#include <string>

#include "time/uKRHP_BASE_CONFDB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRHP_BASE_CONFMGR : public TMgrPonto<TKRHP_BASE_CONFMGR, TKRHP_BASE_CONF> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_BASE_CONFMGR"; }

    static constexpr const char* kTabela = C_KRHP_BASE_CONF;
    static constexpr const char* kDataSet = C_TBKRHP_BASE_CONF;
    static constexpr TModulosPonto kModulos = TModulosPonto::Ponto;

    static TKRHP_BASE_CONFMGR* CreateMgr(TComponent* prOwner, bool prCad) { return TMgrPonto::CreateMgr(prOwner, prCad); }
    using TMgrPonto::CreateMgrFirst0;

    // The rule pair that applies to a company and union, most specific first: (company, union),
    // (company, 0), (0, union), (0, 0). Empty: the company has no time rules.
    static std::string GetSQLEmpSind(int prCodEmp, int prCodSinTrab);
    void Select_EmpSind(int prCodEmp, int prCodSinTrab);
    // The configured pairs with the union's and company's names for the rule screen.
    static std::string GetSQLConsulta();
    void Select_Consulta();
    // Audit log of a rule screen: a union left empty reads "Todos"; pay-item fields are labelled
    // "Verba " + label, those of rest-day overtime also + " DSR".
    void BeforeFieldValuesLog(const TFieldLogItem& prFLI, std::string& prLabel, std::string& prValue) override;
};

}  // namespace ondrel
