// The record and manager family over a real database: generated accessors, the class
// constructors' bindings, the standard selector, the competence of views, the row validation and
// the integration run that writes each node only on confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uClasseDBMGR.h"
#include "people/uRH_COL_FISDBMGR.h"
#include "people/uRH_COL_PARENTDBMGR.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TCOLCON_CAD.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Runs a one-row query on a manager borrowed from the pool and returns its integer column, which
// the query has to name N, as in "select count(*) N from ...". The value is copied into a local
// first, because once the manager is back in the pool another caller may put a different result in
// it.
int Conta(const std::string& prSQL) {
    TSQLMGR* sql = getSQLMgr_do_Pool();
    sql->CommandText(prSQL, 0);
    int n = sql->FieldByName("N").AsInteger();
    devolveSQLMgr_Pool(sql);
    return n;
}

// After a rollback the framework's connection has no transaction while its cached statements
// still run without starting one ("invalid transaction handle"); a statement text of its own
// starts a new one. (Reported: Query/Execute should start the transaction for cached statements.)
void ReiniciaTransacao(const std::string& prModulo) {
    // The counter outlives the call, so no two calls send the same text: the first sends "select 1
    // N", the next "select 2 N". A repeated text could be served by a cached statement, which
    // would not start the transaction wanted here.
    static int n = 0;
    // The manager has no owner and lives on the stack, so it goes away at the end of the function.
    // Only the transaction it started on the module named by the caller matters afterwards.
    TSQLMGR m(nullptr, prModulo);
    m.CommandText("select " + IntToStr(++n) + " N from rdb$database", 0);
}

// A manager of a table kept by competence month, to drive the family's keyed constructors.
class TCadRef : public TMgrFamiliaRH<TCadRef, TTabela_KRH_EMP_TCOLCON_CAD> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_CAD";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOLCON_CAD";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    // The competence column of this table. The keyed constructors are expected to report it from
    // RefColumn, while managers built with plain CreateMgr report an empty name.
    static constexpr const char* kColunaRef = "BDREFCOL";
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;
};

// The same table with an integration set-up of single items.
class TCadItem : public TMgrFamiliaRH<TCadItem, TTabela_KRH_EMP_TCOLCON_CAD> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_CAD";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOLCON_CAD";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    // Replaces the aggregation that a manager with loaded structure otherwise reports, taExtended,
    // by taItem.
    static constexpr TTipoAgreg_TreeView kAgregacao = taItem;
    using TMgrFamiliaRH::CreateMgr;
};

// A table kept by date (created by the test that uses it), for the date constructors.
class TDiaMgr : public TMgrFamiliaRH<TDiaMgr, TDAOFactory> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    // The base is TDAOFactory itself, not a generated record class, so the tests read this table's
    // columns by name with FN. No reference column is declared here, yet the date constructors are
    // expected to bind BDDATACOL.
    static constexpr const char* kTabela = "TESTE_TDIA";
    static constexpr const char* kDataSet = "tbDia";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    using TMgrFamiliaRH::CreateMgrDia;
    using TMgrFamiliaRH::CreateMgrGravacao;
};

// A manager has exactly the constructors it makes public, in the form its table has.
template <class M>
concept CreateMgrDeIntegracao = requires { M::CreateMgr(nullptr, true, true); };
// A requires expression also checks access. A constructor that the family keeps protected and the
// manager does not republish with a using declaration makes the concept false instead of breaking
// the build.
template <class M>
concept CreateMgrSimples = requires { M::CreateMgr(nullptr, true); };
template <class M>
concept TemCreateMgrRef = requires { M::CreateMgrRef(nullptr, true, true); };
// Both forms hold for this manager, so its CreateMgr can be called with or without the integration
// argument.
static_assert(CreateMgrDeIntegracao<TRH_COL_FISMGR> && CreateMgrSimples<TRH_COL_FISMGR>);
// The catalogue manager accepts only the short form. Adding a third parameter to its CreateMgr,
// even one with a default, would stop the build here.
static_assert(CreateMgrSimples<TClasseMGR> && !CreateMgrDeIntegracao<TClasseMGR>);
static_assert(TemCreateMgrRef<TCadRef> && !TemCreateMgrRef<TRH_COL_FISMGR>);

