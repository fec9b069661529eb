// What a loaded month of the calculation context answers through this layer's registration: the
// union of each employee (loaded once per union and load) with its floor wage, holidays and
// notice rules, and the voucher, health-plan, age-band and pension rows of the month.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/uConexao.h"
#include "leaves/LeavesTest.h"
#include "parser/uParserRH.h"
#include "people/uDependentesColDBMGR.h"
#include "unions_benefits/uFeriSindDBMGR.h"
#include "unions_benefits/uPisoSindDBMGR.h"
#include "unions_benefits/uSindAvPrevDBMGR.h"
#include "unions_benefits/uSindTrabDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A context with the HR parser, as the payroll screens make it.
class TContextoComParser : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    // Builds a new parser with a null constructor argument on each call, so it is a factory and
    // not an accessor. Binding the parser during a load is what first brings in a union.
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

// Adds an employee of company 1 under contract 0. Date literals here are month first, as
// '03/20/2024' further down shows, so the admission is January 10, 2020, well before the months
// the tests load.
std::string Colab(int col) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, " +
           std::to_string(col) + ", 0, '01/10/2020')";
}
// Ties an employee to a union from 202001 on. No later row is inserted, yet loads of 202403 and
// 202404 must still find the union, so the link has to carry forward to the loaded month.
std::string Vinculo(int col, int sind) {
    return "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " +
           std::to_string(col) + ", 202001, " + std::to_string(sind) + ")";
}

}  // namespace

