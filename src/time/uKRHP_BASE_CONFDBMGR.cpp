/*
 * Builds the queries that find which time rules apply to a company and union and that list the
 * configured pairs, and words the audit log of the rule screen. The GetSQL methods only build
 * text; their Select partners run it on this manager's dataset.
 */
#include "time/uKRHP_BASE_CONFDBMGR.h"

#include <vector>

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

std::string TKRHP_BASE_CONFMGR::GetSQLEmpSind(int prCodEmp, int prCodSinTrab) {
    auto um = [](int e, int s) {
        return " select first 1 * from KRHP_BASE_CONF where (BDCODEMP = " + IntToStr(e) + ") and (BDCODSINTRAB = " +
               IntToStr(s) + ")";
    };
    std::vector<std::string> partes;
    // Zero codes skip their part, so no select repeats: (7, 3) gives four selects, (7, 0) gives
    // (7, 0) and (0, 0), and (0, 0) gives one.
    if (prCodEmp != 0 && prCodSinTrab != 0) partes.push_back(um(prCodEmp, prCodSinTrab));
    if (prCodEmp != 0) partes.push_back(um(prCodEmp, 0));
    if (prCodSinTrab != 0) partes.push_back(um(0, prCodSinTrab));
    partes.push_back(um(0, 0));
    std::string sql;
    for (size_t i = 0; i < partes.size(); ++i) sql += (i ? " union all" : "") + partes[i];
    return sql;
}

void TKRHP_BASE_CONFMGR::Select_EmpSind(int prCodEmp, int prCodSinTrab) {
    CommandText(GetSQLEmpSind(prCodEmp, prCodSinTrab), 0);
}

std::string TKRHP_BASE_CONFMGR::GetSQLConsulta() {
    // Left joins keep a pair that matches no company or union row; coalesce then supplies the
    // wording for all of them.
    return "select CONF.BDCODEMP, CONF.BDCODSINTRAB, coalesce(SIND.BDDESCSINTRAB,'Todos os sindicatos') as "
           "BDDESCSINTRAB, coalesce(EMP.BDNOMEMP, 'Todas as empresas ativas') as BDNOMEMP from KRHP_BASE_CONF CONF "
           "left outer join TEMPRESAS_REF EMP on (EMP.BDCODEMP = CONF.BDCODEMP) and (EMP.BDREFEMP = (select first 1 "
           "BDREFEMP from SP_GETREFERENCIA(CONF.BDCODEMP, " +
           IntToStr(GetRefMicro()) + ")))" + " left outer join " + "KRH_BASE_TSINDTRAB" +
           " SIND on (SIND.BDCODSINTRAB = CONF.BDCODSINTRAB)" + " order by BDCODEMP, BDCODSINTRAB";
}

void TKRHP_BASE_CONFMGR::Select_Consulta() { CommandText(GetSQLConsulta(), 0); }

void TKRHP_BASE_CONFMGR::BeforeFieldValuesLog(const TFieldLogItem& prFLI, std::string& prLabel,
                                              std::string& prValue) {
    TKRHP_BASE_CONF::BeforeFieldValuesLog(prFLI, prLabel, prValue);
    // The rules below go by the control's name, so without a control the base's wording stands.
    if (!prFLI.Control) return;
    const std::string nome = UpperCase(prFLI.Control->Name);
    if (nome == "EDCODSINTRAB") {
        if (prValue.empty() || prValue == "0" || prValue == "Vazio") prValue = "Todos";
    } else if (nome.rfind("EDVERBA", 0) == 0) {
        // A label "Domingo" on EDVERBAHEDOM becomes "Verba Domingo DSR".
        prLabel = "Verba " + prLabel;
        if (nome == "EDVERBAHEDOM" || nome == "EDVERBAHEDOMNOT") prLabel += " DSR";
    }
}

}  // namespace ondrel
