// The month's GPS of a small company, computed by hand from its stored results and rates: the
// employees' and contributors' withholdings, the employer's part, RAT x FAP and other entities,
// family allowance and maternity pay deducted, an autonomous worker with and without CalculaAut,
// the complementary payroll by payment month, the 13th salary at the rates of its competence, the
// filters, and the HR parser's GPS object agreeing with its social-security values.
#include <gtest/gtest.h>

#include <memory>

#include "core/uControlesRH.h"
#include "framework/DBClient.h"
#include "leaves/LeavesTest.h"
#include "parser/uCalcGps.h"
#include "parser/uParserRH.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Company 1, March 2024. Rates from 200001: 20 % on employees, on pro-labore and on autonomous
// workers, 5.8 % to other entities, CNAE 1234 at 2 % times FAP 1.5 = RAT 3 %; from 202405 the FAP
// is 1.0 (RAT 2 %).
//   employee 1: pay 3,000.00, INSS 250.00; special-retirement base 3,000.00 at 6 %; a
//               complementary payroll of March paid on 10/04: 200.00, INSS 18.00; 13th salary of
//               202412: 3,000.00, INSS 250.00;
//   employee 2: pay 1,400.00 and vacation inside the payroll 600.00, INSS 105.00 + 45.00, family
//               allowance 62.04;
//   employee 3: on maternity leave, 2,500.00 of maternity pay borne by the company, INSS 200.00;
//   employee 5: intermittent work, 1,000.00, INSS 80.00;
//   contributor 900001: pro-labore 5,000.00, INSS 550.00;
//   autonomous worker 77: two services of March, 1,000.00 and 500.00, INSS 110.00 and 55.00 (and
//               one of February, left out).
// Noise: employee 1's February and company 2's March.
const std::vector<std::string> Empresa = {
    "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
    "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa 2')",
    "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCNAE) values (1, 200001, '1234')",
    "insert into TCNAE_REF (BDCODCNAE, BDREFCNAE, BDDESCCNAE, BDTAXACNAE) values ('1234', 200001, 'Atividade', 2)",
    "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODTERC, BDCODGPS, BDFUNEMP, BDEMPEMP, "
    "BDAUTEMP, BDPERTERC, BDFAP) values (1, 200001, 515, 115, 2100, 20, 20, 20, 5.8, 1.5)",
    "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDCODTERC, BDCODGPS, BDFUNEMP, BDEMPEMP, "
    "BDAUTEMP, BDPERTERC, BDFAP) values (1, 202405, 515, 115, 2100, 20, 20, 20, 5.8, 1.0)",
    "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 1, 0)",
    "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 2, 0)",
    "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 3, 0)",
    "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 5, 0)",
    "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 900001, 1)",
    "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCRATCOL) values (1, 1, 202001, 6)",
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN, BDBRATAPOFN) values "
    "(1, 1, 202403, 3000, 250, 3000)",
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN, BDBINSSFEFOLFN, "
    "BDINSSFEFOLFN, BDSALFAMFN) values (1, 2, 202403, 1400, 105, 600, 45, 62.04)",
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN, BDSALMATEMPFN) values "
    "(1, 3, 202403, 2500, 200, 2500)",
    "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN) values (1, 5, 202403, 1000, 80)",
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN) values "
    "(1, 900001, 202403, 5000, 550)",
    "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDBINSSFC, BDINSSFC) values "
    "(1, 1, 202403, '04/10/2024', 200, 18)",
    "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDBASEINSS13, BDVALORINSS13) values "
    "(1, 1, 202412, 3000, 250)",
    "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, BDBASEINSS, BDVALORINSS) values "
    "(1, 77, 1, 202403, 1000, 110)",
    "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, BDBASEINSS, BDVALORINSS) values "
    "(1, 77, 2, 202403, 500, 55)",
    "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, BDBASEINSS, BDVALORINSS) values "
    "(1, 77, 3, 202402, 9999, 999)",
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN) values "
    "(1, 1, 202402, 9999, 999)",
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN) values "
    "(2, 1, 202403, 9999, 999)",
};

