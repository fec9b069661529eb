// Acquisition-period engine: creation, the loads of one employee's data, the building of the
// periods from the stored vacations or from the admission, the periods up to a date with their
// filters, kinds and last start dates, and the sums of granted days.
#include <algorithm>
#include <set>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "leaves/uSitColDBMGR.h"
#include "parser/uParserRH.h"
#include "people/uRHF_COL_CALCDBMGR.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uFeriasRefDBMGR.h"
#include "vacations/uKRH_EMP_TFERIAS_COLETIVASDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"
#include "vacations/uPeriodoAquisitivo_Interno.h"

namespace ondrel {

using namespace peraqui;

namespace {

// One stored vacation of the employee, as the engine reads it.
struct TLinhaFerias {
    // A date whose Val is 0 counts as absent; the methods below test GozoIni and GozoFim for that
    // before using them.
    TDateTime Ini, Fim, GozoIni, GozoFim, DataPag;
    // RefAbono is a month written as year * 100 + month, so it compares directly with AnoMes
    // results; 0 means no month.
    int CodFe = 0, RefAbono = 0, Feriados = 0, QtdRecibo = 0;
    Currency SaldoIni, SaldoFim, QtdGozo, QtdAbono, Faltas, FeriasMes;
    // TemFeriasMes says that the dataset has the BDFERIASMES column, not that the row fills it: a
    // null there still gives true, with FeriasMes at zero.
    bool Coletivas = false, Pago = false, Migracao = false, TemFeriasMes = false;
};

// A missing column and a null value both give false, so datasets selected with different column
// lists can go through the same reader.
bool TextoVerdade(TDAOFactory* m, const char* prCampo) {
    TField* f = m->FindField(prCampo);
    return f && !f->IsNull() && f->AsBoolean();
}

// The employee's stored vacations, in key order. Read into memory so that the judgements, which
// search the same dataset by other keys, never move a cursor the build is walking.
std::vector<TLinhaFerias> LinhasFerias(TFeriasMGR* m, int prEmp, int prCol) {
    std::vector<TLinhaFerias> v;
    // A closed or empty dataset, or an employee that is not found, gives an empty list. Callers
    // take that as no stored vacations.
    if (!m->Active() || m->IsEmpty() || !m->SearchCol(prEmp, prCol)) return v;
    // These two columns are not in every select. They are looked up once before the walk, and a
    // null pointer stands for a column that is not there.
    TField* fMes = m->FindField("BDFERIASMES");
    TField* fRecibo = m->FindField("BDQTDGOZORECIBOFE");
    // The walk starts where SearchCol left the cursor and stops at the first row of another
    // employee, so the rows of one employee must lie together in the dataset. The cursor ends past
    // them.
    for (; !m->Eof() && m->FN("BDCODEMP").AsInteger() == prEmp && m->FN("BDCODCOL").AsInteger() == prCol; m->Next()) {
        TLinhaFerias l;
        l.Ini = m->FN("BDINIPERAQUISFE").AsDateTime();
        l.Fim = m->FN("BDFIMPERAQUISFE").AsDateTime();
        l.GozoIni = m->FN("BDINIPERGOZOFE").AsDateTime();
        l.GozoFim = m->FN("BDFIMPERGOZOFE").AsDateTime();
        l.DataPag = m->FN("BDDATAPAGFE").AsDateTime();
        l.CodFe = m->FN("BDCODFE").AsInteger();
        l.RefAbono = m->FN("BDREFPAGABOFE").AsInteger();
        l.Feriados = m->FN("BDFERIADOSFE").AsInteger();
        l.QtdRecibo = fRecibo && !fRecibo->IsNull() ? fRecibo->AsInteger() : 0;
        l.SaldoIni = m->FN("BDSALDOINIFE").AsCurrency();
        l.SaldoFim = m->FN("BDSALDOFIMFE").AsCurrency();
        l.QtdGozo = m->FN("BDQTDGOZOFE").AsCurrency();
        l.QtdAbono = m->FN("BDQTDABONOFE").AsCurrency();
        l.Faltas = m->FN("BDFALTASFE").AsCurrency();
        l.TemFeriasMes = fMes != nullptr;
        l.FeriasMes = fMes && !fMes->IsNull() ? fMes->AsCurrency() : Currency();
        l.Coletivas = TextoVerdade(m, "BDCOLETIVASFE");
        l.Pago = TextoVerdade(m, "BDPAGO");
        l.Migracao = TextoVerdade(m, "BDMIGRACAO");
        v.push_back(l);
    }
    // Orders by start of period and then by vacation code, so that the vacations of one period
    // stand side by side, in the order of their codes.
    std::sort(v.begin(), v.end(), [](const TLinhaFerias& a, const TLinhaFerias& b) {
        return a.Ini.Val != b.Ini.Val ? a.Ini.Val < b.Ini.Val : a.CodFe < b.CodFe;
    });
    return v;
}

int CodigoDoFiltro(const std::string& prFiltro) {
    // "BDCODEMP = n" of our own classes: n; anything else 0.
    const auto p = prFiltro.find('=');
    if (p == std::string::npos) return 0;
    // For "BDCODEMP = 12" the text after the sign is " 12", which trims to 12. If more than a
    // number follows the sign, the conversion falls back to 0.
    return StrToIntDef(Trim(prFiltro.substr(p + 1)), 0);
}

bool Perdido(const TPerAqui* p) { return p->SituacaoFerias() == tsfPerdaPeriodo; }
// A period can be lost without a date text. The loops that chain periods need this stricter test,
// because the next start is the day after the loss and cannot be derived without the date.
bool PerdidoComData(const TPerAqui* p) { return Perdido(p) && !p->FDataSitPerdaPeriodo.empty(); }
// Call it only once the text is known not to be empty, as PerdidoComData checks.
TDateTime DataPerda(const TPerAqui* p) { return LeData(p->FDataSitPerdaPeriodo, DDMMYYYY_SEP); }

}  // namespace

// ---------------------------------------------------------------- creation

TPeriodoAquisitivo::TPeriodoAquisitivo(TComponent* prOwner)
    : TComponent(prOwner),
      FOwner(prOwner),
      FConfigPerAqu(new TConfigPeriodoAquisitivo()),
      FDAOEMP(nullptr) {
    // On by default, so AplicaFiltros drops periods already settled before the month, unless an
    // entry method turns it off or picks the month-based filter.
    FConfigPerAqu->ExcluiJaPagos = true;
    FDAOFerias = TFeriasMGR::CreatePerAquiMgr(this);
    FDAOFeriasPagas = TFeriasMGR::CreatePerAquiMgr(this);
    FDAOEMP = TEmpCalc::CreatePerAquiMgr(this);
    FDAOSitCol = TSitColMGR::CreateMgr(this, false, false);
    auto& reg = RegistroSindicatoFerias();
    // The union datasets come from factories in a registry. Without a registered factory the
    // pointer stays null, and CarregaComum tests for null before it selects.
    FDAOSindFerias = reg.CriaSindFerias ? reg.CriaSindFerias(this) : nullptr;
    FDAOFal = TFaltasItensMGR::CreateMgr(this, false, false);
    FDAOFeri = TFeriadosMGR::CreateMgr(this, false);
    FDAOFeriSind = reg.CriaFeriSind ? reg.CriaFeriSind(this) : nullptr;
    FDAOFerRef = TFeriasRefMGR::CreateMgr(this, false);
    FDAOFeriEmp = TKRHF_BASE_TFERIEMPMGR::CreateMgr(this, false);
    FParser = new TParserFormulaRH(this);
    FParser->FDAOEmp = FDAOEMP;
    // There is no contract dataset until a selection is made; CarregaComum hands it over.
    FParser->FColCon = nullptr;
    FParser->FDAOFer = FDAOFerias;
    FParser->SetDaoSit(FDAOSitCol);
    FParser->FDAOFal = FDAOFal;
    FParser->FDAOFeri = FDAOFeri;
    FParser->FDAOFeriSind = FDAOFeriSind;
    FParser->FDAOFerRef = FDAOFerRef;
    FParser->FDAOFeriEmp = FDAOFeriEmp;
    // The list is built on the parser, so the parser has to exist first; the periods created later
    // receive the same parser.
    FListaPerAquis = std::make_unique<TListPerAqui>(FParser);
    FDAOColCalc = TRHF_COL_CALCMGR::CreateMgr(this, false);
    FDAOFeriasColet = TKRH_EMP_TFERIAS_COLETIVASMGR::CreateMgr(this, false);
    _FDAOAux = TSQLMGR::CreateMgr(this);
    FDAOFalAux = TFaltasItensMGR::CreateMgr(this, false, false);
}

TPeriodoAquisitivo::~TPeriodoAquisitivo() {
    // The parser lets go of the engine's datasets before anything is freed.
    FParser->FDAOEmp = FParser->FDAOFer = FParser->FDAOSit = FParser->FDAOFal = FParser->FDAOFeri = nullptr;
    FParser->FDAOFeriSind = FParser->FDAOFerRef = FParser->FDAOFeriEmp = nullptr;
    FParser->FColCon = nullptr;
    // The list and its periods hold on to the parser, so they are destroyed here, while the parser
    // is still alive.
    FListaPerAquis.reset();
}

void TPeriodoAquisitivo::SetColetivas(bool v) {
    // The flag is held both here and in the list, and both must agree. GetListaPerAquis copies it
    // to the list again on a rebuild.
    FColetivas = v;
    FListaPerAquis->FColetivas = v;
}

// ---------------------------------------------------------------- selecting the employee

void TPeriodoAquisitivo::CriaColCon(const std::string& prEmp, const std::string& prCol, int prRef, TParCalculo* prPar,
                                    TSituacaoFuncionario prSituacao, const std::string& prSindicato, bool prEscala) {
    // Only a contract dataset created by this engine is deleted. One passed in by a caller leaves
    // FFreeColCon false, and its pointer is merely dropped.
    if (FFreeColCon && FDAOCol) delete FDAOCol;
    FDAOCol = nullptr;
    FDAOCol = TRHCOLAB_CONTR::CreateMgr(this);
    TTabelasCalculo wTab;
    wTab.wColcon = wTab.wColcon_vinc = wTab.wCol_vinc = wTab.wColcon_calc = wTab.wColcon_fgtsgps = wTab.wColcon_mvinc =
        wTab.wCol_adm = wTab.wCol_calc = wTab.wColCon_dia = 1;
    FDAOCol->Select_Sp_ColCon(prRef, prEmp, prCol, prSindicato, prPar ? prPar->wClasse : "",
                              prPar ? prPar->wFuncao : "", "", &wTab, prPar, prSituacao, prEscala, false, TDateTime());
}

// Common end of the Select_ methods, which load the vacations themselves first. It loads the other
// data of the employee, gives the contract dataset to the parser and resets the selection state.
// It clears FRescisao and FFreeColCon, so callers that need either flag must set it after this
// call.
void TPeriodoAquisitivo::CarregaComum(const std::string& prEmp, const std::string& prCol, int prRef,
                                      TRHCOLAB_CONTR* prColCon, int prRefFeriados) {
    FDAOCol = prColCon;
    FRefSelecao = prRef;
    FDAOEMP->SelectCalc(prEmp, prRef);
    FDAOSitCol->SelectSitRef(prEmp, prCol, "", "", true, false, false);
    // The union rules and union holidays are the same for every employee: read once per engine.
    auto& reg = RegistroSindicatoFerias();
    if (FDAOSindFerias && !FDAOSindFerias->Active() && reg.SelectSindFerias) reg.SelectSindFerias(FDAOSindFerias, "");
    if (FDAOFeriSind && !FDAOFeriSind->Active() && reg.SelectFeriSind) reg.SelectFeriSind(FDAOFeriSind, "");
    FDAOFal->SelectFalRef(prEmp, prCol, "", "");
    int wRefAdm = prRef;
    if (FDAOCol && FDAOCol->Active() && !FDAOCol->IsEmpty()) {
        FDAOCol->First();
        wRefAdm = AnoMes(FDAOCol->GetDATAADMCOL());
        if (wRefAdm == 0) wRefAdm = prRef;
    }
    // Holidays are read from the admission month on, because past periods need them too. With
    // admission in 202105 and prRefFeriados 202404 the range is 202105 to 202404. The minimum
    // keeps the range from running backwards when the admission is later than prRefFeriados.
    FDAOFeri->SelectFer(std::min(wRefAdm, prRefFeriados), prRefFeriados);
    FDAOFerRef->Select_Calc(prEmp, prCol, prRef);
    FDAOFeriEmp->Select_Calc(CodigoDoFiltro(prEmp));
    // The employee's partial-time regime by month, read once (the entitlement picks the month).
    std::string wWhere;
    AddCondWhere(wWhere, prEmp);
    AddCondWhere(wWhere, prCol);
    FDAOColCalc->CommandText("select BDCODEMP, BDCODCOL, BDREFCOL, BDREGIMEPARCIALCOL, BDHORASSEMANAISCOL from "
                             "KRHF_EMP_TCOL_CALC " + wWhere + " order by BDCODEMP, BDCODCOL, BDREFCOL",
                             0);
    FParser->FColCon = prColCon;
    FParser->Clear();
    FParser->SetReferencia(prRef);
    FRescisao = false;
    FFreeColCon = false;
    // Forgets which employee the list was built for. Otherwise GetListaPerAquis would find the
    // same codes and return periods built from the previous selection.
    FListaPerAquis->FCodEmp = FListaPerAquis->FCodCol = 0;
    FFaltasOrigemEmp = FFaltasOrigemCol = -1;
}

void TPeriodoAquisitivo::Select_Colaboradores(const std::string& prEmp, const std::string& prCol, int prRef,
                                              bool prVerificaRescisao) {
    TParCalculo wPar;
    if (!prVerificaRescisao) wPar.wFiltraRescisoes = wPar.wFiltraTransferencias = 99;
    CriaColCon(prEmp, prCol, prRef, &wPar, tcTodosFuncionarios, "", false);
    // The last argument ends the holiday range one month after prRef, so holidays of the following
    // month are loaded as well.
    Select_Colaboradores(prEmp, prCol, prRef, FDAOCol, TDateTime_QEV::GetAddMesRef(prRef, 1));
    // Set last, since CarregaComum has just cleared it. Without it the next CriaColCon would not
    // delete this dataset.
    FFreeColCon = true;
}

void TPeriodoAquisitivo::Select_Colaboradores(const std::string& prEmp, const std::string& prCol, int prRef,
                                              TRHCOLAB_CONTR* prColCon, int prRefFim) {
    FDAOFerias->Select_PeriodoAqu(prEmp, prCol, prRef, "");
    // A prRefFim of 0 means that the holiday range ends at prRef.
    CarregaComum(prEmp, prCol, prRef, prColCon, prRefFim ? prRefFim : prRef);
}

void TPeriodoAquisitivo::Select_Colaboradores_Rescisao(const std::string& prEmp, const std::string& prCol, int prRef) {
    TParCalculo wPar;
    CriaColCon(prEmp, prCol, prRef, &wPar, tcTodosFuncionarios, "", false);
    Select_Colaboradores_Rescisao(prEmp, prCol, FDAOCol, prRef);
    FFreeColCon = true;
}

void TPeriodoAquisitivo::Select_Colaboradores_Rescisao(const std::string& prEmp, const std::string& prCol,
                                                       TRHCOLAB_CONTR* prColCon, int prRef) {
    FDAOFerias->Select_PeriodoAqu_Rescisao(prEmp, prCol, prRef, 2);
    // SomaDiasFeriasAbono takes the granted days from this second dataset while FRescisao or
    // FProvisao is on, so it has to be loaded for the same employees as FDAOFerias.
    FDAOFeriasPagas->Select_PeriodoAqu_Rescisao(prEmp, prCol, prRef, 1);
    CarregaComum(prEmp, prCol, prRef, prColCon, prRef);
    // Must follow CarregaComum, which sets the flag to false.
    FRescisao = true;
}

void TPeriodoAquisitivo::Select_Colaboradores_Com_Rescisao(const std::string& prEmp, const std::string& prCol, int prRef,
                                                           TRHCOLAB_CONTR* prColCon, TTipoRescisaoCalculo prTipoResc) {
    FDAOFerias->Select_PeriodoAqu_Rescisao(prEmp, prCol, prRef, 2);
    // FProvisao decides the selection here, so it has to be set on the engine before this method
    // is called.
    FDAOFeriasPagas->Select_PeriodoAqu_Rescisao(prEmp, prCol, prRef, FProvisao ? 2 : 1);
    CarregaComum(prEmp, prCol, prRef, prColCon, prRef);
    // These selections replace the absences and situations that CarregaComum has just loaded, so
    // they must come after it. The kind of termination picks between the preview and the final
    // pair.
    if (prTipoResc == trcPrevia) {
        FDAOFal->SelectFalRefPreviaRescisao(prEmp, prCol, prRef);
        FDAOSitCol->SelectSitRef2PreviaResc(prEmp, prCol, prRef);
    } else {
        FDAOFal->SelectFalRefRescisao(prEmp, prCol, prRef);
        FDAOSitCol->SelectSitRef2(prEmp, prCol, prRef);
    }
    FRescisao = true;
}

void TPeriodoAquisitivo::Select_Colaboradores_Escala(const std::string& prEmp, const std::string& prCol, int prRef,
                                                     const std::string& prSindicato, const std::string& prClasse,
                                                     const std::string& prFuncao, TSituacaoFuncionario prSituacao,
                                                     bool prFerAgendadas) {
    TParCalculo wPar;
    wPar.wIntermitentes = 0;
    wPar.wSindicato = prSindicato;
    wPar.wClasse = prClasse;
    wPar.wFuncao = prFuncao;
    CriaColCon(prEmp, prCol, prRef, &wPar, prSituacao, prSindicato, true);
    Select_Colaboradores_Escala(prEmp, prCol, prFerAgendadas, FDAOCol, prRef);
    FFreeColCon = true;
}

void TPeriodoAquisitivo::Select_Colaboradores_Escala(const std::string& prEmp, const std::string& prCol,
                                                     bool prFerAgendadas, TRHCOLAB_CONTR* prColCon, int prRef) {
    FDAOFerias->Select_PeriodoAqu_Escala(prEmp, prCol, prRef, prFerAgendadas);
    CarregaComum(prEmp, prCol, prRef, prColCon, prRef);
    // Replaces the situations loaded by CarregaComum, so the order of the two calls matters.
    FDAOSitCol->SelectPrepSitRef(prEmp, prCol, "", "", true);
}

void TPeriodoAquisitivo::PosicionaDadosColaborador(int prEmp, int prCol) {
    if (!FDAOCol || !FDAOCol->Active() || FDAOCol->IsEmpty()) return;
    // Skips the search when the cursor is already on the employee. If the search fails the cursor
    // may stand elsewhere, which is why GetListaPerAquis compares the codes again afterwards.
    if (!FDAOCol->Eof() && FDAOCol->GetCODEMP() == prEmp && FDAOCol->GetCODCOL() == prCol) return;
    FDAOCol->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)});
}

