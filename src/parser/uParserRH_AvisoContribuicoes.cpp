// Notice days, the union contribution and assistance fee, the union floor wage, the
// social-security totals the database computes, ages and service times, the tips and
// instalment-limit percentages of the HR parser.
#include <algorithm>

#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uListaFormulaCalc.h"
#include "parser/uParserRH.h"
#include "parser/uParserRH_Interno.h"
#include "people/uRHF_COL_CALCDBMGR.h"

namespace ondrel {

namespace {

// Cuts the time part, so callers can compare raw Val numbers day by day. A null manager, a field
// that is not there and a null value all come back as the same empty date, which callers test with
// Val == 0. Active and Eof are not checked here: the manager must already stand on the row that is
// wanted.
TDateTime DataCampo(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao ? prDao->FindField(prCampo) : nullptr;
    if (!f || f->IsNull()) return TDateTime();
    return DateOf(f->AsDateTime());
}

// The social-security values: memo key (the formula name), procedure (empty: always 0) and the
// shape of its argument list.
enum TFormaPrev { fpPadrao, fpComZero, fpSemFiltro };
// One row links a formula number to its memo key and its query. Forma decides which GetVAL method
// ValorPrevidencia calls, since the statements differ in their argument lists.
struct TValorPrev {
    int Funcao;
    const char* Nome;
    const char* Procedimento;
    TFormaPrev Forma;
};
// Searched from the top by Funcao, so the order of rows has no effect as long as a number appears
// once. For the fpComZero and fpSemFiltro rows the procedure name is only tested for being filled:
// the statement itself is written out in GetVALBCINSS and GetVALNOTAFISCAL, and a change of name
// has to be made there too.
const TValorPrev kValoresPrev[] = {
    {nfValSalMat, "VALSALMAT", "KRHF_SPF_SALMATERNIDADE", fpPadrao},
    {nfValSalFam, "VALSALFAM", "KRHF_SPF_SALFAM", fpPadrao},
    {nfValSegurados, "VALSEGURADOS", "KRHF_SPF_SEGURADOS", fpPadrao},
    {nfValSeguradosProLab, "VALSEGURADOSPROLAB", "KRHF_SPF_PROLABORISTAS", fpPadrao},
    {nfValSeguradosTerc, "VALSEGURADOSTERC", "", fpPadrao},
    {nfValInssPatCol, "VALINSSPATCOL", "KRHF_SPF_BC_SEGURADOS", fpPadrao},
    {nfValInssPatPro, "VALINSSPATPRO", "KRHF_SPF_BC_PROLABORISTAS", fpPadrao},
    {nfValInssPatTerc, "VALINSSPATTERC", "", fpPadrao},
    {nfValRatApo, "VALRATAPO", "KRHF_SPF_RATAPO", fpPadrao},
    {nfValRat, "VALRAT", "KRHF_SPF_BC_RAT", fpPadrao},
    {nfValTerc, "VALTERC", "KRHF_SPF_BC_TERCEIROS", fpPadrao},
    {nfValTercOutros, "VALTERCOUTROS", "", fpPadrao},
    {nfValBcInss, "VALBCINSS", "KRHF_SPF_PROLAB_COLAB", fpComZero},
    {nfValNotaFiscal, "VALNOTAFISCAL", "KRHF_SPF_VALNOTAFISCAL", fpSemFiltro},
};

}  // namespace

// ---------------------------------------------------------------- notice days

int TParserFormulaRH::GetDiasAvisoPrevio(TIniPResc prIniciativa, TDateTime prDataRescisao) {
    // One notice question per competence: the first answer stands for the competence.
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, "diasavisoprevio", false)) return f->ValorInteger();
    // Two figures run side by side: this one is the minimum earned by length of service, wResult
    // is what the union's rules or the contract grant. They meet at the end, where the larger one
    // wins.
    int wDiaAvisoTempoServico = 30;
    int wResult = 30;
    // Without a contract the answer is 30 and nothing goes to the memo, so a later call with a
    // contract loaded still does the full calculation.
    if (!FColCon) return wResult;
    const TDateTime wAdmissao = DataCampo(FColCon, "BDDATAADMCOL");

    // The date up to which service counts is the first one filled of: the argument, the
    // notification, the termination, the last day of the competence. The time is cut afterwards
    // because the comparisons below use raw Val, and a time of day would shift the edge.
    TDateTime wFim = prDataRescisao;
    if (wFim.Val == 0) wFim = FColCon->GetDataNotificacao();
    if (wFim.Val == 0) wFim = FColCon->GetDataRescisao();
    if (wFim.Val == 0) wFim = FUltDiaRef->GetData();
    wFim = DateOf(wFim);

    // For a date before 13 October 2011 the whole block is skipped and the service-time minimum
    // stays at 30.
    if (wFim.Val >= EncodeDate(2011, 10, 13).Val) {
        FindEmpresa();
        // The cast is reached only once the manager is known to be there, active and on a row.
        // With no company row the flag is false, and the first anniversary is then left out.
        const bool wPrimeiroAno = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() &&
                                  static_cast<TEmpCalc*>(FDAOEmp)->GetTipoCalcPropAvisoPrevio() == tcapApartirPrimeiroAno;
        // Three days per anniversary up to the limit date, the first one only when the company
        // counts the first year, at most 60.
        auto RetornaQtdDias = [&](int prDias, TDateTime prData) {
            // Local to one run of the lambda on purpose: it is called twice below, and both runs
            // must skip the first anniversary afresh.
            bool wIgnoraPrimeiroAno = !wPrimeiroAno;
            const TDateTime wLimite = IncDay(prData, prDias);
            int wQtd = 0;
            if (wAdmissao.Val == 0) return 0;
            for (int i = 1;; ++i) {
                // Counted from the admission itself, not from the previous anniversary, so a day
                // adjusted in one year is not carried into the next. An anniversary on the limit
                // date still counts. Admitted on 10 March 2018 with the limit on 10 March 2021
                // gives three anniversaries: 9 days when the first year counts, 6 when it does
                // not.
                const TDateTime wAniversario = IncYear(wAdmissao, i);
                if (wAniversario.Val > wLimite.Val) break;
                if (wIgnoraPrimeiroAno) {
                    wIgnoraPrimeiroAno = false;
                    continue;
                }
                wQtd += 3;
                // Steps of 3 meet 60 exactly, at the twentieth counted anniversary. With the base
                // of 30 the service-time minimum therefore ends at 90.
                if (wQtd >= 60) break;
            }
            return wQtd;
        };
        int wAux = 30;
        // When the employee gives notice, service time adds nothing and the minimum stays at 30.
        if (prIniciativa != iprColaborador) {
            wDiaAvisoTempoServico += RetornaQtdDias(0, wFim);
            // The second run moves the limit forward by the notice just found, as an anniversary
            // that falls inside the notice earns its days too. Admitted 15 January 2015, limit 31
            // December 2020, first year counted: five anniversaries give 30 + 15 = 45. Adding 45
            // days reaches 14 February 2021, which takes in the sixth, so the result is 30 + 18 =
            // 48.
            wAux += RetornaQtdDias(wDiaAvisoTempoServico, wFim);
            if (wAux > wDiaAvisoTempoServico) wDiaAvisoTempoServico = wAux;
        }
    }

    // Two sources exclude each other. With a rules manager only its rows count, and a union
    // without rows leaves wResult at 30. The contract's own number of days is read only when there
    // is no manager at all.
    TDAOFactory* wRegras = FColCon->GetDAOSindAvPrev();
    if (wRegras) {
        const int wSind = FColCon->GetCodSind();
        // SearchKey puts the manager on the union's first row and the walk stops at the first row
        // of another union, so the rows must be sorted by BDCODSINTRAB.
        if (wRegras->Active() && !wRegras->IsEmpty() && wRegras->SearchKey("BDCODSINTRAB", {Variant(wSind)})) {
            // Collected first: evaluating a condition runs formulas that may move the dataset.
            struct TRegra {
                int Item, Dias;
                std::string Condicao;
            };
            std::vector<TRegra> wLista;
            for (; !wRegras->Eof() && wRegras->FN("BDCODSINTRAB").AsInteger() == wSind; wRegras->Next())
                wLista.push_back({wRegras->FN("BDITEMSAV").AsInteger(), wRegras->FN("BDDIASAVPRESAV").AsInteger(),
                                  wRegras->FN("BDCONDSAV").AsString()});
            for (const TRegra& r : wLista) {
                try {
                    const Variant v = Execute(r.Condicao, FEmp, IntToStr(FReferencia), "", "", 0, "", nullptr);
                    // The largest number of days among the rules that hold wins, whatever their
                    // order. Rules of 45 and 60 that both hold give 60, and a rule of 20 cannot
                    // pull the result below the initial 30.
                    if (v.AsBoolean() && r.Dias > wResult) wResult = r.Dias;
                } catch (const Exception& e) {
                    // A rule that cannot be evaluated is reported and left out; the rules that
                    // held keep their days.
                    DlgInfOk("Erro na verificação da regra para pagamento de aviso prévio \r^Sindicato: " +
                             IntToStr(wSind) + "-" + FColCon->GetDescSind() + "\r" + "^Ítem: " + IntToStr(r.Item) +
                             "\r" + "\r" + "^Erro: " + e.Message + ".");
                }
            }
        }
    } else {
        wResult = FColCon->GetDiasAvPrevPResc();
    }
    // The minimum has to be applied before the worked days come off, or it would undo the
    // deduction. With 45 days by rule and 48 by service the notice is 48, and 30 days already
    // worked leave 18.
    if (wResult < wDiaAvisoTempoServico) wResult = wDiaAvisoTempoServico;
    wResult -= GetDiasAvisoTrabalhado();
    GravaMemo(FReferencia, "diasavisoprevio", false, Variant(wResult));
    return wResult;
}