class EditColCon : public TComponent, public IEdit_ColCon {
public:
    bool GetNenhum() const override { return Nenhum; }
    bool Nenhum = false;
};

// The columns a case checks, with the hand calculation beside each.
struct Esperado {
    const char* Campo;
    Currency Valor;
};

}  // namespace

class CalculoGPSTest : public DbTest {
protected:
    void SetUp() override { Script(Empresa); }
    void TearDown() override {
        std::vector<std::string> s;
        for (const char* t : {"KRHF_BASE_CALC_TERC", "KRHF_EMP_T13SAL", "KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TFOLHAINT",
                              "KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TCOLCON_FGTSGPS", "KRH_EMP_TCOLCON",
                              "KRHF_BASE_TEMPGPS", "TCNAE_REF", "TEMPRESAS_REF", "TEMPRESAS", "TEMP_FILTRO_COLCON_REL"})
            s.push_back(std::string("delete from ") + t);
        Script(s);
    }

    // A run prepared as the report prepares it: company 1, competence prRef.
    static void Prepara(TCalculoGPSQEV& g, int prRef, TTipoComboCalc prTipo = ccTodos, int prTipoGps = 1) {
        g.FFiltroEmp = "emp.BDCODEMP = 1";
        g.FFiltroRef = prRef;
        g.FFiltroRefPagto = prRef;
        g.FFiltroTipoCalc = prTipo;
        g.FTipoGps = prTipoGps;
        g.FSitCol = 1;
    }

    static void Confere(TClientDataSet& d, int prTipoReg, int prCol, int prTer, const std::vector<Esperado>& prCasos) {
        ASSERT_TRUE(d.FindKey({Variant(1), Variant(prTipoReg), Variant(prCol), Variant(prTer)}))
            << prTipoReg << "/" << prCol << "/" << prTer;
        for (const Esperado& e : prCasos) {
            SCOPED_TRACE(e.Campo);
            EXPECT_EQ(d.FieldByName(e.Campo).AsCurrency(), e.Valor);
        }
    }
};

