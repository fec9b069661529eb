// The loaders of the eSocial table events on a small set of companies: what each dataset holds
// (head office against branch, CNPJ against CPF, the kinds of process, the rubric table's
// mappings, takers by kind), the exact texts the loaders are given, the batch id, the copy of
// the XML in the program's folder, and the company that every load asks for before its first
// statement.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "esocial/ESocialLoaderFixture.h"
#include "esocial/uESocialCarregaSql.h"
#include "esocial/uESocialCarregaTabelas.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/GravacaoInteira.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::esocialcarga;

namespace {

// Google Test fills the database once for the suite, so the tests below share these rows. Changing
// one pay item or company shifts the expected texts of several tests at the same time.
class ESocialLoaderTabelas : public DbTest {
protected:
    // A static SetUpTestSuite hides the one in the base class, so DbTest's must be called by name
    // before the first insert.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        CarregaEmpresas();
        // Pay items: a proceed, a discount and an information with a nature group; one without.
        Executa({
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDAPEVER) values (100, 'Salário', 'SAL')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDAPEVER) values (200, 'INSS', 'INSS')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDAPEVER) values (300, 'Base', 'BASE')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDAPEVER) values (400, 'Sem natureza', 'X')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, BDHEVER) "
            "values (100, 202001, 0, 1, 3, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, BDHEVER) "
            "values (200, 202001, 1, 3, 2, 0, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, BDHEVER) "
            "values (300, 202001, 2, 0, null, 2, 50)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (400, 202001, 0)",
            "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO (BDCODIGO, BDCODVER) values (1, 100)",
            "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO (BDCODIGO, BDCODVER) values (1, 200)",
            "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO (BDCODIGO, BDCODVER) values (2, 300)",
            // Salary in the 13th salary (type 4, twice) and vacations (6); INSS in terminations (9).
            "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER) values (4, 1, 100)",
            "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER) values (4, 2, 100)",
            "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER) values (6, 1, 100)",
            "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER) values (9, 1, 200)",
        });
    }
    TelaTeste TelaDe(std::vector<int> prEmpresas) { return TelaTeste(std::move(prEmpresas), EncodeDate(2024, 3, 15), 202403); }
};

