// The day counts of the HR parser: one walk over the union of the company's closing period and
// the competence month computes every count of the family (working days, rest days, compensated
// days, holidays, leave and vacation days, the weekday counts and the scheduled hours), stores
// each in the memo under its name and answers the one asked for. Thin wrappers answer the
// formula names from the memo or a run. Also the dispatch of this unit's names and of the
// intermittent-work and night-hour names, whose engines live in their own units.
#include <array>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "framework/DateUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uListaFormulaCalc.h"
#include "parser/uParserRH.h"
#include "parser/uParserRH_Interno.h"
#include "parser/uUtilPonto_Mirto.h"
#include "people/uPrepFNDBMGR.h"

namespace ondrel {

namespace {

// The counters of one run, in the order they are stored; kind 0 ShortInt, 1 Integer, 2 money.
enum TContador : int {
    // The position is the index into both the counter array and kContadores, so a new entry goes
    // to the same place in both, ahead of cTotalContadores. The five entries from cSegMes and the
    // five from cSegUteisMes must stay together, Monday to Friday, because the walk adds the
    // weekday's offset to the first of them.
    cDiasUteis, cDiasUteisMes, cDiasUteisSal, cDom, cDomFer, cDomMes, cDomSal, cFeriMes, cFeriDiasUteis,
    cFeriDiasUteisSal, cSab, cSabFer, cSabMes, cSabSal, cDiasSitUteis, cDiasSitSab, cDiasSitDomFeri,
    cDiasSitUteisMes, cDiasSitSabMes, cDiasSitDomFeriMes, cSegMes, cTerMes, cQuaMes, cQuiMes, cSexMes,
    cSegUteisMes, cTerUteisMes, cQuaUteisMes, cQuiUteisMes, cSexUteisMes, cDiasUteisFeriasSal, cDiasUteisFerias,
    cDomFeriasSal, cSabFeriasSal, cDomFerias, cSabFerias, cDSRDezivovizi, cFeriDiasUteisFerias,
    cFeriDiasUteisFeriasSal, cSabFerSal, cSabFerIFerSit, cSabFerIFerSitSal, cDiasSitDomFeri15, cDiasSitUteis15,
    cDiasSitSab15, cDiasUteisIntegral, cDiasDSRIntegral, cQtdDiasSemanaQuadro, cTotalContadores
};

// Tipo 1 is stored as an integer and the rest as 8 bits. The walk covers about two months at the
// most, so a day count stays far below 127.
struct TDefContador {
    const char* Nome;
    int Tipo;
};

// Names are in lower case because the engine compares them with the request in lower case. The
// array size is fixed by the enumeration: leaving out a row still compiles, but gives the last
// entry a null name, which the storing loop would then read.
const TDefContador kContadores[cTotalContadores] = {
    {"diasuteis", 0},          {"diasuteismes", 0},        {"diasuteissal", 0},          {"dom", 0},
    {"domfer", 0},             {"dommes", 0},              {"domsal", 0},                {"ferimes", 0},
    {"feridiasuteis", 0},      {"feridiasuteissal", 0},    {"sab", 0},                   {"sabfer", 0},
    {"sabmes", 0},             {"sabsal", 0},              {"diassituteis", 0},          {"diassitsab", 0},
    {"diassitdomferi", 0},     {"diassituteismes", 0},     {"diassitsabmes", 0},         {"diassitdomferimes", 0},
    {"segmes", 1},             {"termes", 1},              {"quames", 1},                {"quimes", 1},
    {"sexmes", 1},             {"seguteismes", 1},         {"teruteismes", 1},           {"quauteismes", 1},
    {"quiuteismes", 1},        {"sexuteismes", 1},         {"diasuteisferiassal", 0},    {"diasuteisferias", 0},
    {"domferiassal", 0},       {"sabferiassal", 0},        {"domferias", 0},             {"sabferias", 0},
    {"dsrdezivovizi", 0},      {"feridiasuteisferias", 0}, {"feridiasuteisferiassal", 0}, {"sabfersal", 0},
    {"sabferifersit", 0},      {"sabferifersitsal", 0},    {"diassitdomferi15", 0},      {"diassituteis15", 0},
    {"diassitsab15", 0},       {"diasuteisintegral", 0},   {"diasdsrintegral", 0},       {"qtddiassemanaquadro", 0},
};

bool Verdadeiro(TField* f) { return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE"; }

bool Usavel(TDAOFactory* d) { return d && d->Active() && !d->IsEmpty(); }

// Walks the employee's rows of a manager keyed on company and employee while both match; the
// callback answers false to stop.
template <class F>
void PercorreColaborador(TDAOFactory* prDAO, int prEmp, int prCol, F&& prFaz) {
    // The employee's rows must lie together, as the walk ends at the first other key. It leaves
    // the manager on whatever row it stopped at, so a caller that needs a certain row afterwards
    // has to position it again.
    if (!Usavel(prDAO)) return;
    if (!prDAO->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)})) return;
    for (; !prDAO->Eof() && prDAO->FN("BDCODEMP").AsInteger() == prEmp && prDAO->FN("BDCODCOL").AsInteger() == prCol;
         prDAO->Next())
        if (!prFaz()) break;
}

}  // namespace

