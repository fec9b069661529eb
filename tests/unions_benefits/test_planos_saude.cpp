// The health-plan catalogue (operators, agreements, agreement types) and the links of employees and
// dependants to agreements in both table generations, on the real database.
#include <gtest/gtest.h>

#include <memory>

#include "framework/uDataSnapUtil.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uKRHM_BASE_TTIPOCONVENIODBMGR.h"
#include "unions_benefits/uKRH_BASE_CONVENIO_OPERADORASDBMGR.h"
#include "unions_benefits/uKRH_BASE_FAIXAS_CONVENIOSDBMGR.h"
#include "unions_benefits/uKRH_EMP_VINC_COL_CONVDBMGR.h"
#include "unions_benefits/uKRH_EMP_VINC_DEP_CONVDBMGR.h"
#include "unions_benefits/uPLANOSCONVENIOSDBMGR.h"
#include "unions_benefits/uVinculoColaboradorConvenioDBMGR.h"
#include "unions_benefits/uVinculoDependenteConvenioDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Turns the current result into one text per row, with the fields joined by "|". First() rewinds,
// so the same result can be read again with other fields; afterwards the cursor stands at the end.
// A null field leaves an empty place, as in "5|2|Médico|". The separator is written once the line
// holds text, so an empty first field would leave no leading bar: put a filled column first.
std::vector<std::string> LinhasPlanos(TDAOFactory* m, const std::vector<std::string>& prCampos) {
    std::vector<std::string> v;
    for (m->First(); !m->Eof(); m->Next()) {
        std::string l;
        for (const auto& c : prCampos) l += (l.empty() ? "" : "|") + m->FN(c).AsString();
        v.push_back(l);
    }
    return v;
}

}  // namespace

// Each test runs against the same real tables, so the fixture fills the catalogue before a test
// and empties it afterwards. The counts expected below (three agreements, two operators) rest on
// those tables holding nothing else.
class PlanosSaudeTest : public DbTest {
protected:
    // The gaps in these rows matter to the tests: operator 8 has no agreement and no
    // BDREGISTROANS, and the agreement of plan 6 has no agreement type, so a filter on type 1 must
    // leave it out. Agreement code 1 occurs in both plans; the plan is needed to tell the two
    // apart.
    void SetUp() override {
        // Operators 7 (two agreements in plan 5, one in plan 6) and 8 (none); agreement type 1.
        Script({"insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO, BDCNPJ, BDREGISTROANS) values "
                "(7, 'Saúde Sul', '11.111.111/0001-11', 123)",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO) values (8, 'Odonto Norte')",
                "insert into KRHM_BASE_TTIPOCONVENIO (BDCODTIPOCONV, BDDESCTIPOCONV) values (1, 'Médico')",
                "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
                "BDDESCRICAO, BDCODTIPOCONV, BDMENSFORMULA) values (5, 7, 1, 'Enfermaria', 1, 'FALSE')",
                "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
                "BDDESCRICAO, BDCODTIPOCONV) values (5, 7, 2, 'Apartamento', 1)",
                "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
                "BDDESCRICAO) values (6, 7, 1, 'Enfermaria 6')"});
    }
    // Also clears the link and band tables that single tests fill, so a new table used by a test
    // belongs here too, unless the test clears it itself. The deletes have no condition and empty
    // the whole table, except for KRH_BASE_TVERBAS, where just code 901, added by one test, is
    // removed.
    void TearDown() override {
        Script({"delete from KRH_BASE_CONVENIO_OPERADORAS", "delete from KRH_BASE_TCONVSAUDE",
                "delete from KRHM_BASE_TTIPOCONVENIO", "delete from KRH_EMP_VINC_COL_CONV",
                "delete from KRH_EMP_VINC_DEP_CONV", "delete from KRH_EMP_COL_PLASAUDE",
                "delete from KRH_EMP_DEP_PLASAUDE", "delete from KRH_BASE_FAIXAS_CONVENIOS",
                "delete from KRH_BASE_TVERBAS where BDCODVER = 901"});
    }
};

