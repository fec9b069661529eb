/*
 * Reads the dated rows of an employee's function and schedule, and turns them into rest days on a
 * calendar or into a copy that starts a new row. A dated row holds from its date until the next
 * one, which is why several queries look for the latest date not after a given day. The GetSQL
 * functions only build text and the Selects run it on this manager. Texts that read a VW_ view
 * need the competence set beforehand.
 */
#include "people/uRH_COL_VINCDIADBMGR.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "people/uDatasSQL_RH.h"
#include "people/uRH_COLCON_DIADBMGR.h"

namespace ondrel {

using datas_sql::PriDiaSQL;
using datas_sql::UltDiaSQL;

std::string TRH_COL_VINCDIAMGR::GetSQLCadColDiaRH(int prEmp, int prCol, const std::string& prDataCol) {
    std::string sql = "select A.*, TR.BDTIPOREVEZAMENTO, TR.BDDESCRICAO, TR.BDTRABALHA, TR.BDFOLGA, ";
    // A row without a scale start falls back on its own date. TRH_COL_VINCDIA::GetDATAINIESCALA
    // reads the column by this alias, so the two names must stay equal.
    sql += "coalesce(A.BDDATAINICIALESCALA, A.BDDATACOL) as BDDATAINIESCALA, ";
    // Schedule flags from TQHO. The outer join leaves them null when the row's schedule is not
    // found, and the coalesce below turns that into "FALSE".
    const char* flags[] = {"BDFOLGASALTERNADAS", "BDDOMINGOFA", "BDSEGUNDAFA", "BDTERCAFA",
                           "BDQUARTAFA",         "BDQUINTAFA",  "BDSEXTAFA",   "BDSABADOFA"};
    bool primeiro = true;
    for (const char* f : flags) {
        if (!primeiro) sql += ", ";
        primeiro = false;
        sql += std::string("coalesce(TQHO.") + f + ", " + QuotedStr("FALSE") + ") " + f;
    }
    sql += ",  coalesce(TQHO.BDALTERAORDEMFOLGA, 0) BDALTERAORDEMFOLGA ";
    sql += std::string("from ") + "KRH_EMP_TCOL_VINCDIA" + " A ";
    sql += "left outer join KRH_CAD_TIPOREVEZAMENTO TR on (A.BDCODREVEZAMENTO = TR.BDCODREVEZAMENTO) ";
    sql += "left outer join KRH_BASE_TQH TQHO on (A.BDCODPQUA = TQHO.bdcodpqua) and (A.bdcodqh = TQHO.bdcodqh) ";
    // The two names carry no alias, so joining another table that has these columns would make
    // them ambiguous.
    sql += "where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol);
    // Keeps all the history up to the date, not just the row in force; through the order by, the
    // row in force comes last.
    if (!prDataCol.empty()) sql += " and BDDATACOL <= " + QuotedStr(datas_sql::ChecaData(prDataCol));
    sql += " order by BDCODEMP,BDCODCOL,BDDATACOL";
    return sql;
}

void TRH_COL_VINCDIAMGR::SelectCadColDiaRH(int prEmp, int prCol, const std::string& prDataCol) {
    CommandText(GetSQLCadColDiaRH(prEmp, prCol, prDataCol), 0);
}

std::string TRH_COL_VINCDIAMGR::GetSQLCadColDiaRH_(int prEmp, int prCol, const std::string& prDataCol) {
    // Takes year and month out of the date's text: 2024-03-15 gives 202403, the form in which
    // BDREFEMP is compared.
    const std::string mes =
        "substring(COLCON_DIA.BDDATACOL from 1 for 4) || substring(COLCON_DIA.BDDATACOL from 6 for 2)";
    // The function plan and BDCODPQUA come out twice, with opposite preference. If the row has
    // plan 5 and PARTIDA has 7, BDCODPLAFUC is 5 and BDCODPLAFUCVINC is 7; when one side is null,
    // both columns show the other. BDCODPQUA and BDCODPQUAVINC do the same with the company's
    // defaults.
    std::string sql =
        "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, "
        "coalesce(COLCON_DIA.BDCODPLAFUC, PARTIDA.BDCODPLAFUC) BDCODPLAFUC, "
        "COALESCE(COLCON_DIA.BDCODTFUC, PARTIDA.BDCODTFUC) BDCODTFUC, "
        "COLCON_DIA.BDTIPOJORNADA, COLCON_DIA.BDCODQH, COLCON_DIA.BDCONTRCOL, "
        "coalesce(COLCON_DIA.BDCODPQUA, EMP_VINC.BDCODPQUA) BDCODPQUA, "
        "COLCON_DIA.BDREGJORTRAB, COLCON_DIA.BDDESCTPJORNADA, "
        "COALESCE(COLCON_DIA.BDINDHORARIONOT, 0) BDINDHORARIONOT, COALESCE(COLCON_DIA.BDACUMCARGO, 0) BDACUMCARGO, "
        "COLCON_DIA.BDCODCARGOCOMIS, "
        "COALESCE(COLCON_DIA.BDTIPOESCALA,0) BDTIPOESCALA, COALESCE(COLCON_DIA.BDCODREVEZAMENTO, 0) BDCODREVEZAMENTO, "
        "COLCON_DIA.BDDATAINICIALESCALA, "
        "coalesce(PARTIDA.BDCODPLAFUC, COLCON_DIA.BDCODPLAFUC) BDCODPLAFUCVINC, "
        "coalesce(EMP_VINC.BDCODPQUA, COLCON_DIA.BDCODPQUA) BDCODPQUAVINC "
        "from KRH_EMP_TCOL_VINCDIA COLCON_DIA "
        // The company's defaults of the row's month, or of the first later month when the company
        // has none by then (never both: one row per date).
        "left outer join KRHF_BASE_TEMPVINC EMP_VINC on EMP_VINC.BDCODEMP = COLCON_DIA.BDCODEMP and "
        "(EMP_VINC.BDREFEMP = (select max(BDREFEMP) from TEMPRESAS_REF where BDCODEMP = EMP_VINC.BDCODEMP and "
        "BDREFEMP <= " + mes + ") or "
        "(not exists (select BDREFEMP from TEMPRESAS_REF where BDCODEMP = EMP_VINC.BDCODEMP and BDREFEMP <= " + mes +
        ") and EMP_VINC.BDREFEMP = (select min(BDREFEMP) from TEMPRESAS_REF where BDCODEMP = EMP_VINC.BDCODEMP and "
        "BDREFEMP > " + mes + "))) "
        "left outer join KRH_EMP_TCOLCON_PARTIDA PARTIDA on PARTIDA.BDCODEMP = COLCON_DIA.BDCODEMP and "
        "PARTIDA.BDCODCOL = COLCON_DIA.BDCODCOL "
        "where COLCON_DIA.BDCODEMP = " + IntToStr(prEmp) + " and COLCON_DIA.BDCODCOL = " + IntToStr(prCol);
    // Compares with a single date, where GetSQLCadColDiaRH keeps everything up to it. An empty
    // prDataCol returns the whole history.
    if (!prDataCol.empty())
        sql += std::string(" and COLCON_DIA.BDDATACOL = ") + " (select max(dia.BDDATACOL) from " +
               " KRH_EMP_TCOLCON_DIA dia " + " where dia.BDDATACOL <= " + QuotedStr(datas_sql::ChecaData(prDataCol)) +
               " and " + " dia.bdcodemp = colcon_dia.bdcodemp and " + " dia.bdcodcol = colcon_dia.bdcodcol) ";
    sql += " order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL ";
    return sql;
}

void TRH_COL_VINCDIAMGR::SelectCadColDiaRH_(int prEmp, int prCol, const std::string& prDataCol) {
    CommandText(GetSQLCadColDiaRH_(prEmp, prCol, prDataCol), 0);
}

std::string TRH_COL_VINCDIAMGR::GetSQLCalculoIndividual(int prEmp, int prCol) {
    // The view gets its month from the competence, so whoever runs this text directly must set it
    // as Select_CalculoIndividual does. The outer join keeps a row whose function is not
    // registered, with BDDESCTFUC null.
    return "select X.BDCODEMP,X.BDCODCOL,X.BDDATACOL,X.BDCODPLAFUC,X.BDCODTFUC,X.BDCODPQUA,X.BDCODQH,Y.BDDESCTFUC "
           "from VW_KRH_EMP_TCOL_VINCDIA X left outer join KRH_FUNCOES_TFUC Y on (X.BDCODPLAFUC = Y.BDCODPLAFUC and "
           "X.BDCODTFUC = Y.BDCODTFUC) where X.BDCODEMP = " +
           IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol);
}

