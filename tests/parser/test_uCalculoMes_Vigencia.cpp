// The month's calculation takes, of an employee's recurring pay item, the row in force in the
// month: the one with the latest start not after the month's end, whatever order the rows come in;
// and the employee's name from his latest registration row by the competence.
#include <gtest/gtest.h>

#include "parser/ParserRHFixture.h"
#include "parser/uCalculoMes.h"

using namespace ondrel;
using namespace ondrel::test;

class CalculoMesVigenciaTest : public ParserRHFixture {
protected:
    std::vector<std::string> TabelasExtras() const override {
        return {"KRHF_EMP_TVSCOL", "KRH_BASE_TVERBAS_REF", "KRH_BASE_TVERBAS", "KRH_EMP_TCOLCON_CAD",
                "KRH_EMP_TCOLCON_CALCDIA", "KRHF_EMP_TPREPFN"};
    }
};

TEST_F(CalculoMesVigenciaTest, RowsInForceInTheMonthAreTaken) {
    // Pay item 500 of employee 1: 1.000,00 from admission, 1.100,00 from 15/03/2024, 1.200,00 from
    // 01/04/2024; the rows are written newest first. Employee 2's row ended in February. Employee 1
    // changes his name in April; employee 2 has no registration row.
    const std::string vs = "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
                           "BDDIAINIVSCOL, BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL, BDFORMULAVALCOL) values ";
    std::vector<std::string> s = EmpresaRH();
    s.insert(s.end(), {ColaboradorRH(1, "10/01/2020"), ColaboradorRH(2, "10/01/2020"),
                       "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (500, "
                       "'1.001.0.0.500', 'Gratificação', 500)",
                       "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (500, 190001, 0)",
                       vs + "(1, 1, 500, 2024, 4, 1, 0, 0, 0, '1200.00')",
                       vs + "(1, 1, 500, 2024, 3, 15, 0, 0, 0, '1100.00')",
                       vs + "(1, 1, 500, 2020, 10, 1, 0, 0, 0, '1000.00')",
                       vs + "(1, 2, 500, 2020, 10, 1, 2024, 2, 29, '700.00')",
                       "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202404, "
                       "'Maria Souza')",
                       "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, "
                       "'Maria Lima')"});
    Script(s);
    const struct {
        int Ref;
        const char* Valor1;
        size_t Verbas2;
        const char* Nome1;
    } meses[] = {{202402, "1000", 1, "Maria Lima"}, {202403, "1100", 0, "Maria Lima"}, {202404, "1200", 0, "Maria Souza"}};
    for (const auto& m : meses) {
        SCOPED_TRACE(m.Ref);
        const TCalculoMes c = CalculaMes(1, m.Ref);
        ASSERT_EQ(c.Colaboradores.size(), 2u);
        for (const TColaboradorMes& col : c.Colaboradores) {
            if (col.CodCol == 1) {
                EXPECT_EQ(col.Nome, m.Nome1);
                ASSERT_EQ(col.Verbas.size(), 1u);
                EXPECT_EQ(col.Verbas[0].Erro, "");
                EXPECT_EQ(col.Verbas[0].Valor, Currency(StrToInt(m.Valor1)));
            } else {
                EXPECT_EQ(col.Nome, "(sem cadastro na competência)");
                EXPECT_EQ(col.Verbas.size(), m.Verbas2);
            }
        }
    }
}