// Fixture for the tests below: it fills the tables before each test and empties them afterwards,
// because the rows are really written to the database and would otherwise reach the next test.
// Expected values in the tests are the literals inserted in SetUp, so a change there must be
// matched in the assertions.
class ContextoSindicatosTest : public DbTest {
protected:
    void SetUp() override {
        // Union 5 has two monthly rows, 202001 (floor 1500, plan 2) and 202404 (floor 1700, plan
        // 4), so the loaded month decides which one answers. Union 6 has a single row and neither
        // holidays nor notice rules, which makes leftovers of union 5 visible after a switch.
        // Employees 1 and 3 share union 5 and employee 2 has union 6. The benefit rows belong to
        // employee 1 and start in or before 202403, the month the tests load first.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa', 31)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (1, 202001, 31)",
                "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (1, 202001, 1)",
                Colab(1), Colab(2), Colab(3), Vinculo(1, 5), Vinculo(2, 6), Vinculo(3, 5),
                "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Metalúrgicos')",
                "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Comerciários')",
                "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL, BDCODPMS, BDVERFERIST, "
                "BDVERMULRESST, BDPERCNOTST, BDCODIND, BDLIMITE13ST, BDMESRESCMEDIASST) values "
                "(5, 202001, 1500, 2, 301, 302, 20, 9, 1, 'TRUE')",
                "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL, BDCODPMS) values (5, 202404, 1700, 4)",
                "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL, BDCODPMS, BDVERFERIST) values "
                "(6, 202001, 1200, 0, 601)",
                "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) values "
                "(5, 1, 10, 202001, 1800)",
                "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '0105', 1)",
                "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '2512', 0)",
                "insert into KRH_BASE_TSIND_AVPREV (BDCODSINTRAB, BDITEMSAV, BDDESCSAV, BDCONDSAV, BDDIASAVPRESAV) "
                "values (5, 1, 'Geral', '1 = 1', 30)",
                // Benefits of employee 1.
                "insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (10, 'Linha 10', 4.5)",
                "insert into KRHF_EMP_TITICOL (BDCODEMP, BDCODCOL, BDREFITF, BDCODITI, BDDIASEMITF, BDHORARIOITF, "
                "BDQTDITF) values (1, 1, 202401, 10, 2, '07:00:00', 2)",
                "insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC, BDVALUNI) values (1, 'Refeição', 20)",
                "insert into KRHF_EMP_TCONVREFCOL (BDCODEMP, BDCODCOL, BDCODCONVREF, BDREFCONVREF, BDDIASEMCONVREF, "
                "BDQTDCONVREF) values (1, 1, 1, 202401, 2, 1)",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDRAZAOSOCIAL) values (7, 'Saúde S.A.')",
                "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
                "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 1, 1, 7, 70, 202403, 300, 10)",
                "insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDORDEM, "
                "BDREF, BDIDADE, BDVALOR) values (1, 7, 70, 1, 202001, 0, 250)",
                "insert into KRH_BASE_TCADPREVCOMP (BDCODCADPREV, BDDESCPREV, BDNATPREV) values (3, 'Fundo', 1)",
                "insert into KRH_EMP_TLANCPREVCOMP (BDCODEMP, BDCODCOL, BDCODLANCPREV, BDCODCADPREV, BDREFINI, "
                "BDVALMENSAL) values (1, 1, 1, 3, 202301, 80)"});
    }
    // Deletes whole tables, without a where clause, including the dependant, termination and
    // notice-type tables that only the multi-selection test fills. A test that writes to another
    // table must add it to this list, or its rows stay behind.
    void TearDown() override {
        // Cleared before the deletes, so the cleanup statements do not go to an observer.
        SetObservadorSQL(nullptr);
        Script({"delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOL_VINC", "delete from KRHF_BASE_TEMPCALC",
                "delete from KRHF_BASE_TEMPVINC", "delete from TEMPRESAS_REF", "delete from TEMPRESAS",
                "delete from KRH_BASE_TSINDTRAB", "delete from KRH_BASE_TSINDTREF", "delete from KRH_BASE_TPISOSSIND",
                "delete from KRHF_BASE_TFERISIND", "delete from KRH_BASE_TSIND_AVPREV",
                "delete from KRHF_BASE_TITINERARIOS", "delete from KRHF_EMP_TITICOL",
                "delete from KRHF_BASE_TCONVREFEICAO", "delete from KRHF_EMP_TCONVREFCOL",
                "delete from KRH_BASE_TCONVSAUDE", "delete from KRHM_EMP_COPAR_COL",
                "delete from KRH_BASE_FAIXAS_CONVENIOS", "delete from KRH_BASE_TCADPREVCOMP",
                "delete from KRH_EMP_TLANCPREVCOMP", "delete from KRH_EMP_TDEP_REF", "delete from KRH_EMP_TDEP",
                "delete from KRH_EMP_TRESCISAO", "delete from KRH_BASE_TPREPRESC"});
        // The selection table has separate contents on each connection, so one delete would leave
        // the picked employees on the other data modules and filter a later test by them.
        for (const std::string& m : DataModuleNames())
            TDAOFactory::Executa_Script({"delete from TEMP_FILTRO_COLCON_REL"}, m);
    }
    // Counts recorded statements that contain the fragment. The match is case-sensitive, and a
    // statement holding the fragment twice still counts once.
    static long Contagem(const SQLGravado& sql, const std::string& prTrecho) {
        return std::count_if(sql.Textos().begin(), sql.Textos().end(),
                             [&](const std::string& s) { return s.find(prTrecho) != std::string::npos; });
    }
};