// ---------------------------------------------------------------- building the periods

std::unique_ptr<TPerAqui> TPeriodoAquisitivo::NovoPeriodo(TDateTime prIni, int prCodFerias) {
    // The new period belongs to no list yet and has no entitled days. Callers pass it to
    // AdicionaPeriodo and then either call SetDiasDireitoFerias or fill in the days themselves.
    auto p = std::make_unique<TPerAqui>(FParser);
    p->SetPerAquiIni(prIni);
    // A start on 10/03/2023 ends on 09/03/2024, so the next period can start on the following day
    // without gap or overlap.
    p->SetPerAquiFim(FimPeriodo(prIni));
    p->CodFerias = prCodFerias;
    p->FMenos12Meses = FMenos12Meses;
    p->FTipoEncerraInf = FTipoEncerraInf;
    p->FTipoEncerraSup = FTipoEncerraSup;
    p->Coletivas = FColetivas;
    return p;
}

int TPeriodoAquisitivo::AdicionaPeriodo(std::unique_ptr<TPerAqui> prPer, TDateTime prDataIniFer) {
    // Ownership passes to the list here. Callers take the raw pointer before the move and may use
    // it as long as the entry stays in the list.
    return FListaPerAquis->Add_PerAquis(std::move(prPer), prDataIniFer, FProvisao, FRescisao);
}

