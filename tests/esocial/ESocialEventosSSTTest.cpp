// The events of imported health and safety records: the generators the importers call load the
// record, build evtCAT (S-2210), evtMonit (S-2220) or evtExpRisco (S-2240), which the published
// schema accepts (xmllint) and xmlsec1 verifies, and store it naming the record; a record missing
// what the schema requires is reported, not stored.
#include <gtest/gtest.h>

#include <filesystem>

#include "esocial/ESocialXmlFixture.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "safety/uGeradorEventosSST.h"
#include "support/TestDatabase.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Runs the event generators against health and safety rows inserted once for the whole suite, then
// judges each one by what it leaves in KRH_ESOCIAL_TARQUIVO and in the caller's list of
// inconsistencies. A test picks a record by its key and goes through Gera or GeraSST, which fill
// in the employee, date, list and cache before executing. On success the XML is read back from the
// table, searched for fragments and given to the external validators; on refusal the list must
// hold an error and the table no row. The class does not clear the stored events between tests, so
// each test works on record keys of its own.
class ESocialEventosSST : public DbTest {
protected:
    // Certificates use keys 10 to 13, accident reports 20 and 21, PPP records 30 and 31. The
    // ranges must stay apart: GeraSST finds the stored event by BDCHAVE alone, without its type,
    // so a report and a PPP record sharing a key would be counted together. The tests build on
    // exact values of these rows, so changing one here means changing the fragment or message
    // expected below.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Certificado.Cria();
        // The script answers with an empty text when every statement ran, so comparing with ""
        // puts the database's own message in the failure.
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                      "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
                      "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa', '11.222.333/0001-81')",
                      "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDMATRICULA) values "
                      "(1, 1, 0, '123.456.789-09', 'M-1')",
                      "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF) values (7, 'Dra Ana', '1234', 35)",
                      "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED) "
                      "values (1, 1, 10, '2019-03-15', 6, 1, 7)",
                      "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, "
                      "BDDESCEXAME, BDCODPROCDIAG, BDORDEMEXAME, BDRESULTADO) values (1, 1, 10, 1, '2019-03-14', "
                      "'Audiometria', 295, 1, 1)",
                      "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, "
                      "BDCODPROCDIAG) values (1, 1, 10, 2, '2019-03-15', 693)",
                      "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values "
                      "(1, 1, 11, '2019-04-15', 2)",
                      // A certificate whose exam has no procedure.
                      "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED) "
                      "values (1, 1, 12, '2019-03-20', 2, 1, 7)",
                      "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME) values "
                      "(1, 1, 12, 1, '2019-03-19')",
                      // And one whose exam's procedure is no code of four digits.
                      "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED) "
                      "values (1, 1, 13, '2019-03-20', 2, 1, 7)",
                      "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, "
                      "BDCODPROCDIAG) values (1, 1, 13, 1, '2019-03-19', 12345)",
                      // An accident report with its catalogues' eSocial codes, a physician by CRM.
                      "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODIBGE, BDCODUF) values (50, 'Campinas', 3509502, 35)",
                      "insert into TCAT_SITGERACTRAB (BDCODSITGER, BDCODSITGERESOC) values (4, 200004300)",
                      "insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDCODPCORPOESOC) values (8, 753030000)",
                      "insert into TCAT_AGENTECAUSADOR (BDCODAGCAUSA, BDCODAGCAUSAESOC) values (9, 302010300)",
                      "insert into TCAT_NATLESAO (BDCODNATLESAO, BDCODNATLESAOESOC) values (3, '702000000')",
                      "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID) values (5, 'S61.0')",
                      "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDHORAACIDENTE, "
                      "BDDATAEMISSAO, BDTIPOAFAST, BDAFASTAMENTO, BDHOUVEOBITO, BDREGPOLICIAL, BDINICIATIVA, BDCODSITGER, "
                      "BDLOCALACIDENTE, BDESPLOCALACIDENTE, BDENDLOCACID, BDNUMLOCACID, BDCEPCAT, BDCODCID, "
                      "BDDESCACIDENTE, BDORIGEM) values (1, 1, 20, 0, '2019-03-10', '08:30:00', '2019-03-10', 0, 'TRUE', "
                      "'FALSE', 'FALSE', 0, 4, 6, 'Filial de Lisboa', 'Rua do Ouro', 0, '13.010-000', 50, "
                      "'Corte na mão d''obra', 1)",
                      "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO, "
                      "BDLATERALIDADE) values (1, 1, 20, 1, 8, 2)",
                      "insert into KRH_EMP_TCAT_AGCAUSADOR (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAGCAUSA) values "
                      "(1, 1, 20, 1, 9)",
                      "insert into KRH_EMP_TCAT_ATESTADO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDDTATEND, BDHORAATEND, "
                      "BDCODMED, BDINDINTERN, BDDIASTRAT, BDAFASTDURANTE, BDCODNATLESAO, BDCODDOE) values "
                      "(1, 1, 20, 1, '2019-03-10', '09:15', 7, 'FALSE', 3, 'TRUE', 3, 5)",
                      // A report without causing agent, injured part or certificate.
                      "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDDATAEMISSAO, "
                      "BDTIPOAFAST, BDCODSITGER, BDLOCALACIDENTE, BDENDLOCACID) values (1, 1, 21, 0, '2019-03-11', "
                      "'2019-03-11', 0, 4, 1, 'Rua A')",
                      // A PPP record: two agents (one with two items of equipment and every requirement),
                      // a responsible engineer (CREA) and a physician.
                      "insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (1, '02.01.001', 'Ruído')",
                      "insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (2, '09.01.001', 'Ausência')",
                      "insert into KSST_BASE_EPI (BDCODEPI, BDDOCUMENTO) values (1, 'CA 12345')",
                      "insert into KSST_BASE_EPI (BDCODEPI, BDDESCRICAO) values (2, 'Protetor auricular')",
                      "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF, BDCPFMED, BDORGAOCLASSE) "
                      "values (8, 'Eng Bia', '998877', 35, '529.982.247-25', 3)",
                      "insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI, BDDESCATI, BDLOCALTRAB, "
                      "BDDESCSETOR, BDOBSERVACOES, BDORIGEM) values (1, 1, 30, '2019-03-01', 'Opera prensa', 1, "
                      "'Estamparia', 'Medições de 2019', 1)",
                      "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG, BDOBSERVACAO, "
                      "BDTIPOAVALIACAO, BDINTENSIDADE, BDTOLERANCIA, BDCODUNI, BDTECNICAUTIL, BDUTILIZAEPC, "
                      "BDUTILIZAEPI, BDEPIEFICAZES) values (1, 1, 30, 1, 1, 'Ruído contínuo', 1, 91.5, 85, 1, "
                      "'NHO 01', 1, 3, 1)",
                      "insert into KSST_EMP_AGENTENOCIVO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDORDEMEPI, BDCODEPI) "
                      "values (1, 1, 30, 1, 1, 1)",
                      "insert into KSST_EMP_AGENTENOCIVO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDORDEMEPI, BDCODEPI) "
                      "values (1, 1, 30, 1, 2, 2)",
                      "insert into KSST_EMP_AN_REQUISITOSEPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDPROTCOLETIVA, "
                      "BDCONDFUNC, BDUSOININTERRUPTO, BDPRAZOVALIDADE, BDPERIODICTROCA, BDHIGIENIZACAO) values "
                      "(1, 1, 30, 1, 1, 1, 2, 1, 1, 1)",
                      "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG) values "
                      "(1, 1, 30, 2, 2)",
                      "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODRESP) values (1, 1, 30, 1, 8)",
                      // A PPP record without environment sector or responsible person.
                      "insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI, BDDESCATI) values "
                      "(1, 1, 31, '2019-04-01', 'Escritório')"}),
                  "");
    }
    static void TearDownTestSuite() {
        // Undone in the reverse order of SetUpTestSuite: the certificate first, then the database
        // of the base class.
        Certificado.Remove();
        DbTest::TearDownTestSuite();
    }
    // GTEST_SKIP returns from SetUp and keeps the test's body from running, so a machine without
    // openssl or the validators reports the tests as skipped, not failed. The schema folder also
    // goes into the environment, for the generators to find; that setting belongs to the process
    // and outlives the test.
    void SetUp() override {
        if (!Certificado.Pronto) GTEST_SKIP() << "o openssl não gerou o certificado de teste";
        // Kept in the fixture because Valida and the certificate test build their xmllint commands
        // from it, which makes them check against the same folder the generators are given.
        Xsd = ESocialXmlPastaXSD();
        if (Xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", Xsd.c_str(), 1);
        Certificado.Configura();
    }
    // Runs the S-2220 generator for one certificate of employee 1. It returns nothing: the caller
    // looks up the stored row by BDCHAVEASO and reads the refusals in prLista. The event's date is
    // 2019-03-15 whatever the certificate, while the messages quote the dates of the record
    // itself, such as 15/04/2019 for certificate 11.
    static void Gera(int prCodASO, TInconsistencias_QEV& prLista) {
        TMonitSaudTrabMirto g;
        TCacheDadosEventos cache;
        g.FCodigoEmpresa = 1;
        g.FCodigoColaborador = 1;
        g.FChaveASO = prCodASO;
        // The generator gets the addresses of the caller's list and of the local cache, so both
        // must be alive while it executes.
        g.FInconformidade = &prLista;
        g.FDataEvento = EncodeDate(2019, 3, 15);
        g.SetDadosCache(&cache);
        g.ExecuteColCon_Terc(false);
    }
    // Runs the generator of one record; answers the stored event's XML (empty when none).
    template <class TGerador>
    static std::string GeraSST(TGerador& g, int prChave, TDateTime prData, TInconsistencias_QEV& prLista) {
        // The record's key is not set here, because each generator names it differently
        // (FChaveCAT, FChavePPP): the caller fills it in g before the call, and prChave must carry
        // the same number, as it is what the stored row is searched by.
        TCacheDadosEventos cache;
        g.FCodigoEmpresa = 1;
        g.FCodigoColaborador = 1;
        g.FInconformidade = &prLista;
        g.FDataEvento = prData;
        g.SetDadosCache(&cache);
        g.ExecuteColCon_Terc(false);
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // BDCHAVE holds text, so the key is compared between quotes: 20 is searched as '20'.
        q->CommandText("select BDXML, BDCHAVECAT, BDCODTIPO from KRH_ESOCIAL_TARQUIVO where BDCHAVE = '" +
                       std::to_string(prChave) + "'");
        // Exactly one row is required. An event stored twice answers empty just as one not stored
        // does, so a duplicate also fails the tests that expect an XML.
        return q->RecordCount() == 1 ? q->FN("BDXML").AsString() : "";
    }
    // The document passes the schema and the signature check.
    void Valida(const std::string& prXml, const std::string& prXsd) {
        // The process number in the name keeps test programs running at the same time from
        // overwriting each other's file; within one process the tests run one after another and
        // can reuse it.
        const std::string arq = (std::filesystem::temp_directory_path() /
                                 ("ondrel-sst-" + std::to_string(::getpid()) + ".xml")).string();
        ESocialXmlGrava(arq, prXml);
        // With --nonet xmllint fetches nothing from the network, so whatever the schema imports
        // has to be found locally. The XML is shown on failure because the file is gone by then.
        EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + Xsd + "/" + prXsd + "' '" + arq + "'"), 0) << prXml;
        // The test's own certificate is given as trusted, since no public authority vouches for it
        // and the chain would otherwise be rejected.
        EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
        std::filesystem::remove(arq);
    }
    // Static because the suite's static set-up creates it: one certificate serves all the tests.
    // Xsd, in contrast, is filled again by each SetUp, as googletest builds a new fixture object
    // for each test.
    static inline TESocialXmlCertificado Certificado;
    std::string Xsd;
};

