// Termination forecasts returned to the web product with the pay items of their forecast payroll;
// bodies received by a local server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/ServidorHTTPLocal.h"
#include "support/TestDatabase.h"
#include "web/KalvoFilaTeste.h"
#include "web/uClassKalvoSocial_RetornoPreviaRescisao.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::teste;
using ondrel::test::ValorKalvo;
using json = nlohmann::json;

namespace {

// A failed statement is reported here but ends only this helper, because ASSERT returns from the
// function it stands in. The test that called it continues with incomplete data.
void Roda(const std::vector<std::string>& s) { ASSERT_EQ(TDAOFactory::Executa_Script(s), ""); }

// Keeps the statements each forecast adds to be written with its body.
class TRetornoPreviaCaptura : public TClassKalvoSocial_RetornoPreviaRescisao {
public:
    using TClassKalvoSocial_RetornoPreviaRescisao::TClassKalvoSocial_RetornoPreviaRescisao;
    // Holds the statements of the last forecast written: each record overwrites the copy, so a
    // test that reads it should send a single forecast.
    std::vector<std::string> Comandos;

protected:
    // The hook runs once a record has been handled, when the list already contains what the class
    // added for it. Copying the list here makes it visible after the send has finished.
    void OnAfterExecuteGravacaoRegistro() override { Comandos = FListaGravaCadastro; }
};

// Seeds termination forecasts that differ in guide setting, web code and enabled company, and
// sends them to a server of its own. Only employee 5 has a forecast payroll, so the other
// forecasts show what goes when there is none.
class KalvoPreviaRescisaoTest : public ondrel::test::DbTest {
protected:
    void SetUp() override {
        WP_PERSONALIZACAO_CODIGO = 321;
        TConfigKalvoSocial c;
        c.URL = FSrv.URL("/api/");
        c.TimeoutConexaoMs = c.TimeoutTotalMs = 3000;
        // The settings are global, so TearDown clears them again before the server of this test
        // disappears.
        SetConfigKalvoSocial(c);
        // Company 1 has web code 71, company 2 is enabled without one, and company 3 is not
        // enabled. Employees 5, 6 and 7 use settings with guide 1, 0 and 2, and the balances
        // 1234.56, 999 and 10 make it plain which of them were sent.
        Roda({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (1, 'A', 'TRUE', 71)",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (2, 'B', 'TRUE')",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (3, 'Fora', 'FALSE')",
              // the FGTS guide of the setting: 1 a guide, 0 none, 2 a guide and the monthly file
              "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDGRRFPRES, BDPERCMULTAFGTS) values "
              "(2, 'Sem justa causa', 1, 40)",
              "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDGRRFPRES, BDPERCMULTAFGTS) values "
              "(3, 'Pedido', 0, 40)",
              "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDGRRFPRES, BDPERCMULTAFGTS) values "
              "(4, 'Acordo', 2, 20.5)",
              "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
              "BDSALDOFGTSPREV) values (1, 5, 2, '2024-03-15', 1234.56)",
              "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
              "BDSALDOFGTSPREV) values (1, 6, 3, '2024-04-30', 999)",
              "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
              "BDSALDOFGTSPREV) values (2, 7, 4, '2024-05-02', 10)",
              "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
              "BDSALDOFGTSPREV) values (3, 8, 2, '2024-05-02', 10)",
              // the forecast payroll of the termination's month, and an older one that is not sent
              "insert into KRHF_EMP_TFOLHANORMAL_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN, BDFGTS13FN) "
              "values (1, 5, 202403, 160.5, 20)",
              "insert into KRHF_EMP_TFOLHANORMAL_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN) values "
              "(1, 5, 202402, 99)",
              "insert into KRHF_EMP_TVERBAFN_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFNPR, "
              "BDVALVFNPR) values (1, 5, 202402, 10, 30, 3000)",
              "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (10, 'Saldo de salário')",
              "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (20, 'INSS')",
              "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (30, 'Base informativa')",
              "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (40, 'Desconto informativo')",
              "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (50, 'Tipo 4')",
              "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 200001, 0)",
              "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (20, 200001, 1)",
              // the kind in force in the month, not the later one
              "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (30, 200001, 2)",
              "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (30, 202501, 1)",
              "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (40, 202001, 3)",
              "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (50, 200001, 4)"});
        // Pay item, reference and value of the month 202403. Item 60 has no catalogue row on
        // purpose, and items 10 to 50 run through the catalogue kinds 0 to 4.
        const std::vector<std::tuple<int, double, double>> verbas = {
            {10, 15, 1500}, {20, 7.5, 112.5}, {30, 0, 1500}, {40, 1, 10.25}, {50, 0, 1}, {60, 0, 5}};
        // std::to_string writes a double with six decimals, so 7.5 enters the statement as
        // 7.500000, which the database reads as the same number.
        for (const auto& [verba, ref, val] : verbas)
            Roda({"insert into KRHF_EMP_TVERBAFN_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFNPR, "
                  "BDVALVFNPR) values (1, 5, 202403, " + std::to_string(verba) + ", " + std::to_string(ref) + ", " +
                  std::to_string(val) + ")"});
    }
    void TearDown() override {
        SetConfigKalvoSocial({});
        Roda({"delete from KRH_KALVO_FILA", "delete from KHRF_EMP_CALC_AUTO_PREV_RESC",
              "delete from KRHF_EMP_TVERBAFN_PREV_RESC", "delete from KRHF_EMP_TFOLHANORMAL_PREV_RESC",
              "delete from KRH_EMP_TRESCISAO_PREVIA", "delete from KRH_BASE_TVERBAS_REF",
              "delete from KRH_BASE_TVERBAS", "delete from KRH_BASE_TPREPRESC", "delete from TEMPRESAS"});
    }
    // Parses every request received since the test began, in order of arrival, so the newest body
    // is the last element.
    std::vector<json> Corpos() const {
        std::vector<json> r;
        for (const auto& req : FSrv.Recebidas()) r.push_back(json::parse(req.Corpo));
        return r;
    }
    // Requests of the automatic forecast run: processed, sent.
    static void Pedido(int prChave, int prEmp, int prCol, const char* prProcessado, const char* prEnviado) {
        // The two flags go into the statement as they come. The caller writes the SQL quotes
        // itself, which is what lets a test pass null as well as a text.
        Roda({"insert into KHRF_EMP_CALC_AUTO_PREV_RESC (BDCHAVE, BDCODEMP, BDCODCOL, BDPROCESSADO, BDENVIADO) "
              "values (" + std::to_string(prChave) + ", " + std::to_string(prEmp) + ", " + std::to_string(prCol) +
              ", " + prProcessado + ", " + prEnviado + ")"});
    }
    // Starts together with the fixture, before SetUp puts its address into the settings.
    TServidorHTTPLocal FSrv;
};

}  // namespace