// Expected state of a new manager. The tests fill it by position with braces, so reordering the
// fields would silently swap expectations between the four strings.
struct Binding {
    std::string Modulo, DataSet, Tabela, RefCol;
    TTypePost Post;
    bool Estrutura;
};

// Compares a manager with its expected binding. Estrutura serves two checks: true means that the
// structure is loaded and also that the tree aggregation is taExtended. A manager with another
// aggregation, such as TCadItem, therefore needs checks of its own.
void EsperaBinding(TDAOFactory* m, const Binding& b) {
    EXPECT_EQ(m->DataModuleName(), b.Modulo);
    EXPECT_EQ(m->DataSetName(), b.DataSet);
    EXPECT_EQ(m->TableName(), b.Tabela);
    EXPECT_EQ(m->RefColumn(), b.RefCol);
    EXPECT_EQ(m->GetTypePost(), b.Post);
    EXPECT_EQ(m->EstruturaCarregada(), b.Estrutura);
    EXPECT_EQ(m->GetTipoAgregacaoTreeView(), b.Estrutura ? taExtended : taNaoSeAplica);
}

// Keeps the order of the list, so comparing the result with a vector checks the number of messages
// and their sequence as well as the texts.
std::vector<std::string> Mensagens(const TInconsistencias_QEV& l) {
    std::vector<std::string> out;
    for (const auto& i : l) out.push_back(i.Mensagem);
    return out;
}

}  // namespace

// Every test of the suite shares the database and the company and employees inserted once below.
// Tests therefore delete the rows they add to the record tables, since later ones count rows or
// expect an empty result.
class FamiliaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one of the base class, so the base has to be called by
        // name, and before the script, which needs the database.
        DbTest::SetUpTestSuite();
        // Company 1 with employees 5 and 6 is all that exists. The validation tests rely on
        // company 99 and employees 41 and 77 being absent.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 5, 0)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 6, 0)"});
    }
    // Clears the dialogs recorded by earlier tests, so that a check on the last recorded dialog
    // sees only those of the current test.
    void SetUp() override { LimpaDialogosRegistrados(); }
};

