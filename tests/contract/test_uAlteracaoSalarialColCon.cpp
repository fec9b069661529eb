// The salary change report run on the schema: raises from the history, changes seen only in the
// daily values, a raise on the admission date, the merge of the employees without change (each
// listed once, from the row of the salary in force) and the cost-centre break of the contract link.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

std::string S(int v) { return IntToStr(v); }

class AlteracaoSalarialTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Promoção')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA) values (4, 'Mensalista')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (10, 1, 'Produção')",
        };
        // 1 Ana: a raise in March. 2 Bruno: admitted in March with a raise that same day. 3 Carla:
        // a change seen only in the daily values. 4 Davi: no change.
        const char* nomes[] = {"Ana", "Bruno", "Carla", "Davi"};
        const char* adm[] = {"2023-01-10", "2024-03-05", "2023-01-10", "2023-01-10"};
        for (int c = 1; c <= 4; ++c) {
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, " + S(c) +
                        ", 0, '" + adm[c - 1] + "')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + S(c) +
                        ", 202301, '" + nomes[c - 1] + "')");
            s.push_back("insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, " + S(c) + ", 202301)");
            s.push_back("insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA, BDCODTPCC, "
                        "BDCODCENTRO) values (1, " + S(c) + ", 202301, 4, 1, 10)");
        }
        s.insert(s.end(), {
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, "
            "'2023-01-10', 2000)",
            // The raise writes its daily row too: listed once, from the history.
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDCODMAS, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM) values (1, 1, '2024-03-01', '2024-03-01', 1, 1, 2200, 2000)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDCODMAS, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM) values (1, 2, '2024-03-05', '2024-03-05', 1, 1, 1600, 1500)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 3, "
            "'2023-01-10', 1800)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 3, "
            "'2024-03-10', 1900)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 4, "
            "'2023-01-10', 3000)",
        });
        Script(s);
    }
    void SetUp() override { FMgr.reset(TRH_COLCONMGR::CreateMgrCons(nullptr)); }

    bool Abre(TDateTime ini, TDateTime fim, bool semAlteracao, int quebra = 0, int ordem = 0) {
        return FMgr->GetSQlRelAlteracaoSalarial(nullptr, ordem, "BDCODEMP = 1", "", tcTodosFuncionarios, ini, fim, "", "",
                                                "", "", "", quebra, semAlteracao);
    }
    // "employee:date:previous:with-change:reason" per row, in the dataset's order.
    std::vector<std::string> Linhas() {
        std::vector<std::string> r;
        for (FMgr->First(); !FMgr->Eof(); FMgr->Next())
            r.push_back(FMgr->FN("BDCODCOL").AsString() + ":" + FormatDateTime("yyyy-mm-dd", FMgr->FN("BDDATACOL").AsDateTime()) +
                        ":" + S(int(FMgr->FN("BDSALBASECOLANT").AsFloat())) + ":" + FMgr->FN("BDCOMAUMENTO").AsString() +
                        ":" + FMgr->FN("BDDESCMAS").AsString());
        return r;
    }
    std::unique_ptr<TRH_COLCONMGR> FMgr;
};

const TDateTime kIni = EncodeDate(2024, 3, 1), kFim = EncodeDate(2024, 3, 31);

