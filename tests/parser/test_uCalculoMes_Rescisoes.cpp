// The month's calculation takes the employees the month pays: one terminated or transferred out
// before the month is left out, one terminated in the month is calculated for the days up to the
// termination; one worker and several give the same month.
#include <gtest/gtest.h>

#include <map>

#include "parser/ParserRHFixture.h"
#include "parser/uCalculoMes.h"
#include "support/CapturaSaida.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Company 1 without holidays: employee 1 works all along; 2 is transferred out on 14/01/2024
// (his termination row carries the transfer's reason, as the transfer writes it); 3 is terminated
// on 15/03/2024 and 4 on 20/02/2024; 5 is terminated on 10/03/2024 under a reason that is a
// transfer. Every one earns 3.000,00; pay item 9001 pays the days of the month the employee is
// paid for: working, compensated and rest days up to the termination.
class CalculoMesRescisoesTest : public ParserRHFixture {
protected:
    void SetUp() override {
        std::vector<std::string> s = EmpresaRH();
        for (int c = 1; c <= 5; ++c) {
            s.push_back(ColaboradorRH(c, "01/10/2020"));
            s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, "
                        "BDCONTRCOL) values (1, " + IntToStr(c) + ", '01/10/2020', 3000, 0)");
        }
        const std::string dias = "diasuteissal + sabsal + domsal";
        s.insert(s.end(),
                 {"insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (9001, "
                  "'1.001.0.0.901', 'Salário', 1)",
                  "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (9001, 190001, 0)",
                  "insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
                  "BDFORMULAVALEMP) values (1, 9001, 2020, 1, '" + dias + "', 'arred(salario / 30 * (" + dias +
                      "), 2)')",
                  "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
                  "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (7, 'Transferência', 1)",
                  "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values "
                  "(1, 2, 7, '01/14/2024')",
                  "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, "
                  "BDCODCOLDEST, BDCODPTRAN, BDDATATRF) values (1, 1, 2, 9, 2, 7, '01/15/2024')",
                  "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values "
                  "(1, 3, 1, '03/15/2024')",
                  "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values "
                  "(1, 4, 1, '02/20/2024')",
                  "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values "
                  "(1, 5, 7, '03/10/2024')"});
        Script(s);
    }
    std::vector<std::string> TabelasExtras() const override {
        return {"KRH_EMP_TCOLCON_CALCDIA", "KRHF_EMP_TVSEMP", "KRH_BASE_TVERBAS_REF", "KRH_BASE_TVERBAS",
                "KRH_EMP_TTRANSCOL"};
    }
};

// Each employee of the month with pay item 9001's reference (the days) and value.
std::map<int, std::pair<Currency, Currency>> Dias(const TCalculoMes& prMes) {
    std::map<int, std::pair<Currency, Currency>> r;
    for (const TColaboradorMes& c : prMes.Colaboradores) {
        EXPECT_EQ(c.Verbas.size(), 1u) << c.CodCol;
        for (const TVerbaMes& v : c.Verbas) {
            EXPECT_EQ(v.Erro, "") << c.CodCol;
            r[c.CodCol] = {v.Referencia, v.Valor};
        }
    }
    return r;
}

}  // namespace

TEST_F(CalculoMesRescisoesTest, WhoLeftBeforeTheMonthIsLeftOutAndTheMonthOfLeavingPaysItsDays) {
    using P = std::pair<Currency, Currency>;
    const struct {
        int Ref;
        std::map<int, P> Esperado;   // employee: days, value
    } meses[] = {
        // January: 2 leaves on the 14th and is paid up to it; February: 4 up to the 20th.
        {202401, {{1, P(Currency(31), Currency(3100))}, {2, P(Currency(14), Currency(1400))},
                  {3, P(Currency(31), Currency(3100))}, {4, P(Currency(31), Currency(3100))},
                  {5, P(Currency(31), Currency(3100))}}},
        {202402, {{1, P(Currency(29), Currency(2900))}, {3, P(Currency(29), Currency(2900))},
                  {4, P(Currency(20), Currency(2000))}, {5, P(Currency(29), Currency(2900))}}},
        // March: 3 up to the 15th, 5 (transferred on the 10th) up to the 10th.
        {202403, {{1, P(Currency(31), Currency(3100))}, {3, P(Currency(15), Currency(1500))},
                  {5, P(Currency(10), Currency(1000))}}},
        {202404, {{1, P(Currency(30), Currency(3000))}}},
        {202601, {{1, P(Currency(31), Currency(3100))}}},
    };
    for (const auto& m : meses) {
        SCOPED_TRACE(m.Ref);
        EXPECT_EQ(Dias(CalculaMes(1, m.Ref)), m.Esperado);
    }
}

TEST_F(CalculoMesRescisoesTest, SeveralWorkersGiveTheMonthOfOne) {
    for (int ref : {202402, 202403}) {
        SCOPED_TRACE(ref);
        const std::string um = CapturaSaida([&](std::FILE* f) { EXPECT_EQ(ExecutaCalculoMes(1, ref, f, 1), 0); });
        EXPECT_NE(um.find(ref == 202403 ? ": 3 colaboradores" : ": 4 colaboradores"), std::string::npos) << um;
        for (int p : {2, 3}) {
            SCOPED_TRACE(p);
            EXPECT_EQ(CapturaSaida([&](std::FILE* f) { EXPECT_EQ(ExecutaCalculoMes(1, ref, f, p, 1), 0); }), um);
            TOpcoesCalculoMes o;
            o.Processos = p;
            o.MinimoPorProcesso = 1;
            o.ColaboradoresPorRun = 1;
            EXPECT_EQ(Dias(CalculaMes(1, ref, o)), Dias(CalculaMes(1, ref)));
        }
    }
}
