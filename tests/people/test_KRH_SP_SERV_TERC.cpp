// The procedures that select autonomous workers' services for the calculation (all entries of a
// period, or one service given by value) and the register view they are joined with: the rows,
// the worker's data at the month by the table switches, the conditions and the refusal of a
// condition the system does not build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// The call with the conditions (null or quoted), month, dates and the switches of the register and
// the link; the other switches 0 and the batch given.
std::string Chamada(const std::string& prEmp, const std::string& prTer, const std::string& prServ,
                    const std::string& prCla, int prRef, const std::string& prIni, const std::string& prFim,
                    int prRegistro, int prVinculo, int prLote = 0) {
    // An empty condition becomes the SQL null, and any other is passed as a string literal with
    // its inner quotes doubled, so the procedure receives the condition text unchanged. The dates
    // do not go through this step: the caller must hand them over as null or already quoted.
    auto p = [](const std::string& s) { return s.empty() ? std::string("null") : QuotedStr(s); };
    // The arguments are positional: four conditions, the month, two dates, then the switches, with
    // the register in eighth place and the link in tenth, and the batch last in sixteenth. A
    // shifted zero would still be valid SQL but would turn on another group.
    return "select * from KRH_SP_SERV_TERC(" + p(prEmp) + "," + p(prTer) + "," + p(prServ) + "," + p(prCla) + "," +
           IntToStr(prRef) + "," + prIni + "," + prFim + "," + IntToStr(prRegistro) + ",0," + IntToStr(prVinculo) +
           ",0,0,0,0,0," + IntToStr(prLote) + ")";
}

// (company, worker, entry) of the rows.
std::vector<std::tuple<int, int, int>> Chaves(TDAOFactory* prMgr) {
    // The rows are kept in the order the query gives them, so a comparison with the result also
    // checks the order unless the test sorts it. The walk leaves the cursor at the end, so callers
    // go back with First before reading the first row.
    std::vector<std::tuple<int, int, int>> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
        r.push_back({prMgr->FieldByName("BDCODEMP").AsInteger(), prMgr->FieldByName("BDCODCOL").AsInteger(),
                     prMgr->FieldByName("BDCODSERV").AsInteger()});
    return r;
}

using K = std::tuple<int, int, int>;

}  // namespace

// Worker 60: named "Ana" from 202401 and "Ana Maria" from 202403, class 3 from 202401 and 4 from
// 202404, a woman, two dependents. Worker 61: class 5, no data by competence. Entries in March
// 2024: 60/1 of company 1 (batch 7), 61/1 of company 1, 60/1 of company 2; in April: 60/2.
class ServTercProcTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Dates with slashes are read by the database as month first, so '03/05/2024' is 5 March.
        // Worker 61 has no row for name, HR data, fiscal data or dependents, which lets the tests
        // see what the procedure gives when those are missing. The percentage 7.5 and union 8 are
        // on worker 60's 202401 link row only.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDSITEMP) values (1, 'Um', 0)",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDINATIVO) values (60, '111.111.111-11', 'FALSE')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDINATIVO) values (61, '22.222.222/0001-22', 'TRUE')",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (60, 202401, 'Ana')",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCODCID) values (60, 202403, 'Ana Maria', 9)",
                "insert into TTERCEIRO_RH (BDCODTER, BDDATANASCTER, BDCPFMEITER) values (60, '07/14/1990', null)",
                "insert into KRH_BASE_TTERC_FISREF (BDCODTER, BDREFTERC, BDSEXOTER) values (60, 202401, 0)",
                "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA, BDPERCIRTERC, BDCODSINTRAB) values "
                "(60, 202401, 3, 7.5, 8)",
                "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (60, 202404, 4)",
                "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (61, 202401, 5)",
                "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC) values (60, 1)",
                "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC) values (60, 2)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV, "
                "BDVALORSERV, BDLOTEIMPORTACAO) values (1, 60, 1, '03/05/2024', '03/10/2024', 500, 7)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(1, 61, 1, '03/20/2024', 300)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(2, 60, 1, '03/10/2024', 200)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(1, 60, 2, '04/02/2024', 100)"});
    }
};

