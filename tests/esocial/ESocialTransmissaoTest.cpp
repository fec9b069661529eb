// The eSocial batch services spoken to for real: a local HTTPS server with its own CA that
// requires a client certificate records what arrives (path, SOAP action, body) and answers
// replies that the published reply schemas accept. The envelopes byte for byte, the batch and
// its events against their schemas (xmllint, outside the system), the bound replies, both request
// paths, the refusals, the reply without its closing tag, the reply that declares a DTD, and the
// endpoint of each environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ESocialXmlFixture.h"
#include "esocial/uClasseTransmissaoeSocial.h"
#include "esocial/uESocialXml.h"
#include "esocial/uXMLBindingESocial.h"
#include "framework/uLeituraXML.h"
#include "framework/uObjectDAO.h"
#include "support/ServidorHTTPLocal.h"
#include "support/TestDatabase.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::teste;

namespace {

namespace fs = std::filesystem;

// The sending test expects the received body to equal this text, the serialised batch and
// kEnvelopeFim joined with nothing between them. A changed prefix, blank or attribute order in the
// client's envelope therefore fails the comparison, even where the XML would mean the same.
const std::string kEnvelopeInicio =
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:v1=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\"><soapenv:Body>"
    "<v1:EnviarLoteEventos><v1:loteEventos>";
const std::string kEnvelopeFim = "</v1:loteEventos></v1:EnviarLoteEventos></soapenv:Body></soapenv:Envelope>";

// Each value here is asserted somewhere below, so a change must be carried into those tests. The
// text "Lote Recebido com Sucesso." is also the piece that the DTD test replaces with an entity
// reference, so it has to stay in the reply word for word.
const std::string kRetornoEnvio =
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
    "<retornoEnvioLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
    "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideTransmissor>"
    "<status><cdResposta>201</cdResposta><descResposta>Lote Recebido com Sucesso.</descResposta>"
    "<ocorrencias><ocorrencia><codigo>301</codigo><descricao>Aviso de teste</descricao><tipo>2</tipo>"
    "<localizacao>/eSocial/envioLoteEventos</localizacao></ocorrencia></ocorrencias></status>"
    "<dadosRecepcaoLote><dhRecepcao>2024-03-05T14:07:09.123</dhRecepcao>"
    "<versaoAplicativoRecepcao>1.1.0.0</versaoAplicativoRecepcao>"
    "<protocoloEnvio>1.2.202403.0000000000000000123</protocoloEnvio></dadosRecepcaoLote>"
    "</retornoEnvioLoteEventos></eSocial>";

// The retornoEvento element has a namespace of its own, so the consultation test can show that an
// event's return comes back as XML text whatever vocabulary it uses. The description "Lote
// processado com sucesso." is replaced by an entity reference in the DTD test.
const std::string kRetornoConsulta =
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_1_0\">"
    "<retornoProcessamentoLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
    "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideTransmissor>"
    "<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso.</descResposta></status>"
    "<dadosRecepcaoLote><dhRecepcao>2024-03-05T14:07:09.123</dhRecepcao>"
    "<versaoAplicativoRecepcao>1.1.0.0</versaoAplicativoRecepcao>"
    "<protocoloEnvio>1.2.202403.0000000000000000123</protocoloEnvio></dadosRecepcaoLote>"
    "<dadosProcessamentoLote><versaoAplicativoProcessamentoLote>2.4.1</versaoAplicativoProcessamentoLote>"
    "</dadosProcessamentoLote><retornoEventos><evento Id=\"ID1123456780000002024030514070900001\">"
    "<retornoEvento xmlns=\"urn:teste\"><recibo>1.1.0000000000000000001</recibo></retornoEvento></evento>"
    "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";

// With prFecha false just the closing tag of EnviarLoteEventosResult is left out, while the outer
// elements are still closed. The envelope is then not well formed, which is the input of the "no
// closing tag" case.
std::string SoapEnvio(const std::string& prESocial, bool prFecha = true) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><EnviarLoteEventosResponse "
           "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\"><EnviarLoteEventosResult>" +
           prESocial + (prFecha ? "</EnviarLoteEventosResult>" : "") + "</EnviarLoteEventosResponse></s:Body></s:Envelope>";
}

