// The domestic-employer portal controller driven by a scripted browser and a manual clock: the
// registration run page by page, the payroll run row by row, the console protocol, stalls, the
// watchdog, downloads, the certificate choice and the order of the competences. Nothing sleeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "esocial/uControlaChromiumeSocial.h"
#include "esocial/uImportaSPEDSocialWeb.h"
#include "framework/DateUtils.h"
#include "framework/uRelogio.h"

using namespace ondrel;
namespace fs = std::filesystem;

namespace {

// Page addresses in the tests are made by appending to this, so the final slash has to stay. It
// also serves as the accepted origin for console lines.
const std::string kPortal = "https://www.esocial.gov.br/portal/";

// Scripts are stored, not run, so nothing a script would log or click ever happens by itself. A
// test has to play the page's part and send the answer through the console event.
class FrameFalso : public ICefFrame {
public:
    std::string UrlAtual;
    std::vector<std::string> Scripts;
    std::string Url() override { return UrlAtual; }
    void ExecuteJavaScript(const std::string& c, const std::string&, int) override { Scripts.push_back(c); }
    void LoadURL(const std::string& u) override { UrlAtual = u; }
};

// LoadURL here only notes the address: the frame does not move and no load event fires. A test
// that expects a navigation checks Carregadas and then calls Abre for the page that would have
// arrived.
class ChromiumFalso : public IChromium {
public:
    FrameFalso Frame;
    std::vector<std::string> Carregadas;
    int Recargas = 0;
    int Top = 0;
    void LoadURL(const std::string& u) override { Carregadas.push_back(u); }
    void Reload() override { ++Recargas; }
    ICefFrame* MainFrame() override { return &Frame; }
    bool TemForm() override { return true; }
    int FormTop() override { return Top; }
    void SetFormTop(int t) override { Top = t; }

