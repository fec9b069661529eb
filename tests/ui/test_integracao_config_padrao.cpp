// The per-company default configuration of the HR integration screens: switching it on and off,
// company 0, saving with replication (the source saved once, outside replication mode; the group
// warning once), clearing with Yes and No (on the company of the screen, not the host's), the
// lists' SQL run on the schema, and a user without rights refused while the plain button still
// switches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uLista_Selecao_Empresas_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_ColCon.h"
#include "ui/uIntegracao_Empresa_Padrao_RH.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Smallest screen that can hold a configuration: one registered field plus overridden hooks that
// record what replication passes to them. The class name matters beyond the test, because the
// screen key is derived from it by dropping the leading T, and the rows are stored and counted
// under that key.
class TelaExportacaoTeste : public TfrIntegracao_Empresa_Colaborador_RH {
public:
    explicit TelaExportacaoTeste(TComponent* o = nullptr) : TfrIntegracao_Empresa_Colaborador_RH(o) {
        edBanco = new TEdit(this);
        edBanco->Name = "edBanco";
        // Registration makes the field part of the configuration: its value is saved and reloaded,
        // and the field is locked while the configuration is on.
        ScreenUserConfig->AdicionaItem(edBanco);
    }
    std::string ClassName() const override { return "TfrTelaExportacaoTeste"; }
    TEdit* edBanco;
    // Replicadas keeps the list of the last call and includes the source company; BotoesReplicados
    // grows by one per target and leaves the source out.
    std::vector<int> Replicadas, BotoesReplicados;
    int Recargas = 0;

protected:
    void AfterSaveEmpresasReplicadas(const std::vector<int>& e) override { Replicadas = e; }
    void replicarBotoes(int e) override { BotoesReplicados.push_back(e); }
    void ResetFirstLoad() override { ++Recargas; }
};

// Runs a query and gives the first field as a number, so the query must yield a row, as a count
// does. The last test also uses it to read a single column.
int Conta(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->GetInstanceFactory()->Fields(0).AsInteger();
}

// Answers each dialog with r and records its text while the object lives. The destructor leaves
// test mode even when a failed ASSERT ends the test early.
struct Dialogos {
    explicit Dialogos(int r) { SetDialogTestMode(true, r); LimpaDialogosRegistrados(); }
    ~Dialogos() { SetDialogTestMode(false); }
    std::vector<std::string> Textos() const {
        std::vector<std::string> v;
        for (auto& d : DialogosRegistrados()) v.push_back(d.Texto);
        return v;
    }
};

}  // namespace

class IntegracaoConfigTest : public DbTest {
protected:
    // Companies and the group exist once for the whole suite. Group 7 holds 42 and 43 but not 41,
    // so picking it selects targets without the source.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (41, 'Alfa')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (42, 'Beta')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (43, 'Gama')",
                "insert into TSELECOESEMP (BDCODIGOSEL, BDNOMESEL) values (7, 'Grupo sul')",
                "insert into TSELECOESEMP_ITENS (BDCODIGOSEL, BDCODEMP) values (7, 42)",
                "insert into TSELECOESEMP_ITENS (BDCODIGOSEL, BDCODEMP) values (7, 43)"});
    }
    // Rights and the master group flag are globals that UserWithoutRights changes, so they are put
    // back before each test. Emptying both tables lets the tests count rows without a filter.
    void SetUp() override {
        TUsuarioMGR::SetUsuarioAdministrador(true);
        WP_GRUPOMASTER = false;
        Script({"delete from TEMPRESA_ITENSEXP_CONFIG", "delete from TEXPORTACAO_ITEMSTELA_CONFIG"});
    }
    // The handlers capture local variables of the test by reference, so one left installed would
    // refer to variables that no longer exist.
    void TearDown() override { TfrLista_Selecao_Empresas_QEV::SetShowHandler(nullptr); }
};