std::string SoapConsulta(const std::string& prESocial) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ConsultarLoteEventosResponse "
           "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/"
           "v1_1_0\"><ConsultarLoteEventosResult>" +
           prESocial + "</ConsultarLoteEventosResult></ConsultarLoteEventosResponse></s:Body></s:Envelope>";
}

// An empty prXsd asks for the schema folder itself. The tests take an empty result as the sign
// that the schemas are not installed, and skip.
std::string Comunicacao(const std::string& prXsd) {
    return CaminhoValidador("esocial/comunicacao_v1_1_0/" + prXsd);
}

// Certificates and the work folder are made once for the suite, the server once or more for each
// test. The client under test is steered through environment variables, so SetUp has to run before
// anything is built or sent, and TearDown removes the variables that would redirect later suites
// to a server that is gone.
class ESocialTransmissao : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Cert = std::make_unique<TCertificadosTeste>();
        // The process id keeps two runs on the same machine from writing over each other's doc.xml
        // and marker file.
        Pasta = (fs::temp_directory_path() / ("ondrel-esocial-soap-" + std::to_string(::getpid()))).string();
        fs::create_directories(Pasta);
    }
    static void TearDownTestSuite() {
        Cert.reset();
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, so a leftover file
        // cannot keep the base class's teardown from running.
        fs::remove_all(Pasta, ec);
        DbTest::TearDownTestSuite();
    }
    // Besides the call by the framework, the refusals test calls this directly before each
    // exchange, to put back the variables that the previous case changed. It must therefore stay
    // repeatable within one test. After a skip Srv is still null, which TearDown's reset accepts.
    void SetUp() override {
        if (!Cert->Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        if (ESocialXmlPastaXSD().empty() || Comunicacao("").empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
        NovoServidor();
        ::setenv("ONDREL_ESOCIAL_CERTIFICADO", Cert->ClienteP12.c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_SENHA_CERTIFICADO", Cert->Senha.c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_CA", Cert->CA.c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", ESocialXmlPastaXSD().c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_MARCADOR_HOMOLOGACAO", (Pasta + "/Ambiente7.qev").c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_TIMEOUT_MS", "10000", 1);
    }
    // A fresh server (no requests recorded) as the restricted-production host.
    void NovoServidor() {
        // The new server is constructed before the assignment destroys the old one, so the address
        // changes and the host variable must be set again right after. A client that resolved its
        // host before this call would still point to the old server.
        Srv = std::make_unique<TServidorHTTPLocal>(TConfigTLSServidor{Cert->Servidor, Cert->ServidorChave, Cert->CA});
        ::setenv("ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA", Srv->URL("").c_str(), 1);
    }
    void TearDown() override {
        Srv.reset();
        for (const char* v : {"ONDREL_ESOCIAL_CA", "ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA", "ONDREL_ESOCIAL_MARCADOR_HOMOLOGACAO",
                              "ONDREL_ESOCIAL_TIMEOUT_MS"})
            ::unsetenv(v);
        // Two tests register the web transmitter for the event classes. Passing null here keeps
        // that registration from carrying over into the next test.
        RegistraTransmissorESocial(nullptr);
    }
    // A signed admission batch, as the event class builds it.
    static std::unique_ptr<TESocialS2200> Lote() {
        // The order matters: the fields and the employer's number must be in place before
        // GeraArquivo builds the XML, and validation works on what was built. The certificate
        // variables from SetUp must already be set, since the batch is signed. The caller owns the
        // event, and the XML nodes taken from it last no longer than it does.
        auto e = std::make_unique<TESocialS2200>();
        ESocialXmlPreenche(*e);
        e->FCnpjCpfEmp = kESocialXmlCnpj;
        e->GeraArquivo();
        e->ValidarTodosOsRegistros();
        return e;
    }
    // Returns the exit status of xmllint, where 0 means that the text is well formed and valid.
    // Each call overwrites the same doc.xml, so calls must not overlap. The --nonet option makes
    // the check depend on the schemas on disk alone, since imports are not fetched from the
    // network.
    static int Xmllint(const std::string& prTexto, const std::string& prXsd) {
        const std::string arq = Pasta + "/doc.xml";
        ESocialXmlGrava(arq, prTexto);
        return ESocialXmlRoda("xmllint --noout --nonet --schema '" + prXsd + "' '" + arq + "'");
    }
    static inline std::unique_ptr<TCertificadosTeste> Cert;
    static inline std::string Pasta;
    // The framework creates a new fixture object for each test, so the server and its recorded
    // requests are not shared, unlike the two static members above.
    std::unique_ptr<TServidorHTTPLocal> Srv;
};

// The other tests draw conclusions from these two replies. Should one of them stop matching its
// schema, this test tells a faulty fixture apart from a faulty binding.
TEST_F(ESocialTransmissao, TheCannedRepliesPassTheReplySchemas) {
    EXPECT_EQ(Xmllint(kRetornoEnvio, Comunicacao("RetornoEnvioLoteEventos-v1_1_0.xsd")), 0);
    EXPECT_EQ(Xmllint(kRetornoConsulta, Comunicacao("RetornoProcessamentoLote-v1_1_0.xsd")), 0);
}

TEST_F(ESocialTransmissao, SendsTheBatchInItsEnvelopeAndBindsTheReplyOnBothPaths) {
    auto evt = Lote();
    ASSERT_FALSE(evt->FXMLESocial->GetOwnerDocument()->Vazio());
    _xmlNode* raiz = esocial_xml::RaizXML(evt->FXMLESocial->GetOwnerDocument()->Doc());
    // Serialised once, before any exchange, so that both passes are compared with the same bytes
    // and a send that altered the tree would show in the second pass.
    const std::string lote = esocial_xml::TextoNodo(raiz);
    for (bool novo : {false, true}) {
        SCOPED_TRACE(novo ? "newer path" : "classic path");
        Srv->Roteiro({{200, SoapEnvio(kRetornoEnvio), "text/xml; charset=utf-8"}});
        TClasseTransmissaoeSocial t;
        t.SetTipoAmbiente(taProducaoRestrita);
        t.SetNovoCadastro(novo);
        auto r = t.EnviarLoteeSocial(raiz);
        // The service object must not outlive the call. The same check stands after failed
        // exchanges in the refusals test, so release has to happen on the exception path too.
        EXPECT_EQ(t.WS(), nullptr);
        ASSERT_NE(r, nullptr);
        auto ret = r->GetRetornoEnvioLoteEventos();
        EXPECT_EQ(ret->GetIdeEmpregador()->GetTpInsc(), 1);
        EXPECT_EQ(ret->GetIdeEmpregador()->GetNrInsc(), "12345678");
        EXPECT_EQ(ret->GetIdeTransmissor()->GetNrInsc(), "12345678000195");
        EXPECT_EQ(ret->GetStatus()->GetCdResposta(), 201);
        EXPECT_EQ(ret->GetStatus()->GetDescResposta(), "Lote Recebido com Sucesso.");
        auto oc = ret->GetStatus()->GetOcorrencias();
        ASSERT_EQ(oc->Count(), 1);
        EXPECT_EQ(oc->GetOcorrencia(0)->GetCodigo(), 301);
        EXPECT_EQ(oc->GetOcorrencia(0)->GetTipo(), 2);
        EXPECT_EQ(oc->GetOcorrencia(0)->GetLocalizacao(), "/eSocial/envioLoteEventos");
        EXPECT_EQ(ret->GetDadosRecepcaoLote()->GetDhRecepcao(), "2024-03-05T14:07:09.123");
        EXPECT_EQ(ret->GetDadosRecepcaoLote()->GetVersaoAplicativoRecepcao(), "1.1.0.0");
        EXPECT_EQ(ret->GetDadosRecepcaoLote()->GetProtocoloEnvio(), "1.2.202403.0000000000000000123");

        auto rec = Srv->Recebidas();
        // Exactly one request may arrive: a retry or a preliminary request from either path would
        // make the count 2 and fail here.
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(rec[0].Metodo, "POST");
        EXPECT_EQ(rec[0].Caminho, "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc");
        // The quotation marks are part of the SOAPAction value in SOAP 1.1, so they belong to the
        // expected text. The header is looked up by its name in lower case.
        EXPECT_EQ(rec[0].Cabecalhos["soapaction"],
                  "\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/"
                  "EnviarLoteEventos\"");
        // Shows that the client presented its certificate during the TLS handshake; a correct body
        // alone would not prove it.
        EXPECT_FALSE(rec[0].CertificadoCliente.empty());
        EXPECT_EQ(rec[0].Corpo, kEnvelopeInicio + lote + kEnvelopeFim);
        // Starts the next pass with an empty request list, otherwise the count of 1 above would be
        // 2 in the second pass.
        NovoServidor();
    }
    // The batch received passes the send schema, and each of its events its own schema.
    ASSERT_EQ(Xmllint(lote, Comunicacao("EnvioLoteEventos-v1_1_0.xsd")), 0) << lote.substr(0, 400);
    // Counts the event documents that the nested loops reach. Without the final check for 1, a
    // renamed element would leave the loops empty and the test would pass having validated
    // nothing.
    int eventos = 0;
    auto d = esocial_xml::DocumentoXML(esocial_xml::LeDocumento(lote));
    ASSERT_NE(d, nullptr);
    // The path is eSocial, envioLoteEventos, eventos, evento, and inside each evento a second
    // eSocial, which is the event's own document. The batch check above uses the send schema,
    // while this inner document is validated alone against evtAdmissao.xsd.
    for (auto* envio : esocial_xml::ElementosFilhos(esocial_xml::RaizXML(d.get()), "envioLoteEventos"))
        for (auto* lista : esocial_xml::ElementosFilhos(envio, "eventos"))
            for (auto* ev : esocial_xml::ElementosFilhos(lista, "evento")) {
                EXPECT_FALSE(esocial_xml::AtributoXML(ev, "Id").empty());
                for (auto* es : esocial_xml::ElementosFilhos(ev)) {
                    ++eventos;
                    EXPECT_EQ(esocial_xml::NomeElemento(es), "eSocial");
                    EXPECT_EQ(Xmllint(esocial_xml::TextoNodo(es), ESocialXmlPastaXSD() + "/evtAdmissao.xsd"), 0);
                }
            }
    EXPECT_EQ(eventos, 1);
}

TEST_F(ESocialTransmissao, ConsultsTheProcessingOfABatchOnBothPaths) {
    auto pedido = esocial_xml::LeRespostaXML(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0\">"
        "<consultaLoteEventos><protocoloEnvio>1.2.202403.0000000000000000123</protocoloEnvio></consultaLoteEventos>"
        "</eSocial>");
    ASSERT_NE(pedido, nullptr);
    // The node points into the tree owned by pedido, so pedido must live until the last pass has
    // sent it and compared its text.
    _xmlNode* raiz = esocial_xml::RaizXML(pedido.get());
    for (bool novo : {false, true}) {
        SCOPED_TRACE(novo ? "newer path" : "classic path");
        // A fresh server at the start of each pass, so that the request count below concerns this
        // pass alone.
        NovoServidor();
        Srv->Roteiro({{200, SoapConsulta(kRetornoConsulta), "text/xml; charset=utf-8"}});
        TClasseTransmissaoeSocial t;
        t.SetTipoAmbiente(taProducaoRestrita);
        t.SetNovoCadastro(novo);
        auto r = t.ConsultaLoteeSocial(raiz);
        EXPECT_EQ(t.WS(), nullptr);
        ASSERT_NE(r, nullptr);
        auto ret = r->GetRetornoProcessamentoLoteEventos();
        EXPECT_EQ(ret->GetStatus()->GetCdResposta(), 201);
        EXPECT_EQ(ret->GetVersaoAplicativoProcessamentoLote(), "2.4.1");
        ASSERT_EQ(ret->GetRetornoEventos()->Count(), 1);
        EXPECT_EQ(ret->GetRetornoEventos()->GetEvento(0)->GetId(), "ID1123456780000002024030514070900001");
        // The event's return is handed over as XML text and not bound field by field, so the test
        // looks for the receipt element inside the string.
        EXPECT_NE(ret->GetRetornoEventos()->GetEvento(0)->GetXMLRetorno().find("<recibo>1.1.0000000000000000001</recibo>"),
                  std::string::npos);
        auto rec = Srv->Recebidas();
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(rec[0].Caminho, "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc");
        EXPECT_EQ(rec[0].Cabecalhos["soapaction"],
                  "\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/"
                  "v1_1_0/ServicoConsultarLoteEventos/ConsultarLoteEventos\"");
        // Unlike the sending envelope, the request sits directly inside the operation element,
        // with no wrapper such as v1:loteEventos, and the v1 prefix is bound to the consultation
        // namespace.
        EXPECT_EQ(rec[0].Corpo,
                  "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:v1=\"http://"
                  "www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0\">"
                  "<soapenv:Body><v1:ConsultarLoteEventos>" +
                      esocial_xml::TextoNodo(raiz) + "</v1:ConsultarLoteEventos></soapenv:Body></soapenv:Envelope>");
    }
}

TEST_F(ESocialTransmissao, RefusalsFaultsAndRepliesWithoutTheirClosingTag) {
    auto evt = Lote();
    _xmlNode* raiz = esocial_xml::RaizXML(evt->FXMLESocial->GetOwnerDocument()->Doc());
    // Prepara changes the environment for one case. Levanta tells whether the send must throw
    // ETransmissaoWeb; if so, Trecho is a fragment that its message must contain, and otherwise
    // the send must return null and Trecho is not read.
    struct Caso {
        const char* Nome;
        std::function<void()> Prepara;
        TRespostaRoteiro Resposta;
        bool Levanta;
        std::string Trecho;
    };
    const std::string semCA = Cert->Cliente;   // a file that does not hold the server's CA
    const Caso casos[] = {
        {"no client certificate", [] { ::setenv("ONDREL_ESOCIAL_CERTIFICADO", "", 1); }, {200, SoapEnvio(kRetornoEnvio)}, true,
         "Falha na comunicação"},
        {"untrusted server", [&] { ::setenv("ONDREL_ESOCIAL_CA", semCA.c_str(), 1); }, {200, SoapEnvio(kRetornoEnvio)}, true,
         "Falha na comunicação"},
        {"SOAP fault", [] {}, {500, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                                    "<faultcode>s:Client</faultcode><faultstring>Lote inválido</faultstring></s:Fault>"
                                    "</s:Body></s:Envelope>"},
         true, "HTTP 500: Lote inválido"},
        {"no closing tag", [] {}, {200, SoapEnvio(kRetornoEnvio, false)}, false, ""},
    };
    for (const Caso& c : casos) {
        for (bool novo : {false, true}) {
            SCOPED_TRACE(std::string(c.Nome) + (novo ? " / newer path" : " / classic path"));
            // Four cases on two paths give eight exchanges, each starting from the full set of
            // variables and a new server. Without this call the empty certificate of the first
            // case would still be in force in the next ones and hide what they test.
            SetUp();
            // Has to follow SetUp, which would overwrite the variable that the case changes, and
            // precede the send, which depends on it.
            c.Prepara();
            Srv->Roteiro({c.Resposta});
            TClasseTransmissaoeSocial t;
            t.SetTipoAmbiente(taProducaoRestrita);
            t.SetNovoCadastro(novo);
            if (c.Levanta) {
                try {
                    t.EnviarLoteeSocial(raiz);
                    ADD_FAILURE() << "no exception";
                } catch (const ETransmissaoWeb& e) {
                    EXPECT_NE(e.Message.find(c.Trecho), std::string::npos) << e.Message;
                    // The certificate's password must not leak into an error message, which may
                    // end up on a screen or in a log.
                    EXPECT_EQ(e.Message.find(Cert->Senha), std::string::npos);
                }
            } else {
                // An HTTP 200 whose envelope cannot be used ends in a null reply and not in an
                // exception, so callers of EnviarLoteeSocial have to test the result before
                // reading it.
                EXPECT_EQ(t.EnviarLoteeSocial(raiz), nullptr);
            }
            EXPECT_EQ(t.WS(), nullptr);
        }
    }
}

TEST_F(ESocialTransmissao, EndpointOfEachEnvironmentWithAndWithoutTheMarker) {
    ::setenv("ONDREL_ESOCIAL_HOST_ENVIO", "envio.exemplo", 1);
    ::setenv("ONDREL_ESOCIAL_HOST_CONSULTA", "consulta.exemplo", 1);
    ::setenv("ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA", "restrita.exemplo", 1);
    ::setenv("ONDREL_ESOCIAL_HOST_HOMOLOGACAO", "homologacao.exemplo", 1);
    // The same path that SetUp put in ONDREL_ESOCIAL_MARCADOR_HOMOLOGACAO; with another name the
    // client would not see the file that the cases create and remove.
    const std::string marcador = Pasta + "/Ambiente7.qev";
    struct Caso {
        TTipoAmbiente Ambiente;
        bool Marcador;
        std::string Envio, Consulta;
    };
    // The marker changes the outcome for taProducaoRestrita alone, which moves to the homologation
    // host; production keeps its addresses and taNenhum has none. Note that the homologation
    // consultation path ends in lower case, "wsconsultarloteeventos.svc", unlike the other hosts.
    const Caso casos[] = {
        {taProducao, false, "https://envio.exemplo/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc",
         "https://consulta.exemplo/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc"},
        {taProducao, true, "https://envio.exemplo/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc",
         "https://consulta.exemplo/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc"},
        {taProducaoRestrita, false, "https://restrita.exemplo/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc",
         "https://restrita.exemplo/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc"},
        {taProducaoRestrita, true,
         "https://homologacao.exemplo/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc",
         "https://homologacao.exemplo/servicos/empregador/consultarloteeventos/wsconsultarloteeventos.svc"},
        {taNenhum, false, "", ""},
        {taNenhum, true, "", ""},
    };
    // One object goes through all the cases, so an address kept from an earlier environment or
    // marker state would show up as a mismatch in the next case.
    TClasseTransmissaoeSocial t;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(int(c.Ambiente)) + (c.Marcador ? " with marker" : ""));
        std::error_code ec;
        // The marker is written empty, so its existence decides and not its content. It is put in
        // place before the environment is set, so the result holds whether the file is looked up
        // there or when the address is asked for.
        if (c.Marcador)
            ESocialXmlGrava(marcador, "");
        else
            fs::remove(marcador, ec);
        t.SetTipoAmbiente(c.Ambiente);
        EXPECT_EQ(t.GetUrlServicoEnvio(), c.Envio);
        EXPECT_EQ(t.GetUrlServicoConsulta(), c.Consulta);
    }
    std::error_code ec;
    fs::remove(marcador, ec);
    // No endpoint: nothing is sent.
    t.SetTipoAmbiente(taNenhum);
    auto d = esocial_xml::LeRespostaXML("<a/>");
    // With an empty address the send must raise the transmission error itself instead of trying a
    // connection or returning null as it does for a damaged reply.
    EXPECT_THROW(t.EnviarLoteeSocial(esocial_xml::RaizXML(d.get())), ETransmissaoWeb);
    // TearDown does not cover these three variables, so they are removed here.
    for (const char* v : {"ONDREL_ESOCIAL_HOST_ENVIO", "ONDREL_ESOCIAL_HOST_CONSULTA", "ONDREL_ESOCIAL_HOST_HOMOLOGACAO"})
        ::unsetenv(v);
}

