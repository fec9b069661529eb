// The names proportional to the days of the contract in the month count the days the salary
// counts: in an admission or termination month the calendar days of the contract, a whole month 30.
// On the demonstration, with Ana Paula (salary 1.750,00, two children; family allowance 62,04 a
// child in 2024) admitted and terminated on the dates of each case: the salary pay item 9001 (its
// reference the days), the family allowance 9003 and the name salariomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/uRHCOLAB_CONTR.h"
#include "contract/uDemoColCon.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uCalculoMes.h"
#include "parser/uParserRH.h"
#include "support/Roteiro.h"
#include "DemoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

constexpr int kAna = 1;

// Amounts compared as text, so that a difference reads in reais.
std::string T(Currency prValor) { return CurrToStrDot(prValor); }
std::string T(const char* prValor) { return CurrToStrDot(StrToCurr(prValor)); }

// Ana admitted on prAdmissao (yyyy-mm-dd, her salary from that day) and terminated on prRescisao
// when given, with the reason of the demonstration's termination.
std::vector<std::string> Contrato(const char* prAdmissao, const char* prRescisao) {
    const std::string E = IntToStr(EmpresaDemo), C = IntToStr(kAna), A = std::string("'") + prAdmissao + "'";
    const std::string chave = " where BDCODEMP = " + E + " and BDCODCOL = " + C;
    std::vector<std::string> s = {"update KRH_EMP_TCOLCON set BDDATAADMCOL = " + A + chave,
                                  "delete from KRH_EMP_TCOLCON_CALCDIA" + chave + " and BDDATACOL <> (select min("
                                  "BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA" + chave + ")",
                                  "update KRH_EMP_TCOLCON_CALCDIA set BDDATACOL = " + A + chave,
                                  "delete from KRH_EMP_TRESCISAO" + chave};
    if (prRescisao)
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) select first 1 " + E +
                    ", " + C + ", '" + prRescisao + "', BDCODPRES from KRH_EMP_TRESCISAO where BDCODEMP = " + E);
    return s;
}

// The HR parser standing on Ana in the month, as the payroll loads it.
Currency Avalia(int prRef, const char* prFormula) {
    TComponent dono;
    auto* ctx = TRHCOLAB_CONTR::CreateCalc<TContextoDemoRH>(&dono);
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    ctx->Select_Calc(&dono, prRef, "BDCODEMP = " + IntToStr(EmpresaDemo), "", "", "", "", "", &tab, &par, "", "", false,
                     false, nullptr, 0);
    EXPECT_TRUE(ctx->SearchKey("BDCODEMP;BDCODCOL", {Variant(EmpresaDemo), Variant(kAna)}));
    auto* p = dynamic_cast<TParserFormulaRH*>(ctx->Parser());
    if (!p) {
        ADD_FAILURE() << "the context has no HR parser";
        return Currency();
    }
    return p->Execute(prFormula, EmpresaDemo, IntToStr(prRef), "", "", 0, "", nullptr).AsCurrency();
}

}  // namespace

using DiasDoContratoTest = DemoDbTest<202402>;

TEST_F(DiasDoContratoTest, FamilyAllowanceAndMonthSalaryCountTheSalaryDays) {
    struct TCaso {
        const char* Porque;
        const char* Admissao;
        const char* Rescisao;
        int Competencia, Dias;
        const char* SalFamilia;   // 2 x 62,04 x days / 30
        const char* Salario;      // 1.750,00 x days / 30
    } const kCasos[] = {
        {"admitted 20/02/2024: 20/02 to 29/02", "2024-02-20", nullptr, 202402, 10, "41.36", "583.33"},
        {"admitted 15/05/2024: 15/05 to 31/05", "2024-05-15", nullptr, 202405, 17, "70.31", "991.67"},
        {"admitted 20/05/2024: 20/05 to 31/05", "2024-05-20", nullptr, 202405, 12, "49.63", "700.00"},
        {"admitted on the last day, 31/05/2024", "2024-05-31", nullptr, 202405, 1, "4.14", "58.33"},
        {"a whole month", "2019-02-01", nullptr, 202405, 30, "124.08", "1750.00"},
        {"terminated 15/05/2024", "2019-02-01", "2024-05-15", 202405, 15, "62.04", "875.00"},
        {"terminated 15/02/2024, a month of 29 days", "2019-02-01", "2024-02-15", 202402, 15, "62.04", "875.00"},
        {"terminated 30/05/2024, a month of 31 days", "2019-02-01", "2024-05-30", 202405, 30, "124.08", "1750.00"},
        {"terminated on the last day, 31/05/2024", "2019-02-01", "2024-05-31", 202405, 30, "124.08", "1750.00"},
        {"admitted 10/05 and terminated 20/05/2024", "2024-05-10", "2024-05-20", 202405, 11, "45.50", "641.67"},
        {"admitted 10/06 and terminated 20/06/2024", "2024-06-10", "2024-06-20", 202406, 11, "45.50", "641.67"},
        {"admitted 20/02 and terminated 29/02/2024", "2024-02-20", "2024-02-29", 202402, 10, "41.36", "583.33"},
    };
    for (const TCaso& c : kCasos) {
        SCOPED_TRACE(c.Porque);
        ASSERT_NO_FATAL_FAILURE(Script(Contrato(c.Admissao, c.Rescisao)));
        const TCalculoMes mes = CalculaMes(EmpresaDemo, c.Competencia);
        const TVerbaMes* salario = Verba(mes, kAna, 9001);
        const TVerbaMes* salFamilia = Verba(mes, kAna, 9003);
        ASSERT_NE(salario, nullptr);
        ASSERT_NE(salFamilia, nullptr);
        EXPECT_EQ(salario->Erro, "");
        EXPECT_EQ(salFamilia->Erro, "");
        EXPECT_EQ(T(salario->Referencia), T(Currency(c.Dias)));
        EXPECT_EQ(T(salFamilia->Valor), T(c.SalFamilia));
        // The month's salary of the contract's days is the salary pay item's, on both ends.
        EXPECT_EQ(T(salario->Valor), T(c.Salario));
        EXPECT_EQ(T(Avalia(c.Competencia, "salariomes")), T(c.Salario));
    }
    // A raise in the admission month: admitted 15/05/2024, 2.100,00 from 25/05: (10 x 1.750,00 +
    // 7 x 2.100,00) / 30.
    ASSERT_NO_FATAL_FAILURE(Script(Contrato("2024-05-15", nullptr)));
    ASSERT_NO_FATAL_FAILURE(Script({"insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, "
                                    "BDCONTRCOL) values (" + IntToStr(EmpresaDemo) + ", " + IntToStr(kAna) +
                                    ", '2024-05-25', 2100, 0)"}));
    EXPECT_EQ(T(Avalia(202405, "salariomes")), T("1073.33"));
}
