// The accounting module's monthly files over three months of a small company: the lines as the
// module reads them, the queries run on the schema, and the files read back by the strict layout
// reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "exports/ContabilFixture.h"
#include "exports/accounting/uExportaKCON.h"
#include "framework/uQevLink.h"
#include "exports/LeituraLayout.h"

#include <set>
#include <unistd.h>

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// The data is loaded once for the suite, while each test gets a new exporter, new edits and an
// empty folder. A test that writes to the database must therefore undo its own change.
class ExportaKCONTest : public DbTest {
protected:
    // This static method hides the one of the base class, so the base must be called by hand, and
    // before the script that runs on its database.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script(DadosContabeis());
    }
    void SetUp() override {
        // The process id in the name keeps two test runs at the same time out of each other's
        // folder. Whatever an earlier process with the same id left there is removed first.
        Pasta = fs::temp_directory_path() / ("kcon_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        fs::create_directories(Pasta);
        // The exporter gets the addresses of the edits, not their values, so a test can change an
        // edit after SetUp and the next call sees it.
        Exp.reset(TExportaKCONMgr::CreateMgr(nullptr));
        Exp->FedCodEmp = &Emp;
        Exp->FedRefIni = &RefIni;
        Exp->FedRefFim = &RefFim;
        Exp->FedDirExpMensal = &DirMensal;
        Exp->FedDirRescisoes = &DirResc;
        Exp->FedDataIni = &DataIni;
        Exp->FedDataFim = &DataFim;
        Exp->FedCtaPagamento = &CtaPag;
        Exp->FedCtaDespesa = &CtaDesp;
        Emp.AddMultiSelect(1);
        Emp.AddMultiSelect(2);
        // Three months are asked for, but the data yields lines for January and February alone.
        // December 2023 checks that a month without lines adds nothing to the file.
        RefIni.SetText("12/2023");
        RefFim.SetText("02/2024");
        DataIni.SetText("01/01/2024");
        DataFim.SetText("31/01/2024");
        // The two accounts come back in the termination line as 0012 and 0034, just before the
        // amount.
        CtaPag.SetText("12");
        CtaDesp.SetText("34");
        // One folder ends in a slash and the other in a backslash, and both files must still land
        // in the same place. Another test gives the folder with no separator at all.
        DirMensal.SetText(Pasta.string() + "/");
        DirResc.SetText(Pasta.string() + "\\");
    }
    void TearDown() override { fs::remove_all(Pasta); }

    fs::path Pasta;
    TEdit_Codigo_Search_QEV Emp;
    // The two references take a month and year, while the dates of the termination period take a
    // full day.
    TEdit_Date_Padrao_QEV RefIni{nullptr, tedReferencia}, RefFim{nullptr, tedReferencia}, DataIni, DataFim;
    TEdit_Diretorio_Padrao_QEV DirMensal, DirResc;
    TEdit_Codigo_Padrao CtaPag, CtaDesp;
    // Declared after the edits, so it is destroyed before the objects it points to.
    std::unique_ptr<TExportaKCONMgr> Exp;
};

