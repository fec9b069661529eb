// Service takers: the four pairs' bindings (each writes its own table), the takers' list with
// their state at the session's competence month, and the taker procedure other queries join.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uCusTomDBMGR.h"
#include "people/uCusTom_EndDBMGR.h"
#include "people/uCusTom_GPSDBMGR.h"
#include "people/uCusTom_RefDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Runs the service-taker managers' SQL on a small set of charts and centres inserted once for the
// suite, and compares whole results as short strings. One helper returns a single count, the other
// flattens the open list in the order the query gave it. The list tests set the competence month
// first and open the query afterwards, because the SQL reads the month from the session when it
// runs. The binding test writes rows for 202401, later than any month the list test sets, so its
// extra state row cannot become a current state there.
int ContaTomadores(const std::string& prSQL) {
    TSQLMGRDoPool sql;
    // The query has to give its count the alias N, because the result is read by that field name.
    sql->CommandText(prSQL, 0);
    return sql->FieldByName("N").AsInteger();
}

// "chart.centre=state" of every row of the open list.
std::vector<std::string> Linhas(TCusTomMGR* prMgr) {
    std::vector<std::string> r;
    // Rewinds before reading and leaves the cursor past the last row, so a caller that wants
    // single fields afterwards has to open or position the list again. The rows are not sorted
    // here: the expected lists also check the query's order.
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
        r.push_back(IntToStr(prMgr->GetCODCENTRO()) + "." + IntToStr(prMgr->GetCODTPCC()) + "=" +
                    prMgr->FieldByName("BDINATIVO").AsString());
    return r;
}

}  // namespace

// All tests share these rows, so a test that writes must keep its rows apart from what the others
// expect. In the expected strings 1.20 stands for chart 1, centre 20.
class CusTomTest : public DbTest {
protected:
    // GoogleTest calls this once, before the suite's first test. It hides the base method of the
    // same name, so the base set-up has to be called by hand, ahead of the inserts.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Chart 1: 10 a plain centre; 20 a taker with data; 30 a taker without data yet; 40 a
        // plain centre that has taker data. Chart 2: 20 a taker. The long codes order chart 1
        // against the centre codes (40 before 30).
        ASSERT_EQ(TDAOFactory::Executa_Script({
                      "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPCTA, BDNOMCTA, BDAPECTA, BDTIPO, "
                      "BDCODTER) values (1, 10, '1.01', 'A', 'Oficina', 'OFI', 0, null)",
                      "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPCTA, BDNOMCTA, BDAPECTA, BDTIPO, "
                      "BDCODTER) values (1, 20, '1.02', 'A', 'Obra Centro', 'OBRA', 1, 7)",
                      "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPCTA, BDNOMCTA, BDAPECTA, BDTIPO, "
                      "BDCODTER) values (1, 30, '1.09', 'A', 'Cliente X', 'CLX', 1, null)",
                      "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPCTA, BDNOMCTA, BDAPECTA, BDTIPO, "
                      "BDCODTER) values (1, 40, '1.04', 'A', 'Loja', 'LJ', 0, null)",
                      "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPCTA, BDNOMCTA, BDAPECTA, BDTIPO, "
                      "BDCODTER) values (2, 20, '2.01', 'A', 'Porto', 'PRT', 1, null)",
                      "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM, BDTIPOTOM, "
                      "BDSOMSALFERTOM, BDCODLOT, BDCODLOTACAO) values (1, 20, 'Construtora Alfa', "
                      "'12.345.678/0001-90', 1, 'TRUE', 4, 'OBRA20')",
                      "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM, BDCODLOT, "
                      "BDCODLOTACAO) values (1, 40, 'Loja Beta', '98.765.432/0001-10', 0, '')",
                      // States of 1.20: inactive from 202301, active again from 202306, inactive
                      // from 202312. 2.20 has none.
                      "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDINATIVO) values (1, 20, "
                      "202301, 'TRUE')",
                      "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDINATIVO) values (1, 20, "
                      "202306, 'FALSE')",
                      "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDDATAENC, BDINATIVO) "
                      "values (1, 20, 202312, '12/15/2023', 'TRUE')",
                  }),
                  "");
    }
};

