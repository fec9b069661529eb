// Uploads to the web product through the durable queue, against a local HTTP server that records
// each request and answers as scripted: the order of a batch (a leave's reason before the leave),
// the bodies, a service down then up, refusals, time-outs, the token, endpoint names and the
// deletion keys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <thread>

#include "framework/DateUtils.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/ServidorHTTPLocal.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Afastamento.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::teste;
using json = nlohmann::json;

namespace {

// Tests create their own server where they need one, so that its answers can be scripted before
// the first request. Until Configura is called there is no address, and what the uploaders write
// stays in KRH_KALVO_FILA. Uploading a leave also uploads its reason, ahead of it: the filter on
// reason 12 therefore gives two rows, type 12 for the reason and type 54 for the leave.
class KalvoFilaTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        WP_PERSONALIZACAO_CODIGO = 321;
        // Employee 5 has a complete leave of 15/03/2024 for reason 12 and one of 02/05/2024 for
        // reason 13, whose description is a single space. Company 2 has a leave too, but its flag
        // is off. These date texts are month/day/year. Company 1's flag is lower-case 'true',
        // which must count as enabled all the same.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (1, 'Empresa', 'true')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (2, 'Fora da web', 'FALSE')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO) values (1, 5, 0, 9005)",
                "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDCARENSIT, BDGRUPOSIT, BDCODMOTESSIT) values "
                "(12, 'Doença', 15, 2, 1)",
                "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (13, ' ')",
                "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDCODSITAUX, BDDATAINISIT, "
                "BDDATAFIMSIT, BDDIASSIT, BDBENEFDEFERIDO, BDOBSERVACAO) values (1, 5, '03/15/2024', 12, 12, "
                "'03/15/2024', '03/29/2024', 15, 'TRUE', 'Disse \"até\" \\ volta' || ascii_char(10) || 'null')",
                "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT) values (1, 5, "
                "'05/02/2024', 13, '05/02/2024')",
                "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT) values (2, 1, "
                "'05/02/2024', 12, '05/02/2024')"});
    }
    void TearDown() override {
        // The servers are local variables of the tests and are gone by now, so the global
        // configuration must stop pointing at them.
        SetConfigKalvoSocial({});
        // The queue has to go because Fila reads all of it, and the catalogue in
        // KRH_BASE_TLISTAJSONKALVO because a row left there would change the endpoint names that
        // other tests expect.
        Script({"delete from KRH_KALVO_FILA", "delete from KRH_EMP_TSITCOL_DEC", "delete from KRH_BASE_TDOENCAS", "delete from KRH_EMP_TSITCOL", "delete from KRH_BASE_TPREPSIT",
                "delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS", "delete from KRH_BASE_TLISTAJSONKALVO"});
        DbTest::TearDown();
    }
    // One value serves both time-outs; a test that wants a time-out passes a value below the delay
    // it scripts. The endpoint name is appended to /api/, which gives the paths in kMotivo and
    // kAfast.
    void Configura(const TServidorHTTPLocal& prServidor, long prTimeoutMs = 3000) {
        TConfigKalvoSocial c;
        c.URL = prServidor.URL("/api/");
        c.Token = "tok-secreto-123";
        c.TimeoutConexaoMs = prTimeoutMs;
        c.TimeoutTotalMs = prTimeoutMs;
        SetConfigKalvoSocial(c);
    }
    // Status, attempts and kind of each queue row, in queue order.
    static std::vector<std::string> Fila() {
        TSQLMGRDoPool q;
        // An entry reads type/status/attempts/key. In the statuses compared below, 0 is pending, 2
        // sent and 3 refused, so "12/2/4/MSIT.321.12" is a reason sent at the fourth attempt.
        q->CommandText("select BDCODTIPO, BDSTATUS, BDTENTATIVAS, BDCHAVE from KRH_KALVO_FILA order by BDCODFILA", 0);
        std::vector<std::string> r;
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FN("BDCODTIPO").AsString() + "/" + q->FN("BDSTATUS").AsString() + "/" +
                        q->FN("BDTENTATIVAS").AsString() + "/" + q->FN("BDCHAVE").AsString());
        return r;
    }
    // The leaves of reason 12 of company 1, sent.
    static void EnviaMotivo12(TInconsistencias_QEV* prLista = nullptr) {
        // dono is declared before up and is therefore destroyed after the component that was built
        // on it.
        TComponent dono;
        TClassKalvoSocial_Afastamento up(&dono);
        up.SetInconsistencias(prLista);
        up.FFiltroSQL = "sit.BDCODEMP = 1 and sit.BDCODSIT = 12";
        up.GravaTabelaKalvoSocial();
    }
    static std::vector<std::string> Caminhos(const TServidorHTTPLocal& s) {
        std::vector<std::string> r;
        for (const auto& req : s.Recebidas()) r.push_back(req.Metodo + " " + req.Caminho);
        return r;
    }
};

