/*
 * Answers questions about single days for the vacation rules and keeps what it has read in maps,
 * so that a repeated question costs no query. Each public method first makes sure its facts are
 * loaded, through Mes, CarregaFixos, CarregaVinculos or CarregaDescansoSelecao, and then looks the
 * day up. In selection mode the rest days and union links are loaded for all the companies of the
 * filter together; otherwise they are loaded per employee. Nothing is dropped during the object's
 * life, so later changes in the database are not seen by it.
 */
#include "vacations/uCalendarioFerias.h"

#include <algorithm>
#include <memory>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {
// Day first, as in the BDDIAMESFES columns it is compared with: 25 December gives 2512 and 1 May
// gives 105.
int DiaMesCalendario(TDateTime prData) { return DayOf(prData) * 100 + MonthOf(prData); }
int AnoMesCalendario(TDateTime prData) { return YearOf(prData) * 100 + MonthOf(prData); }
}  // namespace

TCalendarioFerias::TCalendarioFerias(TComponent* prOwner, bool prSelecao, const std::string& prFiltroEmpresa)
    : FOwner(prOwner), FSelecao(prSelecao), FFiltroEmpresa(prFiltroEmpresa) {}

namespace {
// The selection's company condition on a column, or a condition that holds for every row.
std::string FiltroCalendario(const std::string& prFiltro, const std::string& prCampo) {
    // The callers put this text right after "where", some with " and " behind it, so it can never
    // be empty.
    return Trim(prFiltro).empty() ? std::string("1 = 1") : QualificaCampoExterno(prFiltro, "BDCODEMP", prCampo);
}
}  // namespace

// Returns a reference into FDescanso; later insertions into a std::map leave it valid.
const TCalendarioFerias::TDescanso& TCalendarioFerias::Descanso(int prCodEmp, int prCodCol, int prRef) {
    const auto chave = std::make_tuple(prCodEmp, prCodCol, prRef);
    auto it = FDescanso.find(chave);
    if (it != FDescanso.end()) return it->second;
    // The first question about a month loads that month for the whole selection, so the employee
    // has to be looked up again afterwards.
    if (FSelecao && !FMesesSelecao.count(prRef)) {
        CarregaDescansoSelecao(prRef);
        it = FDescanso.find(chave);
        // An employee the selection's query did not return has no time table that month.
        if (it != FDescanso.end()) return it->second;
        // The new entry keeps SemQuadro true and no days, and being stored it answers the next
        // question directly.
        return FDescanso[chave];
    }
    if (FSelecao) return FDescanso[chave];
    TDescanso d;
    d.Dias = TRH_COLCONMGR::GetDiasDeDescanco(FOwner, prCodEmp, prCodCol, prRef, d.SemQuadro);
    return FDescanso[chave] = std::move(d);
}

// The same facts as TRH_COLCONMGR::GetDiasDeDescanco for every employee of the selection's
// companies: the company's schedule plan of the month, the employee's latest daily schedule that
// runs in the month and its weekly-rest weekdays.
void TCalendarioFerias::CarregaDescansoSelecao(int prRef) {
    // Marked whatever the query returns, so a month without rows is not read again.
    FMesesSelecao.insert(prRef);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(FOwner));
    q->SetCompentencia(prRef);
    const TReferencia_QEV ref(nullptr, prRef);
    // One row comes per rest weekday of each schedule. The outer joins keep an employee without
    // time table or rest days, and the descending BDDATACOL puts the latest schedule first, on
    // which the loop below relies.
    q->CommandText("select V.BDCODEMP, V.BDCODCOL, V.BDDATACOL, V.BDCODQH, EV.BDCODPQUA, D.BDDIASEMQH from "
                   "VW_TCOLCON_VINCDIA V left outer join VW_KRHF_BASE_TEMPVINC EV on (EV.BDCODEMP = V.BDCODEMP) "
                   "left outer join KRH_BASE_TQH_DIAS D on (D.BDCODPQUA = EV.BDCODPQUA and D.BDCODQH = V.BDCODQH "
                   "and D.BDTIPODSR = 1) where " +
                       FiltroCalendario(FFiltroEmpresa, "V.BDCODEMP") + " and V.BDDATACOL <= " +
                       QuotedStr(ref.GetUltDiaToStr(MMDDYYYY_SEP)) +
                       " and (V.BDDATAFIMCOL is null or V.BDDATAFIMCOL >= " +
                       QuotedStr(ref.GetPriDiaToStr(MMDDYYYY_SEP)) +
                       ") order by V.BDCODEMP, V.BDCODCOL, V.BDDATACOL desc, D.BDDIASEMQH",
                   0);
    int emp = -1, col = -1;
    double data = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int e = q->FN("BDCODEMP").AsInteger(), c = q->FN("BDCODCOL").AsInteger();
        const double dt = q->FN("BDDATACOL").AsDateTime().Val;
        TDescanso& d = FDescanso[std::make_tuple(e, c, prRef)];
        // The first row of an employee fixes the schedule date. With schedules of 10/06 and 02/01,
        // the rows of 10/06 come first and each adds its weekday; those of 02/01 differ in date
        // and are skipped.
        if (e != emp || c != col) {
            emp = e;
            col = c;
            data = dt;
            d.SemQuadro = q->FN("BDCODQH").AsInteger() == 0 || q->FN("BDCODPQUA").AsInteger() == 0;
        } else if (dt != data) {
            continue;   // an earlier schedule of the same employee
        }
        // The weekday is null when the outer join found no rest day for the schedule.
        if (!d.SemQuadro && !q->FN("BDDIASEMQH").IsNull()) d.Dias.push_back(q->FN("BDDIASEMQH").AsInteger());
    }
}

