// The HTTP client against a server the test starts: plain and TLS with a client certificate.
#include <gtest/gtest.h>

#include "framework/uHTTPComCertificado.h"
#include "support/ServidorHTTPLocal.h"

using namespace ondrel;
using namespace ondrel::teste;

TEST(HTTPComCertificado, PlainRequestsStatusesAndTransportFailures) {
    TServidorHTTPLocal srv;
    srv.Roteiro({{200, "{\"ok\":true}", "application/json"}, {500, "falhou"}, {400, "recusado"}});
    THTTPComCertificadoBase http;
    THTTPResposta r = http.Post(srv.URL("/api/json_x.php"), "{\"a\":\"ç\"}", {{"Authorization", "Bearer t"}});
    EXPECT_EQ(r.Status, 200);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Corpo, "{\"ok\":true}");
    EXPECT_EQ(r.ContentType, "application/json");
    r = http.Post(srv.URL("/b"), "x");
    EXPECT_EQ(r.Status, 500);
    EXPECT_FALSE(r.Ok());
    EXPECT_FALSE(r.FalhaTransporte());
    EXPECT_EQ(r.Corpo, "falhou");
    r = http.Get(srv.URL("/c?d=1"));
    EXPECT_EQ(r.Status, 400);

    auto rec = srv.Recebidas();
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0].Metodo, "POST");
    EXPECT_EQ(rec[0].Caminho, "/api/json_x.php");
    EXPECT_EQ(rec[0].Corpo, "{\"a\":\"ç\"}");
    EXPECT_EQ(rec[0].Cabecalhos["authorization"], "Bearer t");
    EXPECT_EQ(rec[2].Metodo, "GET");
    EXPECT_EQ(rec[2].Caminho, "/c?d=1");

    // Nobody listening (port 1 is never ours): no HTTP answer, the reason in Erro.
    TConfigHTTPS curto;
    curto.TimeoutConexaoMs = 500;
    curto.TimeoutTotalMs = 300;
    THTTPComCertificadoBase rapido(curto);
    r = rapido.Post("http://127.0.0.1:1/x", "x");
    EXPECT_TRUE(r.FalhaTransporte());
    EXPECT_FALSE(r.Erro.empty());

    // A slow answer beyond the time-out, and an answer beyond the size limit.
    srv.Roteiro({{200, "tarde", "text/plain", std::chrono::milliseconds(1500)}});
    r = rapido.Post(srv.URL("/lento"), "x");
    EXPECT_TRUE(r.FalhaTransporte());
    EXPECT_TRUE(r.Corpo.empty());
    srv.Roteiro({{200, std::string(5000, 'x')}});
    TConfigHTTPS pequeno;
    pequeno.LimiteResposta = 1000;
    r = THTTPComCertificadoBase(pequeno).Get(srv.URL("/grande"));
    EXPECT_TRUE(r.FalhaTransporte());
    EXPECT_NE(r.Erro.find("limite"), std::string::npos);
    EXPECT_TRUE(r.Corpo.empty());
}

TEST(HTTPComCertificado, TlsWithClientCertificate) {
    TCertificadosTeste cert;
    if (!cert.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
    TServidorHTTPLocal srv(TConfigTLSServidor{cert.Servidor, cert.ServidorChave, cert.CA});
    srv.Roteiro({{200, "<ok/>", "text/xml"}});

    struct Caso {
        const char* Nome;
        TConfigHTTPS Config;
        bool Aceito;
    };
    TConfigHTTPS p12{cert.ClienteP12, TTipoCertificadoHTTP::tcP12, "", cert.Senha, cert.CA};
    TConfigHTTPS pem{cert.Cliente, TTipoCertificadoHTTP::tcPEM, cert.ClienteChave, "", cert.CA};
    TConfigHTTPS semCliente;
    semCliente.ArquivoCA = cert.CA;
    TConfigHTTPS servidorNaoConfiavel = p12;
    servidorNaoConfiavel.ArquivoCA = cert.Cliente;   // a file that does not hold the server's CA
    TConfigHTTPS senhaErrada = p12;
    senhaErrada.SenhaCertificado = "senha-errada-123";
    const Caso casos[] = {
        {"PKCS#12 with its password", p12, true},
        {"PEM certificate and key", pem, true},
        {"no client certificate", semCliente, false},
        {"server not trusted", servidorNaoConfiavel, false},
        {"wrong certificate password", senhaErrada, false},
    };
    size_t aceitos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        THTTPResposta r = THTTPComCertificadoBase(c.Config).Post(srv.URL("/servico"), "<lote/>");
        if (c.Aceito) {
            EXPECT_EQ(r.Status, 200) << r.Erro;
            EXPECT_EQ(r.Corpo, "<ok/>");
            ++aceitos;
            auto rec = srv.Recebidas();
            ASSERT_EQ(rec.size(), aceitos);
            EXPECT_NE(rec.back().CertificadoCliente.find("Empregador de Teste"), std::string::npos);
            EXPECT_EQ(rec.back().Corpo, "<lote/>");
        } else {
            EXPECT_TRUE(r.FalhaTransporte());
            EXPECT_FALSE(r.Erro.empty());
            EXPECT_EQ(r.Erro.find(c.Config.SenhaCertificado.empty() ? "\x01" : c.Config.SenhaCertificado),
                      std::string::npos);
        }
    }
    EXPECT_EQ(srv.Recebidas().size(), 2u);
}

