// The vacation days of the HR parser: one run over the employee's vacation records and their
// split by competence computes every vacation value of the competence and stores each in the memo;
// thin wrappers answer the formula names. Also the smaller vacation questions: proportional days
// for an entry date, the ordinal of the acquisition period, the vacation bonus percentage, the
// agreement holidays inside a vacation and the days of an interval that fall in the month.
#include <cmath>

#include "calc/uContextoCalcRegistro.h"
#include "calc/uInconsistenciasCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "framework/DateUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uListaFormulaCalc.h"
#include "parser/uParserRH.h"
#include "parser/uParserRH_Interno.h"

namespace ondrel {

namespace {

// A missing or null field gives the empty date, which callers test through Val == 0. DateOf drops
// the time of day, so later comparisons work on whole days.
TDateTime DataCampo(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return f && !f->IsNull() ? DateOf(f->AsDateTime()) : TDateTime();
}

// A missing or null field counts as zero, so the sums in the engine can add it without a check of
// their own.
Currency MoedaCampo(TDAOFactory* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    return f && !f->IsNull() ? Currency(f->AsFloat()) : Currency();
}

// The empty date is mapped to 0 instead of being passed on to GetAnoMes. Since 0 sorts before a
// real month, a test for "earlier than the reference" must also rule out an empty date.
int AnoMes(TDateTime d) { return d.Val == 0 ? 0 : TDateTime_QEV::GetAnoMes(d); }

// Loop condition after a SearchKey on company and employee. It ends at the first row of another
// employee, so the rows of one employee must stand next to each other. Eof is tested before the
// key fields are read.
bool DoColaborador(TDAOFactory* prDao, int prEmp, int prCol) {
    return !prDao->Eof() && prDao->FN("BDCODEMP").AsInteger() == prEmp && prDao->FN("BDCODCOL").AsInteger() == prCol;
}

bool Usavel(TDAOFactory* prDao) { return prDao && prDao->Active() && !prDao->IsEmpty(); }

}  // namespace

// ---------------------------------------------------------------- the engine

Currency TParserFormulaRH::fDiasFerias(const std::string& prFormula) {
    // Without both tables the answer is zero and nothing goes into the memo, so the next question
    // comes through here again. Whether the tables are open and filled is checked later, for each
    // one separately.
    if (!FDAOFer || !FDAOFerRef) return Currency();
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    Currency wDiasFer, wDiasAbo, wDiasFerMes, wDiasAboMes, wDiasAcordoFerMes, wDiasLiceRemFerMes, wDiasFerDobMes,
        wDiasAboDobMes, wDiasFerMesAnt;
    int wDiasAcordoFer = 0;
    bool wEncontroFeriasMes = false;
    const int wDiaTrans = DiaTransEnt();
    // An entry by transfer on day 1 leaves no earlier days in the month, so the count of days
    // before the transfer is skipped for it.
    const bool wTransfDepoisDoPrimeiro = TransEntMes() && wDiaTrans > 1;

    // Vacation days of one record that lie before the transfer entry.
    auto DiasAntesTransf = [&](TDateTime prdtFerIni, TDateTime prdtFerFim, Currency prQtdGozo) -> Currency {
        // A vacation wholly inside the month counts with its full quantity if it ended before the
        // transfer day: with a transfer on day 10, one from day 2 to day 8 gives prQtdGozo.
        if (AnoMes(prdtFerIni) == FReferencia && AnoMes(prdtFerFim) == FReferencia && DayOf(prdtFerFim) < wDiaTrans)
            return prQtdGozo;
        // From here on only vacations begun in an earlier month can count. One that ended on day
        // 6, before a transfer on day 10, gives 6 days, since its days in this month run from day
        // 1.
        if (AnoMes(prdtFerIni) >= FReferencia) return Currency();
        if (AnoMes(prdtFerFim) == FReferencia && DayOf(prdtFerFim) < wDiaTrans) return Currency(DayOf(prdtFerFim));
        return Currency();
    };

    // Slices: each one's own vacation record is found by its key, whatever row the vacation
    // manager stands on.
    if (Usavel(FDAOFerRef) && FDAOFerRef->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}))
        for (; DoColaborador(FDAOFerRef, wEmp, wCol); FDAOFerRef->Next()) {
            // These are declared inside the loop so that a slice without a matching record cannot
            // inherit the dates of the slice before it.
            bool wRegistro = false;
            TDateTime wIni, wFim, wPagto;
            Currency wQtdGozo;
            // Both key fields are looked up first because they feed the search. The search moves
            // the cursor of FDAOFer, which does no harm here: this loop walks FDAOFerRef, and the
            // record loop below positions FDAOFer anew.
            if (Usavel(FDAOFer) && FDAOFerRef->FindField("BDINIPERAQUISFE") && FDAOFerRef->FindField("BDCODFE") &&
                FDAOFer->SearchKey("BDCODEMP;BDCODCOL;BDINIPERAQUISFE;BDCODFE",
                                   {Variant(wEmp), Variant(wCol),
                                    Variant(DataCampo(FDAOFerRef, "BDINIPERAQUISFE")),
                                    Variant(FDAOFerRef->FN("BDCODFE").AsInteger())})) {
                wRegistro = true;
                wIni = DataCampo(FDAOFer, "BDINIPERGOZOFE");
                wFim = DataCampo(FDAOFer, "BDFIMPERGOZOFE");
                wPagto = DataCampo(FDAOFer, "BDDATAPAGFE");
                wQtdGozo = MoedaCampo(FDAOFer, "BDQTDGOZOFE");
            }
            if (FDAOFerRef->FN("BDREFFE").AsInteger() == FReferencia) {
                // One slice of the month is enough to set this, even with zero days in it. The
                // slices then decide the month's days, and the record loop no longer derives them
                // from dates, which would count them twice.
                wEncontroFeriasMes = true;
                wDiasFerMes += MoedaCampo(FDAOFerRef, "BDDIASFERFE");
                wDiasAboMes += MoedaCampo(FDAOFerRef, "BDDIASABOFE");
                wDiasAcordoFerMes += MoedaCampo(FDAOFerRef, "BDDIASSINDFE");
                wDiasLiceRemFerMes += MoedaCampo(FDAOFerRef, "BDDIASLICFE");
                wDiasFerDobMes += MoedaCampo(FDAOFerRef, "BDDIASFERDOBRFE");
                wDiasAboDobMes += MoedaCampo(FDAOFerRef, "BDDIASABODOBRFE");
                if (wTransfDepoisDoPrimeiro && wRegistro) wDiasFerMesAnt += DiasAntesTransf(wIni, wFim, wQtdGozo);
            }
            // This stands outside the test of the reference, so a slice of another month can
            // supply the payment date too. The first non-empty date wins, and a date already held
            // in the member is kept.
            if (FDtPagtoFerias.Val == 0 && wRegistro) FDtPagtoFerias = wPagto;
        }

    // Records.
    if (Usavel(FDAOFer) && FDAOFer->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}))
        for (; DoColaborador(FDAOFer, wEmp, wCol); FDAOFer->Next()) {
            const TDateTime wdtFerIni = DataCampo(FDAOFer, "BDINIPERGOZOFE");
            const TDateTime wdtFerFim = DataCampo(FDAOFer, "BDFIMPERGOZOFE");
            const Currency wQtdGozo = MoedaCampo(FDAOFer, "BDQTDGOZOFE");
            const int wRefIni = AnoMes(wdtFerIni), wRefFim = AnoMes(wdtFerFim);
            const int wRefPagAbo = FDAOFer->FN("BDREFPAGABOFE").AsInteger();
            // The test against 0 keeps an unfilled reference from matching. A record that
            // qualifies adds its whole quantity, not the month's part: 30 days starting on the
            // 20th add 30 to wDiasFer.
            if (wRefIni == FReferencia || wRefFim == FReferencia || (wRefPagAbo != 0 && wRefPagAbo == FReferencia)) {
                wDiasFer += wQtdGozo;
                wDiasAbo += MoedaCampo(FDAOFer, "BDQTDABONOFE");
                wDiasAcordoFer += FDAOFer->FN("BDFERIADOSFE").AsInteger();
            }
            // Fallback for a month without slices: the days are cut out of the vacation's own
            // dates. Only the month's vacation days and the days before the transfer are derived
            // this way; the other month values stay zero.
            if (!wEncontroFeriasMes) {
                // Counts from the first day of vacation to the end of the month, both included: a
                // start on the 20th of a 30-day month gives 30 - 20 + 1 = 11. The later branches
                // check for an empty start date, because its 0 would pass as an earlier month.
                if (wRefIni == FReferencia && wRefFim > FReferencia)
                    wDiasFerMes += Currency(DaysInMonth(wdtFerIni) - DayOf(wdtFerIni) + 1);
                else if (wRefIni == FReferencia && wRefFim == FReferencia)
                    wDiasFerMes += wQtdGozo;
                else if (wdtFerIni.Val != 0 && wRefIni < FReferencia && wRefFim == FReferencia)
                    wDiasFerMes += Currency(DayOf(wdtFerFim));
                else if (wdtFerIni.Val != 0 && wRefIni < FReferencia && wRefFim > FReferencia)
                    wDiasFerMes += Currency(DiasDoMes());
                if (wTransfDepoisDoPrimeiro) wDiasFerMesAnt += DiasAntesTransf(wdtFerIni, wdtFerFim, wQtdGozo);
            }
            if (FDtPagtoFerias.Val == 0) FDtPagtoFerias = DataCampo(FDAOFer, "BDDATAPAGFE");
        }

    // Every value under its name, all as money so that a later lookup answers the same.
    const bool wPorCol = EhConsultaAnualConfiguravel();
    // The names must match those the wrappers pass, letter for letter. A name not in this table
    // leaves the answer at zero.
    const std::pair<const char*, Currency> wValores[] = {
        {"diasfermesanttrans", wDiasFerMesAnt}, {"diasfer", wDiasFer},
        {"diasfermes", wDiasFerMes},            {"diasab", wDiasAbo},
        {"diasabmes", wDiasAboMes},             {"diasacferi", Currency(wDiasAcordoFer)},
        {"diasacferimes", wDiasAcordoFerMes},   {"diaslicremmes", wDiasLiceRemFerMes},
        {"diasferdobromes", wDiasFerDobMes},    {"diasabdobromes", wDiasAboDobMes},
    };
    Currency wResposta;
    for (const auto& [wNome, wValor] : wValores) {
        GravaMemo(FReferencia, wNome, wPorCol, Variant(wValor));
        if (prFormula == wNome) wResposta = wValor;
    }
    // Handed over on each full run, also when it is zero; an answer taken from the memo does not
    // come past here.
    if (FColCon && FColCon->InconsistenciasCalc()) FColCon->InconsistenciasCalc()->SetDiasFeriasMes(wDiasFerMes);
    return wResposta;
}

