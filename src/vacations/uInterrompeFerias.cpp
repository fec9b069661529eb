// The interruption of a vacation by a leave: the segments, the leave list, the layout of the
// enjoyment days around the leaves, the joining and numbering of the segments, the rest-day test and
// the eSocial events. The rewriting of the stored rows is in uInterrompeFerias_Gravacao.cpp.
#include "vacations/uInterrompeFerias.h"

#include <algorithm>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uLogEvent.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uRegistroIntegracoes.h"
#include "leaves/uSitColDBMGR.h"
#include "vacations/uEventosESocialMirto.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uFeriasRefDBMGR.h"

namespace ondrel {

namespace {

// Drops the time of day before moving, so results can be compared by Val. A negative count goes
// back: 11 March with -1 gives 10 March.
TDateTime InterFerDia(TDateTime prData, int prDias) { return IncDay(DateOf(prData), prDias); }
// Whole days from prIni to prFim, both counted.
int InterFerDias(TDateTime prIni, TDateTime prFim) { return int(DateOf(prFim).Val - DateOf(prIni).Val) + 1; }

}  // namespace

// ------------------------------------------------------------------------------------ segments

Currency TItemPeriodo::QtdDias() const {
    // A segment missing either date counts as zero days. Otherwise both ends count, so 1 to 10
    // March is 10 days.
    if (FDataIni.Val == 0 || FDataFim.Val == 0) return Currency(0);
    return Currency(InterFerDias(FDataIni, FDataFim));
}

TItemPeriodo& TListaPeriodoFer::Add() {
    FItens.emplace_back();
    return FItens.back();
}

// Two runs overlap when each starts no later than the other ends, so sharing a single day is
// enough: 1 to 10 March meets 10 to 15 March. The search goes from the last segment back and
// leaves prIdx at -1 when none matches.
bool TListaPeriodoFer::FindData(TDateTime prDataIni, TDateTime prDataFim, int& prIdx) const {
    for (prIdx = Count() - 1; prIdx >= 0; --prIdx) {
        const TItemPeriodo& it = FItens[size_t(prIdx)];
        if (it.DataIni().Val <= DateOf(prDataFim).Val && it.DataFim().Val >= DateOf(prDataIni).Val) return true;
    }
    return false;
}

// Needs the exact start day, not an overlap; GeraEventosESocial uses it to see whether a stored
// segment's start survives in the new layout.
bool TListaPeriodoFer::FindDataIni(TDateTime prDataIni, int& prIdx) const {
    for (prIdx = Count() - 1; prIdx >= 0; --prIdx)
        if (FItens[size_t(prIdx)].DataIni().Val == DateOf(prDataIni).Val) return true;
    return false;
}

bool TListaPeriodoFer::FindCodFE(int prCodFE, int& prIdx) const {
    for (prIdx = Count() - 1; prIdx >= 0; --prIdx)
        if (FItens[size_t(prIdx)].CodFE == prCodFE) return true;
    return false;
}

Currency TListaPeriodoFer::GetTotalDias() const {
    Currency total(0);
    for (const TItemPeriodo& it : FItens) total += it.QtdDias();
    return total;
}

int TListaPeriodoFer::GetTotalMeses() const {
    int total = 0;
    for (const TItemPeriodo& it : FItens)
        total += TDateTime_QEV::GetMesesReferenciaIni_para_RefFim(it.DataIni(), it.DataFim());
    return total;
}

// The dates are cut to whole days here because later comparisons test Val for equality.
TInterrompeFer::TInterrompeFer(TComponent* AOwner, int prCodEmp, int prCodCol, TDateTime prIniPerAquis,
                               TDateTime prIniGozoRecibo, TDateTime prFimGozoRecibo)
    : TComponent(AOwner),
      FCodEmp(prCodEmp),
      FCodCol(prCodCol),
      FIniPerAquis(DateOf(prIniPerAquis)),
      FIniGozoRecibo(DateOf(prIniGozoRecibo)),
      FFimGozoRecibo(DateOf(prFimGozoRecibo)) {}

// Without a receipt date this falls back on the first stored segment, which is the earliest only
// if the rows were read in date order. With no segment either, the date stays empty.
TDateTime TInterrompeFer::IniGozoRecibo() const {
    if (FIniGozoRecibo.Val != 0) return FIniGozoRecibo;
    if (GozoExist.Count() > 0) return GozoExist.Get(0).DataIni();
    return TDateTime();
}

// Without a receipt date the end is worked out as if the stored days had been taken in one run
// from the start, ignoring any gaps between segments.
TDateTime TInterrompeFer::FimGozoRecibo() const {
    if (FFimGozoRecibo.Val != 0) return FFimGozoRecibo;
    if (GozoExist.Count() == 0) return TDateTime();
    // Raw holds the amount times 10000. Segments of 20 and 10 days give 300000, hence 30 days, and
    // a start on 1 March then ends on 30 March.
    const int dias = int(GozoExist.GetTotalDias().Raw() / 10000);
    return InterFerDia(IniGozoRecibo(), dias - 1);
}

// ----------------------------------------------------------------------------------- service

TInterrompeFerias::TInterrompeFerias(TComponent* AOwner)
    : TComponent(AOwner),
      FLogEvent(new TLogEvent(this, "KRH_EMP_TFERIAS")),
      FFeriasDAO(TFeriasMGR::CreateMgr(this, false)),
      FFeriasRefDAO(TFeriasRefMGR::CreateMgr(this, false)),
      FVerbaFEDAO(TSQLMGR::CreateMgr(this)),
      FVerbaRFEDAO(TSQLMGR::CreateMgr(this)),
      FVerbaDAO(TSQLMGR::CreateMgr(this)),
      FSitColDAO(TSitColMGR::CreateMgr(this, false, false)) {
    FLogEvent->SetTipoAcao(logProcesso);
}

TInterrompeFerias::~TInterrompeFerias() = default;

// Year, month and day in this order make text order equal date order, which the sorting in Monta
// relies on.
std::string TInterrompeFerias::InternalDateToStr(TDateTime prData) {
    return TDateTime_QEV::GetParseToStr(DateOf(prData), YYYYMMDD);
}

TDateTime TInterrompeFerias::InternalStrToDate(const std::string& prData) {
    return TDateTime_QEV::GetYYYYMMDDToDate(prData);
}

bool TInterrompeFerias::GravaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit, TDateTime prDataFimSit) {
    std::vector<std::string> script;
    MontaGravaSituacao(prCodEmp, prCodCol, prDataIniSit, prDataFimSit, script);
    return EscreveMontado(script);
}

