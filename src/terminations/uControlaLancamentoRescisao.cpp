// The termination entry controller: the controls, creation and release, loading a termination or
// a forecast, the employee, code, FGTS and alimony fields and the unemployment-insurance data.
#include "terminations/uControlaLancamentoRescisao.h"

#include <memory>

#include "calc/uConsultaFolhasDBMGR.h"
#include "calc/uEmpCalc.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "contract/uTransColDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/Forms.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uPackagesUtil.h"
#include "framework/uProcessoMirto.h"
#include "framework/uQevLink.h"
#include "framework/uRegistroIntegracoes.h"
#include "framework/uString_QEV.h"
#include "leaves/uPrepEstabDBMGR.h"
#include "leaves/uSitColDBMGR.h"
#include "terminations/uControlaLancamentoRescisao_Interno.h"
#include "terminations/uEstabilidadeDBMGR.h"
#include "terminations/uKRHF_EMP_TSEGURODESEMPREGODBMGR.h"
#include "terminations/uRescisaoDBMGR.h"
#include "terminations/uSaldoRescisorio.h"

namespace ondrel {

namespace resc_lanc {

// A null control is ignored, and so is one for which no form is found, so callers may pass an
// optional field without testing it first.
void Foca(TComponent* prControle) {
    if (!prControle) return;
    if (TForm* f = GetFormMaisProximo(prControle)) f->FocaControle(prControle);
}

// A holiday manager without owner is built for every call and freed by the unique_ptr on return,
// so a loop over days pays for one manager per day that reaches this test.
bool EhFeriado(TDateTime prData, int prEmp) {
    std::unique_ptr<TFeriadosMGR> fer(TFeriadosMGR::CreateMgr(nullptr, false));
    return fer->EhFeriadoEmpresa(prEmp, prData, 0, 1);
}

namespace {
// Days 1 and 7 are Sunday and Saturday. They are tested first, so a weekend day is refused without
// creating a holiday manager.
bool RescLancDiaUtil(TDateTime prData, int prEmp) {
    const int d = DayOfWeek(prData);
    return d != 1 && d != 7 && !EhFeriado(prData, prEmp);
}
}  // namespace

// Returns the date itself when it is already a working day, otherwise the first one after it. A
// Saturday followed by a holiday on Monday moves through Sunday and Monday and ends on Tuesday.
TDateTime AvancaDiaUtil(TDateTime prData, int prEmp) {
    // Zero means that no date was given. It has to come back as zero; walking from it would turn
    // an empty field into a real date.
    if (prData.Val == 0) return prData;
    while (!RescLancDiaUtil(prData, prEmp)) prData = IncDay(prData, 1);
    return prData;
}

// The same walk backwards, with the same treatment of the zero date: a Sunday gives the Friday
// before it, or the Thursday when that Friday is a holiday.
TDateTime RecuaDiaUtil(TDateTime prData, int prEmp) {
    if (prData.Val == 0) return prData;
    while (!RescLancDiaUtil(prData, prEmp)) prData = IncDay(prData, -1);
    return prData;
}

// Fixed notation with eight decimals, so 1234.5 becomes 1234.50000000 and no exponent can appear.
// The decimal separator is that of the process's C locale, a point unless setlocale changed it.
std::string Valor(double prValor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.8f", prValor);
    return buf;
}

// A missing edit reads as code 0, which EnterCODPRES treats in the same way as a reason not yet
// filled in.
int CodigoResc(const TEdit_Codigo_Padrao* prEdit) { return prEdit ? prEdit->ValorInteger() : 0; }

}  // namespace resc_lanc

using namespace resc_lanc;

namespace {

// The description of a setting or notice type into the code edit's panel.
void RescLancMostraDescricao(TEdit_Codigo_Search* prEdit, const std::string& prSQL) {
    // An edit without a panel has nowhere to show the text, so no query is run for it.
    if (!prEdit || !prEdit->Panel()) return;
    // With no code typed the caption is blanked, otherwise the description of the previous code
    // would stay beside an empty edit.
    if (!prEdit->ValorInformado()) {
        prEdit->Panel()->SetCaption("");
        return;
    }
    // The SQL passed in must end just before the code and select the description as its first
    // column, since column 0 is what gets shown. The code is appended as an integer, so no typed
    // text enters the statement. An unknown code blanks the panel.
    TSQLMGRDoPool q;
    q->CommandText(prSQL + IntToStr(prEdit->ValorInteger()), 0);
    prEdit->Panel()->SetCaption(q->IsEmpty() ? "" : q->GetInstanceFactory()->Fields(0).AsString());
}

void RescLancSearchMotivo(TEdit_Codigo_Search* prEdit) {
    RescLancMostraDescricao(prEdit, "select BDDESCPRES from KRH_BASE_TPREPRESC where BDCODPRES = ");
}

void RescLancSearchTipoAviso(TEdit_Codigo_Search* prEdit) {
    RescLancMostraDescricao(prEdit, "select BDDESCAVPREV from KRH_BASE_TAVISOPREVIO where BDCODAVPREV = ");
}

}  // namespace

// ------------------------------------------------------------------------------------- controls

bool TParManutencaoRescisao::SetouOsCampos() {
    // Each pair joins a control with the label used in the message; a null pointer means that the
    // screen did not supply it. FNovoEmprego, FDispensouAvPrev and FPercTRCT arrive through
    // SetCamposDezivovizi, so both setters must have run. Controls outside this list, such as
    // FTipoAvPrev or FValorFGTS, are optional and are tested for null where they are used.
    const std::pair<const void*, const char*> campos[] = {
        {FCodResc, "Edit código de rescisão"},
        {FDataRescisao, "Edit data de rescisão "},
        {FDataAvisoPrev, "Edit data de aviso prévio"},
        {FDataGRRF, "Edit data de pagamento da GRRF"},
        {FDataPgtoResc, "Edit data de pagamento da rescisão"},
        {FDataHomologacao, "Edit data de homologação"},
        {FDataDissidio, "Edit data de dissídio"},
        {FSaldoFGTS, "Edit saldo de rescisão"},
        {FMaiorRemuneracao, "Edit maior remuneração"},
        {FChaveIdentif, "Edit chave de identificação"},
        {FCalcFGTSMesAnt, "CheckBox FGTS mês anterior"},
        {FDescIndenizado, "CheckBox descanso indenizado"},
        {FReposicaoVaga, "CheckBox reposição da vaga"},
        {FNovoEmprego, "CheckBox novo emprego"},
        {FDispensouAvPrev, "CheckBox dispensou o aviso prévio"},
        {FPercTRCT, "Edit pensão TRCT (%)"},
        {FPercFGTS, "Edit pensão FGTS (%)"},
    };
    std::string faltando;
    for (const auto& c : campos)
        if (!c.first) faltando += std::string(c.second) + "\r";
    if (faltando.empty()) return true;
    // The automatic service has nobody to close a dialog, so there the missing controls are
    // reported only through the false result.
    if (!TProcessoMirto::IsServiceMirto())
        DlgErroOk("A(s) seguite(s) configuração(ões) está(ão) faltando:\r\r" + faltando);
    return false;
}

// ------------------------------------------------------------------------------ creation

TManutencaoRescisao::TManutencaoRescisao(TComponent* prOwner, TTipoRescisaoCalculo prTipoRescisao, bool prCalcGeral)
    : FOwner(prOwner), FTipoRescisao(prTipoRescisao), FCalcGeral(prCalcGeral) {
    FCamposRescisao = std::make_unique<TParManutencaoRescisao>();
    FDAOConsFolhas = TConsultaFolhasMGR::CreateMgr(prOwner);
    FSaldoResc = TSaldoRescisorio::CreateMgr(prOwner, false);
    FPrepRescDAO = TPrepRescMGR::CreateMgr(prOwner, false);
    FRHColCon = TRH_COLCONMGR::CreateMgr(prOwner, false, false);
    FDAOEmp = TEmpCalc::CreateMgr(prOwner, false);
    FSituacaoDAO = TSitColMGR::CreateMgr(prOwner, false);
    FRHColVinc = TDAOFactory::Create<TSQLMGR>(prOwner, "dmRHEmpresaConsulta");
    FMandCipaDAO = TDAOFactory::Create<TSQLMGR>(prOwner, "dmRHEmpresaConsulta");
    FPrepEstabDAO = TPrepEstabMGR::CreateMgr(prOwner, false);
    FDAOTransCol = TTransColMGR::CreateMgr(prOwner, false);
    FDAOAdmPorTransCol = TTransColMGR::CreateMgr(prOwner, false);
    // Three termination managers are kept apart. The first two follow the type given to the
    // constructor, while FDAORescPrevia is fixed on forecasts, so that VerificaPreviaRescisao can
    // read a forecast while an actual termination is being entered.
    FDAORescCad = TRescisaoMGR::CreateMgr(prOwner, prTipoRescisao, true, false);
    FDAORescCons = TRescisaoMGR::CreateMgr(prOwner, prTipoRescisao, false, false);
    FDAORescPrevia = TRescisaoMGR::CreateMgr(prOwner, trcPrevia, false, false);
    FDAOEstabilidades = TEstabilidadeMGR::CreateMgr(prOwner, false);
    FLogEvent = new TLogEvent(prOwner, "KRH_EMP_TRESCISAO");
    FLogEvent->SetTipoImpressao(-1);
    FLogEvent->SetTipoAcao(logProcesso);
    FTextoLog = std::make_unique<TStringList>();
    FEstaAlterando = false;
    FConfirmouSegDesemp = false;
    FInconsistencia = new TInconsistencias_QEV(prOwner);
    // Either upload object may come back null, which is why the loop below tests each one before
    // setting its origin.
    FClassKalvoSocial = CriaUploadKalvoSocial("TClassKalvoSocial_Rescisao", prOwner);
    FClassKalvoSocialE = CriaUploadKalvoSocial("TClassKalvoSocial_CancelaRescisao", prOwner);
    for (auto* u : {FClassKalvoSocial.get(), FClassKalvoSocialE.get()})
        if (u) u->SetOrigem("Lançamento de rescisão");
    FOkAlerta = FOkAlertaCalcMesAtual = FMsgCotaDeficiencia = FExluiAd13 = FIncluiMesAtual = false;
    FDataRescisaoAnterior = TDateTime();
    FChaveProcAutoThread = 0;
    FExcluiPosteriores = true;
    FSqlAux = TDAOFactory::Create<TSQLMGR>(prOwner, "dmRHEmpresaConsulta");
}

TManutencaoRescisao::~TManutencaoRescisao() {
    // The managers belong to the owner when there is one; without an owner the controller frees
    // what it made.
    if (!FOwner) {
        // A manager added to the constructor has to be added to this list too, or it leaks when
        // there is no owner. With an owner nothing may be deleted here, because the owner frees
        // the same objects. Objects made with make_unique release themselves.
        for (TComponent* c : std::initializer_list<TComponent*>{
                 FSqlAux, FDAOConsFolhas, FSaldoResc, FPrepRescDAO, FRHColCon, FDAOEmp, FSituacaoDAO, FRHColVinc,
                 FMandCipaDAO, FPrepEstabDAO, FDAOTransCol, FDAOAdmPorTransCol, FDAORescCad, FDAORescCons,
                 FDAORescPrevia, FDAOEstabilidades, FLogEvent, FInconsistencia})
            delete c;
    }
}

void TManutencaoRescisao::SetCampos(
    TEdit_Codigo_Search* prCodResc, TEdit_Date_Padrao_QEV* prDataRescisao, TEdit_Date_Padrao_QEV* prDataAvisoPrev,
    TEdit_Date_Padrao_QEV* prDataGRRF, TEdit_Date_Padrao_QEV* prDataPagtoResc, TEdit_Date_Padrao_QEV* prDataHomologacao,
    TEdit_Date_Padrao_QEV* prDataDissidio, TEdit_Date_Padrao_QEV* prDataNotif, TEdit_Numerico_Padrao_QEV* prSaldoFGTS,
    TEdit_Numerico_Padrao_QEV* prMaiorRemuneracao, TEdit_Numerico_Padrao_QEV* prPercFGTS,
    TEdit_Numerico_Padrao_QEV* prValorFGTS, TEdit_String_Padrao* prChaveIdentif, TCheckBox_Padrao_QEV* prCalcFGTSMesAnt,
    TCheckBox_Padrao_QEV* prDescIndenizado, TCheckBox_Padrao_QEV* prReposicaoVaga, TToolButton* prBtnOk,
    TToolButton* prBtnExcluir, TEdit_Date_Padrao_QEV* prProjecaoAviso, TEdit_Codigo_Padrao* prDiasIndenizados,
    TEdit_Codigo_Padrao* prDiasTrabalhados, TLabel* prlbDiasIndenizados, TLabel* prlbDiasTrabalhados,
    TLabel* prLabelPercFGTS, TLabel* prLabelValorFGTS, TEdit_Date_Padrao_QEV* prDataAdmissao,
    TPanel_Padrao_QEV* prAnosTrab, TPanel_Padrao_QEV* prPropAvPrevInd, TEdit_Codigo_Search* prTipoAvPrev,
    TLabel_Padrao_QEV* prlbTipoAvPrev, TEdit_String_Padrao* prNRCertObito, TLabel_Padrao_QEV* prImportacaoKalvoSocial,
    TComboBox_Padrao_QEV* prIndicativoFGTS, TCheckBox_Padrao_QEV* prCREDTRABGUIAMENSAL) {
    // Only the pointers are stored, so the controls have to outlive their use by the controller.
    // Nothing is read from or written to them at this point.
    TParManutencaoRescisao& c = *FCamposRescisao;
    c.FCodResc = prCodResc;
    c.FDataRescisao = prDataRescisao;
    c.FDataAvisoPrev = prDataAvisoPrev;
    c.FDataGRRF = prDataGRRF;
    c.FDataPgtoResc = prDataPagtoResc;
    c.FDataHomologacao = prDataHomologacao;
    c.FDataDissidio = prDataDissidio;
    c.FDataNotificacao = prDataNotif;
    c.FSaldoFGTS = prSaldoFGTS;
    c.FMaiorRemuneracao = prMaiorRemuneracao;
    c.FPercFGTS = prPercFGTS;
    c.FValorFGTS = prValorFGTS;
    c.FChaveIdentif = prChaveIdentif;
    c.FCalcFGTSMesAnt = prCalcFGTSMesAnt;
    c.FDescIndenizado = prDescIndenizado;
    c.FReposicaoVaga = prReposicaoVaga;
    c.FBtnOk = prBtnOk;
    c.FBtnExcluir = prBtnExcluir;
    c.FProjecaoAvisoPrevio = prProjecaoAviso;
    c.FDiasIndenizados = prDiasIndenizados;
    c.FDiasTrabalhados = prDiasTrabalhados;
    c.FlbDiasIndenizados = prlbDiasIndenizados;
    c.FlbDiasTrabalhados = prlbDiasTrabalhados;
    c.FLabelPercFGTS = prLabelPercFGTS;
    c.FLabelValorFGTS = prLabelValorFGTS;
    c.FDataAdmissao = prDataAdmissao;
    c.FAnosTrab = prAnosTrab;
    c.FPropAvPrevInd = prPropAvPrevInd;
    c.FTipoAvPrev = prTipoAvPrev;
    c.FlbTipoAvPrev = prlbTipoAvPrev;
    c.FNRCertObito = prNRCertObito;
    c.FImportacaoKalvoSocial = prImportacaoKalvoSocial;
    c.FIndicativoFGTS = prIndicativoFGTS;
    c.FCredTrabGuiaMensal = prCREDTRABGUIAMENSAL;
    // The cancellation data are plain values and not controls. They are reset so that binding a
    // screen again does not carry over the date, reason and note of an earlier cancellation.
    c.FDataCancelamento = TDateTime();
    c.FMotivoCancelamento = 0;
    c.FObservacaoCancelamento.clear();
}

void TManutencaoRescisao::SetCamposDezivovizi(TCheckBox_Padrao_QEV* prNovoEmprego,
                                              TCheckBox_Padrao_QEV* prDispensouAvPrev,
                                              TEdit_Numerico_Padrao_QEV* prPensaoTRCT) {
    // These three are among the controls that SetouOsCampos demands, so CarregaRescisao returns
    // false until this method has supplied them.
    FCamposRescisao->FNovoEmprego = prNovoEmprego;
    FCamposRescisao->FDispensouAvPrev = prDispensouAvPrev;
    FCamposRescisao->FPercTRCT = prPensaoTRCT;
}

void TManutencaoRescisao::SetDados(int prEmpresa, int prColaborador, int prReferencia) {
    // Only identifies the employee and the month; the loading methods must be called afterwards.
    // The reference is yyyymm, and 0 is accepted by GetNomeColaborador and by ExitCODCOL, which
    // then takes the current month.
    FCodEmp = prEmpresa;
    FCodCol = prColaborador;
    FReferencia = prReferencia;
}

// ------------------------------------------------------------------------------------ dialogs

int TManutencaoRescisao::InternalDlgInfOk(const std::string& prMessage, int prHlp, bool prAbortarEmServico) {
    (void)prHlp;
    // In the service the message travels as an exception with the key of the automatic process, so
    // statements after the call do not run there. Callers must not leave necessary work behind
    // this call.
    if (TProcessoMirto::IsServiceMirto())
        throw EExcecaoProcessosAutomaticosMirto(kTituloServico, prAbortarEmServico, FChaveProcAutoThread, prMessage);
    DlgInfOk(prMessage);
    return mrOk;
}

int TManutencaoRescisao::InternalMessageDlgQEV(const std::string& prMensagem, TMsgDlgType prTipo,
                                               const TMsgDlgButtons& prBotoes, int prBotaoDefault,
                                               bool prAbortarEmServico) {
    (void)prBotaoDefault;
    // In the service a question gets no answer: the caller receives the exception instead of a
    // button. Code that can go on without an answer has to test IsServiceMirto before asking, as
    // ClickSpSaldoFGTS does.
    if (TProcessoMirto::IsServiceMirto())
        throw EExcecaoProcessosAutomaticosMirto(kTituloServico, prAbortarEmServico, FChaveProcAutoThread, prMensagem);
    return MessageDlgQEV(prMensagem, prTipo, prBotoes);
}

// ------------------------------------------------------------------------------ small routines

std::string TManutencaoRescisao::GetNomeColaborador() {
    // Without a reference the query manager keeps the competence it already has. An employee not
    // found gives an empty name, not an error.
    TSQLMGRDoPool q;
    if (FReferencia) q->SetCompentencia(FReferencia);
    q->CommandText("select BDNOMCOL from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = " + IntToStr(FCodEmp) +
                       " and BDCODCOL = " + IntToStr(FCodCol),
                   0);
    return q->IsEmpty() ? "" : q->FN("BDNOMCOL").AsString();
}

// A forecast never counts as being edited. With a manager given, its state decides; with null the
// database is asked whether the employee already has a termination, which also needs the required
// controls and may therefore show the message of SetouOsCampos.
bool TManutencaoRescisao::fEstaEditando(TDAOFactory* prDAO) {
    if (FTipoRescisao == trcPrevia) return false;
    if (prDAO) return prDAO->State() == dsEdit;
    return FCamposRescisao->SetouOsCampos() && FDAORescCons->Search_Calc(FCodEmp, FCodCol);
}

// Both dates must be known, so a new termination, which has no earlier date, never counts as
// changed. DateOf drops the time of the earlier date, so that only a different day makes a
// difference.
bool TManutencaoRescisao::fAlterouDataRescisao() {
    const TDateTime d = Data(FCamposRescisao->FDataRescisao);
    return d.Val != 0 && FDataRescisaoAnterior.Val != 0 && d.Val != DateOf(FDataRescisaoAnterior).Val;
}

// A salary of zero counts as missing, just like a month of zero. The months that
// CarregarDadosNovosSD fills with salary 0 therefore fail this test, and AbreDadosSeguroDesemprego
// goes on to the form.
bool TManutencaoRescisao::UltimosMesesOk() {
    return FAnteMes != 0 && FPenulMes != 0 && FUltMes != 0 && FAnteSal != Currency() && FPenulSal != Currency() &&
           FUltSal != Currency();
}

// -------------------------------------------------------------------------------------- clear

void TManutencaoRescisao::Clear() {
    // Unlike CarregaRescisao this does not require the full set of controls, hence the null tests.
    // The employee and the reference set by SetDados are kept.
    TParManutencaoRescisao& c = *FCamposRescisao;
    if (c.FCodResc) c.FCodResc->Clear();
    for (TEdit_Date_Padrao_QEV* e : {c.FDataRescisao, c.FDataAvisoPrev, c.FDataGRRF, c.FProjecaoAvisoPrevio,
                                     c.FDataPgtoResc, c.FDataHomologacao, c.FDataDissidio, c.FDataAdmissao})
        if (e) e->Clear();
    PoeDias(c.FDiasIndenizados, 0);
    PoeDias(c.FDiasTrabalhados, 0);
    for (TEdit_Numerico_Padrao_QEV* e : {c.FSaldoFGTS, c.FMaiorRemuneracao, c.FPercTRCT, c.FPercFGTS, c.FValorFGTS})
        if (e) e->SetValor(Currency());
    if (c.FChaveIdentif) c.FChaveIdentif->Clear();
    if (c.FAnosTrab) c.FAnosTrab->SetCaption("");
    if (c.FPropAvPrevInd) c.FPropAvPrevInd->SetCaption("");
    if (c.FTipoAvPrev) c.FTipoAvPrev->Clear();
    Marca(c.FCalcFGTSMesAnt, false);
    Marca(c.FDescIndenizado, false);
    Marca(c.FNovoEmprego, false);
    Marca(c.FDispensouAvPrev, false);
    // The replacement of the vacancy is the one check box that starts marked.
    Marca(c.FReposicaoVaga, true);
    // Index -1 selects nothing, which ChangeIndicativoPensao reads as neither percentage nor
    // value.
    if (c.FIndicativoFGTS) c.FIndicativoFGTS->SetItemIndex(-1);
    Marca(c.FCredTrabGuiaMensal, false);
    FDiasAviso = 0;
    FEstaAlterando = false;
    FConfirmouSegDesemp = false;
    // Without this reset fAlterouDataRescisao would compare the next employee's date with the one
    // loaded for the previous employee and report a change.
    FDataRescisaoAnterior = TDateTime();
    FFGTSAd13MesAnt = FFGTSAd13Mes = Currency();
    // The next employee of the screen gets the notice days computed again.
    FCarregouPrevia = false;
}

// ------------------------------------------------------------------------------------ loading

bool TManutencaoRescisao::CarregaRescisao() {
    // Fills the screen from the stored termination or forecast. It returns false with the fields
    // untouched when a required control is missing or no record exists. The control check comes
    // first because several lines below use the required controls without a null test.
    FMsgRecalc = FMsgGRRF = false;
    TParManutencaoRescisao& c = *FCamposRescisao;
    if (!c.SetouOsCampos() || !FDAORescCons->Search_Calc(FCodEmp, FCodCol)) return false;
    TRescisaoMGR& r = *FDAORescCons;
    const bool p = FTipoRescisao == trcPrevia;
    // Forecast columns carry the same names with PREV appended: BDDATARESCISAO is read as
    // BDDATARESCISAOPREV. One list of assignments thus serves both types, and a new column must
    // follow this naming or be read directly.
    auto campo = [&](const char* prBase) -> TField& { return r.FN(std::string(prBase) + (p ? "PREV" : "")); };
    FEstaAlterando = true;
    PoeDataCampo(c.FDataNotificacao, campo("BDDATANOTIF"));
    c.FCodResc->Vale(r.GetCODPRES());
    RescLancSearchMotivo(c.FCodResc);
    PoeDataCampo(c.FDataRescisao, campo("BDDATARESCISAO"));
    // The loaded date becomes the reference point for fAlterouDataRescisao, so loading by itself
    // does not count as a change.
    FDataRescisaoAnterior = Data(c.FDataRescisao);
    PoeDataCampo(c.FDataAvisoPrev, campo("BDDATAAVPREVIO"));
    PoeDataCampo(c.FDataGRRF, campo("BDDATAPAGGRFC"));
    PoeDataCampo(c.FDataPgtoResc, campo("BDDATAPAGRESCISAO"));
    PoeDataCampo(c.FDataHomologacao, campo("BDDATAHOM"));
    PoeDataCampo(c.FDataDissidio, campo("BDDATADISSIDIO"));
    c.FSaldoFGTS->SetValor(Currency(campo("BDSALDOFGTS").AsFloat()));
    c.FMaiorRemuneracao->SetValor(Currency(campo("BDMAIORREMUNERACAO").AsFloat()));
    c.FChaveIdentif->SetText(campo("BDCHAVEINDENTIFICACAO").AsString());
    // Flags are stored as text. Only TRUE, in whatever case and with blanks around it, marks the
    // box; an empty value or other text leaves it unmarked.
    auto flag = [&](const char* prBase) { return UpperCase(Trim(campo(prBase).AsString())) == "TRUE"; };
    Marca(c.FCalcFGTSMesAnt, flag("BDCALCFGTSMESANT"));
    Marca(c.FDescIndenizado, flag("BDDESCANSOINDENIZADO"));
    Marca(c.FReposicaoVaga, flag("BDREPOSICAOVAGA"));
    Marca(c.FDispensouAvPrev, flag("BDDISPAVPREVRESC"));
    Marca(c.FNovoEmprego, flag("BDNOVOEMPRESC"));
    c.FPercTRCT->SetValor(Currency(campo("BDPERTRCTRESC").AsFloat()));
    c.FPercFGTS->SetValor(Currency(campo("BDPERFGTSRESC").AsFloat()));
    const int tipoAv = campo("BDTIPOAVPREV").AsInteger();
    if (c.FTipoAvPrev) {
        if (tipoAv) c.FTipoAvPrev->Vale(tipoAv); else c.FTipoAvPrev->Clear();
    }
    if (c.FNRCertObito) c.FNRCertObito->SetText(campo("BDNRCERTOBITO").AsString());
    if (c.FValorFGTS) c.FValorFGTS->SetValor(Currency(campo("BDVALFGTSRESC").AsFloat()));
    if (c.FIndicativoFGTS) c.FIndicativoFGTS->SetItemIndex(campo("BDINDPENALIM").AsInteger());
    if (c.FImportacaoKalvoSocial) c.FImportacaoKalvoSocial->SetVisible(r.GetAUTOCALC());
    if (c.FProjecaoAvisoPrevio) PoeDataCampo(c.FProjecaoAvisoPrevio, campo("BDPROJECAOAVISO"));
    // The notice total is rebuilt from the two day fields: 12 indemnified and 30 worked days give
    // 42. Starting from zero keeps the previous employee's days out, and a day field the screen
    // does not have adds nothing.
    FDiasAviso = 0;
    if (c.FDiasIndenizados) {
        PoeDias(c.FDiasIndenizados, campo("BDDIASINDENIZADOS").AsInteger());
        FDiasAviso = Dias(c.FDiasIndenizados);
    }
    if (c.FDiasTrabalhados) {
        PoeDias(c.FDiasTrabalhados, campo("BDDIASTRABALHADOS").AsInteger());
        FDiasAviso += Dias(c.FDiasTrabalhados);
    }
    // This column is read under the same name for a termination and for a forecast, so it bypasses
    // the lambda that appends PREV.
    const bool credTrab = UpperCase(Trim(r.FN("BDCREDTRABGUIAMENSAL").AsString())) == "TRUE";
    // The notice type has meaning only when the reason's notice is worked. For other reasons, or a
    // reason not found, the field is disabled and the code loaded above is cleared; the
    // description is looked up only for a code that remains.
    FPrepRescDAO->Select_Calc(r.GetCODPRES());
    const bool trabalhado = !FPrepRescDAO->IsEmpty() && FPrepRescDAO->GetAVPREPRES() == aprTrabalhado;
    Habilita(c.FTipoAvPrev, trabalhado);
    Habilita(c.FlbTipoAvPrev, trabalhado);
    if (!trabalhado && c.FTipoAvPrev) c.FTipoAvPrev->Clear();
    if (tipoAv != 0 && trabalhado) RescLancSearchTipoAviso(c.FTipoAvPrev);
    Marca(c.FCredTrabGuiaMensal, credTrab);
    return true;
}

void TManutencaoRescisao::VerificaPreviaRescisao(int prEmp, int prCol, int prRef) {
    (void)prEmp;
    (void)prCol;
    // The offer below needs a user's answer, so the service leaves before any forecast is read.
    if (TProcessoMirto::IsServiceMirto()) return;
    TParManutencaoRescisao& c = *FCamposRescisao;
    TRescisaoMGR& r = *FDAORescPrevia;
    r.Select_LancaRescisao(FCodEmp, FCodCol, prRef);
    if (r.IsEmpty()) return;
    if (DlgConfSimNao("Existe uma prévia de rescisão calculada para esse colaborador.\r^Deseja trazer os dados da "
                      "prévia para a rescisão?") != mrYes)
        return;
    // The suffix is unconditional here because the source is always the forecast manager, whatever
    // type this controller was created for.
    auto campo = [&](const char* prBase) -> TField& { return r.FN(std::string(prBase) + "PREV"); };
    auto flag = [&](const char* prBase) { return UpperCase(Trim(campo(prBase).AsString())) == "TRUE"; };
    if (c.FCodResc) {
        c.FCodResc->Vale(r.GetCODPRES());
        RescLancSearchMotivo(c.FCodResc);
    }
    PoeDataCampo(c.FDataRescisao, campo("BDDATARESCISAO"));
    PoeDataCampo(c.FDataNotificacao, campo("BDDATANOTIF"));
    PoeDataCampo(c.FDataPgtoResc, campo("BDDATAPAGRESCISAO"));
    PoeDataCampo(c.FDataAvisoPrev, campo("BDDATAAVPREVIO"));
    PoeDataCampo(c.FDataHomologacao, campo("BDDATAHOM"));
    PoeDataCampo(c.FDataGRRF, campo("BDDATAPAGGRFC"));
    PoeDataCampo(c.FDataDissidio, campo("BDDATADISSIDIO"));
    // The FGTS balance is deliberately not copied from the forecast: it is set to zero and has to
    // be obtained again, for instance through ClickSpSaldoFGTS.
    if (c.FSaldoFGTS) c.FSaldoFGTS->SetValor(Currency());
    if (c.FMaiorRemuneracao) c.FMaiorRemuneracao->SetValor(Currency(campo("BDMAIORREMUNERACAO").AsFloat()));
    Marca(c.FCalcFGTSMesAnt, flag("BDCALCFGTSMESANT"));
    Marca(c.FReposicaoVaga, flag("BDREPOSICAOVAGA"));
    Marca(c.FDescIndenizado, flag("BDDESCANSOINDENIZADO"));
    Marca(c.FNovoEmprego, flag("BDNOVOEMPRESC"));
    Marca(c.FDispensouAvPrev, flag("BDDISPAVPREVRESC"));
    if (c.FPercTRCT) c.FPercTRCT->SetValor(Currency(campo("BDPERTRCTRESC").AsFloat()));
    if (c.FPercFGTS) c.FPercFGTS->SetValor(Currency(campo("BDPERFGTSRESC").AsFloat()));
    PoeDias(c.FDiasTrabalhados, campo("BDDIASTRABALHADOS").AsInteger());
    PoeDias(c.FDiasIndenizados, campo("BDDIASINDENIZADOS").AsInteger());
    if (c.FValorFGTS) c.FValorFGTS->SetValor(Currency(campo("BDVALFGTSRESC").AsFloat()));
    if (c.FIndicativoFGTS) c.FIndicativoFGTS->SetItemIndex(campo("BDINDPENALIM").AsInteger());
    PoeDataCampo(c.FProjecaoAvisoPrevio, campo("BDPROJECAOAVISO"));
    // The data are only on the screen so far, so they can be confirmed, but there is no
    // termination to delete yet.
    Habilita(c.FBtnOk, true);
    Habilita(c.FBtnExcluir, false);
    FCarregouPrevia = true;
    // The total is taken from the record and not from the edits, so it is right even on a screen
    // without the day fields: 10 worked and 23 indemnified days give 33.
    FDiasAviso = campo("BDDIASTRABALHADOS").AsInteger() + campo("BDDIASINDENIZADOS").AsInteger();
    FDataRescisaoAnterior = Data(c.FDataRescisao);
}

void TManutencaoRescisao::ExitCODCOL() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // The last day of the reference month is the cut-off for what follows. Reference 202402 splits
    // into year 2024 and month 2 and gives 29/02/2024; without a reference the current month is
    // used.
    const int ref = FReferencia ? FReferencia : AnoMes(Date());
    const TDateTime ultimoDia = DateOf(EndOfAMonth(ref / 100, ref % 100));
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    FRHColCon->SetCompentencia(ref);
    FSqlAux->SetCompentencia(ref);
    // When BDNOVADATAADMRT is filled it replaces the contract's admission date, and everything
    // computed from FDataAdmissao, such as the years of service, follows it.
    FSqlAux->CommandText(
        "select Coalesce(ADM.BDNOVADATAADMRT,COL.BDDATAADMCOL) BDDATAADMCOL, COL.BDDATANASCCOL, COLCAD.BDSEXOCOL from "
        "KRH_EMP_TCOLCON COL join VW_KRH_EMP_TCOLCON_CAD COLCAD on COLCAD.BDCODEMP = COL.BDCODEMP and COLCAD.BDCODCOL "
        "= COL.BDCODCOL join KRH_EMP_TCOL_ADM ADM on ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL "
        "where COL.BDCODEMP = " +
            emp + " and COL.BDCODCOL = " + col,
        0);
    // Cleared before the result is looked at, so an employee who is not found does not inherit the
    // dates and sex of the previous one.
    FDataAdmissao = FDataNascimento = TDateTime();
    FSexo = 0;
    if (!FSqlAux->IsEmpty()) {
        FDataAdmissao = DateOf(FSqlAux->FN("BDDATAADMCOL").AsDateTime());
        FDataNascimento = DateOf(FSqlAux->FN("BDDATANASCCOL").AsDateTime());
        FSexo = FSqlAux->FN("BDSEXOCOL").AsInteger();
    }
    // The ends of both probation terms are null when BDNOVADATAADMRT is filled. Otherwise the date
    // from SP_PRAZO_EXPERIENCIA_SITUACAO at the cut-off day wins over the one stored with the
    // admission. The outer join keeps the employee's row when the procedure returns nothing.
    FSqlAux->CommandText(
        "select IIF(BDNOVADATAADMRT is not null,null,COALESCE(SPES.BDDATAFIMPRAZO1COL, COLADM.BDDATAFIMPRAZO1COL)) "
        "BDDATAFIMPRAZO1COL, IIF(BDNOVADATAADMRT is not null,null,COALESCE(SPES.BDDATAFIMPRAZO2COL, "
        "COLADM.BDDATAFIMPRAZO2COL)) BDDATAFIMPRAZO2COL, COLADM.BDDATAINIAQUICOL from VW_KRH_EMP_TCOL_ADM COLADM left "
        "outer join SP_PRAZO_EXPERIENCIA_SITUACAO(" +
            QuotedStr("BDCODEMP = " + emp) + "," + QuotedStr("BDCODCOL = " + col) + ", null, null, " +
            DataSQL(ultimoDia) + ",0,0,TRUE) SPES on (SPES." + "BDCODEMP" + " = COLADM." + "BDCODEMP" + " " +
            "and SPES." + "BDCODCOL" + " = COLADM." + "BDCODCOL" + ") " + "where COLADM." + "BDCODEMP" + " = " + emp +
            " and " + "COLADM." + "BDCODCOL" + " = " + col,
        0);
    FDataFimPrazo1 = FDataFimPrazo2 = TDateTime();
    FTemIniPerAquis = false;
    if (!FSqlAux->IsEmpty()) {
        FDataFimPrazo1 = DateOf(FSqlAux->FN("BDDATAFIMPRAZO1COL").AsDateTime());
        FDataFimPrazo2 = DateOf(FSqlAux->FN("BDDATAFIMPRAZO2COL").AsDateTime());
        FTemIniPerAquis = !FSqlAux->FN("BDDATAINIAQUICOL").IsNull();
    }
    FDAOEmp->SelectCalc("BDCODEMP = " + emp, ref);
    PoeData(c.FDataAdmissao, FDataAdmissao);
    // Years of service run to the end of the reference month and not to today: for reference
    // 202403 they are counted up to 31/03/2024. An unknown admission date shows 0.
    if (c.FAnosTrab) c.FAnosTrab->SetCaption(FDataAdmissao.Val == 0 ? "0" : IntToStr(fQtdAnos(FDataAdmissao, ultimoDia)));
    if (c.FPropAvPrevInd) {
        // A company that is not found is treated like one with the setting at zero and gets the
        // text for the second year.
        const bool primeiro = !FDAOEmp->IsEmpty() && FDAOEmp->FN("bdANOSAVPREVIOIND").AsInteger() != 0;
        c.FPropAvPrevInd->SetCaption(primeiro ? "Após o primeiro ano de serviço" : "Após o segundo ano de serviço");
    }
}

