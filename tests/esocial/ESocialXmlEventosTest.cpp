// The eSocial event classes: each event of the table becomes S-1.3 XML that the published
// schemas accept (checked by xmllint, outside the system), signed so that xmlsec1 verifies it
// against the test's certificate; the Id; a missing mandatory value; storing and sending.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "ESocialXmlFixture.h"
#include "esocial/uESocialCarregaCadastro.h"
#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Fixture shared by the eSocial tests below. The certificate, the scratch folder and the pay
// item's nature are made once per suite, while SetUp puts back before each test what a test may
// change: the environment variables, the archive table and the registered transmitter. A test then
// fills an event's datasets, lets the event build or send, and compares the XML, the messages and
// the stored rows.
class ESocialXmlTest : public DbTest {
protected:
    // The base class goes first because the script at the end needs its database. The two rows
    // link nature 901 to pay item 10, and the S-1010 case finds the result as natRubr 1000;
    // without them that element has no nature to come from.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Certificado.Cria();
        // The process id keeps two runs on the same machine from writing into, or removing, each
        // other's folder.
        Pasta = (std::filesystem::temp_directory_path() / ("ondrel-esocial-xml-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(Pasta);
        // The pay item of the rubric table has the eSocial nature 1000 through its nature group.
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                      "insert into KRH_BASE_TNATUREZA_VERBAS (BDCODIGO, BDDESCNAT, BDCODESOCIAL) values (901, "
                      "'Salário', 1000)",
                      "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO (BDCODIGO, BDCODVER) values (901, 10)"}),
                  "");
    }
    // Undoes the set-up in reverse, the database last. The error_code form of remove_all reports a
    // failure through ec instead of throwing, so the base class is still torn down.
    static void TearDownTestSuite() {
        Certificado.Remove();
        std::error_code ec;
        std::filesystem::remove_all(Pasta, ec);
        DbTest::TearDownTestSuite();
    }
    // GTEST_SKIP returns from SetUp at once, so a machine without openssl or the validators skips
    // the test body instead of failing it. TearDown still runs after a skip and must not count on
    // anything set here.
    void SetUp() override {
        if (!Certificado.Pronto) GTEST_SKIP() << "o openssl não gerou o certificado de teste";
        Xsd = ESocialXmlPastaXSD();
        if (Xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", Xsd.c_str(), 1);
        // Repeated for each test and not done once per suite, because a test below removes and
        // overwrites the certificate's variables.
        Certificado.Configura();
        // Several tests count the rows of the whole table, so rows left by an earlier test would
        // make their totals wrong.
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from KRH_ESOCIAL_TARQUIVO"}), "");
        RegistraTransmissorESocial(nullptr);
    }
    // Tests register lambdas that capture their own locals by reference. The registration outlives
    // the test, so it is dropped here before another test could call into variables that no longer
    // exist.
    void TearDown() override { RegistraTransmissorESocial(nullptr); }

    // Counts the stored events. prOnde is a complete condition with its keyword, such as "where
    // BDCODCOL = 15", pasted after the table name; empty counts the whole table.
    static int Guardados(const std::string& prOnde = "") {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) QTD from KRH_ESOCIAL_TARQUIVO " + prOnde, 0);
        return q->GetInstanceFactory()->FieldByName("QTD").AsInteger();
    }
    // Joins the messages of the event's list, one per line. It explains a failed expectation, and
    // it also lets a test look for a message without knowing its position in the list.
    static std::string ErrosDe(const TESocial& prEvt) {
        std::string r;
        for (const auto& i : *prEvt.FObjInconsistencias) r += i.Mensagem + "\n";
        return r;
    }

    // Static because the suite's set-up fills them before any test object exists; gtest makes a
    // new object for each test, which is why Xsd, read in SetUp, can be an ordinary member.
    static TESocialXmlCertificado Certificado;
    static std::string Pasta;
    std::string Xsd;
};
TESocialXmlCertificado ESocialXmlTest::Certificado;
std::string ESocialXmlTest::Pasta;

// One line of the event table. Cria returns a new object that the caller must own, and Xsd is only
// a file name, joined to the schema folder when the case runs.
struct TCasoEvento {
    const char* Nome;
    std::function<TESocial*()> Cria;
    const char* Xsd;
    const char* Trecho;   // a fragment of the XML that shows the mapping
};