void TRH_COL_VINCDIAMGR::Select_CalculoIndividual(int prEmp, int prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText(GetSQLCalculoIndividual(prEmp, prCol), 0);
}

// ------------------------------------------------------------------ rest days

std::string TRH_COL_VINCDIAMGR::GetSQLDiasDescansoMes(int prEmp, int prCol, int prRef) {
    // Gives one result per row and weekday of rest, a schedule day with BDCODQHH null being taken
    // as rest. The tables are joined by equality, so a row that begins in the month but whose
    // schedule has no such day does not appear, and the result can be empty although a change
    // exists.
    return "select distinct X.BDDATACOL, X.BDCODPLAFUC, X.BDCODTFUC, X.BDCODQH, X.BDCODPQUA, Y.BDDIASEMQH from "
           "KRH_EMP_TCOL_VINCDIA X, KRH_BASE_TQH_DIAS Y where X.BDCODPQUA = Y.BDCODPQUA and X.BDCODQH = Y.BDCODQH "
           "and Y.BDCODQHH is null and (X.BDDATACOL >= " +
           PriDiaSQL(prRef) + " and X.bddatacol <= " + UltDiaSQL(prRef) + ") " + "and X.BDCODEMP = " +
           IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol);
}

std::string TRH_COL_VINCDIAMGR::GetSQLDiasDescansoVisao(int prEmp, int prCol) {
    // Same columns and rest-day test as GetSQLDiasDescansoMes, but over the view, so the
    // competence replaces the date range.
    return "select X.BDDATACOL, X.BDCODPLAFUC, X.BDCODTFUC, X.BDCODQH, X.BDCODPQUA, Y.BDDIASEMQH from "
           "VW_KRH_EMP_TCOL_VINCDIA X, KRH_BASE_TQH_DIAS Y where X.BDCODPQUA = Y.BDCODPQUA and X.BDCODQH = Y.BDCODQH "
           "and Y.BDCODQHH is null and X.BDCODEMP = " +
           IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol);
}