bool TManutencaoRescisao::ColaboradorTransferido() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // Returns true so that each check can report, lock both buttons and leave in one statement. In
    // the service the message is an exception, so the buttons are not reached and the caller gets
    // no result.
    auto bloqueia = [&](const std::string& prMsg) {
        InternalDlgInfOk(prMsg, 0, true);
        Habilita(c.FBtnExcluir, false);
        Habilita(c.FBtnOk, false);
        return true;
    };
    // The checks run in a fixed order and the first that applies ends the method: transfer, labour
    // lawsuit, then the lock on entries. Only one message is therefore shown, even if several
    // reasons hold.
    if (FDAOTransCol->Search_Calc(FCodEmp, FCodCol))
        return bloqueia(
            "Essa rescisão é proveniente de uma transferência e não pode ser excluída aqui.\r^Para excluir essa "
            "rescisão, a transferência deve ser cancelada.");
    FSqlAux->CommandText("Select * from KRH_EMP_TRESCISAO where BDCODEMP = " + IntToStr(FCodEmp) +
                             " and BDCODCOL = " + IntToStr(FCodCol),
                         0);
    if (!FSqlAux->IsEmpty()) {
        auto flag = [&](const char* prCampo) { return UpperCase(Trim(FSqlAux->FN(prCampo).AsString())) == "TRUE"; };
        if (flag("BDRESCISAOGERRT"))
            return bloqueia(
                "Essa rescisão é proveniente de uma reclamatória trabalhista.\rExclusão ou alteração deve ser feita "
                "pelo lançamento de processos trabalhistas.");
        if (flag("BDINFOPROCESSOGERADONART"))
            return bloqueia(
                "Essa rescisão possui vínculo com um lançamento de processo trabalhista.\rPara a exclusão ou "
                "alteração da rescisão será necessário excluir primeiro o lançamento da reclamatória trabalhista.");
    }
    // Both buttons are switched on before the last check to undo a lock left by the previous
    // employee. The lock on entries must come after this, since it may switch them off again.
    Habilita(c.FBtnExcluir, true);
    Habilita(c.FBtnOk, true);
    const TDateTime resc = Data(c.FDataRescisao);
    if (FSqlAux->TemBloqueioDeLancamentos(FCodEmp, resc, kTelaRescisao, 2, 0))
        return bloqueia(FSqlAux->GetMsgBloqueioFormulario(kTelaRescisao, resc, 0));
    return false;
}

