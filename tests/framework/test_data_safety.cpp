// Faults of the data layer that lose or corrupt data, each reproduced through the public API on
// a real embedded database: scripts closed by "COMMIT WORK;", nearest searches past the last row,
// values that do not fit their column, and unique indexes of the client dataset.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

int Count(const std::string& where) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select count(*) as N from TEMPRESAS where " + where);
    return q->FN("N").AsInteger();
}

std::string Insere(int codigo) {
    return "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + std::to_string(codigo) + ", 'Script')";
}

}  // namespace

class DataSafety : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                      "create table TFAIXAS (BDCODIGO integer not null primary key, BDPEQ smallint, "
                      "BDINT integer, BDGRANDE bigint, BDMON numeric(9,2), BDDIN numeric(18,4), "
                      "BDDATA date, BDHORA timestamp, BDREAL float)"}),
                  "");
    }
};

// The pattern of every multi-row write: statements, then "COMMIT WORK;". The list is one
// transaction; the closing line is recognised, never sent, and nothing stays on any error.
TEST_F(DataSafety, ScriptsClosedByCommitWorkRunAsOneTransaction) {
    struct Caso {
        const char* Nome;
        std::vector<std::string> Script;
        bool Erro;
        int Ficam;   // rows of 9000..9099 left afterwards (cumulative)
    };
    const Caso casos[] = {
        {"last line", {Insere(9001) + ";", Insere(9002) + ";", "COMMIT WORK;"}, false, 2},
        {"lower case without ;", {Insere(9003), "commit work"}, false, 3},
        {"plain commit, spaced", {Insere(9004), "  Commit ;  "}, false, 4},
        {"alone", {"COMMIT WORK;"}, false, 4},
        {"failing statement before it", {Insere(9005), Insere(9005), "COMMIT WORK;"}, true, 4},
        {"commit in the middle keeps nothing of a later error", {Insere(9006), "COMMIT WORK;", Insere(9006)}, true, 4},
        {"rollback is refused", {Insere(9007), "rollback"}, true, 4},
        {"set transaction is refused", {"set transaction", Insere(9008)}, true, 4},
        {"commit retain", {Insere(9009), "commit retain;"}, false, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::string erro = TDAOFactory::Executa_Script(c.Script);
        EXPECT_EQ(!erro.empty(), c.Erro) << erro;
        EXPECT_EQ(Count("BDCODEMP between 9000 and 9099"), c.Ficam);
    }
    // A commit sent as a plain statement ends the connection's own transaction, and the
    // connection goes on working.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(Insere(9010), 1);
    q->CommandText("COMMIT WORK", 1);
    q->CommandText("rollback", 1);
    EXPECT_EQ(Count("BDCODEMP = 9010"), 1);
}

TEST_F(DataSafety, SearchNearestStopsAtOrAfterTheValueAndPastTheLastRowOnTheFirst) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select 20 as K from rdb$database union all select 10 from rdb$database "
                   "union all select 30 from rdb$database");
    struct Caso {
        int Valor, Linha;
    } casos[] = {{5, 10}, {10, 10}, {20, 20}, {25, 30}, {30, 30}, {35, 10}};
    for (auto c : casos) {
        SCOPED_TRACE(c.Valor);
        q->SearchNearest("K", {c.Valor});
        EXPECT_FALSE(q->Eof());
        EXPECT_EQ(q->FN("K").AsInteger(), c.Linha);
    }
    q->CommandText("select 1 as K from rdb$database where 1 = 0");
    q->SearchNearest("K", {1});
    EXPECT_TRUE(q->Eof());
}

