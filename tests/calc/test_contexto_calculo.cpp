// The calculation context: the employee query and its filter branches on a fixture, the absence
// window by closing day, the loads by mode and the values read without side data.
#include <gtest/gtest.h>

#include "calc/uCalculoPadraoDBMGR.h"
#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/FBClient.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A context that loads only the contract rows, as the notice-days calculator does.
class TContextoSoContratos : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    // Turns off the flag that the base constructor leaves on. It has to be called before
    // Select_Calc, because the load consults the flag while it decides which side managers to
    // create.
    void SemDetalhe() { FCarregaTodos = false; }
    bool CarregaTodos() const { return FCarregaTodos; }
};

}  // namespace

// Fixture whose rows are written before each test and deleted after it, so a test may change them
// freely. The employee numbers expected below all come from SetUp, so a change to one employee
// there alters the expected lists of several tests.
class ContextoCalculoTest : public DbTest {
protected:
    // The SQL date literals are month first: employee 5, with '04/02/2024', is admitted on 2
    // April, just after the tested month 202403. Reference columns hold year and month as one
    // number, and 202001 makes those rows already in force in 2024.
    void SetUp() override {
        // Company 1 closes on day 20; employees: 1 active, 2 terminated in Feb/2024, 3 terminated
        // on 25/03/2024, 4 intermittent, 5 admitted after the month, 6 union 7 and class 3.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa', 20)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (1, 202001, 20)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
                "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (3, 'Empregado', 1)",
                Colab(1, "01/10/2020"), Colab(2, "01/10/2020"), Colab(3, "01/10/2020"), Colab(4, "01/10/2020"),
                Colab(5, "04/02/2024"), Colab(6, "01/10/2020"),
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 2, 1, '02/15/2024')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 3, 1, '03/25/2024')",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
                "values (1, 4, 202001, 4, 111)",
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 6, 202001, 7)",
                "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 6, 202001, 3)"});
    }
    // Empties whole tables, with no condition on the company. A test that fills a table outside
    // this list has to clear that table itself, as the experience test does at its end.
    void TearDown() override {
        Script({"delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TRESCISAO", "delete from KRH_BASE_TPREPRESC",
                "delete from KRHF_EMP_TCOLCON_FGTSGPS", "delete from KRH_EMP_TCOL_VINC", "delete from KRH_EMP_TCOLCON_VINC",
                "delete from KRH_BASE_TCLASSE", "delete from KRHF_BASE_TEMPCALC", "delete from TEMPRESAS_REF",
                "delete from TEMPRESAS"});
    }
    // Builds the insert for one contract of company 1 with contract number 0. The admission date
    // is pasted in as text and must be month first.
    static std::string Colab(int col, const std::string& adm) {
        return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, " +
               std::to_string(col) + ", 0, '" + adm + "')";
    }
    // Lists the employee codes in row order, so the comparisons check the order as well as the
    // members. It leaves the cursor past the last row; call First or select again before reading a
    // field afterwards.
    static std::vector<int> Codigos(TRHCOLAB_CONTR* c) {
        std::vector<int> v;
        for (c->First(); !c->Eof(); c->Next()) v.push_back(c->FN("BDCODCOL").AsInteger());
        return v;
    }
};

