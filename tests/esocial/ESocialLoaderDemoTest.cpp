// The demonstration company with what the eSocial step adds: each event its loaders fill is
// built, passes the published schema and is signed.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "contract/uDemoColCon.h"
#include "esocial/ESocialLoaderFixture.h"
#include "esocial/ESocialXmlFixture.h"
#include "esocial/uESocialCarregaCadastro.h"
#include "esocial/uESocialCarregaTabelas.h"
#include "framework/uInconsistencias_QEV.h"
#include "host/uDemo.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::esocialcarga;

namespace {

// Runs the demonstration once for the suite, then takes each kind of event through load,
// generation and validation, and checks every saved XML again with xmllint. The suite setup leaves
// the failure count, the test certificate and a scratch folder in static members; the single test
// reads them and the teardown deletes the certificate and the folder. The test skips when the
// schemas or the certificate are not available.
class ESocialLoaderDemo : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::FILE* nada = std::fopen("/dev/null", "w");
        // Both output streams go to /dev/null. The failure count is only kept here; the test
        // asserts that it is 0 before it looks at any event.
        Falhas = ExecutaDemo(nada, nada, true);
        std::fclose(nada);
        Certificado.Cria();
        // The process id in the name keeps two simultaneous runs from writing to, or deleting,
        // each other's files.
        Pasta = (std::filesystem::temp_directory_path() / ("ondrel-esocial-demo-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(Pasta);
    }
    static void TearDownTestSuite() {
        Certificado.Remove();
        std::error_code ec;
        // With an error code remove_all does not throw on a file it cannot delete, so the base
        // teardown still runs.
        std::filesystem::remove_all(Pasta, ec);
        DbTest::TearDownTestSuite();
    }
    static int Falhas;
    static TESocialXmlCertificado Certificado;
    static std::string Pasta;
};
std::string ESocialLoaderDemo::Pasta;
int ESocialLoaderDemo::Falhas = 0;
TESocialXmlCertificado ESocialLoaderDemo::Certificado;

TEST_F(ESocialLoaderDemo, EveryEventOfTheDemonstrationCompanyPassesTheSchema) {
    ASSERT_EQ(Falhas, 0);
    const std::string xsd = ESocialXmlPastaXSD();
    if (xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    if (!Certificado.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", xsd.c_str(), 1);
    Certificado.Configura();
    TelaTeste t({EmpresaDemo}, EncodeDate(2024, 3, 15), 202403);
    struct Caso {
        const char* Nome;
        std::function<TESocial*()> Cria;
    };
    const Caso casos[] = {
        {"S-1000", [] { return new TeSocial_Empresa(); }},      {"S-1005", [] { return new TESocial_EstabObras(); }},
        {"S-1010", [] { return new TeSocial_Verbas(); }},       {"S-1020", [] { return new TESocial_Lotacoes(); }},     {"S-1070", [] { return new TESocial_ProcAdmJud(); }},
        {"S-2200", [] { return new TESocialS2200_mirto(); }},   {"S-2200 inicial", [] { return new TESocialS2100_mirto(); }},
        {"S-2205", [] { return new TESocialS2220_mirto(); }},   {"S-2206", [] { return new TESocialS2240_mirto(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The factory returns a bare pointer, owned here; each case starts from a new event,
        // without the previous one's rows.
        std::unique_ptr<TESocial> ev(c.Cria());
        ev->FComponentTela = &t.Tela;
        ev->FCompetencia = 202403;
        // As the host hands it over: the rubric table's rows name no company.
        ev->FCnpjCpfEmp = "12.345.678/0001-95";
        ev->CarregarDados();
        ev->GeraArquivo();
        // With no event the loop below would run no xmllint check at all, so an empty load has to
        // fail here.
        EXPECT_FALSE(ev->GetEventos().empty());
        const bool valido = ev->ValidarTodosOsRegistros();
        std::string erros;
        for (const auto& i : *ev->FObjInconsistencias) erros += i.Mensagem + "\n";
        EXPECT_TRUE(valido) << erros;
        // And as the command-line validator sees the file.
        for (const auto& e : ev->GetEventos()) {
            const std::string arq = Pasta + "/" + e.Id + ".xml";
            e.Documento->SaveToFile(arq);
            EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + xsd + "/" + ev->GetArquivoXSD() + "' '" + arq + "'"), 0)
                << arq;
        }
    }
    ::unsetenv("ONDREL_ESOCIAL_XSD_DIR");
}

}  // namespace