// These are the paths used while the catalogue has no row for the type; a catalogue row replaces
// the file name.
const std::string kMotivo = "/api/json_motivo_afastamento.php";
const std::string kAfast = "/api/json_afastamento.php";

}  // namespace

TEST_F(KalvoFilaTest, AReasonGoesBeforeItsLeaveAndEachBodyIsTheMapsObject) {
    TServidorHTTPLocal srv;
    Configura(srv);
    TComponent dono;
    TClassKalvoSocial_Afastamento up(&dono);
    up.SetOrigem("Teste");
    // The condition is put into the uploader's own query, so it must use that query's alias, sit.
    up.FFiltroSQL = "sit.BDCODEMP = 1 and sit.BDCODCOL = 5";
    // The 2 counts leaves; the reason that went with them is not included.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    // the reason of the second leave has no description: refused, the leave still goes
    EXPECT_EQ(up.GetUploadMotivo()->GetErros(),
              std::vector<std::string>{"[Motivos de afastamento (situação)] Descrição não informada: Situação 13. "
                                       "Registro não será enviado para o KALVO Social"});
    EXPECT_EQ(Caminhos(srv), (std::vector<std::string>{"POST " + kMotivo, "POST " + kAfast}));
    // Both leaves travel in one row of type 54, keyed by the first: company 1, employee 5, reason
    // 12 and 15/03/2024 written as 15032024. Reason 13 leaves no row at all.
    EXPECT_EQ(Fila(), (std::vector<std::string>{"12/2/1/MSIT.321.12", "54/2/1/SIT.1.5.12.15032024"}));
    const auto reqs = srv.Recebidas();
    EXPECT_EQ(json::parse(reqs[0].Corpo), json::parse(R"({"clienteId":321,"motivoId":12,"descricao":"Doença",
        "carencia":15,"estabilidadeGrupo":2,"motivoESocialId":1})"));
    const json corpo = json::parse(reqs[1].Corpo);
    // Leaves go as a list, while the reason compared above is a single object.
    ASSERT_TRUE(corpo.is_array());
    ASSERT_EQ(corpo.size(), 2u);
    // Whole objects are compared, so a field without a value must be present as null: a key that
    // is missing fails the test just as an extra one does.
    json esperado = json::parse(R"({"clienteId":321,"empresaId":1,"FuncionarioContribuinteId":9005,
        "vFuncionarioContribuinteId":5,"motivoId":12,"lancamentoDataInicial":"2024-03-15",
        "inicioAfastamento":"2024-03-15","fimAfastamento":"2024-03-29","medicoId":null,"vMedicoId":null,
        "estabilidade":null,"diasAfastado":15,"tipoAcidente":null,"codigoCid":null,"qtdDiasAtestado":null,
        "inicioAtestado":null,"diasAtestado":null,"atestadoDataFinal":null,"ehRecorrente":"0",
        "afastamentoDataPericia":null,
        "afastamentoNumeroBeneficio":null,"ehDeferido":"1","dataParto":null,"estabilidadeDataFinal":null,
        "sindicatoId":null,"historicoItem_afastamentoId":null,"historicoItem_codigoSituacao":null,
        "historicoItem_codigoDescricaoSituacao":null,"historicoItem_AtestadoDataInicial":null,
        "historicoItem_AtestadoQtdDias":null,"historicoItem_AtestadoDataFinal":null})");
    // quotes, backslashes and line breaks reach the body intact, and a stored text "null" stays a text
    esperado["observacao"] = "Disse \"até\" \\ volta\nnull";
    EXPECT_EQ(corpo[0], esperado);
    // The second leave has null in BDBENEFDEFERIDO, and that goes out as "0" rather than as null.
    EXPECT_EQ(corpo[1]["ehDeferido"], "0");
    // keys in the map's order
    EXPECT_LT(reqs[1].Corpo.find("\"clienteId\""), reqs[1].Corpo.find("\"empresaId\""));
    // The raw text is searched because the parsed object keeps its keys sorted by name and no
    // longer shows the order in which they were sent.
    EXPECT_LT(reqs[1].Corpo.find("\"empresaId\""), reqs[1].Corpo.find("\"FuncionarioContribuinteId\""));
    // The headers repeat the queue row's type, 54, and the kind of sending, where 0 is a write and
    // 1 a deletion.
    EXPECT_EQ(reqs[1].Cabecalhos.at("x-tipo-arquivo"), "54");
    EXPECT_EQ(reqs[1].Cabecalhos.at("x-tipo-envio"), "0");
    // a company not enabled for the web product sends nothing
    up.FFiltroSQL = "sit.BDCODEMP = 2";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
    EXPECT_EQ(srv.Recebidas().size(), 2u);
    // a company with a code on the web product is sent under it
    Script({"update TEMPRESAS set BDCODWEB = 77 where BDCODEMP = 1"});
    up.FFiltroSQL = "sit.BDCODEMP = 1 and sit.BDCODCOL = 5";
    up.GravaTabelaKalvoSocial();
    // The last request is the leaves' list, because a reason goes out before the leaves that name
    // it.
    const json outro = json::parse(srv.Recebidas().back().Corpo);
    ASSERT_EQ(outro.size(), 2u);
    EXPECT_EQ(outro[0]["empresaId"], 77);
}

