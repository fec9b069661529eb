// The month's time-attendance result sent to the web product when the time engine stores a time
// sheet: months evaluated from the time tests' fixtures, bodies received by a local server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/ServidorHTTPLocal.h"
#include "time/PontoDb.h"
#include "web/uClassKalvoSocial_ApuracaoPonto.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::teste;
using json = nlohmann::json;

namespace {

// Adds a local HTTP server and the web settings to the time engine's database fixture. A test
// seeds March with Mes, lets Grava evaluate and store it, and then inspects the bodies received,
// the queue rows and the official flag of the stored days.
class KalvoPontoTest : public PontoDbTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the scripts of this class run
        // while the base's preparation is in place.
        PontoDbTest::SetUp();
        WP_PERSONALIZACAO_CODIGO = 321;
        TConfigKalvoSocial c;
        c.URL = FSrv.URL("/api/");
        // Both limits are three seconds, so a request that gets no answer fails the test instead
        // of hanging the run.
        c.TimeoutConexaoMs = c.TimeoutTotalMs = 3000;
        SetConfigKalvoSocial(c);
    }
    void TearDown() override {
        // The settings are global and point at the server owned by this fixture. They are cleared
        // so that a later test does not send to a server that is gone.
        SetConfigKalvoSocial({});
        Script({"delete from KRH_KALVO_FILA", "delete from KRH_BASE_TLISTAJSONKALVO"});
        PontoDbTest::TearDown();
    }
    // March 2024 of employee 1: overtime on the 4th, a short day on the 6th, four punches on the
    // 7th and the 8th; the company is enabled for the web product.
    void Mes(const std::set<std::string>& prFeriados = {}) {
        DadosTeste dados;
        VerbasBase(dados);
        dados.Batidas(D(2024, 3, 4), "08:00 12:00 13:00 19:00");
        dados.Batidas(D(2024, 3, 5), "08:00 12:00 13:00 17:00");
        dados.Batidas(D(2024, 3, 6), "08:00 12:00 13:00 16:00");
        dados.Batidas(D(2024, 3, 7), "07:55 12:01 13:02 17:03");
        dados.Batidas(D(2024, 3, 8), "08:00 12:00 13:00 18:00");
        // Holidays are given as yyyymmdd text, for example 20240307.
        dados.FeriadosEmp = prFeriados;
        Script(LinhasDoCenario(dados, {}, 202403));
        // BDCODWEB 77 is what the bodies later carry as empresaId. The row of type 150 gives the
        // file name that is appended to the base URL, so the request arrives at
        // /api/json_apuracao.php.
        Script({"update TEMPRESAS set BDKALVO = 'TRUE', BDCODWEB = 77",
                "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON) values (1, 150, "
                "'json_apuracao.php')"});
    }
    // Evaluates and stores the month as the screen does; the body received, as one array.
    json Grava(TApuracaoPontoMirto& p, bool prOficial, TDateTime prPrevia) {
        // The order matters: the month is loaded, then calculated, and the official flag and the
        // cut date are in place before GravaPonto, because storing is also what triggers the send.
        p.CarregaPonto();
        p.pCalculaPonto(true);
        p.FApuraOficial = prOficial;
        p.FDataApuPrevia = prPrevia;
        // The server keeps every request of the test, so the count taken before storing marks
        // where this month's bodies begin.
        const size_t antes = FSrv.Recebidas().size();
        EXPECT_TRUE(p.GravaPonto(opApuracao, true));
        const auto reqs = FSrv.Recebidas();
        json r = json::array();
        // A body is itself an array of days. Joining the elements makes the result independent of
        // how many requests the month was split into.
        for (size_t i = antes; i < reqs.size(); ++i)
            for (const json& e : json::parse(reqs[i].Corpo)) r.push_back(e);
        return r;
    }
    // Returns a pointer into the array passed in, so the caller must keep that array alive. A day
    // that was not sent gives null, which is why the tests assert the pointer before they use it.
    static const json* Dia(const json& prCorpo, const std::string& prData) {
        for (const json& e : prCorpo)
            if (e["data"] == prData) return &e;
        return nullptr;
    }
    static std::vector<std::string> Horas(const json& prDia) {
        std::vector<std::string> r;
        // A day without times carries an empty string in this field, not an empty array, hence the
        // type check before looping.
        if (prDia["horarios"].is_array())
            for (const json& h : prDia["horarios"]) r.push_back(h["hora"]);
        return r;
    }
    static int ContaOficiais() {
        return Conta("select count(*) from KRHP_EMP_PONTO where BDREFPONTO = 202403 and BDOFICIAL = 'TRUE'");
    }
    // Being a member, the server is already running when SetUp asks it for its URL, and it lasts
    // until the test ends.
    TServidorHTTPLocal FSrv;
};

}  // namespace