// ---------------------------------------------------------------- the engine

int8_t TParserFormulaRH::fCalcDias(const std::string& prFormula) {
    std::array<int, cTotalContadores> n{};
    Currency wHorasTrab, wHorasTrabMes;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    if (FColCon) {
        // Both managers are fetched from the contract once and kept in the parser's fields for
        // later runs. Without a contract they may stay null; the walk then uses the default week.
        if (!FDAOPrepFolhaNormal) FDAOPrepFolhaNormal = FColCon->DAOPrepFolhaNormal();
        if (!FDAOQHDias) FDAOQHDias = FColCon->DAOQHDias();
    }
    n[cQtdDiasSemanaQuadro] = QtdDiasSemanaTrabalhadosQuadro(0);

    // Closing period: from the day after the previous month's closing day to the closing day.
    FindEmpresa();
    const int c = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp()->GetFechaMesEmp() : 0;
    const TDateTime wPriMes = DateOf(FPriDiaRef->GetData()), wUltMes = DateOf(FUltDiaRef->GetData());
    TDateTime wIniFecha = wPriMes, wFimFecha = wUltMes;
    // A closing day outside 1 to 28, and also the 0 used when there is no company row, leaves the
    // closing period equal to the month. With closing day 20 and May 2024 the period runs from 21
    // April to 20 May.
    if (c >= 1 && c <= 28) {
        wFimFecha = EncodeDate(FAnoCalc, FMesCalc, c);
        if (DaysInMonth(wUltMes) < c + 1)
            wIniFecha = TDateTime_QEV(nullptr, TDateTime_QEV(nullptr, wUltMes.Val).GetDecMes(1).Val).GetUltimoDia();
        else
            wIniFecha = TDateTime_QEV(nullptr, EncodeDate(FAnoCalc, FMesCalc, c + 1).Val).GetDecMes(1);
    }
    // The walk covers both ranges at once. For closing day 20 and May 2024 it goes from 21 April
    // to 31 May: the April days feed only the closing counts, 21 to 31 May only the month counts,
    // and 1 to 20 May both.
    const TDateTime wIni = std::min(wIniFecha, wPriMes), wFim = std::max(wFimFecha, wUltMes);
    TDateTime_QEV wFimQEV(nullptr, wFim.Val);

    TDateTime wEntrada, wRescisao;
    if (FColCon && FColCon->Active() && !FColCon->Eof()) {
        // After a transfer the employee's time here starts at the transfer date, which takes the
        // place of the admission. If no contract row is open both dates stay empty, and the tests
        // below then put no limit on the days.
        const TDateTime t = DateOf(FColCon->GetDataTransferencia());
        wEntrada = t.Val > 0 ? t : DateOf(FColCon->GetDATAADMCOL());
        wRescisao = DateOf(FColCon->GetDataRescisao());
    }
    // Weekly-rest days lost before the termination week: only when the termination is in the month.
    const bool wRescMes = wRescisao.Val > 0 && wRescisao >= wPriMes && wRescisao <= wUltMes;
    const int wSemanaResc = wRescMes ? WeekOfTheYear(wRescisao) : 0;

    int wTipoEscala = 0;
    // One date object serves the whole walk and is moved to the day at the top of the loop, before
    // the leave and vacation questions that read it.
    TDateTime_QEV wDiaQEV(nullptr, wIni.Val);
    for (TDateTime d = wIni; d <= wFim; d = IncDay(d)) {
        // Flags of the day: the situation and vacation families answer for the day, so that one
        // rule decides both their counts and these.
        wDiaQEV.SetData(d.Val);
        const bool wFeriado = IsFeriado(d);
        const bool wSit = EstaEmSit(&wDiaQEV, false);
        const bool wSit15 = EstaEmSit(&wDiaQEV, true);
        const bool wAtestado = EstaEmAtestado(&wDiaQEV);
        const bool wFerias = EstaEmFerias(&wDiaQEV);
        const bool wFalta = IsFalta(d);
        // Copied straight after IsFalta, so the hours used for this day do not depend on what
        // later calls do to the field.
        const Currency wHrsFaltas = FHrsFaltas;
        // Asked only for vacation days. When it holds, a holiday on an ordinary weekday is not
        // added to the holidays within the vacation, in either range.
        const bool wAcordo = wFerias && EhAcordoFeriadoFerias(&wDiaQEV, EstaEmFeriasColetivas(&wDiaQEV));
        // Entry day and termination day both count as worked. An empty termination date leaves the
        // end open.
        bool wTrab = d >= wEntrada && (wRescisao.Val <= 0 || d <= wRescisao);
        const std::string wTexto = FormatDateTime("dd/mm/yyyy", d);

        // The time table of the day.
        int wDSR = 1, wComp = 7;
        bool wAlternadas = false, wNaListaAlternada = false;
        TListasTrabalhoFolga* wEscala = nullptr;
        if (Usavel(FDAOQHDias) && FDAOQHDias->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) {
            wTipoEscala = FDAOQHDias->FN("BDTIPOESCALA").AsInteger();
            if (wTipoEscala != 0) {
                // A rotating schedule has no fixed rest day, so the days come from a list. It is
                // asked for by the month's competence, with the end of the whole walk as the date,
                // and it is matched below through the day's text.
                wEscala = fGetListaTrabalhoFolgaEscala(TDateTime_QEV::GetAnoMes(wPriMes), &wFimQEV, &wFimQEV);
            } else {
                if (Verdadeiro(FDAOQHDias->FindField("BDFOLGASALTERNADAS"))) {
                    wAlternadas = true;
                    TListasTrabalhoFolga* l = GetListaFolgasAlternadas(FDAOQHDias, &wFimQEV);
                    // The list is searched by text, which is why wTexto is formatted as dd/mm/yyyy
                    // before this point.
                    wNaListaAlternada =
                        l && TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(l->FListaDiasFolgaAlternada, wTexto);
                    wTrab = !wNaListaAlternada;
                    FDAOQHDias->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)});
                }
                bool wTemDSR = false, wTemComp = false;
                // The table numbers weekdays from 0, DayOfWeek from 1, hence the + 1: a stored 0
                // becomes Sunday and a stored 6 Saturday. The first row of type 1 sets the rest
                // day and the first of type 2 the compensated day; later rows of the same type are
                // ignored, and the walk ends once both are known.
                PercorreColaborador(FDAOQHDias, wEmp, wCol, [&] {
                    const int t = FDAOQHDias->FN("BDTIPODSR").AsInteger();
                    if (t == 1 && !wTemDSR) {
                        wDSR = FDAOQHDias->FN("BDDIASEMQH").AsInteger() + 1;
                        wTemDSR = true;
                    } else if (t == 2 && !wTemComp) {
                        wComp = FDAOQHDias->FN("BDDIASEMQH").AsInteger() + 1;
                        wTemComp = true;
                    }
                    return !(wTemDSR && wTemComp);
                });
                FDAOQHDias->First();
            }
        }
        // Keeps the answer from before the schedule's list is consulted. The month counts use it
        // to tell a scheduled day off, which can still be paid, from a day outside the contract.
        const bool wTrabAntesEscala = wTrab;
        const int wDia = DayOfWeek(d);
        const bool wDom = wDia == 1, wSab = wDia == 7, wUtil = wDia >= 2 && wDia <= 6;
        // True for a day off under alternating days off. wTrab is false on such a day, so it is
        // missing from the worked counts; the closing branches below add it to cDom instead.
        const bool wAltNoDia = wTipoEscala == 0 && wAlternadas && wNaListaAlternada;
        // Decides whether the day's hours count. Holidays, leave and vacation give none. An
        // absence with hours recorded still counts, less those hours: 8 scheduled and 3 missed
        // leave 5. An absence without recorded hours takes the whole day out.
        const bool wRegraHoras = !wFeriado && !wSit && !wFerias && (!wFalta || wHrsFaltas != Currency());
        auto Horas = [&] { return QuantidadeHorasDia(d) - wHrsFaltas; };
        // Strictly earlier weeks only: a rest day in the termination week itself is not counted.
        const bool wSemanaAntesResc = wRescMes && WeekOfTheYear(d) < wSemanaResc;

        // Closing period.
        if (d >= wIniFecha && d <= wFimFecha) {
            // Only type 1 counts by the schedule's list. Type 0 goes through the weekly branches
            // with the days read from the table, and other types go through them with Sunday and
            // Saturday, because the table is not read for those.
            if (wTipoEscala == 1) {
                if (!wTrab) {
                    // The two integral counts ignore whether the employee was under contract. Each
                    // day of the closing period adds one to exactly one of them, so their sum is
                    // the length of the period: 30 days with 5 Sundays and one weekday holiday
                    // give 6 and 24.
                    ++n[wDom || wFeriado ? cDiasDSRIntegral : cDiasUteisIntegral];
                } else {
                    // Most counts of this branch go by the calendar weekday; those that test
                    // wTrabalhado also need the day to be in the schedule's list of worked days.
                    // Without a list that test fails, and those counts and the hours stay at zero.
                    const bool wTrabalhado =
                        wEscala && fValidaDataListaDiasTrabalhadosFolgados(wEscala->FListaDiasTrabalhadosEscala, wTexto);
                    // The tests are independent of each other and not a chain, as one day can
                    // belong to several counts. A Sunday that is a holiday raises both cDom and
                    // cDomFer.
                    if (wUtil && !wFeriado) ++n[cDiasUteis];
                    if (wDom) ++n[cDom];
                    if (wDom && wFeriado) ++n[cDomFer];
                    if (wDom && wFerias) ++n[cDomFerias];
                    if (wSit && wFeriado) ++n[cDiasSitDomFeri];
                    if (wSab) ++n[cSab];
                    if (wSab && wSit) ++n[cDiasSitSab];
                    if (wSab && wFerias) ++n[cSabFerias];
                    // The counts ending in 15 use the second answer of EstaEmSit and leave out
                    // days covered by a certificate, so they can be lower than the plain leave
                    // counts.
                    if (wSab && wSit15 && !wAtestado) ++n[cDiasSitSab15];
                    if (wSab && wFeriado && !wSit && !wFerias) ++n[cSabFer];
                    if (wTrabalhado && wSab && wFeriado && (wSit || wFerias)) ++n[cSabFerIFerSit];
                    if (wTrabalhado && wSit) ++n[cDiasSitUteis];
                    if (wUtil && wFerias && !wFeriado) ++n[cDiasUteisFerias];
                    if (wUtil && wFerias && wFeriado) ++n[cFeriDiasUteisFerias];
                    if (wSit15 && !wAtestado && (wDom || (wUtil && wFeriado))) ++n[cDiasSitDomFeri15];
                    if (wUtil && wSit15 && !wAtestado && !wFeriado) ++n[cDiasSitUteis15];
                    if (wUtil && wFeriado) ++n[cFeriDiasUteis];
                    if (wDom || ((wSab || wUtil) && wFeriado)) ++n[cDiasDSRIntegral];
                    if ((wSab || wUtil) && !wFeriado) ++n[cDiasUteisIntegral];
                    if (wTrabalhado && wRegraHoras) wHorasTrab += Horas();
                }
            } else if (wDia == wDSR) {
                // The order of the branches settles days that fit two kinds: rest day first, then
                // compensated day, then holiday, then ordinary day. A holiday on the rest day
                // therefore raises cDom and cDomFer and does not reach cFeriDiasUteis.
                if (wTrab) {
                    ++n[cDom];
                    if (wFeriado) ++n[cDomFer];
                    if (wSit) ++n[cDiasSitDomFeri];
                    if (wFerias) ++n[cDomFerias];
                    if (wSit15 && !wAtestado) ++n[cDiasSitDomFeri15];
                    if (wRegraHoras) wHorasTrab += Horas();
                }
                ++n[cDiasDSRIntegral];
            } else if (wDia == wComp) {
                if (wTrab) {
                    ++n[cSab];
                    // A holiday on the compensated day goes to one of two counts: here when the
                    // employee is neither on leave nor on vacation, otherwise to cSabFerIFerSit a
                    // few lines down.
                    if (wFeriado && !wSit && !wFerias) ++n[cSabFer];
                    if (wSit) ++n[cDiasSitSab];
                    if (wSit15 && !wAtestado) ++n[cDiasSitSab15];
                    if (wFerias) ++n[cSabFerias];
                    if (wFeriado && (wSit || wFerias)) ++n[cSabFerIFerSit];
                    if (wRegraHoras) wHorasTrab += Horas();
                }
                ++n[wFeriado ? cDiasDSRIntegral : cDiasUteisIntegral];
                // An alternating day off is added to cDom on top of the kind it has by the
                // calendar. On a Saturday off, cSab stays as it is and cDom rises by one.
                if (wAltNoDia) ++n[cDom];
            } else if (wFeriado) {
                if (wTrab) {
                    ++n[cFeriDiasUteis];
                    if (wSit) ++n[cDiasSitDomFeri];
                    if (wFerias && !wAcordo) ++n[cFeriDiasUteisFerias];
                    if (wSit15 && !wAtestado) ++n[cDiasSitDomFeri15];
                }
                ++n[cDiasDSRIntegral];
                if (wAltNoDia) ++n[cDom];
            } else {
                if (wTrab) {
                    // Leave and vacation days remain in this total and are counted again in their
                    // own counters. A formula that wants the days really worked has to subtract
                    // them.
                    ++n[cDiasUteis];
                    if (wSit) ++n[cDiasSitUteis];
                    if (wSit15 && !wAtestado) ++n[cDiasSitUteis15];
                    if (wFerias) ++n[cDiasUteisFerias];
                    if (wRegraHoras) wHorasTrab += Horas();
                }
                ++n[cDiasUteisIntegral];
                if (wAltNoDia) ++n[cDom];
            }
        }

        // Competence month.
        if (d >= wPriMes && d <= wUltMes) {
            // Offset for the weekday counters: Wednesday is 4 in DayOfWeek, so it gives 2 and
            // lands on cQuaMes. Saturday and Sunday give -1, which must be tested before it is
            // used as an offset.
            const int wSemanaIdx = wUtil ? wDia - 2 : -1;   // Monday 0 .. Friday 4
            if (wTipoEscala == 1) {
                // Here a day needs both the contract and the schedule's list. In the closing part
                // the contract was already settled by the branch around it.
                const bool wTrabalhado = wTrab && wEscala &&
                                         fValidaDataListaDiasTrabalhadosFolgados(wEscala->FListaDiasTrabalhadosEscala,
                                                                                 wTexto);
                // From here to the weekday count nothing depends on the contract or the schedule:
                // these are calendar counts of the month, also for days before the entry.
                if (wDom) ++n[cDomMes];
                if (wDom && wFerias) ++n[cDomFeriasSal];
                if (wSab) ++n[cSabMes];
                if (wSab && wFerias) ++n[cSabFeriasSal];
                if (wSab && wFeriado && !wSit) ++n[cSabFerSal];
                if (wSab && wSit) ++n[cDiasSitSabMes];
                if (wSemanaIdx >= 0) ++n[cSegMes + wSemanaIdx];
                if (wTrabalhado) {
                    // Under a rotating schedule a working day is a scheduled one, so a scheduled
                    // Sunday or holiday counts too.
                    ++n[cDiasUteisMes];
                    if (wDom && !wFeriado) ++n[cDomSal];
                    if (wDom && wSit) ++n[cDiasSitDomFeriMes];
                    if (wSab && !wSit) ++n[cSabSal];
                    if (wSab && wFeriado && (wSit || wFerias)) ++n[cSabFerIFerSitSal];
                    if (wSit) ++n[cDiasSitUteisMes];
                    if (wFerias) ++n[cDiasUteisFeriasSal];
                    if (wFerias && wFeriado) ++n[cFeriDiasUteisFeriasSal];
                    if (wFeriado) ++n[cFeriMes];
                    if (wSemanaIdx >= 0 && !wFeriado) ++n[cSegUteisMes + wSemanaIdx];
                    if (!wSit) ++n[cDiasUteisSal];
                    if (wRegraHoras) wHorasTrabMes += Horas();
                } else {
                    // A Sunday or Saturday off by schedule still belongs to the paid days if the
                    // employee was under contract. That is why the value from before the list is
                    // used and not wTrabalhado.
                    if (wDom && !wFeriado && wTrabAntesEscala) ++n[cDomSal];
                    if (wSab && !wSit && wTrabAntesEscala) ++n[cSabSal];
                    // With a rotating schedule, days outside the worked list take the place of the
                    // weekly rest day. In the weekly branches the rest day and the holidays raise
                    // this count.
                    if (wSemanaAntesResc) ++n[cDSRDezivovizi];
                }
            } else if (d >= wEntrada) {
                // Days before the entry are left out of this part altogether. Days after the
                // termination are not: cDomMes, cSabMes and cDiasUteisMes go on to the end of the
                // month, while cDomSal, cSabSal and cDiasUteisSal stop because they ask for wTrab.
                if (wDia == wDSR) {
                    ++n[cDomMes];
                    if (wSemanaAntesResc) ++n[cDSRDezivovizi];
                    if (wTrab) ++n[cDomSal];
                    if (wSit) ++n[cDiasSitDomFeriMes];
                    if (wFerias) ++n[cDomFeriasSal];
                    if (wRegraHoras) wHorasTrabMes += Horas();
                } else if (wDia == wComp) {
                    ++n[cSabMes];
                    if (wFeriado && !wSit && wTrab) ++n[cSabFerSal];
                    if (!wSit && !wFeriado && wTrab) ++n[cSabSal];
                    if (wSit) ++n[cDiasSitSabMes];
                    if (wFerias) ++n[cSabFeriasSal];
                    if (wFeriado && (wSit || wFerias)) ++n[cSabFerIFerSitSal];
                    if (wRegraHoras) wHorasTrabMes += Horas();
                } else if (wFeriado) {
                    // A weekday holiday still counts as a Monday, Tuesday and so on of the month,
                    // but not in the working-day version of that count, which is raised only in
                    // the last branch.
                    if (wSemanaIdx >= 0) ++n[cSegMes + wSemanaIdx];
                    if (wTrab) ++n[cFeriMes];
                    if (wSemanaAntesResc) ++n[cDSRDezivovizi];
                    if (wSit) ++n[cDiasSitDomFeriMes];
                    if (wFerias && !wAcordo) ++n[cFeriDiasUteisFeriasSal];
                } else {
                    if (wSemanaIdx >= 0) ++n[cSegMes + wSemanaIdx];
                    // An alternating day off is no working day, so it is left out here although
                    // the calendar count above includes it.
                    if (!wAltNoDia) {
                        ++n[cDiasUteisMes];
                        if (wSemanaIdx >= 0) ++n[cSegUteisMes + wSemanaIdx];
                    }
                    if (wFerias) ++n[cDiasUteisFeriasSal];
                    // Ordinary days are split in two without a rest: paid ones here, and in the
                    // other count those on leave, off or after the termination. With 22 ordinary
                    // days and a termination after the fifteenth, an employee without leave gets
                    // 15 and 7.
                    if (!wSit && wTrab)
                        ++n[cDiasUteisSal];
                    else
                        ++n[cDiasSitUteisMes];
                    if (wRegraHoras) wHorasTrabMes += Horas();
                }
            }
        }
    }

    // Store every count of the run; answer the one asked for.
    const bool wPorCol = EhConsultaAnualConfiguravel();
    n[cFeriDiasUteisSal] = 0;
    int8_t wResposta = 0;
    const std::string wPedido = LowerCase(prFormula);
    for (int i = 0; i < cTotalContadores; ++i) {
        const TDefContador& k = kContadores[i];
        // The stored type has to match what the readers ask for: DiasSemana and DiasSemanaUteis
        // read integers, WrapperDias reads 8-bit values. wPorCol must be the same on both sides,
        // or the lookup misses and the walk runs again.
        GravaMemo(FReferencia, k.Nome, wPorCol, k.Tipo == 1 ? Variant(n[i]) : Variant(int8_t(n[i])));
        // Only names in kContadores can be answered here. Other names, the two hour totals among
        // them, get 0 as the direct answer and must be read from the memo afterwards.
        if (wPedido == k.Nome) wResposta = int8_t(n[i]);
    }
    // The hour totals are money values with a fraction and so stay outside the integer counter
    // array.
    GravaMemo(FReferencia, "horastrab", wPorCol, Variant(wHorasTrab));
    GravaMemo(FReferencia, "horastrabmes", wPorCol, Variant(wHorasTrabMes));
    return wResposta;
}

