/*
 * Builds and runs the queries over the special hourly wages of employees and over the history of
 * their raises. Static GetSQL functions only return text; the paired methods open it on the
 * manager's dataset, while fExisteAumentoNaData uses a manager of its own. The complementary
 * calculation, the raise run and its undo also set the competence month, which has to happen
 * before their query opens. The raise and undo selections apply parallel admission, termination
 * and filter rules, so a change to one normally belongs in the other.
 */
#include "people/uColSHEDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "people/uDatasSQL_RH.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

using datas_sql::DataSQL;
using datas_sql::PriDiaSQL;
using datas_sql::UltDiaSQL;

namespace {

// A filter of blanks counts as no filter; otherwise an "and" with nothing behind it would end up
// in the conditions below.
bool VazioSHE(const std::string& s) { return Trim(s).empty(); }

// A filter handed to the procedures: quoted, or null when empty.
std::string Argumento(const std::string& prFiltro) { return VazioSHE(prFiltro) ? "null" : QuotedStr(prFiltro); }

}  // namespace

TColSHEMGR* TColSHEMGR::CreateMediasMgr(TComponent* prOwner) {
    return CriaNoDataSet(prOwner, false, "tbColSHE_Medias", tpTable);
}

std::string TColSHEMGR::GetSQLCalculo(const std::string& prEmpresa, const std::string& prColaborador,
                                      int prReferencia) {
    // The filters travel as text arguments, hence the quoting. With the company filter BDCODEMP =
    // 1, a blank employee filter and month 202405, the call reads SP_KRH_BASE_TSALHORESP('BDCODEMP
    // = 1',null,202405).
    return "select BDCODEMPSHE,BDCODCOL,BDCODEMP,BDCODSHE,BDCODMAS,BDSALSHE,BDDATASHE,BDCODVER,BDSALINISHE,"
           "BDDESCVERBASHE,BDDESCSHE " +
           std::string("from SP_KRH_BASE_TSALHORESP(") + Argumento(prEmpresa) + "," + Argumento(prColaborador) + "," +
           IntToStr(prReferencia) + ") ";
}

void TColSHEMGR::Select_Calculo(const std::string& prEmpresa, const std::string& prColaborador, int prReferencia) {
    CommandText(GetSQLCalculo(prEmpresa, prColaborador, prReferencia), 0);
}

std::string TColSHEMGR::GetSQLCalculoComplementar(const std::string& prEmpresa, const std::string& prColaborador,
                                                  int prReferencia) {
    return "select BDCODEMPSHE,BDCODCOL,BDCODEMP,BDCODSHE,BDCODMAS,BDSALSHE,BDDATASHE,BDCODVER,BDSALINISHE,"
           "BDDESCVERBASHE,BDDESCSHE, BDDATAEFEITOHE " +
           std::string("from SP_KRH_BASE_TSALHORESP_COMP(") + Argumento(prEmpresa) + "," + Argumento(prColaborador) +
           "," + IntToStr(prReferencia) + ")";
}

void TColSHEMGR::Select_Calculo_Complementar(const std::string& prEmpresa, const std::string& prColaborador,
                                             int prReferencia) {
    // The month is set as the competence before the query opens, besides being an argument, and is
    // not put back afterwards. Select_Calculo passes it only as an argument.
    SetCompentencia(prReferencia);
    CommandText(GetSQLCalculoComplementar(prEmpresa, prColaborador, prReferencia), 0);
}

std::string TColSHEMGR::GetSQLConsulta(int prEmp, int prCol) {
    // The outer joins keep a wage whose BDCODSHE or BDCODMAS has no catalogue row, with null
    // descriptions. The kind is matched on company and code together, as the code alone could pair
    // a wage with another company's kind.
    return "select X.BDCODEMPSHE,X.BDCODCOL,X.BDCODEMP,X.BDCODSHE,X.BDDATASHE,X.BDCODMAS,X.BDSALSHE,Y.BDDESCSHE,"
           "Y.BDCODVER,Z.BDDESCMAS,X.BDDATAEFEITOHE from KRH_EMP_TCOL_SHE X left outer join KRH_BASE_TSALHORESP Y on "
           "(Y.BDCODEMP = X.BDCODEMP and Y.BDCODSHE = X.BDCODSHE) left outer join KRH_BASE_TMOTAUMSAL Z on "
           "(Z.BDCODMAS = X.BDCODMAS) " +
           std::string("where X.BDCODEMP = ") + IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol) +
           " order by   X.BDCODEMP,X.BDCODCOL,X.BDCODSHE,X.BDDATASHE DESC ";
}