// The flag is kept as text. Only TRUE, in upper or lower case and with or without blanks around
// it, counts; no contract, no such field and null all mean false.
bool TParserFormulaRH::GetEXPINIESOCIAL() {
    TField* f = FColCon ? FColCon->FindField("BDEXPINIESOCIAL") : nullptr;
    return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE";
}

// ---------------------------------------------------------------- union contribution and assistance fee

std::string TParserFormulaRH::GetSQLContSind() {
    // The year's first competence is built by appending 01 to the year, and the current competence
    // is left out of the range. For 202405 the search covers 202401 to 202404; for a January it
    // covers nothing, so no earlier discount can be found.
    const std::string e = IntToStr(GetCODEMP()), c = IntToStr(GetCODCOL()), a = IntToStr(FAnoCalc),
                      r = IntToStr(FReferencia);
    // A single row from one of the three parts is enough to mean "already discounted this year".
    // The parts look at the employee's own records, at those of the contract the employee was
    // transferred from, and at the yearly record with a contribution above zero. The conditions on
    // CS in the second part drop transfers without a matching contribution, in spite of the outer
    // join.
    return "select CS.BDCODEMP, CS.BDCODCOL from VW_CLASS_00401 CS where CS.BDCODEMP = " + e +
           " and CS.BDCODCOL = " + c + " and CS.BDREFFN >= " + a + "01" + " and CS.BDREFFN < " + r + " " +
           "union all " + "select TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST " + "from KRH_EMP_TTRANSCOL TRANS " +
           "left outer join VW_CLASS_00401 CS on (CS.BDCODEMP = TRANS.BDCODEMPORIG and CS.BDCODCOL = "
           "TRANS.BDCODCOLORIG) " +
           "where TRANS.BDCODEMPDEST = " + e + " and TRANS.BDCODCOLDEST = " + c + " and CS.BDREFFN >= " + a + "01" +
           " and CS.BDREFFN < " + r + " " + "union all " + "select FF.BDCODEMP, FF.BDCODCOL " +
           "from KRHF_EMP_TFICHARAIS FF " + "where FF.BDCODEMP = " + e + " and FF.BDCODCOL = " + c +
           " and FF.BDREFFRAIS >= " + a + "01 and FF.BDREFFRAIS < " + r + " and FF.BDCONTRSINDFRAIS > 0 ";
}

