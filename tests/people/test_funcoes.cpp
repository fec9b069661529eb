// The job-function catalogue: the plan's functions with or without a company, the employee's
// function at a month, the list sent to partner platforms and the inactive flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uFuncoes_TFucDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Builds the insert for one function. The detailed description and the two occupation codes go in
// as written, so callers can pass null or must bring their own quotes, as in "'Assenta tijolos'".
// The name and the inactive flag are quoted here and must not contain an apostrophe.
std::string FuncaoLinha(int prPlano, int prCod, const char* prDesc, const char* prDet, const char* prCbo,
                        const char* prSin, const char* prInativa) {
    return "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDDESCFUNCDET, BDCODCBO, BDCODCBOTSIN, "
           "BDINATIVA) values (" + IntToStr(prPlano) + ", " + IntToStr(prCod) + ", '" + prDesc + "', " + prDet + ", " +
           prCbo + ", " + prSin + ", '" + prInativa + "')";
}

}  // namespace

class FuncoesTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // The base prepares the database before the script runs. Executa_Script returns the error
        // text, so comparing it with an empty string stops the suite when an insert fails. The
        // rows are shared by all tests below, which only add to them.
        DbTest::SetUpTestSuite();
        // Company 5 uses plan 1 from 2020 and plan 2 from July 2023.
        ASSERT_EQ(TDAOFactory::Executa_Script({
                      "insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (1001, 'Pedreiro')",
                      "insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (1002, 'Servente de obras')",
                      "insert into KRH_BASE_CBO_TSIN (BDCODCBO, BDCODCBOTSIN, BDDESCCBOTSIN) values (1001, 1, "
                      "'Pedreiro de alvenaria')",
                      "insert into KRH_BASE_CBO_TSIN (BDCODCBO, BDCODCBOTSIN, BDDESCCBOTSIN) values (1002, 1, '')",
                      FuncaoLinha(1, 1, "Pedreiro", "'Assenta tijolos'", "1001", "1", "FALSE"),
                      FuncaoLinha(1, 2, "Servente", "''", "1002", "1", "FALSE"),
                      FuncaoLinha(1, 3, "Mestre", "null", "null", "null", "FALSE"),
                      FuncaoLinha(2, 1, "Analista", "null", "1002", "null", "FALSE"),
                      "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (5, 202001, 1)",
                      "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (5, 202307, 2)",
                      "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
                      "values (5, 1, '2023-06-15', 1, 1)",
                      "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
                      "values (5, 1, '2023-07-01', 1, 3)",
                      "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
                      "values (5, 2, '2023-07-10', 1, 2)",
                      "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
                      "values (5, 3, '2023-01-01', 1, 2)",
                      // Resend log of Sólides (1) and Roover (2): a function of the current plan, a
                      // deleted one, and one of an older plan.
                      "insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) "
                      "values (5, 1, 1, 2, 1)",
                      "insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) "
                      "values (5, 1, 1, 2, 9)",
                      "insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) "
                      "values (5, 1, 1, 1, 1)",
                      "insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) "
                      "values (5, 2, 1, 2, 9)",
                  }),
                  "");
    }

    // Turns the whole result into one text per row, with the columns joined by a bar, so that a
    // test can compare rows, order and count at once. It starts from First, so the manager's
    // current position does not matter.
    static std::vector<std::string> Linhas(TDAOFactory* prMgr, const std::vector<const char*>& prColunas) {
        std::vector<std::string> v;
        for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) {
            std::string l;
            // The bar is added only once the line has text, so the first column must not be empty.
            // Callers put the plan code there. An empty later column still leaves its bar, as in
            // "1|3|".
            for (const char* c : prColunas) l += (l.empty() ? "" : "|") + prMgr->FN(c).AsString();
            v.push_back(l);
        }
        return v;
    }
};