// A value that does not fit its column is refused with the column's name, and nothing is
// written; bound parameters of a select are checked the same way.
TEST_F(DataSafety, OutOfRangeValuesAreRefusedNotWrapped) {
    struct Caso {
        const char* Coluna;
        Variant Valor;
        bool Cabe;
    };
    const Caso casos[] = {
        {"BDPEQ", Variant(32767), true},
        {"BDPEQ", Variant(-32768), true},
        {"BDPEQ", Variant(70000), false},
        {"BDPEQ", Variant(-32769), false},
        {"BDINT", Variant(int64_t(2147483647)), true},
        {"BDINT", Variant(int64_t(4294967297)), false},
        {"BDINT", Variant(1e10), false},
        {"BDGRANDE", Variant(int64_t(INT64_MAX)), true},
        {"BDGRANDE", Variant(1e19), false},
        {"BDMON", Variant(Currency::FromRaw(99999999990000)), false},   // 9,999,999,999.00 in NUMERIC(9,2)
        {"BDMON", Variant(Currency(int64_t(21474836))), true},
        {"BDMON", Variant(Currency(int64_t(21474837))), false},
        {"BDDIN", Variant(Currency::FromRaw(INT64_MAX)), true},
        {"BDDIN", Variant(1e300), false},
        {"BDDATA", Variant(EncodeDate(9999, 12, 31)), true},
        {"BDDATA", Variant(TDateTime(2958466.0)), false},             // 01/01/10000
        {"BDDATA", Variant(TDateTime(-693594.0)), false},             // before 01/01/0001
        {"BDHORA", Variant(TDateTime(2958466.5)), false},
        {"BDREAL", Variant(1e39), false},
    };
    int codigo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Coluna) + " " + c.Valor.AsString());
        ++codigo;
        std::unique_ptr<TDAOFactory> t(
            TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbFaixas", "TFAIXAS", dtFireBird, tpTable));
        t->CommandText("select * from TFAIXAS where 1 = 0");
        t->Append();
        t->FN("BDCODIGO").SetAsInteger(codigo);
        bool recusado = false;
        try {
            t->FN(c.Coluna).SetAsVariant(c.Valor);
            t->Post();
            t->Commit();
        } catch (const EConvertError&) {
            recusado = true;   // no 64-bit cell holds it: the runtime's conversion error, at once
        } catch (const EFBError& e) {
            recusado = true;
            EXPECT_NE(e.Message.find("fora do intervalo da coluna " + std::string(c.Coluna)), std::string::npos)
                << e.Message;
            EXPECT_EQ(t->PendingCount(), 1);
        }
        EXPECT_EQ(recusado, !c.Cabe);
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select count(*) as N from TFAIXAS where BDCODIGO = " + std::to_string(codigo));
        EXPECT_EQ(q->FN("N").AsInteger(), c.Cabe ? 1 : 0);
    }
    // A key that would wrap to company 1 matches nothing: it is refused.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um') matching (BDCODEMP)"}),
              "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    EXPECT_THROW(q->Open("select * from TEMPRESAS where BDCODEMP = ?", {Variant(int64_t(4294967297))}), EFBError);
    q->Open("select * from TEMPRESAS where BDCODEMP = ?", {Variant(int64_t(1))});
    EXPECT_EQ(q->RecordCount(), 1);
}

// Every post checks every unique index, not only the current one, and an edit that moves a
// row's key onto another row's is refused too; the row stays in edit.
TEST(ClientDataSetUnique, EveryPostChecksEveryUniqueIndex) {
    TClientDataSet ds;
    ds.AddFieldDef("CODIGO", ftInteger);
    ds.AddFieldDef("NOME", ftString, 20);
    ds.AddFieldDef("OBS", ftString, 20);
    ds.CreateDataSet();
    ds.AddIndex("ixCodigo", "CODIGO", ixUnique);
    ds.AddIndex("ixNome", "NOME", ixUnique | ixCaseInsensitive);
    ds.SetIndexName("ixCodigo");
    auto add = [&](int c, const std::string& n) {
        ds.Append();
        ds.FieldByName("CODIGO").SetAsInteger(c);
        ds.FieldByName("NOME").SetAsString(n);
        ds.Post();
    };
    add(1, "Ana");
    add(2, "Bruno");

    ds.Append();   // a new code, but a name that the other unique index already holds
    ds.FieldByName("CODIGO").SetAsInteger(3);
    ds.FieldByName("NOME").SetAsString("ANA");
    EXPECT_THROW(ds.Post(), EDatabaseError);
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Cancel();

    ASSERT_TRUE(ds.FindKey({2}));   // editing a row's key into another row's key
    ds.Edit();
    ds.FieldByName("CODIGO").SetAsInteger(1);
    EXPECT_THROW(ds.Post(), EDatabaseError);
    EXPECT_EQ(ds.State(), dsEdit);
    ds.Cancel();

    ASSERT_TRUE(ds.FindKey({2}));   // a row keeps its own key
    ds.Edit();
    ds.FieldByName("OBS").SetAsString("editado");
    EXPECT_NO_THROW(ds.Post());

    ds.SetIndexName("");            // no current index: the unique ones still hold
    ds.Append();
    ds.FieldByName("CODIGO").SetAsInteger(2);
    ds.FieldByName("NOME").SetAsString("Carla");
    EXPECT_THROW(ds.Post(), EDatabaseError);
    ds.Cancel();
    add(3, "Carla");
    EXPECT_EQ(ds.RecordCount(), 3);
}