    // The address is set before the event fires because a load handler can ask the frame for its
    // URL. The handler runs inside this call, so its direct effects can be checked on the next
    // line.
    void Abre(const std::string& u) {
        Frame.UrlAtual = u;
        Eventos.OnLoadEnd(&Frame);
    }
    // The line is sent as coming from the page opened last. A test that needs another origin has
    // to fire OnConsoleMessage itself, as the table of console codes does.
    void Console(const std::string& m) { Eventos.OnConsoleMessage(m, Frame.UrlAtual, 1); }
    // Scripts run since the last call, joined.
    std::string Novos() {
        // FLidos is a read mark into Frame.Scripts. With three scripts run, the first call returns
        // all three and sets the mark to 3; after two more, the next call returns only indexes 3
        // and 4. Calling it and dropping the result therefore clears earlier scripts, so that a
        // later check cannot match an old one.
        std::string s;
        for (size_t i = FLidos; i < Frame.Scripts.size(); ++i) s += Frame.Scripts[i] + "\n";
        FLidos = Frame.Scripts.size();
        return s;
    }

private:
    size_t FLidos = 0;
};

bool Tem(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

// Callbacks of the host, recorded.
struct Registro {
    std::vector<std::string> Mensagens;   // "emp:", "col:", "comp:", "calc:" + text
    std::vector<std::string> Status;
    std::vector<std::string> Arquivos;
    int Trocas = 0;
};

class PortalTeste : public ::testing::Test {
protected:
    // The manual clock is installed before a test can create a controller, so its timers depend on
    // Avanca and not on real time. The process id in the folder name keeps test processes running
    // side by side apart, and remove_all clears what an earlier process with the same id may have
    // left.
    void SetUp() override {
        SetRelogio(&Relogio);
        Pasta = fs::temp_directory_path() / ("ondrel-portal-" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        fs::create_directories(Pasta / "TEMP");
        ::setenv("ONDREL_PROGRAM_DIR", Pasta.c_str(), 1);
    }
    void TearDown() override {
        // The controller is freed here and not left to the fixture's destructor, which runs after
        // TearDown. By then the manual clock would be uninstalled and the folder gone while the
        // controller still existed.
        Ctl.reset();
        SetRelogio(nullptr);
        ::unsetenv("ONDREL_PROGRAM_DIR");
        fs::remove_all(Pasta);
    }
    // The prefix tells which callback spoke, so one vector can keep the messages of all levels in
    // the order they arrived. The lambdas capture the fixture, which outlives the controller.
    TInconsEmpresaSPEDSocial IncEmp() {
        return [this](TEmpresaSPEDSocial*, const std::string& m, int) { R.Mensagens.push_back("emp:" + m); };
    }
    TOnUpdateStatus Status() {
        // Texts sent with the last argument false are dropped, so R.Status.back() is the latest
        // text the host was asked to show.
        return [this](const std::string& t, int, int, bool v) {
            if (v) R.Status.push_back(t);
        };
    }
    // Freeing a controller puts the browser's earlier handlers back. The assignment below builds
    // the new controller before it frees the old one, so a test that already has one calls
    // Ctl.reset() first.
    void CriaCadastro(int prPersonalizacao = 0) {
        Ctl = std::make_unique<TControlaChromiumeSocial>(
            nullptr, &Browser, &Emp, IncEmp(),
            [this](TEmpresaSPEDSocial*, TColaboradorSPEDSocial* c, const std::string& m) {
                R.Mensagens.push_back("col:" + std::to_string(c ? c->FCodCadastro : 0) + ":" + m);
            },
            nullptr, Status(), [this] { ++R.Trocas; }, prPersonalizacao, &Retorno);
    }
    // This uses the payroll constructor, which takes no return list. Add the competences to Emp
    // before calling it, because the current competence is already chosen when it returns. The
    // file callbacks all write to R.Arquivos, so that list shows order and paths but not which
    // callback delivered a file.
    void CriaFolha() {
        auto arq = [this](TEmpresaSPEDSocial*, TCompetenciaSPEDSocial*, const std::string& f) { R.Arquivos.push_back(f); };
        auto arqCalc = [this](TEmpresaSPEDSocial*, TCompetenciaSPEDSocial*, TCalculoSPEDSocial*, const std::string& f) {
            R.Arquivos.push_back(f);
        };
        Ctl = std::make_unique<TControlaChromiumeSocial>(
            nullptr, &Browser, &Emp, arq, arq, arqCalc, arqCalc, IncEmp(),
            [this](TEmpresaSPEDSocial*, TCompetenciaSPEDSocial* c, const std::string& m) {
                R.Mensagens.push_back("comp:" + (c ? c->FCompetencia : std::string()) + ":" + m);
            },
            [this](TEmpresaSPEDSocial*, TCompetenciaSPEDSocial*, TCalculoSPEDSocial* c, const std::string& m) {
                R.Mensagens.push_back("calc:" + (c ? c->FCPFColab : std::string()) + ":" + m);
            },
            Status(), [this] { ++R.Trocas; }, 0);
    }
    // Emp owns the competence and the result is a plain pointer to it. The pointer stays good
    // while the vector grows, because the vector holds unique_ptr, but it dies with
    // FCompetencias.clear(). The payment date set here is the one the payroll run is later
    // expected to type into the page.
    TCompetenciaSPEDSocial* NovaCompetencia(const std::string& prComp, bool prDecimo = false) {
        Emp.FCompetencias.push_back(std::make_unique<TCompetenciaSPEDSocial>());
        auto* c = Emp.FCompetencias.back().get();
        c->FCompetencia = prComp;
        c->FDecimoTerc = prDecimo;
        c->FDataPagamento = "05/04/2024";
        return c;
    }
    // The size is read after the push, so the worker numbers run from 1 within each competence.
    TCalculoSPEDSocial* NovoCalculo(TCompetenciaSPEDSocial* c, const std::string& cpf) {
        c->FCalculos.push_back(std::make_unique<TCalculoSPEDSocial>());
        c->FCalculos.back()->FCPFColab = cpf;
        c->FCalculos.back()->FColaborador = int(c->FCalculos.size());
        return c->FCalculos.back().get();
    }

    // The controller receives plain pointers to Browser, Emp and Retorno, so these have to outlive
    // it. Ctl is declared last for the same reason: members are destroyed in reverse order.
    TRelogioManual Relogio{EncodeDate(2024, 3, 20)};
    fs::path Pasta;
    ChromiumFalso Browser;
    TEmpresaSPEDSocial Emp;
    TListaEmpRetornoSPEDSocial Retorno;
    Registro R;
    std::unique_ptr<TControlaChromiumeSocial> Ctl;
};

// The code ends the CPF, so code 2 gives 123.456.789-02, the value the registration run looks for
// on the second employee's page.
TColaboradorSPEDSocial* NovoColaborador(TEmpresaSPEDSocial& e, int cod, const std::string& nome) {
    e.FColaboradores.push_back(std::make_unique<TColaboradorSPEDSocial>());
    auto* c = e.FColaboradores.back().get();
    c->FCodCadastro = cod;
    c->FNome = nome;
    c->FCPF = "123.456.789-0" + std::to_string(cod);
    c->FDataNasc = "01/02/1990";
    c->FDataAdmissao = "01/03/2024";
    // Days 1 to 5 get two periods and the other two get none. The gap between the periods, 12:00
    // to 13:00, becomes the break, and the different weekend is what makes a second group of equal
    // days.
    for (int d = 1; d <= 5; ++d) {
        c->DiaSemana(d)->AddPeriodo("08:00", "12:00");
        c->DiaSemana(d)->AddPeriodo("13:00", "17:00");
    }
    return c;
}

TEST(HorariosIguais, WeekdaysGroupedByStartAndEndOfTheDay) {
    TEmpresaSPEDSocial e;
    auto* c = NovoColaborador(e, 1, "A");
    c->DiaSemana(3)->FInicioIntervalo = "11:00";   // breaks are not compared
    TListaHorariosIguais l;
    FCarregaHorariosIguais(*c, l);
    // Seven days fall into two groups: five that run from 08:00 to 17:00 and two without work. Day
    // 3 stays with the first five although its break was moved to 11:00.
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Get(0)->Count(), 5);
    EXPECT_EQ(l.Get(1)->Count(), 2);
    // FDescricaoDia counts from 0 while DiaSemana is called from 1, so Friday is day 5 there and 4
    // here. The same numbers index the day boxes in the schedule scripts.
    EXPECT_EQ(l.Get(0)->Get(4)->FDescricaoDia, 4);   // Friday
    EXPECT_EQ(l.Get(1)->Get(1)->FDescricaoDia, 6);   // Sunday
    EXPECT_EQ(l.Get(0)->Get(0)->FInicioIntervalo, "12:00");
    EXPECT_EQ(l.Get(0)->Get(0)->FTerminoIntervalo, "13:00");
    EXPECT_FALSE(l.Get(1)->Get(0)->GetTrabalhaNoDia());
}

// The browser never navigates by itself, so the test supplies each page and each console answer in
// the order the portal would. Two employees are needed to see both the step to the next employee
// and the final hand-over.
TEST_F(PortalTeste, RegistrationRunSignsInAdmitsTwoEmployeesAndHandsOver) {
    Emp.FCodCadastro = 9;
    Emp.FCodigoAcesso = "111.222.333-44";
    // The double quote, the apostrophe and the closing script tag are characters that could end a
    // literal or a script early. The expected script escapes the double quote and carries the
    // other two unchanged inside the literal.
    Emp.FSenhaAcesso = "s\"e'nha</script>";
    auto* c1 = NovoColaborador(Emp, 1, "ANA");
    // The two dependants differ on purpose: the first has a CPF, while the second has none and has
    // quotes and accents in the name. They cover the field that is left out and the escaping of
    // names.
    for (int i = 0; i < 2; ++i) {
        c1->FDependentes.push_back(std::make_unique<TDependenteSPEDSocial>());
        c1->FDependentes.back()->FCodCadastro = i + 1;
        c1->FDependentes.back()->FNome = i ? "JOÃO \"JÚNIOR\"" : "MARIA";
        c1->FDependentes.back()->FCPF = i ? "" : "987.654.321-00";
        c1->FDependentes.back()->FDependencia = TDependenciaSPEDSocial::deFilhoEnteado;
    }
    NovoColaborador(Emp, 2, "BIA");
    CriaCadastro();

    Browser.Eventos.OnAfterCreated();
    EXPECT_EQ(Browser.Carregadas, std::vector<std::string>{kURLLoginESocial});
    Browser.Abre(kURLLoginESocial);
    EXPECT_TRUE(Tem(Browser.Novos(), "getElementsByClassName('login-acoes')[0]"));

    Browser.Abre("https://sso.acesso.gov.br/login?client_id=esocial");
    const std::string login = Browser.Novos();
    EXPECT_TRUE(Tem(login, "document.getElementById('accountId').value=\"111.222.333-44\""));
    // The password enters as an escaped literal, never as page code.
    EXPECT_TRUE(Tem(login, "document.getElementById('password').value=\"s\\\"e'nha</script>\""));
    EXPECT_EQ(R.Status.back(), "Efetuando Login com gov.br");
    Relogio.Avanca(10000);
    // Ten seconds on the login page bring the form to 184. Reaching the employer's home page then
    // moves it to -5000, out of view.
    EXPECT_EQ(Browser.Top, 184);

    Browser.Abre(kPortal + "Home/Inicial?tipoEmpregador=EMPREGADOR_DOMESTICO");
    // The return entry exists once the home page has loaded, before any employee is entered.
    // ASSERT stops the test here because the next line dereferences the result.
    ASSERT_NE(Retorno.Empresa(9), nullptr);
    EXPECT_EQ(Retorno.Empresa(9)->FStatus, TStatusRetornoSPEDSocial::srCadastrado);
    EXPECT_EQ(Browser.Top, -5000);
    EXPECT_TRUE(Tem(Browser.Novos(), "menuAdmissaoDomestico"));

    // Only the first employee has dependants, so the second pass checks that the dependants page
    // goes straight to its next button.
    for (int colab = 0; colab < 2; ++colab) {
        SCOPED_TRACE(colab);
        Browser.Abre(kPortal + "Admissao/DadosIniciaisDomestico");
        EXPECT_TRUE(Tem(Browser.Novos(), "value=\"123.456.789-0" + std::to_string(colab + 1) + "\""));
        Relogio.Avanca(5000);
        // After five seconds the controller runs a script that would log 5052. The test sends that
        // line itself, which must stop the timer and produce the script for 5053.
        EXPECT_TRUE(Tem(Browser.Novos(), "console.log('{QEV}{5052}')"));
        Browser.Console("{QEV}{5052}");
        EXPECT_FALSE(Ctl->Timer("ttBotaoContinuar")->Enabled());
        EXPECT_TRUE(Tem(Browser.Novos(), "console.log('{QEV}{5053}')"));   // registration: 5053 when no error
        Browser.Abre(kPortal + "Admissao/EnderecoResidencialDomestico");
        EXPECT_TRUE(Ctl->Timer("ttLoadingCadastroEndereco")->Enabled());
        Browser.Abre(kPortal + "Admissao/DependenteDomestico");
        EXPECT_FALSE(Ctl->Timer("ttLoadingCadastroEndereco")->Enabled());
        Browser.Novos();
        if (colab == 0) {
            // One dependant is entered per load of the page, and the timer stays off until the
            // page loads again. Two dependants therefore need three loads: two that fill in the
            // form and a third, with none left, that goes to the next button.
            Relogio.Avanca(2000);
            const std::string d1 = Browser.Novos();
            EXPECT_TRUE(Tem(d1, "DependenteTrabalhador_CPFDependente"));
            EXPECT_TRUE(Tem(d1, "value=\"03\""));
            EXPECT_FALSE(Ctl->Timer("ttLoadingCadDependente")->Enabled());
            Browser.Abre(kPortal + "Admissao/DependenteDomestico");
            Relogio.Avanca(2000);
            const std::string d2 = Browser.Novos();
            EXPECT_FALSE(Tem(d2, "DependenteTrabalhador_CPFDependente"));   // no CPF: no field
            EXPECT_TRUE(Tem(d2, "value=\"JOÃO \\\"JÚNIOR\\\"\""));
            Browser.Abre(kPortal + "Admissao/DependenteDomestico");
        }
        Relogio.Avanca(2000);
        EXPECT_TRUE(Tem(Browser.Novos(), "a.btn.btn-info.admissao.btn-proximo.pull-right"));

        Browser.Abre(kPortal + "Admissao/LocalTrabalhoDomestico");
        EXPECT_TRUE(Tem(Browser.Novos(), "n.value='S/N'"));
        Browser.Abre(kPortal + "Admissao/JornadaTrabalhoDomestico");
        // Each group of equal days takes one round: six seconds until the script that fills it in,
        // 5050 when it is saved, 5051 to move on. Weekdays use indexes 0 to 4 and the weekend 5
        // and 6. After the second round no group is left, so the next wait ends in the button that
        // leaves the page.
        Relogio.Avanca(6000);
        const std::string g1 = Browser.Novos();
        EXPECT_TRUE(Tem(g1, "AbrirModalNovaJornada(RetornoIncluirNovaJornada);"));
        for (int d = 0; d < 5; ++d) EXPECT_TRUE(Tem(g1, "dias.children[" + std::to_string(d) + "].getElementsByTagName"));
        EXPECT_FALSE(Tem(g1, "dias.children[5]"));
        EXPECT_TRUE(Ctl->Timer("ttLoadingCadastroConcluiNovaJornada")->Enabled());
        Browser.Console("{QEV}{5050}");
        EXPECT_TRUE(Ctl->Timer("ttLoadingProximaJornada")->Enabled());
        Browser.Console("{QEV}{5051}");
        EXPECT_EQ(Ctl->IndexJornada(), 1);
        Relogio.Avanca(6000);
        const std::string g2 = Browser.Novos();
        EXPECT_TRUE(Tem(g2, "ListaHorariosSimplificada[5].Dia"));
        EXPECT_TRUE(Tem(g2, "ListaHorariosSimplificada[6].Dia"));
        Browser.Console("{QEV}{5050}");
        Browser.Console("{QEV}{5051}");
        Relogio.Avanca(6000);
        EXPECT_TRUE(Tem(Browser.Novos(), "btn btn-info admissao btn-proximo pull-right"));

        Browser.Abre(kPortal + "Trabalhador/ConsultaDomestico");
        // The group index has to return to 0 here. Otherwise the next employee would start past
        // the last group and get no schedule.
        EXPECT_EQ(Ctl->IndexJornada(), 0);
    }
    ASSERT_EQ(Retorno.Empresa(9)->FColaboradores.size(), 2u);
    EXPECT_EQ(Retorno.Empresa(9)->FColaboradores[0]->FDependentes.size(), 2u);
    EXPECT_EQ(R.Trocas, 1);
    EXPECT_NE(std::find(R.Status.begin(), R.Status.end(), "Cadastro finalizado, iniciando próximo colaborador."),
              R.Status.end());
    EXPECT_EQ(R.Status.back(), "Cadastro finalizado, iniciando próxima empresa.");
}

TEST_F(PortalTeste, RegistrationRunsOneControllerPerEmployerUntilItHandsOver) {
    TListaEmpresaSPEDSocial lista;
    for (int e = 1; e <= 2; ++e) {
        lista.push_back(std::make_unique<TEmpresaSPEDSocial>());
        lista.back()->FCodCadastro = e;
        NovoColaborador(*lista.back(), 10 + e, "X");
    }
    const std::vector<std::string> paginas{kPortal + "Home/Inicial?tipoEmpregador=EMPREGADOR_DOMESTICO",
                                           kPortal + "Trabalhador/ConsultaDomestico"};
    size_t passo = 0;
    // The second argument stands in for the message loop: each call opens the next page, home and
    // consultation in turn. Returning false from the tenth call on is a limit for a run that never
    // hands over; a good run needs two pages for each of two employers, so four.
    SetNavegadorPortalESocial(&Browser, [&] {
        Browser.Abre(paginas[passo++ % 2]);
        return passo < 10;
    });
    TImportaSPEDSocialWebMirto cadastro;
    TListaEmpRetornoSPEDSocial ret;
    EXPECT_TRUE(cadastro.CadastraDadosOnline(lista, ret, "20/03/2024", nullptr, nullptr, nullptr, true));
    // The step function refers to local variables of this test, so it must be unregistered before
    // they go out of scope.
    SetNavegadorPortalESocial(nullptr, nullptr);
    EXPECT_EQ(passo, 4u);
    ASSERT_EQ(ret.FItens.size(), 2u);
    EXPECT_EQ(ret.Empresa(2)->FColaboradores.at(0)->FCodCadastro, 12);
    EXPECT_EQ(ret.Empresa(2)->FColaboradores.at(0)->FStatus, TStatusRetornoSPEDSocial::srCadastrado);
    EXPECT_EQ(Browser.Carregadas, (std::vector<std::string>{kURLLoginESocial, kURLLoginESocial}));
}

// The payroll run must switch the profile on the first visit only, the registration run on both.
// One employer serves the two modes, which is why it gets a competence as well as an employee.
TEST_F(PortalTeste, AttorneyProfileSwitchedOncePerPayrollRunAndOnEveryVisitWhenRegistering) {
    Emp.FPerfilAcesso = "tpacProcurador";
    Emp.FCPF = "123.456.789-09";
    NovaCompetencia("03/2024");
    NovoColaborador(Emp, 1, "A");
    for (bool cadastro : {false, true}) {
        SCOPED_TRACE(cadastro);
        if (cadastro) CriaCadastro();
        else CriaFolha();
        int trocas = 0;
        for (int visita = 0; visita < 2; ++visita) {
            const int64_t antes = Relogio.Milissegundos();
            Browser.Abre(kPortal + "Home/Index?trocarPerfil=true");
            // The payroll controller acts on this page from a timer one second after the load,
            // while registration acts inside the load event itself.
            if (!cadastro) Relogio.Avanca(1000);
            const std::string s = Browser.Novos();
            if (Tem(s, "document.getElementById('procuradorCpf').value=\"123.456.789-09\"")) {
                ++trocas;
                // The pause waits on the manual clock, so it shows up as a jump in Milissegundos
                // and costs no real time.
                EXPECT_GE(Relogio.Milissegundos() - antes, 8000);   // the blocking pause after a switch
            }
        }
        EXPECT_EQ(trocas, cadastro ? 2 : 1);
        Ctl.reset();
    }
}

// The same home page sends the form to -5000 in the registration run above. With a customisation
// number passed in, it keeps its starting position of 0.
TEST_F(PortalTeste, CustomisationKeepsTheFormOnScreen) {
    NovoColaborador(Emp, 1, "A");
    CriaCadastro(85000);
    Browser.Abre(kPortal + "Home/Inicial?tipoEmpregador=EMPREGADOR_DOMESTICO");
    EXPECT_EQ(Browser.Top, 0);
}

TEST_F(PortalTeste, ConsoleCodesAndPortalTexts) {
    // An empty Mensagem means that no callback may fire. Trocas tells errors that end the
    // employer, 1, from those that are reported while the run goes on, 0.
    struct Caso { std::string Linha, Origem, Mensagem; int Trocas; };
    const std::string bloqueio = "emp:Acesso ao eSocial Doméstica bloqueado, realize a troca da senha no site do gov.br";
    // The foreign address starts like the portal's but belongs to another domain, so comparing
    // only the beginning of the host would accept it. The line linhas:5 means a heading and four
    // workers against a competence without calculations. The unknown rubric is reported with an
    // empty CPF for the same reason.
    for (const Caso& c : std::vector<Caso>{
             {"{QEV}{5000}", kPortal, bloqueio, 1},
             {"{QEV}{5001}", "https://sso.acesso.gov.br/login",
              "emp:CPF e/ou senha informado para realizar o acesso ao eSocial é inválido, verifique!(não faça mais de 3 "
              "tentativas pois o acesso pode ser bloqueado!)", 1},
             {"{QEV}{5000}", "https://esocial.gov.br.exemplo.com/", "", 0},   // not the portal: ignored
             {"{QEV}{5004}", kPortal, "comp:03/2024:Sem colaboradores e valores para recolher nesta competência.", 1},
             {"linhas:5", kPortal,
              "comp:03/2024:Contagem de calculos do mirto menor do que contagem de colaboradores no portal do eSocial. "
              "Verifique.", 1},
             {"{QEV}{ERRORUBRICA}{Rub:1234{Verb:0007}", kPortal,
              "calc::Verba 0007 - Vinculada a rubrica 1234 - não existente no portal. Verifique!", 0},
             {"O procurador não possui perfil com autorização de acesso à Web", kPortal,
              "emp:O procurador não possui perfil com autorização de acesso à Web.", 1},
         }) {
        SCOPED_TRACE(c.Linha);
        R = Registro{};
        Emp.FCompetencias.clear();
        NovaCompetencia("03/2024");
        CriaFolha();
        // The event is fired directly because Browser.Console would send the frame's address in
        // place of the origin under test.
        Browser.Eventos.OnConsoleMessage(c.Linha, c.Origem, 0);
        EXPECT_EQ(R.Mensagens, c.Mensagem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Mensagem});
        EXPECT_EQ(R.Trocas, c.Trocas);
        Ctl.reset();
    }
}

TEST_F(PortalTeste, Code2030OnlyRunsThePayrollStepAndLinesCountMovesToFirstRow) {
    auto* comp = NovaCompetencia("03/2024");
    NovoCalculo(comp, "1");
    CriaFolha();
    Browser.Abre(kPortal + "FolhaPagamento/Listagem/ListarPagamentos?competencia=202403");
    Browser.Console("{QEV}{2030}");
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 0);
    // The count includes the heading, so 2 means one worker. That is no more than the one
    // calculation, and the run goes on to the first row instead of reporting a shortage.
    Browser.Console("linhas:2");   // one calculation, one body row
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 1080);
    EXPECT_TRUE(Ctl->Timer("ttLoadingAcessaRemuColab")->Enabled());
    EXPECT_EQ(Ctl->Timer("ttLoadingAcessaRemuColab")->Interval(), 2500);
}

