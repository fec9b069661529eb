/*
 * Reads the yearly income-tax values per employee in three ways: a consultation with names, a
 * selection by key and the yearly income statement. The consultation and the key selection treat a
 * 0 as no filter, while the statement takes filters as condition text and adds a table alias to
 * their columns. The statement also sums the monthly alimony of the year and attaches it to the
 * yearly row. State is prepared before each statement that needs it: the competence for the
 * consultation, the index for the income statement.
 */
#include "govreports/dirf/uRH_COLCON_ANODBMGR.h"

#include "framework/SysUtils.h"
#include "govreports/dirf/uDirfCondicoes.h"

namespace ondrel {

namespace {

// Ends with a comma and a space because the name columns follow directly in the select list.
const char* const kColunasAnoColCon =
    "COL_ANO.BDRENDTRIBANO, COL_ANO.BDVALIRANO, COL_ANO.BDPREVPRIVFANO, COL_ANO.BDPROVAPOFANO, COL_ANO.BDDIARIASANO, "
    "COL_ANO.BDACIDSERVANO, COL_ANO.BDLUCRODIVANO, COL_ANO.BDVALPAGTITANO, COL_ANO.BDDESCOUTANO, COL_ANO.BDVALOUTANO, "
    "COL_ANO.BDIRRF13SAL, COL_ANO.BDOUT13FANO, COL_ANO.BDCODREC, COL_ANO.BDQUADRO3L3, COL_ANO.BDQUADRO5L3, "
    "COL_ANO.BDPROVAPO13FANO, COL_ANO.BDJUROSISENTOSFANO, ";

// Puts the filter in upper case, so the column is found however it was written, then prefixes it:
// "bdcodemp in (1,2)" with alias Z becomes "Z.BDCODEMP IN (1,2)". The column must arrive bare,
// since an existing alias would end up in front of the new one.
std::string AnoColConFiltro(const std::string& prFiltro, const std::string& prColuna, const std::string& prAlias) {
    return StringReplace(UpperCase(prFiltro), prColuna, prAlias + "." + prColuna, rfReplaceAll);
}

}  // namespace

TRH_COLCON_ANOMGR* TRH_COLCON_ANOMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TRH_COLCON_ANOMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                                  "tbColCon_Ano", "KRH_EMP_TCOLCON_ANO", dtFireBird, tpTable,
                                                  std::string());
}

// The employee and revenue-code joins are outer, so a yearly row stays even when a name is not
// found; the company join is inner and does drop rows.
std::string TRH_COLCON_ANOMGR::GetSQLConsulta(int prCodEmp, int prCodCol, int prAno) {
    std::string sql = std::string("select COL_ANO.BDCODEMP, COL_ANO.BDCODCOL, COL_ANO.BDANOFUNC, ") + kColunasAnoColCon +
                      "EMP.BDNOMEMP, COL.BDNOMCOL, REC.BDDESCREC "
                      "from KRH_EMP_TCOLCON_ANO COL_ANO "
                      "join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = COL_ANO.BDCODEMP) "
                      "left outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = COL_ANO.BDCODEMP and "
                      "COL.BDCODCOL = COL_ANO.BDCODCOL) "
                      "left outer join TCODREC REC on (REC.BDCODREC = COL_ANO.BDCODREC) ";
    std::string cond;
    DirfAddCondicao(cond, prCodEmp, " COL_ANO.BDCODEMP = ");
    DirfAddCondicao(cond, prCodCol, " COL_ANO.BDCODCOL = ");
    DirfAddCondicao(cond, prAno, " COL_ANO.BDANOFUNC = ");
    if (!cond.empty()) sql += " where " + cond + " ";
    sql += "order by COL_ANO.BDCODEMP, COL_ANO.BDCODCOL, COL_ANO.BDANOFUNC desc ";
    return sql;
}

void TRH_COLCON_ANOMGR::Select_Consulta(int prCodEmp, int prCodCol, int prAno, int prRef) {
    // The company and employee views depend on the competence, so it is set before the query reads
    // them.
    SetCompentencia(prRef);
    CommandText(GetSQLConsulta(prCodEmp, prCodCol, prAno), 0);
}

void TRH_COLCON_ANOMGR::Select_Edit(int prCodEmp, int prCodCol, int prAno) {
    std::string cond;
    DirfAddCondicao(cond, prCodEmp, " BDCODEMP = ");
    DirfAddCondicao(cond, prCodCol, " BDCODCOL = ");
    DirfAddCondicao(cond, prAno, " BDANOFUNC = ");
    // With all three codes 0 there is no where clause and the whole table is selected.
    CommandText("select * from KRH_EMP_TCOLCON_ANO" + (cond.empty() ? "" : " where " + cond), 0);
}

std::string TRH_COLCON_ANOMGR::GetSQLDeclaracaoRend(const std::string& prFiltroEmpresa,
                                                    const std::string& prFiltroColaborador, int prAno) {
    const std::string ano = IntToStr(prAno);
    // Sums the months before the join, giving at most one alimony row per employee, so the yearly
    // rows are not multiplied. For 2023 the months run from 202301 to 202312. An employee without
    // alimony gets a null BDPENALIMFANO, not 0.
    std::string pensao = "select Z.BDCODEMP, Z.BDCODCOL, SUM(Z.BDVALDIRF) BDPENALIMFANO from KRH_EMP_TVALBENEF_DIRF Z "
                         "where Z.BDANODIRF >= " + ano + "01 and Z.BDANODIRF <= " + ano + "12";
    // Filtering here only narrows what is summed; the same filters on X below decide which
    // employees are returned.
    if (!prFiltroEmpresa.empty()) pensao += " and " + AnoColConFiltro(prFiltroEmpresa, "BDCODEMP", "Z");
    if (!prFiltroColaborador.empty()) pensao += " and " + AnoColConFiltro(prFiltroColaborador, "BDCODCOL", "Z");
    pensao += " group by Z.BDCODEMP, Z.BDCODCOL";
    std::string sql =
        "select X.BDCODEMP, X.BDCODCOL, X.BDANOFUNC, X.BDPREVPRIVFANO, X.BDPROVAPOFANO, X.BDDIARIASANO, "
        "X.BDACIDSERVANO, X.BDLUCRODIVANO, X.BDVALPAGTITANO, X.BDDESCOUTANO, X.BDVALOUTANO, X.BDOUT13FANO, "
        "X.BDRENDTRIBANO, X.BDVALIRANO, X.BDPREVOFICIALFANO, X.BD13SALLIQFANO, Y.BDPENALIMFANO, X.BDINDRESCFANO, "
        "X.BDIRRF13SAL, X.BDPROVAPO13FANO, X.BDJUROSISENTOSFANO from KRH_EMP_TCOLCON_ANO X left outer join (" +
        pensao + ") Y on (Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL) where X.BDANOFUNC = " + ano;
    if (!prFiltroEmpresa.empty()) sql += " and " + AnoColConFiltro(prFiltroEmpresa, "BDCODEMP", "X");
    if (!prFiltroColaborador.empty()) sql += " and " + AnoColConFiltro(prFiltroColaborador, "BDCODCOL", "X");
    return sql;
}

void TRH_COLCON_ANOMGR::Select_DeclaracaoRend(const std::string& prFiltroEmpresa,
                                              const std::string& prFiltroColaborador, int prAno, bool prFlag) {
    CheckAbreDataSetInicial();
    // The statement has no order by, so the order by company and employee comes from this index.
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL");
    CommandText(GetSQLDeclaracaoRend(prFiltroEmpresa, prFiltroColaborador, prAno), 0);
}

}  // namespace ondrel