// Returns the engine's one list, rebuilt when the employee changes or prRecarrega is set. Periods
// come from the stored vacations if there are any, otherwise from the admission; an employee
// outside the contract dataset gets one more attempt after a narrower select. With
// prAdicionaNovoPeriodo the list is then extended up to the date. A later rebuild clears the list,
// so pointers taken from it must not be kept.
TListPerAqui* TPeriodoAquisitivo::GetListaPerAquis(int prEmp, int prCol, TDateTime prDataIniFer,
                                                   bool prAdicionaNovoPeriodo, bool prRecarrega,
                                                   bool prFeriasAntecipadas) {
    TListPerAqui* L = FListaPerAquis.get();
    const bool wDesconsiderar = FConfigPerAqu->DesconsiderarFaltas;
    // Asks step 8 for one more period even when the date does not lie past the end of the last
    // one.
    bool wPedirOutro = false;
    const double wDataIni = Dia(prDataIniFer);
    // The registered start of acquisition wins over the admission date. It reads the row under the
    // cursor, so PosicionaDadosColaborador has to run first; without a row it gives the zero date.
    auto IniCad = [&]() -> TDateTime {
        if (!FDAOCol || FDAOCol->Eof()) return TDateTime();
        const TDateTime d = FDAOCol->GetDATAINIAQUICOL();
        return d.Val != 0 ? d : FDAOCol->GetDATAADMCOL();
    };

    // The date is not part of this test. A second call for the same employee with a later date
    // keeps the periods already built, and step 8 extends them.
    if (!(L->FCodEmp == prEmp && L->FCodCol == prCol && !prRecarrega)) {
        // 2.
        L->Clear();
        L->FCodEmp = prEmp;
        L->FCodCol = prCol;
        L->FColetivas = FColetivas;
        // Runs the same statements again to pick up changed records. Whatever text FDAOFerias
        // holds at this point is repeated, which GetPeriodoAquisitivo relies on.
        if (prRecarrega) {
            if (FDAOCol) FDAOCol->CommandText(FDAOCol->GetCommandText(), 0);
            FDAOFerias->CommandText(FDAOFerias->GetCommandText(), 0);
        }
        PosicionaDadosColaborador(prEmp, prCol);
        // The search may have found nothing, so the codes under the cursor are compared before the
        // admission data is used.
        const bool wNoContexto = FDAOCol && FDAOCol->Active() && !FDAOCol->IsEmpty() && !FDAOCol->Eof() &&
                                 FDAOCol->GetCODEMP() == prEmp && FDAOCol->GetCODCOL() == prCol;
        // 3.
        std::vector<TLinhaFerias> wLinhas = LinhasFerias(FDAOFerias, prEmp, prCol);
        // For collective vacations, rows count only if their enjoyment started before the date;
        // rows without an enjoyment start go too. If none is left, the build falls through to the
        // admission branch.
        if (FColetivas)
            wLinhas.erase(std::remove_if(wLinhas.begin(), wLinhas.end(),
                                         [&](const TLinhaFerias& l) { return !(l.GozoIni.Val != 0 && Dia(l.GozoIni) < wDataIni); }),
                          wLinhas.end());
        if (!wLinhas.empty()) {
            // 4. From the stored vacations.
            for (const TLinhaFerias& l : wLinhas) {
                auto p = std::make_unique<TPerAqui>(FParser);
                p->SetPerAquiIni(l.Ini);
                p->SetPerAquiFim(l.Fim);
                p->SetPerAquiIniCad(IniCad());
                p->CodFerias = l.CodFe;
                p->SaldoInicial = l.SaldoIni;
                p->SaldoFinal = l.SaldoFim;
                p->RefAbonoPec = l.RefAbono;
                p->DiasFerias_Dado = l.QtdGozo;
                p->DiasAbono_Dado = l.QtdAbono;
                p->SetFaltasPeriodo(l.Faltas);
                p->Coletivas = l.Coletivas;
                p->DiasFeriadosSind = l.Feriados;
                p->Pago = l.Pago;
                p->SetDataIniGozo(l.GozoIni);
                p->SetDataFimGozo(l.GozoFim);
                p->SetDataPagFerias(l.DataPag);
                p->Migracao = false;
                p->FMenos12Meses = FMenos12Meses;
                p->FTipoEncerraInf = FTipoEncerraInf;
                p->FTipoEncerraSup = FTipoEncerraSup;
                TPerAqui* wPer = p.get();
                // Added before its days are set, because SetDiasDireitoFerias receives the list
                // and SomaDiasFeriasAbono, in the ordinary mode, sums what the list holds.
                AdicionaPeriodo(std::move(p), prDataIniFer);
                // A stored vacation is judged at its own enjoyment start. Without one, or for
                // anticipated vacations, prDataIniFer is used instead.
                SetDiasDireitoFerias(*wPer, l.GozoIni.Val == 0 || prFeriasAntecipadas ? prDataIniFer : l.GozoIni, L,
                                     wDesconsiderar);
                // A migrated row may carry no granted days, so a positive number is derived.
                // Enjoyment from 01/06 to 30/06 gives 30 days, both ends counted; without a usable
                // range it is 10 when there is an abono month and 1 otherwise.
                if (l.Migracao && wPer->DiasFerias_Dado + wPer->DiasAbono_Dado <= Currency(0)) {
                    if (l.GozoIni.Val != 0 && l.GozoFim.Val != 0 && Dia(l.GozoIni) <= Dia(l.GozoFim))
                        wPer->DiasFerias_Dado = Currency(DiasIncl(l.GozoIni, l.GozoFim));
                    else
                        wPer->DiasFerias_Dado = Currency(l.RefAbono ? 10 : 1);
                }
            }
            // What follows goes by position: the last entry must be the newest period.
            Ordena();
            // 5.
            if (FConfigPerAqu->BuscarApartirUltimoPeriodoPago)
                for (int i = 0; i < L->Count() - 1 && L->Items(i)->PerAquiIni().Val < L->GetLastPerAquis()->PerAquiIni().Val;) {
                    // Settled periods that start before the last one are dropped, while entries
                    // sharing the last start are kept. The index moves only past a kept entry,
                    // because Delete brings the next one to the same position.
                    if (L->Items(i)->SaldoFinal > Currency(0)) ++i;
                    else L->Delete(i);
                }
            if (prAdicionaNovoPeriodo && L->Count() > 0) {
                TPerAqui* u = L->GetLastPerAquis();
                // An open balance is continued in the same period instead of starting a new one.
                // If the last vacation has code 1 and 12 days left, the new entry has the same
                // dates, code 2, and 12 as both initial and final balance.
                if (u->SaldoFinal > Currency(0)) {
                    auto p = std::make_unique<TPerAqui>(FParser);
                    p->SetPerAquiIni(u->PerAquiIni());
                    p->SetPerAquiFim(u->PerAquiFim());
                    p->CodFerias = u->CodFerias + 1;
                    p->SaldoInicial = p->SaldoFinal = u->SaldoFinal;
                    p->FMenos12Meses = FMenos12Meses;
                    p->FTipoEncerraInf = FTipoEncerraInf;
                    p->FTipoEncerraSup = FTipoEncerraSup;
                    // Its entitled days are not set here. Step 8 does that, since this entry is
                    // now the last one.
                    AdicionaPeriodo(std::move(p), prDataIniFer);
                } else {
                    // Nothing is left in the last period, so the next vacation needs a new period,
                    // even if the date still falls inside the current one.
                    wPedirOutro = true;
                }
                L->GetLastPerAquis()->Coletivas = FColetivas;
                L->GetLastPerAquis()->SetPerAquiIniCad(IniCad());
            }
        } else if (wNoContexto) {
            // 6. From the admission (or the registered start of acquisition).
            const TDateTime wIni =
                FDAOCol->FieldByName("BDDATAINIAQUICOL").IsNull() ? FDAOCol->GetDATAADMCOL() : FDAOCol->GetDataIniPerAquis();
            auto p = NovoPeriodo(wIni, 1);
            TPerAqui* wPer = p.get();
            AdicionaPeriodo(std::move(p), prDataIniFer);
            SetDiasDireitoFerias(*wPer, prDataIniFer, L, wDesconsiderar);
            wPer->SetPerAquiIniCad(IniCad());
            // A loss restarts the count: after a loss on 15/08/2023 the next period runs from
            // 16/08/2023 to 15/08/2024. That one may be lost as well, hence the loop; the limit of
            // 200 guarantees that it ends.
            for (int n = 0; n < 200 && PerdidoComData(L->GetLastPerAquis()); ++n) {
                TPerAqui* u = L->GetLastPerAquis();
                SetDiasDireitoFerias(*u, prDataIniFer, L, wDesconsiderar);
                const TDateTime wProx = IncDay(DataPerda(u), 1);
                // The next period would start after the requested date, so the lost one stays
                // last.
                if (wDataIni < Dia(wProx)) break;
                auto q = NovoPeriodo(wProx, 1);
                TPerAqui* wQ = q.get();
                AdicionaPeriodo(std::move(q), prDataIniFer);
                SetDiasDireitoFerias(*wQ, prDataIniFer, L, wDesconsiderar);
            }
        } else {
            // 7. The employee is not in the contract context: the records of the employee alone,
            // and one more try.
            L->FCodEmp = L->FCodCol = 0;
            // Narrows the vacations to this one employee, so that the second attempt below does
            // not depend on the filter of the original selection.
            FDAOFerias->Select_PeriodoAqu("BDCODEMP = " + IntToStr(prEmp), "BDCODCOL = " + IntToStr(prCol), 0, "");
            // FNovaTentativa allows a single nested call; without it an employee that is never
            // found would recurse forever. In provision mode the attempt is made only if the
            // narrowed select returned records.
            if (!FNovaTentativa && FDAOCol && FDAOCol->Active() && !FDAOCol->Eof() &&
                (!FProvisao || !FDAOFerias->IsEmpty())) {
                FNovaTentativa = true;
                try {
                    GetListaPerAquis(prEmp, prCol, prDataIniFer, prAdicionaNovoPeriodo, prRecarrega, false);
                } catch (...) {
                    // The flag is reset on failure too. Left on, it would deny the second attempt
                    // to employees asked for later on the same engine.
                    FNovaTentativa = false;
                    throw;
                }
                FNovaTentativa = false;
                return L;
            }
            // In provision mode an empty list is a valid answer. Elsewhere it is reported, also
            // from the nested call, whose exception the handler above passes on.
            if (!FProvisao && L->Count() == 0)
                throw EExceptionTratadaInformativa_QEV("Não existe período aquisitivo cadastrado para esse colaborador");
            return L;
        }
    }

    // 8. The next periods up to the date.
    if (prAdicionaNovoPeriodo && L->Count() > 0) {
        TPerAqui* u = L->GetLastPerAquis();
        // A payment date set on the engine replaces that of the last entry before its days are
        // computed, and is given to the periods added below as well.
        if (FDataPagFer.Val != 0) u->SetDataPagFerias(FDataPagFer);
        SetDiasDireitoFerias(*u, prDataIniFer, L, wDesconsiderar);
        for (int n = 0; n < 200; ++n) {
            u = L->GetLastPerAquis();
            // A successor is added once the last period is settled or lost and the date lies past
            // its end. A period that still has a balance stops the chain, unless one more was
            // explicitly asked for.
            const bool wContinua =
                ((u->SaldoFinal <= Currency(0) || Perdido(u)) && wDataIni > Dia(u->PerAquiFim())) || wPedirOutro;
            if (!wContinua) break;
            // A loss without a date gives no start for a successor.
            if (Perdido(u) && u->FDataSitPerdaPeriodo.empty()) break;
            // With a settled period from 01/02/2023 to 31/01/2024 and a date of 10/03/2024, the
            // new one starts on 01/02/2024. It contains the date, so the loop then normally ends.
            const TDateTime wIni = PerdidoComData(u) ? IncDay(DataPerda(u), 1) : IncDay(u->PerAquiFim(), 1);
            auto p = NovoPeriodo(wIni, 1);
            if (FDataPagFer.Val != 0) p->SetDataPagFerias(FDataPagFer);
            TPerAqui* wPer = p.get();
            AdicionaPeriodo(std::move(p), prDataIniFer);
            SetDiasDireitoFerias(*wPer, prDataIniFer, L, wDesconsiderar);
            // The request lasts for one round. It is renewed only if the new period was itself
            // lost on a known date while the requested date lies within it, so that the period
            // starting after the loss is added too.
            wPedirOutro = PerdidoComData(wPer) && wDataIni <= Dia(wPer->PerAquiFim());
        }
    }
    return L;
}

