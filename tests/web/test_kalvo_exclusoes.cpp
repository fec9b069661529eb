// Deletions on the web product: absence days and time-card months listed in memory, schedules of
// a plan for the companies that use it; bodies received by a local server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/ServidorHTTPLocal.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Exclusao.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::teste;
using json = nlohmann::json;

namespace {

// Executa_Script returns its error as text, so an empty string means the script ran. The assertion
// is fatal inside Roda alone: on failure Roda returns and the test is marked as failed, but the
// caller goes on with its next statement.
void Roda(const std::vector<std::string>& s) { ASSERT_EQ(TDAOFactory::Executa_Script(s), ""); }

// GoogleTest builds a new fixture object for each test, so FSrv starts with no requests recorded.
// The configuration and the tables outlive that object, which is why SetUp fills them and TearDown
// empties them.
class KalvoExclusoesTest : public ondrel::test::DbTest {
protected:
    void SetUp() override {
        WP_PERSONALIZACAO_CODIGO = 321;
        TConfigKalvoSocial c;
        c.URL = FSrv.URL("/api/");
        c.TimeoutConexaoMs = c.TimeoutTotalMs = 3000;
        SetConfigKalvoSocial(c);
        // Company 1 has the web code 71 and company 2 has none, so a query that falls back on the
        // local code yields 71 and 2. Employee 5 has the web id 9005, which appears in the keys of
        // absences and time cards but not in their bodies.
        Roda({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDNOVOKALVOSOCIAL, BDCODWEB) values (1, 'A', "
              "'TRUE', 'TRUE', 71)",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDNOVOKALVOSOCIAL) values (2, 'B', 'TRUE', 'TRUE')",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (3, 'Fora', 'FALSE')",
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDIDKALVO) values (1, 5, 9005)",
              // plan 4 is company 1's and 2's now; company 2 used plan 8 before; company 3 is off the web
              "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (1, 202001, 4)",
              "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (2, 202001, 8)",
              "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (2, 202301, 4)",
              "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (3, 202001, 9)",
              "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (4, 1, 'A')",
              "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (4, 2, 'B')",
              "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (4, 3, 'C')",
              "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (9, 1, 'D')"});
    }
    void TearDown() override {
        // The configuration is global and still holds the address of FSrv, which is destroyed with
        // the fixture.
        SetConfigKalvoSocial({});
        // Chaves reads the whole queue without a filter, so a row left behind would turn up in the
        // next test's list.
        Roda({"delete from KRH_KALVO_FILA", "delete from KRH_BASE_TQH", "delete from KRHF_BASE_TEMPVINC",
              "delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS"});
    }
    std::vector<json> Corpos() const {
        std::vector<json> r;
        // json::parse throws on text that is not JSON, so a malformed body fails the test here.
        // The order is that in which the server recorded the requests.
        for (const auto& req : FSrv.Recebidas()) r.push_back(json::parse(req.Corpo));
        return r;
    }
    static std::vector<std::string> Chaves() {
        TSQLMGRDoPool q;
        // Ordering by BDCODFILA makes the last element the newest row. An entry is the kind of
        // sending, a space and the key; kind 1 is a deletion.
        q->CommandText("select BDCHAVE, BDTIPOENVIO from KRH_KALVO_FILA order by BDCODFILA", 0);
        std::vector<std::string> r;
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FN("BDTIPOENVIO").AsString() + " " + q->FN("BDCHAVE").AsString());
        return r;
    }
    TServidorHTTPLocal FSrv;
};

}  // namespace

TEST_F(KalvoExclusoesTest, AnAbsenceDayIsListedOnceAndSentAsADeletion) {
    TClassKalvoSocial_ExclusaoFalta up(nullptr);
    // The time of day is dropped: 10:30 on the 15th and the plain 15th are one entry, so three
    // calls leave two days.
    up.AddFalta(1, 5, EncodeDateTime(2024, 3, 15, 10, 30, 0, 0));
    up.AddFalta(1, 5, EncodeDate(2024, 3, 15));
    up.AddFalta(1, 5, EncodeDate(2024, 3, 16));
    EXPECT_EQ(up.Count(), 2);
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    // The key holds the local company, the web id, the employee and the day as yyyymmdd. Company 1
    // stays 1 here and in the body, although its web code is 71.
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"1 FALTA.1.9005.5.20240315", "1 FALTA.1.9005.5.20240316"}));
    const auto corpos = Corpos();
    ASSERT_EQ(corpos.size(), 2u);
    EXPECT_EQ(corpos[0], json::parse(R"({"clienteId":321,"empresaId":1,"vFuncionarioContribuinteId":5,
        "data":"2024-03-15"})"));
    EXPECT_EQ(FSrv.Recebidas()[0].Cabecalhos.at("x-tipo-envio"), "1");
    up.Clear();
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
}