// The same call is made with the register and link switches on, then off, and then for the next
// month, to separate what depends on a switch from what always comes.
TEST_F(ServTercProcTest, EntriesOfTheMonthWithTheWorkersData) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // With no conditions and no dates the month alone chooses the entries, which leaves out 60/2
    // of April.
    q->CommandText(Chamada("", "", "", "", 202403, "null", "null", 1, 1), 0);
    // The list is compared unsorted, so the order of the rows counts too. Entry number 1 occurs
    // three times: it identifies a service only together with company and worker.
    EXPECT_EQ(Chaves(q.get()), (std::vector<K>{{1, 60, 1}, {1, 61, 1}, {2, 60, 1}}));
    q->First();
    // The worker's code comes under two names, BDCODTER here and BDCODCOL in the keys above, with
    // the same value.
    EXPECT_EQ(q->FieldByName("BDCODTER").AsInteger(), 60);
    EXPECT_EQ(q->FieldByName("BDREFSERV").AsInteger(), 202403);
    // DateToStr writes the day first: the stored '03/10/2024' is 10 March and reads 10/03/2024.
    EXPECT_EQ(DateToStr(q->FieldByName("BDDATAPAGSERV").AsDateTime()), "10/03/2024");
    // The name row of 202403 is already in force in its own month. City 9 is stored only on that
    // row, so the two columns are taken from the same place.
    EXPECT_EQ(q->FieldByName("BDNOMCOL").AsString(), "Ana Maria");
    // The HR row has a null BDCPFMEITER, and the value given is BDCGCTER of the register.
    EXPECT_EQ(q->FieldByName("BDCPFCOL").AsString(), "111.111.111-11");
    EXPECT_EQ(q->FieldByName("BDCODCID").AsInteger(), 9);
    EXPECT_EQ(DateToStr(q->FieldByName("BDDATANASCCOL").AsDateTime()), "14/07/1990");
    EXPECT_EQ(q->FieldByName("BDSEXOCOL").AsInteger(), 0);
    // The number is a count of the worker's two dependent rows; no table inserted here stores it
    // as a total.
    EXPECT_EQ(q->FieldByName("BDNRODEPTERC").AsInteger(), 2);
    // Class 4 starts only in 202404, so at 202403 the link row of 202401 is still the one in
    // force.
    EXPECT_EQ(q->FieldByName("BDCODCLA").AsInteger(), 3);
    // No FGTS/GPS row is stored for these workers, and 701 is the category given in that case.
    EXPECT_EQ(q->FieldByName("BDCATEGORIAESOCIAL").AsInteger(), 701);
    EXPECT_EQ(q->FieldByName("BDPERCIRTERC").AsCurrency(), Currency(7.5));
    EXPECT_EQ(q->FieldByName("BDCODSINTRAB").AsInteger(), 8);
    q->Next();
    EXPECT_EQ(q->FieldByName("BDCPFCOL").AsString(), "22.222.222/0001-22");
    // A worker with no name row keeps the service in the result with a null name, so the missing
    // register data do not drop the row.
    EXPECT_TRUE(q->FieldByName("BDNOMCOL").IsNull());
    // With the register read, a worker without dependents has 0. The same column is null when the
    // switches are off, so 0 and null must not be confused.
    EXPECT_EQ(q->FieldByName("BDNRODEPTERC").AsInteger(), 0);

    // Switches off: the class and category still come, the groups do not.
    q->CommandText(Chamada("", "", "", "", 202403, "null", "null", 0, 0), 0);
    // A newly opened query stands on its first row, again 60/1 of company 1, so these values
    // compare directly with those read above.
    EXPECT_EQ(q->FieldByName("BDCODCLA").AsInteger(), 3);
    EXPECT_TRUE(q->FieldByName("BDNOMCOL").IsNull());
    EXPECT_TRUE(q->FieldByName("BDNRODEPTERC").IsNull());
    EXPECT_TRUE(q->FieldByName("BDPERCIRTERC").IsNull());

    // April: the later class.
    q->CommandText(Chamada("", "", "", "", 202404, "null", "null", 1, 1), 0);
    EXPECT_EQ(Chaves(q.get()), (std::vector<K>{{1, 60, 2}}));
    // Worker 60's link row of 202404 takes over from its first month, so the class changes from 3
    // to 4 between the March and April calls.
    EXPECT_EQ(q->FieldByName("BDCODCLA").AsInteger(), 4);
}