// ---------------------------------------------------------------- periods up to a date

bool TPeriodoAquisitivo::TinhaSaldoNaProvisaoAnterior(int prEmp, int prCol, TDateTime prIniPerAquis) {
    // The dataset is lent by GetListaPerAquisProvisao for the length of one call; at other times
    // the pointer is null and the answer is false.
    TDAOFactory* d = FDaoPeriodoProvisionadosComSaldo;
    if (!d || !d->Active() || d->IsEmpty()) return false;
    return d->SearchKey("BDCODEMP;BDCODCOL;BDINIPERAQUISPFER",
                        {Variant(prEmp), Variant(prCol), Variant(TDateTime(Dia(prIniPerAquis)))});
}

void TPeriodoAquisitivo::AplicaFiltros(int prEmp, int prCol, TDateTime prDataCalc) {
    TListPerAqui* L = FListaPerAquis.get();
    const int wMes = AnoMes(prDataCalc);
    // Periods are marked first and deleted at the end, because the rules look at later entries of
    // the full list. Start and end form the key, so entries with the same dates are removed
    // together.
    std::set<std::pair<double, double>> wRemover;
    auto Chave = [](const TPerAqui* p) { return std::make_pair(Dia(p->PerAquiIni()), Dia(p->PerAquiFim())); };
    // True if a later entry is paid and was not lost through absences.
    auto PagoDepois = [&](int i) {
        for (int j = i + 1; j < L->Count(); ++j)
            if (!L->Items(j)->PerdeuPeriodoPorFaltas && L->Items(j)->Pago) return true;
        return false;
    };
    if (FConfigPerAqu->VerificaSaldoZeradoNoMes) {
        // a.
        if (FProvisao)
            for (int i = 0; i < L->Count(); ++i) {
                TPerAqui* P = L->Items(i);
                // Looks at periods that have ended by the month of the calculation and still have
                // entitled days at their end.
                if (!(P->DiasDireitoFerPeriodoAteFim > Currency(0) && AnoMes(P->PerAquiFim()) <= wMes)) continue;
                // The entitlement is recomputed on a copy, with absences taken into account, so
                // that the figures in the list are not overwritten.
                TPerAqui wCopia(FParser);
                wCopia.Assign(*P);
                SetDiasDireitoFerias(wCopia, prDataCalc, L, false);
                const bool wTinha = TinhaSaldoNaProvisaoAnterior(prEmp, prCol, P->PerAquiIni());
                const bool wMuitasFaltas = P->FaltasPeriodo > Currency(5);
                // Applies when the copy still has entitlement, or when the previous provision held
                // the period. The exception is a settled period with many absences whose enjoyment
                // ends in this month; it goes on to the next test. A period unknown to the
                // previous provision keeps its flag unchanged.
                if (wCopia.DiasDireitoFerPeriodo > Currency(0) ||
                    (wTinha && !(P->SaldoFinal == Currency(0) && wMuitasFaltas && AnoMes(P->DataFimGozo()) == wMes))) {
                    if (wTinha) P->CalculaAcPgto = PagoDepois(i);
                } else if (P->SaldoFinal == Currency(0) && wMuitasFaltas) {
                    // If the days from the absence table differ from those granted, the flag is
                    // set at once; if they are equal, it depends on a later paid period.
                    P->CalculaAcPgto = wCopia.DiasFeriasTabFaltas != P->DiasFerias_Dado ? true : PagoDepois(i);
                } else {
                    P->CalculaAcPgto = true;
                }
                if (P->CodFerias > 0 &&
                    wCopia.DiasFeriasTabFaltas < P->DiasAbonosJaPagos + P->DiasPagosAntesDobro - P->DiasFerias_Dado)
                    P->PerdeuDiasRestantesPorFalta = true;
                // Applies whatever flag was set above: a period is dropped if neither its end nor
                // the end of its enjoyment falls in the month of the calculation.
                if (AnoMes(P->PerAquiFim()) != wMes && AnoMes(P->DataFimGozo()) != wMes) wRemover.insert(Chave(P));
            }
        // This pass needs the CalculaAcPgto values set above, as a flagged period is exempt from
        // rules b and c.
        for (int i = 0; i < L->Count(); ++i) {
            TPerAqui* P = L->Items(i);
            const bool wTinha = TinhaSaldoNaProvisaoAnterior(prEmp, prCol, P->PerAquiIni());
            if (P->DiasDireitoFerPeriodoAteFim <= Currency(0) && !P->CalculaAcPgto) {
                // b.
                const bool wSemGozo = P->DataIniGozo().Val == 0;
                // With 202405 as the month, a period whose enjoyment ended in 202404 and that has
                // no abono month is dropped. An abono month of 202405 keeps it, and so does a
                // balance in the previous provision.
                if (!wTinha && ((wSemGozo && P->RefAbonoPec > 0 && P->RefAbonoPec < wMes) ||
                                (!wSemGozo && AnoMes(P->DataIniGozo()) < wMes && AnoMes(P->DataFimGozo()) < wMes &&
                                 (P->RefAbonoPec == 0 || P->RefAbonoPec < wMes))))
                    wRemover.insert(Chave(P));
            } else if (P->DiasDireitoFerPeriodoAteFim > Currency(0) && !P->CalculaAcPgto && i + 1 < L->Count()) {
                // c.
                TPerAqui* S = L->Items(i + 1);
                // Days already granted or paid in cash in the following entry mean that this one
                // is no longer pending.
                if (S->DiasFerias_Dado + S->DiasAbonosJaPagos > Currency(0)) wRemover.insert(Chave(P));
            } else if (!wTinha && Perdido(P) && P->PerdeuPeriodoMes()) {
                // d.
                wRemover.insert(Chave(P));
            }
        }
    } else if (FConfigPerAqu->ExcluiJaPagos) {
        for (int i = 0; i < L->Count(); ++i) {
            TPerAqui* P = L->Items(i);
            if (P->SaldoFinal > Currency(0)) continue;
            // In a termination, finished enjoyment is not enough: the period itself must also have
            // ended before the month, otherwise it stays in the list.
            const bool wGozoAntes = P->DataFimGozo().Val != 0 && AnoMes(P->DataFimGozo()) < wMes &&
                                    (!FRescisao || AnoMes(P->PerAquiFim()) < wMes);
            // The month of the abono settles a period only outside terminations.
            const bool wAbonoAntes = !FRescisao && P->RefAbonoPec >= 1 && P->RefAbonoPec < wMes;
            if (wGozoAntes || wAbonoAntes) wRemover.insert(Chave(P));
        }
    }
    // Every vacation of a dropped period goes with it.
    for (int i = L->Count() - 1; i >= 0; --i)
        if (wRemover.count(Chave(L->Items(i)))) L->Delete(i);
}

