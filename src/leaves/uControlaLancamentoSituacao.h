#pragma once
// The controller behind the leave entry screen: the host hands it the screen's controls, the
// company, employee and month, and calls it to load a leave into the controls, from the exit and
// validation events of the fields, and to check, save and delete. It derives the stored code, the
// certificate and leave periods of a medical document, the situation start after the waiting
// days, day counts and the stability end; a save replaces the leave, its suspension pay item and
// the vacation it interrupts in one transaction, and only then uploads, logs and raises the
// vacation's eSocial events. The screen has two layouts: the basic one, where the user types the
// stored fields, and the split one (IsNovoLancamento), where they are derived from the document.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/Forms.h"
#include "framework/uComponentes_Padrao_QEV.h"

namespace ondrel {

class TEdit;
class TEdit_Codigo_Search;
class TEdit_Codigo_Padrao;
class TEdit_Date_Padrao_QEV;
class TEdit_String_Padrao;
class TCheckBox_Padrao_QEV;
class TComboBox_Padrao_QEV;
class TLabel_Padrao_QEV;
class TToolButton;
class TDataSource;
class TLogEvent;
class TSQLMGR;
class TPrepSitMGR;
class TSitColMGR;
class TKRH_EMP_TSITCOL_DECMGR;
class IFeriasLancamentoSituacao;
class IUploadKalvoSocial;

// The screen's controls, referenced and not owned.
class TParManutencaoSituacao : public TObject {
public:
    std::string ClassName() const override { return "TParManutencaoSituacao"; }
    // True when the fourteen controls every layout needs are there; otherwise names the missing
    // ones in an error dialog and answers false.
    bool SetouOsCampos();

    TEdit_Codigo_Search* CodSit = nullptr;
    TEdit_Codigo_Search* CodDoe = nullptr;
    TEdit_Codigo_Search* CodMed = nullptr;
    TEdit_Codigo_Search* CodSinTrab = nullptr;
    TEdit_Date_Padrao_QEV* DataIniSefip = nullptr;
    TEdit_Date_Padrao_QEV* DataIniSit = nullptr;
    TEdit_Codigo_Padrao* DiasSit = nullptr;
    TEdit_Date_Padrao_QEV* DataFimSit = nullptr;
    TEdit_Date_Padrao_QEV* DataPericiaSit = nullptr;
    TEdit_Date_Padrao_QEV* DataPartoSit = nullptr;
    TEdit_Date_Padrao_QEV* DataEstabilidade = nullptr;
    TEdit_String_Padrao* BeneficioSit = nullptr;
    TLabel_Padrao_QEV* LabelParto = nullptr;
    TLabel_Padrao_QEV* LabelEstabilidade = nullptr;
    TLabel_Padrao_QEV* LabelDataIniSit = nullptr;
    TLabel_Padrao_QEV* LabelDataPericiaSit = nullptr;
    TLabel_Padrao_QEV* LabelDiasSit = nullptr;
    TLabel_Padrao_QEV* LabelNBeneficioSit = nullptr;
    TLabel_Padrao_QEV* LabelInfOnusRemun = nullptr;
    TToolButton* Ok = nullptr;
    TComboBox_Padrao_QEV* TipoAcidente = nullptr;
    TEdit_String_Padrao* Observacao = nullptr;
    TComboBox_Padrao_QEV* InfOnusRemun = nullptr;
    TEdit_Codigo_Padrao* DiasAtestado = nullptr;
    TEdit_Codigo_Search* CodSitAux = nullptr;
    TEdit_Date_Padrao_QEV* DataIniAtestadoAux = nullptr;
    TEdit_Codigo_Padrao* DiasAtestadoAux = nullptr;
    TEdit_Date_Padrao_QEV* DataFimAtestadoAux = nullptr;
    TEdit_Date_Padrao_QEV* DataIniAfastamentoAux = nullptr;
    TEdit_Codigo_Padrao* DiasAfastAux = nullptr;
    TEdit_Date_Padrao_QEV* DataFimAfastamentoAux = nullptr;
    TEdit_Codigo_Padrao* DiasDocumento = nullptr;
    TCheckBox_Padrao_QEV* BenefDeferido = nullptr;
    TCheckBox_Padrao_QEV* AfastDecorrente = nullptr;
    TDBGrid_Padrao_QEV* GridAfastDecorrente = nullptr;
    int CodEvtInicio = 0;
    int CodEvtFim = 0;
    TCheckBox_Padrao_QEV* Covid19 = nullptr;
    bool ExisteSit = false;
    // The control that holds the certificate start (enabled while waiting days remain); none:
    // the certificate start edit itself.
    TControl* PainelAtestado = nullptr;
};

class TManutencaoSituacao : public TComponent {
public:
    explicit TManutencaoSituacao(TComponent* prOwner);
    ~TManutencaoSituacao() override;
    std::string ClassName() const override { return "TManutencaoSituacao"; }