TEST_F(ESocialTransmissao, TheEventClassesSendThroughTheService) {
    RegistraTransmissaoESocialWeb();
    ::setenv("ONDREL_ESOCIAL_TPAMB", "2", 1);
    Srv->Roteiro({{200, SoapEnvio(kRetornoEnvio), "text/xml; charset=utf-8"}});
    auto evt = Lote();
    // Starts at the opposite of the expected result, so that the check proves that EnviaArquivo
    // wrote it.
    TRetornoEnvioESocial r = reErro;
    std::string msg;
    evt->EnviaArquivo(meEnviarParaInternet, r, msg);
    EXPECT_EQ(r, reSucesso);
    // The message is put together from the bound reply, one line each: the status code and text,
    // the occurrence 301 in the same form, then the protocol.
    EXPECT_EQ(msg, "201 - Lote Recebido com Sucesso.\n301 - Aviso de teste\nProtocolo: 1.2.202403.0000000000000000123");
    EXPECT_EQ(Srv->Recebidas().size(), 1u);
}

TEST_F(ESocialTransmissao, AReplyThatDeclaresADTDIsRefusedAndNothingIsWritten) {
    RegistraTransmissaoESocialWeb();
    ::setenv("ONDREL_ESOCIAL_TPAMB", "2", 1);
    // Uses a new manager for each count, so the second number is read from the database again and
    // not from a result still open.
    auto arquivos = [] {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select count(*) as N from KRH_ESOCIAL_TARQUIVO", 0);
        return q->FN("N").AsInteger();
    };
    const int antes = arquivos();
    auto evt = Lote();
    auto pedido = esocial_xml::LeRespostaXML(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0\">"
        "<consultaLoteEventos><protocoloEnvio>1.2.202403.0000000000000000123</protocoloEnvio></consultaLoteEventos>"
        "</eSocial>");
    // One entity is plain text and the other names a local file. Both must give the same refusal,
    // since the declaration itself is what is rejected, before it matters what the entity would
    // expand to.
    for (const std::string entidade : {"<!ENTITY x \"Lote Recebido com Sucesso.\">", "<!ENTITY x SYSTEM \"file:///etc/passwd\">"}) {
        SCOPED_TRACE(entidade);
        // Takes the text by value, so the shared constants stay as they are. For example
        // "<descResposta>Lote Recebido com Sucesso.</descResposta>" becomes
        // "<descResposta>&x;</descResposta>". If the piece were not found, replace would throw
        // std::out_of_range and the test would fail at once.
        auto comEntidade = [](std::string prTexto, const std::string& prTrecho) {
            return prTexto.replace(prTexto.find(prTrecho), prTrecho.size(), "&x;");
        };
        const std::string envio = comEntidade(kRetornoEnvio, "Lote Recebido com Sucesso.");
        const std::string consulta = comEntidade(kRetornoConsulta, "Lote processado com sucesso.");
        // The DOCTYPE has to name the root element of the document it precedes: eSocial for a bare
        // reply, s:Envelope for a whole SOAP answer.
        auto dtd = [&](const std::string& prRaiz) {
            return "<?xml version=\"1.0\"?><!DOCTYPE " + prRaiz + " [" + entidade + "]>";
        };
        // The reply element read from text and from a file.
        try {
            esocial_xml::LeRespostaXML(dtd("eSocial") + envio);
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, kMensagemXMLComDTD);
        }
        const std::string arq = Pasta + "/retorno-dtd.xml";
        ESocialXmlGrava(arq, dtd("eSocial") + envio);
        try {
            uRetornoEnvioLoteEventosv1_1_0::LoadeSocial(arq);
            ADD_FAILURE() << "read from the file";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, kMensagemXMLComDTD);
        }
        // The whole exchange, the DTD in the SOAP envelope: the event class's send and a consultation.
        NovoServidor();
        Srv->Roteiro({{200, dtd("s:Envelope") + SoapEnvio(envio), "text/xml; charset=utf-8"}});
        // Begins as success, so the error below can come only from the call.
        TRetornoEnvioESocial r = reSucesso;
        std::string msg;
        evt->EnviaArquivo(meEnviarParaInternet, r, msg);
        EXPECT_EQ(r, reErro);
        EXPECT_EQ(msg, kMensagemXMLComDTD);
        // The batch did go out once; what is refused is the reply. The event class turns the
        // exception into a result and a message, whereas the direct consultation below lets it
        // reach the caller.
        EXPECT_EQ(Srv->Recebidas().size(), 1u);
        NovoServidor();
        Srv->Roteiro({{200, dtd("s:Envelope") + SoapConsulta(consulta), "text/xml; charset=utf-8"}});
        TClasseTransmissaoeSocial t;
        t.SetTipoAmbiente(taProducaoRestrita);
        try {
            t.ConsultaLoteeSocial(esocial_xml::RaizXML(pedido.get()));
            ADD_FAILURE() << "consultation read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, kMensagemXMLComDTD);
        }
    }
    // The first count was taken before the event was built, so the equality covers the building as
    // well as both rounds of refused replies.
    EXPECT_EQ(arquivos(), antes);
}

