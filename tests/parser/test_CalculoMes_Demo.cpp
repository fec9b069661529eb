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
#include "support/TestDatabase.h"
#include "DemoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The demonstration is written for February 2024: Ana's vacation runs from 01/03 to 30/03/2024,
// Carla is terminated on 29/02/2024.
constexpr int kCompetenciaDemo = 202402;
constexpr int kContribuinte = 900000;

const TVerbaMes* Verba(const TCalculoMes& prMes, int prCol, int prVerba) {
    for (const TColaboradorMes& c : prMes.Colaboradores)
        if (c.CodCol == prCol)
            for (const TVerbaMes& v : c.Verbas)
                if (v.Verba == prVerba) return &v;
    return nullptr;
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
