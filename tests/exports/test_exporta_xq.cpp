// The XQ financial file of January 2024 over the accounting exports' company: the lines in their
// order, the social-security guide amounts computed from the rates, the pay-item accounts per
// employee, the flags, the file name and the layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "exports/ContabilFixture.h"
#include "exports/LeituraLayout.h"
#include "exports/accounting/uExportaXQ.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// Adds to the common company data what this file needs beyond the nets: more accounts,
// social-security bases and rates, and provisions. The tests only read the database, so it is
// prepared once for the suite.
class ExportaXQTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script(DadosContabeis());
        Script({
            "update KRH_EMP_CONF_KCON set BDCTA13SAL = 119, BDFGTS = 201, BDGRRF = 203, BDIRRFCOL = 204, BDLIQGPSCOL = "
            "208, BDLIQGPSCON = 209, BDLIQGPS13 = 211, BDPROVFER = 212, BDPROVFERUMTERCO = 213, BDPROV13 = 221 where "
            "BDCODEMP = 1",
            "insert into KRH_EMP_CONF_KCON (BDCODEMP, BDCODKCON, BDLIQGPSCOL, BDLIQGPS13) values (2, 88, 208, 211)",
            "update KRH_EMP_CONF_KCON_VERBAS set BDCODSER = 502 where BDCODEMP = 1 and BDCODVER = 901",
            "update KRHF_EMP_TFOLHANORMAL set BDFGTSFN = 96, BDIRRFFN = 15, BDBINSS13FN = 500, BDINSS13FN = 40 where "
            "BDCODEMP = 1 and BDCODCOL = 1 and BDREFFN = 202401",
            // the employer-class worker of the example: 110.00 + 200.00 + 20.00 + 30.00
            "update KRHF_EMP_TFOLHANORMAL set BDBINSSFN = 1000, BDINSSFN = 110 where BDCODEMP = 1 and BDCODCOL = 2",
            "update KRHF_EMP_TFOLHANORMAL set BDFGTSFN = 50, BDFGTS13FN = 10 where BDCODEMP = 1 and BDCODCOL = 3",
            "update KRHF_EMP_TFOLHANORMAL set BDBINSSFN = 1234.56, BDINSSFN = 90, BDBINSS13FN = 400, BDINSS13FN = 30 "
            "where BDCODEMP = 2 and BDCODCOL = 7",
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDLIQUIDO, BDBASEINSS13, BDVALORINSS13) values "
            "(1, 1, 202401, 900, 1000, 80)",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDEMPEMP, BDFUNEMP, BDAUTEMP, BDFAP) values (1, 200001, "
            "20, 20, 20, 1)",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDEMPEMP, BDFUNEMP, BDAUTEMP, BDFAP, BDSALEDU) values "
            "(2, 200001, 20, 20, 20, 1, 2.5)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCRATCOL) select BDCODEMP, "
            "BDCODCOL, 200001, 2 from KRH_EMP_TCOLCON",
            "insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER, "
            "BDFERIASPFER, BDUMTERCOPFER, BDFGTSPFER) values (1, 1, 202401, '2023-03-02', 0, 300, 100, 32)",
            "insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER, "
            "BDFERIASPFER, BDUMTERCOPFER, BDFGTSPFER) values (1, 1, 202401, '2023-03-02', 4, 999, 999, 999)",
            "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDVLR13SALP13) values (1, 1, "
            "202401, 0, 250)",
        });
    }
    // Each test starts with its own exporter and an empty folder, as the file name is the same in
    // all of them.
    void SetUp() override {
        Pasta = fs::temp_directory_path() / ("xq_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        fs::create_directories(Pasta);
        Exp.reset(TExportaXQMgr::CreateMgr(nullptr));
        Exp->FedCodEmp = &Emp;
        Exp->FedRefIni = &RefIni;
        Exp->FedRefFim = &RefFim;
        Exp->FedDirExp = &Dir;
        // both companies chosen: the file takes the edit's code, none
        Emp.AddMultiSelect(1);
        Emp.AddMultiSelect(2);
        // First and last month are equal, so the file covers January 2024 alone.
        RefIni.SetText("01/2024");
        RefFim.SetText("01/2024");
        Dir.SetText(Pasta.string());
        // Going through pointers lets one loop set the separate flags. The test that turns them
        // off repeats the list, so a new flag has to be added in both places.
        for (bool* f : {&Exp->FAdSal, &Exp->FLiqCol, &Exp->FLiqCon, &Exp->FLiqAut, &Exp->FLiqEstag, &Exp->FFolCompl,
                        &Exp->FLiqResc, &Exp->FLiqFer, &Exp->FAd13Sal, &Exp->F13Sal, &Exp->FCompl13Sal, &Exp->FPLR,
                        &Exp->FGRRF, &Exp->FFGTS, &Exp->FFGTS13, &Exp->FLiqGPSCol, &Exp->FLiqGPSCon, &Exp->FLiqGPSAut,
                        &Exp->FLiqGPS13, &Exp->FDarfIRRFCol, &Exp->FDarfIRRFCon, &Exp->FDarfIRRFAut,
                        &Exp->FDarfIRRF13, &Exp->FProvFer, &Exp->FProv13})
            *f = true;
    }
    void TearDown() override { fs::remove_all(Pasta); }
    // The code in the name is zero because two companies are chosen and the edit itself holds
    // none. The blank before the extension is part of the name.
    std::string Arquivo() const { return LeArquivoBytes((Pasta / "Financeiro XQ E000000 .txt").string()); }

    fs::path Pasta;
    TEdit_Codigo_Search_QEV Emp;
    TEdit_Date_Padrao_QEV RefIni{nullptr, tedReferencia}, RefFim{nullptr, tedReferencia};
    TEdit_Diretorio_Padrao_QEV Dir;
    // Comes after the edits so that it is destroyed before them, since it keeps their addresses.
    std::unique_ptr<TExportaXQMgr> Exp;
};

}  // namespace