void TColSHEMGR::SelectConsulta(int prEmp, int prCol) { CommandText(GetSQLConsulta(prEmp, prCol), 0); }

std::string TColSHEMGR::GetSQLSalariosSHE(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData) {
    std::string sql = "select * from KRH_EMP_TCOL_SHE where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " +
                      IntToStr(prColaborador);
    // Kind 0 means all kinds and an empty date all dates, so with neither given the employee's
    // whole list comes back, oldest date first within each kind.
    if (prCodSHE != 0) sql += " and BDCODSHE = " + IntToStr(prCodSHE);
    if (!prData.empty()) sql += " and BDDATASHE = " + QuotedStr(datas_sql::ChecaData(prData));
    sql += " order by BDCODEMP,BDCODCOL,BDCODSHE,BDDATASHE";
    return sql;
}

void TColSHEMGR::SelectSalariosSHE(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData) {
    CommandText(GetSQLSalariosSHE(prEmpresa, prColaborador, prCodSHE, prData), 0);
}

std::string TColSHEMGR::GetSQLSalariosSHE_NOVO(int prEmpresa, int prColaborador, int prCodSHE) {
    // Unlike in GetSQLSalariosSHE, the kind is always a condition, so 0 does not mean all. The
    // catalogue supplies BDSALINISHE, and as an inner join it drops wages whose kind is not
    // registered for the company.
    return "select X.BDCODEMPSHE,X.BDCODCOL,X.BDCODEMP,X.BDCODSHE,X.BDDATASHE,X.BDCODMAS,X.BDSALSHE,Y.BDSALINISHE " +
           std::string("from  ") + "KRH_EMP_TCOL_SHE X," + "KRH_BASE_TSALHORESP Y " + "where " +
           "Y.BDCODEMP = X.BDCODEMP " + "and Y.BDCODSHE = X.BDCODSHE " + "and X.BDCODEMP = " + IntToStr(prEmpresa) +
           "and X.BDCODCOL = " + IntToStr(prColaborador) + "and X.BDCODSHE = " + IntToStr(prCodSHE) +
           " order by X.BDCODEMP,X.BDCODCOL,X.BDCODSHE,X.BDDATASHE DESC ";
}

void TColSHEMGR::SelectSalariosSHE_NOVO(int prEmpresa, int prColaborador, int prCodSHE) {
    CommandText(GetSQLSalariosSHE_NOVO(prEmpresa, prColaborador, prCodSHE), 0);
}

std::string TColSHEMGR::GetSQLExisteAumentoNaData(int prCodEmp, int prCodcol, int prCodSHE, TDateTime prDataAumento) {
    return "select * from KRH_EMP_TCOL_SHE where BDDATASHE = " + DataSQL(prDataAumento) + " AND BDCODEMP = " +
           IntToStr(prCodEmp) + " AND BDCODCOL = " + IntToStr(prCodcol) + " AND BDCODSHE = " + IntToStr(prCodSHE);
}

bool TColSHEMGR::fExisteAumentoNaData(int prCodEmp, int prCodcol, int prCodSHE, TDateTime prDataAumento) {
    // The check runs on a manager of its own instead of replacing this one's query. It has no
    // owner, so the unique_ptr destroys it, also when the query throws. Only a row of exactly that
    // date counts, not a wage in force since an earlier one.
    std::unique_ptr<TColSHEMGR> busca(CreateMgr(nullptr, false));
    busca->CommandText(GetSQLExisteAumentoNaData(prCodEmp, prCodcol, prCodSHE, prDataAumento), 0);
    return !busca->IsEmpty();
}

