/*
 * Builds and runs the queries that read the values an employee had by date: salary, reason,
 * function and schedule. A Select method hands the text of its GetSQL counterpart to CommandText,
 * so the rows land in the manager's own dataset. The history queries and grids share one skeleton:
 * JuncaoSalario joins the date rows to the salary rows that were in force on some day, and the
 * join constants after it add function, schedule and descriptions through fixed table aliases. The
 * aliases tie the pieces together, so a join must come after the one whose alias it reads. Two
 * queries leave the work to stored procedures instead, and the last methods look up a date or copy
 * a row for their callers.
 */
#include "people/uRH_COLCON_DIADBMGR.h"

#include <memory>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "people/uDatasSQL_RH.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

using datas_sql::ChecaData;
using datas_sql::UltDiaSQL;

// Needs the aliases MOTSAL, COLCON_VINCDIA, FUC and QH from the joins below, besides the two of
// the date and salary rows. It ends without a space or comma, so a caller can go on with more
// columns, as GetSQLDadosCadastroColConDia does, or must add the space before "from" itself.
const std::string kListaCadColDia =
    "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
    "MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, COLCON_VINCDIA.BDCODTFUC, "
    "FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, COLCON_CALCDIA.BDDESCSALVAR, COLCON_CALCDIA.BDDATAEFEITO";

// The date rows joined with their salary rows as the history lists them: every row that was in
// force on some day, each with its date, reason and effect date. A row is in force where the rule
// of the salary of a day (TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente) returns it on the first
// day it may count: its effect date, or the first day of its date's month when it takes effect
// earlier (a row never counts before its date's month). The rows a day may choose only grow from
// that day on, so a row not chosen then is never chosen: a change superseded before it took effect
// is left out, and a change registered at once as steps taking effect one after the other lists
// each step. Each row costs two lookups by the index, whatever the length of the history.
// prCondicoes restricts the salary rows ("where ... " or empty).
std::string JuncaoSalario(const std::string& prCondicoes) {
    // First day on which the row may count. A row dated 15 March with no effect date gives the
    // later of 15 March and 1 March (15 - 15 + 1), so 15 March; with effect on 10 February it
    // gives 1 March; with effect on 1 April it gives 1 April.
    const std::string inicio =
        "maxvalue(coalesce(COLCON_CALCDIA.BDDATAEFEITO, COLCON_CALCDIA.BDDATACOL), COLCON_CALCDIA.BDDATACOL - "
        "extract(day from COLCON_CALCDIA.BDDATACOL) + 1)";
    // The inner join drops date rows that have no salary row, and a date with two salary steps in
    // force one after the other comes out as two lines. prCondicoes goes inside the subselect,
    // where a single table is read, so it must use the plain column names and not the aliases.
    return "from KRH_EMP_TCOLCON_DIA COLCON_DIA "
           "inner join (select * from KRH_EMP_TCOLCON_CALCDIA " +
           prCondicoes +
           ") COLCON_CALCDIA on (COLCON_CALCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON_CALCDIA.BDCODCOL = "
           "COLCON_DIA.BDCODCOL and COLCON_CALCDIA.BDDATACOL = COLCON_DIA.BDDATACOL and " +
           TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("COLCON_CALCDIA", "COLCON_CALCDIA.BDCODEMP",
                                                         "COLCON_CALCDIA.BDCODCOL", inicio) +
           ") ";
}

// Plain columns, for the subselect of JuncaoSalario. The callers repeat the same employee on
// COLCON_DIA in their outer "where".
std::string CondicoesDoColaborador(int prEmp, int prCol) {
    return "where BDCODEMP = " + IntToStr(prEmp) + " and " + "BDCODCOL" + " = " + IntToStr(prCol) + " ";
}

// An outer join, so a date on which just the salary changed keeps its line, with function and
// schedule null.
const std::string kJuncaoVincDia =
    "left outer join KRH_EMP_TCOL_VINCDIA COLCON_VINCDIA "
    "on (COLCON_VINCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON_VINCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and "
    "COLCON_VINCDIA.BDDATACOL = COLCON_DIA.BDDATACOL) ";