// The class number is not always the event number: S-1005 comes from TESocialS1060, S-2205 from
// TESocialS2220, S-2206 from TESocialS2240, and TESocialS2100 gives an S-2200 marked with cadIni
// S. Look a class up here before assuming which event it writes. The fragments depend on the rows
// that ESocialXmlPreenche supplies, so a change there must be matched here.
const TCasoEvento kCasos[] = {
    {"S-1000", [] { return new TESocialS1000(); }, "evtInfoEmpregador.xsd",
     "<idePeriodo><iniValid>2019-01</iniValid></idePeriodo><infoCadastro><classTrib>99</classTrib>"},
    {"S-1005", [] { return new TESocialS1060(); }, "evtTabEstab.xsd",
     "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000276</nrInsc><iniValid>2019-01</iniValid></ideEstab>"
     "<dadosEstab><cnaePrep>4711302</cnaePrep><aliqGilrat><aliqRat>2</aliqRat><fap>1.0000</fap>"},
    {"S-1010", [] { return new TESocialS1010(); }, "evtTabRubrica.xsd",
     "<dscRubr>Salário mensal</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP>"},
    {"S-1020", [] { return new TESocialS1020(); }, "evtTabLotacao.xsd",
     "<codLotacao>C.1.5</codLotacao><iniValid>2019-01</iniValid></ideLotacao><dadosLotacao><tpLotacao>01</tpLotacao>"},
    {"S-1070", [] { return new TESocialS1070(); }, "evtTabProcesso.xsd",
     "<tpProc>2</tpProc><nrProc>00012345620195020001</nrProc>"},
    {"S-2200", [] { return new TESocialS2200(); }, "evtAdmissao.xsd",
     "<cpfTrab>12345678909</cpfTrab><nmTrab>José da Conceição</nmTrab><sexo>M</sexo><racaCor>3</racaCor>"
     "<estCiv>2</estCiv><grauInstr>09</grauInstr>"},
    {"S-2200 inicial", [] { return new TESocialS2100(); }, "evtAdmissao.xsd", "<cadIni>S</cadIni>"},
    {"S-2205", [] { return new TESocialS2220(); }, "evtAltCadastral.xsd", "<dadosTrabalhador><nmTrab>José"},
    {"S-2206", [] { return new TESocialS2240(); }, "evtAltContratual.xsd",
     "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>15</matricula></ideVinculo>"},
};

// Takes each case through the full path: fill, build, validate inside the system, then have two
// outside programs judge the saved file. The system's own validation and signature are thus never
// the only evidence that the XML is right.
TEST_F(ESocialXmlTest, EveryEventOfTheTablePassesTheSchemaAndItsSignatureVerifies) {
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TESocial> evt(c.Cria());
        evt->FCnpjCpfEmp = kESocialXmlCnpj;
        evt->FCompetencia = 201903;
        ESocialXmlPreenche(*evt);
        evt->GeraArquivo();
        // An ASSERT and not an EXPECT, since the first event is read by index just below and an
        // empty list would make that access invalid.
        ASSERT_EQ(evt->GetEventos().size(), 1u);
        // The message is put together only when the check fails, after the validation has run, so
        // it shows what this validation added to the list.
        EXPECT_TRUE(evt->ValidarTodosOsRegistros()) << ErrosDe(*evt);
        const auto& e = evt->GetEventos()[0];
        EXPECT_TRUE(e.Assinado);
        const std::string xml = e.Documento->GetXML();
        EXPECT_NE(xml.find(c.Trecho), std::string::npos) << xml;
        const std::string arq = Pasta + "/" + e.Id + ".xml";
        // The file comes from SaveToFile and not from the string above, so the tools read the very
        // bytes the system would write, encoding included.
        e.Documento->SaveToFile(arq);
        // Zero is the tools' exit status for success. With --nonet xmllint fetches nothing from
        // the network, so the imports of a schema must be found locally.
        EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + Xsd + "/" + c.Xsd + "' '" + arq + "'"), 0);
        EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
    }
}

