// The exchange tables of the web product (what was published or prepared for it) and the records
// received from it: their statements as given, run on the schema, and the rows they choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "web/uKRH_KALVO_TREGISTRODBMGR.h"
#include "web/uKalvoTabelasTrocaDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Fixture for the exchange-table tests. Each test inserts its own rows with Script, runs a
// manager's statement on them and compares both the SQL text and the rows it returns. TearDown
// empties the tables again, so a test can count rows and expect exact lists without meeting those
// of an earlier test.
class KalvoTabelasTest : public DbTest {
protected:
    // A table that a new test fills must be added to this list, or its rows stay behind. Rows that
    // refer to others go first: received records before their files, files before the file types,
    // and the companies last.
    void TearDown() override {
        Script({"delete from KRH_EMP_VERBA_KALVO", "delete from KRH_BASE_TVERBAS",
                "delete from KRH_BASE_TMOTRESC_KALVO", "delete from KRH_BASE_TPREPRESC",
                "delete from KRH_KALVO_TSINDTRAB", "delete from KRH_EMP_TCOL_VINC",
                "delete from KRH_EMP_TINTERM_QHDIAS_KALVO", "delete from KRH_KALVO_TREGISTRO",
                "delete from KRH_KALVO_TARQUIVO", "delete from KRH_KALVO_TTIPO_ARQ", "delete from TUSUARIO_EMPRESA",
                "delete from TEMPRESAS"});
        // The base class comes last, so the deletes above run while the fixture is still set up.
        DbTest::TearDown();
    }
    // Turns the result set into one string per row, with the named columns joined by "/" in the
    // order given, such as "1/10/Salário". It walks from First to Eof, so the manager is left past
    // its last row. Row order and duplicates are kept.
    template <class M>
    static std::vector<std::string> Linhas(M& m, std::initializer_list<const char*> prColunas) {
        std::vector<std::string> r;
        for (m.First(); !m.Eof(); m.Next()) {
            std::string l;
            // The slash is added only once the line has text, so an empty leading column leaves no
            // trace: "" and "5" give "5", not "/5".
            for (const char* c : prColunas) l += (l.empty() ? "" : "/") + m.FN(c).AsString();
            r.push_back(l);
        }
        return r;
    }
};

}  // namespace

TEST_F(KalvoTabelasTest, PublishedPayItemsAndTerminationReasons) {
    // The reasons go in as 3, 1, 2, so the ordered result below can't come from insertion order.
    // Reason 2 has no row in KRH_BASE_TMOTRESC_KALVO, and the inner join must drop it.
    Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (10, 'Salário')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (20, 'Horas extras')",
            "insert into KRH_EMP_VERBA_KALVO (BDCODEMP, BDCODVER) values (1, 10)",
            "insert into KRH_EMP_VERBA_KALVO (BDCODEMP, BDCODVER) values (2, 20)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES) values (3, 'Pedido de demissão')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES) values (1, 'Sem justa causa')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES) values (2, 'Fora da web')",
            "insert into KRH_BASE_TMOTRESC_KALVO (BDCODPRES, BDKALVO) values (3, 'TRUE')",
            "insert into KRH_BASE_TMOTRESC_KALVO (BDCODPRES, BDKALVO) values (1, 'x')"});
    // Declared before the managers that take it as owner: locals are destroyed in reverse order,
    // so the unique_ptrs release the managers while their owner still exists.
    TComponent dono;
    using V = TKRH_EMP_VERBA_KALVOMGR;
    // The statements are compared character by character, so a changed space or letter case fails
    // here even when the rows stay the same.
    EXPECT_EQ(V::getSelectVerbasDesc(),
              "select vr.BDCODEMP, vr.BDCODVER, v.BDDESCVER from KRH_BASE_TVERBAS v, "
              "KRH_EMP_VERBA_KALVO vr where (v.BDCODVER = vr.BDCODVER)");
    EXPECT_EQ(V::SelectVazio(), "select * from KRH_EMP_VERBA_KALVO where BDCODEMP is null");
    std::unique_ptr<V> v(V::CreateMgr(&dono, false));
    // The statement has no order of its own and ends in its where clause, so an "order by" can be
    // appended to fix the row order.
    v->CommandText(V::getSelectVerbasDesc() + " order by vr.BDCODEMP", 0);
    EXPECT_EQ(Linhas(*v, {"BDCODEMP", "BDCODVER", "BDDESCVER"}),
              (std::vector<std::string>{"1/10/Salário", "2/20/Horas extras"}));
    // Both inserted rows have a company, so "BDCODEMP is null" matches none of them and the result
    // is open but empty.
    v->CommandText(V::SelectVazio(), 0);
    EXPECT_TRUE(v->IsEmpty());
    // An empty condition means no filter, so both companies' rows come back; the next call passes
    // a condition and keeps only company 2.
    v->SelectVerbasPorEmpresa("");
    EXPECT_EQ(v->RecordCount(), 2);
    v->SelectVerbasPorEmpresa("BDCODEMP = 2");
    EXPECT_EQ(Linhas(*v, {"BDCODEMP", "BDCODVER"}), std::vector<std::string>{"2/20"});

    using R = TKRH_BASE_TMOTRESC_KALVOMGR;
    EXPECT_EQ(R::GetSQLSelect_Consulta(),
              "select KALVO.BDCODPRES, PREPRESC.BDDESCPRES from KRH_BASE_TMOTRESC_KALVO KALVO inner join "
              "KRH_BASE_TPREPRESC PREPRESC on (KALVO.BDCODPRES = PREPRESC.BDCODPRES) order by KALVO.BDCODPRES");
    std::unique_ptr<R> r(R::CreateMgr(&dono, false));
    r->Select_Consulta();
    EXPECT_EQ(Linhas(*r, {"BDCODPRES", "BDDESCPRES"}),
              (std::vector<std::string>{"1/Sem justa causa", "3/Pedido de demissão"}));
    // Ordered by code, reason 1 with 'x' is the current row first and reason 3 with 'TRUE' comes
    // after Next.
    r->CommandText("select * from KRH_BASE_TMOTRESC_KALVO order by BDCODPRES", 0);
    EXPECT_FALSE(r->GetKALVO_Bool());  // "x" does not read as true
    r->Next();
    EXPECT_TRUE(r->GetKALVO_Bool());
}

