// The calculation context's termination and reinstatement values answered from real rows once the
// terminations have registered their managers: the month's terminations with their settings, the
// intermittent rule, and the reinstatements of the current employee.
#include <gtest/gtest.h>

#include "calc/uContextoCalcRegistro.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A context without a formula parser: the values are read straight from it.
class TContextoSemParser : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    // Returning null means an expectation here reflects what the getters read from the loaded
    // rows, with no formula evaluated on the way.
    TParserFormulaQEV* GetParser() override { return nullptr; }
};

// A forecast context: it reads the termination previews.
class TContextoPrevia : public TContextoSemParser {
public:
    using TContextoSemParser::TContextoSemParser;
    // This override is the only difference from the parent context; it makes DAORescisao() stand
    // on KRH_EMP_TRESCISAO_PREVIA instead of KRH_EMP_TRESCISAO.
    TTipoRescisaoCalculo GetTipoRescisao() override { return trcPrevia; }
};

// Each test loads the same five employees through Carrega, moves to one with Posiciona and then
// reads the getters, whose answers follow the context's current row. The tests differ in the
// employee, the month or the context class.
class ContextoRescisaoTest : public RescisaoTest {
protected:
    // The two termination types differ in BDTIPOMOV: 0 makes a termination, 1 a transfer. Employee
    // 2 gets no row in KRH_EMP_TRESCISAO, only a reinstatement and a reversed termination, so it
    // also serves as the employee without a termination. Dates in the scripts are month first:
    // '03/20/2024' is 20 March.
    void SetUp() override {
        // Company 1, March 2024. 1 terminated on 20/03 (notice worked, GRRF, employee's initiative);
        // 2 reinstated (returned on 10/03, its termination of the month reversed); 3 and 4
        // intermittent with a termination record and a call in the month, 4's call turning the
        // termination into an effective one; 5 transferred out on 15/03.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP) values (1, 202001)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDAVPREPRES, BDGRRFPRES, "
                "BDINIPRES, BDJCPRES, BDDIASAVPREPRES, BDPERCMULTAFGTS, BDCODMOTESRESC) values (1, 'Pedido de "
                "demissão', 0, 1, 1, 0, 'FALSE', 30, 40, 7)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (2, 'Transferência', 1)",
                Colab(1), Colab(2), Colab(3), Colab(4), Colab(5),
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, "
                "BDCATEGORIAESOCIAL) values (1, 3, 202001, 4, 111)",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, "
                "BDCATEGORIAESOCIAL) values (1, 4, 202001, 4, 111)",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATANOTIF, "
                "BDDIASTRABALHADOS, BDSALDOFGTS, BDDESCANSOINDENIZADO) values (1, 1, 1, '03/20/2024', '02/20/2024', "
                "30, 1500.5, 'TRUE')",
                Resc(3, 1, "03/25/2024"), Resc(4, 1, "03/25/2024"), Resc(5, 2, "03/15/2024"),
                Chamada(3, "FALSE"), Aceite(3), Chamada(4, "TRUE"), Aceite(4),
                "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, "
                "BDTPREINTEGRACAO) values (1, 2, '03/05/2024', '03/10/2024', 0)",
                "insert into KRH_EMP_TRESCISAO_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values "
                "(1, 2, '03/01/2024', 1)"});
    }
    // Every employee is admitted on 10 January 2020, long before the months loaded here, so
    // admission never affects the results.
    static std::string Colab(int col) {
        return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, " +
               std::to_string(col) + ", 0, '01/10/2020')";
    }
    // Fills only the key, the type and the date (month first). Employee 1 has its own longer
    // insert because its test also reads the notice date, the days worked and the FGTS balance.
    static std::string Resc(int col, int pres, const std::string& data) {
        return "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, " +
               std::to_string(col) + ", " + std::to_string(pres) + ", '" + data + "')";
    }
    // The month's call, under the code the employee query gives (0).
    static std::string Chamada(int col, const std::string& converte) {
        // The text in converte goes into BDCONVRESCTI, the one value that differs between the
        // calls of employees 3 and 4, so it alone decides whether their terminations count.
        return "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, BDDATAFIMSERVTI, "
               "BDCONVRESCTI) values (1, " +
               std::to_string(col) + ", 0, '03/01/2024', '03/25/2024', '" + converte + "')";
    }
    // The acceptance carries the same company, employee and call code 0 as the row from Chamada,
    // which ties the two together.
    static std::string Aceite(int col) {
        return "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDSTATUSACEITETI) values (1, " +
               std::to_string(col) + ", 0, 2)";
    }
    // The acceptance rows are removed before the base class does its own cleanup; keep this order
    // when adding tables to the fixture.
    void TearDown() override {
        Script({"delete from KRH_EMP_TINTERMITENTE_ACEI"});
        RescisaoTest::TearDown();
    }
    // T chooses the context class, and through its GetTipoRescisao the table that terminations are
    // read from. The result comes back as the base class, so the tests use the same getters for
    // either kind.
    template <class T = TContextoSemParser>
    TRHCOLAB_CONTR* Carrega(TComponent* prOwner) {
        auto* c = TRHCOLAB_CONTR::CreateCalc<T>(prOwner);
        TTabelasCalculo tab;
        TParCalculo par;
        // With both filters at this value the load keeps terminated and transferred employees. The
        // tests depend on it: employees 1 and 5 must be in the result to be positioned on.
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        // Loads March 2024 for company 1. The month given here is the one that GetDemitidoNoMes
        // and ReintegradoNoMes are judged against.
        c->Select_Calc(prOwner, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false, nullptr,
                       0);
        return c;
    }
    // Has to return void because ASSERT_TRUE leaves the function with a plain return. A failed
    // search therefore ends this helper only, and the calling test goes on with its next line.
    static void Posiciona(TRHCOLAB_CONTR* c, int col) {
        ASSERT_TRUE(c->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(col)}));
    }
};

}  // namespace

