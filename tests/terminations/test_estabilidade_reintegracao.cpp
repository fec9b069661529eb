// Stability periods entered one by one, reinstatements and the terminations they reversed: the
// factories, the listings and the calculation selects (texts compared and run on the schema).
#include <gtest/gtest.h>

#include "framework/DateUtils.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uEstabilidadeDBMGR.h"
#include "terminations/uKRH_EMP_TCOL_REINTEGRACAODBMGR.h"
#include "terminations/uKRH_EMP_TRESCISAO_REINTEGRACAODBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Seeds the stability periods shared by the tests; the reinstatement tests add their own rows,
// since those tables start without any from here.
class EstabilidadeTest : public RescisaoTest {
protected:
    // Reason 9 of the third period has no row in KRH_BASE_TMOTESTAB_ESOCIAL, which lets a test
    // check that a period survives without a description. Employee 2 reuses key 1, so a key
    // identifies a period only together with its employee.
    void SetUp() override {
        // Employee 1 of company 1: an open stability from 01/02/2020, one from 01/05/2020 to
        // 31/05/2020 and one beginning 10/07/2020; employee 2 one of its own.
        Script({"insert into KRH_BASE_TMOTESTAB_ESOCIAL (BDCODMOTESTAB, BDDESCRICAO) values (1, 'Acidente de "
                "trabalho')",
                Estab(1, 1, "'02/01/2020'", "null", 1), Estab(1, 2, "'05/01/2020'", "'05/31/2020'", 1),
                Estab(1, 3, "'07/10/2020'", "'12/31/2020'", 9), Estab(2, 1, "'01/01/2020'", "'01/10/2020'", 1)});
    }
    // ini and fim are pasted as SQL, so a date must bring its own quotes; that is what allows a
    // bare null for an open period.
    static std::string Estab(int col, int chave, const std::string& ini, const std::string& fim, int motivo) {
        return "insert into KRH_EMP_TESTABILIDADE (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINICIO, BDDATAFIM, "
               "BDCODMOTESTAB, BDOBSERVACAO) values (1, " +
               std::to_string(col) + ", " + std::to_string(chave) + ", " + ini + ", " + fim + ", " +
               std::to_string(motivo) + ", 'obs')";
    }
    // Collects the keys in the order of the result, so comparisons check the sorting too. It
    // leaves the manager at the end: call First or SearchKey before reading a field afterwards.
    static std::vector<int> Chaves(TDAOFactory* m) {
        std::vector<int> v;
        for (m->First(); !m->Eof(); m->Next()) v.push_back(m->FN("BDCHAVE").AsInteger());
        return v;
    }
};

}  // namespace