TEST_F(KalvoPreviaRescisaoTest, AForecastGoesWithItsPayItemsAndMarksItsRequestsSent) {
    // The flags differ in letter case, and one is null, because the statement that marks requests
    // compares the processed flag in upper case and treats null as false. Requests 1 and 2 are the
    // ones expected to be marked.
    Pedido(1, 1, 5, "'True'", "'FALSE'");
    Pedido(2, 1, 5, "'True'", "null");
    Pedido(3, 1, 6, "'True'", "'FALSE'");
    Pedido(4, 1, 5, "'False'", "'FALSE'");   // arrived after the forecast: still waits for its own
    TRetornoPreviaCaptura up(nullptr);
    EXPECT_EQ(up.GetCodigoTipo(), 301);
    EXPECT_EQ(up.GetDescricao(), "Prévia de rescisão");
    // The condition uses P, the alias of the forecasts in the class's query, and picks the single
    // forecast of employee 5.
    up.FFiltroSQL = "P.BDCODEMP = 1 and P.BDCODCOL = 5";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);

    // One forecast makes one request whose body is a single object. Its fgtsMes of 180.5 is the
    // 160.5 and the 20 of the payroll of 202403; the 99 of the month before is not added. Item 30
    // goes as OP, since its later kind starts in 202501.
    const auto reqs = FSrv.Recebidas();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].Caminho, "/api/retornaPreviaRescisao.php");
    EXPECT_EQ(reqs[0].Cabecalhos.at("x-tipo-envio"), "0");
    // pay items in code order; the kind of the catalogue: 0 P, 1 D, 2 OP, 3 OD, 4 OP; one missing
    // from the catalogue goes without description as an earning
    EXPECT_EQ(json::parse(reqs[0].Corpo), json::parse(R"({"clienteId":321,"empresaId":71,"vId":5,
        "dataRescisao":"2024-03-15","saldoFGTS":"1234.56","aVerba":[
        {"verbaId":10,"descricao":"Saldo de salário","referencia":15,"valor":1500,"tipo":"P"},
        {"verbaId":20,"descricao":"INSS","referencia":7.5,"valor":112.5,"tipo":"D"},
        {"verbaId":30,"descricao":"Base informativa","referencia":0,"valor":1500,"tipo":"OP"},
        {"verbaId":40,"descricao":"Desconto informativo","referencia":1,"valor":10.25,"tipo":"OD"},
        {"verbaId":50,"descricao":"Tipo 4","referencia":0,"valor":1,"tipo":"OP"},
        {"verbaId":60,"descricao":"","referencia":0,"valor":5,"tipo":"P"}],
        "fgtsMes":"180.5","multaFgts":"40"})"));
    // The queue keeps its row after an immediate send, so the key and the type can be read back
    // here.
    const auto fila = ondrel::test::CorposFilaKalvo();
    ASSERT_EQ(fila.size(), 1u);
    // The key is made of company, employee, termination setting and date as yyyymmdd, so changing
    // the date or the setting gives the forecast another key.
    EXPECT_EQ(fila[0].Chave, "PREVRESC.1.5.2.20240315");
    EXPECT_EQ(fila[0].Tipo, 301);

    // the mark goes with the body, for the employee's calculated requests and no other
    EXPECT_EQ(up.Comandos, std::vector<std::string>{
                               "update KHRF_EMP_CALC_AUTO_PREV_RESC set BDENVIADO = TRUE where BDCODEMP = 1 and "
                               "BDCODCOL = 5 and upper(coalesce(BDPROCESSADO, 'FALSE')) = 'TRUE'"});
    // The flags are joined in key order. Request 3 belongs to employee 6 and request 4 was not
    // processed, so both keep FALSE.
    EXPECT_EQ(ValorKalvo("select list(BDENVIADO) from (select BDENVIADO from KHRF_EMP_CALC_AUTO_PREV_RESC "
                         "order by BDCHAVE)"),
              "TRUE,TRUE,FALSE,FALSE");
    // A kind beyond the catalogue's 0 to 4 gets the same answer as kind 4.
    EXPECT_EQ(TaVerbaPreviaRescisao::TipoDoDesconto(5), "OP");
}