TEST_F(CalculoGPSTest, MonthlyGuideComputedByHand) {
    TCalculoGPS g(nullptr);
    Prepara(g, 202403);
    std::unique_ptr<TClientDataSet> d(g.ExecutaCalcGps(true, true));
    EXPECT_EQ(d->IndexFieldNames(), "BDCODEMP;BDTIPOREG;BDCODCOL;BDCODTER");
    // The guide, then employees 1, 2, 3, 5 and 900001 and the autonomous worker; nothing of
    // company 2 or of February.
    EXPECT_EQ(d->RecordCount(), 7);
    // Employees' bases: month 3,000 + 1,400 + 2,500 + 1,000 = 7,900; vacation 600; complementary
    // 200; 8,700 in all.
    Confere(*d, 0, 0, 0,
            {
                {"BDBASEINSS", Currency(15200)},           // 8,700 + pro-labore 5,000 + services 1,500
                {"BDVALSEGURADOS", Currency(1413)},        // 250 + 18 + 105 + 45 + 200 + 80 + 550 + 110 + 55
                {"BDVALFUNEMP", Currency(1740)},           // 20 % of 8,700
                {"BDVALFUNEMPFN", Currency(1580)},         // 20 % of 7,900
                {"BDVALFUNEMPFERFN", Currency(120)},       // 20 % of 600
                {"BDVALFUNEMPFC", Currency(40)},           // 20 % of 200
                {"BDVALFUNEMP13", Currency()},             // no 13th-salary payroll in the monthly guide
                {"BDVALPROEMP", Currency(1000)},           // 20 % of 5,000
                {"BDVALPROEMPFN", Currency()},             // pro-labore is not split by part
                {"BDVALAUTEMP", Currency(300)},            // 20 % of 1,500
                {"BDVALRATEMP", Currency(261)},            // 2 % x 1.5 of 8,700
                {"BDVALRATEMPFN", Currency(237)},          // 3 % of 7,900
                {"BDVALORRATAPO", Currency(180)},          // 6 % of 3,000
                {"BDVALTERCEMP", Currency(504.6)},         // 5.8 % of 8,700
                {"BDVALTERCEMPFERFN", Currency(34.8)},     // 5.8 % of 600
                {"BDSALFAM", Currency(62.04)},
                {"BDSALMATERNIDADE", Currency(2500)},
                {"BDVALORLIQUIDO", Currency(5398.6)},      // 1,413 + 1,740 + 1,000 + 300 + 261 + 180 + 504.60
                {"BDVALORINSS", Currency(2331.96)},        // 4,894 - 62.04 - 2,500
                {"BDVALORCOMPENSAR", Currency()},
                {"BDVALOROUTRAS", Currency(504.6)},
                {"BDVALORGUIA", Currency(2836.56)},        // 2,331.96 + 504.60
                {"BDPERCRAT", Currency(3)},
            });
    EXPECT_EQ(d->FieldByName("BDCODFPAS").AsInteger(), 515);
    EXPECT_EQ(d->FieldByName("BDCODTERC").AsInteger(), 115);
    EXPECT_EQ(d->FieldByName("BDCODGPS").AsInteger(), 2100);
    EXPECT_EQ(d->FieldByName("BDREF").AsInteger(), 202403);

    // Employee 2: 1,400 of pay and 600 of vacation, family allowance deducted from his share.
    Confere(*d, 9, 2, 0,
            {
                {"BDVALSEGURADOS", Currency(150)},
                {"BDVALFUNEMPFN", Currency(280)},      // 20 % of 1,400
                {"BDVALFUNEMPFERFN", Currency(120)},
                {"BDVALRATEMP", Currency(60)},         // 3 % of 2,000
                {"BDVALTERCEMP", Currency(116)},       // 5.8 % of 2,000
                {"BDVALORLIQUIDO", Currency(726)},     // 150 + 400 + 60 + 116
                {"BDVALORINSS", Currency(547.96)},     // 150 + 400 + 60 - 62.04
                {"BDVALORGUIA", Currency(663.96)},
            });
    // Employee 3: the maternity pay deducted is more than her contributions: no negative INSS,
    // the rest is a credit.
    Confere(*d, 9, 3, 0,
            {
                {"BDVALORINSS", Currency()},
                {"BDVALORCOMPENSAR", Currency(1725)},   // 2,500 - (200 + 500 + 75)
                {"BDVALORGUIA", Currency(145)},         // other entities: 5.8 % of 2,500
            });
    // The intermittent employee and the pro-labore contributor (no RAT, no other entities).
    Confere(*d, 9, 5, 0, {{"BDVALSEGURADOS", Currency(80)}, {"BDVALFUNEMPFN", Currency(200)}});
    Confere(*d, 9, 900001, 0,
            {{"BDVALPROEMP", Currency(1000)}, {"BDVALFUNEMP", Currency()}, {"BDVALRATEMP", Currency()},
             {"BDVALTERCEMP", Currency()}, {"BDVALORGUIA", Currency(1550)}});
    // The autonomous worker: his withholding and the employer's 20 %.
    Confere(*d, 9, 0, 77,
            {{"BDBASEINSS", Currency(1500)}, {"BDVALSEGURADOS", Currency(165)}, {"BDVALAUTEMP", Currency(300)},
             {"BDVALORGUIA", Currency(465)}});
}