// A line is 3 digits for the accounting company, 6 for the employee, 6 for the account, 5 blanks
// and 11 for the amount in cents, with any minus sign in the first of them. The 13th-salary guide
// of employee 1 is 165.00 from the payroll plus 330.00 from the 13th run, written as 00000049500.
TEST_F(ExportaXQTest, EveryFlagOn) {
    ASSERT_TRUE(Exp->Exportar());
    // Comparing the whole text also fixes the order: by company, then by employee, and within an
    // employee not by account number, since 502 comes before 501 and both before 201.
    EXPECT_EQ(Arquivo(),
              // employee 1: net, vacations, advance, 13th salary; his own pay-item accounts; FGTS, IRRF; the 13th
              // guide of his payroll (40 + 100 + 10 + 15) and of the 13th-salary run (80 + 200 + 20 + 30), which
              // adds nothing to the monthly guide; the provisions of line 0
              "077000001000109     00000100000\r\n"
              "077000001000110     00000100000\r\n"
              "077000001000114     00000050000\r\n"
              "077000001000116     00000040000\r\n"
              "077000001000119     00000090000\r\n"
              "077000001000502     00000120000\r\n"
              "077000001000501     -0000020000\r\n"
              "077000001000201     00000009600\r\n"
              "077000001000204     00000001500\r\n"
              "077000001000211     00000049500\r\n"
              "077000001000212     00000030000\r\n"
              "077000001000213     00000010000\r\n"
              "077000001000221     00000025000\r\n"
              // the employer-class worker: 110.00 + 200.00 + 20.00 + 30.00
              "077000002000109     00000300000\r\n"
              "077000002000111     00000300000\r\n"
              "077000002000502     00000300000\r\n"
              "077000002000209     00000036000\r\n"
              // terminated in the month: net of termination, FGTS of both parts as GRRF
              "077000003000109     00000123457\r\n"
              "077000003000115     00000123457\r\n"
              "077000003000502     00000123457\r\n"
              "077000003000203     00000006000\r\n"
              // company 2: terms truncated to the cent (246.91 + 24.69 + 37.03 + 30.86 + 90.00); the 13th's
              // other-entity term on the 13th base (30 + 80 + 8 + 12 + 10)
              "088000007000503     00000070000\r\n"
              "088000007000208     00000042949\r\n"
              "088000007000211     00000014000\r\n");
}

// Account 109 and the pay-item accounts depend on none of these flags, so they stay. Company 2 has
// no line of account 109 in either test and keeps just its pay-item line.
TEST_F(ExportaXQTest, EveryFlagOffLeavesSalariesAndPayItemAccounts) {
    // SetUp turned these on, so each one has to be cleared here before the export.
    for (bool* f : {&Exp->FAdSal, &Exp->FLiqCol, &Exp->FLiqCon, &Exp->FLiqAut, &Exp->FLiqEstag, &Exp->FFolCompl,
                    &Exp->FLiqResc, &Exp->FLiqFer, &Exp->FAd13Sal, &Exp->F13Sal, &Exp->FCompl13Sal, &Exp->FPLR,
                    &Exp->FGRRF, &Exp->FFGTS, &Exp->FFGTS13, &Exp->FLiqGPSCol, &Exp->FLiqGPSCon, &Exp->FLiqGPSAut,
                    &Exp->FLiqGPS13, &Exp->FDarfIRRFCol, &Exp->FDarfIRRFCon, &Exp->FDarfIRRFAut, &Exp->FDarfIRRF13,
                    &Exp->FProvFer, &Exp->FProv13})
        *f = false;
    ASSERT_TRUE(Exp->Exportar());
    const std::string a = Arquivo();
    EXPECT_EQ(a,
              "077000001000109     00000100000\r\n"
              "077000001000502     00000120000\r\n"
              "077000001000501     -0000020000\r\n"
              "077000002000109     00000300000\r\n"
              "077000002000502     00000300000\r\n"
              "077000003000109     00000123457\r\n"
              "077000003000502     00000123457\r\n"
              "088000007000503     00000070000\r\n");
    // the employees' lines of one account add up to the company's total of that account
    int64_t soma = 0;
    // The text searched for is 11 characters long, the account and its blanks, so the amount
    // starts 11 after the match and is itself 11 long. Moving on by 11 resumes the search at the
    // amount, past the match just read.
    for (size_t p = 0; (p = a.find("000502     ", p)) != std::string::npos; p += 11) soma += std::stoll(a.substr(p + 11, 11));
    // The sum is 543457 cents, one amount for each of the three employees of company 1.
    EXPECT_EQ(soma, 120000 + 300000 + 123457);
}

