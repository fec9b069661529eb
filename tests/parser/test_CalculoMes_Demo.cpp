// What the demonstration pays, as a payroll clerk checks it: the salary for the days of the
// contract in the month (the admission month proportional, the vacation days of the month taken
// off), the contributor's pro-labore with a contributor's INSS, no night hours for a day schedule
// under the union's night window, and a termination stored with its reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/uRHCOLAB_CONTR.h"
#include "contract/uDemoColCon.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uCalculoMes.h"
#include "parser/uParserRH.h"
#include "support/CapturaSaida.h"
#include "support/TestDatabase.h"
#include "DemoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The demonstration is written for February 2024: Ana's vacation runs from 01/03 to 30/03/2024,
// Carla is terminated on 29/02/2024.
constexpr int kCompetenciaDemo = 202402;
constexpr int kContribuinte = 900000;

// Runs the demonstration's writing for a month; answers what it reported as errors, and in prSaida
// what it printed.
std::string GravaDemo(int prCompetencia, int prFalhasEsperadas = 0, std::string* prSaida = nullptr) {
    const int antes = WP_REFERENCIA;
    WP_REFERENCIA = prCompetencia;
    std::string erros;
    const std::string saida = CapturaSaida([&](std::FILE* out) {
        erros = CapturaSaida([&](std::FILE* err) { EXPECT_EQ(ExecutaDemo(out, err, true), prFalhasEsperadas); });
    });
    if (prSaida) *prSaida = saida;
    WP_REFERENCIA = antes;
    return erros;
}

}  // namespace

using CalculoMesDemoTest = DemoDbTest<kCompetenciaDemo>;

// The salary pay item (9001: reference the days, value the salary for them) and the
// contributor's items, month by month.
TEST_F(CalculoMesDemoTest, SalaryFollowsTheDaysOfTheContractInTheMonth) {
    struct TCaso {
        const char* Porque;
        int Competencia, Colaborador, Verba;
        const char* Referencia;
        const char* Valor;
    } const kCasos[] = {
        {"a whole month", 202402, 1, 9001, "30", "1750.00"},
        {"a whole month with three days lost to absences", 202402, 2, 9001, "27", "3780.00"},
        {"the admission month: 14/06 to 30/06", 202106, 2, 9001, "17", "2380.00"},
        {"vacation from 01/03 to 30/03: the 31st only", 202403, 1, 9001, "1", "58.33"},
        {"the contributor's pro-labore", 202402, kContribuinte, 9009, "0", "5000.00"},
        {"the contributor's INSS: 11 % of the pro-labore", 202402, kContribuinte, 9010, "5000.00", "550.00"},
    };
    for (const TCaso& c : kCasos) {
        SCOPED_TRACE(c.Porque);
        const TCalculoMes mes = CalculaMes(EmpresaDemo, c.Competencia);
        const TVerbaMes* v = Verba(mes, c.Colaborador, c.Verba);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Erro, "");
        EXPECT_EQ(v->Referencia, StrToCurr(c.Referencia));
        EXPECT_EQ(v->Valor, StrToCurr(c.Valor));
    }
    // The contributor has no salary of an employee and no FGTS.
    const TCalculoMes mes = CalculaMes(EmpresaDemo, kCompetenciaDemo);
    for (int verba : {9000, 9001, 9012}) {
        SCOPED_TRACE(verba);
        const TVerbaMes* v = Verba(mes, kContribuinte, verba);
        if (v) {
            EXPECT_EQ(v->Valor, Currency());
        }
    }
}