// Checks the signature's form as text, then its effect: xmlsec1 must accept the event as built and
// refuse it after a change of one digit.
TEST_F(ESocialXmlTest, TheSignatureFollowsTheProfileAndBreaksOnAnyChange) {
    TESocialS2200 evt;
    evt.FCnpjCpfEmp = kESocialXmlCnpj;
    ESocialXmlPreenche(evt);
    evt.GeraArquivo();
    ASSERT_EQ(evt.GetEventos().size(), 1u);
    const std::string xml = evt.GetEventos()[0].Documento->GetXML();
    // The line breaks go only from this copy, so that a fragment is found however the signature's
    // text is wrapped. The file checked below gets the untouched string, because a signature
    // covers exact content.
    const std::string semQuebras = StringReplace(xml, "\n", "", rfReplaceAll);
    // The empty Reference URI means the whole document is signed, and the enveloped-signature
    // transform leaves the Signature element itself out of the digest. The last fragment fixes its
    // place: right after the event element closes, not inside it.
    for (const char* trecho :
         {"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">",
          "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
          "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>", "<Reference URI=\"\">",
          "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
          "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
          "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>", "<X509Data><X509Certificate>",
          "</evtAdmissao><Signature"})
        EXPECT_NE(semQuebras.find(trecho), std::string::npos) << trecho;
    const std::string arq = Pasta + "/alterado.xml";
    ESocialXmlGrava(arq, xml);
    // The control for the check at the end: the untouched text, written by the same helper, must
    // verify, so the later refusal can only come from the altered salary.
    EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
    std::string alterado = xml;
    // 26 is the length of the salary element: 9 for the opening tag, 7 for 3500.50 and 10 for the
    // closing tag. The sample employee must keep this salary; if the text were not found, replace
    // would throw.
    alterado.replace(alterado.find("<vrSalFx>3500.50</vrSalFx>"), 26, "<vrSalFx>3500.51</vrSalFx>");
    ESocialXmlGrava(arq, alterado);
    EXPECT_NE(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
}

// The Id has 36 characters: "ID", the inscription type, the inscription filled with zeros on the
// right to 14, the moment in 14 digits and a sequence of 5. In the first case that is ID, 1,
// 12345678000000, 20190305140709 and 00001.
TEST_F(ESocialXmlTest, TheIdPadsTheInscriptionOnTheRightAndCountsWithinTheSecond) {
    // An employer's CNPJ gives its 8-digit root; a CPF its 11 digits.
    EXPECT_EQ(esocial_xml::IdEvento(1, "12345678", EncodeDateTime(2019, 3, 5, 14, 7, 9, 0), 1),
              "ID1123456780000002019030514070900001");
    // A CPF has 11 digits and so takes three zeros, 12345678909000, and the sequence 12 becomes
    // 00012.
    EXPECT_EQ(esocial_xml::IdEvento(2, "12345678909", EncodeDateTime(2019, 3, 5, 14, 7, 9, 0), 12),
              "ID2123456789090002019030514070900012");
    // The punctuation is dropped first and the count of digits decides the rest: the 14 of a CNPJ
    // are cut to the first 8, while the 11 of a CPF stay whole.
    EXPECT_EQ(esocial_xml::NumeroInscricaoEmpregador("12.345.678/0001-95"), "12345678");
    EXPECT_EQ(esocial_xml::NumeroInscricaoEmpregador("123.456.789-09"), "12345678909");

    TESocialS1000 evt;
    ESocialXmlPreenche(evt);
    // Adds a second company, told apart by the code in the row's first field, so that one run
    // builds two events within the same second and the sequence has to tell them apart.
    ESocialXmlLinha(evt.FClientEmpresa, [] {
        auto l = ESocialXmlEmpresa();
        l[0].second = kESocialXmlEmp + 1;
        return l;
    }());
    // A fixed moment makes the Ids predictable; both events of the run share it.
    evt.FMomentoGeracao = EncodeDateTime(2019, 3, 5, 14, 7, 9, 0);
    evt.GeraArquivo();
    ASSERT_EQ(evt.GetEventos().size(), 2u);
    EXPECT_EQ(evt.GetEventos()[0].Id, "ID1123456780000002019030514070900001");
    EXPECT_EQ(evt.GetEventos()[1].Id, "ID1123456780000002019030514070900002");
    const std::string xml = evt.GetEventos()[0].Documento->GetXML();
    EXPECT_NE(xml.find("<evtInfoEmpregador Id=\"ID1123456780000002019030514070900001\">"), std::string::npos);
    EXPECT_NE(xml.find("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"),
              std::string::npos);
    // A new second starts the sequence again.
    evt.FMomentoGeracao = EncodeDateTime(2019, 3, 5, 14, 7, 10, 0);
    // Building again replaces the earlier events: index 0 now holds the Id of the new second, not
    // the one from the first run.
    evt.GeraArquivo();
    EXPECT_EQ(evt.GetEventos()[0].Id, "ID1123456780000002019030514071000001");
}

// EnviaArquivo is called without GeraArquivo, since it builds, validates and stores by itself. The
// test then reads the row back field by field and verifies the signature of the text that came
// from the database.
TEST_F(ESocialXmlTest, AValidEventIsStoredWholeForALaterSend) {
    TESocialS2200 evt;
    evt.FCnpjCpfEmp = kESocialXmlCnpj;
    evt.FCompetencia = 201903;
    ESocialXmlPreenche(evt);
    // A row stored without the generator: the new key goes above it.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO) values (500, 1, 11)"}),
              "");
    // The result starts at the opposite of what is expected, here and in other tests, so a call
    // that leaves it alone cannot pass.
    TRetornoEnvioESocial r = reErro;
    std::string msg;
    evt.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    EXPECT_EQ(r, reSucesso) << msg << ErrosDe(evt);
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO = 500"}),
              "");
    EXPECT_EQ(msg, "1 evento(s) S-2200 guardado(s) para envio posterior.");
    TSQLMGRDoPool q;
    q->CommandText("select * from KRH_ESOCIAL_TARQUIVO", 0);
    TClientDataSet* d = q->GetInstanceFactory();
    ASSERT_EQ(d->RecordCount(), 1);
    // The row with key 500 was there when the event was stored, so the new key is 501. That row is
    // deleted before the count, which leaves only the event's own.
    EXPECT_EQ(d->FieldByName("BDCODIGO").AsInteger(), 501);
    EXPECT_EQ(d->FieldByName("BDCODEMP").AsInteger(), kESocialXmlEmp);
    EXPECT_EQ(d->FieldByName("BDCODCOL").AsInteger(), 15);
    // 24 is the kind under which S-2200 is stored; the last query of the test looks the same
    // number up in the kinds table. The key in BDCHAVE is the employee's code, as text.
    EXPECT_EQ(d->FieldByName("BDCODTIPO").AsInteger(), 24);
    EXPECT_EQ(d->FieldByName("BDREFARQ").AsInteger(), 201903);
    EXPECT_EQ(d->FieldByName("BDSTATUS").AsInteger(), 0);
    EXPECT_EQ(d->FieldByName("BDCHAVE").AsString(), "15");
    EXPECT_EQ(d->FieldByName("BDIDEVENTO").AsString(), evt.GetEventos()[0].Id);
    EXPECT_EQ(d->FieldByName("BDXML").AsString(), evt.GetEventos()[0].Documento->GetXML());
    // The stored text is the signed event itself: it still verifies.
    const std::string arq = Pasta + "/guardado.xml";
    // The trip through the database must not alter the text: a changed accent or a lost character
    // in the signed content would make the verification fail.
    ESocialXmlGrava(arq, d->FieldByName("BDXML").AsString());
    EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
    // The kind is one the kinds table describes.
    q->CommandText("select BDEVENTO from KRH_ESOCIAL_TTIPO_ARQ where BDCODTIPO = 24", 0);
    EXPECT_EQ(q->GetInstanceFactory()->FieldByName("BDEVENTO").AsString(), "S-2200");
}

