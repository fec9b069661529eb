// The salary of a day, read the same way by every reader: of the rows dated by the end of the
// day's month and taking effect by the day, the latest date and, within it, the latest effect (the
// month's calculation pays the same); and the histories, which list each date and reason with its
// latest effect and that effect date, so no change that was paid goes missing.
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
// effect on 01/06 (3.300,00).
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
    };
    for (int c : {20, 21, 22}) {
        const std::string k = "1, " + IntToStr(c);
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values (" + k +
                    ", 'Pessoa " + IntToStr(c) + "', '2023-01-02', 0)");
        s.push_back("insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCONTRCOL, BDSALINICOL) values (" + k +
                    ", 0, 900)");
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
    };
    std::vector<std::string> datas;
    for (const auto& l : linhas) {
        const std::string k = "1, " + IntToStr(l.Col) + ", '" + l.Data + "'";
        if (std::find(datas.begin(), datas.end(), k) == datas.end()) {
            datas.push_back(k);
            s.push_back("insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (" + k +
                        ", 0)");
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

// "dd/mm/yyyy dd/mm/yyyy salary" per row (date, effect date), sorted.
std::vector<std::string> LinhasComEfeito(TDAOFactory* prDados) {
    std::vector<std::string> r;
    for (prDados->First(); !prDados->Eof(); prDados->Next())
        r.push_back(FormatDateTime("dd/mm/yyyy", prDados->FieldByName("BDDATACOL").AsDateTime()) + " " +
                    FormatDateTime("dd/mm/yyyy", prDados->FieldByName("BDDATAEFEITO").AsDateTime()) + " " +
                    IntToStr(int(prDados->FieldByName("BDSALBASECOL").AsFloat())));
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

// Every history of employee 22 shows both changes of 01/05: the collective raise paid in May and
// the promotion from June, each with its effect date.
TEST_F(SalarioDoDiaTest, HistoriesListEachChangeWithItsEffectDate) {
    TComponent o;
    TRH_COLCON_DIAMGR* dia = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    const std::vector<std::string> esperado = {"01/01/2024 01/01/2024 2500", "01/05/2024 01/05/2024 3000",
                                               "01/05/2024 01/06/2024 3300"};
    const struct {
        const char* Nome;
        std::function<void()> Abre;
    } listas[] = {
        {"the date rows", [&] { dia->SelectCadColDia(1, 22, ""); }},
        {"the individual calculation's history", [&] { dia->Select_OutrasInf_CalcInd(1, 22, 202406); }},
        {"the salary and function history", [&] { dia->SelectConsultaContr2(1, 22); }},
        {"the consultation grid", [&] { dia->SelectConsulta("BDCODEMP = 1", "BDCODCOL = 22", 202406, cctTodos, false); }},
    };
    for (const auto& l : listas) {
        SCOPED_TRACE(l.Nome);
        l.Abre();
        EXPECT_EQ(LinhasComEfeito(dia), esperado);
    }
    for (const char* proc : {"SP_FICHA_REGISTROS_SALARIOS", "SP_FICHA_REGISTROS_SALARIOS2"}) {
        SCOPED_TRACE(proc);
        TSQLMGRDoPool q;
        q->CommandText(std::string("select BDDATACOL, BDDATAEFEITO, BDSALBASECOL from ") + proc +
                           "('BDCODEMP = 1', 'BDCODCOL = 22', 202406, 0, 0, 0, 0, 0)",
                       0);
        EXPECT_EQ(LinhasComEfeito(q.get()), esperado);
    }
}