namespace {
// The union's month of a contribution and when a newly admitted employee starts paying it.
int InteiroCampo(TDAOFactory* prDao, const char* prCampo) {
    // Zero stands for no manager, no field, no current row and null alike. The callers use that:
    // month 0 reads as "no contribution month set".
    TField* f = prDao ? prDao->FindField(prCampo) : nullptr;
    return f && !prDao->Eof() && !f->IsNull() ? f->AsInteger() : 0;
}
// Gives null for an inactive or empty manager, so InteiroCampo then answers 0 and callers need no
// checks of their own.
TDAOFactory* SindicatoDoColaborador(TRHCOLAB_CONTR* prCol) {
    TDAOFactory* s = prCol ? prCol->GetDAOSind() : nullptr;
    return s && s->Active() && !s->IsEmpty() ? s : nullptr;
}
}  // namespace

// Says whether the contribution is to be discounted in the competence. Three cases follow: the
// union's month itself, a later month for someone admitted in an earlier year, and a later month
// for someone admitted this year. The answer is written to the memo in all cases, also when there
// is no contract row.
bool TParserFormulaRH::ContSind() {
    bool wResult = false;
    if (FColCon && FColCon->Active() && !FColCon->Eof()) {
        const TDateTime wAdm = DataCampo(FColCon, "BDDATAADMCOL");
        const int wAnoAdm = YearOf(wAdm), wMesAdm = MonthOf(wAdm);
        bool wDescontado;
        {
            // The inner block limits the life of the pooled query, which is given up before the
            // day counts below start their own work.
            TSQLMGRDoPool q;
            q->CommandText(GetSQLContSind());
            wDescontado = !q->IsEmpty();
        }
        TDAOFactory* s = SindicatoDoColaborador(FColCon);
        const int wMesCS = InteiroCampo(s, "BDMESCSST");
        // A union without a contribution month set has no month to discount in.
        if (!wDescontado && wMesCS > 0) {
            const int wDiasSit = DiasSitMes();
            // Two tests of different strictness. wTrabalhou asks for at least one day free of a
            // situation, wSemSituacao for none in a situation. In a month of 30 days, 10 days of
            // leave satisfy the first and not the second; 30 days of leave satisfy neither.
            const bool wTrabalhou = DiasDoMes() - wDiasSit > 0;
            const bool wSemSituacao = wDiasSit < 1;
            const bool wDesconta = FColCon->GetDescContrSind();
            const TTipoContrSind wTipo = TTipoContrSind(InteiroCampo(s, "BDTIPODESCCONTRST"));
            const bool wAnoAdmissao = FAnoCalc == wAnoAdm;
            if (wMesCS == FMesCalc) {
                // In the year of admission the month must also not lie before the admission month.
                wResult = wAnoAdmissao ? FMesCalc >= wMesAdm && wTrabalhou : wTrabalhou;
            } else if (wMesCS < FMesCalc && !wAnoAdmissao) {
                // Not discounted in the union's month: due on the return from a leave.
                const auto& reg = RegistroContextoCalc();
                // The lookup is a registered function that may not be set. It then counts as "no
                // leave on record", and the month must be free of situations.
                const TDateTime wFim =
                    reg.FimUltimaSituacao ? reg.FimUltimaSituacao(GetCODEMP(), GetCODCOL(), FReferencia) : TDateTime();
                // The return month decides how strict the test is. With a leave that ended on 12
                // April 2024, tcsAtual accepts a partly worked April and tcsPosterior a partly
                // worked May or later. Other combinations need a month with no situation day. A
                // second discount in the year is kept out by wDescontado, not here.
                const int wRefFim = wFim.Val == 0 ? 0 : TDateTime_QEV::GetAnoMes(wFim);
                if (wFim.Val == 0) wResult = wSemSituacao;
                else if (wRefFim == FReferencia && wTipo == tcsAtual) wResult = wTrabalhou;
                else if (wRefFim < FReferencia && wTipo == tcsPosterior) wResult = wTrabalhou;
                else wResult = wSemSituacao;
            } else if (wMesCS < FMesCalc) {
                // Admitted this year after the union's month.
                if (wMesAdm == 12 && FMesCalc == 12) wResult = wDesconta && wTrabalhou;
                else if ((wTipo == tcsAtual && FMesCalc == wMesAdm) ||
                         (wTipo == tcsPosterior && FMesCalc >= wMesAdm + 1))
                    wResult = wDesconta && wSemSituacao;
            }
        }
    }
    GravaMemo(FReferencia, "contsind", false, Variant(wResult));
    return wResult;
}