// SelectConvenios takes a free filter text, and the test fixes how it becomes SQL: a leading "and"
// is dropped whatever its case and blanks, a bare condition gets " where ", a text starting with a
// join goes in as it stands, and an empty one adds nothing.
TEST_F(PlanosSaudeTest, OperatorFilterTextsAndAgreementCount) {
    struct Caso {
        const char* filtro;
        const char* texto;   // what follows the table in the statement
        std::vector<std::string> codigos;
    };
    // The filters name the alias X, which the statement gives to the operators' table. The join
    // case asks for plan 6 because operator 7 has one agreement there; with plan 5 it would match
    // two agreements and code 7 would come back twice.
    const Caso casos[] = {
        {"", "", {"7", "8"}},
        {"  and X.BDCODCONVENIO = 8 ", " where X.BDCODCONVENIO = 8", {"8"}},
        {"AND   X.BDCODCONVENIO = 7", " where X.BDCODCONVENIO = 7", {"7"}},
        {"X.BDREGISTROANS = 123", " where X.BDREGISTROANS = 123", {"7"}},
        {"Inner Join KRH_BASE_CONVENIO_OPERADORAS Y on (Y.BDCODOPERADORA = X.BDCODCONVENIO and Y.BDCODPLACONVSAU = 6)",
         " Inner Join KRH_BASE_CONVENIO_OPERADORAS Y on (Y.BDCODOPERADORA = X.BDCODCONVENIO and Y.BDCODPLACONVSAU = 6)",
         {"7"}},
    };
    std::unique_ptr<TPLANOSCONVENIOSMGR> m(TPLANOSCONVENIOSMGR::CreateMgr(nullptr, false));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        // Declared anew in each round and ahead of the select, so that Ultimo() gives the
        // statement of this case.
        SQLGravado sql;
        m->SelectConvenios(c.filtro, 0, false);
        // Without counting, BDCODOPERADORA is the constant 0; with counting, the same column
        // carries the number of agreements. Callers can therefore read the field in both modes.
        EXPECT_EQ(sql.Ultimo(),
                  std::string("select X.BDCODCONVENIO, X.BDDESCRICAO, X.BDCNPJ, X.BDREGISTROANS, X.BDRAZAOSOCIAL, "
                              "0 BDCODOPERADORA from KRH_BASE_TCONVSAUDE X") +
                      c.texto + " order by X.BDCODCONVENIO");
        EXPECT_EQ(LinhasPlanos(m.get(), {"BDCODCONVENIO"}), c.codigos);
    }
    // Counting the agreements: an operator without any counts 0; a plan limits the count.
    m->SelectConvenios("ignored", 0, true);
    // The filter text plays no part when counting: "ignored" is no valid condition, yet both
    // operators come back. Operator 7 has 2 agreements in plan 5 and 1 in plan 6, which makes 3.
    EXPECT_EQ(LinhasPlanos(m.get(), {"BDCODCONVENIO", "BDCODOPERADORA"}), (std::vector<std::string>{"7|3", "8|0"}));
    m->SelectConvenios("", 5, true);
    // The plan narrows the count and not the list of operators: 7 drops from 3 to 2, and 8 stays
    // with 0 instead of disappearing.
    EXPECT_EQ(LinhasPlanos(m.get(), {"BDCODCONVENIO", "BDCODOPERADORA"}), (std::vector<std::string>{"7|2", "8|0"}));
}

TEST_F(PlanosSaudeTest, OperatorLookups) {
    std::unique_ptr<TPLANOSCONVENIOSMGR> m(TPLANOSCONVENIOSMGR::CreateMgr(nullptr, false));
    m->SelectSelecao();
    // The selection list names its columns with the accented captions, and these are also the
    // names by which the fields are read.
    EXPECT_EQ(LinhasPlanos(m.get(), {"Código", "Descrição"}),
              (std::vector<std::string>{"7|Saúde Sul", "8|Odonto Norte"}));
    m->Select_Edit(7);
    EXPECT_EQ(m->GetCNPJ(), "11.111.111/0001-11");
    // Only an operator with an agreement (in the company's plan when given) is offered.
    struct Caso {
        int operadora, plano;
        bool achou;
    };
    // Plan 0 means no limit by plan, so 7/0 is found through any of its three agreements. 7/9
    // fails because plan 9 has no agreement, and 8/0 because operator 8 has none at all, although
    // its own row exists.
    for (const Caso& c : {Caso{7, 0, true}, Caso{7, 6, true}, Caso{7, 9, false}, Caso{8, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.operadora) + "/" + std::to_string(c.plano));
        m->Select_Edit_Emp(c.operadora, c.plano);
        EXPECT_EQ(!m->IsEmpty(), c.achou);
    }
}