TEST_F(PortalTeste, FourthStallAbandonsTheEmployerAndErrorTextsArriveOnOneLine) {
    NovaCompetencia("03/2024");
    CriaFolha();
    Browser.Frame.UrlAtual = kPortal + "FolhaPagamento/Remuneracao";
    // Each of the first three stalls reloads the page without a word to the host. The message
    // comes with the fourth, which the second half of the test shows on a new controller whose
    // count starts again from zero.
    for (int i = 0; i < 3; ++i) Browser.Console("{QEV}{5005}");
    EXPECT_EQ(Browser.Recargas, 3);
    EXPECT_TRUE(R.Mensagens.empty());
    // Text in the second pair of braces, where a number usually stands, is passed on as the
    // portal's own message and ends the employer at once.
    Browser.Console("{QEV}{Sessão expirada. Tente novamente}");
    EXPECT_EQ(R.Mensagens, std::vector<std::string>{"emp:Sessão expirada. Tente novamente"});
    EXPECT_EQ(R.Trocas, 1);

    R = Registro{};
    Ctl.reset();
    CriaFolha();
    for (int i = 0; i < 4; ++i) Browser.Console("{QEV}{5005}");
    EXPECT_EQ(R.Mensagens, std::vector<std::string>{
                               "emp:O site do eSocial Domésticas está apresentando oscilações na navegação, tente "
                               "novamente mais tarde"});
}