const char* const kControle =
    // January, company 1: head counts (employee 3 terminated and admitted in the month, the
    // employer-class worker never active), then the amounts (the advance also in the group's
    // net, both equal vacations counted), the pay-item account (negative), the tax account
    "0001,          ,          ,0000101,00000000000002,0000000000000000.00,202401,0077\r\n"
    "0001,          ,          ,0000103,00000000000001,0000000000000000.00,202401,0077\r\n"
    "0001,          ,          ,0000105,00000000000001,0000000000000000.00,202401,0077\r\n"
    "0001,          ,          ,0000106,00000000000001,0000000000000000.00,202401,0077\r\n"
    "0001,          ,          ,0000108,00000000000001,0000000000000000.00,202401,0077\r\n"
    "0001,          ,          ,0000109,00000000000000,0000000000005234.57,202401,0077\r\n"
    "0001,          ,          ,0000110,00000000000000,0000000000001400.00,202401,0077\r\n"
    "0001,          ,          ,0000111,00000000000000,0000000000003000.00,202401,0077\r\n"
    "0001,          ,          ,0000114,00000000000000,0000000000000500.00,202401,0077\r\n"
    "0001,          ,          ,0000115,00000000000000,0000000000001234.57,202401,0077\r\n"
    "0001,          ,          ,0000116,00000000000000,0000000000000400.00,202401,0077\r\n"
    "0001,          ,          ,0000501,00000000000000,-000000000000200.00,202401,0077\r\n"
    "0001,          ,          ,0000601,00000000000000,0000000000000123.45,202401,0077\r\n"
    // company 2 has no configuration row: only its pay-item account, accounting company 0
    "0002,          ,          ,0000503,00000000000000,0000000000000700.00,202401,0000\r\n"
    "0001,          ,          ,0000101,00000000000001,0000000000000000.00,202402,0077\r\n"
    "0001,          ,          ,0000108,00000000000001,0000000000000000.00,202402,0077\r\n"
    "0001,          ,          ,0000109,00000000000000,0000000000001100.00,202402,0077\r\n"
    "0001,          ,          ,0000110,00000000000000,0000000000001100.00,202402,0077\r\n";

}  // namespace

// The files are compared byte by byte, so the order of the lines, the padding and the line breaks
// are all fixed here. The name in the termination line is cut at 40 characters. Its amount is cut
// to 1234.56, while account 115 of the monthly file shows 1234.57.
TEST_F(ExportaKCONTest, ThreeMonthsWriteBothFiles) {
    ASSERT_TRUE(Exp->Exportar());
    EXPECT_EQ(LeArquivoBytes((Pasta / "CONTROL.txt").string()), kControle);
    // a net of 1234.5678 is 123456 cents, the rest dropped
    EXPECT_EQ(LeArquivoBytes((Pasta / "CONTROLRESC.txt").string()),
              "000020012024Carla Dias Nogueira Albuquerque Cavalcan001200340000123456\r\n");
}

// The texts are compared as strings and two of them are then run, since a query can match its
// expected text and still fail on the schema.
TEST_F(ExportaKCONTest, QueriesAsWrittenRunOnTheSchema) {
    EXPECT_EQ(Exp->GetSqlExpMensalImpostos("202401"),
              "select guia.*, imp.bdctakcon from tdarfpadrao guia join timposto imp on imp.bdcodimp = guia.bdcodimp "
              "and imp.bdctakcon > 0 join tsistema sis on sis.bdcodsis = imp.bdcodsis and sis.bdcodsis = 2 where "
              "guia.bdcodemp in (1, 2) and guia.bdreferencia = 202401 order by bdcodemp, bdcodimp");
    // This query is too long to compare whole, so its beginning, its company filter and its unions
    // are checked one by one.
    const std::string mensal = Exp->GetSqlExpMensal("202401");
    // Searching backwards from position 0 can match just at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(mensal.rfind("select bdcodemp, bdcodcol, bdliquido, bdfgts, bdfgts13, bdirrf, bdirrf13, bddataadmcol, "
                           "bddatarescisao, bdcodcla, bdgrupocla, bdtipocalc from(select col.bdcodemp",
                           0),
              0u);
    EXPECT_NE(mensal.find("where col.bdcodemp in (1, 2) "), std::string::npos);
    // every union keeps its duplicates
    auto conta = [&](const std::string& t) {
        int n = 0;
        for (size_t p = mensal.find(t); p != std::string::npos; p = mensal.find(t, p + 1)) ++n;
        return n;
    };
    // (eight kinds; a complement is one read of its month relation, whole or split)
    EXPECT_EQ(conta(" union "), 7);
    // The string " union " is also found inside " union all ", so two equal counts mean that no
    // plain union is left. A plain one would merge two identical rows, such as two equal
    // vacations, and lose one amount.
    EXPECT_EQ(conta(" union all "), 7);
    const std::string verbas = Exp->GetSqlExpMensalVerbas("202401");
    EXPECT_EQ(verbas.rfind("select fol.bdcodemp, fol.bdcodcol, fol.bdcodver, fol.bdval, ver.bdclaver, "
                           "vref.bdtipocodver, vref.bdpisver, vref.bdbasegpsver, fol.bdtipocalc from(select ",
                           0),
              0u);
    EXPECT_NE(verbas.find(") fol join krh_base_tverbas ver on ver.bdcodver = fol.bdcodver join "
                          "vw_krh_base_tverbas_ref vref on vref.bdcodver = ver.bdcodver order by bdcodemp, bdcodcol, "
                          "bdcodver"),
              std::string::npos);
    // the run literal comes back unpadded
    Exp->CommandText(mensal, 0);
    // A set is enough because the question is which values occur. A short code padded to the
    // length of a longer one, such as FN followed by blanks, would show up here as a different
    // member.
    std::set<std::string> tipos;
    for (Exp->First(); !Exp->Eof(); Exp->Next()) tipos.insert(Exp->FN("BDTIPOCALC").AsString());
    EXPECT_EQ(tipos, (std::set<std::string>{"ADSAL", "FER", "FN"}));
    // The account 601 read here is the one on the tax line of the expected monthly file.
    Exp->CommandText(Exp->GetSqlExpMensalImpostos("202401"), 0);
    EXPECT_EQ(Exp->FN("BDCTAKCON").AsInteger(), 601);

    // The dates were typed day first, 31/01/2024, and go into the query month first, 01/31/2024.
    EXPECT_EQ(Exp->GetSqlRescisoes(),
              "select resc.bdcodemp, resc.bdcodcol, resc.bddatarescisao, colcad.bdnomcol, fol.bdliquido from "
              "krh_emp_trescisao resc join vwrh_union_fn_ft_mes_bases fol on fol.bdcodemp = resc.bdcodemp and "
              "fol.bdcodcol = resc.bdcodcol and fol.bdreffn = resc.bdrefrescisao left outer join "
              "vw_krh_emp_tcolcon_cad colcad on colcad.bdcodemp = resc.bdcodemp and colcad.bdcodcol = resc.bdcodcol "
              "where resc.bdcodemp in (1, 2) and resc.bddatarescisao between '01/01/2024' and '01/31/2024' order by "
              "resc.bdcodemp, resc.bdcodcol");
}