TEST_F(KalvoFilaTest, NothingIsLostWhileTheServiceIsDownAndEachRowIsSentOnceInOrder) {
    TServidorHTTPLocal srv;
    TRespostaRoteiro erro;
    erro.Status = 500;
    TRespostaRoteiro fecha;
    fecha.Fecha = true;
    TRespostaRoteiro lenta;
    lenta.Atraso = std::chrono::milliseconds(1500);
    // The server uses one entry per request, in order: status 500, a connection closed without an
    // answer, an answer after 1500 ms, then a normal one.
    srv.Roteiro({erro, fecha, lenta, TRespostaRoteiro{}});
    // 700 ms is well below the scripted 1500 ms, which is what turns the third request into a
    // time-out.
    Configura(srv, 700);
    TComponent dono;
    TClassKalvoSocial_Afastamento up(&dono);
    up.FFiltroSQL = "sit.BDCODEMP = 1 and sit.BDCODSIT = 12";
    // The result is 1 although the delivery fails, since it counts the leaves written to the
    // queue.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    // 500: the round stops at the oldest row, both stay pending
    EXPECT_EQ(Fila(), (std::vector<std::string>{"12/0/1/MSIT.321.12", "54/0/0/SIT.1.5.12.15032024"}));
    // a closed connection and a time-out leave them pending as well
    EXPECT_EQ(TFilaKalvoSocial::ReenviaPendentes().Pendentes, 2);
    const TResultadoEnvioKalvo r = TFilaKalvoSocial::ReenviaPendentes();
    EXPECT_EQ(r.Pendentes, 2);
    // There is one message for two pending rows because the round ends at the reason and does not
    // try the leave.
    ASSERT_EQ(r.Mensagens.size(), 1u);
    EXPECT_NE(r.Mensagens[0].find("continua na fila para reenvio"), std::string::npos);
    // up again (once the slow answer the client gave up on is over): everything goes, oldest first,
    // once
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    // The client gave up after 700 ms and the test then slept 1000 ms, 1700 in all, so the 1500 ms
    // answer is over and the server is free for this round.
    const TResultadoEnvioKalvo ok = TFilaKalvoSocial::ReenviaPendentes();
    EXPECT_EQ(ok.Enviadas, 2);
    EXPECT_EQ(ok.Pendentes, 0);
    EXPECT_EQ(TFilaKalvoSocial::ReenviaPendentes().Enviadas, 0);
    // The reason is posted in four rounds while the leave waits behind it. Skipping ahead would
    // deliver a leave whose motivoId had not been accepted yet.
    EXPECT_EQ(Caminhos(srv), (std::vector<std::string>{"POST " + kMotivo, "POST " + kMotivo, "POST " + kMotivo,
                                                        "POST " + kMotivo, "POST " + kAfast}));
    // The four attempts are the 500, the closed connection, the time-out and the success. The
    // leave shows one, so a row that is merely waiting is not charged an attempt.
    EXPECT_EQ(Fila(), (std::vector<std::string>{"12/2/4/MSIT.321.12", "54/2/1/SIT.1.5.12.15032024"}));
}

