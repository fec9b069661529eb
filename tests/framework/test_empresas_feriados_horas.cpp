// The company manager, the holiday tests of a date object and the clock-hour conversions.
#include <gtest/gtest.h>

#include "framework/DateUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEmpresasMGR.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

// A clock-hour value keeps its minutes in the two decimal places, so 7.30 means 7 h 30 min, or 7 *
// 60 + 30 = 450. The sign covers both parts: -1.15 is -(60 + 15) = -75.
TEST(HorasInteiro, ClockHoursAsMinutesAndBack) {
    struct Caso {
        Currency Horas, Minutos;
    } casos[] = {{Currency(7.30), Currency(450)}, {Currency(0.45), Currency(45)}, {Currency(8), Currency(480)},
                 {Currency(-1.15), Currency(-75)}, {Currency(100.59), Currency(6059)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(CurrToStr(c.Horas));
        EXPECT_EQ(HorasToInteiro(c.Horas), c.Minutos);
        EXPECT_EQ(InteiroToHoras(c.Minutos), c.Horas);
    }
    // fractions of a minute are rounded
    EXPECT_EQ(HorasToInteiro(Currency(7.305)), Currency(451));
    // 89.5 minutes rounds to 90 before the split into hours, giving 1.30. Above, 7.305 is 450.5
    // minutes and must give 451, so a half does not go to the even neighbour.
    EXPECT_EQ(InteiroToHoras(Currency(89.5)), Currency(1.30));
}

class EmpresasFeriadosTest : public DbTest {};

TEST_F(EmpresasFeriadosTest, CompanyManagerBindsTheCompanyTable) {
    TComponent dono;
    // The flag picks the data module: true binds the manager to dmQEV, false to dmQEVConsulta.
    TEmpresasMGR* m = TEmpresasMGR::CreateMgr(&dono, true);
    EXPECT_EQ(m->TableName(), "TEMPRESAS");
    EXPECT_EQ(m->DataModuleName(), "dmQEV");
    EXPECT_EQ(m->DataSetName(), "tbTEmpresas");
    EXPECT_EQ(TEmpresasMGR::CreateMgr(&dono, false)->DataModuleName(), "dmQEVConsulta");
}

TEST_F(EmpresasFeriadosTest, HolidayOfADateByStateCityAndCompany) {
    // Date literals are month/day/year, so '07/09/2023' is 9 July. BDDIAMESFES holds day then
    // month with no year: 1503 is 15 March.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '12/25/2023', 'Natal')",
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODUF) values (2, '07/09/2023', 'SP', 35)",
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID) values (3, '01/25/2023', 'Cidade', 3550)",
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODSINTRAB) values (4, '11/20/2023', 'Sind', 5)",
                  "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 1503, 0)"}),
              "");
    TComponent dono;
    TFeriadosMGR* f = TFeriadosMGR::CreateMgr(&dono, false);
    // The bounds are year and month (yyyymm), and they cover every date in the cases below.
    f->SelectFer(202301, 202312);
    struct Caso {
        TDateTime Data;
        int UF, Cid;
        bool Feriado;
    } casos[] = {
        {EncodeDate(2023, 12, 25), 0, 0, true},     // national
        {EncodeDate(2023, 7, 9), 35, 3550, true},   // the state's
        {EncodeDate(2023, 7, 9), 33, 3300, false},  // another state's
        {EncodeDate(2023, 1, 25), 35, 3550, true},  // the city's
        {EncodeDate(2023, 1, 25), 35, 3551, false},
        {EncodeDate(2023, 11, 20), 35, 3550, false},  // a union's
        {EncodeDate(2023, 12, 26), 35, 3550, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(FormataData(c.Data, DDMMYYYY_SEP));
        TDateTime_QEV d(nullptr, c.Data.Val);
        // This overload gets a state and a city but no union, so the row with BDCODSINTRAB 5 must
        // not count.
        EXPECT_EQ(d.GetFeriado(f, c.UF, c.Cid), c.Feriado);
    }
    // The company's 15 March row matches in 2024 too, as it stores no year.
    EXPECT_TRUE(TDateTime_QEV(nullptr, EncodeDate(2024, 3, 15).Val).GetFeriado(1));
    EXPECT_FALSE(TDateTime_QEV(nullptr, EncodeDate(2024, 3, 15).Val).GetFeriado(2));
    // Company 2 has no row of its own, so this holiday comes from the national one.
    EXPECT_TRUE(TDateTime_QEV(nullptr, EncodeDate(2023, 12, 25).Val).GetFeriado(2));
}
