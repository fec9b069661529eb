// The catalogues, service companies and settings, trainings and special working conditions: each
// select as written and run on the schema, and the writes of links and trainings.
#include <gtest/gtest.h>

#include "safety/SafetyTest.h"
#include "safety/uASO_AnaliseDBMGR.h"
#include "safety/uAut_PublicaDBMGR.h"
#include "safety/uCatDescNatLDBMGR.h"
#include "safety/uCondDifTrabDBMGR.h"
#include "safety/uKRH_BASE_TAMBIENTETRABALHODBMGR.h"
#include "safety/uKRH_EMP_ESOCIAL_TCONFIGSSTDBMGR.h"
#include "safety/uKRH_EMP_TEMPRESASSSTDBMGR.h"
#include "safety/uKRH_EMP_TEMPRESASSST_VINCDBMGR.h"
#include "safety/uKRH_EMP_TTREINAMENTODBMGR.h"
#include "safety/uKRH_ESOCIAL_TPROCDIAGNOSTICODBMGR.h"
#include "safety/uLancFatorRiscoDBMGR.h"
#include "safety/uLancFatorRiscoEPIDBMGR.h"
#include "safety/uMedicosDBMGR.h"
#include "safety/uRiscoOcupacionalDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Seeds two companies, then lets each test add its own rows, open managers against the test
// database and compare what comes back. Results are checked in two ways: SQLGravado gives the text
// of the last statement sent, and Linhas gives the rows, their columns joined by "|". The managers
// are created with a local TComponent as owner, which stays in scope until the test body ends.
// Several tests select without a filter and expect exact rows, so they depend on the tables being
// emptied between tests.
class CadastrosTest : public SafetyTest {
protected:
    void SetUp() override {
        SafetyTest::SetUp();
        // Both tables get the same two companies, the second one under reference 202001. Tests
        // count and list companies 1 and 2 by name, so a third company here would change the
        // expected rows of the link and settings tests.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa 2')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa 1')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Empresa 2')"});
    }
    void TearDown() override {
        // Rows left in these tables would show up in the next test's unfiltered selects, such as
        // the one on TCAT_NATLESAO, and the fixed keys inserted there could collide with them.
        Script({"delete from TCAT_NATLESAO", "delete from KRH_BASE_TAUT_PUBLICA", "delete from KRH_BASE_ASO_ANALISE",
                "delete from KRH_EMP_TEMPRESASSST_VINC", "delete from KRH_EMP_TEMPRESASSST",
                "delete from KRH_EMP_ESOCIAL_TCONFIGSST", "delete from KRH_EMP_TTREINAMENTO",
                "delete from KRH_EMP_TCONDDIFTRAB", "delete from KRH_EMP_TLANFATRISCO",
                "delete from KRH_EMP_TLANFATRISCO_EPI", "delete from KRH_BASE_TROCUPACIONAL"});
        SafetyTest::TearDown();
    }
};