// 06/2023 has an income-tax table but no INSS table: the INSS line is refused, and the income
// tax, whose formula reads the INSS withheld, is refused too, naming the INSS pay item, rather
// than shown as a figure with no INSS deducted (839,84 on 6.800,00). The command prints both as
// errors and counts them.
TEST_F(CalculoMesDemoTest, IncomeTaxOverAFailedINSSLineFailsNamingIt) {
    const std::string kIRRF = "irrf(baseirrf, valorverbaoutra(9010))";
    const std::string kDependencia = "Erro na fórmula \"" + kIRRF + "\", posição " +
                                     IntToStr(int(kIRRF.find("valorverbaoutra")) + 1) +
                                     ": valorverbaoutra: a verba 9010 não foi calculada: sua fórmula falhou.";
    const TCalculoMes mes = CalculaMes(EmpresaDemo, 202306);
    int recusados = 0;
    bool achou6800 = false;
    for (const TColaboradorMes& c : mes.Colaboradores) {
        SCOPED_TRACE(c.CodCol);
        const TVerbaMes* inss = Verba(mes, c.CodCol, 9010);
        const TVerbaMes* irrf = Verba(mes, c.CodCol, 9011);
        const TVerbaMes* salario = Verba(mes, c.CodCol, 9000);
        if (!inss || !irrf) continue;
        EXPECT_NE(inss->Erro.find("Tabela de INSS não cadastrada"), std::string::npos) << inss->Erro;
        if (inss->Erro.empty()) continue;
        ++recusados;
        EXPECT_EQ(irrf->Erro, kDependencia);
        EXPECT_EQ(irrf->Valor, Currency());
        achou6800 = achou6800 || (salario && salario->Valor == StrToCurr("6800.00"));
    }
    EXPECT_GE(recusados, 3);
    EXPECT_TRUE(achou6800);

    int falhas = 0;
    const std::string saida = CapturaSaida([&](std::FILE* out) { falhas = ExecutaCalculoMes(EmpresaDemo, 202306, out); });
    EXPECT_EQ(falhas, mes.Erros());
    EXPECT_GE(falhas, 2 * recusados);
    EXPECT_EQ(saida.find("839,84"), std::string::npos) << saida;
    size_t linhasIRRF = 0;
    for (size_t i = saida.find("IRRF"); i != std::string::npos; i = saida.find("IRRF", i + 1)) {
        const std::string linha = saida.substr(i, saida.find('\n', i) - i);
        EXPECT_NE(linha.find("erro: " + kDependencia), std::string::npos) << linha;
        ++linhasIRRF;
    }
    EXPECT_EQ(linhasIRRF, size_t(recusados));
}

// The union's night window (22:00 to 05:00) leaves a worker of 08:00 to 17:00 without night hours,
// while his schedule's hours are there.
TEST_F(CalculoMesDemoTest, DayScheduleHasNoNightHours) {
    TComponent dono;
    auto* ctx = TRHCOLAB_CONTR::CreateCalc<TContextoDemoRH>(&dono);
    TTabelasCalculo tab;
    TParCalculo par;
    ctx->Select_Calc(&dono, kCompetenciaDemo, "BDCODEMP = " + IntToStr(EmpresaDemo), "", "", "", "", "", &tab, &par,
                     "", "", false, false, nullptr, 0);
    auto* p = dynamic_cast<TParserFormulaRH*>(ctx->Parser());
    ASSERT_NE(p, nullptr);
    for (int col : {1, 2, 3}) {
        SCOPED_TRACE(col);
        ASSERT_TRUE(ctx->SearchKey("BDCODEMP;BDCODCOL", {Variant(EmpresaDemo), Variant(col)}));
        auto Valor = [&](const char* prNome) {
            return p->Execute(prNome, EmpresaDemo, IntToStr(kCompetenciaDemo), "", "", 0, "", nullptr).AsCurrency();
        };
        EXPECT_GT(Valor("horastrab"), Currency(100));
        for (const char* nome : {"HORASNOTURNASMES", "HORASNOTURNASMES2", "HORASNOTURNASMESPROP", "HORASNOTURNASSEMANA",
                                 "HORASNOTURNASSEMANA2", "QTDHORASNOTURNASMES"}) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(Valor(nome), Currency());
        }
    }
}

// Carla's termination is a termination (reason of kind 0), so the month's filters know it.
TEST_F(CalculoMesDemoTest, TerminationIsStoredWithAReasonOfKindZero) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) as N from KRH_EMP_TRESCISAO R join KRH_BASE_TPREPRESC P on (P.BDCODPRES = "
                   "R.BDCODPRES) where R.BDCODEMP = 1 and R.BDCODCOL = 3 and P.BDTIPOMOV = 0 and R.BDDATARESCISAO = "
                   "'2024-02-29'",
                   0);
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 1);
}

// The absences written for a month fall on no day of that employee's vacation or leave. Ana's
// vacation runs from 01/03 to 30/03/2024 (her first Monday of March is 04/03); Bruno, absent on
// the first Tuesday and the second Wednesday of a month, is on leave from 01/03 to 05/03/2024 and
// again from 10/04/2024 without an end.
using FaltasDemoTest = DemoDbTest<kCompetenciaDemo>;
TEST_F(FaltasDemoTest, AbsencesOfTheMonthSkipVacationAndLeaveDays) {
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT, BDDATAFIMSIT) values "
                   "(1, 2, '2024-03-01', '2024-03-01', '2024-03-05')",
                   "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP) values (1, 2, '2024-04-10')"}),
              "");
    const struct {
        int Competencia;
        std::vector<std::string> Faltas;   // employee and day
    } kCasos[] = {
        {202403, {"2 13/03/2024"}},
        {202404, {"1 01/04/2024", "2 02/04/2024"}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.Competencia);
        EXPECT_EQ(GravaDemo(c.Competencia), "");
        EXPECT_EQ(Linhas("select BDCODCOL, BDDATAFAL from KRH_EMP_TFALTAS_ITENS where BDCODEMP = 1 and BDREFFAL = " +
                         std::to_string(c.Competencia) + " order by BDCODCOL, BDDATAFAL"),
                  c.Faltas);
    }
}