// Checks that the hooks in the registry are filled, then that a loaded context really builds its
// managers through them.
TEST_F(ContextoRescisaoTest, TheTerminationsRegisterTheirManagers) {
    const TRegistroContextoCalc& r = RegistroContextoCalc();
    EXPECT_TRUE(r.CriaRescisao && r.SelectRescisao && r.IsRescisao && r.CriaEstabilidade);
    EXPECT_TRUE(r.Reintegracao.Cria && r.Reintegracao.Carrega && r.RescReintegracao.Cria && r.RescReintegracao.Carrega);
    TComponent o;
    TRHCOLAB_CONTR* c = Carrega(&o);
    // The context hands out its termination manager under a more general type; the cast proves
    // that the registered factory built a TRescisaoMGR.
    auto* resc = dynamic_cast<TRescisaoMGR*>(c->DAORescisao());
    ASSERT_NE(resc, nullptr);
    EXPECT_EQ(resc->GetTipoRescisao(), trcNormal);
    EXPECT_EQ(resc->TableName(), "KRH_EMP_TRESCISAO");
    EXPECT_NE(c->DAOEstabilidades(), nullptr);
    // One row per employee: the terminations, calls and reinstatements neither drop nor duplicate
    // anyone.
    EXPECT_EQ(c->RecordCount(), 5);
}