TEST_F(KalvoExclusoesTest, ATimeCardMonthIsEveryDayOfItOnce) {
    TClassKalvoSocial_ExclusaoCartaoPonto up(nullptr);
    up.AddCartaoPonto(1, 5, 202402);
    EXPECT_EQ(up.Count(), 29);
    up.AddCartaoPonto(1, 5, 202402);
    EXPECT_EQ(up.Count(), 29);
    // February 2024 has 29 days and adding it again changes nothing; March 2023 brings 31 more,
    // hence 60.
    up.AddCartaoPonto(1, 5, 202303);
    EXPECT_EQ(up.Count(), 60);
    // With immediate sending off, the rows are written to the queue and wait there. The return
    // value counts rows written, not rows delivered.
    up.SetEnvioImediato(false);
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 60);
    up.SetEnvioImediato(true);
    // Clear empties the list in memory and leaves the queue alone, so the 60 rows are still
    // waiting when the next upload sends.
    up.Clear();
    up.AddCartaoPonto(1, 5, 202402);
    // The call returns its own 29 days but its sending drains the whole queue: 60 + 29 = 89
    // bodies. February 2024 is in both batches and arrives twice, so equal rows are not merged.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 29);
    // the 60 queued first, then the month again
    const auto corpos = Corpos();
    ASSERT_EQ(corpos.size(), 89u);
    // March 2023 was added after February 2024 and still comes first: the days go out by date, not
    // in the order they were added.
    EXPECT_EQ(corpos[0]["data"], "2023-03-01");
    EXPECT_EQ(corpos[60], json::parse(R"({"clienteId":321,"empresaId":1,"vFuncionarioContribuinteId":5,
        "data":"2024-02-01","referencia":"02/2024"})"));
    EXPECT_EQ(corpos.back()["data"], "2024-02-29");
    // The key ends in the month, so the day itself is found in the body alone.
    EXPECT_EQ(Chaves().back(), "1 PONTO.1.9005.5.202402");
}