void TManutencaoRescisao::ColaboradorAdmitidoPorTransferencia() {
    // Only a reminder: the buttons stay as they are. In the service it still raises the exception,
    // with the abort flag set.
    FDAOAdmPorTransCol->Select_Calc_Ind_Dest(FCodEmp, FCodCol);
    if (!FDAOAdmPorTransCol->IsEmpty())
        InternalDlgInfOk("Colaborador transferido, lembre-se de verificar o saldo de FGTS da empresa de origem!", 0,
                         true);
}

void TManutencaoRescisao::EnterCODPRES() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // This can only switch the confirm button off, when the termination date, the reason or the
    // notification date is missing. Having all three does not switch it on here.
    if (!(TemData(c.FDataRescisao) && CodigoResc(c.FCodResc) > 0 && TemData(c.FDataNotificacao)))
        Habilita(c.FBtnOk, false);
}

void TManutencaoRescisao::ExitCODPRES(bool prAlterar) {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // Leaving with Esc or Shift+Tab, or with a code marked as inconsistent, does not accept the
    // reason, so the fields that depend on it must stay as they were.
    if (!c.FCodResc || c.FCodResc->TeclouEsc() || c.FCodResc->TeclouShiftTab() || c.FCodResc->Inconsistencia()) return;
    FPrepRescDAO->Select_Calc(CodigoResc(c.FCodResc));
    Finipres = FPrepRescDAO->GetINIPRES();
    Favprepres = FPrepRescDAO->GetAVPREPRES();
    FAvisoPrevioInd = Favprepres == aprIndenizado;
    // The notice kind decides which day field is open: worked opens the worked days, indemnified
    // or discounted the indemnified days, dispensed or undated neither. Only the undated kind also
    // empties both fields. During an import from competitors both stay open, whatever the reason.
    bool trab = true, ind = true, esvazia = false;
    if (!EstaImportandoConcorrentes()) {
        switch (Favprepres) {
            case aprTrabalhado: trab = true; ind = false; break;
            case aprDispensado: trab = false; ind = false; break;
            case aprSem_Data: trab = false; ind = false; esvazia = true; break;
            default: trab = false; ind = true; break;   // indemnified, discounted
        }
    }
    Habilita(c.FDiasTrabalhados, trab);
    Habilita(c.FlbDiasTrabalhados, trab);
    Habilita(c.FDiasIndenizados, ind);
    Habilita(c.FlbDiasIndenizados, ind);
    if (esvazia) {
        if (c.FDiasTrabalhados) c.FDiasTrabalhados->Clear();
        if (c.FDiasIndenizados) c.FDiasIndenizados->Clear();
    }
    Habilita(c.FDataAvisoPrev, true);
    // A changed reason invalidates the notice date entered for the old one; callers that merely
    // reapply the reason pass false to keep it.
    if (prAlterar && c.FDataAvisoPrev) c.FDataAvisoPrev->Clear();
    const bool trabalhado = Favprepres == aprTrabalhado;
    Habilita(c.FTipoAvPrev, trabalhado);
    Habilita(c.FlbTipoAvPrev, trabalhado);
    if (!trabalhado && c.FTipoAvPrev) c.FTipoAvPrev->Clear();
    // With this GRRF setting the previous month's FGTS does not apply, so the box is unmarked as
    // well as disabled. pFGTSMesAntFGTSDigi respects the same setting and does not mark it again.
    const bool sefip = FPrepRescDAO->GetGRRFPRES() == gprExpSEFIP;
    Habilita(c.FCalcFGTSMesAnt, !sefip);
    if (sefip) Marca(c.FCalcFGTSMesAnt, false);
}

