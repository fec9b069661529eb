// What the lower layers ask of eSocial once a host opened the database: the exclusions of a
// leave's S-2230 and of a termination's later periods (S-3000 for what the government received,
// the pending list for what it never did, a waiting exclusion when it cannot be built), the
// rubric table after a pay item's change, the table events of a cost centre (stored once when two
// connections ask at once, or two saves ask for both kinds in opposite orders), and the
// transmitter, all registered by the opening alone. Every event stored is read back and checked by
// the published schema and xmlsec1, but those of the lock tests, which need no schema.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <latch>
#include <optional>
#include <string>
#include <thread>

#include "esocial/ESocialLoaderFixture.h"
#include "esocial/ESocialXmlFixture.h"
#include "esocial/uESocialExclusao.h"
#include "esocial/uESocialExecutores.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uRegistroIntegracoes.h"
#include "framework/uevtTabRubricaMirto.h"
#include "host/uHost.h"
#include "people/uEventosTabelaESocial.h"
#include "people/uLancamentoServicoTercDBMGR.h"
#include "vacations/uEventosESocialMirto.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::esocialcarga;

namespace {

// A stored event of employee 7 of company 1.
std::string ArquivoExecutores(int prCodigo, int prTipo, int prRef, const char* prChave, const char* prRecibo,
                              int prStatus, int prCol = 7) {
    return "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDREFARQ, BDSTATUS, BDCHAVE, "
           "BDRECIBO) values (" + IntToStr(prCodigo) + ", 1, " + IntToStr(prCol) + ", " + IntToStr(prTipo) + ", " +
           IntToStr(prRef) + ", " + IntToStr(prStatus) + ", " + (prChave ? QuotedStr(prChave) : "null") + ", " +
           (prRecibo ? QuotedStr(prRecibo) : "null") + ")";
}

int ContaExecutores(const std::string& prWhere) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRH_ESOCIAL_TARQUIVO where " + prWhere, 0);
    return q->FN("N").AsInteger();
}

// The XML of the stored events that match, in key order.
std::vector<std::string> XMLExecutores(const std::string& prWhere) {
    TSQLMGRDoPool q;
    q->CommandText("select BDXML from KRH_ESOCIAL_TARQUIVO where " + prWhere + " order by BDCODIGO", 0);
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FN("BDXML").IsNull() ? "" : q->FN("BDXML").AsString());
    return r;
}

}  // namespace

class ESocialExecutoresTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        CarregaEmpresas();
        Executa({
            "update TEMPRESAS set BDEXPINIESOCIAL = '2024-01-01' where BDCODEMP = 1",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL) values (1, 7, "
            "'Joana Prado', '529.982.247-25', '2020-01-06')",
            "insert into KRH_BASE_TNATUREZA_VERBAS (BDCODIGO, BDDESCNAT, BDCODESOCIAL) values (1, 'Salário', 1000)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDAPEVER) values (100, 'Salário', 'SAL')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER) "
            "values (100, 202001, 0, 1, 1, 1)",
            "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO (BDCODIGO, BDCODVER) values (1, 100)",
        });
        Certificado.Cria();
    }
    static void TearDownTestSuite() {
        Certificado.Remove();
        DbTest::TearDownTestSuite();
    }
    void SetUp() override {
        if (ESocialXmlPastaXSD().empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
        if (!Certificado.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        Certificado.Configura();
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", ESocialXmlPastaXSD().c_str(), 1);
        Executa({"delete from KRH_ESOCIAL_TARQUIVO"});
        LimpaDialogosRegistrados();
    }
    // Each stored XML passes the event's schema and its signature verifies.
    void Confere(const std::vector<std::string>& prXMLs, const std::string& prXsd) {
        for (const std::string& x : prXMLs) {
            const std::string arq = Certificado.Pasta + "/evento.xml";
            ESocialXmlGrava(arq, x);
            EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + ESocialXmlPastaXSD() + "/" + prXsd + "' '" +
                                     arq + "'"),
                      0)
                << x;
            EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
        }
    }
    static TESocialXmlCertificado Certificado;
};
TESocialXmlCertificado ESocialExecutoresTest::Certificado;

