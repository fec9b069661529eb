// The situation days of the HR parser: one walk over the employee's situations (leaves) computes
// every situation count of the competence and stores each in the memo; thin wrappers answer the
// formula names. Also the waiting-period counts (the employer-paid days between the SEFIP start
// and the leave proper), the proportional sum for an entry date and the one-day tests that the day
// counts and the night hours ask for every day.
#include <algorithm>

#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uRHTypes.h"
#include "framework/DateUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uListaFormulaCalc.h"
#include "parser/uParserRH.h"
#include "parser/uParserRH_Interno.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

namespace ondrel {

namespace {

// Absent and null fields become the zero date, which the code below reads as "not set". The time
// of day is cut off so that comparisons and day counts work on whole days.
TDateTime DataCampo(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return f && !f->IsNull() ? DateOf(f->AsDateTime()) : TDateTime();
}

int IntCampo(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool BoolCampo(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE";
}

// Turns a date into a year and month number, so 2 April 2020 gives 202004 and months can be
// compared as integers. The zero date gives 0, which lies before every reference month.
int AnoMes(TDateTime d) { return d.Val == 0 ? 0 : TDateTime_QEV::GetAnoMes(d); }

// Mostly used to clip a start date to a lower bound such as the first day of the month.
TDateTime Maior(TDateTime a, TDateTime b) { return a.Val >= b.Val ? a : b; }

bool Usavel(TDAOFactory* prDao) { return prDao && prDao->Active() && !prDao->IsEmpty(); }

// Walks the employee's rows of a manager (key position on company and employee, then while both
// match); the callback answers whether to go on.
template <class F>
void PercorreColaborador(TDAOFactory* prDao, int prEmp, int prCol, F&& prFaz) {
    // When the manager is unusable or the employee has no row the callback is not called, so
    // callers must set their result to the "none" value beforehand.
    if (!Usavel(prDao) || !prDao->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)})) return;
    // The loop lives on the manager's own cursor: a callback must not move that manager, or rows
    // would be skipped or the walk would end early.
    for (; !prDao->Eof() && prDao->FN("BDCODEMP").AsInteger() == prEmp && prDao->FN("BDCODCOL").AsInteger() == prCol;
         prDao->Next())
        if (!prFaz()) break;
}

// The counts of one run, in the order they are stored.
enum TContSit {
    // These values index both the counter array and the name table; csTotal must stay last because
    // it sizes them.
    csDiasSit, csDiasSitMes, csMat, csMatMes, csMatEmp, csMatEmpMes, csProMatEmp, csProMatEmpMes, csAuxDoe,
    csAuxDoe15, csAuxDoeAtestado, csDoeRelTrab, csAciTra, csAciTra15, csAciTraAtestado, csServMil, csApoInval,
    csMandSind, csLicSemVenc, csOutras, csLicenRemun, csCovid19, csTotal
};

// The order must follow TContSit entry by entry, and the texts must equal the names the wrappers
// ask for. A name that differs would miss the memo and get 0 from the engine.
const char* const kNomesSit[csTotal] = {
    "diassit",          "diassitmes",          "diassitmat",          "diassitmatmes",         "diassitmatemp",
    "diassitmatempmes", "diassitpromatemp",    "diassitpromatempmes", "diassitauxdoe",         "diassitauxdoe15dias",
    "diassitauxdoeatestado", "diassitdoereltrab", "diassitacitra",    "diassitacitra15dias",   "diassitacitraatestado",
    "diassitservmil",   "diassitapoinval",     "diassitmandsind",     "diassitlicsemvenc",     "diassitoutras",
    "diassitlicenremun", "diassitcovid19"};

// The counts restricted by situation codes are memoised under their name and the codes.
bool ComCodigos(int prCont) {
    // Their value depends on the codes asked for, so the bare name alone would let one list of
    // codes answer for another. The wrappers of these four counts are the ones that accept Args.
    return prCont == csApoInval || prCont == csOutras || prCont == csProMatEmp || prCont == csProMatEmpMes;
}

}  // namespace

bool TParserFormulaRH::EhFolha13() const {
    return FTipoFolha == tcalcAdianta13 || FTipoFolha == tcalc13Salario || FTipoFolha == tcalcComplemento13;
}

// ---------------------------------------------------------------- the engine

