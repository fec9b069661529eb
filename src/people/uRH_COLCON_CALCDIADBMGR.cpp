/*
 * Composes and runs the SQL on employees' dated base salaries: writing a new salary, finding the
 * one in force on a day, selecting who a raise run or its undoing reaches, and feeding printouts
 * and averages. The GetSQL functions only build text; a companion method usually passes it to
 * CommandText, which leaves the rows open in this manager. Filters arrive as finished conditions
 * on bare column names, and the builders rewrite them for the aliases of each statement. In place
 * of an employee condition, the word TEMP_FILTRO_COLCON_REL stands for a table of chosen
 * employees. Raise selections set the competence before opening, because the views they join
 * depend on it.
 */
#include "people/uRH_COLCON_CALCDIADBMGR.h"

#include <memory>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"
#include "people/uDatasSQL_RH.h"
#include "people/uRH_COLCONDB.h"
#include "people/uRH_COLCON_DIADBMGR.h"

namespace ondrel {

using datas_sql::ChecaData;
using datas_sql::DataSQL;
using datas_sql::PriDiaSQL;
using datas_sql::UltDiaSQL;

namespace {

// A filter made only of blanks counts as not given, so it adds no dangling "and" to a statement.
bool Vazio(const std::string& s) { return Trim(s).empty(); }

// True only when the whole trimmed argument is the table's name, in either case. A longer
// condition that merely mentions the table is not this case; NoAlias handles that one.
bool PalavraTemporaria(const std::string& prCol) { return SameText(Trim(prCol), "TEMP_FILTRO_COLCON_REL"); }

// The termination condition of a raise run for month prAnoMes (without its "where "): dismissed
// in the month or later, with the projected notice too when prDemMes; else dismissed after it.
std::string CondicaoRescisao(bool prDemMes, int prAnoMes) {
    // For 202405, prDemMes true keeps people dismissed in 202405 or later, or whose projected
    // notice reaches that month; false keeps only those dismissed from 202406 on. The null test on
    // BDDATARESCISAO keeps employees without a termination row, which needs RESC to be left-joined
    // by the caller.
    const std::string ym = IntToStr(prAnoMes);
    // The outer parentheses must stay: callers put this text after an "and", and a bare "or" would
    // let rows escape the other conditions.
    if (prDemMes)
        return "((RESC.BDREFRESCISAO >= " + ym + " or RESC.BDDATARESCISAO is null) or " +
               "(RESC.BDREFPROJECAOAVISO >= " + ym + " )) ";
    return "(RESC.BDREFRESCISAO > " + ym + " or RESC.BDDATARESCISAO is null) ";
}

}  // namespace

namespace aumento_sql {

// Requalifies a bare column with the statement's alias. A condition that mentions the temporary
// table is returned untouched, since a replacement would also rewrite the column names belonging
// to that table's own part of the text.
std::string NoAlias(const std::string& prCondicao, const std::string& prCampo, const std::string& prNovo) {
    if (AnsiContainsText(prCondicao, "TEMP_FILTRO_COLCON_REL")) return prCondicao;
    return AnsiReplaceStrEmpresa(prCondicao, prCampo, prNovo);
}

// Correlates with the outer row through prAlias, which must be an alias exposing BDCODEMP and
// BDCODCOL. Only the existence of a row matters, so the maxima do not pick the latest entry: a
// match on any of the employee's rows is enough. Call it only with a non-blank prCC, because a
// blank one leaves an "and" with nothing before "group by".
std::string CondicaoCentroCusto(const std::string& prCC, const std::string& prAlias) {
    return "exists(select CC.BDCODEMP,CC.BDCODCOL,CC.BDCODCENTRO,CC.BDCODTPCC,Max(CC.BDDATAENTRADA) "
           "BDDATAENTRADA,Max(CC.BDHORAENTRADA) BDHORAENTRADA " +
           std::string("from KRHF_EMP_TPREPFN CC ") + "where CC.BDCODTPCC is not null and CC.BDCODEMP = " + prAlias +
           ".BDCODEMP and CC.BDCODCOL = " + prAlias + ".BDCODCOL and " +
           AnsiReplaceStrEmpresa(prCC, "BDCODTPCC", "CC.BDCODTPCC") + " " +
           "group by CC.BDCODEMP,CC.BDCODCOL,CC.BDCODCENTRO,CC.BDCODTPCC) ";
}

// Adds a view only for a filter that was given, which keeps unneeded joins out. CondicoesVinculos
// must receive the same three filters, since it refers to the aliases COLVINC, COLCONVINC and
// COLVINCDIA that exist only when joined here.
std::string JuncoesVinculos(const std::string& prSind, const std::string& prClasse, const std::string& prFuc,
                            const std::string& prAlias) {
    auto juncao = [&](const char* prVisao, const char* prApelido) {
        return std::string("left outer join ") + prVisao + " " + prApelido + " on (" + prApelido + ".BDCODEMP = " +
               prAlias + ".BDCODEMP and " + prApelido + ".BDCODCOL = " + prAlias + ".BDCODCOL) ";
    };
    // This text belongs before the statement's "where"; the matching conditions go after it.
    std::string s;
    if (!Vazio(prSind)) s += juncao("VW_KRH_EMP_TCOL_VINC", "COLVINC");
    if (!Vazio(prClasse)) s += juncao("VW_KRH_EMP_TCOLCON_VINC", "COLCONVINC");
    if (!Vazio(prFuc)) s += juncao("VW_KRH_EMP_TCOL_VINCDIA", "COLVINCDIA");
    return s;
}

// Each piece opens with "and", so the caller must already have written a "where" with at least one
// condition. With no filters the result is empty and the statement is unchanged.
std::string CondicoesVinculos(const std::string& prSind, const std::string& prClasse, const std::string& prFuc) {
    std::string s;
    if (!Vazio(prSind)) s += "and " + AnsiReplaceStrEmpresa(prSind, "BDCODSINTRAB", "COLVINC.BDCODSINTRAB") + " ";
    if (!Vazio(prClasse)) s += "and " + AnsiReplaceStrEmpresa(prClasse, "BDCODCLA", "COLCONVINC.BDCODCLA") + " ";
    if (!Vazio(prFuc)) s += "and " + AnsiReplaceStrEmpresa(prFuc, "BDCODTFUC", "COLVINCDIA.BDCODTFUC") + " ";
    return s;
}

}  // namespace aumento_sql

using aumento_sql::NoAlias;

// ------------------------------------------------------------------ writes and checks

std::string TRH_COLCON_CALCDIAMGR::GetSQLExisteAumentoNaData(int prCodEmp, int prCodcol, TDateTime prDataAumento,
                                                             TDateTime prDataEfeito) {
    // A zero effect date leaves that test out, so a salary row of the date counts whatever its
    // effect date is. With an effect date given, a row whose BDDATAEFEITO is null does not match.
    std::string sql = "select * from KRH_EMP_TCOLCON_CALCDIA where BDDATACOL = " + DataSQL(prDataAumento) +
                      " AND BDCODEMP = " + IntToStr(prCodEmp) + " AND BDCODCOL = " + IntToStr(prCodcol);
    if (prDataEfeito.Val != 0) sql += " AND BDDATAEFEITO = " + DataSQL(prDataEfeito);
    return sql;
}

bool TRH_COLCON_CALCDIAMGR::fExisteAumentoNaData(int prCodEmp, int prCodcol, TDateTime prDataAumento,
                                                 TDateTime prDataEfeito) {
    // The lookup runs in a temporary manager of its own, so the dataset open in this one is not
    // replaced by the search.
    std::unique_ptr<TRH_COLCON_CALCDIAMGR> busca(CreateMgr(nullptr, false));
    busca->CommandText(GetSQLExisteAumentoNaData(prCodEmp, prCodcol, prDataAumento, prDataEfeito), 0);
    return !busca->IsEmpty();
}

void TRH_COLCON_CALCDIAMGR::GravaCalculo(TRH_COLCON* prCalculo, TDateTime prDataAumento, int prCodMotivo,
                                         double prSalario) {
    const int emp = prCalculo->GetCODEMP();
    const int col = prCalculo->GetCODCOL();
    // The effect date is left out of the check, so one salary row on that date is enough to stop
    // here. The existing salary is not updated and the caller gets no signal that nothing was
    // written.
    if (fExisteAumentoNaData(emp, col, prDataAumento, TDateTime())) return;
    // The date row and its salary go in together: the date row is written on this manager's own
    // connection and committed with the salary row.
    std::unique_ptr<TRH_COLCON_DIAMGR> dia(familia_rh::CriaMgr<TRH_COLCON_DIAMGR>(
        nullptr, DataModuleName(), TRH_COLCON_DIAMGR::kDataSet, TRH_COLCON_DIAMGR::kTabela, tpTable));
    // "first 0" brings the table's structure without reading rows, which is what Append needs to
    // have fields to fill.
    dia->CommandText("select first 0 * from KRH_EMP_TCOLCON_DIA", 0);
    dia->Append();
    dia->SetCODEMP(emp);
    dia->SetCODCOL(col);
    dia->SetDATACOL(prDataAumento);
    dia->Post();
    // From here on this manager's own dataset is replaced by an empty one holding just the new
    // salary row.
    CommandText("select first 0 * from " + FTableNamePhysicist, 0);
    Append();
    SetCODEMP(emp);
    SetCODCOL(col);
    SetDATACOL(prDataAumento);
    // A reason of zero or less leaves BDCODMAS unassigned. The effect date is not assigned here
    // either; CondicaoSalarioVigente falls back to BDDATACOL when it is null.
    if (prCodMotivo > 0) SetCODMAS(prCodMotivo);
    SetSALBASECOL(prSalario);
    Post();
    try {
        // The date row is sent first and the commit then covers both rows. If either step fails,
        // the rollback takes back the pair, so no date is left without its salary, and the
        // exception still reaches the caller.
        dia->GravaPendentes();
        CommitRetanning();
    } catch (...) {
        Connection().Rollback();
        throw;
    }
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLProcessoExclusao(const std::string& prEmp, const std::string& prCol,
                                                          TDateTime prData) {
    // The filters go in as received, on bare column names, because the delete names a single table
    // without alias. Each one given narrows the delete; a date alone is accepted and then reaches
    // that date in every company.
    std::vector<std::string> c;
    if (!Vazio(prEmp)) c.push_back(prEmp);
    if (!Vazio(prCol)) c.push_back(prCol);
    if (prData.Val != 0) c.push_back(std::string("BDDATACOL") + " = " + DataSQL(prData));
    // Without any condition the statement would empty the table.
    if (c.empty())
        throw Exception("Exclusão dos dados diários recusada: informe a empresa, o colaborador ou a data.");
    // The rows are deleted from the date table KRH_EMP_TCOLCON_DIA, not from the salary table this
    // manager reads.
    std::string sql = "delete from KRH_EMP_TCOLCON_DIA";
    for (size_t i = 0; i < c.size(); ++i) sql += (i ? " and " : " where ") + c[i];
    return sql;
}

// The refusal for missing conditions is thrown while the text is composed, before anything is
// executed. The second argument is 1 here, where the queries of this manager pass 0.
void TRH_COLCON_CALCDIAMGR::ProcessoExclusao(const std::string& prEmp, const std::string& prCol, TDateTime prData) {
    CommandText(GetSQLProcessoExclusao(prEmp, prCol, prData), 1);
}

// ------------------------------------------------------------------ lookups

std::string TRH_COLCON_CALCDIAMGR::UltimoDiaDoMesSQL(const std::string& prDia) {
    // A literal 'mm/dd/yyyy' gives the literal of its month's last day; any other expression is
    // left to the database.
    const std::string d = Trim(prDia);
    // Twelve characters are the ten of mm/dd/yyyy plus two quotes, so the month sits at positions
    // 1 and 2, the day at 4 and 5 and the year at 7 to 10. For '02/10/2024' the month is 2 and the
    // year 2024, giving UltDiaSQL(202402). The day's value does not influence the result.
    if (d.size() == 12 && d.front() == '\'' && d.back() == '\'' && d[3] == '/' && d[6] == '/') {
        bool digitos = true;
        for (size_t i : {1u, 2u, 4u, 5u, 7u, 8u, 9u, 10u}) digitos = digitos && d[i] >= '0' && d[i] <= '9';
        const int mes = digitos ? StrToInt(d.substr(1, 2)) : 0, ano = digitos ? StrToInt(d.substr(7, 4)) : 0;
        // A month outside 1 to 12 or a year of zero is not treated as a literal date and falls
        // through to the database expression.
        if (mes >= 1 && mes <= 12 && ano > 0) return UltDiaSQL(ano * 100 + mes);
    }
    // Steps back to the first of the month, forward one month and back one day: 10 February 2024
    // becomes 1 February, 1 March, then 29 February. The expression prDia is written twice into
    // the result, so it must give the same value both times.
    const std::string c = "cast(" + prDia + " as date)";
    return "dateadd(-1 day to dateadd(1 month to (" + c + " - extract(day from " + c + ") + 1)))";
}

// Gives a condition that holds for one salary row of an employee, the one in force on prDia, or
// the latest one when prDia is blank. prEmp and prCol may be literals or columns of the outer
// query; prAlias is the salary row being tested. An employee with no qualifying row matches
// nothing.
std::string TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente(const std::string& prAlias, const std::string& prEmp,
                                                          const std::string& prCol, const std::string& prDia) {
    // The latest date by the index's maximum, then, within that date alone, its latest effect:
    // the cost does not grow with the employee's history.
    const bool dia = !Trim(prDia).empty();
    // A row without an effect date takes effect on its own date.
    auto efeito = [](const char* a) {
        return std::string("coalesce(") + a + ".BDDATAEFEITO, " + a + ".BDDATACOL)";
    };
    std::string data = "(select max(SALVIG.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA SALVIG where SALVIG.BDCODEMP = " +
                       prEmp + " and SALVIG.BDCODCOL = " + prCol;
    // The date may run to the end of prDia's month, but the effect must have begun by prDia. For
    // '02/10/2024', a row dated 20 February with effect on 5 February is accepted and beats one
    // dated 1 February; a row dated 25 February without an effect date is not. A row dated in
    // March stays out even if its effect is earlier.
    if (dia) data += " and SALVIG.BDDATACOL <= " + UltimoDiaDoMesSQL(prDia) + " and " + efeito("SALVIG") + " <= " + prDia;
    data += ")";
    // Several rows can share the chosen date. The latest effect wins, and on equal effects the
    // highest BDSEQCALCDIA, so the choice is unambiguous.
    std::string linha = "(select first 1 SALEF.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA SALEF where SALEF.BDCODEMP = " +
                        prEmp + " and SALEF.BDCODCOL = " + prCol + " and SALEF.BDDATACOL = " + prAlias + ".BDDATACOL";
    // The effect limit is repeated because the chosen date may also hold rows that take effect
    // only after prDia.
    if (dia) linha += " and " + efeito("SALEF") + " <= " + prDia;
    linha += " order by " + efeito("SALEF") + " desc, SALEF.BDSEQCALCDIA desc)";
    return "(" + prAlias + ".BDDATACOL = " + data + " and " + prAlias + ".BDSEQCALCDIA = " + linha + ")";
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLCadColConDia(int prEmp, int prCol, const std::string& prData) {
    // The comparison is strict: a salary dated on prData itself is skipped and the previous one is
    // returned. The effect date takes part only in the ordering, not as a limit, unlike in
    // CondicaoSalarioVigente.
    return "select first 1 BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = " + IntToStr(prEmp) +
           " and BDCODCOL = " + IntToStr(prCol) + " and BDDATACOL < " + QuotedStr(ChecaData(prData)) +
           " order by BDDATACOL DESC, BDDATAEFEITO DESC, BDSEQCALCDIA DESC ";
}

void TRH_COLCON_CALCDIAMGR::Select_CadColConDia(int prEmp, int prCol, const std::string& prData) {
    CommandText(GetSQLCadColConDia(prEmp, prCol, prData), 0);
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLSalarioPorData(const std::string& prEmpresas,
                                                        const std::string& prColaboradores, const std::string& prData) {
    // The condition is correlated with each row's own company and employee, so the result has one
    // salary per employee. Those with no salary in force by prData are absent, and blank filters
    // widen the query to every company or employee.
    std::string sql =
        "select cd.BDCODEMP, cd.BDCODCOL, cd.BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA cd where " +
        CondicaoSalarioVigente("cd", "cd.BDCODEMP", "cd.BDCODCOL", QuotedStr(ChecaData(prData))) + " ";
    if (!Vazio(prEmpresas)) sql += " and " + TString_QEV::GetStrTran(prEmpresas, "BDCODEMP", "cd.BDCODEMP") + " ";
    if (!Vazio(prColaboradores))
        sql += " and " + QualificaCampoExterno(prColaboradores, "BDCODCOL", "cd.BDCODCOL") + " ";
    sql += "order by cd.BDCODEMP, cd.BDCODCOL, cd.BDDATACOL DESC ";
    return sql;
}

void TRH_COLCON_CALCDIAMGR::SelectSalarioPorData(const std::string& prEmpresas, const std::string& prColaboradores,
                                                 const std::string& prData) {
    CommandText(GetSQLSalarioPorData(prEmpresas, prColaboradores, prData), 0);
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLConsultaCalculos(const std::string& prEmpresas,
                                                          const std::string& prColaboradores) {
    // The company is compulsory here: without it the statement would have no first condition after
    // "where". The check throws before any SQL is run.
    if (Vazio(prEmpresas)) throw Exception("Empresa não informada para a consulta dos salários por data.");
    std::string sql =
        "select COLCON_DIACALC.BDCODEMP, COLCON_DIACALC.BDCODCOL, COLCON_DIACALC.BDDATACOL, COLCON_DIACALC.BDCODMAS, "
        "COLCON_DIACALC.BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA COLCON_DIACALC where " +
        NoAlias(prEmpresas, "BDCODEMP", "COLCON_DIACALC.BDCODEMP");
    if (!Vazio(prColaboradores)) sql += " and " + NoAlias(prColaboradores, "BDCODCOL", "COLCON_DIACALC.BDCODCOL");
    sql += " order by COLCON_DIACALC.BDCODEMP, COLCON_DIACALC.BDCODCOL, COLCON_DIACALC.BDDATACOL desc";
    return sql;
}

void TRH_COLCON_CALCDIAMGR::SelectConsultaCalculos(const std::string& prEmpresas, const std::string& prColaboradores,
                                                   int /*prAnoMes*/) {
    CommandText(GetSQLConsultaCalculos(prEmpresas, prColaboradores), 0);
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLConsultaSalarios(int prEmp, int prCol, const std::string& prDataCol) {
    // HISTMAX keeps the highest BDCODHAUM for each date and effect date, so a raise recorded twice
    // counts by its last entry. Rows with a previous salary of zero are left out. The "exists"
    // asks for at least one entry of that date marked as a collective agreement, which need not be
    // the entry returned. "distinct" removes repeats when the date has several salary rows.
    return "select distinct HIST.BDDATAEFEITOHAUM BDDATAEFEITO, HIST.BDSALBASEHAUM, HIST.BDSALBASEANTHAUM  from "
           "KRH_EMP_TCOLCON_CALCDIA CALC  inner join(select max(BDCODHAUM) BDCODHAUM, BDCODEMP, BDCODCOL, "
           "BDDATAHAUM, BDDATAEFEITOHAUM  from KRH_EMP_THIST_AUM  group by BDCODEMP, BDCODCOL, BDDATAHAUM, "
           "BDDATAEFEITOHAUM) HISTMAX on HISTMAX.BDCODEMP = CALC.BDCODEMP and HISTMAX.BDCODCOL = CALC.BDCODCOL and "
           "HISTMAX.BDDATAHAUM = CALC.BDDATACOL  inner join KRH_EMP_THIST_AUM HIST on HIST.BDCODEMP = CALC.BDCODEMP "
           "and HIST.BDCODCOL = CALC.BDCODCOL and HIST.BDDATAHAUM = CALC.BDDATACOL and HIST.BDCODHAUM = "
           "HISTMAX.BDCODHAUM  where CALC.BDCODEMP = " +
           IntToStr(prEmp) + " and " + " CALC.BDCODCOL = " + IntToStr(prCol) + " and " +
           " CALC.BDDATACOL = " + QuotedStr(ChecaData(prDataCol)) + " and " + " HIST.BDSALBASEANTHAUM <> 0 and " +
           " exists(select *  " + " from KRH_EMP_THIST_AUM  " + " where BDCODEMP = CALC.BDCODEMP and  " +
           " BDCODCOL = CALC.BDCODCOL and  " + " BDDATAHAUM = CALC.BDDATACOL and  " +
           " upper(BDCONVCOLETIVA) = 'TRUE') ";
}

void TRH_COLCON_CALCDIAMGR::GetConsultaSalarios(int prEmp, int prCol, const std::string& prDataCol) {
    CommandText(GetSQLConsultaSalarios(prEmp, prCol, prDataCol), 0);
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLDadosDiariosPosteriores(const std::string& prEmp, const std::string& prCol,
                                                                 const std::string& prDataCol,
                                                                 const std::string& prDataEfeito) {
    // With the temporary table the join itself restricts the employees, so the employee condition
    // must not be added as well; the word alone is not a valid condition.
    const bool temporaria = PalavraTemporaria(prCol);
    std::string sql = "select C.BDCODEMP, C.BDCODCOL, C.BDSALBASECOL, C.BDDATACOL, C.BDDATAEFEITO " + std::string("from ") +
                      "KRH_EMP_TCOLCON_CALCDIA" + " C ";
    if (temporaria)
        sql += " join " + std::string("TEMP_FILTRO_COLCON_REL") +
               " FCOL on FCOL.BDCODEMP = C.BDCODEMP and FCOL.BDCODCOL = C.BDCODCOL ";
    // Both date limits are strict and must hold together when both are given. A row with a null
    // BDDATAEFEITO fails the second one, as this query does not fall back to BDDATACOL.
    std::vector<std::string> c;
    if (!Vazio(prEmp)) c.push_back(AnsiReplaceText(prEmp, "BDCODEMP", "C.BDCODEMP") + " ");
    if (!Vazio(prCol) && !temporaria) c.push_back(QualificaCampoExterno(prCol, "BDCODCOL", "C.BDCODCOL") + " ");
    if (!Vazio(prDataCol)) c.push_back(" C.BDDATACOL > " + QuotedStr(ChecaData(prDataCol)));
    if (!Vazio(prDataEfeito)) c.push_back(" C.BDDATAEFEITO > " + QuotedStr(ChecaData(prDataEfeito)));
    for (size_t i = 0; i < c.size(); ++i) sql += (i ? " and " : " where ") + c[i];
    sql += " order by C.BDCODEMP,C.BDCODCOL,C.BDDATACOL,C.BDDATAEFEITO";
    return sql;
}

void TRH_COLCON_CALCDIAMGR::Select_DadosDiariosPosteriores(const std::string& prEmp, const std::string& prCol,
                                                           const std::string& prDataCol,
                                                           const std::string& prDataEfeito) {
    CommandText(GetSQLDadosDiariosPosteriores(prEmp, prCol, prDataCol, prDataEfeito), 0);
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLPartida(int prEmp, int prCol) {
    // Presents the starting salary under the column names of a salary row, with the admission date
    // as BDDATACOL and a null reason, so that GetUltimoRegistro_KalvoSocial can copy it like a
    // real one. The contract is left-joined, so the row survives without it, with a null date.
    return "select COLP.BDCODEMP,COLP.BDCODCOL,COL.BDDATAADMCOL BDDATACOL,CAST(null as integer) "
           "BDCODMAS,COLP.BDSALINICOL BDSALBASECOL,COLP.BDCONTRCOL,CAST(null as VARCHAR(90)) BDDESCSALVAR from "
           "KRH_EMP_TCOLCON_PARTIDA COLP left outer join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = COLP.BDCODEMP and "
           "COL.BDCODCOL = COLP.BDCODCOL) where COLP.BDCODEMP = " +
           IntToStr(prEmp) + " and COLP.BDCODCOL = " + IntToStr(prCol);
}

void TRH_COLCON_CALCDIAMGR::GetUltimoRegistro_KalvoSocial(int prEmp, int prCol, int prRef) {
    // The dataset of this manager must be open before the end of the method, where the record
    // found is appended to it. Rows it already holds are not the target of the search, which uses
    // a second manager.
    CheckAbreDataSetInicial();
    std::unique_ptr<TRH_COLCON_CALCDIAMGR> ultimo(CreateMgr(nullptr, false));
    // The one salary row in force at the month's end.
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol);
    // Passing the last day of the month makes the date limit and the effect limit the same day:
    // for 202402 both are 29 February.
    ultimo->CommandText("select * from KRH_EMP_TCOLCON_CALCDIA C where C.BDCODEMP = " + e + " and C.BDCODCOL = " + c +
                            " and " + CondicaoSalarioVigente("C", e, c, datas_sql::UltDiaSQL(prRef)),
                        0);
    // With no salary in force by the month's end, the starting salary is used instead. If that is
    // missing too, nothing is appended.
    if (ultimo->IsEmpty()) {
        ultimo->SetCompentencia(prRef);
        ultimo->CommandText(GetSQLPartida(prEmp, prCol), 0);
    }
    if (!ultimo->IsEmpty()) familia_rh::AcrescentaCopiaRegistro(this, ultimo.get());
}

// ------------------------------------------------------------------ raise runs

std::string TRH_COLCON_CALCDIAMGR::GetSQLProcessoAumento(
    const std::string& prEmp, const std::string& prCol, const std::string& prSind, const std::string& prClasse,
    const std::string& prFuc, const std::string& prCC, bool prArredonda, bool prAdmMes, bool prDemMes,
    const std::string& prDataAum, const std::string& prDataEfeito, int prTipoCol, const std::string& prSalBase,
    bool prADC, int prSalarioBaseTeto) {
    // The two dates rule different parts. The raise month limits admission: for 202403, prAdmMes
    // accepts admissions up to 31 March, otherwise only those before 1 March. The effect month
    // goes to the termination test and to the procedure. prTipoCol is one above the stored
    // BDTIPOCOL, so 1 selects type 0 and 0 leaves the type open.
    const TDateTime aumento = datas_sql::LeDataBR(prDataAum);
    const TDateTime efeito = datas_sql::LeDataBR(prDataEfeito);
    const int mesAumento = datas_sql::AnoMes(aumento);
    const int mesEfeito = datas_sql::AnoMes(efeito);
    const std::string ym = IntToStr(mesEfeito);

    // 1. Termination, always first.
    std::string w;
    // This part supplies the "where", so it must stay first and unconditional; each later part
    // begins with "and".
    if (prDemMes) {
        w = "where ((RESC.BDREFRESCISAO >= " + ym + " or RESC.BDDATARESCISAO is null) or " +
            "(RESC.BDREFPROJECAOAVISO >= " + ym + " )) ";
    } else {
        // The first string leaves one parenthesis open and the next line closes it in both cases.
        // With an effect month of 202405, someone dismissed in 202405 stays out, unless prADC is
        // set and the projected notice date reaches the effect date.
        w = "where ((RESC.BDREFRESCISAO > " + ym + " or RESC.BDDATARESCISAO is null)  ";
        w += prADC ? " or (RESC.BDPROJECAOAVISO >= " + DataSQL(efeito) + " )) " : std::string(")");
    }
    // 2. Cost centre.
    if (!Vazio(prCC)) w += " and  " + aumento_sql::CondicaoCentroCusto(prCC, "CALCDIA");
    // 3. Admission.
    w += " and " + (prAdmMes ? "CALCDIA.BDDATAADMCOL <= " + UltDiaSQL(mesAumento)
                             : "CALCDIA.BDDATAADMCOL < " + PriDiaSQL(mesAumento)) +
         " ";
    // 4. Salary.
    if (Trim(prSalBase) != "0") {
        // Only the exact text "0" switches the salary filter off. Other text, "0,00" included, is
        // taken as an amount and then needs a valid comparison code.
        const std::string salario = datas_sql::ChecaNumero(prSalBase);
        std::string sinal;
        switch (prSalarioBaseTeto) {
            case 1: sinal = "="; break;
            case 2: sinal = "<="; break;
            case 3: sinal = ">="; break;
            default:
                throw Exception("Comparação do salário base não informada: use 1 (igual), 2 (até) ou 3 (a partir de).");
        }
        // With prArredonda the cents are ignored on both sides: a salary of 1500.75 equals a limit
        // of 1500.20, since both truncate to 1500. Without it the two differ.
        w += " and " + (prArredonda ? "trunc(CALCDIA.BDSALBASECOL) " + sinal + " trunc(" + salario + ") "
                                    : "CALCDIA.BDSALBASECOL " + sinal + salario + " ");
    }
    // 5. Worker type.
    if (prTipoCol > 0) w += " and COLCALC.BDTIPOCOL = " + IntToStr(prTipoCol - 1);

    // 7. Company and employee filters onto the procedure's rows.
    const std::string emp = Vazio(prEmp) ? std::string() : NoAlias(prEmp, "BDCODEMP", "COLCON.BDCODEMP");
    // The procedure receives either the bare table name or a condition already qualified with
    // COLCON, the alias it expects. A blank filter is passed as an empty text.
    std::string col;
    if (PalavraTemporaria(prCol))
        col = "TEMP_FILTRO_COLCON_REL";
    else if (!Vazio(prCol))
        col = NoAlias(prCol, "BDCODCOL", "COLCON.BDCODCOL");
    // The filters travel as string literals, so the procedure applies them itself; the conditions
    // built above act on the rows it returns. The left join to KRH_EMP_TRESCISAO keeps employees
    // without a termination, whose null BDDATARESCISAO passes the first test.
    return "select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDSALBASECOL, CALCDIA.BDCALCFCNAFNEMP, "
           "CALCDIA.BDCODSINTRAB, CALCDIA.BDCODCLA, CALCDIA.BDCODTFUC, CALCDIA.BDDATAADMCOL, COLCAD.BDNOMCOL, "
           "COLCALC.BDTIPOCOL from SP_PROCESSO_AUMENTO_SAL(" +
           QuotedStr(emp) + ", " + QuotedStr(col) + ", " + ym + ", " + TDateTime_QEV::GetDataUltimoDiaBD(mesEfeito) +
           ", " + DataSQL(efeito) + ", " + QuotedStr(prSind) + ", " + QuotedStr(prClasse) + ", " + QuotedStr(prFuc) +
           ") CALCDIA " +
           "left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = CALCDIA.BDCODEMP and COLCAD.BDCODCOL = "
           "CALCDIA.BDCODCOL) " +
           "left outer join VW_KRHF_EMP_TCOL_CALC COLCALC on (COLCALC.BDCODEMP = CALCDIA.BDCODEMP and "
           "COLCALC.BDCODCOL = CALCDIA.BDCODCOL) " +
           "left outer join KRH_EMP_TRESCISAO RESC on (CALCDIA.BDCODEMP = RESC.BDCODEMP and CALCDIA.BDCODCOL = "
           "RESC.BDCODCOL) " +
           w;
}

void TRH_COLCON_CALCDIAMGR::SelectProcessoAumento(const std::string& prEmp, const std::string& prCol,
                                                  const std::string& prSind, const std::string& prClasse,
                                                  const std::string& prFuc, const std::string& prCC, bool prArredonda,
                                                  bool prAdmMes, bool prDemMes, const std::string& prDataAum,
                                                  const std::string& prDataEfeito, int prTipoCol,
                                                  const std::string& prSalBase, bool prADC, int prSalarioBaseTeto) {
    // The text is composed before the competence changes, so an invalid salary comparison throws
    // with the competence still as it was.
    const std::string sql = GetSQLProcessoAumento(prEmp, prCol, prSind, prClasse, prFuc, prCC, prArredonda, prAdmMes,
                                                  prDemMes, prDataAum, prDataEfeito, prTipoCol, prSalBase, prADC,
                                                  prSalarioBaseTeto);
    // 6. The views read the effect month.
    SetCompentencia(datas_sql::AnoMes(datas_sql::LeDataBR(prDataEfeito)));
    CommandText(sql, 0);
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol,
                                                                const std::string& prSind,
                                                                const std::string& prClasse,
                                                                const std::string& prFuc, const std::string& prCC,
                                                                bool prAdmMes, bool prDemMes,
                                                                const std::string& prData, int prCodACD) {
    // One date serves both purposes here: its month rules admission and termination, and the day
    // itself selects the raise. For a raise of 15 May 2024, mes is 202405.
    const TDateTime data = datas_sql::LeDataBR(prData);
    const int mes = datas_sql::AnoMes(data);
    const bool temporaria = PalavraTemporaria(prCol);
    // The alias CALCDIA stands for the raise history KRH_EMP_THIST_AUM in this statement, not for
    // the salary table or the raise procedure.
    std::string sql =
        "select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDDATAHAUM, CALCDIA.BDCODACCONV, CALCDIA.BDDATAEFEITOHAUM "
        "from KRH_EMP_THIST_AUM CALCDIA ";
    if (temporaria)
        sql += "join TEMP_FILTRO_COLCON_REL FCOL on FCOL.BDCODEMP = CALCDIA.BDCODEMP and FCOL.BDCODCOL = "
               "CALCDIA.BDCODCOL ";
    // The employees a raise run of that month would choose: admission, dismissal, cost centre,
    // union, class and function as in SelectProcessoAumento.
    sql += "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CALCDIA.BDCODEMP and COL.BDCODCOL = CALCDIA.BDCODCOL) "
           "left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = CALCDIA.BDCODEMP and RESC.BDCODCOL = "
           "CALCDIA.BDCODCOL) ";
    sql += aumento_sql::JuncoesVinculos(prSind, prClasse, prFuc, "CALCDIA");
    // The raise must carry exactly this date; other raises of the same month are not selected.
    // This condition is always present, so the optional ones that follow can each start with
    // "and".
    sql += "where CALCDIA.BDDATAHAUM = " + DataSQL(data) + " ";
    if (!Vazio(prEmp)) sql += "and " + NoAlias(prEmp, "BDCODEMP", "CALCDIA.BDCODEMP") + " ";
    if (!Vazio(prCol) && !temporaria) sql += "and " + NoAlias(prCol, "BDCODCOL", "CALCDIA.BDCODCOL") + " ";
    // Zero or less means raises of whichever agreement, including those with none.
    if (prCodACD > 0) sql += " and BDCODACCONV = " + IntToStr(prCodACD) + " ";
    sql += "and " + CondicaoRescisao(prDemMes, mes);
    sql += "and " + (prAdmMes ? "COL.BDDATAADMCOL <= " + UltDiaSQL(mes) : "COL.BDDATAADMCOL < " + PriDiaSQL(mes)) + " ";
    if (!Vazio(prCC)) sql += "and " + aumento_sql::CondicaoCentroCusto(prCC, "CALCDIA");
    sql += aumento_sql::CondicoesVinculos(prSind, prClasse, prFuc);
    return sql;
}

void TRH_COLCON_CALCDIAMGR::SelectProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol,
                                                         const std::string& prSind, const std::string& prClasse,
                                                         const std::string& prFuc, const std::string& prCC,
                                                         bool prAdmMes, bool prDemMes, const std::string& prData,
                                                         int prCodACD) {
    const std::string sql =
        GetSQLProcessoExcluirAumento(prEmp, prCol, prSind, prClasse, prFuc, prCC, prAdmMes, prDemMes, prData, prCodACD);
    // The union, class and function views joined by the statement are to be read at the month of
    // the raise, so this has to come before the statement is opened.
    SetCompentencia(datas_sql::AnoMes(datas_sql::LeDataBR(prData)));
    CommandText(sql, 0);
}

// ------------------------------------------------------------------ printouts and averages

std::string TRH_COLCON_CALCDIAMGR::GetSQLImpressaoAumentoSalarial(const std::string& prEmpresas,
                                                                  const std::string& prColaboradores,
                                                                  int prReferencia, bool prHistEmpOrigem,
                                                                  bool prRetornaVazio, bool prSalarioFuncao) {
    // The eight arguments the procedure declares.
    return "select FICHA.*, TCOLFUNC.BDDESCTFUC, COLCALC.BDTIPOCOL from SP_FICHA_REGISTROS_SALARIOS(" +
           QuotedStr(prEmpresas) + "," + QuotedStr(prColaboradores) + "," + IntToStr(prReferencia) + "," +
           (prRetornaVazio ? "1" : "0") + ", 1," + (prHistEmpOrigem ? "1" : "0") + ", 0," +
           (prSalarioFuncao ? "1" : "0") + ") FICHA " +
           "LEFT OUTER JOIN KRHF_EMP_TCOL_CALC COLCALC ON (COLCALC.BDCODEMP = FICHA.BDCODEMP AND COLCALC.BDCODCOL = "
           "FICHA.BDCODCOL AND COLCALC.BDREFCOL = SUBSTRING(FICHA.BDDATACOL FROM 1 FOR 4) || SUBSTRING(FICHA.BDDATACOL "
           "FROM 6 FOR 2)) " +
           "LEFT OUTER JOIN KRH_EMP_TCOL_VINCDIA COLVINCDIA ON (COLVINCDIA.BDCODEMP = FICHA.BDCODEMP AND "
           "COLVINCDIA.BDCODCOL = FICHA.BDCODCOL AND COLVINCDIA.BDDATACOL = FICHA.BDDATACOL) " +
           "left outer join KRH_FUNCOES_TFUC TCOLFUNC on (TCOLFUNC.BDCODPLAFUC = COLVINCDIA.BDCODPLAFUC and "
           "TCOLFUNC.BDCODTFUC = COLVINCDIA.BDCODTFUC)";
}

bool TRH_COLCON_CALCDIAMGR::GetImpressaoAumentoSalarial(const std::string& prEmpresas,
                                                        const std::string& prColaboradores, int prReferencia,
                                                        bool prHistEmpOrigem, bool prRetornaVazio,
                                                        bool prSalarioFuncao) {
    // The statement builds the month key by cutting text out of FICHA.BDDATACOL: 2024-05-10 gives
    // 2024 and 05, joined as 202405 and compared with BDREFCOL. Its joins are outer, so a salary
    // line without month figures or function is still printed.
    const std::string sql = GetSQLImpressaoAumentoSalarial(prEmpresas, prColaboradores, prReferencia, prHistEmpOrigem,
                                                           prRetornaVazio, prSalarioFuncao);
    // Saved before running, so the text is available for diagnosis even when the database rejects
    // it.
    SalvaTextoArquivoProjeto("ImpressaoAumentoSalarial.sql", sql);
    CommandText(sql, 0);
    // The rows stay open in this manager for the caller to print; the result only tells whether
    // there are any.
    return !IsEmpty();
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLImpressaoAumentoSalarialNovo(const std::string& prEmpresas,
                                                                      const std::string& prColaboradores,
                                                                      int prReferencia, bool prHistEmpOrigem,
                                                                      bool prRetornaVazio, bool prSalarioFuncao,
                                                                      bool prNaoMostraDtAlteracao) {
    // The last argument is inverted: prNaoMostraDtAlteracao true sends 0, while the other flags
    // send 1 for true. The argument list also differs from that of SP_FICHA_REGISTROS_SALARIOS, so
    // the two calls cannot be swapped by changing the name alone.
    return "select FICHA.* from SP_FICHA_REGISTROS_SALARIOS2(" + QuotedStr(prEmpresas) + "," +
           QuotedStr(prColaboradores) + "," + IntToStr(prReferencia) + "," + (prRetornaVazio ? "1" : "0") + ", 1," +
           (prHistEmpOrigem ? "1" : "0") + ", " + (prSalarioFuncao ? "1" : "0") + ", " +
           (prNaoMostraDtAlteracao ? "0" : "1") + ") FICHA ";
}

bool TRH_COLCON_CALCDIAMGR::GetImpressaoAumentoSalarial_Novo(const std::string& prEmpresas,
                                                             const std::string& prColaboradores, int prReferencia,
                                                             bool prHistEmpOrigem, bool prRetornaVazio,
                                                             bool prSalarioFuncao, bool prNaoMostraDtAlteracao) {
    const std::string sql = GetSQLImpressaoAumentoSalarialNovo(prEmpresas, prColaboradores, prReferencia,
                                                               prHistEmpOrigem, prRetornaVazio, prSalarioFuncao,
                                                               prNaoMostraDtAlteracao);
    SalvaTextoArquivoProjeto("ImpressaoAumentoSalarialNovo.sql", sql);
    CommandText(sql, 0);
    // False means the query ran and found nothing; a failure in the database does not come back as
    // false but as an exception.
    return !IsEmpty();
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLCalcMedias(const std::string& prEmp, const std::string& prCol, int prRefIni,
                                                    int prRefFim) {
    // The employee filter counts only together with a company filter.
    auto filtro = [&](const std::string& prAliasEmp = "", const std::string& prAliasCol = "") {
        // Without a company the employee filter is dropped as well, and the months of every
        // company are read. The returned text starts with "and" because it follows the month
        // range.
        if (Vazio(prEmp)) return std::string();
        const bool alias = !prAliasEmp.empty();
        std::string s = " and " + (alias ? AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", prAliasEmp) : prEmp);
        if (!Vazio(prCol))
            s += " and " + (alias ? QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", prAliasCol) : prCol);
        return s;
    };
    // Both ends are included: 202401 to 202412 covers twelve months.
    const std::string entre = " between " + IntToStr(prRefIni) + " and " + IntToStr(prRefFim);
    // For transfers the filter tests the destination, and the row is returned under the
    // destination's codes. The origin's months thus join the employee's current ones in the
    // grouping below.
    const std::string trans = "TRANS.BDCODEMPDEST", transCol = "TRANS.BDCODCOLDEST";
    // Each kind's months read once, stored whole or split by service taker (the split's salary is
    // the same under each taker); a transferred employee's months of the origin count too.
    const std::vector<std::string> partes = {
        "select BDCODEMP, BDCODCOL, BDREFFN, BDSALBASEFN, BDSALBASEHE from VW_FOLHA_NORMAL_MES where BDREFFN" +
            entre + filtro(),
        "select TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST, FN.BDREFFN, FN.BDSALBASEFN, FN.BDSALBASEHE " +
            std::string("from KRH_EMP_TTRANSCOL TRANS ") +
            "join VW_FOLHA_NORMAL_MES FN on (FN.BDCODEMP = TRANS.BDCODEMPORIG and FN.BDCODCOL = TRANS.BDCODCOLORIG) " +
            "where FN.BDREFFN" + entre + filtro(trans, transCol),
        "select BDCODEMP, BDCODCOL, BDREFFN, BDSALBASEFN, BDSALBASEHE from VW_FOLHA_INT_MES where BDREFFN" + entre +
            filtro(),
        "select BDCODEMP, BDCODCOL, BDREFFN, BDSALBASEFC, BDSALBASEHE from VW_FOLHA_COMP_MES where BDREFFN" + entre +
            filtro(),
    };
    // "union all" keeps repeats, which the grouping then resolves. Columns are matched by
    // position, so BDSALBASEFC of the last part falls under BDSALBASEFN.
    std::string uniao;
    for (size_t i = 0; i < partes.size(); ++i) uniao += (i ? " union all " : "") + partes[i];
    // One row per employee and month, with the highest value and not the sum. A salary of 2000
    // read under two takers stays 2000 instead of becoming 4000; if one source had 2000 and
    // another 800, 2000 remains. The two columns are maximised separately and may come from
    // different rows.
    return "select BDCODEMP, BDCODCOL, BDREFFN, MAX(BDSALBASEFN) BDSALBASEFN, MAX(BDSALBASEHE) BDSALBASEHE from (" +
           uniao + ") " + "group by BDCODEMP, BDCODCOL, BDREFFN";
}

void TRH_COLCON_CALCDIAMGR::Select_CalcMedias(const std::string& prEmp, const std::string& prCol, int prRefIni,
                                              int prRefFim) {
    const std::string sql = GetSQLCalcMedias(prEmp, prCol, prRefIni, prRefFim);
    SalvaTextoArquivoProjeto("MédiaSaláriosFolhasDSRHE.sql", sql);
    CommandText(sql, 0);
}

std::string TRH_COLCON_CALCDIAMGR::GetSQLCalcMediasSalarios(const std::string& prEmp, const std::string& prCol,
                                                            int prRefIni, int prRefFim) {
    // A blank filter goes as null and a given one as a string literal, so the procedure, not this
    // statement, applies the conditions. The employee filter is passed even without a company,
    // unlike in GetSQLCalcMedias.
    return "select * from SP_KRHF_MONTASALMES(" + (Vazio(prEmp) ? std::string("null,") : QuotedStr(prEmp) + ",") +
           (Vazio(prCol) ? std::string("null,") : QuotedStr(prCol) + ",") + IntToStr(prRefIni) + "," +
           IntToStr(prRefFim) + ")";
}

void TRH_COLCON_CALCDIAMGR::Select_CalcMediasSalarios(const std::string& prEmp, const std::string& prCol,
                                                      int prRefIni, int prRefFim) {
    const std::string sql = GetSQLCalcMediasSalarios(prEmp, prCol, prRefIni, prRefFim);
    // The file name differs from the one used by Select_CalcMedias, so the two saved statements
    // can be compared side by side.
    SalvaTextoArquivoProjeto("MédiaSaláriosColDSRHE.sql", sql);
    CommandText(sql, 0);
}

}  // namespace ondrel