TEST_F(KalvoExclusoesTest, SchedulesOfAPlanForTheCompaniesUsingItAndCodesThatAreNoNumbers) {
    WP_REFERENCIA = 202406;
    TClassKalvoSocial_QuadroHorario_Exclusao up(nullptr);
    up.CodPlaQH = "4";
    up.CodQH = "1,2";
    // The inner query finds, for each company, the latest month up to the reference in which plan
    // 4 is recorded. The join with TEMPRESAS then keeps the companies with both flags on, and "in
    // (1,2)" leaves schedule 3 out.
    EXPECT_EQ(up.GetSQLQH(),
              "select coalesce(EMPC.BDCODWEB, EMPC.BDCODEMP) BDCODEMP, Q.BDCODQH from (select EMPC.BDCODEMP, "
              "EMPC2.BDCODPQUA from (select EMPC.BDCODEMP, max(EMPC.BDREFEMP) BDREFEMP from KRHF_BASE_TEMPVINC EMPC "
              "where EMPC.BDREFEMP <= " +
                  IntToStr(GetRefMicro()) +
                  " and EMPC.BDCODPQUA is not null and EMPC.BDCODPQUA = 4 group by BDCODEMP) EMPC  join "
                  "KRHF_BASE_TEMPVINC EMPC2 on (EMPC2.BDCODEMP = EMPC.BDCODEMP and EMPC2.BDREFEMP = EMPC.BDREFEMP)) EMP "
                  "join(select EMPC.* from TEMPRESAS EMPC where upper(coalesce(EMPC.BDKALVO, 'FALSE')) = 'TRUE' and "
                  "upper(coalesce(EMPC.BDNOVOKALVOSOCIAL, 'FALSE')) = 'TRUE') EMPC on (EMPC.BDCODEMP = EMP.BDCODEMP) "
                  "left outer join KRH_BASE_TQH Q on (Q.BDCODPQUA = EMP.BDCODPQUA) where EMP.BDCODPQUA is not null and "
                  "EMPC.BDCODEMP is not null and Q.BDCODPQUA = 4 and Q.BDCODQH in (1,2)");
    // nothing before the schedules are opened
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
    // AddQH runs the selection and the upload writes what it found: two companies with two
    // schedules each give 4 rows.
    up.AddQH();
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 4);
    std::vector<std::string> chaves = Chaves();
    // The query has no order by, so the keys are sorted before they are compared. Company 1
    // appears under 71, company 2 under its local code.
    std::sort(chaves.begin(), chaves.end());
    EXPECT_EQ(chaves, (std::vector<std::string>{"1 QUADRO.2.1.&.&", "1 QUADRO.2.2.&.&", "1 QUADRO.71.1.&.&",
                                                "1 QUADRO.71.2.&.&"}));
    // a plan of no enabled company sends nothing
    TClassKalvoSocial_QuadroHorario_Exclusao fora(nullptr);
    // Plan 9 does have schedule 1 and is used by company 3, but that company's BDKALVO is FALSE,
    // so the join leaves no row.
    fora.CodPlaQH = "9";
    fora.CodQH = "1";
    fora.AddQH();
    EXPECT_EQ(fora.GravaTabelaKalvoSocial(), 0);
    // codes are numbers or nothing reaches the database
    const struct {
        const char* Plano;
        const char* Quadros;
    } recusados[] = {{"4", "1) or (1=1"}, {"4 or 1=1", "1"}, {"4", ""}, {"", "1"}, {"4", "1,,2"}};
    // Both texts go into the SQL unquoted, as a number and a list of numbers. An empty plan, an
    // empty list and the empty item in "1,,2" are refused too, since they would leave a condition
    // with nothing to compare.
    for (const auto& r : recusados) {
        SCOPED_TRACE(std::string(r.Plano) + " / " + r.Quadros);
        TClassKalvoSocial_QuadroHorario_Exclusao x(nullptr);
        x.CodPlaQH = r.Plano;
        x.CodQH = r.Quadros;
        EXPECT_THROW(x.AddQH(), EConvertError);
    }
}