TEST_F(KalvoFilaTest, ARefusalIsKeptWithItsAnswerAndTheNextRowsGoOn) {
    TServidorHTTPLocal srv;
    TRespostaRoteiro recusa;
    // A 400 is final, unlike the 500 of the test above: the row gets status 3 and no longer holds
    // back the rows after it.
    recusa.Status = 400;
    recusa.Corpo = "{\"erro\":\"motivo inválido\"}";
    srv.Roteiro({recusa, TRespostaRoteiro{}});
    Configura(srv);
    TInconsistencias_QEV lista;
    EnviaMotivo12(&lista);
    EXPECT_EQ(Fila(), (std::vector<std::string>{"12/3/1/MSIT.321.12", "54/2/1/SIT.1.5.12.15032024"}));
    TSQLMGRDoPool q;
    // The HTTP status and the text of the answer are kept in the row, so the cause of a refusal
    // can still be read after the run.
    q->CommandText("select BDSTATUSHTTP, BDRESPOSTA from KRH_KALVO_FILA where BDSTATUS = 3", 0);
    EXPECT_EQ(q->FN("BDSTATUSHTTP").AsInteger(), 400);
    EXPECT_EQ(q->FN("BDRESPOSTA").AsString(), recusa.Corpo);
    std::vector<std::string> msgs;
    for (const auto& i : lista) msgs.push_back(i.Mensagem);
    ASSERT_EQ(msgs.size(), 1u);
    // The list was given to the leave uploader, yet the message carries the reason's title: the
    // reason's refusals reach the same list.
    EXPECT_EQ(msgs[0], "[Motivos de afastamento (situação)] O KALVO Social recusou o registro (HTTP 400): " +
                                     recusa.Corpo);
    // refused rows are not retried
    EXPECT_EQ(TFilaKalvoSocial::ReenviaPendentes().Enviadas, 0);
    // The count is still the two requests of the first round, so the extra round posted nothing.
    EXPECT_EQ(srv.Recebidas().size(), 2u);
}

TEST_F(KalvoFilaTest, QueuedRowsOfAnEarlierRunAreResentByTheNext) {
    // a run that ended right after its commit: the rows are in the queue, nothing was sent
    {
        // The uploader is destroyed at the end of this block, so the later rounds have the table
        // alone to work from.
        TComponent dono;
        TClassKalvoSocial_Afastamento up(&dono);
        up.SetEnvioImediato(false);
        // The reason uploader has a switch of its own, so both are turned off to leave the rows
        // unsent.
        up.GetUploadMotivo()->SetEnvioImediato(false);
        up.FFiltroSQL = "sit.BDCODEMP = 1 and sit.BDCODSIT = 12";
        up.GravaTabelaKalvoSocial();
    }
    EXPECT_EQ(Fila(), (std::vector<std::string>{"12/0/0/MSIT.321.12", "54/0/0/SIT.1.5.12.15032024"}));
    // without an address nothing is sent
    EXPECT_EQ(TFilaKalvoSocial::ReenviaPendentes().Pendentes, 2);
    TServidorHTTPLocal srv;
    Configura(srv);
    // Setting the address is enough to release the rows: ReenviaPendentes needs no uploader and
    // keeps the queue order.
    EXPECT_EQ(TFilaKalvoSocial::ReenviaPendentes().Enviadas, 2);
    EXPECT_EQ(Caminhos(srv), (std::vector<std::string>{"POST " + kMotivo, "POST " + kAfast}));
}

