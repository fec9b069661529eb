// The SEFIP staging tables: the three insert statements as written and stored, the order of later
// exports, a failing list that leaves nothing, and the reads the rectification analyses use.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "govreports/sefip/uExpSefipDBMGR.h"
#include "govreports/sefip/uExpSefip_ColDBMGR.h"
#include "govreports/sefip/uExpSefip_MovDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Clears the three staging tables after each test, since the tests commit their scripts and then
// expect exact row counts.
class SefipTest : public DbTest {
protected:
    void TearDown() override {
        Script({"delete from KRHF_BASE_TEMP_EXPSEFIP", "delete from KRHF_BASE_TCOLCON_EXPSEFIP",
                "delete from KRHF_BASE_TCOLCON_ESMOV"});
    }
    // Counts through a query of its own, so the result reflects the table and not what a manager
    // holds in memory.
    static int Conta(const std::string& prTabela) {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) N from " + prTabela, 0);
        return q->FN("N").AsInteger();
    }
};

// BDORDEMEEMP is not among the columns: the statement leaves that number to the database. The
// value order also differs from PostScript's arguments, whose last amount goes to BDVALORGUIAEEMP,
// ahead of the two bases.
const char* const kInsEmp =
    "insert into KRHF_BASE_TEMP_EXPSEFIP (BDCOMPEEMP,BDCODEMP,BDCODFPAS,BDNOMEEMP,BDMODALIDADEEEMP,BDVALORGUIAEEMP,"
    "BDBASE8EEMP,BDBASE2EEMP,BDSIMPLESEEMP,BDCODRECEEMP,BDINSCTOMEEMP,BDCODIMP,BDCHAVEDARF) values (";
// As with the companies, the order number BDORDEMECOL is left out of the insert.
const char* const kInsCol =
    "insert into KRHF_BASE_TCOLCON_EXPSEFIP (BDCOMPECOL,BDCODCATEGORIA,BDCODEMP,BDCODCOL,BDCODUF,BDNOMECOL,BDPISECOL,"
    "BDCTPSECOL,BDSERIEECOL,BDDSERIEECOL,BDDATAADMECOL,BDDATAOPCAOECOL,BDDATANASCECOL,BDCONTAFGTSECOL,"
    "BDREMUNERACAOECOL,BDLOGRCOL,BDENDCOL,BDNUMCOL,BDCOMPLCOL,BDBAICOL,BDCEPCOL,BDCODCID) values (";

}  // namespace