TEST_F(ESocialLoaderTabelas, EmployerLoadsHeadOfficesWithTheirDetailDatasets) {
    // Three companies are selected but two rows are expected: company 2 is the branch and gives
    // none.
    TelaTeste t = TelaDe({1, 2, 3});
    TeSocial_Empresa ev;
    ev.FComponentTela = &t.Tela;
    ev.CarregarDados();
    ASSERT_TRUE(ev.FMirto);
    // The branch is no employer of its own; a CPF (14 characters) is document kind 2.
    auto emp = Linhas(ev.FClientEmpresa, {"BDCODEMP", "BDTIPODOC", "BDNATJUR", "BDCODCNAEPREP", "bdDTINIVAL",
                                          "BDTIPOREGISTRO", "BDCODIGO", "BDAPURAT", "BDAPUFAP", "BDCLASSETRIBUT",
                                          "BDFINANCIAMENTO", "BDALIQRAT", "BDSIMPLES", "BDDTINIATIV"});
    // Sorted as text, so the check does not depend on the order in which the loader returns the
    // companies. The company code leads each line and puts 1 before 3.
    std::sort(emp.begin(), emp.end());
    // Company 3 shows what missing data becomes: legal nature, CNAE, Simples and start of activity
    // stay empty, while the RAT rate comes out as 0 and the financing flag as FALSE.
    EXPECT_EQ(emp, (std::vector<std::string>{"1|1|2062|6201500|01/01/2024|0|1|2|1|99|TRUE|5,8|1|01/02/2010",
                                             "3|2|||01/01/2024|0|1|1|1|21|FALSE|0||"}));
    // The field holds one document although two employers were loaded, so the test accepts either
    // one and does not fix which row supplies it.
    EXPECT_TRUE(ev.FCnpjCpfEmp == "11.222.333/0001-81" || ev.FCnpjCpfEmp == "123.456.789-09") << ev.FCnpjCpfEmp;
    EXPECT_EQ(ev.FLote.size(), 20u);

    // The employer event takes processes of types 1 to 6 from both companies, unlike the rubric
    // table, which takes types 3 to 6. The level is A, J or empty: types 4 and 5 have none.
    auto proc = Linhas(ev.FClientProcessos, {"BDCODEMP", "BDCODIGO", "BDTIPO", "BDNIVEL", "BDNUMERO", "BDTIPOREGISTRO"});
    std::sort(proc.begin(), proc.end());
    EXPECT_EQ(proc, (std::vector<std::string>{"1|1|1|A|0001|0", "1|2|2|J|0002|0", "1|3|3|J|0003|0", "1|4|4||0004|0",
                                              "1|5|5||0005|0", "1|6|6|A|0006|0", "3|1|3|J|3001|0"}));
    EXPECT_EQ(Linhas(ev.FClientIsencao, {"BDCODEMP", "BDCODISENCAO", "bdNUMEROCERT", "bdDATACERT", "bdDATAVENCCERT", "BDSIGLA"}),
              (std::vector<std::string>{"1|1|CEBAS-1|10/01/2023|09/01/2026|MEC"}));
    // A renewal points back to its exemption through BDCODISENCAO, here 1, the code loaded in the
    // dataset above.
    EXPECT_EQ(Linhas(ev.FClientIsencaoRenovacao, {"BDCODISENCAO", "BDCODIGO", "BDNUMERORENOVACERT", "BDDATARENOVACERT",
                                                  "BDDATADOURENOVA", "BDPAGINADOURENOVA"}),
              (std::vector<std::string>{"1|1|PROT-9|01/10/2025|03/11/2025|42"}));
    EXPECT_EQ(Linhas(ev.FClientSoftwareHouse, {"BDCODIGO", "BDCNPJ", "BDRAZAOSOCIAL", "BDCODCID", "BDUF"}),
              (std::vector<std::string>{"1|12.345.678/0001-95|Ondrel Sistemas|3550308|SP"}));
    // The second contact has no phone or e-mail and still gets a row, with those columns empty.
    auto resp = Linhas(ev.FClientResponsavel, {"BDCODIGO", "BDNOMERESP", "BDCPFRESP", "BDDDDRESP", "BDFONERESP", "BDEMAIL"});
    std::sort(resp.begin(), resp.end());
    EXPECT_EQ(resp, (std::vector<std::string>{"1|Ana|111.111.111-11|11|5555-0001|ana@x.com",
                                              "2|Bruno|333.333.333-33|||"}));
    // The agency is compared as text, which keeps the leading zero of 01234. After sorting, that
    // line comes before the one without an agency, because '0' sorts before the separator '|'.
    auto banco = Linhas(ev.FClientBanco, {"BDCODIGO", "BDAGENCIA", "BDCODFEBRABAN", "BDCTACORRENTE", "BDTIPOCONTA"});
    std::sort(banco.begin(), banco.end());
    // A branch the bank table lacks leaves the agency empty.
    EXPECT_EQ(banco, (std::vector<std::string>{"1|01234|341|123456|2", "1||341|777|1"}));
}

TEST_F(ESocialLoaderTabelas, RubricTableTakesContributionProcessesAndMapsEachPayItem) {
    TelaTeste t = TelaDe({1});
    TeSocial_Verbas ev;
    ev.FComponentTela = &t.Tela;
    ev.CarregarDados();
    // Not sorted here, so the loader's own order by code is part of what is checked.
    EXPECT_EQ(Linhas(ev.FClientProcessos, {"BDCODIGO", "BDTIPO"}),
              (std::vector<std::string>{"3|3", "4|4", "5|5", "6|6"}));
    // Traced from the inserts: item 100 has type 0, INSS 1, IR 3 and FGTS 1, giving P, 11, 12 and
    // 11. Item 200 has type 1, INSS 3, IR 2 and FGTS 0, giving D, 12, 11 and 00. Item 300 turns a
    // null IR into 00, FGTS 2 into 11 as well, and BDHEVER 50 into the percentage. Item 400 has no
    // nature group and drops out. The two type 4 rows of item 100 still give a single line.
    EXPECT_EQ(Linhas(ev.FClientVerbas, {"bdcodver", "bdapever", "bdPROVDESC", "bdincidinss", "bdincidir", "bdincidfgts",
                                        "bd13SALARIO", "bdFERIAS", "bdRESCISAO", "bdpercentual"}),
              (std::vector<std::string>{"100|SAL|P|11|12|11|TRUE|TRUE||0", "200|INSS|D|12|11|00|||TRUE|0",
                                        "300|BASE|I|00|00|11||||50"}));
    // The match is exact, including the two spaces before "and". A single company is compared with
    // "=", not with a list.
    EXPECT_NE(ev.GetSqlProcessos().find(" where BDTIPOPROCESSO in (3,4,5,6)  and BDCODEMP = 1"), std::string::npos);
}

