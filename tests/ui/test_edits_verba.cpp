// The pay-item edits over the classification tree: the level a code must have, the branch it must
// belong to, inactive pay items, the allowed prefixes and their message, the company lists, the
// registration form's classification rules and the alias that only one pay item may have.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "TextosDialogos.h"
#include "ui/uEdit_Classificacao_Verba.h"
#include "ui/uEdit_String_Search_RH.h"
#include "ui/uEdit_VerbaEmp_Search.h"
#include "ui/uEdit_Verba_Search.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

// Fixture for the pay-item edits. The classification tree is seeded once for the suite, while
// every test gets its own owner, search edit and panel. A test sets level, branch or list on the
// edit, gives it a code with Vale and calls Search, then reads the outcome from Inconsistencia,
// TextoInconsistencia, the panel caption or the recorded dialogs.
class EditsVerbaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDAPEVER, BDINATIVAVER) values "
                "(1, 'FOLHA NORMAL', '0', null, 'FALSE')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDAPEVER) values (2, 'ADICIONAIS', '0.002', null)",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (3, 'Horas extras', '0.002.0')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (4, 'HE 50%', '0.002.0.1')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDAPEVER, BDINATIVAVER) values "
                "(10, 'Hora extra 50%', '0.002.0.1.001', 'HE50', 'FALSE')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDAPEVER, BDINATIVAVER) values "
                "(11, 'Hora extra antiga', '0.002.0.1.002', 'D''ÁVILA', 'TRUE')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (5, 'AUXÍLIOS', '0.003')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (6, 'PLR', '1')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (12, 'Auxílio creche', '0.003.0.1.001')",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (4, 200001, 0)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 200001, 0)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (11, 200001, 1)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (12, 200001, 2)",
                "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDDESCVERPD, BDCLAVERPD) values "
                "(10, 200001, 'Modelo HE', '0.002.0.1')"});
    }

    // Dialogs are recorded outside the edit, so the list is emptied first; otherwise a message
    // from an earlier test would break the exact comparisons below.
    void SetUp() override {
        LimpaDialogosRegistrados();
        verba = new TEdit_Verba_Search(&dono);
        verba->SetTipoCodigo(tcVerbas);
        painel = new TPanel(&dono);
        verba->SetPanel(painel);
    }

    // Both settings outlive the edit, and this runs even when a test stops at a failed ASSERT.
    // PrefixMessageLineByLine leaves the import flag on and relies on this reset, and an observer
    // left behind would write to a vector that no longer exists.
    void TearDown() override {
        SetObservadorSQL(nullptr);
        SetImportandoConcorrentes(false);
    }

    TComponent dono;
    TEdit_Verba_Search* verba = nullptr;
    TPanel* painel = nullptr;
};

// Setting the kind is enough to create the matching reader; the popup is looked at after
// CreateWnd. The same popup object is then asked for its filter after each change of level, which
// shows that the filter is worked out at the time of the call.
TEST_F(EditsVerbaTest, TheKindMakesItsReaderAndThePopupFiltersByLevel) {
    EXPECT_NE(verba->DAOVerbas(), nullptr);
    EXPECT_EQ(verba->DAOVerbasPD(), nullptr);
    verba->CreateWnd();
    EXPECT_EQ(verba->Casas(), 6);
    TSearchComponent* p = verba->SearchComponent();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->TableName, "VW_TVERBAS_EDIT");
    EXPECT_EQ(p->LimiteBusca, 60);
    struct {
        TNivelClassificacaoVerba nivel;
        bool padroes;
        // The text starts with " and" because it continues a condition that the popup's statement
        // already has. An empty text means no filter by level.
        const char* where;
    } casos[] = {{ncv_1, false, " and STRLEN(BDCLAVER) = 1"},
                 {ncv_4, false, " and STRLEN(BDCLAVER) = 9"},
                 {ncv_5, true, " and STRLEN(BDCLAVER) >= 13 and BDTIPOVER = 1"},
                 {ncv_todos, false, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.where);
        verba->SetNivelClassificacao(c.nivel);
        verba->SetVerbasPadroes(c.padroes);
        EXPECT_EQ(p->OnGetWhere(), c.where);
    }
    // The popup's statement runs on the schema.
    verba->SetNivelClassificacao(ncv_5);
    verba->SetVerbasPadroes(false);
    p->Execute("");
    // Three codes in the seed have 13 characters: 10, 11 and 12. The inactive item 11 is among
    // them, so the popup offers it and the refusal comes later, in Search.
    ASSERT_EQ(p->Linhas().size(), 3u);
    EXPECT_EQ(TEdit_Verba_Search::CorLinhaPopup(0), "clBlue");
    EXPECT_EQ(TEdit_Verba_Search::CorLinhaPopup(2), "clBlue");
    EXPECT_EQ(TEdit_Verba_Search::CorLinhaPopup(1), "clRed");

    TEdit_Verba_Search pd(&dono);
    pd.SetTipoCodigo(tcVerbasPD);
    pd.CreateWnd();
    EXPECT_NE(pd.DAOVerbasPD(), nullptr);
    pd.SetNivelClassificacao(ncv_4);
    EXPECT_EQ(pd.SearchComponent()->TableName, "KRH_BASE_TVERBAS_PADRAO");
    EXPECT_EQ(pd.SearchComponent()->OnGetWhere(), " and STRLEN(BDCLAVERPD) = 9");
    pd.SearchComponent()->Execute("");
    EXPECT_EQ(pd.SearchComponent()->Linhas().size(), 1u);
}