void TManutencaoRescisao::ChangeIndicativoPensao() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // Index 1 opens the percentage, 2 the value and 3 both; the remaining ones, including -1,
    // close both. A closed field is also zeroed, so moving from 3 to 2 keeps the value but drops a
    // percentage that could no longer be seen as active.
    const int i = c.FIndicativoFGTS ? c.FIndicativoFGTS->ItemIndex() : -1;
    const bool perc = i == 1 || i == 3, valor = i == 2 || i == 3;
    Habilita(c.FPercFGTS, perc);
    Habilita(c.FLabelPercFGTS, perc);
    Habilita(c.FValorFGTS, valor);
    Habilita(c.FLabelValorFGTS, valor);
    if (!perc && c.FPercFGTS) c.FPercFGTS->SetValor(Currency());
    if (!valor && c.FValorFGTS) c.FValorFGTS->SetValor(Currency());
}

void TManutencaoRescisao::ClickSpSaldoFGTS() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const TDateTime resc = Data(c.FDataRescisao);
    if (resc.Val == 0) return;
    int meses = 1;
    // Before day 10 the previous month's deposit may still be open, so the user decides. For
    // 05/03/2024 the answer yes gives the balance of 202402 and no gives 202401. The service
    // cannot ask and takes one month back. From day 10 on the check box decides instead.
    if (DayOf(resc) < 10) {
        if (!TProcessoMirto::IsServiceMirto() &&
            InternalMessageDlgQEV("O FGTS do mês anterior foi recolhido?", mtInformation, {mbYes, mbNo}, 0, false) ==
                mrNo)
            meses = 2;
    } else if (Marcado(c.FCalcFGTSMesAnt)) {
        meses = 2;
    }
    // Counting from the first day of the month makes the step independent of the day and carries
    // over the year: 05/01/2024 less two months gives 202311.
    const int ref = AnoMes(IncMonth(StartOfTheMonth(resc), -meses));
    if (c.FSaldoFGTS) c.FSaldoFGTS->SetValor(FSaldoResc->GetSaldoRescisorio(FCodEmp, FCodCol, ref));
}

