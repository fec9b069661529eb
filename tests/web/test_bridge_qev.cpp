// The bridge service client against a local HTTP server: where the request goes (default host,
// proxy), the request's members, the packed lists, the transport's and the service's messages,
// and the answers that are no list or no boolean.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/Classes.h"
#include "framework/uBase64ZipUtils.h"
#include "framework/uExcecaoInformativa_QEV.h"
#include "framework/uJSONHelper_QEV.h"
#include "support/ServidorHTTPLocal.h"
#include "web/uClientBridgeQEV.h"

using namespace ondrel;
using namespace ondrel::teste;
using json = nlohmann::json;

namespace {

// Drives the static TClientMetodosBridge calls against a local HTTP server and checks both sides:
// the request the server recorded and the value or message the caller gets. A test scripts the
// answer, makes its calls and then reads Recebidas, whose entries follow the order of the calls.
// The client's configuration and its two hooks are global, so SetUp points the configuration at
// the local server and clears the hooks, and TearDown resets both. The hook functions answer from
// the globals here, which lets a test change host or proxy between two calls.
std::string gBridgeHost;
TProxyInfo gBridgeProxy;
void BridgeTesteIP(std::string& prHost) { prHost = gBridgeHost; }
void BridgeTesteProxy(TProxyInfo& prInfo) { prInfo = gBridgeProxy; }

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The port is known only once FServidor exists, so the configuration is built for each
        // test. The 2000 ms limits stay below the 3000 ms delay used in the time-out test.
        TConfigBridgeQEV c;
        c.HostPadrao = "127.0.0.1";
        c.Porta = FServidor.Porta();
        c.TimeoutConexaoMs = 2000;
        c.TimeoutTotalMs = 2000;
        SetConfigBridgeQEV(c);
        TClientMetodosBridge::OnGetIP = nullptr;
        TClientMetodosBridge::OnGetProxyInfo = nullptr;
        gBridgeHost.clear();
        gBridgeProxy = TProxyInfo{};
    }
    void TearDown() override {
        SetConfigBridgeQEV({});
        TClientMetodosBridge::OnGetIP = nullptr;
        TClientMetodosBridge::OnGetProxyInfo = nullptr;
    }
    // One scripted answer serves all the calls made after it, so a test can set it once and call
    // several times.
    void Responde(const std::string& prCorpo, int prStatus = 200) {
        TRespostaRoteiro r;
        r.Status = prStatus;
        r.Corpo = prCorpo;
        r.ContentType = "application/json";
        FServidor.Roteiro({r});
    }
    // The message the caller gets from a call.
    template <class F>
    static std::string Mensagem(F prChamada) {
        // Only the informative exception is turned into text; another type escapes and fails the
        // test. The text "(nenhuma)" means that nothing was thrown.
        try {
            prChamada();
        } catch (const EExceptionTratadaInformativa_QEV& e) {
            return e.Message;
        }
        return "(nenhuma)";
    }
    TServidorHTTPLocal FServidor;
};

TEST_F(BridgeTest, RequestGoesToTheDefaultHostWhenTheHostIsBlankAndCarriesTheMethodFirst) {
    const std::string lista = R"([{"arquivo":"a.png"},{"arquivo":"b.png"}])";
    Responde(json{{"retorno", TBase64ZipUtils::stringParaBase64Zipada(lista)}}.dump());
    for (bool comCallback : {false, true}) {
        SCOPED_TRACE(comCallback);
        // The first pass has no hook and the second a hook that answers three spaces; both must
        // fall back to HostPadrao, 127.0.0.1.
        TClientMetodosBridge::OnGetIP = comCallback ? BridgeTesteIP : nullptr;
        gBridgeHost = "   ";
        EXPECT_EQ(json::parse(TClientMetodosBridge::DirList("imagens/fundo")), json::parse(lista));
    }
    const auto rec = FServidor.Recebidas();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].Metodo, "POST");
    EXPECT_EQ(rec[0].Caminho, "/metodosBridge");
    // Compared as raw text, because parsing would hide the order of the members and metodo has to
    // come first.
    EXPECT_EQ(rec[0].Corpo, R"({"metodo":"DirList","ADIR":"imagens/fundo"})");
}

