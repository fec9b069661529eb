// Acquisition-period engine: the entitlement of a period, the month count on the period's
// anniversary day, the extension and loss of a period by leaves, and the holidays inside a range.
#include <algorithm>
#include <set>

#include "calc/uRHCOLAB_CONTR.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "parser/uParserRH.h"
#include "people/uRHF_COL_CALCDBMGR.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"
#include "vacations/uPeriodoAquisitivo_Interno.h"

namespace ondrel {

using namespace peraqui;

namespace {
// The flag counts as set only when its text is TRUE, whatever the case or outer spaces; a missing
// or null field reads as false.
bool Verdade(TDAOFactory* s, const char* prCampo) {
    TField* f = s->FindField(prCampo);
    return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE";
}
// A missing field, a null and a stored zero all come back as 0, so callers can't tell them apart.
int Inteiro(TDAOFactory* s, const char* prCampo) {
    TField* f = s->FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
// The leave's own start date wins, and the SEFIP date stands in only when it is null. Both the
// extension and the loss pass measure leaves from this date.
TDateTime InicioSit(TDAOFactory* s) {
    const TField& f = s->FN("BDDATAINISIT");
    return f.IsNull() ? s->FN("BDDATAINISEFIP").AsDateTime() : f.AsDateTime();
}
const TDateTime kData11112017 = EncodeDate(2017, 11, 11);
}  // namespace

// ---------------------------------------------------------------- month count

bool TPeriodoAquisitivo::AnoBissexto_RH(TDateTime prData) { return IsLeapYear(YearOf(prData)); }

// Months run from anniversary day to anniversary day, and a remainder of fifteen days or more
// counts as a month. With both starts on 10/01, an end on 28/02 gives 2, while 15/02 gives 1
// because the rest from 10/02 is too short. A start on or after the end gives 0.
int TPeriodoAquisitivo::MonthsBetween_RH(TDateTime prDataIni, TDateTime prDataFim, TDateTime prPerAquiIni) {
    const double wIni = Dia(prDataIni), wFimD = Dia(prDataFim);
    if (wIni >= wFimD) return 0;
    int d = DayOf(prPerAquiIni);
    // The anniversary day in a month: the end of February, or the 30th of a 30-day month; the
    // adjusted day stays for the months after.
    auto Ajusta = [&](int prAno, int prMes) {
        // The captured d itself is lowered: a day 31 becomes 28 in a common February and stays 28
        // in March.
        if (prMes == 2 && d >= 29) d = DaysInAMonth(prAno, 2);
        if (d == 31 && (prMes == 4 || prMes == 6 || prMes == 9 || prMes == 11)) d = 30;
        return std::min(d, DaysInAMonth(prAno, prMes));
    };
    int N = 0;
    TDateTime C = wIni;
    const TDateTime P = EncodeDate(YearOf(C), MonthOf(C), Ajusta(YearOf(C), MonthOf(C)));
    // A range that starts before the anniversary day has a head of its own, which counts as a
    // month once it reaches fifteen days.
    if (P.Val > wIni && DiasIncl(wIni, P) >= 15) N = 1;
    // Last day of the first anniversary month: from 10/01 it is 09/02.
    const TDateTime P2 = P.Val + DaysInMonth(P) - 1;
    int S = 0;
    const int wMesFim = AnoMes(wFimD);
    for (int wMes = AnoMes(C); wMes <= wMesFim; wMes = AnoMes(C)) {
        // C is put back on the anniversary day, except when it stands on a month end and the range
        // itself began on the anniversary.
        if (DayOf(C) != d && (Dia(C) != Dia(EndOfTheMonth(C)) || wIni != P.Val)) {
            const int dd = Ajusta(YearOf(C), MonthOf(C));
            C = EncodeDate(YearOf(C), MonthOf(C), dd);
        }
        // The first month is measured from the real start wIni, not from the anniversary day.
        if (wMes == AnoMes(P)) {
            if (wFimD >= P2.Val) {
                if (DiasIncl(wIni, P2) >= 15) ++N; else S += DiasIncl(C, wFimD);
            } else {
                if (DiasIncl(wIni, wFimD) >= 15) ++N; else S += DiasIncl(C, wFimD);
            }
        } else if (wMes != wMesFim && wFimD >= IncMonth(C, 1).Val) {
            ++N;
        } else if (DiasIncl(C, wFimD) >= 15) {
            ++N;
        } else {
            // Remainders too short for a month are added up, and together they give one more month
            // if they reach fifteen days.
            S += DiasIncl(C, wFimD);
        }
        C = IncMonth(C, 1);
    }
    if (S >= 15) ++N;
    return N;
}

int TPeriodoAquisitivo::YearsBetween_RH(TDateTime prDataIni, TDateTime prDataFim) {
    // The range's own start serves as the anniversary, and the division drops an unfinished year:
    // 23 months give 1.
    return MonthsBetween_RH(prDataIni, prDataFim, prDataIni) / 12;
}

// ---------------------------------------------------------------- absences of transfer origins

Currency TPeriodoAquisitivo::FaltasTransferencias(int prEmp, int prCol, TDateTime prIni, TDateTime prFim) {
    // The absence days of the employee's transfer origins, read once per employee: the chain is
    // followed backwards, each origin once, and its whole-day unjustified and suspension absences
    // kept by date.
    if (FFaltasOrigemEmp != prEmp || FFaltasOrigemCol != prCol) {
        // The cache is refilled here only when the company or employee changes, so absences
        // recorded in between for the same employee are not seen.
        FFaltasOrigem.clear();
        std::set<std::string> wVisitados;
        std::vector<std::pair<int, int>> wPendentes = {{prEmp, prCol}};
        while (!wPendentes.empty()) {
            auto [e, c] = wPendentes.back();
            wPendentes.pop_back();
            _FDAOAux->CommandText("select trf.* from krh_emp_ttranscol trf where trf.bdcodempdest = " + IntToStr(e) +
                                      " and trf.bdcodcoldest = " + IntToStr(c) +
                                      " and trf.bdcodemporig is not null and trf.bdcodcolorig is not null",
                                  0);
            std::vector<std::pair<int, int>> wOrigens;
            for (_FDAOAux->First(); !_FDAOAux->Eof(); _FDAOAux->Next())
                wOrigens.push_back({_FDAOAux->FN("BDCODEMPORIG").AsInteger(), _FDAOAux->FN("BDCODCOLORIG").AsInteger()});
            for (auto [oe, oc] : wOrigens) {
                // An origin seen before is skipped, which keeps transfers that lead back to each
                // other from looping forever.
                if (!wVisitados.insert(IntToStr(oe) + "_" + IntToStr(oc)).second) continue;
                FDAOFalAux->SelectConsulta(oe, oc, 0, true);
                for (FDAOFalAux->First(); !FDAOFalAux->Eof(); FDAOFalAux->Next()) {
                    const int wTipo = FDAOFalAux->FN("BDTIPOFAL").AsInteger();
                    if ((wTipo == 1 || wTipo == 2) && FDAOFalAux->FN("BDTIPODESCFAL").AsInteger() == 0)
                        FFaltasOrigem.push_back(Dia(FDAOFalAux->FN("BDDATAFAL").AsDateTime()));
                }
                wPendentes.push_back({oe, oc});
            }
        }
        FFaltasOrigemEmp = prEmp;
        FFaltasOrigemCol = prCol;
    }
    Currency wTotal;
    // Both ends of the range count, and each stored row adds one day, so two rows on the same date
    // add two.
    for (double d : FFaltasOrigem)
        if (d >= Dia(prIni) && d <= Dia(prFim)) wTotal += Currency(1);
    return wTotal;
}

// ---------------------------------------------------------------- entitlement

void TPeriodoAquisitivo::SetDiasDireitoFerias(TPerAqui& P, TDateTime prDataIniFer, TListPerAqui* prListaPerAquis,
                                              bool prDesconsiderarFaltas) {
    const int wEmp = prListaPerAquis ? prListaPerAquis->FCodEmp : 0;
    const int wCol = prListaPerAquis ? prListaPerAquis->FCodCol : 0;
    // Thirty days is the starting right. Union rules can only lower it, then the partial-time
    // table may replace it and the absence cut reduces it.
    Currency W(30);
    int wRegra = 0;
    std::string wDescRegra;
    const int wSind = FDAOCol ? FDAOCol->GetCodSind() : 0;
    const int wRef = FParser->FReferencia ? FParser->FReferencia : AnoMes(prDataIniFer);

    // 1. Union rules through the parser.
    if (FDAOCol && FDAOSindFerias && FDAOSindFerias->Active() && !FDAOSindFerias->IsEmpty() &&
        FDAOSindFerias->SearchKey("BDCODSINTRAB", {Variant(wSind)})) {
        // The parser is shared, so its date range is saved before the rules change it and put back
        // after the loop.
        const TDateTime wIniSalvo = FParser->FPerIni->GetData(), wFimSalvo = FParser->FPerFim->GetData();
        for (; !FDAOSindFerias->Eof() && FDAOSindFerias->FN("BDCODSINTRAB").AsInteger() == wSind; FDAOSindFerias->Next()) {
            FParser->FPerAquiIni->SetData(P.PerAquiIni());
            FParser->FTotPerAquisLista = P.TotPerAquiAntes;
            const int wPeriodo = Inteiro(FDAOSindFerias, "BDPERIODOSIND");
            const TDateTime wUltDia = UltimoDia(wRef);
            // The rule chooses the range its formula sees: 1 is the acquisition period, 2 runs
            // from DATAADICCOL and other values from admission, both up to the end of the
            // reference month.
            if (wPeriodo == 1) {
                FParser->FPerIni->SetData(P.PerAquiIni());
                FParser->FPerFim->SetData(P.PerAquiFim());
            } else {
                FParser->FPerIni->SetData(wPeriodo == 2 ? FDAOCol->GetDATAADICCOL() : FDAOCol->GetDATAADMCOL());
                FParser->FPerFim->SetData(wUltDia);
            }
            const std::string wCond = FDAOSindFerias->FN("BDCONDSIND").AsString();
            try {
                if (!Trim(wCond).empty()) {
                    const Variant v = FParser->Execute(wCond, wEmp, IntToStr(wRef), "", "", 0, "", nullptr);
                    // A false condition moves on to the next rule, while a blank condition applies
                    // without being run.
                    if (!v.AsBoolean()) continue;
                }
                const Currency wDias = FDAOSindFerias->FN("BDQTDEFERIASSIND").AsCurrency();
                // The smallest quantity wins whatever the order of the rules: 25 and 20 both end
                // at 20.
                if (wDias < W) W = wDias;
                wRegra = Inteiro(FDAOSindFerias, "BDITEMSIND");
                wDescRegra = FDAOSindFerias->FN("BDDESCREGRASIND").AsString();
            } catch (const Exception& e) {
                DlgErroOk("Erro ao executar a fórmula de quantidade de dias de direito de férias.\rSindicato: " +
                          IntToStr(wSind) + "-" + Trim(FDAOCol->GetDescSind()) + "\r" + "Fórmula: " + Trim(wCond) +
                          "\r" + "Erro: " + e.Message);
                // A failed formula is shown to the user and sets the right to zero, and the loop
                // goes on with the next rule.
                W = Currency();
            }
        }
        FParser->FPerIni->SetData(wIniSalvo);
        FParser->FPerFim->SetData(wFimSalvo);
        FParser->FPerAquiIni->SetData(0.0);
        FParser->FTotPerAquisLista = 0;
    }

    // 2.-4. Absences of the period up to the date, those carried by transfers included.
    const TDateTime F = std::min(Dia(P.PerAquiFim()), Dia(prDataIniFer));
    const TDateTime wIniSalvo = FParser->FPerIni->GetData(), wFimSalvo = FParser->FPerFim->GetData();
    FParser->FPerIni->SetData(P.PerAquiIni());
    FParser->FPerFim->SetData(F);
    // Must run while the parser holds the range set just above, because its three absence totals
    // take no dates of their own.
    Currency A = FParser->DiasFaltasNJPeriodo() + FaltasTransferencias(wEmp, wCol, P.PerAquiIni(), F) +
                 FParser->DiasFalSuspPeriodo() - FParser->DiasFaltasNJPeriodoIndev();
    FParser->FPerIni->SetData(wIniSalvo);
    FParser->FPerFim->SetData(wFimSalvo);
    // Only when the parser and the transfers add up to nothing are the absences held by the period
    // used.
    if (A == Currency(0)) A = P.FaltasParaFaixas();
    P.SetFaltasPeriodo(A);

    // 5.
    P.DiasDireitoFerSind = W;
    P.DiasDireitoFerSind_Int = int(Trunc(ArredondaQEV(W, 0)));
    P.F1_12FerSind = ArredondaQEV(W / Currency(12), 2);
    P.RegraSindicato = wRegra;
    P.DescRegraSindicato = wRegra || !wDescRegra.empty() ? wDescRegra : "Regra padrão (30 dias)";
    P.PerdeuPeriodoPorFaltas = false;
    // Minus one marks that neither the partial-time table nor the absence cut has set a value.
    P.DiasFeriasTabFaltas = Currency(-1);
    // Has to come before steps 6 and 7, which compare this payment date with 11/11/2017 and treat
    // a zero date as earlier.
    if (P.DataPagFerias().Val == 0 || (FProvisao && P.SaldoFinal > Currency(0))) P.SetDataPagFerias(FDataPagFer);

    // 6. Partial-time table, by the regime in force in the month of the period end.
    bool wRegraParcial = false;
    {
        const int wRefFim = AnoMes(P.PerAquiFim());
        bool wAchou = false, wParcial = false;
        double H = 0;
        if (FDAOColCalc->Active())
            for (FDAOColCalc->First(); !FDAOColCalc->Eof(); FDAOColCalc->Next()) {
                if (FDAOColCalc->GetCODEMP() != wEmp || FDAOColCalc->GetCODCOL() != wCol) continue;
                // Rows come by month: the latest not after the month, else the earliest.
                if (!wAchou || FDAOColCalc->GetREFCOL() <= wRefFim) {
                    wParcial = FDAOColCalc->GetREGIMEPARCIALCOL_Bool();
                    H = FDAOColCalc->GetHORASSEMANAISCOL();
                    wAchou = true;
                }
                if (FDAOColCalc->GetREFCOL() > wRefFim) break;
            }
        const bool wDomestico = FDAOCol && FDAOCol->GetClasse() == cfDomestico;
        const bool wAntesLei = P.DataPagFerias().Val == 0 || Dia(P.DataPagFerias()) < kData11112017.Val;
        // Domestic employees on partial time use the table whatever the payment date; others only
        // before 11/11/2017 and up to 25 weekly hours.
        if (wParcial && (wDomestico || (wAntesLei && H <= 25))) {
            const Currency wAntes = W;
            if (H < 6) W = Currency(8);
            else if (H <= 10) W = Currency(10);
            else if (H <= 15) W = Currency(12);
            else if (H <= 20) W = Currency(14);
            else if (H <= 22) W = Currency(16);
            else if (H <= 25) W = Currency(18);
            // Above 25 hours no band matches and W stays, so the flag remains false and step 7
            // uses the ordinary bands. 18 hours give 14 days.
            wRegraParcial = W != wAntes;
            P.DiasFeriasTabFaltas = W;
            P.DomesticaRegimeParc = wDomestico;
        }
    }

    // 7. Absence cut: under the partial-time rule before 11/11/2017 halved above 7 absences;
    // otherwise by bands, each from its lower bound.
    if (!prDesconsiderarFaltas) {
        const bool wAntesLei = P.DataPagFerias().Val == 0 || Dia(P.DataPagFerias()) < kData11112017.Val;
        if (wRegraParcial && wAntesLei) {
            // A right of 14 days with 8 absences becomes 7; with 7 absences it stays 14.
            if (A > Currency(7)) W = ArredondaQEV(W / Currency(2), 2);
        } else if (A >= Currency(33)) {
            W = Currency();
            P.PerdeuPeriodoPorFaltas = true;
        } else if (A >= Currency(24)) {
            // From 30 days this band leaves 12, the one from 15 absences leaves 18 and the one
            // from 6 leaves 24.
            W = ArredondaQEV(W * Currency(40) / Currency(100), 2);
        } else if (A >= Currency(15)) {
            W = ArredondaQEV(W * Currency(60) / Currency(100), 2);
        } else if (A >= Currency(6)) {
            W = ArredondaQEV(W * Currency(80) / Currency(100), 2);
        }
        P.DiasFeriasTabFaltas = W;
    }

    // 8.
    P.F1_12FerPeriodo = ArredondaQEV(W / Currency(12), 2);
    // The month counts multiply this unrounded twelfth. With 16 days the rounded 1.33 would give
    // only 15.96 over twelve months.
    P.F1_12FerPeriodoSemArredondar = W / Currency(12);

    // 9. Months.
    const bool wColetSemProv = P.Coletivas && !FProvisao;
    auto FimContagem = [&](TDateTime d) {
        // For collective vacations outside the provision the count stops the day before the date
        // given, so the first vacation day earns nothing. The period end is the upper limit in
        // both cases.
        double x = Dia(d) - (wColetSemProv ? 1 : 0);
        return TDateTime(std::min(x, Dia(P.PerAquiFim())));
    };
    // M counts months up to the vacation, Mp up to the end of the month before it, and Mw over the
    // whole period.
    int M = 0, Mp = 0, Mw = 0;
    const TDateTime wUltMesAnt = IncDay(StartOfTheMonth(prDataIniFer), -1);
    if (P.SituacaoFerias() == tsfProlongaPeriodo) {
        const int wCompet = FDAOCol ? FDAOCol->FReferencia : wRef;
        // In an extended period the earlier months come from the latest provision before the
        // reference month: 10 days at 2.5 a month make 4 months. The test for a positive twelfth
        // below avoids dividing by zero after a total absence cut.
        _FDAOAux->CommandText(" select first 1 PROV.BDCODEMP, PROV.BDCODCOL, PROV.BDREFPFER,  PROV.BDINIPERAQUISPFER, "
                              "PROV.BDPRPFER  from KRHF_EMP_TPROVISAOFERIAS PROV  where PROV.BDCODEMP = " +
                                  IntToStr(wEmp) + " and " + " PROV.BDCODCOL = " + IntToStr(wCol) + " and " +
                                  " PROV.BDINIPERAQUISPFER = " +
                                  QuotedStr(TDateTime_QEV::GetParseToStr(P.PerAquiIni(), MMDDYYYY_SEP)) + " and " +
                                  " PROV.BDREFPFER < " + IntToStr(wCompet) + " order by PROV.BDREFPFER desc ",
                              0);
        if (!_FDAOAux->Eof() && P.F1_12FerPeriodoSemArredondar > Currency(0))
            Mp = int(Trunc(_FDAOAux->FN("BDPRPFER").AsCurrency() / P.F1_12FerPeriodoSemArredondar));
        // Fixed at twelve, since counting up to the extended end would include the months of
        // leave.
        Mw = 12;
        const double wUltCompet = Dia(UltimoDia(wCompet));
        double wDe = Dia(P.PerAquiIni());
        // Only the stretches between leaves earn months: each ends the day before a leave, and the
        // next begins the day after it. The intervals must be in date order, as
        // VerificaSituacaoPeriodo stores them while walking the leaves by start date.
        for (auto& s : P.FListaDataSitProlongar) {
            double wAte = Dia(s->FDataIni->GetData()) - 1;
            // A leave that begins after the reference month must not bring later months into the
            // count.
            if (Dia(s->FDataIni->GetData()) > wUltCompet) wAte = wUltCompet;
            M += MonthsBetween_RH(wDe, wAte, P.PerAquiIni());
            wDe = Dia(s->FDataFim->GetData()) + 1;
        }
        M += MonthsBetween_RH(wDe, FimContagem(prDataIniFer), P.PerAquiIni());
    } else {
        M = MonthsBetween_RH(P.PerAquiIni(), FimContagem(prDataIniFer), P.PerAquiIni());
        Mp = MonthsBetween_RH(P.PerAquiIni(), FimContagem(wUltMesAnt), P.PerAquiIni());
        Mw = MonthsBetween_RH(P.PerAquiIni(), P.PerAquiFim(), P.PerAquiIni());
    }

    // 10. Days granted in the period.
    P.DiasPagosAntesDobro =
        SomaDiasFeriasAbono(P.PerAquiIni(), P.CodFerias, tsdTodos, nullptr,
                            std::min(Dia(P.GetInicioFeriasDobro(prDataIniFer)), Dia(UltimoDiaMes(prDataIniFer))));
    // GetListaPerAquisFerColetivas subtracts this from ten to find the allowance days still open.
    P.DiasAbonosJaPagos = SomaDiasFeriasAbono(P.PerAquiIni(), P.CodFerias, tsdAbono, nullptr, TDateTime());

    // 11. Entitlement by months.
    const Currency wConcedidos = SomaDiasFeriasAbono(P.PerAquiIni(), P.CodFerias, tsdTodos, P.FDataZerouSaldo.get(),
                                                     TDateTime());
    // Turns months into days, held between zero and W. Seven months of a 30-day right give 17.5,
    // and with 10 days already granted 7.5. If something is still left after the deduction, the
    // date on which the balance ran out is cleared.
    auto Dias = [&](int m, bool prDeduz) {
        Currency v = ArredondaQEV(Currency(m > 12 ? 12 : m) * P.F1_12FerPeriodoSemArredondar, 2);
        if (prDeduz) {
            v -= wConcedidos;
            if (v > Currency(0)) P.FDataZerouSaldo->SetData(0.0);
        }
        if (v < Currency(0)) v = Currency();
        if (v > W) v = W;
        else if (wRegraParcial) v = ArredondaQEV(v, 1);
        return v;
    };
    // Outside the provision the days already granted are taken off; the provision keeps the gross
    // figure here, and the net one goes into DiasDireitoFerPeriodoSaldoSP.
    P.DiasDireitoFerPeriodo = Dias(M, !FProvisao);
    P.DiasDireitoFerPeriodoMesAnt = Dias(Mp, true);
    P.DiasDireitoFerPeriodoAteFim = Dias(Mw, true);
    P.DiasDireitoFerPeriodoSP = Dias(M, false);
    P.DiasDireitoFerPeriodoPropSP = Dias(M, false);
    P.DiasDireitoFerPeriodoSaldoSP = Dias(M, true);
    P.DiasDireitoFerPeriodoMesAntSP = Dias(Mp, false);
    P.FDiasDireitoFerPeriodoAteFimSemPagas = Dias(Mw, false);
    P.DiasDireitoFerPeriodo_Int = Teto(P.DiasDireitoFerPeriodo);
    P.DiasDireitoFerPeriodoSP_Int = Teto(P.DiasDireitoFerPeriodoSP);
    P.FDiasDireitoFerPeriodoAteFim_Int = Teto(P.DiasDireitoFerPeriodoAteFim);
    P.FDiasDireitoFerPeriodoAteFimSemPagas_Int = Teto(P.FDiasDireitoFerPeriodoAteFimSemPagas);
    P.DiasDireitoFerPeriodoMesAnt_Int = Teto(P.DiasDireitoFerPeriodoMesAnt);
    P.DiasDireitoFerPeriodoMesAntSP_Int = Teto(P.DiasDireitoFerPeriodoMesAntSP);

    // 12. A period in which nothing was granted keeps the whole entitlement as its balances.
    const bool wConsid = FConsidFerAtu;
    // FConsidFerAtu is shared by the sums, so it is switched on for this one and then put back to
    // its former value.
    FConsidFerAtu = true;
    const Currency wTotal = SomaDiasFeriasAbono(P.PerAquiIni(), P.CodFerias, tsdTodos, nullptr, TDateTime());
    FConsidFerAtu = wConsid;
    if (wTotal == Currency(0)) P.SaldoInicial = P.SaldoFinal = W;
    // 13.
    if (P.DomesticaRegimeParc && P.SaldoInicial > Currency(18)) P.SaldoInicial = W;
}

// ---------------------------------------------------------------- extension and loss

void TListPerAqui::VerificaSituacaoPeriodo(int prCodEmp, int prCodCol, TPerAqui& P, TDateTime prDataIniFer) {
    P.FPerdeuPeriodoMes = false;
    P.FTotDiasSitProlonga = 0;
    // 1. The employee's first leave, and the scratch rows of the connection cleared; both once per
    // employee of the list.
    if (FPrimeiraSitEmp != prCodEmp || FPrimeiraSitCol != prCodCol) {
        TSQLMGR* q = Aux();
        q->CommandText("select first 1 * from krh_sp_dados_prepsituacao ('BDCODEMP = " + IntToStr(prCodEmp) +
                           " ','BDCODCOL = " + IntToStr(prCodCol) + "', null, null, 'True') " +
                           "order by BDCODEMP, BDCODCOL, BDDATAINISEFIP",
                       0);
        FPrimeiraSit = q->Eof() ? TDateTime() : InicioSit(q);
        q->CommandText("delete from TMP_CONTROLE_PERAQUISFE WHERE BDSESSAO = current_connection;", 1);
        FPrimeiraSitEmp = prCodEmp;
        FPrimeiraSitCol = prCodCol;
    }
    // An employee with no leave at all, or a parser without the leave dataset, keeps the period
    // unchanged.
    if (FPrimeiraSit.Val == 0 || !FParser || !FParser->FDAOSit) return;
    TDAOFactory* s = FParser->FDAOSit;
    if (!s->Active() || s->IsEmpty()) return;
    // The walks begin at the employee's rows and end at the first row of another employee, so the
    // leaves must be ordered by company and employee.
    auto DoColaborador = [&]() {
        return !s->Eof() && s->FN("BDCODEMP").AsInteger() == prCodEmp && s->FN("BDCODCOL").AsInteger() == prCodCol;
    };

    // 2. Extension.
    int X = 0;
    const double wIniPer = Dia(P.PerAquiIni());
    // Start-date order matters because X moves the limit of the test below. A period ending on
    // 31/12 and extended by 30 days also takes in a leave that starts on 15/01.
    s->SearchNearest("BDCODEMP;BDCODCOL;BDDATAINISIT", {Variant(prCodEmp), Variant(prCodCol), Variant(FPrimeiraSit)});
    for (; DoColaborador(); s->Next()) {
        const double wIni = Dia(InicioSit(s));
        const bool wSemFim = s->FN("BDDATAFIMSIT").IsNull();
        const double wFim = wSemFim ? 0 : Dia(s->FN("BDDATAFIMSIT").AsDateTime());
        if (!(wIni <= Dia(P.PerAquiFim()) + X && (wSemFim || wFim >= wIniPer))) continue;
        const bool wSusp = Verdade(s, "BDSUSPENSAO");
        auto Intervalo = [&]() {
            // Days before the period don't extend it, and an open leave runs to the end of the
            // month of the vacation. The stored interval is later cut out of the month count by
            // SetDiasDireitoFerias.
            const double wDe = std::max(wIni, wIniPer);
            const double wAte = wSemFim ? Dia(UltimoDiaMes(prDataIniFer)) : wFim;
            if (wAte < wDe) return;
            const int n = DiasIncl(wDe, wAte);
            X += n;
            auto i = std::make_unique<TDatasSitProlonga>();
            i->FDataIni->SetData(wDe);
            i->FDataFim->SetData(wAte);
            P.FListaDataSitProlongar.push_back(std::move(i));
        };
        if (!wSusp) {
            // Leaves that are not suspensions extend the period only when their loss type is 2.
            if (Inteiro(s, "BDTIPOPERDESIT") == 2) Intervalo();
        } else if (!Verdade(s, "BDNAOALTPERAQUIMP936")) {
            TDAOFactory* f = FParser->FDAOFer;
            if (f && f->Active() && !f->IsEmpty() &&
                f->SearchKey("BDCODEMP;BDCODCOL;BDINIPERAQUISFE",
                             {Variant(prCodEmp), Variant(prCodCol), Variant(TDateTime(wIniPer))}))
                P.TeveSuspensaoBEm = true;   // the stored period already carries it
            else
                Intervalo();
        }
    }
    if (X > 0 || P.TeveSuspensaoBEm) {
        const double wFimAnterior = Dia(P.PerAquiFim());
        // The end is worked out again from the period start rather than added to the current end,
        // so an extension already in that end is not counted twice.
        const double wNovoFim = Dia(FimPeriodo(P.PerAquiIni())) + X;
        P.SetPerAquiFim(wNovoFim);
        if (P.TeveSuspensaoBEm && wFimAnterior > wNovoFim) {
            // A stored end later than the computed one is kept, and the difference is booked as
            // extension days.
            const int d = DiasArred(wFimAnterior - wNovoFim);
            P.SetPerAquiFim(wNovoFim + d);
            P.FTotDiasSitProlonga += d;
        }
        P.FSituacaoFerias = tsfProlongaPeriodo;
        P.FTotDiasSitProlonga += X;
    }

    // 3. Loss.
    P.FTotDiasSitPerda = 0;
    const TDateTime wAdm = FParser->FColCon ? FParser->FColCon->GetDATAADMCOL() : TDateTime();
    int L = 0;
    s->SearchNearest("BDCODEMP;BDCODCOL;BDDATAINISEFIP", {Variant(prCodEmp), Variant(prCodCol), Variant(wAdm)});
    for (; DoColaborador(); s->Next())
        if (Inteiro(s, "BDTIPOPERDESIT") == 1 && Inteiro(s, "BDGRUPOSIT") != 12) {
            // The limit comes from the first loss-type leave outside group 12; later rows don't
            // change it.
            L = Inteiro(s, "BDDIASPERDEPERAQUI");
            break;
        }
    int T = 0, Tm = 0, Tr = 0, Tmr = 0, Lr = 0, wMesPerda = 0;
    bool wPaga = false, wExaminou = false, wUltSemFim = false;
    double wUltFim = 0;
    const double wFimPer = Dia(P.PerAquiFim());
    const double wDataIni = Dia(prDataIniFer);
    s->SearchNearest("BDCODEMP;BDCODCOL;BDDATAINISEFIP", {Variant(prCodEmp), Variant(prCodCol), Variant(wAdm)});
    for (; DoColaborador(); s->Next()) {
        const int wTipo = Inteiro(s, "BDTIPOPERDESIT");
        wPaga = wTipo == 1 && Inteiro(s, "BDGRUPOSIT") == 12;
        // Group 12 leaves are judged one by one against their own limit, while the days of the
        // others add up in T and Tm over the whole period.
        Tr = Tmr = 0;
        if (wPaga) Lr = Inteiro(s, "BDDIASPERDEPERAQUI");
        const double wIni = Dia(InicioSit(s));
        const bool wSemFim = s->FN("BDDATAFIMSIT").IsNull();
        const double wFim = wSemFim ? 0 : Dia(s->FN("BDDATAFIMSIT").AsDateTime());
        // Only leaves that touch the period count. In the provision, an open leave must also be of
        // loss type.
        if (!(wIni <= wFimPer && ((!wSemFim && wFim >= wIniPer) || (wSemFim && (!P.FProvisao || wTipo == 1)))))
            continue;
        wExaminou = true;
        wUltSemFim = wSemFim;
        wUltFim = wFim;
        if (wTipo != 1 || Verdade(s, "BDSUSPENSAO")) continue;
        double E, Em;
        if (wSemFim) {
            // E is the last day counted, and Em the last day counted up to the end of the month
            // before the vacation. The pair later shows whether the loss falls in the vacation
            // month itself.
            E = wDataIni > wFimPer ? wFimPer : Dia(UltimoDiaMes(prDataIniFer));
            Em = wDataIni > wFimPer ? E : Dia(IncDay(StartOfTheMonth(prDataIniFer), -1));
        } else {
            E = std::min(std::min(wFim, wFimPer), wDataIni);
            Em = E;
            // With the vacation on 20/05 and a leave that ended on 10/05, E is 10/05 and Em is
            // 30/04.
            if (AnoMes(E) >= AnoMes(wDataIni)) Em = Dia(IncDay(StartOfTheMonth(TDateTime(E)), -1));
        }
        const double wDe = std::max(wIni, wIniPer);
        const int wDias = E >= wDe ? DiasIncl(wDe, E) : 0;
        int wDiasM = Em >= wDe ? DiasIncl(wDe, Em) : 0;
        // When the plain difference in days equals the limit exactly, the limit itself is taken
        // instead of the inclusive count. Tm then doesn't pass L on this leave alone, and the loss
        // can still belong to the current month.
        if (!wPaga && wSemFim && wIni >= wIniPer && DiasArred(Em - wIni) == L) wDiasM = L;
        if (wPaga) {
            Tr += wDias;
            Tmr += wDiasM;
            if (Tr >= Lr && Lr > 0) wMesPerda = AnoMes(E);
            // Stopping here keeps wUltFim and wUltSemFim on the leave that caused the loss. Group
            // 12 must exceed its limit, whereas the others lose the period on reaching theirs.
            if (Tr > Lr) break;
        } else {
            T += wDias;
            Tm += wDiasM;
            if (T >= L && L > 0) wMesPerda = AnoMes(E);
            if (T >= L) break;
        }
    }
    if (wExaminou && ((!wPaga && T >= L && L > 0) || (wPaga && Tr > Lr && Lr > 0))) {
        // An open leave leaves the period without an end; a finished one closes the period on its
        // last day if that is earlier.
        if (wUltSemFim)
            P.SetPerAquiFim(0.0);
        else if (wUltFim < Dia(P.PerAquiFim()))
            P.SetPerAquiFim(wUltFim);
        P.FSituacaoFerias = tsfPerdaPeriodo;
        P.FDataPerdeSitIniAquis = DMA(P.PerAquiIni());
        // Written after the end was changed, so it holds the end as cut by the loss.
        P.FDataPerdeSitFimAquis = DMA(P.PerAquiFim());
        P.FTotDiasSitPerda = T;
        // GetListaPerAquisFerColetivas reads this date back to open the next period on the
        // following day; empty means the leave has no end yet.
        P.FDataSitPerdaPeriodo = wUltSemFim ? std::string() : DMA(wUltFim);
        // True only if the limit was reached in the month of the vacation and had not been
        // exceeded by the end of the month before.
        P.FPerdeuPeriodoMes = (wPaga ? Tmr <= Lr : Tm <= L) && wMesPerda != 0 && wMesPerda == AnoMes(prDataIniFer);
    }
}

// ---------------------------------------------------------------- holidays inside a range

int TPeriodoAquisitivo::AjustePeriodoFeriSind(TDateTime prDataIni, TDateTime& prDataFim, bool prIncDataFinal) {
    const int wSind = FDAOCol ? FDAOCol->GetCodSind() : 0;
    const int wEmp = FDAOCol ? FDAOCol->GetCODEMP() : 0;
    const int wAno = YearOf(prDataIni);
    // Keys are year, month and day, so a holiday found in both tables counts once and the dates
    // are handled in order.
    std::set<std::string> wCandidatas;
    auto Candidata = [&](const std::string& prDDMM) {
        if (prDDMM.size() != 4) return;
        // 1 January is placed in the year after the start: a vacation from 20/12 meets the next
        // New Year.
        const int wAnoC = prDDMM == "0101" ? wAno + 1 : wAno;
        wCandidatas.insert(IntToStr(wAnoC) + prDDMM.substr(2, 2) + prDDMM.substr(0, 2));
    };
    // Leading zeros are put back, because the company table gives the day and month as a number:
    // 101 becomes 0101.
    auto Pad4 = [](const std::string& s) { return s.size() >= 4 ? s : std::string(4 - s.size(), '0') + s; };
    if (FDAOFeriSind && FDAOFeriSind->Active())
        for (FDAOFeriSind->First(); !FDAOFeriSind->Eof(); FDAOFeriSind->Next())
            if (FDAOFeriSind->FN("BDCODSINTRAB").AsInteger() == wSind)
                Candidata(Pad4(Trim(FDAOFeriSind->FN("BDDIAMESFES").AsString())));
    if (FDAOFeriEmp && FDAOFeriEmp->Active()) {
        TDAOFactory* e = FDAOFeriEmp;
        for (e->First(); !e->Eof(); e->Next())
            if (e->FN("BDCODEMP").AsInteger() == wEmp) Candidata(Pad4(IntToStr(e->FN("BDDIAMESFES").AsInteger())));
    }
    int wConta = 0;
    for (const std::string& c : wCandidatas) {
        const int y = std::stoi(c.substr(0, 4)), m = std::stoi(c.substr(4, 2)), d = std::stoi(c.substr(6, 2));
        const std::string wDDMM = c.substr(6, 2) + c.substr(4, 2);
        int wTipo = -1;
        // The union table is asked first, and its type prevails when the company has the same
        // holiday.
        if (FDAOFeriSind && FDAOFeriSind->Active() && !FDAOFeriSind->IsEmpty() &&
            FDAOFeriSind->SearchKey("BDCODSINTRAB;BDDIAMESFES", {Variant(wSind), Variant(wDDMM)}))
            wTipo = FDAOFeriSind->FN("BDTIPFER").AsInteger();
        else {
            TDAOFactory* e = FDAOFeriEmp;
            if (e && e->Active() && !e->IsEmpty() &&
                e->SearchKey("BDCODEMP;BDDIAMESFES", {Variant(wEmp), Variant(std::stoi(wDDMM))}))
                wTipo = e->FN("BDTIPFER").AsInteger();
            else
                continue;
        }
        // Type 0 applies to both kinds of vacation, 1 to collective and 2 to individual ones, so
        // FColetivas must be set before the call.
        const bool wAplica = wTipo == 0 || (wTipo == 1 && FColetivas) || (wTipo == 2 && !FColetivas);
        if (!wAplica) continue;
        TDateTime wData;
        // A day that doesn't exist in that year, such as 29/02 in a common year, is left out.
        if (!TryEncodeDate(y, m, d, wData)) continue;
        TDateTime wNoAnoFim;
        // The same day is also tried in the year of the end, so a range from 20/12 to 10/01 finds
        // a holiday on 06/01.
        const bool wTemNoAnoFim = TryEncodeDate(YearOf(prDataFim), m, d, wNoAnoFim);
        const bool wDentro = (Dia(wData) >= Dia(prDataIni) && Dia(wData) <= Dia(prDataFim)) ||
                             (wTemNoAnoFim && Dia(wNoAnoFim) >= Dia(prDataIni) && Dia(wNoAnoFim) <= Dia(prDataFim));
        if (!wDentro) continue;
        ++wConta;
        // Moving the end can bring in the next holiday: an end on 30/04 with a holiday on 21/04
        // becomes 01/05, and if that day is a holiday too, 02/05.
        if (prIncDataFinal) prDataFim = IncDay(prDataFim, 1);
    }
    return wConta;
}

}  // namespace ondrel
