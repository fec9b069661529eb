#pragma once
// Drives the eSocial portal for domestic employers in the host's embedded browser: signs in as the
// employer, switches the access profile, and either registers (admits) the employer's domestic
// employees page by page or sends the competence's payroll (clears what the portal holds, types
// the calculated pay items, enters terminations, closes the payroll and downloads the guides,
// receipts and termination documents). It reacts to the browser's page loads, console lines and
// downloads and to its own timers, all on the host's main thread; page scripts answer through
// coded console lines ("{QEV}{code}"). Runs until it calls the host's next-employer callback.
#include <memory>
#include <string>
#include <vector>

#include "esocial/uClassesSPEDSocialWeb.h"
#include "esocial/uNavegadorEmbutido.h"
#include "framework/Classes.h"

namespace ondrel {

class TTimer;

// Addresses of the portal (the hosts whose pages may speak to the controller).
extern const char* const kURLLoginESocial;     // sign-in page
extern const char* const kURLPortalESocial;    // portal root, ending in "/portal/"
extern const char* const kHostSSOGov;          // government single sign-on host
// True when the address belongs to the portal, its sign-in page or the single sign-on.
bool IsHostPortalESocial(const std::string& prUrl);
// A text as a JavaScript string literal (quotes and control characters escaped).
std::string JSString(const std::string& prTexto);

enum TPaginaAtual { tpNada, tpLogin, tpGovBR, tpMainCAV, tpGridDCTFWeb, tpDCTFWebView };

class TDadosProcesso {
public:
    bool wUltRemuAdicionada = false, wFolhaAberta = false, wChamaDownload = false;
    bool wExcluirRescisoes = false, wVerificarRescisao = false, wLogou = false;
    int wLinhasGrid = 0, wIndColab = 0, wLinhaAtual = 0;
    int wEtapaProcesso = 0, wEtapaVerifica = 0, wEtapaTentativas = 0, wEtapaAnterior = 0, wEtapaErro = 0;
    int wprogttCol = 0, wComp = 0;
    std::string wDownloadAtu, wDiretorioTEMP, wURLVerifica, wNomeDownAnterior, wNomeDownAtual;
};

class TDadosColaboradorFolha {
public:
    bool wCPFValido = false;
    std::string wCPFColab, wCPFSocial, wNomeColab, wURLComp, wIdColabAtual;
};

class TDadosCadastro {
public:
    std::string wTipoHorario;   // "HorarioAdicionado" or "DiaNaoTrabalhado"
    int wIndListaDias = 0;
    bool WContinua = false;
};

// Weekdays of a schedule with the same start and end of the day (not owned).
class THorarioIgual {
public:
    void Add(TDiaSPEDSocial* d) { FDias.push_back(d); }
    TDiaSPEDSocial* Get(int i) const { return FDias.at(size_t(i)); }
    int Count() const { return int(FDias.size()); }
    void Clear() { FDias.clear(); }

private:
    std::vector<TDiaSPEDSocial*> FDias;
};
class TListaHorariosIguais {
public:
    THorarioIgual* Add() { FGrupos.push_back(std::make_unique<THorarioIgual>()); return FGrupos.back().get(); }
    THorarioIgual* Get(int i) const { return FGrupos.at(size_t(i)).get(); }
    int Count() const { return int(FGrupos.size()); }
    void Clear() { FGrupos.clear(); }

private:
    std::vector<std::unique_ptr<THorarioIgual>> FGrupos;
};

// Groups Monday to Sunday of the employee's schedule by equal start and end of the day (breaks are
// not compared) and numbers the days Monday 0 ... Sunday 6.
void FCarregaHorariosIguais(TColaboradorSPEDSocial& prColab, TListaHorariosIguais& prLista);

class TControlaChromiumeSocial : public TComponent {
public:
    // Registration process.
    TControlaChromiumeSocial(TComponent* AOwner, IChromium* AChromium, TEmpresaSPEDSocial* prEmpresa,
                             TInconsEmpresaSPEDSocial prOnInconsEmp, TInconsColSpedSocial prOnInconsCol,
                             TInconsDepSPEDSocial prInconsDep, TOnUpdateStatus prOnUpdateStatus,
                             TOnTrocaEmpresa prOnTrocaEmpresa, int prPersonalizacao,
                             TListaEmpRetornoSPEDSocial* prListaRet);
    // Payroll process.
    TControlaChromiumeSocial(TComponent* AOwner, IChromium* AChromium, TEmpresaSPEDSocial* prEmpresa,
                             TOnDownloadGuia prOnDownloadGuia, TOnDownloadRecibo prOnDownloadRecibo,
                             TOnDownloadTermoResc prOnDownloadTermoResc, TOnDownloadFGTSResc prOnDownloadFGTSResc,
                             TInconsEmpresaSPEDSocial prOnInconsEmp, TInconsCompetenciaSPEDSocial prOnInconsComp,
                             TInconsCalculoSPEDSocial prOnInconsCalculo, TOnUpdateStatus prOnUpdateStatus,
                             TOnTrocaEmpresa prOnTrocaEmpresa, int prPersonalizacao);
    ~TControlaChromiumeSocial() override;
    std::string ClassName() const override { return "TControlaChromiumeSocial"; }