// This class still builds the event without the CPF, and it is the schema validation that stops
// it. TESocialS2200_mirto, used further down, refuses the employee before building.
TEST_F(ESocialXmlTest, AMissingMandatoryValueReachesTheListAndNothingIsStored) {
    TESocialS2200 evt;
    evt.FCnpjCpfEmp = kESocialXmlCnpj;
    ESocialXmlPreenche(evt);
    evt.FClientColaboradores->Edit();
    evt.FClientColaboradores->FieldByName("bdcpfcol").Clear();
    evt.FClientColaboradores->Post();
    TRetornoEnvioESocial r = reSucesso;
    std::string msg;
    evt.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    EXPECT_EQ(r, reErro);
    EXPECT_EQ(msg, "Nenhum evento S-2200 foi guardado: veja as inconsistências.");
    // The event built in memory has no line to tell: the element and what it lacks.
    ASSERT_EQ(evt.FObjInconsistencias->CountErros(), 1) << ErrosDe(evt);
    const auto& item = evt.FObjInconsistencias->Item(0);
    // The validator reads the elements in order. With cpfTrab absent, the first one it meets is
    // nmTrab, so the message names nmTrab as misplaced and cpfTrab as the one expected.
    EXPECT_EQ(item.Mensagem, "elemento nmTrab: elemento não previsto neste ponto; era esperado cpfTrab.");
    EXPECT_EQ(item.Chaves.front(), "Evento: S-2200");
    EXPECT_NE(std::find(item.Chaves.begin(), item.Chaves.end(), "Colaborador: 15"), item.Chaves.end());
    EXPECT_EQ(Guardados(), 0);
}