// Reads the reason code from COLCON_CALCDIA, so it can stand anywhere after the salary join; the
// plan, function and schedule joins read COLCON_VINCDIA and must follow kJuncaoVincDia.
const std::string kJuncaoMotivo =
    "left outer join KRH_BASE_TMOTAUMSAL MOTSAL on (MOTSAL.BDCODMAS = COLCON_CALCDIA.BDCODMAS) ";
const std::string kJuncaoPlano =
    "left outer join KRH_BASE_TFUNCOES PLAFUC on (PLAFUC.BDCODPLAFUC = COLCON_VINCDIA.BDCODPLAFUC) ";
// Matched by plan and code together: on the code alone, a function code present in two plans would
// double the history line.
const std::string kJuncaoFuncao =
    "left outer join KRH_FUNCOES_TFUC FUC "
    "on (FUC.BDCODPLAFUC = COLCON_VINCDIA.BDCODPLAFUC and FUC.BDCODTFUC = COLCON_VINCDIA.BDCODTFUC) ";
// The schedule by its plan and code: two plans may use the same code.
const std::string kJuncaoQuadro =
    "left outer join KRH_BASE_TQH QH on (QH.BDCODPQUA = COLCON_VINCDIA.BDCODPQUA and QH.BDCODQH = "
    "COLCON_VINCDIA.BDCODQH) ";
// Built from the constants above when the program starts. Constants of one source file are
// initialised in the order they are written, so this one must stay below the five it joins; moved
// above them it would read strings not yet constructed.
const std::string kCincoJuncoes = kJuncaoVincDia + kJuncaoMotivo + kJuncaoPlano + kJuncaoFuncao + kJuncaoQuadro;

// The grids' conditions on the plain columns: inside the salary subselect as they are, outside
// rewritten onto the date rows (a multi-selection fragment names its own columns).
std::string CondicaoNoAlias(const std::string& prCondicao, const std::string& prCampo, const std::string& prAlias) {
    // The word for the employees picked in the employee edit is not a condition on a column, so
    // there is nothing to requalify and it passes unchanged.
    if (AnsiContainsText(prCondicao, "TEMP_FILTRO_COLCON_REL")) return prCondicao;
    // Outside the subselect several joined tables carry BDCODEMP and BDCODCOL, so an unqualified
    // name would be ambiguous.
    return AnsiReplaceStrEmpresa(prCondicao, prCampo, prAlias);
}

// Joins the parts that are not blank, so a missing filter leaves no stray separator: "", "BDCODCOL
// = 7" with " and " gives just "BDCODCOL = 7". With nothing but blanks the result is empty, which
// the callers test to omit the "where".
std::string JuntaDia(const std::vector<std::string>& prPartes, const std::string& prSeparador) {
    std::string s;
    for (const auto& p : prPartes) {
        if (Trim(p).empty()) continue;
        if (!s.empty()) s += prSeparador;
        s += p;
    }
    return s;
}

// The inner filter of the grids. With neither filter given it is empty, and the salary subselect
// covers the whole table.
std::string CondicoesDaGrade(const std::string& prEmp, const std::string& prCol) {
    std::string c = JuntaDia({prEmp, prCol}, " and ");
    return c.empty() ? std::string() : "where " + c + " ";
}

// The outer filter of the grids, on the date rows, plus an optional ready-made condition in prTipo
// that must already carry its alias. A condition on COLCON there also removes lines without a
// contract, although the contract is outer joined.
std::string WhereDaGrade(const std::string& prEmp, const std::string& prCol, const std::string& prTipo) {
    std::string w = JuntaDia({Trim(prEmp).empty() ? "" : CondicaoNoAlias(prEmp, "BDCODEMP", "COLCON_DIA.BDCODEMP"),
                           Trim(prCol).empty() ? "" : CondicaoNoAlias(prCol, "BDCODCOL", "COLCON_DIA.BDCODCOL"), prTipo},
                          " and ");
    return w.empty() ? std::string() : " where " + w;
}