std::string TRH_COL_VINCDIAMGR::GetSQLDiasDescansoVigentes(int prEmp, int prCol, int prRef) {
    const std::string pri = PriDiaSQL(prRef);
    // The lower bound is the latest row dated up to the first of the month, or the first itself
    // when there is none. For March, with rows on 10 January, 20 February and 15 March, the bound
    // is 20 February and the last two rows return. The outer join keeps a change whose schedule
    // has no rest day, with BDDIASEMQH null, so that it can end the rest days of the row before
    // it.
    return "select X.BDDATACOL, Y.BDDIASEMQH from KRH_EMP_TCOL_VINCDIA X "
           "left outer join KRH_BASE_TQH_DIAS Y on (Y.BDCODPQUA = X.BDCODPQUA and Y.BDCODQH = X.BDCODQH and "
           "Y.BDCODQHH is null) where X.BDCODEMP = " +
           IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol) + " and X.BDDATACOL <= " + UltDiaSQL(prRef) +
           " and X.BDDATACOL >= coalesce((select max(Z.BDDATACOL) from KRH_EMP_TCOL_VINCDIA Z where Z.BDCODEMP = "
           "X.BDCODEMP and Z.BDCODCOL = X.BDCODCOL and Z.BDDATACOL <= " +
           pri + "), " + pri + ") order by X.BDDATACOL";
}

