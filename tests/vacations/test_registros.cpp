// The vacation record's accessors that differ from plain column access, the calculation bases of a
// vacation and the balance statement.
#include <gtest/gtest.h>

#include <memory>

#include "vacations/FeriasTest.h"
#include "vacations/uFeriasBaseCalcDBMGR.h"
#include "vacations/uFeriasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Runs the vacation managers against the test database and compares the SQL they build and the
// values they hand back. Rows go in as plain SQL through Script, a manager selects them, and its
// accessors are read on the current row. Changes go through Edit, the setters, Post and Commit,
// and a new select then shows what was stored.
class RegistrosFeriasTest : public FeriasTest {};

TEST_F(RegistrosFeriasTest, EnjoymentAndReceiptDatesOfZeroAreNull) {
    LinhaFerias l;
    l.Ini = "03/01/2023"; l.Fim = "02/29/2024"; l.GozoIni = "04/01/2024"; l.GozoFim = "04/30/2024";
    // The update has no where clause, so it relies on the inserted row being the only one in the
    // table.
    Script({l.Sql(), "update KRH_EMP_TFERIAS set BDINIGOZORECIBOFE = '04/01/2024', BDFIMGOZORECIBOFE = '04/30/2024', "
                     "BDQTDGOZORECIBOFE = 12"});
    TComponent owner;
    TFeriasMGR* f = TFeriasMGR::CreateMgr(&owner, true);
    f->Select_Calc_Periodo(1, 1, 1, "03/01/2023");
    ASSERT_FALSE(f->Eof());
    EXPECT_EQ(f->GetQTDGOZORECIBOFE(), Currency(12));
    EXPECT_EQ(f->FQTDGOZORECIBOFE, Currency(12));
    EXPECT_FALSE(f->GetINIPERGOZOFEIsNull());
    f->Edit();
    // TDateTime() has Val 0, and these setters must turn it into a null column instead of storing
    // day zero as a real date.
    f->SetINIPERGOZOFE(TDateTime());
    f->SetFIMPERGOZOFE(TDateTime());
    f->SetINIGOZORECIBOFE(TDateTime());
    // A real date goes in first, so the zero that follows has to clear a value already pending in
    // the same edit.
    f->SetFIMGOZORECIBOFE(D(2024, 4, 9));
    f->SetFIMGOZORECIBOFE(TDateTime());
    f->SetCOLETIVASFE_Bool(true);
    f->Post();
    f->Commit();
    EXPECT_EQ(f->FINIPERGOZOFE.Val, 0);
    EXPECT_EQ(f->FFIMGOZORECIBOFE.Val, 0);

    // Selecting again reads the stored row, so the null checks cover what reached the database and
    // not just the fields set above.
    f->Select_Calc_Periodo(1, 1, 1, "03/01/2023");
    EXPECT_TRUE(f->GetINIPERGOZOFEIsNull());
    EXPECT_TRUE(f->GetFIMPERGOZOFEIsNull());
    EXPECT_EQ(f->GetINIPERGOZOFE().Val, 0);
    EXPECT_TRUE(f->FieldByName("BDINIGOZORECIBOFE").IsNull());
    EXPECT_TRUE(f->FieldByName("BDFIMGOZORECIBOFE").IsNull());
    EXPECT_TRUE(f->GetCOLETIVASFE_Bool());
    EXPECT_EQ(f->GetCOLETIVASFE(), "TRUE");
    EXPECT_FALSE(f->GetFIMPERAQUISFEIsNull());
    EXPECT_TRUE(f->GetDATAPAGFEIsNull());

    // Null arrives here through SQL, without the setter. The getter still answers with a date of
    // Val 0, so callers need the IsNull accessor to recognise a null.
    Script({"update KRH_EMP_TFERIAS set BDFIMPERAQUISFE = null"});
    f->Select_Calc_Periodo(1, 1, 1, "03/01/2023");
    EXPECT_TRUE(f->GetFIMPERAQUISFEIsNull());
    EXPECT_EQ(f->GetFIMPERAQUISFE().Val, 0);
}