TEST_F(KalvoFilaTest, TheTokenGoesOnlyWhereTheCatalogueAsksAndNeverIntoTheQueue) {
    // The two rows differ in BDADDTOKEN, so one run shows a request with the token and one
    // without. Type 54 also gets a new file name, to prove that the catalogue's name is used in
    // place of the default.
    Script({"insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON, BDADDTOKEN) values (1, 54, "
            "'json_afastamento_v2.php', 'TRUE')",
            "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON, BDADDTOKEN) values (2, 12, "
            "'json_motivo_afastamento.php', 'FALSE')"});
    TServidorHTTPLocal srv;
    Configura(srv);
    EnviaMotivo12();
    const auto reqs = srv.Recebidas();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].Cabecalhos.count("authorization"), 0u);
    EXPECT_EQ(reqs[1].Caminho, "/api/json_afastamento_v2.php");
    EXPECT_EQ(reqs[1].Cabecalhos.at("authorization"), "Bearer tok-secreto-123");
    TSQLMGRDoPool q;
    // Firebird's CONTAINING ignores case and matches anywhere in the text, so part of the token is
    // enough to find it in the four columns. Firebird names the unaliased count COUNT.
    q->CommandText("select count(*) from KRH_KALVO_FILA where BDJSON containing 'tok-secreto' or BDRESPOSTA containing "
                   "'tok-secreto' or BDFILTRO containing 'tok-secreto' or BDCHAVE containing 'tok-secreto'",
                   0);
    EXPECT_EQ(q->FN("COUNT").AsInteger(), 0);
}

TEST_F(KalvoFilaTest, AnEndpointThatIsNoPlainFileNameIsRefusedBeforeAnyRequest) {
    for (const char* e : {"json_afastamento.php", "a-b_c.1"}) EXPECT_TRUE(TFilaKalvoSocial::EndpointValido(e)) << e;
    // The refused names are an empty one, two with a folder, one starting with a dot, one with a
    // space, one with a query string and a full address. The name is appended to the base URL, so
    // any of them would alter the path that is requested.
    for (const char* e : {"", "../x.php", "a/b.php", ".php", "a b.php", "x.php?y=1", "http://h/x"})
        EXPECT_FALSE(TFilaKalvoSocial::EndpointValido(e)) << e;
    Script({"insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON) values (1, 12, "
            "'../admin.php')"});
    TServidorHTTPLocal srv;
    Configura(srv);
    EnviaMotivo12();
    // The server sees the leave alone, so the bad name was stopped before a request was made.
    EXPECT_EQ(Caminhos(srv), std::vector<std::string>{"POST " + kAfast});
    // The reason is closed with status 3 and one attempt, though nothing was posted. It counts as
    // refused, not pending, so the leave behind it goes on.
    EXPECT_EQ(Fila(), (std::vector<std::string>{"12/3/1/MSIT.321.12", "54/2/1/SIT.1.5.12.15032024"}));
}

TEST_F(KalvoFilaTest, ADeletionCarriesTheKeysReadBeforeTheLocalRowGoes) {
    TServidorHTTPLocal srv;
    Configura(srv);
    TComponent dono;
    TClassKalvoSocial_Afastamento up(&dono);
    // The reason is looked for in both BDCODSIT and BDCODSITAUX, and the date narrows the filter
    // to the one leave of 15/03.
    up.FFiltroSQL = "sit.BDCODEMP = 1 and sit.BDCODCOL = 5 and ((sit.BDCODSIT = 12) or (sit.BDCODSITAUX = 12)) and "
                    "sit.BDDATAINISEFIP = '03/15/2024'";
    // a local delete that does not commit queues nothing
    up.PreparaExclusaoFiltro();
    // Preparing reads the keys into memory and writes nothing. If the local delete is rolled back,
    // leaving out ConfirmaExclusao is all that is needed.
    EXPECT_TRUE(Fila().empty());
    // A second call replaces the keys read by the first: the body checked below names the leave
    // once, not twice.
    up.PreparaExclusaoFiltro();
    Script({"delete from KRH_EMP_TSITCOL where BDCODSIT = 12"});
    // The leave is already gone from the table here, so the body can come only from what was read
    // before the delete.
    up.ConfirmaExclusao();
    const auto reqs = srv.Recebidas();
    // One request in all: deleting a leave does not send its reason again.
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].Caminho, kAfast);
    EXPECT_EQ(reqs[0].Cabecalhos.at("x-tipo-envio"), "1");
    EXPECT_EQ(json::parse(reqs[0].Corpo), json::parse(R"([{"clienteId":321,"empresaId":1,"motivoId":12,
        "vFuncionarioContribuinteId":5,"lancamentoDataInicial":"2024-03-15"}])"));
    // nothing left to name: nothing queued
    up.ExcluiTabelaKalvoSocialFiltro();
    EXPECT_EQ(Fila().size(), 1u);
}