// Employee 1 has every value filled in, employee 2 has none and employee 5 is a transfer. Going
// through them on one context also shows that nothing of the previous employee remains after a
// move.
TEST_F(ContextoRescisaoTest, TerminationValuesOfTheCurrentEmployee) {
    TComponent o;
    TRHCOLAB_CONTR* c = Carrega(&o);
    Posiciona(c, 1);
    EXPECT_TRUE(c->FindRescisao());
    EXPECT_TRUE(c->GetIsRescisao());
    EXPECT_FALSE(c->GetTransferencia());
    EXPECT_EQ(c->GetCodPRes(), 1);
    // The reason code is taken from the termination type (BDCODMOTESRESC = 7), not from the
    // employee's termination row.
    EXPECT_EQ(c->GetCodMotRescESocial(), 7);
    EXPECT_EQ(c->GetDataRescisao().Val, EncodeDate(2024, 3, 20).Val);
    // Year and month packed into one integer: 20 March 2024 gives 2024 * 100 + 3 = 202403.
    EXPECT_EQ(c->GetDataRescisao_AAAAMM(), 202403);
    EXPECT_EQ(c->GetDataNotificacao().Val, EncodeDate(2024, 2, 20).Val);
    EXPECT_TRUE(c->GetDemitidoNoMes());
    EXPECT_EQ(c->GetTipoAvisoPrevioPResc(), aprTrabalhado);
    EXPECT_EQ(c->GetGRRFPResc(), gprEmitirGRRF);
    EXPECT_EQ(c->GetIniciativaPResc(), iprColaborador);
    EXPECT_FALSE(c->GetJustaCausaPResc());
    // The two 30s have different sources: this one is BDDIASAVPREPRES of the type, the next is
    // BDDIASTRABALHADOS of the termination row. The forecast test tells them apart with 27 days
    // worked.
    EXPECT_EQ(c->GetDiasAvPrevPResc(), 30);
    EXPECT_EQ(c->GetDiasAvisoTrabalhado(), 30);
    EXPECT_EQ(c->GetSaldoFgts(), Currency(1500.5));
    EXPECT_TRUE(c->GetDescansoIndenizado());
    EXPECT_EQ(c->GetPercMulta40(), Currency(40));
    EXPECT_FALSE(c->ReintegradoNoMes());
    EXPECT_EQ(c->GetDataReintegracao().Val, 0);

    // Without a termination: the defaults.
    Posiciona(c, 2);
    // Employee 2's reversed termination of 01/03 lives in another table and does not count as a
    // termination.
    EXPECT_FALSE(c->FindRescisao());
    EXPECT_EQ(c->GetDataRescisao().Val, 0);
    EXPECT_EQ(c->GetTipoAvisoPrevioPResc(), aprSem_Data);
    EXPECT_EQ(c->GetGRRFPResc(), gprExSEFIP_EmGRRF);
    // The default is the opposite of what type 1 gives (iprColaborador), so a value left over from
    // employee 1 would show up here.
    EXPECT_EQ(c->GetIniciativaPResc(), iprEmpresa);
    EXPECT_FALSE(c->GetDemitidoNoMes());

    // A transfer out.
    Posiciona(c, 5);
    EXPECT_TRUE(c->FindRescisao());
    // The row is found, but its type has BDTIPOMOV 1, so it answers as a transfer and not as a
    // termination.
    EXPECT_FALSE(c->GetIsRescisao());
    EXPECT_TRUE(c->GetTransferencia());
}

// Employees 3 and 4 have the same termination (type 1, 25/03/2024) and the same call period, so a
// difference in the answers can come only from the conversion flag of the call.
TEST_F(ContextoRescisaoTest, AnIntermittentTerminationCountsOnlyWhenTheMonthsCallConvertsIt) {
    TComponent o;
    TRHCOLAB_CONTR* c = Carrega(&o);
    Posiciona(c, 3);
    // Guards the scenario: if the employee were not seen as intermittent, the checks below would
    // not be exercising the conversion rule.
    ASSERT_TRUE(c->GetContratoIntermitente());
    EXPECT_FALSE(c->FindRescisao());
    EXPECT_EQ(c->GetDataRescisao().Val, 0);
    EXPECT_FALSE(c->GetDemitidoNoMes());
    // Type 1 would give iprColaborador; the default shows that the ignored termination does not
    // leak its type settings either.
    EXPECT_EQ(c->GetIniciativaPResc(), iprEmpresa);
    Posiciona(c, 4);
    ASSERT_TRUE(c->GetContratoIntermitente());
    EXPECT_TRUE(c->FindRescisao());
    EXPECT_EQ(c->GetDataRescisao().Val, EncodeDate(2024, 3, 25).Val);
    EXPECT_TRUE(c->GetDemitidoNoMes());
    // Back on 3 while the manager stands on its row: still not counted.
    Posiciona(c, 3);
    EXPECT_FALSE(c->FindRescisao());
}