// Applies the union's month and type for the assistance fee to the common rule in fCalcContS. The
// last argument, 1, selects that method's fee branch for employees on leave. A contract without a
// usable union row stores and answers false.
bool TParserFormulaRH::ContAssistencial() {
    bool wResult = false;
    if (FColCon && FColCon->Active() && !FColCon->Eof()) {
        TDAOFactory* s = SindicatoDoColaborador(FColCon);
        if (s)
            wResult = fCalcContS(FColCon->GetDescContrAss(), InteiroCampo(s, "BDMESTXASST"),
                                 TTipoContrSind(InteiroCampo(s, "BDTIPODESCTXASST")), 1);
    }
    GravaMemo(FReferencia, "contassistencial", false, Variant(wResult));
    return wResult;
}

// A chain of early answers, so the order carries meaning: the regular month, the admission of last
// December, an employee on leave, a return from leave, and last an admission in the current year.
// Moving a test changes which rule decides.
bool TParserFormulaRH::fCalcContS(bool prDescontaContr, int prMesContr, TTipoContrSind prTipoContr, int prTipoCont) {
    if (!FColCon || !FColCon->Active() || FColCon->Eof()) return false;
    const TDateTime wAdm = DataCampo(FColCon, "BDDATAADMCOL");
    const int wAnoAdm = YearOf(wAdm), wMesAdm = MonthOf(wAdm);
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    const auto& reg = RegistroContextoCalc();
    auto NaoPagoNoAno = [&] {
        // Without a registered lookup the contribution counts as not yet paid this year.
        return !(reg.ContribuicaoPagaNoAno && reg.ContribuicaoPagaNoAno(wEmp, wCol, FReferencia, prTipoCont == 1));
    };

    if (wAnoAdm < FAnoCalc && FMesCalc == prMesContr) return true;
    // Admitted in December 2023, calculated in January 2024: the "following month" of that
    // admission lies in the next year, where the same-year rules at the end of the method no
    // longer reach it.
    if (wAnoAdm == FAnoCalc - 1 && wMesAdm == 12 && FMesCalc == 1) return prDescontaContr && prTipoContr == tcsPosterior;

    if (FColCon->EstaEmSit()) {
        // The employee's leave in the month: the latest started by the month's end and not ended
        // before its start.
        TDateTime wIni, wFim;
        bool wAchou = false;
        const TDateTime wPri = FPriDiaRef->GetData(), wUlt = FUltDiaRef->GetData();
        if (FDAOSit && FDAOSit->Active() && !FDAOSit->IsEmpty() &&
            FDAOSit->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) {
            for (; !FDAOSit->Eof() && FDAOSit->FN("BDCODEMP").AsInteger() == wEmp &&
                   FDAOSit->FN("BDCODCOL").AsInteger() == wCol;
                 FDAOSit->Next()) {
                const TDateTime i = DataCampo(FDAOSit, "BDDATAINISIT"), f = DataCampo(FDAOSit, "BDDATAFIMSIT");
                // An empty end date means the leave is still running, so only the start can rule
                // it out. On equal start dates the row read first is kept, as the next test asks
                // for a later one.
                if (i.Val > wUlt.Val || (f.Val != 0 && f.Val < wPri.Val)) continue;
                if (!wAchou || i.Val > wIni.Val) {
                    wIni = i;
                    wFim = f;
                    wAchou = true;
                }
            }
        }
        if (prTipoCont == 0)
            return NaoPagoNoAno() && (wIni.Val == 0 || YearOf(wIni) < FAnoCalc || MonthOf(wIni) < prMesContr);
        FindEmpresa();
        // With no company row the closing day is 0. No day of a month is below that, so the fee is
        // then not due through this branch.
        const int wFecha = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp()->GetFechaMesEmp() : 0;
        // Due in the month of the return, if the employee was away over the union's month and came
        // back before closing. With month 3, a leave from 10 February to 12 May and closing day
        // 20, competence 202405 qualifies unless already paid: 2 < 3, 5 > 3 and 12 < 20.
        return NaoPagoNoAno() && wIni.Val != 0 && YearOf(wIni) <= FAnoCalc && MonthOf(wIni) < prMesContr &&
               wFim.Val != 0 && TDateTime_QEV::GetAnoMes(wFim) == FReferencia && FMesCalc > prMesContr &&
               DayOf(wFim) < wFecha;
    }

    if (prMesContr <= 0 && !(wAnoAdm == FAnoCalc && wMesAdm <= FMesCalc)) return false;
    const int wRefAdm = wAnoAdm * 100 + wMesAdm;
    // Year times 100 plus month keeps plain integer order equal to time order. The first possible
    // competence is the later of the union's month and the admission: month 3 with an admission in
    // June 2024 gives max(202403, 202406) = 202406.
    const int wRefVerif = std::max(FAnoCalc * 100 + prMesContr, wRefAdm);
    if (!NaoPagoNoAno() || wRefVerif > FReferencia) return false;
    // Back from a leave: due in the month after the return.
    const TDateTime wFimSit =
        reg.FimUltimaSitContSind ? reg.FimUltimaSitContSind(wEmp, wCol, FUltDiaRef->GetData()) : TDateTime();
    // Once a leave end is found this answer is final, and the admission rules below are not
    // consulted. A leave that ended on 31 January 2024 makes February 2024 the month due.
    if (wFimSit.Val != 0) return TDateTime_QEV::GetAnoMes(IncMonth(wFimSit, 1)) == FReferencia;
    if (FAnoCalc != wAnoAdm) return false;
    // Admitted before the union's month, the employee pays in that month like the others. With
    // month 3, an admission in January gives March. An admission in June gives June for tcsAtual
    // and July for the other type, and only if prDescontaContr allows it.
    if (wMesAdm < prMesContr) return FMesCalc == prMesContr;
    if (!prDescontaContr) return false;
    return prTipoContr == tcsAtual ? FMesCalc == wMesAdm : FMesCalc == wMesAdm + 1;
}