// Employee 15 is valid and 16 has no admission date. One bad event must not hold back the others:
// the answer is reAvisos, with the stored and the refused events counted apart.
TEST_F(ESocialXmlTest, OnlyTheValidEventsOfABatchAreStored) {
    TESocialS2200 evt;
    evt.FCnpjCpfEmp = kESocialXmlCnpj;
    ESocialXmlPreenche(evt);
    auto l = ESocialXmlColaborador();
    // The second field of the row is the employee's code; it must differ from 15 for the query by
    // BDCODCOL below to tell the two apart.
    l[1].second = 16;
    for (auto& [k, v] : l)
        if (k == "bdDTADMISSAO") v = Variant::MakeNull();
    ESocialXmlLinha(evt.FClientColaboradores, l);
    TRetornoEnvioESocial r = reErro;
    std::string msg;
    evt.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    EXPECT_EQ(r, reAvisos);
    EXPECT_EQ(msg, "1 evento(s) S-2200 guardado(s) para envio posterior. 1 evento(s) com inconsistências não foram "
                   "guardados.");
    EXPECT_EQ(Guardados(), 1);
    EXPECT_EQ(Guardados("where BDCODCOL = 15"), 1);
    // The batch holds the valid event only, in the send-batch form.
    const std::string lote = evt.FXMLESocial->GetOwnerDocument()->GetXML();
    // Comparing the position with 0 makes this a check of how the batch begins, declaration
    // included. The group is 2 for S-2200, while the S-1000 test further down expects 1.
    EXPECT_EQ(lote.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"http://www.esocial.gov.br/schema/"
                        "lote/eventos/envio/v1_1_0\"><envioLoteEventos grupo=\"2\">"),
              0u)
        << lote;
    // The refused event stays in the event's own list at index 1, which is where its Id is read
    // from, but it must not appear in the batch.
    EXPECT_EQ(lote.find(evt.GetEventos()[1].Id), std::string::npos);
}

