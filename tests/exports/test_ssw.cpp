// The SSW financial file of 12/2024: net pay less overtime and the overtime line, a vacation line,
// an employee without an SSW code, the cost-centre filter and the file's exact lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "exports/partners/uUtil_SSW.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

class SSWTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP) values (1)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP) values (1, 200001, 'Empresa Um', "
            "'EMP UM')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (901, '0.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (902, '5.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (906, '0.006.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (907, '0.005.0.2.01')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (901, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (902, 200001, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (906, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (907, 200001, 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Escritório')",
            // employee 1: net 2000 of which 300 overtime (two classifications), and a vacation
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 1, 202412)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 901, "
            "2000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 906, "
            "200)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 907, "
            "100)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 902, "
            "300)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFINIFE, BDLIQUIDO, BDORDEM) "
            "values (1, 1, '2023-03-02', 1, 202412, 1500, 1)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(1, 1, 1, 1, 7, '2024-01-01')",
            // employee 2 without an SSW code; employee 3 without overtime
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 2, 202412)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 2, 202412, 901, "
            "900)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 3, 202412)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 3, 202412, 901, "
            "1000)",
            "insert into KRHF_EMP_TCOLCON_INTEGRACOES (BDCODEMP, BDCODCOL, BDFINANCEIROSSW) values (1, 1, 'L01')",
            "insert into KRHF_EMP_TCOLCON_INTEGRACOES (BDCODEMP, BDCODCOL, BDFINANCEIROSSW) values (1, 2, '  ')",
            "insert into KRHF_EMP_TCOLCON_INTEGRACOES (BDCODEMP, BDCODCOL, BDFINANCEIROSSW) values (1, 3, 'L03')",
        };
        for (int c = 1; c <= 3; ++c) {
            const std::string cs = IntToStr(c);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDCPFCOL) values (1, " + cs +
                        ", '2020-01-01', '" + cs + cs + cs + ".222.333-4" + cs + "')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + cs +
                        ", 200001, 'Pessoa " + cs + "')");
        }
        Script(s);
    }
    void SetUp() override {
        Pasta = fs::temp_directory_path() / ("ssw_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        Ref.SetText("12/2024");
        Emp.Vale(1);
        S.reset(TSSW::CreateMgr(nullptr));
        S->CodEmpresa = &Emp;
        S->CodCol = &Col;
        S->CodTPCC = &CC;
        S->Ref = &Ref;
        S->DestinoArq = Pasta.string();
        S->Inconsistencias_QEV = &Inc;
    }
    void TearDown() override { fs::remove_all(Pasta); }
    std::string Arquivo() {
        std::ifstream f(Pasta / "FinanceiroSSW.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    fs::path Pasta;
    TEdit_Codigo_Search_QEV Emp, CC;
    TEdit_Codigo_Search Col;
    TEdit_Date_Padrao_QEV Ref{nullptr, tedReferencia};
    TInconsistencias_QEV Inc;
    std::unique_ptr<TSSW> S;
};

}  // namespace

TEST_F(SSWTest, LinesOfTheMonth) {
    ASSERT_TRUE(S->GeraArquivo());
    // An employee's calculations come in no fixed order; the overtime line follows its net line.
    const std::string a = Arquivo();
    const std::string rede = "11122233341;1700,00;EMP UM;L01\r\n11122233341;300,00;EMP UM;5714\r\n",
                      ferias = "11122233341;1500,00;EMP UM;L01\r\n", outro = "33322233343;1000,00;EMP UM;L03\r\n";
    EXPECT_TRUE(a == rede + ferias + outro || a == ferias + rede + outro) << a;
    ASSERT_EQ(Inc.Count(), 1);
    EXPECT_EQ(Inc.Item(0).Mensagem,
              "Empresa: 1 - Colaborador: 2 - Pessoa 2. Necessário cadastrar o código \"Local financeiro\".");
    struct Caso {
        Currency Valor;
        const char* Texto;
    };
    for (const Caso& c : {Caso{Currency(1500), "1500,00"}, Caso{Currency(12.5), "12,50"}, Caso{Currency(0.004), "0,00"},
                          Caso{Currency(-3.25), "-3,25"}}) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(TSSW::ValorSSW(c.Valor), c.Texto);
    }
}

TEST_F(SSWTest, FiltersAndNothingToWrite) {
    // Cost centre 7: only the vacation, whose allocation 1 is there; the payrolls have none.
    CC.Vale(7);
    ASSERT_TRUE(S->GeraArquivo());
    EXPECT_EQ(Arquivo(), "11122233341;1500,00;EMP UM;L01\r\n");
    CC.Clear();
    // Only the employee without a code: no line, no file, false.
    fs::remove_all(Pasta);
    Col.Vale(2);
    Inc.Clear();
    EXPECT_FALSE(S->GeraArquivo());
    EXPECT_FALSE(fs::exists(Pasta / "FinanceiroSSW.txt"));
    EXPECT_EQ(Inc.CountErros(), 1);
    // The statement runs on the schema for every member.
    Col.Clear();
    SQLGravado g;
    S->GeraArquivo();
    EXPECT_NE(g.Textos().back().find("FROM KRHF_EMP_TFOLTOMCOMPINT FCTI WHERE FCTI.BDCODEMP = 1 AND "
                                     "FCTI.BDREFTOMADOR = 202412"),
              std::string::npos);
}