// One context runs all the cases in turn, so each select must fully replace the filters and rows
// of the one before. Each case checks both the rows that come back and a piece of the SQL that
// produced them.
TEST_F(ContextoCalculoTest, EmployeeQueryBranchesKeepAndDropTheRightEmployees) {
    // Trecho is text the generated SQL must contain. An empty Trecho is found at position 0 of any
    // string, so those cases are judged by their rows alone.
    struct Caso {
        const char* Nome;
        int Rescisoes, Intermitentes;
        std::string Sind, Cla, Trecho;
        std::vector<int> Esperados;
    };
    // The termination codes differ in their cut-off date. Code 0 drops dates before 1 March, so
    // employee 2 (15 February) goes and employee 3 (25 March) stays. Code 3 drops dates up to 31
    // March, so both go. Code 100 cuts at 20 March, which again spares employee 3. Code 99 drops
    // neither. Employee 5, admitted in April, is absent from every list.
    const std::vector<Caso> casos = {
        {"no termination filter", 99, 0, "", "", "", {1, 2, 3, 4, 6}},
        {"not terminated before the month", 0, 0, "", "",
         "(not exists (select Z.BDCODEMP from KRH_EMP_TRESCISAO Z join KRH_BASE_TPREPRESC P ON (P.BDCODPRES = "
         "Z.BDCODPRES) where Z.BDCODEMP = X.BDCODEMP and Z.BDCODCOL = X.BDCODCOL and  P.BDTIPOMOV = 0 and "
         "Z.BDDATARESCISAO < '03/01/2024')) ",
         {1, 3, 4, 6}},
        {"not terminated by the month's end", 3, 0, "", "", "Z.BDDATARESCISAO <= '03/31/2024')) )", {1, 4, 6}},
        {"terminated from the 20th on", 100, 0, "", "", "Z.BDDATARESCISAO < '03/20/2024'", {1, 3, 4, 6}},
        {"intermittent only", 99, 2, "", "",
         " (COALESCE(X.BDCATEGORIACOL, 0) = 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) = 111) ", {4}},
        {"all but intermittent", 99, 1, "", "", "", {1, 2, 3, 6}},
        {"union and class", 99, 0, "BDCODSINTRAB = 7", "BDCODCLA = 3", " and X.BDCODCLA = 3 and X.BDCODSINTRAB = 7",
         {6}},
    };
    // The context is created with this component as its owner and is not deleted here, so the
    // owner has to stay in scope for as long as the context is used.
    TComponent owner;
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateCalc(&owner);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        TParCalculo par;
        par.wFiltraRescisoes = uint8_t(k.Rescisoes);
        // Held at 99 in every case, so that a difference between two results comes from the
        // termination, intermittent, union or class filter and not from transfers.
        par.wFiltraTransferencias = 99;
        par.wIntermitentes = k.Intermitentes;
        c->Select_Sp_ColCon(202403, "BDCODEMP = 1", "", k.Sind, k.Cla, "", "", nullptr, &par, tcTodosFuncionarios,
                            false, true);
        EXPECT_EQ(Codigos(c), k.Esperados);
        EXPECT_NE(c->GetCommandText().find(k.Trecho), std::string::npos) << c->GetCommandText();
        EXPECT_EQ(c->GetRecordCount(), int(k.Esperados.size()));
    }
    // After the loop this is the statement of the last case, the one filtered by union and class.
    const std::string& sql = c->GetCommandText();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(sql.rfind("select X.BDCODEMP, EMP.BDEXPINIESOCIAL, X.BDCODCOL, ", 0), 0u);
    EXPECT_NE(sql.find(" X.BDDATAADMCOL is not null "), std::string::npos);
    // 31 is the length of the expected ending: 10 characters for the order by with its spaces, 10
    // for each column and 1 for the comma. If the ordering changes, this number has to change with
    // it.
    EXPECT_EQ(sql.substr(sql.size() - 31), " order by X.BDCODEMP,X.BDCODCOL");
    // The count wraps the same select as a derived table, so it carries the same filters as the
    // rows.
    EXPECT_EQ(c->SelectCount().rfind("select COUNT(*) BDTOTAL from (select X.BDCODEMP", 0), 0u);
}