void TManutencaoRescisao::pFGTSMesAntFGTSDigi() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // An existing termination keeps the choice stored with it; the box is proposed only for new
    // ones and for forecasts.
    if (fEstaEditando(nullptr)) return;
    if (FPrepRescDAO->Active() && !FPrepRescDAO->IsEmpty() && FPrepRescDAO->GetGRRFPRES() == gprExpSEFIP) return;
    const TDateTime resc = Data(c.FDataRescisao);
    // Without a date, or with one up to March 2024, the box is left as the user set it.
    if (resc.Val == 0 || AnoMes(resc) <= 202403) return;
    // From April 2024 the day decides and overwrites the box: 09/04/2024 marks it and 10/04/2024
    // unmarks it.
    Marca(c.FCalcFGTSMesAnt, DayOf(resc) <= 9);
}

void TManutencaoRescisao::CarregaFGTS13MesAnterior() {
    // Both totals restart at zero, so the previous month's stays zero when its box is unmarked and
    // its part of the query is not added.
    FFGTSAd13Mes = FFGTSAd13MesAnt = Currency();
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    std::string sql = "Select 0 BDTIPO, BDFGTSA13 from KRHF_EMP_TA13SAL where BDCODEMP = " + emp +
                      " and BDCODCOL = " + col + " and BDREFA13 = " + IntToStr(FReferencia);
    if (Marcado(FCamposRescisao->FCalcFGTSMesAnt)) {
        // The month before January is December of the year before: 202401 gives 202312, where a
        // plain subtraction would give the invalid 202400.
        const int ant = FReferencia % 100 == 1 ? (FReferencia / 100 - 1) * 100 + 12 : FReferencia - 1;
        // The constant BDTIPO tells the two months apart when the rows are summed. It must be
        // union all, because a plain union would merge equal amounts of the same month and lose
        // them from the total.
        sql += " union all Select 1 BDTIPO, BDFGTSA13 from " + std::string("KRHF_EMP_TA13SAL") +
               " where BDCODEMP = " + emp + " and BDCODCOL = " + col + " and BDREFA13 = " + IntToStr(ant);
    }
    FSqlAux->CommandText(sql, 0);
    for (FSqlAux->First(); !FSqlAux->Eof(); FSqlAux->Next()) {
        const Currency v = Currency(FSqlAux->FN("BDFGTSA13").AsFloat());
        if (FSqlAux->FN("BDTIPO").AsInteger() == 0)
            FFGTSAd13Mes += v;
        else
            FFGTSAd13MesAnt += v;
    }
}