// Moves between employees 2 and 1 and then reloads other months, to show that both reinstatement
// getters follow the current row and the loaded month.
TEST_F(ContextoRescisaoTest, AReinstatementIsTheCurrentEmployeesOnly) {
    TComponent o;
    TRHCOLAB_CONTR* c = Carrega(&o);
    Posiciona(c, 2);
    EXPECT_TRUE(c->ReintegradoNoMes());
    // The date given is that of effect (BDDTEFEITO, 05/03), not the return on 10/03.
    EXPECT_EQ(c->GetDataReintegracao().Val, EncodeDate(2024, 3, 5).Val);
    // The managers now stand on employee 2's rows; employee 1 was not reinstated.
    Posiciona(c, 1);
    EXPECT_FALSE(c->ReintegradoNoMes());
    EXPECT_EQ(c->GetDataReintegracao().Val, 0);
    Posiciona(c, 2);
    EXPECT_TRUE(c->ReintegradoNoMes());
    // Another month: the reversed termination of March is not loaded, the return still lasts.
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    c->Select_Calc(&o, 202402, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false, nullptr, 0);
    Posiciona(c, 2);
    // The two getters part here: ReintegradoNoMes needs the reversed termination, which belongs to
    // 202403, while the date needs only a return on or after the first day of the month, and 10/03
    // is after 01/02.
    EXPECT_FALSE(c->ReintegradoNoMes());
    EXPECT_EQ(c->GetDataReintegracao().Val, EncodeDate(2024, 3, 5).Val);
    // For April the return of 10/03 lies before 01/04, so the reinstatement itself is no longer
    // loaded and the date falls back to 0.
    c->Select_Calc(&o, 202404, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false, nullptr, 0);
    Posiciona(c, 2);
    EXPECT_EQ(c->GetDataReintegracao().Val, 0);
}

TEST_F(ContextoRescisaoTest, AForecastContextReadsThePreviews) {
    // The preview is given to employee 2 because it has no final termination: whatever the getters
    // find can come only from this row.
    Script({"insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
            "BDDATANOTIFPREV, BDDIASTRABALHADOSPREV, BDSALDOFGTSPREV, BDCALCFGTSMESANTPREV) values (1, 2, 1, "
            "'03/28/2024', '03/01/2024', 27, 800, 'TRUE')"});
    TComponent o;
    TRHCOLAB_CONTR* c = Carrega<TContextoPrevia>(&o);
    ASSERT_NE(c->DAORescisao(), nullptr);
    EXPECT_EQ(c->DAORescisao()->TableName(), "KRH_EMP_TRESCISAO_PREVIA");
    Posiciona(c, 2);
    EXPECT_TRUE(c->FindRescisao());
    EXPECT_EQ(c->GetDataRescisao().Val, EncodeDate(2024, 3, 28).Val);
    EXPECT_EQ(c->GetDataNotificacao().Val, EncodeDate(2024, 3, 1).Val);
    EXPECT_EQ(c->GetDiasAvisoTrabalhado(), 27);
    EXPECT_EQ(c->GetSaldoFgts(), Currency(800));
    EXPECT_TRUE(c->GetCalcFGTSMesAnterior());
    EXPECT_TRUE(c->GetDemitidoNoMes());
    // The preview still takes its settings from termination type 1, as a final termination does.
    EXPECT_EQ(c->GetTipoAvisoPrevioPResc(), aprTrabalhado);
    // The inserted preview leaves the projection date out, and a missing date reads as 0.
    EXPECT_EQ(c->GetDataProjecaoAvisoPrevio().Val, 0);
    // The final termination of employee 1 is not a preview.
    Posiciona(c, 1);
    EXPECT_FALSE(c->FindRescisao());
}