TEST_F(KalvoPontoTest, APreviewCutAtADayEndsThereWithItsScheduleAndTheTotalsHandedIn) {
    Mes();
    TComponent dono;
    TApuracaoPontoMirto p(&dono, 1, 1, "202403");
    // the totals the host grouped
    TClientDataSet totais(nullptr);
    // The columns are those the grouped totals are read by. Company and employee stay empty in the
    // row below, since the check needs just the pay item and its reference.
    totais.AddFieldDef("BDCODEMP", ftInteger);
    totais.AddFieldDef("BDCODCOL", ftInteger);
    totais.AddFieldDef("BDVERBA", ftInteger);
    totais.AddFieldDef("BDREFERENCIA", ftString, 6);
    totais.CreateDataSet();
    totais.Append();
    totais.FieldByName("BDVERBA").SetAsInteger(30);
    // A value the month cannot produce: the same pay item computed over the whole month gives
    // 03.00 in the next test. Seeing 09.99 in the body proves that the dataset was used.
    totais.FieldByName("BDREFERENCIA").SetAsString("09.99");
    totais.Post();
    // The engine receives the address only, so the dataset has to exist until the month has been
    // stored.
    p.FTotaisVerbasAgrupadas = &totais;
    const json corpo = Grava(p, false, D(2024, 3, 7));
    // only the days up to the cut
    ASSERT_EQ(corpo.size(), 7u);
    // Seven entries for a cut on the 7th means one for each calendar day, including the 1st to the
    // 3rd, which have no punches. The dates are year-month-day text, so comparing them as strings
    // also orders them by time.
    for (const json& e : corpo) {
        EXPECT_LE(e["data"].get<std::string>(), "2024-03-07");
        EXPECT_EQ(e["empresaId"], 77);
        EXPECT_EQ(e["vFuncionarioContribuinteId"], 1);
        EXPECT_EQ(e["referencia"], "03/2024");
        EXPECT_EQ(e["oficial"], "0");
        EXPECT_EQ(e["clienteId"], 321);
    }
    // every punch of a day, in order
    const json* d4 = Dia(corpo, "2024-03-04");
    ASSERT_TRUE(d4);
    EXPECT_EQ(Horas(*d4), (std::vector<std::string>{"08:00", "12:00", "13:00", "19:00"}));
    // the overtime of the 4th with its catalogue data and classification
    ASSERT_TRUE((*d4)["verbas"].is_array());
    // The flag catches the case where the loop finds no item 30 and its checks would silently not
    // run.
    bool achou = false;
    for (const json& v : (*d4)["verbas"])
        if (v["verbaId"] == 30) {
            achou = true;
            EXPECT_EQ(v["descricao"], "Verba 30");
            EXPECT_EQ(v["tipo"], "1");
            EXPECT_EQ(v["tipoApuracao"], "1");
            // The 4th has 4 hours before noon and 6 after, 10 in all, against the 8 of the
            // schedule 08:00-12:00 and 13:00-17:00, which leaves 2.00.
            EXPECT_EQ(v["quantidade"], "2.00");
            EXPECT_EQ(v["hora"], "");
        }
    EXPECT_TRUE(achou) << (*d4)["verbas"].dump();
    // the cut-off day shows its schedule, not its punches, and no pay item
    const json* d7 = Dia(corpo, "2024-03-07");
    ASSERT_TRUE(d7);
    // The punches seeded for this day were 07:55, 12:01, 13:02 and 17:03, so the round times can
    // only be those of the schedule.
    EXPECT_EQ(Horas(*d7), (std::vector<std::string>{"08:00", "12:00", "13:00", "17:00"}));
    EXPECT_EQ((*d7)["verbas"], "");
    // totals: the dataset handed in, and the day totals of the days before the cut only
    const json& t = (*d4)["totais"];
    EXPECT_EQ(t["verbasAgrupadas"], json::array({"30;09.99"}));
    // The 2.00 is the overtime of the 4th alone. The hour of absence is the 6th, with 7 hours
    // worked out of 8, and the day of absence is Friday the 1st, the one weekday before the cut
    // without punches. The extra hour of the 8th and the minutes of the 7th are left out.
    EXPECT_EQ(t["totalColuna"], json::array({"horaExtraNormal=2.00", "horaExtraNoturna=0.00", "faltasHora=1.00",
                                              "faltasDia=1.00"}));
    // a preview leaves the month open, and the engine's list has the result
    EXPECT_EQ(ContaOficiais(), 0);
    // The summary is the last line added to the engine's list, and its number counts the days
    // sent, not the requests.
    EXPECT_EQ(p.FMsgKalvo[p.FMsgKalvo.Count() - 1], "SUCESSO=7 registros foram enviados.");
    const auto reqs = FSrv.Recebidas();
    ASSERT_FALSE(reqs.empty());
    EXPECT_EQ(reqs.back().Caminho, "/api/json_apuracao.php");
    EXPECT_EQ(reqs.back().Cabecalhos.at("x-tipo-arquivo"), "150");
    TSQLMGRDoPool q;
    q->CommandText("select distinct BDCHAVE from KRH_KALVO_FILA", 0);
    // The key names the kind of send, the company and the month. It carries no day, so the
    // distinct query reduces the queue rows of this preview to one value.
    EXPECT_EQ(q->FieldByName("BDCHAVE").AsString(), "APURACAO.PREV.1.202403");
}

