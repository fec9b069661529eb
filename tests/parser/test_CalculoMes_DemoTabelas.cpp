// The legal tables the demonstration writes, each row against the act that publishes it, and a
// month whose taxes come from them: the payslips of January 2024 as the law makes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "contract/uDemoColCon.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uCalculoMes.h"
#include "support/TestDatabase.h"
#include "DemoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

constexpr int kContribuinte = 900000;

std::string Numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.10g", v);
    return b;
}

// Every row a query answers, its columns as numbers.
std::vector<std::string> Numeros(const std::string& prSql) { return Linhas(prSql, true); }

std::string Linha(const std::vector<double>& prValores) {
    std::string l;
    for (size_t i = 0; i < prValores.size(); ++i) l += (i ? " " : "") + Numero(prValores[i]);
    return l;
}

// The stored rows are the act's rows, in order, and no others.
void ComparaComAtos(const std::vector<std::string>& prGravadas, const std::vector<std::pair<const char*, std::string>>& prAtos) {
    ASSERT_EQ(prGravadas.size(), prAtos.size());
    for (size_t i = 0; i < prAtos.size(); ++i) EXPECT_EQ(prGravadas[i], prAtos[i].second) << prAtos[i].first;
}

const char* const kNaoConfirmado = "the 2025 figures adjusted by 3,90 % (act not confirmed)";

}  // namespace

using TabelasLegaisDemoTest = DemoDbTest<202402>;

// INSS: the employee's bands (upper limit, rate), the last limit the ceiling.
TEST_F(TabelasLegaisDemoTest, INSSBandsAreThoseOfTheActs) {
    const struct {
        const char* Ato;
        int Ref;
        double Limites[4];
    } kAtos[] = {
        {"Portaria Interministerial MPS/MF 2/2024", 202401, {1412.00, 2666.68, 4000.03, 7786.02}},
        {"Portaria Interministerial MPS/MF 6/2025", 202501, {1518.00, 2793.88, 4190.83, 8157.41}},
        {kNaoConfirmado, 202601, {1621.00, 2902.84, 4354.27, 8475.55}},
    };
    const double kAliquotas[4] = {7.5, 9, 12, 14};
    std::vector<std::pair<const char*, std::string>> esperadas;
    for (const auto& a : kAtos)
        for (int f = 0; f < 4; ++f) esperadas.push_back({a.Ato, Linha({1, double(a.Ref), double(f + 1), a.Limites[f], kAliquotas[f]})});
    ComparaComAtos(Numeros("select BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS from KRHF_TABELAS_TINSSFAIXAS "
                          "order by BDCODINSS, BDREFINSS, BDORDEM"),
                   esperadas);
}

// IRRF: each version's data (minimum withholding 10,00 by Lei 9.430/1996, art. 67; 189,59 per
// dependant by Lei 13.149/2015; the simplified discount; the reduction) and its bands (upper limit,
// rate, deduction).
TEST_F(TabelasLegaisDemoTest, IRRFVersionsAreThoseOfTheActs) {
    const struct {
        const char* Ato;
        int Versao, Ref;
        double Simplificado, Isento, Deducoes[4];
        std::vector<double> Reducao;   // up to, at most, up to, constant, factor
    } kAtos[] = {
        {"Lei 14.663/2023", 1, 202305, 528.00, 2112.00, {158.40, 370.40, 651.73, 884.96}, {}},
        {"Lei 14.848/2024", 2, 202402, 564.80, 2259.20, {169.44, 381.44, 662.77, 896.00}, {}},
        {"Lei 15.191/2025", 3, 202505, 607.20, 2428.80, {182.16, 394.16, 675.49, 908.73}, {}},
        {"Lei 15.191/2025 with the reduction of Lei 15.270/2025", 4, 202601, 607.20, 2428.80,
         {182.16, 394.16, 675.49, 908.73}, {5000.00, 312.89, 7350.00, 978.62, 0.133145}},
    };
    const double kLimites[3] = {2826.65, 3751.05, 4664.68};
    const double kAliquotas[4] = {7.5, 15, 22.5, 27.5};
    std::vector<std::pair<const char*, std::string>> dados, faixas;
    for (const auto& a : kAtos) {
        std::string d = Linha({1, double(a.Versao), double(a.Ref), 0, 10.00, 189.59, a.Simplificado});
        if (a.Reducao.empty())
            d += " null null null null null";
        else
            d += " " + Linha(a.Reducao);
        dados.push_back({a.Ato, d});
        faixas.push_back({a.Ato, Linha({double(a.Versao), 1, a.Isento, 0, 0})});
        for (int f = 0; f < 4; ++f)
            faixas.push_back({a.Ato, Linha({double(a.Versao), double(f + 2)}) + " " +
                                         (f < 3 ? Numero(kLimites[f]) : "null") + " " +
                                         Linha({kAliquotas[f], a.Deducoes[f]})});
    }
    ComparaComAtos(Numeros("select BDCODIR, BDCODDIR, BDREFIR, BDTIPOCALCFIR, BDDESCMINIR, BDDEDDEPIR, BDDESCSIMPIR, "
                          "BDLIMREDIR, BDREDMAXIR, BDLIMREDFIMIR, BDREDCONSTIR, BDREDFATORIR from KRHF_TABELAS_TIRDADOS "
                          "order by BDCODIR, BDCODDIR"),
                   dados);
    ComparaComAtos(Numeros("select BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, BDDEDUCAOIR from KRHF_TABELAS_TIRFAIXAS "
                          "order by BDCODIR, BDCODDIR, BDFAIXAIR"),
                   faixas);
}

