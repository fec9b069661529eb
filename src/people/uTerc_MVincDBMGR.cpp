/*
 * Composes the reads of a worker's links to other employments and decides whether a link may be
 * made. The lists share one set of joins and grow their where clause condition by condition, while
 * the calculation reads hand their conditions as quoted text to a stored procedure. Select_
 * methods open what the GetSQL methods return, and two of them set the competence first.
 * PodeVincular settles what it can from the codes alone and queries the database only to compare
 * CPFs.
 */
#include "people/uTerc_MVincDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "people/uRHF_COLCON_MVINCDBMGR.h"

namespace ondrel {

namespace {

// A condition handed to the links' procedure: quoted, or null when empty.
std::string ArgTercMVinc(const std::string& prCondicao) {
    // Text made of blanks counts as empty; QuotedStr doubles inner quotes, so the condition
    // reaches the procedure as one string literal.
    return Trim(prCondicao).empty() ? "null" : QuotedStr(prCondicao);
}

// The joins of the consultation and registration lists: the company's current name and the
// worker's name at the competence set on the connection.
const char* const kJuncoesTercMVinc =
    "from KRHF_BASE_TTERC_MVINC MVINC"
    " left outer join VW_EMPRESAS_REF_ATUAL EMPR on (MVINC.BDCODEMP = EMPR.BDCODEMP)"
    " left outer join KRH_BASE_TTERC TERC on (MVINC.BDCODTER = TERC.BDCODTER)";

// The first condition opens with where and later ones with and, so the caller's string must start
// empty.
void AddCondicaoTercMVinc(std::string& prWhere, const std::string& prCondicao) {
    prWhere += (prWhere.empty() ? " where " : " and ") + prCondicao;
}

}  // namespace

std::string TTerc_MVincMGR::GetSQLConsulta(const std::string& prEmp, const std::string& prTerc) {
    // The conditions need the MVINC prefix because the joined tables carry BDCODEMP and BDCODTER
    // too, and a bare name would be ambiguous. Upper-casing covers the whole condition, literals
    // included.
    std::string where;
    // A sub-select inside a caller's condition keeps its own columns.
    if (!Trim(prEmp).empty())
        AddCondicaoTercMVinc(where, QualificaCampoExterno(UpperCase(prEmp), "BDCODEMP", "MVINC.BDCODEMP"));
    if (!Trim(prTerc).empty())
        AddCondicaoTercMVinc(where, QualificaCampoExterno(UpperCase(prTerc), "BDCODTER", "MVINC.BDCODTER"));
    return std::string("select ") + "MVINC.BDCODTER, " + "MVINC.BDCODEMP, " + "MVINC.BDCODMV, " +
           "MVINC.BDREFTERC, " + "MVINC.BDBASEINSSNTER, " + "MVINC.BDVALORINSSNTER, " + "MVINC.BDBASEIRRFNTER, " +
           "MVINC.BDVALORIRRFNTER, " + "EMPR.BDNOMEMP, " + "TERC.BDNOMTER, " + "MVINC.BDCNPJRESP, " +
           "MVINC.BDCATEGORIAESOCIAL, " + "MVINC.BDREFTERCFIM, " + "MVINC.BDCODEMPVINC, " + "MVINC.BDCODCOLVINC, " +
           "MVINC.BDCODTERVINC, " + "MVINC.BDIDEMP " + kJuncoesTercMVinc + where +
           " order by MVINC.BDCODEMP, MVINC.BDCODTER, MVINC.BDCODMV DESC";
}

void TTerc_MVincMGR::Select_Consulta(const std::string& prEmp, const std::string& prTerc, int prRef) {
    SetCompentencia(prRef);
    CommandText(GetSQLConsulta(prEmp, prTerc), 0);
}

std::string TTerc_MVincMGR::GetSQLEdit(int prEmp, int prTerc, int prRef) {
    std::string where;
    // Codes of zero or less add nothing. The month must equal BDREFTERC exactly, so links merely
    // in force are not found: (3, 0, 202401) gives where MVINC.BDCODEMP = 3 and MVINC.BDREFTERC =
    // 202401.
    if (prEmp > 0) AddCondicaoTercMVinc(where, std::string("MVINC.") + "BDCODEMP" + " = " + IntToStr(prEmp));
    if (prTerc > 0) AddCondicaoTercMVinc(where, std::string("MVINC.") + "BDCODTER" + " = " + IntToStr(prTerc));
    if (prRef > 0) AddCondicaoTercMVinc(where, "MVINC.BDREFTERC = " + IntToStr(prRef));
    return std::string("select ") + "MVINC.BDCODTER, " + "MVINC.BDCODEMP, " + "MVINC.BDREFTERC, " +
           "MVINC.BDBASEINSSNTER, " + "MVINC.BDVALORINSSNTER, " + "MVINC.BDBASEIRRFNTER, " +
           "MVINC.BDVALORIRRFNTER, " + "EMPR.BDNOMEMP, " + "TERC.BDNOMTER, " + "MVINC.BDCNPJRESP, " +
           "MVINC.BDCATEGORIAESOCIAL " + kJuncoesTercMVinc + where +
           " order by MVINC.BDCODEMP, MVINC.BDCODTER, MVINC.BDREFTERC DESC";
}

// Sets no competence, so the joined names follow the one already on the connection.
void TTerc_MVincMGR::Select_Edit(int prEmp, int prTerc, int prRef) { CommandText(GetSQLEdit(prEmp, prTerc, prRef), 0); }

// The procedure returns the worker as BDCODCOL; the aliases give the worker and the sums the
// table's own column names.
std::string TTerc_MVincMGR::GetSQLCalc(const std::string& prEmp, const std::string& prTer, int prRef) {
    return "select BDCODCOL as BDCODTER, BDCODEMP, SUM(BDBASEINSS) as BDBASEINSSNTER, SUM(BDVALORINSS) as "
           "BDVALORINSSNTER, SUM(BDBASEIRRF) as BDBASEIRRFNTER, SUM(BDVALORIRRF) as BDVALORIRRFNTER from "
           "SP_KRHF_BASE_TTERC_MVINC_CALC(" +
           ArgTercMVinc(prEmp) + "," + ArgTercMVinc(prTer) + "," + IntToStr(prRef) + ")" + " group by BDCODTER, BDCODEMP ";
}

void TTerc_MVincMGR::Select_Calc(const std::string& prEmp, const std::string& prTer, int prRef) {
    CommandText(GetSQLCalc(prEmp, prTer, prRef), 0);
}

std::string TTerc_MVincMGR::GetSQLCalculoSeparado(const std::string& prEmp, const std::string& prTer, int prRef) {
    return "select * from SP_KRHF_BASE_TTERC_MVINC_CALC(" + ArgTercMVinc(prEmp) + "," + ArgTercMVinc(prTer) + "," +
           IntToStr(prRef) + ")";
}

void TTerc_MVincMGR::Select_Calculo_Separado(const std::string& prEmp, const std::string& prTer, int prRef) {
    CommandText(GetSQLCalculoSeparado(prEmp, prTer, prRef), 0);
}

std::string TTerc_MVincMGR::GetSQLVincSemCalc(const std::string& prTerc, int prRef) {
    // 1=1 keeps the bracketed condition valid when no worker filter is given.
    const std::string cond =
        Trim(prTerc).empty() ? std::string("1=1") : QualificaCampoExterno(prTerc, "BDCODTER", "MVT.BDCODTER");
    const std::string r = IntToStr(prRef);
    // For 202403, a link from 202401 counts when its end is null, 0 or 202403, but not 202402. A
    // linked employee contract needs both codes, no termination before the month and no row in
    // VW_INSS_FOL_NORMAL; a linked worker needs no row from the procedure, whose condition the
    // database builds per link. The left join keeps contracts without a termination, and a link
    // with no linked codes matches neither branch.
    return "select MVT.* from KRHF_BASE_TTERC_MVINC MVT left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = "
           "MVT.BDCODEMPVINC and RESC.BDCODCOL = MVT.BDCODCOLVINC) where (" +
           cond + ")" + " and (MVT.BDREFTERC <= " + r + ")" +
           " and ((coalesce(MVT.BDREFTERCFIM, 0) = 0) or (MVT.BDREFTERCFIM >= " + r + "))" +
           " and (((COALESCE(MVT.BDCODEMPVINC,0) <> 0) and" + "((RESC.BDDATARESCISAO is null) or (RESC.BDREFRESCISAO >= " +
           r + ") ) and " + " (COALESCE(MVT.BDCODCOLVINC,0) <> 0) and" + " (not EXISTS(select FN.BDCODEMP" +
           " from VW_INSS_FOL_NORMAL FN" + " where (FN.BDCODEMP = MVT.BDCODEMPVINC)" +
           " and (FN.BDCODCOL = MVT.BDCODCOLVINC)" + " and (FN.BDREF = " + r + ")))" + ") or" +
           " ((COALESCE(MVT.BDCODTERVINC,0) <> 0) and" + " (not EXISTS(select BDCODEMP" +
           " from KRHF_SP_CONS_IR_TERCEIROS(NULL, 'SERV.BDCODTER = '||MVT.BDCODTERVINC, " + r + ", " + r + ")))" +
           "))";
}

void TTerc_MVincMGR::Select_VincSemCalc(const std::string& prTerc, int prRef) {
    SetCompentencia(prRef);
    CommandText(GetSQLVincSemCalc(prTerc, prRef), 0);
}

std::string TTerc_MVincMGR::GetSQLCPFs(int prTer, int prEmpVinc, int prColVinc, int prTerVinc) {
    // A non-zero prTerVinc takes precedence over the employee codes.
    const std::string vinc =
        prTerVinc != 0 ? "select BDCGCTER from TTERCEIRO where (BDCODTER = " + IntToStr(prTerVinc) + ")"
                       : "select BDCPFCOL from KRH_EMP_TCOLCON where (BDCODEMP = " + IntToStr(prEmpVinc) +
                             ") and (BDCODCOL = " + IntToStr(prColVinc) + ")";
    // RDB$DATABASE holds a single row, so both sub-selects come back side by side, with null where
    // a register is absent.
    return "select (select BDCGCTER from TTERCEIRO where (BDCODTER = " + IntToStr(prTer) + ")) as BDCPF," + " (" +
           vinc + ") as BDCPFVINC" + " from RDB$DATABASE";
}

bool TTerc_MVincMGR::PodeVincular(int prEmp, int prTer, int prEmpVinc, int prColVinc, int prTerVinc,
                                  std::string& prIncons) {
    prIncons.clear();
    if (prColVinc == 0 && prTerVinc == 0) return true;
    if (prTer == prTerVinc && prEmp == prEmpVinc) {
        prIncons = "O cadastro vinculado não pode ser igual ao autônomo do lançamento.";
        return false;
    }
    // Company 0 is treated as the wider register: worker 7 at company 0 may not link to worker 7
    // at 3, nor the reverse in the next test. Worker 7 at 3 linked to worker 7 at 5 passes all
    // three tests and goes on to the CPF comparison.
    if (prTer == prTerVinc && prEmp == 0) {
        prIncons = "O cadastro vinculado não pode contêr o autônomo do lançamento.";
        return false;
    }
    if (prTer == prTerVinc && prEmpVinc == 0) {
        prIncons = "O cadastro vinculado não pode estar contido no autônomo do lançamento.";
        return false;
    }
    TSQLMGRDoPool q;
    q->CommandText(GetSQLCPFs(prTer, prEmpVinc, prColVinc, prTerVinc), 0);
    const std::string cpf = q->FieldByName("BDCPF").AsString();
    const std::string cpfVinc = q->FieldByName("BDCPFVINC").AsString();
    // Two registers without a CPF (or a linked one that does not exist) are not the same person.
    if (!Trim(cpf).empty() && cpf == cpfVinc) return true;
    prIncons = "O CPF do cadastro vinculado (" + cpfVinc + ") precisa ser igual ao CPF do autônomo do lançamento (" +
               cpf + ").";
    return false;
}

Currency TTerc_MVincMGR::GetBaseTeto(int prEmp, const std::string& prRef) {
    // The same lookup as the employees' links: one statement, on a pooled manager.
    return TRHF_COLCON_MVINCMGR::GetBaseTeto(prEmp, prRef);
}

}  // namespace ondrel