TEST_F(IntegracaoConfigTest, SaveReplicateSwitchAndClear) {
    TelaExportacaoTeste t;
    auto* mgr = new TIntegracao_Empresa_Colaborador_RH_DBMGR(&t);
    // The manager is attached before FormCreate, and the two checks below confirm that it ends up
    // with the screen's own company and employee edits.
    t.FExportacao = mgr;
    t.FormCreate();
    t.AfterAddButtons();
    EXPECT_EQ(mgr->CodEmp(), t.edCodEmp);
    EXPECT_EQ(mgr->CodCol(), t.edCODCOL);
    EXPECT_EQ(t.ChaveTela(), "frTelaExportacaoTeste");
    ASSERT_NE(t.spConfigPadraoRel->DropdownMenu, nullptr);

    // Company 0: the button is disabled.
    t.edCodEmp->SetText("0");
    t.edCodEmpAfterSearch();
    EXPECT_FALSE(t.spConfigPadraoRel->Enabled());

    // Save for company 41 (the host's current company is another one) and replicate to 42 and 43.
    WP_EMPRESA = 99;
    // 41 differs from the host's 99, so the later count of zero rows for 99 shows which of the two
    // the save used. The after-search event is called by hand, as no real search takes place.
    t.edCodEmp->Vale(41);
    t.edCodEmpAfterSearch();
    EXPECT_TRUE(t.spConfigPadraoRel->Enabled());
    EXPECT_FALSE(t.spConfigPadraoRel->Marcado);
    auto* spGE = new TSpeedButton(&t);
    spGE->Name = "spGE";
    t.edBanco->SetText("341");
    std::vector<std::string> titulos, selecoes;
    // Takes the place of the modal list: picking group 7 ticks 42 and 43, and closing with true
    // confirms. The menu item is named from the group code, hence mm7.
    TfrLista_Selecao_Empresas_QEV::SetShowHandler([&](TfrLista_Selecao_Empresas_QEV& l) {
        titulos.push_back(l.Titulo);
        for (auto& s : l.Selecoes) selecoes.push_back(s.Nome + "=" + s.Caption);
        l.SelecaoClick(7);
        l.Fecha(true);
    });
    {
        Dialogos d(mrYes);
        t.mmSalvarConfigClick();
        EXPECT_EQ(d.Textos(), (std::vector<std::string>{
                                  "Deseja replicar configuração para outras empresas?",
                                  "Esta empresa possui grupo econômico, e o mesmo não será replicado para as demais empresas.",
                                  "Configuração salva com sucesso!"}));
    }
    EXPECT_EQ(titulos, std::vector<std::string>{"Seleção de empresas."});
    EXPECT_EQ(selecoes, std::vector<std::string>{"mm7=Grupo sul"});
    EXPECT_EQ(t.Replicadas, (std::vector<int>{41, 42, 43}));
    EXPECT_EQ(t.BotoesReplicados, (std::vector<int>{42, 43}));
    // 41 saved by the command and once more (outside replication mode) in the list; 42, 43 inside it.
    EXPECT_EQ(t.ScreenUserConfig->Gravacoes(),
              (std::vector<std::pair<int, bool>>{{41, false}, {41, false}, {42, true}, {43, true}}));
    // Replication moves through 42 and 43, so company and mode have to be put back; otherwise the
    // next save would go to the last target.
    EXPECT_EQ(t.ScreenUserConfig->Empresa, 41);
    EXPECT_FALSE(t.ScreenUserConfig->ModoReplicacao);
    EXPECT_EQ(Conta("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG where BDTELA = 'frTelaExportacaoTeste'"), 3);
    EXPECT_EQ(Conta("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG where BDCODEMP = 99"), 0);
    // One field in three companies gives three rows, which shows that the value itself was copied
    // and not just the header counted above.
    EXPECT_EQ(Conta("select count(*) from TEMPRESA_ITENSEXP_CONFIG where BDVALOR = '341'"), 3);
    EXPECT_TRUE(t.spConfigPadraoRel->Marcado);
    EXPECT_FALSE(t.edBanco->Enabled()) << "configured fields are locked";
    EXPECT_TRUE(t.Enabled()) << "the screen is enabled again";

    // Switching: off unlocks, on reloads the saved values and locks.
    t.edBanco->SetText("001");
    t.spConfigPadraoRel->Click();
    EXPECT_FALSE(t.spConfigPadraoRel->Marcado);
    EXPECT_TRUE(t.edBanco->Enabled());
    EXPECT_EQ(t.BalloonHintDataConfPadraoRel->Linhas()[0], "Configuração padrão DESABILITADA");
    t.spConfigPadraoRel->Click();
    EXPECT_TRUE(t.spConfigPadraoRel->Marcado);
    EXPECT_EQ(t.edBanco->Text(), "341");
    EXPECT_EQ(t.spConfigPadraoRel->ImageIndex, t.FMonitorConfigAmarelo);
    EXPECT_EQ(t.BalloonHintDataConfPadraoRel->Linhas()[0], "Configuração padrão HABILITADA");

    // Another company with a configuration is applied on search.
    t.edBanco->SetText("");
    t.edCodEmp->Vale(43);
    t.edCodEmpAfterSearch();
    EXPECT_EQ(t.edBanco->Text(), "341");
    EXPECT_TRUE(t.spConfigPadraoRel->Marcado);

    // Clear, No: the company of the screen (43), not the host's current company.
    WP_EMPRESA = 41;
    {
        Dialogos d(mrNo);
        t.mmLimparconfigClick();
        EXPECT_EQ(d.Textos(), (std::vector<std::string>{"Deseja limpar configuração para outras empresas?",
                                                        "Processo executado com sucesso!"}));
    }
    EXPECT_EQ(Conta("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG where BDCODEMP = 43"), 0);
    EXPECT_EQ(Conta("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG where BDCODEMP = 41"), 1);
    EXPECT_FALSE(t.spConfigPadraoRel->Marcado);
    EXPECT_FALSE(t.mmLimparconfig->Enabled);

    // Clear, Yes: the list offers the companies with a configuration; the checked ones are cleared.
    std::vector<int> oferecidas;
    TfrLista_Selecao_Empresas_QEV::SetShowHandler([&](TfrLista_Selecao_Empresas_QEV& l) {
        for (auto& i : l.Itens) oferecidas.push_back(i.Codigo);
        l.Marca(41);
        l.Fecha(true);
    });
    {
        Dialogos d(mrYes);
        t.mmLimparconfigClick();
    }
    // 43 is no longer offered, since the step before cleared it. Ticking 41 then leaves one row,
    // that of 42.
    EXPECT_EQ(oferecidas, (std::vector<int>{41, 42}));
    EXPECT_EQ(Conta("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG"), 1);
    EXPECT_EQ(Conta("select count(*) from TEMPRESA_ITENSEXP_CONFIG where BDCODEMP = 41"), 0);
}