// A process that only opens the database finds every executor: registries emptied, the database
// opened again the way a host opens it, and each lower-layer hook answers.
TEST_F(ESocialExecutoresTest, RegistradosAoAbrirOBanco) {
    RegistraExecutorExclusaoESocial(nullptr);
    RegistraEvtExclusaoMirto(nullptr);
    RegistraExecutorAdmissaoESocial(nullptr);
    RegistraEvtAfastTempMirto(nullptr);
    RegistraExecutorTabRubrica(nullptr);
    RegistraTransmissorESocial(nullptr);
    CloseHostDatabase();
    OpenHostDatabase(DbPath);
    EXPECT_NE(CriaEvtAfastTempMirto(nullptr), nullptr);
    // The admission waiting in the pending list is built again (here it cannot be: the employee's
    // registration is too thin, so the user is told and the waiting one stays).
    Executa({ArquivoExecutores(2, 24, 202001, "7", nullptr, 0)});
    TevtAdmissaoMirto admissao;
    admissao.SetCodigoEmpresa(1);
    admissao.SetCodigoColaborador(7);
    admissao.FDataEvento = EncodeDate(2024, 3, 11);
    admissao.FIsAdmissaoDep = true;
    admissao.ExecuteColCon_Terc(false);
    EXPECT_EQ(ContaExecutores("BDCODIGO = 2"), 1);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto.rfind("O evento S-2200 da empresa 1, colaborador 7 não foi gerado de novo e o "
                                                   "anterior continua pendente: ",
                                                   0),
              0u)
        << DialogosRegistrados()[0].Texto;
    Executa({ArquivoExecutores(1, 29, 202403, "2024-03-11", nullptr, 0)});
    TevtExclusaoMirto exclusao;
    exclusao.SetCodigoEmpresa(1);
    exclusao.SetCodigoColaborador(7);
    exclusao.FDataAfastamento = EncodeDate(2024, 3, 11);
    exclusao.Execute(taesS2230AfastTemp);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 29"), 0) << "the pending S-2230 leaves the list";
    EXPECT_NE(CriaEvtExclusaoMirto(nullptr), nullptr);
    TevtTabRubricaMirto rubrica;
    rubrica.FCodVer = 100;
    rubrica.FDataEvento = EncodeDate(2024, 3, 1);
    rubrica.ExecuteTabela(false);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 3 and BDXML is not null"), 1);
    // The transmitter is there: a send reaches the (closed) service instead of "not available".
    ::setenv("ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA", "https://127.0.0.1:9", 1);
    TESocialS3000 ev;
    ESocialXmlLinha(ev.FClientExclusoes, {{"BDCODEMP", 1}, {"BDCODCOL", 7}, {"BDCODTER", 0},
                                          {"BDCPFTRAB", "52998224725"}, {"BDTPEVENTO", "S-2230"},
                                          {"BDNRRECIBO", "1.1.0000000000000000001"}, {"BDPERAPUR", ""},
                                          {"BDCODIGOEXCLUIDO", 1}, {"BDCODTIPOEXCLUIDO", 29}});
    ev.FMirto = true;
    TRetornoEnvioESocial r = reSucesso;
    std::string msg;
    ev.EnviaArquivo(meEnviarParaInternet, r, msg);
    ::unsetenv("ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA");
    EXPECT_EQ(r, reErro);
    EXPECT_EQ(msg.find("não está disponível"), std::string::npos) << msg;
}