    // ---- controls and data
    void SetCampos(TEdit_Codigo_Search* prCodSit, TEdit_Codigo_Search* prCodDoe, TEdit_Codigo_Search* prCodMed,
                   TEdit_Codigo_Search* prCodSintrab, TEdit_Date_Padrao_QEV* prDataIniSefip,
                   TEdit_Date_Padrao_QEV* prDataIniSit, TEdit_Codigo_Padrao* prDiasSit,
                   TEdit_Date_Padrao_QEV* prDataFimSit, TEdit_Date_Padrao_QEV* prDataPericiaSit,
                   TEdit_Date_Padrao_QEV* prDataPartoSit, TEdit_Date_Padrao_QEV* prDataEstabilidade,
                   TEdit_String_Padrao* prBeneficioSit, TLabel_Padrao_QEV* prLabelParto,
                   TLabel_Padrao_QEV* prLabelEstabilidade, TLabel_Padrao_QEV* prLabelDataIniSit,
                   TLabel_Padrao_QEV* prLabelDataPericiaSit, TLabel_Padrao_QEV* prLabelDiasSit,
                   TLabel_Padrao_QEV* prLabelNBeneficioSit, TLabel_Padrao_QEV* prLabelInfOnusRemun, TToolButton* prOk,
                   TComboBox_Padrao_QEV* prTipoAcidente, TEdit_String_Padrao* prObservacao,
                   TComboBox_Padrao_QEV* prInfOnusRemun, TEdit_Codigo_Padrao* prDiasAtestado,
                   TCheckBox_Padrao_QEV* prCovid19);
    void SetNovosCampos(TEdit_Codigo_Search* prCodSitAux, TEdit_Date_Padrao_QEV* prDataIniAtestadoAux,
                        TEdit_Date_Padrao_QEV* prDataFimAtestadoAux, TEdit_Date_Padrao_QEV* prDataIniAfastamentoAux,
                        TEdit_Date_Padrao_QEV* prDataFimAfastamentoAux, TEdit_Codigo_Padrao* prDiasDocumento,
                        TEdit_Codigo_Padrao* prDiasAtestadoAux, TEdit_Codigo_Padrao* prDiasAfastAux,
                        TCheckBox_Padrao_QEV* prBenefDeferido, TCheckBox_Padrao_QEV* prAfastDecorrente,
                        TDBGrid_Padrao_QEV* prGridAfastDecorrente);
    void SetDados(int prEmpresa, int prColaborador, int prReferencia);
    TParManutencaoSituacao* GetCampos() { return FCamposSituacao.get(); }

    // ---- loading and clearing
    void Clear();
    bool CarregaSituacao(bool prCarregaPelaData);
    bool IsNovoLancamento() const;
    bool ExisteSit() const;
    int GetCodEvtInicio() const;
    int GetCodEvtFim() const;

    // ---- field events (the guarded ones do nothing after Esc, Shift+Tab or an invalid code)
    // The handlers the host assigned to the code edit, which the auxiliary code edit borrows.
    std::function<void(TComponent* prSender)> FOnExitCodSit;
    std::function<void(TComponent* prSender, bool& prInconsistente)> FOnValidarCodSit;
    void CodSitExit();
    void CodSitAuxExit();
    bool CodSitAuxValidar();
    void CodDoeExit();
    void DataIniSefipExit();
    void DataIniSitExit();
    void DataFimSitExit();
    void DiasSitExit();
    void DiasAtestadoExit();
    void DataFimSitExitAux();
    void DiasDocumentoExit();
    void DataIniAtestadoAuxExit();
    void DiasAtestadoAuxExit();
    void DataFimAtestadoAuxExit();
    void DataIniAfastAuxExit();
    void DiasAfastAuxExit();
    void DataFimAfastAuxExit();
    void AfastDecorrenteChange();
    void FormActivate();

