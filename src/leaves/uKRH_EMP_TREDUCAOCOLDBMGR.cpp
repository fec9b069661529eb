/*
 * Stores the reduction agreements and builds the queries that screens, calculation and reports
 * read them with. Dates arrive mostly as screen text and filters often as ready-made SQL
 * conditions, so most of the work is converting the former and qualifying the column names in the
 * latter. Each selection leaves its rows in the manager. Those that read views of the reference
 * month set that month before running the statement. PostReducao keeps its row open, so the order
 * of post and commit matters.
 */
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"

#include <utility>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "leaves/DatasSQL.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

using datas_sql::DataMDA;

namespace {

// Tells a filter that goes through the temporary selection table from a plain condition, in any
// letter case; GetSQLCalculo qualifies the two differently.
bool EhSelecaoMultipla(const std::string& prFiltro) {
    return UpperCase(prFiltro).find("TEMP_FILTRO_COLCON_REL") != std::string::npos;
}

// A day/month/year text of the screens as a date (the zero date when blank; EConvertError when
// it is no date).
TDateTime LeDMA(const std::string& prTexto) { return LeData(prTexto, DDMMYYYY_SEP); }

// A number typed on the screen (decimal comma or point) written with a point; refused when it is
// no number, so that the text never reaches the statement as it was typed.
std::string NumeroSQL(const std::string& prTexto) { return CurrToStrDot(StrToCurr(Trim(prTexto))); }

// Lower bounds in month/day/year order, 1 April 2020 and 28 April 2021. The quotes are part of the
// text, as it goes straight into the statement.
const char* const kProgramaMP936 = "'04/01/2020'";
const char* const kProgramaMP1045 = "'04/28/2021'";

// The end of a stability source: the end itself, or, with a forecast termination date, that date
// for an open source and for one running past it.
std::string FimFonte(const std::string& prFim, const std::string& prInicio, const std::string& prPrevia) {
    // The forecast comes as a finished SQL literal; when empty, the end column is used unchanged
    // and may be null.
    if (prPrevia.empty()) return prFim;
    const std::string p = "CAST(" + prPrevia + " AS DATE)";
    // With a forecast of 10 June, a source from 1 to 30 June ends on the 10th, and one from 15 to
    // 30 June keeps its end because it starts later. One that ended in May is untouched, while a
    // null end takes the forecast whatever its start.
    return "CASE WHEN " + prFim + " IS NULL THEN " + p + " WHEN " + prFim + " > " + p + " AND " + prInicio + " < " +
           p + " THEN " + p + " ELSE " + prFim + " END";
}

// The three stability sources, each restricted by its own condition (programme date or year).
std::string FontesEstabilidade(int prCodEmp, int prCodCol, const std::string& prPrevia,
                               const std::string& prCondSusp, const std::string& prCondRed,
                               const std::string& prCondMat) {
    // Shared by the first and third selects, which both read KRH_EMP_TSITCOL under the alias SIT.
    const std::string wEmpSit = " and SIT.BDCODEMP = " + IntToStr(prCodEmp) + " and SIT.BDCODCOL = " + IntToStr(prCodCol);
    // The third source prefers its specific dates and falls back to the general start and end of
    // the situation.
    const std::string wIniMat = "coalesce(SIT.BDDATAPARTOSIT, SIT.BDDATAINISEFIP)";
    const std::string wFimMat = "coalesce(SIT.BDDATAESTAB, SIT.BDDATAFIMSIT)";
    // The three selects are matched by position, so a column added to one must be added to all at
    // the same place. Only the first one names the columns, which is why the order is given as 1,
    // 2, 3. The percentage is 100 for suspensions, the stored one for reductions and 0 for the
    // third source. As "union all" removes nothing, a situation meeting both the first and the
    // third condition appears twice.
    return "select SIT.BDCODEMP EMPRESA, SIT.BDCODCOL COLABORADOR, SIT.BDDATAINISEFIP DATAINICIO, " +
           FimFonte("SIT.BDDATAFIMSIT", "SIT.BDDATAINISEFIP", prPrevia) +
           " DATAFIM, PREP.BDSUSPMP SUSPENSAO, cast(100 as numeric(18,4)) PERCREDUCAO, SIT.BDDIASSIT DIASREDSUSP, "
           "SIT.BDDIASACORDOINI from KRH_EMP_TSITCOL SIT join KRH_BASE_TPREPSIT PREP on (PREP.BDCODSIT = SIT.BDCODSIT) "
           "where PREP.BDSUSPMP = 'TRUE' and " +
           prCondSusp + wEmpSit +
           " union all "
           "select RED.BDCODEMP, RED.BDCODCOL, RED.BDDATAINIREDSAL, " +
           FimFonte("RED.BDDATAFIMREDSAL", "RED.BDDATAINIREDSAL", prPrevia) +
           ", 'FALSE', RED.BDPERCREDSAL, RED.BDQTDDIASREDSAL, RED.BDDIASACORDOINI from KRH_EMP_TREDUCAOCOL RED where " +
           prCondRed + " and RED.BDCODEMP = " + IntToStr(prCodEmp) + " and RED.BDCODCOL = " + IntToStr(prCodCol) +
           " union all "
           "select SIT.BDCODEMP, SIT.BDCODCOL, " + wIniMat + ", " + FimFonte(wFimMat, wIniMat, prPrevia) +
           ", 'FALSE', 0, SIT.BDDIASSIT, SIT.BDDIASACORDOINI from KRH_EMP_TSITCOL SIT join KRH_BASE_TPREPSIT PREP on "
           "(PREP.BDCODSIT = SIT.BDCODSIT) where PREP.BDGRUPOSIT in (0, 4) and " +
           prCondMat + wEmpSit + " order by 1, 2, 3";
}

}  // namespace

