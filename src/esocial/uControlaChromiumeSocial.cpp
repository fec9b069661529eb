/*
 * Drives the eSocial portal for domestic employers in an embedded Chromium by injecting JavaScript
 * and reading the answers back from the page's console. The constructor used selects the job:
 * employee registration, or payroll with its downloads. Each loaded page becomes the working
 * frame, goes through the login step and then starts the stage logic. Scripts print {QEV}
 * messages, ChromiumConsoleMessage turns them into stage numbers in FProcesso, and
 * PVerificadorEtapas records a move or retries a stuck stage. Timers leave pages time to settle,
 * and PTrocaEmpresa moves on to the next competence or employer.
 */
#include "esocial/uControlaChromiumeSocial.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/SysUtils.h"
#include "framework/uApplicationUtil.h"
#include "framework/uRelogio.h"
#include "framework/uString_QEV.h"

namespace fs = std::filesystem;

namespace ondrel {

const char* const kURLLoginESocial = "https://login.esocial.gov.br/login.aspx";
const char* const kURLPortalESocial = "https://www.esocial.gov.br/portal/";
// A bare host, not a URL, because it is compared with what HostDe returns.
const char* const kHostSSOGov = "sso.acesso.gov.br";

namespace {

const char* const kMsgOscilacoes =
    "O site do eSocial Domésticas está apresentando oscilações na navegação, tente novamente mais tarde";

std::string HostDe(const std::string& prUrl) {
    std::string s = prUrl;
    if (auto p = s.find("://"); p != std::string::npos) s = s.substr(p + 3);
    else return "";
    s = s.substr(0, s.find_first_of("/?#"));
    if (auto a = s.rfind('@'); a != std::string::npos) s = s.substr(a + 1);
    s = s.substr(0, s.find(':'));
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool Contem(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

std::string SoDigitosCtl(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }

}  // namespace

// Accepts the eSocial domain, its subdomains and exactly the sign-on host. ChromiumConsoleMessage
// uses it to decide whose console lines count.
bool IsHostPortalESocial(const std::string& prUrl) {
    const std::string h = HostDe(prUrl);
    auto termina = [&](const std::string& d) {
        return h == d || (h.size() > d.size() && h.compare(h.size() - d.size() - 1, d.size() + 1, "." + d) == 0);
    };
    return termina("esocial.gov.br") || h == kHostSSOGov;
}

// Turns text into a JavaScript string literal by JSON escaping. The quotes are part of the result,
// so callers join it to a script without adding their own. Bytes that are not valid UTF-8 are
// replaced; with the library's default handler dump would throw.
std::string JSString(const std::string& prTexto) {
    std::string s = nlohmann::json(prTexto).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // JSON leaves the line and paragraph separators as they are; older script engines end a
    // literal at them.
    for (const auto& [sep, esc] : {std::pair<std::string, std::string>{"\xE2\x80\xA8", "\\u2028"},
                                   {"\xE2\x80\xA9", "\\u2029"}})
        for (size_t p = s.find(sep); p != std::string::npos; p = s.find(sep, p + esc.size())) s.replace(p, sep.size(), esc);
    return s;
}

// ------------------------------------------------------------------ construction

TControlaChromiumeSocial::TControlaChromiumeSocial(TComponent* AOwner, IChromium* AChromium,
                                                   TEmpresaSPEDSocial* prEmpresa,
                                                   TInconsEmpresaSPEDSocial prOnInconsEmp,
                                                   TInconsColSpedSocial prOnInconsCol,
                                                   TInconsDepSPEDSocial prInconsDep, TOnUpdateStatus prOnUpdateStatus,
                                                   TOnTrocaEmpresa prOnTrocaEmpresa, int prPersonalizacao,
                                                   TListaEmpRetornoSPEDSocial* prListaRet)
    : TComponent(AOwner) {
    // The process name and FCadastro must be set before Inicia, since PCriaTimers and
    // PIniciaVariaveis choose by them what to create.
    FCadOuFol = "ProcessoCadastroeSocial";
    FCadastro = true;
    FOnInconsEmp = std::move(prOnInconsEmp);
    FOnInconsCol = std::move(prOnInconsCol);
    FOnInconsDep = std::move(prInconsDep);
    FOnUpdateStatus = std::move(prOnUpdateStatus);
    FOnTrocaEmpresa = std::move(prOnTrocaEmpresa);
    FListaRetorno = prListaRet;
    Inicia(AChromium, prEmpresa, prPersonalizacao);
}

TControlaChromiumeSocial::TControlaChromiumeSocial(
    TComponent* AOwner, IChromium* AChromium, TEmpresaSPEDSocial* prEmpresa, TOnDownloadGuia prOnDownloadGuia,
    TOnDownloadRecibo prOnDownloadRecibo, TOnDownloadTermoResc prOnDownloadTermoResc,
    TOnDownloadFGTSResc prOnDownloadFGTSResc, TInconsEmpresaSPEDSocial prOnInconsEmp,
    TInconsCompetenciaSPEDSocial prOnInconsComp, TInconsCalculoSPEDSocial prOnInconsCalculo,
    TOnUpdateStatus prOnUpdateStatus, TOnTrocaEmpresa prOnTrocaEmpresa, int prPersonalizacao)
    : TComponent(AOwner) {
    FCadOuFol = "ProcessoFolhaPagamentoeSocial";
    FCadastro = false;
    FOnDownloadGuia = std::move(prOnDownloadGuia);
    FOnDownloadRecibo = std::move(prOnDownloadRecibo);
    FOnDownloadTermoResc = std::move(prOnDownloadTermoResc);
    FOnDownloadFGTSResc = std::move(prOnDownloadFGTSResc);
    FOnInconsEmp = std::move(prOnInconsEmp);
    FOnInconsComp = std::move(prOnInconsComp);
    FOnInconsCalculo = std::move(prOnInconsCalculo);
    FOnUpdateStatus = std::move(prOnUpdateStatus);
    FOnTrocaEmpresa = std::move(prOnTrocaEmpresa);
    Inicia(AChromium, prEmpresa, prPersonalizacao);
}

// The order matters: the browser handlers use the timers and FProcesso, so they are installed
// last, once both exist. PIniciaVariaveis reads prEmpresa at once, so it must not be null; a null
// AChromium makes FChromium raise.
void TControlaChromiumeSocial::Inicia(IChromium* AChromium, TEmpresaSPEDSocial* prEmpresa, int prPersonalizacao) {
    FComponentChromium = AChromium;
    FEmp = prEmpresa;
    FPesonalizacao = prPersonalizacao;
    PCriaTimers();
    PIniciaVariaveis(FCadOuFol);
    PAtribuiEventosChromiumeSocial(FChromium());
}

// The flag falls first, so that a timer tick or browser event still arriving returns at once. The
// browser then gets its former handlers back, because the installed ones hold a pointer to this
// object.
TControlaChromiumeSocial::~TControlaChromiumeSocial() {
    NotDoingDestroy = false;
    PDesativaTimers();
    pLimpaEventosChromiumeSocial();
}

IChromium* TControlaChromiumeSocial::FChromium() {
    if (!FComponentChromium) throw Exception("Componente Chromium não encontrado.");
    return FComponentChromium;
}

// Replaces the browser's handlers after keeping a copy of them for pLimpaEventosChromiumeSocial.
// Only at the end does NotDoingDestroy become true, the condition on which the handlers and timer
// ticks act.
void TControlaChromiumeSocial::PAtribuiEventosChromiumeSocial(IChromium* prChromium) {
    FEventosSalvos = prChromium->Eventos;
    FEventosInstalados = true;
    auto& ev = prChromium->Eventos;
    ev.OnAfterCreated = [this] { ChromiumAfterCreated(); };
    // An empty handler, so that the one saved from before does not run while this object is in
    // charge.
    ev.OnLoadingStateChange = [](bool) {};
    ev.OnBeforeClose = [this] { ChromiumBeforeClose(); };
    ev.OnLoadEnd = [this](ICefFrame* f) { ChromiumLoadEnd(f); };
    ev.OnConsoleMessage = [this](const std::string& m, const std::string& s, int l) { ChromiumConsoleMessage(m, s, l); };
    ev.OnBeforeDownload = [this](const std::string& n, std::string& c, bool& d) { ChromiumBeforeDownload(n, c, d); };
    ev.OnDownloadUpdated = [this](const TDownloadItemCef& i) { ChromiumDownloadUpdated(i); };
    ev.OnSelectClientCertificate = [this](const std::vector<std::string>& s) {
        return ChromiumSelectClientCertificate(s);
    };
    NotDoingDestroy = true;
}

void TControlaChromiumeSocial::pLimpaEventosChromiumeSocial() {
    if (!FEventosInstalados || !FComponentChromium) return;
    FComponentChromium->Eventos = FEventosSalvos;
    FEventosInstalados = false;
}

// Creates a stopped timer and lists it under its name, which is how Timer and PDesativaTimers
// reach it. Every tick goes through a lambda that tests NotDoingDestroy, so the handlers
// themselves need not.
TTimer* TControlaChromiumeSocial::NovoTimer(const std::string& prNome, int prMs,
                                            void (TControlaChromiumeSocial::*prTick)(TTimer*)) {
    auto* t = new TTimer(this);
    t->Name = prNome;
    t->SetInterval(prMs);
    t->SetEnabled(false);
    t->OnTimer = [this, prTick](TTimer* x) {
        if (NotDoingDestroy) (this->*prTick)(x);
    };
    FTimers.emplace_back(prNome, t);
    return t;
}

// Creates the two shared timers and then only those of the chosen job. Code that both jobs can
// reach must therefore test a job's timer pointer before using it, as TrataCodigo does. The
// intervals are in milliseconds.
void TControlaChromiumeSocial::PCriaTimers() {
    using C = TControlaChromiumeSocial;
    ttTimerCaptcha = NovoTimer("ttTimerCaptcha", 10000, &C::OnTimerCaptcha);
    ttLoadingVerificaIncons = NovoTimer("ttLoadingVerificaIncons", 18000, &C::OnVerificaIncons);
    if (FCadastro) {
        ttLoadingCadDependente = NovoTimer("ttLoadingCadDependente", 2000, &C::OnCadDependente);
        ttLoadingCadastroConcluiNovaJornada =
            NovoTimer("ttLoadingCadastroConcluiNovaJornada", 10000, &C::OnConcluiNovaJornada);
        ttBotaoContinuar = NovoTimer("ttBotaoContinuar", 5000, &C::OnBotaoContinuar);
        ttLoadingCadastroJornada = NovoTimer("ttLoadingCadastroJornada", 6000, &C::OnCadastroJornada);
        ttLoadingCadastroEndereco = NovoTimer("ttLoadingCadastroEndereco", 5000, &C::OnCadastroEndereco);
        ttLoadingProximaJornada = NovoTimer("ttLoadingProximaJornada", 5000, &C::OnProximaJornada);
    } else {
        ttLoadingEncerraFolha = NovoTimer("ttLoadingEncerraFolha", 4000, &C::OnEncerraFolha);
        ttLoadingFolhaAddVerbas = NovoTimer("ttLoadingFolhaAddVerbas", 1800, &C::OnFolhaAddVerbas);
        ttLoadingFolhaProxColab = NovoTimer("ttLoadingFolhaProxColab", 1000, &C::OnFolhaProxColab);
        ttLoadingFechaFolha = NovoTimer("ttLoadingFechaFolha", 1000, &C::OnFechaFolha);
        ttLoadingAcessaRemuColab = NovoTimer("ttLoadingAcessaRemuColab", 2500, &C::OnAcessaRemuColab);
        ttLoadingTrocaEmpresa = NovoTimer("ttLoadingTrocaEmpresa", 2000, &C::OnTrocaEmpresaTimer);
        ttLoadingProcessoFolhaColab = NovoTimer("ttLoadingProcessoFolhaColab", 500, &C::OnProcessoFolhaColab);
        ttLoadingChamaPFolhas = NovoTimer("ttLoadingChamaPFolhas", 1000, &C::OnChamaPFolhas);
        ttLoadingSalvaRemuneracao = NovoTimer("ttLoadingSalvaRemuneracao", 1000, &C::OnSalvaRemuneracao);
        ttLoadingAd13 = NovoTimer("ttLoadingAd13", 3000, &C::OnAd13);
        ttLoadingVerificaFolhaAberta = NovoTimer("ttLoadingVerificaFolhaAberta", 1500, &C::OnVerificaFolhaAberta);
        ttLoadingRescDescAviso = NovoTimer("ttLoadingRescDescAviso", 1500, &C::OnRescDescAviso);
        ttLoadingRescVerbas = NovoTimer("ttLoadingRescVerbas", 1500, &C::OnRescVerbas);
        ttLoadingRescExclui = NovoTimer("ttLoadingRescExclui", 2200, &C::OnRescExclui);
    }
}

// Gives null for a name that was not created, such as a payroll timer during registration.
TTimer* TControlaChromiumeSocial::Timer(const std::string& prNome) const {
    for (const auto& [n, t] : FTimers)
        if (n == prNome) return t;
    return nullptr;
}

void TControlaChromiumeSocial::PDesativaTimers() {
    for (auto& [n, t] : FTimers) t->SetEnabled(false);
}

// Starts a round with fresh state. FProcesso and FCol are replaced by new objects, so a reference
// taken from them before this call must not be used after it; this also holds for callers of
// PTrocaEmpresa.
void TControlaChromiumeSocial::PIniciaVariaveis(const std::string& prProcesso) {
    FJavaScriptSL.clear();
    FProcesso = std::make_unique<TDadosProcesso>();
    FCol = std::make_unique<TDadosColaboradorFolha>();
    if (prProcesso == "ProcessoFolhaPagamentoeSocial") {
        FColabsJaCalculados.clear();
        FEmpresa = nullptr;
        // The second competence is worked on while there is one, otherwise the first. As
        // PTrocaEmpresa erases index 1 after each round, a list A, B, C is processed as B, C, A.
        if (FEmp->FCompetencias.size() >= 2) FEmpresa = FEmp->FCompetencias[1].get();
        else if (!FEmp->FCompetencias.empty()) FEmpresa = FEmp->FCompetencias[0].get();
        FProcesso->wLinhaAtual = 0;
        FProcesso->wExcluirRescisoes = true;
    } else {
        FColab = FEmp->FColaboradores.empty() ? nullptr : FEmp->FColaboradores[0].get();
        FJavaScriptSLAux.clear();
        FDadosCad = std::make_unique<TDadosCadastro>();
        FListaHorariosIguais = std::make_unique<TListaHorariosIguais>();
    }
}

// ------------------------------------------------------------------ scripts and pages

std::string TControlaChromiumeSocial::UrlAtual() { return FFrameTrabalho ? FFrameTrabalho->Url() : std::string(); }

// A null frame is ignored, so a script sent before the first page has loaded is dropped without an
// error.
void TControlaChromiumeSocial::pExecuteJavaScript(ICefFrame* prFrame, const std::string& prScript,
                                                  const std::string& prURLDestino) {
    if (!prFrame) return;
    prFrame->ExecuteJavaScript(prScript, prURLDestino.empty() ? prFrame->Url() : prURLDestino, 0);
}

void TControlaChromiumeSocial::Executa(const std::string& prScript) { pExecuteJavaScript(FFrameTrabalho, prScript); }

void TControlaChromiumeSocial::Linha(const std::string& prLinha) { FJavaScriptSL.push_back(prLinha); }

// Joins the collected lines into one script. The list is emptied before sending, so that the next
// script does not start with these lines.
void TControlaChromiumeSocial::ExecutaLista() {
    std::string texto;
    for (size_t i = 0; i < FJavaScriptSL.size(); ++i) texto += (i ? "\n" : "") + FJavaScriptSL[i];
    FJavaScriptSL.clear();
    Executa(texto);
}

// Navigates from inside the page, so it needs a working frame and does nothing without one.
void TControlaChromiumeSocial::Navega(const std::string& prUrl) {
    Executa("window.location.assign(" + JSString(prUrl) + ");");
}

// Moves the browser window far above the visible area while its page keeps running; OnTimerCaptcha
// can bring it back. Customizations 80000 to 89999 leave the window where it is.
void TControlaChromiumeSocial::pEscondeTela() {
    if (FPesonalizacao >= 80000 && FPesonalizacao <= 89999) return;
    IChromium* c = FChromium();
    if (c->TemForm()) c->SetFormTop(-5000);
}

// ------------------------------------------------------------------ browser handlers

void TControlaChromiumeSocial::ChromiumAfterCreated() {
    if (!NotDoingDestroy) return;
    // The first page can only be requested once the browser exists; from here on ChromiumLoadEnd
    // carries the process.
    FChromium()->LoadURL(kURLLoginESocial);
}

// A browser closed while this object is still alive ends the current round, just as a finished one
// does.
void TControlaChromiumeSocial::ChromiumBeforeClose() {
    if (NotDoingDestroy) PTrocaEmpresa();
}

// Runs after each page load. The loaded frame becomes the target of all later scripts, and a null
// frame stops here. Registration goes on at once, a payroll termination goes to pRescisao, and
// other payroll work waits for ttLoadingChamaPFolhas. FCadastro is tested first because that timer
// exists only in payroll.
void TControlaChromiumeSocial::ChromiumLoadEnd(ICefFrame* prFrame) {
    if (!NotDoingDestroy) return;
    FFrameTrabalho = prFrame;
    if (!prFrame) return;
    pEfetuaLogin();
    if (FCadastro) pCadastros();
    else if (FProcesso->wVerificarRescisao) pRescisao();
    else ttLoadingChamaPFolhas->SetEnabled(true);
}

// Runs on every load until wLogou is set and acts on two pages only. On the sign-on host it asks
// for the certificate or fills in the account; on the portal's login page it clicks the button
// there. Any other page passes through untouched.
void TControlaChromiumeSocial::pEfetuaLogin() {
    if (FProcesso->wLogou) return;
    const std::string url = UrlAtual();
    const std::string host = HostDe(url);
    if (host == kHostSSOGov) {
        if (FEmp->FCertificadoDigital) {
            PFeedBack("Efetuando Login com certificado digital", 0, false, true, false, false);
            // The button is looked for after five seconds, and its absence is tolerated. When the
            // browser then asks which certificate to use, ChromiumSelectClientCertificate answers.
            Executa("setTimeout(function(){var c=document.getElementById('cert-digital');"
                    "if(c){var b=c.getElementsByTagName('button');if(b.length>0)b[0].click();}},5000);");
        } else {
            PFeedBack("Efetuando Login com " + FEmp->FNomeContaAcesso, 0, false, true, false, false);
            // Goes in front of both scripts below. If the page already shows an error, it prints
            // 5000 for ERL0002100 or 5001 for any other, and the return keeps the same credentials
            // from being submitted again. The return is valid only inside the function that wraps
            // each script.
            const std::string testeErro =
                "var e=document.getElementsByClassName('erro');"
                "if(e.length>0){if(e[0].innerText.indexOf('ERL0002100')>=0){console.log('{QEV}{5000}');}"
                "else{console.log('{QEV}{5001}');}return;}";
            // Account and password go as two separate scripts. A missing element raises an error
            // that ends its own script, so on a page without accountId the password script still
            // runs. In one joined script the first missing field would block the second.
            Executa("(function(){" + testeErro + "document.getElementById('accountId').value=" +
                    JSString(FEmp->FCodigoAcesso) +
                    ";document.getElementById('login-button-panel').children[0].click();"
                    "console.log('{QEV}{1010}');})();");
            Executa("(function(){" + testeErro + "document.getElementById('password').value=" +
                    JSString(FEmp->FSenhaAcesso) + ";document.getElementById('submit-button').click();})();");
        }
        FDeveMostrarTela = true;
        ttTimerCaptcha->SetEnabled(true);
    } else if (Contem(url, "login.aspx") && Contem(host, "esocial.gov.br")) {
        Executa("document.getElementsByClassName('login-acoes')[0].getElementsByTagName('button')[0].click();");
    }
}

// Fires once, ten seconds after a login step. If the sign-on page is still there, the window is
// moved into view so that the user can act on it. The flag falls in either case, so only another
// login step can raise the window again.
void TControlaChromiumeSocial::OnTimerCaptcha(TTimer* t) {
    t->SetEnabled(false);
    IChromium* c = FChromium();
    if (HostDe(UrlAtual()) == kHostSSOGov && c->TemForm() && FDeveMostrarTela) c->SetFormTop(184);
    FDeveMostrarTela = false;
}

// Handles the pages between login and the actual work. True means that the current page was one of
// them and has been dealt with; false leaves the page to the caller.
bool TControlaChromiumeSocial::pEtapasPerfil() {
    const std::string url = UrlAtual();
    if (Contem(url, "/portal/Home/Inicial?tipoEmpregador=EMPREGADOR_GERAL")) {
        Executa("document.getElementById('alterar-perfil').click();");
        // This page comes after the sign-on, so a window raised by OnTimerCaptcha can leave the
        // view again.
        pEscondeTela();
        return true;
    }
    const bool procurador = FEmp->FPerfilAcesso == "tpacProcurador";
    const bool paginaPerfil = Contem(url, "/portal/Home/Index?trocarPerfil=true");
    const bool paginaPortal = Contem(url, "/portal/") && IsHostPortalESocial(url) && !Contem(url, "login.aspx");
    // On the profile page, registration makes the switch every time and payroll only once. An
    // attorney who has not switched yet does so from any portal page except the login. Setting
    // FTrocouPerfil keeps later portal pages from starting the switch over.
    if ((paginaPerfil && (FCadastro || !FTrocouPerfil)) || (procurador && !FTrocouPerfil && paginaPortal)) {
        FTrocouPerfil = true;
        PAlterarPerfil();
        // The attorney script clicks after three seconds and again one second later. The pause
        // lets both happen before the page is searched for an error.
        Relogio().Dorme(8000);
        pVerificaErro();
        return true;
    }
    // An exact comparison: only the portal's bare entry address matches, not the pages below it.
    if (url == kURLPortalESocial) {
        Executa("document.getElementsByClassName('icone-modulo-simplificado')[0].click();");
        return true;
    }
    return false;
}

// Does nothing for any profile but the attorney's. For that one it selects the profile, enters
// FCPF, clicks the check after three seconds and chooses the domestic module one second after
// that. The clicks are nested so that the second cannot come before the first.
void TControlaChromiumeSocial::PAlterarPerfil() {
    if (FEmp->FPerfilAcesso != "tpacProcurador") return;
    Executa("document.getElementById('perfilAcesso').value='PROCURADOR_PF';"
            "document.getElementsByClassName('col-md-8 col-md-offset-2')[0].children[1].children[1].className="
            "'row camposProcuracaoPF';"
            "document.getElementById('procuradorCpf').value=" +
            JSString(FEmp->FCPF) +
            ";setTimeout(function(){document.getElementById('btn-verificar-procuracao-cpf').click();"
            "setTimeout(function(){document.getElementById('domestico').click();},1000);},3000);");
}

// ------------------------------------------------------------------ stages, watchdog, progress

void TControlaChromiumeSocial::PVerificadorEtapas(int prProcesso, bool prTelaTravou, const std::string& prMsgErroeSocial) {
    TDadosProcesso& p = *FProcesso;
    // With prTelaTravou false the call only records a move: going from 1055 to 1058 leaves 1055 in
    // wEtapaAnterior and 1058 in wEtapaProcesso. With true, prProcesso is not used and the current
    // stage is handled as stuck.
    if (!prTelaTravou) {
        p.wEtapaAnterior = p.wEtapaProcesso;
        p.wEtapaProcesso = prProcesso;
        return;
    }
    // A normal move does not reset this count, so stuck reports from different stages add up. The
    // first three retry; the fourth reports the portal's text, or the general message when there
    // is none, and gives up the round.
    p.wEtapaTentativas += 1;
    if (p.wEtapaTentativas > 3) {
        if (FOnInconsEmp) FOnInconsEmp(FEmp, prMsgErroeSocial.empty() ? kMsgOscilacoes : prMsgErroeSocial, 0);
        PTrocaEmpresa();
        return;
    }
    if (p.wEtapaVerifica == 2010 || p.wEtapaVerifica == 2030 || p.wEtapaVerifica == 2040) {
        PVerificadorEtapas(1070, false, "");
        Navega(FCol->wURLComp);
        pFolhas();
    }
    // Read through FProcesso again, not through p, because a step that ends the round replaces the
    // object p refers to.
    if (FProcesso->wEtapaProcesso == 3040) {
        pGerenciaDownload();
    } else {
        // Stepping back before the reload makes the stage logic, which ChromiumLoadEnd starts
        // again, repeat the step that got stuck.
        FProcesso->wEtapaProcesso = FProcesso->wEtapaAnterior;
        FChromium()->Reload();
    }
}

// Watchdog for a page that no longer moves. On a new address the first tick stores the address,
// the second the stage, and the third, with both unchanged, looks for an error. At 18 seconds a
// tick, a page thus has well over half a minute before it counts as stuck.
void TControlaChromiumeSocial::OnVerificaIncons(TTimer* t) {
    TDadosProcesso& p = *FProcesso;
    const std::string url = UrlAtual();
    if (url != p.wURLVerifica) {
        p.wURLVerifica = url;
        return;
    }
    if (p.wEtapaProcesso == p.wEtapaVerifica) {
        // Stopped before the call, because pVerificaErro switches the watchdog on again.
        t->SetEnabled(false);
        pVerificaErro();
    } else {
        p.wEtapaVerifica = p.wEtapaProcesso;
    }
}

// Looks in four places where the portal shows errors, a later one overriding an earlier one, and
// prints the text on a single line. Without any text it prints 5053 in registration, which makes
// TrataCodigo click Continue, or 5005 in payroll, which counts as a stuck screen. The result
// arrives later through ChromiumConsoleMessage, not on return.
void TControlaChromiumeSocial::pVerificaErro() {
    const std::string semErro = FCadastro ? "{QEV}{5053}" : "{QEV}{5005}";
    Executa("(function(){var t='';"
            "var a=document.getElementsByClassName('erro');if(a.length>0&&a[0].children.length>0)t=a[0].children[0].innerText;"
            "var b=document.getElementsByClassName('fade-alert alert alert-danger');"
            "if(b.length>0&&b[0].children.length>1)t=b[0].children[1].innerText;"
            "var c=document.getElementsByClassName('erros-validacao');if(c.length>0&&c[0].innerText)t=c[0].innerText;"
            "var d=document.getElementById('mensagemGeral');if(d&&d.children.length>0)t=d.children[0].innerText;"
            "t=(t||'').replace(/[\\r\\n\\t]/g,' ').trim();"
            "if(t!==''){console.log('{QEV}{'+t+'}');}else{console.log('" +
            semErro + "');}})();");
    ttLoadingVerificaIncons->SetEnabled(false);
    ttLoadingVerificaIncons->SetEnabled(true);
}

// Sends progress in two ways. For a download, prProgresso is the position itself; otherwise it is
// a step added to the running total in wprogttCol. The third callback argument carries the bar's
// maximum on a restart and is 0 in the other calls.
void TControlaChromiumeSocial::PFeedBack(const std::string& prDescFeedBack, int prProgresso, bool prComplemento,
                                         bool prVisible, bool prDownload, bool prRestart) {
    if (!FOnUpdateStatus) return;
    TDadosProcesso& p = *FProcesso;
    if (prDownload) {
        if (prRestart) FOnUpdateStatus(prDescFeedBack, prProgresso, 100, false);
        FOnUpdateStatus(prDescFeedBack, prProgresso, 0, true);
        return;
    }
    if (prRestart) {
        if (!FCadastro) {
            const int n = FEmpresa ? int(FEmpresa->FCalculos.size()) : 0;
            // Four steps for each calculation and twelve for the round: five calculations give a
            // maximum of 32.
            FOnUpdateStatus(prDescFeedBack, prProgresso, 4 * n + 12, false);
        } else {
            FOnUpdateStatus(prDescFeedBack, 0, 100, false);
            // The total starts again at 0 here, before the step below is added.
            p.wprogttCol = 0;
        }
    }
    p.wprogttCol += prProgresso;
    std::string texto = prDescFeedBack;
    if (prComplemento) {
        TCalculoSPEDSocial* c = CalculoAtual();
        texto = "Colaborador: " + IntToStr(c ? c->FColaborador : 0) + " - " + FCol->wNomeColab + ": " + texto;
    }
    FOnUpdateStatus(texto, p.wprogttCol, 0, prVisible);
}

// ------------------------------------------------------------------ next employee, employer

void TControlaChromiumeSocial::PTrocaColaborador() {
    // With three employees, positions 0 and 1 move on and position 2 ends the employer. The cast
    // to int matters for an empty list: it gives -1, where the unsigned size would wrap to a huge
    // number.
    if (FProcesso->wIndColab < int(FEmp->FColaboradores.size()) - 1) {
        PFeedBack("Cadastro finalizado, iniciando próximo colaborador.", 0, false, true, false, false);
        FProcesso->wIndColab += 1;
        FColab = FEmp->FColaboradores[size_t(FProcesso->wIndColab)].get();
        FCoutDep = 0;
        Executa("document.getElementById('menuAdmissaoDomestico').click();");
    } else {
        PFeedBack("Cadastro finalizado, iniciando próxima empresa.", 0, false, true, false, false);
        PTrocaEmpresa();
    }
    // The position in the work schedules belongs to one employee, so it restarts whichever way the
    // process goes on.
    FIndexJornada = 0;
}

// Ends the round. While more than one competence is left, it erases the finished one at index 1,
// resets the state and reopens the portal's start page. With one or none left it stops the timers
// and hands over through FOnTrocaEmpresa.
void TControlaChromiumeSocial::PTrocaEmpresa() {
    if (NotDoingDestroy && FEmp->FCompetencias.size() > 1) {
        FEmp->FCompetencias.erase(FEmp->FCompetencias.begin() + 1);
        // FEmpresa may still point at the entry just erased, so it is moved to one that remains.
        FEmpresa = FEmp->FCompetencias[0].get();
        PDesativaTimers();
        PIniciaVariaveis("ProcessoFolhaPagamentoeSocial");
        FProcesso->wEtapaProcesso = 0;
        // Loaded through the browser itself, which works even when there is no working frame for
        // Navega.
        FChromium()->LoadURL(std::string(kURLPortalESocial) + "Home/Inicial");
        return;
    }
    PDesativaTimers();
    if (FOnTrocaEmpresa) FOnTrocaEmpresa();
}

void TControlaChromiumeSocial::ProximaCompetenciaOuEmpresa() { PTrocaEmpresa(); }

// ------------------------------------------------------------------ console protocol

namespace {
struct TErroPortalConhecido {
    const char* Trecho;
    int Acao;   // 1 duplicate employee, 2 birth date, 3 CPF, 4 13th salary, 5 attorney
};
// The fragments are searched for as written, accents included, so this source and the console text
// must use the same encoding. The first match in table order decides.
const TErroPortalConhecido kErrosPortal[] = {
    {"Não é possível realizar essa operação, pois irá gerar contratos simultâneos devido à data de admissão ou data do "
     "desligamento (em caso de rescisão).",
     1},
    {"A data de nascimento do trabalhador está divergente", 2},
    {"O CPF informado não existe no Cadastro da RFB", 3},
    {"Não é possível prosseguir com a sua solicitação, pois a folha de décimo terceiro", 4},
    {"O procurador não possui perfil com autorização de acesso à Web", 5},
};
}  // namespace

// Receives what the pages print. A line is checked in turn for a grid row count, a known portal
// error, an employee's CPF and a {QEV} message. Lines that match none of these have no effect.
void TControlaChromiumeSocial::ChromiumConsoleMessage(const std::string& prMensagem, const std::string& prOrigem, int) {
    if (!NotDoingDestroy) return;
    // Only the portal's own pages may steer the process.
    if (!IsHostPortalESocial(prOrigem)) return;
    const std::string& m = prMensagem;
    TDadosProcesso& p = *FProcesso;

    if (auto pos = m.find("linhas:"); pos != std::string::npos) {
        int linhas = 0;
        TryStrToInt(Trim(m.substr(m.find(':') + 1)), linhas);
        p.wLinhasGrid = linhas;
        const int calculos = FEmpresa ? int(FEmpresa->FCalculos.size()) : 0;
        // The grid has one row more than it has employees. Six rows mean five employees, so four
        // calculations are refused and five go on.
        if (calculos < p.wLinhasGrid - 1) {
            if (FOnInconsComp)
                FOnInconsComp(FEmp, FEmpresa,
                              "Contagem de calculos do mirto menor do que contagem de colaboradores no portal do "
                              "eSocial. Verifique.");
            ProximaCompetenciaOuEmpresa();
            // Leaving here is required: the call above may have replaced the object p refers to.
            return;
        }
        PVerificadorEtapas(1070, false, "");
        pFolhas();
    }

    for (const auto& e : kErrosPortal) {
        if (!Contem(m, e.Trecho)) continue;
        // Each case reports before it moves on, because the callbacks receive FColab or FEmpresa
        // and the move changes them. Actions 1 to 3 go to the next employee, 4 leaves the
        // employer, and 5 ends the round.
        switch (e.Acao) {
            case 1:
                RegistraColaboradorRetorno(false);
                if (FOnInconsCol) FOnInconsCol(FEmp, FColab, "Colaborador ja cadastrado no portal do eSocial Doméstico.");
                PTrocaColaborador();
                break;
            case 2:
                if (FOnInconsCol)
                    FOnInconsCol(FEmp, FColab, "A data de nascimento do trabalhador está divergente da base da Receita Federal.");
                PTrocaColaborador();
                break;
            case 3:
                if (FOnInconsCol)
                    FOnInconsCol(FEmp, FColab,
                                 "O CPF informado não existe no Cadastro da RFB. Verifique o CPF ou efetue a regularização.");
                PTrocaColaborador();
                break;
            case 4:
                if (FOnInconsComp)
                    FOnInconsComp(FEmp, FEmpresa,
                                  "Não foi possível realizar o fechamento. Verifique se todos colaboradores possuem "
                                  "calculo de 13° informado no portal do eSocial.");
                // Unlike PTrocaEmpresa, this leaves the employer at once, even if other
                // competences are still waiting.
                PDesativaTimers();
                if (FOnTrocaEmpresa) FOnTrocaEmpresa();
                break;
            case 5:
                if (FOnInconsEmp) FOnInconsEmp(FEmp, "O procurador não possui perfil com autorização de acesso à Web.", 0);
                ProximaCompetenciaOuEmpresa();
                break;
        }
        break;
    }

    if (Contem(m, "CPF:") && !FCol->wCPFValido) {
        const size_t i = m.find("CPF:") + 4;
        const size_t n = m.find("Nome:", i);
        // Takes at most 14 characters, the length of a CPF with its punctuation, and stops at
        // "Nome:" if that comes sooner. Searching for "Nome:" from i on keeps n - i from going
        // below zero. The rest of the line after "Nome:" is the name.
        FCol->wCPFSocial = Trim(m.substr(i, std::min<size_t>(14, (n == std::string::npos ? m.size() : n) - i)));
        FCol->wNomeColab = n == std::string::npos ? std::string() : Trim(m.substr(n + 5));
        pVerificaCPF();
    }

    if (Contem(m, "{QEV}")) {
        // A wrapped four-digit code is 11 characters long, as in {QEV}{1070}, so anything shorter
        // than 12 is read as a code and longer lines as text.
        if (m.size() < 12) {
            int codigo = 0;
            TryStrToInt(SoDigitosCtl(m), codigo);
            TrataCodigo(codigo);
            // Payroll takes the next step at once with the stage just set; registration goes on
            // through its timers and page loads.
            if (!FCadastro && NotDoingDestroy) pFolhas();
        } else if (Contem(m, "{ERRORUBRICA}")) {
            // Keeps the digits among the four characters after the key, so "Rub:1000" gives 1000
            // and a shorter number loses what follows it. A missing key gives an empty text.
            auto quatro = [&](const std::string& chave) {
                const size_t i = m.find(chave);
                return i == std::string::npos ? std::string() : SoDigitosCtl(m.substr(i + chave.size(), 4));
            };
            const std::string rub = quatro("Rub:");
            const std::string verb = quatro("Verb:");
            if (FOnInconsCalculo)
                FOnInconsCalculo(FEmp, FEmpresa, CalculoAtual(),
                                 "Verba " + verb + " - Vinculada a rubrica " + rub + " - não existente no portal. Verifique!");
        } else if (!Contem(m, "idContrato")) {
            // What remains is text that pVerificaErro found on the page.
            TrataErroPortal(m);
        } else {
            // All digits of the line are taken as the contract id, so the line must carry no other
            // number. A new id is stored and sets stage 1058; the same id again sets 1065 and goes
            // on with pFolhas at once.
            const std::string id = SoDigitosCtl(m);
            if (id != FCol->wIdColabAtual) {
                FCol->wIdColabAtual = id;
                PVerificadorEtapas(1058, false, "");
            } else {
                PVerificadorEtapas(1065, false, "");
                pFolhas();
            }
        }
    }
}

// Unwraps the text and reports the current stage as stuck; the user sees the text only if the
// attempts run out. Cutting at the last brace keeps braces inside the text: {QEV}{a {b} c} gives a
// {b} c.
void TControlaChromiumeSocial::TrataErroPortal(const std::string& prLinha) {
    std::string texto = prLinha;
    if (auto i = texto.find("{QEV}{"); i != std::string::npos) texto = texto.substr(i + 6);
    if (auto f = texto.rfind('}'); f != std::string::npos) texto = texto.substr(0, f);
    PVerificadorEtapas(FProcesso->wEtapaProcesso, true, texto);
}

// Turns a code printed by a script into a stage or an action. Stage codes are stored under their
// own number, except 1041, stored as 1055, and 1042, stored as 1043. Codes without a case change
// nothing.
void TControlaChromiumeSocial::TrataCodigo(int prCodigo) {
    switch (prCodigo) {
        case 1010: PVerificadorEtapas(1010, false, ""); break;
        case 1041: PVerificadorEtapas(1055, false, ""); break;
        case 1042: PVerificadorEtapas(1043, false, ""); break;
        case 1055: PVerificadorEtapas(1055, false, ""); break;
        case 1058: PVerificadorEtapas(1058, false, ""); break;
        case 1065: PVerificadorEtapas(1065, false, ""); break;
        case 1070: PVerificadorEtapas(1070, false, ""); break;
        case 2000: PVerificadorEtapas(2000, false, ""); break;
        case 3020: PVerificadorEtapas(3020, false, ""); break;
        case 5000:
            if (FOnInconsEmp)
                FOnInconsEmp(FEmp,
                             "Acesso ao eSocial Doméstica bloqueado, realize a troca da senha no site do " +
                                 FEmp->FNomeContaAcesso,
                             0);
            ProximaCompetenciaOuEmpresa();
            break;
        case 5001:
            if (FOnInconsEmp)
                FOnInconsEmp(FEmp,
                             "CPF e/ou senha informado para realizar o acesso ao eSocial é inválido, verifique!(não "
                             "faça mais de 3 tentativas pois o acesso pode ser bloqueado!)",
                             0);
            ProximaCompetenciaOuEmpresa();
            break;
        case 5002: PVerificadorEtapas(5002, false, ""); break;
        case 5004:
            if (FOnInconsComp) FOnInconsComp(FEmp, FEmpresa, "Sem colaboradores e valores para recolher nesta competência.");
            ProximaCompetenciaOuEmpresa();
            break;
        // The page stands still without showing an error. The empty text makes PVerificadorEtapas
        // use the general message if it gives up.
        case 5005: PVerificadorEtapas(FProcesso->wEtapaProcesso, true, ""); break;
        case 5050:
            // The timers of 5050 to 5052 exist only in registration, hence the tests. Here the
            // schedule just concluded hands over to the timer for the next one; 5051 then starts
            // its entry and advances FIndexJornada.
            if (ttLoadingCadastroConcluiNovaJornada) ttLoadingCadastroConcluiNovaJornada->SetEnabled(false);
            if (ttLoadingProximaJornada) ttLoadingProximaJornada->SetEnabled(true);
            break;
        case 5051:
            if (ttLoadingProximaJornada) ttLoadingProximaJornada->SetEnabled(false);
            if (ttLoadingCadastroJornada) ttLoadingCadastroJornada->SetEnabled(true);
            FIndexJornada += 1;
            break;
        case 5052:
            // If the check finds no error, it prints 5053 during registration, and the case below
            // clicks Continue.
            if (ttBotaoContinuar) ttBotaoContinuar->SetEnabled(false);
            pVerificaErro();
            break;
        case 5053: Executa("document.getElementById('btnContinuar').click();"); break;
        default: break;
    }
}

// ------------------------------------------------------------------ downloads

std::string TControlaChromiumeSocial::PastaDownloadBase() const { return TApplicationUtil::CaminhoEXEComBarra() + "TEMP/"; }

// The reference is read by position as mm/yyyy: company 12 and 03/2024 give a folder starting with
// 12_R032024_T. The number after that comes from the thread, to keep parallel runs apart. A
// reference shorter than seven characters leaves the year out.
void TControlaChromiumeSocial::pCriaDiretorioTEMP(int prCodEmp, const std::string& prReferencia) {
    const std::string mes = prReferencia.substr(0, std::min<size_t>(2, prReferencia.size()));
    const std::string ano = prReferencia.size() >= 7 ? prReferencia.substr(3, 4) : std::string();
    std::ostringstream tid;
    tid << std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000000;
    const std::string pasta = PastaDownloadBase() + IntToStr(prCodEmp) + "_R" + mes + ano + "_T" + tid.str();
    // With an error code the call does not throw on failure; the path is stored either way.
    std::error_code ec;
    fs::create_directories(pasta, ec);
    FProcesso->wDiretorioTEMP = pasta;
}

namespace {
// Only the base name of a suggested name, never a folder or "..".
std::string NomeBaseSeguro(const std::string& prNome) {
    std::string n = prNome;
    if (auto p = n.find_last_of("/\\"); p != std::string::npos) n = n.substr(p + 1);
    // Control characters and colons are dropped, since a colon has a special meaning in Windows
    // paths: ../a:b.pdf ends up as ab.pdf.
    n.erase(std::remove_if(n.begin(), n.end(), [](unsigned char c) { return c < 32 || c == ':'; }), n.end());
    n = Trim(n);
    // Tested last, because the cutting and trimming above can themselves leave nothing or only
    // dots.
    if (n.empty() || n == "." || n == "..") n = "download";
    return n;
}
}  // namespace

// Gives the browser the full target path and suppresses its save dialog. wDiretorioTEMP changes
// here from the folder to the file's path, which ChromiumDownloadUpdated later passes on. It must
// be cleared before the next download, or the new name would be appended to the old file's path.
void TControlaChromiumeSocial::ChromiumBeforeDownload(const std::string& prNomeSugerido, std::string& prCaminho,
                                                      bool& prMostrarDialogo) {
    if (!NotDoingDestroy) return;
    TDadosProcesso& p = *FProcesso;
    if (p.wDiretorioTEMP.empty() && FEmpresa) pCriaDiretorioTEMP(FEmp->FCodCadastro, FEmpresa->FCompetencia);
    const std::string nome = NomeBaseSeguro(prNomeSugerido);
    p.wDiretorioTEMP = p.wDiretorioTEMP + "/" + nome;
    prCaminho = p.wDiretorioTEMP;
    prMostrarDialogo = false;
    p.wNomeDownAtual = nome;
}

// Starts the download that belongs to the current stage, so the stage must be set before the call.
// Folders with RTCompe in their name are removed from the temporary area beforehand.
void TControlaChromiumeSocial::pGerenciaDownload() {
    std::error_code ec;
    const fs::path base = PastaDownloadBase();
    // symlink_status examines the entry itself, so a base folder that is a link is not walked.
    if (fs::is_directory(fs::symlink_status(base, ec)))
        for (const auto& e : fs::directory_iterator(base, ec)) {
            const auto st = fs::symlink_status(e.path(), ec);
            if (fs::is_directory(st) && !fs::is_symlink(st) && Contem(e.path().filename().string(), "RTCompe"))
                fs::remove_all(e.path(), ec);   // links inside are removed, never followed
        }
    TDadosProcesso& p = *FProcesso;
    p.wChamaDownload = false;
    // An empty path makes ChromiumBeforeDownload create the folder again for the coming file.
    p.wDiretorioTEMP.clear();
    PFeedBack("", 0, false, false, true, true);
    switch (p.wEtapaProcesso) {
        case 4000:
            Executa("redirecionar(" + JSString("FolhaPagamento/EmitirGuia/EmitirGuiaMensal?competencia=" + ChaveCompetencia()) +
                    ");");
            break;
        case 4010:
            // The link is copied to a temporary anchor with a download attribute, which asks the
            // browser to save the target instead of opening it.
            Executa("(function(){var a=document.createElement('a');"
                    "a.href=document.getElementById('InprimirRecibosPagamento').href;a.download='Captcha';"
                    "document.body.appendChild(a);a.click();document.body.removeChild(a);})();");
            break;
        case 4020:
            PDownloadURL(std::string(kURLPortalESocial) + "Desligamento/Imprimir/TermoRescisao?idContrato=" + FCol->wIdColabAtual,
                         "TermoRescisao.pdf");
            ExecutaLista();
            break;
        case 4030:
            // The confirmation is clicked 3.5 seconds later, since it answers what the first click
            // opens.
            Executa("document.getElementsByClassName('card-impressao-documentos')[1].click();"
                    "setTimeout(function(){document.getElementById('emissaoGuiaFGTSConfirmar').click();},3500);");
            break;
        default: break;
    }
}

// Only collects the lines; the caller must follow with ExecutaLista. They form a single function
// call, so they have to be sent together.
void TControlaChromiumeSocial::PDownloadURL(const std::string& prURL, const std::string& prNomeArq) {
    Linha("(function(){var a=document.createElement('a');");
    Linha("a.download=" + JSString(prNomeArq) + ";");
    Linha("a.href=" + JSString(prURL) + ";");
    Linha("document.body.appendChild(a);a.click();document.body.removeChild(a);a=null;})();");
}

// Called repeatedly while a file arrives. Progress is only reported; a completed file goes to its
// stage's callback and the chain moves on. Stage 4000 leads to 4010 and then to 3050, while 4020
// leads to 4030 and then to 1035 on the competence page.
void TControlaChromiumeSocial::ChromiumDownloadUpdated(const TDownloadItemCef& prItem) {
    if (!NotDoingDestroy) return;
    TDadosProcesso& p = *FProcesso;
    if (p.wDiretorioTEMP.empty() && FEmpresa) pCriaDiretorioTEMP(FEmp->FCodCadastro, FEmpresa->FCompetencia);
    const int etapa = p.wEtapaProcesso;
    if (prItem.EmProgresso) {
        const char* texto = etapa == 4000   ? "Realizando o download de Guias DAE"
                            : etapa == 4010 ? "Realizando o download dos Recibos de Pagamentos"
                            : etapa == 4020 ? "Realizando o download do Termo de Rescisão"
                            : etapa == 4030 ? "Realizando o download da Guia DAE Rescisória"
                                            : nullptr;
        if (texto) PFeedBack(texto, prItem.Percentual, false, true, true, false);
        return;
    }
    // By now the field holds the file's full path, as set by ChromiumBeforeDownload.
    const std::string arquivo = p.wDiretorioTEMP;
    if (prItem.Completo) {
        switch (etapa) {
            case 4000:
                PFeedBack("Download das Guias DAE finalizou com sucesso", 100, false, true, true, false);
                if (FOnDownloadGuia) FOnDownloadGuia(FEmp, FEmpresa, arquivo);
                // The new stage comes before pGerenciaDownload, which chooses by it what to fetch;
                // in the old stage it would request the same guide again.
                PVerificadorEtapas(4010, false, "");
                p.wNomeDownAnterior = p.wNomeDownAtual;
                pGerenciaDownload();
                break;
            case 4010:
                PFeedBack("Download dos Recibos de pagamentos finalizou com sucesso", 100, false, true, true, false);
                if (FOnDownloadRecibo) FOnDownloadRecibo(FEmp, FEmpresa, arquivo);
                PVerificadorEtapas(3050, false, "");
                pFolhas();
                break;
            case 4020:
                PFeedBack("Download do Termo de Rescisão finalizou com sucesso", 100, false, true, true, false);
                if (FOnDownloadTermoResc) FOnDownloadTermoResc(FEmp, FEmpresa, CalculoAtual(), arquivo);
                PVerificadorEtapas(4030, false, "");
                p.wNomeDownAnterior = p.wNomeDownAtual;
                pGerenciaDownload();
                break;
            case 4030:
                PFeedBack("Download da Guia DAE Rescisória finalizou com sucesso", 100, false, true, true, false);
                if (FOnDownloadFGTSResc) FOnDownloadFGTSResc(FEmp, FEmpresa, CalculoAtual(), arquivo);
                PVerificadorEtapas(1035, false, "");
                // The stage is already recorded, so the load of this page lets the process
                // continue from 1035.
                Navega(FCol->wURLComp);
                break;
            default: break;
        }
    } else if (etapa == 4030) {
        // The item is neither in progress nor complete, so there is no file to deliver. The
        // process returns to the competence page without calling the callback.
        PVerificadorEtapas(1035, false, "");
        Navega(FCol->wURLComp);
    }
}

// ------------------------------------------------------------------ client certificate

int TControlaChromiumeSocial::ChromiumSelectClientCertificate(const std::vector<std::string>& prSubjects) {
    // Returns the position of the first certificate whose subject contains the employer's
    // document, or -1 when none can be chosen.
    if (!NotDoingDestroy || !FEmp->FCertificadoDigital) return -1;
    const std::string doc = SoDigitosCtl(FEmp->FCertificadoDigital->FDocumento);
    // An empty text is found in any subject, so without this test a certificate of someone else
    // could be chosen.
    if (doc.empty()) return -1;
    for (size_t i = 0; i < prSubjects.size(); ++i) {
        std::string nome;
        // Punctuation is dropped so that a formatted document still matches: 12.3-4 is compared as
        // 1234. Spaces stay and keep separate numbers apart.
        for (unsigned char c : prSubjects[i])
            if (std::isalnum(c) || c == ' ' || c >= 0x80) nome += char(c);
        // The document must stand whole: no digit right before or after it.
        for (size_t p = nome.find(doc); p != std::string::npos; p = nome.find(doc, p + 1)) {
            // Document 123 is accepted in "A123 B" but not in "91234", where it is only part of a
            // longer number.
            const bool antes = p > 0 && std::isdigit(static_cast<unsigned char>(nome[p - 1]));
            const size_t f = p + doc.size();
            const bool depois = f < nome.size() && std::isdigit(static_cast<unsigned char>(nome[f]));
            if (!antes && !depois) return int(i);
        }
    }
    return -1;
}

}  // namespace ondrel