TEST_F(KalvoPontoTest, ACutOnAHolidayShowsNoScheduleAndAPreviewWithoutDateSendsTheWholeMonth) {
    // The same cut as in the test before, with the 7th now a holiday. A holiday has no schedule to
    // show, so the field falls back to the empty string.
    Mes({"20240307"});
    TComponent dono;
    {
        // The inner block ends this engine's life before a second one loads the same month.
        TApuracaoPontoMirto p(&dono, 1, 1, "202403");
        const json corpo = Grava(p, false, D(2024, 3, 7));
        const json* d7 = Dia(corpo, "2024-03-07");
        ASSERT_TRUE(d7);
        EXPECT_EQ((*d7)["horarios"], "");
    }
    TApuracaoPontoMirto p(&dono, 1, 1, "202403");
    // An empty date means no cut, so even a preview covers all 31 days and the 8th shows its real
    // punches.
    const json corpo = Grava(p, false, TDateTime());
    EXPECT_EQ(corpo.size(), 31u);
    const json* d8 = Dia(corpo, "2024-03-08");
    ASSERT_TRUE(d8);
    EXPECT_EQ(Horas(*d8), (std::vector<std::string>{"08:00", "12:00", "13:00", "18:00"}));
    // totals built from the month's aggregate: each pay item with its reference by type
    const json agr = (*d8)["totais"]["verbasAgrupadas"];
    ASSERT_TRUE(agr.is_array());
    // The 3.00 is 2 hours on the 4th plus 1 on the 8th, where 9 hours were worked. The 7th is a
    // holiday in this test and adds nothing to this item.
    EXPECT_NE(std::find(agr.begin(), agr.end(), json("30;03.00")), agr.end()) << agr.dump();
    EXPECT_EQ((*d8)["totais"]["totalColuna"][0], "horaExtraNormal=3.00");
}

TEST_F(KalvoPontoTest, AnOfficialSendClosesTheMonthWhichIsNotSelectedAgain) {
    Mes();
    TComponent dono;
    TApuracaoPontoMirto p(&dono, 1, 1, "202403");
    const json corpo = Grava(p, true, TDateTime());
    ASSERT_EQ(corpo.size(), 31u);
    // An official send carries the flag of each day without its details. The three fields are
    // still present, as empty strings.
    for (const json& e : corpo) {
        EXPECT_EQ(e["oficial"], "1");
        EXPECT_EQ(e["horarios"], "");
        EXPECT_EQ(e["verbas"], "");
        EXPECT_EQ(e["totais"], "");
    }
    // Storing created a row for every day of March, and all 31 were flagged, not just the five
    // days with punches.
    EXPECT_EQ(ContaOficiais(), 31);
    // the flag is written once for the employee's month, with the bodies
    TClassKalvoSocial_ApuracaoPonto up(&p);
    TStringList msgs;
    up.SetMensagens(&msgs);
    // Asks for the same month again on a separate object. The selection takes only days not yet
    // official, and after the send above there are none left.
    up.AddApuracao(1, 1, 202403, true, "", TDateTime());
    // an official month's pay-item list is empty: the catalogue is asked for "-1"
    EXPECT_EQ(up.GetSQLVerbas(),
              "select VER.BDCODVER, VER.BDDESCVER, VER.BDCLAVER, VREF.BDTIPOCODVER, VREF.BDTIPOREFVER from "
              "KRH_BASE_TVERBAS VER  left outer join KRH_BASE_TVERBAS_REF VREF on (VREF.BDCODVER = VER.BDCODVER and "
              "VREF.BDREFVER = (select max(V.BDREFVER) from KRH_BASE_TVERBAS_REF V where V.BDCODVER = VER.BDCODVER and "
              "V.BDREFVER <= 202403)) where VER.BDCODVER in (-1)");
    TSQLMGRDoPool q;
    q->CommandText(up.GetSQLVerbas(), 0);
    EXPECT_TRUE(q->IsEmpty());
    const size_t antes = FSrv.Recebidas().size();
    up.GravaTabelaKalvoSocial();
    // Nothing selected means no request at all, and the only trace of the attempt is the error
    // line in the message list.
    EXPECT_EQ(FSrv.Recebidas().size(), antes);
    EXPECT_EQ(msgs.Count(), 1);
    EXPECT_EQ(msgs[0], "ERRO=Nenhum registro foi enviado.");
}