// Brings in periods that the lent dataset holds for this employee but the list lacks, including
// any that AplicaFiltros has just removed. They carry zero days. Outside GetListaPerAquisProvisao
// there is no dataset and nothing happens.
void TPeriodoAquisitivo::AdicionaPeriodosComSaldo(int prEmp, int prCol) {
    TDAOFactory* d = FDaoPeriodoProvisionadosComSaldo;
    if (!d || !d->Active() || d->IsEmpty()) return;
    std::vector<TDateTime> wInicios;
    for (d->First(); !d->Eof(); d->Next())
        if (d->FN("BDCODEMP").AsInteger() == prEmp && d->FN("BDCODCOL").AsInteger() == prCol)
            wInicios.push_back(Dia(d->FN("BDINIPERAQUISPFER").AsDateTime()));
    for (TDateTime wIni : wInicios) {
        // The search covers entries added in earlier rounds, so a start that occurs twice in the
        // dataset is added once.
        bool wExiste = false;
        for (int i = 0; i < FListaPerAquis->Count() && !wExiste; ++i)
            wExiste = Dia(FListaPerAquis->Items(i)->PerAquiIni()) == wIni.Val;
        if (wExiste) continue;
        auto p = NovoPeriodo(wIni, 1);
        TPerAqui* wPer = p.get();
        AdicionaPeriodo(std::move(p), wIni);
        // The days are zeroed directly instead of calling SetDiasDireitoFerias, which would
        // compute an entitlement for the period.
        wPer->DiasDireitoFerSind_Int = wPer->DiasDireitoFerPeriodo_Int = wPer->DiasDireitoFerPeriodoSP_Int =
            wPer->FDiasDireitoFerPeriodoAteFim_Int = wPer->FDiasDireitoFerPeriodoAteFimSemPagas_Int =
                wPer->DiasDireitoFerPeriodoMesAnt_Int = wPer->DiasDireitoFerPeriodoMesAntSP_Int = 0;
        wPer->FPerdeuPeriodoMes = true;
    }
}