// An empty selection drops the company condition and does not select nothing. The result equals
// the run with companies 1 and 2 chosen, so no other company of the database has lines in this
// period.
TEST_F(ExportaKCONTest, NoCompanyChosenReadsEveryCompany) {
    Emp.LimpaMultiSelect();
    const std::string impostos = Exp->GetSqlExpMensalImpostos("202401");
    // Comparing from the word where to the end shows that no company condition and no stray "and"
    // is left before the month.
    EXPECT_EQ(impostos.substr(impostos.find("where")), "where guia.bdreferencia = 202401 order by bdcodemp, bdcodimp");
    EXPECT_NE(Exp->GetSqlRescisoes().find("where resc.bddatarescisao between"), std::string::npos);
    ASSERT_TRUE(Exp->Exportar());
    EXPECT_EQ(LeArquivoBytes((Pasta / "CONTROL.txt").string()), kControle);
    // The termination list still holds its single row after the export.
    EXPECT_EQ(Exp->FExpRescisaoKCON->Count(), 1);
}

// A folder that is empty or holds only blanks switches its file off. Exportar returns false when
// both are off and true as soon as one file can be written.
TEST_F(ExportaKCONTest, EmptyFoldersSkipTheirFiles) {
    DirMensal.SetText("  ");
    DirResc.SetText("");
    EXPECT_FALSE(Exp->Exportar());
    EXPECT_TRUE(fs::is_empty(Pasta));
    // This is the same folder without a closing separator, which the exporter has to supply
    // itself.
    DirResc.SetText(Pasta.string());
    EXPECT_TRUE(Exp->Exportar());
    EXPECT_FALSE(fs::exists(Pasta / "CONTROL.txt"));
    EXPECT_TRUE(fs::exists(Pasta / "CONTROLRESC.txt"));
}