std::string TColSHEMGR::GetSQLConsultaSalarios(int prEmpresa, int prColaborador, int prCodSHE,
                                               const std::string& prData) {
    // Several history records may share the dates and kind of one wage, so HISTMAX picks the
    // highest BDCODHAUMHE and the second join fetches that record's amounts. The BDCONVCOLETIVA
    // test comes after the pick: if record 7 is TRUE and record 9 FALSE, 9 is picked and the wage
    // is left out. A null flag counts as FALSE. A wage with a null BDDATAEFEITOHE matches no
    // history and is left out too.
    return " select SHE.BDCODMAS, SHE.BDSALSHE, SHE.BDDATAEFEITOHE, HIST.BDSALBASEHAUMHE, HIST.BDSALBASEANTHAUMHE  from "
           "KRH_EMP_TCOL_SHE SHE  inner join(select max(BDCODHAUMHE) BDCODHAUMHE, BDCODEMP, BDCODCOL, BDDATAHAUMHE, "
           "BDDATAEFEITOHAUMHE, BDCODSHE from KRH_EMP_THIST_AUMHE group by BDCODEMP, BDCODCOL, BDDATAHAUMHE, "
           "BDDATAEFEITOHAUMHE, BDCODSHE) HISTMAX on HISTMAX.BDCODEMP = SHE.BDCODEMP and HISTMAX.BDCODCOL = "
           "SHE.BDCODCOL and HISTMAX.BDDATAHAUMHE = SHE.BDDATASHE and HISTMAX.BDDATAEFEITOHAUMHE = SHE.BDDATAEFEITOHE "
           "and HISTMAX.BDCODSHE = SHE.BDCODSHE inner join KRH_EMP_THIST_AUMHE HIST  on HIST.BDCODEMP = SHE.BDCODEMP "
           "and HIST.BDCODCOL = SHE.BDCODCOL and HIST.BDDATAHAUMHE = SHE.BDDATASHE and HIST.BDDATAEFEITOHAUMHE = "
           "SHE.BDDATAEFEITOHE and HIST.BDCODSHE = SHE.BDCODSHE and HIST.BDCODHAUMHE = HISTMAX.BDCODHAUMHE  where "
           "SHE.BDCODEMPSHE = " +
           IntToStr(prEmpresa) + " and " + " SHE.BDCODCOL = " + IntToStr(prColaborador) + " and " +
           " SHE.BDCODSHE = " + IntToStr(prCodSHE) + " and " + " SHE.BDDATASHE = " +
           QuotedStr(datas_sql::ChecaData(prData)) + " and " + " upper(coalesce(HIST.BDCONVCOLETIVA, " +
           QuotedStr("FALSE") + ")) = " + QuotedStr("TRUE") + " " + " order by SHE.BDDATAEFEITOHE ";
}

void TColSHEMGR::GetConsultaSalarios(int prEmpresa, int prColaborador, int prCodSHE, const std::string& prData) {
    CommandText(GetSQLConsultaSalarios(prEmpresa, prColaborador, prCodSHE, prData), 0);
}

// ------------------------------------------------------------------ raise runs