// ---------------------------------------------------------------- wrappers

// The wrappers look up with the key the engine stores with, so that under the annual consultation
// (keys with the employee) a second count of the family is a lookup as well.
int8_t TParserFormulaRH::WrapperDias(const char* prNome) {
    // The first miss pays for the walk over the whole period, and the other counts of the
    // competence are then lookups: after DiasUteis, a call to Dom finds its value stored.
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, EhConsultaAnualConfiguravel()))
        return f->ValorShortInt();
    return fCalcDias(prNome);
}

// The texts in these wrappers must match kContadores letter for letter. A name that differs would
// not be found in the memo, would run the whole walk on each call and would answer 0.
int8_t TParserFormulaRH::DiasUteis() { return WrapperDias("diasuteis"); }
int8_t TParserFormulaRH::DiasUteisMes() { return WrapperDias("diasuteismes"); }
int8_t TParserFormulaRH::DiasUteisSal() { return WrapperDias("diasuteissal"); }
int8_t TParserFormulaRH::DiasUteisFerias() { return WrapperDias("diasuteisferias"); }
int8_t TParserFormulaRH::DiasUteisFeriasSal() { return WrapperDias("diasuteisferiassal"); }
int8_t TParserFormulaRH::Dom() { return WrapperDias("dom"); }
int8_t TParserFormulaRH::DomFer() { return WrapperDias("domfer"); }
int8_t TParserFormulaRH::DomMes() { return WrapperDias("dommes"); }
int8_t TParserFormulaRH::DomSal() { return WrapperDias("domsal"); }
int8_t TParserFormulaRH::DomFerias() { return WrapperDias("domferias"); }
int8_t TParserFormulaRH::DomFeriasSal() { return WrapperDias("domferiassal"); }
int8_t TParserFormulaRH::Sab() { return WrapperDias("sab"); }
int8_t TParserFormulaRH::SabFer() { return WrapperDias("sabfer"); }
int8_t TParserFormulaRH::SabMes() { return WrapperDias("sabmes"); }
int8_t TParserFormulaRH::SabSal() { return WrapperDias("sabsal"); }
int8_t TParserFormulaRH::SabFerias() { return WrapperDias("sabferias"); }
int8_t TParserFormulaRH::SabFeriasSal() { return WrapperDias("sabferiassal"); }
int8_t TParserFormulaRH::SabFerSal() { return WrapperDias("sabfersal"); }
int8_t TParserFormulaRH::SabFerIFerSit() { return WrapperDias("sabferifersit"); }
int8_t TParserFormulaRH::SabFerIFerSitSal() { return WrapperDias("sabferifersitsal"); }
int8_t TParserFormulaRH::FeriMes() { return WrapperDias("ferimes"); }
int8_t TParserFormulaRH::FeriDiasUteis() { return WrapperDias("feridiasuteis"); }
int8_t TParserFormulaRH::FeriDiasUteisFerias() { return WrapperDias("feridiasuteisferias"); }
int8_t TParserFormulaRH::FeriDiasUteisFeriasSal() { return WrapperDias("feridiasuteisferiassal"); }
int8_t TParserFormulaRH::DSRDezivovizi() { return WrapperDias("dsrdezivovizi"); }
// Declared as int but read through the 8-bit wrapper. That is enough, as the count cannot exceed
// the days of one closing period.
int TParserFormulaRH::DiasUteisIntegral() { return WrapperDias("diasuteisintegral"); }
int TParserFormulaRH::DiasDSRIntegral() { return WrapperDias("diasdsrintegral"); }
int8_t TParserFormulaRH::DiasSitUteis() { return WrapperDias("diassituteis"); }
int8_t TParserFormulaRH::DiasSitUteis15() { return WrapperDias("diassituteis15"); }
int8_t TParserFormulaRH::DiasSitUteisMes() { return WrapperDias("diassituteismes"); }
int8_t TParserFormulaRH::DiasSitSab() { return WrapperDias("diassitsab"); }
int8_t TParserFormulaRH::DiasSitSab15() { return WrapperDias("diassitsab15"); }
int8_t TParserFormulaRH::DiasSitSabMes() { return WrapperDias("diassitsabmes"); }
int8_t TParserFormulaRH::DiasSitDomFeri() { return WrapperDias("diassitdomferi"); }
int8_t TParserFormulaRH::DiasSitDomFeri15() { return WrapperDias("diassitdomferi15"); }
int8_t TParserFormulaRH::DiasSitDomFeriMes() { return WrapperDias("diassitdomferimes"); }