// Inline literals are built from the value itself (a decimal point, never a locale's comma) and
// read back as the same value; the database's errors carry its SQL code.
TEST_F(DataSafety, SqlLiteralsReadBackAsTheirValues) {
    struct Caso {
        Variant Valor;
        const char* Texto;
    };
    const Caso casos[] = {
        {Variant(-42), "-42"},
        {Variant(int64_t(-9007199254740993)), "-9007199254740993"},
        {Variant(Currency::FromRaw(-123456)), "-12.3456"},
        {Variant(0.1), "0.1"},
        {Variant(1234567.5), "1234567.5"},
        {Variant(1e20), "1e+20"},
        {Variant(std::string("it's")), "'it''s'"},
        {Variant(EncodeDate(2024, 2, 29)), "'02/29/2024'"},
        {Variant::MakeNull(), "null"},
    };
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(SQLLiteral(c.Valor), c.Texto);
        std::string lit = c.Valor.VarType() == varDate ? "cast(" + std::string(c.Texto) + " as date)" : c.Texto;
        q->CommandText("select " + lit + " as V from rdb$database");
        if (c.Valor.IsNullOrEmpty()) EXPECT_TRUE(q->FN("V").IsNull());
        else EXPECT_EQ(q->FN("V").AsString(), c.Valor.AsString());
    }
    EXPECT_THROW(SQLLiteral(Variant(std::nan(""))), EConvertError);

    try {
        q->CommandText("insert into TEMPRESAS (BDCODEMP) values (9100)", 1);
        q->CommandText("insert into TEMPRESAS (BDCODEMP) values (9100)", 1);
        FAIL() << "expected a key violation";
    } catch (const EFBError& e) {
        EXPECT_EQ(e.SqlCode, -803) << e.Message;
    }
}

// A manager borrowed from the pool goes back on every path, also when its user raises.
TEST_F(DataSafety, ABorrowedSqlManagerGoesBackOnEveryPath) {
    const int antes = SQLMgrsEmprestados();
    EXPECT_THROW(
        {
            TSQLMGRDoPool q;
            EXPECT_EQ(SQLMgrsEmprestados(), antes + 1);
            q->CommandText("selec nada");
        },
        EFBError);
    EXPECT_EQ(SQLMgrsEmprestados(), antes);
    TLogEvent log(nullptr, std::string(300, 'T'));   // longer than its column: the insert fails
    log.AddAcao("nada");
    EXPECT_THROW(log.Logger(), EFBError);
    EXPECT_EQ(SQLMgrsEmprestados(), antes);
}

// The order of rows behaves as a plain list under any mix of inserts and removals.
TEST(RowOrder, BehavesAsAListUnderRandomEdits) {
    TRowOrder ordem;
    std::vector<int> modelo;
    uint32_t semente = 12345;
    auto sorteia = [&](uint32_t n) {
        semente = semente * 1103515245u + 12345u;
        return n ? (semente >> 8) % n : 0;
    };
    for (int i = 0; i < 20000; ++i) {
        uint32_t op = sorteia(10);
        if (op < 6 || modelo.empty()) {
            size_t pos = op < 2 ? modelo.size() : sorteia(uint32_t(modelo.size() + 1));
            ordem.insert(pos, i);
            modelo.insert(modelo.begin() + long(pos), i);
        } else {
            size_t pos = op == 9 ? 0 : sorteia(uint32_t(modelo.size()));
            ordem.erase(pos);
            modelo.erase(modelo.begin() + long(pos));
        }
        if (i % 997 == 0) {
            ASSERT_EQ(ordem.size(), modelo.size());
            for (size_t k = 0; k < modelo.size(); ++k) ASSERT_EQ(ordem[k], modelo[k]) << k;
        }
    }
}