// The month passed is 202403 in every case, so any April row in a result must come from the dates.
// Both link and register switches are off, which shows that the conditions work without them, even
// the one on the class.
TEST_F(ServTercProcTest, ConditionsDatesAndBatch) {
    // With both dates given they replace the month: 6 March to 30 April leaves out 60/1 of company
    // 1, on 5 March, and brings in 60/2 of 2 April. With only the end date, 10 March, the entry of
    // that very day is included and 61/1, on 20 March, is not. Batch 0 means no choice by batch,
    // and batch 7 keeps the one entry stored with it. The multi-selection condition is accepted
    // and finds nothing because its selection table holds no rows.
    const struct Caso {
        std::string Nome, Emp, Ter, Serv, Cla, Ini, Fim;
        int Lote;
        std::vector<K> Linhas;
    } casos[] = {
        {"company", "TSERV.BDCODEMP = 1", "", "", "", "null", "null", 0, {{1, 60, 1}, {1, 61, 1}}},
        {"worker", "", "TSERV.BDCODTER in (61)", "", "", "null", "null", 0, {{1, 61, 1}}},
        {"entry", "TSERV.BDCODEMP = 2", "", "TSERV.BDCODSERV = 1", "", "null", "null", 0, {{2, 60, 1}}},
        {"class", "", "", "", "COLCON_VINC.BDCODCLA = 5", "null", "null", 0, {{1, 61, 1}}},
        {"dates", "", "", "", "", "'03/06/2024'", "'04/30/2024'", 0, {{1, 61, 1}, {1, 60, 2}, {2, 60, 1}}},
        {"end date only", "", "", "", "", "null", "'03/10/2024'", 0, {{1, 60, 1}, {2, 60, 1}}},
        {"batch", "", "", "", "", "null", "null", 7, {{1, 60, 1}}},
        {"multi-selection", "", "TSERV.BDCODTER in (select BDCODCOL from TEMP_FILTRO_COLCON_REL)", "", "", "null",
         "null", 0, {}},
    };
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        q->CommandText(Chamada(c.Emp, c.Ter, c.Serv, c.Cla, 202403, c.Ini, c.Fim, 0, 0, c.Lote), 0);
        std::vector<K> linhas = Chaves(q.get());
        // The order is company, entry, worker, which compares all three parts and so leaves no
        // ties. Sorting both lists makes these cases check which rows come, not their order.
        std::sort(linhas.begin(), linhas.end(), [](const K& a, const K& b) {
            return std::make_tuple(std::get<0>(a), std::get<2>(a), std::get<1>(a)) <
                   std::make_tuple(std::get<0>(b), std::get<2>(b), std::get<1>(b));
        });
        // The cases are const and sorting happens in place, so the expected rows are copied first.
        std::vector<K> esperado = c.Linhas;
        // This comparison must stay the same as the one above: if the two differed, equal sets of
        // rows could end up in different orders and fail.
        std::sort(esperado.begin(), esperado.end(), [](const K& a, const K& b) {
            return std::make_tuple(std::get<0>(a), std::get<2>(a), std::get<1>(a)) <
                   std::make_tuple(std::get<0>(b), std::get<2>(b), std::get<1>(b));
        });
        EXPECT_EQ(linhas, esperado);
    }
}

// The refusal must come from the procedure itself: each text arrives there whole, as a string
// value, because Chamada quotes it.
TEST_F(ServTercProcTest, AConditionTheSystemDoesNotBuildIsRefused) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The four texts differ in form: one closes the parenthesis early, one adds a second
    // statement, one uses a subquery and one adds an alternative with "or". A subquery is not
    // refused in every form, since the multi-selection case of the previous test is accepted.
    for (const std::string& f : {std::string("TSERV.BDCODEMP = 1) or (1 = 1"),
                                 std::string("TSERV.BDCODEMP = 1; delete from KRH_BASE_TSERVTERC"),
                                 std::string("exists (select 1 from RDB$DATABASE)"),
                                 std::string("TSERV.BDOBSSERV = 'x' or '1' = '1'")}) {
        SCOPED_TRACE(f);
        try {
            q->CommandText(Chamada("", f, "", "", 202403, "null", "null", 0, 0), 0);
            // This line is reached only when the call raised nothing. ADD_FAILURE records the
            // failure without leaving the test, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            // The message is checked because an ordinary SQL error would raise an exception too,
            // and that would not show that the condition was recognised and refused.
            EXPECT_NE(std::string(e.what()).find("Filtro de empresa ou colaborador recusado"), std::string::npos)
                << e.what();
        }
    }
    // The four entries of the suite setup must still be there, so none of the refused texts had
    // any effect on the table.
    q->CommandText("select count(*) N from KRH_BASE_TSERVTERC", 0);
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 4);
}