TEST_F(SefipTest, CompanyStatementsAsWrittenAndStored) {
    struct Caso {
        const char* Nome;
        int Fpas, Rec, Simples, Imp, Darf, Modal;
        const char* NomEmp;
        const char* Tomador;
        const char* Valores;
    };
    // A zero becomes null for BDCODFPAS, BDCODRECEEMP, BDCODIMP and BDCHAVEDARF, but stays 0 for
    // BDSIMPLESEEMP and BDMODALIDADEEEMP, where it is a value of its own. Empty texts become null.
    // The three amounts are the same in each case: 100, 20 and 150.5 are written as 150.5, 100,
    // 20.
    const Caso casos[] = {
        {"four nulls and two zeros", 0, 0, 0, 0, 0, 0, "Empresa", "",
         "202301,1,null,'Empresa',0,150.5,100,20,0,null,null,null,null); "},
        {"all given", 515, 115, 1, 10, 77, 2, "D'Avila Ltda", "12.345.678/0001-90",
         "202301,1,515,'D''Avila Ltda',2,150.5,100,20,1,115,'12.345.678/0001-90',10,77); "},
        {"empty name and taker", 515, 0, 0, 0, 0, 1, "", "", "202301,1,515,null,1,150.5,100,20,0,null,null,null,null); "},
    };
    std::unique_ptr<TExpSefipMGR> m(TExpSefipMGR::CreateMgr(nullptr, true));
    m->PrepareScript();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->PostScript(1, 202301, c.Fpas, c.Rec, c.Simples, c.Imp, c.Darf, c.Modal, c.NomEmp, c.Tomador, Currency(100),
                      Currency(20), Currency(150.5));
        // PostScript adds to the end of the list, so the last entry is the one of the current
        // case.
        EXPECT_EQ(m->GetScript()->Strings(m->GetScript()->Count() - 1), std::string(kInsEmp) + c.Valores);
    }
    // A successful commit runs the collected statements and empties the list.
    m->CommitScript();
    EXPECT_EQ(m->GetScript()->Count(), 0);
    TSQLMGRDoPool q;
    // The order number follows the order of the statements, so the rows come back in the order of
    // the cases.
    q->CommandText("select * from KRHF_BASE_TEMP_EXPSEFIP order by BDORDEMEEMP", 0);
    ASSERT_EQ(q->RecordCount(), 3);
    EXPECT_TRUE(q->FN("BDCODFPAS").IsNull());
    EXPECT_TRUE(q->FN("BDCODRECEEMP").IsNull());
    EXPECT_TRUE(q->FN("BDCODIMP").IsNull());
    EXPECT_TRUE(q->FN("BDCHAVEDARF").IsNull());
    // The zero has to arrive as a stored 0, not as a null that would also read as 0.
    EXPECT_EQ(q->FN("BDMODALIDADEEEMP").AsVariant().IsNull(), false);
    EXPECT_EQ(q->FN("BDSIMPLESEEMP").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(q->FN("BDVALORGUIAEEMP").AsFloat(), 150.5);
    q->Next();
    EXPECT_EQ(q->FN("BDNOMEEMP").AsString(), "D'Avila Ltda");
    q->Next();
    EXPECT_TRUE(q->FN("BDNOMEEMP").IsNull());
    EXPECT_TRUE(q->FN("BDINSCTOMEEMP").IsNull());

    // Without the all-records flag only the company's own records come back.
    m->Select_Consulta(1, 202301, 0, false);
    // The first and third cases have no taker, so two of the three rows qualify; their null reads
    // back as an empty text.
    EXPECT_EQ(m->RecordCount(), 2);
    for (m->First(); !m->Eof(); m->Next()) EXPECT_EQ(m->GetINSCTOMEEMP(), "");
    m->Select_Consulta(1, 202301, 0, true);
    EXPECT_EQ(m->RecordCount(), 3);
}