TEST_F(KalvoPontoTest, SelectionTextsAndTheStatusOfAListOfEmployees) {
    Mes();
    // Employee 2 gets two stored days in the month, so one status record has to stand for two
    // rows.
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 2, '2000-01-01')",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO) values "
            "(900, 1, 2, '2024-03-01', 202403)",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO) values "
            "(901, 1, 2, '2024-03-02', 202403)"});
    TClassKalvoSocial_ApuracaoPonto_Status up(nullptr);
    up.AltStatus = true;
    // With employee 0 the selection comes from the text, one company.employee pair per line.
    // Employees 2, 3 and 4 are consecutive and become a single range in the query.
    up.AddApuracao(1, 0, 202403, true, "1.2\n1.3\n1.4", TDateTime());
    // The status form selects no day columns and groups by employee, month and flag, so the two
    // days of employee 2 come back as one record. Employees 3 and 4 are not in the data and add
    // none.
    EXPECT_EQ(up.SelectProcessoGravacao(),
              "select coalesce(EMPC.BDCODWEB, EMPC.BDCODEMP) BDCODEMPKALVO, EMPC.BDCODEMP, COLCON.BDCODCOL, "
              "PT.BDREFPONTO, PT.BDOFICIAL from TEMPRESAS EMPC left outer join KRH_EMP_TCOLCON COLCON on "
              "(COLCON.BDCODEMP = EMPC.BDCODEMP) left outer join KRHP_EMP_PONTO PT on (PT.BDCODEMP = COLCON.BDCODEMP "
              "and PT.BDCODCOL = COLCON.BDCODCOL) where EMPC.BDCODEMP = 1 and ((COLCON.BDCODCOL between 2 and 4)) and "
              "PT.BDREFPONTO = 202403 and (PT.BDOFICIAL is null or PT.BDOFICIAL = FALSE) and "
              "(upper(EMPC.BDKALVO) = 'TRUE') group by BDCODEMPKALVO, BDCODEMP, COLCON.BDCODCOL, PT.BDREFPONTO, "
              "PT.BDOFICIAL");
    TStringList msgs;
    up.SetMensagens(&msgs);
    up.GravaTabelaKalvoSocial();
    ASSERT_EQ(msgs.Count(), 1);
    EXPECT_EQ(msgs[0], "SUCESSO=1 registro foi enviado.");
    const auto reqs = FSrv.Recebidas();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].Cabecalhos.at("x-tipo-envio"), "5");
    const json corpo = json::parse(reqs[0].Corpo);
    ASSERT_EQ(corpo.size(), 1u);
    EXPECT_EQ(corpo[0]["vFuncionarioContribuinteId"], 2);
    // A status record has no schedule field at all, and its date is null because it stands for the
    // month.
    EXPECT_FALSE(corpo[0].contains("horarios"));
    EXPECT_EQ(corpo[0]["data"], nullptr);
    // One record was sent, yet the flag reaches both stored days of the employee.
    EXPECT_EQ(Conta("select count(*) from KRHP_EMP_PONTO where BDCODCOL = 2 and BDOFICIAL = 'TRUE'"), 2);
    TSQLMGRDoPool q;
    q->CommandText("select distinct BDCHAVE from KRH_KALVO_FILA", 0);
    EXPECT_EQ(q->FieldByName("BDCHAVE").AsString(), "APURACAO.OFIC.1.202403");

    // the other two forms, run on the schema
    TApuracaoPontoMirto motor(nullptr, 1, 1, "202403");
    TClassKalvoSocial_ApuracaoPonto prev(&motor);
    prev.AddApuracao(1, 1, 202403, true, "", D(2024, 3, 7));
    // The text shared by the two forms with an engine behind them. Unlike the status form it reads
    // the day's code, date and note and does not group, so each stored day is a record of its own.
    const std::string comum =
        "select coalesce(EMPC.BDCODWEB, EMPC.BDCODEMP) BDCODEMPKALVO, EMPC.BDCODEMP, COLCON.BDCODCOL, PT.BDREFPONTO, "
        "PT.BDOFICIAL , PT.BDCODPONTO, PT.BDDATA, PT.BDOBSERVACAO from TEMPRESAS EMPC left outer join KRH_EMP_TCOLCON "
        "COLCON on (COLCON.BDCODEMP = EMPC.BDCODEMP) left outer join KRHP_EMP_PONTO PT on (PT.BDCODEMP = "
        "COLCON.BDCODEMP and PT.BDCODCOL = COLCON.BDCODCOL) where EMPC.BDCODEMP = 1 and COLCON.BDCODCOL = 1 and ";
    const std::string fim = "PT.BDREFPONTO = 202403 and (PT.BDOFICIAL is null or PT.BDOFICIAL = FALSE) and "
                            "(upper(EMPC.BDKALVO) = 'TRUE') ";
    // The date literal is month/day/year: 03/07/2024 is the 7th of March. Written the other way
    // round, the cut would fall in July and keep the 8th as well.
    EXPECT_EQ(prev.SelectProcessoGravacao(), comum + "PT.BDDATA <= '03/07/2024' and " + fim);
    q->CommandText(prev.SelectProcessoGravacao(), 0);
    EXPECT_EQ(q->RecordCount(), 4);   // the stored days 4 to 7
    // Adding the month again without a date replaces the earlier cut, and the fifth stored day,
    // the 8th, comes back.
    prev.AddApuracao(1, 1, 202403, true, "", TDateTime());
    EXPECT_EQ(prev.SelectProcessoGravacao(), comum + fim);
    q->CommandText(prev.SelectProcessoGravacao(), 0);
    EXPECT_EQ(q->RecordCount(), 5);

    // status mode with no employee: no query, the error message
    TClassKalvoSocial_ApuracaoPonto_Status vazio(nullptr);
    vazio.AltStatus = true;
    TStringList m2;
    vazio.SetMensagens(&m2);
    // Employee 0 together with an empty list names nobody. The send stops there with the same
    // message as an empty selection, and the server still has just the one request from before.
    vazio.AddApuracao(1, 0, 202403, true, "", TDateTime());
    vazio.GravaTabelaKalvoSocial();
    ASSERT_EQ(m2.Count(), 1);
    EXPECT_EQ(m2[0], "ERRO=Nenhum registro foi enviado.");
    EXPECT_EQ(FSrv.Recebidas().size(), 1u);
}