// Code zero does not mean the same to every manager. For injuries and public authorities it drops
// the where and selects the whole table; for doctors, occupational risks and diagnostic procedures
// it stays in the text as "= 0". SelectConsulta of the analyses drops its filter for 0 and also
// for -1.
TEST_F(CadastrosTest, EditSelectsWithCodeZero) {
    Script({"insert into TCAT_NATLESAO (BDCODNATLESAO, BDDESCNATLESAO) values (1, 'Corte')",
            "insert into TCAT_NATLESAO (BDCODNATLESAO, BDDESCNATLESAO) values (2, 'Fratura')",
            "insert into KRH_BASE_TAUT_PUBLICA (BDCODAUTPUB, BDNOMEAUTPUB) values (1, 'Polícia')",
            "insert into KRH_BASE_ASO_ANALISE (BDCODAGENTE, BDCODANALISE) values (2, 1)",
            "insert into KRH_BASE_ASO_ANALISE (BDCODAGENTE, BDCODANALISE) values (1, 1)",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNUMMED) values (7, '77')"});
    TComponent owner;
    SQLGravado sql;
    struct Caso {
        std::function<void()> abre;
        std::string texto;
        int linhas;
    };
    auto* nat = TCatDescNatLMGR::CreateMgr(&owner, false);
    auto* aut = TAut_PublicaMGR::CreateMgr(&owner, false);
    auto* med = TMedicosMGR::CreateMgr(&owner, false);
    auto* ana = TASO_AnaliseMGR::CreateMgr(&owner, false);
    auto* risco = TRiscoOcupacionalMGR::CreateMgr(&owner, false);
    auto* diag = TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR::CreateMgr(&owner, false);
    // The lambdas only capture the manager pointers by reference; nothing is selected until the
    // loop calls them. Each select thus runs just before its own text is compared.
    const std::vector<Caso> casos = {
        {[&] { nat->Select_Edit(0); }, "select * from TCAT_NATLESAO", 2},
        {[&] { nat->Select_Edit(2); }, "select * from TCAT_NATLESAO where BDCODNATLESAO = 2", 1},
        {[&] { aut->Select_Edit(0); }, "select * from KRH_BASE_TAUT_PUBLICA", 1},
        {[&] { aut->Select_Edit(1); }, "select * from KRH_BASE_TAUT_PUBLICA where BDCODAUTPUB = 1", 1},
        {[&] { med->Select_Edit(0); }, "select * from KRH_BASE_TMEDICOS where BDCODMED = 0", 0},
        {[&] { ana->SelectConsulta(0); }, "select * from KRH_BASE_ASO_ANALISE order by BDCODAGENTE, BDCODANALISE", 2},
        {[&] { ana->SelectConsulta(-1); }, "select * from KRH_BASE_ASO_ANALISE order by BDCODAGENTE, BDCODANALISE", 2},
        {[&] { ana->SelectConsulta(2); },
         "select * from KRH_BASE_ASO_ANALISE where BDCODAGENTE = 2 order by BDCODAGENTE, BDCODANALISE", 1},
        {[&] { risco->SelectEdit(0); },
         "select * from KRH_BASE_TROCUPACIONAL where BDCODROCUP = 0 order by BDCODROCUP", 0},
        {[&] { diag->Select_Edit(0); },
         "select * from KRH_ESOCIAL_TPROCDIAGNOSTICO where BDCODPROCDIAG = 0 order by BDCODPROCDIAG", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        c.abre();
        // Ultimo holds the latest statement alone, so no other select may run between opening the
        // case and this comparison.
        EXPECT_EQ(sql.Ultimo(), c.texto);
    }
    // The row of agent 2 was inserted before the one of agent 1, so getting "1", "2" back shows
    // that the order by is at work and not the insertion order.
    ana->SelectConsulta(0);
    EXPECT_EQ(Linhas(ana, {"BDCODAGENTE"}), (std::vector<std::string>{"1", "2"}));
    // The category lines are built from the current row, so a doctor must be selected first: code
    // 7 with number '77' gives "Médico: 7" and "Número: 77".
    med->Select_Edit(7);
    EXPECT_EQ(med->GetArrayCategoryIncParrent(), (std::vector<std::string>{"Médico: 7", "Número: 77"}));
    EXPECT_EQ(TMedicosMGR::GetDescOrgaoClasse(3), "CREA");
    // A class code without a description falls back to this text instead of raising.
    EXPECT_EQ(TMedicosMGR::GetDescOrgaoClasse(5), "Não informado");
    // The diagnostic procedures are read through two module pairs.
    auto* diag0 = TKRH_ESOCIAL_TPROCDIAGNOSTICOMGR::CreateMgrFirst0(&owner, true);
    // Both managers are of the same class and differ in how they were created: CreateMgrFirst0
    // binds to another data module and also sets the post type to tpFirst0.
    EXPECT_EQ(diag->DataModuleName(), "dmQEVConsulta");
    EXPECT_EQ(diag0->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(diag0->GetTypePost(), tpFirst0);
    auto* amb = TKRH_BASE_TAMBIENTETRABALHOMGR::CreateMgr(&owner, false);
    // The where is passed whole, with its keyword, and has to use the alias AMB of the manager's
    // own select. No work environment was inserted, so an empty result that opens without error is
    // what proves the text valid on the schema.
    amb->GetConsAmbienteTrabalho("where AMB.BDCODEMP = 1");
    EXPECT_TRUE(amb->IsEmpty());
}

// A link row is keyed by company alone: "matching (BDCODEMP)" makes a second update for the same
// company change its row, even when the service company differs. A company therefore has one
// service company at a time.
TEST_F(CadastrosTest, ServiceCompanyLinkReplacesAndRefusesOtherColumns) {
    Competencia ref(202403);
    Script({"insert into KRH_EMP_TEMPRESASSST (BDCODEMPSST, BDNOMEMPSST) values (10, 'SST A')",
            "insert into KRH_EMP_TEMPRESASSST (BDCODEMPSST, BDNOMEMPSST) values (20, 'SST B')"});
    TComponent owner;
    auto* v = TKRH_EMP_TEMPRESASSST_VINCMGR::CreateMgr(&owner, true);
    // The statement carries its own closing semicolon, which is what allows several of them to be
    // concatenated into one script below.
    EXPECT_EQ(v->GetUpdate(1, 10, 1, "BDADMISSAO"),
              "update or insert into KRH_EMP_TEMPRESASSST_VINC (BDCODEMP, BDCODEMPSST, BDADMISSAO) values (1, 10, 1) "
              "matching (BDCODEMP);");
    // One script with three statements, the first two separated by a line break and the last two
    // by nothing. Company 1 gets BDADMISSAO = 1 and then BDDEMISSAO = 2 in the same row, because
    // each statement writes just the column it names.
    v->GetExecutaUpdate(v->GetUpdate(1, 10, 1, "BDADMISSAO") + "\n" + v->GetUpdate(1, 10, 2, "BDDEMISSAO") +
                        v->GetUpdate(2, 10, 1, "BDCATFACULTATIVAS"));
    v->GetExecutaUpdate(v->GetUpdate(2, 20, 3, "BDADMISSAO"));   // company 2 moves to service company 20
    v->GetConsulta(10);
    // Company 2 now belongs to service company 20, yet it is still listed for 10, with empty
    // columns. The consultation lists the companies and fills in a link only where it is with the
    // service company asked for.
    EXPECT_EQ(Linhas(v, {"BDCODEMP", "BDADMISSAO", "BDDEMISSAO", "BDCATFACULTATIVAS"}),
              (std::vector<std::string>{"1|1|2|", "2|||"}));
    v->GetConsulta(0);
    // With zero the link is shown whichever service company it is with. Company 2 has the 3 from
    // its move and still the 1 in BDCATFACULTATIVAS, a column the move did not name.
    EXPECT_EQ(Linhas(v, {"BDCODEMP", "BDADMISSAO", "BDCATFACULTATIVAS"}),
              (std::vector<std::string>{"1|1|", "2|3|1"}));
    // The column name becomes part of the statement text and cannot be converted like a number, so
    // GetUpdate raises for anything but a column it accepts.
    EXPECT_THROW(v->GetUpdate(1, 10, 1, "BDCODEMPSST) values (1, 1) matching (BDCODEMP); delete from TEMPRESAS; --"),
                 Exception);
    // A refused script raises and leaves nothing.
    EXPECT_ANY_THROW(v->GetExecutaUpdate(v->GetUpdate(3, 10, 1, "BDADMISSAO") +
                                         "update or insert into KRH_EMP_TEMPRESASSST_VINC (BDCODEMP) values (null) "
                                         "matching (BDCODEMP);"));
    // The script just refused began with a valid update for company 3 and failed on the null key
    // of the second statement. The consultation still has to return its two rows.
    v->GetConsulta(0);
    EXPECT_EQ(v->RecordCount(), 2);
    auto* sst = TKRH_EMP_TEMPRESASSSTMGR::CreateMgr(&owner, false);
    sst->GetConsulta();
    EXPECT_EQ(sst->RecordCount(), 2);
}

// Select_ConfigSST starts from the companies and returns company 1 with empty settings, while the
// two GetConsultaConfiguracao selects start from the settings and return company 2 alone.
TEST_F(CadastrosTest, SettingsOfEveryCompanyOrOnlyThoseWithSettings) {
    Script({"insert into KRH_EMP_ESOCIAL_TCONFIGSST (BDCODEMP, BDENVIOS2210, BDDATAINICIALTR) values (2, 1, '2024-01-01')"});
    TComponent owner;
    auto* c = TKRH_EMP_ESOCIAL_TCONFIGSSTMGR::CreateMgr(&owner, true);
    c->Select_ConfigSST("");
    EXPECT_EQ(Linhas(c, {"BDCODEMP", "BDENVIOS2210"}), (std::vector<std::string>{"1|", "2|1"}));
    // The filter comes without "where" and without an alias. The manager qualifies it with EMP,
    // the company's alias; on the settings' alias, company 1 would be lost because it has no
    // settings row.
    c->Select_ConfigSST("BDCODEMP = 1");
    EXPECT_EQ(c->GetCommandText().substr(c->GetCommandText().find(" where")), " where EMP.BDCODEMP = 1");
    EXPECT_EQ(c->RecordCount(), 1);
    c->GetConsultaConfiguracaoSST("");
    EXPECT_EQ(c->RecordCount(), 1);
    c->GetConsultaConfiguracaoNR("BDCODEMP in (1, 2)");
    // Here the same kind of filter is qualified with SST. It asks for companies 1 and 2, but the
    // count is 1 since the select reads the settings table only.
    EXPECT_EQ(c->GetCommandText(), " select SST.BDCODEMP, SST.BDDATAINICIALTR  from KRH_EMP_ESOCIAL_TCONFIGSST SST  "
                                   "where SST.BDCODEMP in (1, 2)");
    EXPECT_EQ(c->RecordCount(), 1);
    auto* cfg = TKRH_EMP_ESOCIAL_TCONFIGSSTMGR::CreateMgr(&owner, true);
    // The table holds a single row, so opening it makes company 2's settings the current row that
    // the setter then changes.
    cfg->CommandText("select * from KRH_EMP_ESOCIAL_TCONFIGSST");
    cfg->SetEXPINIESOCIAL2240_Bool(true);
    cfg->Post();
    cfg->Commit();
    // Selecting again after the commit reads the stored value back. The boolean is kept as the
    // text "TRUE", and the _Bool getter translates it.
    cfg->CommandText("select * from KRH_EMP_ESOCIAL_TCONFIGSST");
    EXPECT_EQ(cfg->GetEXPINIESOCIAL2240(), "TRUE");
    EXPECT_TRUE(cfg->GetEXPINIESOCIAL2240_Bool());
}

TEST_F(CadastrosTest, TrainingsSelectedAndDeletedByCode) {
    Script({"insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO) values (1, 1, 1)",
            "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO) values (1, 1, 2)",
            "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO) values (1, 2, 1)",
            "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO) values (2, 1, 1)"});
    Competencia ref(202403);
    TComponent owner;
    auto* t = TKRH_EMP_TTREINAMENTOMGR::CreateMgr(&owner, true);
    // Both conditions apply together: of the four rows, (1, 1, 1) and (1, 1, 2) match company 1
    // and employee 1.
    t->Select_Consulta("BDCODEMP = 1", "BDCODCOL = 1");
    EXPECT_EQ(t->RecordCount(), 2);
    t->Select_Consulta("", "BDCODCOL = 1");   // an employee without a company: every training
    EXPECT_EQ(t->RecordCount(), 4);
    // Training code "0" means any training, and an empty employee condition, as in the next call,
    // means any employee. Code "2" in company 1 then finds just (1, 1, 2).
    t->Select_Treinamentos("1", "BDCODCOL = 1", "0");
    EXPECT_EQ(Linhas(t, {"BDCODCOL", "BDCODTREINAMENTO", "BDNOMEMP"}),
              (std::vector<std::string>{"1|1|Empresa 1", "1|2|Empresa 1"}));
    t->Select_Treinamentos("1", "", "2");
    EXPECT_EQ(t->RecordCount(), 1);
    // Recording starts here so that the earlier selects are not in the list. Textos being empty
    // after both refusals shows that the codes are converted to numbers before any statement is
    // sent.
    SQLGravado sql;
    EXPECT_THROW(t->Select_Treinamentos("1 or 1=1", "", "0"), EConvertError);
    EXPECT_THROW(t->Excluir("1", "1; delete from TEMPRESAS", ""), EConvertError);
    EXPECT_TRUE(sql.Textos().empty());
    t->Excluir("", "1", "1");   // no company: nothing
    t->Excluir("1", "1", "2");
    EXPECT_EQ(sql.Ultimo(), " delete from KRH_EMP_TTREINAMENTO where BDCODEMP = 1 and BDCODCOL = 1 and "
                            "BDCODTREINAMENTO = 2");
    t->Select_Consulta("", "");
    // One of the four rows is gone. Had the call without a company deleted by employee and
    // training alone, (1, 1, 1) and (2, 1, 1) would be missing as well.
    EXPECT_EQ(t->RecordCount(), 3);
    // Blanks around the code are accepted. An empty employee or training widens the delete, so
    // this removes the two remaining rows of company 1, whereas an empty company stops it
    // altogether.
    t->Excluir(" 1 ", "", "");   // the company's trainings
    t->Select_Consulta("", "");
    EXPECT_EQ(Linhas(t, {"BDCODEMP"}), std::vector<std::string>{"2"});
}

// The rows refer to codes 99, 1 and 5, for which no catalogue entry is inserted. They must still
// be listed, with an empty description, so the joins to the catalogues may not filter.
TEST_F(CadastrosTest, ConditionsListedWithoutCatalogueRows) {
    Script({"insert into KRH_EMP_TCONDDIFTRAB (BDCODEMP, BDCODCOL, BDCHAVE, BDCODIGO, BDMEDPROTECAO) values "
            "(2, 1, 1, 99, 'TRUE')",
            "insert into KRH_EMP_TCONDDIFTRAB (BDCODEMP, BDCODCOL, BDCHAVE, BDCODIGO) values (1, 1, 1, 1)",
            "insert into KRH_EMP_TLANFATRISCO (BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODROCUP) values (1, 1, 1, 1, 5)",
            "insert into KRH_EMP_TLANFATRISCO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODEPI, BDDESCEPI) values "
            "(1, 1, 1, 1, 1, 'Luva')"});
    TComponent owner;
    auto* c = TCondDifTrabMGR::CreateMgr(&owner, false);
    c->GetConsultaCondDifTrab("");
    EXPECT_EQ(Linhas(c, {"BDCODEMP", "BDCODIGO", "BDDESCRICAO"}), (std::vector<std::string>{"1|1|", "2|99|"}));
    // Sorted by company, the last row is that of company 2, the one inserted with BDMEDPROTECAO =
    // 'TRUE'. The getter reads whichever row is current.
    c->Last();
    EXPECT_TRUE(c->GetMEDPROTECAO_Bool());
    auto* r = TLancFatorRiscoMGR::CreateMgr(&owner, false);
    // These two consultations take the where with its keyword and append it as given. The risk
    // select needs the alias TRO, while the protective equipment select reads a single table and
    // needs none.
    r->GetConsultaLancFatorRisco(" where TRO.BDCODEMP = 1");
    EXPECT_EQ(Linhas(r, {"BDCODROCUP", "BDDESCROCUP"}), std::vector<std::string>{"5|"});
    auto* e = TLancFatorRiscoEPIMGR::CreateMgr(&owner, false);
    e->GetConsultaLancFatorRiscoEPI(" where BDCODEMP = 1");
    // The order by covers all the columns that identify a row, from company down to equipment
    // code, so the order does not depend on the filter.
    EXPECT_EQ(e->GetCommandText(), "select BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODEPI, BDDESCEPI  from "
                                   "KRH_EMP_TLANFATRISCO_EPI  where BDCODEMP = 1 order by BDCODEMP, BDCODCOL, BDCHAVE, "
                                   "BDCODSEQ, BDCODEPI");
    EXPECT_EQ(e->GetDESCEPI(), "Luva");
}