// Service 9 is not stored for worker 60, so its date, time and value can only come from the
// arguments. The worker's data are still looked up, at the month given as the fifth argument.
TEST_F(ServTercProcTest, OneServiceGivenByValue) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select * from KRH_SP_SERV_TERC_MANUAL(1,60,9,'03/05/2024',202403,'03/12/2024','10:30',"
                   "1500.25,'03/31/2024') calc",
                   0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("BDCODEMP").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("BDCODCOL").AsInteger(), 60);
    EXPECT_EQ(q->FieldByName("BDCODSERV").AsInteger(), 9);
    EXPECT_EQ(DateToStr(q->FieldByName("BDDATAPAGSERV").AsDateTime()), "12/03/2024");
    // Only the first five characters are compared, which leaves out the seconds and fractions that
    // may follow in the text of a time.
    EXPECT_EQ(q->FieldByName("BDHORASERV").AsString().substr(0, 5), "10:30");
    EXPECT_DOUBLE_EQ(q->FieldByName("BDVALORSERV").AsFloat(), 1500.25);
    EXPECT_EQ(DateToStr(q->FieldByName("BDDATACONTABILIZACAO").AsDateTime()), "31/03/2024");
    // Month 202403 picks the name row of 202403 and the link row of 202401, the same data that the
    // stored March entry gets.
    EXPECT_EQ(q->FieldByName("BDNOMCOL").AsString(), "Ana Maria");
    EXPECT_EQ(q->FieldByName("BDCODCLA").AsInteger(), 3);
    EXPECT_EQ(q->FieldByName("BDCATEGORIAESOCIAL").AsInteger(), 701);
    // A worker not stored and no time: still one row.
    q->CommandText("select * from KRH_SP_SERV_TERC_MANUAL(1,999,1,'03/05/2024',202403,'03/12/2024',null,10,null) calc",
                   0);
    // The caller can count on exactly one row even for an unknown worker, so a missing worker
    // shows as null columns such as the class, not as an empty result.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_TRUE(q->FieldByName("BDCODCLA").IsNull());
}