int TParserFormulaRH::fDiasSituacao(const std::string& prFormula, const TArgs* Args) {
    // Computes all counts in one walk, stores them and returns the one named by prFormula. Without
    // a situation manager it answers 0 and stores nothing.
    if (!FDAOSit) return 0;
    int c[csTotal] = {};
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    const TDateTime wPri = DateOf(FPriDiaRef->GetData()), wUlt = DateOf(FUltDiaRef->GetData());
    const bool wFolha13 = EhFolha13();
    const std::string wArgsTexto = Args ? GetArgsToStringSql(*Args) : std::string();
    // No codes, or an empty argument list, accepts every situation code; otherwise the row's code
    // must be among the arguments.
    auto CodigoPedido = [&](int prCod) {
        if (!Args || Args->Count() == 0) return true;
        for (int i = 0; i < Args->Count(); ++i)
            if ((*Args)[i].AsInteger() == prCod) return true;
        return false;
    };

    // With FIntegral set no situation is read, and the zeros of the counter array are what gets
    // stored below.
    if (!FIntegral) {
        // The convocation of an intermittent contract bounds the situations.
        bool wIntermitente = false;
        TDateTime wServIni, wServFim;
        if (FColCon && FColCon->GetContratoIntermitente() && FColCon->DAOContratoInterm() && FColCon->FindContrato()) {
            wIntermitente = true;
            wServIni = DataCampo(FColCon->DAOContratoInterm(), "BDDATAINISERVTI");
            wServFim = DataCampo(FColCon->DAOContratoInterm(), "BDDATAFIMSERVTI");
        }
        FindEmpresa();
        TEmpCalc* wEmpCalc = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp() : nullptr;
        // The 30-day rule needs the company setting and an employee who is not paid by the hour.
        const bool wRegra30 =
            wEmpCalc && wEmpCalc->GetPropSitEmp() == epsDiv30 && !(FColCon && FColCon->Horista());
        const bool wDemitidoNoMes = FColCon && FColCon->GetDemitidoNoMes();
        const TDateTime wRescisao = FColCon ? DateOf(FColCon->GetDataRescisao()) : TDateTime();
        const bool wTransf = FColCon && (FColCon->GetTransfEntMatrizFilial() || FColCon->GetTransferenciaMes());
        const TDateTime wCovidInicio = EncodeDate(2020, 3, 19), wCovidConta = EncodeDate(2020, 4, 2);

        PercorreColaborador(FDAOSit, wEmp, wCol, [&] {
            const TDateTime wIniSit = DataCampo(FDAOSit, "BDDATAINISIT"), wFimSit = DataCampo(FDAOSit, "BDDATAFIMSIT");
            const TDateTime wIniAtest = DataCampo(FDAOSit, "BDDATAINIATESTADOAUX");
            const TDateTime wIniAfast = DataCampo(FDAOSit, "BDDATAINIAFASTAUX");
            const TDateTime wIniSefip = DataCampo(FDAOSit, "BDDATAINISEFIP");
            if (wIntermitente && ((wIniSit >= wServFim && wIniAtest >= wServFim) || (wFimSit.Val != 0 && wFimSit < wServIni)))
                return true;
            const int wGrupoRow = IntCampo(FDAOSit, "BDGRUPOSIT");
            // A sickness or accident with a certificate and a leave part is visited twice: the
            // certificate as its waiting-period group, then the leave; a 13th salary sees only the
            // leave.
            struct TVisita {
                // One stretch of a situation to be counted: its dates, the group it counts for and
                // whether it is the certificate part.
                TDateTime Ini, Fim;
                int Grupo;
                bool Atestado;
            };
            std::vector<TVisita> wVisitas;
            // Both start dates are needed for the split. A sickness row with a certificate from 1
            // to 15 May and a leave from 16 May gives a gpsDoenca15 visit and then a gpsDoenca
            // visit, each with its own dates.
            if (wIniAtest.Val != 0 && wIniAfast.Val != 0 &&
                (wGrupoRow == gpsDoenca || wGrupoRow == gpsAciTrab || wGrupoRow == gpsDoencaTrab)) {
                if (!wFolha13)
                    wVisitas.push_back({wIniAtest, DataCampo(FDAOSit, "BDDATAFIMATESTADOAUX"),
                                        wGrupoRow == gpsDoenca ? int(gpsDoenca15) : int(gpsAciTrab15), true});
                wVisitas.push_back({wIniAfast, DataCampo(FDAOSit, "BDDATAFIMAFASTAUX"), wGrupoRow, false});
            } else {
                // Any other row is visited once, with the dates and the group of the situation
                // itself.
                wVisitas.push_back({wIniSit, wFimSit, wGrupoRow, false});
            }
            for (const TVisita& v : wVisitas) {
                TDateTime S = v.Ini, E = v.Fim;
                // SM and EM hold the stretch clipped to the reference period. They are taken
                // before the 30-day, dismissal and transfer adjustments, which change S and E
                // alone, and they feed the monthly maternity counts.
                TDateTime SM = Maior(S, wPri), EM = (E.Val == 0 || E > wUlt) ? wUlt : E;
                // An open situation that begins on or after the convocation's start takes the
                // convocation's end as its last day. One already running at that start is moved up
                // to it, unless it ends before the convocation does. The averages calculation
                // keeps the dates as they are.
                if (wIntermitente && FTipoFolha != tcalcMedias) {
                    if (wServIni <= S && v.Fim.Val == 0) E = EM = wServFim;
                    if (wServIni >= S && !(v.Fim.Val != 0 && wServFim > v.Fim)) S = SM = wServIni;
                }
                // Runs before the month test below because the isolation days have their own
                // window, counted from the SEFIP date and not from the situation's dates.
                if (BoolCampo(FDAOSit, "BDCOVID19") && wIniSefip.Val != 0 && wIniSefip >= wCovidInicio)
                    ContaCovid19(wIniSefip, E, wCovidConta, c[csCovid19]);
                // Keeps the stretches that touch the reference month. For 202404, one open since
                // 20 March enters, while one that ended on 31 March does not.
                if (AnoMes(S) <= FReferencia && !(E.Val != 0 && AnoMes(E) < FReferencia)) {
                    if (E.Val == 0 || E > wUlt) E = wUlt;
                    if (wRegra30) {
                        const Currency wFerMes = DiasFerMes();
                        // Vacation days and situation days together may not pass 30: the end is
                        // moved back one day at a time until they fit or the end leaves the
                        // reference month.
                        if (wFerMes + Currency(DiasIntervalo(S, E, true)) > Currency(30)) {
                            while (wFerMes + Currency(DiasIntervalo(S, E, true)) > Currency(30) &&
                                   AnoMes(E) == FReferencia)
                                E = TDateTime(E.Val - 1);
                        } else if (DayOf(E) == 31 && !v.Atestado && wIniAfast.Val != 0 && !wFolha13 &&
                                   !(FTipoFolha == tcalcFolhaNormal && wRescisao.Val != 0) && E != S) {
                            // When the sum already fits, the 31st is still dropped from a leave
                            // that ends on it. Certificates, 13th salary runs, a normal payroll
                            // with a termination date and one-day leaves keep the day.
                            E = TDateTime(E.Val - 1);
                        }
                    }
                    // No situation day is counted after the termination date.
                    if (wDemitidoNoMes && wRescisao.Val != 0 && wRescisao < E) E = wRescisao;
                    // After a transfer the count starts at the transfer date; the 13th salary runs
                    // ignore the transfer.
                    if (wTransf && !wFolha13) S = Maior(S, DateOf(FColCon->GetDataTransferencia()));
                    S = Maior(S, wPri);
                    // Counts from the situation's own first day, so earlier months are included,
                    // unlike the monthly count. Without further cuts, a leave from 20 January to
                    // 10 March of a common year gives 50 days in March, of which 10 belong to the
                    // month.
                    c[csDiasSit] = int(E.Val - wIniSit.Val) + 1;
                    if (AnoMes(E) < FReferencia) {
                        c[csDiasSit] = 0;
                        c[csDiasSitMes] = 0;
                    } else if (E >= S) {
                        c[csDiasSitMes] += DiasIntervalo(S, E, true);
                    } else {
                        // The cuts left no day. Clearing both dates makes the day count below 0
                        // and leaves the group's start date at zero.
                        S = E = TDateTime();
                    }
                    const int d = (S.Val == 0 && E.Val == 0) ? 0 : DiasIntervalo(S, E, true);
                    const int dM = DiasIntervalo(SM, EM, true);
                    const int wCod = IntCampo(FDAOSit, "BDCODSIT");
                    // Decides where certificate days go: to the 15-day counts while the benefit is
                    // not granted, and also in 13th salary runs or when the employee was dismissed
                    // in the month; otherwise to the certificate counts.
                    const bool w15 = !BoolCampo(FDAOSit, "BDBENEFDEFERIDO") || wFolha13 || wDemitidoNoMes;
                    switch (v.Grupo) {
                        case gpsMaternidade: c[csMat] += d; c[csMatMes] += dM; FDtIniSitMat = S; break;
                        case gpsDoenca: c[csAuxDoe] += d; FDtIniSitAuxDoe = S; break;
                        case gpsAciTrab: c[csAciTra] += d; FDtIniSitAcTrab = S; break;
                        case gpsMilitar: c[csServMil] += d; FDtIniSitMilita = S; break;
                        case gpsMaternidadeEmp: {
                            const int wSub = IntCampo(FDAOSit, "BDSUBGRUPOSIT");
                            if (wSub == sgpsMatProrroga15 || wSub == sgpsMatProrroga60) {
                                if (CodigoPedido(wCod)) {
                                    c[csProMatEmp] += d;
                                    c[csProMatEmpMes] += dM;
                                }
                                // The start date is kept even when the codes asked for exclude the
                                // row, so the dates do not depend on the arguments.
                                FDtIniSitProMatEmp = S;
                            } else {
                                c[csMatEmp] += d;
                                c[csMatEmpMes] += dM;
                                FDtIniSitMatEmp = S;
                            }
                            break;
                        }
                        case gpsAciTrab15:
                            if (w15) {
                                c[csAciTra15] += d;
                                FDtIniSitAcTb15 = S;
                            } else {
                                c[csAciTraAtestado] += d;
                                FDtIniSitAcTbAts = S;
                            }
                            break;
                        case gpsDoencaTrab: c[csDoeRelTrab] += d; FDtIniSitDoTrab = S; break;
                        case gpsLicensa: c[csLicSemVenc] += d; FDtIniSitLincen = S; break;
                        case gpsDoenca15:
                            if (w15) {
                                c[csAuxDoe15] += d;
                                FDtIniSitDoe15 = S;
                            } else {
                                c[csAuxDoeAtestado] += d;
                                FDtIniSitDoeAts = S;
                            }
                            break;
                        case gpsSindical: c[csMandSind] += d; FDtIniSitSindic = S; break;
                        case gpsApoInvalidez:
                            // The codes filter the days but not the start date, as with the
                            // maternity extension above.
                            if (CodigoPedido(wCod)) c[csApoInval] += d;
                            FDtIniSitApsInv = S;
                            break;
                        case gpsOutras:
                            if (CodigoPedido(wCod)) c[csOutras] += d;
                            FDtIniSitOutras = S;
                            break;
                        case gpsLicenRemun: c[csLicenRemun] += d; FDtIniSitLicenRemun = S; break;
                        default: break;
                    }
                }
                // The employee's first situation, kept for the host.
                if (FDataIniSit.Val == 0 || FCodColSitAnt != wCol) {
                    // Remembering the employee lets later situations leave the stored dates alone
                    // until another employee is calculated or the stored start is zero.
                    FCodColSitAnt = wCol;
                    FDataIniSit = S;
                    FDataFimSit = E;
                    const TDateTime wFimAfast = DataCampo(FDAOSit, "BDDATAFIMAFASTAUX");
                    if (wFimAfast.Val > 0) FDataFimAfast = wFimAfast;
                }
            }
            return true;
        });
    }

    const bool wPorCol = EhConsultaAnualConfiguravel();
    int wResposta = 0;
    for (int i = 0; i < csTotal; ++i) {
        // The key must be built as in WrapperSituacao, with the codes appended only for the
        // restricted counts. Counts without codes keep the bare name even when the run was started
        // with arguments.
        const std::string wChave = ComCodigos(i) ? kNomesSit[i] + wArgsTexto : std::string(kNomesSit[i]);
        GravaMemo(FReferencia, wChave, wPorCol, Variant(c[i]));
        if (prFormula == kNomesSit[i]) wResposta = c[i];
    }
    return wResposta;
}

