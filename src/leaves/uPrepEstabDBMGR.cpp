/*
 * Builds the SQL that turns a union's stability rules into rows and opens it on the manager
 * itself. The settings listing and the leave-entry lookup are single statements. The termination
 * calculation is a UNION assembled in GetSQLCalculo, which Select_Calculo runs: one half reads the
 * events of the contract itself, the other the leaves of the contract it was transferred from.
 * Filtros appends the same optional conditions to both halves, each time on that half's own
 * columns. Both halves must keep the same columns in the same order, or the UNION is refused.
 */
#include "leaves/uPrepEstabDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// The conditions of a branch, each after " AND ": company, employee (a sub-select over the
// multi-selection keeps its own columns) and union.
std::string Filtros(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                    const std::string& prCampoEmp, const std::string& prCampoCol) {
    // The result starts with " AND ", so it can only follow a WHERE that already has a condition.
    // A blank fragment adds nothing, which leaves that column unrestricted.
    std::string w;
    if (!Trim(prEmp).empty()) w += " AND " + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", prCampoEmp);
    if (!Trim(prCol).empty()) w += " AND " + QualificaCampoExterno(prCol, "BDCODCOL", prCampoCol);
    // The union column is fixed to the alias COLVINC, so a statement that uses this helper must
    // join the contract view under that name.
    if (!Trim(prSind).empty())
        w += " AND " + AnsiReplaceStrEmpresa(UpperCase(prSind), "BDCODSINTRAB", "COLVINC.BDCODSINTRAB");
    return w;
}

// A leave joins a rule only when its type belongs to the rule's situation group.
const char* const kGrupoDaRegra =
    " AND EXISTS (SELECT 1 FROM KRH_BASE_TPREPSIT G WHERE G.BDCODSIT = SIT.BDCODSIT"
    " AND G.BDGRUPOSIT = PETB.BDGRUPOSITETB)";

}  // namespace

// The union is an inner join and the pay item a left join: a rule without a pay item is still
// listed, with a null BDDESCVER.
void TPrepEstabMGR::getConsultaPrepEstab(int prCodSind) {
    std::string wSQL =
        "select PETB.BDCODSINTRAB, SIND.BDDESCSINTRAB, PETB.BDTIPOETB, PETB.BDGRUPOSITETB, PETB.BDDIASETB, "
        "PETB.BDCODVER, VERB.BDDESCVER, PETB.BDDIASFERETB from KRH_BASE_TPREPESTAB PETB "
        "join KRH_BASE_TSINDTRAB SIND on (SIND.BDCODSINTRAB = PETB.BDCODSINTRAB) "
        "left join KRH_BASE_TVERBAS VERB on (VERB.BDCODVER = PETB.BDCODVER)";
    // The column needs its alias, because BDCODSINTRAB exists in both the rule and the union
    // table.
    if (prCodSind != 0) wSQL += " where PETB.BDCODSINTRAB = " + IntToStr(prCodSind);
    wSQL += " order by PETB.BDCODSINTRAB, PETB.BDTIPOETB, PETB.BDGRUPOSITETB";
    CommandText(wSQL, 0);
}

// All the rules of the union come back, whatever their group; the caller compares BDGRUPOSIT with
// BDGRUPOSITETB to know which one fits the leave. When prCodSit does not exist the sub-select
// gives null and the rules are still returned.
void TPrepEstabMGR::Select_ControlaLancamentoSituacao(int prEmp, int prCol, int prCodSit, int prRef) {
    // Has to precede the statement, since prRef appears nowhere in its text.
    SetCompentencia(prRef);
    CommandText("select est.*, (select sit.bdgruposit from krh_base_tprepsit sit where sit.bdcodsit = " +
                    IntToStr(prCodSit) +
                    ") bdgruposit from KRH_BASE_TPREPESTAB est join vw_krh_emp_tcol_vinc vinc on "
                    "(vinc.bdcodsintrab = est.bdcodsintrab) where vinc.bdcodemp = " +
                    IntToStr(prEmp) + " and vinc.bdcodcol = " + IntToStr(prCol) +
                    " order by est.bdtipoetb, est.bdgrupositetb",
                0);
}