TEST_F(CalculoGPSTest, AutonomousWorkersOnlyWhenCalculated) {
    const struct Caso {
        const char* Nome;
        bool Nenhum;
        bool Autonomos;
        int Linhas;
        Currency Segurados, Guia;
    } casos[] = {
        // 1,413 + 1,740 + 1,000 + 300 + 261 + 180 - 2,562.04 + 504.60
        {"autonomous edit with workers", false, true, 7, Currency(1413), Currency(2836.56)},
        // the worker's 165 withheld and 300 of employer's part leave the guide
        {"autonomous edit set to none", true, true, 6, Currency(1248), Currency(2371.56)},
        {"the caller leaves them out", false, false, 6, Currency(1248), Currency(2371.56)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TCalculoGPS g(nullptr);
        EditColCon aut;
        aut.Nenhum = c.Nenhum;
        g.FEdCodAut = &aut;
        Prepara(g, 202403);
        std::unique_ptr<TClientDataSet> d(g.ExecutaCalcGps(true, c.Autonomos));
        EXPECT_EQ(d->RecordCount(), c.Linhas);
        Confere(*d, 0, 0, 0, {{"BDVALSEGURADOS", c.Segurados}, {"BDVALORGUIA", c.Guia}});
        EXPECT_EQ(d->FindKey({Variant(1), Variant(9), Variant(0), Variant(77)}), c.Linhas == 7);
    }
    // Employees set to none: the guide of the autonomous worker alone.
    TCalculoGPS g(nullptr);
    EditColCon col;
    col.Nenhum = true;
    g.FEdCodCol = &col;
    Prepara(g, 202403);
    std::unique_ptr<TClientDataSet> d(g.ExecutaCalcGps(true, true));
    EXPECT_EQ(d->RecordCount(), 2);
    Confere(*d, 0, 0, 0, {{"BDVALSEGURADOS", Currency(165)}, {"BDVALORGUIA", Currency(465)}});
}

TEST_F(CalculoGPSTest, ComplementaryByPaymentMonthAndThirteenthAtItsRates) {
    // The complementary run of the report: any competence, paid in April.
    TCalculoGPS comp(nullptr);
    Prepara(comp, 0, ccFolhaComplementar);
    comp.FFiltroRefPagto = 202404;
    std::unique_ptr<TClientDataSet> d(comp.ExecutaCalcGps(true, true));
    EXPECT_EQ(d->RecordCount(), 2);   // the guide and employee 1
    Confere(*d, 0, 0, 0,
            {
                {"BDVALSEGURADOS", Currency(18)},
                {"BDVALFUNEMPFC", Currency(40)},     // 20 % of 200
                {"BDVALRATEMPFC", Currency(6)},      // 3 % of 200
                {"BDVALTERCEMPFC", Currency(11.6)},  // 5.8 % of 200
                {"BDVALFUNEMPFN", Currency()},
                {"BDVALORGUIA", Currency(75.6)},     // 18 + 40 + 6 + 11.60
            });

    // The 13th salary of 202412, at the rates in force then (FAP 1.0: RAT 2 %).
    TCalculoGPS g13(nullptr);
    Prepara(g13, 202412, cc13Salario, 2);
    d.reset(g13.ExecutaCalcGps(true, true));
    EXPECT_EQ(d->RecordCount(), 2);
    Confere(*d, 0, 0, 0,
            {
                {"BDVALSEGURADOS", Currency(250)},
                {"BDVALFUNEMP13", Currency(600)},    // 20 % of 3,000
                {"BDVALRATEMP13", Currency(60)},     // 2 % of 3,000
                {"BDVALTERCEMP13", Currency(174)},   // 5.8 % of 3,000
                {"BDVALORINSS", Currency(910)},      // 250 + 600 + 60
                {"BDVALORGUIA", Currency(1084)},
            });

    // A month without results still gives the company's guide, with zeros.
    TCalculoGPS vazio(nullptr);
    Prepara(vazio, 202406);
    d.reset(vazio.ExecutaCalcGps(true, true));
    EXPECT_EQ(d->RecordCount(), 1);
    Confere(*d, 0, 0, 0, {{"BDVALORGUIA", Currency()}});
}

TEST_F(CalculoGPSTest, FiltersAreCodesOrRefused) {
    Script({"insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOLCON', 1, 2)"});
    const struct Caso {
        const char* Emp;
        const char* Col;
        const char* Aut;
        Currency Segurados;   // of company 1's guide
    } casos[] = {
        {"emp.BDCODEMP = 1", "BDCODCOL in (1, 2)", "", Currency(583)},   // 250 + 18 + 150 + 165
        {"(BDCODEMP in (1))", "BDCODCOL = 3", "BDCODTER = 77", Currency(365)},   // 200 + 165
        {"EMP.bdcodemp=1", "TEMP_FILTRO_COLCON_REL", "BDCODTER = 78", Currency(150)},   // employee 2 only
        {"", "BDCODCOL = 5", "BDCODTER = 78", Currency(80)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + " / " + c.Col + " / " + c.Aut);
        TCalculoGPS g(nullptr);
        Prepara(g, 202403);
        g.FFiltroEmp = c.Emp;
        g.FFiltroCol = c.Col;
        g.FFiltroAut = c.Aut;
        std::unique_ptr<TClientDataSet> d(g.ExecutaCalcGps(true, true));
        Confere(*d, 0, 0, 0, {{"BDVALSEGURADOS", c.Segurados}});
    }
    // Anything but codes is refused before it can change a statement.
    const struct Recusa {
        const char* Emp;
        const char* Col;
        const char* Aut;
        const char* Join;
    } recusas[] = {
        {"emp.BDCODEMP = 1 or 1 = 1", "", "", ""},
        {"BDCODEMP = 1; delete from TEMPRESAS", "", "", ""},
        {"emp.BDCODEMP = 1", "BDCODCOL = 1 or 1 = 1", "", ""},
        {"emp.BDCODEMP = 1", "", "BDCODTER in (77) or 1 = 1", ""},
        {"emp.BDCODEMP = 1", "", "TEMP_FILTRO_COLCON_REL", ""},
        {"emp.BDCODEMP = 1", "", "", "join X on (1 = 1)"},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(std::string(r.Emp) + " / " + r.Col + " / " + r.Aut + " / " + r.Join);
        TCalculoGPS g(nullptr);
        Prepara(g, 202403);
        g.FFiltroEmp = r.Emp;
        g.FFiltroCol = r.Col;
        g.FFiltroAut = r.Aut;
        g.FJoinCol = r.Join;
        try {
            std::unique_ptr<TClientDataSet> d(g.ExecutaCalcGps(true, true));
            ADD_FAILURE() << "the filter ran";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message.find("Filtro de empresa ou colaborador recusado"), std::string::npos) << e.Message;
        }
    }
}