// The generated statement is compared as text and then run, so a wrong column name fails here even
// if the expected text has the same mistake.
TEST_F(EditsVerbaTest, SelectionGridByKind) {
    TConsultaGridSelecaoRH c;
    verba->SetVerbasPadroes(true);
    ASSERT_TRUE(verba->SetConsultaDAO(c));
    EXPECT_EQ(c.SQL, "select BDCODVER \"Código\", BDDESCVER \"Descrição\" from KRH_BASE_TVERBAS where STRLEN(BDCLAVER) > 9 "
                     "order by BDCODVER");
    EXPECT_EQ(c.Caption, "Seleção de verbas");
    TSQLMGR q(nullptr);
    q.CommandText(c.SQL);
    // The condition is a length above 9, so title 4 with exactly 9 characters stays out and the
    // three 13-character items remain.
    EXPECT_EQ(q.RecordCount(), 3);
    TEdit_Verba_Search pd(&dono);
    pd.SetTipoCodigo(tcVerbasPD);
    // The same query object is filled again, so the statement of the first kind must be fully
    // replaced. The double space before "from" belongs to the generated text and counts in the
    // comparison.
    pd.SetConsultaDAO(c);
    EXPECT_EQ(c.SQL, "select BDCODVERPD \"Código\", BDDESCVERPD \"Descrição\", BDREFVERPD \"Referência\"  from "
                     "KRH_BASE_TVERBAS_PADRAO order by BDCODVERPD");
    q.CommandText(c.SQL);
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(EditsVerbaTest, LevelBranchAndInactiveChecks) {
    struct {
        const char* nome;
        int codigo;
        TNivelClassificacaoVerba nivel;
        int ramo;   // 0 none, 2 branch "0.002" at level two, 3 "0.003"
        bool aceitaInativa;
        const char* texto;   // inconsistency text, empty: accepted
    } casos[] = {
        {"item under ncv_5", 10, ncv_5, 0, false, ""},
        {"title under ncv_5", 4, ncv_5, 0, false,
         "A verba: 4 é uma verba título e não pode ser utilizada.\r^Favor informar outra verba."},
        {"title under ncv_1: no check", 4, ncv_1, 0, false, ""},
        {"title of level four under ncv_4", 4, ncv_4, 0, false, ""},
        {"in the branch", 10, ncv_5, 2, false, ""},
        {"outside the branch", 12, ncv_5, 2, false, "A verba 12 não pertence a classificação de: ADICIONAIS"},
        {"inactive", 11, ncv_5, 0, false, "A verba 11 - Hora extra antiga está inativa"},
        {"inactive accepted", 11, ncv_5, 0, true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        verba->SetNivelClassificacao(c.nivel);
        // Cases without a branch must set cvN2_Nenhuma, or the branch of the previous case would
        // still apply to them.
        verba->SetClasseNivel2(c.ramo == 2 ? cvN2_Adicionais : cvN2_Nenhuma);
        verba->SetAceitaInativa(c.aceitaInativa);
        verba->Vale(c.codigo);
        verba->Search();
        // A non-empty expected text means that the edit must be marked; the first character is
        // enough to tell.
        EXPECT_EQ(verba->Inconsistencia(), *c.texto != 0);
        EXPECT_EQ(verba->TextoInconsistencia(), c.texto);
    }
    // These checks report through TextoInconsistencia alone, unlike an unknown code or a forbidden
    // prefix, which open a dialog.
    EXPECT_TRUE(Dialogos().empty());
    // After Esc the title check does not run.
    verba->SetNivelClassificacao(ncv_5);
    // The same code and level that were refused in the second case, so the Esc flag is what makes
    // the difference.
    verba->Vale(4);
    verba->SetTeclouEsc(true);
    verba->Search();
    EXPECT_FALSE(verba->Inconsistencia());
}

// Setting a branch at one level clears the one set before at another: after level three is given,
// level one reads as cvN1_Nenhuma. Callers can't combine two branches.
TEST_F(EditsVerbaTest, OneBranchLevelInForce) {
    verba->SetClasseNivel1(cvN1_FolhaNormal);
    verba->SetClasseNivel3(cvN3_SalarioMensal);
    EXPECT_EQ(verba->ClasseNivel1(), cvN1_Nenhuma);
    EXPECT_EQ(verba->ClasseNivel3(), cvN3_SalarioMensal);
    verba->SetClasseNivel4(cvN4_Nenhuma);   // an empty value leaves the others
    EXPECT_EQ(verba->ClasseNivel3(), cvN3_SalarioMensal);
}

TEST_F(EditsVerbaTest, UnknownCodeAndPanelTexts) {
    verba->SetAceitaMultiSelecao(true);
    // An empty edit is a valid choice once multiple selection is accepted, and the panel then says
    // that it stands for the whole set.
    verba->Clear();
    verba->Search();
    EXPECT_EQ(painel->Caption(), "Todas as verbas");
    verba->Vale(10);
    verba->Search();
    EXPECT_EQ(painel->Caption(), "Hora extra 50%");
    // Code 999 is not in the seed. The pay-item kind offers F4 to register it, while the model
    // kind below gives the shorter message without that offer.
    verba->Vale(999);
    verba->Search();
    EXPECT_TRUE(verba->Inconsistencia());
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"Verba não cadastrada! F4 para cadastrar."});
    LimpaDialogosRegistrados();
    TEdit_Verba_Search pd(&dono);
    pd.SetTipoCodigo(tcVerbasPD);
    pd.Vale(999);
    pd.Search();
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"Verba não cadastrada!"});
}