TEST_F(PlanosSaudeTest, AgreementsFilterOnlyWithPlanAndOperator) {
    // Code 901 is given to agreement 1 of plan 5 alone. Agreement 2 then shows that a missing
    // BDCODVERTITMENS leaves the description empty and does not remove the row from the list.
    Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (901, 'Mensalidade plano')",
            "update KRH_BASE_CONVENIO_OPERADORAS set BDCODVERTITMENS = 901 where BDCODPLACONVSAU = 5 and "
            "BDCODCONVENIO = 1"});
    std::unique_ptr<TKRH_BASE_CONVENIO_OPERADORASMGR> m(TKRH_BASE_CONVENIO_OPERADORASMGR::CreateMgr(nullptr, false));
    m->SelectConsulta(5, 7);
    EXPECT_EQ(LinhasPlanos(m.get(), {"BDCODPLACONVSAU", "BDCODCONVENIO", "BDDESCTIPOCONV", "BDDESCVERTITMENS"}),
              (std::vector<std::string>{"5|1|Médico|Mensalidade plano", "5|2|Médico|"}));
    m->SelectConsulta(5, 0);   // one of the two is 0: every agreement
    EXPECT_EQ(m->RecordCount(), 3);
    // The order here is plan, agreement, operator, while SelectConsulta takes plan, operator. With
    // plan 0 the second call below finds agreement 1 of operator 7 in both plan 5 and plan 6,
    // hence 2 rows.
    m->Select_Edit(5, 1, 7);
    EXPECT_EQ(LinhasPlanos(m.get(), {"BDDESCRICAO"}), (std::vector<std::string>{"Enfermaria"}));
    m->Select_Edit(0, 1, 7);
    EXPECT_EQ(m->RecordCount(), 2);
    SQLGravado sql;
    // The operator comes in as a ready condition, the plan and the type as numbers. Parts that are
    // 0 or empty leave no stray "and" behind, and with all four missing, as in the last call, the
    // "where" goes as well. The 2 rows are the agreements of plan 5.
    m->SelectConvenios(5, "BDCODOPERADORA = 7", "", 1);
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_BASE_CONVENIO_OPERADORAS where BDCODPLACONVSAU = 5 and BDCODOPERADORA = 7 and "
              "BDCODTIPOCONV = 1");
    EXPECT_EQ(m->RecordCount(), 2);
    m->SelectConvenios(0, "", "", 0);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_CONVENIO_OPERADORAS");
    std::unique_ptr<TKRHM_BASE_TTIPOCONVENIOMGR> t(TKRHM_BASE_TTIPOCONVENIOMGR::CreateMgr(nullptr, false));
    t->Select_Edit(1);
    EXPECT_EQ(t->GetDESCTIPOCONV(), "Médico");
}

