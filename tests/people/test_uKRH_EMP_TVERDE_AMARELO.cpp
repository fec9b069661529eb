// Special contracts beside the employee contract: the apprenticeship (edited in memory, its entity
// cleared with Null), the temporary work contract and its replaced workers, and the periods of the
// Verde e Amarelo contract with the days used, the first start, the last end and the periods inside
// given dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_EMP_TCOLCON_APRENDIZDBMGR.h"
#include "people/uKRH_EMP_TTRABTEMPDBMGR.h"
#include "people/uKRH_EMP_TTRABTEMP_CPFSUBSDBMGR.h"
#include "people/uKRH_EMP_TVERDE_AMARELODBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Checks the managers of four contract tables against rows seeded once for the whole suite. The
// list tests compare the exact SQL text a manager builds as well as the rows it returns, so a
// change of spacing in a query fails them. Coluna and Conta turn a result into plain values;
// Coluna moves the cursor to the end, so a test that reads a field afterwards gets the last row
// unless it selects again. A test that changes a seeded row puts it back, since the others count
// on the same data.
std::vector<std::string> Coluna(TDAOFactory* prMgr, const char* prCampo) {
    std::vector<std::string> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) r.push_back(prMgr->FieldByName(prCampo).AsString());
    return r;
}

// Reads the first column of the first row without looking for an empty result, so prSQL must
// return a row. A select count(*) does so even when nothing matches.
int Conta(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->GetInstanceFactory()->Fields(0).AsInteger();
}

}  // namespace

class ContratosEspeciaisTest : public DbTest {
protected:
    // This static method hides the one in DbTest, so the base setup has to be called by hand, and
    // before Script, which needs the database ready.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // No insert names BDDIASPRAZO, yet the tests read 31 for 2023-12-01 to 2023-12-31: the
        // database derives it from the two dates, counting both ends. Period 2 of employee 1/5
        // goes in before period 1, so insertion order differs from start order. Employee 1/6 has
        // no period, and replaced worker 2/9 has no temporary contract; the empty cases below
        // depend on both.
        Script({"insert into KRH_EMP_TCOLCON_APRENDIZ (BDCODEMP, BDCODCOL, BDCODINSTEST, BDCNPJ) values (1, 5, null, "
                "'11.111.111/0001-11')",
                "insert into KRH_EMP_TCOLCON_APRENDIZ (BDCODEMP, BDCODCOL, BDCODINSTEST) values (1, 6, 3)",
                "insert into KRH_EMP_TTRABTEMP (BDCODEMP, BDCODCOL, BDHIPLEG) values (1, 5, 1)",
                "insert into KRH_EMP_TTRABTEMP (BDCODEMP, BDCODCOL, BDHIPLEG) values (1, 6, 2)",
                "insert into KRH_EMP_TTRABTEMP (BDCODEMP, BDCODCOL, BDHIPLEG) values (2, 5, 1)",
                "insert into KRH_EMP_TTRABTEMP_CPFSUBS (BDCODEMP, BDCODCOL, BDORDERM, BDCPFCOL) values (1, 5, 1, "
                "'111.111.111-11')",
                "insert into KRH_EMP_TTRABTEMP_CPFSUBS (BDCODEMP, BDCODCOL, BDORDERM, BDCPFCOL) values (1, 5, 2, "
                "'222.222.222-22')",
                "insert into KRH_EMP_TTRABTEMP_CPFSUBS (BDCODEMP, BDCODCOL, BDORDERM, BDCPFCOL) values (2, 9, 1, "
                "'333.333.333-33')",
                // Employee 1/5: 10 days in January, 29 days in February (leap year), 31 in May.
                "insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDCODCONT, BDDATAINI, BDDATAFIM) values (1, 5, "
                "2, '2024-02-01', '2024-02-29')",
                "insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDCODCONT, BDDATAINI, BDDATAFIM) values (1, 5, "
                "1, '2024-01-10', '2024-01-19')",
                "insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDCODCONT, BDDATAINI, BDDATAFIM) values (1, 5, "
                "3, '2024-05-01', '2024-05-31')",
                "insert into KRH_EMP_TVERDE_AMARELO (BDCODEMP, BDCODCOL, BDCODCONT, BDDATAINI, BDDATAFIM) values (2, 7, "
                "1, '2023-12-01', '2023-12-31')"});
    }
};