// ---------------------------------------------------------------- floor wage

Currency TParserFormulaRH::PisoSalarial(int prRef) {
    // Zero stands for the current competence. The memo is read and written under the resolved
    // number, so floors of different competences do not mix.
    const int wRef = prRef == 0 ? FReferencia : prRef;
    if (const TFormulaCalc* f = BuscaMemo(wRef, "pisosalarial", false)) return f->ValorCurrency();
    Currency wPiso;
    if (FColCon) {
        TDAOFactory* wSind = FColCon->GetDAOSind();
        const auto& r = RegistroContextoCalc();
        if (wSind && r.PisoSalarialSind)
            wPiso = Arredonda(r.PisoSalarialSind(wSind, FColCon->GetCodSind(), FColCon->GetPlaFuncaoDia(),
                                                 FColCon->GetCodFuncaoDia(), wRef),
                              2);
        // The contract's own floor is asked for without a competence, so it may stand in only for
        // the current one. For another competence the result stays at zero when the lookup finds
        // nothing. The amount is rounded first, so one that rounds to 0.00 also counts as not
        // found.
        if (wRef == FReferencia && wPiso == Currency()) wPiso = FColCon->GetPisoSalarialSind();
    }
    GravaMemo(wRef, "pisosalarial", false, Variant(wPiso));
    return wPiso;
}

// ---------------------------------------------------------------- social-security values