TEST_F(PlanosSaudeTest, NewerLinksOpenWithEmptyOrZeroEnd) {
    // Employee 1: agreement 1 from Jan/2023, no end; employee 2: agreement 2 from Jan/2023, end 0;
    // employee 3: agreement 1 Jan..Mar/2023. Dependant 1 of employee 4: agreement 2, open.
    Script({"insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 1, 202301, null)",
            "insert into KRH_EMP_VINC_COL_CONV values (2, 7, 5, 1, 2, 202301, 0)",
            "insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 3, 202301, 202303)",
            "insert into KRH_EMP_VINC_DEP_CONV values (2, 7, 5, 1, 4, 1, 202302, 0)"});
    // The values above are in the table's column order: agreement, operator, plan, company,
    // employee, first month, last month. The dependants' table has the dependant's code after the
    // employee.
    std::unique_ptr<TKRH_EMP_VINC_COL_CONVMGR> m(TKRH_EMP_VINC_COL_CONVMGR::CreateMgr(nullptr, false, false));
    // The inner list of existing links does not exist until one of the two selects below creates
    // it, so a caller has to expect a null pointer before that.
    EXPECT_EQ(m->DAOVinculosExistentes(), nullptr);
    m->SetDAOVinculosExistentes(Variant(1), 202406, "");
    ASSERT_NE(m->DAOVinculosExistentes(), nullptr);
    // In June 2024 employee 3 is left out, as that link ended in March 2023, and employee 4 too,
    // since just a dependant is linked there. The null end of employee 1 and the 0 of employee 2
    // both count as still open.
    EXPECT_EQ(LinhasPlanos(m->DAOVinculosExistentes(), {"BDCODCOL", "BDCODTIPOCONV"}),
              (std::vector<std::string>{"1|1", "2|1"}));
    // Kept to show that the next select refills the same object instead of creating a second one.
    // A pointer taken earlier therefore stays valid, but its rows change: in March 2023, with the
    // filter on employee 3, it holds 1 row, because the last month of a link still counts.
    TKRH_EMP_VINC_COL_CONVMGR* wPrimeiro = m->DAOVinculosExistentes();
    m->SelectImportacaoConvPonto(Variant(), 202303, "X.BDCODCOL = 3");
    EXPECT_EQ(m->DAOVinculosExistentes(), wPrimeiro);
    EXPECT_EQ(m->DAOVinculosExistentes()->RecordCount(), 1);
    // The test frees the inner list itself. From here on nothing may read it through m, and the
    // calls below do not.
    delete wPrimeiro;

    struct Caso {
        int col, oper, conv, ref;
        bool dep, existe;
    };
    // Both ends of a link are included: employee 3 is linked in 202303 and no longer in 202304,
    // employee 1 not yet in 202212. Employee 4 has no link of their own, so the same month 202305
    // gives false for the employee and true with dep set; 202301 is before the dependant's start
    // in 202302.
    const Caso casos[] = {
        {1, 7, 1, 203012, false, true},  {2, 7, 2, 202905, false, true}, {3, 7, 1, 202303, false, true},
        {3, 7, 1, 202304, false, false}, {1, 7, 1, 202212, false, false}, {1, 7, 2, 202401, false, false},
        {4, 7, 2, 202305, false, false}, {4, 7, 2, 202305, true, true},    {4, 7, 2, 202301, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.col) + " " + std::to_string(c.ref) + (c.dep ? " dep" : ""));
        EXPECT_EQ(m->ExisteVinculoConvenio(1, c.col, c.oper, c.conv, c.ref, c.dep), c.existe);
    }
    std::unique_ptr<TKRH_EMP_VINC_DEP_CONVMGR> d(TKRH_EMP_VINC_DEP_CONVMGR::CreateMgr(nullptr, false, false));
    // This variant takes the dependant's code after the employee. Dependant 2 is refused although
    // dependant 1 of the same employee has the link, so the check is made per dependant and not
    // per family.
    EXPECT_TRUE(d->ExisteVinculoConvenio(1, 4, 1, 7, 2, 202512));
    EXPECT_FALSE(d->ExisteVinculoConvenio(1, 4, 2, 7, 2, 202512));
}

// These procedures receive conditions as text and run them as SQL. A text that closes the bracket
// and adds a union, or one that carries a second statement after a semicolon, has to make
// CommandText throw. The two calls put the text in different arguments and use both the employees'
// and the dependants' procedure.
TEST_F(PlanosSaudeTest, LinkProceduresRefuseForeignFilters) {
    TSQLMGRDoPool q;
    EXPECT_ANY_THROW(q->CommandText("select * from SP_KRHM_EMP_VINC_COL_CONV_ATU('BDCODEMP = 1 or 1 = 1) union "
                                    "select * from RDB$DATABASE --', null, 202301, null, null)",
                                    0));
    EXPECT_ANY_THROW(q->CommandText(
        "select * from SP_KRHM_EMP_VINC_DEP_CONV_ATU(null, 202301, 'BDCODCOL = 1; delete from X', null, null, null)",
        0));
}