TEST_F(IntegracaoConfigTest, UserWithoutRights) {
    // Set before the screen is built, because the button receives or lacks its menu during that
    // phase.
    TUsuarioMGR::SetUsuarioAdministrador(false);
    TelaExportacaoTeste t;
    t.FormCreate();
    t.AfterAddButtons();
    EXPECT_EQ(t.spConfigPadraoRel->DropdownMenu, nullptr) << "a plain button";
    Dialogos d(mrYes);
    t.edCodEmp->Vale(42);
    // The commands are called directly, past the absent menu, so each must refuse by itself. The
    // dialogs answer Yes, so a No cannot be what kept the table empty; three texts mean one per
    // command.
    t.mmSalvarConfigClick();
    t.mmReplicarConfigClick();
    t.mmLimparconfigClick();
    EXPECT_EQ(d.Textos().size(), 3u);
    EXPECT_EQ(Conta("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG"), 0);
    // An administrator's configuration still switches on the plain button.
    t.ScreenUserConfig->Empresa = 42;
    t.ScreenUserConfig->saveComponentsValue();
    t.spConfigPadraoRel->Click();
    EXPECT_TRUE(t.spConfigPadraoRel->Marcado);
    // The master group may.
    WP_GRUPOMASTER = true;
    // Changes the answer while d is still alive; its destructor ends test mode all the same. With
    // No, just the screen's company, 42, is cleared.
    SetDialogTestMode(true, mrNo);
    t.mmLimparconfigClick();
    EXPECT_EQ(Conta("select count(*) from TEXPORTACAO_ITEMSTELA_CONFIG"), 0);
    // A screen key with a quote stays a value.
    t.ScreenUserConfig->Tela = "r'x";
    t.ScreenUserConfig->saveComponentsValue();
    EXPECT_TRUE(t.ScreenUserConfig->ExistConfigExport(42));
}