TEST_F(CalculoGPSTest, HrParserGpsAgreesWithItsSocialSecurityValues) {
    // The HR parser's own GPS object, on the normal payroll of March of the employees whose
    // totals the social-security values read (the intermittent payroll is not one of them).
    TComponent dono;
    TParserFormulaRH p(&dono);
    p.FEmp = 1;
    p.SetReferencia(202403);
    p.SetTipoFolha(TTipoCalculoRH(1));
    p.FColaboradores = "BDCODCOL in (1, 2, 3, 900001)";
    TCALCGPS_OBJ* g = p.CalculoGps();
    Prepara(*g, 202403, ccFolhaNormal);
    g->FFiltroCol = p.FColaboradores;
    std::unique_ptr<TClientDataSet> d(g->ExecutaCalcGps(true, false));
    ASSERT_TRUE(d->FindKey({Variant(1), Variant(0), Variant(0), Variant(0)}));
    auto campo = [&](const char* c) { return d->FieldByName(c).AsCurrency(); };
    EXPECT_EQ(campo("BDVALSEGURADOS"), p.GetVALSEGURADOS() + p.GetVALSEGURADOSPROLAB());   // 600 + 550
    EXPECT_EQ(campo("BDVALFUNEMP"), p.GetVALINSSPATCOL());                                 // 1,500
    EXPECT_EQ(campo("BDVALPROEMP"), p.GetVALINSSPATPRO());                                 // 1,000
    EXPECT_EQ(campo("BDVALRATEMP"), p.GetVALRAT());                                        // 225
    EXPECT_EQ(campo("BDVALORRATAPO"), p.GetVALRATAPO());                                   // 180
    EXPECT_EQ(campo("BDVALTERCEMP"), p.GetVALTERC());                                      // 435
    EXPECT_EQ(campo("BDSALFAM"), p.GetVALSALFAM());
    EXPECT_EQ(campo("BDSALMATERNIDADE"), p.GetVALSALMAT());
    EXPECT_EQ(campo("BDBASEINSS"), p.GetVALBCINSS());                                      // 7,500 + 5,000
    EXPECT_EQ(campo("BDVALORGUIA"), Currency(1927.96));   // 1,150 + 1,500 + 1,000 + 225 + 180 - 2,562.04 + 435
}