TEST_F(ESocialLoaderTabelas, AllocationsEstablishmentsPositionsAndProcessesOfTheCompany) {
    TelaTeste t = TelaDe({1});
    TESocial_Lotacoes lot;
    lot.FComponentTela = &t.Tela;
    lot.CarregarDados();
    // Only the taker of services with data in force; the establishment is the next event's.
    EXPECT_EQ(Linhas(lot.FClientLotacoes, {"bdcodemp", "bdtiporegistro", "bdcodigo", "bddtinivalidade", "bddesclotacao",
                                           "bdcnpjestab", "bdtipolotacao", "bdendereco", "bdnumero", "bdcep", "bdcodcid",
                                           "bduf", "bdcodfpas", "bdcodterc", "bdcnpjcontrat"}),
              (std::vector<std::string>{"1|0|1|202401|Tomador Um|22.333.444/0001-55|2|Rua A|10|01000-000|3550308|SP|515|115|"
                                        "55.666.777/0001-88"}));

    TESocial_EstabObras est;
    est.FComponentTela = &t.Tela;
    est.CarregarDados();
    // The counterpart of the allocation above: this row has code 2, that one code 1. The two
    // loaders part the takers by BDTIPOTOM, 0 for establishments and 1 for allocations, as the
    // test of the texts shows.
    EXPECT_EQ(Linhas(est.FClientEstab, {"BDCODEMP", "BDCODIGO", "BDCODCNAEPREP", "BDNOMFILIAL", "bdDTINIVAL", "BDTIPOREGISTRO",
                                        "BDTIPODOC", "BDCNPJEMP", "BDALIQRAT", "BDALIQFAP", "BDCODFPAS", "BDCODTERC",
                                        "bdINDCONTPATRONAL", "bdCLATRIB"}),
              (std::vector<std::string>{"1|2|4120400|Obra Dois|01/01/2024|0|1|11.222.333/0003-43|3,3|1,5|507|79|1|99"}));

    TESocial_Cargos car;
    car.FComponentTela = &t.Tela;
    car.CarregarDados();
    EXPECT_EQ(Linhas(car.FClientCargos, {"bdcodemp", "bdcodigo", "bddesccargo"}),
              (std::vector<std::string>{"1|1|Analista", "1|2|Gerente"}));

    TESocial_ProcAdmJud pro;
    pro.FComponentTela = &t.Tela;
    pro.CarregarDados();
    auto p = Linhas(pro.FClientProcessos, {"bdcodigo", "bdtipo", "BDNIVEL", "bdnumero", "bdinddeposito", "bdcodcid",
                                           "bdufvara", "bdidvara", "bdautoria"});
    // An ASSERT, because the next line indexes p[1] and must not run on a shorter list.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[1], "2|2|J|0002|S|3550308|SP|12|1");
    // The process dataset of the employer event has this column and this event's does not.
    // FindField answers null for a missing field, so the absence can be tested without an
    // exception.
    EXPECT_EQ(pro.FClientProcessos->FindField("BDTIPOREGISTRO"), nullptr);
}

TEST_F(ESocialLoaderTabelas, TextsGivenAsTheyStand) {
    EXPECT_EQ(GetSqlLoteMirto(), "select current_date BDDATA, current_time BDHORA from RDB$DATABASE");
    EXPECT_EQ(ESocialSqlCBO(), "select cbo.bdcodcbo from krh_base_tcbo cbo where cbo.bdcnhobrigatoria = 'TRUE'");
    TelaTeste t = TelaDe({1, 3});
    // With two companies the filter becomes a list, "in (1, 3)". The trailing space belongs to the
    // compared text.
    EXPECT_NE(ESocialSqlLotacoes(t.Tela).find(" where emp.bdcodemp in (1, 3) and tom.bdtipotom = 1 "), std::string::npos);
    EXPECT_NE(ESocialSqlEstabObras(t.Tela).find(" where EMP.BDCODEMP in (1, 3) and TOM.BDTIPOTOM = 0 "), std::string::npos);
    // The batch statement runs on the database.
    EXPECT_EQ(Consulta(GetSqlLoteMirto(), {"BDDATA"}).size(), 1u);
}