void TManutencaoRescisao::CarregaIconeSaldoFGTS(TSpeedButton*& prSpeedButtonSaldo) {
    // The screen's glyph: the image library's "spCAIXA16" (headless: the name is kept as the hint).
    if (prSpeedButtonSaldo) prSpeedButtonSaldo->SetHint("spCAIXA16");
}

// --------------------------------------------------------------- unemployment-insurance data

void TManutencaoRescisao::CarregarDadosSD() {
    // Forecasts and imports from competitors work without unemployment-insurance data, so the
    // fields are left as they are.
    if (EstaImportandoConcorrentes() || FTipoRescisao == trcPrevia) return;
    FSqlAux->CommandText("select * from krhf_emp_tsegurodesemprego where bdcodemp = " + IntToStr(FCodEmp) +
                             " and bdcodcol = " + IntToStr(FCodCol),
                         0);
    // Stored data win, as the user may have edited them; the values are worked out from the
    // payrolls only when the employee has no row yet.
    if (FSqlAux->IsEmpty()) {
        CarregarDadosNovosSD();
        return;
    }
    TSQLMGR& q = *FSqlAux;
    FAnteMes = q.FN("BDMESANTPEN").AsInteger();
    FAnteMesOr = q.FN("BDORIGEMANTEPENULT").AsInteger();
    FPenulMes = q.FN("BDMESPENUL").AsInteger();
    FPenulMesOr = q.FN("BDORIGEMPENULT").AsInteger();
    FUltMes = q.FN("BDMESULT").AsInteger();
    FUltMesOr = q.FN("BDORIGEMULT").AsInteger();
    FAnteSal = Currency(q.FN("BDSALANTPEN").AsFloat());
    FPenulSal = Currency(q.FN("BDSALPENUL").AsFloat());
    FUltSal = Currency(q.FN("BDSALULT").AsFloat());
    FSalUlt6Meses = UpperCase(Trim(q.FN("BDTRABULT6MESES").AsString())) == "TRUE";
}

