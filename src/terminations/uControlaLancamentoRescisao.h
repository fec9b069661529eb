#pragma once
// The controller behind the termination entry screen: the host hands it the screen's controls,
// the company, employee and month, and calls its handlers while the user moves through the
// fields. It loads a stored termination or a forecast into the controls, derives notice days and
// dates, warns of stabilities, refuses what may not be saved, and saves or deletes the
// termination (final, or the forecast) with the data that go with it. It has no window: messages
// go through the framework's dialogs, and in the host's unattended service mode they become the
// automatic-process exception "Cálculo Automático de Prévias de Rescisão".
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/uRHCOLAB_CONTR.h"
#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uDialogs_QEV.h"

namespace ondrel {

class TEdit;
class TEdit_Codigo_Search;
class TEdit_Codigo_Padrao;
class TEdit_Date_Padrao_QEV;
class TEdit_Numerico_Padrao_QEV;
class TEdit_String_Padrao;
class TCheckBox_Padrao_QEV;
class TToolButton;
class TPanel_Padrao_QEV;
class TLabel;
class TLabel_Padrao_QEV;
class TComboBox_Padrao_QEV;
class TSpeedButton;
class TDAOFactory;
class TSQLMGR;
class TLogEvent;
class TInconsistencias_QEV;
class TSaldoRescisorio;
class TConsultaFolhasMGR;
class TPrepRescMGR;
class TRH_COLCONMGR;
class TRH_COL_ADMMGR;
class TEmpCalc;
class TFeriasMGR;
class TSitColMGR;
class TRH_COL_VINCMGR;
class TPrepEstabMGR;
class TTransColMGR;
class TRescisaoMGR;
class TEstabilidadeMGR;
class IUploadKalvoSocial;

// The screen's controls, referenced and not owned. Optional: FImportacaoKalvoSocial,
// FProjecaoAvisoPrevio, the two day edits and FCredTrabGuiaMensal.
class TParManutencaoRescisao : public TObject {
public:
    std::string ClassName() const override { return "TParManutencaoRescisao"; }
    // True when the seventeen controls every screen binds are there; otherwise (outside the
    // service mode) names the missing ones and answers false.
    bool SetouOsCampos();

    TEdit_Codigo_Search* FCodResc = nullptr;
    TEdit_Date_Padrao_QEV* FDataRescisao = nullptr;
    TEdit_Date_Padrao_QEV* FDataNotificacao = nullptr;
    TEdit_Date_Padrao_QEV* FProjecaoAvisoPrevio = nullptr;
    TEdit_Date_Padrao_QEV* FDataAvisoPrev = nullptr;
    TEdit_Date_Padrao_QEV* FDataGRRF = nullptr;
    TEdit_Date_Padrao_QEV* FDataPgtoResc = nullptr;
    TEdit_Date_Padrao_QEV* FDataHomologacao = nullptr;
    TEdit_Date_Padrao_QEV* FDataDissidio = nullptr;
    TEdit_Numerico_Padrao_QEV* FSaldoFGTS = nullptr;
    TEdit_Numerico_Padrao_QEV* FMaiorRemuneracao = nullptr;
    TEdit_Codigo_Padrao* FDiasTrabalhados = nullptr;
    TEdit_Codigo_Padrao* FDiasIndenizados = nullptr;
    TEdit_String_Padrao* FChaveIdentif = nullptr;
    TCheckBox_Padrao_QEV* FCalcFGTSMesAnt = nullptr;
    TCheckBox_Padrao_QEV* FDescIndenizado = nullptr;
    TCheckBox_Padrao_QEV* FReposicaoVaga = nullptr;
    TCheckBox_Padrao_QEV* FNovoEmprego = nullptr;
    TCheckBox_Padrao_QEV* FDispensouAvPrev = nullptr;
    TEdit_Numerico_Padrao_QEV* FPercTRCT = nullptr;
    TEdit_Numerico_Padrao_QEV* FPercFGTS = nullptr;
    TToolButton* FBtnOk = nullptr;
    TToolButton* FBtnExcluir = nullptr;
    TEdit_Date_Padrao_QEV* FDataAdmissao = nullptr;
    TPanel_Padrao_QEV* FAnosTrab = nullptr;
    TPanel_Padrao_QEV* FPropAvPrevInd = nullptr;
    TEdit_Codigo_Search* FTipoAvPrev = nullptr;
    TLabel_Padrao_QEV* FlbTipoAvPrev = nullptr;
    TEdit_Numerico_Padrao_QEV* FValorFGTS = nullptr;
    TComboBox_Padrao_QEV* FIndicativoFGTS = nullptr;
    TLabel* FLabelPercFGTS = nullptr;
    TLabel* FLabelValorFGTS = nullptr;
    TEdit_String_Padrao* FNRCertObito = nullptr;
    TDateTime FDataCancelamento;
    int FMotivoCancelamento = 0;
    std::string FObservacaoCancelamento;
    TLabel* FlbDiasIndenizados = nullptr;
    TLabel* FlbDiasTrabalhados = nullptr;
    TLabel_Padrao_QEV* FImportacaoKalvoSocial = nullptr;
    bool FMsgCotaDeficiencia = false;
    TCheckBox_Padrao_QEV* FCredTrabGuiaMensal = nullptr;
};

// A calculation context of one employee, made only to ask the formula parser for the notice days.
class TClassDiasAvisoResciao : public TRHCOLAB_CONTR {
public:
    TClassDiasAvisoResciao(TComponent* prOwner, int prEmp, int prCol, int prRef, const std::string& prDataIni,
                           const std::string& prDataFim);
    std::string ClassName() const override { return "TClassDiasAvisoResciao"; }
    TParserFormulaQEV* GetParser() override;
    void Select_Calc(TComponent* prOwner, int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                     const std::string& prCodSin, const std::string& prCodCla, const std::string& prCodFuc,
                     const std::string& prCodCusto, TTabelasCalculo* prTabCalc, TParCalculo* prFiltroCalc,
                     const std::string& prDataIni, const std::string& prDataFim, bool prApenasColaboradores,
                     bool prAdiantSalarialGeral, TParserFormulaQEV* prParser, int prTipoCalc) override;

private:
    TComponent* FDonoParser;
};

// The stability still owed for one reduction or suspension agreement.
class TObjIndenizacao : public TObject {
public:
    std::string ClassName() const override { return "TObjIndenizacao"; }
    int FPerc = 0;
    int FDias = 0;
    bool FSusp = false;
};

// What the later-payroll question is about: the termination month itself, or later months.
constexpr int c_CompAtual = 0;
constexpr int c_CompPosterior = 1;

class TManutencaoRescisao : public TObject {
public:
    TManutencaoRescisao(TComponent* prOwner, TTipoRescisaoCalculo prTipoRescisao, bool prCalcGeral);
    ~TManutencaoRescisao() override;
    std::string ClassName() const override { return "TManutencaoRescisao"; }

