// The Sólides client against a local HTTPS server with its own CA: paths by kind, the four
// headers, the body without CR LF, deletions at resource + "/" + code, the status judged, the
// platform's message, a dropped connection, and an address that is not HTTPS. Then the JSON
// records built from a row, and the money texts.
#include <gtest/gtest.h>

#include <memory>

#include "exports/partners/uUtil_Solides.h"
#include "exports/partners/uUtil_Solides_ClassesJSON.h"
#include "framework/SysUtils.h"
#include "framework/uIdHTTPSSL_MIRTO.h"
#include "support/Roteiro.h"
#include "support/ServidorHTTPLocal.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::teste;

namespace {

// Checks what the Sólides client sends and how it judges replies, then the text of the records it
// sends. The client tests start a server and a client per test, script the replies, call EnviaJson
// and compare its results with the requests the server recorded. The record tests need no server:
// a select of literals gives one row, DefineRegistroUnico loads it and CriaJSON is compared with
// the expected text. The certificates are created once and shared, and the client tests are
// skipped when they are not ready.
TCertificadosTeste& CertificadosSolides() {
    // Built at the first call and kept until the process ends, so later servers and clients use
    // the same CA.
    static TCertificadosTeste c;
    return c;
}

class SolidesClienteTest : public DbTest {
protected:
    void SetUp() override {
        if (!CertificadosSolides().Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        auto& c = CertificadosSolides();
        Srv = std::make_unique<TServidorHTTPLocal>(TConfigTLSServidor{c.Servidor, c.ServidorChave, ""});
        U.reset(TUtilSolides::CreateMgr(nullptr));
        // The closing slash matters: GetURL joins the resource directly to this text, as in
        // "/api/" + "externos/cargos".
        U->URL = Srv->URL("/api/");
        U->Token = "tok-secreto";
        // The server's certificate comes from the test CA, which the client has to be told about
        // before its first request.
        U->IdHTTP()->Config().ArquivoCA = c.CA;
        U->IdHTTP()->Config().TimeoutConexaoMs = 3000;
    }
    // Declared before the client, so it is destroyed after it: the client is gone before its
    // server stops.
    std::unique_ptr<TServidorHTTPLocal> Srv;
    std::unique_ptr<TUtilSolides> U;
};

}  // namespace

TEST_F(SolidesClienteTest, RequestsByKindWithTheirHeadersAndBody) {
    // One scripted reply answers the three requests below, so the last entry of a script goes on
    // serving once the script runs out.
    Srv->Roteiro({{201, "{\"id\":5}", "application/json"}});
    std::string resp, msg;
    // The CR LF between the two pairs must vanish on the way out. The code "7" is passed too, but
    // a POST leaves it out of the path.
    ASSERT_TRUE(U->EnviaJson(ttrColaboradores, "{\"a\":\"1\",\r\n\"b\":\"2\"}", resp, msg, false, "7"));
    ASSERT_TRUE(U->EnviaJson(ttrOcorrenciasFaltas, "{}", resp, msg, false, "1"));
    // A deletion drops the body it is given and puts the code in the path: "ignorado" is not sent
    // and "42" ends the address.
    ASSERT_TRUE(U->EnviaJson(ttrUnidades, "ignorado", resp, msg, true, "42"));
    const auto r = Srv->Recebidas();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Metodo, "POST");
    EXPECT_EQ(r[0].Caminho, "/api/externos/colaboradores");
    EXPECT_EQ(r[0].Corpo, "{\"a\":\"1\",\"b\":\"2\"}");
    EXPECT_EQ(r[0].Cabecalhos.at("content-type"), "application/json");
    EXPECT_EQ(r[0].Cabecalhos.at("authorization"), "Token token=tok-secreto");
    EXPECT_EQ(r[0].Cabecalhos.at("target-system"), "QEV - Mirto folha/NV");
    EXPECT_EQ(r[0].Cabecalhos.at("accept"), "application/json");
    EXPECT_EQ(r[1].Caminho, "/api/ocorrencias");
    EXPECT_EQ(r[2].Metodo, "DELETE");
    EXPECT_EQ(r[2].Caminho, "/api/externos/unidades/42");
    EXPECT_EQ(r[2].Corpo, "");
    // Exact equality after three calls with the same string shows that resp is replaced by each
    // call, not appended to. It holds the address, the status, the deletion flag and then the
    // reply's body.
    EXPECT_EQ(resp, Srv->URL("/api/externos/unidades/42") + "\r\nStatusCode: 201\r\nExcluir: Sim\r\n{\"id\":5}");
    // The headers go in this order, each once.
    const auto& cab = U->IdHTTP()->Cabecalhos();
    // Stops the test here if a header is missing, since the next check reads four positions by
    // index.
    ASSERT_EQ(cab.size(), 4u);
    EXPECT_EQ(cab[0].first + cab[1].first + cab[2].first + cab[3].first,
              "Content-TypeAuthorizationTarget-SystemAccept");
    struct Caso {
        TTipoRegistro Tipo;
        const char* Caminho;
    };
    // Raises use the same resource as absences, and ttrOcorrencias has none, so its address is the
    // bare base URL.
    for (const Caso& c : {Caso{ttrCargos, "externos/cargos"}, Caso{ttrDepartamentos, "externos/departamentos"},
                          Caso{ttrOcorrenciasAumentos, "ocorrencias"}, Caso{ttrOcorrencias, ""}})
        EXPECT_EQ(U->GetURL(c.Tipo), U->URL + c.Caminho);
}

