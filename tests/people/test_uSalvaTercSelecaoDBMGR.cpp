// Saved selections of autonomous workers: the members saved and loaded back, the statements of a
// save, members that are no worker code refused, a save that fails leaving the old members, and
// the host's screen of the selections.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPackagesUtil.h"
#include "framework/uPublicas.h"
#include "people/uNomeSelecaoTercDBMGR.h"
#include "people/uSalvaTercSelecaoDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// The caller owns the list; tests hand it on with get(), so it must outlive the call. Items go in
// untrimmed, which lets " 22 " reach the manager with its blanks.
std::unique_ptr<TStringList> ListaSalvaTerc(const std::vector<std::string>& prItens) {
    auto l = std::make_unique<TStringList>();
    for (const auto& i : prItens) l->Add(i);
    return l;
}

// The workers stored for a selection (null: those without a code), in ascending order.
std::vector<int> MembrosSalvaTerc(const std::string& prCodSel) {
    // The table is read with a query of its own, so a check on a save does not lean on
    // SelectSelecoes, which is under test as well.
    TSQLMGRDoPool q;
    // The code comes as text so that "null" can be asked for: in SQL "= null" matches no row,
    // hence the switch to "is null". "4" gives "where BDCODIGOSEL = 4".
    q->CommandText("select BDCODTER from KRH_BASE_TSELTERC where BDCODIGOSEL " +
                       (prCodSel == "null" ? std::string("is null") : "= " + prCodSel) + " order by BDCODTER",
                   0);
    std::vector<int> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName("BDCODTER").AsInteger());
    return r;
}

}  // namespace

// Selection 4 is the one rewritten with success, while selection 9 is the bystander or the one
// whose save must fail. Its single worker 1 therefore has to be there still at the end of each
// check.
class SalvaTercSelecaoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the base one, so the base setup has to be called by hand, and
        // before the inserts that need its database.
        DbTest::SetUpTestSuite();
        // Selection 4 holds workers 3 and 5, selection 9 worker 1.
        ASSERT_EQ(TDAOFactory::Executa_Script(
                      {"insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (4, 3)",
                       "insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (4, 5)",
                       "insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (9, 1)"}),
                  "");
    }
};