TEST_F(AlteracaoSalarialTest, ChangesOfTheRange) {
    ASSERT_TRUE(Abre(kIni, kFim, false));
    // Ana's raise once (not again from her daily row), Carla's daily change; Bruno's raise on his
    // admission date and Davi are not listed.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"1:2024-03-01:2000:0:Promoção", "3:2024-03-10:1800:0:"}));
    EXPECT_EQ(FMgr->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL;BDDATACOL");
    FMgr->First();
    EXPECT_EQ(FMgr->FN("BDSALBASECOLATU").AsFloat(), 2200);
    EXPECT_EQ(FMgr->FN("BDNOMCOL").AsString(), "Ana");
    EXPECT_EQ(FMgr->FN("BDDESCCLA").AsString(), "Mensalista");
    EXPECT_EQ(FMgr->FN("BDNOMCTA").AsString(), "A");
    EXPECT_EQ(FMgr->FN("BDTOTALSALGERAL").AsFloat(), 0);
}

TEST_F(AlteracaoSalarialTest, WholeStaffWithoutChange) {
    ASSERT_TRUE(Abre(kIni, kFim, true));
    EXPECT_EQ(FMgr->GetIndexFieldNamesProperty(), "BDCODEMP;BDCOMAUMENTO;BDCODCOL;BDDATACOL");
    // Davi once, with the salary in force and the reason 'Admissão'; Ana and Carla only with their
    // changes.
    EXPECT_EQ(Linhas(), (std::vector<std::string>{"1:2024-03-01:2000:0:Promoção", "3:2024-03-10:1800:0:",
                                                  "4:2023-01-10:-1:1:Admissão"}));
    FMgr->Last();
    EXPECT_EQ(FMgr->FN("BDSALBASECOLATU").AsFloat(), 3000);
    EXPECT_EQ(FMgr->FN("BDNOMCOL").AsString(), "Davi");
}

TEST_F(AlteracaoSalarialTest, EmptyRangeKeepsOnlyTheSalaryInForce) {
    ASSERT_TRUE(Abre(kFim, kIni, true));
    // Only the rows of the salary in force at the (later) start date, every one without change and
    // each employee once (Ana's raise of 01/03 is her salary in force, not a second row).
    std::vector<int> cols;
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next()) {
        EXPECT_EQ(FMgr->FN("BDCOMAUMENTO").AsInteger(), 1);
        cols.push_back(FMgr->FN("BDCODCOL").AsInteger());
    }
    EXPECT_EQ(cols, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(Abre(kFim, kIni, false));
}

TEST_F(AlteracaoSalarialTest, BreakByTheCostCentreOfTheContractLink) {
    std::string t = FMgr->GetTextoRelAlteracaoSalarial(false, "", "", tcTodosFuncionarios, kIni, kFim, 202403, "", "",
                                                       "", "", "", 2, false);
    EXPECT_NE(t.find(" left outer join CENTROS_TPCC CC on (CC.BDCODTPCC = COLCONVINC.BDCODTPCC and CC.BDCODCENTRO = "
                     "COLCONVINC.BDCODCENTRO)"),
              std::string::npos);
    EXPECT_NE(t.find("CC.BDCODTPCC as BDCODCENTRO, CC.BDNOMCTA, 2 as BDQUEBRACC"), std::string::npos);
    ASSERT_TRUE(Abre(kIni, kFim, false, 2, 1));
    EXPECT_EQ(FMgr->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCENTRO;BDNOMCOL;BDCODCOL;BDDATACOL");
    FMgr->First();
    EXPECT_EQ(FMgr->FN("BDNOMCTA").AsString(), "Produção");
    EXPECT_EQ(FMgr->FN("BDQUEBRACC").AsInteger(), 2);
}

// Employees without change in March 2024, each with a history stored out of the order of its dates.
class AlteracaoSalarialUmaLinhaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Mérito')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (2, 'Convenção')",
        };
        for (int c = 30; c <= 34; ++c) {
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, " + S(c) +
                        ", 0, '2022-01-10')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + S(c) +
                        ", 202201, 'Pessoa " + S(c) + "')");
            s.push_back("insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, " + S(c) + ", 202201)");
            s.push_back("insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL) values (1, " + S(c) + ", 202201)");
        }
        auto aumento = [&](int c, const char* data, const char* efeito, int mas, int sal, int ant) {
            s.push_back("insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODMAS, "
                        "BDSALBASEHAUM, BDSALBASEANTHAUM) values (1, " + S(c) + ", '" + data + "', '" + efeito + "', " +
                        S(mas) + ", " + S(sal) + ", " + S(ant) + ")");
        };
        auto dia = [&](int c, const char* data, const char* efeito, int sal) {
            s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, "
                        "BDSALBASECOL) values (1, " + S(c) + ", '" + data + "', '" + efeito + "', " + S(sal) + ")");
        };
        // 30: a merit raise (which writes its daily row) over the admission salary.
        aumento(30, "2023-06-01", "2023-06-01", 1, 3000, 2800);
        dia(30, "2022-01-10", "2022-01-10", 2800);
        // 31: the same, and a late agreement raise on that date with an earlier effect, entered last.
        aumento(31, "2023-06-01", "2023-06-01", 1, 3000, 2800);
        aumento(31, "2023-06-01", "2023-05-01", 2, 2900, 2800);
        dia(31, "2022-01-10", "2022-01-10", 2800);
        // 32: the raise, then a salary set in the daily values only.
        dia(32, "2024-01-01", "2024-01-01", 3200);
        aumento(32, "2023-06-01", "2023-06-01", 1, 3000, 2800);
        dia(32, "2022-01-10", "2022-01-10", 2800);
        // 33: a special hourly wage raised; the salary is the admission one.
        s.push_back("insert into KRH_EMP_THIST_AUMHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATAHAUMHE, BDDATAEFEITOHAUMHE, "
                    "BDCODMAS, BDSALBASEHAUMHE, BDSALBASEANTHAUMHE) values (1, 33, 1, '2023-08-01', '2023-08-01', 1, 25, "
                    "20)");
        dia(33, "2022-01-10", "2022-01-10", 2800);
        // 34: a change in March seen in the daily values; the date before it has two effect dates,
        // the latest entered first.
        dia(34, "2024-03-10", "2024-03-10", 3300);
        dia(34, "2023-06-01", "2023-06-01", 3000);
        dia(34, "2023-06-01", "2023-05-01", 2900);
        dia(34, "2022-01-10", "2022-01-10", 2800);
        Script(s);
    }
    void SetUp() override { FMgr.reset(TRH_COLCONMGR::CreateMgrCons(nullptr)); }
    std::unique_ptr<TRH_COLCONMGR> FMgr;
};