int TParserFormulaRH::TipoFolhaGPS() const {
    // Translates the payroll kind into the number the database procedures expect as their last
    // argument. The two numberings are unrelated, so a new kind needs a case here or it is treated
    // as 0.
    switch (int(FTipoFolha)) {
        case 4: return 2;
        case 5: return 3;
        case 8: return 1;
        // The normal payroll's kind, also for kinds the procedures do not distinguish: a
        // statement without its last argument would not run.
        default: return 0;
    }
}

// Common query behind most of the values below. prsp becomes part of the statement as a name, not
// as a quoted value, so callers pass the names written in this unit. FDaoCalculaFormula is shared:
// setting its text replaces the previous statement, so the value is read out before returning. No
// row gives 0.
Variant TParserFormulaRH::GetVALPADMATFAM(const std::string& prsp) {
    Variant wResult(0);
    FDaoCalculaFormula->CommandText("select BDVALOR from " + prsp + "(" + IntToStr(FEmp) + "," +
                                    QuotedStr(GetCampoSQLColGPS()) + "," + IntToStr(FReferencia) + "," +
                                    IntToStr(TipoFolhaGPS()) + ")");
    if (!FDaoCalculaFormula->IsEmpty()) wResult = FDaoCalculaFormula->FN("BDVALOR").AsCurrency();
    return wResult;
}

// These getters go to the database on each call. Formulas that ask for a value repeatedly go
// through ValorPrevidencia, which keeps it in the memo.
Currency TParserFormulaRH::GetVALSALFAM() { return GetVALPADMATFAM("KRHF_SPF_SALFAM").AsCurrency(); }
Currency TParserFormulaRH::GetVALSALMAT() { return GetVALPADMATFAM("KRHF_SPF_SALMATERNIDADE").AsCurrency(); }
Currency TParserFormulaRH::GetVALSEGURADOS() { return GetVALPADMATFAM("KRHF_SPF_SEGURADOS").AsCurrency(); }
Currency TParserFormulaRH::GetVALSEGURADOSPROLAB() { return GetVALPADMATFAM("KRHF_SPF_PROLABORISTAS").AsCurrency(); }
Currency TParserFormulaRH::GetVALINSSPATCOL() { return GetVALPADMATFAM("KRHF_SPF_BC_SEGURADOS").AsCurrency(); }
Currency TParserFormulaRH::GetVALINSSPATPRO() { return GetVALPADMATFAM("KRHF_SPF_BC_PROLABORISTAS").AsCurrency(); }
Currency TParserFormulaRH::GetVALTERC() { return GetVALPADMATFAM("KRHF_SPF_BC_TERCEIROS").AsCurrency(); }
Currency TParserFormulaRH::GetVALRAT() { return GetVALPADMATFAM("KRHF_SPF_BC_RAT").AsCurrency(); }
Currency TParserFormulaRH::GetVALRATAPO() { return GetVALPADMATFAM("KRHF_SPF_RATAPO").AsCurrency(); }

// Written out apart from GetVALPADMATFAM because this procedure takes a fifth argument, passed
// here as 0.
Currency TParserFormulaRH::GetVALBCINSS() {
    FDaoCalculaFormula->CommandText("select BDVALOR from KRHF_SPF_PROLAB_COLAB(" + IntToStr(FEmp) + "," +
                                    QuotedStr(GetCampoSQLColGPS()) + "," + IntToStr(FReferencia) + "," +
                                    IntToStr(TipoFolhaGPS()) + ",0)");
    return FDaoCalculaFormula->IsEmpty() ? Currency() : FDaoCalculaFormula->FN("BDVALOR").AsCurrency();
}

// This procedure takes only company and competence, so its value does not depend on the payroll
// kind or on the column filter.
Currency TParserFormulaRH::GetVALNOTAFISCAL() {
    FDaoCalculaFormula->CommandText("select BDVALOR from KRHF_SPF_VALNOTAFISCAL(" + IntToStr(FEmp) + "," +
                                    IntToStr(FReferencia) + ")");
    return FDaoCalculaFormula->IsEmpty() ? Currency() : FDaoCalculaFormula->FN("BDVALOR").AsCurrency();
}

// Looks up the row, then the memo, and only then runs the query that fits the row's Forma. The
// result is stored even when it is zero, so an empty answer is not queried again. A number that is
// not in the table gives zero and leaves the memo alone.
Currency TParserFormulaRH::ValorPrevidencia(int prFuncao) {
    for (const TValorPrev& v : kValoresPrev) {
        if (v.Funcao != prFuncao) continue;
        if (const TFormulaCalc* f = BuscaMemo(FReferencia, v.Nome, false)) return f->ValorCurrency();
        Currency wValor;
        if (*v.Procedimento) {
            if (v.Forma == fpComZero) wValor = GetVALBCINSS();
            else if (v.Forma == fpSemFiltro) wValor = GetVALNOTAFISCAL();
            else wValor = GetVALPADMATFAM(v.Procedimento).AsCurrency();
        }
        GravaMemo(FReferencia, v.Nome, false, Variant(wValor));
        return wValor;
    }
    return Currency();
}