bool TInterrompeFerias::DeletaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit) {
    std::vector<std::string> script;
    MontaDeletaSituacao(prCodEmp, prCodCol, prDataIniSit, script);
    return EscreveMontado(script);
}

// Runs the built script, then writes the pending log, and confirms only when both went through. A
// script error is shown and returns false; an exception from the log or the confirmation is passed
// on. Either way the pending log and events are dropped, so they can't leak into the next
// operation.
bool TInterrompeFerias::EscreveMontado(const std::vector<std::string>& prScript) {
    // the vacation's rows and their log in one transaction
    TGravacaoUnica gravacao;
    // An empty script is no failure: the log and the events still go ahead.
    if (!prScript.empty()) {
        const std::string erro = TDAOFactory::Executa_Script(prScript, "dmRHEmpresaCadastro");
        if (!erro.empty()) {
            DescartaGravacao();
            DlgWarOk("Erro na separação de férias!\rErro: " + erro);
            return false;
        }
    }
    try {
        // This empties the pending list, so the second call inside ConcluiGravacao finds nothing
        // left to write.
        GravaLogs();
        gravacao.Confirma();
    } catch (...) {
        DescartaGravacao();
        throw;
    }
    ConcluiGravacao();
    return true;
}

// Appends to the caller's script without running it. Whoever runs the script must call
// ConcluiGravacao after the commit, or DescartaGravacao if it fails, as EscreveMontado does.
void TInterrompeFerias::MontaGravaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit,
                                           TDateTime prDataFimSit, std::vector<std::string>& prScript) {
    Monta(prCodEmp, prCodCol, prDataIniSit, prDataFimSit, true, "Separação de férias por afastamento.", prScript);
}

void TInterrompeFerias::MontaDeletaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit,
                                            std::vector<std::string>& prScript) {
    // The end date is left empty because Monta ignores it when the leave is being deleted.
    Monta(prCodEmp, prCodCol, prDataIniSit, TDateTime(), false, "Junção de férias por exclusão de afastamento.",
          prScript);
}