// Takes the base list without extension, projects it to the date, filters it, and then sets kinds
// and last start dates. Provisioned periods come last, so the filters cannot remove them and they
// receive neither kind nor dates here.
TListPerAqui* TPeriodoAquisitivo::GetPeriodosAquisitivos(int prEmp, int prCol, TDateTime prDataCalc) {
    TListPerAqui* L = GetListaPerAquis(prEmp, prCol, prDataCalc, false, false, false);
    const bool wDesconsiderar = FConfigPerAqu->DesconsiderarFaltas;
    const double wCalc = Dia(prDataCalc);
    if (L->Count() > 0) {
        // 2. Projection, from the last period backwards.
        for (int i = L->Count() - 1; i >= 0; --i) {
            TPerAqui* P = L->Items(i);
            // Unlike step 8 of GetListaPerAquis, this adds periods even if earlier ones still have
            // a balance. With the last one ending on 31/12/2021 and a date of 15/05/2024, the
            // periods of 2022, 2023 and 2024 are appended.
            if (wCalc > Dia(P->PerAquiFim())) {
                bool wPedir = false;
                for (int n = 0; n < 200; ++n) {
                    TPerAqui* u = L->GetLastPerAquis();
                    if (!(wCalc > Dia(u->PerAquiFim()) || wPedir)) break;
                    if (Perdido(u) && u->FDataSitPerdaPeriodo.empty()) break;
                    const TDateTime wIni = PerdidoComData(u) ? IncDay(DataPerda(u), 1) : IncDay(u->PerAquiFim(), 1);
                    // No period may start after the date of the calculation.
                    if (Dia(wIni) > wCalc) break;
                    auto p = NovoPeriodo(wIni, 1);
                    TPerAqui* wPer = p.get();
                    AdicionaPeriodo(std::move(p), prDataCalc);
                    SetDiasDireitoFerias(*wPer, prDataCalc, L, wDesconsiderar);
                    // A new period that contains the date but was lost on a known day needs a
                    // successor starting after that day, so the loop is asked to go round again.
                    wPedir = PerdidoComData(wPer) && wCalc <= Dia(wPer->PerAquiFim());
                    // Without a loss date no successor can be placed, and with a loss after the
                    // date the successor would start too late.
                    if (Perdido(wPer) && (wPer->FDataSitPerdaPeriodo.empty() || Dia(DataPerda(wPer)) > wCalc)) break;
                }
                // Stored vacations may have been judged at their own enjoyment start while the
                // list was built; here they are judged again at the date of the calculation.
                for (int j = 0; j < L->Count() - 1; ++j) SetDiasDireitoFerias(*L->Items(j), prDataCalc, L, wDesconsiderar);
            } else {
                SetDiasDireitoFerias(*P, prDataCalc, L, wDesconsiderar);
            }
            // Entries starting after the date just have their days set, and the walk goes on to
            // the one before. The first entry that starts on or before the date ends it, so older
            // entries are not projected from.
            if (Dia(P->PerAquiIni()) <= wCalc) break;
        }
        // 3. Filters.
        AplicaFiltros(prEmp, prCol, prDataCalc);
        // 4. Kinds and last start dates.
        const TTipoEncerramentoPerAqui wTipoSup = GetTipoEncerramentoColetivasSup();
        for (int i = 0; i < L->Count(); ++i) {
            TPerAqui* P = L->Items(i);
            const bool wProlonga = P->SituacaoFerias() == tsfProlongaPeriodo;
            // B becomes the first day after the concession time. An ordinary start on 10/03/2022
            // gives 09/03/2022, then 09/03/2024 after 24 months, and 10/03/2024 with the added
            // day. Collective periods count 12 months from their actual end, which need not be a
            // full year after the start.
            double B = P->Coletivas ? IncMonth(P->PerAquiFim(), 12).Val : IncMonth(IncDay(P->PerAquiIni(), -1), 24).Val;
            B += 1;
            // Q is the day on which the acquisition is complete: 09/03/2023 for a start on
            // 10/03/2022. Prolonged periods, and collective ones with a balance under the two
            // closing kinds, use their actual end instead.
            double Q = (wProlonga || (P->Coletivas && P->SaldoFinal > Currency(0) &&
                                      (wTipoSup == tepEncerraDiasColetivas || wTipoSup == tepEncerraPorSaldo)))
                           ? Dia(P->PerAquiFim())
                           : IncDay(IncMonth(P->PerAquiIni(), 12), -1).Val;
            // The length of the vacation that still has to fit before B: either the open balance
            // or the full entitlement.
            const int K = FConfigPerAqu->UltimoPrazoConsideraDiasSaldo ? P->FDiasDireitoFerPeriodoAteFim_Int
                                                                       : P->DiasDireitoFerSind_Int;
            // Recorded before any extension. With B on 10/03/2024 and K of 30 this is 09/02/2024,
            // and thirty days from there end on 09/03/2024, the day before B.
            P->FDataUltPrazoOriginal->SetData(B - K);
            if (wProlonga) B += P->TotalDiasSitProlonga() - 1;
            const TDateTime wIniConc = IncDay(P->PerAquiFim(), 1);
            B = P->GetProrrogaPeriodoConcessivoPorSituacao(wIniConc, B, prDataCalc).Val;
            // For a prolonged period Q is already the actual end and is not moved again.
            if (!wProlonga) Q = P->GetProrrogaPeriodoConcessivoPorSituacao(wIniConc, Q, prDataCalc).Val;
            P->FDataUltPrazo->SetData(B - K);
            // With B on 10/03/2024 and Q on 09/03/2023, a date of 09/03/2024 still gives
            // tfVencidas and the next day gives tfDobro. Dates before Q are tfProporcionais.
            P->TipoFerias = wCalc >= B ? tfDobro : wCalc >= Q ? tfVencidas : tfProporcionais;
        }
    }
    // 5.
    AdicionaPeriodosComSaldo(prEmp, prCol);
    return L;
}