// Adds one situation's isolation days in the reference month to prDias, holding the employee to 15
// days, including those of earlier months.
void TParserFormulaRH::ContaCovid19(TDateTime prIniSefip, TDateTime prFim, TDateTime prContaDesde, int& prDias) {
    const TDateTime wPri = DateOf(FPriDiaRef->GetData()), wUlt = DateOf(FUltDiaRef->GetData());
    // Must be set before the query further down is built, because SQLCovid19 passes this date on.
    FDtIniSitCovid19 = Maior(prIniSefip, wPri);
    // The first day counts, so adding 14 gives a window of 15 days, which is then cut at the
    // situation's end and at the end of the period.
    TDateTime wFimCovid(prIniSefip.Val + 14);
    if (prFim.Val != 0 && wFimCovid > prFim) wFimCovid = prFim;
    if (wFimCovid > wUlt) wFimCovid = wUlt;
    // Days count from April 2020 on and not before prContaDesde. A SEFIP start on 25 May 2020
    // opens a window to 8 June: May gets 7 days (25 to 31) and June gets 8 (1 to 8).
    if (FReferencia > 202003 && wFimCovid >= FDtIniSitCovid19)
        prDias = std::min(15, prDias + std::max(0, int(wFimCovid.Val - Maior(FDtIniSitCovid19, prContaDesde).Val) + 1));
    // Up to April 2020 the earlier isolation days are not looked up, so the query is spared.
    if (FReferencia <= 202004) return;
    // The isolation days the employee already had before the month: together at most 15.
    TSQLMGRDoPool q;
    q->CommandText(SQLCovid19(), 0);
    const TDateTime wVespera(wPri.Val - 1);
    int wAnteriores = 0;
    for (; !q->Eof(); q->Next()) {
        const TDateTime wSefip = DataCampo(q.get(), "BDDATAINISEFIP");
        if (!(wSefip < wVespera)) continue;
        const TDateTime wFimSit = DataCampo(q.get(), "BDDATAFIMSIT");
        // An earlier situation is counted up to its end, or up to the day before the period when
        // it is open or reaches into it. The days of the current month are already in prDias.
        const TDateTime wAte = wFimSit.Val != 0 && wFimSit < wPri ? wFimSit : wVespera;
        wAnteriores += std::max(0, int(wAte.Val - Maior(wSefip, prContaDesde).Val) + 1);
    }
    // Capped first so that the subtraction below cannot go negative: 31 earlier days count as 15
    // and leave 0 for this month.
    wAnteriores = std::min(15, wAnteriores);
    if (wAnteriores + prDias > 15) prDias = 15 - wAnteriores;
}