TEST_F(PortalTeste, WatchdogReadsThePortalErrorWhenTheStageStands) {
    NovaCompetencia("03/2024");
    CriaFolha();
    Browser.Abre(kPortal + "FolhaPagamento/Remuneracao");
    Relogio.Avanca(1000);
    Ctl->pVerificaErro();
    // Drops the scripts run so far, so that the check below can only match what the watchdog
    // itself produces.
    Browser.Novos();
    Relogio.Avanca(18000);   // remembers the address
    Relogio.Avanca(18000);   // same stage as remembered (0): stalled
    EXPECT_TRUE(Tem(Browser.Novos(), "console.log('{QEV}{5005}')"));
    // Setting the stage by hand imitates progress. The next tick finds 1070 where it remembered 0,
    // so it stores the new stage and must run no script.
    Ctl->PVerificadorEtapas(1070, false, "");
    Relogio.Avanca(18000);   // stage moved: remembered, no check
    EXPECT_EQ(Browser.Novos(), "");
}

TEST_F(PortalTeste, CompetencesAreProcessedBThenCThenA) {
    for (const char* c : {"01/2024", "02/2024", "03/2024"}) NovaCompetencia(c);
    CriaFolha();
    // The constructor has already picked the first competence, so two calls are enough to see all
    // three. A further call finds none left and goes to the host, which is why Trocas stays 0
    // until then.
    std::vector<std::string> ordem{Ctl->CompetenciaAtual()->FCompetencia};
    for (int i = 0; i < 2; ++i) {
        Ctl->PTrocaEmpresa();
        ordem.push_back(Ctl->CompetenciaAtual()->FCompetencia);
        EXPECT_EQ(Browser.Carregadas.back(), kPortal + "Home/Inicial");
        EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 0);
    }
    EXPECT_EQ(ordem, (std::vector<std::string>{"02/2024", "03/2024", "01/2024"}));
    EXPECT_EQ(R.Trocas, 0);
    Ctl->PTrocaEmpresa();
    EXPECT_EQ(R.Trocas, 1);
}

