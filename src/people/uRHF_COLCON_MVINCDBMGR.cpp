/*
 * Builds and opens the queries over a contract's jobs at other employers, and checks whether an
 * entry may be linked to another record. Most selectors pair with a static function that returns
 * the statement, so the text can be had without opening it. Conditions on company and employee
 * travel as text: the procedures receive them as quoted arguments, while the direct queries place
 * them in their own where clause after the column gets its table alias. The INSS ceiling and the
 * link check are static and run on a pooled query manager instead of this manager's result.
 */
#include "people/uRHF_COLCON_MVINCDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// A condition handed to a procedure: quoted, or null when empty.
std::string Arg(const std::string& prCondicao) { return Trim(prCondicao).empty() ? "null" : QuotedStr(prCondicao); }

}  // namespace

std::string TRHF_COLCON_MVINCMGR::GetSQLCalcSeparado(const std::string& prEmp, const std::string& prCol, int prRef,
                                                     int prTipoCalc) {
    return "select * from SP_KRHF_EMP_TCOLCON_MVINC_CALC(" + Arg(prEmp) + ", " + Arg(prCol) + ", " + IntToStr(prRef) +
           ", " + IntToStr(prTipoCalc) + ")";
}

void TRHF_COLCON_MVINCMGR::Select_Calc_Separado(const std::string& prEmp, const std::string& prCol, int prRef,
                                                int prTipoCalc) {
    CommandText(GetSQLCalcSeparado(prEmp, prCol, prRef, prTipoCalc), 0);
}

std::string TRHF_COLCON_MVINCMGR::GetSQLCalc(const std::string& prEmp, const std::string& prCol, int prRef,
                                             int prTipoCalc, bool prSeparaCNPJ) {
    // The arguments go by position, so the fixed zeros hold their places and cannot be dropped.
    return "select * from SP_KRHF_EMP_TCOLCON_MVINC(" + Arg(prEmp) + ", " + Arg(prCol) + ", " + IntToStr(prRef) +
           ", 0, " + IntToStr(prTipoCalc) + ", 0, " + (prSeparaCNPJ ? "1" : "0") + ")";
}

void TRHF_COLCON_MVINCMGR::Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef, int prTipoCalc,
                                       bool prSeparaCNPJ) {
    CommandText(GetSQLCalc(prEmp, prCol, prRef, prTipoCalc, prSeparaCNPJ), 0);
}

std::string TRHF_COLCON_MVINCMGR::GetSQLCalcPgto(const std::string& prEmp, const std::string& prCol, int prRef) {
    // Each piece carries its own comma, so a null and a condition fit alike before the month. The
    // column is given its alias before quoting, because the condition reaches the procedure as a
    // text value.
    std::string emp = "null,", col = "null,";
    if (!Trim(prEmp).empty()) emp = QuotedStr(AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "v.bdcodemp")) + ",";
    if (!Trim(prCol).empty()) col = QuotedStr(QualificaCampoExterno(prCol, "BDCODCOL", "v.bdcodCOL")) + ",";
    return "select * from SP_KRH_EMP_MULTVINC_PGTO(" + emp + col + IntToStr(prRef) + ")";
}

void TRHF_COLCON_MVINCMGR::Select_Calc_Pgto(const std::string& prEmp, const std::string& prCol, int prRef) {
    CommandText(GetSQLCalcPgto(prEmp, prCol, prRef), 0);
}

std::string TRHF_COLCON_MVINCMGR::GetSQLVincSemCalc(const std::string& prEmp, const std::string& prCol, int prRef,
                                                    int prTipoCalc) {
    return "select * from SP_KRHF_MV_VINCSEMCALC(" + Arg(prEmp) + "," + Arg(prCol) + "," + IntToStr(prRef) + "," +
           IntToStr(prTipoCalc) + ")";
}

std::string TRHF_COLCON_MVINCMGR::Select_VincSemCalc_SQL(const std::string& prEmp, const std::string& prCol,
                                                         int prRef, int prTipoCalc) {
    std::string sql = GetSQLVincSemCalc(prEmp, prCol, prRef, prTipoCalc);
    // The dump is written on every call, including those through Select_VincSemCalc;
    // GetSQLVincSemCalc gives the same text without touching a file.
    SalvaTextoArquivoProjeto("Select_VincSemCalc.sql", sql);
    return sql;
}

void TRHF_COLCON_MVINCMGR::Select_VincSemCalc(const std::string& prEmp, const std::string& prCol, int prRef,
                                              int prTipoCalc) {
    CommandText(Select_VincSemCalc_SQL(prEmp, prCol, prRef, prTipoCalc), 0);
}