// The first flag chooses the data module, true for dmRHEmpresaCadastro and false for
// dmRHEmpresaConsulta, in CreateMgr and CreateMgrFirst0 alike. The post type depends on the class
// and the constructor: the apprenticeship stays tpMemory under either flag, and a true third
// argument gives the Verde e Amarelo manager tpIntegracao.
TEST_F(ContratosEspeciaisTest, ConstructorsBindWhatEachTableSays) {
    TComponent o;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    struct Caso {
        TDAOFactory* Mgr;
        std::string Modulo, DataSet, Tabela;
        TTypePost Post;
    } casos[] = {
        {TKRH_EMP_TCOLCON_APRENDIZMGR::CreateMgr(&o, true), cad, "tbKRH_EMP_TCOLCON_APRENDIZ",
         "KRH_EMP_TCOLCON_APRENDIZ", tpMemory},
        {TKRH_EMP_TCOLCON_APRENDIZMGR::CreateMgr(&o, false), cons, "tbKRH_EMP_TCOLCON_APRENDIZ",
         "KRH_EMP_TCOLCON_APRENDIZ", tpMemory},
        {TKRH_EMP_TCOLCON_APRENDIZMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_EMP_TCOLCON_APRENDIZ",
         "KRH_EMP_TCOLCON_APRENDIZ", tpFirst0},
        {TKRH_EMP_TTRABTEMPMGR::CreateMgr(&o, false), cons, "tbKRH_EMP_TTRABTEMP", "KRH_EMP_TTRABTEMP", tpTable},
        {TKRH_EMP_TTRABTEMPMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_EMP_TTRABTEMP", "KRH_EMP_TTRABTEMP",
         tpFirst0},
        {TKRH_EMP_TTRABTEMP_CPFSUBSMGR::CreateMgr(&o, true), cad, "tbKRH_EMP_TTRABTEMP_CPFSUBS",
         "KRH_EMP_TTRABTEMP_CPFSUBS", tpTable},
        {TKRH_EMP_TTRABTEMP_CPFSUBSMGR::CreateMgrFirst0(&o, true), cad, "tbKRH_EMP_TTRABTEMP_CPFSUBS",
         "KRH_EMP_TTRABTEMP_CPFSUBS", tpFirst0},
        {TKRH_EMP_TVERDE_AMARELOMGR::CreateMgr(&o, true, true), cad, "tbKRH_EMP_TVERDE_AMARELO",
         "KRH_EMP_TVERDE_AMARELO", tpIntegracao},
        {TKRH_EMP_TVERDE_AMARELOMGR::CreateMgr(&o, false), cons, "tbKRH_EMP_TVERDE_AMARELO", "KRH_EMP_TVERDE_AMARELO",
         tpTable},
    };
    for (const Caso& c : casos) {
        // The cases share the same assertion lines, so the trace tells which manager and module
        // failed.
        SCOPED_TRACE(c.Mgr->ClassName() + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_EQ(c.Mgr->Owner(), &o);
    }
}

TEST_F(ContratosEspeciaisTest, ApprenticeshipEntityMayBeNullAndEditsStayInMemory) {
    TComponent o;
    auto* m = TKRH_EMP_TCOLCON_APRENDIZMGR::CreateMgr(&o, true);
    m->CommandText("select * from KRH_EMP_TCOLCON_APRENDIZ where BDCODEMP = 1 order by BDCODCOL", 0);
    // The getter turns null into 0 and so cannot tell the two apart. That is why the check after
    // Null() below also asks the field itself with IsNull.
    EXPECT_EQ(m->GetCODINSTEST(), 0) << "a row without an entity";
    EXPECT_EQ(m->GetCNPJ(), "11.111.111/0001-11");
    m->Next();
    EXPECT_EQ(m->GetCODINSTEST(), 3);
    m->Edit();
    // Passing a Variant lets the setter store null, which an int argument cannot express.
    m->SetCODINSTEST(Null());
    m->Post();
    EXPECT_TRUE(m->FieldByName("BDCODINSTEST").IsNull());
    EXPECT_EQ(m->GetCODINSTEST(), 0);
    m->Edit();
    m->SetCODINSTEST(Variant(4));
    m->Post();
    EXPECT_EQ(m->GetCODINSTEST(), 4);
    m->SetCODINSTEST(2);   // the plain setter stays
    // In memory: nothing is pending and a commit writes nothing.
    EXPECT_EQ(m->PendingCount(), 0);
    m->Commit();
    // Employee 6 was seeded with entity 3 and then edited to null and to 4 in memory. A count of 1
    // for entity 3 proves the table row never changed.
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TCOLCON_APRENDIZ where BDCODCOL = 6 and BDCODINSTEST = 3"), 1);
}

// Zero means no filter: 0/0 drops the where clause, and 1/0 keeps the company alone. The two
// blanks before where are part of the expected text. Case 2/9 finds no contract but one replaced
// worker, which shows that the two tables are read independently.
TEST_F(ContratosEspeciaisTest, TemporaryWorkAndReplacedWorkers) {
    TComponent o;
    auto* t = TKRH_EMP_TTRABTEMPMGR::CreateMgr(&o, false);
    auto* s = TKRH_EMP_TTRABTEMP_CPFSUBSMGR::CreateMgr(&o, false);
    struct Caso {
        int Emp, Col;
        std::string SQLTemp, SQLSubs;
        size_t LinhasTemp, LinhasSubs;
    } casos[] = {
        {0, 0, "select * from KRH_EMP_TTRABTEMP ", "select * from KRH_EMP_TTRABTEMP_CPFSUBS ", 3, 3},
        {1, 0, "select * from KRH_EMP_TTRABTEMP  where BDCODEMP = 1",
         "select * from KRH_EMP_TTRABTEMP_CPFSUBS  where BDCODEMP = 1", 2, 2},
        {1, 5, "select * from KRH_EMP_TTRABTEMP  where BDCODEMP = 1 and BDCODCOL = 5",
         "select * from KRH_EMP_TTRABTEMP_CPFSUBS  where BDCODEMP = 1 and BDCODCOL = 5", 1, 2},
        {2, 9, "select * from KRH_EMP_TTRABTEMP  where BDCODEMP = 2 and BDCODCOL = 9",
         "select * from KRH_EMP_TTRABTEMP_CPFSUBS  where BDCODEMP = 2 and BDCODCOL = 9", 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.Emp) + "/" + std::to_string(c.Col));
        t->Select_Consulta(c.Emp, c.Col);
        EXPECT_EQ(t->GetCommandText(), c.SQLTemp);
        EXPECT_EQ(size_t(t->RecordCount()), c.LinhasTemp);
        s->Select_Consulta(c.Emp, c.Col);
        EXPECT_EQ(s->GetCommandText(), c.SQLSubs);
        EXPECT_EQ(size_t(s->RecordCount()), c.LinhasSubs);
    }
    // The loop left this manager on 2/9, so employee 1/5 is selected again before its rows are
    // listed.
    s->Select_Consulta(1, 5);
    EXPECT_EQ(Coluna(s, "BDCPFCOL"), (std::vector<std::string>{"111.111.111-11", "222.222.222-22"}));
    // Coluna ran to Eof, which leaves the cursor on the last record, hence order 2 and not 1.
    EXPECT_EQ(s->GetORDERM(), 2);
}