TEST_F(BridgeTest, ProxyIsUsedOnlyWithAHostAndAPort) {
    Responde(json{{"retorno", true}}.dump());
    TClientMetodosBridge::OnGetProxyInfo = BridgeTesteProxy;
    // port 0: no proxy, the request goes straight to the service
    gBridgeProxy = TProxyInfo{"127.0.0.1", 0, "usuario", "senha-do-proxy"};
    TClientMetodosBridge::ExcluirArquivo("x.txt");
    // a proxy with a port: the request goes through it (here the local server acts as the proxy)
    gBridgeProxy.FProxyPorta = FServidor.Porta();
    TClientMetodosBridge::ExcluirArquivo("x.txt");
    const auto rec = FServidor.Recebidas();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].Caminho, "/metodosBridge");
    EXPECT_EQ(rec[0].Cabecalhos.count("proxy-authorization"), 0u);
    // A request through a proxy carries the full URL in its request line, where a direct one
    // carries just the path; that tells the two routes apart on the same server.
    EXPECT_EQ(rec[1].Caminho, "http://127.0.0.1:" + std::to_string(FServidor.Porta()) + "/metodosBridge");
    EXPECT_EQ(rec[1].Cabecalhos.count("proxy-authorization"), 1u);
}

TEST_F(BridgeTest, ServiceAndTransportErrorsReachTheCallerWithTheirTexts) {
    Responde(R"({"erroMsg":"x"})");
    EXPECT_EQ(Mensagem([] { TClientMetodosBridge::getFAQList(); }),
              "Erro ao buscar os dados do BridgeQEV. Erro :Exception - x");
    // With neither retorno nor erroMsg in the answer, the message quotes the body as received.
    Responde(R"({"outro":1})");
    EXPECT_EQ(Mensagem([] { TClientMetodosBridge::ExcluirDiretorio("d"); }),
              "Erro ao buscar os dados do BridgeQEV. Retorno original: {\"outro\":1}");
    Responde("falha", 500);
    EXPECT_EQ(Mensagem([] { TClientMetodosBridge::TVQEVList(); }),
              "Erro ao buscar os dados do BridgeQEV. Erro :EBridgeHTTP - HTTP 500");
    // a service that takes longer than the time-out does not hold the caller
    TRespostaRoteiro lento;
    lento.Corpo = R"({"retorno":true})";
    lento.Atraso = std::chrono::milliseconds(3000);
    FServidor.Roteiro({lento});
    const std::string m = Mensagem([] { TClientMetodosBridge::ExcluirArquivo("a"); });
    // Just the start is compared, since the rest is the transport's own wording.
    EXPECT_EQ(m.rfind("Erro ao buscar os dados do BridgeQEV. Erro :EBridgeTransporte - ", 0), 0u) << m;
}

TEST_F(BridgeTest, RefusedConnectionGivesTheEmptyListOnlyForCoatsOfArmsAndWallpapers) {
    int porta;
    {
        // This server is opened only to obtain a port and is closed at the end of the block, so
        // the connections made later are refused.
        TServidorHTTPLocal fechado;
        porta = fechado.Porta();
    }
    TConfigBridgeQEV c = GetConfigBridgeQEV();
    c.Porta = porta;
    SetConfigBridgeQEV(c);
    EXPECT_EQ(TClientMetodosBridge::BrasaoList(), "[]");
    EXPECT_EQ(TClientMetodosBridge::WallPaperList(), "[]");
    EXPECT_EQ(Mensagem([] { TClientMetodosBridge::AvisoDirectories(); })
                  .rfind("Erro ao buscar os dados do BridgeQEV. Erro :EBridgeTransporte - ", 0),
              0u);
}