// Compares the complete text, double spaces included, so any change in how the pieces are joined
// shows up here. The zero arguments differ in meaning: chart 0 becomes "is null", while centre 0
// and kind -1 add no condition at all. The month is compared as text, which orders correctly as
// long as both sides have six digits.
TEST_F(CusTomTest, ConsultaTextAsWritten) {
    EXPECT_EQ(TCusTomMGR::GetSQLConsulta(0, 0, -1),
              "select TOM.BDCODCENTRO, TOM.BDCODTPCC, TOM.BDCTALON, TOM.BDTIPCTA, TOM.BDNOMCTA, TOM.BDAPECTA, "
              "TOM.BDTIPO, TOM.BDNOMETOM, TOM.BDCNPJTOM, TOM.BDTIPOTOM, TOM.BDTIPOFERTOM, TOM.BDSOMSALFERTOM, "
              "TOM.BDTIPO13TOM, TOM.BDSOMSAL13TOM, TOM.BDCODTER, coalesce(REF.BDINATIVO, 'FALSE') BDINATIVO "
              "from VW_TOMADORES TOM left outer join KRH_BASE_TCUSTOM_REF REF on REF.BDCODCENTRO = TOM.BDCODCENTRO "
              "and REF.BDCODTPCC = TOM.BDCODTPCC and REF.BDREFCUSTO = (select max(Y.BDREFCUSTO) from "
              "KRH_BASE_TCUSTOM_REF Y where Y.BDCODCENTRO = REF.BDCODCENTRO and Y.BDCODTPCC = REF.BDCODTPCC and "
              "cast(Y.BDREFCUSTO as varchar(6)) <= (select trim(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')) from "
              "RDB$DATABASE))  where TOM.BDCODCENTRO is null  order by TOM.BDCODCENTRO, TOM.BDCTALON, "
              "TOM.BDCODTPCC ");
    // With all three arguments given, each adds its own condition. The searched piece runs from
    // "where" to "order by", so an extra condition between them would also fail the test.
    const std::string todos = TCusTomMGR::GetSQLConsulta(1, 20, 1);
    EXPECT_NE(todos.find(" where TOM.BDCODCENTRO = 1 and TOM.BDCODTPCC = 20 and TOM.BDTIPO = 1 order by "),
              std::string::npos)
        << todos;
}