// Two independent choices are checked for each manager: the flag picks the data module (true for
// dmRHEmpresaCadastro, false for dmRHEmpresaConsulta), and the factory picks the posting type
// (CreateMgr for tpTable, CreateMgrFirst0 for tpFirst0).
TEST_F(EstabilidadeTest, FactoriesOfTheThreeManagers) {
    struct Caso {
        const char* Nome;
        TDAOFactory* Mgr;
        const char* Modulo;
        const char* DataSet;
        TTypePost Post;
    };
    TComponent o;
    const Caso casos[] = {
        {"stability", TEstabilidadeMGR::CreateMgr(&o, true), "dmRHEmpresaCadastro", "tbKRH_EMP_TESTABILIDADE",
         tpTable},
        {"stability first0", TEstabilidadeMGR::CreateMgrFirst0(&o, false), "dmRHEmpresaConsulta",
         "tbKRH_EMP_TESTABILIDADE", tpFirst0},
        {"reinstatement", TKRH_EMP_TCOL_REINTEGRACAOMGR::CreateMgr(&o, false), "dmRHEmpresaConsulta",
         "tbKRH_EMP_TCOL_REINTEGRACAO", tpTable},
        {"reinstatement first0", TKRH_EMP_TCOL_REINTEGRACAOMGR::CreateMgrFirst0(&o, true), "dmRHEmpresaCadastro",
         "tbKRH_EMP_TCOL_REINTEGRACAO", tpFirst0},
        {"reversed", TKRH_EMP_TRESCISAO_REINTEGRACAOMGR::CreateMgr(&o, true), "dmRHEmpresaCadastro",
         "tbKRH_EMP_TRESCISAO_REINTEGRACAO", tpTable},
        {"reversed first0", TKRH_EMP_TRESCISAO_REINTEGRACAOMGR::CreateMgrFirst0(&o, false), "dmRHEmpresaConsulta",
         "tbKRH_EMP_TRESCISAO_REINTEGRACAO", tpFirst0},
    };
    for (const Caso& c : casos) {
        // Adds the case name to failure messages, as the expectations below are the same lines for
        // all managers.
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
}

// A period is in force when it starts on or before the date and either has no end or ends on or
// after it. For 31/05/2020, key 1 is open, key 2 ends that day and key 3 starts only on 10/07,
// which leaves {1, 2}.
TEST_F(EstabilidadeTest, StabilitiesInForceOnTheTerminationDate) {
    TComponent o;
    TEstabilidadeMGR* m = TEstabilidadeMGR::CreateMgrFirst0(&o, false);
    SQLGravado sql;
    struct Caso {
        TDateTime Data;
        std::vector<int> Chaves;
    };
    // The case without a date must stay last: the full text compared after the loop is that of the
    // last query run, and it has no date condition.
    const Caso casos[] = {{EncodeDate(2020, 5, 31), {1, 2}},  // ends on the very date
                          {EncodeDate(2020, 6, 1), {1}},      // only the open one
                          {EncodeDate(2020, 1, 31), {}},      // before all of them
                          {TDateTime(), {1, 2, 3}}};          // no date: all
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Data.Val);
        m->GetEstabilidadesColaboradorRescisao(1, 1, c.Data);
        EXPECT_EQ(Chaves(m), c.Chaves);
    }
    EXPECT_EQ(sql.Textos().back(),
              "select TEST.BDCODEMP, TEST.BDCODCOL, TEST.BDCHAVE, TEST.BDDATAINICIO, TEST.BDDATAFIM, "
              "TEST.BDCODMOTESTAB, TMOT.BDDESCRICAO, TEST.BDOBSERVACAO from KRH_EMP_TESTABILIDADE TEST left outer join "
              "KRH_BASE_TMOTESTAB_ESOCIAL TMOT on (TMOT.BDCODMOTESTAB = TEST.BDCODMOTESTAB) where TEST.BDCODEMP = 1 "
              "and TEST.BDCODCOL = 1 order by TEST.BDCODEMP, TEST.BDCODCOL, TEST.BDCHAVE");
    // Repeated with a date to see the condition added. Only the beginning of the condition is
    // compared, up to the start date; the rows checked in the loop cover the rest.
    m->GetEstabilidadesColaboradorRescisao(1, 1, EncodeDate(2020, 6, 1));
    EXPECT_NE(sql.Textos().back().find("where TEST.BDCODEMP = 1 and TEST.BDCODCOL = 1 and TEST.BDDATAINICIO <= "),
              std::string::npos);
    // On 01/06/2020 only key 1 remains, so the first row is the open period, with a start and no
    // end.
    m->First();
    EXPECT_TRUE(m->GetDATAFIM_IsNull());
    EXPECT_FALSE(m->GetDATAINICIO_IsNull());
    EXPECT_EQ(m->GetCODMOTESTAB(), 1);
    EXPECT_EQ(m->FN("BDDESCRICAO").AsString(), "Acidente de trabalho");

    m->GetEstabilidadesColaborador(1, 1);
    EXPECT_EQ(Chaves(m), (std::vector<int>{1, 2, 3}));
    // Chaves left the manager at the end, so the search also puts it back on a row. Key 3 has
    // reason 9, which the reason table lacks; the left outer join keeps the period and leaves its
    // description null.
    m->SearchKey("BDCHAVE", {Variant(3)});
    EXPECT_TRUE(m->FN("BDDESCRICAO").IsNull());

    // Every company's, with the days of each (none while open).
    m->GetConsultaEstabilidade("");
    EXPECT_EQ(sql.Textos().back(),
              "select TEST.BDCODEMP, TEST.BDCODCOL, TEST.BDCHAVE, TEST.BDDATAINICIO, TEST.BDDATAFIM, "
              "TEST.BDCODMOTESTAB, TMOT.BDDESCRICAO, TEST.BDOBSERVACAO, (TEST.BDDATAFIM - TEST.BDDATAINICIO + 1) "
              "BDDIASESTAB from KRH_EMP_TESTABILIDADE TEST left outer join KRH_BASE_TMOTESTAB_ESOCIAL TMOT on "
              "(TMOT.BDCODMOTESTAB = TEST.BDCODMOTESTAB) order by TEST.BDCODEMP, TEST.BDCODCOL, TEST.BDCHAVE");
    EXPECT_EQ(m->RecordCount(), 4);
    // Both fields are needed, since employees 1 and 2 each have a key 1 in this listing.
    ASSERT_TRUE(m->SearchKey("BDCODCOL;BDCHAVE", {Variant(1), Variant(1)}));
    // Subtracting from a null end date gives null in SQL, so an open period has no number of days
    // rather than 0.
    EXPECT_TRUE(m->FN("BDDIASESTAB").IsNull());
    ASSERT_TRUE(m->SearchKey("BDCODCOL;BDCHAVE", {Variant(1), Variant(2)}));
    // Both ends count: from 01/05 to 31/05 is 30 days of difference plus 1.
    EXPECT_EQ(m->FN("BDDIASESTAB").AsInteger(), 31);
    // The filter is appended as it comes, so the caller supplies the word where, the leading space
    // and the TEST alias.
    m->GetConsultaEstabilidade(" where TEST.BDCODCOL = 2");
    EXPECT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDDIASESTAB").AsInteger(), 10);
}