TEST_F(FamiliaTest, ConstructorsBindTheirModulesDatasetsAndPostModes) {
    // Owns every manager created below and frees them at the end of the scope, which is why the
    // test never deletes one.
    TComponent owner;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    EsperaBinding(TRH_COL_FISMGR::CreateMgr(&owner, true, false), {cad, "tbCol_RH_Fis", "KRH_EMP_TCOL_FIS", "", tpTable, false});
    EsperaBinding(TRH_COL_FISMGR::CreateMgr(&owner, false, false), {cons, "tbCol_RH_Fis", "KRH_EMP_TCOL_FIS", "", tpTable, false});
    EsperaBinding(TRH_COL_FISMGR::CreateMgr(&owner, true, true), {cad, "tbCol_RH_Fis", "KRH_EMP_TCOL_FIS", "", tpIntegracao, true});
    // First0 takes effect only on the editing module. With true the post mode is tpFirst0; with
    // false, on the next line, the manager is an ordinary tpTable one on the query module.
    EsperaBinding(TRH_COL_FISMGR::CreateMgrFirst0(&owner, true), {cad, "tbCol_RH_Fis", "KRH_EMP_TCOL_FIS", "", tpFirst0, false});
    EsperaBinding(TRH_COL_FISMGR::CreateMgrFirst0(&owner, false), {cons, "tbCol_RH_Fis", "KRH_EMP_TCOL_FIS", "", tpTable, false});
    EsperaBinding(TRH_COL_PARENTMGR::CreateMgr(&owner, false, true), {cons, "tbCol_RH_Parent", "KRH_EMP_TCOL_PARENT", "", tpIntegracao, true});
    EsperaBinding(TRH_COL_PARENTMGR::CreateMgrFirst0(&owner, true), {cad, "tbCol_RH_Parent", "KRH_EMP_TCOL_PARENT", "", tpFirst0, false});
    EsperaBinding(TRH_COL_PARENTMGR::CreateMgrFirst0(&owner, false), {cons, "tbCol_RH_Parent", "KRH_EMP_TCOL_PARENT", "", tpTable, false});
    // Five managers of the first class and three of the second have been created so far. The count
    // has to be taken before the keyed managers below join the same owner.
    EXPECT_EQ(owner.ComponentCount(), 8);
    EXPECT_EQ(owner.Components(0)->ClassName(), "TRH_COL_FISMGR");

    // The keyed forms of the family, on a table kept by competence month.
    const std::string t = "KRH_EMP_TCOLCON_CAD", ds = "tbKRH_EMP_TCOLCON_CAD";
    using namespace familia_rh;
    EsperaBinding(TCadRef::CreateMgrRef(&owner, true, false), {cad, ds, t, "BDREFCOL", tpTable, false});
    EsperaBinding(TCadRef::CreateMgrRef(&owner, false, true), {cons, ds, t, "BDREFCOL", tpIntegracao, true});
    EsperaBinding(TCadRef::CreateMgrRefFirst0(&owner, true), {cad, ds, t, "BDREFCOL", tpFirst0, false});
    EsperaBinding(TCadRef::CreateMgrRefFirst0(&owner, false), {cons, ds, t, "BDREFCOL", tpTable, false});
    // EsperaBinding would demand taExtended here because the structure is loaded, so the two
    // properties are checked directly.
    auto* item = TCadItem::CreateMgr(&owner, true, true);
    EXPECT_EQ(item->GetTipoAgregacaoTreeView(), taItem);
    EXPECT_TRUE(item->EstruturaCarregada());
    // A table kept by date, for the date constructors.
    Script({"create table TESTE_TDIA (BDCODEMP integer not null, BDCODCOL integer not null, BDDATACOL date not null, "
            "BDVALOR integer, constraint PK_TESTE_TDIA primary key (BDCODEMP, BDCODCOL, BDDATACOL))"});
    // The inserts go in a separate script because Firebird lets a new table be used only after its
    // creation is committed. The rows go in against key order, and BDVALOR holds the position each
    // should take once sorted.
    Script({"insert into TESTE_TDIA values (1, 5, '2024-02-01', 2)", "insert into TESTE_TDIA values (1, 5, '2024-01-01', 1)",
            "insert into TESTE_TDIA values (1, 4, '2024-03-01', 0)"});
    EsperaBinding(TDiaMgr::CreateMgrDia(&owner, true, false), {cad, "tbDia", "TESTE_TDIA", "BDDATACOL", tpTable, false});
    EsperaBinding(TDiaMgr::CreateMgrDia(&owner, false, true),
                  {cons, "tbDia", "TESTE_TDIA", "BDDATACOL", tpIntegracao, true});
    auto* grav = TDiaMgr::CreateMgrGravacao(&owner);
    EXPECT_EQ(grav->DataModuleName(), cons);
    EXPECT_EQ(grav->GetTypePost(), tpTable);
    // The index fields cover the whole primary key, with the date last.
    EXPECT_EQ(grav->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL;BDDATACOL");
    // The query has no order by, so the sequence must come from the manager's index fields.
    // Employee 4 comes first with 0, then employee 5 in January with 1 and in February with 2,
    // although they were inserted as 2, 1, 0.
    grav->CommandText("select * from TESTE_TDIA", 0);
    std::vector<int> ordem;
    for (grav->First(); !grav->Eof(); grav->Next()) ordem.push_back(grav->FN("BDVALOR").AsInteger());
    EXPECT_EQ(ordem, (std::vector<int>{0, 1, 2})) << "rows in company, employee and date order";
    EXPECT_EQ(ModuloCatalogo(true), "dmRHCadastro");
    EXPECT_EQ(ModuloCatalogo(false), "dmRHConsulta");
    EXPECT_EQ(ModuloQEV(true), "dmQEV");
    EXPECT_EQ(ModuloQEV(false), "dmQEVConsulta");
}

TEST_F(FamiliaTest, RowPostedOnTheEditingModuleIsReadThroughTheQueryModule) {
    TComponent owner;
    auto* cad = TRH_COL_FISMGR::CreateMgr(&owner, true, false);
    // Opening a result that finds no row still gives the manager the table's columns, which Append
    // and the setters need. The assertion after it also proves that no earlier test left this key
    // behind.
    cad->CommandText("select * from KRH_EMP_TCOL_FIS where BDCODEMP = 1 and BDCODCOL = 5", 0);
    ASSERT_TRUE(cad->IsEmpty());
    cad->Append();
    cad->SetCODEMP(1);
    cad->SetCODCOL(5);
    cad->SetCABELOSCOL(3);
    cad->SetALTURACOL(1.78);
    cad->SetSINAISCOL("Cicatriz no braço");
    cad->Post();

    auto* cons = TRH_COL_FISMGR::CreateMgr(&owner, false, false);
    const std::string sql = "select * from KRH_EMP_TCOL_FIS where BDCODEMP = 1 and BDCODCOL = 5";
    cons->CommandText(sql, 0);
    EXPECT_TRUE(cons->IsEmpty()) << "a pending row is not visible elsewhere";

    cad->Commit();
    // The text is run again because the result opened before the commit was empty and does not
    // pick up the new row by itself.
    cons->CommandText(sql, 0);
    ASSERT_EQ(cons->RecordCount(), 1);
    EXPECT_EQ(cons->GetCABELOSCOL(), 3);
    EXPECT_DOUBLE_EQ(cons->GetALTURACOL(), 1.78);
    EXPECT_EQ(cons->GetSINAISCOL(), "Cicatriz no braço");
    // Columns never written read as 0 / empty.
    EXPECT_EQ(cons->GetOLHOSCOL(), 0);
    EXPECT_DOUBLE_EQ(cons->GetPESOCOL(), 0.0);
    Script({"delete from KRH_EMP_TCOL_FIS"});
}

// Each accessor keeps where it found its column: another result on the same manager, with other
// columns or the same ones in another order, must send it to the right column again.
TEST_F(FamiliaTest, AccessorsFindTheirColumnInEveryResultOfTheManager) {
    Script({"insert into KRH_EMP_TCOL_FIS (BDCODEMP, BDCODCOL, BDCABELOSCOL, BDOLHOSCOL, BDSINAISCOL) "
            "values (1, 5, 3, 4, 'Pinta')"});
    TComponent owner;
    auto* m = TRH_COL_FISMGR::CreateMgr(&owner, false, false);
    // Reads through a const reference, which shows that getters can be called on a const manager
    // even though the first one has to open the dataset.
    const TRH_COL_FISMGR& leitor = *m;
    // Nothing open yet: a getter reads the table's empty structure, as FieldByName does.
    EXPECT_EQ(leitor.GetCABELOSCOL(), 0);
    EXPECT_TRUE(m->Active());
    // The getter above opened the structure with all nine columns of the table, not just the one
    // it asked for.
    EXPECT_EQ(m->GetInstanceFactory()->FieldCount(), 9);

    struct {
        std::string SQL;
        int Cabelos, Olhos;
        std::string Sinais;
    } casos[] = {
        {"select * from KRH_EMP_TCOL_FIS", 3, 4, "Pinta"},
        {"select BDSINAISCOL, BDOLHOSCOL, BDCABELOSCOL from KRH_EMP_TCOL_FIS", 3, 4, "Pinta"},
        {"select BDCABELOSCOL as BDOLHOSCOL, BDOLHOSCOL as BDCABELOSCOL, 'Outra' as BDSINAISCOL from KRH_EMP_TCOL_FIS",
         4, 3, "Outra"},
        {"select * from KRH_EMP_TCOL_FIS", 3, 4, "Pinta"},
    };
    // Each query moves the columns, so a position remembered from the previous result would read
    // the wrong one. The third also swaps the aliases: the column called BDOLHOSCOL carries 3 and
    // BDCABELOSCOL carries 4, hence 4 and 3 as expected. The last repeats the first text to check
    // the way back.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.SQL);
        m->CommandText(c.SQL, 0);
        EXPECT_EQ(leitor.GetCABELOSCOL(), c.Cabelos);
        EXPECT_EQ(leitor.GetOLHOSCOL(), c.Olhos);
        EXPECT_EQ(leitor.GetSINAISCOL(), c.Sinais);
    }
    // A result without the column raises the field error; the next one that has it reads again.
    m->CommandText("select BDCODEMP from KRH_EMP_TCOL_FIS", 0);
    // The previous result did have this column, so a stale position would return some value
    // instead of raising.
    EXPECT_THROW(leitor.GetOLHOSCOL(), EDatabaseError);
    m->CommandText("select BDCODCOL, BDOLHOSCOL, BDCABELOSCOL from KRH_EMP_TCOL_FIS", 0);
    EXPECT_EQ(leitor.GetOLHOSCOL(), 4);
    // Setters go through the same slots.
    m->SetCABELOSCOL(9);
    // Reads back by name, independently of the accessors' remembered positions. The 9 must land in
    // its own column and the neighbouring 4 must stay as it was.
    EXPECT_EQ(m->FN("BDCABELOSCOL").AsInteger(), 9);
    EXPECT_EQ(m->FN("BDOLHOSCOL").AsInteger(), 4);
    // The change was never posted. Cancelling drops it before the script deletes the row from the
    // table.
    m->Cancel();
    Script({"delete from KRH_EMP_TCOL_FIS"});
}

