// The reinstatement a month reads when an employee was reinstated more than once: the one with
// the latest return on or before the month, whatever order the rows were written in.
#include <gtest/gtest.h>

#include "framework/DateUtils.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uKRH_EMP_TCOL_REINTEGRACAODBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
class ReintegracaoRecenteTest : public RescisaoTest {};
}  // namespace

TEST_F(ReintegracaoRecenteTest, LatestReturnOnOrBeforeTheMonth) {
    Script({"insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO) "
            "values (1, 1, '03/01/2021', '03/20/2021', 2)",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO) "
            "values (1, 1, '01/01/2020', '01/10/2020', 0)",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO) "
            "values (1, 1, '06/01/2022', '06/15/2022', 1)"});
    TComponent o;
    TKRH_EMP_TCOL_REINTEGRACAOMGR* m = TKRH_EMP_TCOL_REINTEGRACAOMGR::CreateMgr(&o, false);
    struct Caso {
        int Ref;
        TDateTime Retorno;
    } casos[] = {{202012, EncodeDate(2020, 1, 10)}, {202103, EncodeDate(2021, 3, 20)}, {202412, EncodeDate(2022, 6, 15)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Ref);
        m->Select_Calculo2(1, 1, c.Ref);
        m->First();
        EXPECT_EQ(m->GetDTEFEITORET().Val, c.Retorno.Val);
    }
}
