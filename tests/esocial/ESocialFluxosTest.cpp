// A host's day with eSocial, from the entry screens to the government's service: on a database
// opened the way a host opens it (nothing registered by hand), a termination whose later pay
// periods the government already has, a collective vacation undone, a vacation interrupted by a
// leave, a pay item restored from the template and a health certificate typed through the safety
// managers. Every event they leave in the pending list passes its published schema and its
// signature verifies (xmllint and xmlsec1, outside the system); then the pending list goes out as
// one batch, through the registered transmitter, to a local HTTPS server that asks for the client
// certificate, and the batch it received passes the send schema and carries every stored event,
// each still verifying.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/uUtil_RH.h"
#include "esocial/ESocialLoaderFixture.h"
#include "esocial/ESocialXmlFixture.h"
#include "esocial/uESocialCarregaSST.h"
#include "esocial/uESocialXml.h"
#include "esocial/uXMLBindingESocial.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "payitems/uVerbasPadraoDBMGR.h"
#include "safety/uASODBMGR.h"
#include "safety/uASO_ExamesDBMGR.h"
#include "support/ServidorHTTPLocal.h"
#include "terminations/LancamentoRescisaoFixture.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uInterrompeFerias.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::teste;

namespace {

namespace fs = std::filesystem;

const char* const kCnpjFluxos = "11.222.333/0001-81";

// An employee of company 1 with what the eSocial loaders join: contract, registration,
// documents, admission and category.
std::vector<std::string> EmpregadoFluxos(int prCol, const std::string& prNome, const std::string& prCPF) {
    const std::string k = "1, " + IntToStr(prCol);
    return {
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, BDNOMCOL, "
        "BDCPFCOL) values (" + k + ", 0, '2020-01-03', '1990-05-20', '" + prNome + "', '" + prCPF + "')",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" + k + ", 200001, '" +
            prNome + "')",
        "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL) values (" + k + ", '" + prCPF +
            "', '1200000000" + IntToStr(prCol) + "')",
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDDATAINIAQUICOL, BDFICHAREGCOL) values (" + k +
            ", '2020-01-03', 'M-" + IntToStr(prCol) + "')",
        "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (" + k +
            ", 202001, 101)",
    };
}

// An event the government received (status 2, with its receipt), of employee prCol.
std::string EnviadoFluxos(int prCodigo, int prCol, int prTipo, int prRef, const std::string& prChave) {
    const std::string n = IntToStr(prCodigo);
    return "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDREFARQ, BDSTATUS, BDCHAVE, "
           "BDRECIBO) values (" + IntToStr(prCodigo) + ", 1, " + IntToStr(prCol) + ", " + IntToStr(prTipo) + ", " +
           IntToStr(prRef) + ", 2, " + (prChave.empty() ? "null" : QuotedStr(prChave)) +
           ", '1.1." + std::string(19 - n.size(), '0') + n + "')";
}

std::string ValorFluxos(const std::string& prSql) {
    TSQLMGRDoPool q;
    q->CommandText(prSql, 0);
    if (q->IsEmpty()) return "";
    TField& f = q->GetInstanceFactory()->Fields(0);
    return f.IsNull() ? "" : f.AsString();
}

// A stored event of the pending list.
struct TGuardadoFluxos {
    int Codigo = 0, Tipo = 0, Col = 0;
    std::string Chave, Excluido, Id, Xml;
};

std::vector<TGuardadoFluxos> PendentesFluxos() {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODIGO, BDCODTIPO, BDCODCOL, BDCHAVE, BDEVTEXCLUIDO, BDIDEVENTO, BDXML from "
                   "KRH_ESOCIAL_TARQUIVO where BDSTATUS = 0 order by BDCODTIPO, BDCODCOL, BDCHAVE",
                   0);
    std::vector<TGuardadoFluxos> r;
    for (q->First(); !q->Eof(); q->Next()) {
        auto texto = [&](const char* c) { return q->FN(c).IsNull() ? std::string() : Trim(q->FN(c).AsString()); };
        r.push_back({q->FN("BDCODIGO").AsInteger(), q->FN("BDCODTIPO").AsInteger(), q->FN("BDCODCOL").AsInteger(),
                     texto("BDCHAVE"), texto("BDEVTEXCLUIDO"), texto("BDIDEVENTO"), texto("BDXML")});
    }
    return r;
}