// Employee and contract narrow the list only inside a company: 0/5 and 0/0/2 both return all four
// periods. With contract 0, Select_Edit builds the same text as Select_Consulta. In the unfiltered
// lists the first code 1 is company 2's period of December 2023 and the second is company 1's of
// January 2024.
TEST_F(ContratosEspeciaisTest, VerdeAmareloListsByStart) {
    TComponent o;
    auto* m = TKRH_EMP_TVERDE_AMARELOMGR::CreateMgr(&o, false);
    const std::string base =
        "select CONT.BDCODCONT, CONT.BDDATAINI, CONT.BDDATAFIM, CONT.BDDIASPRAZO from KRH_EMP_TVERDE_AMARELO CONT ";
    struct Caso {
        int Emp, Col, Cont;
        bool Edit;
        std::string SQL;
        std::vector<std::string> Codigos;
    } casos[] = {
        {0, 0, 0, false, base + " order by BDDATAINI", {"1", "1", "2", "3"}},
        {0, 5, 0, false, base + " order by BDDATAINI", {"1", "1", "2", "3"}},
        {1, 0, 0, false, base + " where CONT.BDCODEMP = 1 order by BDDATAINI", {"1", "2", "3"}},
        {1, 5, 0, false, base + " where CONT.BDCODEMP = 1 and CONT.BDCODCOL = 5 order by BDDATAINI", {"1", "2", "3"}},
        {1, 5, 2, true, base + " where CONT.BDCODEMP = 1 and CONT.BDCODCOL = 5 and CONT.BDCODCONT = 2 order by BDDATAINI",
         {"2"}},
        {1, 5, 0, true, base + " where CONT.BDCODEMP = 1 and CONT.BDCODCOL = 5 order by BDDATAINI", {"1", "2", "3"}},
        {0, 0, 2, true, base + " order by BDDATAINI", {"1", "1", "2", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.SQL);
        if (c.Edit) m->Select_Edit(c.Emp, c.Col, c.Cont);
        else m->Select_Consulta(c.Emp, c.Col);
        EXPECT_EQ(m->GetCommandText(), c.SQL);
        EXPECT_EQ(Coluna(m, "BDCODCONT"), c.Codigos);
    }
    // Selecting again brings the cursor back to the first row, because Coluna left it at the end.
    // That row is company 2's period, 1 to 31 December, which makes 31 days.
    m->Select_Consulta(0, 0);
    EXPECT_EQ(m->GetDATAINI(), EncodeDate(2023, 12, 1)) << "every company, by start";
    EXPECT_EQ(m->FieldByName("BDDIASPRAZO").AsInteger(), 31);
}

TEST_F(ContratosEspeciaisTest, VerdeAmareloDaysStartsAndEnds) {
    TComponent o;
    auto* m = TKRH_EMP_TVERDE_AMARELOMGR::CreateMgr(&o, false);
    std::vector<std::string> textos;
    // The observer holds a reference to the local textos, so it must be cleared before this test
    // returns; otherwise later SQL would write to a destroyed vector.
    SetObservadorSQL([&](const std::string& s) { textos.push_back(s); });

    TDateTime inicio;
    EXPECT_TRUE(m->ContratoExiste(1, 5, 2, inicio));
    EXPECT_EQ(inicio, EncodeDate(2024, 2, 1));
    // A start date is set beforehand so that the check for 0 proves a miss overwrites the argument
    // instead of leaving it alone.
    inicio = EncodeDate(2000, 1, 1);
    EXPECT_FALSE(m->ContratoExiste(1, 5, 9, inicio));
    EXPECT_EQ(inicio.Val, 0) << "no period: start 0";

    // Contract 0 leaves nothing out: 10 + 29 + 31 = 70 days. With contract 2 the 29 days of
    // February drop out, leaving 41.
    EXPECT_EQ(m->QuantidadeDiasContrato(1, 5, 0), 10 + 29 + 31) << "a new period: every period";
    EXPECT_EQ(m->QuantidadeDiasContrato(1, 5, 2), 10 + 31) << "an existing period leaves itself out";
    // SUM over no rows yields null, which the method returns as 0. The min and max queries for
    // employee 1/6 likewise come back as date 0.
    EXPECT_EQ(m->QuantidadeDiasContrato(1, 6, 0), 0) << "no period";
    EXPECT_EQ(m->DataInicialContratos(1, 5), EncodeDate(2024, 1, 10));
    EXPECT_EQ(m->DataFinalUltimoContrato(1, 5), EncodeDate(2024, 5, 31));
    EXPECT_EQ(m->DataInicialContratos(1, 6).Val, 0);
    EXPECT_EQ(m->DataFinalUltimoContrato(1, 6).Val, 0);
    SetObservadorSQL(nullptr);

    const std::vector<std::string> esperados = {
        "select BDDATAINI from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 5 and BDCODCONT = 2",
        "select BDDATAINI from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 5 and BDCODCONT = 9",
        "select SUM(BDDIASPRAZO) as BDDIASPRAZO from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 5",
        "select SUM(BDDIASPRAZO) as BDDIASPRAZO from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 5 and "
        "BDCODCONT <> 2",
        "select SUM(BDDIASPRAZO) as BDDIASPRAZO from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 6",
        "select min(BDDATAINI) as BDDATAINI from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 5",
        "select max(BDDATAFIM) as BDDATAFIM from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 5",
    };
    // Each text is looked up anywhere in the captured list, so neither the order of the statements
    // nor extra ones matter.
    for (const std::string& e : esperados)
        EXPECT_NE(std::find(textos.begin(), textos.end(), e), textos.end()) << e;
    // The one remaining component is m itself.
    EXPECT_EQ(o.ComponentCount(), 1) << "the queries' managers are freed";

    // The days follow the dates a write brings.
    Script({"update KRH_EMP_TVERDE_AMARELO set BDDATAFIM = '2024-05-10' where BDCODEMP = 1 and BDCODCOL = 5 and "
            "BDCODCONT = 3"});
    // The update names only the end date, yet the May period now counts 1 to 10 May, 10 days, for
    // a total of 49.
    EXPECT_EQ(m->QuantidadeDiasContrato(1, 5, 0), 10 + 29 + 10);
    // Restores the seeded end date, because other tests share this row.
    Script({"update KRH_EMP_TVERDE_AMARELO set BDDATAFIM = '2024-05-31' where BDCODEMP = 1 and BDCODCOL = 5 and "
            "BDCODCONT = 3"});
}

// A period matches only when it lies wholly inside the given dates, bounds included; an overlap is
// not enough. From 15 to 31 January fails because the period starts on the 10th, and 1 to 15
// January fails because it ends on the 19th. The date texts are month first.
TEST_F(ContratosEspeciaisTest, VerdeAmareloPeriodInsideGivenDates) {
    TComponent o;
    auto* m = TKRH_EMP_TVERDE_AMARELOMGR::CreateMgr(&o, false);
    EXPECT_EQ(TKRH_EMP_TVERDE_AMARELOMGR::GetSQLExisteContratoNoPeriodo(1, 5, "01/01/2024", "01/31/2024"),
              "select COUNT(BDCODCONT) from KRH_EMP_TVERDE_AMARELO where BDCODEMP = 1 and BDCODCOL = 5 and (BDDATAINI "
              ">= '01/01/2024' and BDDATAFIM <= '01/31/2024')");
    struct Caso {
        const char* Nome;
        std::string Ini, Fim;
        bool Existe;
    } casos[] = {
        {"January holds 10-19 January", "01/01/2024", "01/31/2024", true},
        {"the period's own bounds", "01/10/2024", "01/19/2024", true},
        {"overlaps only the start", "01/15/2024", "01/31/2024", false},
        {"overlaps only the end", "01/01/2024", "01/15/2024", false},
        {"all of the year", "01/01/2024", "12/31/2024", true},
        {"between the periods", "03/01/2024", "04/30/2024", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(m->ExisteContratoNoPeriodo(1, 5, c.Ini, c.Fim), c.Existe);
    }
    // Employee 1/6 has no periods, so even a span of thirty years finds nothing.
    EXPECT_FALSE(m->ExisteContratoNoPeriodo(1, 6, "01/01/2000", "12/31/2030"));
    // The texts enter only as dates.
    for (const char* t : {"", "2024-01-01", "31/01/2024", "01/01/2024' or '1'='1", "01/01/2024') or (1=1"}) {
        SCOPED_TRACE(t);
        // Every text is tried as start and then as end beside a valid date, so the exception must
        // come from that text. 31/01/2024 fails because there is no month 31, and the last two
        // begin with a valid date but carry more text after it.
        EXPECT_THROW(m->ExisteContratoNoPeriodo(1, 5, t, "12/31/2024"), Exception);
        EXPECT_THROW(m->ExisteContratoNoPeriodo(1, 5, "01/01/2024", t), Exception);
    }
}