// A database marked by an earlier build (the first ones marked "completa") is incomplete, and
// writing the demonstration again completes it: here it also corrects the table of May 2023 those
// builds wrote with the deductions of February 2024. The mark of a later build is left as it is.
using MarcaDemoTest = DemoDbTest<kCompetenciaDemo>;
TEST_F(MarcaDemoTest, MarkOfAnEarlierVersionIsCompletedByWritingAgain) {
    EXPECT_TRUE(DemoCompleta());
    const std::string deducoes2023 = "select BDDEDUCAOIR from KRHF_TABELAS_TIRFAIXAS where BDCODIR = 1 and BDCODDIR = 1 "
                                     "order by BDFAIXAIR";
    const std::vector<std::string> daLei = Linhas(deducoes2023);
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"update ONDREL_ESQUEMA set BDVERSAO = 'completa' where BDNOME <> 'Ondrel'",
                   "update KRHF_TABELAS_TIRFAIXAS T set BDDEDUCAOIR = (select X.BDDEDUCAOIR from KRHF_TABELAS_TIRFAIXAS "
                   "X where X.BDCODIR = 1 and X.BDCODDIR = 2 and X.BDFAIXAIR = T.BDFAIXAIR) where T.BDCODIR = 1 and "
                   "T.BDCODDIR = 1 and T.BDFAIXAIR >= 3"}),
              "");
    ASSERT_NE(Linhas(deducoes2023), daLei);
    EXPECT_FALSE(DemoCompleta());
    EXPECT_EQ(GravaDemo(kCompetenciaDemo), "");
    EXPECT_TRUE(DemoCompleta());
    EXPECT_EQ(Linhas(deducoes2023), daLei);

    ASSERT_EQ(TDAOFactory::Executa_Script({"update ONDREL_ESQUEMA set BDVERSAO = '99' where BDNOME <> 'Ondrel'"}), "");
    EXPECT_TRUE(DemoCompleta());
    EXPECT_EQ(GravaDemo(kCompetenciaDemo), "");
    EXPECT_EQ(Linhas("select BDVERSAO from ONDREL_ESQUEMA where BDNOME <> 'Ondrel'"), std::vector<std::string>{"99"});
}