TEST_F(TabelasLegaisDemoTest, MinimumWageIsThatOfTheDecrees) {
    ComparaComAtos(Numeros("select BDREFSM, BDSALMIN from KRHF_TABELAS_TSALMIN order by BDREFSM"),
                   {{"Decreto 11.864/2023", Linha({202401, 1412.00})},
                    {"Decreto 12.342/2024", Linha({202501, 1518.00})},
                    {"(act not confirmed)", Linha({202601, 1621.00})}});
}

// Family allowance: the quota per child and the remuneration up to which it is paid.
TEST_F(TabelasLegaisDemoTest, FamilyAllowanceIsThatOfTheActs) {
    ComparaComAtos(Numeros("select BDREFSF, BDVALORSF, BDLIMITESF from KRHF_TABELAS_TSALFAM order by BDREFSF"),
                   {{"Portaria Interministerial MPS/MF 2/2024", Linha({202401, 62.04, 1819.26})},
                    {"Portaria Interministerial MPS/MF 6/2025", Linha({202501, 65.00, 1906.04})},
                    {kNaoConfirmado, Linha({202601, 67.54, 1980.38})}});
}

TEST_F(TabelasLegaisDemoTest, FGTSIsThatOfItsLaw) {
    ComparaComAtos(Numeros("select BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR from KRHF_TABELAS_TFGTS"),
                   {{"Lei 8.036/1990, art. 15 (8 %) and its § 7 (2 % for apprentices)", Linha({190001, 8, 2})}});
}

// January 2024 reads the INSS table of 2024 and the IRRF table of May 2023: every figure as the
// acts make it, by hand. Whoever pays above the 7,5 % band has the deductions of Lei 14.663/2023.
TEST_F(TabelasLegaisDemoTest, January2024PayslipsFollowTheLaw) {
    const TCalculoMes mes = CalculaMes(EmpresaDemo, 202401);
    const struct {
        const char* Conta;
        int Colaborador, Verba;
        const char* Referencia;
        const char* Valor;
    } kCasos[] = {
        {"Ana: 1.412,00 × 7,5 % + 338,00 × 9 %", 1, 9010, "1750.00", "136.32"},
        {"Ana: exempt up to 2.112,00", 1, 9011, "1750.00", "0.00"},
        {"Ana: two children, 2 × 62,04, remuneration up to 1.819,26", 1, 9003, "2", "124.08"},
        {"Ana: 8 %", 1, 9012, "1750.00", "140.00"},
        {"Bruno: 105,90 + 112,92 + 160,00 + 199,97 × 14 %", 2, 9010, "4200.00", "406.82"},
        {"Bruno: (4.200,00 − 406,82 − 189,59) × 15 % − 370,40 (the simplified 528,00 gives more)", 2, 9011, "4200.00",
         "170.14"},
        {"Bruno: 8 %", 2, 9012, "4200.00", "336.00"},
        {"Carla: 105,90 + 112,92 + 160,00 + 2.799,97 × 14 %", 3, 9010, "6800.00", "770.82"},
        {"Carla: (6.800,00 − 770,82) × 27,5 % − 884,96", 3, 9011, "6800.00", "773.06"},
        {"Roberto: 11 % of the pro-labore", kContribuinte, 9010, "5000.00", "550.00"},
        {"Roberto: (5.000,00 − 550,00) × 22,5 % − 651,73", kContribuinte, 9011, "5000.00", "349.52"},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.Conta);
        const TVerbaMes* v = Verba(mes, c.Colaborador, c.Verba);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Erro, "");
        EXPECT_EQ(v->Referencia, StrToCurr(c.Referencia));
        EXPECT_EQ(v->Valor, StrToCurr(c.Valor));
    }
}