TEST_F(EditsVerbaTest, PrefixMessageLineByLine) {
    TStringList permitidas;
    permitidas.Add("0.002");
    permitidas.Add("1");
    verba->SetClassificacao(permitidas);
    verba->SetNivelClassificacao(ncv_5);
    // Item 10 is '0.002.0.1.001' and starts with the allowed '0.002'. Item 12 is '0.003.0.1.001'
    // and starts with neither '0.002' nor '1'.
    verba->Vale(10);
    verba->Search();
    EXPECT_FALSE(verba->Inconsistencia());
    verba->Vale(12);
    verba->Search();
    EXPECT_TRUE(verba->Inconsistencia());
    EXPECT_EQ(verba->TextoInconsistencia(), "");
    // Each allowed prefix is explained by the description of its title, with only the first letter
    // left in capitals: ADICIONAIS becomes Adicionais and PLR becomes Plr. TextoInconsistencia
    // stays empty, so a caller that reads it alone would miss this refusal.
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"A classificação da verba informada não é permitida neste campo.\r"
                                                   "^Classificações permitidas: \r"
                                                   "  - \"0.002\": ^Adicionais\r"
                                                   "  - \"1\": ^Plr"});
    // During another vendor's import nothing is shown, the mark stays.
    LimpaDialogosRegistrados();
    SetImportandoConcorrentes(true);
    // Code 12 is still in the edit, so the same refusal is repeated, this time silently.
    verba->Search();
    EXPECT_TRUE(verba->Inconsistencia());
    EXPECT_TRUE(Dialogos().empty());
}