TEST(KalvoPontoTextos, EmployeeFiltersHoursAndClassification) {
    // Three or more consecutive numbers become a range, while shorter runs stay in the list: in
    // the first case 1,2,3 turns into a range and 7,8 does not. The list comes before the ranges,
    // blank items are skipped, and repeated numbers are kept.
    const struct {
        const char* Lista;
        const char* Filtro;
    } casos[] = {
        {"5,1,2,3,7,8,10", "((COLCON.BDCODCOL in (5, 7, 8, 10)) or (COLCON.BDCODCOL between 1 and 3))"},
        {"3,4", "((COLCON.BDCODCOL in (3, 4)))"},
        {" 9 , ,1,2,3,4,12,13,14", "((COLCON.BDCODCOL in (9)) or (COLCON.BDCODCOL between 1 and 4) or "
                                   "(COLCON.BDCODCOL between 12 and 14))"},
        {"6,6", "((COLCON.BDCODCOL in (6, 6)))"},
        {"", "()"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Lista);
        EXPECT_EQ(TClassKalvoSocial_ApuracaoPonto::FiltroColaboradores(c.Lista, "COLCON"), c.Filtro);
    }
    // a text that is no list of numbers never reaches SQL
    EXPECT_ANY_THROW(TClassKalvoSocial_ApuracaoPonto::FiltroColaboradores("1) or (1=1", "COLCON"));

    // Decimal hours are rounded to the nearest minute: 7.9917 hours are 479.5 minutes and become
    // 08:00, and 1.0083 hours are 60.5 minutes cut just short of the half, 60.498, and become
    // 01:00.
    const struct {
        double Horas;
        const char* Texto;
    } horas[] = {{7.9917, "08:00"}, {7.5, "07:30"}, {0.25, "00:15"}, {12, "12:00"}, {1.0083, "01:00"}};
    for (const auto& h : horas) {
        SCOPED_TRACE(h.Horas);
        EXPECT_EQ(TClassKalvoSocial_ApuracaoPonto::HoraMinuto(Currency(h.Horas)), h.Texto);
    }
    // The result is a whole number of ten-thousandths of an hour: 7.5 hours give 75000, and 1 hour
    // 20 minutes, 1.3333 hours, give 13333.
    EXPECT_EQ(TClassKalvoSocial_ApuracaoPonto::HoraParaDecimal("07:30"), 75000);
    EXPECT_EQ(TClassKalvoSocial_ApuracaoPonto::HoraParaDecimal("01:20"), 13333);
}