TEST_F(BridgeTest, AnswersThatAreNoListOrNoBoolean) {
    struct Caso {
        std::string Resposta;
        std::string Lista;
        bool Hash;
    };
    // Each answer goes to a list call and to a boolean call. The packed {"a":1} can be unpacked
    // but is an object, so the list is "[]"; a plain true gives "[]" as a list and true as a
    // boolean.
    const std::vector<Caso> casos = {
        {"isto não é JSON", "[]", false},
        {R"(["um objeto não"])", "[]", false},
        {json{{"retorno", "texto"}}.dump(), "[]", false},
        {json{{"retorno", TBase64ZipUtils::stringParaBase64Zipada(R"({"a":1})")}}.dump(), "[]", false},
        {json{{"retorno", true}}.dump(), "[]", true},
        {json{{"retorno", false}}.dump(), "[]", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Resposta);
        Responde(c.Resposta);
        EXPECT_EQ(TClientMetodosBridge::getAvisoList("5.1"), c.Lista);
        EXPECT_EQ(TClientMetodosBridge::checkHashDownloadBase64("a.zip", "abc"), c.Hash);
    }
    Responde("isto não é JSON");
    EXPECT_FALSE(TClientMetodosBridge::DownloadBase64("a.zip").has_value());
    // The text is handed back as it came, still packed; unpacking is left to the caller.
    Responde(json{{"retorno", "eJwrSS0u0U1KLE5NAQAXJgRe"}}.dump());
    EXPECT_EQ(TClientMetodosBridge::DownloadBase64("a.zip").value(), "eJwrSS0u0U1KLE5NAQAXJgRe");
}

TEST_F(BridgeTest, TextsReachTheServiceIntactAndUploadsArePacked) {
    Responde(json{{"retorno", true}}.dump());
    // The value is C:\pasta\o "arquivo".txt, whose backslashes and quotes would break the JSON if
    // sent unescaped.
    const std::string nome = "C:\\pasta\\o \"arquivo\".txt";
    TClientMetodosBridge::checkHashDownloadBase64(nome, "h1");
    TMemoryStream conteudo("conteúdo do arquivo");
    TClientMetodosBridge::upload("dir\\sub", conteudo, "2.0", TDateTime(45000.5), nome, "ana", true);
    TClientMetodosBridge::UploadTVQEV(R"([{"id":1}])");
    const auto rec = FServidor.Recebidas();
    ASSERT_EQ(rec.size(), 3u);
    const json hash = json::parse(rec[0].Corpo);
    EXPECT_EQ(hash["metodo"], "checkHashDownloadBase64");
    EXPECT_EQ(hash["Arquivo"], nome);
    EXPECT_EQ(hash["Hash"], "h1");
    const json up = json::parse(rec[1].Corpo);
    EXPECT_EQ(rec[1].Corpo.rfind(R"({"metodo":"upload","dir":"dir\\sub","arquivo":")", 0), 0u) << rec[1].Corpo;
    EXPECT_EQ(TBase64ZipUtils::stringDeBase64Zipada(up["arquivo"]), "conteúdo do arquivo");
    EXPECT_EQ(up["nomearquivo"], nome);
    // The date travels as its day number, 45000.5, where the half is noon.
    EXPECT_EQ(up["data"], 45000.5);
    EXPECT_EQ(up["substituir"], true);
    EXPECT_EQ(TBase64ZipUtils::stringDeBase64Zipada(json::parse(rec[2].Corpo)["JSON"]), R"([{"id":1}])");
    EXPECT_EQ(TJSONHelper_QEV::escapeJSON(nome), "C:\\\\pasta\\\\o \\\"arquivo\\\".txt");
    EXPECT_THROW(TBase64ZipUtils::stringDeBase64Zipada("não é base64!"), EConvertError);
}

}  // namespace