// Relies on FDtIniSitCovid19, so it must be called after ContaCovid19 has set it. The company and
// employee conditions are passed as quoted filter texts to the stored procedure.
std::string TParserFormulaRH::SQLCovid19() const {
    return " select *  from KRH_SP_DADOS_SITUACAO(" + QuotedStr("BDCODEMP = " + IntToStr(GetCODEMP())) + "," +
           QuotedStr("BDCODCOL = " + IntToStr(GetCODCOL())) + "," +
           QuotedStr(FormatDateTime("mm/dd/yyyy", FDtIniSitCovid19)) + ", " +
           TDateTime_QEV::GetDBDataQuoted(FUltDiaRef->GetData()) + "," + QuotedStr("False") + ") " +
           " where BDDATAINISEFIP >= " + QuotedStr("04/19/2020") + "   and BDCOVID19 = " + QuotedStr("TRUE") +
           " order by BDCODEMP, BDCODCOL, BDDATAINISEFIP ";
}

// ---------------------------------------------------------------- wrappers

int TParserFormulaRH::WrapperSituacao(const char* prNome, const TArgs* Args) {
    // Looks for the count in the memo and runs the engine on a miss. That run stores every count,
    // so the next wrapper for the same reference usually finds its answer without another walk; a
    // new list of codes needs a new run.
    const std::string wChave = Args ? prNome + GetArgsToStringSql(*Args) : std::string(prNome);
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, EhConsultaAnualConfiguravel())) return f->ValorInteger();
    return fDiasSituacao(prNome, Args);
}