    // ---- controls and data
    void SetCampos(TEdit_Codigo_Search* prCodResc, TEdit_Date_Padrao_QEV* prDataRescisao,
                   TEdit_Date_Padrao_QEV* prDataAvisoPrev, TEdit_Date_Padrao_QEV* prDataGRRF,
                   TEdit_Date_Padrao_QEV* prDataPagtoResc, TEdit_Date_Padrao_QEV* prDataHomologacao,
                   TEdit_Date_Padrao_QEV* prDataDissidio, TEdit_Date_Padrao_QEV* prDataNotif,
                   TEdit_Numerico_Padrao_QEV* prSaldoFGTS, TEdit_Numerico_Padrao_QEV* prMaiorRemuneracao,
                   TEdit_Numerico_Padrao_QEV* prPercFGTS, TEdit_Numerico_Padrao_QEV* prValorFGTS,
                   TEdit_String_Padrao* prChaveIdentif, TCheckBox_Padrao_QEV* prCalcFGTSMesAnt,
                   TCheckBox_Padrao_QEV* prDescIndenizado, TCheckBox_Padrao_QEV* prReposicaoVaga, TToolButton* prBtnOk,
                   TToolButton* prBtnExcluir, TEdit_Date_Padrao_QEV* prProjecaoAviso,
                   TEdit_Codigo_Padrao* prDiasIndenizados, TEdit_Codigo_Padrao* prDiasTrabalhados,
                   TLabel* prlbDiasIndenizados, TLabel* prlbDiasTrabalhados, TLabel* prLabelPercFGTS,
                   TLabel* prLabelValorFGTS, TEdit_Date_Padrao_QEV* prDataAdmissao, TPanel_Padrao_QEV* prAnosTrab,
                   TPanel_Padrao_QEV* prPropAvPrevInd, TEdit_Codigo_Search* prTipoAvPrev,
                   TLabel_Padrao_QEV* prlbTipoAvPrev, TEdit_String_Padrao* prNRCertObito,
                   TLabel_Padrao_QEV* prImportacaoKalvoSocial, TComboBox_Padrao_QEV* prIndicativoFGTS,
                   TCheckBox_Padrao_QEV* prCREDTRABGUIAMENSAL);
    void SetCamposDezivovizi(TCheckBox_Padrao_QEV* prNovoEmprego, TCheckBox_Padrao_QEV* prDispensouAvPrev,
                             TEdit_Numerico_Padrao_QEV* prPensaoTRCT);
    void SetDados(int prEmpresa, int prColaborador, int prReferencia);
    TInconsistencias_QEV* GetInconsistencias() { return FInconsistencia; }
    TParManutencaoRescisao* GetCamposRescisao() { return FCamposRescisao.get(); }