TEST_F(ESocialEventosSST, CertificateEventStoredValidAndSigned) {
    TInconsistencias_QEV lista;
    Gera(10, lista);
    EXPECT_EQ(lista.Count(), 0) << (lista.Count() ? lista.Item(0).Mensagem : "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select * from KRH_ESOCIAL_TARQUIVO where BDCHAVEASO = 10");
    // Certificate 10 has two exams and must still give a single event holding both.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCODTIPO").AsInteger(), 28);
    const std::string xml = q->FN("BDXML").AsString();
    // The stored kind 6 becomes 9 in the layout, so this code is mapped and not just shifted by
    // one. In the next check procedure 295 is filled with zeros to the four digits of 0295.
    EXPECT_NE(xml.find("<tpExameOcup>9</tpExameOcup>"), std::string::npos);
    EXPECT_NE(xml.find("<procRealizado>0295</procRealizado>"), std::string::npos);
    const std::string arq = (std::filesystem::temp_directory_path() / ("ondrel-s2220-" + std::to_string(::getpid()) + ".xml")).string();
    ESocialXmlGrava(arq, xml);
    EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + Xsd + "/evtMonit.xsd' '" + arq + "'"), 0);
    EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
    std::filesystem::remove(arq);
}

// A certificate without exams, or with an exam lacking its procedure or holding one of more than
// four digits, is refused before its XML:
// the generator's list tells why, with the employee's and the certificate's keys.
TEST_F(ESocialEventosSST, CertificateWithoutExamOrProcedureIsReportedNotStored) {
    // Certificate 11 also lacks its result and its physician, yet the missing exam must be the
    // first thing told. Certificates 12 and 13 have both, leaving the exam's procedure as what is
    // wrong: absent in 12, and in 13 the five digits of 12345, which padding cannot bring to four.
    const struct {
        int Aso;
        std::string Mensagem;
    } casos[] = {
        {11, "Nenhum exame informado no atestado de saúde ocupacional 11 (15/04/2019): o evento S-2220 não foi gerado."},
        {12, "Procedimento realizado não informado no exame 1 (19/03/2019) do atestado de saúde ocupacional 12 "
             "(20/03/2019): o evento S-2220 não foi gerado."},
        {13, "Procedimento realizado inválido (12345) no exame 1 (19/03/2019) do atestado de saúde ocupacional 13 "
             "(20/03/2019): o evento S-2220 não foi gerado."},
    };
    for (const auto& c : casos) {
        // Adds the certificate's key to any failure inside the loop, as all the cases share the
        // same lines.
        SCOPED_TRACE(c.Aso);
        // A new list for each case, so that Item(0) is this certificate's message and not one left
        // by the previous case.
        TInconsistencias_QEV lista;
        Gera(c.Aso, lista);
        // Must stop here when the list is empty, because the next lines read its first item; the
        // remaining cases are then not run.
        ASSERT_GT(lista.Count(), 0);
        EXPECT_EQ(lista.Item(0).Mensagem, c.Mensagem);
        // The keys are compared in order, from the event down to the certificate. The parentheses
        // around the vector are needed: without them the macro would take the commas between the
        // braces as separating its own arguments.
        EXPECT_EQ(lista.Item(0).Chaves, (std::vector<std::string>{"Evento: S-2220", "Empresa: 1", "Colaborador: 1",
                                                                  "Atestado de saúde ocupacional: " + std::to_string(c.Aso)}));
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // A count always gives one row, so N can be read even when no event was stored.
        q->CommandText("select count(*) N from KRH_ESOCIAL_TARQUIVO where BDCHAVEASO = " + std::to_string(c.Aso));
        EXPECT_EQ(q->FN("N").AsInteger(), 0);
    }
}