// ---------------------------------------------------------------- ages and service times

int16_t TParserFormulaRH::Idade() {
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, "idade", false)) return f->ValorSmallInt();
    const TDateTime wNasc = DataCampo(FColCon, "BDDATANASCCOL");
    // Measured at the last day of the competence, not at today's date, so a past month gives the
    // same age when it is calculated again. With no birth date the age is 0 and is stored as such.
    const int16_t v = wNasc.Val == 0 ? 0 : int16_t(fQtdAnos(wNasc, FUltDiaRef->GetData()));
    GravaMemo(FReferencia, "idade", false, Variant(v));
    return v;
}

int16_t TParserFormulaRH::fAnosDecorridos(const TArgs& Args) {
    // The arguments are part of the memo key, so two calls with different dates in the same
    // competence keep separate answers.
    const std::string wChave = "anosdecorridos" + GetArgsToStringSql(Args);
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) return f->ValorSmallInt();
    TDateTime wIni, wFim = FUltDiaRef->GetData();
    // Two arguments give both ends, one gives the start and leaves the end at the last day of the
    // competence, none starts at the admission. Arguments after the second do not affect the
    // count.
    if (Args.Count() >= 2) {
        wIni = StrToDate(Args[0].AsString());
        wFim = StrToDate(Args[1].AsString());
    } else if (Args.Count() == 1) {
        wIni = StrToDate(Args[0].AsString());
    } else {
        wIni = DataCampo(FColCon, "BDDATAADMCOL");
    }
    const int16_t v = int16_t(fQtdAnos(wIni, wFim));
    GravaMemo(FReferencia, wChave, false, Variant(v));
    return v;
}

int16_t TParserFormulaRH::TempoAdic() {
    // The competence for service time comes from its own method and need not be FReferencia. Memo
    // key and end date must both use it, or a value would be stored under a month it was not
    // measured for.
    const int wRef = CompetenciaTempoServico();
    if (const TFormulaCalc* f = BuscaMemo(wRef, "tempoadic", false)) return f->ValorSmallInt();
    const TDateTime wAdic = DataCampo(FColCon, "BDDATAADICCOL");
    const TDateTime wUlt = TDateTime_QEV::GetDataUltimoDia(nullptr, wRef);
    const int16_t v = wAdic.Val <= 0 ? 0 : int16_t(fQtdAnos(wAdic, wUlt));
    GravaMemo(wRef, "tempoadic", false, Variant(v));
    return v;
}

// Ends at the last day of the competence also when the employee leaves during the month, unlike
// the day and month counts further down, which stop at the termination date.
int16_t TParserFormulaRH::TempoServ() {
    const int wRef = CompetenciaTempoServico();
    if (const TFormulaCalc* f = BuscaMemo(wRef, "temposerv", false)) return f->ValorSmallInt();
    const int16_t v = int16_t(fQtdAnos(DataCampo(FColCon, "BDDATAADMCOL"), TDateTime_QEV::GetDataUltimoDia(nullptr, wRef)));
    GravaMemo(wRef, "temposerv", false, Variant(v));
    return v;
}

namespace {
// The end of the service time: the termination date when terminated in the month, else the last
// day of the competence.
TDateTime FimTempoServico(TRHCOLAB_CONTR* prCol, int prRef) {
    // Also takes a null contract, which falls through to the last day of the competence. The day
    // and month counts share this helper so that both end on the same date.
    if (prCol && prCol->GetDemitidoNoMes()) return DateOf(prCol->GetDataRescisao());
    return TDateTime_QEV::GetDataUltimoDia(nullptr, prRef);
}
}  // namespace

int TParserFormulaRH::TempoServDias() {
    const int wRef = CompetenciaTempoServico();
    if (const TFormulaCalc* f = BuscaMemo(wRef, "temposervdias", false)) return f->ValorInteger();
    const int v = fQtdDias(DataCampo(FColCon, "BDDATAADMCOL"), FimTempoServico(FColCon, wRef)) + 1;
    GravaMemo(wRef, "temposervdias", false, Variant(v));
    return v;
}

int16_t TParserFormulaRH::TempoServMeses() {
    const int wRef = CompetenciaTempoServico();
    if (const TFormulaCalc* f = BuscaMemo(wRef, "temposervmeses", false)) return f->ValorSmallInt();
    // MonthsBetween_QEV takes the end first and the start second, the reverse of fQtdDias and
    // fQtdAnos above.
    const int16_t v =
        int16_t(MonthsBetween_QEV(FimTempoServico(FColCon, wRef), DataCampo(FColCon, "BDDATAADMCOL")) + 1);
    GravaMemo(wRef, "temposervmeses", false, Variant(v));
    return v;
}