    // ---- loading and the employee and code fields
    void Clear();
    bool CarregaRescisao();
    void VerificaPreviaRescisao(int prEmp, int prCol, int prRef);
    void ExitCODCOL();
    bool ColaboradorTransferido();
    void ColaboradorAdmitidoPorTransferencia();
    void EnterCODPRES();
    void ExitCODPRES(bool prAlterar);
    void ChangeIndicativoPensao();
    void ClickSpSaldoFGTS();
    void pFGTSMesAntFGTSDigi();
    void CarregaFGTS13MesAnterior();
    void CarregaIconeSaldoFGTS(TSpeedButton*& prSpeedButtonSaldo);
    void AbreDadosSeguroDesemprego(TComponent* prOwner, bool prSomenteCarregarDados);
    void CarregarDadosSD();
    void CarregarDadosNovosSD();
    bool ExisteSD() { return true; }
    void CancelaTarefas() {}

    // ---- notice days and dates
    void CalculaDiasTrabInd(TDAOFactory* prDAO);
    void CalculaProjecaoAviso(TDAOFactory* prDAO);
    void ExitDataAvisoPrevio(TDAOFactory* prDAO);
    void ExitDiasTrabalhados();
    void ExitDiasIndenizados();
    void ClickDispAvPrevResc();
    void ExitDATANOTIF();
    void ExitDATARESCISAO(bool prCheckCombo, bool prEstaSalvando);
    void ExitDataPagtoRescisao();
    void RetornaDataPagamento(TDateTime& prData);
    void AjustaDataPgtoGRRF(TDateTime prData);

    // ---- stability checks
    bool VerificaEstabilidades(bool prSomenteDataBase, bool prMensagens);
    int GetDiasEstabRedSusp(int prCodEmp, int prCodCol, TDateTime prData, TDateTime prDataResc);
    bool ValidaDataRescisaoExperiencia();
    void ValidaFeriasAntecipadas();

    // ---- validation
    bool EstaTudoOk(TDAOFactory* prDAO, bool prAjustarCampos, bool prMensagensAntesGravar, bool prAlteraDataRescisao,
                    bool prDataRescisaoExit, bool prLoadResc, bool prLancCalc, bool prEstaSalvando);
    std::string GetMsgFolhasPosteriores(const std::string& prTextFolhas, int prCompAtualPosterior, TDateTime prDataResc);
    bool ValidaPermUsuIntegServLog(const std::string& prTextMsg, int prCompCalc);
    bool ValidaDataRescisaoEPagamento();

    // ---- saving and deleting
    // Everything a save writes commits together or not at all; the log, the upload, the open
    // tasks and the eSocial exclusions follow only a committed save.
    void Grava();
    void GravaDadosLancamentoRescisao();
    bool DeveContabilizarMultaRescisoria();
    void AtualizaDataPagamentoFolhasComplementaresADC();
    void Delete_FolhasPosteriores(std::string& prMens);
    void VerificaDadosRescisao();
    void VerificaMensagemAfterPost();
    void Exclui();
    void LancarCancelamentoAvisoPrevio();
    void GravarCancelamentoAvisoPrevio();
    // The statements of the last save, as they were run together.
    const std::vector<std::string>& GetScriptGravado() const { return FScriptGravado; }

    // ---- properties
    TTipoRescisaoCalculo TipoRescisao() const { return FTipoRescisao; }
    TDateTime DataRescisaoAnterior() const { return FDataRescisaoAnterior; }
    void SetDataRescisaoAnterior(TDateTime prValor) { FDataRescisaoAnterior = prValor; }
    TPrepRescMGR* PrepRescDAO() const { return FPrepRescDAO; }
    void SetPrepRescDAO(TPrepRescMGR* prValor) { FPrepRescDAO = prValor; }
    int ChaveProcAutoThread() const { return FChaveProcAutoThread; }
    void SetChaveProcAutoThread(int prValor) { FChaveProcAutoThread = prValor; }
    Currency FGTSAd13MesAnt() const { return FFGTSAd13MesAnt; }
    Currency FGTSAd13Mes() const { return FFGTSAd13Mes; }

