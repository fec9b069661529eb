/*
 * Reads and writes the work days of intermittent convocations, each day tied to a schedule whose
 * entry and exit times come from the hours table. One method writes a run of days by script; the
 * others build selects that leave their rows open in the manager. The calculation's select also
 * brings the schedule set on the convocation itself, and two grid selects turn a day's intervals
 * into columns. The second of these fills an in-memory grid row by row, adding hours for each day
 * and a totals row.
 */
#include "people/uKRH_EMP_TINTERMITENTE_QHDIASDBMGR.h"

#include <memory>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"

namespace ondrel {

namespace {

// The company condition (as the alias CONT) and, only with it, the employee condition: the
// multi-selection fragment goes in unchanged behind "CONT.".
std::string CondicoesQHDiasInterm(const std::string& prEmp, const std::string& prCol) {
    std::string s;
    // Without a company the employee condition is dropped too. The result opens with " and ", so
    // it can only follow an existing where.
    if (Trim(prEmp).empty()) return s;
    s += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "CONT.BDCODEMP");
    if (!Trim(prCol).empty()) {
        // The search uses an upper-cased copy, but the fragment is appended in its own case. As
        // "CONT." is glued to its front, it must begin with the field name.
        if (UpperCase(prCol).find("TEMP_FILTRO_COLCON_REL") == std::string::npos)
            s += " and " + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "CONT.BDCODCOL");
        else
            s += " and CONT." + prCol;
    }
    return s;
}