// Needs neither database nor server, so it stands outside the fixture and checks for the schemas
// itself.
TEST(ESocialRetornoEnvio, ANewReplyKeepsTheSchemaOrderWhateverTheOrderOfTheSetters) {
    if (Comunicacao("").empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    using namespace ondrel::uRetornoEnvioLoteEventosv1_1_0;
    IXMLESocial r = NeweSocial();
    auto ret = r->GetRetornoEnvioLoteEventos();
    // The setters run against the order seen in kRetornoEnvio: protocol before date, description
    // before code, and the employer last although it comes first in the document. The schema fixes
    // a sequence, so the binding has to place each new element itself rather than append it.
    ret->GetDadosRecepcaoLote()->SetProtocoloEnvio("1.2.3");
    ret->GetDadosRecepcaoLote()->SetDhRecepcao("2024-03-05T14:07:09");
    ret->GetDadosRecepcaoLote()->SetVersaoAplicativoRecepcao("1.0");
    ret->GetStatus()->SetDescResposta("ok");
    ret->GetStatus()->SetCdResposta(201);
    auto oc = ret->GetStatus()->GetOcorrencias();
    oc->Add()->SetCodigo(2);
    // Code 2 is appended first and code 1 is then inserted ahead of it, so index 0 must give 1 and
    // index 1 must give 2.
    oc->Insert(0)->SetCodigo(1);
    for (int i = 0; i < 2; ++i) {
        oc->GetOcorrencia(i)->SetTipo(255);
        oc->GetOcorrencia(i)->SetDescricao("d");
    }
    ret->GetIdeEmpregador()->SetNrInsc("12345678");
    ret->GetIdeEmpregador()->SetTpInsc(1);
    EXPECT_EQ(oc->GetOcorrencia(0)->GetCodigo(), 1);
    EXPECT_EQ(oc->GetOcorrencia(1)->GetTipo(), 255);
    const std::string pasta = fs::temp_directory_path().string();
    const std::string arq = pasta + "/ondrel-retorno-" + std::to_string(::getpid()) + ".xml";
    ESocialXmlGrava(arq, r->GetXML());
    // The outside validator judges the order of the elements, which the getters cannot show
    // because they find a child wherever it stands. On failure the XML is printed with the
    // message.
    EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + Comunicacao("RetornoEnvioLoteEventos-v1_1_0.xsd") +
                             "' '" + arq + "'"),
              0)
        << r->GetXML();
    // Reading the written file back shows that what the setters produced can also be bound again,
    // not just validated.
    EXPECT_EQ(LoadeSocial(arq)->GetRetornoEnvioLoteEventos()->GetStatus()->GetCdResposta(), 201);
    std::error_code ec;
    fs::remove(arq, ec);
}

}  // namespace