// Walks the cursor over three employees in two unions and checks both the values answered and the
// number of union selects sent. The order matters throughout: SearchKey places the context on an
// employee, FindSindicato then makes that employee's union current, and only after that do the
// union getters answer for it.
TEST_F(ContextoSindicatosTest, ALoadedMonthAnswersTheUnionOfEachEmployee) {
    TComponent owner;
    auto* c = TRHCOLAB_CONTR::CreateCalc<TContextoComParser>(&owner);
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    // Declared before the load, because the first union select is sent inside Select_Calc and has
    // to be in the count.
    SQLGravado sql;
    c->Select_Calc(&owner, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false, nullptr, 0);
    ASSERT_EQ(c->RecordCount(), 3);
    // Binding the parser loaded the union of the current employee, so the union values are live.
    EXPECT_EQ(Contagem(sql, "SP_KRHF_GETSINDICATO("), 1);
    ASSERT_TRUE(c->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    ASSERT_TRUE(c->FindSindicato());
    EXPECT_EQ(c->GetDescSind(), "Metalúrgicos");
    // The 202001 row answers, since the 1700 row starts in 202404, one month after the loaded one.
    EXPECT_EQ(c->GetPisoSalarialSind(), Currency(1500));
    EXPECT_EQ(c->GetPlanoMedSind(), 2);
    EXPECT_EQ(c->GetVerbaAcordoFeriado(), 301);
    EXPECT_EQ(c->GetVerbaMultaRescisorio(), 302);
    EXPECT_EQ(c->GetCodIndSindicato(), 9);
    EXPECT_EQ(c->GetPerAdicNotSind(), Currency(20));
    EXPECT_TRUE(c->GetMesRescisaoMedias());
    // The context returns the general manager type; the cast is needed to reach the floor-wage and
    // holiday managers held by the union manager.
    auto* s = dynamic_cast<TSindTrabMGR*>(c->GetDAOSind());
    ASSERT_NE(s, nullptr);
    // The floor for plan 1, function 10 has its own row since 202001, so this gives 1800 and not
    // the union's general 1500.
    EXPECT_DOUBLE_EQ(s->FDAOPisoSind->PisoSalarial(c->GetCodSind(), 1, 10, c->Referencia()), 1800.0);
    TDAOFactory* feri = c->GetDAOFeriSind();
    // Pointer equality: the context hands out the union manager's own holiday manager, not a
    // second one with its own cursor.
    ASSERT_EQ(feri, s->FDAOFeriSind);
    EXPECT_TRUE(feri->SearchKey("BDCODSINTRAB", {Variant(5)}));
    // The two rows are '0105' and '2512', both of union 5.
    EXPECT_EQ(feri->RecordCount(), 2);
    auto* av = dynamic_cast<TSindAvPrevMGR*>(c->GetDAOSindAvPrev());
    ASSERT_NE(av, nullptr);
    EXPECT_EQ(av->GetDIASAVPRESAV(), 30);

    // Employee 2's union loads once; back to union 5 through the cache, without a new select.
    ASSERT_TRUE(c->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(2)}));
    ASSERT_TRUE(c->FindSindicato());
    EXPECT_EQ(c->GetDescSind(), "Comerciários");
    EXPECT_EQ(c->GetVerbaAcordoFeriado(), 601);
    EXPECT_EQ(c->GetPisoSalarialSind(), Currency(1200));
    // The manager is asked for again after the union changed, instead of reusing feri. Union 6 has
    // no holiday rows, so any row here would be one left from union 5.
    EXPECT_TRUE(c->GetDAOFeriSind()->IsEmpty());
    // Starting from union 6, the unions visited are 5, 5, 6, 5, with floors 1500, 1500, 1200,
    // 1500. That covers a change of union, a change of employee within one union, and a return to
    // a union seen before.
    for (int col : {3, 1, 2, 3}) {
        ASSERT_TRUE(c->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(col)}));
        EXPECT_TRUE(c->FindSindicato());
        EXPECT_EQ(c->GetPisoSalarialSind(), Currency(col == 2 ? 1200 : 1500));
    }
    // Six FindSindicato calls so far, but two selects in total: one per distinct union, whichever
    // of them the load itself brought in.
    EXPECT_EQ(Contagem(sql, "SP_KRHF_GETSINDICATO("), 2);
    // Entries are per union and not per employee: three employees, two entries.
    EXPECT_EQ(c->CacheSindicato()->Count(), 2);

    // A new load starts the cache over, with the settings of its month.
    sql.Limpa();
    // Same context object, now filtered to employee 1, so only union 5 is needed. If the old
    // entries survived the load, the count would still include union 6, and the floor could still
    // be the 1500 of March.
    c->Select_Calc(&owner, 202404, "BDCODEMP = 1", "BDCODCOL = 1", "", "", "", "", &tab, &par, "", "", false, false,
                   nullptr, 0);
    EXPECT_EQ(c->CacheSindicato()->Count(), 1);
    EXPECT_TRUE(c->FindSindicato());
    EXPECT_EQ(c->GetPisoSalarialSind(), Currency(1700));
    EXPECT_EQ(c->GetPlanoMedSind(), 4);
    // The full call text pins both arguments, union 5 and month 202404. A count of one also shows
    // that the FindSindicato above reused what the load had fetched.
    EXPECT_EQ(Contagem(sql, "select * from SP_KRHF_GETSINDICATO(5,202404)"), 1);
}