const TCalendarioFerias::TFeriadosMes& TCalendarioFerias::Mes(int prRef) {
    auto it = FMeses.find(prRef);
    if (it != FMeses.end()) return it->second;
    // The entry is made before reading, so a month without holidays stays as two empty sets and is
    // not asked again.
    TFeriadosMes& m = FMeses[prRef];
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(FOwner));
    q->CommandText("select BDDATAFER, BDCODSINTRAB, BDCODCID, BDCODUF, BDFERIBANC from SP_TFERIADOS(" +
                       IntToStr(prRef) + ", " + IntToStr(prRef) + ")",
                   0);
    for (q->First(); !q->Eof(); q->Next()) {
        const int dia = DayOf(q->FN("BDDATAFER").AsDateTime());
        // Only a holiday with no union, city or state counts for every company. The bank mark is
        // tested apart from this, so a day may be in both sets or in neither.
        if (q->FN("BDCODSINTRAB").AsInteger() == 0 && q->FN("BDCODCID").AsInteger() == 0 &&
            q->FN("BDCODUF").AsInteger() == 0)
            m.Nacionais.insert(dia);
        if (UpperCase(Trim(q->FN("BDFERIBANC").AsString())) == "TRUE") m.Bancarios.insert(dia);
    }
    return m;
}

void TCalendarioFerias::CarregaFixos() {
    if (FFixosLidos) return;
    FFixosLidos = true;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(FOwner));
    q->CommandText("select BDCODEMP, BDDIAMESFES from KRHF_BASE_TFERIEMP", 0);
    for (q->First(); !q->Eof(); q->Next())
        FFeriadosEmp.insert({q->FN("BDCODEMP").AsInteger(), q->FN("BDDIAMESFES").AsInteger()});
    // The union's day is read as text here; one that is not a number becomes -1, which equals no
    // date.
    q->CommandText("select BDCODSINTRAB, BDDIAMESFES from KRHF_BASE_TFERISIND", 0);
    for (q->First(); !q->Eof(); q->Next())
        FFeriadosSind.insert({q->FN("BDCODSINTRAB").AsInteger(), StrToIntDef(Trim(q->FN("BDDIAMESFES").AsString()), -1)});
}

// The company's own days recur each year by day and month, while the register is read for the
// exact month.
bool TCalendarioFerias::FeriadoEmpresa(int prCodEmp, TDateTime prData) {
    CarregaFixos();
    if (FFeriadosEmp.count({prCodEmp, DiaMesCalendario(prData)})) return true;
    return Mes(AnoMesCalendario(prData)).Nacionais.count(DayOf(prData)) > 0;
}

bool TCalendarioFerias::FeriadoBancario(TDateTime prData) {
    return Mes(AnoMesCalendario(prData)).Bancarios.count(DayOf(prData)) > 0;
}

void TCalendarioFerias::CarregaVinculos(int prCodEmp, int prCodCol) {
    const bool selecao = FSelecao;
    // In selection mode one flag covers everybody; otherwise each employee has its own mark.
    // Without this check a second call would append the same links again.
    if (selecao ? FVinculosSelecaoLidos : FVinculosLidos.count({prCodEmp, prCodCol}) > 0) return;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(FOwner));
    if (selecao) {
        FVinculosSelecaoLidos = true;
        q->CommandText("select BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB from KRH_EMP_TCOL_VINC where " +
                           FiltroCalendario(FFiltroEmpresa, "BDCODEMP") +
                           " order by BDCODEMP, BDCODCOL, BDREFCOL",
                       0);
    } else {
        FVinculosLidos.insert({prCodEmp, prCodCol});
        q->Open("select BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB from KRH_EMP_TCOL_VINC where BDCODEMP = ? and "
                "BDCODCOL = ? order by BDREFCOL",
                {Variant(prCodEmp), Variant(prCodCol)});
    }
    // Rows arrive in BDREFCOL order within an employee and are appended in it, as FeriadoSindicato
    // needs.
    for (q->First(); !q->Eof(); q->Next())
        FVinculos[{q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger()}].push_back(
            {q->FN("BDREFCOL").AsInteger(), q->FN("BDCODSINTRAB").AsInteger()});
}

bool TCalendarioFerias::FeriadoSindicato(int prCodEmp, int prCodCol, TDateTime prData) {
    CarregaFixos();
    CarregaVinculos(prCodEmp, prCodCol);
    auto it = FVinculos.find({prCodEmp, prCodCol});
    if (it == FVinculos.end()) return false;
    // The link row in force at the date: the latest one not after its month.
    const int ref = AnoMesCalendario(prData);
    // With links (202001, union 5) and (202306, union 8), March 2023 gives 5 and July 2023 gives
    // 8. A date before the first link leaves 0, which means no union and no holiday.
    int sind = 0;
    for (const auto& [refcol, s] : it->second)
        if (refcol <= ref) sind = s;
    return sind != 0 && FFeriadosSind.count({sind, DiaMesCalendario(prData)}) > 0;
}

bool TCalendarioFerias::NaoUtil(int prCodEmp, TDateTime prData) {
    // The time is cut from the key, so all hours of a day share one answer.
    const auto chave = std::make_pair(prCodEmp, DateOf(prData).Val);
    auto it = FNaoUtil.find(chave);
    if (it != FNaoUtil.end()) return it->second;
    TDateTime_QEV d(nullptr);
    d.SetData(prData);
    return FNaoUtil[chave] = !d.GetDiaUtil(prCodEmp, true);
}

}  // namespace ondrel