// ------------------------------------------------------------------ factories and state

TKRH_EMP_TREDUCAOCOLMGR* TKRH_EMP_TREDUCAOCOLMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    // prCad only chooses the module; dataset, table and post mode are the same either way.
    return familia_rh::CriaMgr<TKRH_EMP_TREDUCAOCOLMGR>(prOwner, familia_rh::ModuloCatalogo(prCad), kDataSet, kTabela,
                                                        tpFirst0);
}

bool TKRH_EMP_TREDUCAOCOLMGR::Inicializa() {
    TKRH_EMP_TREDUCAOCOL::Inicializa();
    // Cleared on every initialisation and set by Select_Calculo, so it tells whether the
    // calculation query ran since then.
    FExecutouSQLCalc = false;
    return true;
}

// ------------------------------------------------------------------ writes

void TKRH_EMP_TREDUCAOCOLMGR::PrepareGravacao() { CommandText("select first 0 * from KRH_EMP_TREDUCAOCOL", 0); }

// Appends an agreement to the open dataset and leaves it in insert state: the next call posts it,
// and after the last one the caller has to. PrepareGravacao opens the dataset for this with "first
// 0", which brings the columns and no rows.
void TKRH_EMP_TREDUCAOCOLMGR::PostReducao(int prCodEmp, int prCodCol, int prCodMAS, const std::string& prDataInicial,
                                          const std::string& prDataFinal, const std::string& prRedSal,
                                          const std::string& prRedJor, Currency prPercRedSal, Currency prMesRed,
                                          Currency prSemRed, Currency prDiaRed, Currency prSalReduzido,
                                          int prQtdDiasRedSal) {
    // Both dates are converted before the dataset is touched, so text that is no date raises its
    // error with no row half filled.
    const TDateTime wIni = LeDMA(prDataInicial);
    const TDateTime wFim = LeDMA(prDataFinal);
    // The agreement appended before is kept: post it before the next one.
    if (State() == dsEdit || State() == dsInsert) Post();
    Append();
    SetCODEMP(prCodEmp);
    SetCODCOL(prCodCol);
    SetCODREDSAL(0);
    // A zero reason is not written, which leaves the field unset instead of storing a code 0.
    if (prCodMAS != 0) SetCODMAS(prCodMAS);
    SetDATAINIREDSAL(wIni);
    // A blank final date leaves the end unset, which the queries that allow for it read as an
    // agreement still open.
    if (wFim.Val > 0) SetDATAFIMREDSAL(wFim);
    SetPERCREDSAL(prPercRedSal);
    // Put in upper case because the flags are kept as "TRUE" and "FALSE" and compared as text.
    SetREDSAL(UpperCase(prRedSal));
    SetREDJOR(UpperCase(prRedJor));
    SetMESREDSAL(prMesRed);
    SetSEMREDSAL(prSemRed);
    SetDIAREDSAL(prDiaRed);
    SetSALBASEREDUZIDO(prSalReduzido);
    if (prQtdDiasRedSal > 0) SetQTDDIASREDSAL(prQtdDiasRedSal);
}