TEST_F(FuncoesTest, Binding) {
    TComponent owner;
    auto* cad = TFuncoes_TFucMGR::CreateMgr(&owner, true);
    // The third argument asks for integration. The manager above leaves it out and gets the plain
    // tpTable mode.
    auto* integ = TFuncoes_TFucMGR::CreateMgr(&owner, false, true);
    EXPECT_EQ(cad->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    EXPECT_EQ(integ->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(integ->GetTypePost(), tpIntegracao);
    EXPECT_TRUE(integ->EstruturaCarregada());
    EXPECT_EQ(cad->DataSetName(), "tbFuncoes_TFuc");
}

TEST_F(FuncoesTest, FunctionsOfAPlanWithAndWithoutACompany) {
    TComponent owner;
    auto* m = TFuncoes_TFucMGR::CreateMgr(&owner, false);
    // Without a company the text reads the catalogue tables directly and filters by plan. With a
    // company, as checked further down, it goes through a stored procedure that receives company,
    // plan and month.
    EXPECT_EQ(TFuncoes_TFucMGR::GetSQLConsultaFuncaoPlanoFuncao(0, 1, 0),
              "select f.BDCODPLAFUC,f.BDCODTFUC,f.BDCODCBO, f.bddescfuncdet ,case when (cbo.BDDESCCBOTSIN is not null) "
              "and (cbo.BDDESCCBOTSIN <> '') then cbo.BDDESCCBOTSIN else CBOO.BDDESCCBO end BDDESCCBO,f.BDDESCTFUC, "
              "f.BDCODCBOTSIN, f.BDINATIVA from KRH_FUNCOES_TFUC f  left outer join krh_base_tcbo cboo on "
              "(cboo.bdcodcbo = f.bdcodcbo)  left outer join krh_base_cbo_tsin cbo on (f.bdcodcbo = cbo.bdcodcbo and "
              "f.bdcodcbotsin = cbo.bdcodcbotsin)  where BDCODPLAFUC = 1");
    const int salva = WP_REFERENCIA;
    // A month of 0 stands for the host's current competence, so the global is fixed to make the
    // expected text and rows predictable. The 202308 in the procedure call below comes from here.
    WP_REFERENCIA = 202308;
    EXPECT_EQ(TFuncoes_TFucMGR::GetSQLConsultaFuncaoPlanoFuncao(5, 0, 0),
              "select BDCODPLAFUC,BDCODTFUC, BDCODCBO, BDDESCCBO, BDDESCTFUC, BDCODCBOTSIN, BDDESCFUNCDET, BDINATIVA "
              "from SP_FUNCOES_PLANO_EMP(5, 0, 202308) order by BDCODTFUC");
    struct Caso {
        int Emp, Plano, Ref;
        std::vector<std::string> Esperado;   // plan|function|CBO description
    } casos[] = {
        // The synonym title when filled, else the occupation's description.
        {0, 1, 0, {"1|1|Pedreiro de alvenaria", "1|2|Servente de obras", "1|3|"}},
        {5, 0, 202306, {"1|1|Pedreiro de alvenaria", "1|2|Servente de obras", "1|3|"}},
        {5, 0, 0, {"2|1|Servente de obras"}},
        {5, 1, 202308, {"1|1|Pedreiro de alvenaria", "1|2|Servente de obras", "1|3|"}},
        {5, 0, 201912, {}},
        {0, 0, 0, {}},
    };
    // Company 5 has plan 1 in 202306, and plan 2 when the month is 0, since that reads as 202308.
    // A plan given by the caller wins over the company's own, and 201912 precedes its first plan,
    // so nothing comes back. Function 2 shows the occupation's description because its synonym
    // title is an empty text, and function 3 has no occupation at all.
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Emp) + "/" + IntToStr(c.Plano) + "/" + IntToStr(c.Ref));
        m->getConsultaFuncaoPlanoFuncao(c.Emp, c.Plano, c.Ref);
        EXPECT_EQ(Linhas(m, {"BDCODPLAFUC", "BDCODTFUC", "BDDESCCBO"}), c.Esperado);
    }
    // The global is shared by the whole program, so it goes back to its former value for the tests
    // that follow.
    WP_REFERENCIA = salva;
}