    // The state the host's forms and the checks read and write.
    int FDiasAviso = 0;
    bool FAlterouDataPgto = false;
    bool FOkAlerta = false, FIncluiMesAtual = false, FOkAlertaCalcMesAtual = false;
    int Fdiastrab = 0, Finipres = 0, Favprepres = 0;
    int FAnteMes = 0, FAnteMesOr = 0, FPenulMes = 0, FPenulMesOr = 0, FUltMes = 0, FUltMesOr = 0;
    Currency FAnteSal, FPenulSal, FUltSal;
    bool FSalUlt6Meses = false;
    bool FAvisoPrevioInd = false;
    bool FConfirmouSegDesemp = false;
    bool FEstaAlterando = false;
    bool FMsgRecalc = false, FMsgGRRF = false;
    bool FMsgCotaDeficiencia = false;
    bool FExluiAd13 = false;
    bool FCarregouPrevia = false;
    bool FExcluiPosteriores = true;
    // The employee's admission data as ExitCODCOL read them.
    TDateTime FDataAdmissao, FDataNascimento, FDataFimPrazo1, FDataFimPrazo2;
    bool FTemIniPerAquis = false;
    int FSexo = 0;

    // Internal dialogs: in the service mode they raise the automatic-process exception.
    int InternalDlgInfOk(const std::string& prMessage, int prHlp, bool prAbortarEmServico);
    int InternalMessageDlgQEV(const std::string& prMensagem, TMsgDlgType prTipo, const TMsgDlgButtons& prBotoes,
                              int prBotaoDefault, bool prAbortarEmServico);
    std::string GetNomeColaborador();
    bool fEstaEditando(TDAOFactory* prDAO);
    bool fAlterouDataRescisao();
    bool UltimosMesesOk();

private:
    // The event log of the save (logInsert/logUpdate) or the deletion (logDelete), in its transaction.
    void GravaLogRescisao(int prTipoAcao);
    friend struct TManutencaoRescisaoInterno;

    TComponent* FOwner;
    int FCodEmp = 0, FCodCol = 0, FReferencia = 0;
    TTipoRescisaoCalculo FTipoRescisao;
    TSaldoRescisorio* FSaldoResc = nullptr;
    TConsultaFolhasMGR* FDAOConsFolhas = nullptr;
    TPrepRescMGR* FPrepRescDAO = nullptr;
    TRH_COLCONMGR* FRHColCon = nullptr;
    TEmpCalc* FDAOEmp = nullptr;
    TSitColMGR* FSituacaoDAO = nullptr;
    TSQLMGR* FRHColVinc = nullptr;        // the union link of the notification month
    TSQLMGR* FMandCipaDAO = nullptr;      // CIPA mandates, opened with the controller's statement
    TPrepEstabMGR* FPrepEstabDAO = nullptr;
    TTransColMGR* FDAOTransCol = nullptr;
    TTransColMGR* FDAOAdmPorTransCol = nullptr;
    TRescisaoMGR* FDAORescCad = nullptr;
    TRescisaoMGR* FDAORescCons = nullptr;
    TRescisaoMGR* FDAORescPrevia = nullptr;
    TEstabilidadeMGR* FDAOEstabilidades = nullptr;
    bool FCalcGeral;
    TLogEvent* FLogEvent = nullptr;
    std::unique_ptr<TStringList> FTextoLog;
    std::unique_ptr<IUploadKalvoSocial> FClassKalvoSocial;
    std::unique_ptr<IUploadKalvoSocial> FClassKalvoSocialE;
    TDateTime FDataRescisaoAnterior;
    int FChaveProcAutoThread = 0;
    std::unique_ptr<TParManutencaoRescisao> FCamposRescisao;
    TInconsistencias_QEV* FInconsistencia = nullptr;
    TSQLMGR* FSqlAux = nullptr;
    Currency FFGTSAd13MesAnt, FFGTSAd13Mes;
    // Statements of the save being built, run as one script.
    std::vector<std::string> FScriptGrava;
    std::vector<std::string> FScriptGravado;
    // What follows a committed save.
    struct TTarefaPendente {
        int Obrigacao = 0, Imposto = 0;
        TDateTime Fato, Evento, Vencimento, Pagamento;
    };
    std::vector<TTarefaPendente> FTarefasPendentes;
    bool FGeraExclusaoESocial = false;
    std::vector<std::string> FLogMVAUT;
    std::set<std::pair<int, int>> FCadeiaTransferencia;   // contracts already visited by GetDiasEstabRedSusp
};

}  // namespace ondrel