// An employee refused before his event is built (no CPF) makes the run a partial one, stored or
// sent: the answer says so and counts him with the events not stored.
TEST_F(ESocialXmlTest, AnEmployeeRefusedForLackOfCPFMakesTheRunPartial) {
    // Both modes run on employees 15, 16 and 17, the last without a CPF, hence two events and one
    // refusal. When sending, the count of refusals is added after the transmitter's own text,
    // "Lote aceito.".
    const struct {
        TModoEnvioESocial Modo;
        const char* Mensagem;
    } casos[] = {
        {meGuardaParaEnvioPosterior,
         "2 evento(s) S-2200 guardado(s) para envio posterior. 1 evento(s) com inconsistências não foram guardados."},
        {meEnviarParaInternet, "Lote aceito. 1 evento(s) com inconsistências não foram enviados."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        // SetUp runs once for both cases, so the rows stored by the first must go before the
        // second, which expects none.
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from KRH_ESOCIAL_TARQUIVO"}), "");
        RegistraTransmissorESocial([](TESocial&, const TXMLDocumentoESocial&, std::string& prMsg) {
            prMsg = "Lote aceito.";
            return reSucesso;
        });
        // A new object for each case, so the list of inconsistencies starts empty and the count of
        // one error below holds for both.
        TESocialS2200_mirto evt;
        evt.FCnpjCpfEmp = kESocialXmlCnpj;
        ESocialXmlPreenche(evt);
        for (int col : {16, 17}) {
            auto l = ESocialXmlColaborador();
            l[1].second = col;
            for (auto& [k, v] : l)
                if (col == 17 && k == "bdcpfcol") v = Variant::MakeNull();
            ESocialXmlLinha(evt.FClientColaboradores, l);
        }
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        evt.EnviaArquivo(c.Modo, r, msg);
        EXPECT_EQ(r, reAvisos);
        EXPECT_EQ(msg, c.Mensagem);
        ASSERT_EQ(evt.FObjInconsistencias->CountErros(), 1) << ErrosDe(evt);
        EXPECT_EQ(evt.FObjInconsistencias->Item(0).Mensagem,
                  "CPF do trabalhador não informado: o evento S-2200 não foi gerado.");
        EXPECT_EQ(evt.FObjInconsistencias->Item(0).Chaves.back(), "Colaborador: 17");
        // Sending leaves no row in the archive; only the mode that keeps events for later does.
        EXPECT_EQ(Guardados(), c.Modo == meGuardaParaEnvioPosterior ? 2 : 0);
        EXPECT_EQ(Guardados("where BDCODCOL = 17"), 0);
    }
}

// FMirto tells that the load ended. When it is false the datasets may hold only part of the rows,
// so both modes must refuse although the sample rows are all there. The event list, the batch, the
// transmitter and the table are each checked for traces.
TEST_F(ESocialXmlTest, ALoadThatDidNotEndBuildsStoresAndSendsNothing) {
    TESocialS2200 evt;
    evt.FCnpjCpfEmp = kESocialXmlCnpj;
    ESocialXmlPreenche(evt);
    evt.FMirto = false;   // the rows copied before a failing statement stay in the datasets
    bool chamado = false;
    // A transmitter is registered so that a send would be possible: if chamado stays false, it is
    // the unfinished load that stopped it and not the lack of a transmitter.
    RegistraTransmissorESocial([&](TESocial&, const TXMLDocumentoESocial&, std::string&) {
        chamado = true;
        return reSucesso;
    });
    for (TModoEnvioESocial modo : {meGuardaParaEnvioPosterior, meEnviarParaInternet}) {
        TRetornoEnvioESocial r = reSucesso;
        std::string msg;
        evt.EnviaArquivo(modo, r, msg);
        EXPECT_EQ(r, reErro);
        EXPECT_EQ(msg, "A carga dos dados do evento S-2200 não terminou: nenhum evento foi gerado, guardado ou enviado.");
    }
    EXPECT_TRUE(evt.GetEventos().empty());
    EXPECT_TRUE(evt.FXMLESocial->GetOwnerDocument()->Vazio());
    EXPECT_FALSE(chamado);
    EXPECT_EQ(Guardados(), 0);
}

// SetUp leaves no transmitter registered, so the first call must fail with a message that points
// to storing. The second call, on the same object, goes through the lambda.
TEST_F(ESocialXmlTest, SendingGoesThroughTheHookAndFailsWithoutOne) {
    TESocialS1000 evt;
    ESocialXmlPreenche(evt);
    TRetornoEnvioESocial r = reSucesso;
    std::string msg;
    evt.EnviaArquivo(meEnviarParaInternet, r, msg);
    EXPECT_EQ(r, reErro);
    EXPECT_EQ(msg, "A transmissão ao eSocial não está disponível: guarde os eventos para envio posterior.");
    std::string recebido;
    // The transmitter gets the whole batch and answers through its return value and prMsg, which
    // EnviaArquivo hands to the caller unchanged when no event was refused.
    RegistraTransmissorESocial([&](TESocial&, const TXMLDocumentoESocial& prLote, std::string& prMsg) {
        recebido = prLote.GetXML();
        prMsg = "recebido";
        return reSucesso;
    });
    evt.EnviaArquivo(meEnviarParaInternet, r, msg);
    EXPECT_EQ(r, reSucesso);
    EXPECT_EQ(msg, "recebido");
    EXPECT_NE(recebido.find("<envioLoteEventos grupo=\"1\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"),
              std::string::npos);
    EXPECT_EQ(Guardados(), 0);
    // The batch as saved: UTF-8 without a byte-order mark, accents as they are.
    const std::string arq = Pasta + "/esocial_empresa.xml";
    evt.FXMLESocial->GetOwnerDocument()->SaveToFile(arq);
    const std::string salvo = ESocialXmlLe(arq);
    EXPECT_EQ(salvo.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // The saved file must match byte for byte what the transmitter received, so both ways out
    // carry the same batch.
    EXPECT_EQ(salvo, recebido);
}

// Takes away the schema folder, then the certificate, then the right password. Each loss must end
// as a message on the event and never as an event that passes.
TEST_F(ESocialXmlTest, WithoutSchemasOrCertificateNoEventPasses) {
    TESocialS1000 evt;
    ESocialXmlPreenche(evt);
    ::unsetenv("ONDREL_ESOCIAL_XSD_DIR");
    // The event is still built without the schema folder; it is the validation that fails, since
    // an event that could not be checked counts as refused.
    evt.GeraArquivo();
    EXPECT_FALSE(evt.ValidarTodosOsRegistros());
    EXPECT_EQ(evt.FObjInconsistencias->Item(0).Mensagem,
              "Pasta dos esquemas do eSocial não configurada (ONDREL_ESOCIAL_XSD_DIR): o evento não foi validado.");
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", Xsd.c_str(), 1);
    ::unsetenv("ONDREL_ESOCIAL_CERTIFICADO");
    TRetornoEnvioESocial r = reSucesso;
    std::string msg;
    evt.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    EXPECT_EQ(r, reErro);
    EXPECT_NE(ErrosDe(evt).find("Certificado digital não configurado (ONDREL_ESOCIAL_CERTIFICADO): o evento não foi "
                                "assinado."),
              std::string::npos);
    EXPECT_EQ(Guardados(), 0);
    // A wrong password is told without the password.
    ::setenv("ONDREL_ESOCIAL_CERTIFICADO", Certificado.P12.c_str(), 1);
    ::setenv("ONDREL_ESOCIAL_SENHA_CERTIFICADO", "senha-errada-123", 1);
    // Clears the messages of the two earlier parts before the wrong password is tried.
    evt.FObjInconsistencias->Clear();
    evt.GeraArquivo();
    // The failed signature does not remove the event: it stays in the list and carries its single
    // error, which is how the caller learns of it.
    ASSERT_EQ(evt.GetEventos().size(), 1u);
    ASSERT_EQ(evt.GetEventos()[0].Erros.size(), 1u);
    EXPECT_NE(evt.GetEventos()[0].Erros[0].find("arquivo ou senha inválidos"), std::string::npos);
    EXPECT_EQ(evt.GetEventos()[0].Erros[0].find("senha-errada-123"), std::string::npos);
}

// With true the target is rebuilt with the query's fields and rows; with false the rows are added
// to the fields it already has, matched by name without regard to case.
TEST_F(ESocialXmlTest, CopiaDadosTabelaMirtoStartsAfreshOrAppendsByName) {
    TESocialS1030 evt;
    TSQLMGRDoPool q;
    // RDB$DATABASE is Firebird's system table with exactly one row, so each of these selects
    // returns one row of constants.
    q->CommandText("select 1 as BDCODEMP, cast('Caixa' as varchar(40)) as bddesccargo from RDB$DATABASE", 0);
    TClientDataSet* destino = evt.FClientCargos;
    evt.CopiaDadosTabelaMirto(q.get(), destino, true);
    // The fields come in another order and case, with BDOUTRA extra. Copying by position would put
    // "Gerente" into the company code.
    q->CommandText("select cast('Gerente' as varchar(40)) as BDDESCCARGO, 2 as bdcodemp, 5 as BDOUTRA from RDB$DATABASE", 0);
    evt.CopiaDadosTabelaMirto(q.get(), destino, false);
    // The caller's pointer must still be the event's own dataset: the copy changes its content,
    // not the object.
    ASSERT_EQ(destino, evt.FClientCargos);
    ASSERT_EQ(destino->RecordCount(), 2);
    destino->Last();
    EXPECT_EQ(destino->FieldByName("bdcodemp").AsInteger(), 2);
    EXPECT_EQ(destino->FieldByName("BddescCargo").AsString(), "Gerente");
    // Starting afresh drops "Caixa" and leaves one row. BDOUTRA can be read now because the fields
    // were taken from the query again.
    evt.CopiaDadosTabelaMirto(q.get(), destino, true);
    EXPECT_EQ(destino->RecordCount(), 1);
    EXPECT_EQ(destino->FieldByName("BDOUTRA").AsInteger(), 5);
    // Positions have no event in the current layout: nothing is built.
    evt.FMirto = true;
    TRetornoEnvioESocial r = reSucesso;
    std::string msg;
    evt.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    EXPECT_EQ(r, reErro);
    EXPECT_EQ(msg, "O evento S-1030 não tem arquivo no leiaute atual do eSocial.");
    EXPECT_EQ(evt.GetTipoRegistro(), "0");
}

}  // namespace

namespace {

// The system's codes as S-1.3 writes them, one row of the employee dataset changed per case.
struct TCasoMapeamento {
    // Campo must be spelled exactly as in the sample row, since the comparison is case-sensitive
    // and a name that matches nothing leaves the row as it was. Trecho is the text expected in the
    // XML.
    const char* Campo;
    Variant Valor;
    const char* Trecho;
};

// Each case changes one field of the sample employee and looks for its form in the XML: race 1
// becomes 5, base month "05" loses its zero, 1234.5 gains a second decimal. The event is built but
// not validated, so a case need not give an XML that the schema accepts.
TEST_F(ESocialXmlTest, TheSystemsCodesBecomeTheLayoutsForms) {
    const TCasoMapeamento casos[] = {
        {"bdRACACOR", 1, "<racaCor>5</racaCor>"},         {"bdRACACOR", 2, "<racaCor>1</racaCor>"},
        {"bdRACACOR", 4, "<racaCor>2</racaCor>"},         {"bdRACACOR", 6, "<racaCor>4</racaCor>"},
        {"bdRACACOR", 9, "<racaCor>6</racaCor>"},         {"bdESTCIVIL", 6, "<grauInstr>09</grauInstr>"},
        {"bdGRAUINSTRUCAO", 11, "<grauInstr>11</grauInstr>"},
        {"bdDATABASE", "05", "<dtBase>5</dtBase>"},
        {"bdVLRSALFIXO", 1234.5, "<vrSalFx>1234.50</vrSalFx>"},
        {"bdCEP", "01.001-000", "<cep>01001000</cep>"},
        {"bdTPCONTRATO", 2, "<duracao><tpContr>2</tpContr></duracao>"},
        {"bdNRENDERECO", "", "<nrLograd>S/N</nrLograd>"},
        {"bdnomcol", "Ana\x01<Maria> & Cia", "<nmTrab>Ana &lt;Maria&gt; &amp; Cia</nmTrab>"},
        {"bdPAISRESID", 249, "<exterior><paisResid>249</paisResid>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " " + c.Valor.AsString());
        TESocialS2200 evt;
        evt.FCnpjCpfEmp = kESocialXmlCnpj;
        auto linha = ESocialXmlColaborador();
        // An empty value in the table stands for a null field, as with bdNRENDERECO, which must
        // then come out as S/N.
        for (auto& [k, v] : linha)
            if (k == c.Campo) v = c.Valor.AsString().empty() ? Variant::MakeNull() : c.Valor;
        ESocialXmlLinha(evt.FClientColaboradores, linha);
        // The row was put in by hand, without ESocialXmlPreenche, so the load has to be marked as
        // ended here.
        evt.FMirto = true;
        evt.GeraArquivo();
        ASSERT_EQ(evt.GetEventos().size(), 1u);
        const std::string xml = evt.GetEventos()[0].Documento->GetXML();
        EXPECT_NE(xml.find(c.Trecho), std::string::npos) << xml;
        // Marital status 6 has no counterpart in the layout, so the element is left out. The
        // case's own fragment only shows that the schooling element is still written.
        if (std::string(c.Campo) == "bdESTCIVIL") { EXPECT_EQ(xml.find("<estCiv>"), std::string::npos); }
    }
}

// The employer's inscription is looked up by company code, with FCnpjCpfEmp as the value for a
// company that is not registered. With neither there is nothing to build an Id from, so no event
// is made and one error tells why.
TEST_F(ESocialXmlTest, AnEmployerWithoutInscriptionGetsNoEvent) {
    TESocialS2220 evt;
    ESocialXmlPreenche(evt);   // company 9001 is not registered and no CNPJ was given
    evt.GeraArquivo();
    EXPECT_TRUE(evt.GetEventos().empty());
    ASSERT_EQ(evt.FObjInconsistencias->CountErros(), 1);
    EXPECT_EQ(evt.FObjInconsistencias->Item(0).Mensagem,
              "CNPJ/CPF do empregador não informado ou inválido: o evento S-2205 não foi gerado.");
    // A registered company answers for its employees.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TEMPRESAS (BDCODEMP, BDCNPJEMP) values (9001, '98.765.432/0001-98')"}),
              "");
    TESocialS2220 outro;
    // The two inscriptions differ on purpose: the XML must show 98765432, from the company's
    // registration, although this field holds another.
    outro.FCnpjCpfEmp = kESocialXmlCnpj;   // the first company of a screen's selection
    ESocialXmlPreenche(outro);
    outro.GeraArquivo();
    ASSERT_EQ(outro.GetEventos().size(), 1u);
    EXPECT_NE(outro.GetEventos()[0].Documento->GetXML().find("<nrInsc>98765432</nrInsc>"), std::string::npos);
    // The first 17 characters are "ID", the type 1 and the 14 places of the inscription, 98765432
    // followed by six zeros. The rest depends on the clock, since no moment was fixed.
    EXPECT_EQ(outro.GetEventos()[0].Id.substr(0, 17), "ID198765432000000");
    // SetUp clears only the archive table, so this company has to be removed here or it would
    // answer for the employees of other tests.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TEMPRESAS where BDCODEMP = 9001"}), "");
}

}  // namespace