// Checks how the caller's conditions are rewritten for each place they are used: with the X alias
// in the outer query and with the COLCON alias inside procedure arguments.
TEST_F(ContextoCalculoTest, ExperienceEndsAndTheMultiSelectionAndCostCentreFragments) {
    TComponent owner;
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateCalc(&owner);
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    // Without the general salary advance the experience ends come from the procedure.
    c->Select_Sp_ColCon(202403, "BDCODEMP = 1", "BDCODCOL = 1", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
    // The last argument is the end of the reference month, 31 March for 202403.
    EXPECT_NE(c->GetCommandText().find("left outer join SP_PRAZO_EXPERIENCIA_SITUACAO('BDCODEMP = '|| X.BDCODEMP,"
                                       "'BDCODCOL = '|| X.BDCODCOL, null, null, '03/31/2024') SPES on "),
              std::string::npos);
    // Employee 1 has no experience dates in the fixture. The outer join still keeps the contract
    // row; an inner join would lose it.
    EXPECT_EQ(Codigos(c), std::vector<int>{1});
    // The cost-centre filter passes the fragments as quoted procedure arguments: an apostrophe
    // inside one cannot end the literal.
    c->Select_Sp_ColCon(202403, "BDCODEMP = 1", "BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL)", "", "",
                        "", "BDCODTPCC = 5", nullptr, &par, tcTodosFuncionarios, false, true);
    // Both fragments get the COLCON alias here, and the month 202403 is passed along with its
    // first and last day.
    EXPECT_NE(c->GetCommandText().find("from KRHF_SP_TPREPFN_REF(202403,'COLCON.BDCODEMP = 1','COLCON.BDCODCOL in "
                                       "(select BDCODCOL from TEMP_FILTRO_COLCON_REL)','03/01/2024','03/31/2024') "),
              std::string::npos);
    // The same selection also appears in the outer query, this time under the X alias.
    EXPECT_NE(c->GetCommandText().find(" and X.BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL)"),
              std::string::npos);
    // No contract in the fixture has cost centre 5, so the result is empty. The statement still
    // has to be accepted and run by the database.
    EXPECT_EQ(c->RecordCount(), 0);
    c->Select_Sp_ColCon(202403, "BDCODEMP = 1", "BDCODCOL = 1 or BDCODCOL = '2'", "", "", "", "BDCODTPCC = 5", nullptr,
                        &par, tcTodosFuncionarios, false, true);
    // Each quote around the 2 is doubled, because the fragment now sits inside a literal; the
    // third quote at the end closes that literal. Both sides of the or receive the alias, not just
    // the first column.
    EXPECT_NE(c->GetCommandText().find("'COLCON.BDCODCOL = 1 or COLCON.BDCODCOL = ''2'''"), std::string::npos);
}

// The window is a pair of year-month strings. In these cases it ends in the reference month, and
// the closing day decides whether it starts there or one month earlier.
TEST_F(ContextoCalculoTest, AbsenceWindowByClosingDay) {
    struct Caso {
        int Fecha, Ref;
        const char *Ini, *Fim;
    };
    // Closing days 28 and 29 start the window in the reference month; 0, 20, 30 and 31 start it in
    // the month before. For March 2024 with day 20 that gives 202402 to 202403. Day 29 is tried
    // after a February of 28 days and after one of 29, while day 28 is tried only after the short
    // one.
    const std::vector<Caso> casos = {
        {20, 202403, "202402", "202403"}, {29, 202303, "202303", "202303"}, {29, 202403, "202403", "202403"},
        {0, 202403, "202402", "202403"},  {31, 202403, "202402", "202403"}, {30, 202403, "202402", "202403"},
        {28, 202303, "202303", "202303"},
    };
    TComponent owner;
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateCalc(&owner);
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.Fecha) + " " + std::to_string(k.Ref));
        // Changes the closing day in the calculation parameters alone. TEMPRESAS keeps its 20
        // throughout, so the differing windows show which of the two tables is used.
        Script({"update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = " + std::to_string(k.Fecha)});
        // The context is reused, so each case sets the month and repeats both selects before
        // asking for the window. Without the new Select_EmpCalc the closing day of the previous
        // case would still be loaded.
        c->SetReferencia(k.Ref);
        c->Select_Sp_ColCon(k.Ref, "BDCODEMP = 1", "", "", "", "", "", nullptr, &par, tcTodosFuncionarios, false, true);
        c->Select_EmpCalc("BDCODEMP = 1", k.Ref);
        std::string ini, fim;
        c->GetJanelaFaltas(k.Ref, ini, fim);
        EXPECT_EQ(ini, k.Ini);
        EXPECT_EQ(fim, k.Fim);
    }
}