// Report 20 is written the way a user's data comes, to show the conversions: the time 08:30:00
// becomes 0830, the postal code 13.010-000 loses its punctuation, the street number 0 becomes S/N
// and the doubled quote in the script is a single one in obsCAT. Physician 7 has no council
// recorded and goes out as ideOC 1.
TEST_F(ESocialEventosSST, AccidentReportEventStoredValidAndSigned) {
    TInconsistencias_QEV lista;
    TevtCATMirto g;
    g.FChaveCAT = 20;
    const std::string xml = GeraSST(g, 20, EncodeDate(2019, 3, 10), lista);
    EXPECT_EQ(lista.Count(), 0) << (lista.Count() ? lista.Item(0).Mensagem : "");
    // Without an XML each fragment below would fail in turn, so the test ends here.
    ASSERT_FALSE(xml.empty());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDCHAVECAT, BDCODTIPO from KRH_ESOCIAL_TARQUIVO where BDCHAVE = '20'");
    // The report's key is stored twice, as text in BDCHAVE and as a number in BDCHAVECAT; the row
    // is found by the first and checked by the second.
    EXPECT_EQ(q->FN("BDCHAVECAT").AsInteger(), 20);
    EXPECT_EQ(q->FN("BDCODTIPO").AsInteger(), 27);
    // The stored codes back in the layout's: kinds plus one, place abroad (6) is tpLocal 2, the
    // catalogues' eSocial codes, the CID without its dot, the council of the physician.
    for (const char* f : {"<matricula>M-1</matricula>", "<dtAcid>2019-03-10</dtAcid>", "<tpAcid>1</tpAcid>",
                          "<hrAcid>0830</hrAcid>", "<tpCat>1</tpCat>", "<indCatObito>N</indCatObito>",
                          "<codSitGeradora>200004300</codSitGeradora>", "<iniciatCAT>1</iniciatCAT>",
                          "<obsCAT>Corte na mão d'obra</obsCAT>", "<houveAfast>S</houveAfast>", "<tpLocal>2</tpLocal>",
                          "<nrLograd>S/N</nrLograd>", "<cep>13010000</cep>", "<codMunic>3509502</codMunic>",
                          "<codParteAting>753030000</codParteAting><lateralidade>2</lateralidade>",
                          "<codAgntCausador>302010300</codAgntCausador>", "<hrAtendimento>0915</hrAtendimento>",
                          "<durTrat>3</durTrat><indAfast>S</indAfast><dscLesao>702000000</dscLesao>",
                          "<codCID>S610</codCID>", "<nmEmit>Dra Ana</nmEmit><ideOC>1</ideOC><nrOC>1234</nrOC><ufOC>SP</ufOC>"})
        EXPECT_NE(xml.find(f), std::string::npos) << f;
    // The fragments prove values, and order only among neighbours written in one piece; the schema
    // proves the order and completeness of the whole document.
    Valida(xml, "evtCAT.xsd");
}

