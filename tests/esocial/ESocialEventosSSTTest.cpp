// The S-2220 event of an imported health certificate: the generator the importers call loads the
// certificate, builds evtMonit, which the published schema accepts (xmllint) and xmlsec1 verifies,
// and stores it naming the certificate; a certificate without a physician is reported, not stored.
#include <gtest/gtest.h>

#include <filesystem>

#include "esocial/ESocialXmlFixture.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "safety/uGeradorEventosSST.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class ESocialEventosSST : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Certificado.Cria();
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
                      "(1, 1, 11, '2019-04-15', 2)"}),
                  "");
    }
    static void TearDownTestSuite() {
        Certificado.Remove();
        DbTest::TearDownTestSuite();
    }
    void SetUp() override {
        if (!Certificado.Pronto) GTEST_SKIP() << "openssl could not make the test certificate";
        Xsd = ESocialXmlPastaXSD();
        if (Xsd.empty()) GTEST_SKIP() << "the eSocial schemas are not beside this clone";
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", Xsd.c_str(), 1);
        Certificado.Configura();
    }
    static void Gera(int prCodASO, TInconsistencias_QEV& prLista) {
        TMonitSaudTrabMirto g;
        TCacheDadosEventos cache;
        g.FCodigoEmpresa = 1;
        g.FCodigoColaborador = 1;
        g.FChaveASO = prCodASO;
        g.FInconformidade = &prLista;
        g.FDataEvento = EncodeDate(2019, 3, 15);
        g.SetDadosCache(&cache);
        g.ExecuteColCon_Terc(false);
    }
    static inline TESocialXmlCertificado Certificado;
    std::string Xsd;
};

TEST_F(ESocialEventosSST, CertificateEventStoredValidAndSigned) {
    TInconsistencias_QEV lista;
    Gera(10, lista);
    EXPECT_EQ(lista.Count(), 0) << (lista.Count() ? lista.Item(0).Mensagem : "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select * from KRH_ESOCIAL_TARQUIVO where BDCHAVEASO = 10");
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCODTIPO").AsInteger(), 28);
    const std::string xml = q->FN("BDXML").AsString();
    EXPECT_NE(xml.find("<tpExameOcup>9</tpExameOcup>"), std::string::npos);
    EXPECT_NE(xml.find("<procRealizado>0295</procRealizado>"), std::string::npos);
    const std::string arq = (std::filesystem::temp_directory_path() / ("ondrel-s2220-" + std::to_string(::getpid()) + ".xml")).string();
    ESocialXmlGrava(arq, xml);
    EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + Xsd + "/evtMonit.xsd' '" + arq + "'"), 0);
    EXPECT_EQ(ESocialXmlRoda("xmlsec1 --verify --trusted-pem '" + Certificado.Pem + "' '" + arq + "'"), 0);
    std::filesystem::remove(arq);
}

TEST_F(ESocialEventosSST, CertificateWithoutPhysicianOrExamIsReportedNotStored) {
    TInconsistencias_QEV lista;
    Gera(11, lista);
    EXPECT_GT(lista.CountErros(), 0);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select count(*) N from KRH_ESOCIAL_TARQUIVO where BDCHAVEASO = 11");
    EXPECT_EQ(q->FN("N").AsInteger(), 0);
}

}  // namespace