TEST_F(KalvoFilaTest, DiseaseCodesAreChosenByTheEditThenTheConditionAndKeyedByTheirCid) {
    Script({"insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID, BDDESCDOE) values (1, 'A09', 'Diarreia')",
            "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID, BDDESCDOE) values (2, 'J11', 'Gripe')"});
    // The SQL is compared character by character, with the carriage returns and the space before
    // each of them.
    const std::string base = "SELECT \r\nCID.BDCODDOE, \r\nCID.BDCODTCID, \r\nCID.BDDESCDOE \r\nFROM KRH_BASE_TDOENCAS CID \r\n";
    TComponent dono;
    TClassKalvoSocial_Afastamento_CID up(&dono);
    up.SetEnvioImediato(false);
    TEdit_Codigo_Search ed;
    // Ligado says whether the edit is bound to the uploader, Escolhidos which codes are selected
    // in it, and Filtro is the manual condition. SQL and Chaves are the results expected.
    struct Caso {
        bool Ligado;
        std::vector<int> Escolhidos;
        const char* Filtro;
        std::string SQL;
        std::vector<std::string> Chaves;
    };
    const Caso casos[] = {
        {false, {}, "", base, {"999/0/0/AFASTAMENTO_CID..A09", "999/0/0/AFASTAMENTO_CID..J11"}},
        {false, {}, " CID.BDCODDOE = 2", base + "WHERE \r\n CID.BDCODDOE = 2\r\n", {"999/0/0/AFASTAMENTO_CID..J11"}},
        // bound with nothing chosen: every code, whatever the condition says
        {true, {}, " CID.BDCODDOE = 2", base, {"999/0/0/AFASTAMENTO_CID..A09", "999/0/0/AFASTAMENTO_CID..J11"}},
        {true, {1}, "", base + "WHERE \r\nCID.BDCODDOE in (1)\r\n", {"999/0/0/AFASTAMENTO_CID..A09"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.SQL);
        // The queue is emptied for each case so that Fila returns that case's rows alone.
        Script({"delete from KRH_KALVO_FILA"});
        // A bound edit takes precedence over the manual condition even when nothing is selected:
        // the third case ignores " CID.BDCODDOE = 2" and queues both diseases.
        up.CodigoCID = c.Ligado ? &ed : nullptr;
        // The same edit serves all the cases, so the selection of an earlier one is removed first.
        ed.LimpaMultiSelect();
        for (int e : c.Escolhidos) ed.AddMultiSelect(e);
        up.SetFiltroManual(c.Filtro);
        EXPECT_EQ(up.GetSQLRegistros(), c.SQL);
        // Each disease gets a row of its own, unlike leaves, which share one list.
        EXPECT_EQ(up.GravaTabelaKalvoSocial(), int(c.Chaves.size()));
        EXPECT_EQ(Fila(), c.Chaves);
    }
    TSQLMGRDoPool q;
    q->CommandText("select BDJSON from KRH_KALVO_FILA", 0);
    // The last case left just the row of A09. The disease is identified by its CID code; the local
    // BDCODDOE is not in the body.
    EXPECT_EQ(json::parse(q->FN("BDJSON").AsString()),
              json::parse(R"({"clienteId":321,"codigoCidESocial":"A09","descricao":"Diarreia"})"));
}

TEST_F(KalvoFilaTest, TheScreensEditsChooseTheLeavesAndTheReason) {
    TComponent dono;
    TClassKalvoSocial_Afastamento up(&dono);
    TEdit_Codigo_Search emp, col, mot;
    TEdit_Date_Padrao_QEV data;
    up.FFiltroSQL = "sit.BDCODEMP = 2";   // ignored once the company edit is bound
    // The uploader keeps pointers to these edits, so text set later in the loop is seen by the
    // next call without binding them again.
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    up.CodigoMotivo = &mot;
    up.DataIniSefip = &data;
    const std::string sel = "select SIT.BDCODEMP, coalesce(EMP.BDCODWEB, SIT.BDCODEMP) BDCODEMPKALVO";
    struct Caso {
        const char* Emp;
        const char* Col;
        const char* Mot;
        TDateTime Data;
        const char* Filtro;
        int Linhas;
    };
    // The fields depend on one another in the order company, employee, reason, date, and the first
    // empty one ends the condition. So "5" and "12" without a company add nothing, and a date
    // without a reason is ignored. In the last case the employee is not a number, so it is dropped
    // and reason 12 with it.
    const Caso casos[] = {
        // nothing selected: no condition, every leave of the enabled companies
        {"", "5", "12", TDateTime(0), "", 2},
        {"1", "", "12", TDateTime(0), "SIT.BDCODEMP = 1", 2},
        {"1", "5", "", EncodeDate(2024, 3, 15), "SIT.BDCODEMP = 1 AND SIT.BDCODCOL = 5", 2},
        {"1", "5", "12", TDateTime(0),
         "SIT.BDCODEMP = 1 AND SIT.BDCODCOL = 5 AND ((SIT.BDCODSIT = 12) or (SIT.BDCODSITAUX = 12))", 1},
        {"1", "5", "13", EncodeDate(2024, 5, 2),
         "SIT.BDCODEMP = 1 AND SIT.BDCODCOL = 5 AND ((SIT.BDCODSIT = 13) or (SIT.BDCODSITAUX = 13)) AND "
         "SIT.BDDATAINISEFIP = '05/02/2024'",
         1},
        // a code edit that holds no number adds nothing
        {"1", "5 or 1=1", "12", TDateTime(0), "SIT.BDCODEMP = 1", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Filtro);
        emp.SetText(c.Emp);
        col.SetText(c.Col);
        mot.SetText(c.Mot);
        data.SetData(c.Data);
        EXPECT_EQ(up.GetFiltroSelecao(), c.Filtro);
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        const std::string sql = up.GetSQLRegistros();
        // rfind with position 0 gives 0 only when the text starts with sel, so this checks the
        // beginning of the query.
        EXPECT_EQ(sql.rfind(sel, 0), 0u);
        q->CommandText(sql, 0);
        // The count also covers the enabling rule: with no condition there are three leaves in the
        // table, and the one of company 2 is left out.
        EXPECT_EQ(q->RecordCount(), c.Linhas);
    }
    // the reason's current code: the edit's, else the highest registered, remembered until Clear
    TClassKalvoSocial_MotivoAfastamento m(&dono);
    // With no edit bound the answer is 0, although reasons 12 and 13 are registered. That 0 does
    // not stick, as the next call returns the edit's code.
    EXPECT_EQ(m.GetCodSitAtu(), 0);
    TEdit_Codigo_Search sit;
    m.CodigoSituacao = &sit;
    sit.SetText("12");
    EXPECT_EQ(m.GetCodSitAtu(), 12);
    sit.SetText("");
    // The edit is empty now, so this 12 is the remembered value. After Clear the same empty edit
    // gives 13, the highest code in the table.
    EXPECT_EQ(m.GetCodSitAtu(), 12);
    m.Clear();
    EXPECT_EQ(m.GetCodSitAtu(), 13);
    Script({"delete from KRH_EMP_TSITCOL", "delete from KRH_BASE_TPREPSIT"});
    m.Clear();
    EXPECT_EQ(m.GetCodSitAtu(), 0);
    // With no reason registered the code is 0, and the query on BDCODSIT = 0 finds no row, so the
    // upload writes nothing.
    EXPECT_NE(m.GetSQLRegistros().find("where  ps.BDCODSIT = 0 "), std::string::npos);
    m.SetEnvioImediato(false);
    EXPECT_EQ(m.GravaTabelaKalvoSocial(), 0);
}

TEST_F(KalvoFilaTest, ALeaveThatFollowsAnEarlierOneCarriesItsHistory) {
    // leave of 15/03 (reason 12, web id 700, certificate 10 to 14/03); the one of 05/02 follows from
    // it and, before it, from one of the same person in company 2 (before a transfer): the history
    // is the latest; the one of 01/06 follows from none
    Script({"update KRH_EMP_TSITCOL set BDIDKALVO = 700, BDDATAINIATESTADOAUX = '2024-03-10', BDDIASATESTADOAUX = 5, "
            "BDDATAFIMATESTADOAUX = '2024-03-14' where BDCODEMP = 1 and BDDATAINISEFIP = '2024-03-15'",
            "insert into KRH_EMP_TSITCOL_DEC (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODEMPDEC, BDCODCOLDEC, "
            "BDDATAINISEFIPDEC) values (1, 5, '2024-05-02', 1, 5, '2024-03-15')",
            "insert into KRH_EMP_TSITCOL_DEC (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODEMPDEC, BDCODCOLDEC, "
            "BDDATAINISEFIPDEC) values (1, 5, '2024-05-02', 2, 1, '2024-02-05')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT) values (1, 5, "
            "'2024-06-01', 12, '2024-06-01')"});
    TComponent dono;
    TClassKalvoSocial_Afastamento up(&dono);
    up.SetEnvioImediato(false);
    up.FFiltroSQL = "sit.BDCODEMP = 1";
    // The three leaves of company 1 go into one row of type 54, which is why reading a single
    // BDJSON below is enough.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 3);
    TSQLMGRDoPool q;
    q->CommandText("select BDJSON from KRH_KALVO_FILA where BDCODTIPO = 54", 0);
    const json corpo = json::parse(q->FN("BDJSON").AsString());
    ASSERT_EQ(corpo.size(), 3u);
    // These names are in the same order as the values in esperado, since each leave is compared as
    // an array built from them.
    const char* chaves[] = {"ehRecorrente", "historicoItem_afastamentoId", "historicoItem_codigoSituacao",
                            "historicoItem_codigoDescricaoSituacao", "historicoItem_AtestadoDataInicial",
                            "historicoItem_AtestadoQtdDias", "historicoItem_AtestadoDataFinal"};
    // A leave without an earlier one has "0" and six nulls. History values are all text, numbers
    // included, and their dates are day/month/year, whereas the leave's own dates are
    // year-month-day.
    const json esperado[] = {json::parse(R"(["0",null,null,null,null,null,null])"),
                             json::parse(R"(["1","700","12","Doença","10/03/2024","5","14/03/2024"])"),
                             json::parse(R"(["0",null,null,null,null,null,null])")};
    for (int i = 0; i < 3; ++i) {
        // The start date labels a failure with the leave it belongs to. The array is in date
        // order, so index 1 is the leave of 02/05.
        SCOPED_TRACE(corpo[i]["lancamentoDataInicial"].dump());
        json r = json::array();
        for (const char* c : chaves) r.push_back(corpo[i][c]);
        EXPECT_EQ(r, esperado[i]);
    }
}

TEST_F(KalvoFilaTest, ARowAnotherProcessIsSendingIsNeitherPostedAgainNorPassed) {
    {
        // Nothing is sent in this block, so both rows are pending when the other connection takes
        // the first.
        TComponent dono;
        TClassKalvoSocial_Afastamento up(&dono);
        up.SetEnvioImediato(false);
        up.GetUploadMotivo()->SetEnvioImediato(false);
        up.FFiltroSQL = "sit.BDCODEMP = 1 and sit.BDCODSIT = 12";
        up.GravaTabelaKalvoSocial();
    }
    TServidorHTTPLocal srv;
    Configura(srv);
    // another sender (an attachment of its own, as another process has) holds the oldest row
    TFBConnection outro(DefaultDataModule().Params());
    // The row lock taken by "with lock" lasts as long as this transaction, so it stays open while
    // the first round runs.
    outro.StartTransaction();
    outro.QueryValue("select BDSTATUS from KRH_KALVO_FILA where BDCODFILA = (select min(BDCODFILA) from "
                     "KRH_KALVO_FILA) with lock");
    // The lowest BDCODFILA is the reason's row. The sender finds it locked and stops there; going
    // on would send the leave ahead of its reason.
    const TResultadoEnvioKalvo r = TFilaKalvoSocial::ReenviaPendentes();
    EXPECT_EQ(r.Enviadas, 0);
    EXPECT_EQ(r.Pendentes, 2);
    EXPECT_TRUE(srv.Recebidas().empty());
    ASSERT_EQ(r.Mensagens.size(), 1u);
    EXPECT_NE(r.Mensagens[0].find("por outro processo"), std::string::npos);
    // it sends the row and ends: this sender passes that row and sends the next one, once
    outro.Execute("update KRH_KALVO_FILA set BDSTATUS = 2, BDTENTATIVAS = 1 where BDCODFILA = (select min(BDCODFILA) "
                  "from KRH_KALVO_FILA)");
    // The commit releases the lock and makes status 2 visible, and the next round then treats the
    // reason as sent.
    outro.Commit();
    EXPECT_EQ(TFilaKalvoSocial::ReenviaPendentes().Enviadas, 1);
    EXPECT_EQ(Caminhos(srv), std::vector<std::string>{"POST " + kAfast});
    // The reason's single attempt was written by the other connection's update. This sender added
    // none, neither for the round that met the lock nor for the one that passed the row.
    EXPECT_EQ(Fila(), (std::vector<std::string>{"12/2/1/MSIT.321.12", "54/2/1/SIT.1.5.12.15032024"}));
}