TEST_F(ESocialLoaderTabelas, BatchIdFromTheDatabaseClockOnceAndKeptWhenGiven) {
    // The id has 20 digits: six zeros, the date as DDMMYYYY and the time as HHMMSS. Here 000000,
    // 05032019 and 140709; single-digit parts are padded with a zero.
    EXPECT_EQ(MontaLoteMirto(EncodeDate(2019, 3, 5), EncodeTime(14, 7, 9, 0)), "00000005032019140709");
    TelaTeste t = TelaDe({1});
    TESocial_Cargos car;
    car.FComponentTela = &t.Tela;
    car.CarregarDados();
    // The id takes its date from the database and this one comes from the program, so both clocks
    // must be on the same day. The time part is not compared, since it moves between the two
    // readings.
    const std::string hoje = FormataData(Date(), DDMMYYYY);
    ASSERT_EQ(car.FLote.size(), 20u);
    EXPECT_EQ(car.FLote.substr(0, 6), "000000");
    EXPECT_EQ(car.FLote.substr(6, 8), hoje);
    // A second load of the same object, and an id set beforehand, keep their id.
    const std::string lote = car.FLote;
    car.CarregarDados();
    EXPECT_EQ(car.FLote, lote);
    TESocial_Lotacoes lot;
    lot.FComponentTela = &t.Tela;
    // No clock could produce this text, so finding it unchanged shows that a load leaves an id
    // already set alone.
    lot.FLote = "LOTE-DO-HOST";
    lot.CarregarDados();
    EXPECT_EQ(lot.FLote, "LOTE-DO-HOST");
}

TEST_F(ESocialLoaderTabelas, WithoutACompanyNoLoaderRunsAStatement) {
    // Factories rather than objects: each of the four screens below gets a new loader, so FMirto
    // and FLote cannot carry over from an earlier run.
    std::vector<std::function<std::unique_ptr<TESocial>()>> loaders = {
        [] { return std::make_unique<TeSocial_Empresa>(); },   [] { return std::make_unique<TeSocial_Verbas>(); },
        [] { return std::make_unique<TESocial_Lotacoes>(); },  [] { return std::make_unique<TESocial_Cargos>(); },
        [] { return std::make_unique<TESocial_EstabObras>(); }, [] { return std::make_unique<TESocial_ProcAdmJud>(); }};
    // No company at all, a company edit left empty, and text that is no company code.
    TEdit_Codigo_Search_QEV vazio, texto;
    // The text begins with a digit: read up to the first non-digit it would pass for company 1,
    // and placed in a filter as it stands it would match every row. It has to be refused whole.
    texto.SetText("1 or 1=1");
    TComponentesTela semEdit, comVazio, comTexto;
    comVazio.SetedEmpresa(&vazio);
    comTexto.SetedEmpresa(&texto);
    // The cast gives the null pointer the type of the other three; a braced list in a range-for
    // needs one common type.
    for (TComponentesTela* tela : {static_cast<TComponentesTela*>(nullptr), &semEdit, &comVazio, &comTexto}) {
        for (auto& cria : loaders) {
            auto ev = cria();
            SCOPED_TRACE(ev->ClassName());
            ev->FComponentTela = tela;
            // Created inside the loop, just before the load, so each run looks at its own
            // statements.
            SqlVisto sql;
            try {
                ev->CarregarDados();
                ADD_FAILURE() << "loaded without a company";
            } catch (const Exception& e) {
                EXPECT_EQ(std::string(e.what()), "Empresa não informada.");
            }
            EXPECT_TRUE(sql.Textos().empty());
            EXPECT_FALSE(ev->FMirto);
            // An id left behind by a refused load would be kept by the next one, as the batch test
            // shows.
            EXPECT_TRUE(ev->FLote.empty());
        }
    }
}