// The register view at the session's month, and the calculation's select joined as the
// calculation queries join it.
TEST_F(ServTercProcTest, RegisterViewAndTheCalculationsJoin) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The view takes its month from the session, since the select does not mention one. At 202402
    // the name row of 202401 is in force, and moving the session to 202403 changes the name with
    // the same select.
    q->SetCompentencia(202402);
    q->CommandText("select * from VW_TTERCEIRO where BDCODTER = 60", 0);
    EXPECT_EQ(q->FieldByName("BDNOMETER").AsString(), "Ana");
    EXPECT_EQ(q->FieldByName("BDCGCTER").AsString(), "111.111.111-11");
    // The setup stores no value for this flag, and the view gives the text FALSE, so a reader of
    // the view does not meet a null here.
    EXPECT_EQ(q->FieldByName("BDUTILIZADESCSIMPLIFICADO").AsString(), "FALSE");
    q->SetCompentencia(202403);
    q->CommandText("select * from VW_TTERCEIRO where BDCODTER = 60", 0);
    EXPECT_EQ(q->FieldByName("BDNOMETER").AsString(), "Ana Maria");
    // The simplified deduction as the register's HR data keep it.
    Script({"update TTERCEIRO_RH set BDUTILIZADESCSIMPLIFICADO = 'TRUE' where BDCODTER = 60"});
    q->CommandText("select BDUTILIZADESCSIMPLIFICADO from VW_TTERCEIRO where BDCODTER = 60", 0);
    EXPECT_EQ(q->FieldByName("BDUTILIZADESCSIMPLIFICADO").AsString(), "TRUE");
    // The suite shares its rows among the tests, so the flag goes back to null, the state in which
    // this test expects to read FALSE.
    Script({"update TTERCEIRO_RH set BDUTILIZADESCSIMPLIFICADO = null where BDCODTER = 60"});

    // The join back to the service table uses worker, company and entry together. Entry 1 exists
    // for 60 and 61 at company 1 and for 60 at company 2, so leaving out one of the first two
    // would multiply rows. The start date is null and the end date is 31 March, which keeps out
    // the April entry. The remaining tables are outer joins, so a service without a cost centre or
    // a parent company still comes.
    q->CommandText(
        "select serv.BDCODATVM, 'FALSE' bdlannovo ,serv.BDNRDOC,serv.bdcodcid,serv.BDPERCISS, serv.bdcodserv,"
        "serv.bdcodcentro ,serv.bdcodtpcc,calc.*, cast(null as date) bddatatrf, emp.BDSITEMP, ter.BDINATIVO, "
        "ter.BDUTILIZADESCSIMPLIFICADO, 0 BDPERCGORJ, empr.BDEXPINIESOCIAL, 0 BDCODPTRAN, SERV.BDVALORSERV, "
        "CALC.BDCATEGORIAESOCIAL, EMP.BDNOMEMP ,emp.BDCODCENTROS,'' bddtaposent,calc.bdcodcla, "
        "serv.BDDATACONTABILIZACAO, SERV.BDLOTEIMPORTACAO "
        "from KRH_SP_SERV_TERC ('TSERV.BDCODEMP = 1',null,null,null,202403,null,'03/31/2024',1,1,1,1,1,1,0,1,0) calc"
        " join krh_base_tservterc serv on (serv.bdcodter = calc.bdcodcol and serv.bdcodemp = calc.bdcodemp and "
        "serv.bdcodserv = calc.bdcodserv) left outer join VW_TEMPRESAS_REF emp on (serv.bdcodemp = emp.bdcodemp)"
        "left outer join VW_TTERCEIRO TER on (SERV.BDCODTER = TER.BDCODTER) left outer join TEMPRESAS EMPR on "
        "(serv.bdcodemp = empr.bdcodemp) left outer join centros_tpcc cc on (serv.bdcodcentro = cc.bdcodcentro and "
        "serv.bdcodtpcc = cc.bdcodtpcc) left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(EMPR.BDCODMATRIZ, "
        "EMPR.BDCODEMP) ",
        0);
    // Two services give two rows, so none of the joined tables repeats a service. The query has no
    // order clause of its own.
    EXPECT_EQ(Chaves(q.get()), (std::vector<K>{{1, 60, 1}, {1, 61, 1}}));
    q->First();
    EXPECT_EQ(q->FieldByName("BDINATIVO").AsString(), "FALSE");
    // The company view gives the name by month, "Empresa Um" from the row of 202001, not the "Um"
    // kept in the fixed table. The session is still at 202403 from the calls above.
    EXPECT_EQ(q->FieldByName("BDNOMEMP").AsString(), "Empresa Um");
    EXPECT_DOUBLE_EQ(q->FieldByName("BDVALORSERV").AsFloat(), 500);
    EXPECT_EQ(q->FieldByName("BDLOTEIMPORTACAO").AsInteger(), 7);
    q->Next();
    // Worker 61 is marked inactive and is selected all the same: the flag is handed to the
    // calculation and does not filter the services.
    EXPECT_EQ(q->FieldByName("BDINATIVO").AsString(), "TRUE");
}

