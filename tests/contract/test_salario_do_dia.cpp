// The salary of a day, read the same way by every reader: of the rows dated by the end of the
// day's month and taking effect by the day, the latest date and, within it, the latest effect (the
// month's calculation pays the same); and the histories, which list every row that was in force on
// some day with its effect date, so no salary that was paid goes missing and none that never was
// is listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"
#include "people/uRH_COLCON_DIADBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Company 1. Employee 20: the date 01/03/2024 with changes taking effect on 01/03 (1.500,00),
// 08/03 (1.650,00) and 22/03 (1.800,00), and a promotion of the same date taking effect on 01/04
// (2.000,00). Employee 21: 1.000,00 from 01/02/2024 and a raise dated 20/03/2024 taking effect on
// 01/03 (1.200,00); his special hourly wage 1 is 40,00 from 01/01/2024 and 50,00 by a change dated
// 20/03/2024 taking effect on 05/04. Employee 22: 2.500,00 from 01/01/2024; on 01/05/2024 a
// collective raise taking effect that day (3.000,00) and a promotion of the same date taking
// effect on 01/06 (3.300,00). Employee 23: 2.800,00 since 2020; on 01/05/2024, under one reason, a
// raise in steps: 3.000,00 from 01/05 and 3.300,00 from 01/07. Employee 24: 2.000,00 since 2023; a
// raise registered on 15/03/2024 to take effect on 01/05 (2.500,00) is replaced by a promotion
// dated 20/04/2024 taking effect that day (2.400,00) before it took effect; his function changed
// on 15/03/2024 too. Employee 25: 2.000,00
// since 2023 and a raise dated 05/04/2024 taking effect on 20/03 (2.200,00), paid from April.
// Employees 900022 to 900025: contributors with the histories of 22 to 25.
std::vector<std::string> Fixture() {
    std::vector<std::string> s = {
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
        "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Dissídio')",
        "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (2, 'Promoção')",
        "insert into KRH_BASE_TSALHORESP (BDCODEMP, BDCODSHE, BDCODVER, BDDESCSHE) values (1, 1, 300, 'Hora noturna')",
        "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDSALSHE) "
        "values (1, 21, 1, '2024-01-01', 40)",
        "insert into KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE, BDSALSHE, BDDATAEFEITOHE) "
        "values (1, 21, 1, '2024-03-20', 50, '2024-04-05')",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
        "values (1, 24, '2024-03-15', 1, 5)",
    };
    for (int c : {20, 21, 22, 23, 24, 25, 900022, 900023, 900024, 900025}) {
        const std::string k = "1, " + IntToStr(c), contr = c >= 900000 ? "1" : "0";
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values (" + k +
                    ", 'Pessoa " + IntToStr(c) + "', '2019-01-02', " + contr + ")");
        s.push_back("insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCONTRCOL, BDSALINICOL) values (" + k +
                    ", " + contr + ", 900)");
    }
    const struct {
        int Col;
        const char *Data, *Efeito;
        int Motivo, Salario;
    } linhas[] = {
        {20, "2024-03-01", "2024-03-01", 1, 1500}, {20, "2024-03-01", "2024-03-08", 1, 1650},
        {20, "2024-03-01", "2024-03-22", 1, 1800}, {20, "2024-03-01", "2024-04-01", 2, 2000},
        {21, "2024-02-01", "2024-02-01", 1, 1000}, {21, "2024-03-20", "2024-03-01", 1, 1200},
        {22, "2024-01-01", "2024-01-01", 1, 2500}, {22, "2024-05-01", "2024-05-01", 1, 3000},
        {22, "2024-05-01", "2024-06-01", 2, 3300},
        {23, "2020-01-01", "2020-01-01", 1, 2800}, {23, "2024-05-01", "2024-05-01", 1, 3000},
        {23, "2024-05-01", "2024-07-01", 1, 3300},
        {24, "2023-01-01", "2023-01-01", 1, 2000}, {24, "2024-03-15", "2024-05-01", 1, 2500},
        {24, "2024-04-20", "2024-04-20", 2, 2400},
        {25, "2023-01-01", "2023-01-01", 1, 2000}, {25, "2024-04-05", "2024-03-20", 1, 2200},
    };
    std::vector<std::string> datas;
    for (const auto& l : linhas)
        for (int c : {l.Col, l.Col >= 22 ? l.Col + 900000 : 0}) {
            if (c == 0) continue;
            const std::string k = "1, " + IntToStr(c) + ", '" + l.Data + "'", contr = c >= 900000 ? "1" : "0";
            if (std::find(datas.begin(), datas.end(), k) == datas.end()) {
                datas.push_back(k);
                s.push_back("insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (" +
                            k + ", " + contr + ")");
            }
            s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, "
                        "BDSALBASECOL) values (" + k + ", '" + l.Efeito + "', " + IntToStr(l.Motivo) + ", " +
                        IntToStr(l.Salario) + ")");
        }
    return s;
}