    // ---- field rules
    void UpdateCodSitInterno();
    void UpdateDatasInternas();
    void UpdateDiasAtestado(bool prCarregando);
    void UpdateDiasAfastamento();
    void UpdateDataIniSit();
    void pSetaDataEstabilidade();
    void UpdateAfastDecorrente();
    bool ValidaData(TEdit_Date_Padrao_QEV* prData);

    // ---- checks, saving and deleting
    bool EstaTudoOk(bool prApenasDataInicial, int prCodSusp);
    bool CodSitValidar();
    bool DataIniSefipValidar();
    bool ValidaBloqueio(bool prMsg);
    bool BenefDeferidoValidar();
    void BenefDeferidoClick();
    void VerificaSeEstaLancandoNovaSituacao();
    // The previous version of the leave, its suspension pay item of this start and the vacation it
    // interrupted are replaced together with the new version, or nothing changes; the uploads, the
    // log and the vacation's eSocial events follow only that commit.
    void Grava();
    void GravaDecorrencia();
    void GravaInterrupcaoFer();
    bool EstaEmFerias();
    void Exclui();
    void ExcluiInterrupcaoFer();
    bool TemVerbaSuspensao();
    bool ValidaCID(int prCID);
    bool ValidaTransSit(TEdit_Date_Padrao_QEV* prData);
    // The statements of the last save or delete, as they were run together.
    const std::vector<std::string>& GetScriptGravado() const { return FScriptGravado; }
    // Test hook: a statement appended to the next save's or delete's script (to force a failure
    // after the deletion of the old version); empty: none.
    std::string FScriptFalhaTeste;

    // The settings of the current code, as last loaded (group, waiting days, eSocial reason).
    TPrepSitMGR* PrepSitDAO() const { return FPrepSitDAO; }

private:
    friend struct TManutencaoSituacaoInterno;

    // The code edit's value as a whole number; 0 when empty or not a number.
    int CodigoSit() const;
    // Runs the statements as one transaction; false (with the database's text in prErro) when
    // nothing went in.
    bool ExecutaScript(const std::vector<std::string>& prScript, std::string& prErro);
    // The script and what prJunto writes in one transaction (raises, with nothing kept, when any
    // of it fails); the vacation's follow-ups after the commit.
    void GravaJunto(const std::vector<std::string>& prScript, const std::function<void()>& prJunto);
    void MontaExclusao(std::vector<std::string>& prScript, int prCodSit, TDateTime prIni);
    void GravaLog(int prTipoAcao);
    std::string FiltroUpload(int prCodSit, bool prExclusao) const;
    int GrupoDoCodigo(int prCodSit);

    TComponent* FOwner;
    int FCodEmp = 0, FCodCol = 0, FCodDoe = 0, FReferencia = 0;
    std::unique_ptr<TParManutencaoSituacao> FCamposSituacao;
    TPrepSitMGR* FPrepSitDAO;
    TPrepSitMGR* FPrepSitCovid;
    TSitColMGR* FSitColDAO;
    TSitColMGR* FSitColConsDAO;
    TKRH_EMP_TSITCOL_DECMGR* FSitColDecDAO;
    TKRH_EMP_TSITCOL_DECMGR* FSitColDecConsDAO;
    TDataSource* FSitColDecConsDS;
    TSQLMGR* FColConDAO;
    std::unique_ptr<IFeriasLancamentoSituacao> FFeriasDAO;
    bool FNovaDataSit = false;
    TLogEvent* FLogEvent;
    std::unique_ptr<TStringList> FTextoLog;
    std::unique_ptr<IUploadKalvoSocial> FClassKalvoSocial;
    int FDiasAtestadoDec = 0;
    std::string FChaveDatasCarencia;
    std::vector<std::string> FScriptGravado;
};

}  // namespace ondrel