TEST_F(PortalTeste, ThirteenthSalaryCompetenceAddressesTheYearAndNeverRemovesTerminations) {
    NovaCompetencia("12/2024", true);
    CriaFolha();
    Browser.Abre(kPortal + "Home/Inicial?tipoEmpregador=EMPREGADOR_DOMESTICO");
    Relogio.Avanca(1000);
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 1035);
    Browser.Abre(kPortal + "FolhaPagamento/Listagem/ListarPagamentos");
    Browser.Novos();
    Relogio.Avanca(1000);
    // The closing quote right after 2024 is part of the check: an address with year and month,
    // ending in 202412, would not match.
    EXPECT_TRUE(Tem(Browser.Novos(), "ListarPagamentos?competencia=2024\");"));
    EXPECT_FALSE(Ctl->Processo().wExcluirRescisoes);
}

TEST_F(PortalTeste, PayrollRunTypesItemsSkipsAnUnmatchedRowClosesAndDownloads) {
    auto* comp = NovaCompetencia("03/2024");
    auto* a = NovoCalculo(comp, "111.111.111-11");
    // Each rubric takes its own path: 1000 is typed into a field already on the page, 5180 is left
    // out because the portal fills it in, and 1350 has to be added first. Codes are padded to four
    // digits and values written the Brazilian way, so 1234.56 becomes 1.234,56.
    for (auto [rub, verba, valor] : {std::tuple{1000, 1, 1234.56}, {5180, 2, 10.0}, {1350, 3, 7.5}}) {
        a->FFolhaMensal.FProventos.push_back(std::make_unique<TVerbaSPEDSocial>());
        a->FFolhaMensal.FProventos.back()->FCodigo = rub;
        a->FFolhaMensal.FProventos.back()->FVerba = verba;
        a->FFolhaMensal.FProventos.back()->FValor = valor;
    }
    // This CPF never appears in a portal row. It makes the closing step report a calculation that
    // was not used.
    NovoCalculo(comp, "222.222.222-22");
    CriaFolha();
    const std::string lista = kPortal + "FolhaPagamento/Listagem/ListarPagamentos?competencia=202403";
    const std::string remu = kPortal + "FolhaPagamento/Remuneracao?idContrato=77&competencia=202403";

    Browser.Abre(kPortal + "Home/Inicial?tipoEmpregador=EMPREGADOR_DOMESTICO");
    Relogio.Avanca(1000);
    Browser.Abre(kPortal + "FolhaPagamento/Listagem/ListarPagamentos");
    Relogio.Avanca(1000);
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 1040);
    Browser.Abre(lista);
    Relogio.Avanca(2500);   // list step, then the open-or-closed probe
    EXPECT_TRUE(Tem(Browser.Novos(), "'{QEV}{1042}'"));
    Browser.Console("{QEV}{1042}");   // closed: reopened
    EXPECT_TRUE(Tem(Browser.Novos(), "#btnReabrirFolhaMensal"));
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 1065);
    Browser.Abre(lista);
    Relogio.Avanca(1000);
    EXPECT_TRUE(Tem(Browser.Novos(), "console.log('linhas:'+t.rows.length)"));
    Browser.Console("linhas:3");

    // Row 0: the calculation of 111.111.111-11.
    Relogio.Avanca(2500);
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 1090);
    Browser.Abre(remu);
    Relogio.Avanca(1500);
    Browser.Console("{QEV}{2000}");
    Relogio.Avanca(500);
    EXPECT_TRUE(Tem(Browser.Novos(), "console.log('CPF:'+cpf+'Nome:'"));
    // The portal's text lacks the hyphen, yet it must find the calculation stored as
    // 111.111.111-11, so the comparison cannot depend on punctuation.
    Browser.Console("CPF:111.111.11111Nome:ANA");
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 2005);
    Relogio.Avanca(1000);   // no termination: 2010, then the item timer
    EXPECT_TRUE(Ctl->Timer("ttLoadingFolhaAddVerbas")->Enabled());
    Browser.Novos();
    Relogio.Avanca(1800);
    const std::string itens = Browser.Novos();
    EXPECT_TRUE(Tem(itens, "Rub=\"1000\";Verb=\"0001\";Val=\"1.234,56\";e=document.querySelector('#eSocial1000')"));
    EXPECT_FALSE(Tem(itens, "Rub=\"5180\""));   // automatic rubric
    EXPECT_TRUE(Tem(itens, "Rub=\"1350\";Verb=\"0003\";Val=\"7,50\";document.querySelector('#adicionarRubrica')"));
    EXPECT_TRUE(Tem(itens, "d.value=\"05/04/2024\";console.log('{QEV}{2030}')"));
    // The wait grows once the items are being typed. It must be back at 1800 when the next row
    // starts, as checked further down.
    EXPECT_EQ(Ctl->Timer("ttLoadingFolhaAddVerbas")->Interval(), 2650);
    Browser.Console("{QEV}{2030}");
    Relogio.Avanca(1500);
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 3010);

    // Row 1: a worker without calculation.
    Browser.Abre(lista);
    Relogio.Avanca(2000);
    EXPECT_EQ(Ctl->Processo().wLinhaAtual, 1);
    EXPECT_EQ(Ctl->Timer("ttLoadingFolhaAddVerbas")->Interval(), 1800);
    EXPECT_EQ(Ctl->Timer("ttLoadingAcessaRemuColab")->Interval(), 1500);
    Relogio.Avanca(2500);
    Browser.Abre(remu);
    Relogio.Avanca(1500);
    Browser.Console("{QEV}{2000}");
    Relogio.Avanca(500);
    // A worker on the portal without a calculation is reported against the competence, since there
    // is no calculation to attach the message to. The row is then passed over and the run
    // continues.
    Browser.Console("CPF:999.999.99999Nome:ZÉ");
    EXPECT_EQ(R.Mensagens.back(), "comp:03/2024:Nenhum cálculo para o colaborador com CPF:999.999.99999");

    // Closing: the calculation never met on the portal is reported.
    Browser.Abre(lista);
    Relogio.Avanca(3000);
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 3020);
    Relogio.Avanca(4000);
    EXPECT_EQ(R.Mensagens.back(),
              "calc:222.222.222-22:Colaborador não cadastrado no eSocial, não foi possível realizar a emissão das Guias.");
    EXPECT_TRUE(Tem(Browser.Novos(), "#btnEncerrarFolha > span"));
    Browser.Abre(kPortal + "FolhaPagamento/FechamentoFolha?competencia=202403");
    Relogio.Avanca(2000);
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 3040);

    // Downloads: the guide, then the receipts under a suggested name that tries to leave the folder.
    fs::create_directories(Pasta / "TEMP" / "1_RTCompe_velho");
    fs::create_directories(Pasta / "fora");
    // The link's name fits the same clean-up as the old folder, but it points outside TEMP.
    // Clearing old receipts must remove the folder and leave the link's target standing.
    fs::create_directory_symlink(Pasta / "fora", Pasta / "TEMP" / "link_RTCompe");
    Browser.Abre(lista);
    Relogio.Avanca(1000);
    EXPECT_TRUE(Tem(Browser.Novos(), "redirecionar(\"FolhaPagamento/EmitirGuia/EmitirGuiaMensal?competencia=202403\")"));
    EXPECT_FALSE(fs::exists(Pasta / "TEMP" / "1_RTCompe_velho"));
    EXPECT_TRUE(fs::exists(Pasta / "fora"));
    std::string caminho;
    // Starts as true so that finding false afterwards proves the handler turned the save dialogue
    // off.
    bool dialogo = true;
    Browser.Eventos.OnBeforeDownload("guia.pdf", caminho, dialogo);
    EXPECT_FALSE(dialogo);
    Browser.Eventos.OnDownloadUpdated(TDownloadItemCef{false, true, 100, caminho, "guia.pdf"});
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 4010);
    // Only the file name may survive from the suggestion. It has to land in a new folder directly
    // under TEMP, whose name begins with the competence without its slash: 03/2024 gives
    // 0_R032024_T.
    Browser.Eventos.OnBeforeDownload("../x.pdf", caminho, dialogo);
    const fs::path arquivo(caminho);
    EXPECT_EQ(arquivo.filename(), "x.pdf");
    EXPECT_EQ(arquivo.parent_path().parent_path(), Pasta / "TEMP");
    EXPECT_EQ(arquivo.parent_path().filename().string().rfind("0_R032024_T", 0), 0u);
    Browser.Eventos.OnDownloadUpdated(TDownloadItemCef{false, true, 100, caminho, "x.pdf"});
    ASSERT_EQ(R.Arquivos.size(), 2u);
    EXPECT_EQ(R.Arquivos[1], caminho);
    // The second finished file completes the downloads. This is the only competence, so two
    // seconds later the controller hands over to the host.
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 3050);
    Relogio.Avanca(2000);
    EXPECT_EQ(R.Trocas, 1);
}