TEST_F(PlanosSaudeTest, NewerLinkSelects) {
    // Employee 1 has agreement 1 twice, in plan 5 since 2023 and in plan 6 during 2022. The two
    // catalogue rows differ in their description, which shows below whether the plan was used in
    // finding it.
    Script({"insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 1, 202301, null)",
            "insert into KRH_EMP_VINC_COL_CONV values (1, 7, 6, 1, 1, 202201, 202212)",
            "insert into KRH_EMP_VINC_DEP_CONV values (1, 7, 5, 1, 1, 1, 202301, null)",
            "insert into KRH_EMP_VINC_DEP_CONV values (1, 7, 5, 1, 1, 2, 202302, null)"});
    std::unique_ptr<TKRH_EMP_VINC_COL_CONVMGR> m(TKRH_EMP_VINC_COL_CONVMGR::CreateMgr(nullptr, false, false));
    m->SelectConsulta(1, 1, 0, 9);   // without a plan the operator is not a filter
    // Two rows, each with the description of its own plan. Matching the catalogue by agreement
    // code alone would pair both links with both plans and give four.
    EXPECT_EQ(LinhasPlanos(m.get(), {"BDCODPLACONVSAU", "BDDESCRICAO"}),
              (std::vector<std::string>{"6|Enfermaria 6", "5|Enfermaria"}));
    // Now that a plan is given the operator counts too, and operator 9 has no link.
    m->SelectConsulta(1, 1, 5, 9);
    EXPECT_TRUE(m->IsEmpty());
    SQLGravado sql;
    // A filter made of blanks counts as empty. With plan 0, operator 7 is left out of the
    // statement as in SelectConsulta, while the agreement code is still applied; both links have
    // agreement 1, hence 2 rows.
    m->SelectProcessoVinculo("BDCODEMP = 1", " ", 0, 7, 1);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_VINC_COL_CONV where BDCODEMP = 1 and BDCODCONVENIO = 1");
    EXPECT_EQ(m->RecordCount(), 2);
    std::unique_ptr<TKRH_EMP_VINC_DEP_CONVMGR> d(TKRH_EMP_VINC_DEP_CONVMGR::CreateMgr(nullptr, false, false));
    d->SelectConsulta(1, 1, 2, 0, 0);
    EXPECT_EQ(LinhasPlanos(d.get(), {"BDCODDPN"}), (std::vector<std::string>{"2"}));
    // Dependant 0 stands for no limit, so both dependants of employee 1 are found.
    d->SelectConsulta(1, 1, 0, 0, 0);
    EXPECT_EQ(d->RecordCount(), 2);
    // The counterpart of the case above: with plan 5 given, the operator enters the statement, and
    // the agreement 0 is left out.
    d->SelectVinculoConvenio("BDCODEMP = 1", "", "BDCODDPN = 1", 5, 7, 0);
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_VINC_DEP_CONV where BDCODEMP = 1 and BDCODDPN = 1 and BDCODPLACONVSAU = 5 and "
              "BDCODOPERADORA = 7");
    EXPECT_EQ(d->RecordCount(), 1);
}

TEST_F(PlanosSaudeTest, LinkWritingOnlyBelowStateTwo) {
    // Created with both flags true, the manager reports tpIntegracao as its way of posting, which
    // the writing steps below work under.
    std::unique_ptr<TKRH_EMP_VINC_COL_CONVMGR> m(TKRH_EMP_VINC_COL_CONVMGR::CreateMgr(nullptr, true, true));
    EXPECT_EQ(m->GetTypePost(), tpIntegracao);
    // Runs one full write in the order the manager is used: the state first, then PrepareGravacao,
    // the new row, the post and the commit. The state belongs to the manager and outlives the
    // call, so each run sets it again. No last month is set, which leaves the link open.
    auto wGrava = [&](int prCol, int prEstado) {
        m->SetEstadoDAO(prEstado);
        m->PrepareGravacao();
        m->Append();
        m->SetCODCONVENIO(1);
        m->SetCODOPERADORA(7);
        m->SetCODPLACONVSAU(5);
        m->SetCODEMP(1);
        m->SetCODCOL(prCol);
        m->SetREFINI(202401);
        m->PostGravacao();
        m->CommitGravacao();
        // If the row is still being edited after the commit, it is dropped here, so that the next
        // run starts its Append from a browsing dataset and does not carry this row along.
        if (m->State() != dsBrowse) m->Cancel();
    };
    wGrava(1, 0);
    wGrava(2, 1);
    wGrava(3, 2);
    wGrava(4, 3);
    TSQLMGRDoPool q;
    // Read through a separate query, so the check sees what reached the table and not what the
    // manager holds in memory. Employees 1 and 2 were written under states 0 and 1; 3 and 4, under
    // states 2 and 3, must be missing.
    q->CommandText("select BDCODCOL from KRH_EMP_VINC_COL_CONV order by BDCODCOL", 0);
    EXPECT_EQ(LinhasPlanos(q.get(), {"BDCODCOL"}), (std::vector<std::string>{"1", "2"}));
}

