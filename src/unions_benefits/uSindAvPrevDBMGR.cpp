/*
 * Reads and deletes the notice rules of unions. The selects build their SQL text and open it
 * through CommandText with mode 0, while the delete runs with mode 1. Each call replaces the
 * command before it, so a manager serves one selection at a time.
 */
#include "unions_benefits/uSindAvPrevDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// The trailing space matters, because the where clauses are appended directly.
const char* const kColunas = "select BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV from  "
                             "KRH_BASE_TSIND_AVPREV ";
}

TSindAvPrevMGR* TSindAvPrevMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TSindAvPrevMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                               std::string("tbAvSind"), std::string("KRH_BASE_TSIND_AVPREV"),
                                               dtFireBird, tpTable, std::string());
}

// Differs from CreateMgr only in passing tpFirst0 instead of tpTable.
TSindAvPrevMGR* TSindAvPrevMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TSindAvPrevMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                               std::string("tbAvSind"), std::string("KRH_BASE_TSIND_AVPREV"),
                                               dtFireBird, tpFirst0, std::string());
}

void TSindAvPrevMGR::Select_Calc(const std::string& prCodSind) {
    std::string wSQL = kColunas;
    // The parentheses keep a condition containing "or" together as one unit.
    if (!prCodSind.empty()) wSQL += "where (" + prCodSind + ") ";
    CommandText(wSQL, 0);
}

void TSindAvPrevMGR::SelectAvisos(int prSind) {
    CommandText("select * from KRH_BASE_TSIND_AVPREV where (BDCODSINTRAB = " + IntToStr(prSind) + ")", 0);
}

void TSindAvPrevMGR::SelectAvisosSind(int prSind) {
    CommandText(std::string(kColunas) + "where (BDCODSINTRAB = " + IntToStr(prSind) + ") " + " order by " +
                    "BDCODSINTRAB" + ", " + "BDITEMSAV",
                0);
}

void TSindAvPrevMGR::DeleteAvisos(int prSind) {
    CommandText("delete from KRH_BASE_TSIND_AVPREV where (BDCODSINTRAB = " + IntToStr(prSind) + ")", 1);
    // Reopening after the delete leaves the manager on the union's now empty rule set instead of
    // on the delete command.
    SelectAvisos(prSind);
}

void TSindAvPrevMGR::Select_Consulta(int prCodSind) {
    std::string wSQL = "select SAVP.BDCODSINTRAB, SAVP.BDITEMSAV, SAVP.BDDESCSAV, SAVP.BDCONDSAV, SAVP.BDDIASAVPRESAV, "
                       "SIND.BDDESCSINTRAB from KRH_BASE_TSIND_AVPREV SAVP, KRH_BASE_TSINDTRAB SIND where "
                       "SAVP.BDCODSINTRAB = SIND.BDCODSINTRAB ";
    // Joined with "and" because the where clause already holds the link between the tables. That
    // link also drops rules whose union has no record.
    if (prCodSind != 0) wSQL += " and SAVP.BDCODSINTRAB = " + IntToStr(prCodSind) + " ";
    CommandText(wSQL + "order by SAVP.BDCODSINTRAB,SAVP.BDITEMSAV", 0);
}

}  // namespace ondrel