namespace {
const char* NomeDiaSemana(int prDS, bool prUteis) {
    // Both lists run from Monday to Friday and repeat the names in kContadores, so a change there
    // has to be made here as well. The index is the DayOfWeek number less 2.
    static const char* const kTodos[5] = {"segmes", "termes", "quames", "quimes", "sexmes"};
    static const char* const kUteis[5] = {"seguteismes", "teruteismes", "quauteismes", "quiuteismes", "sexuteismes"};
    // Keeps the index inside the arrays. Saturday and Sunday have no counter of this kind; they
    // are counted through SabMes and DomMes.
    if (prDS < 2 || prDS > 6) return "";
    return prUteis ? kUteis[prDS - 2] : kTodos[prDS - 2];
}
}  // namespace

// Does not go through WrapperDias because the weekday counts are stored as integers and are read
// back with ValorInteger.
int TParserFormulaRH::DiasSemana(int prDS) {
    const char* wNome = NomeDiaSemana(prDS, false);
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wNome, EhConsultaAnualConfiguravel())) return f->ValorInteger();
    return fCalcDias(wNome);
}

int TParserFormulaRH::DiasSemanaUteis(int prDS) {
    const char* wNome = NomeDiaSemana(prDS, true);
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wNome, EhConsultaAnualConfiguravel())) return f->ValorInteger();
    return fCalcDias(wNome);
}