TEST_F(AlteracaoSalarialUmaLinhaTest, EachEmployeeOnceFromTheSalaryInForce) {
    ASSERT_TRUE(FMgr->GetSQlRelAlteracaoSalarial(nullptr, 0, "BDCODEMP = 1", "", tcTodosFuncionarios, kIni, kFim, "",
                                                 "", "", "", "", 0, true));
    // "employee|date|new|previous|with-change|reason", as the report's rows stand.
    std::map<int, std::vector<std::string>> linhas;
    int nSem = 0;
    Currency totalSem = 0;
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next()) {
        const int col = FMgr->FN("BDCODCOL").AsInteger();
        linhas[col].push_back(S(col) + "|" + FormatDateTime("yyyy-mm-dd", FMgr->FN("BDDATACOL").AsDateTime()) + "|" +
                              FMgr->FN("BDSALBASECOLATU").AsString() + "|" + FMgr->FN("BDSALBASECOLANT").AsString() +
                              "|" + FMgr->FN("BDCOMAUMENTO").AsString() + "|" + FMgr->FN("BDDESCMAS").AsString());
        if (FMgr->FN("BDCOMAUMENTO").AsInteger() == 1) {
            ++nSem;
            totalSem = totalSem + FMgr->FN("BDSALBASECOLATU").AsCurrency();
        }
    }
    const struct {
        int col;
        const char* linha;
        const char* caso;
    } casos[] = {
        {30, "30|2023-06-01|3000|2800|1|Mérito", "a raise and its own daily row"},
        {31, "31|2023-06-01|3000|2800|1|Mérito", "the date in force holds the latest effect date"},
        {32, "32|2024-01-01|3200|-1|1|Admissão", "a raise replaced by a later daily value"},
        {33, "33|2022-01-10|2800|-1|1|Admissão", "a special hourly wage is not the salary"},
        {34, "34|2024-03-10|3300|3000|0|", "the previous salary is the latest effect date of its date"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(linhas[c.col], std::vector<std::string>{c.linha});
    }
    EXPECT_EQ(linhas.size(), 5u);
    // The staff without change is counted and totalled once per employee.
    EXPECT_EQ(nSem, 4);
    EXPECT_EQ(totalSem.Raw(), Currency(3000 + 3000 + 3200 + 2800).Raw());
}

}  // namespace