// Select_Calc ends in EAbstractError here because the base class cannot parse formulas, but the
// data is loaded by then. The test depends on that order: it catches the error and inspects what
// was loaded.
TEST_F(ContextoCalculoTest, LoadsByModeAndASecondLoadEmptiesListsAndUnionCache) {
    TComponent owner;
    // The base class has no parser of its own.
    TRHCOLAB_CONTR* base = TRHCOLAB_CONTR::CreateCalc(&owner);
    // Select_Calc writes into this object to tell which tables the calculation uses, so the
    // caller's copy can be read after the exception.
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    EXPECT_THROW(base->Select_Calc(&owner, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "01/03/2024", "",
                                   false, false, nullptr, 0),
                 EAbstractError);
    EXPECT_EQ(tab.wColcon, 1);
    EXPECT_EQ(tab.wColCon_dia, 1);
    EXPECT_EQ(tab.wCol_doc, 0);

    // Contract rows only: the per-employee detail stays nil, the company parameters load.
    auto* so = TRHCOLAB_CONTR::CreateCalc<TContextoSoContratos>(&owner);
    // Confirms that the full load is the default, so the missing managers below are due to
    // SemDetalhe and not to the initial state.
    EXPECT_TRUE(so->CarregaTodos());
    so->SemDetalhe();
    EXPECT_THROW(so->Select_Calc(&owner, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                                 nullptr, 0),
                 EAbstractError);
    // In this mode the managers of per-employee detail are null pointers, not empty lists, so code
    // that runs with it must test them before use.
    EXPECT_EQ(so->DAOSit(), nullptr);
    EXPECT_EQ(so->DAOFer(), nullptr);
    EXPECT_EQ(so->DAODep(), nullptr);
    EXPECT_EQ(so->DAOFal(), nullptr);
    EXPECT_EQ(so->DAOQHDias(), nullptr);
    EXPECT_NE(so->DAOConCon_MVinc(), nullptr);
    EXPECT_NE(so->DAOEmpMesAnt(), nullptr);
    // Employees 1, 2, 3, 4 and 6: code 99 keeps the terminated ones, and employee 5 is not yet
    // admitted in March.
    EXPECT_EQ(so->RecordCount(), 5);
    EXPECT_TRUE(so->DAOEmp()->SearchKey("BDCODEMP", {Variant(1)}));

    // Everything loaded: side managers exist, the lists and the union cache start empty.
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateCalc(&owner);
    EXPECT_THROW(c->Select_Calc(&owner, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                                nullptr, 0),
                 EAbstractError);
    EXPECT_NE(c->DAODep(), nullptr);
    EXPECT_NE(c->DAOFeriados(), nullptr);
    EXPECT_NE(c->DAOSalHorEsp(), nullptr);
    EXPECT_NE(c->DAOApValeTrans(), nullptr);
    // These three managers are expected only when CriaFaltas is set in the registry, so the test
    // also passes in a program where nothing has registered it.
    if (RegistroContextoCalc().CriaFaltas) {
        EXPECT_NE(c->DAOFal(), nullptr);
        EXPECT_NE(c->DAOSit(), nullptr);
        EXPECT_NE(c->DAOFer(), nullptr);
    }
    // Puts one entry in the pay item list and one in the union cache. Without them the zero counts
    // after the second load would prove nothing.
    c->Verbas()->AddObj();
    c->CacheSindicato()->AddObject("7", nullptr);
    // Loads a different month on the same context, so the reference values checked below cannot be
    // left over from March.
    EXPECT_THROW(c->Select_Calc(&owner, 202404, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                                nullptr, 0),
                 EAbstractError);
    // Both are emptied although the load ends in an exception, so the clearing comes before the
    // point of failure.
    EXPECT_EQ(c->Verbas()->Count(), 0);
    EXPECT_EQ(c->CacheSindicato()->Count(), 0);
    EXPECT_EQ(c->Referencia(), 202404);
    EXPECT_EQ(c->MesCalc(), 4);
    EXPECT_EQ(c->AnoCalc(), 2024);
    EXPECT_EQ(c->PriDiaRef()->GetData().Val, EncodeDate(2024, 4, 1).Val);
    EXPECT_EQ(c->UltDiaRef()->GetData().Val, EncodeDate(2024, 4, 30).Val);
}