// The pending list as one batch of the company: the stored events, signed as they were stored,
// handed to the transmitter by the event classes' own send.
class TLotePendentesFluxos : public TESocial {
public:
    explicit TLotePendentesFluxos(const std::vector<TGuardadoFluxos>& prGuardados) : FGuardados(prGuardados) {
        FCnpjCpfEmp = kCnpjFluxos;
        FMirto = true;
    }
    std::string GetSiglaEvento() override { return "pendentes"; }
    std::string GetNomeDoNodoPrincipal() override { return "eSocial"; }
    void GeraArquivo() override {
        FEventos.clear();
        for (const TGuardadoFluxos& g : FGuardados) {
            TEventoESocialGerado e;
            e.Id = g.Id;
            e.CodEmp = 1;
            e.CodCol = g.Col;
            e.Documento = std::make_shared<TXMLDocumentoESocial>(esocial_xml::LeDocumento(g.Xml));
            e.Assinado = e.Validado = !e.Documento->Vazio();
            if (!e.Assinado) e.Erros.push_back("evento guardado ilegível: " + g.Id);
            FEventos.push_back(std::move(e));
        }
        MontaLote(false);
    }

private:
    std::vector<TGuardadoFluxos> FGuardados;
};

const std::string kRetornoFluxos =
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><EnviarLoteEventosResponse "
    "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\"><EnviarLoteEventosResult>"
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
    "<retornoEnvioLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>"
    "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor>"
    "<status><cdResposta>201</cdResposta><descResposta>Lote Recebido com Sucesso.</descResposta></status>"
    "<dadosRecepcaoLote><dhRecepcao>2024-06-20T17:30:00.000</dhRecepcao>"
    "<versaoAplicativoRecepcao>1.1.0.0</versaoAplicativoRecepcao>"
    "<protocoloEnvio>1.2.202406.0000000000000000777</protocoloEnvio></dadosRecepcaoLote>"
    "</retornoEnvioLoteEventos></eSocial></EnviarLoteEventosResult></EnviarLoteEventosResponse></s:Body>"
    "</s:Envelope>";

class ESocialFluxos : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Cert = std::make_unique<TCertificadosTeste>();
        Pasta = (fs::temp_directory_path() / ("ondrel-esocial-fluxos-" + std::to_string(::getpid()))).string();
        fs::create_directories(Pasta);
    }
    static void TearDownTestSuite() {
        Cert.reset();
        std::error_code ec;
        fs::remove_all(Pasta, ec);
        DbTest::TearDownTestSuite();
    }
    void SetUp() override {
        if (!Cert->Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        if (ESocialXmlRoda("xmllint --version") != 0) GTEST_SKIP() << "xmllint não instalado";
        if (ESocialXmlRoda("xmlsec1 --version") != 0) GTEST_SKIP() << "xmlsec1 não instalado";
        if (ESocialXmlPastaXSD().empty() || EsquemaLote().empty())
            GTEST_SKIP() << ondrel::test::kSemValidadores;
        // The employer's certificate signs the events and presents itself to the service.
        ::setenv("ONDREL_ESOCIAL_CERTIFICADO", Cert->ClienteP12.c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_SENHA_CERTIFICADO", Cert->Senha.c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", ESocialXmlPastaXSD().c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_TPAMB", "2", 1);
        LimpaDialogosRegistrados();
    }
    void TearDown() override {
        Srv.reset();
        WP_REFERENCIA = 0;
        for (const char* v :
             {"ONDREL_ESOCIAL_CA", "ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA", "ONDREL_ESOCIAL_MARCADOR_HOMOLOGACAO",
              "ONDREL_ESOCIAL_TIMEOUT_MS", "ONDREL_ESOCIAL_TPAMB", "ONDREL_ESOCIAL_CERTIFICADO",
              "ONDREL_ESOCIAL_SENHA_CERTIFICADO", "ONDREL_ESOCIAL_XSD_DIR"})
            ::unsetenv(v);
    }
    static std::string EsquemaLote() {
        return CaminhoValidador("esocial/comunicacao_v1_1_0/EnvioLoteEventos-v1_1_0.xsd");
    }
    // 0 when the schema takes the document.
    static int Xmllint(const std::string& prTexto, const std::string& prXsd) {
        const std::string arq = Pasta + "/doc.xml";
        ESocialXmlGrava(arq, prTexto);
        return ESocialXmlRoda("xmllint --noout --nonet --schema '" + prXsd + "' '" + arq + "'");
    }
    // 0 when the signature verifies with the certificate issued by the test CA.
    static int Xmlsec(const std::string& prTexto) {
        const std::string arq = Pasta + "/assinado.xml";
        ESocialXmlGrava(arq, prTexto);
        return ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Cert->CA + "' '" + arq + "'");
    }
    static inline std::unique_ptr<TCertificadosTeste> Cert;
    static inline std::string Pasta;
    std::unique_ptr<TServidorHTTPLocal> Srv;
};

}  // namespace