TEST_F(SefipTest, EmployeeStatementsAsWrittenAndStored) {
    // A decimal-comma locale where the machine has one: the remuneration keeps its point.
    const std::string salvo = std::setlocale(LC_NUMERIC, nullptr);
    // Locale names differ between systems. setlocale returns null for an unknown name and leaves
    // the locale alone, so without a match the test runs in the current one. The old name was
    // copied into a string because later calls may overwrite the buffer it came from.
    for (const char* l : {"pt_BR.UTF-8", "de_DE.UTF-8", "pt_BR.utf8"})
        if (std::setlocale(LC_NUMERIC, l)) break;
    std::unique_ptr<TExpSefip_ColMGR> m(TExpSefip_ColMGR::CreateMgr(nullptr, true));
    m->PrepareScript();
    // Dates come in as day/month/year and are written month first: 31/12/1990 becomes
    // '12/31/1990'. The house number "12A" is passed next to last but lands between the street and
    // the complement.
    m->PostScript(1, 7, 202301, 1, 26, "1234567", "001", "SP", "D'Avila Souza", "123.45678.90-1", "9876",
                  "15/03/2020", "15/03/2020", "31/12/1990", Currency(1234.5), "RUA", "DAS FLORES", "APTO 2", "CENTRO",
                  "01001-000", "12A", 3550308);
    // With nothing given, each optional column has to be a null, dates and codes included; only
    // the keys and the amount remain.
    m->PostScript(1, 8, 202301, 0, 0, "", "", "", "", "", "", "", "", "", Currency(0.1), "", "", "", "", "", "",
                  0);
    // "S/N" as the house number is treated as no number and is written as null.
    m->PostScript(1, 9, 202301, 0, 0, "", "", "", "Sem Número", "", "", "", "", "", Currency(2000), "", "", "", "",
                  "", "S/N", 0);
    // The old locale returns before the commit, so the foreign one covers only the building of the
    // statements.
    std::setlocale(LC_NUMERIC, salvo.c_str());
    // A reference to the manager's own list, not a copy, which is why it shows up empty after the
    // commit.
    const TStringList& s = *m->GetScript();
    EXPECT_EQ(s[0], std::string(kInsCol) +
                        "202301,1,1,7,26,'D''Avila Souza','123.45678.90-1','1234567','001','SP','03/15/2020',"
                        "'03/15/2020','12/31/1990','9876',1234.5,'RUA','DAS FLORES','12A','APTO 2','CENTRO',"
                        "'01001-000',3550308);");
    EXPECT_EQ(s[1], std::string(kInsCol) +
                        "202301,null,1,8,null,null,null,null,null,null,null,null,null,null,0.1,null,null,null,null,"
                        "null,null,null);");
    EXPECT_EQ(s[2], std::string(kInsCol) +
                        "202301,null,1,9,null,'Sem Número',null,null,null,null,null,null,null,null,2000,null,null,"
                        "null,null,null,null,null);");
    m->CommitScript();
    EXPECT_EQ(s.Count(), 0);
    // Employee 0 puts no condition on the employee, so all three rows come back.
    m->Select_Consulta(1, 0, 202301);
    ASSERT_EQ(m->RecordCount(), 3);
    // A failed search stops the test here, because the reads below would then come from some other
    // row.
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(7)}));
    EXPECT_DOUBLE_EQ(m->GetREMUNERACAOECOL(), 1234.5);
    // Shows that the database read the month-first literal as the date meant.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATANASCECOL()), "31/12/1990");
    EXPECT_EQ(m->GetNUMCOL(), "12A");
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(8)}));
    EXPECT_TRUE(m->FN("BDDATAADMECOL").IsNull());
    EXPECT_TRUE(m->FN("BDNUMCOL").IsNull());
}

TEST_F(SefipTest, MovementStatementAndBadDates) {
    std::unique_ptr<TExpSefip_MovMGR> m(TExpSefip_MovMGR::CreateMgr(nullptr, true));
    m->PrepareScript();
    // Day 20 cannot be a month, so swapped parts could not pass unnoticed in the expected text.
    m->PostScript(1, 7, 202301, 3, "20/01/2023");
    EXPECT_EQ((*m->GetScript())[0],
              "insert into KRHF_BASE_TCOLCON_ESMOV (BDCOMPMS,BDCODEMP,BDCODCOL,BDCODMFG,BDDATAMOVMS) values "
              "(202301,1,7,3,'01/20/2023');");
    // A date text that is no date stops before anything is collected.
    EXPECT_THROW(m->PostScript(1, 7, 202301, 3, "31/02/2023"), EConvertError);
    std::unique_ptr<TExpSefip_ColMGR> c(TExpSefip_ColMGR::CreateMgr(nullptr, true));
    c->PrepareScript();
    // The first date is valid and the second has its year first, so the call fails after some of
    // its arguments were already good. The empty list afterwards shows that no partial statement
    // was added.
    EXPECT_THROW(c->PostScript(1, 7, 202301, 1, 1, "", "", "", "X", "", "", "01/01/2020", "2020-01-01", "", Currency(1),
                               "", "", "", "", "", "", 0),
                 EConvertError);
    EXPECT_EQ(c->GetScript()->Count(), 0);
    // The failed call neither added to the list nor cost it the earlier statement, which can still
    // be committed.
    EXPECT_EQ(m->GetScript()->Count(), 1);
    m->CommitScript();
    m->Select_AnalisaRDT(1, 7, 202301);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetCODMFG(), 3);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetDATAMOVMS()), "20/01/2023");
}