TEST_F(PortalTeste, TerminationIsEnteredPageByPageAndItsDocumentsDownloaded) {
    auto* comp = NovaCompetencia("03/2024");
    auto* a = NovoCalculo(comp, "111.111.111-11");
    a->FDadosRescisao.FMotivo = 2;
    a->FDadosRescisao.FDataDesligamento = "10/03/2024";
    a->FDadosRescisao.FTipoAvisoPrevio = TAvisoPrevioSPEDSocial::apIndenizado;
    a->FDadosRescisao.FDataPagamento = "15/03/2024";
    a->FFolhaMensal.FProventos.push_back(std::make_unique<TVerbaSPEDSocial>());
    a->FFolhaMensal.FProventos.back()->FCodigo = 1350;
    a->FFolhaMensal.FProventos.back()->FValor = 100;
    CriaFolha();
    const std::string deslig = kPortal + "Desligamento/RegistrarDomestico/";
    // The contract number in this address matters later: the link for the termination document
    // must carry the same idContrato=77.
    Browser.Abre(kPortal + "FolhaPagamento/Remuneracao?idContrato=77&competencia=202403");
    // Puts the run straight at the stage reached once a worker has been identified, without
    // walking through the list. From there pRescisao finds the termination data and goes to 500
    // instead of on to the monthly items.
    Ctl->PVerificadorEtapas(2005, false, "");
    Ctl->pRescisao();
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 500);
    EXPECT_TRUE(Ctl->Processo().wVerificarRescisao);
    Browser.Novos();
    Browser.Abre(kPortal + "Trabalhador/ConsultaDomestico");
    EXPECT_TRUE(Tem(Browser.Novos(), "var cpf=\"11111111111\";"));
    Browser.Abre(deslig + "MotivoRescisao");
    EXPECT_TRUE(Tem(Browser.Novos(), "d.value=\"10/03/2024\""));
    // The page is loaded twice because each load does one step: the first types the termination
    // date, the second clicks an option if the page has it.
    Browser.Abre(deslig + "MotivoRescisao");
    EXPECT_TRUE(Tem(Browser.Novos(), "if(m.length>0)m[0].click();"));
    Browser.Abre(deslig + "AvisoPrevio");
    EXPECT_TRUE(Ctl->Timer("ttLoadingRescDescAviso")->Enabled());
    Browser.Abre(deslig + "VerbasRescisorias");
    Browser.Novos();
    // Two waits follow one another: the page's own step and then the item timer, which starts at
    // 1800 as in the monthly run.
    Relogio.Avanca(1500 + 1800);
    const std::string itens = Browser.Novos();
    EXPECT_TRUE(Tem(itens, "d.value=\"15/03/2024\""));
    // Here the field is the second element of the rubric's class, not an element found by id as on
    // the monthly page. FVerba was never set, so it is written as 0000.
    EXPECT_TRUE(Tem(itens, "Rub=\"1350\";Verb=\"0000\";Val=\"100,00\";e=document.getElementsByClassName('eSocial'+Rub)[1]"));
    Browser.Abre(deslig + "ImpressaoDocumentos");
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 4020);
    EXPECT_FALSE(Ctl->Processo().wVerificarRescisao);
    EXPECT_TRUE(Tem(Browser.Novos(), "a.href=\"" + kPortal + "Desligamento/Imprimir/TermoRescisao?idContrato=77\";"));
    std::string caminho;
    bool dialogo = true;
    Browser.Eventos.OnBeforeDownload("TermoRescisao.pdf", caminho, dialogo);
    // A download still in progress may only update the status text. The stage moves when the item
    // is reported as complete, which the next call does.
    Browser.Eventos.OnDownloadUpdated(TDownloadItemCef{true, false, 40, caminho, ""});
    EXPECT_EQ(R.Status.back(), "Realizando o download do Termo de Rescisão");
    Browser.Eventos.OnDownloadUpdated(TDownloadItemCef{false, true, 100, caminho, ""});
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 4030);
    EXPECT_TRUE(Tem(Browser.Novos(), "emissaoGuiaFGTSConfirmar"));
    Browser.Eventos.OnBeforeDownload("guia.pdf", caminho, dialogo);
    Browser.Eventos.OnDownloadUpdated(TDownloadItemCef{false, true, 100, caminho, ""});
    // With both documents saved, the run returns to the payroll stage that follows the home page,
    // so the worker's competence can still be processed.
    EXPECT_EQ(Ctl->Processo().wEtapaProcesso, 1035);
    ASSERT_EQ(R.Arquivos.size(), 2u);
    EXPECT_EQ(fs::path(R.Arquivos[0]).filename(), "TermoRescisao.pdf");
    EXPECT_EQ(fs::path(R.Arquivos[1]).filename(), "guia.pdf");
}