// Checks that one load leaves each benefit manager filled with employee 1's rows, already joined
// to the base tables that hold prices, names and kinds.
TEST_F(ContextoSindicatosTest, ALoadedMonthHoldsTheBenefitRowsTheValuesRead) {
    TComponent owner;
    auto* c = TRHCOLAB_CONTR::CreateCalc<TContextoComParser>(&owner);
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    c->Select_Calc(&owner, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false, nullptr, 0);

    TDAOFactory* iti = c->DAOItinerarios();
    ASSERT_NE(iti, nullptr);
    // The accessor returns the base type, so the class name is what shows which manager was
    // registered for itineraries.
    EXPECT_EQ(iti->ClassName(), "TItiColMGR");
    ASSERT_TRUE(iti->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    EXPECT_EQ(iti->FN("BDCODITI").AsInteger(), 10);
    EXPECT_EQ(iti->FN("BDDIASEMITF").AsInteger(), 2);
    EXPECT_EQ(iti->FN("BDQTDITF").AsInteger(), 2);
    // The fare is not on the employee's row: 4.5 comes from base itinerary 10, joined by its code.
    EXPECT_EQ(iti->FN("BDVALITI").AsCurrency(), Currency(4.5));

    TDAOFactory* ref = c->DAOConvRefeicao();
    ASSERT_NE(ref, nullptr);
    ASSERT_TRUE(ref->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    EXPECT_EQ(ref->FN("BDCODCONVREF").AsInteger(), 1);
    EXPECT_EQ(ref->FN("BDQTDCONVREF").AsInteger(), 1);
    // Likewise joined, from the base meal record with code 1.
    EXPECT_EQ(ref->FN("BDVALUNI").AsCurrency(), Currency(20));

    TDAOFactory* saude = c->DAOConvSaude();
    ASSERT_NE(saude, nullptr);
    // The plan code is read from the company's manager, whose 202001 row holds 1, the same plan as
    // in the inserted health row. A nearest search may stop on a row with another key, so the Eof
    // test alone is not enough and the fields are compared too.
    saude->SearchNearest("BDCODEMP;BDCODCOL;BDCODPLACONVSAU;BDCODOPERADORA;BDCODCONVENIO",
                         {Variant(1), Variant(1), Variant(c->DAOEmp()->GetPlanoConvenioSaude()), Variant(7), Variant(70)});
    ASSERT_FALSE(saude->Eof());
    EXPECT_EQ(saude->FN("BDCODCONVENIO").AsInteger(), 70);
    EXPECT_EQ(saude->FN("bdTIPO").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(saude->FN("bdVALORMENSALIDADE").AsFloat(), 300.0);
    // Stored as BDVALORCOPARCOL and read back under the name bdVALORCOPAR.
    EXPECT_DOUBLE_EQ(saude->FN("bdVALORCOPAR").AsFloat(), 10.0);
    // The health row inserted in SetUp sets neither this column nor BDMENSFORMULA, so 0 and
    // "FALSE" are what a reader gets when nothing was registered for them.
    EXPECT_EQ(saude->FN("BDCODTIPOCONV").AsInteger(), 0);
    EXPECT_EQ(saude->FN("BDMENSFORMULA").AsString(), "FALSE");
    TDAOFactory* formula = c->DAOConvSaudeFormula();
    ASSERT_NE(formula, nullptr);
    formula->SearchNearest("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)});
    // The name belongs to code 7 in the base table, which matches the row's BDCODOPERADORA (7) and
    // not its BDCODCONVENIO (70).
    EXPECT_EQ(formula->FN("BDRAZAOSOCIAL").AsString(), "Saúde S.A.");
    EXPECT_EQ(formula->FN("BDCODDPN").AsInteger(), 0);

    TDAOFactory* faixas = c->DAOFaixasSaude();
    ASSERT_NE(faixas, nullptr);
    // Zeros for agreement and age aim at the start of operator 7's bands. The inserted band has
    // agreement 70, so the search must be a nearest one and the landing row is verified below.
    faixas->SearchNearest("BDCODEMP;BDCODOPERADORA;BDCODCONVENIO;BDIDADE", {Variant(1), Variant(7), Variant(0), Variant(0)});
    ASSERT_FALSE(faixas->Eof());
    // The band was inserted without a company code; the manager's rows carry the company they were
    // loaded for.
    EXPECT_EQ(faixas->FN("BDCODEMP").AsInteger(), 1);
    EXPECT_EQ(faixas->FN("BDCODOPERADORA").AsInteger(), 7);
    EXPECT_DOUBLE_EQ(faixas->FN("BDVALOR").AsFloat(), 250.0);

    TDAOFactory* prev = c->DAOLancPrevComp();
    ASSERT_NE(prev, nullptr);
    // The entry starts in 202301 and has no end month, so it still counts in 202403. No other
    // employee has one in this test.
    ASSERT_EQ(prev->RecordCount(), 1);
    EXPECT_EQ(prev->FN("BDVALMENSAL").AsCurrency(), Currency(80));
    // The kind comes from pension record 3, joined to the monthly entry.
    EXPECT_EQ(prev->FN("BDNATPREV").AsInteger(), 1);
}

// The employee filter of a screen's multi-selection reaches every manager of the month as a
// sub-select over TEMP_FILTRO_COLCON_REL, with or without an alias of its own: each manager
// qualifies the outer column only, so the month loads the picked employees' rows and no others.
TEST_F(ContextoSindicatosTest, TheMultiSelectionLoadsOnlyThePickedEmployeesSideRows) {
    // Employee 1 already has a pension entry from SetUp. Adding entries for 2 and 3 gives the
    // filter something to leave out: without employee 2's row, a manager that ignored the filter
    // would go unnoticed.
    std::vector<std::string> linhas = {
        "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
        "insert into KRH_EMP_TLANCPREVCOMP (BDCODEMP, BDCODCOL, BDCODLANCPREV, BDCODCADPREV, BDREFINI, BDVALMENSAL) "
        "values (1, 2, 2, 3, 202301, 90)",
        "insert into KRH_EMP_TLANCPREVCOMP (BDCODEMP, BDCODCOL, BDCODLANCPREV, BDCODCADPREV, BDREFINI, BDVALMENSAL) "
        "values (1, 3, 3, 3, 202301, 70)"};
    for (int col = 1; col <= 3; ++col) {
        const std::string k = std::to_string(col);
        linhas.push_back("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, " + k + ", 1)");
        linhas.push_back("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDATANASCDPN) "
                         "values (1, " + k + ", 1, 202001, '05/05/2015')");
        // The termination falls on March 20, 2024, inside the loaded month, and uses the notice
        // type inserted first in the list.
        linhas.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATANOTIF) "
                         "values (1, " + k + ", 1, '03/20/2024', '03/15/2024')");
    }
    Script(linhas);
    // Employees 1 and 3 picked: the selection table is private to each connection, so it is
    // written on every data module the managers read through.
    for (const std::string& m : DataModuleNames())
        ASSERT_EQ(TDAOFactory::Executa_Script({"insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) "
                                               "values ('EDCOL', 1, 1)",
                                               "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) "
                                               "values ('EDCOL', 1, 3)"},
                                              m),
                  "")
            << m;
    // Collects the distinct employee codes of a manager. Being a set, it ignores order and
    // repeated rows, so it tells who was loaded and not how many rows. It leaves the cursor at the
    // end, so a caller that needs a current row must search again.
    const auto codigos = [](TDAOFactory* prDao) {
        std::set<int> s;
        for (prDao->First(); !prDao->Eof(); prDao->Next()) s.insert(prDao->FN("BDCODCOL").AsInteger());
        return s;
    };
    const std::set<int> wEscolhidos = {1, 3};
    // Filtro is the condition handed to the load; each Trecho is the text expected in one
    // manager's command. They are compared with a case-sensitive find, so spacing and letter case
    // count.
    struct Caso {
        const char* Nome;
        std::string Filtro, TrechoDep, TrechoPrev, TrechoEstab;
    };
    // In the plain case, "BDCODCOL in (select BDCODCOL ..." must become "DEP.BDCODCOL IN (SELECT
    // BDCODCOL ...". Were the inner column qualified as well, the sub-select would return the
    // outer row's own code, the condition would hold for each employee while the selection has
    // rows, and employee 2 would load. The dependant and pension managers upper-case the filter,
    // while the last fragment keeps it as written; its two cases look at different outer columns,
    // COL.BDCODCOL and TRANS.BDCODCOLDEST.
    const std::vector<Caso> casos = {
        {"aliased sub-select",
         "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')",
         " and DEP.BDCODCOL IN (SELECT T.BDCODCOL FROM TEMP_FILTRO_COLCON_REL T WHERE T.BDCOMP = 'EDCOL')",
         " and LANPREV.BDCODCOL IN (SELECT T.BDCODCOL FROM TEMP_FILTRO_COLCON_REL T WHERE T.BDCOMP = 'EDCOL')",
         " AND COL.BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')"},
        {"plain sub-select", "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = 'EDCOL')",
         " and DEP.BDCODCOL IN (SELECT BDCODCOL FROM TEMP_FILTRO_COLCON_REL WHERE BDCOMP = 'EDCOL')",
         " and LANPREV.BDCODCOL IN (SELECT BDCODCOL FROM TEMP_FILTRO_COLCON_REL WHERE BDCOMP = 'EDCOL')",
         " AND TRANS.BDCODCOLDEST in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = 'EDCOL')"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        // Owner and context are new in each pass, so rows or command text from the first filter
        // form cannot satisfy the second.
        TComponent owner;
        auto* c = TRHCOLAB_CONTR::CreateCalc<TContextoComParser>(&owner);
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        c->Select_Calc(&owner, 202403, "BDCODEMP = 1", k.Filtro, "", "", "", "", &tab, &par, "", "", false, false,
                       nullptr, 0);
        EXPECT_EQ(codigos(c), wEscolhidos) << c->GetCommandText();
        ASSERT_NE(c->DAODep(), nullptr);
        EXPECT_EQ(codigos(c->DAODep()), wEscolhidos);
        // Rows and text are both checked: the set shows the right employees came back, and the
        // fragment shows the manager's own SQL did the restricting.
        EXPECT_NE(c->DAODep()->GetCommandText().find(k.TrechoDep), std::string::npos) << c->DAODep()->GetCommandText();
        ASSERT_NE(c->DAOLancPrevComp(), nullptr);
        EXPECT_EQ(codigos(c->DAOLancPrevComp()), wEscolhidos);
        EXPECT_NE(c->DAOLancPrevComp()->GetCommandText().find(k.TrechoPrev), std::string::npos)
            << c->DAOLancPrevComp()->GetCommandText();
        ASSERT_NE(c->DAOPEstab(), nullptr);
        EXPECT_EQ(codigos(c->DAOPEstab()), wEscolhidos) << c->DAOPEstab()->GetCommandText();
        EXPECT_NE(c->DAOPEstab()->GetCommandText().find(k.TrechoEstab), std::string::npos)
            << c->DAOPEstab()->GetCommandText();
    }
}