TEST_F(FamiliaTest, SpouseWithoutBirthDateReadsZero) {
    // Only the key and the name are filled, so the birth date and the city are null in the
    // database.
    Script({"insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMCONJCOL) values (1, 5, 'Ana')"});
    TComponent owner;
    auto* m = TRH_COL_PARENTMGR::CreateMgr(&owner, false, false);
    m->CommandText("select * from KRH_EMP_TCOL_PARENT where BDCODEMP = 1 and BDCODCOL = 5", 0);
    EXPECT_EQ(m->GetNOMCONJCOL(), "Ana");
    // A null date reads as the zero TDateTime, so callers can test Val against 0 to tell that no
    // date was given.
    EXPECT_EQ(m->GetDATANASCCONJCOL().Val, 0.0);
    EXPECT_EQ(m->GetCODCIDNASCCONJ(), 0);
    Script({"delete from KRH_EMP_TCOL_PARENT"});
}

// One pending row per case: the messages it gets, in order, and the labels they are filed under.
TEST_F(FamiliaTest, ValidationOfPendingRowsInOrder) {
    struct Caso {
        int Emp, Col;
        std::vector<std::string> Msgs;
    } casos[] = {
        {0, 5, {"Código da empresa não informado!"}},
        {99, 5, {"Empresa informada não existe na base de dados!", "Colaborador informado não existe na base de dados!"}},
        {1, 0, {"Código do colaborador não informado!"}},
        {1, 77, {"Colaborador informado não existe na base de dados!"}},
        {1, 5, {}},
    };
    // Zero counts as not informed. A missing company code ends the checks after one message, so
    // the first case says nothing about the employee. An unknown company does not end them:
    // employee 5 exists only under company 1, so 99 yields both messages.
    for (const auto& c : casos) {
        SCOPED_TRACE("empresa " + IntToStr(c.Emp) + ", colaborador " + IntToStr(c.Col));
        TComponent owner;
        auto* m = TRH_COL_FISMGR::CreateMgr(&owner, true, true);
        // Opens the initial dataset, which has to be there before a row can be appended.
        m->CheckAbreDataSetInicial();
        m->Append();
        m->SetCODEMP(c.Emp);
        m->SetCODCOL(c.Col);
        m->Post();
        // Taken before validation, so that the comparison after it shows whether the lookups left
        // a component behind on the manager.
        int componentes = m->ComponentCount();
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        EXPECT_EQ(Mensagens(lista), c.Msgs);
        EXPECT_EQ(lista.CountErros(), int(c.Msgs.size()));
        for (const auto& i : lista) {
            EXPECT_EQ(i.Tipo, tiErro);
            // Both keys are filed even when a code is zero or unknown, so the user can tell which
            // row the message belongs to.
            EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Empresa: " + IntToStr(c.Emp), "Colaborador: " + IntToStr(c.Col)}));
            EXPECT_TRUE(i.Flag);
            EXPECT_EQ(i.Objeto, nullptr);
        }
        EXPECT_EQ(m->ComponentCount(), componentes) << "the lookup manager is freed";
        // The pending row dies with its manager.
    }
}