// Changes the stored row by a direct statement, without going through the dataset, so a row open
// there is not affected.
void TKRH_EMP_TREDUCAOCOLMGR::UpdateReducao(int prCodEmp, int prCodCol, int prCodMAS, const std::string& prDataIni,
                                            const std::string& prDataFinal, const std::string& prRedSal,
                                            const std::string& prRedJor, Currency prPercRedSal, Currency prMesRed,
                                            Currency prSemRed, Currency prDiaRed, Currency prSalReduzido,
                                            int prQtdDiasRedSal) {
    const TDateTime wIni = LeDMA(prDataIni);
    const TDateTime wFim = LeDMA(prDataFinal);
    // Without a start there is no agreement to find.
    if (wIni.Val <= 0) throw EConvertError("Data não informada.");
    // Amounts are written with a decimal point, as a comma would be read as the separator of the
    // next assignment.
    std::string wSQL = "update krh_emp_treducaocol set BDPERCREDSAL = " + CurrToStrDot(prPercRedSal) +
                       ", BDREDSAL = " + QuotedStr(prRedSal) + ", BDREDJOR = " + QuotedStr(prRedJor) +
                       ", BDMESREDSAL = " + CurrToStrDot(prMesRed) + ", BDSEMREDSAL = " + CurrToStrDot(prSemRed) +
                       ", BDDIAREDSAL = " + CurrToStrDot(prDiaRed) +
                       ", BDSALBASEREDUZIDO = " + CurrToStrDot(prSalReduzido);
    // The start written is the one searched for below, so this method never moves an agreement to
    // another first day.
    wSQL += ", BDDATAINIREDSAL = " + DataMDA(wIni);
    // Values not given are left out of the statement, so the end, days and reason already stored
    // stay; a blank cannot clear them.
    if (wFim.Val > 0) wSQL += ", BDDATAFIMREDSAL = " + DataMDA(wFim);
    if (prQtdDiasRedSal > 0) wSQL += ", BDQTDDIASREDSAL = " + IntToStr(prQtdDiasRedSal);
    if (prCodMAS > 0) wSQL += ", BDCODMAS = " + IntToStr(prCodMAS);
    wSQL += " where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) +
            " and BDDATAINIREDSAL = " + DataMDA(wIni);
    CommandText(wSQL, 1);
}

void TKRH_EMP_TREDUCAOCOLMGR::CommitReducao(int, int) {
    // While a row is in edit or insert state nothing is committed, so the one PostReducao left
    // open must be posted first. The two arguments play no part.
    if (State() != dsEdit && State() != dsInsert) CommitRetanning();
}

void TKRH_EMP_TREDUCAOCOLMGR::DeleteReducao(int prEmp, int prCol) {
    // Takes away all agreements of the employee in that company, whatever their dates.
    CommandText("delete from KRH_EMP_TREDUCAOCOL where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol),
                1);
}

// ------------------------------------------------------------------ selections