TEST_F(ESocialLoaderTabelas, TableEventKeepsACopyOfItsXmlInTheProgramsTempFolder) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs on the same machine out of each other's folder.
    const fs::path pasta = fs::temp_directory_path() / ("ondrel-esocial-prog-" + std::to_string(::getpid()));
    fs::create_directories(pasta / "temp");
    {
        // An earlier copy is already in place, so the test also covers replacing it. The inner
        // block closes the stream before the loader writes to the same path.
        std::ofstream antigo(pasta / "temp" / "esocial_empresa.xml");
        antigo << "antigo";
    }
    ::setenv("ONDREL_PROGRAM_DIR", pasta.string().c_str(), 1);
    TelaTeste t = TelaDe({1});
    // Whatever the schemas and the certificate make of the events, the batch holds them all.
    struct EmpresaComLote : TeSocial_Empresa {
        // Builds the batch and answers true whatever state the events are in, so the result does
        // not hang on installed schemas or a certificate.
        bool ValidarTodosOsRegistros() override {
            MontaLote(false);
            return true;
        }
    } ev;
    ev.FComponentTela = &t.Tela;
    ev.CarregarDados();
    // Starts as success, so the reErro expected below can only have been set by the send.
    TRetornoEnvioESocial r = reSucesso;
    std::string msg;
    // Sent without a transmission: an error, and the copy is written all the same.
    ev.EnviaArquivo(meEnviarParaInternet, r, msg);
    EXPECT_EQ(r, reErro);
    // If the copy is missing the stream yields an empty text, and the search below fails just as
    // it would on the old content.
    std::ifstream f(pasta / "temp" / "esocial_empresa.xml");
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(texto.find("evtInfoEmpregador"), std::string::npos) << texto.substr(0, 200);
    ::unsetenv("ONDREL_PROGRAM_DIR");
    // With an error_code remove_all does not throw, so a failed clean-up does not fail the test.
    std::error_code ec;
    fs::remove_all(pasta, ec);
}

// On a full disk the copy is whole or absent, the earlier copy kept, and the send's message and the
// event's list name the full disk.
TEST_F(ESocialLoaderTabelas, TheCopyIsWholeOrAbsent) {
    TelaTeste t = TelaDe({1});
    struct EmpresaComLote : TeSocial_Empresa {
        bool ValidarTodosOsRegistros() override {
            MontaLote(false);
            return true;
        }
    };
    std::string pulado;
    // The check receives a label, the path of the copy inside the folder, and a function that
    // writes it there. That function returns an empty text when no failure was reported, otherwise
    // the failure message. The result is the content of the whole file.
    const std::string inteiro = ConfereArquivoInteiro(
        {"eSocial copy", "temp/esocial_empresa.xml",
         [&](const std::string& prPasta) {
             ::setenv("ONDREL_PROGRAM_DIR", prPasta.c_str(), 1);
             // Built inside the function, so each call starts with an empty list of
             // inconsistencies and no batch id.
             EmpresaComLote ev;
             ev.FComponentTela = &t.Tela;
             ev.CarregarDados();
             TRetornoEnvioESocial r = reSucesso;
             std::string msg;
             ev.EnviaArquivo(meEnviarParaInternet, r, msg);
             ::unsetenv("ONDREL_PROGRAM_DIR");
             EXPECT_EQ(r, reErro);   // no transmission: the send's own answer stays
             // The result is reErro with or without a copy, so only the message can tell. The
             // copy's failure is found by its opening words and cut off from whatever the send
             // wrote before it.
             const size_t p = msg.find("Não foi possível");
             if (p == std::string::npos) return std::string();
             const TInconsistencias_QEV& lista = *ev.FObjInconsistencias;
             // The failure must be the last entry of the event's list, with the same wording as
             // the end of the message.
             EXPECT_EQ(lista.Item(lista.Count() - 1).Mensagem, msg.substr(p));
             return msg.substr(p);
         }},
        &pulado);
    // A filled reason means the check could not be made here, so the test is skipped before the
    // content is looked at.
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    EXPECT_NE(inteiro.find("evtInfoEmpregador"), std::string::npos);
}

}  // namespace