std::vector<std::string> Valores(TDAOFactory* prDados, const std::string& prCampo) {
    std::vector<std::string> r;
    for (prDados->First(); !prDados->Eof(); prDados->Next())
        r.push_back(prDados->FieldByName(prCampo).IsNull() ? "null"
                                                            : IntToStr(int(prDados->FieldByName(prCampo).AsFloat())));
    return r;
}

// "dd/mm/yyyy dd/mm/yyyy salary reason" per row (date, effect date, salary, reason), sorted.
std::vector<std::string> LinhasComEfeito(TDAOFactory* prDados) {
    std::vector<std::string> r;
    for (prDados->First(); !prDados->Eof(); prDados->Next())
        r.push_back(FormatDateTime("dd/mm/yyyy", prDados->FieldByName("BDDATACOL").AsDateTime()) + " " +
                    FormatDateTime("dd/mm/yyyy", prDados->FieldByName("BDDATAEFEITO").AsDateTime()) + " " +
                    IntToStr(int(prDados->FieldByName("BDSALBASECOL").AsFloat())) + " " +
                    prDados->FieldByName("BDCODMAS").AsString());
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

class SalarioDoDiaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script(Fixture());
    }
};

TEST_F(SalarioDoDiaTest, EveryReaderTakesTheSalaryOfTheDayByOneRule) {
    TComponent o;
    TRH_COLCON_CALCDIAMGR* calc = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    TRH_COLCON_DIAMGR* dia = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    // Each reader, for employee prCol on the day prDia (yyyy-mm-dd), answers the salaries it shows.
    using TLeitor = std::function<std::vector<std::string>(int prCol, const std::string& prDia)>;
    auto americano = [](const std::string& d) { return d.substr(5, 2) + "/" + d.substr(8, 2) + "/" + d.substr(0, 4); };
    auto sql = [](const std::string& prSQL) {
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        return Valores(q.get(), "S");
    };
    const struct {
        const char* Nome;
        TLeitor Le;
    } leitores[] = {
        {"the database's salary of a day",
         [&](int c, const std::string& d) {
             return sql("select KRH_FN_SALARIO_DIA(1, " + IntToStr(c) + ", '" + d + "') S from RDB$DATABASE");
         }},
        {"the salary by date (the shared condition)",
         [&](int c, const std::string& d) {
             calc->SelectSalarioPorData("BDCODEMP = 1", "BDCODCOL = " + IntToStr(c), americano(d));
             return Valores(calc, "BDSALBASECOL");
         }},
        {"the entry screen's row in force",
         [&](int c, const std::string& d) {
             dia->SelectDadosCadastroColConDia(1, c, americano(d));
             return Valores(dia, "BDSALBASECOL");
         }},
        {"the calculation rows of a day",
         [&](int c, const std::string& d) {
             return sql("select BDSALBASECOL S from KRH_SP_CONS_COLCON(" + d.substr(0, 4) + d.substr(5, 2) + ", 1, '" +
                        d + "') where BDCODCOL = " + IntToStr(c));
         }},
        {"the employee selection with the values of a day",
         [&](int c, const std::string& d) {
             return sql("select BDSALBASECOL S from KRH_SP_COLCON('COLCON.BDCODEMP = 1', 'COLCON.BDCODCOL = " +
                        IntToStr(c) + "', null, null, null, " + d.substr(0, 4) + d.substr(5, 2) + ", '" + d +
                        "', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 99, 0, 0, 0, 0, 0, 0)");
         }},
        {"the contracts' consultation",
         [&](int c, const std::string& d) {
             return sql("select BDSALBASECOL S from KRH_SP_CONS_COL_NOVO(" + d.substr(0, 4) + d.substr(5, 2) +
                        ", 1, null, '" + d + "') where BDCODCOL = " + IntToStr(c));
         }},
    };
    const struct {
        int Col;
        const char* Dia;
        const char* Salario;
    } casos[] = {
        {20, "2024-03-04", "1500"},  {20, "2024-03-12", "1650"}, {20, "2024-03-31", "1800"},
        {20, "2024-04-01", "2000"},
        // Dated 20/03 with effect on 01/03: from 01/03 on, as the month pays it.
        {21, "2024-02-25", "1000"},  {21, "2024-03-10", "1200"},
        {22, "2024-05-15", "3000"},  {22, "2024-06-15", "3300"},
        // The raise in steps: May and June pay the first step.
        {23, "2024-04-30", "2800"},  {23, "2024-06-15", "3000"}, {23, "2024-07-01", "3300"},
        // The raise replaced before it took effect is never paid.
        {24, "2024-04-19", "2000"},  {24, "2024-05-15", "2400"},
        // Dated in April with effect in March: from April on.
        {25, "2024-03-25", "2000"},  {25, "2024-04-01", "2200"},
    };
    for (const auto& l : leitores) {
        SCOPED_TRACE(l.Nome);
        for (const auto& c : casos) {
            SCOPED_TRACE(IntToStr(c.Col) + " on " + c.Dia);
            EXPECT_EQ(l.Le(c.Col, c.Dia), std::vector<std::string>{c.Salario});
        }
    }
}