std::string TColSHEMGR::GetSQLProcessoAumento(const std::string& prEmp, const std::string& prCol,
                                              const std::string& prSind, const std::string& prClasse,
                                              const std::string& prFuc, const std::string& prCC,
                                              const std::string& prCodSHE, bool prArredonda, bool prAdmMes,
                                              bool prDemMes, const std::string& prData, const std::string& prSalBase) {
    // Only the month of prData matters: 02/05/2024 and 17/05/2024 choose the same employees. With
    // prAdmMes, admissions up to 31/05/2024 count; without it, only those before 01/05/2024. With
    // prDemMes, someone whose termination month is May is still chosen; without it, the
    // termination or the projected notice must fall in June or later.
    const int mes = datas_sql::AnoMes(datas_sql::LeDataBR(prData));
    const std::string ym = IntToStr(mes);
    // 1. Termination: the projected end of the notice counts like the termination month.
    std::string w = prDemMes ? "where ((RESC.BDREFRESCISAO >= " + ym + " ) or " + "(RESC.BDREFPROJECAOAVISO >= " + ym +
                                   " ) or RESC.BDDATARESCISAO is null"
                             : "where ((RESC.BDREFRESCISAO > " + ym + " ) or " + "(RESC.BDREFPROJECAOAVISO > " + ym +
                                   " ) or RESC.BDDATARESCISAO is null ";
    // Closes the group opened by both variants. The "or" alternatives must stay inside it, since
    // "and" binds tighter and the filters below would otherwise apply to the last alternative
    // only.
    w += ") ";
    // 2. Kind.
    if (!VazioSHE(prCodSHE)) w += " and " + AnsiReplaceStrEmpresa(prCodSHE, "BDCODSHE", "CALCDIA.BDCODSHE") + " ";
    // 3. Cost centre.
    if (!VazioSHE(prCC)) w += "and " + aumento_sql::CondicaoCentroCusto(prCC, "CALCDIA");
    // 4. Admission.
    w += prAdmMes ? "and COL.BDDATAADMCOL <= " + UltDiaSQL(mes) : "and COL.BDDATAADMCOL < " + PriDiaSQL(mes);
    // 5. Union, class, function, company, employee.
    if (!VazioSHE(prSind)) w += "and " + AnsiReplaceStrEmpresa(prSind, "BDCODSINTRAB", "COLVINC.BDCODSINTRAB") + " ";
    if (!VazioSHE(prClasse)) w += "and " + AnsiReplaceStrEmpresa(prClasse, "BDCODCLA", "COLCONVINC.BDCODCLA") + " ";
    if (!VazioSHE(prFuc)) w += "and " + AnsiReplaceStrEmpresa(prFuc, "BDCODTFUC", "COLVINCDIA.BDCODTFUC") + " ";
    // Company and employee codes exist in several of the joined views, so the plain names must be
    // tied to CALCDIA or they would be ambiguous.
    if (!VazioSHE(prEmp)) w += "and " + aumento_sql::NoAlias(prEmp, "BDCODEMP", "CALCDIA.BDCODEMP") + " ";
    if (!VazioSHE(prCol)) w += "and " + aumento_sql::NoAlias(prCol, "BDCODCOL", "CALCDIA.BDCODCOL") + " ";
    // 6. Value.
    if (Trim(prSalBase) != "0") {
        const std::string valor = datas_sql::ChecaNumero(prSalBase);
        // With prArredonda only the whole parts must agree: for a base of 12.10 a wage of 12.75 is
        // chosen, as both truncate to 12. Without it the wage must equal 12.10.
        w += prArredonda ? "and trunc(CALCDIA.BDSALSHE) = trunc(" + valor + ") "
                         : "and CALCDIA.BDSALSHE = " + valor + " ";
    }
    // CALCDIA supplies the wage rows. The inner joins to EMPREF, EMPPAR, COLCONVINC and COL drop a
    // wage without a match there, while the outer joins keep it with nulls. Changing the kind of a
    // join therefore changes who is selected, not just which columns are filled.
    return "select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDDATASHE, CALCDIA.BDCODSHE, CALCDIA.BDCODMAS, "
           "CALCDIA.BDSALSHE, EMPREF.BDCODCENTROS, EMPPAR.BDCALCFCNAFNEMP, EMPVINC.BDCODPLAFUC, COLVINC.BDCODSINTRAB, "
           "COLCONVINC.BDCODCLA, COLVINCDIA.BDCODTFUC, COL.BDDATAADMCOL, COLCAD.BDNOMCOL from VW_KRH_EMP_TCOL_SHE_COMP "
           "CALCDIA join VW_TEMPRESAS_REF EMPREF on EMPREF.BDCODEMP = CALCDIA.BDCODEMP join VW_KRHF_BASE_TEMPPAR "
           "EMPPAR on EMPPAR.BDCODEMP = CALCDIA.BDCODEMP left outer join VW_KRH_EMP_TCOL_VINCDIA COLVINCDIA on "
           "COLVINCDIA.BDCODEMP = CALCDIA.BDCODEMP and COLVINCDIA.BDCODCOL = CALCDIA.BDCODCOL left outer join "
           "VW_KRH_BASE_TEMPVINC EMPVINC on EMPVINC.BDCODEMP = CALCDIA.BDCODEMP and COLVINCDIA.BDCODPLAFUC = "
           "EMPVINC.BDCODPLAFUC left outer join VW_KRH_EMP_TCOL_VINC COLVINC on COLVINC.BDCODEMP = CALCDIA.BDCODEMP "
           "and COLVINC.BDCODCOL = CALCDIA.BDCODCOL join VW_KRH_EMP_TCOLCON_VINC COLCONVINC on COLCONVINC.BDCODEMP = "
           "CALCDIA.BDCODEMP and COLCONVINC.BDCODCOL = CALCDIA.BDCODCOL join KRH_EMP_TCOLCON COL on COL.BDCODEMP = "
           "CALCDIA.BDCODEMP and COL.BDCODCOL = CALCDIA.BDCODCOL left outer join KRH_EMP_TRESCISAO RESC on "
           "RESC.BDCODEMP=COL.BDCODEMP and RESC.BDCODCOL=COL.BDCODCOL left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD "
           "on (COLCAD.BDCODEMP = CALCDIA.BDCODEMP and COLCAD.BDCODCOL = CALCDIA.BDCODCOL) left outer join "
           "VW_KRHF_EMP_TCOL_CALC COLCALC on (COLCALC.BDCODEMP = CALCDIA.BDCODEMP and COLCALC.BDCODCOL = "
           "CALCDIA.BDCODCOL) " +
           w;
}