Currency TParserFormulaRH::WrapperHorasTrab(const char* prNome) {
    const bool wPorCol = EhConsultaAnualConfiguravel();
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, wPorCol)) return f->ValorCurrency();
    // The return value is dropped on purpose: it is an 8-bit day count and is 0 for the hour
    // names. The run is needed only for what it stores, which the second lookup picks up under the
    // same key.
    fCalcDias(prNome);
    const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, wPorCol);
    return f ? f->ValorCurrency() : Currency();
}

Currency TParserFormulaRH::HorasTrabalhadas() { return WrapperHorasTrab("horastrab"); }
Currency TParserFormulaRH::HorasTrabalhadasMes() { return WrapperHorasTrab("horastrabmes"); }

// ---------------------------------------------------------------- dispatch of this unit's names

Variant TParserFormulaRH::GetValueDiasNoturnas(int prFuncao) {
    const bool wPorCol = EhConsultaAnualConfiguravel();
    // The night-hour and intermittent names are looked up here; a miss runs their engine.
    auto Noturnas = [&](const char* prNome, bool prProp) {
        // prProp chooses between two engines on a miss. The engine receives the same name as the
        // lookup, so it knows which of its values to answer.
        if (const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, wPorCol)) return Variant(f->ValorCurrency());
        return Variant(prProp ? fHorasNoturnasProp(prNome) : fHorasNoturnas(prNome));
    };
    auto Intermitente = [&](const char* prNome, bool prInteiro) {
        // The engine is run for what it leaves in the memo, so a miss is followed by a second
        // lookup. If the value is still not there, the answer is zero in the type asked for.
        const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, wPorCol);
        if (!f) {
            CalculaHorasTrabIntermitente();
            f = BuscaMemo(FReferencia, prNome, wPorCol);
        }
        // Day counts are answered as integers and hours as money values, so that a fraction of an
        // hour is kept.
        if (prInteiro) return Variant(f ? f->ValorInteger() : 0);
        return Variant(f ? f->ValorCurrency() : Currency());
    };
    // Turns a formula number into the method that answers it. Most cases end in the memo lookups
    // above, so a formula with many of these names costs one walk of the days.
    switch (TNomeFuncaoRH(prFuncao)) {
        case nfQtdDiasSemanaQuadro: return Variant(WrapperDias("qtddiassemanaquadro"));
        case nfHorasTrab: return Variant(HorasTrabalhadas());
        case nfHorasTrabMes: return Variant(HorasTrabalhadasMes());
        case nfDiasUteis: return Variant(DiasUteis());
        case nfDiasUteisMes: return Variant(DiasUteisMes());
        case nfDiasUteisSal: return Variant(DiasUteisSal());
        case nfFeriDiasUteisFeriasSal: return Variant(FeriDiasUteisFeriasSal());
        case nfDiasUteisFeriasSal: return Variant(DiasUteisFeriasSal());
        case nfDomFeriasSal: return Variant(DomFeriasSal());
        case nfSabFeriasSal: return Variant(SabFeriasSal());
        case nfSabFerSal: return Variant(SabFerSal());
        case nfFeriDiasUteisFerias: return Variant(FeriDiasUteisFerias());
        case nfDiasUteisFerias: return Variant(DiasUteisFerias());
        case nfDomFerias: return Variant(DomFerias());
        case nfSabFerias: return Variant(SabFerias());
        case nfDom: return Variant(Dom());
        case nfDomFer: return Variant(DomFer());
        case nfDomMes: return Variant(DomMes());
        case nfDomSal: return Variant(DomSal());
        case nfFeriMes: return Variant(FeriMes());
        case nfFeriDiasUteis: return Variant(FeriDiasUteis());
        case nfDiasUteisIntegral: return Variant(DiasUteisIntegral());
        case nfDiasDSRIntegral: return Variant(DiasDSRIntegral());
        case nfSab: return Variant(Sab());
        case nfSabFer: return Variant(SabFer());
        case nfSabMes: return Variant(SabMes());
        case nfSabSal: return Variant(SabSal());
        case nfDiasSitUteis: return Variant(DiasSitUteis());
        case nfDiasSitUteis15: return Variant(DiasSitUteis15());
        case nfDSRDezivovizi: return Variant(DSRDezivovizi());
        // The argument is the DayOfWeek number: 2 is Monday and 6 is Friday.
        case nfSegMes: return Variant(DiasSemana(2));
        case nfSegUteisMes: return Variant(DiasSemanaUteis(2));
        case nfTerMes: return Variant(DiasSemana(3));
        case nfTerUteisMes: return Variant(DiasSemanaUteis(3));
        case nfQuaMes: return Variant(DiasSemana(4));
        case nfQuaUteisMes: return Variant(DiasSemanaUteis(4));
        case nfQuiMes: return Variant(DiasSemana(5));
        case nfQuiUteisMes: return Variant(DiasSemanaUteis(5));
        case nfSexMes: return Variant(DiasSemana(6));
        case nfSexUteisMes: return Variant(DiasSemanaUteis(6));
        case nfDiasSitSab: return Variant(DiasSitSab());
        case nfDiasSitSab15: return Variant(DiasSitSab15());
        case nfDiasSitDomFeri: return Variant(DiasSitDomFeri());
        case nfDiasSitDomFeri15: return Variant(DiasSitDomFeri15());
        case nfDiasSitUteisMes: return Variant(DiasSitUteisMes());
        case nfDiasSitSabMes: return Variant(DiasSitSabMes());
        case nfDiasSitDomFeriMes: return Variant(DiasSitDomFeriMes());
        case nfSabFerIFerSit: return Variant(SabFerIFerSit());
        case nfSabFerIFerSitSal: return Variant(SabFerIFerSitSal());
        case nfHorasTrabIntermitente: return Intermitente("horastrabintermitente", false);
        case nfDiasTrabIntermitente: return Intermitente("diastrabintermitente", true);
        case nfHorasNotTrabIntermitente: return Intermitente("horasnottrabintermitente", false);
        case nfHorasNoturnasMes: return Noturnas("HORASNOTURNASMES", false);
        case nfHorasNoturnasMesProp: return Noturnas("HORASNOTURNASMESPROP", true);
        case nfHorasNoturnasSemana: return Noturnas("HORASNOTURNASSEMANA", false);
        case nfHorasNoturnasMes2: return Noturnas("HORASNOTURNASMES2", false);
        case nfHorasNoturnasSemana2: return Noturnas("HORASNOTURNASSEMANA2", false);
        case nfQtdHorasNoturnasMes: return Noturnas("QTDHORASNOTURNASMES", false);
        // A number that does not belong to this group gives an empty Variant, which differs from a
        // count of 0.
        default: return Variant();
    }
}

}  // namespace ondrel