int TParserFormulaRH::DiasSit() { return WrapperSituacao("diassit"); }
int TParserFormulaRH::DiasSitMes() { return WrapperSituacao("diassitmes"); }
int TParserFormulaRH::DiasSitMat() { return WrapperSituacao("diassitmat"); }
int TParserFormulaRH::DiasSitMatMes() { return WrapperSituacao("diassitmatmes"); }
int TParserFormulaRH::DiasSitMatEmp() { return WrapperSituacao("diassitmatemp"); }
int TParserFormulaRH::DiasSitMatEmpMes() { return WrapperSituacao("diassitmatempmes"); }
// Args may be null, which asks for all codes under the bare name.
int TParserFormulaRH::DiasSitProMatEmp(const TArgs* Args) { return WrapperSituacao("diassitpromatemp", Args); }
int TParserFormulaRH::DiasSitProMatEmpMes(const TArgs* Args) { return WrapperSituacao("diassitpromatempmes", Args); }
int TParserFormulaRH::DiasSitAuxDoe() { return WrapperSituacao("diassitauxdoe"); }
int TParserFormulaRH::DiasSitAuxDoe15() { return WrapperSituacao("diassitauxdoe15dias"); }
int TParserFormulaRH::DiasSitAuxDoeAtestado() { return WrapperSituacao("diassitauxdoeatestado"); }
int TParserFormulaRH::DiasSitDoeRelTrab() { return WrapperSituacao("diassitdoereltrab"); }
int TParserFormulaRH::DiasSitAciTrab() { return WrapperSituacao("diassitacitra"); }
int TParserFormulaRH::DiasSitAciTrab15() { return WrapperSituacao("diassitacitra15dias"); }
int TParserFormulaRH::DiasSitAciTrabAtestado() { return WrapperSituacao("diassitacitraatestado"); }
int TParserFormulaRH::DiasSitServMil() { return WrapperSituacao("diassitservmil"); }
int TParserFormulaRH::DiasSitApoInval(const TArgs* Args) { return WrapperSituacao("diassitapoinval", Args); }
int TParserFormulaRH::DiasSitMandSind() { return WrapperSituacao("diassitmandsind"); }
int TParserFormulaRH::DiasSitLicSemVenc() { return WrapperSituacao("diassitlicsemvenc"); }
int TParserFormulaRH::DiasSitOutras(const TArgs* Args) { return WrapperSituacao("diassitoutras", Args); }
int TParserFormulaRH::DiasSitLicenRemun() { return WrapperSituacao("diassitlicenremun"); }
int TParserFormulaRH::DiasSitCovid19() { return WrapperSituacao("diassitcovid19"); }