std::string TColSHEMGR::GetSQLSetaCompetencia(const std::string& prData) {
    // The day is dropped: 02/05/2024 and 17/05/2024 give the same month, with 01/05/2024 and
    // 31/05/2024 as its period.
    const int mes = datas_sql::AnoMes(datas_sql::LeDataBR(prData));
    return "execute procedure sp_seta_competencia(" + IntToStr(mes) + ", " + PriDiaSQL(mes) + ", " + UltDiaSQL(mes) +
           ")";
}

void TColSHEMGR::SelectProcessoAumento(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                       const std::string& prClasse, const std::string& prFuc, const std::string& prCC,
                                       const std::string& prCodSHE, bool prArredonda, bool prAdmMes, bool prDemMes,
                                       const std::string& prData, const std::string& prSalBase, bool /*prADC*/) {
    // The text is built before the database is touched, so an exception while building it leaves
    // the competence unchanged.
    const std::string sql = GetSQLProcessoAumento(prEmp, prCol, prSind, prClasse, prFuc, prCC, prCodSHE, prArredonda,
                                                  prAdmMes, prDemMes, prData, prSalBase);
    // 7. The competence month and period the views read.
    CommandText(GetSQLSetaCompetencia(prData), 1);
    // Has to come after the procedure call, or the views would answer for whatever month was set
    // before.
    CommandText(sql, 0);
}