TEST_F(SefipTest, LaterExportsNumberHigherAndListNewestFirst) {
    std::unique_ptr<TExpSefipMGR> m(TExpSefipMGR::CreateMgr(nullptr, true));
    // Each run exports one record of the company itself and one of a taker, for the same company
    // and month, so the four rows differ by run through their order number.
    for (int run = 0; run < 2; ++run) {
        m->PrepareScript();
        m->PostScript(1, 202301, 515, 115, 0, 0, 0, 0, "Empresa", "", Currency(100), Currency(0), Currency(8));
        m->PostScript(1, 202301, 515, 150, 0, 0, 0, 0, "Empresa", "11.111.111/0001-11", Currency(50), Currency(0),
                      Currency(4));
        m->CommitScript();
    }
    m->Select_AnalisaRDE(1, 202301);
    ASSERT_EQ(m->RecordCount(), 4);
    // The company's own records (no taker) come first, each taker's newest run before the older.
    std::vector<std::pair<std::string, int>> linhas;
    // The numbers are compared with each other, not with fixed values, since the starting number
    // is not known. Were they 1 to 4, the expected order would be 3, 1, 4, 2: the records without
    // taker from the second and first run, then the taker's.
    for (m->First(); !m->Eof(); m->Next()) linhas.emplace_back(m->GetINSCTOMEEMP(), m->GetORDEMEEMP());
    EXPECT_EQ(linhas[0].first, "");
    EXPECT_EQ(linhas[1].first, "");
    EXPECT_GT(linhas[0].second, linhas[1].second);
    EXPECT_EQ(linhas[2].first, "11.111.111/0001-11");
    EXPECT_GT(linhas[2].second, linhas[3].second);
    EXPECT_GT(linhas[2].second, linhas[1].second);   // the second run numbers above the whole first
    // The order number completes the key, so a single row is found even though two runs stored
    // like records.
    m->Select_Edit(1, 202301, linhas[0].second);
    EXPECT_EQ(m->RecordCount(), 1);
    // The company and month exist, but no row has this number, so the selection is empty and no
    // error is raised.
    m->Select_Edit(1, 202301, 999999);
    EXPECT_TRUE(m->IsEmpty());
}

// Each list starts with a statement that is good by itself. Empty tables at the end therefore
// prove that work already done was undone, not merely that the bad statement was refused.
TEST_F(SefipTest, AStatementFailingMidListLeavesNothingAndKeepsTheList) {
    std::unique_ptr<TExpSefipMGR> e(TExpSefipMGR::CreateMgr(nullptr, true));
    std::unique_ptr<TExpSefip_ColMGR> c(TExpSefip_ColMGR::CreateMgr(nullptr, true));
    std::unique_ptr<TExpSefip_MovMGR> m(TExpSefip_MovMGR::CreateMgr(nullptr, true));
    // The second row's name does not fit its column.
    const std::string longo(300, 'X');
    e->PrepareScript();
    e->PostScript(1, 202301, 515, 0, 0, 0, 0, 0, "A", "", Currency(1), Currency(0), Currency(1));
    e->PostScript(1, 202301, 515, 0, 0, 0, 0, 0, longo, "", Currency(1), Currency(0), Currency(1));
    c->PrepareScript();
    c->PostScript(1, 1, 202301, 1, 1, "", "", "", "A", "", "", "", "", "", Currency(1), "", "", "", "", "", "", 0);
    c->PostScript(1, 2, 202301, 1, 1, "", "", "", longo, "", "", "", "", "", Currency(1), "", "", "", "", "", "", 0);
    // A movement carries no free text that could be too long, so both posted statements are valid
    // and the failing one is put into the list by hand.
    m->PrepareScript();
    m->PostScript(1, 1, 202301, 1, "01/01/2023");
    m->PostScript(1, 2, 202301, 1, "01/01/2023");
    // The movements' third statement lacks the company.
    const_cast<TStringList*>(m->GetScript())->Add("insert into KRHF_BASE_TCOLCON_ESMOV (BDCOMPMS) values (null);");
    // The commits are wrapped as functions so that the same check runs on all three managers, one
    // after the other.
    for (auto run : {std::function<void()>([&] { e->CommitScript(); }), std::function<void()>([&] { c->CommitScript(); }),
                     std::function<void()>([&] { m->CommitScript(); })}) {
        // Caught by hand instead of with EXPECT_THROW, because the message has to be looked at as
        // well.
        try {
            run();
            ADD_FAILURE() << "no error raised";
        } catch (const EDatabaseError& ex) {
            EXPECT_FALSE(std::string(ex.Message).empty());
        }
    }
    EXPECT_EQ(Conta("KRHF_BASE_TEMP_EXPSEFIP"), 0);
    EXPECT_EQ(Conta("KRHF_BASE_TCOLCON_EXPSEFIP"), 0);
    EXPECT_EQ(Conta("KRHF_BASE_TCOLCON_ESMOV"), 0);
    // After a failure the statements stay collected, the good ones included, so the caller decides
    // whether to commit again or to drop them.
    EXPECT_EQ(e->GetScript()->Count(), 2);
    EXPECT_EQ(c->GetScript()->Count(), 2);
    EXPECT_EQ(m->GetScript()->Count(), 3);
    // Dropped, the list is empty and a commit runs nothing.
    e->RollbackScript();
    // If the dropped statements were still there, this commit would raise the same error again.
    e->CommitScript();
    EXPECT_EQ(e->GetScript()->Count(), 0);
    EXPECT_EQ(Conta("KRHF_BASE_TEMP_EXPSEFIP"), 0);
}