// Rebuilds the vacation layout as it should be once the leave is saved or deleted. It gathers the
// stored leaves, swaps or removes the one concerned, lays the vacation days out again around the
// rest and appends the resulting statements to prScript. Nothing is written here.
void TInterrompeFerias::Monta(int prCodEmp, int prCodCol, TDateTime prDataIniSit, TDateTime prDataFimSit,
                              bool prGrava, const std::string& prTitulo, std::vector<std::string>& prScript) {
    // Whatever an earlier build left pending is dropped first, so the events and log of two
    // operations never mix.
    DescartaGravacao();
    // The rest-day test in pInterrompeGozoSit reads the company and employee from these fields, so
    // they must be set before GetPeriodos runs.
    FCodEmp = prCodEmp;
    FCodCol = prCodCol;
    // This also leaves FSitColDAO loaded with the same leaves, which the loop below goes through
    // again.
    std::unique_ptr<TStringList> sit = GetSituacoes(prCodEmp, prCodCol, prDataIniSit);
    // The stored version of this leave is named by its situation start, which lies after its start
    // by the waiting days: it goes, so that the leave counts once as saved and not at all as
    // deleted.
    for (FSitColDAO->First(); !FSitColDAO->Eof(); FSitColDAO->Next()) {
        if (DateOf(FSitColDAO->FN("BDDATAINISEFIP").AsDateTime()).Val != DateOf(prDataIniSit).Val) continue;
        const int i = sit->IndexOfName(InternalDateToStr(FSitColDAO->FN("BDDATAINISIT").AsDateTime()));
        if (i >= 0) sit->Delete(i);
    }
    // The leave being saved replaces its stored version (or is added); the one being deleted goes.
    sit->SetValues(InternalDateToStr(prDataIniSit), prGrava ? InternalDateToStr(prDataFimSit) : "");
    // pProximaSit only moves forward through the leaves, so they must be in date order; each line
    // begins with its start date.
    sit->Sort();
    FFeriasDAO->Select_FeriasInterrompidas(prCodEmp, prCodCol, prDataIniSit);
    TListaInterrompeFer lista = GetPeriodos(*sit, *FFeriasDAO);
    // The script may already hold statements of the caller; this mark lets FScriptGravado keep
    // just the ones added here.
    const size_t antes = prScript.size();
    MontaPeriodos(lista, prTitulo, prScript);
    FScriptGravado.assign(prScript.begin() + long(antes), prScript.end());
    FPendentesESocial = lista;
}

// Call this after the commit. It writes any log still pending, which happens when the caller ran
// the script itself, and then sends the events once.
void TInterrompeFerias::ConcluiGravacao() {
    GravaLogs();
    // the events read the committed vacation
    if (!FPendentesESocial.empty()) GeraEventosESocial(FPendentesESocial);
    FPendentesESocial.clear();
}

void TInterrompeFerias::DescartaGravacao() {
    FLogsPendentes.clear();
    FPendentesESocial.clear();
}

std::vector<std::string> TInterrompeFerias::GetLinhasLog() const {
    std::vector<std::string> r;
    for (const TLogPendenteIF& l : FLogsPendentes) r.insert(r.end(), l.Linhas.begin(), l.Linhas.end());
    return r;
}

// Writes one log record per pending entry. The list is emptied only after the last one, so on an
// exception it stays filled until DescartaGravacao clears it.
void TInterrompeFerias::GravaLogs() {
    for (const TLogPendenteIF& l : FLogsPendentes) {
        FLogEvent->InicializaVariaveis();
        // Set again for each entry because the line above resets the logger.
        FLogEvent->SetTipoAcao(logProcesso);
        FLogEvent->SetDadosPrincipais("BDCODEMP", Variant(l.CodEmp));
        FLogEvent->SetDadosPrincipais("BDCODCOL", Variant(l.CodCol));
        for (const std::string& linha : l.Linhas) FLogEvent->AddAcao(linha);
        FLogEvent->Logger();
    }
    FLogsPendentes.clear();
}

// Returns one line per leave, with the start as name and the end as value. A leave still open gets
// an empty date as its end, which later keeps it from interrupting anything.
std::unique_ptr<TStringList> TInterrompeFerias::GetSituacoes(int prCodEmp, int prCodCol, TDateTime prData) {
    auto lista = std::make_unique<TStringList>();
    FSitColDAO->Select_SitInterrompeFerias(prCodEmp, prCodCol, prData);
    for (FSitColDAO->First(); !FSitColDAO->Eof(); FSitColDAO->Next()) {
        TField& fim = FSitColDAO->FN("BDDATAFIMSIT");
        lista->Add(InternalDateToStr(FSitColDAO->FN("BDDATAINISIT").AsDateTime()) + lista->NameValueSeparator +
                   InternalDateToStr(fim.IsNull() ? TDateTime() : fim.AsDateTime()));
    }
    return lista;
}