// An autonomous worker's service entry asks for the table events of its cost centre: with the
// registries emptied and the database opened again as a host opens it, the S-1020 of the taker,
// the S-1005 of the work and of the company's own establishment are built, valid, signed and
// stored with their cost centre; asked again, none is stored twice; a cost centre without its
// registration is named in the entry's list.
TEST_F(ESocialExecutoresTest, TabelasDeLotacaoEEstabelecimentoAoAbrirOBanco) {
    TevtTabLotacaoMirto::Registra(nullptr);
    TevtTabEstabMirto::Registra(nullptr);
    CloseHostDatabase();
    OpenHostDatabase(DbPath);
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    const TDateTime data = EncodeDate(2024, 3, 5);
    TInconsistencias_QEV lista;
    for (int vez = 0; vez < 2; ++vez) {
        m->GeraEventoLotacao(1, 10, 1, data, &lista);
        m->GeraEventoEstab(0, 1, 10, 2, data, nullptr);
        m->GeraEventoEstab(0, 1, 0, 0, data, nullptr);
    }
    EXPECT_TRUE(lista.IsEmpty()) << (lista.IsEmpty() ? "" : lista.Item(0).Mensagem);
    EXPECT_TRUE(DialogosRegistrados().empty()) << DialogosRegistrados()[0].Texto;
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 4"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 4 and BDCODEMP = 1 and BDCODTPCC = 1 and BDCODCENTRO = 10 and BDSTATUS = 0 "
                              "and BDCHAVE = '1' and BDREFARQ = 202403"),
              1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 2"), 2);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 2 and BDCODTPCC = 2 and BDCODCENTRO = 10"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 2 and BDCODTPCC is null and BDCODCENTRO is null"), 1);
    const std::vector<std::string> lotacao = XMLExecutores("BDCODTIPO = 4");
    ASSERT_EQ(lotacao.size(), 1u);
    EXPECT_NE(lotacao[0].find("<ideLotacao><codLotacao>1</codLotacao><iniValid>2024-01</iniValid></ideLotacao>"),
              std::string::npos)
        << lotacao[0];
    Confere(lotacao, "evtTabLotacao.xsd");
    const std::vector<std::string> estab = XMLExecutores("BDCODTIPO = 2");
    ASSERT_EQ(estab.size(), 2u);
    EXPECT_NE(estab[0].find("<nrInsc>11222333000343</nrInsc>"), std::string::npos) << estab[0];
    EXPECT_NE(estab[1].find("<nrInsc>11222333000181</nrInsc>"), std::string::npos) << estab[1];
    Confere(estab, "evtTabEstab.xsd");

    m->GeraEventoLotacao(1, 10, 99, data, &lista);
    ASSERT_EQ(lista.CountErros(), 1);
    EXPECT_EQ(lista.Item(0).Mensagem, "O evento S-1020 da lotação tributária 99 (centro de custo 10) da empresa 1 não foi "
                                      "gerado: a lotação tributária não está cadastrada para a empresa nesta data.");
    m->GeraEventoEstab(0, 1, 10, 99, data, nullptr);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "O evento S-1005 do estabelecimento 99 (centro de custo 10) da empresa 1 "
                                              "não foi gerado: o estabelecimento não está cadastrado para a empresa "
                                              "nesta data.");
    EXPECT_EQ(ContaExecutores("BDCODTIPO in (2, 4)"), 3);
}