// ---------------------------------------------------------------- wrappers

Currency TParserFormulaRH::WrapperFerias(const char* prNome, bool prPorColaborador) {
    // The memo is asked first, because a full run walks both tables and moves their cursors. On a
    // miss the engine computes and stores the whole set and returns the value of this one name.
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, prPorColaborador && EhConsultaAnualConfiguravel()))
        return f->ValorCurrency();
    return fDiasFerias(prNome);
}

// The flag in these wrappers only has an effect while EhConsultaAnualConfiguravel() holds;
// otherwise the lookups all use false.
Currency TParserFormulaRH::DiasFer() { return WrapperFerias("diasfer", true); }
Currency TParserFormulaRH::DiasFerDobroMes() { return WrapperFerias("diasferdobromes", true); }
Currency TParserFormulaRH::DiasFerMes() { return WrapperFerias("diasfermes", true); }
Currency TParserFormulaRH::DiasFerMesAntTrans() { return WrapperFerias("diasfermesanttrans", true); }
Currency TParserFormulaRH::DiasAb() { return WrapperFerias("diasab", false); }
Currency TParserFormulaRH::DiasAbDobroMes() { return WrapperFerias("diasabdobromes", false); }
Currency TParserFormulaRH::DiasAbMes() { return WrapperFerias("diasabmes", false); }
Currency TParserFormulaRH::DiasAcordoFer() { return WrapperFerias("diasacferi", false); }
Currency TParserFormulaRH::DiasAcordoFerMes() { return WrapperFerias("diasacferimes", false); }
Currency TParserFormulaRH::DiasLicRemFerMes() { return WrapperFerias("diaslicremmes", false); }