// ------------------------------------------------------------------------------------ layout

TListaInterrompeFer TInterrompeFerias::GetPeriodos(const TStringList& prSituacoes, TFeriasMGR& prFerias) {
    // The leaves and the position in them are shared with pProximaSit, so both are reset before
    // the first vacation row is laid out.
    FSituacoes.clear();
    for (int i = 0; i < prSituacoes.Count(); ++i) {
        const std::string fim = prSituacoes.ValueFromIndex(i);
        FSituacoes.emplace_back(InternalStrToDate(prSituacoes.Names(i)),
                                fim.empty() ? TDateTime() : InternalStrToDate(fim));
    }
    FIdxSit = 0;
    TListaInterrompeFer lista;
    // Rows are grouped by company, employee and accrual start by comparing each with the row
    // before it, so rows of one accrual period must come together.
    std::string chaveAnt;
    TDateTime inicio;
    for (prFerias.First(); !prFerias.Eof(); prFerias.Next()) {
        auto data = [&](const char* c) {
            TField& f = prFerias.FN(c);
            return f.IsNull() ? TDateTime() : DateOf(f.AsDateTime());
        };
        const int emp = prFerias.FN("BDCODEMP").AsInteger(), col = prFerias.FN("BDCODCOL").AsInteger();
        const TDateTime iniAquis = data("BDINIPERAQUISFE");
        const std::string chave = IntToStr(emp) + "." + IntToStr(col) + "." + InternalDateToStr(iniAquis);
        if (chave != chaveAnt) {
            chaveAnt = chave;
            lista.push_back(new TInterrompeFer(this, emp, col, iniAquis, data("BDINIGOZORECIBOFE"),
                                               data("BDFIMGOZORECIBOFE")));
            // The layout begins at the receipt's start, or at the first row's own start when there
            // is none. Later rows of the group ignore their stored start, which is how days moved
            // by a deleted leave go back to their place.
            inicio = data("BDINIGOZORECIBOFE");
            if (inicio.Val == 0) inicio = data("BDINIPERGOZOFE");
        }
        TInterrompeFer& fer = *lista.back();
        // The stored dates and code are kept unchanged beside the new layout; the joining step and
        // the events need them.
        TItemPeriodo& existente = fer.GozoExist.Add();
        existente.SetDataIni(data("BDINIPERGOZOFE"));
        existente.SetDataFim(data("BDFIMPERGOZOFE"));
        existente.CodFE = prFerias.FN("BDCODFE").AsInteger();
        const Currency dias = prFerias.FN("BDQTDGOZOFE").AsCurrency();
        const int64_t inteiros = dias.Raw() / 10000;
        const bool fracao = dias.Raw() % 10000 != 0;
        // Part of a day takes up a whole calendar day: 10.5 days from 1 March run to 11 March.
        const TDateTime fim = InterFerDia(inicio, int(inteiros) - 1 + (fracao ? 1 : 0));
        pInterrompeGozoSit(fer, inicio, fim);
        // The next row follows the planned end, not the end after any interruption: rows of 20 and
        // 10 days from 1 March are planned as 1 to 20 and 21 to 30. pInterrompeGozoSit settles the
        // overlap if the first one was pushed back.
        inicio = InterFerDia(fim, 1);
    }
    pUnificaGozoSeq(lista);
    return lista;
}

// Moves on to the first leave starting on or after prDataIni, but stops at the last one even if it
// started earlier. The caller must therefore test for overlap itself. With no leaves both dates
// come back empty.
void TInterrompeFerias::pProximaSit(TDateTime prDataIni, TDateTime& prSitIni, TDateTime& prSitFim) {
    while (FIdxSit < int(FSituacoes.size()) - 1 && FSituacoes[size_t(FIdxSit)].first.Val < prDataIni.Val) ++FIdxSit;
    if (FSituacoes.empty()) {
        prSitIni = prSitFim = TDateTime();
        return;
    }
    prSitIni = FSituacoes[size_t(FIdxSit)].first;
    prSitFim = FSituacoes[size_t(FIdxSit)].second;
}