// Centre 20 of chart 1 has states from 202301 (TRUE), 202306 (FALSE) and 202312 (TRUE). At 202308
// the latest month not after it is 202306, which gives FALSE; at 202305 it is 202301, which gives
// TRUE. At 202312 the state starting that very month already counts. At 202212 the outer join
// finds no state and coalesce supplies FALSE.
TEST_F(CusTomTest, TakersByChartCentreAndKindWithTheirStateAtTheMonth) {
    TComponent owner;
    auto* m = TCusTomMGR::CreateMgr(&owner, false);
    struct Caso {
        int Ref, Centro, TPCC, Tipo;
        std::vector<std::string> Esperado;
    };
    // Chart 1 is listed by long code: 1.02, 1.04, 1.09, hence centres 20, 40, 30. Centre 10 is
    // absent because it is neither of kind 1 nor has taker data.
    const std::vector<Caso> casos = {
        // Of several earlier states the latest counts; a later one is ignored; none reads "FALSE".
        {202308, 1, 0, -1, {"1.20=FALSE", "1.40=FALSE", "1.30=FALSE"}},
        {202305, 1, 0, -1, {"1.20=TRUE", "1.40=FALSE", "1.30=FALSE"}},
        {202312, 1, 0, -1, {"1.20=TRUE", "1.40=FALSE", "1.30=FALSE"}},
        {202212, 1, 0, -1, {"1.20=FALSE", "1.40=FALSE", "1.30=FALSE"}},
        // Kind 1 only: the plain centre with taker data drops out; one centre; another chart.
        {202305, 1, 0, 1, {"1.20=TRUE", "1.30=FALSE"}},
        {202305, 1, 20, -1, {"1.20=TRUE"}},
        {202305, 2, 0, -1, {"2.20=FALSE"}},
        // Chart 0: only takers without a cost centre, and every taker here has one.
        {202305, 0, 0, -1, {}},
        {202305, 0, 20, -1, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref) + " (" + IntToStr(c.Centro) + ", " + IntToStr(c.TPCC) + ", " +
                     IntToStr(c.Tipo) + ")");
        // The month must be set before the list is opened, since it is not part of the SQL text
        // but is looked up in the session. The same manager serves every case, so each selection
        // also has to replace the filters of the one before.
        m->SetCompentencia(c.Ref);
        m->SelectConsulta(c.Centro, c.TPCC, c.Tipo);
        EXPECT_EQ(Linhas(m), c.Esperado);
    }
    // The row carries the chart entry's and the taker's columns.
    m->SetCompentencia(202305);
    // Reopened because the last case above left an empty list, and a field read needs a current
    // row.
    m->SelectConsulta(1, 20, -1);
    EXPECT_EQ(m->FieldByName("BDCTALON").AsString(), "1.02");
    EXPECT_EQ(m->FieldByName("BDAPECTA").AsString(), "OBRA");
    EXPECT_EQ(m->GetNOMETOM(), "Construtora Alfa");
    // The column holds the text 'TRUE'; the _Bool accessor turns it into a bool.
    EXPECT_TRUE(m->GetSOMSALFERTOM_Bool());
    EXPECT_EQ(m->FieldByName("BDCODTER").AsInteger(), 7);
}