TEST_F(SefipTest, SelectsAsWrittenRunOnTheSchema) {
    // The part shared by the three company selects. Both joins are outer ones, so a record whose
    // BDCHAVEDARF is null still comes back, with the columns of Y and Z null.
    const std::string sel =
        "select X.BDORDEMEEMP,X.BDCOMPEEMP,X.BDCODEMP,X.BDCODFPAS,X.BDNOMEEMP,X.BDMODALIDADEEEMP,X.BDVALORGUIAEEMP,"
        "X.BDBASE8EEMP,X.BDBASE2EEMP,X.BDSIMPLESEEMP,X.BDCODRECEEMP,X.BDINSCTOMEEMP,X.BDCODIMP,X.BDCHAVEDARF,"
        "Y.BDCODPGTO,Y.BDDATAPGTO,Y.BDVLRPGTO,Y.BDCODPLANOONLINE,Y.BDCHAVECONFONLINE,Y.BDCHAVEDARF,Y.BDCHAVEPGTODARF,"
        "Z.BDMULTA,Z.BDJUROS from KRHF_BASE_TEMP_EXPSEFIP X left outer join TDARFGERPGTO Y on (X.BDCHAVEDARF = "
        "Y.BDCHAVEDARF) left outer join TDARFPADRAO Z on (X.BDCHAVEDARF = Z.BDCHAVEDARF and X.BDCODEMP = Z.BDCODEMP) ";
    // Pairs of built and expected text. A 0 leaves its condition out, and for the employees three
    // zeros leave out the whole where. The company select has a first condition in either case,
    // the test for a missing taker or "BDCODEMP is not null", so that the others can follow with
    // "and".
    const std::pair<std::string, std::string> casos[] = {
        {TExpSefipMGR::GetSQLAnalisaRDE(1, 202301),
         sel + "where X.BDCODEMP = 1 and X.BDCOMPEEMP = 202301 order by X.BDINSCTOMEEMP,X.BDORDEMEEMP DESC "},
        {TExpSefipMGR::GetSQLConsulta(0, 0, 0, true), sel + "where (X.BDCODEMP is not null)  order by X.BDCODEMP,X.BDCOMPEEMP DESC "},
        {TExpSefipMGR::GetSQLConsulta(1, 202301, 5, false),
         sel + "where (X.BDINSCTOMEEMP is null or X.BDINSCTOMEEMP = '')  and X.BDCODEMP = 1 and X.BDCOMPEEMP = 202301 and "
               "X.BDORDEMEEMP = 5 order by X.BDCODEMP,X.BDCOMPEEMP DESC "},
        {TExpSefip_ColMGR::GetSQLAnalisaRDT(1, 7, 202301),
         "select * from KRHF_BASE_TCOLCON_EXPSEFIP where BDCODEMP = 1 and BDCODCOL = 7 and BDCOMPECOL = 202301 order "
         "by BDORDEMECOL DESC "},
        {TExpSefip_ColMGR::GetSQLConsulta(0, 0, 0), "select * from KRHF_BASE_TCOLCON_EXPSEFIP"},
        {TExpSefip_ColMGR::GetSQLConsulta(0, 7, 202301),
         "select * from KRHF_BASE_TCOLCON_EXPSEFIP where BDCODCOL = 7 and BDCOMPECOL = 202301"},
        {TExpSefip_MovMGR::GetSQLAnalisaRDT(1, 7, 202301),
         "select * from KRHF_BASE_TCOLCON_ESMOV where BDCODEMP = 1 and BDCODCOL = 7 and BDCOMPMS = 202301 order by "
         "BDORDEMMS DESC "},
    };
    TSQLMGRDoPool q;
    for (const auto& [feito, esperado] : casos) {
        SCOPED_TRACE(esperado);
        EXPECT_EQ(feito, esperado);
        // Equal text proves nothing about the tables, so each select is also run to catch a wrong
        // column or table name.
        EXPECT_NO_THROW(q->CommandText(feito, 0));
    }
    SQLGravado g;
    std::unique_ptr<TExpSefip_ColMGR> c(TExpSefip_ColMGR::CreateMgr(nullptr, false));
    // The edit select fetches only the order number, while Select_RDT below reads the whole row
    // under the same four conditions.
    c->Select_Edit(1, 7, 202301, 3);
    EXPECT_EQ(g.Ultimo(), "select BDORDEMECOL from KRHF_BASE_TCOLCON_EXPSEFIP where BDCODEMP = 1 and BDCODCOL = 7 and "
                          "BDCOMPECOL = 202301 and BDORDEMECOL = 3");
    c->Select_RDT(1, 7, 202301, 3);
    EXPECT_EQ(g.Ultimo(), "select * from KRHF_BASE_TCOLCON_EXPSEFIP where BDCODEMP = 1 and BDCODCOL = 7 and "
                          "BDCOMPECOL = 202301 and BDORDEMECOL = 3");
    std::unique_ptr<TExpSefip_MovMGR> m(TExpSefip_MovMGR::CreateMgr(nullptr, false));
    // The movements follow the same split between the number alone and the whole row.
    m->Select_Edit(1, 7, 202301, 3);
    EXPECT_EQ(g.Ultimo(), "select BDORDEMMS from KRHF_BASE_TCOLCON_ESMOV where BDCODEMP = 1 and BDCODCOL = 7 and "
                          "BDCOMPMS = 202301 and BDORDEMMS = 3");
    m->Select_RDT(1, 7, 202301, 3);
    EXPECT_EQ(g.Ultimo(), "select * from KRHF_BASE_TCOLCON_ESMOV where BDCODEMP = 1 and BDCODCOL = 7 and "
                          "BDCOMPMS = 202301 and BDORDEMMS = 3");
    std::unique_ptr<TExpSefipMGR> e(TExpSefipMGR::CreateMgr(nullptr, true));
    // Preparing to write opens the table with a condition meant to match no row, which gives an
    // empty set with all the columns, ready for new records.
    e->PrepareGravacao();
    EXPECT_EQ(g.Ultimo(), "select * from KRHF_BASE_TEMP_EXPSEFIP where BDCODEMP is null");
    EXPECT_TRUE(e->IsEmpty());
}