// Deleting, adding and editing rows in any order, with an index current, writes exactly what
// the dataset holds at the commit.
TEST_F(DataSafety, MixedEditsCommitExactlyWhatTheDatasetHolds) {
    std::vector<std::string> script;
    for (int c = 9200; c < 9210; ++c)
        script.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + std::to_string(c) + ", 'E" +
                         std::to_string(9219 - c) + "')");
    ASSERT_EQ(TDAOFactory::Executa_Script(script), "");
    std::unique_ptr<TDAOFactory> t(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbEmp", "TEMPRESAS", dtFireBird, tpTable));
    t->CommandText("select BDCODEMP, BDNOMEMP from TEMPRESAS where BDCODEMP between 9200 and 9299");
    t->SetIndexFieldNamesProperty("BDNOMEMP");
    // Walk in name order deleting every other row: 9209, 9207, ... go.
    bool apaga = true;
    for (t->First(); !t->Eof();) {
        if (apaga) t->Delete();
        else t->Next();
        apaga = !apaga;
    }
    for (int c = 9220; c < 9225; ++c) {
        t->Append();
        t->FN("BDCODEMP").SetAsInteger(c);
        t->FN("BDNOMEMP").SetAsString("N" + std::to_string(c));
        t->Post();
    }
    ASSERT_TRUE(t->SearchKey("BDCODEMP", {9222}));
    t->Delete();                                   // a new row deleted before the commit
    ASSERT_TRUE(t->SearchKey("BDCODEMP", {9200}));
    t->Edit();
    t->FN("BDNOMEMP").SetAsString("Z renomeada");  // its place in the name order changes
    t->Post();
    EXPECT_EQ(t->RecordCount(), 9);
    t->Commit();

    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select list(BDCODEMP || '=' || BDNOMEMP, ' ') as L from (select BDCODEMP, BDNOMEMP from "
                   "TEMPRESAS where BDCODEMP between 9200 and 9299 order by BDCODEMP)");
    EXPECT_EQ(q->FN("L").AsString(),
              "9200=Z renomeada 9202=E17 9204=E15 9206=E13 9208=E11 9220=N9220 9221=N9221 9223=N9223 9224=N9224");
}

// An edit writes what changed to the row as it was read: a new key moves the row (the old one
// does not stay behind), a row gone from the table meanwhile goes back in whole.
TEST_F(DataSafety, EditedRowsAreWrittenToTheRowAsRead) {
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDREFEMP) values (9301, 'Chave velha', 202401)",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDREFEMP) values (9302, 'Some', 202401)"}),
              "");
    std::unique_ptr<TDAOFactory> t(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbEmp", "TEMPRESAS", dtFireBird, tpTable));
    t->CommandText("select BDCODEMP, BDNOMEMP, BDREFEMP from TEMPRESAS where BDCODEMP in (9301, 9302)");
    ASSERT_TRUE(t->SearchKey("BDCODEMP", {9301}));
    t->Edit();
    t->FN("BDCODEMP").SetAsInteger(9311);
    t->Post();
    ASSERT_TRUE(t->SearchKey("BDCODEMP", {9302}));
    t->Edit();
    t->FN("BDREFEMP").SetAsInteger(202402);
    t->Post();
    // Meanwhile another connection deletes 9302.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TEMPRESAS where BDCODEMP = 9302"}), "");
    t->Commit();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select list(BDCODEMP || '=' || BDNOMEMP || '/' || BDREFEMP, ' ') as L from (select * from "
                   "TEMPRESAS where BDCODEMP between 9300 and 9399 order by BDCODEMP)");
    EXPECT_EQ(q->FN("L").AsString(), "9302=Some/202402 9311=Chave velha/202401");

    // Deleting a row whose key was edited deletes it by the key the table holds.
    t->CommandText("select BDCODEMP, BDNOMEMP from TEMPRESAS where BDCODEMP = 9311");
    t->Edit();
    t->FN("BDCODEMP").SetAsInteger(9312);
    t->Post();
    t->Delete();
    t->Commit();
    EXPECT_EQ(Count("BDCODEMP between 9311 and 9312"), 0);
}
