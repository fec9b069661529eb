// The salary the database's lists and reports show for a day: the row of the latest date not after
// the day and, within it, of the latest effect date not after the day (the starting salary before
// any); and the salary-record card's line per change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Employees 10 (active) and 11 (terminated on 05/03/2024) of company 1 share one salary history:
// the date 01/03/2024 carries two rows, 3.000,00 taking effect on 01/03 and 3.300,00 on 10/03 (the
// later one written first); a raise dated 20/03/2024 only takes effect on 05/04/2024. Employee 12
// has a forecast termination on 25/03/2024. Employee 13 has, besides, a third row on 01/03/2024
// taking effect on 25/03/2024, after the later date but before that date's raise takes effect.
std::vector<std::string> Historico(int prCol) {
    const std::string c = IntToStr(prCol);
    const std::string ins =
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
        "values (1, " + c + ", ";
    return {
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values (1, " + c +
            ", 'Pessoa " + c + "', '2023-01-02', 0)",
        "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCONTRCOL, BDSALINICOL) values (1, " + c +
            ", 0, 2000)",
        ins + "'2024-03-01', '2024-03-10', 2, 3300)",
        ins + "'2024-03-01', '2024-03-01', 1, 3000)",
        ins + "'2024-03-20', '2024-04-05', 1, 4000)",
    };
}

double Salario(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    EXPECT_EQ(q->RecordCount(), 1) << prSQL;
    return q->IsEmpty() ? -1 : q->FieldByName("BDSALBASECOL").AsFloat();
}

}  // namespace

class SalarioEmVigorTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Dissídio')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (2, 'Promoção')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (1, 'Saldo de salário')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) "
            "values (1, 11, '2024-03-05', 202403)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 11, 202403, 1, 500)",
            "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDDATARESCISAOPREV, BDREFRESCISAOPREV) "
            "values (1, 12, '2024-03-25', 202403)",
        };
        for (int c : {10, 11, 12, 13})
            for (const std::string& l : Historico(c)) s.push_back(l);
        s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, "
                    "BDSALBASECOL) values (1, 13, '2024-03-01', '2024-03-25', 1, 3500)");
        Script(s);
    }
};

TEST_F(SalarioEmVigorTest, ListsAndReportsTakeTheSalaryInForceOnTheirDay) {
    const struct {
        const char* Nome;
        std::string SQL;
        double Salario;
    } casos[] = {
        {"calculation row, end of March", "select BDSALBASECOL from KRH_SP_CONS_COLCON(202403, 1, '2024-03-31') "
                                          "where BDCODCOL = 10", 3300},
        {"calculation row, 5 March", "select BDSALBASECOL from KRH_SP_CONS_COLCON(202403, 1, '2024-03-05') "
                                     "where BDCODCOL = 10", 3000},
        {"calculation row, before the date's changes", "select BDSALBASECOL from KRH_SP_CONS_COLCON(202402, 1, "
                                                       "'2024-02-29') where BDCODCOL = 10", 2000},
        {"contracts' consultation", "select BDSALBASECOL from KRH_SP_CONS_COL_NOVO(202403, 1, null, '2024-03-31') "
                                    "where BDCODCOL = 10", 3300},
        {"contributors' consultation", "select BDSALBASECOL from KRH_SP_CONS_CON(202403, 1, null) where BDCODCOL = 10",
         3300},
        {"terminations of the month, on the termination day",
         "select BDSALBASECOL from KRH_SP_LISTAADM_RESC(null, null, 202403, 202403, 0, 0, 0, 0, 1, 1)", 3000},
        {"configurable report", "select BDSALBASECOL from SP_KRH_RELATORIOCONFIGURAVELCOL('BDCODEMP = 1', "
                                "'BDCODCOL = 10', 'NENHUM', '', '', '', 202403, 202403, 1, 0, '', 0, '', 0)", 3300},
        {"registration form", "select BDSALBASECOL from KRHF_SP_FICHA_REG_COLABORADOR('BDCODEMP = 1', "
                              "'BDCODCOL = 10', 0, 0, null, null, null, null, 202403, '2024-03-31', 0, 1)", 3300},
        {"termination preview, on the forecast day",
         "select BDSALBASECOL from KRHF_SP_REL_PREVIA_RESC2(null, null, 202403, 202403, 0, 0, 0, 0)", 3300},
        {"termination receipt, on the termination day",
         "select BDSALBASECOL from KRHF_SP_REL_RECIBO_RESCISAO2(null, null, 202403, 202403, 0, 0, 0, 0, 0, 0, 0)",
         3000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_DOUBLE_EQ(Salario(c.SQL), c.Salario);
    }
}

// The card lists each salary that was in force on some day, with its effect date.
TEST_F(SalarioEmVigorTest, SalaryCardPrintsEachChangeWithItsEffectDate) {
    const struct {
        const char* Nome;
        int Col, Ref;
        std::vector<std::string> Linhas;
    } casos[] = {
        // Within March the raise of 20/03 is not in force yet: its line shows when it will be.
        {"card of March", 10, 202403,
         {"01/03/2024 01/03/2024 3000 1", "01/03/2024 10/03/2024 3300 2", "20/03/2024 05/04/2024 4000 1"}},
        {"card of April", 10, 202404,
         {"01/03/2024 01/03/2024 3000 1", "01/03/2024 10/03/2024 3300 2", "20/03/2024 05/04/2024 4000 1"}},
        {"card of February", 10, 202402, {}},
        // Both rows of reason 1 on 01/03 were paid, 3.000,00 up to 09/03 and 3.500,00 from 25/03.
        {"a reason changed twice on one date", 13, 202404,
         {"01/03/2024 01/03/2024 3000 1", "01/03/2024 10/03/2024 3300 2", "01/03/2024 25/03/2024 3500 1",
          "20/03/2024 05/04/2024 4000 1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        for (const char* proc : {"SP_FICHA_REGISTROS_SALARIOS", "SP_FICHA_REGISTROS_SALARIOS2"}) {
            SCOPED_TRACE(proc);
            TSQLMGRDoPool q;
            q->CommandText(std::string("select BDDATACOL, BDDATAEFEITO, BDSALBASECOL, BDCODMAS from ") + proc +
                               "('BDCODEMP = 1', 'BDCODCOL = " + IntToStr(c.Col) + "', " + IntToStr(c.Ref) + ", 0, 0, 0, 0, 0)",
                           0);
            std::vector<std::string> r;
            for (q->First(); !q->Eof(); q->Next())
                r.push_back(FormatDateTime("dd/mm/yyyy", q->FN("BDDATACOL").AsDateTime()) + " " +
                            FormatDateTime("dd/mm/yyyy", q->FN("BDDATAEFEITO").AsDateTime()) + " " +
                            IntToStr(int(q->FN("BDSALBASECOL").AsFloat())) + " " + q->FN("BDCODMAS").AsString());
            EXPECT_EQ(r, c.Linhas);
        }
    }
}