// Looks for the exact start day and vacation code in the list, and if that fails once more after
// reading the employee's records afresh. Returns null if the second search also finds nothing; the
// pointer belongs to the list.
TPerAqui* TPeriodoAquisitivo::GetPeriodoAquisitivo(int prEmp, int prCol, TDateTime prIniPerAquis, int prCodFer,
                                                   TDateTime prDataIniFer, bool prRecarregaListaPerAquis) {
    auto Busca = [&]() -> TPerAqui* {
        for (int i = 0; i < FListaPerAquis->Count(); ++i) {
            TPerAqui* p = FListaPerAquis->Items(i);
            if (Dia(p->PerAquiIni()) == Dia(prIniPerAquis) && p->CodFerias == prCodFer) return p;
        }
        return nullptr;
    };
    GetListaPerAquis(prEmp, prCol, prDataIniFer, true, prRecarregaListaPerAquis, false);
    if (TPerAqui* p = Busca()) return p;
    // This replaces the statement of FDAOFerias, which from here on covers this employee alone
    // until another selection is made.
    FDAOFerias->CommandText(
        "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERAQUISFE, BDFIMPERGOZOFE, "
        "BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALDOINIFE, BDSALDOFIMFE, BDBASEIRFE, BDALIQIRFE, BDVALORIRFE, "
        "BDBASEINSSFE, BDALIQINSSFE, BDVALORINSSFE, BDDEPFE, BDSALBASEFE, BDSALBASEHEFE, BDDATABAIXAFE, "
        "BDCOLETIVASFE, BDREFPAGABOFE, BDFALTASFE, BDFERIADOSFE, BDPAGO from KRH_SP_FERIAS_PER_AQUIS(" +
            QuotedStr("BDCODEMP = " + IntToStr(prEmp)) + ", " + QuotedStr("BDCODCOL = " + IntToStr(prCol)) + ", " +
            "null) " + "order by " + "BDCODEMP" + ", " + "BDCODCOL" + ", " + "BDINIPERAQUISFE" + ", " + "BDCODFE",
        0);
    // The reload flag is essential: the list already carries these codes, so without it the new
    // records would not be read.
    GetListaPerAquis(prEmp, prCol, prDataIniFer, true, true, false);
    return Busca();
}

TPerAqui* TPeriodoAquisitivo::GetNovoPeriodoAquisitivo(int prEmp, int prCol, TDateTime prDataIniFer) {
    FListaPerAquis->Clear();
    // Makes SomaDiasFeriasAbono count the vacation whose code equals prCodFer, not just those with
    // lower codes.
    FConsidFerAtu = true;
    GetListaPerAquis(prEmp, prCol, prDataIniFer, true, false, false);
    return FListaPerAquis->GetLastPerAquis();
}

TListPerAqui* TPeriodoAquisitivo::GetPeriodosAquisitivosAntecipados(int prEmp, int prCol, TDateTime prDataIniFer) {
    FListaPerAquis->Clear();
    FConsidFerAtu = true;
    // The last argument makes stored vacations be judged at prDataIniFer instead of at their own
    // enjoyment start.
    return GetListaPerAquis(prEmp, prCol, prDataIniFer, false, false, true);
}

TListPerAqui* TPeriodoAquisitivo::GetListaPerAquisEscala(int prEmp, int prCol, TDateTime prDataIniFer,
                                                         bool prUltimoPrazoConformeSaldo,
                                                         bool prVerificaSaldoZeradoNoMes) {
    // The configuration is shared by the entry methods and outlives the call, so the options this
    // query depends on are set again before the list is built.
    FConfigPerAqu->UltimoPrazoConsideraDiasSaldo = prUltimoPrazoConformeSaldo;
    FConfigPerAqu->DesconsiderarFaltas = false;
    FConfigPerAqu->VerificaSaldoZeradoNoMes = prVerificaSaldoZeradoNoMes;
    // Zero switches off the month limit in SomaDiasFeriasAbono.
    FConfigPerAqu->ReferenciaFim = 0;
    FConfigPerAqu->BuscarApartirUltimoPeriodoPago = true;
    return GetPeriodosAquisitivos(prEmp, prCol, prDataIniFer);
}

TListPerAqui* TPeriodoAquisitivo::GetListaPerAquisRescisao(int prEmp, int prCol, TDateTime prDataRescisao,
                                                           bool prDesconsiderarFaltas) {
    FConfigPerAqu->DesconsiderarFaltas = prDesconsiderarFaltas;
    FConfigPerAqu->VerificaSaldoZeradoNoMes = false;
    FConfigPerAqu->ReferenciaFim = 0;
    return GetPeriodosAquisitivos(prEmp, prCol, prDataRescisao);
}

TListPerAqui* TPeriodoAquisitivo::GetListaPerAquisDezivovIzi(int prEmp, int prCol, TDateTime prDataRescisao) {
    // Keeps settled periods in the list: the month-based filter is off in a termination, so this
    // option alone decides whether AplicaFiltros removes anything.
    FConfigPerAqu->ExcluiJaPagos = false;
    return GetListaPerAquisRescisao(prEmp, prCol, prDataRescisao, false);
}

TListPerAqui* TPeriodoAquisitivo::GetListaPerAquisProvisao(int prEmp, int prCol, TDateTime prDataFinal,
                                                           TDAOFactory* prDaoPeriodosComSaldoMesAnterior) {
    // The dataset is borrowed. The pointer is reset on both ways out, so a later query cannot
    // reach a dataset its owner may have freed.
    FDaoPeriodoProvisionadosComSaldo = prDaoPeriodosComSaldoMesAnterior;
    FConfigPerAqu->DesconsiderarFaltas = false;
    FConfigPerAqu->VerificaSaldoZeradoNoMes = true;
    // Limits the current vacation to this month in SomaDiasFeriasAbono when its enjoyment runs
    // past it.
    FConfigPerAqu->ReferenciaFim = AnoMes(prDataFinal);
    try {
        GetPeriodosAquisitivos(prEmp, prCol, prDataFinal);
    } catch (...) {
        FDaoPeriodoProvisionadosComSaldo = nullptr;
        throw;
    }
    FDaoPeriodoProvisionadosComSaldo = nullptr;
    return FListaPerAquis.get();
}

// Also resets the settings that NovoPeriodo copies into new periods. The options in FConfigPerAqu
// and the loaded datasets stay as they are.
void TPeriodoAquisitivo::Clear() {
    FListaPerAquis->Clear();
    FMenos12Meses = false;
    FTipoEncerraInf = FTipoEncerraSup = tepNaoEncerra;
}

void TPeriodoAquisitivo::Ordena() { FListaPerAquis->Sort(OrdenaPeriodos); }
void TPeriodoAquisitivo::OrdenaDec() { FListaPerAquis->Sort(OrdenaPeriodosDec); }

// ---------------------------------------------------------------- other queries

namespace {
// True when prIni or prFim falls inside the stored range, both ends included; a prFim of 0 leaves
// just the test of the start. Against a stored range from the 10th to the 20th, a start on the
// 20th collides and one on the 21st does not.
bool Colide(double wIni, double wFim, double prIni, double prFim) {
    if (wIni <= prIni && wFim >= prIni) return true;
    return prFim != 0 && wIni <= prFim && wFim >= prIni;
}
}  // namespace

bool TPeriodoAquisitivo::JaEstaDeFerias(TDateTime prIniPerAquis, TDateTime prDataIniFerias, int prCodFer,
                                        TPerAqui*& prPerAqui, TDateTime prDataFimFerias) {
    for (int i = 0; i < FListaPerAquis->Count(); ++i) {
        TPerAqui* p = FListaPerAquis->Items(i);
        // The output follows the walk, so it names the colliding period only when the result is
        // true. After false it is the last entry looked at, or unchanged if the list is empty.
        prPerAqui = p;
        if (p->DataIniGozo().Val == 0) continue;
        if (Colide(Dia(p->DataIniGozo()), Dia(p->DataFimGozo()), Dia(prDataIniFerias), Dia(prDataFimFerias)) &&
            (Dia(p->PerAquiIni()) != Dia(prIniPerAquis) || p->CodFerias != prCodFer))
            return true;
    }
    return false;
}