TEST_F(SolidesClienteTest, StatusAndMessageOfTheReply) {
    struct Caso {
        const char* Nome;
        int Status;
        bool Excluir;
        const char* Corpo;
        bool Ok;
        const char* Mensagem;
    };
    // Only 200, 201 and 204 pass for a POST here; a redirect fails like an error. A 404 passes for
    // a deletion, because the record is already absent, but fails for a POST. The message is taken
    // from "messages" when its quoted value follows the colon directly; with a blank between them
    // it stays empty. A reply that has "error" instead gives that value. A reply that passes
    // leaves the message empty.
    const Caso casos[] = {
        {"DELETE 404", 404, true, "{}", true, ""},
        {"POST 404", 404, false, "{\"messages\":\"nao encontrado\"}", false, "nao encontrado"},
        {"200", 200, false, "{\"id\":1}", true, ""},
        {"201", 201, false, "{\"id\":1}", true, ""},
        {"204", 204, false, "", true, ""},
        {"302", 302, false, "", false, ""},
        {"500 with messages", 500, false, "{\"status\":500,\"messages\":\"CPF invalido\",\"x\":1}", false, "CPF invalido"},
        {"500 with a blank after the colon", 500, false, "{\"messages\": \"CPF\"}", false, ""},
        {"a reply without the key", 422, false, "{\"error\":\"Registro duplicado\"}", false, "Registro duplicado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A new script replaces the former one, so each case gets its own status although the
        // server is shared.
        Srv->Roteiro({{c.Status, c.Corpo, "application/json"}});
        std::string resp, msg;
        EXPECT_EQ(U->EnviaJson(ttrCargos, "{}", resp, msg, c.Excluir, "9"), c.Ok);
        EXPECT_EQ(msg, c.Mensagem);
        // Passed or refused, the response text must carry the status and the flag, for example
        // "StatusCode: 404" followed by "Excluir: Sim".
        EXPECT_NE(resp.find("StatusCode: " + std::to_string(c.Status) + "\r\nExcluir: " + (c.Excluir ? "Sim" : "Não")),
                  std::string::npos);
    }
}

TEST_F(SolidesClienteTest, TransportFailuresAndPlainAddressesRaise) {
    // The last field makes the server drop the connection. The status in the script would pass, so
    // the exception can only come from the transport.
    Srv->Roteiro({{200, "", "text/plain", std::chrono::milliseconds(0), true}});
    std::string resp, msg;
    EXPECT_THROW(U->EnviaJson(ttrCargos, "{}", resp, msg, false, ""), EIdHTTPSSL_MIRTO);
    // Counted after the dropped request, so it does not matter whether the server recorded that
    // one.
    const size_t antes = Srv->Recebidas().size();
    // Same host and port, only the scheme changes: a request that did go out would reach the
    // listening server.
    U->URL = "http://127.0.0.1:" + std::to_string(Srv->Porta()) + "/api/";
    try {
        U->EnviaJson(ttrCargos, "{}", resp, msg, false, "");
        FAIL() << "an http address must fail";
    } catch (const Exception& e) {
        // Exception texts can end up in lists and files, so the token must not be in them.
        EXPECT_EQ(std::string(e.what()).find("tok-secreto"), std::string::npos);
    }
    EXPECT_EQ(Srv->Recebidas().size(), antes);
}

namespace {

class SolidesJSONTest : public DbTest {
protected:
    // One row of literal columns, as the export's queries deliver them.
    std::unique_ptr<TSQLMGR> Linha(const std::string& prColunas) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // RDB$DATABASE is Firebird's one-row system table, which turns a list of literals into
        // exactly one row.
        q->CommandText("select " + prColunas + " from RDB$DATABASE", 0);
        return q;
    }
    // Columns common to both cases; the service taker and the contract end are left for the case
    // to append. The null dates, the punctuation in the CPF and the blanks around the account
    // number are there to exercise the formatting.
    static const char* ColunasColaborador() {
        return "5 BDCODCOL, 'Maria' BDNOMCOL, 'm@x.com' BDEMAILCOL, cast(null as date) BDDATANASCCOL, "
               "'F' BDDESCSEXOCOL, 3 BDESTCIVCOL, 11 BDGRAUINSTCOL, '123.456.789-09' BDCPFCOL, 12 BDCODTPCC, "
               "cast(1234.56 as numeric(18,4)) BDSALBASECOL, 101 BDCATEGORIAESOCIAL, date '2020-02-03' BDDATAADMCOL, "
               "' 1234 ' BDCTADEPCOL, ' 5 ' BDDIGCTADEPCOL, 4 BDCORCOL, 47 BDDDDCOL, '3333-0000' BDFONECOL, "
               "cast(null as date) BDDATARESCISAO, 1 BDINCIDNOTURNOCOL, 3 BDCODTFUCA";
    }
};

}  // namespace