// ---------------------------------------------------------------- the smaller questions

Currency TParserFormulaRH::DiasFerProp(TDateTime prDataIniLan) {
    // The month's days run the engine first, which finds the payment date.
    const Currency wDias = DiasFerMes();
    // All or nothing: with payment on the 5th, an entry date of the 5th gets the month's days and
    // one of the 6th gets zero. No entry date gets them all. If no payment date was found, a
    // filled entry date counts as later and gets zero.
    if (prDataIniLan.Val == 0 || DateOf(prDataIniLan) <= FDtPagtoFerias) return wDias;
    return Currency();
}

int TParserFormulaRH::QtdPerAquis() {
    // A memo value takes precedence, then a positive FTotPerAquisLista, and last the function
    // registered in the calculation context.
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, "qtdperaquis", false)) return f->ValorInteger();
    int n = FTotPerAquisLista;
    if (n <= 0) {
        n = 0;
        auto& r = RegistroContextoCalc();
        // The registered function is optional. Without it n stays 0 and the answer is 1, the first
        // period; with 2 earlier periods the answer is 3.
        if (r.TotPeriodosAquisAnteriores)
            n = r.TotPeriodosAquisAnteriores(FOwner, GetCODEMP(), GetCODCOL(), DateOf(FPerAquiIni->GetData()));
    }
    return n + 1;
}