// The flag is inverted on its way to the procedure: prInativas true sends 0, false sends 1.
// Because the join is outer, a company the procedure does not return still keeps its lines, with a
// null name.
std::string JuncaoEmpresasEContrato(int prRef, bool prInativas) {
    return "left outer join SP_CONSULTAEMPRESAS(" + IntToStr(prRef) + ", 0, " + (prInativas ? "0" : "1") +
           ") EMP on (EMP.BDCODEMP = COLCON_DIA.BDCODEMP) "
           "left outer join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON.BDCODCOL = "
           "COLCON_DIA.BDCODCOL) ";
}

// Newest date first and, within one date, the step that takes effect last first.
const std::string kOrdemGrade =
    " order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC, COLCON_CALCDIA.BDDATAEFEITO DESC ";

}  // namespace

// ------------------------------------------------------------------ navigation and rows in force

std::string TRH_COLCON_DIAMGR::GetSQLCadColDia(int prEmp, int prCol, const std::string& prDataCol) {
    // Oldest first, unlike the grids, so moving forward through the dataset follows time.
    std::string sql = kListaCadColDia + " " + JuncaoSalario(CondicoesDoColaborador(prEmp, prCol)) + kCincoJuncoes +
                      "where COLCON_DIA.BDCODEMP = " + IntToStr(prEmp) + " and " + "COLCON_DIA." + "BDCODCOL" + " = " +
                      IntToStr(prCol);
    // The limit is on the date of the row, not on its effect: with a limit of 20 March, a salary
    // dated 10 March that takes effect on 1 April is still listed. An empty prDataCol lists the
    // whole history.
    if (!prDataCol.empty()) sql += " and COLCON_DIA." + std::string("BDDATACOL") + " <= " + QuotedStr(ChecaData(prDataCol));
    sql += " order by COLCON_DIA." + std::string("BDCODEMP") + ", COLCON_DIA." + "BDCODCOL" + ", COLCON_DIA." + "BDDATACOL" +
           ", COLCON_CALCDIA.BDDATAEFEITO";
    return sql;
}

void TRH_COLCON_DIAMGR::SelectCadColDia(int prEmp, int prCol, const std::string& prDataCol) {
    CommandText(GetSQLCadColDia(prEmp, prCol, prDataCol), 0);
}

// The date row in force on the date, with the salary in force on that day (one row, by the rule of
// TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente, whichever date it was written on); a date row
// without salary rows of its own gives nothing.
std::string TRH_COLCON_DIAMGR::GetSQLDadosCadastroColConDia(int prEmp, int prCol, const std::string& prDataCol) {
    // One checked literal serves both the salary rule and the choice of the date row, so the two
    // always refer to the same day.
    const std::string data = QuotedStr(ChecaData(prDataCol));
    // The salary join does not compare BDDATACOL, so the two rows may have different dates. With
    // 1000 dated 1 January and 1200 dated 10 March taking effect on 1 April, asking for 20 March
    // gives the date row and function of 10 March with the salary 1000. BDDATACOL then comes from
    // the date row, while reason, salary and effect date come from the salary row.
    return kListaCadColDia +
           ", COALESCE(COLCON_VINCDIA.BDINDHORARIONOT, 0)  BDINDHORARIONOT, COALESCE(COLCON_VINCDIA.BDACUMCARGO, 0)  "
           "BDACUMCARGO from KRH_EMP_TCOLCON_DIA COLCON_DIA inner join KRH_EMP_TCOLCON_CALCDIA COLCON_CALCDIA on "
           "(COLCON_CALCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON_CALCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and " +
           TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("COLCON_CALCDIA", "COLCON_DIA.BDCODEMP", "COLCON_DIA.BDCODCOL",
                                                         data) +
           ") " + kCincoJuncoes + "where COLCON_DIA.BDCODEMP = " + IntToStr(prEmp) + " and " + "COLCON_DIA." +
           "BDCODCOL" + " = " + IntToStr(prCol) + " and COLCON_DIA." + "BDDATACOL" +
           " = (select max(dia.BDDATACOL) from " + " KRH_EMP_TCOLCON_DIA dia " + " where dia.BDDATACOL <= " + data +
           " and " + " dia.bdcodemp = colcon_dia.bdcodemp and " + " dia.bdcodcol = colcon_dia.bdcodcol) " +
           "and exists(select 1 from KRH_EMP_TCOLCON_CALCDIA DIASAL where DIASAL.BDCODEMP = COLCON_DIA.BDCODEMP and "
           "DIASAL.BDCODCOL = COLCON_DIA.BDCODCOL and DIASAL.BDDATACOL = COLCON_DIA.BDDATACOL) ";
}