// "HH:MM" of a time field; "" when null.
std::string HoraGradeQHDiasInterm(TField& prCampo) {
    if (prCampo.IsNull()) return "";
    // 08:30:00 is cut to its first five characters, 08:30.
    return Copy(FormatDateTime("hh:nn:ss", prCampo.AsDateTime()), 1, 5);
}

}  // namespace

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::PrepareGravacao() {
    // Fetches no row but gives the dataset the table's fields.
    CommandText(Format("select first 0 * from %s", {FTableNamePhysicist}), 0);
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::IncluiHorarioPeriodo(int prEmp, int prCol, int prContrato, int prCodQHH,
                                                           TDateTime prDataIni, TDateTime prDataFim) {
    // A missing start or end writes nothing and raises nothing.
    if (DateOf(prDataIni).Val <= 0 || DateOf(prDataFim).Val <= 0) return;
    std::vector<std::string> wScript;
    // The start date itself is not written: from the 10th to the 12th, the days 11 and 12 are, and
    // with equal dates none is. The matching clause makes a repeated call replace the schedule of
    // a day already there, not add a second row.
    for (TDateTime d = IncDay(DateOf(prDataIni), 1); d.Val <= DateOf(prDataFim).Val; d = IncDay(d, 1))
        wScript.push_back("update or insert into KRH_EMP_TINTERMITENTE_QHDIAS(BDCODEMP,BDCODCOL,BDCODCONTTI,BDDATADTI,"
                          "BDCODQHH) values (" +
                          IntToStr(prEmp) + "," + IntToStr(prCol) + "," + IntToStr(prContrato) + "," +
                          GetDBDataQuoted(d) + "," + IntToStr(prCodQHH) + ") " +
                          "matching(BDCODEMP,BDCODCOL,BDCODCONTTI,BDDATADTI);");
    if (wScript.empty()) return;
    // The script carries its own commit, so the days are stored by the time the call returns.
    wScript.push_back("COMMIT WORK;");
    // The script reports failure as a text, not an exception; it is raised here so that the caller
    // can't take unsaved days for saved ones.
    const std::string wErro = Executa_Script(wScript, DataModuleName());
    if (!wErro.empty()) throw Exception("Erro ao gravar os dias de trabalho da convocação intermitente: " + wErro);
}

std::string TKRH_EMP_TINTERMITENTE_QHDIASMGR::GetSQLCalculo(const std::string& prEmp, const std::string& prCol,
                                                           TDateTime prDataIni, TDateTime prDataFim,
                                                           int prCodContrato) {
    // Two periods overlap when each starts no later than the other ends: for 01/03 to 31/03, a
    // convocation from 25/02 to 03/03 is taken. The test is on the convocation, so its work days
    // outside the range come along as well.
    const std::string wPeriodo = " and CONT.BDDATAINISERVTI <= " + SQLLiteral(Variant(DateOf(prDataFim))) +
                                 " and CONT.BDDATAFIMSERVTI >= " + SQLLiteral(Variant(DateOf(prDataIni)));
    const std::string wCond = CondicoesQHDiasInterm(prEmp, prCol);
    const std::string wContrato = prCodContrato != 0 ? " and CONT.BDCODCONTTI = " + IntToStr(prCodContrato) : "";
    // The first half gives one row for each work day and interval, the second one for each
    // interval of the convocation's own schedule, with a null day. A convocation with both appears
    // in both. The halves must keep the same columns in the same order, hence the cast of null to
    // a date. Both accept only status 2, and the inner joins leave out schedules without
    // intervals.
    return "select DIAS.BDCODEMP, DIAS.BDCODCOL, DIAS.BDCODCONTTI, DIAS.BDDATADTI, DIAS.BDCODQHH, HORA.BDCODQHHS, "
           "HORA.BDQHHSENT, HORA.BDQHHSSAI from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TINTERMITENTE_ACEI ACEITE on "
           "(ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = "
           "CONT.BDCODCONTTI) join KRH_EMP_TINTERMITENTE_QHDIAS DIAS on (DIAS.BDCODEMP = CONT.BDCODEMP and "
           "DIAS.BDCODCOL = CONT.BDCODCOL and DIAS.BDCODCONTTI = CONT.BDCODCONTTI) join KRH_BASE_TQH_HORAS HORA on "
           "(HORA.BDCODQHH = DIAS.BDCODQHH) where COALESCE(ACEITE.BDSTATUSACEITETI, 0) = " +
           std::string("2") + wPeriodo + wCond + wContrato + " union all " +
           "select CONT.BDCODEMP, CONT.BDCODCOL, CONT.BDCODCONTTI, CAST(null AS DATE) BDDATADTI, CONT.BDCODQHH, "
           "HORA.BDCODQHHS, HORA.BDQHHSENT, HORA.BDQHHSSAI " +
           "from " + "KRH_EMP_TINTERMITENTE" + " CONT " + "join " + "KRH_EMP_TINTERMITENTE_ACEI" +
           " ACEITE on (ACEITE.BDCODEMP = CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = "
           "CONT.BDCODCONTTI) " +
           "join " + "KRH_BASE_TQH_HORAS" + " HORA on (HORA.BDCODQHH = CONT.BDCODQHH) " +
           "where COALESCE(ACEITE.BDSTATUSACEITETI, 0) = " + "2" + wPeriodo + wCond + wContrato;
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol,
                                                      TDateTime prDataIni, TDateTime prDataFim, int prCodContrato) {
    // The union carries no order of its own; the rows' order comes from the index set below.
    CommandText(GetSQLCalculo(prEmp, prCol, prDataIni, prDataFim, prCodContrato), 0);
    // The readers walk a convocation's rows from the first one found, in day and interval order.
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDCODCONTTI;BDDATADTI;BDCODQHHS");
    First();
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_Consulta(int prEmp, int prCol, int prContrato) {
    // The convocation is inner joined, so days without one don't show; a day whose schedule is not
    // registered still does, with a null description.
    CommandText("select DIAS.*, CONTRATO.BDDESCCONTRATOTI, QH.BDDESQHH from KRH_EMP_TINTERMITENTE_QHDIAS DIAS join "
                "KRH_EMP_TINTERMITENTE CONTRATO on (CONTRATO.BDCODEMP = DIAS.BDCODEMP and CONTRATO.BDCODCOL = "
                "DIAS.BDCODCOL and CONTRATO.BDCODCONTTI = DIAS.BDCODCONTTI) left outer join KRH_BASE_TQH_HORARIO QH "
                "on (QH.BDCODQHH = DIAS.BDCODQHH) where DIAS.BDCODEMP = " +
                    IntToStr(prEmp) + " and DIAS.BDCODCOL = " + IntToStr(prCol) +
                    " and DIAS.BDCODCONTTI = " + IntToStr(prContrato),
                0);
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_Edit(int prEmp, int prCol, int prContrato, TDateTime prData) {
    std::string s = "select * from KRH_EMP_TINTERMITENTE_QHDIAS where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODCONTTI = " + IntToStr(prContrato);
    // A zero date brings all the days of the convocation.
    if (DateOf(prData).Val > 0) s += " and BDDATADTI = " + GetDBDataQuoted(DateOf(prData));
    CommandText(s, 0);
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_Envi_KalvoSocial(int prEmp, int prCol, int prContrato) {
    CommandText(Format("select * from %s where BDCODEMP = %d and BDCODCOL = %d and BDCODCONTTI = %d",
                       {FTableNamePhysicist, prEmp, prCol, prContrato}),
                0);
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_ConsultaGridLanc(int prEmp, int prCol, int prContrato) {
    std::string s = "select BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH, BDDESQHH, ";
    // Each interval becomes a pair of columns: 08:00-12:00 and 13:00-17:00 fill pairs 1 and 2 and
    // leave 3 and 4 null. The row number follows the entry time within the day and schedule, and
    // max picks the single row holding that number. Intervals beyond the fourth have no column.
    // The last pair takes no comma because the from follows it.
    for (int i = 1; i <= 4; ++i)
        s += Format("max(case when RN = %d then BDQHHSENT end) as BDQHHSENT%d, max(case when RN = %d then BDQHHSSAI "
                    "end) as BDQHHSSAI%d%s ",
                    {i, i, i, i, std::string(i < 4 ? "," : "")});
    s += Format(
        "from (select TQH.BDCODEMP, TQH.BDCODCOL, TQH.BDCODCONTTI, TQH.BDDATADTI, TQH.BDCODQHH, QHH.BDDESQHH, "
        "QHHORAS.BDQHHSENT, QHHORAS.BDQHHSSAI, row_number() over(partition by TQH.BDCODEMP, TQH.BDCODCOL, "
        "TQH.BDCODCONTTI, TQH.BDDATADTI, TQH.BDCODQHH order by QHHORAS.BDQHHSENT) as RN from "
        "KRH_EMP_TINTERMITENTE_QHDIAS TQH left join KRH_BASE_TQH_HORARIO QHH on QHH.BDCODQHH = TQH.BDCODQHH left join "
        "KRH_BASE_TQH_HORAS QHHORAS on QHHORAS.BDCODQHH = QHH.BDCODQHH where TQH.BDCODEMP = %d and TQH.BDCODCOL = %d "
        "and TQH.BDCODCONTTI = %d) X group by BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI, BDCODQHH, BDDESQHH order by "
        "BDDATADTI, BDCODQHH",
        {prEmp, prCol, prContrato});
    CommandText(s, 0);
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_ConsultaGridLancamentos(int prEmp, int prCol, int prContrato,
                                                                     bool prHoraNoturna) {
    const std::string wChave = " where X.BDCODEMP = " + IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol) +
                               " and X.BDCODCONTTI = " + IntToStr(prContrato);
    // The source rows are read through a second manager, because this one's dataset becomes the
    // grid.
    std::unique_ptr<TKRH_EMP_TINTERMITENTE_QHDIASMGR> wTemp(CreateMgr(nullptr, false, false));
    // 1. The widest schedule of the convocation.
    wTemp->CommandText("select Max(W.BDTOTAIS) BDTOT from ( select count(*) BDTOTAIS from "
                       "KRH_EMP_TINTERMITENTE_QHDIAS X join KRH_BASE_TQH_HORAS Y on (Y.BDCODQHH = X.BDCODQHH)" +
                           wChave + " " + "group by X.BDCODQHH, X.BDDATADTI" + ") W ",
                       0);
    // Intervals are counted by day and schedule and the largest count sets the number of column
    // pairs: a day with two intervals and another with three give 3.
    const int n = wTemp->FieldByName("BDTOT").AsInteger();
    // 2. Every day with its intervals.
    wTemp->CommandText(
        "select TQH.BDCODEMP, TQH.BDCODCOL, TQH.BDCODCONTTI, 0 BDTAG, TQH.BDDATADTI, TQH.BDCODQHH, QHH.BDDESQHH, "
        "QHHORAS.BDQHHSENT, QHHORAS.BDQHHSSAI from KRH_EMP_TINTERMITENTE_QHDIAS TQH left outer join "
        "KRH_BASE_TQH_HORARIO QHH ON (QHH.BDCODQHH = TQH.BDCODQHH) left outer join KRH_BASE_TQH_HORAS QHHORAS on "
        "(QHHORAS.BDCODQHH = QHH.BDCODQHH) where TQH.BDCODEMP = " +
            IntToStr(prEmp) + " and TQH.BDCODCOL = " + IntToStr(prCol) + " and TQH.BDCODCONTTI = " +
            IntToStr(prContrato) + " " + "order by TQH.BDDATADTI, TQH.BDCODQHH ",
        0);
    // 3. The grid, empty, with its columns.
    std::string s = "select first 0 CAST(NULL AS INTEGER) BDCODEMP, CAST(NULL AS INTEGER) BDCODCOL, CAST(NULL as "
                    "INTEGER) BDCODCONTTI, CAST(NULL AS INTEGER) BDTAG, CAST(NULL AS DATE) BDDATADTI, CAST(NULL AS "
                    "INTEGER) BDCODQHH";
    // The names end in the interval's number, from 1, and the filling loop rebuilds them the same
    // way.
    for (int i = 1; i <= n; ++i)
        s += ", CAST(NULL AS TIME) BDQHHSENT" + IntToStr(i) + ",CAST(NULL AS TIME) BDQHHSSAI" + IntToStr(i);
    s += ", CAST(NULL AS varchar(5)) BDQTDHORAS ";
    // The table only completes the select's syntax; first 0 keeps its rows out, and the columns
    // are typed by the casts.
    s += " from " + std::string("KRH_EMP_TINTERMITENTE_QHDIAS");
    CommandText(s, 0);

    // 4. One grid row per day; the day's pairs feed its hours.
    std::vector<std::string> wTotais, wPares;
    bool wAberta = false;
    int wIntervalo = 0;
    TDateTime wDia;
    // Completes the row being built: its hours are known only once all its intervals have been
    // read. With no open row it does nothing, so the first day can call it too.
    auto Fecha = [&] {
        if (!wAberta) return;
        const std::string h = TTime_QEV::SomaHorasIntervalo(wPares, prHoraNoturna);
        FieldByName("BDQTDHORAS").SetAsString(h);
        wTotais.push_back(h);
        Post();
        wAberta = false;
    };
    for (wTemp->First(); !wTemp->Eof(); wTemp->Next()) {
        const TDateTime d = DateOf(wTemp->FieldByName("BDDATADTI").AsDateTime());
        // The query's order keeps a day's rows together, so a change of date marks a new grid row.
        // The open flag covers the first row, when there is no earlier day to compare with.
        if (!wAberta || d.Val != wDia.Val) {
            Fecha();
            Append();
            wAberta = true;
            wDia = d;
            wIntervalo = 1;
            wPares.clear();
            FieldByName("BDCODEMP").SetAsInteger(prEmp);
            FieldByName("BDCODCOL").SetAsInteger(prCol);
            FieldByName("BDCODCONTTI").SetAsInteger(prContrato);
            FieldByName("BDTAG").SetAsInteger(0);
            FieldByName("BDDATADTI").SetAsDateTime(d);
            FieldByName("BDCODQHH").SetValue(wTemp->FieldByName("BDCODQHH").AsVariant());
        } else {
            ++wIntervalo;
        }
        TField& e = wTemp->FieldByName("BDQHHSENT");
        TField& x = wTemp->FieldByName("BDQHHSSAI");
        const std::string ne = "BDQHHSENT" + IntToStr(wIntervalo), nx = "BDQHHSSAI" + IntToStr(wIntervalo);
        // Columns are counted by day and schedule but filled by day, so a day with two schedules
        // can run past the last pair. Such times get no column, yet still enter the day's hours
        // below.
        if (TemCampo(ne)) FieldByName(ne).SetValue(e.AsVariant());
        if (TemCampo(nx)) FieldByName(nx).SetValue(x.AsVariant());
        // A day whose schedule has no intervals comes with both times null and adds no pair. When
        // only one is null, both are still pushed, the missing one as an empty text, so that
        // entries and exits keep alternating.
        if (!e.IsNull() || !x.IsNull()) {
            wPares.push_back(HoraGradeQHDiasInterm(e));
            wPares.push_back(HoraGradeQHDiasInterm(x));
        }
    }
    // 5. The last day, then the totals row.
    Fecha();
    // The totals row exists only if at least one day was closed. Its BDTAG of 99 sets it apart
    // from the day rows, which carry 0, and its date and schedule stay null.
    if (!wTotais.empty()) {
        Append();
        FieldByName("BDCODEMP").SetAsInteger(prEmp);
        FieldByName("BDCODCOL").SetAsInteger(prCol);
        FieldByName("BDCODCONTTI").SetAsInteger(prContrato);
        FieldByName("BDTAG").SetAsInteger(99);
        FieldByName("BDQTDHORAS").SetAsString(TTime_QEV::SomaHoras(wTotais));
        Post();
    }
    // The appends leave the cursor on the last row, so the reader is put back at the first day.
    First();
}

}  // namespace ondrel