TEST_F(SolidesJSONTest, CollaboratorDocument) {
    // Extra is glued to the end of the shared columns and so must begin with a comma. Chaves is
    // the number of pairs expected in the document.
    struct Caso {
        const char* Nome;
        std::string Extra;
        size_t Chaves;
        const char* Departamento;
        const char* Unidade;
        bool Expiracao;
    };
    // Account 12 goes to departamentId when the service taker is 0 and to unityId when it is 12;
    // the other key gets a single blank. The contract end adds a pair only when it has a date,
    // hence 57 pairs and then 58.
    const Caso casos[] = {
        {"own department, no contract end", ", 0 BDCODTOMADOR, cast(null as date) BDDATAFIMPRAZO2COL", 57, "12", " ", false},
        {"service taker, contract end", ", 12 BDCODTOMADOR, date '2024-12-31' BDDATAFIMPRAZO2COL", 58, " ", "12", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto q = Linha(std::string(ColunasColaborador()) + c.Extra);
        TSolidesColaboradores r;
        r.DefineRegistroUnico(q.get());
        const std::string j = r.CriaJSON();
        size_t linhas = 1;
        // Counts separators starting from 1, because the last pair has none after it: 56 CR LF
        // make 57 lines. Moving on by 2 skips the one just found.
        for (size_t p = 0; (p = j.find("\r\n", p)) != std::string::npos; p += 2) ++linhas;
        EXPECT_EQ(linhas, c.Chaves);   // one pair per line
        // An rfind limited to position 0 tests how the text begins. The null birth date stays in
        // the document as a single blank.
        EXPECT_EQ(j.rfind("{\"externo_id\":\"5\",\r\n\"name\":\"Maria\",\r\n\"email\":\"m@x.com\",\r\n\"birthDate\":\" \",", 0), 0u);
        EXPECT_NE(j.find("\"gender\":\"Feminino\""), std::string::npos);
        EXPECT_NE(j.find("\"maritalStatus\":\"Viúvo\""), std::string::npos);
        EXPECT_NE(j.find("\"education\":\"Pós Graduação\""), std::string::npos);
        EXPECT_NE(j.find("\"departamentId\":\"" + std::string(c.Departamento) + "\",\r\n\"positionId\":\"3\",\r\n\"unityId\":\"" + c.Unidade + "\""),
                  std::string::npos);
        EXPECT_EQ(j.find("contractExpirationDate") != std::string::npos, c.Expiracao);
        if (c.Expiracao) { EXPECT_NE(j.find("\"contractExpirationDate\":\"31/12/2024\""), std::string::npos); }
        // The salary has a point between thousands, unlike the raise value further down, which is
        // written as "2500,50".
        EXPECT_NE(j.find("\"salary\":\"1.234,56\""), std::string::npos);
        EXPECT_NE(j.find("\"dateAdmission\":\"03/02/2020\",\r\n\"dateDismissal\":\" \""), std::string::npos);
        EXPECT_NE(j.find("\"idNumber\":\"12345678909\""), std::string::npos);
        // Both account columns are trimmed before the hyphen joins them: ' 1234 ' and ' 5 ' give
        // 1234-5.
        EXPECT_NE(j.find("\"checkingsAccount\":\"1234-5\""), std::string::npos);
        EXPECT_NE(j.find("\"phone\":\"(47) 3333-0000\""), std::string::npos);
        EXPECT_NE(j.find("\"typeContract\":\"CLT\""), std::string::npos);
        EXPECT_NE(j.find("\"workShift\":\"Noturno\""), std::string::npos);
        EXPECT_NE(j.find("\"disabledPerson\":\"false\""), std::string::npos);
        // The closing brace in the text shows that no comma follows the last pair. The salutation
        // is an empty string, not the single blank used for a missing date.
        EXPECT_NE(j.find("\"ethnicity\":\"Parda\",\r\n\"salutation\":\"\"}"), std::string::npos);
    }
}

TEST_F(SolidesJSONTest, PositionUnitDepartmentAndOccurrences) {
    {
        // The row has no column for the salary floor or the activity, yet both keys must appear,
        // with empty values.
        auto q = Linha("7 BDCODTFUC, 'Analista' BDDESCTFUC, '252105' BDCODCBO, 'Administrador' BDDESCCBO");
        TSolidesCargos r;
        r.DefineRegistroUnico(q.get());
        EXPECT_EQ(r.CriaJSON(), "{\"externo_id\":\"7\",\r\n\"nome\":\"Analista\",\r\n\"piso_salarial\":\"\",\r\n"
                                "\"cbo\":\"252105\",\r\n\"descricao\":\"Administrador\",\r\n\"atividade\":\"\"}");
        EXPECT_EQ(r.GetDescricaoRegistroJson(), "7 - Analista");
    }
    // These are SQL literals with their own apostrophes, so tom[1] below is the first character of
    // the name. A name of blanks counts as missing and the account's name, Tomador, takes its
    // place.
    for (const char* tom : {"'Obra Alfa'", "'  '"}) {
        auto q = Linha(std::string("20 BDCODTPCC, 'Tomador' BDNOMCTA, ") + tom + " BDNOMETOM");
        TSolidesUnidades u;
        u.DefineRegistroUnico(q.get());
        EXPECT_EQ(u.CriaJSON(), std::string("{\"externo_id\":\"20\",\r\n\"name\":\"") +
                                    (tom[1] == 'O' ? "Obra Alfa" : "Tomador") + "\"}");
    }
    struct Caso {
        const char* Colunas;
        const char* Json;
    };
    // One class serves absences and raises, and the row's columns tell it which it has. Absence
    // type 2 gives a negative suspension under incident 9, type 0 a neutral justified absence
    // under incident 1, both with value 1. A raise is positive, carries the new salary, and a
    // blank reason becomes "Aumento salarial".
    const Caso casos[] = {
        {"'111.222.333-44' BDCPFCOL, date '2024-03-12' BDDATAFAL, 2 BDTIPOFAL",
         "{\"idNumber\":\"11122233344\",\r\n\"incidentDate\":\"12/03/2024\",\r\n\"classification\":\"Negativo\",\r\n"
         "\"comment\":\"Suspensão\",\r\n\"value\":\"1\",\r\n\"typeIncidentId\":\"9\"}"},
        {"'111.222.333-44' BDCPFCOL, date '2024-03-12' BDDATAFAL, 0 BDTIPOFAL",
         "{\"idNumber\":\"11122233344\",\r\n\"incidentDate\":\"12/03/2024\",\r\n\"classification\":\"Neutro\",\r\n"
         "\"comment\":\"Falta justificada\",\r\n\"value\":\"1\",\r\n\"typeIncidentId\":\"1\"}"},
        {"'111.222.333-44' BDCPFCOL, date '2024-03-01' BDDATAHAUM, '  ' BDDESCMAS, cast(2500.5 as numeric(18,4)) "
         "BDSALBASEHAUM",
         "{\"idNumber\":\"11122233344\",\r\n\"incidentDate\":\"01/03/2024\",\r\n\"classification\":\"Positivo\",\r\n"
         "\"comment\":\"Aumento salarial\",\r\n\"value\":\"2500,50\",\r\n\"typeIncidentId\":\"3\"}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Colunas);
        auto q = Linha(c.Colunas);
        TSolidesOcorrencias o;
        o.DefineRegistroUnico(q.get());
        EXPECT_EQ(o.CriaJSON(), c.Json);
    }
}

TEST(SolidesValor, MoneyTexts) {
    struct Caso {
        double Valor;
        bool Virgula;
        const char* Texto;
    };
    // With the comma the text has two decimals and no thousands separator; without it the same
    // digits run together, so 7.5 becomes 750. The value 1234567.891 is cut back to two decimals,
    // and zero still gives "0,00".
    for (const Caso& c : {Caso{7.5, true, "7,50"}, Caso{7.5, false, "750"}, Caso{1234.5, true, "1234,50"},
                          Caso{1234567.891, true, "1234567,89"}, Caso{0, true, "0,00"}}) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(TUtilSolides::FormataValorSolides(Currency(c.Valor), c.Virgula), c.Texto);
    }
    // Day first, with day and month padded to two digits.
    EXPECT_EQ(TUtilSolides::FormataDataSolides(EncodeDate(2024, 2, 9)), "09/02/2024");
}