void TRH_COLCON_DIAMGR::SelectDadosCadastroColConDia(int prEmp, int prCol, const std::string& prDataCol) {
    CommandText(GetSQLDadosCadastroColConDia(prEmp, prCol, prDataCol), 0);
}

// Has its own column list because it also shows the name of the function plan, which
// kListaCadColDia lacks.
std::string TRH_COLCON_DIAMGR::GetSQLOutrasInfCalcInd(int prEmp, int prCol) {
    return "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
           "MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, PLAFUC.BDNOMPLAFUC, "
           "COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, COLCON_CALCDIA.BDDATAEFEITO " +
           JuncaoSalario(CondicoesDoColaborador(prEmp, prCol)) + kCincoJuncoes + "where " +
           "COLCON_DIA.BDCODEMP = " + IntToStr(prEmp) + " and COLCON_DIA.BDCODCOL = " + IntToStr(prCol) +
           " order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC, COLCON_CALCDIA.BDDATAEFEITO DESC ";
}

void TRH_COLCON_DIAMGR::Select_OutrasInf_CalcInd(int prEmp, int prCol, int prRef) {
    // prRef does not appear in the statement; it acts only through the competence set here, which
    // therefore has to come before the query runs.
    SetCompentencia(prRef);
    CommandText(GetSQLOutrasInfCalcInd(prEmp, prCol), 0);
}

std::string TRH_COLCON_DIAMGR::GetSQLConsultaContr2(int prEmp, int prCol) {
    // Uses its own aliases COL_VINCDIA, MOTAUM and FUNCOES, so the shared join constants cannot be
    // mixed into this statement; a column added here must use these names.
    return "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
           "COLCON_CALCDIA.BDSALBASECOL, COL_VINCDIA.BDCODTFUC, FUNCOES.BDDESCTFUC, MOTAUM.BDDESCMAS, "
           "COLCON_CALCDIA.BDDATAEFEITO " +
           JuncaoSalario(CondicoesDoColaborador(prEmp, prCol)) + "left outer join " + "KRH_EMP_TCOL_VINCDIA COL_VINCDIA " +
           "on (COL_VINCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and COL_VINCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and "
           "COL_VINCDIA.BDDATACOL = COLCON_DIA.BDDATACOL) " +
           "left outer join " + "KRH_BASE_TMOTAUMSAL MOTAUM " + "on (MOTAUM.BDCODMAS = COLCON_CALCDIA.BDCODMAS) " +
           "left outer join " + "KRH_FUNCOES_TFUC FUNCOES " +
           "on (FUNCOES.BDCODPLAFUC = COL_VINCDIA.BDCODPLAFUC and FUNCOES.BDCODTFUC = COL_VINCDIA.BDCODTFUC) " +
           "where COLCON_DIA.BDCODEMP = " + IntToStr(prEmp) + " and COLCON_DIA.BDCODCOL = " + IntToStr(prCol) +
           " order by COLCON_DIA.BDDATACOL DESC, COLCON_CALCDIA.BDDATAEFEITO DESC";
}

void TRH_COLCON_DIAMGR::SelectConsultaContr2(int prEmp, int prCol) { CommandText(GetSQLConsultaContr2(prEmp, prCol), 0); }

// ------------------------------------------------------------------ consultation grids

std::string TRH_COLCON_DIAMGR::GetSQLConsulta(const std::string& prEmp, const std::string& prCol, int prRef,
                                              TTipoColConTerc prTipoColCon, bool prInativas) {
    // For cctTodos the condition is empty and WhereDaGrade skips it. Otherwise the enumerator's
    // number is compared with BDCONTRCOL, so the order of TTipoColConTerc must keep matching the
    // stored codes.
    const std::string tipo =
        prTipoColCon == cctTodos ? std::string() : " COLCON." + std::string("BDCONTRCOL") + " = " + IntToStr(int(prTipoColCon));
    // The two filters are applied twice: in the salary subselect, to cut the rows the rule in
    // JuncaoSalario has to examine, and on the date rows in the outer "where".
    return "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
           "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, "
           "PLAFUC.BDNOMPLAFUC, COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, "
           "COLCON_CALCDIA.BDDATAEFEITO " +
           JuncaoSalario(CondicoesDaGrade(prEmp, prCol)) + kJuncaoVincDia + JuncaoEmpresasEContrato(prRef, prInativas) +
           kJuncaoMotivo + kJuncaoPlano + kJuncaoFuncao + kJuncaoQuadro + WhereDaGrade(prEmp, prCol, tipo) + kOrdemGrade;
}

