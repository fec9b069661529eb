/*
 * Writes the SELECT statements of the pay-item grid and passes them to CommandText on the manager
 * itself. The main query takes its month through the connection, while the formula-set queries
 * write the month into their own text. Six levels share SQLConjunto and differ only in table, key
 * columns and column suffix; the entry sheet has its own statement, which returns the same formula
 * column names.
 */
#include "payitems/uVerbasGridDBMgr.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

// The year-and-month of a row's period bound as yyyymm (0 when not given).
std::string AnoMes(const std::string& prAno, const std::string& prMes) {
    // Year 2023 and month 5 give 202305. Without the coalesce a null part would make the whole sum
    // null, and SQLConjunto would drop the row instead of reading 0 as an open bound.
    return "(coalesce(X." + prAno + ", 0) * 100 + coalesce(X." + prMes + ", 0))";
}

// A formula set of one level: key columns, pay item and the level's three formulas of the rows
// whose period (start and end yyyymm, 0 open) holds the month.
std::string SQLConjunto(const std::string& prTabela, const std::string& prChaves, const std::string& prSufixo,
                        int prRef, const std::string& prFiltro) {
    const std::string ini = AnoMes("bdanoinivs" + prSufixo, "bdmesinivs" + prSufixo);
    const std::string fim = AnoMes("bdanofimvs" + prSufixo, "bdmesfimvs" + prSufixo);
    const std::string ref = IntToStr(prRef);
    // Both bounds are inclusive: start 202301 with no end holds 202301 and 202412 but not 202212.
    // The filter follows a bare "and", so it cannot be empty, and an "or" at its top level needs
    // its own brackets.
    return "select " + prChaves + ", X.bdcodver, X.bdformularef" + prSufixo + " BDFORMREFVER, X.bdformulaval" +
           prSufixo + " BDFORMVALVER, X.bdformularefaux" + prSufixo + " BDFORMREFAUXVER from " + prTabela +
           " X where (" + ini + " = 0 or " + ini + " <= " + ref + ") and (" + fim + " = 0 or " + fim + " >= " + ref +
           ") and " + prFiltro;
}

}  // namespace

TVerbasGridMGR* TVerbasGridMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TVerbasGridMGR>(prOwner, "dmRHConsulta", "tbVerbasRef", "KRH_BASE_TVERBAS_REF",
                                               dtFireBird, tpTable, std::string());
}

void TVerbasGridMGR::SelectDadosGrid(int prRef, const std::string& prFiltro) {
    // Set before the query runs, because prRef appears nowhere in the SQL text.
    SetCompentencia(prRef);
    std::string wSQL =
        "select X.*, Y.*, R.bdchave BDNATUREZA from VW_VERBAS_REF_ATUAL X  JOIN KRH_BASE_TVERBAS Y ON X.BDCODVER = "
        "Y.BDCODVER  left outer join KRH_BASE_TRUBRICAESOCIAL_VER r on (r.bdcodver = x.bdcodver)  WHERE "
        "STRLEN(Y.BDCLAVER) > " +
        IntToStr(9);
    // The joined tables share the column name, so the bare form would be ambiguous: BDCODVER = 5
    // becomes X.BDCODVER = 5.
    if (!prFiltro.empty()) wSQL += " and " + StrTran(prFiltro, "BDCODVER", "X.BDCODVER");
    CommandText(wSQL, 0);
}

void TVerbasGridMGR::SelectDadosVerbaSind(int prRef, const std::string& prFiltro) {
    CommandText(SQLConjunto("krhf_base_tvssind", "X.bdcodsintrab", "sind", prRef, prFiltro), 0);
}

void TVerbasGridMGR::SelectDadosVerbaCC(int prRef, const std::string& prFiltro) {
    CommandText(SQLConjunto("KRHF_CUSTOS_TVSCUSTO", "X.bdcodcentro, X.bdcodtpcc", "custo", prRef, prFiltro), 0);
}

void TVerbasGridMGR::SelectDadosVerbaFuc(int prRef, const std::string& prFiltro) {
    CommandText(SQLConjunto("krhf_funcoes_tvsfuc", "X.bdcodplafuc, X.bdcodtfuc", "fuc", prRef, prFiltro), 0);
}

void TVerbasGridMGR::SelectDadosVerbaEmp(int prRef, const std::string& prFiltro) {
    CommandText(SQLConjunto("krhf_emp_tvsemp", "X.bdcodemp", "emp", prRef, prFiltro), 0);
}

void TVerbasGridMGR::SelectDadosVerbaCol(int prRef, const std::string& prFiltro) {
    CommandText(SQLConjunto("krhf_emp_tvscol", "X.bdcodemp, X.bdcodcol", "col", prRef, prFiltro), 0);
}

void TVerbasGridMGR::SelectDadosVerbaPRes(int prRef, const std::string& prFiltro) {
    CommandText(SQLConjunto("KRHF_BASE_TVSPRES", "X.bdcodpres", "pres", prRef, prFiltro), 0);
}

// Matches the one month exactly, not a period; the null cast supplies the third formula column the
// other levels return.
void TVerbasGridMGR::SelectDadosVerbaPlaLanc(int prRef, const std::string& prFiltro) {
    // The entry sheet's reference and value stand in for the formulas of its month.
    CommandText("select X.bdcodemp, X.bdcodcol, X.bdcodver, X.bdreflanc BDFORMREFVER, X.bdvallanc BDFORMVALVER, "
                "cast(null as varchar(1)) BDFORMREFAUXVER from krhf_emp_tplanlanc X where X.bdcomplanc = " +
                    IntToStr(prRef) + " and " + prFiltro,
                0);
}

}  // namespace ondrel