// The managers look alike, so a table or data set name copied from one to another would be easy to
// miss. Each is therefore checked by its reported names and by a real insert counted in its own
// table.
TEST_F(CusTomTest, EachPairBindsAndWritesItsOwnTable) {
    TComponent owner;
    // The third argument asks for the integrating form: the post type becomes tpIntegracao and the
    // table's structure is not loaded. Without it the post type is tpTable, as the last check of
    // this group shows.
    auto* tom = TCusTomMGR::CreateMgr(&owner, true, true);
    EXPECT_EQ(tom->TableName(), "KRH_BASE_TCUSTOM");
    EXPECT_EQ(tom->DataSetName(), "tbCusTom");
    EXPECT_EQ(tom->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(tom->GetTypePost(), tpIntegracao);
    EXPECT_FALSE(tom->EstruturaCarregada());
    EXPECT_EQ(TCusTomMGR::CreateMgr(&owner, false)->GetTypePost(), tpTable);

    // The managers are created and filled through functions over the common base TDAOFactory, so
    // one loop can handle all three classes. The creating functions capture owner by reference and
    // must run while it is in scope.
    struct Caso {
        std::string Tabela, DataSet;
        std::function<TDAOFactory*(bool)> CreateMgr;
        std::function<TDAOFactory*(bool)> CreateMgrRef;
        std::function<void(TDAOFactory*)> Preenche;
    };
    const std::vector<Caso> casos = {
        {"KRH_BASE_TCUSTOM_END", "tbCusTom_End",
         [&](bool cad) { return TCusTom_EndMGR::CreateMgr(&owner, cad); },
         [&](bool cad) { return TCusTom_EndMGR::CreateMgrRef(&owner, cad); },
         [](TDAOFactory* m) {
             // The cast relies on the loop handing this function the manager made by CreateMgr of
             // the same case.
             auto* e = static_cast<TCusTom_EndMGR*>(m);
             e->SetENDTOM("Rua das Obras");
             e->SetNUMCTOM(100);
             e->SetCEPTOM("01001-000");
         }},
        {"KRH_BASE_TCUSTOM_GPS", "tbCusTom_GPS",
         [&](bool cad) { return TCusTom_GPSMGR::CreateMgr(&owner, cad); },
         [&](bool cad) { return TCusTom_GPSMGR::CreateMgrRef(&owner, cad); },
         [](TDAOFactory* m) {
             auto* g = static_cast<TCusTom_GPSMGR*>(m);
             g->SetCODFPAS(507);
             g->SetSimplesGpsTom(2);
             // 1.25 is exact in binary, so a difference when it is read back comes from storing
             // it, not from rounding.
             g->SetFAPTOM(1.25);
             g->SetDESONOBRA_Bool(true);
         }},
        {"KRH_BASE_TCUSTOM_REF", "tbCusTom_Ref",
         [&](bool cad) { return TCusTom_RefMGR::CreateMgr(&owner, cad); },
         [&](bool cad) { return TCusTom_RefMGR::CreateMgrRef(&owner, cad, false); },
         [](TDAOFactory* m) { static_cast<TCusTom_RefMGR*>(m)->SetINATIVO("TRUE"); }},
    };
    // Taken before the writes, to show afterwards that none of the three managers put its row into
    // the main taker table.
    const int antes = ContaTomadores("select count(*) N from KRH_BASE_TCUSTOM");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tabela);
        TDAOFactory* cad = c.CreateMgr(true);
        EXPECT_EQ(cad->TableName(), c.Tabela);
        EXPECT_EQ(cad->DataSetName(), c.DataSet);
        EXPECT_EQ(cad->DataModuleName(), "dmRHCadastro");
        EXPECT_EQ(cad->GetTypePost(), tpTable);
        EXPECT_EQ(c.CreateMgr(false)->DataModuleName(), "dmRHConsulta");
        // The Ref form is bound to the same table but names BDREFCUSTO as its reference column.
        // Passing false picks the consultation module, as it does for CreateMgr.
        TDAOFactory* ref = c.CreateMgrRef(false);
        EXPECT_EQ(ref->TableName(), c.Tabela);
        EXPECT_EQ(ref->RefColumn(), "BDREFCUSTO");
        EXPECT_EQ(ref->DataModuleName(), "dmRHConsulta");

        // A row written through CreateMgr lands in the member's own table.
        cad->Append();
        // The three key fields are set here for every table, so Preenche adds just the columns
        // peculiar to its own.
        cad->FieldByName("BDCODCENTRO").SetAsInteger(1);
        cad->FieldByName("BDCODTPCC").SetAsInteger(20);
        cad->FieldByName("BDREFCUSTO").SetAsInteger(202401);
        c.Preenche(cad);
        cad->Post();
        cad->Commit();
        // Exactly one row is expected, which relies on the fixture having no row for 202401 in
        // these tables.
        EXPECT_EQ(ContaTomadores("select count(*) N from " + c.Tabela +
                                 " where BDCODCENTRO = 1 and BDCODTPCC = 20 and BDREFCUSTO = 202401"),
                  1);
    }
    EXPECT_EQ(ContaTomadores("select count(*) N from KRH_BASE_TCUSTOM"), antes);

    TSQLMGRDoPool sql;
    // Reads the values back through a separate query, so what is checked is what reached the table
    // and not what the manager still holds. The month alone finds the row, as the loop wrote a
    // single GPS row for it.
    sql->CommandText("select BDSIMPLESGPSTOM, BDFAPTOM, BDDESONOBRA from KRH_BASE_TCUSTOM_GPS where BDREFCUSTO = 202401",
                     0);
    EXPECT_EQ(sql->FieldByName("BDSIMPLESGPSTOM").AsInteger(), 2);
    EXPECT_DOUBLE_EQ(sql->FieldByName("BDFAPTOM").AsFloat(), 1.25);
    EXPECT_EQ(sql->FieldByName("BDDESONOBRA").AsString(), "TRUE");

    // The state manager's integrating forms: tpIntegracao, keyed or plain, without the table's
    // structure loaded.
    auto* refInt = TCusTom_RefMGR::CreateMgrRef(&owner, true, true);
    EXPECT_EQ(refInt->GetTypePost(), tpIntegracao);
    EXPECT_EQ(refInt->RefColumn(), "BDREFCUSTO");
    EXPECT_FALSE(refInt->EstruturaCarregada());
    auto* plainInt = TCusTom_RefMGR::CreateMgr(&owner, true, true);
    EXPECT_EQ(plainInt->TableName(), "KRH_BASE_TCUSTOM_REF");
    EXPECT_EQ(plainInt->GetTypePost(), tpIntegracao);
    EXPECT_FALSE(plainInt->EstruturaCarregada());
}