TEST_F(PlanosSaudeTest, OlderLinksOverlapAndOpenEnd) {
    // Employee 1, code 7: Mar..Jun/2023 and from Jan/2024 open; code 8 ends at 0.
    Script({"insert into KRH_EMP_COL_PLASAUDE values (1, 1, 7, 202303, 202306)",
            "insert into KRH_EMP_COL_PLASAUDE values (1, 1, 7, 202401, null)",
            "insert into KRH_EMP_COL_PLASAUDE values (1, 1, 8, 202301, 0)",
            "insert into KRH_EMP_DEP_PLASAUDE values (7, 1, 1, 2, 202303, 202306)"});
    // The older tables order their columns differently: the employees' rows start with company,
    // employee and code, the dependants' row with the code, then company, employee and dependant.
    // The last link above is thus dependant 2 with code 7.
    std::unique_ptr<TVinculoColaboradorConvenioMGR> c(TVinculoColaboradorConvenioMGR::CreateMgr(nullptr, false, false));
    std::unique_ptr<TVinculoDependenteConvenioMGR> d(TVinculoDependenteConvenioMGR::CreateMgr(nullptr, false));
    // The dependant has only the Mar..Jun/2023 link.
    struct Caso {
        int ini, fim;
        bool podeTitular, podeDependente;
    };
    // A new link is allowed if it shares no month with an existing one of the same code.
    // 202307..202312 fits between the two links of the holder, while 202301..202303 fails on March
    // alone. An end of 0 in the request means open: from 202307 it runs into the holder's link of
    // 202401, but not into anything of the dependant, and from 202212 it covers March to June for
    // both.
    const Caso casos[] = {
        {202301, 202302, true, true},   {202307, 202312, true, true},   {202301, 202303, false, false},
        {202306, 202308, false, false}, {202304, 202305, false, false},
        {202301, 202308, false, false},  // encloses Mar..Jun
        {202312, 202402, false, true},   {202506, 202512, false, true},  // the open link from 2024
        {202307, 0, false, true},        {202212, 0, false, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.ini) + ".." + std::to_string(k.fim));
        EXPECT_EQ(c->PodeInserirVinculo(1, 1, 7, k.ini, k.fim), k.podeTitular);
        EXPECT_EQ(d->PodeInserirVinculo(1, 1, 2, 7, k.ini, k.fim), k.podeDependente);
    }
    // Code 9 and dependant 3 have no links, so even an open period is free. The check looks at the
    // same code and the same person, not at the employee's other links.
    EXPECT_TRUE(c->PodeInserirVinculo(1, 1, 9, 202301, 0));
    EXPECT_TRUE(d->PodeInserirVinculo(1, 1, 3, 7, 202301, 0));
    // Only an empty end is open in the older tables: code 8 ends at 0.
    EXPECT_TRUE(c->ExisteVinculoConvenio(1, 1, 7, 203001));
    EXPECT_TRUE(c->ExisteVinculoConvenio(1, 1, 7, 202306));
    EXPECT_FALSE(c->ExisteVinculoConvenio(1, 1, 7, 202307));
    // The 0 is compared as a month here, and no month is at or below it, so the link of code 8
    // never counts as in force. The newer tables treat 0 as open, so the two checks cannot replace
    // each other.
    EXPECT_FALSE(c->ExisteVinculoConvenio(1, 1, 8, 202302));
    c->SelectDadosConsulta(1, 0, 7);
    EXPECT_EQ(LinhasPlanos(c.get(), {"BDREFINI", "BDREFFIM", "BDDESCCONVENIO"}),
              (std::vector<std::string>{"202303|202306|Saúde Sul", "202401||Saúde Sul"}));
    SQLGravado sql;
    // The given filter has to carry the alias col, because company and employee conditions go into
    // the joined statement unchanged. The empty second filter is skipped.
    c->SelectProcessoVinculo("col.BDCODEMP = 1", "", 8);
    EXPECT_EQ(sql.Ultimo(),
              "select col.BDCODEMP, col.BDCODCOL, col.BDCODCONVENIO, conv.BDDESCRICAO BDDESCCONVENIO, col.BDREFINI, "
              "col.BDREFFIM from KRH_EMP_COL_PLASAUDE col left outer join KRH_BASE_TCONVSAUDE conv on "
              "(conv.BDCODCONVENIO = col.BDCODCONVENIO) where col.BDCODEMP = 1 and col.bdcodconvenio = 8 order by "
              "col.BDCODEMP, col.BDCODCOL, col.BDCODCONVENIO, col.BDREFINI, col.BDREFFIM");
    EXPECT_EQ(LinhasPlanos(c.get(), {"BDDESCCONVENIO"}), (std::vector<std::string>{"Odonto Norte"}));
    d->SelectVinculoConvenio("dep.BDCODEMP = 1", "", "dep.BDCODDPN = 2", 7);
    // The dependants' table names the last month bdrefim, with one f, while the employees' table
    // has BDREFFIM. Field names cannot be copied from one to the other.
    EXPECT_EQ(LinhasPlanos(d.get(), {"bdrefini", "bdrefim"}), (std::vector<std::string>{"202303|202306"}));
    d->SelectDadosConsultaGridCad(1, 1, 2, 7);
    EXPECT_EQ(d->GetREFIM(), 202306);
}