// Goes through the selects of the reinstatement manager one after another on the same instance.
// Several checks rely on the row left by the call before, so the order of the blocks matters.
TEST_F(EstabilidadeTest, ReinstatementsOfTheCompetenceAndTheirTexts) {
    // The three rows cover types 0, 1 and 2, and their returns (28/02, 10/03 and 20/04/2020) fall
    // in different months, so a change of month changes which ones qualify. Only employee 1 is
    // linked to a lawsuit.
    Script({"insert into TPROCESSO_JUDADM (BDCODEMP, BDCODPROCESSO, BDNROPROCESSO) values (1, 3, '0001-22.2020')",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO, "
            "BDLEIANISTIA, BDCODPROCESSO, BDINDPAGTOJUIZO) values (1, 1, '01/15/2020', '02/28/2020', 0, 5, 3, 'TRUE')",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO, "
            "BDLEIANISTIA) values (1, 2, '03/02/2020', '03/10/2020', 1, 2)",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO, BDDTEFEITORET, BDTPREINTEGRACAO) "
            "values (1, 3, '04/01/2020', '04/20/2020', 2)"});
    TComponent o;
    TKRH_EMP_TCOL_REINTEGRACAOMGR* m = TKRH_EMP_TCOL_REINTEGRACAOMGR::CreateMgr(&o, false);
    SQLGravado sql;
    // The return before the month's first day is left out; a later one is loaded.
    m->Select_Calculo("BDCODEMP = 1", "", 202003);
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP, BDCODCOL, BDTPREINTEGRACAO, BDCODPROCESSO, BDLEIANISTIA, BDDTEFEITO, "
                            "BDDTEFEITORET from KRH_EMP_TCOL_REINTEGRACAO where BDCODEMP = 1 and BDDTEFEITORET >= "
                            "'03/01/2020'");
    // Against 01/03/2020, the return of 28/02 drops out while those of 10/03 and 20/04 stay.
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_FALSE(m->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    ASSERT_TRUE(m->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(2)}));
    EXPECT_EQ(m->GetDTEFEITO().Val, EncodeDate(2020, 3, 2).Val);
    // The employee filter takes effect only along with a company filter: with the first argument
    // empty, the second does not reach the text either.
    m->Select_Calculo("", "BDCODCOL = 3", 202003);
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP, BDCODCOL, BDTPREINTEGRACAO, BDCODPROCESSO, BDLEIANISTIA, BDDTEFEITO, "
                            "BDDTEFEITORET from KRH_EMP_TCOL_REINTEGRACAO where BDDTEFEITORET >= '03/01/2020'");
    // With both filters given they combine: from January on all three returns qualify, and the
    // employee filter leaves one.
    m->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 3", 202001);
    EXPECT_EQ(m->RecordCount(), 1);

    struct Caso {
        int Col;
        const char* Lei;
        const char* Tipo;
        const char* Processo;
    };
    // The number shown is not the stored type: 0, 1 and 2 come out as 1, 2 and 9. The amnesty law
    // is named for employee 2 only, and the lawsuit number for employee 1 only.
    const Caso casos[] = {{1, "", "1 - Reintegração por determinação judicial", "0001-22.2020"},
                          {2, "Lei 10.559/2002", "2 - Reintegração por anistia legal", ""},
                          {3, "", "9 - Outros", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Col);
        // Unlike Select_Calculo, this select also accepts a return before the month: employee 1's
        // of 28/02/2020 is found for April.
        m->Select_Calculo2(1, c.Col, 202004);
        ASSERT_EQ(m->RecordCount(), 1);
        // Treats null and an empty string alike, so the table of cases need not tell which of the
        // two a missing description gives.
        auto texto = [&](const char* col) { return m->FN(col).IsNull() ? std::string() : m->FN(col).AsString(); };
        EXPECT_EQ(texto("BDDESCLEIANISTIA"), c.Lei);
        EXPECT_EQ(texto("BDDESCTPREINTEGRACAO"), c.Tipo);
        EXPECT_EQ(texto("BDNROPROCESSO"), c.Processo);
    }
    // The row is still employee 3's, from the last case; its insert leaves BDINDPAGTOJUIZO out,
    // and that reads as false.
    EXPECT_TRUE(m->GetINDPAGTOJUIZO_Bool() == false);
    // A code 0 leaves the previous result.
    m->Select_Calculo2(0, 1, 202004);
    // Employee 3 is still there from the end of the loop, which shows that no query was run for
    // company 0.
    EXPECT_EQ(m->GetCODCOL(), 3);
    // February comes before employee 2's reinstatement, which took effect on 02/03/2020, so here
    // the query does run and finds nothing.
    m->Select_Calculo2(1, 2, 202002);
    EXPECT_TRUE(m->IsEmpty());

    // This select takes just the two filters, with no month, so employee 1's old reinstatement is
    // found again.
    m->Select_ProcessoReintegracao("BDCODEMP = 1", "BDCODCOL = 1");
    EXPECT_EQ(sql.Textos().back(), "select * from KRH_EMP_TCOL_REINTEGRACAO where BDCODEMP = 1 and BDCODCOL = 1");
    EXPECT_TRUE(m->GetINDPAGTOJUIZO_Bool());
    // A second reinstatement for employee 1, later and without a return date, so that the next
    // select has two to choose from.
    Script({"insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO) values (1, 1, '06/01/2021')"});
    m->Select_ProcessoReintegracaoConsulta(1, 1);
    // Of the two, the later one (01/06/2021 rather than 15/01/2020) is the row the manager stands
    // on.
    EXPECT_EQ(m->GetDTEFEITO().Val, EncodeDate(2021, 6, 1).Val);
    EXPECT_TRUE(m->GetDTEFEITORET_IsNull());
    m->GetConsulta(1);
    // The three rows from the start plus the one added above.
    EXPECT_EQ(m->RecordCount(), 4);
    ASSERT_TRUE(m->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    // Employee 1 now has two rows; the search lands on the one from 2020, the only one linked to
    // the lawsuit.
    EXPECT_EQ(m->FN("BDNROPROCESSO").AsString(), "0001-22.2020");
}