void TRH_COL_VINCDIAMGR::SetDiasDeDescanso(int prEmp, int prCol, int prRef, TDatas& prDatas) {
    // The manager shows the rows that begin in the month, or the row of the month from the view.
    CommandText(GetSQLDiasDescansoMes(prEmp, prCol, prRef), 0);
    // This result stays open for the caller; the marking of days further down does not read it.
    if (IsEmpty()) {
        SetCompentencia(prRef);
        CommandText(GetSQLDiasDescansoVisao(prEmp, prCol), 0);
    }
    // Each day takes the rest days of the row in force on it: the row of the month's start until
    // the first change of the month, then each change from its date on.
    std::map<double, std::set<int>> descansos;   // date of the row -> weekdays of rest (1 Sunday)
    {
        // Uses a manager of its own, so that the rows just selected on this one are not replaced.
        TSQLMGRDoPool vigentes;
        vigentes->CommandText(GetSQLDiasDescansoVigentes(prEmp, prCol, prRef), 0);
        for (vigentes->First(); !vigentes->Eof(); vigentes->Next()) {
            // The entry is created even when the weekday is null: an empty set means a row in
            // force without rest days. The time of day is cut off so that the key compares with
            // whole days.
            std::set<int>& dias = descansos[std::floor(vigentes->FieldByName("BDDATACOL").AsDateTime().Val)];
            // The column counts weekdays from 0 and DayOfWeek from 1, so a stored 0 becomes 1,
            // Sunday, and 6 becomes 7, Saturday.
            if (!vigentes->FieldByName("BDDIASEMQH").IsNull()) dias.insert(vigentes->FieldByName("BDDIASEMQH").AsInteger() + 1);
        }
    }
    if (descansos.empty()) return;
    const TDateTime pri = TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef);
    const TDateTime ult = TDateTime_QEV::GetDataUltimoDia(nullptr, prRef);
    for (double d = pri.Val; d <= ult.Val; d += 1) {
        // Finds the first row dated after d; the one before it is in force on d. With rows on the
        // 1st and the 15th, day 14 finds the 15th and steps back to the 1st, while day 15 finds
        // the end and steps back to the 15th.
        auto it = descansos.upper_bound(d);
        if (it == descansos.begin()) continue;   // no row in force yet
        --it;
        if (!it->second.count(DayOfWeek(TDateTime(d)))) continue;
        // A date already in the list keeps its caption, text and colours and gets only the
        // rest-day image and Fixo, so no second entry is added for it.
        if (TData* item = prDatas.Find(TDateTime(d))) {
            item->ImageIndex = 4;
            item->Fixo = true;
            continue;
        }
        TData& novo = prDatas.Add(TDateTime(d));
        novo.Caption = "";
        novo.ShowCaption = false;
        novo.Texto = "";
        novo.FonteNegrito = true;
        novo.CorFonte = clBlue;
        novo.Cor = clWindow;
        // Must match the image and Fixo given above to an existing date, or rest days would look
        // different depending on what the list held before.
        novo.ImageIndex = 4;
        novo.Fixo = true;
    }
}

// ------------------------------------------------------------------ latest row

std::string TRH_COL_VINCDIAMGR::GetSQLPartida(int prEmp, int prCol) {
    // Shapes the contract's starting data like a dated row, so that it can be copied as one: the
    // admission date becomes BDDATACOL and BDREGJORTRAB is fixed at 1. A missing function plan or
    // BDCODPQUA comes from the company's views; the function and the schedule have no such default
    // and may be null.
    return "select COLP.BDCODEMP, COLP.BDCODCOL, COL.BDDATAADMCOL BDDATACOL, COALESCE(COLP.BDCODPLAFUC, "
           "EMPV.BDCODPLAFUC) BDCODPLAFUC, COLP.BDCODTFUC, COLP.BDCODQH, COLP.BDCONTRCOL, COALESCE(COLP.BDCODPQUA, "
           "EMPFV.BDCODPQUA) BDCODPQUA, 1 BDREGJORTRAB from KRH_EMP_TCOLCON_PARTIDA COLP left outer join "
           "VW_KRH_BASE_TEMPVINC EMPV on (EMPV.BDCODEMP = COLP.BDCODEMP) left outer join VW_KRHF_BASE_TEMPVINC EMPFV "
           "on (EMPFV.BDCODEMP = COLP.BDCODEMP) left outer join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = COLP.BDCODEMP "
           "and COL.BDCODCOL = COLP.BDCODCOL) where COLP.BDCODEMP = " +
           IntToStr(prEmp) + " and COLP.BDCODCOL = " + IntToStr(prCol);
}

void TRH_COL_VINCDIAMGR::GetUltimoRegistro_KalvoSocial(int prEmp, int prCol, int prRef) {
    CheckAbreDataSetInicial();
    // The search runs on a second manager, destroyed on return, because this one is the target
    // that receives the copy.
    std::unique_ptr<TRH_COL_VINCDIAMGR> ultimo(CreateMgr(nullptr, false));
    ultimo->CommandText(TRH_COLCON_DIAMGR::GetSQLUltimoRegistro(kTabela, prEmp, prCol, prRef), 0);
    // Without a dated row the starting data is used; the competence goes first because
    // GetSQLPartida reads the company's views.
    if (ultimo->IsEmpty()) {
        ultimo->SetCompentencia(prRef);
        ultimo->CommandText(GetSQLPartida(prEmp, prCol), 0);
    }
    // When neither source has a row, nothing is added and the caller is not told.
    if (!ultimo->IsEmpty()) familia_rh::AcrescentaCopiaRegistro(this, ultimo.get());
}

}  // namespace ondrel