TEST_F(FamiliaTest, ValidationWalksEveryPendingRowAndNeverRaises) {
    TComponent owner;
    auto* m = TRH_COL_PARENTMGR::CreateMgr(&owner, true, true);
    m->CheckAbreDataSetInicial();
    // The valid row comes first and two bad ones follow, so a walk that stopped at the first row
    // or at the first error would report fewer than two.
    for (int col : {6, 0, 41}) {
        m->Append();
        m->SetCODEMP(1);
        m->SetCODCOL(col);
        m->Post();
    }
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    // An assertion rather than an expectation, because the lines below index both items.
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(0).Mensagem, "Código do colaborador não informado!");
    EXPECT_EQ(lista.Item(0).Chaves[1], "Colaborador: 0");
    EXPECT_EQ(lista.Item(1).Mensagem, "Colaborador informado não existe na base de dados!");
    EXPECT_EQ(lista.Item(1).Chaves[1], "Colaborador: 41");
    EXPECT_EQ(m->GetArrayCategoryInconsistencia(), m->GetArrayCategoryIncParrent());

    // A lookup that fails is reported as the row's error, not raised.
    TInconsistencias_QEV outra;
    // Used directly, without the walk over pending rows. Existe lets the error of the unknown
    // table out to its caller.
    familia_rh::TValidacaoRegistroRH v(m, &outra, {"Empresa: 1"});
    EXPECT_THROW(v.Existe("select * from TABELA_INEXISTENTE"), Exception);
    familia_rh::ValidaEmpresaColaborador(m, nullptr, {}, 1, 6);   // no list: nothing to add, nothing raised
}