bool TPeriodoAquisitivo::JaEstaDeFeriasDao(int prEmp, int prCol, TDateTime prIniPerAquis, TDateTime prDataIniFerias,
                                           int prCodFer, TDateTime prDataFimFerias) {
    // Same test on the stored records instead of the list, so it does not need the list built but
    // does need FDAOFerias selected for the employee. The vacation being edited, known by its
    // start and code, is not compared with itself.
    for (const TLinhaFerias& l : LinhasFerias(FDAOFerias, prEmp, prCol)) {
        if (l.GozoIni.Val == 0) continue;
        if (Colide(Dia(l.GozoIni), Dia(l.GozoFim), Dia(prDataIniFerias), Dia(prDataFimFerias)) &&
            (Dia(l.Ini) != Dia(prIniPerAquis) || l.CodFe != prCodFer))
            return true;
    }
    return false;
}

bool TPeriodoAquisitivo::TemColetivasPeriodoAquisitivo(int prEmp, int prCol, TDateTime prIniPerAquis) {
    // Looks for a collective vacation that left part of a day: a final balance of 12.5 counts, one
    // of 12 does not.
    for (const TLinhaFerias& l : LinhasFerias(FDAOFerias, prEmp, prCol))
        if (Dia(l.Ini) == Dia(prIniPerAquis) && l.Coletivas && Frac(l.SaldoFim) > Currency(0)) return true;
    return false;
}

std::vector<double> TPeriodoAquisitivo::GetListaPerGozo(int prEmp, int prCol, TDateTime prDataIniPerAqu) {
    std::vector<double> v;
    // Reads the table through the auxiliary dataset, so the cursor of FDAOFerias is not disturbed.
    // The date is put together as year-month-day from fixed positions, whatever separator the
    // formatted text uses.
    _FDAOAux->CommandText("select BDQTDGOZOFE,BDQTDABONOFE from KRH_EMP_TFERIAS where BDCODEMP = " + IntToStr(prEmp) +
                              " and BDCODCOL = " + IntToStr(prCol) + " and BDINIPERAQUISFE = " +
                              QuotedStr(FormataData(prDataIniPerAqu, YYYYMMDD_SEP).substr(0, 4) + "-" +
                                        FormataData(prDataIniPerAqu, YYYYMMDD_SEP).substr(5, 2) + "-" +
                                        FormataData(prDataIniPerAqu, YYYYMMDD_SEP).substr(8, 2)),
                          0);
    for (_FDAOAux->First(); !_FDAOAux->Eof(); _FDAOAux->Next()) {
        const double g = _FDAOAux->FN("BDQTDGOZOFE").AsFloat(), a = _FDAOAux->FN("BDQTDABONOFE").AsFloat();
        // Enjoyed and cash days become separate entries: a row with 20 and 10 yields both numbers,
        // and a row with 30 and 0 yields one.
        if (g > 0) v.push_back(g);
        if (a > 0) v.push_back(a);
    }
    return v;
}

bool TPeriodoAquisitivo::GetMigracao() {
    // The answer is for the record under the cursor, which LinhasFerias moves, so the caller must
    // have positioned the dataset.
    if (!FDAOFerias->Active() || FDAOFerias->IsEmpty() || FDAOFerias->Eof()) return false;
    return TextoVerdade(FDAOFerias, "BDMIGRACAO");
}

// Sums the days granted in the period that starts on prIniPerAquis. With prDataFinal the days are
// cut at that date and codes are ignored; without it, lower vacation codes count in full and the
// code prCodFer counts if FConsidFerAtu is on. If prDataZerouSaldo is given, it is moved forward
// to the latest date found.
Currency TPeriodoAquisitivo::SomaDiasFeriasAbono(TDateTime prIniPerAquis, int prCodFer, TSomaDiasAbonoFerias prTipoResult,
                                                 TDateTime_QEV* prDataZerouSaldo, TDateTime prDataFinal) {
    struct TFer {
        int Cod;
        Currency Ferias, Abono, FeriasMes;
        TDateTime GozoIni, GozoFim, DataPag;
        int RefAbono;
        bool Coletivas, Guardado, TemFeriasMes;
    };
    std::vector<TFer> wFerias;
    const double wIniPer = Dia(prIniPerAquis);
    if (FProvisao || FRescisao) {
        // The employee is taken from the codes in the list, so they must be set before this runs
        // in provision or termination mode.
        for (const TLinhaFerias& l : LinhasFerias(FDAOFeriasPagas, FListaPerAquis->FCodEmp, FListaPerAquis->FCodCol))
            if (Dia(l.Ini) == wIniPer)
                wFerias.push_back({l.CodFe, l.QtdGozo, l.QtdAbono, l.FeriasMes, l.GozoIni, l.GozoFim, l.DataPag,
                                   l.RefAbono, l.Coletivas, true, l.TemFeriasMes});
    } else {
        for (int i = 0; i < FListaPerAquis->Count(); ++i) {
            TPerAqui* p = FListaPerAquis->Items(i);
            // Entries from the list are marked as not stored and have no monthly figure, so the
            // rules further down that need a stored row pass them by.
            if (Dia(p->PerAquiIni()) == wIniPer)
                wFerias.push_back({p->CodFerias, p->DiasFerias_Dado, p->DiasAbono_Dado, Currency(), p->DataIniGozo(),
                                   p->DataFimGozo(), p->DataPagFerias(), p->RefAbonoPec, p->Coletivas, false, false});
        }
    }
    auto Dias = [&](const TFer& f) {
        return prTipoResult == tsdFerias ? f.Ferias : prTipoResult == tsdAbono ? f.Abono : f.Ferias + f.Abono;
    };
    auto Zerou = [&](const TFer& f) {
        if (!prDataZerouSaldo) return;
        // A vacation without enjoyment but with cash days counts by its payment date. The date
        // only moves forward, so the order of the vacations does not matter.
        double d = f.GozoFim.Val != 0 ? Dia(f.GozoFim) : (f.Abono > Currency(0) ? Dia(f.DataPag) : 0);
        if (d > prDataZerouSaldo->GetData().Val) prDataZerouSaldo->SetData(d);
    };
    Currency wTotal;
    for (const TFer& f : wFerias) {
        if (prDataFinal.Val != 0) {
            Currency d = Dias(f);
            // Enjoyment ending on the 20th with a final date of the 15th takes off 20 - 15 + 1 = 6
            // days. Cash days are not spread over dates, so a sum of those alone is not cut.
            if (f.GozoFim.Val != 0 && Dia(f.GozoFim) > Dia(prDataFinal) && prTipoResult != tsdAbono)
                d -= Currency(int64_t(Dia(f.GozoFim) - Dia(prDataFinal) + 1));
            wTotal += d;
            // Keeps the running total from going negative, which a vacation lying after the final
            // date could otherwise cause.
            if (wTotal < Currency(0)) wTotal = Currency();
            Zerou(f);
        } else if (f.Cod < prCodFer) {
            wTotal += Dias(f);
            Zerou(f);
        } else if (f.Cod == prCodFer && FConsidFerAtu) {
            const int wRefFim = FConfigPerAqu->ReferenciaFim;
            // The enjoyment runs past the reference month, so just the part belonging to that
            // month is wanted.
            if (wRefFim != 0 && f.GozoFim.Val != 0 && AnoMes(f.GozoFim) > wRefFim) {
                Currency d;
                // A stored collective vacation brings its own figure for the month when the column
                // exists. Otherwise days run from the start to the end of the month: for 202405
                // and a start on 20/05, 31 - 20 + 1 = 12. For tsdAbono that count is skipped and d
                // stays zero.
                if (f.Guardado && f.Coletivas && f.TemFeriasMes)
                    d = f.FeriasMes;
                else if (prTipoResult != tsdAbono)
                    d = Currency(DayOf(UltimoDia(wRefFim)) - DayOf(f.GozoIni) + 1);
                // Cash days are not split: they count in full, and only if their payment month is
                // the reference month.
                if (f.Guardado && f.RefAbono == wRefFim && prTipoResult != tsdFerias) d += f.Abono;
                wTotal += d;
            } else {
                wTotal += Dias(f);
            }
            // The end date is recorded even if just part of the days was counted above.
            Zerou(f);
        }
    }
    return wTotal;
}

}  // namespace ondrel