    IChromium* FChromium();   // raises "Componente Chromium não encontrado." without one
    void PAtribuiEventosChromiumeSocial(IChromium* prChromium);
    void pLimpaEventosChromiumeSocial();

    // Browser handlers (installed by PAtribuiEventosChromiumeSocial).
    void ChromiumAfterCreated();
    void ChromiumBeforeClose();
    void ChromiumLoadEnd(ICefFrame* prFrame);
    void ChromiumConsoleMessage(const std::string& prMensagem, const std::string& prOrigem, int prLinha);
    void ChromiumBeforeDownload(const std::string& prNomeSugerido, std::string& prCaminho, bool& prMostrarDialogo);
    void ChromiumDownloadUpdated(const TDownloadItemCef& prItem);
    int ChromiumSelectClientCertificate(const std::vector<std::string>& prSubjects);

    // State, for the host's screens and for tests.
    const TDadosProcesso& Processo() const { return *FProcesso; }
    TCompetenciaSPEDSocial* CompetenciaAtual() const { return FEmpresa; }
    TColaboradorSPEDSocial* ColaboradorAtual() const { return FColab; }
    int IndexJornada() const { return FIndexJornada; }
    const std::string& CadOuFol() const { return FCadOuFol; }
    TTimer* Timer(const std::string& prNome) const;   // by field name, e.g. "ttLoadingFolhaAddVerbas"
    std::string PastaDownloadBase() const;            // program's TEMP folder

    // Steps (public so that a host can follow them; the flow calls them itself).
    void PVerificadorEtapas(int prProcesso, bool prTelaTravou, const std::string& prMsgErroeSocial);
    void PTrocaEmpresa();
    void PTrocaColaborador();
    void pVerificaErro();
    void pFolhas();
    void pRescisao();
    void pGerenciaDownload();
    void pCriaDiretorioTEMP(int prCodEmp, const std::string& prReferencia);
    void PFeedBack(const std::string& prDescFeedBack, int prProgresso, bool prComplemento, bool prVisible,
                   bool prDownload, bool prRestart);

private:
    void Inicia(IChromium* AChromium, TEmpresaSPEDSocial* prEmpresa, int prPersonalizacao);
    void PCriaTimers();
    TTimer* NovoTimer(const std::string& prNome, int prMs, void (TControlaChromiumeSocial::*prTick)(TTimer*));
    void PIniciaVariaveis(const std::string& prProcesso);
    void PDesativaTimers();
    std::string UrlAtual();
    void pExecuteJavaScript(ICefFrame* prFrame, const std::string& prScript, const std::string& prURLDestino = "");
    void Executa(const std::string& prScript);   // in FFrameTrabalho
    void ExecutaLista();                          // FJavaScriptSL's text in FFrameTrabalho
    void Linha(const std::string& prLinha);       // appends to FJavaScriptSL
    void Navega(const std::string& prUrl);
    void pEscondeTela();
    void pEfetuaLogin();
    bool pEtapasPerfil();
    void PAlterarPerfil();
    void pCadastros();
    void ProximaCompetenciaOuEmpresa();
    void TrataCodigo(int prCodigo);
    void TrataErroPortal(const std::string& prLinha);
    // The current employee as registered (status 2) in the company's result entry.
    void RegistraColaboradorRetorno(bool prComDependentes);

    // Registration scripts.
    void pScriptDadosIniciais();
    void pScriptIdentificacao();
    void pScriptEndereco();
    std::string ScriptRotinasEndereco();
    void pScriptDependente();
    void pScriptContrato();
    void pScriptLocalTrabalho();
    void pScriptJornada();

    // Payroll steps and scripts.
    void PAjustaCompetencia();
    std::string ChaveCompetencia() const;
    void pVerificaCPF();
    void PAdicionaVerbas(const std::vector<std::unique_ptr<TVerbaSPEDSocial>>& prVerbas, const std::string& prTipoVerba);
    void PDownloadURL(const std::string& prURL, const std::string& prNomeArq);
    TCalculoSPEDSocial* CalculoAtual() const;