// The locks that keep two connections from storing one table event twice, or from waiting on
// each other: what they store is checked elsewhere against the published schemas, so these
// run without them, the events passing a schema of the test's own that takes any content.
class ESocialExecutoresTravaTest : public ESocialExecutoresTest {
protected:
    void SetUp() override {
        if (!Certificado.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        Certificado.Configura();
        if (const char* x = std::getenv("ONDREL_ESOCIAL_XSD_DIR")) FXsdAntes = x;
        const std::string pasta = Certificado.Pasta + "/xsd-livre";
        std::filesystem::create_directories(pasta);
        for (const char* evento : {"evtTabLotacao", "evtTabEstab"})
            ESocialXmlGrava(pasta + "/" + evento + ".xsd",
                            std::string("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\""
                                        "http://www.esocial.gov.br/schema/evt/") +
                                evento + "/v_S_01_03_00\" elementFormDefault=\"qualified\"><xs:element name=\""
                                "eSocial\"><xs:complexType><xs:sequence><xs:any namespace=\"##any\" "
                                "processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence>"
                                "</xs:complexType></xs:element></xs:schema>");
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", pasta.c_str(), 1);
        Executa({"delete from KRH_ESOCIAL_TARQUIVO"});
        LimpaDialogosRegistrados();
    }
    void TearDown() override {
        if (FXsdAntes)
            ::setenv("ONDREL_ESOCIAL_XSD_DIR", FXsdAntes->c_str(), 1);
        else
            ::unsetenv("ONDREL_ESOCIAL_XSD_DIR");
    }
    std::optional<std::string> FXsdAntes;
};

// Two workers, each on its own connection, ask at the same moment for the same cost centre's
// S-1020, then for its S-1005: both look before either has stored (building and signing take
// far longer than their start apart), and exactly one of each is stored; neither reports an error.
TEST_F(ESocialExecutoresTravaTest, DoisTrabalhadoresGuardamUmaTabelaSo) {
    const TDateTime data = EncodeDate(2024, 3, 5);
    const std::vector<std::function<void(TLancamentoServicoMGR&, TInconsistencias_QEV&)>> pedidos = {
        [&](TLancamentoServicoMGR& m, TInconsistencias_QEV& l) { m.GeraEventoLotacao(1, 10, 1, data, &l); },
        [&](TLancamentoServicoMGR& m, TInconsistencias_QEV&) { m.GeraEventoEstab(0, 1, 10, 2, data, nullptr); },
    };
    for (const auto& pedido : pedidos) {
        std::vector<std::string> erros(2);
        std::latch largada(2);
        std::vector<std::thread> trabalhadores;
        for (int t = 0; t < 2; ++t)
            trabalhadores.emplace_back([&, t] {
                try {
                    TModulosDaThread modulos;
                    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
                    TInconsistencias_QEV lista;
                    largada.arrive_and_wait();
                    pedido(*m, lista);
                    if (!lista.IsEmpty()) erros[t] = lista.Item(0).Mensagem;
                } catch (const Exception& e) {
                    erros[t] = e.Message;
                }
            });
        for (auto& t : trabalhadores) t.join();
        EXPECT_EQ(erros, std::vector<std::string>(2));
    }
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 4"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 4 and BDCODTPCC = 1 and BDCODCENTRO = 10"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 2"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 2 and BDCODTPCC = 2 and BDCODCENTRO = 10"), 1);
    EXPECT_TRUE(DialogosRegistrados().empty()) << DialogosRegistrados()[0].Texto;
}

