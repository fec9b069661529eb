// Acquisition periods: the period, its split by competence month, the list with its judgement on
// addition, the sort orders and the text dump.
#include "vacations/uPeriodoAquisitivo.h"

#include <algorithm>

#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRH.h"
#include "payitems/uVerbasDBMGR.h"
#include "vacations/uPeriodoAquisitivo_Interno.h"

namespace ondrel {

using namespace peraqui;

// The registry is created on the first call and shared by later callers, so code running during
// static initialisation can use it too.
TRegistroSindicatoFerias& RegistroSindicatoFerias() {
    static TRegistroSindicatoFerias r;
    return r;
}

// ---------------------------------------------------------------- TRefFerias

Currency TRefFerias::GetValorClassificacao(const std::string& prClassificacao) const {
    // The sum starts at zero and stays there when the month has no calculated items or none
    // matches the classification.
    Currency wSoma;
    if (!Data) return wSoma;
    for (int i = 0; i < Data->Count(); ++i)
        if (Data->GetItem(i)->ClaVer(prClassificacao)) wSoma += Data->GetItem(i)->SomaValor();
    return wSoma;
}

// Both date objects exist from the start, so TPerAqui::Assign can write into them without testing
// for null.
TDatasSitProlonga::TDatasSitProlonga() : FDataIni(new TDateTime_QEV()), FDataFim(new TDateTime_QEV()) {}

// ---------------------------------------------------------------- TPerAqui

TPerAqui::TPerAqui(TParserFormulaRH* prParser)
    : FParser(prParser),
      FPerAquiIni(new TDateTime_QEV()),
      FPerAquiFim(new TDateTime_QEV()),
      FPerAquiIniCad(new TDateTime_QEV()),
      FDataIniGozo(new TDateTime_QEV()),
      FDataFimGozo(new TDateTime_QEV()),
      FDataUltPrazoOriginal(new TDateTime_QEV()),
      FDataUltPrazo(new TDateTime_QEV()),
      FDataPagFerias(new TDateTime_QEV()),
      FDataZerouSaldo(new TDateTime_QEV()) {
    // Clear does not touch these three flags, so they get their first value here and keep it when
    // a period is cleared for reuse.
    DomesticaRegimeParc = false;
    ProximoPeriodoMesmoAtual = false;
    TeveSuspensaoBEm = false;
    Clear();
}

TPerAqui::~TPerAqui() = default;

// The query object is created on first use and then reused; a new command on it replaces the
// result of the one before, so finish reading first.
TSQLMGR* TPerAqui::Aux() {
    if (!_FDAOAux) _FDAOAux.reset(TSQLMGR::CreateMgr(nullptr));
    return _FDAOAux.get();
}

// The exact figure is used only while it still rounds to FaltasPeriodo. After
// SetFaltasPeriodo(5.4) the answer is 5.4; if FaltasPeriodo is then set directly to 8, 5 no longer
// equals 8 and the answer is 8.
Currency TPerAqui::FaltasParaFaixas() const {
    return Currency(Round(FFaltasPeriodoSemArredondar)) == FaltasPeriodo ? FFaltasPeriodoSemArredondar : FaltasPeriodo;
}

void TPerAqui::SetFaltasPeriodo(Currency prFaltas) {
    FFaltasPeriodoSemArredondar = prFaltas;
    FaltasPeriodo = Currency(Round(prFaltas));
}

void TPerAqui::Clear() {
    // The date objects are zeroed rather than replaced; a date of 0 means "not set" throughout
    // this class.
    for (auto* d : {FPerAquiIni.get(), FPerAquiFim.get(), FPerAquiIniCad.get(), FDataIniGozo.get(), FDataFimGozo.get(),
                    FDataUltPrazoOriginal.get(), FDataUltPrazo.get(), FDataPagFerias.get(), FDataZerouSaldo.get()})
        d->SetData(0.0);
    CodFerias = 0;
    SaldoInicial = SaldoFinal = Currency();
    DiasDireitoFerSind = DiasDireitoFerPeriodo = DiasDireitoFerPeriodoAteFim = DiasDireitoFerPeriodoMesAnt = Currency();
    DiasDireitoFerSind_Int = DiasDireitoFerPeriodo_Int = FDiasDireitoFerPeriodoAteFim_Int =
        DiasDireitoFerPeriodoMesAnt_Int = 0;
    F1_12FerSind = F1_12FerPeriodo = F1_12FerPeriodoSemArredondar = FaltasPeriodo = FFaltasPeriodoSemArredondar =
        Currency();
    RegraSindicato = 0;
    DiasAbonosJaPagos = DiasPagosAntesDobro = Currency();
    DiasFerias_Dado = DiasAbono_Dado = FDiasFeriasDobro = FDiasAbonoDobro = Currency();
    RefAbonoPec = 0;
    DiasFeriadosSind = 0;
    FTotDiasSitPerda = FTotDiasSitProlonga = 0;
    TotPerAquiAntes = 0;
    // Starts at -1, so a true balance of 0 differs from the cleared value.
    SaldoFinalColetivas = Currency(-1);
    DescRegraSindicato.clear();
    FDataSitPerdaPeriodo.clear();
    FSituacaoFerias = tsfNormal;
    CalculaAcPgto = PerdeuDiasRestantesPorFalta = FProvisao = FRescisao = PerdeuPeriodoPorFaltas = FMenos12Meses =
        Migracao = Pago = false;
    FTipoEncerraInf = FTipoEncerraSup = tepNaoEncerra;
    FListaRefFerias.clear();
    FListaDataSitProlongar.clear();
}

// Makes a deep copy: the monthly references and the prolonging ranges are rebuilt as new objects.
// The source must be another object, because the lists here are emptied before the source's are
// walked.
void TPerAqui::Assign(const TPerAqui& o) {
    // The parser is copied first because its owner is needed further down to create the copies of
    // the calculated items.
    FParser = o.FParser;
    SetPerAquiIni(o.PerAquiIni());
    SetPerAquiFim(o.PerAquiFim());
    SetDataIniGozo(o.DataIniGozo());
    SetDataFimGozo(o.DataFimGozo());
    FDataUltPrazoOriginal->SetData(o.DataUltPrazoOriginal());
    FDataUltPrazo->SetData(o.DataUltPrazo());
    SetDataPagFerias(o.DataPagFerias());
    FDataZerouSaldo->SetData(o.DataZerouSaldo());
    CodFerias = o.CodFerias;
    SaldoInicial = o.SaldoInicial;
    SaldoFinal = o.SaldoFinal;
    SaldoFinalColetivas = o.SaldoFinalColetivas;
    DiasDireitoFerSind = o.DiasDireitoFerSind;
    F1_12FerSind = o.F1_12FerSind;
    DiasDireitoFerPeriodo = o.DiasDireitoFerPeriodo;
    DiasDireitoFerPeriodoSP = o.DiasDireitoFerPeriodoSP;
    DiasDireitoFerPeriodoPropSP = o.DiasDireitoFerPeriodoPropSP;
    DiasDireitoFerPeriodoSaldoSP = o.DiasDireitoFerPeriodoSaldoSP;
    DiasDireitoFerPeriodoAteFim = o.DiasDireitoFerPeriodoAteFim;
    FDiasDireitoFerPeriodoAteFimSemPagas = o.FDiasDireitoFerPeriodoAteFimSemPagas;
    DiasDireitoFerPeriodoMesAnt = o.DiasDireitoFerPeriodoMesAnt;
    DiasDireitoFerPeriodoMesAntSP = o.DiasDireitoFerPeriodoMesAntSP;
    F1_12FerPeriodo = o.F1_12FerPeriodo;
    F1_12FerPeriodoSemArredondar = o.F1_12FerPeriodoSemArredondar;
    FaltasPeriodo = o.FaltasPeriodo;
    FFaltasPeriodoSemArredondar = o.FFaltasPeriodoSemArredondar;
    DiasDireitoFerSind_Int = o.DiasDireitoFerSind_Int;
    DiasDireitoFerPeriodo_Int = o.DiasDireitoFerPeriodo_Int;
    DiasDireitoFerPeriodoSP_Int = o.DiasDireitoFerPeriodoSP_Int;
    FDiasDireitoFerPeriodoAteFim_Int = o.FDiasDireitoFerPeriodoAteFim_Int;
    FDiasDireitoFerPeriodoAteFimSemPagas_Int = o.FDiasDireitoFerPeriodoAteFimSemPagas_Int;
    DiasDireitoFerPeriodoMesAnt_Int = o.DiasDireitoFerPeriodoMesAnt_Int;
    DiasDireitoFerPeriodoMesAntSP_Int = o.DiasDireitoFerPeriodoMesAntSP_Int;
    RegraSindicato = o.RegraSindicato;
    DescRegraSindicato = o.DescRegraSindicato;
    DiasAbonosJaPagos = o.DiasAbonosJaPagos;
    DiasPagosAntesDobro = o.DiasPagosAntesDobro;
    DiasFerias_Dado = o.DiasFerias_Dado;
    DiasAbono_Dado = o.DiasAbono_Dado;
    FDiasFeriasDobro = o.FDiasFeriasDobro;
    FDiasAbonoDobro = o.FDiasAbonoDobro;
    RefAbonoPec = o.RefAbonoPec;
    DiasFeriadosSind = o.DiasFeriadosSind;
    Coletivas = o.Coletivas;
    ColetivasIndividual = o.ColetivasIndividual;
    InicioFerColetivas = o.InicioFerColetivas;
    DiasFerColetivas = o.DiasFerColetivas;
    FimFerColetivas = o.FimFerColetivas;
    TipoFerias = o.TipoFerias;
    FSituacaoFerias = o.FSituacaoFerias;
    FPerdeuPeriodoMes = o.FPerdeuPeriodoMes;
    FTotDiasSitPerda = o.FTotDiasSitPerda;
    FTotDiasSitProlonga = o.FTotDiasSitProlonga;
    PerdeuDiasRestantesPorFalta = o.PerdeuDiasRestantesPorFalta;
    FMenos12Meses = o.FMenos12Meses;
    FTipoEncerraInf = o.FTipoEncerraInf;
    FTipoEncerraSup = o.FTipoEncerraSup;
    Migracao = o.Migracao;
    Pago = o.Pago;
    CalculaAcPgto = o.CalculaAcPgto;
    FListaRefFerias.clear();
    for (auto& r : o.FListaRefFerias) {
        TRefFerias* n = AddRef(r->RefFerias, r->DiasFeriados, r->DiasFerias, r->DiasAbono, r->DiasLicencaRem);
        n->DiasFeriasDob = r->DiasFeriasDob;
        n->DiasAbonoDob = r->DiasAbonoDob;
        n->BaseINSS = r->BaseINSS;
        n->AliqINSS = r->AliqINSS;
        n->ValorINSS = r->ValorINSS;
        n->BaseIR = r->BaseIR;
        n->AliqIR = r->AliqIR;
        n->ValorIR = r->ValorIR;
        // Without a parser there is no owner for the new items, so the month is copied with its
        // figures but without its calculated items.
        if (r->Data && FParser) {
            TComponent* wDono = FParser->Owner();
            // the copy reads its items' attributes from the same catalogue as the original
            TVerbasMGR* wVerbas = r->Data->VerbasDAO() ? r->Data->VerbasDAO() : TVerbasMGR::CreateMgr(wDono, false);
            auto* v = new TVerbasCalc(wDono, wVerbas);
            v->Assign(*r->Data);
            n->Data = v;
        }
    }
    FListaDataSitProlongar.clear();
    for (auto& s : o.FListaDataSitProlongar) {
        auto n = std::make_unique<TDatasSitProlonga>();
        n->FDataIni->SetData(s->FDataIni->GetData());
        n->FDataFim->SetData(s->FDataFim->GetData());
        FListaDataSitProlongar.push_back(std::move(n));
    }
}

// The list keeps ownership; the returned pointer survives further additions but not a clearing of
// the list. Nothing prevents a second entry for the same month, so callers that want one entry per
// month search first.
TRefFerias* TPerAqui::AddRef(int prRefFerias, int prDiasFeriados, Currency prDiasFerias, Currency prDiasAbono,
                             Currency prDiasLicenca) {
    auto r = std::make_unique<TRefFerias>();
    r->RefFerias = prRefFerias;
    r->DiasFeriados = prDiasFeriados;
    r->DiasFerias = prDiasFerias;
    r->DiasAbono = prDiasAbono;
    r->DiasLicencaRem = prDiasLicenca;
    FListaRefFerias.push_back(std::move(r));
    return FListaRefFerias.back().get();
}

// Answers the index of the first entry of that month, or -1 when there is none.
int TPerAqui::SearchPeriodExistInList(int prRef) const {
    for (int i = 0; i < RefCount(); ++i)
        if (FListaRefFerias[i]->RefFerias == prRef) return i;
    return -1;
}

void TPerAqui::SetDataFinal() {
    const int wDias = int(Trunc(TNumeric_QEV::GetArredondaAcimaAbaixo(DiasFerias_Dado.ToDouble(), 0, 1)));
    // The first day counts as enjoyed, hence the -1: 20 days starting on the 1st end on the 20th.
    SetDataFimGozo(DataIniGozo().Val + wDias - 1);
}

// Pushes the end of the concession period forward by the days of leave that fall into it. With an
// end on 30 June, a leave from 21 to 30 June adds 10 days and moves it to 10 July; a leave from 5
// to 9 July now falls inside and adds 5 more, giving 15 July.
TDateTime TPerAqui::GetProrrogaPeriodoConcessivoPorSituacao(TDateTime prDataInicioPerConcessivo,
                                                            TDateTime prDataFimPerConcessivo,
                                                            TDateTime prDataCalc) const {
    // Without a parser, its leave data, a contract or leave rows there is nothing to add, and the
    // given end goes back unchanged.
    if (!FParser || !FParser->FDAOSit || !FParser->FColCon) return prDataFimPerConcessivo;
    TDAOFactory* s = FParser->FDAOSit;
    if (!s->Active() || s->IsEmpty()) return prDataFimPerConcessivo;
    const int wEmp = FParser->FColCon->GetCODEMP(), wCol = FParser->FColCon->GetCODCOL();
    // Positions on the employee's first leave from admission onwards. The walk relies on rows
    // ordered by company, employee and start date: it stops at the first row of someone else, and
    // the moving end only works if earlier leaves come first.
    s->SearchNearest("BDCODEMP;BDCODCOL;BDDATAINISEFIP",
                     {Variant(wEmp), Variant(wCol), Variant(FParser->FColCon->GetDATAADMCOL())});
    // E is the end as extended so far and N the days added; later leaves are tested against E, not
    // against the original end.
    double E = Dia(prDataFimPerConcessivo);
    int N = 0;
    for (; !s->Eof() && s->FN("BDCODEMP").AsInteger() == wEmp && s->FN("BDCODCOL").AsInteger() == wCol; s->Next()) {
        if (UpperCase(s->FN("BDNAOPRORROGAFERIAS").AsString()) == "TRUE") continue;
        const TField& fIni = s->FN("BDDATAINISIT");
        const double wIni = Dia(fIni.IsNull() ? s->FN("BDDATAINISEFIP").AsDateTime() : fIni.AsDateTime());
        const bool wSemFim = s->FN("BDDATAFIMSIT").IsNull();
        const double wFim = wSemFim ? 0 : Dia(s->FN("BDDATAFIMSIT").AsDateTime());
        // A leave counts if it starts by the extended end, has not finished before the concession
        // period begins, and starts before the calculation date.
        if (!(wIni <= E && (wSemFim || wFim >= Dia(prDataInicioPerConcessivo)) && wIni < Dia(prDataCalc))) continue;
        // Days before the concession period are cut off. A finished leave counts up to its own
        // end, an open one up to the calculation date.
        const double wDe = std::max(wIni, Dia(prDataInicioPerConcessivo));
        const double wAte = wSemFim ? Dia(prDataCalc) : wFim;
        // An open leave with no elapsed day inside the period would otherwise add a day, or a
        // negative number, through the sum below.
        if (wSemFim && DiasArred(Dia(prDataCalc) - wDe) <= 0) continue;
        // Both ends are leave days, so a leave from the 1st to the 10th adds 10.
        N += DiasArred(wAte - wDe) + 1;
        E = Dia(prDataFimPerConcessivo) + N;
    }
    return Dia(prDataFimPerConcessivo) + N;
}

// For a period from 10 May 2022 to 9 May 2023, the concession starts on 10 May 2023 and double pay
// on 10 May 2024, later if leaves extend it. The vacation's start serves as calculation date and
// so limits open leaves.
TDateTime TPerAqui::GetInicioFeriasDobro(TDateTime prDataIniFer) const {
    return GetProrrogaPeriodoConcessivoPorSituacao(IncDay(PerAquiFim(), 1), IncMonth(PerAquiIni(), 24), prDataIniFer);
}

// Splits the vacation, allowance, holiday and licence days over the competence months and finds
// how many are paid double. Enjoyment dates, given days, allowance month, payment date and the
// collective flags must be set before the call. In a provision, holidays are ignored and the
// walked days stay in the starting month.
void TPerAqui::CriaReferencias(bool prProvisao) {
    // 1.
    FDiasFeriasDobro = FDiasAbonoDobro = Currency();
    DiasFeriadosSind = 0;
    // The walk below counts whole days, so the fraction is kept apart and settled in step 10: 12.5
    // days leave 0.5 here.
    Currency H = Frac(DiasFerias_Dado);
    // 2.
    TDateTime D = DataIniGozo();
    // Competences are written as year times 100 plus month, so 202405 with no enjoyment start
    // makes 1 May 2024 the reference date.
    if (D.Val == 0 && RefAbonoPec > 0) D = PrimeiroDia(RefAbonoPec);
    // 3. The first day of the double.
    double B = IncDay(IncMonth(IncDay(PerAquiIni(), -1), 24), 1).Val;
    // In a prolonged period the end is what counts, so the limit is taken from it instead of from
    // the start.
    if (FSituacaoFerias == tsfProlongaPeriodo) B = IncMonth(PerAquiFim(), 12).Val;
    // D bounds leaves that are still open, which is why it had to be settled first.
    B = GetProrrogaPeriodoConcessivoPorSituacao(IncDay(PerAquiFim(), 1), B, D).Val;
    const int R = RefAbonoPec;
    const TDateTime wFimSalvo = DataFimGozo();

    // Finds the month's entry or opens it, so days added one by one gather in a single entry per
    // month.
    auto RefDoMes = [&](int prMes) -> TRefFerias* {
        const int i = SearchPeriodExistInList(prMes);
        return i >= 0 ? GetRefFerias(i) : AddRef(prMes, 0, 0, 0, 0);
    };

    // If the allowance month is missing as well, nothing is rebuilt here and the list keeps its
    // earlier entries.
    if (DataIniGozo().Val == 0 || DataFimGozo().Val == 0) {
        // 4. Allowance only.
        if (R != 0) {
            FListaRefFerias.clear();
            TRefFerias* r = AddRef(R, 0, 0, DiasAbono_Dado, 0);
            // With no enjoyment, the payment date decides: paid on or after the first double day,
            // the whole allowance is double.
            if (B <= DataPagFerias().Val) {
                FDiasAbonoDobro = DiasAbono_Dado;
                TipoFerias = tfDobro;
            } else {
                TipoFerias = tfProporcionais;
            }
            r->DiasAbonoDob = FDiasAbonoDobro;
        }
    } else {
        // 5. Kind and days in double.
        FListaRefFerias.clear();
        const double wIni = Dia(DataIniGozo());
        bool wDobro;
        if (B >= wIni) {
            // A is the day after the last whole vacation day. For 30 days from 1 June, A is 1
            // July; if double pay begins on 21 June, A - B gives 10 double days, and if it begins
            // on 1 July there are none.
            const double A = wIni + double(Trunc(DiasFerias_Dado));
            wDobro = !(B >= A);
            if (wDobro) FDiasFeriasDobro = Currency(int64_t(DiasArred(A - B)));
        } else {
            wDobro = true;
            // Double pay began before the enjoyment, so the full quantity is double, fraction
            // included.
            FDiasFeriasDobro = DiasFerias_Dado;
        }
        TipoFerias = wDobro ? tfDobro : tfProporcionais;
        // A provision replaces the day count by the days due up to the period's end less those
        // paid before the double: 30 less 10 gives 20. The limits that follow keep it between 0
        // and the days given, so with 15 given it becomes 15.
        if (wDobro && prProvisao)
            FDiasFeriasDobro = Currency(FDiasDireitoFerPeriodoAteFimSemPagas_Int) - DiasPagosAntesDobro;
        if (FDiasFeriasDobro < Currency(0)) FDiasFeriasDobro = Currency(0);
        if (FDiasFeriasDobro > DiasFerias_Dado) FDiasFeriasDobro = DiasFerias_Dado;
        if (R != 0 && B <= DataPagFerias().Val) FDiasAbonoDobro = DiasAbono_Dado;

        // 6. The end of the walk; a collective vacation's end carries its fraction and its licence.
        double wFim = DataFimGozo().Val;
        // A start plus 10.5 days and 2 of licence ends 11.5 days later, so the walk visits offsets
        // 0 to 11, twelve days in all.
        if (Coletivas) wFim = wIni + (DiasFerias_Dado + DiasLicenca).ToDouble() - 1;
        const int wMesIni = AnoMes(DataIniGozo());
        // T counts the walked days that were not holidays, including those that do not count as
        // vacation.
        int T = 0;

        // 9. One day of the walk.
        const int wSind = FParser && FParser->FColCon ? FParser->FColCon->GetCodSind() : 0;
        const int wEmp = FParser && FParser->FColCon ? FParser->FColCon->GetCODEMP() : 0;
        TDAOFactory* wFeriSind = FParser ? FParser->FDAOFeriSind : nullptr;
        TDAOFactory* wFeriEmp = FParser ? FParser->FDAOFeriEmp : nullptr;
        // Judges one day and books it in the given month as a holiday, or as a vacation day that
        // may also be double. It changes T and, in collective vacations, wFim, so the days must be
        // passed in order, once each.
        auto Classifica = [&](double d, TRefFerias* ref, bool prUmMes) {
            enum { nenhum, sindicato, empresa } wAchou = nenhum;
            bool wFeriado = false;
            if (!prProvisao) {
                // The holiday key is the day times 100 plus the month: 1 May is 105. The union's
                // calendar is searched with the text "0105", the company's with the number.
                const int wDM = DayOf(d) * 100 + MonthOf(d);
                auto Aplica = [&](int tipo) {
                    // Type 0 applies to both kinds of vacation, 1 only to collective ones and 2
                    // only to individual ones.
                    return tipo == 0 || (tipo == 1 && Coletivas) || (tipo == 2 && !Coletivas);
                };
                char wTxt[8];
                snprintf(wTxt, sizeof wTxt, "%04d", wDM);
                // The union's calendar goes first. An entry there keeps the company's from being
                // consulted, even when its type does not apply to this vacation.
                if (wFeriSind && wFeriSind->Active() && !wFeriSind->IsEmpty() &&
                    wFeriSind->SearchKey("BDCODSINTRAB;BDDIAMESFES", {Variant(wSind), Variant(std::string(wTxt))})) {
                    wAchou = sindicato;
                    wFeriado = Aplica(wFeriSind->FN("BDTIPFER").AsInteger());
                } else if (wFeriEmp && wFeriEmp->Active() && !wFeriEmp->IsEmpty() &&
                           wFeriEmp->SearchKey("BDCODEMP;BDDIAMESFES", {Variant(wEmp), Variant(wDM)})) {
                    wAchou = empresa;
                    wFeriado = Aplica(wFeriEmp->FN("BDTIPFER").AsInteger());
                }
            }
            if (wFeriado) {
                ref->DiasFeriados += 1;
                DiasFeriadosSind += 1;
                // In a collective vacation a holiday uses up no vacation day, so the walk grows:
                // 10 days with one holiday visit 11 dates. The calling loops test wFim again on
                // every turn and thus see the change.
                if (Coletivas) wFim += 1;
                return;
            }
            bool wConta = true;
            const bool wRegraColetiva = Coletivas || (ColetivasIndividual && wAchou != sindicato);
            if (wRegraColetiva) {
                // With less than 12 months and closing with licence, days count only while the
                // entitlement exceeds T: with 10 days due, the first ten count and the eleventh
                // does not.
                const bool wInf = FMenos12Meses && FTipoEncerraInf == tepEncerraComLicenca &&
                                  DiasDireitoFerPeriodo > Currency(T);
                if (wAchou == sindicato)
                    wConta = wInf || (!FMenos12Meses && FTipoEncerraSup == tepEncerraDiasDireito);
                else
                    wConta = wInf || (FMenos12Meses && FTipoEncerraInf == tepNaoEncerra) ||
                             (!FMenos12Meses && Currency(T) < DiasFerias_Dado);
            }
            if (wConta) ref->DiasFerias += Currency(1);
            // T advances even for a day left out, because step 10 compares it with vacation plus
            // licence.
            T += 1;
            if (prUmMes && wAchou == nenhum && !wConta) return;
            if (d >= B) ref->DiasFeriasDob += Currency(1);
        };

        // The unextended end decides the branch; holidays found during the walk may still carry a
        // collective vacation into the next month.
        if (wMesIni == AnoMes(wFim)) {
            // 7. Enjoyment inside one month.
            if (R == 0 || R > wMesIni) {
                AddRef(wMesIni, DiasFeriadosSind, DiasFerias_Dado, 0, 0);
            } else if (R == wMesIni) {
                TRefFerias* r = AddRef(wMesIni, DiasFeriadosSind, DiasFerias_Dado, DiasAbono_Dado, 0);
                r->DiasFeriasDob = FDiasFeriasDobro;
                r->DiasAbonoDob = FDiasAbonoDobro;
            } else {
                // The allowance paid before the enjoyment month: its own days in double.
                TRefFerias* r = AddRef(R, 0, 0, DiasAbono_Dado, 0);
                r->DiasAbonoDob = FDiasAbonoDobro;
                AddRef(wMesIni, DiasFeriadosSind, DiasFerias_Dado, 0, 0);
            }
            // The enjoyment month was added last in the three cases above. Its vacation and double
            // days return to zero because the walk counts them again day by day; otherwise they
            // would be counted twice.
            FListaRefFerias.back()->DiasFerias = Currency();
            FListaRefFerias.back()->DiasFeriasDob = Currency();
            // The month is looked up for each day, so an end pushed past the month by holidays
            // opens a new entry.
            for (double d = wIni; d <= wFim; d += 1) Classifica(d, RefDoMes(AnoMes(d)), true);
        } else {
            // 8. Enjoyment over several months.
            if (R != 0 && R < wMesIni) {
                TRefFerias* r = AddRef(R, 0, 0, DiasAbono_Dado, 0);
                r->DiasAbonoDob = DiasAbono_Dado;
            }
            TRefFerias* wRef = nullptr;
            int wMes = 0;
            for (double d = wIni; d <= wFim; d += 1) {
                const int m = AnoMes(d);
                if (m != wMes) {
                    if (!prProvisao) {
                        // Rounding up to whole days can exceed the given quantity: 10.5 days plus
                        // 1 of licence walk 11 counted days. The month is cut back to 10.5 and H
                        // cleared, so step 10 does not correct the fraction again.
                        if (Coletivas && wRef && wRef->DiasFerias > DiasFerias_Dado) {
                            wRef->DiasFerias = DiasFerias_Dado;
                            H = Currency();
                        }
                        wRef = AddRef(m, 0, 0, m == R ? DiasAbono_Dado : Currency(), 0);
                        if (m == R) wRef->DiasAbonoDob = FDiasAbonoDobro;
                    } else if (!wRef) {
                        wRef = AddRef(m, 0, 0, 0, 0);
                        wRef->DiasFeriasDob = Currency();
                    }
                    wMes = m;
                }
                Classifica(d, wRef, false);
            }
        }
        // 10.
        if (Coletivas && RefCount() > 0) {
            TRefFerias* wUlt = FListaRefFerias.back().get();
            if (DiasFerias_Dado > Currency(T) && DiasFerias_Dado == Currency(T) + H) {
                wUlt->DiasFerias += H;
            } else if (Currency(T) == DiasFerias_Dado + DiasLicenca && H > Currency(0)) {
                wUlt->DiasFerias -= H;
                // A last month with no vacation days would go negative; it returns to zero and the
                // first month gives up the fraction instead.
                if (wUlt->DiasFerias == -H) {
                    wUlt->DiasFerias = Currency();
                    if (GetRefFerias(0)->DiasFerias > Currency(0)) GetRefFerias(0)->DiasFerias -= H;
                }
            }
        }
        // An allowance month after the enjoyment has not been met by the walk, so it gets its own
        // entry at the end of the list.
        if (R != 0 && R > AnoMes(wFim)) {
            TRefFerias* r = AddRef(R, 0, 0, DiasAbono_Dado, 0);
            r->DiasAbonoDob = FDiasAbonoDobro;
        }
        // 11.
        SetDataFimGozo(wFimSalvo);
    }

    // 12. The licence days of the individual part of a collective vacation, as stored by month.
    if (ColetivasIndividual && FParser && FParser->FColCon) {
        TSQLMGR* q = Aux();
        q->CommandText("select sum(a.bddiaslicfe) bddias from KRH_EMP_TFERIASREF a  where a.bdcodemp = " +
                           IntToStr(FParser->FColCon->GetCODEMP()) + " and a.bdcodcol = " +
                           IntToStr(FParser->FColCon->GetCODCOL()) + " and a.bdiniperaquisfe = " +
                           QuotedStr(TDateTime_QEV::GetParseToStr(PerAquiIni(), MMDDYYYY_SEP)) +
                           "and a.bdcodfe = " + IntToStr(CodFerias),
                       0);
        // A sum over no rows still answers one row, holding null; in that case the licence already
        // set is kept.
        if (!q->Eof() && !q->FN("bddias").IsNull()) DiasLicenca = q->FN("bddias").AsCurrency();
    }

    // 13. Paid-leave days after the vacation.
    if (DiasLicenca > Currency(0) && DataIniGozo().Val != 0) {
        double d = Dia(DataIniGozo());
        if (RefCount() > 0 && GetRefFerias(0)->DiasFerias > Currency(0))
            d += Teto(Currency(GetRefFerias(0)->DiasFeriados) + GetRefFerias(0)->DiasFerias) - 1;
        RefDoMes(AnoMes(d));
        Currency wLic = DiasLicenca;
        if (Coletivas) {
            d += 1;
            // The fraction goes to the month of the first licence day and the rest is spread day
            // by day: 2.5 books 0.5 and then two whole days, which may cross into another month.
            if (Frac(wLic) > Currency(0)) {
                RefDoMes(AnoMes(d))->DiasLicencaRem += Frac(wLic);
                wLic = Currency(Trunc(wLic));
            }
        }
        for (int64_t i = 0; i < Trunc(wLic); ++i) {
            RefDoMes(AnoMes(d))->DiasLicencaRem += Currency(1);
            d += 1;
        }
    }

    // 14. A collective vacation's end passes over its holidays, except on the host's individual
    // vacation screen.
    if (Coletivas && DiasFeriadosSind > 0) {
        // The screen is recognised by the class name of the parser owner's owner, so renaming that
        // class would change the end date. Without such an owner, 2 holidays move the end 2 days
        // later.
        TComponent* wDonoMotor = FParser && FParser->Owner() ? FParser->Owner()->Owner() : nullptr;
        if (!wDonoMotor || wDonoMotor->ClassName() != "TfrCalculoIndividualFerias")
            SetDataFimGozo(DataFimGozo().Val + DiasFeriadosSind);
    }
}

// Writes one line of fixed columns matching the headings in TListPerAqui::Texto; change widths in
// both places.
std::string TPerAqui::ToString() const {
    auto Dir = [](const std::string& s, int n) {
        // Pads on the left and never cuts, so a longer value shifts the columns after it.
        return int(s.size()) >= n ? s : std::string(n - s.size(), ' ') + s;
    };
    auto DataOuVazio = [](TDateTime d) { return d.Val == 0 ? std::string("  /  /    ") : DMA(d); };
    std::string wAbono = "  /    ";
    if (RefAbonoPec > 0) {
        char b[16];
        // The competence 202405 is shown as 05/2024.
        snprintf(b, sizeof b, "%02d/%04d", RefAbonoPec % 100, RefAbonoPec / 100);
        wAbono = b;
    }
    // The three texts are padded to the same width to keep the date behind them aligned.
    const char* wSit = FSituacaoFerias == tsfPerdaPeriodo      ? "Perdeu período   "
                       : FSituacaoFerias == tsfProlongaPeriodo ? "Prolonga período "
                                                               : "Normal           ";
    return Dir(IntToStr(CodFerias), 6) + " " + DMA(PerAquiIni()) + " " + DMA(PerAquiFim()) + " " +
           DataOuVazio(DataIniGozo()) + " " + DataOuVazio(DataFimGozo()) + " " + wAbono + " " +
           Dir(FormatFloat("#,##0.00", DiasDireitoFerPeriodo), 11) + " " +
           Dir(FormatFloat("#,##0.00", DiasAbonosJaPagos), 11) + " " + wSit + Dir(FDataSitPerdaPeriodo, 10);
}

// Orders by start of the period and, for equal starts, by vacation code, so several vacations of
// one period stay together in code order.
int OrdenaPeriodos(const TPerAqui* a, const TPerAqui* b) {
    if (a->PerAquiIni().Val < b->PerAquiIni().Val) return -1;
    if (a->PerAquiIni().Val > b->PerAquiIni().Val) return 1;
    return a->CodFerias < b->CodFerias ? -1 : a->CodFerias > b->CodFerias ? 1 : 0;
}

// Negation reverses both keys: within one period the highest code comes first.
int OrdenaPeriodosDec(const TPerAqui* a, const TPerAqui* b) { return -OrdenaPeriodos(a, b); }

// ---------------------------------------------------------------- TListPerAqui

TListPerAqui::TListPerAqui(TParserFormulaRH* prParser) : FParser(prParser) {}
TListPerAqui::~TListPerAqui() = default;

TSQLMGR* TListPerAqui::Aux() {
    if (!_FDAOAux) _FDAOAux.reset(TSQLMGR::CreateMgr(nullptr));
    return _FDAOAux.get();
}

// Company and employee are reset too, so they must be set again before adding, as the judgement of
// a new period receives them.
void TListPerAqui::Clear() {
    FItens.clear();
    FCodEmp = FCodCol = FContaPA = 0;
}

int TListPerAqui::Add_PerAquis(TDateTime prPerIniAquis, TDateTime prPerFimAquis, int prCodFerias,
                               Currency prSaldoInicial, Currency prSaldoFinal, TDateTime prDataIniFer, bool prProvisao,
                               bool prRescisao, bool prMenos12Meses, TTipoEncerramentoPerAqui prTipoEncerraInf,
                               TTipoEncerramentoPerAqui prTipoEncerraSup) {
    auto p = std::make_unique<TPerAqui>(FParser);
    p->SetPerAquiIni(prPerIniAquis);
    p->SetPerAquiFim(prPerFimAquis);
    p->CodFerias = prCodFerias;
    p->SaldoInicial = prSaldoInicial;
    p->SaldoFinal = prSaldoFinal;
    p->FMenos12Meses = prMenos12Meses;
    p->FTipoEncerraInf = prTipoEncerraInf;
    p->FTipoEncerraSup = prTipoEncerraSup;
    // The collective flag is taken from the list and must be in place before the hand-over,
    // because the other overload judges the period.
    p->Coletivas = FColetivas;
    return Add_PerAquis(std::move(p), prDataIniFer, prProvisao, prRescisao);
}

// Takes ownership of the period and answers its index. The provision and termination flags are set
// before the judgement so that it can read them.
int TListPerAqui::Add_PerAquis(std::unique_ptr<TPerAqui> prPerAquis, TDateTime prDataIniFer, bool prProvisao,
                               bool prRescisao) {
    prPerAquis->FProvisao = prProvisao;
    prPerAquis->FRescisao = prRescisao;
    VerificaSituacaoPeriodo(FCodEmp, FCodCol, *prPerAquis, prDataIniFer);
    // The first period after Clear gets 0. The deletions do not lower FContaPA, so it numbers the
    // additions and may exceed Count().
    prPerAquis->TotPerAquiAntes = FContaPA;
    ++FContaPA;
    FItens.push_back(std::move(prPerAquis));
    return Count() - 1;
}

// Does nothing on an empty list; otherwise the period is destroyed and pointers to it end.
void TListPerAqui::DeleteLast() {
    if (!FItens.empty()) FItens.pop_back();
}

// The index is not checked and must lie between 0 and Count() - 1; later periods move down by one.
void TListPerAqui::Delete(int prIndex) { FItens.erase(FItens.begin() + prIndex); }

TPerAqui* TListPerAqui::GetLastPerAquis() {
    if (!FItens.empty()) return FItens.back().get();
    // A fresh period that no list owns: the caller frees it (release()). Kept here until then so
    // that a caller that only reads it leaks nothing.
    FVazio = std::make_unique<TPerAqui>(FParser);
    // Another call on an empty list replaces this period, which ends the pointer given before.
    return FVazio.get();
}

// Searches backwards, so the answer is the last match in the present order and depends on an
// earlier Sort; null when no period has that kind.
TPerAqui* TListPerAqui::UltimoPorTipo(TTipoFerias prTipoFerias) const {
    for (auto it = FItens.rbegin(); it != FItens.rend(); ++it)
        if ((*it)->TipoFerias == prTipoFerias) return it->get();
    return nullptr;
}

// Periods the comparison calls equal keep their order. Only a negative result puts one before
// another, so the function must compare consistently in both directions.
void TListPerAqui::Sort(int (*prCompara)(const TPerAqui*, const TPerAqui*)) {
    std::stable_sort(FItens.begin(), FItens.end(),
                     [&](const auto& a, const auto& b) { return prCompara(a.get(), b.get()) < 0; });
}

// An empty list still gives the two heading lines.
std::string TListPerAqui::Texto() const {
    TStringList l;
    l.Add("Código Período Aquisitivo    Período de gozo       Abono   Dias férias  Dias abono Situação       Data Sit. ");
    l.Add("------ --------------------- --------------------- ------- ----------- ----------- -------------- ----------");
    for (auto& p : FItens) l.Add(p->ToString());
    return l.Text();
}

void TListPerAqui::SaveToFile(const std::string& prFileName) const {
    TStringList l;
    l.SetText(Texto());
    l.SaveToFile(prFileName);
}

}  // namespace ondrel