// The daily-data consultation shows on each date's line the salary in force on that date; the
// special hourly wages of a month leave out a change that takes effect after it.
TEST_F(SalarioDoDiaTest, DailyDataAndSpecialHourlyWagesFollowTheEffectDate) {
    TComponent o;
    TRH_COLCON_DIAMGR* dia = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    const struct {
        int Col;
        std::vector<std::string> Linhas;
    } consultas[] = {
        {20, {"01/03/2024 1500 Dissídio"}},
        {21, {"01/02/2024 1000 Dissídio", "20/03/2024 1200 Dissídio"}},
        {22, {"01/01/2024 2500 Dissídio", "01/05/2024 3000 Dissídio"}},
    };
    for (const auto& c : consultas) {
        SCOPED_TRACE(c.Col);
        dia->SelectConsulta2(1, c.Col, 0);
        std::vector<std::string> r;
        for (dia->First(); !dia->Eof(); dia->Next())
            r.push_back(FormatDateTime("dd/mm/yyyy", dia->FieldByName("BDDATACOL").AsDateTime()) + " " +
                        IntToStr(int(dia->FieldByName("BDSALBASECOL").AsFloat())) + " " +
                        dia->FieldByName("BDDESCMAS").AsString());
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, c.Linhas);
    }
    for (const auto& [ref, valor] : {std::pair{202403, "40"}, std::pair{202404, "50"}}) {
        SCOPED_TRACE(ref);
        TSQLMGRDoPool q;
        q->CommandText("select BDSALSHE S from SP_KRH_BASE_TSALHORESP(null, 'BDCODCOL = 21', " + IntToStr(ref) + ")", 0);
        EXPECT_EQ(Valores(q.get(), "S"), std::vector<std::string>{valor});
    }
}