void TManutencaoRescisao::CarregarDadosNovosSD() {
    if (EstaImportandoConcorrentes() || FTipoRescisao == trcPrevia) return;
    const TDateTime resc = Data(FCamposRescisao->FDataRescisao);
    const int refResc = AnoMes(resc);
    std::unique_ptr<TKRHF_EMP_TSEGURODESEMPREGOMGR> sd(TKRHF_EMP_TSEGURODESEMPREGOMGR::CreateMgr(nullptr, false));
    sd->Select_Valores_MaiorRemuneracao(FCodEmp, FCodCol, refResc);
    sd->SetIndexFieldNamesProperty("bdcodemp;bdcodcol;bdreffn");
    FAnteMes = FPenulMes = FUltMes = 0;
    // Origin 9 and month 0 mark a slot that has not been filled. Stored months are plain numbers
    // from 1 to 12, so 0 cannot be confused with a real one.
    FAnteMesOr = FPenulMesOr = FUltMesOr = 9;
    FAnteSal = FPenulSal = FUltSal = Currency();
    FSalUlt6Meses = FAvisoPrevioInd = false;
    auto anterior = [](int prRef) { return prRef % 100 == 1 ? (prRef / 100 - 1) * 100 + 12 : prRef - 1; };
    // The first slot still empty: last, second-to-last, third-to-last.
    auto preenche = [&](int prMes, Currency prSal, int prOrigem) {
        if (FUltMes == 0) { FUltMes = prMes; FUltSal = prSal; FUltMesOr = prOrigem; }
        else if (FPenulMes == 0) { FPenulMes = prMes; FPenulSal = prSal; FPenulMesOr = prOrigem; }
        else if (FAnteMes == 0) { FAnteMes = prMes; FAnteSal = prSal; FAnteMesOr = prOrigem; }
    };
    // The search starts at the month before the termination, so the termination month itself is
    // never one of the three.
    int esperado = anterior(refResc);
    if (sd->IsEmpty()) {
        // With no rows at all the three preceding months are still named: a termination in 202402
        // gives months 1, 12 and 11, each with salary 0.
        for (int i = 0; i < 3; ++i, esperado = anterior(esperado)) preenche(esperado % 100, Currency(), 0);
    } else {
        // From the last row backwards; a month without a row gets salary 0 and origin 0.
        for (int i = sd->RecordCount(); i >= 1 && (FAnteMes == 0 || FPenulMes == 0 || FUltMes == 0);) {
            // The index puts the references in ascending order, so going down from the last record
            // reads the newest first. For a termination in 202405 with rows 202404 and 202402, the
            // last month is 4, month 3 is filled with salary 0, and 202402 then matches as the
            // third-to-last.
            sd->SetRecNo(i);
            const int ref = sd->FN("bdreffn").AsInteger();
            // Rows of the termination month or later are passed over without using a slot or
            // moving the expected month.
            if (ref >= refResc) {
                --i;
                continue;
            }
            if (ref == esperado) {
                preenche(ref % 100, Currency(sd->FN("bdmaiorremuneracao").AsFloat()), sd->FN("BDORIGEM").AsInteger());
                --i;
            } else {
                // The record number is not lowered here, because the same row must be compared
                // again with the month before. Every pass either lowers the number or fills a
                // slot, so the loop ends. It relies on one row per month: a repeated month would
                // never match the expected one again.
                preenche(esperado % 100, Currency(), 0);
            }
            esperado = anterior(esperado);
        }
    }
    // More than six months are required, so exactly six do not count, and an unknown admission or
    // termination date gives false.
    FSalUlt6Meses = FDataAdmissao.Val != 0 && resc.Val != 0 && MonthsBetween(resc, FDataAdmissao) > 6;
    // Depends on the reason last selected in FPrepRescDAO by ExitCODPRES or CarregaRescisao; with
    // none loaded the notice counts as not indemnified.
    FAvisoPrevioInd = FPrepRescDAO->Active() && !FPrepRescDAO->IsEmpty() && FPrepRescDAO->GetAVPREPRES() == aprIndenizado;
}