// The table switches of the worker's documents, bank account, FGTS/GPS row and other employments.
// Worker 70: fixed documents (RG, PIS, CPF), documents by month from 202402 (RG, driving licence;
// no PIS) and 202404 (RG, PIS); accounts from 202401 and 202404; FGTS/GPS rows from 202402
// (category 711) and 202404 (741); other employments of company 1 from 202401 and of every company
// in 202403 only. Worker 69: another employment only at company 2. Worker 71: none of these tables.
// Entries: 69, 70 and 71 at company 1 and 69 at company 2 in March; 70 at company 1 in April.
class ServTercTabelasTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The values of each row differ so that a result shows its source. Company 0 in the other
        // employments stands for every company. An end month of 0 leaves the employment open, and
        // so does leaving it out, as for worker 69. The employment from 202403 to 202403 counts in
        // that month only.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (69, '069')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (70, '070')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (71, '071')",
                "insert into KRH_BASE_TTERC_DOC (BDCODTER, BDRGTER, BDPISTER, BDCPFTER, BDSTATUSQC) values "
                "(70, 'RG-FIXO', '111', '700.000.000-00', 1)",
                "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDRGTER, BDCNHTER) values "
                "(70, 202402, 'RG-FEV', 'CNH1')",
                "insert into KRH_BASE_TTERC_DOCREF (BDCODTER, BDREFTERC, BDRGTER, BDPISTER) values "
                "(70, 202404, 'RG-ABR', '222')",
                "insert into KRHF_BASE_TTERC_BANCO (BDCODTER, BDREFTERC, BDCODBAN, BDCODAG, BDCTADEPTER, "
                "BDMODOPAGTOTERPIXCH) values (70, 202401, 1, 10, '123', 'ana@pix')",
                "insert into KRHF_BASE_TTERC_BANCO (BDCODTER, BDREFTERC, BDCODBAN, BDCODAG, BDCTADEPTER) values "
                "(70, 202404, 2, 20, '999')",
                "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL, BDCATEGORIATER, "
                "BDPERCRATTER) values (70, 202402, 711, 13, 2)",
                "insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL, BDCATEGORIATER, "
                "BDPERCRATTER) values (70, 202404, 741, 15, 3)",
                "insert into KRHF_BASE_TTERC_MVINC (BDCODEMP, BDCODTER, BDCODMV, BDREFTERC, BDREFTERCFIM, "
                "BDBASEINSSNTER, BDVALORINSSNTER, BDBASEIRRFNTER, BDVALORIRRFNTER) values "
                "(1, 70, 1, 202401, 0, 1000, 110, 900, 10)",
                "insert into KRHF_BASE_TTERC_MVINC (BDCODEMP, BDCODTER, BDCODMV, BDREFTERC, BDREFTERCFIM, "
                "BDBASEINSSNTER, BDVALORINSSNTER, BDBASEIRRFNTER, BDVALORIRRFNTER) values "
                "(0, 70, 2, 202403, 202403, 500, 55, 400, 5)",
                "insert into KRHF_BASE_TTERC_MVINC (BDCODEMP, BDCODTER, BDCODMV, BDREFTERC, BDBASEINSSNTER) values "
                "(2, 69, 1, 202401, 300)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(1, 69, 1, '03/05/2024', 10)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(1, 70, 1, '03/05/2024', 10)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(1, 71, 1, '03/05/2024', 10)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(2, 69, 1, '03/05/2024', 10)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(1, 70, 2, '04/05/2024', 10)"});
    }

    // The call at month prRef over March and April with the switches of the documents, the bank
    // account, the FGTS/GPS row and the other employments (register, link, calc and day off).
    static std::string ChamadaTabelas(int prRef, int prDoc, int prBanco, int prFgts, int prMvinc) {
        // The dates are fixed so that they choose the entries, and the month only chooses the
        // worker's data. That makes it possible to ask for the data of 202401 with an entry of
        // March. The switches go in places 9 for documents, 11 for the bank, 13 for FGTS/GPS and
        // 14 for the other employments, and the batch in the last place is 0.
        return "select * from KRH_SP_SERV_TERC(null,null,null,null," + IntToStr(prRef) +
               ",'03/01/2024','04/30/2024',0," + IntToStr(prDoc) + ",0," + IntToStr(prBanco) + ",0," +
               IntToStr(prFgts) + "," + IntToStr(prMvinc) + ",0,0)";
    }

    // Moves to the row of (company, worker, month of service); false when there is none.
    static bool Localiza(TSQLMGR* prQ, int prEmp, int prTer, int prRefServ) {
        // All three parts are needed: worker 69 has an entry at each company in the same month,
        // and worker 70 has one in each month at company 1. The search stops on the row found, so
        // the caller reads the columns from there.
        for (prQ->First(); !prQ->Eof(); prQ->Next())
            if (prQ->FieldByName("BDCODEMP").AsInteger() == prEmp && prQ->FieldByName("BDCODTER").AsInteger() == prTer &&
                prQ->FieldByName("BDREFSERV").AsInteger() == prRefServ)
                return true;
        return false;
    }
};