// ---------------------------------------------------------------- waiting period

namespace {

// Sundays and holidays from prIni to prFim, both included.
template <class F>
int DomingosFeriados(TDateTime prIni, TDateTime prFim, F&& prFeriado) {
    // A holiday that falls on a Sunday is counted once, because the two tests are joined by an or.
    // DayOfWeek numbers Sunday as 1.
    int n = 0;
    for (double d = prIni.Val; d <= prFim.Val; d += 1)
        if (DayOfWeek(TDateTime(d)) == 1 || prFeriado(TDateTime(d))) ++n;
    return n;
}

}  // namespace

// Adds up the waiting days of all the employee's situations; prTipo selects the way of counting
// and prNome is the memo key. Each name must keep to one type, since the key does not contain the
// type.
int TParserFormulaRH::Carencia(const char* prNome, int prTipo) {
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, false)) return f->ValorInteger();
    auto Feriado = [this](TDateTime d) { return IsFeriado(d); };
    int wTotal = 0;
    PercorreColaborador(FDAOSit, GetCODEMP(), GetCODCOL(), [&] {
        // Type 0 takes the waiting days recorded on the row, with no regard to the month.
        if (prTipo == 0) {
            wTotal += IntCampo(FDAOSit, "BDCARENSIT");
            return true;
        }
        // Q: first day reported to SEFIP; F: the situation start. Rows without both carry no
        // waiting days.
        const TDateTime Q = DataCampo(FDAOSit, "BDDATAINISEFIP"), F = DataCampo(FDAOSit, "BDDATAINISIT");
        if (Q.Val == 0 || F.Val == 0 || F < Q) return true;
        const bool wQNoMes = AnoMes(Q) == FReferencia, wFNoMes = AnoMes(F) == FReferencia;
        // The part of Q..F counted in the month, and its bounds.
        int wMes = 0;
        TDateTime wIni = Q, wFim = F;
        if (wQNoMes && wFNoMes) {
            // The situation's first day is not a waiting day, so no 1 is added: from the 10th to a
            // start on the 25th there are 15 days, 10 to 24.
            wMes = int(F.Val - Q.Val);
        } else if (wQNoMes) {
            // The waiting period runs into a later month, so this month takes it up to its last
            // day, that day included. From 25 January to a start on 9 February, January gets 7
            // days.
            wFim = TDateTime(Q.Val + DaysInMonth(Q) - DayOf(Q));
            wMes = int(wFim.Val - Q.Val) + 1;
        } else if (wFNoMes) {
            wIni = StartOfTheMonth(F);
            // The rest of a period begun in an earlier month: with the start on 9 February,
            // February gets 9 - 1 = 8 days, which with January's 7 makes 15.
            wMes = int(F.Val - wIni.Val);
        }
        switch (prTipo) {
            case 1: wTotal += wMes; break;
            case 2: wTotal += std::max(0, int(F.Val - Q.Val) - DomingosFeriados(Q, F, Feriado)); break;
            case 3:
                if (wQNoMes || wFNoMes) wTotal += std::max(0, wMes - DomingosFeriados(wIni, wFim, Feriado));
                break;
            case 4:
                if (wQNoMes)
                    wTotal += DomingosFeriados(Q, TDateTime(Q.Val + DaysInMonth(Q) - DayOf(Q)), Feriado);
                else if (wFNoMes)
                    wTotal += DomingosFeriados(StartOfTheMonth(F), F, Feriado);
                else
                    wTotal += DomingosFeriados(Q, F, Feriado);
                break;
            case 5: wTotal += DomingosFeriados(Q, F, Feriado); break;
        }
        return true;
    });
    if (prTipo == 1 && wTotal > 0) {
        // Asked for after the walk has ended, because a memo miss runs the engine over the same
        // FDAOSit cursor.
        const int wSitMes = DiasSitMes();
        FindEmpresa();
        TEmpCalc* wEmpCalc = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp() : nullptr;
        // When situation and waiting days fill the whole calendar month, the waiting days are
        // adjusted so that both make 30. In a 31-day month 16 situation days and 15 waiting days
        // become 16 and 14; in a 28-day month 13 and 15 become 13 and 17. Employees paid by the
        // hour keep the real count.
        if (wSitMes > 0 && !(FColCon && FColCon->Horista()) && wEmpCalc && int(wEmpCalc->GetPropSitEmp()) != 0 &&
            DiasDoMes() == wSitMes + wTotal)
            wTotal = 30 - wSitMes;
    }
    GravaMemo(FReferencia, prNome, false, Variant(wTotal));
    return wTotal;
}