// One salary per day whatever the dates carry. Employee 1: two salary rows dated 01/03/2024, the one
// taking effect on 10/03 (2.050,00) written before the one taking effect on 01/03 (2.000,00).
// Employee 2: a date whose only change takes effect in April (2.600,00) leaves 2.500,00 in force in
// March. Employee 3: a change dated 01/03 to take effect on 10/03 (3.050,00) is overtaken by one
// dated 05/03 taking effect at once (3.100,00). Each employee is calculated once, every salary name
// reading the same rows.
TEST_F(CalculoMesVigenciaTest, OneSalaryPerDayWhenADateCarriesSeveralEffectDates) {
    const auto Salario = [](int prCol, const char* prData, const char* prEfeito, const char* prValor) {
        return "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
               "values (1, " + IntToStr(prCol) + ", '" + prData + "', " +
               (prEfeito ? "'" + std::string(prEfeito) + "'" : std::string("null")) + ", " + prValor + ")";
    };
    const struct {
        int Verba;
        const char* Formula;
    } verbas[] = {{500, "salario"}, {501, "salariodia(5)"}, {502, "salariodia(12)"}, {503, "salariomes"}};
    std::vector<std::string> s = EmpresaRH();
    for (int c = 1; c <= 3; ++c) s.push_back(ColaboradorRH(c, "01/10/2020"));
    for (const auto& v : verbas) {
        const std::string V = IntToStr(v.Verba);
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (" + V +
                    ", '1.001.0.0." + V + "', '" + v.Formula + "', " + V + ")");
        s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (" + V + ", 190001, 0)");
        for (int c = 1; c <= 3; ++c)
            s.push_back("insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
                        "BDDIAINIVSCOL, BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL, BDFORMULAVALCOL) values (1, " +
                        IntToStr(c) + ", " + V + ", 2020, 1, 1, 0, 0, 0, '" + v.Formula + "')");
    }
    s.insert(s.end(), {Salario(1, "2020-01-01", nullptr, "1900"), Salario(1, "2024-03-01", "2024-03-10", "2050"),
                       Salario(1, "2024-03-01", "2024-03-01", "2000"), Salario(2, "2020-01-01", nullptr, "2500"),
                       Salario(2, "2024-03-01", "2024-04-10", "2600"), Salario(3, "2020-01-01", nullptr, "3000"),
                       Salario(3, "2024-03-01", "2024-03-10", "3050"), Salario(3, "2024-03-05", "2024-03-05", "3100")});
    Script(s);
    const struct {
        int Ref, Col;
        const char* Valores[4];   // salario, salariodia(5), salariodia(12), salariomes
    } casos[] = {
        {202403, 1, {"2050", "2000", "2050", "2035"}},         // (9 x 2.000 + 21 x 2.050) / 30
        {202403, 2, {"2500", "2500", "2500", "2500"}},
        {202404, 2, {"2600", "2500", "2600", "2570"}},         // (9 x 2.500 + 21 x 2.600) / 30
        {202403, 3, {"3100", "3100", "3100", "3086.67"}},      // (4 x 3.000 + 26 x 3.100) / 30
    };
    for (int ref : {202403, 202404}) {
        SCOPED_TRACE(ref);
        const TCalculoMes c = CalculaMes(1, ref);
        std::vector<int> codigos;
        for (const TColaboradorMes& col : c.Colaboradores) codigos.push_back(col.CodCol);
        ASSERT_EQ(codigos, (std::vector<int>{1, 2, 3}));
        for (const auto& k : casos) {
            if (k.Ref != ref) continue;
            SCOPED_TRACE(k.Col);
            const TColaboradorMes& col = c.Colaboradores[k.Col - 1];
            ASSERT_EQ(col.Verbas.size(), 4u);
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(verbas[i].Formula);
                EXPECT_EQ(col.Verbas[i].Erro, "");
                EXPECT_EQ(col.Verbas[i].Valor, Currency(StrToFloat(k.Valores[i])));
            }
        }
    }
}

// The month's employees of some service takers: employee 1 works for service taker 1 until the
// 14th and for service taker 2 from the 15th, employee 2 for service taker 3 only. Asked for
// takers 1 and 2, employee 1 comes once; asked for taker 3, employee 2 alone.
TEST_F(CalculoMesVigenciaTest, AnEmployeeSplitBetweenServiceTakersIsListedOnce) {
    const auto Alocacao = [](int prCol, int prTomador, const char* prData) {
        return "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
               "BDHORAENTRADA, BDTIPO, BDQTDTEMPO) values (1, " + IntToStr(prCol) + ", 1, " + IntToStr(prTomador) +
               ", '" + prData + "', '00:00', 0, 0)";
    };
    std::vector<std::string> s = EmpresaRH();
    s.insert(s.end(), {"update TEMPRESAS_REF set BDCODCENTROS = 1 where BDCODEMP = 1", ColaboradorRH(1, "01/10/2020"),
                       ColaboradorRH(2, "01/10/2020"), Alocacao(1, 1, "2024-02-01"), Alocacao(1, 2, "2024-03-15"),
                       Alocacao(2, 3, "2024-02-01")});
    Script(s);
    const struct {
        const char* Filtro;
        std::vector<int> Colaboradores;
    } casos[] = {{"BDCODTPCC in (1, 2)", {1}}, {"BDCODTPCC = 3", {2}}, {"BDCODTPCC in (1, 2, 3)", {1, 2}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Filtro);
        TComponent dono;
        TRHCOLAB_CONTR* col = TRHCOLAB_CONTR::CreateCalc<TRHCOLAB_CONTR>(&dono);
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        col->SetReferencia(202403);
        col->Select_Sp_ColCon(202403, "BDCODEMP = 1", "", "", "", "", c.Filtro, nullptr, &par, tcTodosFuncionarios);
        std::vector<int> r;
        for (col->First(); !col->Eof(); col->Next()) r.push_back(col->FN("BDCODCOL").AsInteger());
        EXPECT_EQ(r, c.Colaboradores);
    }
}