    // Timer ticks.
    void OnTimerCaptcha(TTimer* t);
    void OnCadDependente(TTimer* t);
    void OnConcluiNovaJornada(TTimer* t);
    void OnBotaoContinuar(TTimer* t);
    void OnCadastroJornada(TTimer* t);
    void OnCadastroEndereco(TTimer* t);
    void OnProximaJornada(TTimer* t);
    void OnVerificaIncons(TTimer* t);
    void OnEncerraFolha(TTimer* t);
    void OnFolhaAddVerbas(TTimer* t);
    void OnFolhaProxColab(TTimer* t);
    void OnFechaFolha(TTimer* t);
    void OnAcessaRemuColab(TTimer* t);
    void OnTrocaEmpresaTimer(TTimer* t);
    void OnProcessoFolhaColab(TTimer* t);
    void OnChamaPFolhas(TTimer* t);
    void OnSalvaRemuneracao(TTimer* t);
    void OnAd13(TTimer* t);
    void OnVerificaFolhaAberta(TTimer* t);
    void OnRescDescAviso(TTimer* t);
    void OnRescVerbas(TTimer* t);
    void OnRescExclui(TTimer* t);

public:
    bool NotDoingDestroy = false;

private:
    ICefFrame* FFrameTrabalho = nullptr;
    IChromium* FComponentChromium = nullptr;
    std::string FCadOuFol;
    bool FCadastro = false;
    int FPesonalizacao = 0;
    bool FTrocouPerfil = false;
    bool FDeveMostrarTela = false;
    TEmpresaSPEDSocial* FEmp = nullptr;
    TCompetenciaSPEDSocial* FEmpresa = nullptr;
    TColaboradorSPEDSocial* FColab = nullptr;
    TListaEmpRetornoSPEDSocial* FListaRetorno = nullptr;
    int FIndexJornada = 0;
    int FCoutDep = 0;
    std::unique_ptr<TDadosCadastro> FDadosCad;
    std::unique_ptr<TListaHorariosIguais> FListaHorariosIguais;
    std::vector<std::string> FJavaScriptSL, FJavaScriptSLAux;
    std::unique_ptr<TDadosProcesso> FProcesso;
    std::unique_ptr<TDadosColaboradorFolha> FCol;
    std::vector<std::string> FColabsJaCalculados;
    TEventosChromium FEventosSalvos;
    bool FEventosInstalados = false;

    std::vector<std::pair<std::string, TTimer*>> FTimers;
    TTimer *ttTimerCaptcha = nullptr, *ttLoadingCadDependente = nullptr, *ttLoadingCadastroConcluiNovaJornada = nullptr,
           *ttBotaoContinuar = nullptr, *ttLoadingCadastroJornada = nullptr, *ttLoadingCadastroEndereco = nullptr,
           *ttLoadingProximaJornada = nullptr, *ttLoadingVerificaIncons = nullptr, *ttLoadingEncerraFolha = nullptr,
           *ttLoadingFolhaAddVerbas = nullptr, *ttLoadingFolhaProxColab = nullptr, *ttLoadingFechaFolha = nullptr,
           *ttLoadingAcessaRemuColab = nullptr, *ttLoadingTrocaEmpresa = nullptr,
           *ttLoadingProcessoFolhaColab = nullptr, *ttLoadingChamaPFolhas = nullptr,
           *ttLoadingSalvaRemuneracao = nullptr, *ttLoadingAd13 = nullptr, *ttLoadingVerificaFolhaAberta = nullptr,
           *ttLoadingRescDescAviso = nullptr, *ttLoadingRescVerbas = nullptr, *ttLoadingRescExclui = nullptr;

    TInconsEmpresaSPEDSocial FOnInconsEmp;
    TInconsColSpedSocial FOnInconsCol;
    TInconsDepSPEDSocial FOnInconsDep;
    TInconsCompetenciaSPEDSocial FOnInconsComp;
    TInconsCalculoSPEDSocial FOnInconsCalculo;
    TOnUpdateStatus FOnUpdateStatus;
    TOnTrocaEmpresa FOnTrocaEmpresa;
    TOnDownloadGuia FOnDownloadGuia;
    TOnDownloadRecibo FOnDownloadRecibo;
    TOnDownloadTermoResc FOnDownloadTermoResc;
    TOnDownloadFGTSResc FOnDownloadFGTSResc;
};

}  // namespace ondrel