// ---------------------------------------------------------------- years in job functions

std::string TParserFormulaRH::GetSQLTempoFuncao() const {
    // Each plan and function of the history with the first date it was held, up to the first day
    // of the competence (a month/day/year literal, as the database reads dates).
    TStringList wSQL;
    wSQL.Add("select V.BDCODEMP, V.BDCODCOL, V.BDCODPLAFUC, V.BDCODTFUC, min(V.BDDATACOL) BDDATACOL");
    wSQL.Add("from KRH_EMP_TCOL_VINCDIA V");
    wSQL.Add("where V.BDCODEMP = " + IntToStr(GetCODEMP()) + " and V.BDCODCOL = " + IntToStr(GetCODCOL()));
    wSQL.Add("and V.BDDATACOL <= " + QuotedStr(FormatDateTime("mm/dd/yyyy", FPriDiaRef->GetData())));
    wSQL.Add("group by V.BDCODEMP, V.BDCODCOL, V.BDCODPLAFUC, V.BDCODTFUC");
    // Column 5 is the first date of the function. GetTempoFuncao closes a row with the date of the
    // one after it, so rows out of date order would give wrong lengths.
    wSQL.Add("order by V.BDCODEMP, V.BDCODCOL, 5");
    std::string s;
    for (int i = 0; i < wSQL.Count(); ++i) s += (i ? " " : "") + wSQL[i];
    return s;
}

int TParserFormulaRH::GetTempoFuncao(const TArgs& Args) {
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, "tempofunc", false)) return f->ValorInteger();
    struct TCacheFuncao {
        int FEmpresa, FColaborador, FFuncao;
        TDateTime FDataIniFunc;
        int FDiasNaFunc;
    };
    std::vector<TCacheFuncao> wCache;
    const TDateTime wUltimo = FUltDiaRef->GetData();
    {
        TSQLMGRDoPool q;
        q->CommandText(GetSQLTempoFuncao());
        int wUltFuncao = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            const TDateTime wData = DateOf(q->FN("BDDATACOL").AsDateTime());
            // A function lasts until the day before the next one starts, so its length is known
            // only when the next row is read. Until then the row carries 0 days.
            if (!wCache.empty()) wCache.back().FDiasNaFunc = fQtdDias(wCache.back().FDataIniFunc, IncDay(wData, -1));
            wUltFuncao = q->FN("BDCODTFUC").AsInteger();
            wCache.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger(), wUltFuncao, wData, 0});
        }
        if (!wCache.empty()) {
            // The last function has no successor and is closed at the end of the competence
            // instead.
            wCache.back().FDiasNaFunc = fQtdDias(wCache.back().FDataIniFunc, wUltimo);
            wCache.push_back({wCache.back().FEmpresa, wCache.back().FColaborador, wUltFuncao, wUltimo, 0});
        }
    }
    int wSoma = 0;
    for (const TCacheFuncao& c : wCache) {
        bool wListada = false;
        for (int i = 0; i < Args.Count() && !wListada; ++i) {
            int wCod = 0;
            // An argument that is not a whole number becomes code 0 instead of stopping the
            // formula, so it matches only a function with code 0.
            if (!TryStrToInt(Trim(Args[i].AsString()), wCod)) wCod = 0;
            wListada = wCod == c.FFuncao;
        }
        // The inner search stops at the first match, so a function code listed twice in the
        // arguments is added once.
        if (wListada) wSoma += c.FDiasNaFunc - 1;
    }
    // Whole years of 365 days with the rest cut off and leap days not set apart: 729 days give 1,
    // 730 give 2. Only a result above zero is stored, so a zero is worked out again on the next
    // call.
    const int wAnos = wSoma / 365;
    if (wAnos > 0) GravaMemo(FReferencia, "tempofunc", false, Variant(wAnos));
    return wAnos;
}

// ---------------------------------------------------------------- percentages

Currency TParserFormulaRH::fPercGorj() {
    // The manager belongs to this call and is freed on return, after the percentage has been
    // copied out. No row for the employee and competence gives zero.
    std::unique_ptr<TRHF_COL_CALCMGR> m(TRHF_COL_CALCMGR::CreateMgr(nullptr, false));
    m->SelectPercGorj(GetCODEMP(), GetCODCOL(), FReferencia);
    return m->IsEmpty() ? Currency() : m->FN("BDPERCGORJ").AsCurrency();
}

Currency TParserFormulaRH::fPercLimiDescPar() {
    // Has to come first, since the company's manager is read right after. A missing company, field
    // or value gives zero, which the caller cannot tell apart from a limit set to zero.
    FindEmpresa();
    if (!FDAOEmp || !FDAOEmp->Active() || FDAOEmp->Eof() || FDAOEmp->IsEmpty()) return Currency();
    TField* f = FDAOEmp->FindField("BDPERCLIMIDESCPAR");
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

}  // namespace ondrel