TEST_F(KalvoPreviaRescisaoTest, TheFGTSBalanceAndFineGoOnlyWithAGuide) {
    // One forecast and the whole body expected for it. Comparing complete bodies also catches a
    // field that is added or dropped.
    struct Caso {
        int Emp, Col;
        const char* Corpo;
    };
    // settings 3 (no guide), 4 (guide 2, company without a web code), and a forecast without pay
    // items nor forecast payroll
    for (const Caso& k : {Caso{1, 6, R"({"clienteId":321,"empresaId":71,"vId":6,"dataRescisao":"2024-04-30",
                              "saldoFGTS":"0","aVerba":[],"fgtsMes":"0","multaFgts":"0"})"},
                          Caso{2, 7, R"({"clienteId":321,"empresaId":2,"vId":7,"dataRescisao":"2024-05-02",
                              "saldoFGTS":"10","aVerba":[],"fgtsMes":"0","multaFgts":"20.5"})"}}) {
        SCOPED_TRACE(k.Col);
        // The server is shared by both cases, so the check is that exactly one request was added,
        // and the newest body is the one compared.
        const size_t antes = FSrv.Recebidas().size();
        TClassKalvoSocial_RetornoPreviaRescisao up(nullptr);
        up.FFiltroSQL = "P.BDCODEMP = " + std::to_string(k.Emp) + " and P.BDCODCOL = " + std::to_string(k.Col);
        EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
        const auto corpos = Corpos();
        ASSERT_EQ(corpos.size(), antes + 1);
        // Employee 6 has a balance of 999 and a fine of 40 stored, but guide 0 turns both into
        // "0". Employee 7 has guide 2 and keeps 10 and 20.5, and its company goes with the local
        // code 2 because it has no web code. The missing payroll leaves an empty item list and a
        // month amount of "0".
        EXPECT_EQ(corpos.back(), json::parse(k.Corpo));
    }
    // a company not enabled for the web sends nothing
    TClassKalvoSocial_RetornoPreviaRescisao up(nullptr);
    up.FFiltroSQL = "P.BDCODEMP = 3";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
}