// The integration run: every node (manager) is validated, the user confirms, and each node is
// then written in a transaction of its own; a node that fails leaves the others written.
TEST_F(FamiliaTest, IntegrationRunWritesEachNodeOnlyOnConfirmation) {
    // Plays the host's part in one run: it appends one row to each manager, validates, asks and
    // then writes or discards. It returns the messages of the nodes that failed, so an empty
    // vector means either a refusal or a complete write, and callers have to count rows to tell
    // which.
    auto roda = [](int prResposta, bool prFalhaPai) {
        SetDialogTestMode(true, prResposta);
        TComponent owner;
        auto* fis = TRH_COL_FISMGR::CreateMgr(&owner, true, true);
        auto* pai = TRH_COL_PARENTMGR::CreateMgr(&owner, true, true);
        fis->CheckAbreDataSetInicial();
        pai->CheckAbreDataSetInicial();
        fis->Append();
        fis->SetCODEMP(1);
        fis->SetCODCOL(6);
        fis->SetTIPOSANGUECOL(2);
        fis->Post();
        pai->Append();
        pai->SetCODEMP(1);
        pai->SetCODCOL(6);
        pai->SetNOMMAECOL("Maria");
        // A row without its key makes the second node's write fail.
        if (prFalhaPai) pai->FieldByName("BDCODCOL").Clear();
        pai->Post();
        TInconsistencias_QEV lista;
        std::vector<TDAOFactory*> nodos{fis, pai};
        // Validation comes before the question. The list is not consulted afterwards, so in this
        // run the answer alone decides whether the nodes are written.
        for (auto* n : nodos) n->ValidaRegistrosPendentes(&lista);
        std::vector<std::string> erros;
        if (DlgConfSimNao("Confirma a integração dos registros?") == mrYes) {
            for (auto* n : nodos) {
                // The try sits inside the loop, so one node's database error is recorded and the
                // loop goes on to the next. Around the loop, it would end the run at the first
                // failure.
                try {
                    n->Commit();
                } catch (const EDatabaseError& e) {
                    erros.push_back(e.Message);
                }
            }
        } else {
            for (auto* n : nodos) n->RollBack();
        }
        // Both managers work on the editing module, so that is the connection that needs a new
        // transaction before the next run.
        ReiniciaTransacao("dmRHEmpresaCadastro");
        // The answer set at the start outlives the lambda, so it is put back to yes; otherwise a
        // refusal would carry over to later dialogs.
        SetDialogTestMode(true, mrYes);
        return erros;
    };
    EXPECT_TRUE(roda(mrNo, false).empty());
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOL_FIS"), 0);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOL_PARENT"), 0);

    EXPECT_TRUE(roda(mrYes, false).empty());
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOL_FIS where BDCODCOL = 6 and BDTIPOSANGUECOL = 2"), 1);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOL_PARENT where BDCODCOL = 6 and BDNOMMAECOL = 'Maria'"), 1);
    // Both tables are emptied because the next run inserts the same key, company 1 and employee 6,
    // and its counts have to start from zero.
    Script({"delete from KRH_EMP_TCOL_FIS", "delete from KRH_EMP_TCOL_PARENT"});
    // The parent row is posted without its employee code. Only its write fails, giving one
    // message, while the physical record committed before it remains.
    auto erros = roda(mrYes, true);
    EXPECT_EQ(erros.size(), 1u);
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOL_FIS"), 1) << "the first node stays written";
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOL_PARENT"), 0);
    ASSERT_GE(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Confirma a integração dos registros?");
    Script({"delete from KRH_EMP_TCOL_FIS"});
}