// Agent 2 has nothing but its code, and its fragment closes agNoc right after codAgNoc, so
// optional data left null must produce no empty elements. For agent 1 the intensity 91.5 is
// written with four decimals, 91.5000. The sector's nrInsc is the company's CNPJ reduced to
// digits, as is the engineer's CPF.
TEST_F(ESocialEventosSST, EnvironmentalConditionEventStoredValidAndSigned) {
    TInconsistencias_QEV lista;
    TevtExpRiscoMirto g;
    g.FChavePPP = 30;
    const std::string xml = GeraSST(g, 30, EncodeDate(2019, 3, 1), lista);
    EXPECT_EQ(lista.Count(), 0) << (lista.Count() ? lista.Item(0).Mensagem : "");
    ASSERT_FALSE(xml.empty());
    // Equipment use 1 and 3 are utilizEPC 0 and utilizEPI 2; an item of equipment without a
    // document goes by its description; the requirements 1/2 are S/N; CREA is ideOC 4.
    for (const char* f : {"<dtIniCondicao>2019-03-01</dtIniCondicao>",
                          "<localAmb>1</localAmb><dscSetor>Estamparia</dscSetor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>",
                          "<dscAtivDes>Opera prensa</dscAtivDes>",
                          "<codAgNoc>02.01.001</codAgNoc><dscAgNoc>Ruído contínuo</dscAgNoc><tpAval>1</tpAval>"
                          "<intConc>91.5000</intConc><limTol>85.0000</limTol><unMed>1</unMed><tecMedicao>NHO 01</tecMedicao>",
                          "<utilizEPC>0</utilizEPC><utilizEPI>2</utilizEPI><eficEpi>S</eficEpi>"
                          "<epi><docAval>CA 12345</docAval></epi><epi><docAval>Protetor auricular</docAval></epi>",
                          "<medProtecao>S</medProtecao><condFuncto>S</condFuncto><usoInint>N</usoInint>",
                          "<agNoc><codAgNoc>09.01.001</codAgNoc></agNoc>",
                          "<respReg><cpfResp>52998224725</cpfResp><ideOC>4</ideOC><nrOC>998877</nrOC><ufOC>SP</ufOC></respReg>",
                          "<obs><obsCompl>Medições de 2019</obsCompl></obs>"})
        EXPECT_NE(xml.find(f), std::string::npos) << f;
    Valida(xml, "evtExpRisco.xsd");
}

// What the schema requires and the record lacks is reported and nothing is stored: a report
// without injured part, causing agent or certificate; a PPP record without sector, agent or
// responsible person.
TEST_F(ESocialEventosSST, RecordsMissingRequiredDataAreReportedNotStored) {
    {
        // Each record has its own block, with a new list and generator, so the errors of the
        // report cannot satisfy the check on the PPP record.
        TInconsistencias_QEV lista;
        TevtCATMirto g;
        g.FChaveCAT = 21;
        EXPECT_EQ(GeraSST(g, 21, EncodeDate(2019, 3, 11), lista), "");
        // Only the presence of an error is required, not its text, so messages can be reworded
        // without touching this test. It also shows that the empty answer above came from a
        // refusal that was told.
        EXPECT_GT(lista.CountErros(), 0);
    }
    {
        TInconsistencias_QEV lista;
        TevtExpRiscoMirto g;
        g.FChavePPP = 31;
        // Record 31 has a start date and an activity description, so the generator finds the
        // record and what stops the event is the data around it.
        EXPECT_EQ(GeraSST(g, 31, EncodeDate(2019, 4, 1), lista), "");
        EXPECT_GT(lista.CountErros(), 0);
    }
}

}  // namespace