void TManutencaoRescisao::AbreDadosSeguroDesemprego(TComponent* prOwner, bool prSomenteCarregarDados) {
    if (EstaImportandoConcorrentes() || FTipoRescisao == trcPrevia) return;
    CarregarDadosSD();
    // When all three salaries are zero there is nothing useful to load silently, so the request to
    // load only is overridden and the form opens.
    if (FAnteSal == Currency() && FPenulSal == Currency() && FUltSal == Currency()) prSomenteCarregarDados = false;
    // Loading alone is enough only if all six months and salaries are present; a single gap sends
    // the user to the form.
    if (prSomenteCarregarDados && UltimosMesesOk()) return;
    TControl* dono = dynamic_cast<TControl*>(prOwner);
    // The owner is blocked while the form is being created, so the user cannot start a second
    // action on the same termination. An owner that is not a visual control has nothing to block.
    if (dono) dono->SetEnabled(false);
    try {
        // The host's form edits the data in this controller and enables the owner again when it
        // closes; an unregistered form is said, never waited for.
        std::unique_ptr<TComponent> form(
            TPackagesUtil::CarregaFormParamsObj("TfrLancDadosSeguroDesemprego", nullptr, {this}, 0, 0));
    } catch (const EClassNotFound&) {
        DlgErroOk("O formulário de dados do seguro-desemprego (TfrLancDadosSeguroDesemprego) não está disponível.");
    }
    // Also reached after the form was not found, so the owner does not stay blocked when there is
    // no form to enable it again.
    if (dono) dono->SetEnabled(true);
}

}  // namespace ondrel