// The company code is padded to six digits in the name, so 12 gives E000012.
TEST_F(ExportaXQTest, FileNameAndLayout) {
    EXPECT_EQ(Exp->GetNomeArquivoMensal(12), "Financeiro XQ E000012 .txt");
    ASSERT_TRUE(Exp->Exportar());
    LayoutReader layout(PastaLayoutsExportacao() + "financeiro_xq.yml");
    // The line is 31 characters without its line break, and the layout must describe each of them
    // before it is used to read the file.
    EXPECT_TRUE(layout.VerificaCobertura(31).empty());
    const auto falhas = VerificaArquivoLayout(layout, "linha", Arquivo(), 31);
    EXPECT_TRUE(falhas.empty()) << (falhas.empty() ? "" : falhas.front());
    // Without a folder there is nowhere to write, and the export reports false.
    Dir.SetText("");
    EXPECT_FALSE(Exp->Exportar());
}

TEST_F(ExportaXQTest, ProvisionQueryAsWritten) {
    EXPECT_EQ(Exp->GetSqlExpMensalProvisao("202401"),
              "select * from(select prov.bdcodemp, prov.bdcodcol, prov.BDFERIAS as PROVISAO, prov.BDUMTERCO, "
              "prov.BDFGTS, prov.BDINSS, prov.BDFPAS, prov.BDCNAE, prov.BDRATAPO, prov.BDPIS, resc.bddatarescisao, "
              "'FER' bdtipoprov from KRHF_EMP_TPROVISAOFERIAS_DET prov left outer join krh_emp_trescisao resc on "
              "resc.bdcodemp = prov.bdcodemp and resc.bdcodcol = prov.bdcodcol where prov.bdcodemp in (1, 2) and "
              "prov.BDREFPFER = 202401 and prov.BDORDEMCCPFER = 0 and prov.BDLINHAPFER = 0 and prov.BDORDEM = 0  union "
              "select prov.bdcodemp, prov.bdcodcol, prov.BD13SAL AS PROVISAO, 0 AS BDUMTERCO, prov.BDFGTS, "
              "prov.BDINSS, prov.BDFPAS, prov.BDCNAE, prov.BDRATAPO, prov.BDPIS, resc.bddatarescisao, '13' bdtipoprov "
              "from KRHF_EMP_TPROVISAO13_DET prov left outer join krh_emp_trescisao resc on resc.bdcodemp = "
              "prov.bdcodemp and resc.bdcodcol = prov.bdcodcol where prov.bdcodemp in (1, 2) and prov.BDREFP13 = 202401 and "
              "prov.BDORDEMCCP13 = 0 and prov.BDLINHAP13 = 0 and prov.BDORDEM = 0 ) order by bdcodemp, bdcodcol");
    const std::string mensal = Exp->GetSqlExpMensal("202401");
    // The company rates and the worker's own rate are both inner joins, so a worker without a rate
    // row would vanish from the file. The odd capitals in TCOl are part of the text compared.
    EXPECT_NE(mensal.find(") x JOIN VW_KRHF_BASE_TEMPGPS TEMP ON (TEMP.BDCODEMP = X.BDCODEMP) JOIN "
                          "VW_KRHF_EMP_TCOLCON_FGTSGPS TCOL ON (TCOl.BDCODEMP = X.BDCODEMP AND TCOL.BDCODCOL = "
                          "X.BDCODCOL) order by x.bdcodemp, x.bdcodcol"),
              std::string::npos);
}

// Needs no database, so it is a plain test outside the fixture. The amount is the base times the
// rate over 100, cut at the cent.
TEST(ParcelaGPSXQ, TruncatesToTheCent) {
    struct Caso {
        double Aliquota, Base, Esperado;
    };
    // 3 percent of 1234.56 is 37.0368, which rounding would turn into 37.04 but the cut leaves at
    // 37.03. 2.5 percent of 0.39 is 0.00975 and gives zero.
    for (const Caso& c : {Caso{20, 1000, 200}, Caso{2, 1234.56, 24.69}, Caso{3, 1234.56, 37.03}, Caso{2.5, 0.39, 0}}) {
        SCOPED_TRACE(c.Base);
        EXPECT_EQ(ParcelaGPSXQ(Currency(c.Aliquota), Currency(c.Base)), Currency(c.Esperado));
    }
    // The cut goes towards zero: -1.239 becomes -1.23, where rounding down would give -1.24.
    EXPECT_EQ(TruncDec(Currency(-1.239), 2), Currency(-1.23));
}