// Places one run of days, cutting it at each leave it meets and carrying the rest past that leave,
// so the number of days is kept. For a run of 1 to 20 March and a leave of 11 to 15 March, it adds
// 1 to 10 March, moves the other 10 days to 16 March and, on the next pass, adds 16 to 25 March.
void TInterrompeFerias::pInterrompeGozoSit(TInterrompeFer& prFer, TDateTime prDataIni, TDateTime prDataFim) {
    TDateTime ini = DateOf(prDataIni), fim = DateOf(prDataFim);
    for (;;) {
        TDateTime sitIni, sitFim;
        pProximaSit(ini, sitIni, sitFim);
        // A leave without an end date interrupts nothing; a run that starts on the leave's last
        // day does overlap it.
        const bool semSit = sitIni.Val == 0 || sitFim.Val == 0;
        if (semSit || ini.Val > sitFim.Val || fim.Val < sitIni.Val) {
            int idx;
            // Days placed earlier may already fill this stretch. After the example above, the row
            // planned for 21 to 30 March meets 16 to 25 March and moves to 26 March to 4 April,
            // then goes through the leave test again.
            if (prFer.NovoGozo.FindData(ini, fim, idx)) {
                // The length has to be taken before the start changes, as the new end is worked
                // out from it.
                const int dias = InterFerDias(ini, fim);
                ini = InterFerDia(prFer.NovoGozo.Get(idx).DataFim(), 1);
                fim = InterFerDia(ini, dias - 1);
                continue;
            }
            if (IsFeriadoOuDescanco(FCodEmp, FCodCol, ini)) {
                const std::string texto =
                    "A data fim do afastamento por maternidade é dia " + DateToStr(sitFim) + ", " +
                    "sendo o retorno para gozo de férias em " + DateToStr(ini) + ". " + "\r" +
                    "Esta data não é um dia útil em sua escala de horário." + "\r\r" +
                    "Deseja que o gozo de férias seja iniciado imediatamente neste dia, ou no próximo dia útil? ";
                // mrNo is the second button, the next working day. Start and end then move
                // together one day at a time, which keeps the length of the run.
                if (MessageDlgQEV(texto, mtConfirmation, {mbYes, mbNo}, {"Imediato", "Dia útil"}) == mrNo) {
                    while (IsFeriadoOuDescanco(FCodEmp, FCodCol, ini)) {
                        ini = InterFerDia(ini, 1);
                        fim = InterFerDia(fim, 1);
                    }
                }
            }
            TItemPeriodo& novo = prFer.NovoGozo.Add();
            novo.SetDataIni(ini);
            novo.SetDataFim(fim);
            return;
        }
        int movidos;
        // A run that starts inside the leave moves as a whole. One that starts before it leaves a
        // segment up to the day before the leave, and only the days from the leave's start onward
        // move.
        if (ini.Val >= sitIni.Val) {
            movidos = InterFerDias(ini, fim);
        } else {
            TItemPeriodo& novo = prFer.NovoGozo.Add();
            novo.SetDataIni(ini);
            novo.SetDataFim(InterFerDia(sitIni, -1));
            movidos = InterFerDias(sitIni, fim);
        }
        // The loop then starts over, because the moved days may run into another leave or a
        // segment already placed.
        ini = InterFerDia(sitFim, 1);
        fim = InterFerDia(ini, movidos - 1);
    }
}

// Joins new segments that follow each other without a gap, then hands the stored codes to what
// remains, in order. In the example, 16 to 25 March and 26 March to 4 April become one segment, so
// the layout ends up as 1 to 10 March and 16 March to 4 April.
void TInterrompeFerias::pUnificaGozoSeq(TListaInterrompeFer& prLista) {
    for (TInterrompeFer* fer : prLista) {
        std::vector<int> codigos;
        for (int i = 0; i < fer->GozoExist.Count(); ++i)
            if (fer->GozoExist.Get(i).CodFE > 0) codigos.push_back(fer->GozoExist.Get(i).CodFE);
        size_t proximo = 0;
        int anterior = -1;
        for (int i = 0; i < fer->NovoGozo.Count();) {
            TItemPeriodo& it = fer->NovoGozo.Get(i);
            // After a join, i stays put because Delete brings the next segment to this index, and
            // anterior still points to the segment that grew.
            if (anterior >= 0 && it.DataIni().Val == InterFerDia(fer->NovoGozo.Get(anterior).DataFim(), 1).Val) {
                fer->NovoGozo.Get(anterior).SetDataFim(it.DataFim());
                fer->NovoGozo.Delete(i);
                continue;
            }
            // With stored codes 1 and 2 and three segments, the codes become 1, 2 and 0; zero
            // marks a segment that has no stored row to reuse.
            it.CodFE = proximo < codigos.size() ? codigos[proximo++] : 0;
            anterior = i;
            ++i;
        }
    }
}