std::string TRHF_COLCON_MVINCMGR::GetSQLLancINSSIgnorado(const std::string& prEmp, const std::string& prCol,
                                                         int prRef) {
    const std::string ref = IntToStr(prRef);
    std::string sql = "select";
    // "first 0" returns no rows but keeps the columns, so readers still find the fields: 202002
    // opens empty, 202003 opens normally.
    if (prRef < 202003) sql += " first 0";
    sql += " MV.*";
    sql += " from KRHF_EMP_TCOLCON_MVINC MV";
    // MV_COL gathers the company, employee and CNPJ groups to leave out, and the final null test
    // keeps only entries that matched none. This subquery has no month filter, so an entry outside
    // prRef also excludes its group.
    sql +=
        " left outer join (select distinct MV_AUX.BDCODEMP, MV_AUX.BDCODCOL, MV_AUX.BDCNPJRESP"
        " from KRHF_EMP_TCOLCON_MVINC MV_AUX"
        " where (MV_AUX.BDBASEINSSNCOL + MV_AUX.BDVALORINSSNCOL = 0)"
        " or (MV_AUX.BDCATEGORIAESOCIAL not in (701, 711, 712, 721, 722, 723, 731, 734, 738, 741, 751, 761, 771))"
        " or ((select first 1 FGTS.BDCATEGORIAESOCIAL from KRHF_EMP_TCOLCON_FGTSGPS FGTS"
        " where FGTS.BDCODEMP = MV_AUX.BDCODEMP and FGTS.BDCODCOL = MV_AUX.BDCODCOL"
        " order by FGTS.BDCATEGORIAESOCIAL desc) not in (101, 102, 103, 104, 105, 106, 111, 201, 202))) MV_COL"
        " on (MV_COL.BDCODEMP = MV.BDCODEMP and MV_COL.BDCODCOL = MV.BDCODCOL and"
        " MV_COL.BDCNPJRESP = MV.BDCNPJRESP)";
    sql += " where (MV.BDREFCOL <= " + ref + ")";
    sql += " and ((coalesce(MV.BDREFFIM, 0) = 0) or (MV.BDREFFIM >= " + ref + "))";
    // Kind 0 or null passes in any month in force. Kind 1 compares years: for 202405, 202405 / 100
    // gives 2024, so an entry starting in 202401 passes and one from 202312 does not. Other kinds
    // are left out.
    sql += " and ((coalesce(MV.BDTIPOCALC, 0) = 0) or ((MV.BDTIPOCALC = 1) and"
           " (substring(cast(MV.BDREFCOL as varchar(6)) from 1 for 4) = " +
           QuotedStr(IntToStr(prRef / 100)) + ")))";
    // The alias is required: MV and MV_COL both have these columns, and a bare name would be
    // ambiguous.
    if (!Trim(prEmp).empty()) sql += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "MV.BDCODEMP");
    if (!Trim(prCol).empty()) sql += " and " + QualificaCampoExterno(prCol, "BDCODCOL", "MV.BDCODCOL");
    sql += " and (MV_COL.BDCNPJRESP is NULL)";
    return sql;
}

void TRHF_COLCON_MVINCMGR::Select_Lanc_INSS_Ignorado(const std::string& prEmp, const std::string& prCol, int prRef) {
    CommandText(GetSQLLancINSSIgnorado(prEmp, prCol, prRef), 0);
}

std::string TRHF_COLCON_MVINCMGR::GetSQLConsulta(const std::string& prEmp, const std::string& prCol) {
    std::string where;
    // Upper case lets a column written in lower case match the name to be replaced.
    if (!Trim(prEmp).empty()) where += AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "MVINC.BDCODEMP");
    if (!Trim(prCol).empty())
        where += (where.empty() ? "" : " and ") + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "MVINC.BDCODCOL");
    // The outer joins keep an entry whose company, employee or category has no match; its
    // descriptive columns are then null.
    return std::string("select ") + "MVINC.*, " + "EMPR.BDNOMEMP, " + "COLCON.BDNOMCOL, " + "CATESOC.BDDESCRICAO " +
           "from " + "KRHF_EMP_TCOLCON_MVINC" + " MVINC " +
           "left outer join VW_EMPRESAS_REF_ATUAL EMPR on (EMPR.BDCODEMP = MVINC.BDCODEMP) " +
           "left outer join VW_KRH_EMP_TCOLCON_CAD COLCON on (COLCON.BDCODEMP = MVINC.BDCODEMP and COLCON.BDCODCOL = "
           "MVINC.BDCODCOL) " +
           "left outer join KRH_ESOCIAL_TCATEGORIA CATESOC on (CATESOC.BDCODIGO = MVINC.BDCATEGORIAESOCIAL) " +
           (where.empty() ? std::string() : " where " + where);
}