TEST_F(FuncoesTest, EmployeesFunctionOnTheLastDayOfTheMonth) {
    TComponent owner;
    auto* m = TFuncoes_TFucMGR::CreateMgr(&owner, false);
    // The month becomes its last day, 202306 giving 06/30/2023 in the month-first form that
    // Firebird reads. With the descending date and "first 1", the row in force at the end of the
    // month is chosen.
    EXPECT_EQ(TFuncoes_TFucMGR::GetSQLDescricaoFuncao(5, 1, 202306),
              "select first 1 X.BDDATACOL, X.BDCODPLAFUC, X.BDCODTFUC, Y.BDDESCTFUC, Y.BDDESCFUNCDET from "
              "KRH_EMP_TCOL_VINCDIA X join KRH_FUNCOES_TFUC Y on (Y.BDCODPLAFUC = X.BDCODPLAFUC and Y.BDCODTFUC = "
              "X.BDCODTFUC) where X.BDCODEMP = 5 and X.BDCODCOL = 1 and X.BDDATACOL <= '06/30/2023' order by "
              "X.BDDATACOL desc ");
    struct Caso {
        int Col, Ref;
        bool Detalhada;
        const char* Esperado;
    } casos[] = {
        {1, 202306, false, "Pedreiro"},
        {1, 202306, true, "Assenta tijolos"},
        {1, 202307, true, "Mestre"},       // no detailed description: the name
        {3, 202306, true, "Servente"},     // an empty detailed description: the name
        {2, 202306, false, ""},            // the first function comes after the month
        {9, 202306, false, ""},
    };
    // Employee 1 has rows dated 15 June and 1 July. For 202306 the limit of 30 June leaves only
    // the first, function 1; for 202307 the July row wins, function 3. Employee 2 starts on 10
    // July and employee 9 has no row, so both give an empty text, not an error.
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Col) + "/" + IntToStr(c.Ref));
        EXPECT_EQ(m->GetDescricaoFuncao(5, c.Col, c.Ref, c.Detalhada), c.Esperado);
    }
}

