// Expiry alerts: what an appended alert holds, the commit of the alerts appended, and the
// clearing of the alerts of the companies of an alert plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uKRH_BASE_ALERTA_VENCDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Counts through a query object of its own, so the answer doesn't depend on the rows a manager
// under test holds. The condition is placed as it is after "where", so it can't be left out: to
// count everything, pass "1 = 1".
int ContaAlertas(const std::string& prCondicao) {
    TSQLMGRDoPool sql;
    sql->CommandText("select count(*) N from KRH_BASE_ALERTA_VENC where " + prCondicao, 0);
    return sql->FieldByName("N").AsInteger();
}

}  // namespace

// The companies are loaded once and only read by the tests. The alerts are emptied before each
// test, so the totals expected below don't depend on which test ran first.
class AlertaVencTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Companies 1 and 2 follow alert plan 5, company 3 plan 6, company 4 none.
        ASSERT_EQ(TDAOFactory::Executa_Script({
                      "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODPAVEMP) values (1, 'Um', 5)",
                      "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODPAVEMP) values (2, 'Dois', 5)",
                      "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODPAVEMP) values (3, 'Tres', 6)",
                      "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODPAVEMP) values (4, 'Quatro', null)",
                  }),
                  "");
    }
    void SetUp() override { ASSERT_EQ(TDAOFactory::Executa_Script({"delete from KRH_BASE_ALERTA_VENC"}), ""); }
};

// Follows alerts from PostAlerta through CommitAlerta to ConsultaAlertas, and then checks that a
// refused date leaves no trace.
TEST_F(AlertaVencTest, PostedAlertsStartUnacknowledgedAtTheTimeOfTheirCreation) {
    TComponent owner;
    auto* m = TKRH_BASE_ALERTA_VENCMGR::CreateMgr(&owner, true);
    EXPECT_EQ(m->TableName(), "KRH_BASE_ALERTA_VENC");
    EXPECT_EQ(m->DataSetName(), "tbKRH_BASE_ALERTA_VENC");
    EXPECT_EQ(m->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(m->GetTypePost(), tpTable);

    // Taken before the first alert and matched by depois after the commit, so the creation time
    // must fall between the two.
    const TDateTime antes = Now();
    m->PostAlerta(1, 10, 2, 7, 3, 4, "31/01/2025", "Cadastros\\Colaboradores", "CNH vence em 31/01/2025", "1;10",
                  "BDVENCCNH");
    m->PostAlerta(1, 11, 2, 7, 3, 4, "", "Cadastros\\Colaboradores", "Sem data", "1;11", "BDVENCCNH");
    // One commit covers both alerts appended above; the select that follows must find the two.
    m->CommitAlerta();
    const TDateTime depois = Now();

    m->ConsultaAlertas();
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_BASE_ALERTA_VENC");
    ASSERT_EQ(m->RecordCount(), 2);
    // The consultation has no "order by", so each alert is located by BDCOLCON, the second
    // argument of PostAlerta, rather than by its position.
    ASSERT_TRUE(m->SearchKey("BDCOLCON", {Variant(10)}));
    EXPECT_EQ(m->GetCODEMP(), 1);
    EXPECT_EQ(m->GetTIPOALERTA(), 2);
    EXPECT_EQ(m->GetCODUSU(), 7);
    EXPECT_EQ(m->GetCADASTRO(), 3);
    EXPECT_EQ(m->GetTIPO(), 4);
    EXPECT_EQ(m->GetCIENTE(), "FALSE");
    EXPECT_FALSE(m->GetCIENTE_Bool());
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATAVENC()), "31/01/2025");
    EXPECT_EQ(m->GetCAMINHO(), "Cadastros\\Colaboradores");
    EXPECT_EQ(m->GetDESCRICAO(), "CNH vence em 31/01/2025");
    EXPECT_EQ(m->GetCHAVECAD(), "1;10");
    EXPECT_EQ(m->GetCAMPO(), "BDVENCCNH");
    // PostAlerta leaves the plan column null, so an alert can't be matched to its plan by it; the
    // clearing goes through the plan of the company.
    EXPECT_TRUE(m->FieldByName("BDCODPAV").IsNull());
    // Raised today, at "hh:mm" of the moment it was appended.
    const std::string hora = m->GetHORAALERTA();
    // The minute may turn while the alerts are being posted. If antes is 10:59 and depois 11:00,
    // either text is right.
    EXPECT_TRUE(hora == FormatDateTime("hh:nn", antes) || hora == FormatDateTime("hh:nn", depois)) << hora;
    EXPECT_EQ(hora.size(), 5u);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATAALERTA()), FormatDateTime("dd/mm/yyyy", antes));
    // A blank expiry stays empty; every alert is a row of its own.
    ASSERT_TRUE(m->SearchKey("BDCOLCON", {Variant(11)}));
    EXPECT_TRUE(m->FieldByName("BDDATAVENC").IsNull());

    // A text that is not a date appends nothing.
    auto* outro = TKRH_BASE_ALERTA_VENCMGR::CreateMgr(&owner, true);
    // 31/02/2025 has the right shape but is no day of the calendar, so the call must throw. A
    // second manager is used, apart from the one that already committed its alerts.
    EXPECT_ANY_THROW(outro->PostAlerta(1, 12, 2, 7, 3, 4, "31/02/2025", "", "Data errada", "", ""));
    // Committing after the failure would write a row left half filled by the call; the count
    // staying at 2 shows that none was.
    outro->CommitAlerta();
    EXPECT_EQ(ContaAlertas("1 = 1"), 2);
}

TEST_F(AlertaVencTest, ClearingAPlanTakesTheAlertsOfItsCompaniesOnly) {
    TComponent owner;
    auto* m = TKRH_BASE_ALERTA_VENCMGR::CreateMgr(&owner, true);
    // One alert for each company, alike except for the company code, so only the company's plan
    // can decide which are deleted.
    for (int emp = 1; emp <= 4; ++emp) m->PostAlerta(emp, 1, 1, 1, 1, 1, "01/03/2025", "", "Alerta", "", "");
    m->CommitAlerta();
    ASSERT_EQ(ContaAlertas("1 = 1"), 4);

    EXPECT_EQ(TKRH_BASE_ALERTA_VENCMGR::GetSQLLimpaAlertasEmpresasPlano(5),
              "delete from KRH_BASE_ALERTA_VENC where BDCODEMP in (select BDCODEMP from TEMPRESAS where BDCODPAVEMP = "
              "5)");
    // Codes of zero or below must clear nothing, so the four alerts are still there before the
    // real clearing.
    m->LimpaAlertasEmpresasPlano(0);
    m->LimpaAlertasEmpresasPlano(-1);
    EXPECT_EQ(ContaAlertas("1 = 1"), 4);
    m->LimpaAlertasEmpresasPlano(5);
    EXPECT_EQ(ContaAlertas("BDCODEMP in (1, 2)"), 0);
    // Company 3 follows plan 6 and company 4 has a null plan, which no equality in SQL matches, so
    // both keep their alerts.
    EXPECT_EQ(ContaAlertas("BDCODEMP in (3, 4)"), 2);
}