void TRH_COLCON_DIAMGR::SelectConsulta(const std::string& prEmp, const std::string& prCol, int prRef,
                                       TTipoColConTerc prTipoColCon, bool prInativas) {
    CommandText(GetSQLConsulta(prEmp, prCol, prRef, prTipoColCon, prInativas), 0);
}

std::string TRH_COLCON_DIAMGR::GetSQLConsultaContr(const std::string& prEmp, const std::string& prCol, int prRef,
                                                   bool prInativas) {
    // The contract condition is fixed at 1, so this grid has a "where" even when both filters are
    // empty.
    return "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
           "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_CALCDIA.BDDATAEFEITO " +
           JuncaoSalario(CondicoesDaGrade(prEmp, prCol)) + kJuncaoVincDia + JuncaoEmpresasEContrato(prRef, prInativas) +
           kJuncaoMotivo + WhereDaGrade(prEmp, prCol, " COLCON." + std::string("BDCONTRCOL") + " = " + "1") + kOrdemGrade;
}

void TRH_COLCON_DIAMGR::SelectConsultaContr(const std::string& prEmp, const std::string& prCol, int prRef,
                                            bool prInativas) {
    CommandText(GetSQLConsultaContr(prEmp, prCol, prRef, prInativas), 0);
}

std::string TRH_COLCON_DIAMGR::GetSQLConsulta2(int prEmp, int prCol, int prTrazHistoricoTransf) {
    // The rows come from the procedure and not from JuncaoSalario, so a change to the rule there
    // does not reach this query. Rows of the same date are ordered with the higher BDATUAL first.
    return "select BDCODEMP, BDCODCOL, BDDATACOL, BDCODMAS, BDSALBASECOL, BDCODPLAFUC, BDCODTFUC, BDCODQH, "
           "BDREGJORTRAB, BDDESCMAS, BDDESCTFUC, BDDESCQH, BDDESCSALVAR, BDTIPOJORNADA, BDDESCTPJORNADA, "
           "BDINDHORARIONOT, BDACUMCARGO, BDCODTIPOCONTRATO, BDDATAFIMPRAZO1COL, BDDATAFIMPRAZO2COL, BDDATAFIMPRAZO, "
           "BDCODCARGOCOMIS, BDDESCTFUCCOMIS, BDTIPOESCALA, BDCODREVEZAMENTO, BDDESCRICAO, BDDATAINICIALESCALA, "
           "BDATUAL, BDDTAINICIALFOLGA from SP_CONSULTA_DADOS_DIARIOS(" +
           IntToStr(prEmp) + "," + IntToStr(prCol) + ", " + IntToStr(prTrazHistoricoTransf) + " ) " +
           "order by BDDATACOL desc, BDATUAL DESC";
}

void TRH_COLCON_DIAMGR::SelectConsulta2(int prEmp, int prCol, int prTrazHistoricoTransf) {
    CommandText(GetSQLConsulta2(prEmp, prCol, prTrazHistoricoTransf), 0);
}

// ------------------------------------------------------------------ values over a period