TEST_F(FuncoesTest, FunctionsForPartnerPlatforms) {
    TComponent owner;
    auto* m = TFuncoes_TFucMGR::CreateMgr(&owner, false);
    const std::string inicio =
        "select DISTINCT f.BDCODPLAFUC, f.BDCODTFUC, f.BDDESCTFUC, f.BDDESCFUNCDET , C.BDCODCBO, C.BDDESCCBO, 0 "
        "BDEXCLUIR  from  KRH_FUNCOES_TFUC f   left outer join KRH_BASE_TCBO c on c.BDCODCBO = f.BDCODCBO  ";
    // The plan is the company's most recent one, with no limit by month, so the current competence
    // has no influence. For company 5 that is plan 2, from 202307.
    const std::string plano = " where f.BDCODPLAFUC =  (select first 1 BDCODPLAFUC from KRH_BASE_TEMPVINC "
                              "                          where BDCODEMP = 5 order by BDREFEMP DESC)  ";
    EXPECT_EQ(TFuncoes_TFucMGR::GetSQLFuncoesIntegracoes("5", true, tiApiSolides), inicio + plano + "order by 1, 2 ");
    // The blanks around the company code are dropped, and the text carries a plain 5. A resend
    // differs from the initial export in two parts: a join that keeps only functions waiting in
    // the log, and a union that adds logged codes no longer in the catalogue, marked with
    // BDEXCLUIR 1. The order is given by position because Firebird requires that after a union.
    EXPECT_EQ(TFuncoes_TFucMGR::GetSQLFuncoesIntegracoes(" 5 ", false, tiApiSolides),
              inicio +
                  "  JOIN KRH_INTEGRA_LOG_REENVIO r on           r.BDCODUNICO1 = f.BDCODPLAFUC       and "
                  "r.BDCODUNICO2 = f.BDCODTFUC       and r.BDAPIEXP = 1      and r.BDCODTAB = 1" +
                  plano +
                  " UNION SELECT DISTINCT r.BDCODUNICO1 BDCODPLAFUC, r.BDCODUNICO2 BDCODTFUC,  '' BDDESCTFUC, '' "
                  "BDDESCFUNCDET , '' BDCODCBO, '' BDDESCCBO,  1 BDEXCLUIR          FROM KRH_INTEGRA_LOG_REENVIO r  "
                  "         LEFT OUTER JOIN KRH_FUNCOES_TFUC f on r.BDCODUNICO1 = f.BDCODPLAFUC and r.BDCODUNICO2 = "
                  "f.BDCODTFUC           WHERE r.BDAPIEXP = 1           and r.BDCODTAB = 1           and "
                  "f.BDCODPLAFUC IS NULL order by 1, 2 ");
    struct Caso {
        const char* Nome;
        bool Inicial;
        TIntegracaoApiExp Api;
        std::vector<std::string> Esperado;   // plan|function|BDEXCLUIR
    } casos[] = {
        {"initial export: the whole current plan", true, tiApiSolides, {"2|1|0"}},
        {"resend with the deleted ones", false, tiApiSolides, {"2|1|0", "2|9|1"}},
        {"Roover: no deletions", false, tiExpRoover, {}},
        {"nothing waiting", false, tiApiBrMed, {}},
    };
    // In the resend, 2|1 is logged and still in the current plan, while 2|9 is logged but gone, so
    // it comes back as a deletion. Function 1|1 is logged too but matches neither part: it belongs
    // to an older plan and still exists. The third case has 2|9 in its own log, yet its text adds
    // no deletions, so nothing is returned.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->SelectFuncoesIntegracoes("5", c.Inicial, c.Api);
        EXPECT_EQ(Linhas(m, {"BDCODPLAFUC", "BDCODTFUC", "BDEXCLUIR"}), c.Esperado);
    }
    // The company enters the text only as a number.
    EXPECT_THROW(m->SelectFuncoesIntegracoes("5) or (1 = 1", true, tiApiSolides), EConvertError);
}

TEST_F(FuncoesTest, InactiveFlagAsTheRuntimeReadsATruthText) {
    TComponent owner;
    auto* m = TFuncoes_TFucMGR::CreateMgr(&owner, false);
    struct Caso {
        const char* Texto;
        bool Esperado;
    } casos[] = {{"TRUE", true}, {"true", true}, {"True", true}, {"1", true}, {"-2", true},
                 {"FALSE", false}, {"0", false}, {"", false}, {"x", false}, {"sim", false}};
    // Codes run from 101 upwards under plan 9, which no other test here reads, so the rows can
    // stay and each insert has a key of its own.
    int cod = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // Stops the test if the insert fails, since the flag read below would then not come from
        // the text under test.
        ASSERT_EQ(TDAOFactory::Executa_Script({FuncaoLinha(9, ++cod, "F", "null", "null", "null", c.Texto)}), "");
        m->SelectDescTFUC(9, cod);
        // The word true counts in any letter case, and so does any of the non-zero numbers tried,
        // even a negative one. Zero, the empty text and other words read as false instead of
        // raising an error.
        EXPECT_EQ(m->GetINATIVA_Bool(), c.Esperado);
    }
    // Plan 1, function 2 is one of the suite's shared rows, linked to occupation 1002. This select
    // brings only the function and occupation codes, so descriptions cannot be read from its
    // result.
    m->SelectTFUC(1, 2);
    EXPECT_EQ(m->FN("BDCODCBO").AsInteger(), 1002);
    EXPECT_EQ(m->GetCommandText(), "select BDCODTFUC, BDCODCBO from KRH_FUNCOES_TFUC where BDCODPLAFUC = 1 and "
                                   "BDCODTFUC = 2");
}