TEST_F(CusTomTest, TakerProcedureAsOtherQueriesJoinIt) {
    // The join of the service and calculation queries, with the lotação they derive from it.
    TSQLMGRDoPool sql;
    sql->CommandText(
        "select SERV.BDCODCENTRO, SERV.BDCODTPCC, TPCC.BDCODCENCUS, TPCC.BDNOMCTA, TPCC.BDCNPJTOM, "
        "case when TPCC.BDCODLOT > 0 and coalesce(TPCC.BDCODLOTACAO, '') <> '' then TPCC.BDCODLOTACAO "
        "else 'EMPRESA' end BDCODLOTACAO "
        "from CENTROS_TPCC SERV "
        "left outer join KRHF_SP_TOMADOR(SERV.BDCODTPCC, SERV.BDCODCENTRO) TPCC on (TPCC.BDCODCENCUS = "
        "SERV.BDCODTPCC and TPCC.BDCODCENTRO = SERV.BDCODCENTRO) "
        "order by SERV.BDCODCENTRO, SERV.BDCODTPCC",
        0);
    std::vector<std::string> r;
    for (sql->First(); !sql->Eof(); sql->Next())
        r.push_back(sql->FieldByName("BDCODCENTRO").AsString() + "." + sql->FieldByName("BDCODTPCC").AsString() +
                    " " + sql->FieldByName("BDCODCENCUS").AsString() + " " +
                    sql->FieldByName("BDNOMCTA").AsString() + " " + sql->FieldByName("BDCNPJTOM").AsString() + " " +
                    sql->FieldByName("BDCODLOTACAO").AsString());
    // Centre 10 gets nulls from the join, which read as empty strings and leave four spaces in a
    // row; a null BDCODLOT also fails the "> 0" test, so the case falls to 'EMPRESA'. Centre 20
    // has kind 4 and a filled code, so its own OBRA20 is used. Centre 40 has data, but kind 0
    // sends it to 'EMPRESA'.
    EXPECT_EQ(r, (std::vector<std::string>{
                     "1.10    EMPRESA",                                   // not a taker: no row
                     "1.20 20 Obra Centro 12.345.678/0001-90 OBRA20",    // the taker's own lotação
                     "1.30 30 Cliente X  EMPRESA",                        // taker without data
                     "1.40 40 Loja 98.765.432/0001-10 EMPRESA",          // lotação kind 0
                     "2.20 20 Porto  EMPRESA",
                 }));

    // Called directly with the centre and its chart, as the eSocial establishment lookup does.
    sql->CommandText("select bdcodcentro,bdcodtpcc,BDCNPJTOM from KRHF_SP_TOMADOR(20, 1)", 0);
    // Fatal on purpose: the field reads below need a current row.
    ASSERT_EQ(sql->RecordCount(), 1);
    EXPECT_EQ(sql->FieldByName("BDCODCENTRO").AsInteger(), 1);
    EXPECT_EQ(sql->FieldByName("BDCODTPCC").AsInteger(), 20);
    // "12.345.678/0001-90" has 18 characters, so the number arrives with its punctuation and
    // without padding.
    EXPECT_EQ(sql->FieldByName("BDCNPJTOM").AsString().size(), 18u);
    // Centre 10 is not a taker, so the procedure gives no row at all rather than one full of
    // nulls.
    sql->CommandText("select * from KRHF_SP_TOMADOR(10, 1)", 0);
    EXPECT_TRUE(sql->IsEmpty());
}