TEST_F(ESocialFluxos, OsLancamentosDoDiaChegamAoServicoNumLote) {
    // Company 1 sends eSocial; employees 1 to 4. What the government already has: the pay events
    // of employee 1 for March to May, the leave of employee 2's collective vacation and the first
    // vacation segment of employee 3.
    esocialcarga::Executa({
        "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
        "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF) values (1, 'Dra. Ana', '1234', 35)",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDEXPINIESOCIAL) values (1, 'Empresa 1', '" +
            std::string(kCnpjFluxos) + "', '2024-01-01')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201901, 'Empresa Um Ltda')",
        "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Comerciários')",
        "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202001, 5)",
        Motivo(2, 1, 0, 10),
        EnviadoFluxos(1, 1, 11, 202403, ""), EnviadoFluxos(2, 1, 11, 202404, ""), EnviadoFluxos(3, 1, 11, 202405, ""),
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, 1, 202404, "
        "'2024-05-06')",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, 1, 202405, "
        "'2024-06-06')",
        "insert into KRH_EMP_TFERIAS_COLETIVAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIFER, BDQTDDIAS, "
        "BDFIMFER) values (1, 2, '2023-01-03', 1, '2024-07-01', 20, '2024-07-20')",
        EnviadoFluxos(4, 2, 29, 202407, "2024-07-01"),
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDFIMPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
        "BDFIMPERGOZOFE, BDQTDGOZOFE, BDSALDOINIFE, BDSALDOFIMFE, BDCOLETIVASFE, BDDATAPROCFE) values (1, 3, "
        "'2023-01-03', '2024-01-02', 1, '2024-06-03', '2024-07-02', 30, 30, 0, 'FALSE', '2024-05-20')",
        EnviadoFluxos(5, 3, 29, 202406, "2024-06-03"),
        "insert into KRH_BASE_TNATUREZA_VERBAS (BDCODIGO, BDDESCNAT, BDCODESOCIAL) values (1, 'Salário', 1000)",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDAPEVER, BDCLAVER, BDTIPOVER) values (100, 'Salário', "
        "'SAL', '0.002.0.1.001', 1)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER) values "
        "(100, 202001, 0, 1, 1, 1)",
        "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO (BDCODIGO, BDCODVER) values (1, 100)",
        "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDAPEVERPD, BDDESCVERPD, BDCLAVERPD, "
        "BDTIPOVERPD, BDTIPOCODVERPD, BDINSSVERPD, BDFGTSVERPD, BDIRVERPD, BDCODINCIDINSS, BDCODINCIDFGTS, "
        "BDCODINCIDIRRF, BDINCIDPISVERPD, BDCODINCIDPIS) values (100, 202301, 'SAL', 'Salário mensal', "
        "'0.002.0.1.001', 1, 0, 1, 1, 1, 11, 11, 11, 0, 11)",
    });
    for (const auto& [col, nome, cpf] : std::vector<std::tuple<int, std::string, std::string>>{
             {1, "Ana Maria", "529.982.247-25"}, {2, "Bruno Lima", "123.456.789-09"},
             {3, "Carla Reis", "111.444.777-35"}, {4, "Davi Souza", "390.533.447-05"}})
        esocialcarga::Executa(EmpregadoFluxos(col, nome, cpf));

    // Employee 1 is terminated on 01/03/2024: the payrolls of April and May go, and with them the
    // pay events the government had of those months; March stays.
    {
        TelaRescisao tela;
        TManutencaoRescisao ctrl(nullptr, trcNormal, false);
        tela.Liga(ctrl);
        ctrl.SetDados(1, 1, 202403);
        tela.CodResc.Vale(2);
        tela.Notif.SetData(EncodeDate(2024, 3, 1));
        tela.Resc.SetData(EncodeDate(2024, 3, 1));
        tela.AvPrev.SetData(EncodeDate(2024, 3, 2));
        tela.Pagto.SetData(EncodeDate(2024, 3, 11));
        tela.Hom.SetData(EncodeDate(2024, 3, 11));
        tela.GRRF.SetData(EncodeDate(2024, 3, 11));
        tela.Projecao.SetData(EncodeDate(2024, 4, 3));
        tela.Saldo.SetValor(Currency(1000));
        tela.MaiorRem.SetValor(Currency(2500));
        tela.DiasInd.Vale(33);
        ctrl.PrepRescDAO()->Select_Calc(2);
        ctrl.Grava();
        EXPECT_EQ(ValorFluxos("select count(*) from KRH_EMP_TRESCISAO where BDCODCOL = 1"), "1");
        EXPECT_EQ(ValorFluxos("select count(*) from KRHF_EMP_TFOLHANORMAL"), "0");
    }
    // Employee 2's collective vacation of 01/07/2024 is undone.
    {
        std::unique_ptr<TFeriasMGR> fer(TFeriasMGR::CreateMgr(nullptr, true));
        TParCalculo filtro;
        fer->ProcessoExclusao("bdcodemp = 1", "", "01/07/2024", 20, filtro, "", "", "");
        EXPECT_EQ(ValorFluxos("select count(*) from KRH_EMP_TFERIAS_COLETIVAS"), "0");
    }
    // Employee 3 falls ill on the first day of the vacation (03/06 to 07/06): the vacation starts
    // again on 08/06.
    {
        TInconsistencias_QEV avisos(nullptr);
        TInterrompeFerias servico(nullptr);
        servico.FInconsistencias = &avisos;
        ASSERT_TRUE(servico.GravaSituacao(1, 3, EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 7)));
        EXPECT_EQ(ValorFluxos("select list(BDINIPERGOZOFE || '/' || BDFIMPERGOZOFE) from KRH_EMP_TFERIAS where "
                              "BDCODCOL = 3"),
                  "2024-06-08/2024-07-07");
        for (const auto& i : avisos) ADD_FAILURE() << i.Mensagem;
    }
    // The salary pay item is restored from the template in March.
    {
        WP_REFERENCIA = 202403;
        TComponent owner;
        EXPECT_TRUE(TVerbasPadraoMGR::CreateMgr(&owner, true)->RestauraVerba("100", false, 0));
        WP_REFERENCIA = 0;
    }
    // Employee 4's periodic health certificate of 12/06/2024, with two exams, typed through the
    // safety managers and stored by its loader.
    int codAso = 0;
    {
        TComponent owner;
        auto* aso = TASOMGR::CreateMgr(&owner, true);
        auto* exa = TASO_ExamesMGR::CreateMgr(&owner, true);
        const int cod = codAso = TASOMGR::GetCHAVE_Servidor(1, 4);
        aso->Select_Edit(1, 4, cod);
        aso->Append();
        aso->SetCODEMP(1);
        aso->SetCODCOL(4);
        aso->SetCODASO(cod);
        aso->SetDTASO(EncodeDate(2024, 6, 12));
        aso->SetTPASO(2);
        aso->SetRESULTASO(1);
        aso->SetCODMED(1);
        aso->Post();
        aso->Commit();
        const std::pair<int, int> exames[] = {{295, 10}, {693, 12}};
        for (int n = 1; n <= 2; ++n) {
            exa->Select_Edit(1, 4, cod, n);
            exa->Append();
            exa->SetCODEMP(1);
            exa->SetCODCOL(4);
            exa->SetCODASO(cod);
            exa->SetCODEXAME(n);
            exa->SetDTEXAME(EncodeDate(2024, 6, exames[n - 1].second));
            exa->SetCODPROCDIAG(exames[n - 1].first);
            exa->Post();
            exa->Commit();
        }
        esocialcarga::TelaTeste tela({1}, EncodeDate(2024, 6, 1), 202406);
        TESocialS2280_mirto ev;
        ev.FComponentTela = &tela.Tela;
        ev.FCompetencia = 202406;
        ev.CarregarDados();
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
        EXPECT_EQ(msg, "1 evento(s) S-2220 guardado(s) para envio posterior.");
        EXPECT_EQ(r, reSucesso);
    }
    // Nothing was left undone: no warning reached the user.
    for (const TDialogRequest& d : DialogosRegistrados()) ADD_FAILURE() << d.Texto;

    // The pending list: the exclusions of April and May (not March) of employee 1, of employee 2's
    // collective vacation and of employee 3's vanished segment; the new segment's leave; the
    // rubric; the certificate. Each passes its schema and its signature verifies.
    const std::vector<TGuardadoFluxos> guardados = PendentesFluxos();
    std::vector<std::string> quais;
    for (const TGuardadoFluxos& g : guardados)
        quais.push_back(IntToStr(g.Tipo) + "/" + IntToStr(g.Col) + "/" + (g.Tipo == 38 ? g.Excluido : g.Chave));
    EXPECT_EQ(quais, (std::vector<std::string>{"3/0/100", "28/4/" + IntToStr(codAso), "29/3/2024-06-08", "38/1/2",
                                               "38/1/3", "38/2/4", "38/3/5"}));
    // Each event has an Id of its own: the batch takes an Id once, and the exclusions are told
    // apart by theirs when they are stored.
    std::set<std::string> ids;
    std::string listaIds;
    for (const TGuardadoFluxos& g : guardados) {
        ids.insert(g.Id);
        listaIds += " " + IntToStr(g.Tipo) + ":" + g.Id;
    }
    EXPECT_EQ(ids.size(), guardados.size()) << listaIds;
    const std::map<int, std::string> xsd = {
        {3, "evtTabRubrica.xsd"}, {28, "evtMonit.xsd"}, {29, "evtAfastTemp.xsd"}, {38, "evtExclusao.xsd"}};
    for (const TGuardadoFluxos& g : guardados) {
        SCOPED_TRACE(IntToStr(g.Tipo) + " " + g.Id);
        ASSERT_FALSE(g.Xml.empty());
        EXPECT_EQ(Xmllint(g.Xml, ESocialXmlPastaXSD() + "/" + xsd.at(g.Tipo)), 0) << g.Xml;
        EXPECT_EQ(Xmlsec(g.Xml), 0) << g.Xml;
    }
    // What each exclusion names: the kind and receipt, the worker and, for a pay event, its period.
    const std::vector<std::string> exclusoes = {
        "<infoExclusao><tpEvento>S-1200</tpEvento><nrRecEvt>1.1.0000000000000000002</nrRecEvt><ideTrabalhador>"
        "<cpfTrab>52998224725</cpfTrab></ideTrabalhador><ideFolhaPagto><indApuracao>1</indApuracao>"
        "<perApur>2024-04</perApur></ideFolhaPagto></infoExclusao>",
        "<infoExclusao><tpEvento>S-1200</tpEvento><nrRecEvt>1.1.0000000000000000003</nrRecEvt><ideTrabalhador>"
        "<cpfTrab>52998224725</cpfTrab></ideTrabalhador><ideFolhaPagto><indApuracao>1</indApuracao>"
        "<perApur>2024-05</perApur></ideFolhaPagto></infoExclusao>",
        "<infoExclusao><tpEvento>S-2230</tpEvento><nrRecEvt>1.1.0000000000000000004</nrRecEvt><ideTrabalhador>"
        "<cpfTrab>12345678909</cpfTrab></ideTrabalhador></infoExclusao>",
        "<infoExclusao><tpEvento>S-2230</tpEvento><nrRecEvt>1.1.0000000000000000005</nrRecEvt><ideTrabalhador>"
        "<cpfTrab>11144477735</cpfTrab></ideTrabalhador></infoExclusao>"};
    for (const std::string& e : exclusoes) {
        int vezes = 0;
        for (const TGuardadoFluxos& g : guardados) vezes += g.Tipo == 38 && g.Xml.find(e) != std::string::npos;
        EXPECT_EQ(vezes, 1) << e;
    }

    // The pending list goes out as one batch to the service.
    const std::string marcador = Pasta + "/Ambiente7.qev";   // absent: restricted production stays
    Srv = std::make_unique<TServidorHTTPLocal>(TConfigTLSServidor{Cert->Servidor, Cert->ServidorChave, Cert->CA});
    Srv->Roteiro({{200, kRetornoFluxos, "text/xml; charset=utf-8"}});
    ::setenv("ONDREL_ESOCIAL_HOST_PRODUCAO_RESTRITA", Srv->URL("").c_str(), 1);
    ::setenv("ONDREL_ESOCIAL_CA", Cert->CA.c_str(), 1);
    ::setenv("ONDREL_ESOCIAL_MARCADOR_HOMOLOGACAO", marcador.c_str(), 1);
    ::setenv("ONDREL_ESOCIAL_TIMEOUT_MS", "10000", 1);
    TLotePendentesFluxos lote(guardados);
    TRetornoEnvioESocial r = reErro;
    std::string msg;
    lote.EnviaArquivo(meEnviarParaInternet, r, msg);
    EXPECT_EQ(r, reSucesso) << msg;
    EXPECT_EQ(msg, "201 - Lote Recebido com Sucesso.\nProtocolo: 1.2.202406.0000000000000000777");

    const std::vector<TRequisicaoRecebida> recebidas = Srv->Recebidas();
    ASSERT_EQ(recebidas.size(), 1u);
    EXPECT_EQ(recebidas[0].Caminho, "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc");
    EXPECT_FALSE(recebidas[0].CertificadoCliente.empty());
    auto envelope = esocial_xml::DocumentoXML(esocial_xml::LeDocumento(recebidas[0].Corpo));
    ASSERT_NE(envelope, nullptr) << recebidas[0].Corpo.substr(0, 400);
    _xmlNode* loteRecebido = nullptr;
    for (auto* corpo : esocial_xml::ElementosFilhos(esocial_xml::RaizXML(envelope.get()), "Body"))
        for (auto* enviar : esocial_xml::ElementosFilhos(corpo, "EnviarLoteEventos"))
            for (auto* l : esocial_xml::ElementosFilhos(enviar, "loteEventos"))
                for (auto* es : esocial_xml::ElementosFilhos(l, "eSocial")) loteRecebido = es;
    ASSERT_NE(loteRecebido, nullptr) << recebidas[0].Corpo.substr(0, 400);
    const std::string textoLote = esocial_xml::TextoNodo(loteRecebido);
    EXPECT_EQ(Xmllint(textoLote, EsquemaLote()), 0) << textoLote.substr(0, 600);

    // Every stored event is in it once, under its own Id, byte for byte as it was signed (its
    // declaration aside), and its signature still verifies.
    std::multiset<std::string> noLote, guardadosTexto;
    for (const TGuardadoFluxos& g : guardados) {
        const size_t fimDeclaracao = g.Xml.rfind("?>", 100);
        std::string t = fimDeclaracao == std::string::npos ? g.Xml : g.Xml.substr(fimDeclaracao + 2);
        while (!t.empty() && (t[0] == '\n' || t[0] == '\r')) t.erase(0, 1);
        guardadosTexto.insert(g.Id + " " + t);
    }
    auto doc = esocial_xml::DocumentoXML(esocial_xml::LeDocumento(textoLote));
    ASSERT_NE(doc, nullptr);
    for (auto* envio : esocial_xml::ElementosFilhos(esocial_xml::RaizXML(doc.get()), "envioLoteEventos"))
        for (auto* lista : esocial_xml::ElementosFilhos(envio, "eventos"))
            for (auto* ev : esocial_xml::ElementosFilhos(lista, "evento")) {
                const std::string id = esocial_xml::AtributoXML(ev, "Id");
                const std::vector<_xmlNode*> dentro = esocial_xml::ElementosFilhos(ev);
                ASSERT_EQ(dentro.size(), 1u) << id;
                const std::string evento = esocial_xml::TextoNodo(dentro[0]);
                noLote.insert(id + " " + evento);
                SCOPED_TRACE(id);
                EXPECT_EQ(Xmlsec(evento), 0);
            }
    EXPECT_EQ(noLote, guardadosTexto);
}