TEST_F(FamiliaTest, SelectNearestTextAndRowInForce) {
    // Descending order with "first 1" yields the latest month that is not after the one asked for.
    EXPECT_EQ(familia_rh::GetSQLSelectNearest("KRH_EMP_TCOLCON_CAD", 1, 5, 202305),
              "select first 1 * from KRH_EMP_TCOLCON_CAD where (BDCODEMP = 1) and (BDCODCOL = 5) and "
              "(BDREFCOL <= 202305) order by BDCODEMP DESC, BDCODCOL DESC, BDREFCOL DESC");
    EXPECT_EQ(familia_rh::GetSQLSelectNearestTerc("KRH_BASE_TTERC_FIS", 8, 202305),
              "select first 1 * from KRH_BASE_TTERC_FIS where (BDCODTER = 8) and (BDREFTERC <= 202305) "
              "order by BDCODTER DESC, BDREFTERC DESC");

    // The row of employee 6 is a decoy: it is older than every month tried, so a select that
    // ignored the employee would return it for 202212 instead of nothing.
    Script({"insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202301, 'Joao Silva')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202306, 'Joao da Silva')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 6, 202201, 'Outro')"});
    TComponent owner;
    auto* m = TCadRef::CreateMgrRef(&owner, false, false);
    struct {
        int Ref;
        std::string Nome;
    } casos[] = {{202305, "Joao Silva"}, {202306, "Joao da Silva"}, {209912, "Joao da Silva"}, {202212, ""}};
    // 202305 falls back to the row of 202301, 202306 matches its own row because the limit is
    // inclusive, and 209912 takes the newest. 202212 precedes the first row of employee 5, so the
    // result is empty, which the empty name stands for.
    for (const auto& c : casos) {
        familia_rh::Select_Nearest(m, 1, 5, c.Ref);
        EXPECT_EQ(m->IsEmpty(), c.Nome.empty()) << c.Ref;
        if (!c.Nome.empty()) {
            EXPECT_EQ(m->GetNOMCOL(), c.Nome) << c.Ref;
        }
    }
    Script({"delete from KRH_EMP_TCOLCON_CAD"});
}

TEST_F(FamiliaTest, ViewsReadTheCompetenceSetOnTheConnection) {
    Script({"insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202301, 'Antes')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202306, 'Depois')"});
    TComponent owner;
    // The manager's own table plays no part here. It only supplies the connection on which the
    // competence is set and the view is then read.
    auto* m = TRH_COL_FISMGR::CreateMgr(&owner, false, false);
    const std::string sql = "select BDNOMCOL from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = 1 and BDCODCOL = 5";
    struct {
        int Ref;
        std::string Nome;
    } casos[] = {{202305, "Antes"}, {202306, "Depois"}, {202212, ""}};
    for (const auto& c : casos) {
        // The competence has to be set before the query is run, because the text itself names no
        // month: the same text gives a different row for each value set.
        familia_rh::DefineCompetencia(m, c.Ref);
        m->CommandText(sql, 0);
        EXPECT_EQ(m->IsEmpty() ? "" : m->FN("BDNOMCOL").AsString(), c.Nome) << c.Ref;
    }
    // Without a month of its own, the host's current competence.
    int salvo = WP_REFERENCIA;
    // The month lies between the two rows, so the older one is expected. The global is restored
    // before the view is read, which shows that the call took the value at once and that the query
    // does not look at the global.
    WP_REFERENCIA = 202302;
    familia_rh::DefineCompetencia(m, 0);
    WP_REFERENCIA = salvo;
    m->CommandText(sql, 0);
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Antes");
    Script({"delete from KRH_EMP_TCOLCON_CAD"});
}