// A screen owned by the SPED accounting export offers, for replication, only the companies on the
// source company's chart of accounts; any other screen offers every company.
TEST_F(IntegracaoConfigTest, SpedExportReplicatesWithinTheSourceChartOfAccounts) {
    Script({"update TEMPRESAS set BDCODPLAPADRAO = 3 where BDCODEMP in (41, 43)",
            "update TEMPRESAS set BDCODPLAPADRAO = 5 where BDCODEMP = 42"});
    // The month set here appears as the first argument of sp_consultaempresas in both expected
    // queries.
    ondrel::test::Competencia ref(202403);
    std::vector<std::string> titulos;
    std::vector<std::vector<int>> oferecidas;
    TfrLista_Selecao_Empresas_QEV::SetShowHandler([&](TfrLista_Selecao_Empresas_QEV& l) {
        titulos.push_back(l.Titulo);
        oferecidas.emplace_back();
        for (auto& i : l.Itens) oferecidas.back().push_back(i.Codigo);
        l.Fecha(true);
    });
    const std::string plana = "select temp.bdcodemp as \"Código\", temp.bdnomemp as \"Nome\" from "
                              "sp_consultaempresas(202403, 0, null) temp order by temp.bdcodemp";
    {
        TelaExportacaoTeste t;
        t.FormCreate();
        t.edCodEmp->Vale(41);
        EXPECT_TRUE(t.fReplicarConfigPadraoExp());
        EXPECT_EQ(t.UltimaListaSQL(), plana);
    }
    // Created without an owner, so the pointer is responsible for it. It is declared outside the
    // block so that the screen, a local object owned by it, is destroyed first.
    std::unique_ptr<TComponent> sped(FindClass("TfrExportacaoSpedKsuc").Create(nullptr));
    ASSERT_EQ(sped->ClassName(), "TfrExportacaoSpedKsuc");
    {
        TelaExportacaoTeste t(sped.get());
        t.FormCreate();
        t.edCodEmp->Vale(41);
        EXPECT_TRUE(t.fReplicarConfigPadraoExp());
        EXPECT_EQ(t.UltimaListaSQL(), "select temp.bdcodemp as \"Código\", temp.bdnomemp as \"Nome\" from "
                                      "sp_consultaempresas(202403, 0, null) temp where temp.BDCODPLAPADRAO = 3 "
                                      "order by temp.bdcodemp");
        // The handler ticks nothing and just confirms, so 41 is there because it is the source; 43
        // was offered but not chosen.
        EXPECT_EQ(t.Replicadas, (std::vector<int>{41})) << "the source stays checked";
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"Seleção de empresas.", "Seleção de empresas. Plano de contas (3)"}));
    ASSERT_EQ(oferecidas.size(), 2u);
    // 41 and 43 share chart 3, while 42 is on chart 5 and drops out. The unfiltered list is only
    // checked for at least three entries, as the schema may hold other companies.
    EXPECT_EQ(oferecidas[1], (std::vector<int>{41, 43}));
    EXPECT_GE(oferecidas[0].size(), 3u);
    // The procedure gives each company its chart.
    EXPECT_EQ(Conta("select BDCODPLAPADRAO from SP_CONSULTAEMPRESAS(202403, 42, null)"), 5);
}