// Every listing of the salary history shows each row that was in force on some day, with its date,
// effect date and reason, and no row that never was: both changes of one date under two reasons
// (22), each step of a raise registered at once in steps (23, whose first step May and June pay),
// not the raise replaced before it took effect (24), and a raise dated in the month after its
// effect (25). Contributors are listed by their own grid, over the same histories.
TEST_F(SalarioDoDiaTest, HistoriesListEachChangeWithItsEffectDate) {
    TComponent o;
    TRH_COLCON_DIAMGR* dia = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    auto card = [](const char* prProc, int prCol) {
        TSQLMGRDoPool q;
        q->CommandText(std::string("select BDDATACOL, BDDATAEFEITO, BDSALBASECOL, BDCODMAS from ") + prProc +
                           "('BDCODEMP = 1', 'BDCODCOL = " + IntToStr(prCol) + "', 0, 0, 0, 0, 0, 0)",
                       0);
        return LinhasComEfeito(q.get());
    };
    auto manager = [&](const std::function<void()>& prAbre) {
        prAbre();
        return LinhasComEfeito(dia);
    };
    const struct {
        const char* Nome;
        std::function<std::vector<std::string>(int prCol)> Lista;
    } listas[] = {
        {"the date rows", [&](int c) { return manager([&] { dia->SelectCadColDia(1, c, ""); }); }},
        {"the individual calculation's history",
         [&](int c) { return manager([&] { dia->Select_OutrasInf_CalcInd(1, c, 202406); }); }},
        {"the salary and function history", [&](int c) { return manager([&] { dia->SelectConsultaContr2(1, c); }); }},
        {"the consultation grid",
         [&](int c) {
             return manager(
                 [&] { dia->SelectConsulta("BDCODEMP = 1", "BDCODCOL = " + IntToStr(c), 202406, cctTodos, false); });
         }},
        {"the contributors' grid",
         [&](int c) {
             return manager(
                 [&] { dia->SelectConsultaContr("BDCODEMP = 1", "BDCODCOL = " + IntToStr(c + 900000), 202406, false); });
         }},
        {"the salary-record card", [&](int c) { return card("SP_FICHA_REGISTROS_SALARIOS", c); }},
        {"the salary-record card with the function", [&](int c) { return card("SP_FICHA_REGISTROS_SALARIOS2", c); }},
    };
    const struct {
        const char* Nome;
        int Col;
        std::vector<std::string> Linhas;
    } casos[] = {
        {"two reasons on one date", 22,
         {"01/01/2024 01/01/2024 2500 1", "01/05/2024 01/05/2024 3000 1", "01/05/2024 01/06/2024 3300 2"}},
        {"a raise in steps under one reason", 23,
         {"01/01/2020 01/01/2020 2800 1", "01/05/2024 01/05/2024 3000 1", "01/05/2024 01/07/2024 3300 1"}},
        {"a raise replaced before it took effect", 24, {"01/01/2023 01/01/2023 2000 1", "20/04/2024 20/04/2024 2400 2"}},
        {"a raise dated in the month after its effect", 25,
         {"01/01/2023 01/01/2023 2000 1", "05/04/2024 20/03/2024 2200 1"}},
    };
    for (const auto& l : listas) {
        SCOPED_TRACE(l.Nome);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Nome);
            EXPECT_EQ(l.Lista(c.Col), c.Linhas);
        }
    }
}

// The card that lists function changes too keeps the function change of a date whose raise never
// took effect, with the salary in force on that date, and still leaves the raise out.
TEST_F(SalarioDoDiaTest, SalaryCardKeepsAFunctionChangeWhoseRaiseNeverTookEffect) {
    const std::vector<std::string> esperado = {"01/01/2023 01/01/2023 2000 1", "15/03/2024 15/03/2024 2000 ",
                                               "20/04/2024 20/04/2024 2400 2"};
    // The order of the last two flags differs between the two procedures.
    for (const auto& [proc, flags] : {std::pair{"SP_FICHA_REGISTROS_SALARIOS", "0, 1"},
                                      std::pair{"SP_FICHA_REGISTROS_SALARIOS2", "1, 0"}}) {
        SCOPED_TRACE(proc);
        TSQLMGRDoPool q;
        q->CommandText(std::string("select BDDATACOL, BDDATAEFEITO, BDSALBASECOL, BDCODMAS from ") + proc +
                           "('BDCODEMP = 1', 'BDCODCOL = 24', 0, 0, 0, 0, " + flags + ")",
                       0);
        EXPECT_EQ(LinhasComEfeito(q.get()), esperado);
    }
}