TEST_F(RegistrosFeriasTest, TheVacationManagerKeepsThePostingBaseAsItIs) {
    TComponent owner;
    TFeriasMGR* f = TFeriasMGR::CreateMgr(&owner, false);
    EXPECT_FALSE(f->DeveContabilizar());
    EXPECT_EQ(f->ExibeInfColLanLido(), -1);
    EXPECT_THROW(f->GetSqlCalc_Online(D(2024, 1, 1), D(2024, 1, 31), 1), EAbstractError);
}

TEST_F(RegistrosFeriasTest, BalanceStatementWritesMonthFirstDatesAndADecimalPoint) {
    const std::string s = TKRH_EMP_TSALDOFERIASMGR::GetInsertUpdate(1, 20, 202405, D(2023, 3, 1), D(2024, 2, 29),
                                                                    D(2024, 3, 1), D(2025, 2, 28), Currency(12.5));
    EXPECT_EQ(s,
              "update or insert into KRH_EMP_TSALDOFERIAS(BDCODEMP, BDCODCOL, BDREFSALDO, BDINIPERAQUIS, BDFIMPERAQUIS, "
              "BDINIPERCONCESSIVO, BDFIMPERCONCESSIVO, BDSALDO) values (1, 20, 202405, '03/01/2023', '02/29/2024', "
              "'03/01/2024', '02/28/2025', 12.5) matching (BDCODEMP, BDCODCOL, BDREFSALDO, BDINIPERAQUIS)");
    Script({s});
    // The four matching columns are the same as before, so this run updates the row: the count
    // stays 1 and the balance goes from 12.5 to 7.
    Script({TKRH_EMP_TSALDOFERIASMGR::GetInsertUpdate(1, 20, 202405, D(2023, 3, 1), D(2024, 2, 29), D(2024, 3, 1),
                                                      D(2025, 2, 28), Currency(7))});
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N, max(BDSALDO) S from KRH_EMP_TSALDOFERIAS", 0);
    EXPECT_EQ(q->FN("N").AsInteger(), 1);
    EXPECT_EQ(q->FN("S").AsCurrency(), Currency(7));
}

TEST_F(RegistrosFeriasTest, CalculationBasesOfOneVacation) {
    LinhaFerias l;
    l.Ini = "03/01/2023"; l.Fim = "02/29/2024";
    Script({l.Sql(), "insert into KRH_EMP_TFERIAS_BCALC values (1, 1, '03/01/2023', 1, 1, 'Salário')",
            "insert into KRH_EMP_TFERIAS_BCALC values (1, 1, '03/01/2023', 2, 1, 'Sem férias')"});
    TComponent owner;
    TFeriasBaseCalcMGR* b = TFeriasBaseCalcMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    b->Select_Calc(1, 1, D(2023, 3, 1), 1);
    // The filter is on FER, so a base without its vacation is dropped despite the outer join. The
    // date is year first here, unlike in the balance statement.
    EXPECT_EQ(sql.Ultimo(),
              "select BCALC.BDCODEMP, BCALC.BDCODCOL, BCALC.BDINIPERAQUISFE, BCALC.BDCODFE, BCALC.BDCODFEBC, "
              "BCALC.BDDESCFEBC from KRH_EMP_TFERIAS_BCALC BCALC left outer join KRH_EMP_TFERIAS FER on (BCALC.BDCODEMP = "
              "FER.BDCODEMP) and (BCALC.BDCODCOL = FER.BDCODCOl) and (BCALC.BDINIPERAQUISFE = FER.BDINIPERAQUISFE) and "
              "(BCALC.BDCODFE = FER.BDCODFE) where FER.BDCODEMP = 1 and FER.BDCODCOL = 1 and FER.BDINIPERAQUISFE = "
              "'2023/03/01' and FER.BDCODFE = 1");
    EXPECT_EQ(b->RecordCount(), 1);
    EXPECT_EQ(b->GetDESCFEBC(), "Salário");
    // Company 0 is matched literally and finds nothing; it does not mean all companies.
    b->Select_Calc(0, 1, D(2023, 3, 1), 1);
    EXPECT_EQ(b->RecordCount(), 0);
}
