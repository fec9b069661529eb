/*
 * Builds the queries over installment deductions and their monthly items. The GetSelect methods
 * only return SQL text for the caller to run, while the others run theirs through CommandText and
 * leave the rows in the manager. Company and employee filters arrive as ready SQL conditions on
 * bare column names, so they get a table alias wherever several joined tables carry those columns.
 * In the calculation queries PARCI stands for the items and PARC for the deduction, and the shared
 * join and worker-credit texts rely on these aliases.
 */
#include "payitems/uKRH_EMP_TPARCELAMENTOSDBMGR.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "payitems/uParcelamentos_Interno.h"

namespace ondrel {


using namespace parcelamentos;

// Blank filters add no condition. The where text is appended without a keyword of its own, so
// AddCondWhere has to supply it, and with no filter at all the query covers every installment.
std::string TKRH_EMP_TPARCELAMENTOSMGR::GetSelectCalculo(const std::string& prEmpresas,
                                                         const std::string& prColaboradores, int prCompetencia,
                                                         bool prSemCreditoTrabalhador) {
    std::string wWhere;
    if (!Trim(prEmpresas).empty()) AddCondWhere(wWhere, Qualifica(prEmpresas, "PARCI"));
    if (!Trim(prColaboradores).empty()) AddCondWhere(wWhere, Qualifica(prColaboradores, "PARCI"));
    if (prCompetencia != 0) AddCondWhere(wWhere, "PARCI.BDREFPI >= " + IntToStr(prCompetencia));
    // The parentheses make the negation cover the whole worker-credit condition, not just its
    // first term.
    if (prSemCreditoTrabalhador) AddCondWhere(wWhere, "not (" + std::string(kCreditoTrabalhador) + ") ");
    // The bank name comes from TBANCOS, or from the text kept on the deduction when no bank
    // matches. BDECONSIGNADO is sorted as text, so descending order puts TRUE before FALSE.
    return "select PARCI.BDCODEMP, PARCI.BDCODCOL, PARCI.BDCODPARC, PARCI.BDPARCELAPI, PARCI.BDVALORPI, "
           "PARC.BDCODVER, PARCI.BDREFPI, PARC.BDQTDMESESPAR, PARC.BDPROVDESCPAR, PARC.BDECONSIGNADO, "
           "PARCI.BDVALORDESC, PARC.BDCODBAN, PARC.BDCONTRATOPAR, "
           "COALESCE(BAN.BDNOMBAN, PARC.BDDESCBANCOECONSIGNADO) BDNOMBAN, PARCI.BDVALORDESC_NOR, IMP.BDDATAINI, "
           "PARC.BDREFINIPAR from KRH_EMP_TPARCELAMENTOS_ITENS PARCI " +
           std::string(kJoinItens) + "left join TBANCOS BAN on (BAN.BDCODBAN = PARC.BDCODBAN) " + kJoinImportacao +
           wWhere +
           " ORDER BY PARC.BDECONSIGNADO desc,IMP.BDDATAINI,PARCI.BDREFPI,PARCI.BDCODPARC,PARC.BDCONTRATOPAR ";
}

// The filters travel as arguments of the stored procedure instead of forming a where clause here.
// A blank one still passes through StrNull, so that the competence stays the third argument.
std::string TKRH_EMP_TPARCELAMENTOSMGR::GetSelect_Calculo_Ferias(const std::string& prEmpresas,
                                                                 const std::string& prColaboradores,
                                                                 int prCompetencia) {
    return "SELECT * FROM SP_KRH_PARCEL_CREDTRAB_FERIAS(" + StrNull(Qualifica(prEmpresas, "PARCI")) + ", " +
           StrNull(Qualifica(prColaboradores, "PARCI")) + ", " + IntToStr(prCompetencia) + ")";
}

// All three keys are compared for equality, so 0 is not a wildcard here, and only installments of
// exactly prCompetencia come back. The bank name is null when the deduction's bank code has no
// match in TBANCOS.
std::string TKRH_EMP_TPARCELAMENTOSMGR::GetSelect_Calc_Individual(int prEmpresa, int prColaborador,
                                                                  int prCompetencia) {
    return "select PARC.*, PARCI.BDPARCELAPI, PARCI.BDVALORPI, PARCI.BDREFPI, PARCI.BDVALORDESC, "
           "PARCI.BDVALORDESC_FER, PARCI.BDVALORDESC_ADS, BAN.BDNOMBAN, PARCI.BDVALORDESC_NOR "
           "from KRH_EMP_TPARCELAMENTOS_ITENS PARCI " +
           std::string(kJoinItens) + "left join TBANCOS BAN on (BAN.BDCODBAN = PARC.BDCODBAN) where PARCI.BDCODEMP = " +
           IntToStr(prEmpresa) + " and PARCI.BDCODCOL = " + IntToStr(prColaborador) + " and " + kCreditoTrabalhador +
           " and PARCI.BDREFPI = " + IntToStr(prCompetencia);
}

// The argument list must follow the order of the placeholders: item join, import join, company,
// employee, worker-credit condition, competence. The text after each join placeholder starts at
// once with a keyword, so both join constants have to end in a blank. The deduction's own bank
// text is used only when BDCODBAN is null; a code that TBANCOS lacks gives a null name.
std::string TKRH_EMP_TPARCELAMENTOSMGR::GetSelect_Calc_Individual_Novo(int prEmpresa, int prColaborador,
                                                                       int prCompetencia) {
    return Format(
        "select PARC.*, PARCI.BDPARCELAPI, PARCI.BDVALORPI, PARCI.BDREFPI, PARCI.BDVALORDESC, PARCI.BDVALORDESC_FER, "
        "PARCI.BDVALORDESC_ADS, PARCI.BDVALORDESC_NOR, IMP.BDDATAINI, "
        "CASE WHEN PARC.BDCODBAN IS NOT NULL THEN BAN.BDNOMBAN ELSE PARC.BDDESCBANCOECONSIGNADO END BDNOMBAN "
        "from KRH_EMP_TPARCELAMENTOS_ITENS PARCI %s"
        "left join TBANCOS BAN on (BAN.BDCODBAN = PARC.BDCODBAN) %s"
        "where PARCI.BDCODEMP = %d and PARCI.BDCODCOL = %d and %s and PARCI.BDREFPI = %d "
        "order by PARCI.BDCODEMP, PARCI.BDCODCOL, PARC.BDREFINIPAR, IMP.BDDATAINI, PARCI.BDREFPI, PARCI.BDCODPARC, "
        "PARCI.BDVALORDESC",
        {kJoinItens, kJoinImportacao, prEmpresa, prColaborador, kCreditoTrabalhador, prCompetencia});
}

// Both branches end in the same save and run steps, so the manager is left with an open result
// even when no values are wanted.
void TKRH_EMP_TPARCELAMENTOSMGR::Select_ParcelamentosRescisao_CT(bool prComValores, const std::string& prEmpresas,
                                                                 const std::string& prColaboradores, int prRefIni,
                                                                 int prRefFin) {
    std::string wSQL;
    // "first 0" returns no rows but still delivers the columns, which here are those of the
    // deduction table and not the installment columns of the other branch.
    if (!prComValores) {
        wSQL = "select first 0 * from KRH_EMP_TPARCELAMENTOS ";
    } else {
        // A null BDECONSIGNADO counts as FALSE and leaves the deduction out. Terminations are
        // tested with exists instead of a join, so several termination rows for one employee do
        // not repeat the installments. Both ends of the competence range are included, and null
        // deducted amounts come out as 0.00.
        wSQL = "select P.BDCODEMP, P.BDCODCOL, P.BDCODPARC, P.BDVALORPARC, P.BDCONTRATOPAR, P.BDMATRICULAINSTCONS, "
               "P.BDREFINIPAR, PARCI.BDPARCELAPI, PARCI.BDVALORPI, PARCI.BDREFPI, "
               "COALESCE(PARCI.BDVALORDESC_NOR, 0.00) BDVALORDESC_NOR, COALESCE(PARCI.BDVALORDESC_FER, 0.00) "
               "BDVALORDESC_FER, COALESCE(PARCI.BDVALORDESC_ADS, 0.00) BDVALORDESC_ADS, "
               "COALESCE(P.BDCODBAN, P.BDCODBANECONSIGNADO) BDCODBAN, "
               "COALESCE(BAN.BDNOMBAN, P.BDDESCBANCOECONSIGNADO) BDNOMBAN "
               "from KRH_EMP_TPARCELAMENTOS P join KRH_EMP_TPARCELAMENTOS_ITENS PARCI on (PARCI.BDCODEMP = "
               "P.BDCODEMP and PARCI.BDCODCOL = P.BDCODCOL and PARCI.BDCODPARC = P.BDCODPARC) "
               "left join TBANCOS BAN on (BAN.BDCODBAN = P.BDCODBANECONSIGNADO) "
               "where UPPER(COALESCE(P.BDECONSIGNADO, 'FALSE')) = 'TRUE' and exists (select 1 from KRH_EMP_TRESCISAO R "
               "where R.BDCODEMP = P.BDCODEMP and R.BDCODCOL = P.BDCODCOL) and PARCI.BDREFPI between " +
               IntToStr(prRefIni) + " and " + IntToStr(prRefFin);
        // The employee filter counts only together with a company filter; given alone, it is
        // ignored. The parentheses keep an "or" inside a filter from undoing the conditions before
        // it.
        if (!Trim(prEmpresas).empty()) {
            wSQL += " and (" + Qualifica(prEmpresas, "P") + ")";
            if (!Trim(prColaboradores).empty()) wSQL += " and (" + Qualifica(prColaboradores, "P") + ")";
        }
        wSQL += " order by P.BDCODEMP, P.BDCODCOL, P.BDCODPARC, PARCI.BDREFPI";
    }
    // The file name ends in 1 with values and in 0 without, which keeps the two SQL texts apart.
    SalvaTextoArquivoProjeto("CredCons_ReciboRescisao_" + std::string(prComValores ? "1" : "0") + ".sql", wSQL);
    CommandText(wSQL, 0);
}

// Narrows the installments in an inner select first, then joins the deduction and employee data to
// what is left. The optional filters each add a join of their own, so a blank one costs nothing
// and drops nobody.
void TKRH_EMP_TPARCELAMENTOSMGR::Select_Relatorio(const std::string& prEmpresas, const std::string& prColaboradores,
                                                  int prCompetencia, TTipoRelParcelamentos prTipoRel, int prOrdem,
                                                  TSituacaoFuncionario prSituacao, const std::string& prSindicatos,
                                                  const std::string& prFuncoes, const std::string& prClasses) {
    // These conditions land inside the inner select, which reads a single table, so the bare
    // column names need no alias.
    std::string wItens;
    if (!Trim(prEmpresas).empty()) AddCondWhere(wItens, UpperCase(prEmpresas));
    if (!Trim(prColaboradores).empty()) AddCondWhere(wItens, UpperCase(prColaboradores));
    // The given month belongs to all three ranges. With items in months 10, 11 and 12 and
    // prCompetencia 11, relparAteCompetencia takes 10 and 11, relparRestantes 11 and 12, and
    // relparMesAtual only 11. Other report kinds set no month limit.
    switch (prTipoRel) {
        case relparAteCompetencia: AddCondWhere(wItens, "BDREFPI <= " + IntToStr(prCompetencia)); break;
        case relparRestantes: AddCondWhere(wItens, "BDREFPI >= " + IntToStr(prCompetencia)); break;
        case relparMesAtual: AddCondWhere(wItens, "BDREFPI = " + IntToStr(prCompetencia)); break;
        default: break;
    }
    std::string wSQL =
        "select PARCI.*, PARC.BDQTDMESESPAR, PARC.BDPROVDESCPAR, PARC.BDCONTRATOPAR, PARC.BDDESCPAR, "
        "CAD.BDNOMCOL, COLCON.BDDATAADMCOL, RESC.BDDATARESCISAO "
        "from (select * from KRH_EMP_TPARCELAMENTOS_ITENS " +
        wItens + ") PARCI " + kJoinItens +
        "join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = PARCI.BDCODEMP and COLCON.BDCODCOL = PARCI.BDCODCOL) "
        "join VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = PARCI.BDCODEMP and CAD.BDCODCOL = PARCI.BDCODCOL) " +
        GetJoinFiltroMesColaboradores(prSituacao, prCompetencia, "FILTRO", "PARCI", "", "");
    // The filter sits in the condition of an inner join, so employees without a matching row leave
    // the report. The bare column name is replaced by the aliased one to tie it to this view; the
    // job and class filters below work the same way.
    if (!Trim(prSindicatos).empty())
        wSQL += " join VW_KRH_EMP_TCOL_VINC COL_VINC on (COL_VINC.BDCODEMP = PARCI.BDCODEMP and COL_VINC.BDCODCOL = "
                "PARCI.BDCODCOL and " +
                AnsiReplaceStrEmpresa(UpperCase(prSindicatos), "BDCODSINTRAB", "COL_VINC.BDCODSINTRAB") + ") ";
    if (!Trim(prFuncoes).empty())
        wSQL += " join VW_KRH_EMP_TCOL_VINCDIA COL_VINCDIA on (COL_VINCDIA.BDCODEMP = PARCI.BDCODEMP and "
                "COL_VINCDIA.BDCODCOL = PARCI.BDCODCOL and " +
                AnsiReplaceStrEmpresa(UpperCase(prFuncoes), "BDCODTFUC", "COL_VINCDIA.BDCODTFUC") + ") ";
    if (!Trim(prClasses).empty())
        wSQL += " join VW_KRH_EMP_TCOLCON_VINC COLCON_VINC on (COLCON_VINC.BDCODEMP = PARCI.BDCODEMP and "
                "COLCON_VINC.BDCODCOL = PARCI.BDCODCOL and " +
                AnsiReplaceStrEmpresa(UpperCase(prClasses), "BDCODCLA", "COLCON_VINC.BDCODCLA") + ") ";
    // A left join, because employees without a termination must stay in the report; their
    // BDDATARESCISAO is null.
    wSQL += " left join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = PARCI.BDCODEMP and RESC.BDCODCOL = PARCI.BDCODCOL) ";
    // Only 1 sorts by name, any other value by employee code. BDCODCOL follows the name so that
    // the installments of namesakes do not mix.
    wSQL += prOrdem == 1 ? "order by PARCI.BDCODEMP, CAD.BDNOMCOL, PARCI.BDCODCOL, PARCI.BDCODPARC, PARCI.BDPARCELAPI"
                         : "order by PARCI.BDCODEMP, PARCI.BDCODCOL, PARCI.BDCODPARC, PARCI.BDPARCELAPI";
    // The report's competence is set before the query runs; keep this order.
    SetCompentencia(prCompetencia);
    CommandText(wSQL, 0);
}

// Gives one row per installment. The left join keeps a deduction that has no installments, with
// the PARCI columns null.
void TKRH_EMP_TPARCELAMENTOSMGR::SelectConsulta(int prEmpresa, int prColaborador, int prParcelamento) {
    std::string wWhere;
    AddChave(wWhere, "PARC.BDCODEMP", prEmpresa);
    AddChave(wWhere, "PARC.BDCODCOL", prColaborador);
    AddChave(wWhere, "PARC.BDCODPARC", prParcelamento);
    CommandText("select PARC.*, PARCI.BDPARCELAPI, PARCI.BDREFPI, PARCI.BDVALORPI, PARCI.BDVALORDESC, BAN.BDNOMBAN "
                "from KRH_EMP_TPARCELAMENTOS PARC left join KRH_EMP_TPARCELAMENTOS_ITENS PARCI on (PARCI.BDCODEMP = "
                "PARC.BDCODEMP and PARCI.BDCODCOL = PARC.BDCODCOL and PARCI.BDCODPARC = PARC.BDCODPARC) "
                "left join TBANCOS BAN on (BAN.BDCODBAN = PARC.BDCODBAN) " +
                    wWhere + " order by PARC.BDCODEMP, PARC.BDCODCOL, PARC.BDCODPARC, PARCI.BDPARCELAPI",
                0);
}

// Reads the deduction table alone, without joined columns. A key of 0 drops its condition, so pass
// all three keys to get a single deduction.
void TKRH_EMP_TPARCELAMENTOSMGR::Select_Edit(int prEmpresa, int prColaborador, int prParcelamento) {
    std::string wWhere;
    AddChave(wWhere, "BDCODEMP", prEmpresa);
    AddChave(wWhere, "BDCODCOL", prColaborador);
    AddChave(wWhere, "BDCODPARC", prParcelamento);
    CommandText("select * from KRH_EMP_TPARCELAMENTOS " + wWhere, 0);
}

// Runs the same query as Select_Edit, so a change there changes this result too.
void TKRH_EMP_TPARCELAMENTOSMGR::SelectConsultaChavePrimaria(int prEmpresa, int prColaborador, int prParcelamento) {
    Select_Edit(prEmpresa, prColaborador, prParcelamento);
}

// Matches the month in which the deduction starts, not the months of its installments: one that
// began earlier is left out even if it still runs in prRefIni. A value of 0 in any of the three
// keys lifts that condition.
void TKRH_EMP_TPARCELAMENTOSMGR::SelectConsultaRef(int prEmpresa, int prColaborador, int prRefIni) {
    std::string wWhere;
    AddChave(wWhere, "BDCODEMP", prEmpresa);
    AddChave(wWhere, "BDCODCOL", prColaborador);
    AddChave(wWhere, "BDREFINIPAR", prRefIni);
    CommandText("select * from KRH_EMP_TPARCELAMENTOS " + wWhere + " order by BDCODEMP, BDCODCOL, BDCODPARC", 0);
}

// Loads the whole table, with no filter by company or employee.
void TKRH_EMP_TPARCELAMENTOSMGR::CarregarRegistros() {
    CommandText("select * from KRH_EMP_TPARCELAMENTOS order by BDCODEMP, BDCODCOL", 0);
}

void TKRH_EMP_TPARCELAMENTOSMGR::CarregarRegistrosEmpCol(int prEmpresa, int prColaborador, int prCompetencia,
                                                         bool prExato) {
    std::string wWhere;
    AddChave(wWhere, "PARC.BDCODEMP", prEmpresa);
    AddChave(wWhere, "PARC.BDCODCOL", prColaborador);
    // With prCompetencia 11, prExato gives "= 11" and otherwise ">= 11". Either way, a deduction
    // that started in 10 is left out, even when it has installments in 11.
    if (prCompetencia != 0)
        AddCondWhere(wWhere, "PARC.BDREFINIPAR " + std::string(prExato ? "= " : ">= ") + IntToStr(prCompetencia));
    // The inner join leaves out deductions without installments, unlike SelectConsulta. The sort
    // stops at the starting month, so the installments within a deduction come in no set order.
    const std::string wSQL =
        "select PARC.*, PARCI.BDPARCELAPI, PARCI.BDREFPI, PARCI.BDVALORPI, PARCI.BDVALORDESC "
        "from KRH_EMP_TPARCELAMENTOS PARC join KRH_EMP_TPARCELAMENTOS_ITENS PARCI on (PARCI.BDCODEMP = PARC.BDCODEMP "
        "and PARCI.BDCODCOL = PARC.BDCODCOL and PARCI.BDCODPARC = PARC.BDCODPARC) " +
        wWhere + " order by PARC.BDCODEMP, PARC.BDCODCOL, PARC.BDREFINIPAR";
    SalvaTextoArquivoProjeto("KRH_EMP_TPARCELAMENTOS_CarregarRegistrosEmpCol.sql", wSQL);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
