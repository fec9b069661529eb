/*
 * Selects the monthly items of judicial processes for editing, for consultation and for the yearly
 * income statement. The consultation has one builder that switches between the employee table and
 * the CPF table while keeping the same result columns. The statement builder writes one select per
 * source of income and joins them with UNION ALL, so their columns must agree in number and order.
 * The Select methods prepare the competence or the index first and then run the built text,
 * replacing what the manager held before.
 */
#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRF_ITEMDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_EMP_TPROCESSO_DIRF_ITEMMGR* TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TPROCESSO_DIRF_ITEMMGR>(
        AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TPROCESSO_DIRF_ITEM",
        "KRH_EMP_TPROCESSO_DIRF_ITEM", dtFireBird, tpTable, std::string());
}

// Both codes are tested together, since the item code is looked up within its process. A 0 is
// compared like any other value and does not drop its condition.
void TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::Select_Edit(int prCodPDirf, int prCodItem) {
    CommandText("select * from KRH_EMP_TPROCESSO_DIRF_ITEM where BDCODPDIRF = " + IntToStr(prCodPDirf) +
                    " and BDCODITEMPDIRF = " + IntToStr(prCodItem),
                0);
}

// Builds the same column names in both modes, so a caller can read either result alike. Only the
// source table, the join that finds the person's name and the sort key change with prPorCPF.
std::string TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::GetSQLConsulta(int prCodPDirf, int prCodPDirf2, bool prPorCPF) {
    std::string cond;
    // A code of 0 adds nothing: 12 and 0 give " where X.BDCODPDIRF = 12", and 0 and 0 give no
    // where clause at all.
    if (prCodPDirf != 0) cond = "X.BDCODPDIRF = " + IntToStr(prCodPDirf);
    if (prCodPDirf2 != 0) cond += (cond.empty() ? "" : " and ") + std::string("X.BDCODPDIRF= ") + IntToStr(prCodPDirf2);
    if (!cond.empty()) cond = " where " + cond;
    std::string sql =
        "select X.BDCODPDIRF,X.BDCODITEMPDIRF,X.BDCODEMP,X.BDANOMESDIRFI,X.BDCODREC,X.BDCODREC_REC,X.BDTOTRENDDIRFI,"
        "X.BDPREVIDDIRFI,X.BDVALDESPADVOGADODIRFI,";
    // The key that a mode lacks is filled by a constant, so BDCODCOL and BDCPFCOLCON are present
    // in both results.
    sql += prPorCPF ? " 0 bdcodcol, X.BDCPFCOLCON" : " X.BDCODCOL,'' BDCPFCOLCON";
    sql += ", X.BDPENSAOALIMDIRFI,X.BDIRDIRFI,X.BDRENDISENTOSDIRFI,X.BDDATAMOLESTIADIRFI,X.BDMESESDIRFI, "
           "EMPREF.BDNOMEMP, COLCON.BDNOMCOL, CR.BDDESCREC, CR2.BDDESCREC BDDESCREC_REC ";
    sql += " from ";
    sql += prPorCPF ? "KRH_EMP_TPROCESSO_DIRF_ITEM_CPF" : "KRH_EMP_TPROCESSO_DIRF_ITEM";
    sql += " X ";
    sql += " join VW_TEMPRESAS_REF EMPREF on (EMPREF.BDCODEMP = X.BDCODEMP) ";
    // The yearly CPF table has a row for each year of a person, so the join needs the year too; on
    // company and CPF alone, an item would repeat once for each of those years. Both variants are
    // outer joins and keep items whose person is not found.
    sql += prPorCPF ? " LEFT OUTER JOIN KRH_EMP_TCOLCON_ANO_CPF COLCON ON (COLCON.BDCODEMP = X.BDCODEMP AND  "
                      "COLCON.BDCPFCOL = X.BDCPFCOLCON AND X.BDANOFUNC=COLCON.BDANOFUNC ) "
                    : " left outer join VW_KRH_EMP_TCOLCON_CAD COLCON on (COLCON.BDCODEMP = X.BDCODEMP and "
                      "COLCON.BDCODCOL = X.BDCODCOL) ";
    // An item carries two revenue codes, so TCODREC is joined twice under separate aliases, and
    // either description may be null.
    sql += " left outer join TCODREC CR on (CR.BDCODREC = X.BDCODREC) ";
    sql += " left outer join TCODREC CR2 on (CR2.BDCODREC = X.BDCODREC_REC) ";
    sql += cond;
    sql += prPorCPF ? " order by X.BDCODPDIRF,X.BDCODEMP,X.BDCPFCOLCON,X.BDANOMESDIRFI"
                    : " order by X.BDCODPDIRF,X.BDCODEMP,X.BDCODCOL,X.BDANOMESDIRFI";
    return sql;
}

void TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::Select_Consulta(int prCodPDirf, int prCodPDirf2, bool prPorCPF) {
    // The company view is read in both modes, so the competence is set whatever prPorCPF says, and
    // before the statement runs.
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLConsulta(prCodPDirf, prCodPDirf2, prPorCPF), 0);
}

// Assembles four sources: the items per employee (s1), the items per CPF (s2), the payroll's
// accumulated income (s3) and the labour claims (s4). UNION ALL matches columns by position, so a
// column added, removed or moved in one select needs the same change in the others. Each select
// has 16 columns, and prPorCPF appends the CPF as the 17th.
std::string TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::GetSQLDeclaracaoRendimentos(const std::string& prFiltroEmpresa,
                                                                         const std::string& prFiltroColaborador,
                                                                         int prAno, bool prPorCPF) {
    const std::string ano = IntToStr(prAno);
    // Months are numbers made of year and month, so 2023 gives the range 202301 to 202312, both
    // ends included. The procedures of s3 and s4 receive the same two limits as arguments.
    const std::string faixa =
        "where RRA.BDANOMESDIRFI >= " + ano + "01 and RRA.BDANOMESDIRFI <= " + ano + "12";
    // Shared by s1 and s2 to keep their columns equal. The constants hold the places of
    // BDDRENDISENTOS, BDAJCUSTOS and BDINDRESC, for which s3 has values of its own.
    const std::string lista =
        " RRA2.BDCODREC, RRA2.BDNUMPROCPDIRF, CR.BDDESCREC, SUM(RRA.BDTOTRENDDIRFI) BDTOTRENDDIRFI, "
        "SUM(RRA.BDPREVIDDIRFI) BDPREVIDDIRFI, SUM(RRA.BDVALDESPADVOGADODIRFI) BDVALDESPADVOGADODIRFI, "
        "SUM(RRA.BDPENSAOALIMDIRFI) BDPENSAOALIMDIRFI, SUM(RRA.BDIRDIRFI) BDIRDIRFI, SUM(RRA.BDRENDISENTOSDIRFI) "
        "BDRENDISENTOSDIRFI, " +
        QuotedStr("") + " BDDRENDISENTOS, " + "SUM(RRA.BDMESESDIRFI) BDMESESDIRFI, " + "0 BDAJCUSTOS, " +
        "0 BDINDRESC ";
    // The revenue code and process number come from the process, not from the item. The inner join
    // drops an item without its process, while a missing revenue-code description only leaves a
    // null.
    const std::string juncoes = "join KRH_EMP_TPROCESSO_DIRF RRA2  on (RRA2.BDCODPDIRF = RRA.BDCODPDIRF) "
                                "left outer join TCODREC CR  on (CR.BDCODREC = RRA2.BDCODREC) ";

    // The register's items per employee.
    std::string s1 = "select RRA.BDCODEMP, RRA.BDCODPDIRF, RRA.BDCODCOL," + lista;
    if (prPorCPF) s1 += ", COL.BDCPFCOL ";
    s1 += "from KRH_EMP_TPROCESSO_DIRF_ITEM RRA " + juncoes;
    // The filter's text is not used here, only whether it is empty: the employees come from
    // TEMP_FILTRO_COLCON_REL, which must be filled beforehand to match the filter. A company and
    // employee pair listed twice there would double the sums.
    if (!prFiltroColaborador.empty())
        s1 += " join TEMP_FILTRO_COLCON_REL FIL on fil.bdcodemp=rra.bdcodemp and fil.bdcodcol=rra.bdcodcol ";
    // Needed only for the CPF column. As an outer join it keeps items whose employee is not found,
    // with a null CPF.
    if (prPorCPF)
        s1 += "left outer join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = RRA.BDCODEMP and COL.BDCODCOL = RRA.BDCODCOL) ";
    s1 += faixa;
    // The column is qualified because joined tables have a BDCODEMP too. "BDCODEMP in (1,2)"
    // becomes "RRA.BDCODEMP IN (1,2)".
    if (!prFiltroEmpresa.empty())
        s1 += " and " + StringReplace(UpperCase(prFiltroEmpresa), "BDCODEMP", "RRA.BDCODEMP", rfReplaceAll);
    s1 += "group by RRA.BDCODEMP, RRA.BDCODPDIRF, RRA.BDCODCOL, RRA2.BDCODREC, RRA2.BDNUMPROCPDIRF, CR.BDDESCREC ";
    if (prPorCPF) s1 += ", COL.BDCPFCOL ";

    // The items kept per CPF.
    std::string s2 = "select RRA.BDCODEMP, RRA.BDCODPDIRF, 0 BDCODCOL," + lista + ", BDCPFCOLCON BDCPFCOL ";
    s2 += "from KRH_EMP_TPROCESSO_DIRF_ITEM_CPF RRA " + juncoes;
    if (!prFiltroColaborador.empty())
        s2 += " join TEMP_FILTRO_COLCON_REL FIL on fil.bdcodemp=rra.bdcodemp and fil.bdcpf=rra.bdcpfcolcon ";
    s2 += faixa;
    s2 += "group by RRA.BDCODEMP, RRA.BDCODPDIRF, BDCODCOL, RRA2.BDCODREC, RRA2.BDNUMPROCPDIRF, "
          "CR.BDDESCREC,BDCPFCOLCON ";

    // The payroll's accumulated income (RRA) per collective agreement.
    std::string s3 =
        " SELECT SP.BDCODEMP, ADC.BDCODACCONV BDCODPDIRF, SP.BDCODCOL, NULL AS BDCODREC, NULL AS BDNUMPROCPDIRF, "
        "        ADC.BDDESCRRA AS BDDESCREC, SUM(SP.BDRENDTRIBUTAVEL) BDTOTRENDDIRFI, SUM(SP.BDINSS) BDPREVIDDIRFI, "
        "        ADC.BDTOTALDESPJDC BDVALDESPADVOGADODIRFI, SUM(SP.BDPENALIM) BDPENSAOALIMDIRFI, SUM(SP.BDIR) BDIRDIRFI, "
        "        sum(SP.BDRENDISENTOS) + sum(coalesce(SP.BDAUXILIOMORADIA, 0)) BDRENDISENTOSDIRFI,MAX(SP.BDDRENDISENTOS) "
        "BDDRENDISENTOS, SUM(SP.BDMESESRRA) BDMESESDIRFI,SUM(SP.BDAJCUSTOS) + SUM(SP.BDDIARIA) BDAJCUSTOS, "
        "SUM(SP.BDINDRESC) BDINDRESC ";
    if (prPorCPF) s3 += ",COLCON_DOC.BDCPFCOL";
    s3 += " FROM SP_KRHF_DADOS_IR_FC_RRA(";
    // The condition travels as a text argument of the procedure, so QuotedStr must wrap it and
    // double the quotes inside it. Its column takes the alias FOL, unlike the RRA used in s1.
    s3 += QuotedStr(StringReplace(UpperCase(prFiltroEmpresa), "BDCODEMP", "FOL.BDCODEMP", rfReplaceAll));
    s3 += ", ";
    s3 += QuotedStr(StringReplace(UpperCase(prFiltroColaborador), "BDCODCOL", "FOL.BDCODCOL", rfReplaceAll));
    s3 += ", " + ano + "01" + ", " + ano + "12" + ", 0, '', 0, 1, 0, FALSE, FALSE, 0,TRUE,0) SP ";
    // The inner join also applies without prPorCPF: an employee without a row in
    // KRH_EMP_TCOLCON_DOC does not appear in this source.
    s3 += " JOIN KRH_EMP_TCOLCON_DOC COLCON_DOC ON (COLCON_DOC.BDCODEMP = SP.BDCODEMP AND "
          "       COLCON_DOC.BDCODCOL = SP.BDCODCOL) ";
    s3 += " LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_CAD COLCON ON (COLCON.BDCODEMP = SP.BDCODEMP AND "
          "       COLCON.BDCODCOL = SP.BDCODCOL) ";
    s3 += " LEFT OUTER JOIN KRH_EMP_TACCONV ADC ON (ADC.BDCODEMP = SP.BDCODEMP AND "
          "       ADC.BDCODACCONV = SP.BDCODACCONV) ";
    // The agreement's BDTOTALDESPJDC is grouped, not summed, because the join repeats it on each
    // procedure row: a total of 100 over three rows would otherwise become 300.
    s3 += " GROUP BY SP.BDCODEMP, BDCODPDIRF, SP.BDCODCOL, BDCODREC, BDNUMPROCPDIRF, ADC.BDDESCRRA, ADC.BDTOTALDESPJDC ";
    if (prPorCPF) s3 += ",COLCON_DOC.BDCPFCOL";

    // The labour-claim results.
    std::string s4 =
        " select RT.BDCODEMP, RT.BDCHAVE BDCODPDIRF, RT.BDCODCOL, RT.BDCODRECEITAESOC BDCODREC, RT.BDNUMPROCESSO "
        "BDNUMPROCPDIRF, "
        " RT.BDDESCRRA BDDESCREC, sum(RT.BDIRRFMENSAL) BDTOTRENDDIRFI, sum(RT.BDPREVIDENCIAOFICIAL) BDPREVIDDIRFI, "
        " RT.BDTOTALDESPJUDICIAL BDVALDESPADVOGADODIRFI, "
        " RT.BDTOTALPENSAO BDPENSAOALIMDIRFI, sum(RT.BDVALORIRRF) BDIRDIRFI, "
        " sum(RT.BDRENDNAPTRIBUT) BDRENDISENTOSDIRFI, max(BDDESCRENDNAOTRIBUT) BDDRENDISENTOS, "
        " sum(RT.BDQTDMESESRRA) BDMESESDIRFI, null BDAJCUSTOS, null BDINDRESC ";
    if (prPorCPF) s4 += ",RT.BDCPF BDCPFCOL";
    s4 += " from SP_KRHF_DADOS_IR_RT(";
    // This procedure gets the bare column name, without the outer parentheses: "(BDCODEMP in
    // (1,2))" first loses one closing parenthesis and then the opening one, leaving "BDCODEMP in
    // (1,2)". The text is not put in upper case here, so the replacement depends on the filter
    // writing BDCODEMP in capitals.
    s4 += QuotedStr(StringReplace(StringReplace(prFiltroEmpresa, "))", ")", rfReplaceAll), "(BDCODEMP", "BDCODEMP",
                                  rfReplaceAll));
    s4 += ",";
    s4 += QuotedStr(prFiltroColaborador);
    s4 += "," + ano + "01," + ano + "12, TRUE, TRUE, 1) RT ";
    s4 += " left outer join TRT_CODIGORECEITA_IRRF REC on (REC.BDCODRECEITAESOC = RT.BDCODRECEITAESOC) ";
    s4 += " group by RT.BDCODEMP, BDCODPDIRF, RT.BDCODCOL, BDCODREC, BDNUMPROCPDIRF, BDDESCREC, "
          "BDVALDESPADVOGADODIRFI,BDPENSAOALIMDIRFI ";
    if (prPorCPF) s4 += ", BDCPFCOL";

    // Without the per-CPF mode the per-CPF items carry no employee code and no CPF column, so the
    // union leaves them out (the four selects must have the same columns).
    std::string sql = "SELECT * FROM(" + s1;
    if (prPorCPF) sql += " UNION ALL " + s2;
    // UNION ALL keeps equal rows from different sources, which a plain UNION would merge, losing
    // income. The outer select lets the order use the common column names.
    sql += " UNION ALL " + s3 + " union all " + s4 + " ) ORDER BY BDCODEMP, BDCODPDIRF,BDCODCOL";
    return sql;
}

void TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::Select_DeclaracaoRendimentos(const std::string& prFiltroEmpresa,
                                                                   const std::string& prFiltroColaborador, int prAno,
                                                                   bool prPorCPF, bool prFlag) {
    if (prPorCPF) {
        SetIndexFieldNamesProperty("");
        // Returns no rows, but gives the dataset the two columns that the index set next refers
        // to.
        CommandText("select first 0 BDCODEMP, BDCPFCOL from KRH_EMP_TCOLCON", 0);
        SetIndexFieldNamesProperty("BDCODEMP;BDCPFCOL");
    } else {
        CheckAbreDataSetInicial();
        SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL");
    }
    // Runs last, with the index already chosen. The index, not the statement's own order by
    // process, gives the order by company and person.
    CommandText(GetSQLDeclaracaoRendimentos(prFiltroEmpresa, prFiltroColaborador, prAno, prPorCPF), 0);
}

}  // namespace ondrel