// ------------------------------------------------------------------------- rest days, events

bool TInterrompeFerias::IsFeriadoOuDescanco(int prCodEmp, int prCodCol, TDateTime prData) {
    bool semQuadro = false;
    // Rest days are asked for the month of the date, so a run moved into another month is tested
    // against that month's schedule.
    const std::vector<int> descanso =
        TRH_COLCONMGR::GetDiasDeDescanco(this, prCodEmp, prCodCol, TDateTime_QEV::GetAnoMes(prData), semQuadro);
    // Without a schedule no day counts as rest, and the holidays are not looked at.
    if (semQuadro) return false;
    const int diaSemana = DayOfWeek(prData) - 1;   // 0 = Sunday
    if (std::find(descanso.begin(), descanso.end(), diaSemana) != descanso.end()) return true;
    std::unique_ptr<TFeriadosMGR> feriados(TFeriadosMGR::CreateMgr(nullptr, false));
    if (!feriados->EhFeriadoEmpresa(prCodEmp, prData, 0, 1)) return false;
    // The holidays of the union of the employee's link in force at the date.
    std::unique_ptr<TSQLMGR> sind(TSQLMGR::CreateMgr(nullptr));
    // Sorting the links by month downwards and taking the first picks the latest one that began no
    // later than the month of prData.
    sind->CommandText(
        "select BDDIAMESFES from KRHF_BASE_TFERISIND SIND where BDCODSINTRAB = (select first 1 BDCODSINTRAB from "
        "KRH_EMP_TCOL_VINC where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) +
            " and BDREFCOL <= " + IntToStr(TDateTime_QEV::GetAnoMes(prData)) + " order by BDREFCOL desc)",
        0);
    // The comparison uses day and month as text, so it holds for every year. A stored value of 105
    // is padded to 0105, the first of May.
    const std::string ddmm = FormatDateTime("ddmm", prData);
    for (sind->First(); !sind->Eof(); sind->Next()) {
        std::string dia = Trim(sind->FN("BDDIAMESFES").AsString());
        while (dia.size() < 4) dia = "0" + dia;
        if (dia == ddmm) return false;
    }
    return true;
}

// For each vacation, first excludes the events of stored segments whose start day is gone, then
// issues one for each new segment. If 1 to 20 March became 1 to 10 and 16 to 25 March, nothing is
// excluded, as 1 March is still a start, and events go out for 1 and 16 March.
bool TInterrompeFerias::GeraEventosESocial(const TListaInterrompeFer& prLista) {
    std::unique_ptr<IEvtAfastTempMirto> afast = CriaEvtAfastTempMirto(Owner());
    TevtExclusaoMirto exclusao(nullptr);
    for (const TInterrompeFer* fer : prLista) {
        int idx;
        for (int i = 0; i < fer->GozoExist.Count(); ++i) {
            const TItemPeriodo& existente = fer->GozoExist.Get(i);
            // An event is identified by its start day, so a segment that changed only its end
            // needs no exclusion.
            if (fer->NovoGozo.FindDataIni(existente.DataIni(), idx)) continue;
            exclusao.SetCodigoEmpresa(fer->FCodEmp);
            exclusao.SetCodigoColaborador(fer->FCodCol);
            exclusao.FDataAfastamento = existente.DataIni();
            exclusao.Execute(taesS2230AfastTemp);
        }
        // With no sender object the new segments are skipped, while the exclusions above have
        // still been made.
        if (!afast) continue;
        for (int i = 0; i < fer->NovoGozo.Count(); ++i)
            afast->ExecuteColCon_Terc(fer->FCodEmp, fer->FCodCol, fer->NovoGozo.Get(i).DataIni(), FInconsistencias,
                                      false);
    }
    return true;
}

}  // namespace ondrel
