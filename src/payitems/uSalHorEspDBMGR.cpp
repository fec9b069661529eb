/*
 * Builds the selects on the special hourly salaries and runs each through CommandText, which
 * leaves the rows open on the manager for the caller to read. Numeric arguments enter the SQL
 * through IntToStr. The text arguments differ: Select_ReciboSalario takes a ready SQL condition,
 * Select_Resumo a list of company codes.
 */
#include "payitems/uSalHorEspDBMGR.h"

#include "framework/SysUtils.h"
#include "payitems/uListaCodigos.h"

namespace ondrel {

void TSalHorEspMGR::Select_Consulta(int prEmpresa) {
    // The left join keeps a rate whose pay item is not in the catalogue; its BDDESCVER then comes
    // back null.
    std::string wSQL = "select S.*, V.BDDESCVER from KRH_BASE_TSALHORESP S left join KRH_BASE_TVERBAS V on "
                       "(V.BDCODVER = S.BDCODVER)";
    if (prEmpresa != 0) wSQL += " where S.BDCODEMP = " + IntToStr(prEmpresa);
    CommandText(wSQL + " order by BDCODEMP, BDCODSHE", 0);
}

void TSalHorEspMGR::Select_Edit(int prEmpresa, int prCodSHE) {
    CommandText("select * from KRH_BASE_TSALHORESP where BDCODEMP = " + IntToStr(prEmpresa) +
                    " and BDCODSHE = " + IntToStr(prCodSHE),
                0);
}

void TSalHorEspMGR::Select_StringGrid(int prEmpresa) {
    CommandText("select BDCODEMP, BDCODVER, BDDESCSHE from KRH_BASE_TSALHORESP where BDCODEMP = " +
                    IntToStr(prEmpresa) + " and BDDESCVERBASHE = 'TRUE'",
                0);
}

void TSalHorEspMGR::Select_ReciboSalario(const std::string& prEmp) {
    std::string wSQL = "select BDCODEMP, BDCODVER, BDDESCSHE from KRH_BASE_TSALHORESP where BDDESCVERBASHE = 'TRUE'";
    // The text is appended as it stands, so prEmp must name its own column, as in BDCODEMP = 3;
    // blank leaves the rates of every company.
    if (!Trim(prEmp).empty()) wSQL += " and " + prEmp;
    CommandText(wSQL, 0);
}

void TSalHorEspMGR::Select_Resumo(const std::string& prEmp, int prTipo) {
    if (prTipo == 0) {
        CommandText("select * from KRH_BASE_TSALHORESP where BDCODEMP is null", 0);
        return;
    }
    std::string wSQL = "select BDCODEMP, BDCODVER, BDDESCSHE, BDSALINISHE from KRH_BASE_TSALHORESP where "
                       "BDDESCVERBASHE = 'TRUE'";
    if (!Trim(prEmp).empty()) wSQL += " and BDCODEMP in (" + lista_codigos::Verificada(prEmp, "empresas") + ")";
    CommandText(wSQL, 0);
}

}  // namespace ondrel