TEST_F(KalvoExclusoesTest, HealthPlanAmountsOfAMonthGoAsOneDeletionList) {
    WP_PERSONALIZACAO_CODIGO = 321;
    Roda({"insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON) values (1, 140, "
          "'json_plano_saude.php')",
          // employee 5 of company 1 (web 71): agreement 3 of operator 2 in plan 1 from 202401, another ended in 202312
          "insert into KRH_EMP_VINC_COL_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, "
          "BDREFINI, BDREFFIM) values (3, 2, 1, 1, 5, 202401, null)",
          "insert into KRH_EMP_VINC_COL_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, "
          "BDREFINI, BDREFFIM) values (4, 2, 1, 1, 5, 202301, 202312)",
          "insert into KRH_EMP_VINC_DEP_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, "
          "BDCODDPN, BDREFINI) values (3, 2, 1, 1, 5, 1, 202402)",
          // company 3 is off the web
          "insert into KRH_EMP_VINC_COL_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, "
          "BDREFINI) values (3, 2, 1, 3, 5, 202401)"});
    TClassKalvoSocial_PlanoSaude_Exclusao up(nullptr);
    // The answer for tnkalvoGravacao is "1" as well, so what this class writes goes out as a
    // deletion.
    EXPECT_EQ(up.GetTipoCodArqEnvio(tnkalvoGravacao), "1");
    // The arguments are company, employee, month, plan, operator and agreement; the last one lets
    // dependents in.
    up.DadosExclusao(1, 5, 202403, 1, 2, 3, true);
    // Holders enter the union with dependent code 0, so the final ordering puts a holder before
    // the dependents. A null or zero BDREFFIM means a link with no end.
    EXPECT_EQ(up.GetSQLRegistros(),
              "select cast(null as integer) BDPERSONALIZACAO, coalesce(EMP.BDCODWEB, vinc.BDCODEMP) BDCODEMP, "
              "vinc.BDCODCOL, vinc.BDCODDPN, vinc.BDCODOPERADORA, vinc.BDCODCONVENIO, 202403 BDREF from (select "
              "L.BDCODEMP, L.BDCODCOL, 0 BDCODDPN, L.BDCODPLACONVSAU, L.BDCODOPERADORA, L.BDCODCONVENIO, L.BDREFINI, "
              "L.BDREFFIM from KRH_EMP_VINC_COL_CONV L union all select D.BDCODEMP, D.BDCODCOL, D.BDCODDPN, "
              "D.BDCODPLACONVSAU, D.BDCODOPERADORA, D.BDCODCONVENIO, D.BDREFINI, D.BDREFFIM from KRH_EMP_VINC_DEP_CONV "
              "D) vinc join TEMPRESAS EMP on (EMP.BDCODEMP = vinc.BDCODEMP) where upper(coalesce(EMP.BDKALVO, "
              "'FALSE')) = 'TRUE' and vinc.BDREFINI <= 202403 and (coalesce(vinc.BDREFFIM, 0) = 0 or vinc.BDREFFIM >= "
              "202403) and vinc.BDCODEMP = 1 and vinc.BDCODCOL = 5 and vinc.BDCODPLACONVSAU = 1 and "
              "vinc.BDCODOPERADORA = 2 and vinc.BDCODCONVENIO = 3 order by vinc.BDCODEMP, vinc.BDCODCOL, "
              "vinc.BDCODDPN, vinc.BDCODOPERADORA, vinc.BDCODCONVENIO");
    // The 2 counts records; they share one queue row and one request.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    // one list body with the holder and the dependent, typed from the catalogue
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"1 PLANOSAUDE.71.5.0.202403"}));
    ASSERT_EQ(FSrv.Recebidas().size(), 1u);
    EXPECT_EQ(FSrv.Recebidas()[0].Cabecalhos.at("x-tipo-envio"), "1");
    // clienteId is text here, whereas an absence sends it as a number, and the comparison tells
    // the two apart. The month 202403 travels as its first day, 01/03/2024.
    EXPECT_EQ(json::parse(FSrv.Recebidas()[0].Corpo), json::parse(R"([
        {"clienteId":"321","empresaId":71,"vFuncionarioContribuinteId":5,"dependenteId":0,"operadorId":2,
         "convenioId":3,"referencia":"01/03/2024"},
        {"clienteId":"321","empresaId":71,"vFuncionarioContribuinteId":5,"dependenteId":1,"operadorId":2,
         "convenioId":3,"referencia":"01/03/2024"}])"));
    TSQLMGRDoPool q;
    q->CommandText("select BDCODTIPO from KRH_KALVO_FILA", 0);
    EXPECT_EQ(q->FN("BDCODTIPO").AsInteger(), 140);
    // without the age-band configuration only the holders; a link counts up to its end month;
    // a month before any link, nothing
    const struct {
        int Ref;
        bool Faixa;
        int Linhas;
    } casos[] = {{202403, false, 1}, {202401, true, 1}, {202312, true, 1}, {202301, false, 1}, {202212, true, 0}};
    // 202403 without the flag loses the dependent and keeps agreement 3; 202401 comes before the
    // dependent's start in 202402; 202312 is the last month of agreement 4 and 202301 its first.
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref));
        TClassKalvoSocial_PlanoSaude_Exclusao x(nullptr);
        // A zero code adds no condition, so the link of company 3 is kept out by its BDKALVO flag
        // alone.
        x.DadosExclusao(0, 0, c.Ref, 0, 0, 0, c.Faixa);
        x.SetEnvioImediato(false);
        EXPECT_EQ(x.GravaTabelaKalvoSocial(), c.Linhas);
    }
    // TearDown does not empty these three tables, so the test that fills them does.
    Roda({"delete from KRH_EMP_VINC_COL_CONV", "delete from KRH_EMP_VINC_DEP_CONV",
          "delete from KRH_BASE_TLISTAJSONKALVO"});
}