// Each of these functions ties one formula name to its counting type.
int TParserFormulaRH::fDiasCarenciaSit() { return Carencia("diascarenciasit", 0); }
int TParserFormulaRH::fDiasCarenciaSitMes() { return Carencia("diascarenciasitmes", 1); }
int TParserFormulaRH::fDiasCarenciaSitSal() { return Carencia("diascarenciasitsal", 2); }
int TParserFormulaRH::fDiasCarenciaSitMesSal() { return Carencia("diascarenciasitmessal", 3); }
int TParserFormulaRH::fDiasCarenciaSitDSRMes() { return Carencia("diascarenciasitdsrmes", 4); }
int TParserFormulaRH::fDiasCarenciaSitDSR() { return Carencia("diascarenciasitdsr", 5); }

// ---------------------------------------------------------------- proportional sum

Currency TParserFormulaRH::DiasSitProp(TDateTime prDataIniLan) {
    // Without an entry date the whole monthly count is returned. Otherwise the situations that
    // start on or after that date are summed.
    if (prDataIniLan.Val == 0) return Currency(DiasSitMes());
    const TDateTime wIni = DateOf(prDataIniLan);
    // A start date that is still zero fails this test, so a group without a situation adds
    // nothing. The engine moves starts up to the first day of the period, so a leave from an
    // earlier month is compared by that day.
    auto Desde = [&](TDateTime d) { return d >= wIni; };
    int wTotal = 0;
    DiasSitMes();   // runs the engine, which sets the start dates
    // The three maternity kinds exclude each other in this order, so at most one is added; the
    // other groups below are tested one by one and may add up.
    if (Desde(FDtIniSitMat))
        wTotal += DiasSitMatMes();
    else if (Desde(FDtIniSitMatEmp))
        wTotal += DiasSitMatEmpMes();
    else if (Desde(FDtIniSitProMatEmp))
        wTotal += DiasSitProMatEmpMes(nullptr);
    // The null arguments ask for all codes, which matches the start dates, kept without regard to
    // the codes.
    const std::pair<TDateTime, int> wDemais[] = {
        {FDtIniSitAuxDoe, DiasSitAuxDoe()},       {FDtIniSitDoe15, DiasSitAuxDoe15()},
        {FDtIniSitDoeAts, DiasSitAuxDoeAtestado()}, {FDtIniSitDoTrab, DiasSitDoeRelTrab()},
        {FDtIniSitAcTrab, DiasSitAciTrab()},      {FDtIniSitAcTb15, DiasSitAciTrab15()},
        {FDtIniSitAcTbAts, DiasSitAciTrabAtestado()}, {FDtIniSitMilita, DiasSitServMil()},
        {FDtIniSitApsInv, DiasSitApoInval(nullptr)}, {FDtIniSitSindic, DiasSitMandSind()},
        {FDtIniSitLincen, DiasSitLicSemVenc()},   {FDtIniSitOutras, DiasSitOutras(nullptr)},
        {FDtIniSitLicenRemun, DiasSitLicenRemun()},
    };
    for (const auto& [wData, wDias] : wDemais)
        if (Desde(wData)) wTotal += wDias;
    return Currency(wTotal);
}

// ---------------------------------------------------------------- one day