TEST_F(KalvoTabelasTest, CompaniesOfAUnionAndTheOnesItWasSentFor) {
    // Companies 1 to 3 are tied to union 7 and company 4 to union 8. Company 2 has its flag in
    // lower case and must still count as true, while company 3 is left out for its 'FALSE'.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (1, 'Web', 'TRUE')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (2, 'Web também', 'true')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (3, 'Fora da web', 'FALSE')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (4, 'Sem o sindicato', 'TRUE')",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202401, 7)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (2, 1, 202401, 7)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (3, 1, 202401, 7)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (4, 1, 202401, 8)"});
    using S = TKRH_KALVO_TSINDTRABMGR;
    EXPECT_EQ(S::GetSQLCarregaEmpresasKALVO(7), "select * from SP_KRH_EMPS_SIND_KALVO(7)");
    EXPECT_EQ(S::GetSQLSelect_Consulta(7), "select * from SP_KRH_EMPS_SIND_KALVO(7) where BDKALVO = TRUE ");
    TComponent dono;
    std::unique_ptr<S> s(S::CreateMgr(&dono, false));
    s->CarregaEmpresasKALVO(7);
    // BDKALVO here is not the company's own flag, which is 'TRUE' for company 1. It tells whether
    // KRH_KALVO_TSINDTRAB holds the pair of company and union, and that table is still empty.
    EXPECT_EQ(Linhas(*s, {"BDCODEMP", "BDKALVO"}), (std::vector<std::string>{"1/False", "2/False"}));
    s->Select_Consulta(7);
    EXPECT_TRUE(s->IsEmpty());  // a union no company has sent
    // The matching clause names both columns, so running this again for the same pair updates the
    // row instead of adding a second one.
    Script(
        {"update or insert into KRH_KALVO_TSINDTRAB(BDCODEMP, BDCODSINTRAB) values(2,7) matching (BDCODEMP, "
         "BDCODSINTRAB)"});
    s->CarregaEmpresasKALVO(7);
    EXPECT_EQ(Linhas(*s, {"BDCODEMP", "BDKALVO"}), (std::vector<std::string>{"1/False", "2/True"}));
    s->Select_Consulta(7);
    EXPECT_EQ(Linhas(*s, {"BDCODEMP"}), std::vector<std::string>{"2"});
    // Takes no union; the one row is the pair (2, 7) stored above.
    s->Select_Processo();
    EXPECT_EQ(s->RecordCount(), 1);
}

TEST_F(KalvoTabelasTest, PreparingTheIntermittentDaysEmptiesTheTableForEveryCompany) {
    // One row for each of two companies, so a delete limited to a single company would leave a row
    // and fail the test.
    Script(
        {"insert into KRH_EMP_TINTERM_QHDIAS_KALVO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI) values (1, 1, 1, "
         "'2024-03-01')",
         "insert into KRH_EMP_TINTERM_QHDIAS_KALVO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI) values (2, 5, 1, "
         "'2024-03-02')"});
    TComponent dono;
    std::unique_ptr<TKRH_EMP_TINTERM_QHDIAS_KALVOMGR> m(TKRH_EMP_TINTERM_QHDIAS_KALVOMGR::CreateMgr(&dono, true, true));
    EXPECT_EQ(m->GetTypePost(), tpIntegracao);
    m->PrepareGravacao();
    // After the preparation the dataset is open with no rows but still has its columns.
    EXPECT_TRUE(m->Active());
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_TRUE(m->FindField("BDDATADTI") != nullptr);
    // Counts in the table itself through a second manager, since an empty dataset in m could also
    // come from a select that matches nothing.
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRH_EMP_TINTERM_QHDIAS_KALVO", 0);
    EXPECT_EQ(q->FN("N").AsInteger(), 0);
}