// How BDDATAETB is counted, with 30 days: in groups 0 and 4 a birth (or, without one, a start) on
// 1 March gives 30 March, the first day included. In other groups a leave ending on 10 March gives
// 8 April. Mandates and vacations have no "- 1", so an end on 10 March gives 9 April. When
// BDDIASFERETB is TRUE the length of the vacation replaces the rule's days: 20 days ending on 10
// March give 30 March.
std::string TPrepEstabMGR::GetSQLCalculo(const std::string& prEmp, const std::string& prCol,
                                         const std::string& prSind, int prRefRescisao,
                                         TTipoRescisaoCalculo prTipoRescisao) {
    const bool wPrevia = prTipoRescisao == trcPrevia;
    // Table, month column and notice column change together, all under the alias RESC, so the rest
    // of the statement is the same for both kinds. The notice column keeps its own name in the
    // result: BDDATANOTIFPREV for the preview, BDDATANOTIF otherwise.
    const std::string wResc = wPrevia ? "KRH_EMP_TRESCISAO_PREVIA" : "KRH_EMP_TRESCISAO";
    const std::string wRef = wPrevia ? "RESC.BDREFRESCISAOPREV" : "RESC.BDREFRESCISAO";
    const std::string wNotif = wPrevia ? "RESC.BDDATANOTIFPREV" : "RESC.BDDATANOTIF";
    const std::string wMes = IntToStr(prRefRescisao);
    // The pay item test sits in the ON clause, not in the WHERE: a contract whose union has no
    // such rule keeps one row with null rule columns.
    const std::string wRegra =
        " LEFT JOIN KRH_BASE_TPREPESTAB PETB ON (PETB.BDCODSINTRAB = COLVINC.BDCODSINTRAB"
        " AND PETB.BDCODVER IS NOT NULL AND PETB.BDCODVER <> 0)";
    // The EXISTS in the leave join already drops leaves of other groups, which would otherwise add
    // rows without a date; this join then exposes the group that the CASE tests.
    const std::string wSitCol =
        " LEFT JOIN KRH_BASE_TPREPSIT PSIT ON (PSIT.BDCODSIT = SIT.BDCODSIT AND PSIT.BDGRUPOSIT = PETB.BDGRUPOSITETB)";
    const std::string wColunasRegra = " PETB.BDDIASETB, PETB.BDGRUPOSITETB, PETB.BDCODVER";

    // The employee's own contract: leaves, CIPA mandates and vacations still giving stability
    // at the notice date. Only contracts with a termination in the month have rows: the
    // termination is joined first, so the database reads those contracts, not the union in force
    // of every contract of the company.
    std::string wSQL =
        "SELECT COL.BDCODEMP, COL.BDCODCOL, COLVINC.BDCODSINTRAB, " + wNotif +
        ","
        " CASE"
        " WHEN PETB.BDTIPOETB = 0 AND PSIT.BDGRUPOSIT IN (0, 4) THEN"
        " COALESCE(SIT.BDDATAPARTOSIT, SIT.BDDATAINISIT) + PETB.BDDIASETB - 1"
        " WHEN PETB.BDTIPOETB = 0 AND PSIT.BDGRUPOSIT IS NOT NULL THEN SIT.BDDATAFIMSIT + PETB.BDDIASETB - 1"
        " WHEN PETB.BDTIPOETB = 1 AND MCIPA.BDFIMCIPA IS NOT NULL THEN MCIPA.BDFIMCIPA + PETB.BDDIASETB"
        " WHEN PETB.BDTIPOETB = 2 AND FER.BDFIMPERGOZOFE IS NOT NULL"
        " AND UPPER(COALESCE(PETB.BDDIASFERETB, 'FALSE')) = 'FALSE' THEN FER.BDFIMPERGOZOFE + PETB.BDDIASETB"
        " WHEN PETB.BDTIPOETB = 2 AND FER.BDFIMPERGOZOFE IS NOT NULL"
        " AND UPPER(PETB.BDDIASFERETB) = 'TRUE' THEN FER.BDFIMPERGOZOFE + CAST(FER.BDQTDGOZOFE AS INTEGER)"
        " ELSE NULL END BDDATAETB," +
        wColunasRegra +
        " FROM KRH_EMP_TCOLCON COL"
        " JOIN " + wResc + " RESC ON (RESC.BDCODEMP = COL.BDCODEMP AND RESC.BDCODCOL = COL.BDCODCOL AND " + wRef +
        " = " + wMes + ")"
        " LEFT JOIN VW_KRH_EMP_TCOL_VINC COLVINC ON (COLVINC.BDCODEMP = COL.BDCODEMP AND COLVINC.BDCODCOL = COL.BDCODCOL)" +
        wRegra +
        " LEFT JOIN KRH_EMP_TSITCOL SIT ON (PETB.BDTIPOETB = 0 AND SIT.BDCODEMP = COL.BDCODEMP"
        " AND SIT.BDCODCOL = COL.BDCODCOL AND SIT.BDDATAINISIT IS NOT NULL"
        " AND SIT.BDDATAFIMSIT + PETB.BDDIASETB >= " + wNotif + kGrupoDaRegra + ")" + wSitCol +
        " LEFT JOIN KRH_EMP_TMANDCIPA MCIPA ON (PETB.BDTIPOETB = 1 AND MCIPA.BDCODEMP = COL.BDCODEMP"
        " AND MCIPA.BDCODCOL = COL.BDCODCOL AND (MCIPA.BDFIMCIPA IS NULL OR MCIPA.BDFIMCIPA + PETB.BDDIASETB >= " +
        wNotif + "))"
        " LEFT JOIN KRH_EMP_TFERIAS FER ON (PETB.BDTIPOETB = 2 AND FER.BDCODEMP = COL.BDCODEMP"
        " AND FER.BDCODCOL = COL.BDCODCOL AND FER.BDFIMPERGOZOFE IS NOT NULL"
        " AND (FER.BDFIMPERGOZOFE + PETB.BDDIASETB >= " + wNotif +
        " OR FER.BDFIMPERGOZOFE + CAST(FER.BDQTDGOZOFE AS INTEGER) >= " + wNotif + "))"
        " WHERE COLVINC.BDCODEMP IS NOT NULL AND RESC.BDCODEMP IS NOT NULL AND COLVINC.BDCODSINTRAB IS NOT NULL" +
        Filtros(prEmp, prCol, prSind, "COL.BDCODEMP", "COL.BDCODCOL");

    // A transferred contract: the leaves of the contract of origin count for the destination.
    wSQL +=
        " UNION "
        "SELECT TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST, COLVINC.BDCODSINTRAB, " + wNotif +
        ","
        " CASE"
        " WHEN COALESCE(PETB.BDTIPOETB, 0) = 0 AND PSIT.BDGRUPOSIT IN (0, 4) THEN"
        " COALESCE(SIT.BDDATAPARTOSIT, SIT.BDDATAINISIT) + PETB.BDDIASETB - 1"
        " WHEN COALESCE(PETB.BDTIPOETB, 0) = 0 AND PSIT.BDGRUPOSIT IS NOT NULL AND SIT.BDDATAFIMSIT IS NOT NULL THEN"
        " SIT.BDDATAFIMSIT + PETB.BDDIASETB - 1"
        " ELSE NULL END BDDATAETB," +
        wColunasRegra +
        " FROM KRH_EMP_TTRANSCOL TRANS"
        " JOIN " + wResc + " RESC ON (RESC.BDCODEMP = TRANS.BDCODEMPDEST AND RESC.BDCODCOL = TRANS.BDCODCOLDEST AND " +
        wRef + " = " + wMes + ")"
        " LEFT JOIN VW_KRH_EMP_TCOL_VINC COLVINC ON (COLVINC.BDCODEMP = TRANS.BDCODEMPDEST"
        " AND COLVINC.BDCODCOL = TRANS.BDCODCOLDEST)" +
        wRegra +
        " LEFT JOIN KRH_EMP_TSITCOL SIT ON (COALESCE(PETB.BDTIPOETB, 0) = 0 AND SIT.BDCODEMP = TRANS.BDCODEMPORIG"
        " AND SIT.BDCODCOL = TRANS.BDCODCOLORIG AND SIT.BDDATAFIMSIT IS NOT NULL" + kGrupoDaRegra + ")" + wSitCol +
        " WHERE COLVINC.BDCODEMP IS NOT NULL AND RESC.BDCODEMP IS NOT NULL AND COLVINC.BDCODSINTRAB IS NOT NULL" +
        Filtros(prEmp, prCol, prSind, "TRANS.BDCODEMPDEST", "TRANS.BDCODCOLDEST");
    // UNION merges identical rows: a transferred contract without leaves gives the same null-dated
    // row in both halves, and it comes out once. With a leave in one half only, a dated and a null
    // row can both appear for the same rule. No order is set.
    return wSQL;
}

void TPrepEstabMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                   int prRefRescisao, TTipoRescisaoCalculo prTipoRescisao) {
    const std::string wSQL = GetSQLCalculo(prEmp, prCol, prSind, prRefRescisao, prTipoRescisao);
    // The text is saved before it runs, so it is on disk even when the database rejects it.
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("C:\\SqlProject\\uPrepEstabDBMGR_Select_Calculo.sql", wSQL);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