// A multipart form: each part's name, file name, type and bytes as the server received them, the
// content type with its boundary, other methods, and a proxy with its credentials.
TEST(HTTPComCertificado, MultipartMethodsAndProxy) {
    TServidorHTTPLocal srv;
    srv.Roteiro({{200, "ok"}});
    THTTPComCertificadoBase http;
    const std::string csv = "\xEF\xBB\xBF" "A;B;\r\n1;2;\r\n";
    THTTPResposta r = http.PostMultipart(
        srv.URL("/upload"),
        {{"layout", "101", "", "multipart/form-data; charset=UTF-8"},
         {"file", csv, "101.csv", "multipart/form-data; charset=UTF-8"}},
        {{"Authorization", "Bearer abc"}});
    ASSERT_EQ(r.Status, 200) << r.Erro;
    auto rec = srv.Recebidas();
    ASSERT_EQ(rec.size(), 1u);
    const std::string tipo = rec[0].Cabecalhos["content-type"];
    ASSERT_EQ(tipo.rfind("multipart/form-data; boundary=", 0), 0u) << tipo;
    const std::string fronteira = "--" + tipo.substr(std::string("multipart/form-data; boundary=").size());
    const std::string esperado =
        fronteira + "\r\nContent-Disposition: form-data; name=\"layout\"\r\nContent-Type: multipart/form-data; "
        "charset=UTF-8\r\n\r\n101\r\n" + fronteira +
        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"101.csv\"\r\nContent-Type: "
        "multipart/form-data; charset=UTF-8\r\n\r\n" + csv + "\r\n" + fronteira + "--\r\n";
    EXPECT_EQ(rec[0].Corpo, esperado);
    EXPECT_EQ(rec[0].Cabecalhos["authorization"], "Bearer abc");

    for (const char* metodo : {"PUT", "DELETE", "PATCH"}) {
        SCOPED_TRACE(metodo);
        r = http.Executa({metodo, srv.URL("/m"), {{"Content-Type", "application/json"}}, "{}"});
        EXPECT_EQ(r.Status, 200);
        EXPECT_EQ(srv.Recebidas().back().Metodo, metodo);
        EXPECT_EQ(srv.Recebidas().back().Corpo, "{}");
    }

    // The local server stands in for the proxy: it receives the absolute address and the
    // credentials; the password is in no error text of a failed request either.
    TServidorHTTPLocal proxy;
    proxy.Roteiro({{200, "via proxy"}});
    TConfigHTTPS cfg;
    cfg.Proxy = {"127.0.0.1", proxy.Porta(), "usuario", "senha-proxy"};
    r = THTTPComCertificadoBase(cfg).Get("http://servico.invalid/x?y=1");
    ASSERT_EQ(r.Status, 200) << r.Erro;
    EXPECT_EQ(r.Corpo, "via proxy");
    ASSERT_EQ(proxy.Recebidas().size(), 1u);
    EXPECT_EQ(proxy.Recebidas()[0].Caminho, "http://servico.invalid/x?y=1");
    EXPECT_EQ(proxy.Recebidas()[0].Cabecalhos["proxy-authorization"], "Basic dXN1YXJpbzpzZW5oYS1wcm94eQ==");
    cfg.Proxy.Porta = 1;
    cfg.TimeoutConexaoMs = 500;
    r = THTTPComCertificadoBase(cfg).Get("http://servico.invalid/x");
    EXPECT_TRUE(r.FalhaTransporte());
    EXPECT_EQ(r.Erro.find("senha-proxy"), std::string::npos);
}