// Building the query is enough to write the dump; nothing is exported here. The file goes to the
// folder given together with the switch.
TEST_F(ExportaKCONTest, DumpsTheQueryOnlyInProjectDebug) {
    const fs::path dump = Pasta / "debug";
    fs::create_directories(dump);
    SetProjectDebug(true, dump.string());
    Exp->GetSqlExpMensal("202401");
    // Switched off right after the call, since the setting is not held by the exporter and would
    // otherwise outlive this test and its folder.
    SetProjectDebug(false);
    EXPECT_TRUE(fs::exists(dump / "ExpKCON.sql"));
    // The first dump must go, or the last check would find it and fail although nothing new was
    // written.
    fs::remove(dump / "ExpKCON.sql");
    Exp->GetSqlExpMensal("202401");
    EXPECT_FALSE(fs::exists(dump / "ExpKCON.sql"));
}

// Checks the files against layout descriptions kept apart from the exporter. First the layout
// itself must cover the whole line, then each line of the file is read by it.
TEST_F(ExportaKCONTest, FilesReadBackByTheirLayouts) {
    ASSERT_TRUE(Exp->Exportar());
    struct Caso {
        const char* Arquivo;
        const char* Layout;
        int Tamanho;
    };
    // The sizes leave out the line break: 81 for the monthly line, and 70 for the termination
    // line, which is 12 characters, a name of 40 and 18 more.
    for (const Caso& c : {Caso{"CONTROL.txt", "controle_kcon.yml", 81}, Caso{"CONTROLRESC.txt", "controle_rescisao_kcon.yml", 70}}) {
        SCOPED_TRACE(c.Arquivo);
        LayoutReader layout(PastaLayoutsExportacao() + c.Layout);
        EXPECT_TRUE(layout.VerificaCobertura(c.Tamanho).empty());
        const auto falhas = VerificaArquivoLayout(layout, "linha", LeArquivoBytes((Pasta / c.Arquivo).string()), c.Tamanho);
        EXPECT_TRUE(falhas.empty()) << (falhas.empty() ? "" : falhas.front());
    }
}

// A run row read with its computed net is written back as a new row: the net is the database's.
TEST_F(ExportaKCONTest, RunRowWithItsComputedNetIsWrittenBack) {
    std::unique_ptr<TSQLMGR> adsal(TSQLMGR::CreateMgr(nullptr));
    adsal->CommandText("select * from KRHF_EMP_TADSAL where BDCODEMP = 1 and BDCODCOL = 1", 0);
    // Makes sure the row has a net different from zero before the copy. Otherwise the final zero
    // would prove little.
    ASSERT_EQ(adsal->FN("BDLIQUIDO").AsCurrency(), Currency(400));
    std::unique_ptr<TDAOFactory> m(TDAOFactory::Create<TDAOFactory>(nullptr, std::string("dmRHEmpresaCadastro"),
                                                                    std::string("tbAdsal"), std::string("KRHF_EMP_TADSAL"),
                                                                    dtFireBird, tpTable, std::string()));
    m->CommandText("select * from KRHF_EMP_TADSAL where BDCODEMP = 1 and BDCODCOL = 1", 0);
    m->Append();
    m->FN("BDCODEMP").SetAsInteger(1);
    m->FN("BDCODCOL").SetAsInteger(2);
    m->FN("BDDATAAD").SetAsDateTime(EncodeDate(2024, 1, 15));
    m->FN("BDREFAD").SetAsInteger(202401);
    // A value the database would never work out for this row. If the manager stored it, the read
    // below would give 999 and not 0.
    m->FN("BDLIQUIDO").SetAsCurrency(Currency(999));
    m->Post();
    // Committed before the row is read back through the other manager.
    m->Commit();
    adsal->CommandText("select BDLIQUIDO from KRHF_EMP_TADSAL where BDCODEMP = 1 and BDCODCOL = 2", 0);
    ASSERT_FALSE(adsal->Eof());
    EXPECT_EQ(adsal->FN("BDLIQUIDO").AsCurrency(), Currency(0));   // no pay items: the net is zero
    // The suite loads its data once, so this row would otherwise stay for the tests that run
    // later.
    Script({"delete from KRHF_EMP_TADSAL where BDCODEMP = 1 and BDCODCOL = 2"});
}