void TKRH_EMP_TREDUCAOCOLMGR::Select_Consulta(int prCodEmp, int prCodCol) {
    // Set before the query, since the views joined below answer for the reference month.
    SetCompentencia(GetRefMicro());
    // The company view is an inner join and limits the list to the companies it returns. The other
    // joins are outer, so an agreement without a reason, salary or register row is still listed
    // with nulls.
    std::string wSQL =
        "select R.BDCODCOL, C.BDNOMCOL, R.BDDATAINIREDSAL, R.BDDATAFIMREDSAL, R.BDQTDDIASREDSAL, R.BDCODMAS, "
        "M.BDDESCMAS, R.BDPERCREDSAL, R.BDREDSAL, R.BDREDJOR, R.BDMESREDSAL, R.BDSEMREDSAL, R.BDDIAREDSAL, "
        "R.BDSALBASEREDUZIDO, R.BDCODEMP, R.BDCODREDSAL, CALCDIA.BDSALBASECOL, COL.BDHORASMENSAISCOL, "
        "COL.BDHORASSEMANAISCOL, COL.BDHORASDIARIASCOL "
        "from KRH_EMP_TREDUCAOCOL R "
        "join VW_EMPRESAS_REF_ATUAL E on (E.BDCODEMP = R.BDCODEMP) "
        "left join VW_KRH_EMP_TCOLCON_CAD C on (C.BDCODEMP = R.BDCODEMP and C.BDCODCOL = R.BDCODCOL) "
        "left join KRH_BASE_TMOTAUMSAL M on (M.BDCODMAS = R.BDCODMAS) "
        // the one salary row in force on the agreement's last day
        "left join KRH_EMP_TCOLCON_CALCDIA CALCDIA on (CALCDIA.BDCODEMP = R.BDCODEMP and CALCDIA.BDCODCOL = R.BDCODCOL "
        "and " + TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("CALCDIA", "R.BDCODEMP", "R.BDCODCOL", "R.BDDATAFIMREDSAL") +
        ") "
        "left join VW_COLABORADORES_REF_ATUAL COL on (COL.BDCODEMP = R.BDCODEMP and COL.BDCODCOL = R.BDCODCOL)";
    // The employee is looked at only together with a company, because the code alone does not
    // identify a person; company 0 lists all.
    if (prCodEmp != 0) {
        wSQL += " where R.BDCODEMP = " + IntToStr(prCodEmp);
        if (prCodCol != 0) wSQL += " and R.BDCODCOL = " + IntToStr(prCodCol);
    }
    wSQL += " order by R.BDCODEMP, R.BDCODCOL";
    CommandText(wSQL, 0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_ProcessoExcluirReducao(const std::string& prEmp, const std::string& prCol) {
    SetCompentencia(GetRefMicro());
    // An empty condition is left out (both empty: every agreement).
    std::string wWhere;
    // The conditions enter as they come. One on BDCODEMP has to name its table, because R and E
    // both carry that column.
    if (!Trim(prEmp).empty()) wWhere = prEmp;
    if (!Trim(prCol).empty()) wWhere += (wWhere.empty() ? "" : " and ") + prCol;
    CommandText("select R.* from KRH_EMP_TREDUCAOCOL R join VW_EMPRESAS_REF_ATUAL E on (E.BDCODEMP = R.BDCODEMP)" +
                    (wWhere.empty() ? std::string() : " where " + wWhere),
                0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Reducao(int prCodEmp, int prCodCol, int prRef) {
    // Months are compared as 'YYYYMM' text, which sorts like the dates. For 202105, an agreement
    // from 15 April to 10 May 2021 passes, as '202104' is not after and '202105' not before it.
    const std::string wRef = QuotedStr(IntToStr(prRef));
    CommandText("select * from KRH_EMP_TREDUCAOCOL where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
                    IntToStr(prCodCol) +
                    " and (select BDDATA from SP_PARSE_DATE(BDDATAINIREDSAL, 'YYYYMM')) <= " + wRef +
                    " and (select BDDATA from SP_PARSE_DATE(BDDATAFIMREDSAL, 'YYYYMM')) >= " + wRef +
                    " order by BDDATAINIREDSAL",
                0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Reducao(int prCodEmp, const std::string& prCodCol, const std::string& prDataIni) {
    std::string wSQL = "select * from KRH_EMP_TREDUCAOCOL where BDCODEMP = " + IntToStr(prCodEmp);
    // Here the employee is a ready-made condition and not a code; left blank, it gives all
    // agreements of the company starting on that day.
    if (!Trim(prCodCol).empty()) wSQL += " and " + prCodCol;
    wSQL += " and BDDATAINIREDSAL = " + DataMDA(prDataIni) + " order by BDCODEMP, BDCODCOL";
    CommandText(wSQL, 0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Reducao_Data(int prCodEmp, int prCodCol, const std::string& prData) {
    const std::string d = DataMDA(prData);
    // The first day is excluded and the last included: for an agreement from 1 to 30 June, 1 June
    // finds nothing while 2 and 30 June find it. A null end fails the comparison, so open
    // agreements do not appear.
    CommandText("select * from KRH_EMP_TREDUCAOCOL where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
                    IntToStr(prCodCol) + " and BDDATAINIREDSAL < " + d + " and BDDATAFIMREDSAL >= " + d +
                    " order by BDDATAINIREDSAL",
                0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Reducao_EntreDatas(int prCodEmp, int prCodCol, const std::string& prDatIni,
                                                        const std::string& prDatFim) {
    const std::string i = DataMDA(prDatIni), f = DataMDA(prDatFim);
    // Looks for agreements with a boundary inside the period: a start after its first day and up
    // to its last, or an end within it, both days included. One that runs from before the period
    // to after it has no boundary inside and is not returned.
    CommandText("select * from KRH_EMP_TREDUCAOCOL where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
                    IntToStr(prCodCol) + " and ((BDDATAINIREDSAL > " + i + " and BDDATAINIREDSAL <= " + f +
                    ") or (BDDATAFIMREDSAL >= " + i + " and BDDATAFIMREDSAL <= " + f +
                    ")) order by BDDATAINIREDSAL",
                0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Calculo_Sal(const std::string& prCodEmp, const std::string& prCodCol, int prRef) {
    // Uses the month numbers stored in the row. An open agreement counts as ending in 999999, so
    // one started in 202104 without an end is found for 202105.
    std::string wSQL = "select * from KRH_EMP_TREDUCAOCOL where BDREFINIREDSAL <= " + IntToStr(prRef) +
                       " and coalesce(BDREFFIMREDSAL, 999999) >= " + IntToStr(prRef);
    // The employee condition is nested on purpose: without a company condition it is ignored.
    if (!Trim(prCodEmp).empty()) {
        wSQL += " and " + prCodEmp;
        if (!Trim(prCodCol).empty()) wSQL += " and " + prCodCol;
    }
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("SQLReducaoSal2.sql", wSQL);
    CommandText(wSQL, 0);
}

std::string TKRH_EMP_TREDUCAOCOLMGR::GetSQLCalculo(const std::string& prCodEmp, const std::string& prCodCol,
                                                   TDateTime prDataIni, TDateTime prDataFim) {
    const std::string wIni = DataMDA(prDataIni), wFim = DataMDA(prDataFim);
    // The end date also gives the month limit of the monthly data: 31 May 2021 becomes 2021 * 100
    // + 5 = 202105.
    int a, m, d;
    DecodeDate(prDataFim, a, m, d);
    const bool wTemEmp = !Trim(prCodEmp).empty();
    // An employee filter without a company filter is dropped here, for the subqueries and the
    // outer query alike.
    const bool wTemCol = wTemEmp && !Trim(prCodCol).empty();
    // The filters of the subqueries, unqualified as they come.
    std::string wFiltros;
    // Each subquery reads a single table, so the bare column names are clear there; the outer
    // query needs them qualified.
    if (wTemEmp) wFiltros += " and " + prCodEmp;
    if (wTemCol) wFiltros += " and " + prCodCol;

    // ULTDIA and ULTCALC find, per employee, the latest salary date and the latest month up to the
    // end of the period, and CALCDIA and CALC fetch the rows for them. Being outer joins, they
    // keep agreements without such data. The final condition takes agreements that overlap the
    // period: started by its last day and ended on or after its first.
    std::string wSQL =
        "select RED.*, CALCDIA.BDSALBASECOL, CALC.BDHORASDIARIASCOL, CALC.BDHORASMENSAISCOL, COL.BDDATAADMCOL, "
        "COL.BDREFADMCOL from KRH_EMP_TREDUCAOCOL RED "
        "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = RED.BDCODEMP and COL.BDCODCOL = RED.BDCODCOL) "
        "left join (select BDCODEMP, BDCODCOL, max(BDDATACOL) BDDATACOL from KRH_EMP_TCOLCON_CALCDIA where BDDATACOL <= " +
        wFim + wFiltros +
        " group by BDCODEMP, BDCODCOL) ULTDIA on (ULTDIA.BDCODEMP = RED.BDCODEMP and ULTDIA.BDCODCOL = RED.BDCODCOL) "
        // one salary row per agreement: the last one recorded on that date
        "left join KRH_EMP_TCOLCON_CALCDIA CALCDIA on (CALCDIA.BDCODEMP = ULTDIA.BDCODEMP and "
        "CALCDIA.BDCODCOL = ULTDIA.BDCODCOL and CALCDIA.BDDATACOL = ULTDIA.BDDATACOL and CALCDIA.BDSEQCALCDIA = "
        "(select max(S.BDSEQCALCDIA) from KRH_EMP_TCOLCON_CALCDIA S where S.BDCODEMP = ULTDIA.BDCODEMP and "
        "S.BDCODCOL = ULTDIA.BDCODCOL and S.BDDATACOL = ULTDIA.BDDATACOL)) "
        "left join (select BDCODEMP, BDCODCOL, max(BDREFCOL) BDREFCOL from KRHF_EMP_TCOL_CALC where BDREFCOL <= " +
        IntToStr(a * 100 + m) + wFiltros +
        " group by BDCODEMP, BDCODCOL) ULTCALC on (ULTCALC.BDCODEMP = RED.BDCODEMP and ULTCALC.BDCODCOL = RED.BDCODCOL) "
        "left join KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = ULTCALC.BDCODEMP and CALC.BDCODCOL = ULTCALC.BDCODCOL "
        "and CALC.BDREFCOL = ULTCALC.BDREFCOL) "
        "where RED.BDDATAINIREDSAL <= " +
        wFim + " and RED.BDDATAFIMREDSAL >= " + wIni;
    if (wTemEmp) wSQL += " and " + AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "RED.BDCODEMP");
    // A filter through the temporary table only gets "RED." in front, so it must begin with the
    // column name, and the rest of its text stays as it is. Any other condition is put in upper
    // case first, so that BDCODCOL is found and qualified.
    if (wTemCol)
        wSQL += " and " + (EhSelecaoMultipla(prCodCol) ? "RED." + prCodCol
                                                       : QualificaCampoExterno(UpperCase(prCodCol), "BDCODCOL",
                                                                               "RED.BDCODCOL"));
    return wSQL + " order by RED.BDCODEMP, RED.BDCODCOL, RED.BDDATAINIREDSAL";
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Calculo(const std::string& prCodEmp, const std::string& prCodCol,
                                             const TDateTime_QEV* prDataIni, const TDateTime_QEV* prDataFim) {
    // Both dates are read through their pointers without a test, so neither may be null.
    const std::string wSQL = GetSQLCalculo(prCodEmp, prCodCol, prDataIni->GetData(), prDataFim->GetData());
    if (IsProjectDebug()) SalvaTextoArquivoProjeto("SQLReducaoSalarial.sql", wSQL);
    CommandText(wSQL, 0);
    // Set after the statement, so a query that raises an error leaves the flag as it was.
    FExecutouSQLCalc = true;
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_ReducaoSalarial(const std::string& prEmp, const std::string& prCol,
                                                     const std::string& prSind, const std::string& prClasse,
                                                     const std::string& prFuc, const std::string& prCC, bool prAdmMes,
                                                     const std::string& prDataIni, int prTipoCol,
                                                     const std::string& prSalBase, const std::string& prJorMensal) {
    const TDateTime wData = LeDMA(prDataIni);
    // A blank date converts to the zero date without an error, and the month limits below cannot
    // be built from it.
    if (wData.Val <= 0) throw EConvertError("Data não informada.");
    const int wRef = TDateTime_QEV::GetAnoMes(wData);
    // The month of the given date becomes the reference month before the query, as nearly all its
    // tables are views that depend on it.
    SetCompentencia(wRef);
    const std::string wPri = TDateTime_QEV::GetDataPrimeiroDiaBD(wRef);
    const std::string wUlt = TDateTime_QEV::GetDataUltimoDiaBD(wRef);

    // The always-true condition lets each later one simply start with " and ".
    std::string wWhere = "where 1 = 1 ";
    // Tested with exists and not joined, so an employee with several matching rows in
    // KRHF_EMP_TPREPFN still appears once.
    if (!Trim(prCC).empty())
        wWhere += " and exists (select CC.BDCODEMP from KRHF_EMP_TPREPFN CC where CC.BDCODTPCC is not null and "
                  "CC.BDCODEMP = CALCDIA.BDCODEMP and CC.BDCODCOL = CALCDIA.BDCODCOL and " +
                  AnsiReplaceStrEmpresa(prCC, "BDCODTPCC", "CC.BDCODTPCC") +
                  " group by CC.BDCODEMP, CC.BDCODCOL, CC.BDCODCENTRO, CC.BDCODTPCC)";
    // For a date in May 2021, true takes admissions from 1 to 31 May and false those before 1 May.
    // An admission after the month falls in neither group.
    if (prAdmMes)
        wWhere += " and COL.BDDATAADMCOL between " + wPri + " and " + wUlt;
    else
        wWhere += " and COL.BDDATAADMCOL < " + wPri;
    // The text "0" means no filter. Other text is converted to a number first, so 1500,50 is
    // compared as 1500.50.
    if (Trim(prSalBase) != "0") wWhere += " and CALCDIA.BDSALBASECOL = " + NumeroSQL(prSalBase);
    if (Trim(prJorMensal) != "0") wWhere += " and COLCALC.BDHORASMENSAISCOL = " + NumeroSQL(prJorMensal);
    // Pairs each condition with the bare column it mentions and the qualified name to put there,
    // as several joined tables share these columns. A new filter needs only another entry here.
    const std::pair<const std::string*, std::pair<const char*, const char*>> wConds[] = {
        {&prSind, {"BDCODSINTRAB", "COLVINC.BDCODSINTRAB"}}, {&prClasse, {"BDCODCLA", "COLCONVINC.BDCODCLA"}},
        {&prFuc, {"BDCODTFUC", "COLVINCDIA.BDCODTFUC"}},     {&prEmp, {"BDCODEMP", "CALCDIA.BDCODEMP"}},
        {&prCol, {"BDCODCOL", "CALCDIA.BDCODCOL"}}};
    for (const auto& c : wConds)
        if (!Trim(*c.first).empty())
            wWhere += " and " + QualificaCampoExterno(*c.first, c.second.first, c.second.second);
    // Type 1 keeps pay type 0 and type 2 keeps 2, 3 and 4; any other value adds no restriction. A
    // condition on COLCALC also drops employees with no row there, although the join is an outer
    // one.
    if (prTipoCol == 1) wWhere += " and COLCALC.BDTIPOCOL in (0)";
    if (prTipoCol == 2) wWhere += " and COLCALC.BDTIPOCOL in (2,3,4)";
    wWhere += " and COL.BDCONTRCOL = 0 ";

    CommandText(
        "select CALCDIA.BDCODEMP, EMPREF.BDNOMEMP, CALCDIA.BDCODCOL, CALCDIA.BDDATACOL, CALCDIA.BDCODMAS, "
        "CALCDIA.BDSALBASECOL, EMPPAR.BDCALCFCNAFNEMP, COLVINC.BDCODSINTRAB, COLCONVINC.BDCODCLA, "
        "COLVINCDIA.BDCODTFUC, COL.BDDATAADMCOL, COLCAD.BDNOMCOL, COLCALC.BDTIPOCOL, COLCALC.BDHORASMENSAISCOL, "
        "COLCALC.BDHORASSEMANAISCOL, COLCALC.BDHORASDIARIASCOL, FGTS.BDCATEGORIACOL "
        "from VW_KRH_EMP_TCOLCON_CALCDIA CALCDIA "
        "join VW_KRHF_BASE_TEMPPAR EMPPAR on (EMPPAR.BDCODEMP = CALCDIA.BDCODEMP) "
        "join VW_TEMPRESAS_REF_ATUAL EMPREF on (EMPREF.BDCODEMP = CALCDIA.BDCODEMP) "
        "left join VW_KRH_EMP_TCOL_VINC COLVINC on (COLVINC.BDCODEMP = CALCDIA.BDCODEMP and "
        "COLVINC.BDCODCOL = CALCDIA.BDCODCOL) "
        "join VW_KRH_EMP_TCOLCON_VINC COLCONVINC on (COLCONVINC.BDCODEMP = CALCDIA.BDCODEMP and "
        "COLCONVINC.BDCODCOL = CALCDIA.BDCODCOL) "
        "left join VW_KRH_EMP_TCOL_VINCDIA COLVINCDIA on (COLVINCDIA.BDCODEMP = CALCDIA.BDCODEMP and "
        "COLVINCDIA.BDCODCOL = CALCDIA.BDCODCOL) "
        "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CALCDIA.BDCODEMP and COL.BDCODCOL = CALCDIA.BDCODCOL) "
        "left join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = CALCDIA.BDCODEMP and "
        "COLCAD.BDCODCOL = CALCDIA.BDCODCOL) "
        "left join VW_KRHF_EMP_TCOL_CALC COLCALC on (COLCALC.BDCODEMP = CALCDIA.BDCODEMP and "
        "COLCALC.BDCODCOL = CALCDIA.BDCODCOL) "
        "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on (FGTS.BDCODEMP = CALCDIA.BDCODEMP and "
        "FGTS.BDCODCOL = CALCDIA.BDCODCOL) " +
            wWhere + " order by CALCDIA.BDCODEMP, CALCDIA.BDCODCOL",
        0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_RegistroAuxiliar(const std::string& prEmp, const std::string& prCol, int prRef) {
    // The months of the text form 'yyyy-mm-dd' of a date.
    auto Mes = [](const std::string& c) {
        // Takes characters 1 to 4 and 6 to 7 and joins them as a number: '2021-05-31' gives
        // 202105.
        return "cast(substring(cast(" + c + " as varchar(10)) from 1 for 4) || substring(cast(" + c +
               " as varchar(10)) from 6 for 2) as integer)";
    };
    std::string wWhere;
    // Keeps agreements that touch the month: started by its last day and either open or ended on
    // or after its first. With a month of 0 or less, agreements of any date are listed.
    if (prRef > 0)
        AddCondWhere(wWhere, "REDUCAO.BDDATAINIREDSAL <= " + TDateTime_QEV::GetDataUltimoDiaBD(prRef) +
                                 " and (REDUCAO.BDDATAFIMREDSAL is null or REDUCAO.BDDATAFIMREDSAL >= " +
                                 TDateTime_QEV::GetDataPrimeiroDiaBD(prRef) + ")");
    if (!Trim(prEmp).empty()) AddCondWhere(wWhere, AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "REDUCAO.BDCODEMP"));
    if (!Trim(prCol).empty()) AddCondWhere(wWhere, QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "REDUCAO.BDCODCOL"));
    // Any month: the pay type and name in force now.
    SetCompentencia(prRef > 0 ? prRef : 999999);
    // For pay type 2 the salary flag is shown as 'FALSE' whatever is stored, so this column must
    // not be taken as the saved value. An open agreement gets 0 as its end month.
    CommandText(
        "select REDUCAO.BDCODEMP, REDUCAO.BDCODCOL, REDUCAO.BDCODREDSAL, REDUCAO.BDDATAINIREDSAL, "
        "REDUCAO.BDDATAFIMREDSAL, REDUCAO.BDCODMAS, REDUCAO.BDPERCREDSAL, "
        "case when CALC.BDTIPOCOL = 2 then 'FALSE' else REDUCAO.BDREDSAL end BDREDSAL, REDUCAO.BDREDJOR, "
        "REDUCAO.BDMESREDSAL, REDUCAO.BDSEMREDSAL, REDUCAO.BDDIAREDSAL, REDUCAO.BDSALBASEREDUZIDO, "
        "REDUCAO.BDQTDDIASREDSAL, REDUCAO.BDDIASACORDOINI, " +
            Mes("REDUCAO.BDDATAINIREDSAL") + " BDREFINI, case when REDUCAO.BDDATAFIMREDSAL is null then 0 else " +
            Mes("REDUCAO.BDDATAFIMREDSAL") +
            " end BDREFFIM, COL_CAD.BDNOMCOL, MSAL.BDDESCMAS from KRH_EMP_TREDUCAOCOL REDUCAO "
            "left join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = REDUCAO.BDCODEMP and "
            "CALC.BDCODCOL = REDUCAO.BDCODCOL) "
            "left join VW_KRH_EMP_TCOLCON_CAD COL_CAD on (COL_CAD.BDCODEMP = REDUCAO.BDCODEMP and "
            "COL_CAD.BDCODCOL = REDUCAO.BDCODCOL) "
            "left join KRH_BASE_TMOTAUMSAL MSAL on (MSAL.BDCODMAS = REDUCAO.BDCODMAS) " +
            wWhere + " order by REDUCAO.BDCODEMP, REDUCAO.BDCODCOL, REDUCAO.BDDATAINIREDSAL",
        0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Reducao_Estabilidade(int prCodEmp, int prCodCol,
                                                          const std::string& prDataPreviaResc, bool prSoh2021) {
    // Only the lower bound changes with the flag; there is no upper one, so later years are
    // included in both cases.
    const std::string wPrograma = prSoh2021 ? kProgramaMP1045 : kProgramaMP936;
    const std::string wPrevia = Trim(prDataPreviaResc).empty() ? std::string() : DataMDA(prDataPreviaResc);
    // The first two sources are tested by their start but the third by its end, so a situation
    // begun before the programme counts if it ends on or after that date. With both end columns
    // null it is left out.
    CommandText(FontesEstabilidade(prCodEmp, prCodCol, wPrevia, "SIT.BDDATAINISEFIP >= " + wPrograma,
                                   "RED.BDDATAINIREDSAL >= " + wPrograma,
                                   "coalesce(SIT.BDDATAESTAB, SIT.BDDATAFIMSIT) >= " + wPrograma),
                0);
}

void TKRH_EMP_TREDUCAOCOLMGR::Select_Reducao_Estabilidade_Ano(int prCodEmp, int prCodCol, int prAno) {
    const std::string a = IntToStr(prAno);
    // No forecast is passed, so ends stay as stored. All three sources are tested by the year of
    // their start, the third included: a situation running from December 2020 to April 2021
    // belongs to 2020 only.
    CommandText(FontesEstabilidade(prCodEmp, prCodCol, "", "extract(year from SIT.BDDATAINISEFIP) = " + a,
                                   "extract(year from RED.BDDATAINIREDSAL) = " + a,
                                   "extract(year from coalesce(SIT.BDDATAPARTOSIT, SIT.BDDATAINISEFIP)) = " + a),
                0);
}

}  // namespace ondrel