TEST_F(KalvoPreviaRescisaoTest, OnlyTheForecastsNotSentBackAndTheScreensEdits) {
    // One request for each state: calculated and waiting, not calculated, and already sent. Just
    // the first makes its forecast eligible for the run below.
    Pedido(1, 1, 5, "'TRUE'", "'FALSE'");   // calculated, not sent
    Pedido(2, 1, 6, "'False'", "'FALSE'");  // not calculated yet
    Pedido(3, 2, 7, "'true'", "'TRUE'");    // sent
    TClassKalvoSocial_RetornoPreviaRescisao up(nullptr);
    // Without the immediate send the bodies stay in the queue, so this test reads keys from there
    // and never needs the server.
    up.SetEnvioImediato(false);
    up.SomenteNaoEnviados = true;
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(ondrel::test::ChavesFilaKalvo(), std::vector<std::string>{"PREVRESC.1.5.2.20240315"});
    // The first run marked the request as sent along with its body, so repeating the run finds
    // nothing. This is what keeps a periodic run from sending a forecast twice.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
    // Clear puts the restriction back to its default. An object reused without it would go on
    // skipping the forecasts already sent.
    up.Clear();
    EXPECT_FALSE(up.SomenteNaoEnviados);
    // no condition: every forecast of the companies on the web
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 3);

    // the screen's edits when no condition is given; the condition wins over them
    TEdit_Codigo_Search emp, col;
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    emp.SetText("1");
    EXPECT_EQ(up.GetFiltroSelecao(), "P.BDCODEMP = 1");
    col.SetText("6");
    EXPECT_EQ(up.GetFiltroSelecao(), "P.BDCODEMP = 1 and P.BDCODCOL = 6");
    // Empties the queue, which still holds the rows of the earlier runs, so that the next list of
    // keys shows one send only.
    Roda({"delete from KRH_KALVO_FILA"});
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(ondrel::test::ChavesFilaKalvo(), std::vector<std::string>{"PREVRESC.1.6.3.20240430"});
    // A condition given directly is used as it stands, even its leading space, and the texts still
    // in both edits are ignored.
    up.FFiltroSQL = " P.BDCODCOL = 7";
    EXPECT_EQ(up.GetFiltroSelecao(), " P.BDCODCOL = 7");
    // the company edit unbound and nothing typed in the employee edit: every forecast
    up.FFiltroSQL.clear();
    // The employee edit still holds 6 at this point. With the company edit emptied it adds no
    // condition by itself, so the selection is empty and covers every enabled company.
    emp.SetText("");
    EXPECT_EQ(up.GetFiltroSelecao(), "");
}