// The inserts give only the termination date, yet the select filters on bdrefrescisao: the schema
// provides that month from the date, 15/03/2020 becoming 202003.
TEST_F(EstabilidadeTest, TerminationsReversedInTheCompetence) {
    Script({"insert into KRH_EMP_TRESCISAO_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, 1, "
            "'03/15/2020', 1)",
            "insert into KRH_EMP_TRESCISAO_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES) values (1, 2, "
            "'04/15/2020', 1)"});
    TComponent o;
    TKRH_EMP_TRESCISAO_REINTEGRACAOMGR* m = TKRH_EMP_TRESCISAO_REINTEGRACAOMGR::CreateMgr(&o, false);
    SQLGravado sql;
    m->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 1", 202003);
    EXPECT_EQ(sql.Ultimo(),
              "Select * from KRH_EMP_TRESCISAO_REINTEGRACAO where BDCODEMP = 1 and BDCODCOL = 1 and bdrefrescisao = "
              "202003");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetREFRESCISAO(), 202003);
    // With both filters empty the month stands alone after where, with no leftover and. Only
    // employee 2's termination of 15/04 matches.
    m->Select_Calculo("", "", 202004);
    EXPECT_EQ(sql.Ultimo(), "Select * from KRH_EMP_TRESCISAO_REINTEGRACAO where bdrefrescisao = 202004");
    EXPECT_EQ(m->GetCODCOL(), 2);
    // The result is 0 even though employee 1 of company 1 has a row in this table.
    EXPECT_EQ(m->GetChaveServidor(1, 1), 0);
}