void TRHF_COLCON_MVINCMGR::Select_Consulta(const std::string& prEmp, const std::string& prCol, int prRef) {
    // The month is not part of the statement, so it is set before the query opens.
    SetCompentencia(prRef);
    CommandText(GetSQLConsulta(prEmp, prCol), 0);
}

std::string TRHF_COLCON_MVINCMGR::GetSQLEdit(int prEmpresa, int prColaborador, int prReferencia) {
    // The start month must match exactly: an entry from 202401 still running in 202403 is not
    // found for 202403.
    return "select BDCODEMP from KRHF_EMP_TCOLCON_MVINC where BDCODEMP = " + IntToStr(prEmpresa) +
           " and BDCODCOL = " + IntToStr(prColaborador) + " and BDREFCOL = " + IntToStr(prReferencia);
}

void TRHF_COLCON_MVINCMGR::Select_Edit(int prEmpresa, int prColaborador, int prReferencia) {
    CommandText(GetSQLEdit(prEmpresa, prColaborador, prReferencia), 0);
}

std::string TRHF_COLCON_MVINCMGR::GetSQLBaseTeto(int prEmp, const std::string& prRef) {
    // The month comes as text: only a number goes into the statement.
    const std::string ref = IntToStr(StrToInt(Trim(prRef)));
    // The order puts the latest version first and its highest BDORDEM on top. With versions 202401
    // and 202501, month 202406 gives the last bracket of 202401.
    return " select first 1 FA.BDFAIXAINSS  from KRHF_TABELAS_TINSSFAIXAS FA  join KRHF_BASE_TEMPVINC VINC on "
           "VINC.BDCODINSS = FA.BDCODINSS and VINC.BDCODEMP = " +
           IntToStr(prEmp) + " where FA.BDREFINSS <= " + ref + " order by BDREFINSS desc, BDORDEM desc ";
}

Currency TRHF_COLCON_MVINCMGR::GetBaseTeto(int prEmp, const std::string& prRef) {
    // Built before a pooled manager is taken, so a month that is not a number raises before any
    // query is involved.
    const std::string sql = GetSQLBaseTeto(prEmp, prRef);
    TSQLMGRDoPool q;
    q->CommandText(sql, 0);
    return q->IsEmpty() ? Currency() : q->FieldByName("BDFAIXAINSS").AsCurrency();
}

bool TRHF_COLCON_MVINCMGR::PodeVincular(int prEmp, int prCol, int prEmpVinc, int prColVinc, int prTerVinc,
                                        std::string& prIncons) {
    // Cleared first, so an accepted link never leaves the reason of an earlier refusal.
    prIncons.clear();
    // Nothing linked: nothing to check. A link to an autonomous worker alone (no employee) is
    // checked like any other.
    if (prColVinc == 0 && prTerVinc == 0) return true;
    // Company and employee must both match to be refused here; the same employee code in another
    // company goes on to the CPF comparison.
    if (prColVinc != 0 && prEmpVinc == prEmp && prColVinc == prCol) {
        prIncons = "O cadastro vinculado não pode ser igual ao colaborador do lançamento.";
        return false;
    }
    // When both links are given, the autonomous worker decides which document is compared.
    const std::string vinc =
        prTerVinc != 0 ? "select BDCGCTER from TTERCEIRO where (BDCODTER = " + IntToStr(prTerVinc) + ")"
                       : "select BDCPFCOL from KRH_EMP_TCOLCON where (BDCODEMP = " + IntToStr(prEmpVinc) +
                             ") and (BDCODCOL = " + IntToStr(prColVinc) + ")";
    TSQLMGRDoPool q;
    // RDB$DATABASE is Firebird's one-row table, so the query returns one row even when a record is
    // absent, and that side is then null. Each inner select must yield a single value.
    q->CommandText("select (select BDCPFCOL from KRH_EMP_TCOLCON_DOC where (BDCODEMP = " + IntToStr(prEmp) +
                       ") and (BDCODCOL = " + IntToStr(prCol) + ")) as BDCPF," + " (" + vinc + ") as BDCPFVINC" +
                       " from RDB$DATABASE",
                   0);
    const std::string cpf = q->FieldByName("BDCPF").AsString();
    const std::string cpfVinc = q->FieldByName("BDCPFVINC").AsString();
    // The texts are compared as stored, so the same number with and without punctuation counts as
    // different.
    if (cpf == cpfVinc) return true;
    prIncons = "O CPF do cadastro vinculado (" + cpfVinc + ") precisa ser igual ao CPF do colaborador do lançamento (" +
               cpf + ").";
    return false;
}

}  // namespace ondrel