std::string TRH_COLCON_DIAMGR::GetSQLSpColConDia(const std::string& prPriDia, const std::string& prUltDia,
                                                 const std::string& prCodEmp, const std::string& prCodCol) {
    // A condition cut short would select other employees, or fail: a longer one is refused.
    auto filtro = [](const std::string& prFiltro, const char* prNome) {
        // Measured on the filter as received, before quoting doubles its quotes. A filter of
        // exactly the limit passes; a longer one throws while the text is being built, so nothing
        // is sent to the database.
        const size_t n = size_t(Length(prFiltro));
        if (n > kMaxFiltroColConDia)
            throw Exception(std::string("O filtro de ") + prNome + " tem " + IntToStr(int(n)) +
                            " caracteres, mais que os " + IntToStr(int(kMaxFiltroColConDia)) +
                            " aceitos pela consulta dos dados diários. Selecione menos " + prNome + ".");
        // The filter travels as a string literal, its inner quotes doubled: X = 'A' becomes 'X =
        // ''A'''. An empty one is sent as the SQL null, without quotes. It is not trimmed, so a
        // filter of spaces goes as text.
        return prFiltro.empty() ? std::string("null") : QuotedStr(prFiltro);
    };
    // The procedure takes companies, employees, first day and last day, whereas the method
    // receives the days first; keep the swap when changing either list.
    return "select * from krh_sp_colcon_dia(" + filtro(prCodEmp, "empresas") + "," + filtro(prCodCol, "colaboradores") +
           "," + datas_sql::ChecaDataQuoted(prPriDia) + "," + datas_sql::ChecaDataQuoted(prUltDia) + ")";
}

void TRH_COLCON_DIAMGR::Select_Sp_ColConDia(const std::string& prPriDia, const std::string& prUltDia,
                                            const std::string& prCodEmp, const std::string& prCodCol) {
    CommandText(GetSQLSpColConDia(prPriDia, prUltDia, prCodEmp, prCodCol), 0);
}

// ------------------------------------------------------------------ last change, latest row

std::string TRH_COLCON_DIAMGR::GetSQLDataUltAlt(int prEmp, int prCol, const std::string& prData) {
    // An aggregate without grouping returns one row even when no date matches, with a null in it;
    // that is why GetDataUltAlt tests for null as well as for an empty dataset.
    return "select max(BDDATACOL) BDDATACOL from KRH_EMP_TCOLCON_DIA where BDCODEMP = " + IntToStr(prEmp) + " and " +
           "BDCODCOL = " + IntToStr(prCol) + " and " + "BDDATACOL <= " + QuotedStr(ChecaData(prData));
}

std::string TRH_COLCON_DIAMGR::GetDataUltAlt(int prEmp, int prCol, const std::string& prData) {
    // Runs on this manager's own dataset, so a caller that still needs the rows loaded in it
    // should use another instance.
    CommandText(GetSQLDataUltAlt(prEmp, prCol, prData), 0);
    Last();
    TDateTime d;
    if (!IsEmpty() && !FieldByName("BDDATACOL").IsNull()) d = FieldByName("BDDATACOL").AsDateTime();
    // With no change up to prData the answer is today's date, so the caller cannot tell that case
    // from a change made today.
    if (d.Val == 0) d = Date();
    // Day first: 5 March 2024 is returned as 05/03/2024.
    return FormatDateTime("dd/mm/yyyy", d);
}

// Descending order with "first 1" picks the latest row dated up to the limit taken from prRef.
// prTabela can be another table, provided it has BDCODEMP, BDCODCOL and BDDATACOL.
std::string TRH_COLCON_DIAMGR::GetSQLUltimoRegistro(const std::string& prTabela, int prEmp, int prCol, int prRef) {
    return "select first 1 * from " + prTabela + " where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
           IntToStr(prCol) + " and BDDATACOL <= " + UltDiaSQL(prRef) + " order by BDDATACOL DESC";
}

void TRH_COLCON_DIAMGR::GetUltimoRegistro_KalvoSocial(int prEmp, int prCol, int prRef) {
    // A second manager runs the lookup so that the rows already gathered in this one stay in place
    // and the copy is added to them. It is created without an owner, and the unique_ptr frees it,
    // also when an exception is thrown.
    std::unique_ptr<TRH_COLCON_DIAMGR> ultimo(CreateMgr(nullptr, false));
    ultimo->CommandText(GetSQLUltimoRegistro(kTabela, prEmp, prCol, prRef), 0);
    // With no row up to that month nothing is added, and this dataset stays as it was.
    if (!ultimo->IsEmpty()) familia_rh::AcrescentaCopiaRegistro(this, ultimo.get());
}

}  // namespace ondrel