TEST_F(KalvoPontoTest, TwoMonthsOnOneObjectKeepTheirOwnTotalsAndClassification) {
    Mes();
    TComponent dono;
    TApuracaoPontoMirto p(&dono, 1, 1, "202403");
    // The month is calculated without being stored, because the sending object reads its totals
    // and pay items from the engine in memory.
    p.CarregaPonto();
    p.pCalculaPonto(true);
    TClassKalvoSocial_ApuracaoPonto up(&p);
    up.AddApuracao(1, 1, 202403, false, "", TDateTime());
    const Currency he = up.TotalDia("HENORMAL"), fh = up.TotalDia("FALTAHORA");
    EXPECT_GT(he, Currency(3));   // the 4th, the 8th and the minutes of the 7th
    // Adding the month a second time must start the totals afresh. If they accumulated, both
    // values compared below would have doubled.
    up.AddApuracao(1, 1, 202403, false, "", TDateTime());
    EXPECT_EQ(up.TotalDia("HENORMAL"), he);
    EXPECT_EQ(up.TotalDia("FALTAHORA"), fh);
    // The nine pay items fall into seven classes: vNJHor and vJTHor share 5, vNJDia and vJTDia
    // share 6.
    const struct {
        int Verba;
        const char* Tipo;
    } classes[] = {{vHe, "1"}, {vHeNot, "2"}, {vHeDom, "3"}, {vHeDomNot, "4"}, {vNJHor, "5"},
                   {vJTHor, "5"}, {vNJDia, "6"}, {vJTDia, "6"}, {vAdicNot, "7"}};
    for (const auto& c : classes) {
        SCOPED_TRACE(c.Verba);
        EXPECT_EQ(up.GetTipoApuracaoVer(c.Verba), c.Tipo);
    }
    // the month's pay items, on the schema
    const std::string sql = up.GetSQLVerbas();
    // the days' pay items and the month's, in text order
    EXPECT_NE(sql.find("where VER.BDCODVER in (10,11,30)"), std::string::npos) << sql;
    TSQLMGRDoPool q;
    q->CommandText(sql, 0);
    EXPECT_EQ(q->RecordCount(), 3);
    // a pay item the catalogue no longer has goes without description or type, never another's
    Script({"delete from KRH_BASE_TVERBAS_REF where BDCODVER = 10", "delete from KRH_BASE_TVERBAS where BDCODVER = 10"});
    // The month is added again after the catalogue rows are gone, so the body is put together
    // without what was read for item 10 before.
    up.AddApuracao(1, 1, 202403, false, "", TDateTime());
    up.GravaTabelaKalvoSocial();
    const auto reqs = FSrv.Recebidas();
    ASSERT_FALSE(reqs.empty());
    // Guards the nested loops: if the 6th or its item 10 were missing from the body, none of the
    // inner checks would run.
    bool achou = false;
    for (const json& e : json::parse(reqs.back().Corpo))
        if (e["data"] == "2024-03-06")
            for (const json& v : e["verbas"])
                if (v["verbaId"] == 10) {
                    achou = true;
                    EXPECT_EQ(v["descricao"], "");
                    EXPECT_EQ(v["tipo"], "");
                    EXPECT_EQ(v["tipoVerba"], "");
                    // The class does not depend on the catalogue, so it survives the deletion. The
                    // quantity is the hour missing on the 6th, 7 worked out of 8.
                    EXPECT_EQ(v["tipoApuracao"], "5");
                    EXPECT_EQ(v["quantidade"], "1.00");
                }
    EXPECT_TRUE(achou);
}
