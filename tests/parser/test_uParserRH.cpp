// The HR parser as the vacation engine uses it: the absence counts of its window over the absence
// rows linked to it, and the same counts reached by name from a formula.
#include <gtest/gtest.h>

#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"
#include "parser/uParserRH.h"

using namespace ondrel;
using namespace ondrel::test;

class ParserRHTest : public DbTest {
protected:
    void TearDown() override { Script({"delete from KRH_EMP_TFALTAS_ITENS", "delete from KRH_EMP_TCOLCON"}); }
};

TEST_F(ParserRHTest, AbsenceCountsOfTheWindow) {
    auto falta = [](const char* data, int tipo, int desc, const char* indevida, const char* horas) {
        return std::string("insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
                           "BDHORASFAL, BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202403, '") +
               data + "', " + std::to_string(tipo) + ", " + horas + ", 0, " + std::to_string(desc) + ", '" + indevida +
               "', 203)";
    };
    Script({"update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1') matching (BDCODEMP)",
            "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 190001) matching (BDCODEMP, BDREFEMP)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2020')",
            falta("03/04/2024", 1, 0, "FALSE", "8"), falta("03/05/2024", 1, 0, "TRUE", "8"),
            falta("03/06/2024", 1, 1, "FALSE", "4"), falta("03/07/2024", 2, 0, "FALSE", "8"),
            falta("04/01/2024", 1, 0, "FALSE", "8")});
    TComponent owner;
    TRHCOLAB_CONTR* col = TRHCOLAB_CONTR::CreateMgr(&owner);
    TParCalculo par;
    col->Select_Sp_ColCon(202403, "BDCODEMP = 1", "BDCODCOL = 1", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
    TSQLMGR* fal = TSQLMGR::CreateMgr(&owner);
    fal->CommandText("select * from KRH_EMP_TFALTAS_ITENS order by BDCODEMP, BDCODCOL, BDDATAFAL", 0);
    TParserFormulaRH p(&owner);
    p.FColCon = col;
    p.FDAOFal = fal;
    p.FPerIni->SetData(EncodeDate(2024, 3, 1));
    p.FPerFim->SetData(EncodeDate(2024, 3, 31));
    EXPECT_EQ(p.DiasFaltasNJPeriodo(), Currency(2.5));
    EXPECT_EQ(p.DiasFaltasNJPeriodoIndev(), Currency(1));
    EXPECT_EQ(p.DiasFalSuspPeriodo(), Currency(1));
    EXPECT_TRUE(p.Execute("DiasFaltasNJPeriodo - DiasFaltasNJPeriodoIndev = 1.5", 1, "202403", "", "", 0, "", nullptr)
                    .AsBoolean());
    p.FPerFim->SetData(EncodeDate(2024, 4, 30));
    EXPECT_EQ(p.DiasFaltasNJPeriodo(), Currency(3.5));
    p.FDAOFal = nullptr;
    EXPECT_EQ(p.DiasFaltasNJPeriodo(), Currency(0));
}