std::string TColSHEMGR::GetSQLProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol,
                                                     const std::string& prSind, const std::string& prClasse,
                                                     const std::string& prFuc, const std::string& prCC,
                                                     const std::string& prCodSHE, bool prAdmMes, bool prDemMes,
                                                     const std::string& prData, const std::string& prDataEfeito,
                                                     bool prAumentoACD) {
    // The full date matters here as well as the month: the history is matched on the day of
    // prData, while admission and termination are judged by its month.
    const TDateTime data = datas_sql::LeDataBR(prData);
    const int mes = datas_sql::AnoMes(data);
    const std::string ym = IntToStr(mes);
    // prCol is either a condition or the bare name of this table of chosen employees, in any
    // letter case. For the table, the inner join below does the filtering, so an empty table
    // selects nobody.
    const bool temporaria = SameText(Trim(prCol), "TEMP_FILTRO_COLCON_REL");
    std::string sql = "select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDDATAHAUMHE, CALCDIA.BDCODSHE from "
                      "KRH_EMP_THIST_AUMHE CALCDIA ";
    if (temporaria)
        sql += "join TEMP_FILTRO_COLCON_REL FCOL on FCOL.BDCODEMP = CALCDIA.BDCODEMP and FCOL.BDCODCOL = "
               "CALCDIA.BDCODCOL ";
    // The employees a raise run of that month would choose: admission, dismissal, cost centre,
    // union, class and function as in SelectProcessoAumento.
    sql += "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CALCDIA.BDCODEMP and COL.BDCODCOL = CALCDIA.BDCODCOL) "
           "left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = CALCDIA.BDCODEMP and RESC.BDCODCOL = "
           "CALCDIA.BDCODCOL) ";
    // Joins must stand before the where and conditions after it, hence this call and the one to
    // CondicoesVinculos at the end. Both need the same three filters to match each other.
    sql += aumento_sql::JuncoesVinculos(prSind, prClasse, prFuc, "CALCDIA");
    sql += "where CALCDIA.BDDATAHAUMHE = " + DataSQL(data);
    // prDataEfeito is read only here and is ignored while prAumentoACD is false; changes recorded
    // on prData are then selected whatever their effect date.
    if (prAumentoACD) sql += " and CALCDIA.bddataefeitohaumhe = " + DataSQL(datas_sql::LeDataBR(prDataEfeito));
    if (!VazioSHE(prCodSHE)) sql += " and " + AnsiReplaceStrEmpresa(prCodSHE, "BDCODSHE", "CALCDIA.BDCODSHE") + " ";
    if (!VazioSHE(prEmp)) sql += "and " + aumento_sql::NoAlias(prEmp, "BDCODEMP", "CALCDIA.BDCODEMP") + " ";
    // A table name is not a condition and must not reach the where clause; the join has already
    // applied it.
    if (!VazioSHE(prCol) && !temporaria) sql += "and " + aumento_sql::NoAlias(prCol, "BDCODCOL", "CALCDIA.BDCODCOL") + " ";
    if (sql.back() != ' ') sql += " ";
    // An employee without a termination row passes by the "is null" test. A projected notice can
    // keep someone whose termination month is past: terminated in April with the notice projected
    // into May, he is still chosen for May with prDemMes.
    sql += prDemMes ? "and ((RESC.BDREFRESCISAO >= " + ym + " ) or (RESC.BDREFPROJECAOAVISO >= " + ym +
                          " ) or RESC.BDDATARESCISAO is null) "
                    : "and ((RESC.BDREFRESCISAO > " + ym + " ) or (RESC.BDREFPROJECAOAVISO > " + ym +
                          " ) or RESC.BDDATARESCISAO is null) ";
    // prAdmMes must be given as in the raise run; if it is false here but was true there,
    // employees admitted in that month are not selected and keep their change.
    sql += prAdmMes ? "and COL.BDDATAADMCOL <= " + UltDiaSQL(mes) + " " : "and COL.BDDATAADMCOL < " + PriDiaSQL(mes) + " ";
    if (!VazioSHE(prCC)) sql += "and " + aumento_sql::CondicaoCentroCusto(prCC, "CALCDIA");
    sql += aumento_sql::CondicoesVinculos(prSind, prClasse, prFuc);
    return sql;
}

void TColSHEMGR::SelectProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol,
                                              const std::string& prSind, const std::string& prClasse,
                                              const std::string& prFuc, const std::string& prCC,
                                              const std::string& prCodSHE, bool prAdmMes, bool prDemMes,
                                              const std::string& prData, const std::string& prDataEfeito,
                                              bool prAumentoACD) {
    const std::string sql = GetSQLProcessoExcluirAumento(prEmp, prCol, prSind, prClasse, prFuc, prCC, prCodSHE,
                                                         prAdmMes, prDemMes, prData, prDataEfeito, prAumentoACD);
    // As in the raise run, the competence is set after the text is built and before the query
    // opens.
    SetCompentencia(datas_sql::AnoMes(datas_sql::LeDataBR(prData)));
    CommandText(sql, 0);
}

}  // namespace ondrel