TEST_F(PlanosSaudeTest, DeletingBandsNeedsACode) {
    // Two bands that differ in the plan alone, so that deleting by plan must take exactly one of
    // them.
    Script({"insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDORDEM, BDREF, "
            "BDIDADE, BDVALOR) values (1, 7, 5, 1, 202401, 18, 100)",
            "insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDORDEM, BDREF, "
            "BDIDADE, BDVALOR) values (1, 7, 6, 1, 202401, 18, 100)"});
    std::unique_ptr<TKRH_BASE_FAIXAS_CONVENIOSMGR> f(TKRH_BASE_FAIXAS_CONVENIOSMGR::CreateMgr(nullptr, true));
    // Written as a try block because the text of the message is checked too. Without any code the
    // delete would have no condition and empty the table, so it must throw before touching a row;
    // the count of 2 afterwards confirms that.
    try {
        f->DeleteFaixasConveniosRef(0, 0, 0, 0, 0);
        ADD_FAILURE() << "deleted without a code";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Informe o plano, a operadora, o convênio, o tipo de convênio ou a referência das "
                               "faixas etárias a excluir.");
    }
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRH_BASE_FAIXAS_CONVENIOS", 0);
    EXPECT_EQ(q->FN("N").AsInteger(), 2);
    // One code is enough, and the zeros add no condition. The first argument is the plan: the band
    // of plan 6 goes and the one of plan 5 stays.
    f->DeleteFaixasConveniosRef(6, 0, 0, 0, 0);
    q->CommandText("select count(*) N from KRH_BASE_FAIXAS_CONVENIOS", 0);
    EXPECT_EQ(q->FN("N").AsInteger(), 1);
}