Currency TParserFormulaRH::PercUmTerco() {
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, "percumterco", false)) return f->ValorCurrency();
    Currency wPerc;
    if (FColCon && FColCon->Active() && !FColCon->Eof() && FColCon->FindSindicato()) {
        TDAOFactory* s = FColCon->GetDAOSind();
        if (s && s->FindField("BDPERABFERST")) wPerc = MoedaCampo(s, "BDPERABFERST");
    }
    // No union, a missing or null field and a stored zero all end here, so a zero in the union's
    // record means the default and not "no bonus".
    if (wPerc == Currency()) wPerc = Currency::FromRaw(333333);
    // Stored with the same false flag that the lookup at the top uses, so the union's record is
    // not read again for this reference.
    GravaMemo(FReferencia, "percumterco", false, Variant(wPerc));
    return wPerc;
}

bool TParserFormulaRH::EhAcordoFeriadoFerias(const TDateTime_QEV* prData, bool prColetivas) {
    const TDateTime wData = DateOf(prData->GetData());
    // The table holds only day and month, so the year comes from the date asked about and a
    // holiday applies in each year.
    const int wAno = YearOf(wData);
    // Type 0 applies to both kinds of vacation, 1 only to collective ones and 2 only to the
    // others. A different type matches nothing.
    auto Aplica = [&](int prTipo) { return prTipo == 0 || (prTipo == 1 && prColetivas) || (prTipo == 2 && !prColetivas); };
    // "DDMM", padded on the left; a day and month that make no date match nothing.
    auto Coincide = [&](std::string prDiaMes) {
        prDiaMes = Trim(prDiaMes);
        // The company table keeps the value as an integer, which loses a leading zero: 107 becomes
        // "0107", day 1 of month 7.
        if (prDiaMes.size() < 4) prDiaMes = std::string(4 - prDiaMes.size(), '0') + prDiaMes;
        TDateTime d;
        // The month is taken from the last two digits and the day from the first two. Text that is
        // not a number becomes 0 and makes no date, and "2902" matches only in leap years.
        return TryEncodeDate(wAno, StrToIntDef(prDiaMes.substr(2, 2), 0), StrToIntDef(prDiaMes.substr(0, 2), 0), d) &&
               d == wData;
    };
    bool wResult = false;
    if (Usavel(FDAOFeriSind) && FColCon) {
        const int wSind = FColCon->GetCodSind();
        if (FDAOFeriSind->SearchKey("BDCODSINTRAB", {Variant(wSind)}))
            for (; !wResult && !FDAOFeriSind->Eof() && FDAOFeriSind->FN("BDCODSINTRAB").AsInteger() == wSind;
                 FDAOFeriSind->Next())
                if (Aplica(FDAOFeriSind->FN("BDTIPFER").AsInteger()))
                    wResult = Coincide(FDAOFeriSind->FN("BDDIAMESFES").AsString());
    }
    // The company's holidays are consulted only when the union's gave no match; both loops stop at
    // the first hit.
    if (!wResult && Usavel(FDAOFeriEmp)) {
        const int wEmp = GetCODEMP();
        if (FDAOFeriEmp->SearchKey("BDCODEMP", {Variant(wEmp)}))
            for (; !wResult && !FDAOFeriEmp->Eof() && FDAOFeriEmp->FN("BDCODEMP").AsInteger() == wEmp;
                 FDAOFeriEmp->Next())
                if (Aplica(FDAOFeriEmp->FN("BDTIPFER").AsInteger()))
                    wResult = Coincide(IntToStr(FDAOFeriEmp->FN("BDDIAMESFES").AsInteger()));
    }
    return wResult;
}

int16_t TParserFormulaRH::DiasIntervalo(TDateTime prDataIni, TDateTime prDataFim, bool prMesCalc) {
    const TDateTime wIni = DateOf(prDataIni), wFim = DateOf(prDataFim);
    // An interval that ended before the date in FPriDiaRef gives zero in both modes, before the
    // question of the month is looked at.
    if (DateOf(FPriDiaRef->GetData()) > wFim) return 0;
    // Without prMesCalc the whole interval counts, both ends included and not cut to the month:
    // the 10th to the 12th gives 3.
    if (!prMesCalc) return int16_t(std::floor(wFim.Val - wIni.Val) + 1);
    const int wRefIni = AnoMes(wIni), wRefFim = AnoMes(wFim);
    // The rest cuts the interval to the month. In a 30-day month, the 5th to the 9th gives 5, an
    // earlier start with an end on the 12th gives 12, and a start on the 20th running past the
    // month gives 11.
    if (wRefIni == FReferencia && wRefFim == FReferencia) return int16_t(DayOf(wFim) - DayOf(wIni) + 1);
    if (wRefIni < FReferencia && wRefFim == FReferencia) return int16_t(DayOf(wFim));
    if (wRefIni == FReferencia && wRefFim > FReferencia) return int16_t(DiasDoMes() - DayOf(wIni) + 1);
    return int16_t(DiasDoMes());
}

}  // namespace ondrel