TEST_F(KalvoTabelasTest, PendingReceivedRecordsInImportOrder) {
    // The classifications run against the type codes: 16 has 1, 3 has 2 and 5 has 3, so sorting by
    // type code would give another order. Type 17 has 0 and would come first if its file were not
    // excluded.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'A')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'B')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'C')",
            "insert into KRH_KALVO_TTIPO_ARQ (BDCODTIPO, BDDESCRICAO, BDCLASSIFICACAO) values (3, 'Colaboradores', 2)",
            "insert into KRH_KALVO_TTIPO_ARQ (BDCODTIPO, BDDESCRICAO, BDCLASSIFICACAO) values (5, 'Dependentes', 3)",
            "insert into KRH_KALVO_TTIPO_ARQ (BDCODTIPO, BDDESCRICAO, BDCLASSIFICACAO) values (16, 'Sindicatos', 1)",
            "insert into KRH_KALVO_TTIPO_ARQ (BDCODTIPO, BDDESCRICAO, BDCLASSIFICACAO) values (17, 'Qualificação', 0)",
            "insert into KRH_KALVO_TARQUIVO (BDCODARQ, BDNOMEARQ, BDCODTIPO) values (1, 'col.json', 3)",
            "insert into KRH_KALVO_TARQUIVO (BDCODARQ, BDNOMEARQ, BDCODTIPO) values (2, 'qual.json', 17)",
            // file 1: record 1 a dependent (its own type), 2 an employee naming a local one, 3 an
            // employee without a local code, 4 imported already, 5 pending with a null status and
            // no company, 6 of company 3, 7 of the other import kind
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPO, BDCODTIPOIMPORTACAO, "
            "BDJSONVALUE) values (1, 1, 1, 0, 5, 253, '{}')",
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPO, BDCODTIPOIMPORTACAO, "
            "BDJSONVALUE) values (1, 2, 1, 0, 3, 253, '{\"vFuncionarioContribuinteId\":12}')",
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPO, BDCODTIPOIMPORTACAO, "
            "BDJSONVALUE) values (1, 3, 2, 0, 3, 253, '{\"vFuncionarioContribuinteId\":null}')",
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPOIMPORTACAO) values (1, "
            "4, 1, 2, 253)",
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPO, BDCODTIPOIMPORTACAO) "
            "values (1, 5, null, null, 16, 253)",
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPOIMPORTACAO) values (1, "
            "6, 3, 0, 253)",
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPOIMPORTACAO) values (1, "
            "7, 1, 0, 257)",
            "insert into KRH_KALVO_TREGISTRO (BDCODARQ, BDCODREG, BDCODEMP, BDSTATUS, BDCODTIPOIMPORTACAO) values (2, "
            "1, 1, 0, 253)",
            "insert into TUSUARIO_EMPRESA (BDCODUSU, BDCODEMP) values (9, 1)",
            "insert into TUSUARIO_EMPRESA (BDCODUSU, BDCODEMP) values (9, 3)"});
    using M = TKRH_KALVO_TREGISTROMGR;
    // The record's own type wins over its file's. Record 1 has type 5 in a file of type 3 and gets
    // classification 3; record 6 has no type and takes type 3 with classification 2 from the file.
    const std::string cabeca =
        "select reg.bdcodarq, reg.bdcodreg, reg.bdcodemp, reg.bdlinha, reg.bdstatus, coalesce(reg.bdcodtipo,"
        "ar.bdcodtipo) bdcodtipo, ar.bdnomearq, coalesce(tpr.bdclassificacao, tp.bdclassificacao) bdclassificacao, "
        "reg.bdchavearqind, 0 bdtipoimportacao, 0 bdcodarqexp, ar.bdjson, reg.bdjsonvalue, reg.bdcodtipoimportacao ";
    // True when the JSON text lacks the null marker, spelled exactly so. Record 2 holds 12 and
    // gives TRUE; record 3 holds null and gives FALSE. Record 6 shows type 3 but has no type of
    // its own, so the comparison is null and falls to the else.
    const std::string colbase =
        ", case when (REG.BDCODTIPOIMPORTACAO = 253) and (REG.BDCODTIPO = 3) and (position('"
        "\"vFuncionarioContribuinteId\":null' in REG.BDJSONVALUE) <= 0)  then TRUE else FALSE end bdcolbase ";
    // The type table is joined twice, by the file's type and by the record's. Outer joins keep
    // records such as 6, whose own type is null.
    const std::string tipos =
        "left outer join KRH_KALVO_TTIPO_ARQ tp on (ar.BDCODTIPO = tp.BDCODTIPO) "
        "left outer join KRH_KALVO_TTIPO_ARQ tpr on (reg.BDCODTIPO = tpr.BDCODTIPO) ";
    const std::string de = "from KRH_KALVO_TREGISTRO reg join krh_kalvo_tarquivo ar on (reg.bdcodarq = ar.bdcodarq) ";
    // One selection and its outcome. An empty SQL means that only the rows are checked.
    struct Caso {
        const char* Emp;
        bool Kalvo;
        int Usuario;
        std::string SQL;
        std::vector<std::string> Linhas;  // arq/reg/type/bdcolbase
    };
    // In all cases record 5 passes its null status through coalesce when kind 253 is asked for,
    // and file 2 is out for its type 17. User 9 loses record 3, of company 2, but keeps record 5,
    // which has no company. With an explicit company condition the user view isn't joined, so
    // record 3 returns for the same user and record 6 drops out. Kind 257 leaves only record 7,
    // its line ending in a slash because there is no bdcolbase.
    const Caso casos[] = {
        {"",
         true,
         0,
         cabeca + colbase + de + "left outer join VW_EMPRESAS_USU USU on (USU.BDCODEMP = reg.BDCODEMP) " + tipos +
             "where coalesce(reg.bdstatus, 0) = 0  and ar.bdcodtipo <> 17   and reg.bdcodtipoimportacao = 253 and "
             "((reg.BDCODEMP is null) or (USU.BDCODEMP is not null))  order by bdclassificacao ",
         {"1/5/16/False", "1/2/3/True", "1/3/3/False", "1/6/3/False", "1/1/5/False"}},
        // a user who sees companies 1 and 3 only
        {" ", true, 9, "", {"1/5/16/False", "1/2/3/True", "1/6/3/False", "1/1/5/False"}},
        {"BDCODEMP in (1,2)",
         true,
         9,
         cabeca + colbase + de + tipos +
             "where coalesce(reg.bdstatus, 0) = 0  and ar.bdcodtipo <> 17   and reg.bdcodtipoimportacao = 253 and "
             "((REG.BDCODEMP IN (1,2)) or (REG.BDCODEMP is null)) order by bdclassificacao ",
         {"1/5/16/False", "1/2/3/True", "1/3/3/False", "1/1/5/False"}},
        {"bdcodemp = 1",
         false,
         0,
         cabeca + de + tipos +
             "where coalesce(reg.bdstatus, 0) = 0  and ar.bdcodtipo <> 17   and reg.bdcodtipoimportacao = 257 and "
             "((REG.BDCODEMP = 1) or (REG.BDCODEMP is null)) order by bdclassificacao ",
         {"1/7/3/"}},
    };
    TComponent dono;
    std::unique_ptr<M> m(M::CreateMgr(&dono, false));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Emp);
        if (!c.SQL.empty()) { EXPECT_EQ(M::GetSQLRegistrosImportacao(c.Emp, c.Kalvo), c.SQL); }
        // Set before the select, because without a company condition the rows depend on the user.
        m->SetUsuario(c.Usuario);
        m->Select_RegistrosImportacao_KalvoSocial(c.Emp, c.Kalvo);
        EXPECT_EQ(m->FindField("BDCOLBASE") != nullptr, c.Kalvo);
        // in the order of the types' classification; rows of one classification in any order
        std::vector<std::pair<int, std::string>> r;
        for (m->First(); !m->Eof(); m->Next())
            r.emplace_back(m->FN("BDCLASSIFICACAO").AsInteger(),
                           m->FN("BDCODARQ").AsString() + "/" + m->FN("BDCODREG").AsString() + "/" +
                               m->FN("BDCODTIPO").AsString() + "/" + (c.Kalvo ? m->FN("BDCOLBASE").AsString() : ""));
        // Must run before the sort below, which would hide a wrong order from the database.
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end(), [](auto& a, auto& b) { return a.first < b.first; }));
        // Sorts by classification and then by text, giving rows of equal classification a fixed
        // order to compare.
        std::sort(r.begin(), r.end());
        std::vector<std::string> linhas;
        for (auto& x : r) linhas.push_back(x.second);
        EXPECT_EQ(linhas, c.Linhas);
    }
    m->SetUsuario(0);
}