bool TParserFormulaRH::EstaEmSit(const TDateTime_QEV* prData, bool prGrupoCarencia) {
    const TDateTime d = DateOf(prData->GetData());
    bool wEsta = false;
    PercorreColaborador(FDAOSit, GetCODEMP(), GetCODCOL(), [&] {
        // Skips the row as a whole, its certificate dates included, and goes on to the next one.
        if (prGrupoCarencia && GetEhCarencia(IntCampo(FDAOSit, "BDGRUPOSIT"))) return true;
        const TDateTime wIni = DataCampo(FDAOSit, "BDDATAINISIT"), wFim = DataCampo(FDAOSit, "BDDATAFIMSIT");
        const TDateTime wIniAt = DataCampo(FDAOSit, "BDDATAINIATESTADOAUX");
        const TDateTime wFimAt = DataCampo(FDAOSit, "BDDATAFIMATESTADOAUX");
        // The day is covered by the situation or by its certificate, both ends included; an end
        // date that is not set means still running.
        wEsta = (wIni.Val != 0 && wIni <= d && (wFim.Val == 0 || wFim >= d)) ||
                (wIniAt.Val > 0 && wIniAt <= d && (wFimAt.Val == 0 || wFimAt >= d));
        // Stops at the first row that covers the day. Otherwise the next row would overwrite the
        // answer.
        return !wEsta;
    });
    return wEsta;
}

bool TParserFormulaRH::EstaEmAtestado(const TDateTime_QEV* prData) {
    const TDateTime d = DateOf(prData->GetData());
    bool wEsta = false;
    PercorreColaborador(FDAOSit, GetCODEMP(), GetCODCOL(), [&] {
        const TDateTime wIniAt = DataCampo(FDAOSit, "BDDATAINIATESTADOAUX");
        const TDateTime wFimAt = DataCampo(FDAOSit, "BDDATAFIMATESTADOAUX");
        // Looks at the certificate dates alone, so a day in the leave that follows a certificate
        // does not count.
        wEsta = wIniAt.Val > 0 && wIniAt <= d && (wFimAt.Val == 0 || wFimAt >= d);
        return !wEsta;
    });
    return wEsta;
}

bool TParserFormulaRH::EstaEmFerias(const TDateTime_QEV* prData) {
    const TDateTime d = DateOf(prData->GetData());
    bool wEsta = false;
    PercorreColaborador(FDAOFer, GetCODEMP(), GetCODCOL(), [&] {
        const TDateTime wIni = DataCampo(FDAOFer, "BDINIPERGOZOFE"), wFim = DataCampo(FDAOFer, "BDFIMPERGOZOFE");
        // Unlike a situation, a vacation needs its end date: an unset one is zero and fails the
        // comparison with the day.
        wEsta = wIni.Val != 0 && wIni <= d && wFim >= d;
        return !wEsta;
    });
    return wEsta;
}

bool TParserFormulaRH::EstaEmFeriasColetivas(const TDateTime_QEV* prData) {
    const TDateTime d = DateOf(prData->GetData());
    bool wColetivas = false;
    PercorreColaborador(FDAOFer, GetCODEMP(), GetCODCOL(), [&] {
        const TDateTime wIni = DataCampo(FDAOFer, "BDINIPERGOZOFE"), wFim = DataCampo(FDAOFer, "BDFIMPERGOZOFE");
        // Vacations that do not cover the day are passed over; the first that does gives the
        // answer and ends the walk, even when it is not collective.
        if (!(wIni.Val != 0 && wIni <= d && wFim >= d)) return true;
        wColetivas = BoolCampo(FDAOFer, "BDCOLETIVASFE");
        return false;
    });
    return wColetivas;
}

bool TParserFormulaRH::EstaEmSitMes(int prAAAAMM) {
    bool wEsta = false;
    PercorreColaborador(FDAOSit, GetCODEMP(), GetCODCOL(), [&] {
        const TDateTime wIni = DataCampo(FDAOSit, "BDDATAINISIT"), wFim = DataCampo(FDAOSit, "BDDATAFIMSIT");
        // Compares whole months, so one day in the month is enough: a situation from 31 March to 2
        // May covers 202403, 202404 and 202405.
        wEsta = wIni.Val != 0 && AnoMes(wIni) <= prAAAAMM && (wFim.Val == 0 || AnoMes(wFim) >= prAAAAMM);
        return !wEsta;
    });
    return wEsta;
}

// These are the two groups the engine gives to the certificate part of a split situation.
bool TParserFormulaRH::GetEhCarencia(int prGrupoSit) { return prGrupoSit == gpsAciTrab15 || prGrupoSit == gpsDoenca15; }

namespace {

// The calculation context asks whether the employee has situation days in the month.
const bool kRegistradoSit = [] {
    // Set while the program's static objects are initialised; the constant exists for this side
    // effect. A parser that is not the HR parser, or a null one, fails the cast and gets 0 days.
    RegistroContextoCalc().DiasSitMes = [](TParserFormulaQEV* prParser) {
        auto* p = dynamic_cast<TParserFormulaRH*>(prParser);
        return p ? p->DiasSitMes() : 0;
    };
    return true;
}();

}  // namespace

}  // namespace ondrel