// Each case runs two calls, one with only its group's switch on and one with only that switch off.
// Together they prove that the column depends on its own switch and on no other of the four.
TEST_F(ServTercTabelasTest, EachSwitchBringsItsTableAtTheMonth) {
    // The group is compared with each enumerator to build the four switches, and the result of
    // each comparison passes as 0 or 1.
    enum Grupo { Doc, Banco, Fgts, Mvinc };
    struct Caso {
        Grupo G;
        int Ref, Emp, Ter, RefServ;
        const char* Coluna;
        const char* Texto;  // expected text, or nullptr: compare Numero, or null when IsNull
        double Numero;
        bool Nulo;
    };
    // Documents are completed column by column: at 202403 the RG is the February one while the
    // PIS, missing there, is the fixed one. At 202404 the driving licence is null, because the
    // February row is no longer in force and the fixed table has none. Before the first row by
    // month, the FGTS/GPS columns are null. The other employments are summed: 1000 + 500 = 1500,
    // 110 + 55 = 165, 900 + 400 = 1300 and 10 + 5 = 15. In April only the first counts, which
    // gives 1000.
    const Caso casos[] = {
        {Doc, 202403, 1, 70, 202403, "BDRGTER", "RG-FEV", 0, false},
        {Doc, 202403, 1, 70, 202403, "BDPISTER", "111", 0, false},  // the fixed one: the month's row has none
        {Doc, 202403, 1, 70, 202403, "BDCNHTER", "CNH1", 0, false},
        {Doc, 202403, 1, 70, 202403, "BDCPFTER", "700.000.000-00", 0, false},
        {Doc, 202403, 1, 70, 202403, "BDSTATUSQC", nullptr, 1, false},
        {Doc, 202404, 1, 70, 202404, "BDRGTER", "RG-ABR", 0, false},
        {Doc, 202404, 1, 70, 202404, "BDPISTER", "222", 0, false},
        {Doc, 202404, 1, 70, 202404, "BDCNHTER", nullptr, 0, true},
        {Doc, 202401, 1, 70, 202403, "BDRGTER", "RG-FIXO", 0, false},  // before any row by month
        {Doc, 202403, 1, 71, 202403, "BDRGTER", nullptr, 0, true},
        {Banco, 202403, 1, 70, 202403, "BDCODBAN", nullptr, 1, false},
        {Banco, 202403, 1, 70, 202403, "BDCTADEPTER", "123", 0, false},
        {Banco, 202403, 1, 70, 202403, "BDMODOPAGTOTERPIXCH", "ana@pix", 0, false},
        {Banco, 202404, 1, 70, 202404, "BDCODAG", nullptr, 20, false},
        {Banco, 202404, 1, 70, 202404, "BDMODOPAGTOTERPIXCH", nullptr, 0, true},
        {Banco, 202403, 1, 71, 202403, "BDCODBAN", nullptr, 0, true},
        {Fgts, 202403, 1, 70, 202403, "BDCATEGORIATER", nullptr, 13, false},
        {Fgts, 202403, 1, 70, 202403, "BDPERCRATTER", nullptr, 2, false},
        {Fgts, 202404, 1, 70, 202404, "BDCATEGORIATER", nullptr, 15, false},
        {Fgts, 202401, 1, 70, 202403, "BDCATEGORIATER", nullptr, 0, true},
        {Mvinc, 202403, 1, 70, 202403, "BDBASEINSSNTER", nullptr, 1500, false},  // company 1's and every company's
        {Mvinc, 202403, 1, 70, 202403, "BDVALORINSSNTER", nullptr, 165, false},
        {Mvinc, 202403, 1, 70, 202403, "BDBASEIRRFNTER", nullptr, 1300, false},
        {Mvinc, 202403, 1, 70, 202403, "BDVALORIRRFNTER", nullptr, 15, false},
        {Mvinc, 202404, 1, 70, 202404, "BDBASEINSSNTER", nullptr, 1000, false},  // the one of March has ended
        {Mvinc, 202403, 1, 69, 202403, "BDBASEINSSNTER", nullptr, 0, true},      // only at company 2
        {Mvinc, 202403, 2, 69, 202403, "BDBASEINSSNTER", nullptr, 300, false},
        {Mvinc, 202403, 1, 71, 202403, "BDBASEINSSNTER", nullptr, 0, true},
    };
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Coluna) + " " + IntToStr(c.Ref) + " " + IntToStr(c.Emp) + "/" + IntToStr(c.Ter));
        // Only this group's switch on: its value.
        q->CommandText(ChamadaTabelas(c.Ref, c.G == Doc, c.G == Banco, c.G == Fgts, c.G == Mvinc), 0);
        // A fatal assertion is used because without the row the checks below would read some other
        // service's columns.
        ASSERT_TRUE(Localiza(q.get(), c.Emp, c.Ter, c.RefServ));
        // The field is used up before the next query is opened, and the column is then looked up
        // again in the new result.
        const TField& f = q->FieldByName(c.Coluna);
        // Null is decided first because those cases also carry a Numero of 0, and a null must not
        // pass for a zero. Next comes the text, and only cases with neither compare the number.
        if (c.Nulo)
            EXPECT_TRUE(f.IsNull());
        else if (c.Texto)
            EXPECT_EQ(f.AsString(), c.Texto);
        else
            EXPECT_DOUBLE_EQ(f.AsFloat(), c.Numero);
        // Every other switch on: null.
        q->CommandText(ChamadaTabelas(c.Ref, c.G != Doc, c.G != Banco, c.G != Fgts, c.G != Mvinc), 0);
        // The row must be found again: a switch changes which columns are filled, never which
        // services come.
        ASSERT_TRUE(Localiza(q.get(), c.Emp, c.Ter, c.RefServ));
        EXPECT_TRUE(q->FieldByName(c.Coluna).IsNull());
    }
}

