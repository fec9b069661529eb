// What a loaded month of the calculation context holds of the union stabilities and the
// reduction agreements: the stability ends at the notice date of the month's terminations (the
// preview's for a forecast context) and the agreements in force with the salary and hours, read
// by key as the context's readers do.
#include <gtest/gtest.h>

#include "calc/uCalculoPadraoDBMGR.h"
#include "calc/uContextoCalcRegistro.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "leaves/EstabilidadeTest.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"
#include "leaves/uPrepEstabDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A context calculating the termination forecast.
class TContextoPrevia : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TTipoRescisaoCalculo GetTipoRescisao() override { return trcPrevia; }
};

}  // namespace

class ContextoEstabilidadeTest : public EstabilidadeTest {
protected:
    // Company 1 closes on day 31. Employee 1 (union 5) is terminated on 20/03/2024 with notice on
    // 15/03 after a leave of group 1 that ended on 20/02 (30 days of stability); employee 2 has a
    // preview termination with the same leave; employee 3 has a 25% agreement from 15/03/2024
    // with his salary of 10/03 and the hours of January.
    void SetUp() override {
        LeavesTest::SetUp();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa', 31)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (1, 202001, 31)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Comerciários')",
            "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB, BDCODVER) values "
            "(5, 0, 1, 30, 10)",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDGRUPOSIT) values (1, 1)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATANOTIF) values "
            "(1, 1, 1, '03/20/2024', '03/15/2024')",
            "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDDATARESCISAOPREV, BDDATANOTIFPREV) values "
            "(1, 2, '03/25/2024', '03/15/2024')",
            Situacao(1, 1, "02/01/2024", 1, "02/01/2024", "02/20/2024"),
            Situacao(1, 2, "02/01/2024", 1, "02/01/2024", "02/20/2024"),
            "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDDATAFIMREDSAL, BDPERCREDSAL, "
            "BDREDSAL, BDREDJOR) values (1, 3, '03/15/2024', '04/14/2024', 25, 'TRUE', 'FALSE')",
            "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDPERCREDSAL) values "
            "(1, 3, '05/01/2024', 50)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values "
            "(1, 3, '03/10/2024', 2500)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASDIARIASCOL) "
            "values (1, 3, 202401, 220, 8)"};
        for (int col = 1; col <= 3; ++col) {
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, " +
                        IntToStr(col) + ", 0, '01/10/2020')");
            s.push_back("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " +
                        IntToStr(col) + ", 202001, 5)");
        }
        Script(s);
    }
    void TearDown() override {
        Script({"delete from KRH_BASE_TPREPRESC"});
        EstabilidadeTest::TearDown();
    }
    static void Carrega(TRHCOLAB_CONTR* c, TComponent* prOwner) {
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        // The base context has no parser: the load stops once the side data are in.
        EXPECT_THROW(c->Select_Calc(prOwner, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false,
                                    false, nullptr, 0),
                     EAbstractError);
    }
};

TEST_F(ContextoEstabilidadeTest, ALoadedMonthHoldsStabilityEndsAndAgreements) {
    ASSERT_TRUE(RegistroContextoCalc().CriaPrepEstab && RegistroContextoCalc().SelectPrepEstab &&
                RegistroContextoCalc().CriaReducao && RegistroContextoCalc().SelectReducao);
    TComponent owner;
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateCalc(&owner);
    Carrega(c, &owner);

    auto* estab = dynamic_cast<TPrepEstabMGR*>(c->DAOPEstab());
    ASSERT_NE(estab, nullptr);
    EXPECT_EQ(estab->GetTypePost(), tpFirst0);
    ASSERT_TRUE(estab->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    EXPECT_EQ(DataOuNull(estab, "BDDATAETB"), "20/03/2024");
    EXPECT_EQ(estab->FN("BDCODVER").AsInteger(), 10);
    EXPECT_EQ(estab->FN("BDDIASETB").AsInteger(), 30);
    EXPECT_FALSE(estab->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(2)}));
    EXPECT_EQ(estab->RecordCount(), 1);

    auto* red = dynamic_cast<TKRH_EMP_TREDUCAOCOLMGR*>(c->DAOReducaoSalario());
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->GetExecutouSQLCalc());
    EXPECT_EQ(red->RecordCount(), 1);
    red->SearchNearest("BDCODEMP;BDCODCOL", {Variant(1), Variant(3)});
    EXPECT_EQ(red->GetCODCOL(), 3);
    EXPECT_EQ(red->GetPERCREDSAL(), Currency(25));
    EXPECT_TRUE(red->GetREDSAL_Bool());
    EXPECT_EQ(red->FN("BDSALBASECOL").AsCurrency(), Currency(2500));
    EXPECT_EQ(red->FN("BDHORASMENSAISCOL").AsFloat(), 220);
    EXPECT_EQ(DataOuNull(red, "BDDATAFIMREDSAL"), "14/04/2024");

    // The second manager is made for its users and left unloaded.
    auto* redEstab = dynamic_cast<TKRH_EMP_TREDUCAOCOLMGR*>(c->DAOReducaoEstabilidade());
    ASSERT_NE(redEstab, nullptr);
    EXPECT_NE(redEstab, red);
    EXPECT_FALSE(redEstab->GetExecutouSQLCalc());
}

TEST_F(ContextoEstabilidadeTest, AForecastContextReadsThePreviewsNoticeDate) {
    TComponent owner;
    auto* c = TRHCOLAB_CONTR::CreateCalc<TContextoPrevia>(&owner);
    Carrega(c, &owner);
    TDAOFactory* estab = c->DAOPEstab();
    ASSERT_NE(estab, nullptr);
    ASSERT_EQ(estab->RecordCount(), 1);
    EXPECT_EQ(estab->FN("BDCODCOL").AsInteger(), 2);
    EXPECT_EQ(DataOuNull(estab, "BDDATANOTIFPREV"), "15/03/2024");
    EXPECT_EQ(DataOuNull(estab, "BDDATAETB"), "20/03/2024");
}
