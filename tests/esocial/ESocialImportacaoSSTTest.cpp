// From an imported file to the event the system sends: an S-2210 and an S-2240 file, signed and
// checked against their schemas, go through their importers with the generators of this layer;
// the stored event says what the file said (the stored codes mapped back), passes the schema and
// its signature verifies.
#include <gtest/gtest.h>

#include "esocial/ESocialXmlFixture.h"
#include "safety/ImportacaoSSTFixture.h"
#include "safety/uLeituraXML2210_Mirto.h"
#include "safety/uLeituraXML2240_Mirto.h"
#include "safety/uUtil_LeituraXML_SST.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::importacaosst;

namespace {

// The accident test looks for this whole string inside the stored event, so spelling, element
// order and number format must match what the system writes, not just what the schema accepts.
// Codes such as 200004300 or 753030000 need a matching row in SetUp; change one here and the
// seeded row has to change with it.
const char* const kCAT =
    "<cat><dtAcid>2019-03-10</dtAcid><tpAcid>1</tpAcid><hrAcid>0830</hrAcid><hrsTrabAntesAcid>0200</hrsTrabAntesAcid>"
    "<tpCat>1</tpCat><indCatObito>N</indCatObito><indComunPolicia>S</indComunPolicia><codSitGeradora>200004300"
    "</codSitGeradora><iniciatCAT>1</iniciatCAT><obsCAT>Queda d'água</obsCAT><houveAfast>N</houveAfast><localAcidente><tpLocal>2</tpLocal>"
    "<dscLocal>Fábrica</dscLocal><dscLograd>Rua das Flores</dscLograd><nrLograd>S/N</nrLograd><cep>01310100</cep>"
    "<codMunic>3550308</codMunic><uf>SP</uf></localAcidente><parteAtingida><codParteAting>753030000</codParteAting>"
    "<lateralidade>1</lateralidade></parteAtingida><agenteCausador><codAgntCausador>302010200</codAgntCausador>"
    "</agenteCausador><atestado><dtAtendimento>2019-03-10</dtAtendimento><hrAtendimento>0915</hrAtendimento>"
    "<indInternacao>N</indInternacao><durTrat>3</durTrat><indAfast>S</indAfast><dscLesao>702000000</dscLesao>"
    "<codCID>S628</codCID><emitente><nmEmit>Dra Ana</nmEmit><ideOC>1</ideOC><nrOC>1234</nrOC><ufOC>SP</ufOC>"
    "</emitente></atestado></cat>";

// Compared as one string like the accident body, which is why the measures carry four decimals:
// 85.5 would be the same number but would not be found in an event that writes 85.5000. The two
// epi elements check that a repeated group comes back complete and in order.
const char* const kExpRisco =
    "<infoExpRisco><dtIniCondicao>2019-03-10</dtIniCondicao><infoAmb><localAmb>1</localAmb><dscSetor>Setor A"
    "</dscSetor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></infoAmb><infoAtiv><dscAtivDes>Solda e corte"
    "</dscAtivDes></infoAtiv><agNoc><codAgNoc>01.01.001</codAgNoc><dscAgNoc>Ruído contínuo</dscAgNoc><tpAval>1"
    "</tpAval><intConc>85.5000</intConc><limTol>85.0000</limTol><unMed>1</unMed><tecMedicao>NHO-01</tecMedicao>"
    "<epcEpi><utilizEPC>2</utilizEPC><eficEpc>S</eficEpc><utilizEPI>2</utilizEPI><eficEpi>N</eficEpi><epi><docAval>"
    "CA-111</docAval></epi><epi><docAval>CA-222</docAval></epi><epiCompl><medProtecao>S</medProtecao><condFuncto>N"
    "</condFuncto><usoInint>S</usoInint><przValid>S</przValid><periodicTroca>S</periodicTroca><higienizacao>N"
    "</higienizacao></epiCompl></epcEpi></agNoc><respReg><cpfResp>52998224725</cpfResp><ideOC>1</ideOC><nrOC>4321"
    "</nrOC><ufOC>SP</ufOC></respReg></infoExpRisco>";

class ESocialImportacaoSST : public SafetyTest {
protected:
    void SetUp() override {
        SafetyTest::SetUp();
        Cert.Cria();
        Xsd = ESocialXmlPastaXSD();
        // GTEST_SKIP leaves SetUp at once, but googletest still runs TearDown. The removals there
        // must therefore cope with a fixture that stopped here, before any row was inserted.
        if (Xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
        if (!Cert.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", Xsd.c_str(), 1);
        Cert.Configura();
        CarregaCadastros();
        // Each table gets a different internal code (4, 5, 6, 8, 9, 10), so a value looked up in
        // the wrong table cannot pass by coincidence. The doctor is updated, not inserted: row 7
        // must already be there, because an update that matches nothing raises no error. His
        // BDORGAOCLASSE is 0 while the file and the expected event say ideOC 1.
        Script({"insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308)",
                "insert into TCAT_SITGERACTRAB (BDCODSITGER, BDCODSITGERESOC) values (4, 200004300)",
                "insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDCODPCORPOESOC) values (5, 753030000)",
                "insert into TCAT_AGENTECAUSADOR (BDCODAGCAUSA, BDCODAGCAUSAESOC) values (6, 302010200)",
                "insert into TCAT_NATLESAO (BDCODNATLESAO, BDCODNATLESAOESOC) values (8, '702000000')",
                "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID) values (9, 'S628')",
                "update KRH_BASE_TMEDICOS set BDORGAOCLASSE = 0 where BDCODMED = 7",
                "insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG) values (10, '01.01.001')"});
    }
    void TearDown() override {
        Cert.Remove();
        // The rows written by the imports go before the base tables they point to, and the
        // parent's TearDown comes last. The harmful agents are deleted by key, since other rows of
        // that table do not belong to this fixture.
        Script({"delete from KRH_EMP_TCAT_AGCAUSADOR", "delete from KRH_EMP_TCAT_PATINGIDAS",
                "delete from KRH_EMP_TCAT_ATESTADO", "delete from TCIDADE", "delete from TCAT_SITGERACTRAB",
                "delete from TCAT_PCORPOATINGIDA", "delete from TCAT_AGENTECAUSADOR", "delete from TCAT_NATLESAO",
                "delete from KRH_BASE_TDOENCAS", "delete from KSST_EMP_AGENTENOCIVO_EPI",
                "delete from KSST_EMP_AN_REQUISITOSEPI", "delete from KSST_BASE_EPI",
                "delete from KSST_BASE_AGNOCIVO where BDCODIGO = 10", "delete from TUF"});
        SafetyTest::TearDown();
    }
    // The stored event of the kind, checked against its schema and signature.
    std::string Evento(int prTipo, const std::string& prXsd) {
        // The query filters by kind alone, so it relies on the table holding no event of that kind
        // from an earlier test.
        const auto x = Consulta("select BDXML from KRH_ESOCIAL_TARQUIVO where BDCODTIPO = " + std::to_string(prTipo),
                                {"BDXML"});
        // None or several events are both failures. Returning an empty string avoids reading x[0]
        // from an empty result and lets the caller's own searches fail normally.
        if (x.size() != 1) {
            ADD_FAILURE() << x.size() << " events of kind " << prTipo;
            return "";
        }
        const std::string arq = Arq.Grava("evento.xml", x[0]);
        // The exit status is the verdict: 0 means the document is valid. With --nonet a schema
        // import cannot reach out to the network, so the result depends on the local folder alone.
        EXPECT_EQ(Roda("xmllint --noout --nonet --schema '" + Xsd + "/" + prXsd + "' '" + arq + "'"), 0) << x[0];
        EXPECT_EQ(Roda("xmlsec1 --verify --trusted-pem '" + Cert.Pem + "' '" + arq + "'"), 0);
        return x[0];
    }
    // The signed file of the event with the body, imported and committed without an error;
    // answers the stored event of the kind.
    template <class TImportador>
    std::string Importa(const std::string& prEvento, int prSeq, const std::string& prCorpo, int prTipo) {
        const std::string a = Arq.Evento(prEvento + ".xml", prEvento,
                                         "<" + prEvento + " Id=\"" + IdEvento(prSeq) + "\">" + IdeEvento() +
                                             IdeEmpregador() + IdeVinculo("12345678909", "M-1") + prCorpo + "</" +
                                             prEvento + ">");
        // The importer receives the addresses of the list and the cache. Both are declared before
        // it so that they are destroyed after it.
        TInconsistencias_QEV lista;
        TUtil_LeituraXML_SST cache;
        cache.SetSelecaoEmp(std::vector<int>{1});
        TImportador imp(nullptr, &cache);
        imp.SetInconsistencias_QEV(&lista);
        imp.SetArquivoAtu(prEvento + ".xml");
        imp.LerXML(a);
        EXPECT_TRUE(imp.TemRegistroParaImportar());
        // Commit is tried only when something was read. A rejected file still reaches the check
        // below, which prints the messages that explain why.
        if (imp.TemRegistroParaImportar()) { EXPECT_TRUE(imp.Commit()); }
        EXPECT_EQ(lista.CountErros(), 0) << ::testing::PrintToString(Mensagens(lista));
        // The event name also names its schema: evtCAT is checked against evtCAT.xsd.
        return Evento(prTipo, prEvento + ".xsd");
    }
    TESocialXmlCertificado Cert;
    std::string Xsd;
    ArquivosSST Arq;
};

// What the file said comes back in the event; only the registration (the contract's) and the
// optional street type differ in form.
TEST_F(ESocialImportacaoSST, AccidentReportFileBecomesItsEvent) {
    const std::string xml = Importa<TLeituraXML2210_Mirto>("evtCAT", 1, kCAT, 27);
    // One search covers the whole body: a lost, reordered or reformatted element makes it fail,
    // and the event is printed to show where.
    EXPECT_NE(xml.find(kCAT), std::string::npos) << xml;
    EXPECT_NE(xml.find("<matricula>M-1</matricula>"), std::string::npos);
    // The join counts 1 only if the stored event carries the key of the accident record created by
    // the same import.
    EXPECT_EQ(Consulta("select count(*) N from KRH_ESOCIAL_TARQUIVO A join KRH_EMP_TCAT C on (C.BDCHAVE = A.BDCHAVECAT)",
                       {"N"}),
              std::vector<std::string>{"1"});
}

// A disease table holding the dotted CID matches the file's undotted one: the certificate keeps
// the table's row, and the event writes the CID as the schema takes it.
TEST_F(ESocialImportacaoSST, DottedCidOfTheTableMatchesTheFileAndTheEventPasses) {
    Script({"update KRH_BASE_TDOENCAS set BDCODTCID = 'S62.8' where BDCODDOE = 9"});
    const std::string xml = Importa<TLeituraXML2210_Mirto>("evtCAT", 1, kCAT, 27);
    EXPECT_NE(xml.find("<codCID>S628</codCID>"), std::string::npos) << xml;
    // Consulta joins the columns of a row with a bar, so 9|S62.8 shows both the disease row chosen
    // and that its dotted code was left as it was.
    EXPECT_EQ(Consulta("select A.BDCODDOE, D.BDCODTCID from KRH_EMP_TCAT_ATESTADO A join KRH_BASE_TDOENCAS D on "
                       "(D.BDCODDOE = A.BDCODDOE)",
                       {"BDCODDOE", "BDCODTCID"}),
              std::vector<std::string>{"9|S62.8"});
}

TEST_F(ESocialImportacaoSST, EnvironmentalConditionFileBecomesItsEvent) {
    const std::string xml = Importa<TLeituraXML2240_Mirto>("evtExpRisco", 2, kExpRisco, 31);
    EXPECT_NE(xml.find(kExpRisco), std::string::npos) << xml;
}

}  // namespace
