// Entry locks by screen and date, and the holiday managers.
#include <gtest/gtest.h>

#include "framework/DateUtils.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

// The tests of this class write to the same database and use codes such as 1 and 2 again, so the
// three tables are emptied after each one.
class BloqueioFeriadosTest : public DbTest {
protected:
    void TearDown() override {
        TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TBLOQUEIO_LANCAMENTOS", "delete from TFERIADOS",
                                                             "delete from KRHF_BASE_TFERIEMP"});
    }
};

TEST_F(BloqueioFeriadosTest, LocksByCompanyScreenAndDate) {
    // Each row has a code, a company, a screen and the first and last day, written month first.
    // Executa_Script answers with an empty text when all went well.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TBLOQUEIO_LANCAMENTOS values (1, 1, 'frCalculoIndividualFerias', '12/01/2023', '12/31/2023')",
                  "insert into TBLOQUEIO_LANCAMENTOS values (2, 0, 'frLancamentoSituacaoColaborador', '01/01/2024', "
                  "'01/31/2024')"}),
              "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The screen is found by its class name too, with the T in front.
    EXPECT_TRUE(q->TemBloqueioDeLancamentos(1, EncodeDate(2023, 12, 20), "TfrCalculoIndividualFerias", 2, 0));
    // The first day belongs to the lock, as the last one does further down.
    EXPECT_TRUE(q->TemBloqueioDeLancamentos(1, EncodeDate(2023, 12, 1), "frCalculoIndividualFerias", 2, 0));
    EXPECT_FALSE(q->TemBloqueioDeLancamentos(2, EncodeDate(2023, 12, 20), "frCalculoIndividualFerias", 2, 0));
    EXPECT_FALSE(q->TemBloqueioDeLancamentos(1, EncodeDate(2024, 1, 1), "frCalculoIndividualFerias", 2, 0));
    // The second lock has company 0, which stands for every company, so it also holds for 9.
    EXPECT_TRUE(q->TemBloqueioDeLancamentos(9, EncodeDate(2024, 1, 31), "frLancamentoSituacaoColaborador", 2, 0));
    EXPECT_EQ(q->GetMsgBloqueioFormulario("frCalculoIndividualFerias", EncodeDate(2023, 12, 20), 0),
              "Lançamentos bloqueados para a data 20/12/2023 (tela frCalculoIndividualFerias). Verifique o bloqueio de "
              "lançamentos.");
}

TEST_F(BloqueioFeriadosTest, HolidaysOfTheRegisterAndOfTheCompany) {
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '12/25/2023', 'Natal')",
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODSINTRAB) values (2, '11/20/2023', "
                  "'Sindical', 5)",
                  "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 1503, 2)"}),
              "");
    TComponent owner;
    // The managers belong to owner, so the test doesn't delete them.
    TFeriadosMGR* f = TFeriadosMGR::CreateMgr(&owner, false);
    f->SelectFer(202311, 202312);
    // The selection brings the union's holiday as well; it is EhFeriadoEmpresa that leaves it out.
    EXPECT_EQ(f->RecordCount(), 2);
    EXPECT_TRUE(f->EhFeriadoEmpresa(1, EncodeDate(2023, 12, 25)));
    EXPECT_FALSE(f->EhFeriadoEmpresa(1, EncodeDate(2023, 11, 20)));   // a union's holiday
    // 1503 is day 15 of month 03, without a year. It is found although March 2024 lies outside the
    // months selected above, and only for company 1.
    EXPECT_TRUE(f->EhFeriadoEmpresa(1, EncodeDate(2024, 3, 15)));
    EXPECT_FALSE(f->EhFeriadoEmpresa(2, EncodeDate(2024, 3, 15)));
    TKRHF_BASE_TFERIEMPMGR* e = TKRHF_BASE_TFERIEMPMGR::CreateMgr(&owner, false);
    e->Select_Calc(1);
    ASSERT_EQ(e->RecordCount(), 1);
    EXPECT_EQ(e->GetDIAMESFES(), 1503);
    EXPECT_EQ(e->GetTIPFER(), 2);
}