// Another connection is storing the same S-1020 and has not committed yet: the request waits for
// it, then finds that one and stores none of its own.
TEST_F(ESocialExecutoresTravaTest, PedidoEsperaQuemEstaGuardando) {
    TFBConnection outra(DefaultDataModule().Params());
    outra.QueryValue("select BDCODTIPO from KRH_ESOCIAL_TTIPO_ARQ where BDCODTIPO = 4 with lock");
    outra.Execute("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDREFARQ, BDSTATUS, BDCODTPCC, "
                  "BDCODCENTRO) values (60, 1, 4, 202403, 0, 1, 10)");
    std::string erro;
    std::thread trabalhador([&] {
        TModulosDaThread modulos;
        std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
        TInconsistencias_QEV lista;
        m->GeraEventoLotacao(1, 10, 1, EncodeDate(2024, 3, 5), &lista);
        if (!lista.IsEmpty()) erro = lista.Item(0).Mensagem;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    outra.Commit();
    trabalhador.join();
    EXPECT_EQ(erro, "");
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 4"), 1);
    EXPECT_EQ(ContaExecutores("BDCODIGO = 60"), 1);
}

// Two saves, each on its own connection, ask at the same moment for both table events of a cost
// centre in opposite orders (S-1005 then S-1020, and S-1020 then S-1005), each keeping its locks
// until its save commits: the locks are taken in one order, so neither holds one kind while
// waiting for the other's; one of each is stored and neither gives up on a lock.
TEST_F(ESocialExecutoresTravaTest, DuasGravacoesPedemAsTabelasEmOrdensOpostas) {
    const TDateTime data = EncodeDate(2024, 3, 5);
    const std::function<void(TLancamentoServicoMGR&, TInconsistencias_QEV&)> lotacao =
        [&](TLancamentoServicoMGR& m, TInconsistencias_QEV& l) { m.GeraEventoLotacao(1, 10, 1, data, &l); };
    const std::function<void(TLancamentoServicoMGR&, TInconsistencias_QEV&)> estab =
        [&](TLancamentoServicoMGR& m, TInconsistencias_QEV& l) { m.GeraEventoEstab(0, 1, 10, 2, data, &l); };
    const std::vector<std::function<void(TLancamentoServicoMGR&, TInconsistencias_QEV&)>> ordens[2] = {
        {estab, lotacao}, {lotacao, estab}};
    std::vector<std::string> erros(2);
    std::latch largada(2);
    std::vector<std::thread> gravacoes;
    const auto inicio = std::chrono::steady_clock::now();
    for (int t = 0; t < 2; ++t)
        gravacoes.emplace_back([&, t] {
            try {
                TModulosDaThread modulos;
                std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
                TInconsistencias_QEV lista;
                TGravacaoUnica gravacao;
                largada.arrive_and_wait();
                for (const auto& pedido : ordens[t]) pedido(*m, lista);
                gravacao.Confirma();
                if (!lista.IsEmpty()) erros[t] = lista.Item(0).Mensagem;
            } catch (const Exception& e) {
                erros[t] = e.Message;
            }
        });
    for (auto& t : gravacoes) t.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(erros, std::vector<std::string>(2)) << segundos << " s";
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 4 and BDCODTPCC = 1 and BDCODCENTRO = 10"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 2 and BDCODTPCC = 2 and BDCODCENTRO = 10"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO in (2, 4)"), 2);
    EXPECT_TRUE(DialogosRegistrados().empty()) << DialogosRegistrados()[0].Texto;
}

// Asked inside a save of the caller's (a TGravacaoUnica), the event goes in with the save at its
// Confirma; one that cannot be built is told and does not undo the save.
TEST_F(ESocialExecutoresTest, PedidoDentroDeUmaGravacao) {
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    TInconsistencias_QEV lista;
    {
        TGravacaoUnica gravacao;
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{ArquivoExecutores(50, 29, 202403, "x", nullptr, 0)}),
                  "");
        m->GeraEventoLotacao(1, 10, 1, EncodeDate(2024, 3, 5), &lista);
        m->GeraEventoLotacao(1, 10, 99, EncodeDate(2024, 3, 5), &lista);
        gravacao.Confirma();
    }
    ASSERT_EQ(lista.CountErros(), 1);
    EXPECT_EQ(lista.Item(0).Mensagem, "O evento S-1020 da lotação tributária 99 (centro de custo 10) da empresa 1 não foi "
                                      "gerado: a lotação tributária não está cadastrada para a empresa nesta data.");
    EXPECT_EQ(ContaExecutores("BDCODIGO = 50"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 4 and BDCODTPCC = 1 and BDCODCENTRO = 10"), 1);
}

// The S-2230 of a leave the government received is excluded by an S-3000 naming its receipt; one
// never sent only leaves the pending list; the exclusion is not made twice.
TEST_F(ESocialExecutoresTest, ExclusaoDoAfastamento) {
    Executa({ArquivoExecutores(10, 29, 202403, "2024-03-11", "1.1.0000000000000000010", 2),
             ArquivoExecutores(11, 29, 202403, "2024-03-11", "1.1.0000000000000000011", 2),
             ArquivoExecutores(12, 29, 202404, "2024-04-02", nullptr, 0)});
    TevtExclusaoMirto exclusao;
    exclusao.SetCodigoEmpresa(1);
    exclusao.SetCodigoColaborador(7);
    for (TDateTime d : {EncodeDate(2024, 3, 11), EncodeDate(2024, 4, 2), EncodeDate(2024, 3, 11)}) {
        exclusao.FDataAfastamento = d;
        exclusao.Execute(taesS2230AfastTemp);
    }
    EXPECT_EQ(ContaExecutores("BDCODIGO = 12"), 0);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 38 and BDEVENTOEXCLUSAO = 29 and BDEVTEXCLUIDO in (10, 11)"), 2);
    const std::vector<std::string> xml = XMLExecutores("BDCODTIPO = 38");
    ASSERT_EQ(xml.size(), 2u);
    EXPECT_NE(xml[0].find("<tpEvento>S-2230</tpEvento><nrRecEvt>1.1.0000000000000000010</nrRecEvt><ideTrabalhador>"
                          "<cpfTrab>52998224725</cpfTrab></ideTrabalhador>"),
              std::string::npos)
        << xml[0];
    Confere(xml, "evtExclusao.xsd");
    EXPECT_TRUE(DialogosRegistrados().empty());
}

// A termination's later periods: the pay events the government received are excluded with their
// period, the pending one dropped; the periods already closed with the government are answered.
TEST_F(ESocialExecutoresTest, ExclusaoDosPeriodosPosteriores) {
    Executa({ArquivoExecutores(20, 11, 202403, nullptr, "1.1.0000000000000000020", 2),
             ArquivoExecutores(21, 11, 202404, nullptr, "1.1.0000000000000000021", 2),
             ArquivoExecutores(22, 11, 202405, nullptr, "1.1.0000000000000000022", 2),
             ArquivoExecutores(23, 11, 202406, nullptr, nullptr, 0),
             ArquivoExecutores(24, 19, 202404, nullptr, "1.1.0000000000000000024", 2, 0)});
    auto evt = CriaEvtExclusaoMirto(nullptr);
    ASSERT_NE(evt, nullptr);
    EXPECT_EQ(evt->ExecuteFolhasPosteriores(1, 7, EncodeDate(2024, 3, 20)), "04/2024");
    EXPECT_EQ(ContaExecutores("BDCODIGO = 23"), 0);
    EXPECT_EQ(ContaExecutores("BDCODIGO = 20"), 1);
    const std::vector<std::string> xml = XMLExecutores("BDCODTIPO = 38");
    ASSERT_EQ(xml.size(), 2u);
    EXPECT_NE(xml[0].find("<nrRecEvt>1.1.0000000000000000021</nrRecEvt>"), std::string::npos);
    EXPECT_NE(xml[0].find("<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-04</perApur></ideFolhaPagto>"),
              std::string::npos)
        << xml[0];
    EXPECT_NE(xml[1].find("<perApur>2024-05</perApur>"), std::string::npos);
    Confere(xml, "evtExclusao.xsd");
}

// Without the certificate neither the exclusion nor the rubric table can be built: each waits in
// the pending list without its XML and the user is told; both built once the certificate is there,
// in place of the waiting rows.
TEST_F(ESocialExecutoresTest, SemCertificadoOsEventosFicamPendentes) {
    Executa({ArquivoExecutores(30, 29, 202403, "2024-03-11", "1.1.0000000000000000030", 2)});
    ::unsetenv("ONDREL_ESOCIAL_CERTIFICADO");
    TevtExclusaoMirto exclusao;
    exclusao.SetCodigoEmpresa(1);
    exclusao.SetCodigoColaborador(7);
    exclusao.FDataAfastamento = EncodeDate(2024, 3, 11);
    exclusao.Execute(taesS2230AfastTemp);
    TevtTabRubricaMirto rubrica;
    rubrica.FCodVer = 100;
    rubrica.FDataEvento = EncodeDate(2024, 3, 1);
    rubrica.ExecuteTabela(true);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 38 and BDXML is null and BDSTATUS = 0 and BDEVTEXCLUIDO = 30"), 1);
    EXPECT_EQ(ContaExecutores("BDCODTIPO = 3 and BDXML is null and BDSTATUS = 0 and BDCHAVE = '100' and "
                              "BDREFARQ = 202403 and BDCODEMP = 1"),
              1);
    const auto& dialogos = DialogosRegistrados();
    ASSERT_EQ(dialogos.size(), 2u);
    EXPECT_EQ(dialogos[0].Texto.rfind("A exclusão (S-3000) do evento S-2230 (recibo 1.1.0000000000000000030) da empresa 1, "
                                      "colaborador 7 ficou pendente: ",
                                      0),
              0u)
        << dialogos[0].Texto;
    EXPECT_EQ(dialogos[1].Texto.rfind("O evento S-1010 da rubrica 100 da empresa 1 ficou pendente: ", 0), 0u)
        << dialogos[1].Texto;
    // asked again: still one of each waiting
    exclusao.Execute(taesS2230AfastTemp);
    rubrica.ExecuteTabela(false);
    EXPECT_EQ(ContaExecutores("BDCODTIPO in (3, 38)"), 2);

    Certificado.Configura();
    EXPECT_EQ(GeraEventosPendentesESocial(1), std::vector<std::string>{});
    EXPECT_EQ(ContaExecutores("BDCODTIPO in (3, 38) and BDXML is null"), 0);
    Confere(XMLExecutores("BDCODTIPO = 38 and BDEVTEXCLUIDO = 30"), "evtExclusao.xsd");
    const std::vector<std::string> s1010 = XMLExecutores("BDCODTIPO = 3");
    ASSERT_EQ(s1010.size(), 1u);
    EXPECT_NE(s1010[0].find("<iniValid>2024-03</iniValid>"), std::string::npos);
    Confere(s1010, "evtTabRubrica.xsd");
}

// A pay item's change: an S-1010 inclusion from the change's month; for a rubric the government
// already has, a change of its period with the new validity.
TEST_F(ESocialExecutoresTest, RubricaAlteradaGeraS1010) {
    TevtTabRubricaMirto rubrica;
    rubrica.FCodVer = 100;
    rubrica.FDataEvento = EncodeDate(2024, 3, 1);
    rubrica.ExecuteTabela(true);
    std::vector<std::string> xml = XMLExecutores("BDCODTIPO = 3");
    ASSERT_EQ(xml.size(), 1u);
    EXPECT_NE(xml[0].find("<inclusao><ideRubrica><codRubr>100</codRubr><ideTabRubr>ONDREL</ideTabRubr><iniValid>2024-03"
                          "</iniValid></ideRubrica>"),
              std::string::npos)
        << xml[0];
    Confere(xml, "evtTabRubrica.xsd");

    // Sent: the next change names the period the government has and the new validity.
    Executa({"update KRH_ESOCIAL_TARQUIVO set BDRECIBO = '1.1.0000000000000000040', BDSTATUS = 2 where BDCODTIPO = 3"});
    rubrica.FDataEvento = EncodeDate(2024, 6, 15);
    rubrica.ExecuteTabela(true);
    xml = XMLExecutores("BDCODTIPO = 3 and BDRECIBO is null");
    ASSERT_EQ(xml.size(), 1u);
    EXPECT_NE(xml[0].find("<alteracao><ideRubrica><codRubr>100</codRubr><ideTabRubr>ONDREL</ideTabRubr><iniValid>"
                          "2024-03</iniValid></ideRubrica>"),
              std::string::npos)
        << xml[0];
    EXPECT_NE(xml[0].find("<novaValidade><iniValid>2024-06</iniValid></novaValidade></alteracao>"), std::string::npos);
    Confere(xml, "evtTabRubrica.xsd");
    EXPECT_TRUE(DialogosRegistrados().empty());
}