TEST_F(PlanosSaudeTest, MealVoucherAgreementCodesAboveTheStoredOnes) {
    // A code entered by hand can be ahead of the numbering, so the next code has to be above 40
    // and not collide with it.
    Script({"insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC) values (40, 'Manual')"});
    const int wPrimeiro = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV())->GetCodigo_ConvenioRefeicao();
    EXPECT_GT(wPrimeiro, 40);
    // The test stores no row between the two calls, and still the second one must give the next
    // number, so that two callers asking in turn do not get the same code.
    EXPECT_EQ(TDataSnapUtil::CriaMetodosClient(GetConexaoQEV())->GetCodigo_ConvenioRefeicao(), wPrimeiro + 1);
    // This table is not in TearDown. A failed EXPECT does not end the test, so the delete is still
    // reached in that case.
    Script({"delete from KRHF_BASE_TCONVREFEICAO"});
}

TEST_F(PlanosSaudeTest, BandsInForceAndBandsDueForARaise) {
    // Agreement (5, 7, 1): tables of Jan/2024 (two bands) and Jun/2024 (one); agreement (5, 7, 2):
    // Jan/2024 only; agreement (6, 7, 1): Mar/2024 and a new table in Jul/2024.
    auto wFaixa = [](int plano, int conv, int ordem, int ref, int idade, const char* valor) {
        // The operator is fixed at 7. The value is passed as text and written without quotes, so
        // it has to be a number in SQL form.
        return "insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDORDEM, BDREF, "
               "BDIDADE, BDVALOR) values (" +
               std::to_string(conv) + ", 7, " + std::to_string(plano) + ", " + std::to_string(ordem) + ", " +
               std::to_string(ref) + ", " + std::to_string(idade) + ", " + valor + ")";
    };
    Script({wFaixa(5, 1, 1, 202401, 0, "100"), wFaixa(5, 1, 2, 202401, 40, "180"), wFaixa(5, 1, 1, 202406, 0, "120"),
            wFaixa(5, 2, 1, 202401, 0, "90"), wFaixa(6, 1, 1, 202403, 0, "70"), wFaixa(6, 1, 1, 202407, 0, "75")});
    std::unique_ptr<TKRH_BASE_FAIXAS_CONVENIOSMGR> f(TKRH_BASE_FAIXAS_CONVENIOSMGR::CreateMgr(nullptr, false));
    f->SelectFaixas(5, 7, 1, 202405, false);   // between the two tables: the earlier one
    EXPECT_EQ(LinhasPlanos(f.get(), {"BDREF", "BDIDADE", "BDVALOR"}),
              (std::vector<std::string>{"202401|0|100", "202401|40|180"}));
    // July: the tables in force in June, of agreements without a table starting in July.
    f->SelectAumentoFaixas(0, "", "", 0, 202407);
    // Agreement (5, 7, 1) appears with its table of 202406, since that one had replaced 202401 by
    // June. (5, 7, 2) still has 202401, and (6, 7, 1) is left out because its new table starts in
    // 202407 itself.
    EXPECT_EQ(LinhasPlanos(f.get(), {"BDCODPLACONVSAU", "BDCODCONVENIO", "BDREF", "BDORDEM"}),
              (std::vector<std::string>{"5|1|202406|1", "5|2|202401|1"}));
    f->SelectAumentoFaixas(5, "bdcodoperadora = 7", "bdcodconvenio = 2", 1, 202401);   // January: December's
    // The month before 202401 is 202312, across the year, and the first table starts in 202401, so
    // nothing was in force yet. One month later the same filters find the band of 90.
    EXPECT_TRUE(f->IsEmpty());
    SQLGravado sql;
    f->SelectAumentoFaixas(5, "bdcodoperadora = 7", "bdcodconvenio = 2", 1, 202402);
    EXPECT_EQ(LinhasPlanos(f.get(), {"BDCODCONVENIO", "BDVALOR"}), (std::vector<std::string>{"2|90"}));
    // The filters came in without an alias and in lower case, and leave as X.BDCODOPERADORA and
    // X.BDCODCONVENIO. The statement also names the alias A in its inner select. Just this part of
    // the text is compared.
    EXPECT_NE(sql.Ultimo().find(" where X.BDCODPLACONVSAU = 5 and X.BDCODOPERADORA = 7 and X.BDCODCONVENIO = 2 and "
                                "exists (select A.BDORDEM from VW_KRH_BASE_AUMENTOFAIXASCONV A"),
              std::string::npos);
}