TEST_F(SalvaTercSelecaoTest, BindingAndTheNamedSelections) {
    TComponent owner;
    // The flag picks the data module: true gives the registration one, false the query one.
    auto* cad = TSalvaTercSelecaoMGR::CreateMgr(&owner, true);
    auto* cons = TSalvaTercSelecaoMGR::CreateMgr(&owner, false);
    EXPECT_EQ(cad->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(cons->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(cad->DataSetName(), "tbSelecaoTerc");
    EXPECT_EQ(cad->TableName(), "KRH_BASE_TSELTERC");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    EXPECT_TRUE(cad->Inicializa());

    // The user code is a global that ends up in the statement, so it is put back afterwards. Keep
    // the check between as an EXPECT: a failing ASSERT would return early and leave 31 for the
    // tests that follow.
    const int usuario = WP_CODIGOUSUARIO;
    WP_CODIGOUSUARIO = 31;
    // The parentheses around the two user conditions matter: "and" binds tighter than "or", so
    // without them the selections that have no user would come in from every BDCODSIS.
    EXPECT_EQ(cons->SelecoesSalvas(), "select * FROM KRH_BASE_TNOMESELTERC  sel where sel.BDCODSIS = 2 and ( "
                                      "sel.bdcodusu = 31 or sel.bdcodusu is null)");
    WP_CODIGOUSUARIO = usuario;
}

TEST_F(SalvaTercSelecaoTest, StatementsOfASave) {
    // The delete has to come first, or it would take the new rows with it. The inserts keep the
    // order of the list, 12 before 7.
    auto l = ListaSalvaTerc({"12", "7"});
    EXPECT_EQ(TSalvaTercSelecaoMGR::GetScriptSalvaSelecoes(4, l.get()),
              (std::vector<std::string>{" delete FROM KRH_BASE_TSELTERC sel where sel.bdcodigosel = 4",
                                        " insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (4,12)",
                                        " insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (4,7)"}));
    // With a code but no list only the delete remains, which is how a selection is emptied.
    EXPECT_EQ(TSalvaTercSelecaoMGR::GetScriptSalvaSelecoes(4, nullptr),
              (std::vector<std::string>{" delete FROM KRH_BASE_TSELTERC sel where sel.bdcodigosel = 4"}));
    // Code 0 stands for no code: there is no delete, and the row is inserted with null in place of
    // 0.
    auto um = ListaSalvaTerc({"3"});
    EXPECT_EQ(TSalvaTercSelecaoMGR::GetScriptSalvaSelecoes(0, um.get()),
              (std::vector<std::string>{" insert into KRH_BASE_TSELTERC (BDCODIGOSEL, BDCODTER) values (null,3)"}));
    // A negative code brings no delete either, so with a null list there is nothing to run.
    EXPECT_TRUE(TSalvaTercSelecaoMGR::GetScriptSalvaSelecoes(-1, nullptr).empty());
}

TEST_F(SalvaTercSelecaoTest, SaveReplacesTheMembersAndLoadAppendsThem) {
    TComponent owner;
    auto* m = TSalvaTercSelecaoMGR::CreateMgr(&owner, false);
    auto l = ListaSalvaTerc({"12", "7"});
    m->SalvaSelecoes(&owner, 4, l.get());
    // The list was given as 12, 7; the helper sorts by worker, hence 7, 12. The seeded 3 and 5 are
    // gone.
    EXPECT_EQ(MembrosSalvaTerc("4"), (std::vector<int>{7, 12}));
    EXPECT_EQ(MembrosSalvaTerc("9"), (std::vector<int>{1}));

    // Loading adds to what the list holds.
    std::unique_ptr<TStringList> carregada = ListaSalvaTerc({"x"});
    TStrings* p = carregada.get();
    m->SelectSelecoes(&owner, 4, p);
    ASSERT_EQ(carregada->Count(), 3);
    EXPECT_EQ((*carregada)[0], "x");
    // The order of the loaded members is not part of the check, so they are sorted first. They
    // sort as text: "12" comes before "7".
    std::vector<std::string> resto = {(*carregada)[1], (*carregada)[2]};
    std::sort(resto.begin(), resto.end());
    EXPECT_EQ(resto, (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(m->GetCommandText(), "");   // the manager's own dataset is left alone

    // A null list empties the selection; a null list to load into loads nothing.
    m->SalvaSelecoes(&owner, 4, nullptr);
    EXPECT_TRUE(MembrosSalvaTerc("4").empty());
    EXPECT_EQ(MembrosSalvaTerc("9"), (std::vector<int>{1}));
    // The call must neither fail on the null pointer nor leave a list in it, although selection 9
    // does have a member to load.
    TStrings* nula = nullptr;
    m->SelectSelecoes(&owner, 9, nula);
    EXPECT_EQ(nula, nullptr);

    // Without a code nothing is removed and the members go in without one.
    auto semCodigo = ListaSalvaTerc({"21", " 22 "});
    m->SalvaSelecoes(&owner, 0, semCodigo.get());
    EXPECT_EQ(MembrosSalvaTerc("null"), (std::vector<int>{21, 22}));
    EXPECT_EQ(MembrosSalvaTerc("9"), (std::vector<int>{1}));
}

TEST_F(SalvaTercSelecaoTest, AMemberThatIsNoWorkerCodeRefusesTheSave) {
    TComponent owner;
    auto* m = TSalvaTercSelecaoMGR::CreateMgr(&owner, false);
    // The values cover a trailing letter, nothing at all, a decimal, both hexadecimal notations, a
    // number beyond 32 bits (the limit is 2147483647), SQL text and a lone sign.
    for (const std::string& ruim : {std::string("7a"), std::string(""), std::string(" "), std::string("1.5"),
                                    std::string("0x10"), std::string("$1F"), std::string("99999999999"),
                                    std::string("3) ; delete from KRH_BASE_TSELTERC where (1=1"), std::string("-")}) {
        SCOPED_TRACE("\"" + ruim + "\"");
        // The valid "12" goes first, so a save that wrote members while still checking them would
        // leave a trace.
        auto l = ListaSalvaTerc({"12", ruim});
        try {
            m->SalvaSelecoes(&owner, 9, l.get());
            ADD_FAILURE() << "saved";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "Seleção não gravada: \"" + ruim + "\" não é um código de terceiro/autônomo.");
        }
        // Worker 1 still being there shows that the delete took no effect either, not just the
        // inserts.
        EXPECT_EQ(MembrosSalvaTerc("9"), (std::vector<int>{1}));
    }
}

TEST_F(SalvaTercSelecaoTest, ASaveThatFailsInTheDatabaseKeepsTheOldMembers) {
    // This copy of the database refuses worker 666.
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"alter table KRH_BASE_TSELTERC add constraint CK_TESTE_SELTERC check (BDCODTER <> 666)"}),
              "");
    TComponent owner;
    auto* m = TSalvaTercSelecaoMGR::CreateMgr(&owner, false);
    // 666 is a proper integer and passes the code check, so the refusal comes from the constraint.
    // It sits in the middle: the delete and the insert of 12 precede it and have to be undone with
    // it.
    auto l = ListaSalvaTerc({"12", "666", "7"});
    try {
        m->SalvaSelecoes(&owner, 9, l.get());
        ADD_FAILURE() << "saved";
    } catch (const EDatabaseError& e) {
        // Finding the prefix at position 0 means the message starts with it; what follows is left
        // open and is printed if the check fails.
        EXPECT_EQ(e.Message.rfind("Erro ao gravar a seleção de terceiros/autônomos: ", 0), 0u) << e.Message;
    }
    EXPECT_EQ(MembrosSalvaTerc("9"), (std::vector<int>{1}));
}

