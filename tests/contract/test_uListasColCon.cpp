// Labour-ministry lists: the issue date read first, the five-year window of the disabled list at
// both ends, contributors left out, the conditions and orders; run on the schema where the views
// they read are present.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

class ListasColConTest : public DbTest {
protected:
    std::unique_ptr<TRH_COLCONMGR> Mgr() {
        return std::unique_ptr<TRH_COLCONMGR>(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    }
    // The text a builder made, after opening it on the schema.
    template <typename F>
    static std::string Texto(TRH_COLCONMGR* m, F prChamada) {
        EXPECT_NO_THROW(prChamada());
        return m->GetCommandText();
    }
};

TEST_F(ListasColConTest, IssueDateIsReadBeforeAnySql) {
    auto m = Mgr();
    for (const char* mau : {"", "31/02/2024", "15/03/2024') or (1=1", "2024-03-15"}) {
        SCOPED_TRACE(mau);
        m->CommandText("select 1 from RDB$DATABASE", 0);
        EXPECT_THROW(m->GetSQLRelatorioMTE("", "", mau, coCodigo, tcTodosFuncionarios, "", "", ""), EConvertError);
        EXPECT_THROW(m->GetSQLRelatorioMTEDeficientes("", "", mau, coCodigo, "", "", ""), EConvertError);
        EXPECT_EQ(m->GetCommandText(), "select 1 from RDB$DATABASE");
    }
}

TEST_F(ListasColConTest, DisabledListWindowAndConditions) {
    auto m = Mgr();
    const std::string w = Texto(m.get(), [&] {
        m->GetSQLRelatorioMTEDeficientes("bdcodemp = 1", "bdcodcol = 2", "15/03/2024", coAlfabetica, "", "", "bdcodtfuc = 5");
    });
    EXPECT_NE(w.find("where coalesce(COLCON.BDCONTRCOL, 0) <> 1 and VIN.BDCODEMP = 1 and VIN.BDCODCOL = 2 and "
                     "VIN.BDCODTFUC = 5 and RESC.BDDATARESCISAO between '03/15/2019' and '03/15/2024' and "
                     "FIS.BDDEFCOL is not null and FIS.BDDEFCOL = 'TRUE' order by VIN.BDCODEMP, COLCAD.BDNOMCOL, "
                     "VIN.BDCODCOL"),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("left join KRH_FUNCOES_TFUC FUC on FUC.BDCODTFUC = VIN.BDCODTFUC "), std::string::npos);
    // An employee condition without a company condition has no effect on the list.
    const std::string w2 =
        Texto(m.get(), [&] { m->GetSQLRelatorioMTEDeficientes("", "BDCODCOL = 2", "15/03/2024", coCodigo, "", "", ""); });
    EXPECT_EQ(w2.find("BDCODCOL = 2"), std::string::npos);
    EXPECT_NE(w2.find("order by VIN.BDCODEMP, VIN.BDCODCOL"), std::string::npos);
}

TEST_F(ListasColConTest, StaffListColumnsJoinsAndOrders) {
    auto m = Mgr();
    const std::string w = Texto(m.get(), [&] {
        m->GetSQLRelatorioMTE("BDCODEMP = 1", "", "15/03/2024", coCodigo, tcSomenteAtivos, "bdcodsintrab = 3",
                              "bdcodcla = 4", "");
    });
    EXPECT_NE(w.find("(select BDANOS from SP_CALC_IDADE(COLCON.BDDATANASCCOL, '03/15/2024')) BDIDADE"),
              std::string::npos)
        << w;
    EXPECT_NE(w.find(" join SP_SOMENTE_ATIVOS('03/01/2024', '03/31/2024')  sit on (sit.BDCODEMP = vin.BDCODEMP and "
                     "sit.BDCODCOL = vin.BDCODCOL) "),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("iif(FGTS.BDCATEGORIACOL = 7, 'SIM', '-') BDCATEGORIA"), std::string::npos);
    EXPECT_NE(w.find("where coalesce(COLCON.BDCONTRCOL, 0) <> 1 and VIN.BDCODEMP = 1 and VINC.BDCODSINTRAB = 3 and "
                     "VINC_CON.BDCODCLA = 4 order by VIN.BDCODEMP, VIN.BDCODCOL"),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("left join KRH_EMP_TCOL_VINC VINC on VINC.BDCODEMP = VIN.BDCODEMP and VINC.BDCODCOL = "
                     "VIN.BDCODCOL and VINC.BDREFCOL = COLREF.BDREFCOL "),
              std::string::npos);
    // Any other ordering: the company only.
    const std::string w2 = Texto(m.get(), [&] {
        m->GetSQLRelatorioMTE("", "", "15/03/2024", coData, tcTodosFuncionarios, "", "", "");
    });
    EXPECT_EQ(w2.substr(w2.size() - 21), "order by VIN.BDCODEMP");
}