// The answer is an index into the subjects, or -1 for no choice. Punctuation is ignored on both
// sides, and the first of two matching certificates wins. Further digits directly before or after
// the number make it a different document, so those cases give -1.
TEST_F(PortalTeste, CertificateChosenOnlyWhenTheDocumentStandsWhole) {
    Emp.FCertificadoDigital = std::make_unique<TCertificadoDigitalSPEDSocial>();
    Emp.FCertificadoDigital->FDocumento = "12.345.678/0001-90";
    NovaCompetencia("03/2024");
    CriaFolha();
    struct Caso { std::vector<std::string> Subjects; int Escolhido; };
    for (const Caso& c : std::vector<Caso>{
             {{"CN=OUTRA:99999999000199", "CN=ACME LTDA:12345678000190, OU=AC", "CN=ACME:12345678000190"}, 1},
             {{"CN=ACME:512345678000190"}, -1},   // part of a longer number
             {{"CN=ACME:123456780001901"}, -1},
             {{"CN=ACME 12.345.678/0001-90"}, 0},
             {{}, -1},
         }) {
        EXPECT_EQ(Browser.Eventos.OnSelectClientCertificate(c.Subjects), c.Escolhido);
    }
}

TEST_F(PortalTeste, HandlersGoBackWhenTheControllerIsFreedAndAMissingBrowserIsRefused) {
    bool antigo = false;
    // Installed before the controller exists, so that freeing the controller has an earlier
    // handler to restore. Calling the event afterwards must reach this one.
    Browser.Eventos.OnBeforeClose = [&] { antigo = true; };
    CriaCadastro();
    Ctl.reset();
    Browser.Eventos.OnBeforeClose();
    EXPECT_TRUE(antigo);
    try {
        TControlaChromiumeSocial c(nullptr, nullptr, &Emp, nullptr, nullptr, nullptr, nullptr, nullptr, 0, &Retorno);
        // Reached only if the constructor accepts a null browser; the exception it should throw
        // skips this line.
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Componente Chromium não encontrado.");
    }
}

}  // namespace