TEST_F(EditsVerbaTest, CompanyListsOfClassifications) {
    TEdit_VerbaEmp_Search emp(&dono);
    emp.SetTipoCodigo(tcVerbas);
    emp.SetNivelClassificacao(ncv_todos);
    emp.Vale(12);
    emp.Search();
    EXPECT_FALSE(emp.Inconsistencia());   // an empty list lets every pay item pass
    auto* lista = new TStringList;
    lista->Add("0.002");
    lista->Add("1");
    emp.SetListaClassificacoes(lista);
    std::vector<std::string> sqls;
    // The observer records the statements of this one Search into a local vector held by
    // reference, and is removed right after the call.
    SetObservadorSQL([&](const std::string& s) { sqls.push_back(s); });
    emp.Search();
    SetObservadorSQL(nullptr);
    // Search may run other statements too, so this one is looked for anywhere in the record. Each
    // prefix of the list becomes a like condition, joined with or.
    EXPECT_NE(std::find(sqls.begin(), sqls.end(),
                        "select BDCODVER, BDDESCVER, BDCLAVER from KRH_BASE_TVERBAS where BDCLAVER like '0.002%' or "
                        "BDCLAVER like '1%'"),
              sqls.end());
    // The titles are listed with their descriptions as stored, in capitals, unlike the message of
    // the single edit's prefix check.
    EXPECT_EQ(emp.TextoInconsistencia(), "A verba 12-Auxílio creche não pertence a uma das classificações abaixo:\r"
                                         "-0.002-ADICIONAIS\r-1-PLR");
    emp.Vale(10);
    emp.Search();
    EXPECT_FALSE(emp.Inconsistencia());
}

TEST_F(EditsVerbaTest, ClassificationRulesOfTheRegistrationForm) {
    TEdit_Classificacao_Verba cla(&dono);
    TPanel pcla(&dono);
    cla.SetPanel(&pcla);
    // The master edit tells which pay item the typed classification is for. That is how an item's
    // own code is told apart from one that is already taken.
    cla.SetEditMaster(verba);
    struct {
        const char* nome;
        int mestre;
        const char* texto;
        const char* dialogo;   // empty: accepted
        bool depuracao;
    } casos[] = {
        {"new item under its title", 20, "0.002.0.1.003", "", false},
        {"its own code", 10, "0.002.0.1.001", "", false},
        {"code of another item", 20, "0.002.0.1.001", "Classificação já cadastrada!", false},
        {"no title above", 20, "0.004.0.1.001", "Não existe verba título para esta verba subordinada!", false},
        {"a title", 20, "0.002.0.2", "Não pode ser criada uma verba título!", false},
        {"a title by a developer", 20, "0.002.0.2", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaDialogosRegistrados();
        SetProjectDebug(c.depuracao);
        verba->Vale(c.mestre);
        cla.SetText(c.texto);
        cla.Search();
        // The debug flag is not part of the edit, so it is switched off before the checks and
        // can't let a title through in a later case.
        SetProjectDebug(false);
        EXPECT_EQ(cla.Inconsistencia(), *c.dialogo != 0);
        EXPECT_EQ(Dialogos(), *c.dialogo ? std::vector<std::string>{c.dialogo} : std::vector<std::string>{});
    }
    // Without a pay-item code the panel names the pay item of the code typed.
    verba->Clear();
    cla.SetText("0.002.0.1.001");
    cla.Search();
    EXPECT_EQ(pcla.Caption(), "Hora extra 50%");
    // No row has this code, so the caption must be emptied; otherwise the name found just before
    // would stay next to the wrong code.
    cla.SetText("9.999.9.9.999");
    cla.Search();
    EXPECT_EQ(pcla.Caption(), "");
}

TEST_F(EditsVerbaTest, AliasUsedByAnotherPayItem) {
    TEdit_String_Search_RH ape(&dono);
    ape.SetTypeCodeGorlan(tcVerbasApelido);
    ape.SetEditMaster(verba);
    verba->Vale(10);
    ape.SetText("HE50");
    ape.Search();
    EXPECT_FALSE(ape.Inconsistencia());   // its own alias
    // The quote in the typed alias must reach the database as data. It has to match the stored
    // D'ÁVILA, which was seeded with the quote doubled.
    ape.SetText("D'ÁVILA");
    ape.Search();
    EXPECT_TRUE(ape.Inconsistencia());
    EXPECT_EQ(Dialogos(), std::vector<std::string>{"Apelido já cadastrado na verba: 11 - Hora extra antiga"});
    // With the master empty there is no pay item to leave out of the comparison, so HE50, accepted
    // above as the alias of item 10, now counts as taken.
    verba->Clear();
    ape.SetText("HE50");
    ape.Search();
    EXPECT_TRUE(ape.Inconsistencia());
    // Changing the kind drops the master edit, so a caller has to set the kind first and the
    // master afterwards, as at the top of this test.
    ape.SetTypeCodeGorlan(tcNenhumRH);
    EXPECT_EQ(ape.EditMaster(), nullptr);
}
