// Union vacation rules and union holidays as the vacation engine reads them, and their
// registration with the engine.
#include <gtest/gtest.h>

#include "leaves/LeavesTest.h"
#include "unions_benefits/uFeriSindDBMGR.h"
#include "unions_benefits/uSindFeriasDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"

using namespace ondrel;
using namespace ondrel::test;

// Loads vacation rules and holidays of unions through their managers, checks the select each one
// issues and the values read back, then creates the same managers through the registration the
// engine uses. The managers are created with a local owner and the test never deletes them itself.
class SindicatoFeriasTest : public DbTest {
protected:
    void TearDown() override {
        // Detaches the SQL observer before the cleanup deletes run.
        SetObservadorSQL(nullptr);
        Script({"delete from KRH_BASE_TSIND_FERIAS", "delete from KRHF_BASE_TFERISIND"});
    }
};

TEST_F(SindicatoFeriasTest, RulesAndHolidaysOrderedByUnion) {
    const std::string kCols = "insert into KRH_BASE_TSIND_FERIAS (BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, "
                              "BDPERIODOSIND, BDCONDSIND, BDQTDEFERIASSIND) values ";
    // Union 7 goes in before union 5, yet the first row read below must be union 5 although the
    // recorded select has no order by.
    Script({kCols + "(7, 2, 'Dois', 1, '', 20)", kCols + "(5, 1, 'Um', 2, 'DiasFaltasNJPeriodo = 0', 25)",
            "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '0105', 1)"});
    TComponent owner;
    TSindFeriasMGR* r = TSindFeriasMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    r->SelectProcessoCalc("");
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TSIND_FERIAS");
    ASSERT_EQ(r->RecordCount(), 2);
    r->First();
    EXPECT_EQ(r->GetCODSINTRAB(), 5);
    EXPECT_EQ(r->GetPERIODOSIND(), 2);
    EXPECT_EQ(r->GetCONDSIND(), "DiasFaltasNJPeriodo = 0");
    EXPECT_EQ(r->GetQTDEFERIASSIND(), 25);
    EXPECT_EQ(r->GetDESCREGRASIND(), "Um");
    // The text passed in acts as a filter: of the two rules only the one of union 7 remains.
    r->SelectProcessoCalc("BDCODSINTRAB = 7");
    EXPECT_EQ(r->RecordCount(), 1);

    TFeriSindMGR* f = TFeriSindMGR::CreateMgr(&owner, false);
    f->Select_Calc("");
    EXPECT_EQ(sql.Ultimo(), "select * from KRHF_BASE_TFERISIND order by BDMESDIAFES DESC");
    EXPECT_EQ(f->GetDIAMESFES(), "0105");
    EXPECT_EQ(f->GetTIPFER(), 1);

    // The engine gets these managers through the registration.
    TRegistroSindicatoFerias& reg = RegistroSindicatoFerias();
    // Stops the test here if either creator is unset, since the next two lines call through them.
    ASSERT_TRUE(reg.CriaSindFerias && reg.CriaFeriSind);
    EXPECT_EQ(reg.CriaSindFerias(&owner)->ClassName(), "TSindFeriasMGR");
    EXPECT_EQ(reg.CriaFeriSind(&owner)->ClassName(), "TFeriSindMGR");
}