TEST_F(ServTercTabelasTest, CategoryFromTheFgtsGpsRowAnd701WithoutOne) {
    // The month of the data and the month of the service are kept apart. The third case reads the
    // March service with the data of 202401, before worker 70's first FGTS/GPS row, and gets 701
    // just like worker 71, who has no row at all.
    const struct {
        int Ref, Ter, RefServ, Categoria;
    } casos[] = {{202403, 70, 202403, 711}, {202404, 70, 202404, 741}, {202401, 70, 202403, 701},
                 {202403, 71, 202403, 701}};
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref) + " " + IntToStr(c.Ter));
        // The switch governs the other columns of the FGTS/GPS row, such as BDCATEGORIATER, so the
        // category is checked with it off and on and must be the same.
        for (int fgts : {0, 1}) {  // the category comes whatever the switch
            q->CommandText(ChamadaTabelas(c.Ref, 0, 0, fgts, 0), 0);
            ASSERT_TRUE(Localiza(q.get(), 1, c.Ter, c.RefServ));
            EXPECT_EQ(q->FieldByName("BDCATEGORIAESOCIAL").AsInteger(), c.Categoria);
        }
    }
    // One service given by value: every group and the other employments' sums.
    q->CommandText("select * from KRH_SP_SERV_TERC_MANUAL(1,70,9,'03/05/2024',202403,'03/12/2024',null,10,null)", 0);
    // This procedure takes no switches, so one call must bring the documents, the account, the
    // FGTS/GPS row and the sums. The values are those the other procedure gives at 202403: the
    // fixed PIS 111, the account of 202401 and the total of 1000 + 500.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("BDCATEGORIAESOCIAL").AsInteger(), 711);
    EXPECT_EQ(q->FieldByName("BDPISTER").AsString(), "111");
    EXPECT_EQ(q->FieldByName("BDCTADEPTER").AsString(), "123");
    EXPECT_DOUBLE_EQ(q->FieldByName("BDPERCRATTER").AsFloat(), 2);
    EXPECT_DOUBLE_EQ(q->FieldByName("BDBASEINSSNTER").AsFloat(), 1500);
    q->CommandText("select * from KRH_SP_SERV_TERC_MANUAL(1,71,9,'03/05/2024',202403,'03/12/2024',null,10,null)", 0);
    // With no rows in these tables the category falls back to 701, while the sum of other
    // employments stays null and does not become 0.
    EXPECT_EQ(q->FieldByName("BDCATEGORIAESOCIAL").AsInteger(), 701);
    EXPECT_TRUE(q->FieldByName("BDBASEINSSNTER").IsNull());
}
