// What the vacation engine uses of the calculation context: the company parameters in force at a
// month, the employee contract context with its union and class group.
#include <gtest/gtest.h>

#include "calc/uCalculoPadraoDBMGR.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "leaves/LeavesTest.h"

using namespace ondrel;
using namespace ondrel::test;

// Has no SetUp of its own: each test inserts what it needs, and TearDown empties the tables of
// both. A test that writes to a further table has to add it there.
class ContextoFeriasTest : public DbTest {
protected:
    void TearDown() override {
        Script({"delete from KRHF_BASE_TEMPCALC", "delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOL_VINC",
                "delete from KRH_EMP_TCOLCON_VINC", "delete from KRH_BASE_TCLASSE", "delete from KRH_BASE_TSINDTRAB",
                "delete from KRH_EMP_TRESCISAO", "delete from TEMPRESAS_REF", "delete from TEMPRESAS", "delete from KRH_BASE_TPREPRESC"});
    }
};

// Parameters are stored by starting month, and the row in force is the latest one that starts no
// later than the month asked for.
TEST_F(ContextoFeriasTest, CompanyParametersInForceAtTheMonth) {
    Script({"insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDTIPCALCFERCOLINF) values (1, 202001, 2)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDTIPCALCFERCOLINF) values (1, 202301, 4)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDTIPCALCFERCOLINF) values (2, 202001, 1)"});
    TComponent owner;
    TEmpCalc* e = TEmpCalc::CreatePerAquiMgr(&owner);
    EXPECT_EQ(e->DataSetName(), "tbEmpresasCalc");
    // December 2022 comes before the row of 202301, so the row of 202001 applies, with value 2.
    e->SelectCalc("BDCODEMP = 1", 202212);
    // Company 1 has two stored rows, but one comes back for the month.
    ASSERT_EQ(e->RecordCount(), 1);
    EXPECT_EQ(e->FN("BDTIPCALCFERCOLINF").AsInteger(), 2);
    // By May 2023 the row of 202301 is in force, with value 4. The same manager is reused, so the
    // second select must replace the first.
    e->SelectCalc("BDCODEMP = 1", 202305);
    EXPECT_EQ(e->FN("BDTIPCALCFERCOLINF").AsInteger(), 4);
    // An empty condition means all companies. Three rows are stored, and one per company comes
    // back.
    e->SelectCalc("", 202305);
    EXPECT_EQ(e->RecordCount(), 2);
}

TEST_F(ContextoFeriasTest, ContractContextWithUnionAndClassGroup) {
    // Employee 1 moves from union 5 to union 6 in 202301, and only union 5 has a description row.
    // Employee 2 has no union or class and is terminated on 31 March 2022.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 190001)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2020')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, '01/10/2020')",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202001, 5)", "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202301, 6)",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Metalúrgicos')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (3, 'Doméstica', 7)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 202001, 3)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 2, 1, '03/31/2022')"});
    TComponent owner;
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateMgr(&owner);
    TParCalculo par;
    // Code 99 keeps employee 2, whose termination is months before the selected one.
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    c->Select_Sp_ColCon(202212, "BDCODEMP = 1", "", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
    ASSERT_EQ(c->RecordCount(), 2);
    // Puts the cursor on employee 1, because the getters below read the current row. The values
    // follow the order of the names in the key.
    ASSERT_TRUE(c->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    EXPECT_EQ(c->GetCodSind(), 5);
    EXPECT_EQ(c->GetDescSind(), "Metalúrgicos");
    // The result comes from the group of the class, 7, and not from the class code 3.
    EXPECT_EQ(c->GetClasse(), cfDomestico);
    EXPECT_EQ(c->GetContrCol(), 0);
    // Set by the select itself; this test does not call SetReferencia.
    EXPECT_EQ(c->FReferencia, 202212);
    c->Select_Sp_ColCon(202305, "BDCODEMP = 1", "BDCODCOL = 1", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
    EXPECT_EQ(c->GetCodSind(), 6);
    // Union 6 has no description row: the text is empty, but the employee and the union code still
    // come back.
    EXPECT_EQ(c->GetDescSind(), "");
    // Terminated before the month: left out unless the selection keeps terminations.
    TParCalculo semRescindidos;
    // A parameter object left at its defaults drops earlier terminations, so only employee 1
    // remains.
    c->Select_Sp_ColCon(202212, "BDCODEMP = 1", "", "", "", "", "", nullptr, &semRescindidos, tcTodosFuncionarios);
    EXPECT_EQ(c->RecordCount(), 1);
    // Uses the parameters that keep terminations, so it is the union condition that removes
    // employee 2.
    c->Select_Sp_ColCon(202212, "BDCODEMP = 1", "", "BDCODSINTRAB = 5", "", "", "", nullptr, &par,
                        tcTodosFuncionarios);
    EXPECT_EQ(c->RecordCount(), 1);
}