// Employee 4 has a contract and a category row but no termination, union, dependant or transfer
// data. The getters must then answer with an empty value or a default and not fail.
TEST_F(ContextoCalculoTest, ValuesWithoutSideDataGiveTheirDefaults) {
    TComponent owner;
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateCalc(&owner);
    // Asked before any select, the count is 0 and not an error.
    EXPECT_EQ(c->GetRecordCount(), 0);
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    c->SetReferencia(202403);
    c->Select_Sp_ColCon(202403, "BDCODEMP = 1", "BDCODCOL = 4", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
    // The getters read the current row, so the test stops here if the employee was not found.
    ASSERT_EQ(c->RecordCount(), 1);
    // True because this employee's row holds category 4 with eSocial category 111, the pair that
    // the intermittent filter also looks for.
    EXPECT_TRUE(c->GetContratoIntermitente());
    EXPECT_FALSE(c->FindRescisao());
    // A date whose Val is 0 stands for no date.
    EXPECT_EQ(c->GetDataRescisao().Val, 0);
    EXPECT_EQ(c->GetTipoAvisoPrevioPResc(), aprSem_Data);
    EXPECT_EQ(c->GetGRRFPResc(), gprExSEFIP_EmGRRF);
    EXPECT_EQ(c->GetIniciativaPResc(), iprEmpresa);
    EXPECT_FALSE(c->GetDemitidoNoMes());
    EXPECT_FALSE(c->ReintegradoNoMes());
    EXPECT_EQ(c->GetDataReintegracao().Val, 0);
    EXPECT_EQ(c->DependenteMenor(14), 0);
    EXPECT_FALSE(c->TemDependenteMenorAnos(14));
    EXPECT_EQ(c->GetBaseInssNMultVinc(), Currency());
    EXPECT_EQ(c->GetBaseINSSTransferencia(), Currency());
    EXPECT_FALSE(c->FindSindicato());
    EXPECT_EQ(c->GetLimite13(), lm13Ano);
    EXPECT_EQ(c->GetLiminarAvisoPrevioInd(), apisConformeEmpresa);
    EXPECT_EQ(c->GetTipoMesRescisaoMedias(), mrmsSempre);
    EXPECT_EQ(c->GetFinalHoraNoturna().Val, 0);
    EXPECT_EQ(c->GetCodContrato(), 0);
    EXPECT_EQ(c->GetDataIniServTI().Val, 0);
    EXPECT_FALSE(c->GetIsAulista());
    EXPECT_EQ(c->GetEstadoCivil(), tecSolteiro);
    EXPECT_EQ(c->GetReferenciaStr(), "03/2024");
    EXPECT_FALSE(c->GetTemDiaSemana(dsSegunda));
    EXPECT_GT(c->GetDataServidor().Val, 0);
    EXPECT_EQ(c->GetRecordCount(), 1);
    // The category of another competence is read at that competence.
    EXPECT_EQ(c->GetCategoriaPorCompetencia(201912), 0);
}

TEST_F(ContextoCalculoTest, ExperienceEndsMoveByLeavesInsideThem) {
    // Admission 01/10/2020, ends 30/10 and 29/11; a 5-day leave inside the first period moves both
    // ends by 5, a 3-day leave between the ends moves only the second, one after both moves none.
    Script({"insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDDATAFIMPRAZO1COL, BDDATAFIMPRAZO2COL) "
            "values (1, 1, '10/30/2020', '11/29/2020')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT, BDDATAFIMSIT) "
            "values (1, 1, '10/05/2020', '10/05/2020', '10/09/2020')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT, BDDATAFIMSIT) "
            "values (1, 1, '11/10/2020', '11/10/2020', '11/12/2020')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT, BDDATAFIMSIT) "
            "values (1, 1, '01/10/2021', '01/10/2021', '01/20/2021')"});
    // Created without an owner, so the smart pointer is what frees it.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // One employee named plainly (read directly) and a condition of any form (a dynamic statement).
    for (const char* col : {"'BDCODCOL = 1'", "'BDCODCOL in (1, 2)'"}) {
        SCOPED_TRACE(col);
        // The condition already carries its own quotes, since it is pasted in as an SQL literal.
        // The second argument of CommandText is 0 for a statement that returns rows and 1 for one
        // that is executed.
        q->CommandText(std::string("select BDDATAFIMPRAZO1COL, BDDATAFIMPRAZO2COL from SP_PRAZO_EXPERIENCIA_SITUACAO("
                                   "'BDCODEMP = 1', ") + col + ", null, null, '12/31/2020')",
                       0);
        // One row for the second condition too: employee 2 matches it but has no experience dates
        // stored.
        ASSERT_EQ(q->RecordCount(), 1);
        // Field text comes back day first, unlike the literals sent. The first end is 30 October
        // plus 5 days, 4 November; the second is 29 November plus 5 and 3 days, 7 December.
        EXPECT_EQ(q->FieldByName("BDDATAFIMPRAZO1COL").AsString(), "04/11/2020");
        EXPECT_EQ(q->FieldByName("BDDATAFIMPRAZO2COL").AsString(), "07/12/2020");
    }
    // Executed with the writing flag, the same ends land in the connection's table, replacing the
    // company's earlier rows.
    for (int i = 0; i < 2; ++i)
        q->CommandText("execute procedure SP_PRAZO_EXPERIENCIA_SITUACAO('BDCODEMP = 1', null, null, null, null, 0, 1)",
                       1);
    q->CommandText("select BDCODCOL, BDDATAFIMPRAZO1COL, BDDATAFIMPRAZO2COL from TEMP_PRAZO_EXP_COL", 0);
    // The procedure ran twice, so a single row shows that the second run replaced the first.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("BDDATAFIMPRAZO1COL").AsString(), "04/11/2020");
    EXPECT_EQ(q->FieldByName("BDDATAFIMPRAZO2COL").AsString(), "07/12/2020");
    // A condition that is not one the system builds is refused before anything runs, in both forms.
    for (const char* sql : {"select BDDATAFIMPRAZO1COL from SP_PRAZO_EXPERIENCIA_SITUACAO("
                            "'BDCODEMP = 1) or (1 = 1', 'BDCODCOL = 1', null, null, null)",
                            "execute procedure SP_PRAZO_EXPERIENCIA_SITUACAO("
                            "'BDCODEMP = 1; delete from TEMP_PRAZO_EXP_COL', null, null, null, null, 0, 1)"}) {
        SCOPED_TRACE(sql);
        try {
            // Picks the mode from the start of the statement: 1 for execute, 0 for select.
            q->CommandText(sql, std::string(sql).rfind("execute", 0) == 0 ? 1 : 0);
            // Reached only when no exception came. It records the failure and lets the loop go on
            // to the other statement.
            ADD_FAILURE() << "accepted";
        } catch (const EFBError& e) {
            // The procedure's refusal in its own words; its name and frame stay for a log.
            EXPECT_EQ(e.Message, "Filtro de empresa ou colaborador recusado: só são aceitas condições sobre códigos "
                                 "montadas pelo sistema.");
            EXPECT_EQ(e.ExceptionName, "E_KRH_FILTRO_RECUSADO");
            EXPECT_NE(e.EngineMessage.find("E_KRH_FILTRO_RECUSADO"), std::string::npos) << e.EngineMessage;
            EXPECT_NE(e.EngineMessage.find("SP_PRAZO_EXPERIENCIA_SITUACAO"), std::string::npos) << e.EngineMessage;
        }
    }
    // The row written earlier is still there, so the delete hidden in the refused condition did
    // not run.
    q->CommandText("select count(*) N from TEMP_PRAZO_EXP_COL", 0);
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 1);
    // TearDown does not cover these two tables, and leftover leaves would move the ends in later
    // tests.
    Script({"delete from KRH_EMP_TSITCOL", "delete from KRH_EMP_TCOL_ADM"});
}

TEST_F(ContextoCalculoTest, CompanyPayItemsAreLoadedOncePerCompanyAndLoad) {
    // The company has no pay items of its own: nothing in the rows tells which company was loaded,
    // and walking the employees must not read them again for each one.
    TComponent owner;
    TRHCOLAB_CONTR* c = TRHCOLAB_CONTR::CreateCalc(&owner);
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    c->Select_Sp_ColCon(202403, "BDCODEMP = 1", "", "", "", "", "", nullptr, &par, tcTodosFuncionarios);
    // With a single employee the loop below would have no pass and the test would succeed without
    // checking anything.
    ASSERT_GT(c->RecordCount(), 1);
    c->First();
    // The manager exists even when the company has no pay items; it is simply empty. This first
    // call does the load.
    ASSERT_NE(c->GetDAOVerbaEmp(), nullptr);
    // Taken after the first call, so the statements of that one permitted load are not counted.
    const uint64_t wDepoisDoPrimeiro = TFBConnection::StatementsRun();
    for (c->Next(); !c->Eof(); c->Next()) c->GetDAOVerbaEmp();
    // Exact equality also means that moving the cursor runs no statement of its own.
    EXPECT_EQ(TFBConnection::StatementsRun(), wDepoisDoPrimeiro);
}