namespace {

// The host's screen of the saved selections, as a test registers it: it keeps what it is given.
class TfrCadSelecoesTercTeste : public TComponent, public IFormParamsObj {
public:
    // The test never creates the screen itself, so the constructor leaves the newest instance in
    // Ultima for it to find.
    explicit TfrCadSelecoesTercTeste(TComponent* AOwner) : TComponent(AOwner) { Ultima = this; }
    std::string ClassName() const override { return "TfrCadSelecoesTerc"; }
    void SetParamsObj(const std::vector<TObject*>& prParams, int prParam1, int prParam2) override {
        Params = prParams;
        Param1 = prParam1;
        Param2 = prParam2;
    }
    std::vector<TObject*> Params;
    // Starting at -1 makes the zeros expected later prove that SetParamsObj was called.
    int Param1 = -1, Param2 = -1;
    static inline TfrCadSelecoesTercTeste* Ultima = nullptr;
};

}  // namespace

TEST_F(SalvaTercSelecaoTest, TheScreenOfTheSelectionsAlwaysFindsTwoSlots) {
    RegisterClass<TfrCadSelecoesTercTeste>("TfrCadSelecoesTerc");
    TComponent owner;
    auto* m = TSalvaTercSelecaoMGR::CreateMgr(&owner, false);
    TObject a, b, c;
    // Each pair is what is given and what must arrive: missing slots are filled with null and a
    // third object is dropped, so {a} becomes {a, null} and {a, b, c} becomes {a, b}.
    const std::vector<std::pair<std::vector<TObject*>, std::vector<TObject*>>> casos = {
        {{}, {nullptr, nullptr}},
        {{&a}, {&a, nullptr}},
        {{&a, &b}, {&a, &b}},
        {{&a, &b, &c}, {&a, &b}},
    };
    for (const auto& [dados, esperado] : casos) {
        SCOPED_TRACE(dados.size());
        // Cleared for each case, so that the screen of the case before cannot satisfy the checks.
        TfrCadSelecoesTercTeste::Ultima = nullptr;
        m->AbreSelecao(dados);
        ASSERT_NE(TfrCadSelecoesTercTeste::Ultima, nullptr);
        EXPECT_EQ(TfrCadSelecoesTercTeste::Ultima->Owner(), &owner);
        EXPECT_EQ(TfrCadSelecoesTercTeste::Ultima->Params, esperado);
        EXPECT_EQ(TfrCadSelecoesTercTeste::Ultima->Param1, 0);
        EXPECT_EQ(TfrCadSelecoesTercTeste::Ultima->Param2, 0);
    }
    UnRegisterClass("TfrCadSelecoesTerc");
}