// The table of May 2023 as earlier builds of the demonstration wrote it (the deductions of February
// 2024 in bands 3 to 5) gets the law's deductions, and the output says what was corrected. A table of
// the employer's own under the same code with the same deductions, which differs from the
// demonstration's in anything else, is left as it is, without a word.
using CorrecaoIRRFDemoTest = DemoDbTest<kCompetenciaDemo>;
TEST_F(CorrecaoIRRFDemoTest, OnlyTheDemonstrationsOwnTableIsCorrectedAndTheOutputSaysSo) {
    const std::string tabela =
        "select D.BDREFIR, D.BDDESCMINIR, D.BDDEDDEPIR, D.BDDESCSIMPIR, F.BDFAIXAIR, F.BDLIMITEIR, F.BDALIQIR, "
        "F.BDDEDUCAOIR from KRHF_TABELAS_TIRDADOS D join KRHF_TABELAS_TIRFAIXAS F on F.BDCODIR = D.BDCODIR and "
        "F.BDCODDIR = D.BDCODDIR where D.BDCODIR = 1 and D.BDCODDIR = 1 order by F.BDFAIXAIR";
    const std::vector<std::string> daLei = Linhas(tabela, true);
    // What earlier builds wrote: the deductions of the version of February 2024 in bands 3 to 5.
    const std::string antiga = "update KRHF_TABELAS_TIRFAIXAS T set BDDEDUCAOIR = (select X.BDDEDUCAOIR from "
                               "KRHF_TABELAS_TIRFAIXAS X where X.BDCODIR = 1 and X.BDCODDIR = 2 and X.BDFAIXAIR = "
                               "T.BDFAIXAIR) where T.BDCODIR = 1 and T.BDCODDIR = 1 and T.BDFAIXAIR >= 3";
    const std::vector<std::string> volta = {
        "delete from KRHF_TABELAS_TIRFAIXAS where BDCODIR = 1 and BDCODDIR = 1 and BDFAIXAIR > 5",
        "update KRHF_TABELAS_TIRFAIXAS set BDLIMITEIR = 2112.00 where BDCODIR = 1 and BDCODDIR = 1 and BDFAIXAIR = 1",
        "update KRHF_TABELAS_TIRDADOS set BDDESCSIMPIR = 528.00 where BDCODIR = 1 and BDCODDIR = 1"};
    const std::string aviso = "Tabela de IRRF 1 de 05/2023 da demonstração corrigida (Lei 14.663/2023): deduções das "
                              "faixas de 15 %, 22,5 % e 27,5 % de 381,44, 662,77 e 896,00 para 370,40, 651,73 e "
                              "884,96.\n";
    const struct {
        const char* Nome;
        std::vector<std::string> DoEmpregador;   // what makes the table the employer's
    } kCasos[] = {
        {"the demonstration's own", {}},
        {"the employer's, without the simplified discount",
         {"update KRHF_TABELAS_TIRDADOS set BDDESCSIMPIR = null where BDCODIR = 1 and BDCODDIR = 1"}},
        {"the employer's, another exempt limit",
         {"update KRHF_TABELAS_TIRFAIXAS set BDLIMITEIR = 2100.00 where BDCODIR = 1 and BDCODDIR = 1 and BDFAIXAIR = 1"}},
        {"the employer's, a band more",
         {"insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, BDDEDUCAOIR) values "
          "(1, 1, 6, null, 30, 1000.00)"}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.Nome);
        std::vector<std::string> prepara = {antiga};
        prepara.insert(prepara.end(), c.DoEmpregador.begin(), c.DoEmpregador.end());
        ASSERT_EQ(TDAOFactory::Executa_Script(prepara), "");
        const std::vector<std::string> antes = Linhas(tabela, true);
        ASSERT_NE(antes, daLei);
        std::string saida;
        EXPECT_EQ(GravaDemo(kCompetenciaDemo, 0, &saida), "");
        if (c.DoEmpregador.empty()) {
            EXPECT_EQ(Linhas(tabela, true), daLei);
            EXPECT_NE(saida.find("\n" + aviso), std::string::npos) << saida;
        } else {
            EXPECT_EQ(Linhas(tabela, true), antes);
            EXPECT_EQ(saida.find("corrigida"), std::string::npos) << saida;
        }
        // Back to the law's table for the next case.
        std::vector<std::string> desfaz = volta;
        for (int f = 3; f <= 5; ++f)
            desfaz.push_back("update KRHF_TABELAS_TIRFAIXAS set BDDEDUCAOIR = " + std::string(f == 3 ? "370.40" : f == 4 ? "651.73" : "884.96") +
                             " where BDCODIR = 1 and BDCODDIR = 1 and BDFAIXAIR = " + std::to_string(f));
        ASSERT_EQ(TDAOFactory::Executa_Script(desfaz), "");
        ASSERT_EQ(Linhas(tabela, true), daLei);
    }
}

// A step whose check of the demonstration company fails undoes the whole demonstration instead of
// leaving it marked complete over a step that wrote nothing: here the database renames the company
// the first step writes, so the next step finds another company under the demonstration code.
class DemoEmpresaTrocadaTest : public DbTest {};
TEST_F(DemoEmpresaTrocadaTest, AFailingCheckOfTheCompanyKeepsNothing) {
    ASSERT_EQ(TDAOFactory::Executa_Script({"create trigger TRG_TESTE_RENOMEIA_EMPRESA for TEMPRESAS before insert as "
                                           "begin new.BDNOMEMP = 'Outra Empresa Ltda'; end"}),
              "");
    EXPECT_EQ(GravaDemo(kCompetenciaDemo, 1),
              "ondrel: Verbas e faltas da empresa de demonstração: A empresa 1 (Outra Empresa Ltda, CNPJ "
              "12.345.678/0001-95) não é a empresa de demonstração: nada foi gravado.\n");
    for (const char* t : {"TEMPRESAS", "KRH_EMP_TCOLCON", "KRHF_EMP_TVSEMP", "KRHF_TABELAS_TIRFAIXAS"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Linhas(std::string("select count(*) from ") + t), std::vector<std::string>{"0"});
    }
    EXPECT_EQ(Linhas("select BDNOME from ONDREL_ESQUEMA"), std::vector<std::string>{"Ondrel"});
    EXPECT_FALSE(DemoCompleta());
    ASSERT_EQ(TDAOFactory::Executa_Script({"drop trigger TRG_TESTE_RENOMEIA_EMPRESA"}), "");
}
