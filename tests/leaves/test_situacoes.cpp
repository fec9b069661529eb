// The employee situations: factories, the record's rules, the checks by key and by period, the
// deletion process's selection, the entry screen's lists, the consultations and the audit-log
// hooks, on the real schema.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "leaves/LeavesTest.h"
#include "leaves/uSitColDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Checks the leave manager TSitColMGR by running it against database rows and comparing both the
// answers and the exact text of the SQL it issues. A test usually writes its rows with Script,
// creates a manager under a local TComponent, calls a query and then reads the row the manager
// stands on. The getters depend on that position, so the order of the calls matters: a later query
// or search replaces the row that earlier checks read. SQLGravado records the statements, and its
// last one is compared word for word, so blanks count too. Rows are inserted with yyyy-mm-dd
// dates, while the manager takes its text dates as mm/dd/yyyy.
class SituacoesTest : public LeavesTest {};

// Five factory functions give eight cases, because two of them take flags. The first flag chooses
// between the registration and the consultation data module; the second one of CreateMgr changes
// the post type from tpTable to tpIntegracao and leaves the dataset name alone. All of them must
// work on the same table, whatever their dataset is called.
TEST_F(SituacoesTest, FiveFactories) {
    TComponent owner;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    struct Caso {
        TSitColMGR* Mgr;
        std::string Modulo, DataSet;
        TTypePost Post;
    } casos[] = {
        {TSitColMGR::CreateMgr(&owner, true, false), cad, "tbSitCol", tpTable},
        {TSitColMGR::CreateMgr(&owner, false, false), cons, "tbSitCol", tpTable},
        {TSitColMGR::CreateMgr(&owner, true, true), cad, "tbSitCol", tpIntegracao},
        {TSitColMGR::CreateMgrFirst0(&owner, true), cad, "tbSitCol", tpFirst0},
        {TSitColMGR::CreateMgrFirst0(&owner, false), cons, "tbSitCol", tpFirst0},
        {TSitColMGR::CreateIntCalcMgr(&owner), cons, "tbSitCol_IntCalc", tpTable},
        {TSitColMGR::CreateMediasMgr(&owner), cons, "tbSitColMedias", tpTable},
        {TSitColMGR::CreateRelMediasMgr(&owner), cons, "tbSitColRelMedias", tpTable},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.DataSet + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), "KRH_EMP_TSITCOL");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        // An assertion rather than an expectation, because the next line dereferences the pointer.
        // A null here ends the whole test, so the remaining cases do not run.
        ASSERT_NE(c.Mgr->GetDataSetTotais(), nullptr);
        EXPECT_EQ(c.Mgr->GetDataSetTotais()->RecordCount(), 0);
    }
}

// One row is written through the setters and read back through a second manager, so the checks see
// what was stored and not what the first manager still holds. The second half needs no stored row
// and tries the flag readings on constants.
TEST_F(SituacoesTest, SetterRulesAndReadingsOfTheRecord) {
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, true, false);
    m->PrepareCommit();
    EXPECT_TRUE(m->IsEmpty());
    m->Append();
    m->SetCODEMP(1);
    m->SetCODCOL(5);
    // The SEFIP start (15/03) differs on purpose from the situation start set below (01/03). The
    // later search for 03/15/2024 can therefore succeed only by the SEFIP date.
    m->SetDATAINISEFIP(EncodeDate(2024, 3, 15));
    m->SetCODSIT(10);
    m->SetDATAINISIT(EncodeDate(2024, 3, 1));
    // Zero is not treated alike by the setters. DIASSIT and DIASACORDOINI keep it as 0, while
    // DIASAFASTAUX, DIASATESTADOAUX and DIASDOCUMENTO store null; the table of columns further
    // down holds the expected outcome of each.
    m->SetDIASSIT(0);
    m->SetDIASAFASTAUX(0);
    m->SetDIASATESTADOAUX(0);
    m->SetDIASDOCUMENTO(0);
    // An empty TDateTime is the zero date, and these setters must store it as null, not as a real
    // day. DATAINIATESTADOAUX gets a true date as the counterexample.
    m->SetDATAINIAFASTAUX(TDateTime());
    m->SetDATAFIMAFASTAUX(TDateTime());
    m->SetDATAINIATESTADOAUX(EncodeDate(2024, 3, 1));
    m->SetDATAFIMATESTADOAUX(TDateTime());
    m->SetDIASACORDOINI(0);
    m->SetCOVID19_Bool(true);
    m->SetBENEFDEFERIDO("True");
    m->Post();
    m->Commit();

    auto* c = TSitColMGR::CreateMgr(&owner, false, false);
    // Besides proving that the row exists, this call leaves the manager on it, and the reads below
    // depend on that. Without the assertion they would run on an empty selection.
    ASSERT_TRUE(c->ExisteSituacao(1, 5, "03/15/2024"));
    struct Coluna {
        const char* Nome;
        bool Nula;
    };
    // BDDATAFIMSIT was not set at all, so its null comes from the missing value and not from a
    // setter's rule. The other columns marked true were given a zero or an empty date.
    for (const Coluna& k : {Coluna{"BDDIASSIT", false}, {"BDDIASAFASTAUX", true}, {"BDDIASATESTADOAUX", true},
                            {"BDDIASDOCUMENTO", true}, {"BDDATAINIAFASTAUX", true}, {"BDDATAFIMAFASTAUX", true},
                            {"BDDATAINIATESTADOAUX", false}, {"BDDATAFIMATESTADOAUX", true},
                            {"BDDIASACORDOINI", false}, {"BDDATAFIMSIT", true}}) {
        SCOPED_TRACE(k.Nome);
        EXPECT_EQ(c->FN(k.Nome).IsNull(), k.Nula);
    }
    EXPECT_EQ(c->GetDIASSIT(), 0);
    EXPECT_TRUE(c->DataFimSitIsNull());
    EXPECT_TRUE(c->GetDATAFIMSIT_IsEmpty());
    EXPECT_EQ(c->GetDATAFIMSIT(), TDateTime()) << "an open end reads as the zero date";
    EXPECT_TRUE(c->GetCOVID19_Bool());
    EXPECT_FALSE(c->GetBENEFDEFERIDO_Bool()) << "only the exact text TRUE";
    EXPECT_FALSE(c->GetINSSINTSIT()) << "a selection without the rule's column";

    // The readings of the flags, on rows of a select that carries the INSS-in-full column.
    struct Texto {
        std::string Valor;
        bool Covid, Inss;
    };
    // The two flags read the same text differently. COVID19 holds only for the exact text TRUE,
    // while INSSINTSIT ignores case and surrounding blanks: "True" and " true " are false for the
    // first and true for the second. Empty text and FALSE are false for both.
    for (const Texto& t : {Texto{"TRUE", true, true}, {"True", false, true}, {"", false, false},
                           {" true ", false, true}, {"FALSE", false, false}}) {
        SCOPED_TRACE("[" + t.Valor + "]");
        // rdb$database has exactly one row, so the select yields a single record made of constants
        // and any text can be tried without storing it. The new command replaces the row read
        // above.
        c->CommandText("select cast(" + QuotedStr(t.Valor) + " as varchar(10)) BDCOVID19, cast(" + QuotedStr(t.Valor) +
                           " as varchar(10)) BDINSSINTSIT, cast(null as date) BDDATAFIMSIT from rdb$database",
                       0);
        EXPECT_EQ(c->GetCOVID19_Bool(), t.Covid);
        EXPECT_EQ(c->GetINSSINTSIT(), t.Inss);
    }
}

// With two dates the question is whether a situation touches the period; with one date, whether it
// covers that day. In the rows, the first date is the SEFIP start and the one after the type is
// the situation start; an empty last date leaves the situation open.
TEST_F(SituacoesTest, OverlapWithADateOrAPeriod) {
    // Employee 5: 05/03 to 10/03 and an open one from 15/03 (SEFIP starts); 28/02 ended; one from 01/04.
    Script({Situacao(1, 5, "2024-03-05", 10, "2024-03-05", "2024-03-10"),
            Situacao(1, 6, "2024-02-01", 10, "2024-02-01", "2024-02-28"),
            Situacao(1, 7, "2024-03-15", 10, "2024-03-15", ""),
            Situacao(1, 8, "2024-04-01", 10, "2024-03-28", ""),
            Situacao(1, 9, "2024-02-20", 10, "2024-02-20", "2024-03-01")});
    // An empty Ini or Fim means that the bound is not given. One date alone works the same from
    // either side, and with both empty only company and employee are compared, so employee 6 is
    // found through his February situation while employee 4, who has no rows, is not.
    struct Caso {
        int Col;
        std::string Ini, Fim;
        bool Existe;
    } casos[] = {
        {5, "03/01/2024", "03/31/2024", true},    // wholly inside the period
        {6, "03/01/2024", "03/31/2024", false},   // ended before it
        {7, "03/01/2024", "03/31/2024", true},    // open, begun inside it
        {8, "03/01/2024", "03/31/2024", false},   // SEFIP start after it (the situation start does not count)
        {9, "03/01/2024", "03/31/2024", true},    // ends on the first day
        {5, "03/07/2024", "", true},              // a single date inside
        {5, "", "03/07/2024", true},              // the same date given as the end
        {5, "03/11/2024", "", false},
        {5, "", "03/11/2024", false},
        {7, "12/31/2030", "", true},              // open
        {6, "", "", true},                        // any situation
        {4, "", "", false},
    };
    TComponent owner;
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.Col) + " " + c.Ini + " " + c.Fim);
        EXPECT_EQ(TSitColMGR::ExisteSituacaoData(&owner, 1, c.Col, c.Ini, c.Fim), c.Existe);
    }
    // All the cases ran under the same owner, so one manager left behind by any of the calls would
    // show in this count.
    EXPECT_EQ(owner.ComponentCount(), 0) << "the temporary manager is freed";

    // Created only now, so that the statements of the loop above are not recorded.
    SQLGravado sql;
    TSitColMGR::ExisteSituacaoData(&owner, 1, 5, "03/01/2024", "03/31/2024");
    // Three alternatives make up the overlap: the situation covers the first day, covers the last
    // day, or ends strictly between them. Employee 5 (05/03 to 10/03) needs the third, since he
    // had not begun on 01/03 and had ended before 31/03. Employee 7, open from 15/03, matches by
    // the second, and employee 9, who ends on 01/03, by the first because its comparison includes
    // the day itself.
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5 and ((BDDATAINISEFIP <= '03/01/2024' "
              "and (BDDATAFIMSIT >= '03/01/2024' or BDDATAFIMSIT is null )) or (BDDATAINISEFIP <= '03/31/2024' and "
              "(BDDATAFIMSIT >= '03/31/2024' or BDDATAFIMSIT is null )) or (BDDATAFIMSIT > '03/01/2024' and "
              "BDDATAFIMSIT < '03/31/2024'))");
    TSitColMGR::ExisteSituacaoData(&owner, 1, 5, "", "03/07/2024");
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5 and BDDATAINISEFIP <= '03/07/2024' and "
              "(BDDATAFIMSIT >= '03/07/2024' or BDDATAFIMSIT is null )");
    TSitColMGR::ExisteSituacaoData(&owner, 1, 5, "", "");
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5");

    // A date that is no date is refused before anything runs, and the manager is freed.
    EXPECT_THROW(TSitColMGR::ExisteSituacaoData(&owner, 1, 5, "03/01/2024') or (1=1", ""), EConvertError);
    // Statements were recorded earlier in this test, so the empty list depends on the recorder
    // having dropped them once they were read. What it shows is that the refused call issued
    // nothing.
    EXPECT_TRUE(sql.Textos().empty());
    EXPECT_EQ(owner.ComponentCount(), 0);
    // A failing query frees it as well.
    EXPECT_THROW(TSitColMGR::ExisteSituacaoData(&owner, 1, 5, "02/30/2024", ""), EConvertError);
    // 02/30/2024 has the right shape but names no calendar day, so it also ends in EConvertError.
    // The owner must again be left without components.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

// Employee 5 has one ended and one open situation, and employee 6 and company 2 share the date
// 15/03, so a condition that dropped the company, the employee or the date would reach the wrong
// rows. One manager serves every call, each query replacing the rows of the one before.
TEST_F(SituacoesTest, RowsByKeyAndTheirEdits) {
    Script({Situacao(1, 5, "2024-01-10", 10, "2024-01-10", "2024-01-31"),
            Situacao(1, 5, "2024-03-15", 10, "2024-03-15", "", ", BDCODEVTINICIO, BDCODEVTFIM", ", 9, 9"),
            Situacao(1, 6, "2024-03-15", 10, "2024-03-15", "2024-03-31", ", BDCODEVTINICIO, BDCODEVTFIM", ", 9, 8"),
            Situacao(2, 5, "2024-03-15", 10, "2024-03-15", "2024-03-31")});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, true, false);
    SQLGravado sql;

    EXPECT_TRUE(m->ExisteSituacao(1, 5, "03/15/2024"));
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5 and BDDATAINISEFIP = '03/15/2024'");
    // The key is matched exactly and not by overlap: the situation begun on 15/03 is open and
    // covers the 16th, yet no row starts on that day.
    EXPECT_FALSE(m->ExisteSituacao(1, 5, "03/16/2024"));

    EXPECT_TRUE(m->NaoTemDataFimSituacao(1, 5)) << "one open situation is enough";
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5 and BDDATAFIMSIT is null");
    EXPECT_FALSE(m->NaoTemDataFimSituacao(1, 6));

    EXPECT_TRUE(m->IsMesFimContrato(1, 5, "01/31/2024"));
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5 and       BDDATAFIMSIT = '01/31/2024'");
    // The date is compared with the exact end of the situation, not with its month: 30/01 finds
    // nothing although the situation ends on 31/01.
    EXPECT_FALSE(m->IsMesFimContrato(1, 5, "01/30/2024"));

    // Clears the event links of employee 5's March row, the one holding 9 in both columns. His
    // January row has no events and is not matched.
    m->AtualizadaEvtSituacao(1, 5, 9);
    EXPECT_EQ(sql.Ultimo(),
              "update KRH_EMP_TSITCOL set BDCODEVTINICIO = null, BDCODEVTFIM = null where BDCODEMP = 1 and BDCODCOL = 5 "
              "and BDCODEVTINICIO = 9 and BDCODEVTFIM = 9");
    m->AtualizadaEvtSituacao(1, 6, 9);
    m->CommandText("select count(*) N from KRH_EMP_TSITCOL where BDCODEVTINICIO is not null", 0);
    // The one left is employee 6, whose events are 9 and 8: the update demands the same number in
    // both columns, so his row keeps its two links.
    EXPECT_EQ(m->FN("N").AsInteger(), 1) << "only the rows whose start and end events are both the one removed";

    m->DeleteSituacao(1, 5, "01/10/2024");
    EXPECT_EQ(sql.Ultimo(),
              "delete from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5 and BDDATAINISEFIP = '01/10/2024'");
    EXPECT_FALSE(m->ExisteSituacao(1, 5, "01/10/2024"));
    EXPECT_THROW(m->DeleteSituacao(1, 5, "x' or '1'='1"), EConvertError);
    // The refused deletion must have left the employee's other row in place.
    EXPECT_TRUE(m->ExisteSituacao(1, 5, "03/15/2024"));

    // The rows of one employee among those open.
    m->CommandText("select * from KRH_EMP_TSITCOL order by BDCODEMP, BDCODCOL, BDDATAINISEFIP", 0);
    // SearchCol looks through the rows already selected and moves to the match, so the getter
    // after it reads employee 6. It runs after the full select because the previous query held the
    // rows of a single key.
    ASSERT_TRUE(m->SearchCol(1, 6));
    EXPECT_EQ(m->GetCODCOL(), 6);
    EXPECT_FALSE(m->SearchCol(3, 1));
}

// The filters arrive as finished conditions, and the manager only has to place "where" and "and"
// around those that are given. Each combination is checked by its text and by its row count, so a
// condition that is lost shows up twice.
TEST_F(SituacoesTest, DeletionProcessKeepsTheEmployeeFilterAlone) {
    Script({Situacao(1, 5, "2024-03-15", 10, "2024-03-15", ""), Situacao(1, 6, "2024-03-15", 10, "2024-03-15", ""),
            Situacao(2, 5, "2024-03-15", 10, "2024-03-15", "")});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;
    // The counts follow from three rows: employees 5 and 6 of company 1 and employee 5 of company
    // 2. The employee filter alone therefore finds 2, and adding the company narrows it to 1. The
    // leading blank in the expected SQL is part of the comparison.
    struct Caso {
        std::string Emp, Col, SQL;
        int Linhas;
    } casos[] = {
        {"", "", " select * from KRH_EMP_TSITCOL", 3},
        {"BDCODEMP = 1", "", " select * from KRH_EMP_TSITCOL where BDCODEMP = 1", 2},
        {"BDCODEMP = 1", "BDCODCOL = 5", " select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 5", 1},
        // An employee filter without a company filter restricts the rows too (a deletion process
        // must not see every company's leaves).
        {"", "BDCODCOL = 5", " select * from KRH_EMP_TSITCOL where BDCODCOL = 5", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Emp + " / " + c.Col);
        m->SelectProcessoExcluirSituacao(c.Emp, c.Col);
        EXPECT_EQ(sql.Ultimo(), c.SQL);
        EXPECT_EQ(m->RecordCount(), c.Linhas);
    }
}

// The March row of employee 5 carries start event 9, which is his, and end event 10, which is
// filed under employee 6. That pair shows whether the receipt joins compare company and employee
// as well as the event code.
TEST_F(SituacoesTest, EntryScreenListsAndFullRows) {
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP, BDINTERROMPEFERIASSIT) values "
            "(10, 'Auxílio doença', 1, 'FALSE', 'TRUE')",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP) values (20, 'Suspensão', 11, "
            "'TRUE')",
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDRECIBO) values (9, 1, 5, "
            "'1.2.0000000000000000009')",
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDRECIBO) values (10, 1, 6, 'outro')",
            Situacao(1, 5, "2024-01-10", 10, "2024-01-10", "2024-01-31"),
            Situacao(1, 5, "2024-03-15", 10, "2024-03-01", "", ", BDCODEVTINICIO, BDCODEVTFIM, BDDATAESTAB, BDCODDOE",
                     ", 9, 10, '2024-09-30', 345"),
            Situacao(1, 5, "2024-04-20", 20, "2024-04-20", "2024-05-10"),
            Situacao(1, 6, "2024-03-15", 10, "2024-03-15", "")});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;

    m->Select_LancaSituacao(1, 5);
    EXPECT_EQ(sql.Ultimo(),
              "select ST.BDCODSIT, ST.BDCODEMP, ST.BDCODCOL, ST.BDDATAINISEFIP, ST.BDDATAINISIT, ST.BDDATAFIMSIT, "
              "ST.BDDIASSIT, ST.BDNBENEFICIOSIT, ST.BDDATAPERICIASIT, ST.BDDATAPARTOSIT, ST.BDCODEVTINICIO, "
              "ST.BDCODEVTFIM, PST.BDDESCSIT, ARQINI.BDRECIBO BDRECIBOESOCIALINICIO, ARQFIM.BDRECIBO BDRECIBOESOCIALFIM "
              "from KRH_EMP_TSITCOL ST left outer join KRH_BASE_TPREPSIT PST on  PST.BDCODSIT = ST.BDCODSIT left outer "
              "join KRH_ESOCIAL_TARQUIVO ARQINI on ARQINI.BDCODEMP = ST.BDCODEMP and ARQINI.BDCODCOL = ST.BDCODCOL and "
              "ARQINI.BDCODIGO = ST.BDCODEVTINICIO left outer join KRH_ESOCIAL_TARQUIVO ARQFIM on ARQFIM.BDCODEMP = "
              "ST.BDCODEMP and ARQFIM.BDCODCOL = ST.BDCODCOL and ARQFIM.BDCODIGO = ST.BDCODEVTFIM where ST.BDCODEMP = 1 "
              "and ST.BDCODCOL = 5 order by ST.BDDATAINISEFIP DESC ");
    // The outer joins keep the January and April rows, which have no events; inner joins on the
    // receipts would lose them.
    ASSERT_EQ(m->RecordCount(), 3);
    EXPECT_EQ(m->GetDATAINISEFIP(), EncodeDate(2024, 4, 20)) << "newest first";
    m->Next();
    EXPECT_EQ(m->FN("BDDESCSIT").AsString(), "Auxílio doença");
    EXPECT_EQ(m->FN("BDRECIBOESOCIALINICIO").AsString(), "1.2.0000000000000000009");
    EXPECT_TRUE(m->FN("BDRECIBOESOCIALFIM").IsNull()) << "event 10 belongs to another employee";

    // The two full-row queries share this head and the joins below. Only the competence between
    // them, the third argument of the procedure, and the date condition at the end change.
    // BDDATAESTAB is taken from the procedure's result S2 and not from the table.
    const std::string cabeca =
        "select SIT.BDCODSIT,SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDDATAINISEFIP,SIT.BDDATAINISIT,SIT.BDDATAFIMSIT,"
        "SIT.BDDIASSIT,SIT.BDNBENEFICIOSIT,SIT.BDDATAPERICIASIT,SIT.BDDATAPARTOSIT,SIT.BDCODDOE,SIT.BDTIPOACID,"
        "SIT.BDCODMED,SIT.BDCODSINTRAB,SIT.BDOBSERVACAO,S2.BDDATAESTAB, SIT.BDINFONUSREMUN, SIT.bdDIASATESTADO, "
        "ARQINI.BDRECIBO BDRECIBOESOCIALINICIO, ARQFIM.BDRECIBO BDRECIBOESOCIALFIM, SIT.BDCODEVTINICIO, "
        "SIT.BDCODEVTFIM, SIT.BDCOVID19, SIT.BDCODSITAUX, SIT.BDDATAINIATESTADOAUX, SIT.BDDATAFIMATESTADOAUX, "
        "SIT.BDDATAINIAFASTAUX, SIT.BDDATAFIMAFASTAUX, SIT.BDDIASDOCUMENTO, SIT.BDDIASATESTADOAUX, "
        "SIT.BDDIASAFASTAUX, SIT.BDBENEFDEFERIDO from KRH_EMP_TSITCOL SIT join KRH_SP_CONSULTA_SITUACAO('SIT.BDCODEMP "
        "= 1', 'SIT.BDCODCOL = 5', ";
    // S2 is matched on company, employee, type and SEFIP start, so each situation meets its own
    // line of the procedure and not another one of the same employee. This join is an inner one: a
    // situation the procedure does not return for the competence disappears from the list.
    const std::string juncoes =
        ") S2 on S2.BDCODEMP = SIT.BDCODEMP and S2.BDCODCOL = SIT.BDCODCOL and S2.BDCODSIT = SIT.BDCODSIT and "
        "S2.BDDATAINISEFIP = SIT.BDDATAINISEFIP left outer join KRH_ESOCIAL_TARQUIVO ARQINI on ARQINI.BDCODEMP = "
        "SIT.BDCODEMP and ARQINI.BDCODCOL = SIT.BDCODCOL and ARQINI.BDCODIGO = SIT.BDCODEVTINICIO left outer join "
        "KRH_ESOCIAL_TARQUIVO ARQFIM on ARQFIM.BDCODEMP = SIT.BDCODEMP and ARQFIM.BDCODCOL = SIT.BDCODCOL and "
        "ARQFIM.BDCODIGO = SIT.BDCODEVTFIM where SIT.BDCODEMP = 1 and SIT.BDCODCOL = 5";

    m->Select_Situacao_Data(1, 5, "03/15/2024");
    EXPECT_EQ(sql.Ultimo(), cabeca + "202403" + juncoes + " and SIT.BDDATAINISEFIP = '03/15/2024'")
        << "the competence comes from characters 7-10 and 1-2 of the date";
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDDATAESTAB").AsDateTime(), EncodeDate(2024, 9, 30));
    EXPECT_EQ(m->GetCODDOE(), 345);
    // The competence follows the date asked for, which is why the ended January situation is still
    // found: in March the procedure would not be asked about its month.
    m->Select_Situacao_Data(1, 5, "01/10/2024");
    EXPECT_EQ(m->RecordCount(), 1);

    // The period is compared crosswise: the start must not be after the last day, and the end must
    // be open or not before the first day. Here the situation start counts, not the SEFIP one. For
    // March, the January row fails because it ended on 31/01 and the April row because it starts
    // on 20/04, which leaves one.
    m->Seletc_Calculo2(1, 5, "03/01/2024", "03/31/2024");
    EXPECT_EQ(sql.Ultimo(), cabeca + "202403" + juncoes +
                                " and SIT.BDDATAINISIT <= '03/31/2024' and (SIT.BDDATAFIMSIT is null or (SIT.BDDATAFIMSIT "
                                ">= '03/01/2024'))");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetDATAINISEFIP(), EncodeDate(2024, 3, 15));
    m->Seletc_Calculo2(1, 5, "04/01/2024", "04/30/2024");
    EXPECT_EQ(m->RecordCount(), 2) << "the open March situation and the April one";

    // The sex of the employee with the group of a type, at the host's competence.
    Script({"insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDSEXOCOL, BDNOMCOL) values (1, 5, 202001, "
            "1, 'Maria')"});
    // WP_REFERENCIA is global, so its value is kept and put back right after the query; otherwise
    // the month would leak into whatever runs next. The statement itself carries no competence.
    const int refAntes = WP_REFERENCIA;
    WP_REFERENCIA = 202403;
    m->Select_SitMaternidade(1, 5, 10);
    WP_REFERENCIA = refAntes;
    EXPECT_EQ(sql.Ultimo(),
              "select col.bdsexocol, sit.bdgruposit, sit.BDINTERROMPEFERIASSIT from VW_KRH_EMP_TCOLCON_CAD col, "
              "KRH_BASE_TPREPSIT sit  where col.bdcodemp = 1 and col.bdcodcol = 5 and sit.bdcodsit = 10");
    // Employee and type are not joined to each other. The result is a single row only because each
    // side is narrowed by its own key.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("bdsexocol").AsInteger(), 1);
    EXPECT_EQ(m->GetGrupoSit(), gpsDoenca);
    EXPECT_EQ(m->FN("BDINTERROMPEFERIASSIT").AsString(), "TRUE");
}

// The rows differ in one respect each: employee 6 has a type marked as suspension, employee 7
// ended in February, employee 8 was transferred during March, and one row belongs to company 2.
// The row counts tell which of them a consultation lets through.
TEST_F(SituacoesTest, ConsultationsOfACompetence) {
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP) values (10, 'Doença', 1, "
            "'FALSE')",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP) values (20, 'Suspensão', 11, "
            "'TRUE')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202001, 'Ana')",
            Situacao(1, 5, "2024-03-15", 10, "2024-03-01", "", ", BDDATAESTAB", ", '2024-12-31'"),
            Situacao(1, 6, "2024-03-20", 20, "2024-03-20", "2024-04-30"),
            Situacao(1, 7, "2024-02-01", 10, "2024-02-01", "2024-02-29"),
            Situacao(2, 5, "2024-03-01", 10, "2024-03-01", ""),
            // Employee 8 went to company 2 on 10/03.
            Situacao(1, 8, "2024-03-01", 10, "2024-03-01", ""),
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values "
            "(1, 8, 2, 80, '2024-03-10')"});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;

    m->getConsultaSituacoes("BDCODEMP = 1", "", 202403, true);
    // The filter travels as a quoted text with the SIT. prefix added to its column, an empty
    // filter becomes null, and the last flag becomes 1 or 0.
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_SP_CONSULTA_SITUACAO('SIT.BDCODEMP = 1', null, 202403, 1)");
    EXPECT_EQ(m->RecordCount(), 3) << "in force in March: 5, 6 and 8";
    ASSERT_TRUE(m->SearchCol(1, 5));
    EXPECT_EQ(m->FN("BDDATAESTAB").AsDateTime(), EncodeDate(2024, 12, 31)) << "the stored stability end";
    m->getConsultaSituacoes("BDCODEMP = 1", "BDCODCOL in (5, 8)", 202403, false);
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_SP_CONSULTA_SITUACAO('SIT.BDCODEMP = 1', 'SIT.BDCODCOL in (5, 8)', 202403, 0)");
    // With the flag at 0, employee 8 drops out because of his transfer on 10/03, though the filter
    // names him. Employee 5 remains.
    EXPECT_EQ(m->RecordCount(), 1) << "the employee transferred away is left out";
    m->getConsultaSituacoes("", "", 202402, true);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_SP_CONSULTA_SITUACAO(null, null, 202402, 1)");
    ASSERT_EQ(m->RecordCount(), 1) << "of every company, only employee 7 was away in February";
    EXPECT_EQ(m->GetCODCOL(), 7);

    // This consultation passes no transfer flag to the procedure. The join on BDSUSPMP = 'TRUE'
    // keeps type 20 alone, hence employee 6.
    m->getConsultaSuspensao("BDCODEMP = 1", "", 202403);
    EXPECT_EQ(sql.Ultimo(),
              "select SIT.* from KRH_SP_CONSULTA_SITUACAO('SIT.BDCODEMP = 1', null, 202403) SIT join KRH_BASE_TPREPSIT "
              "PREP on PREP.BDCODSIT = SIT.BDCODSIT and PREP.BDSUSPMP = 'TRUE' ");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetCODCOL(), 6);

    EXPECT_TRUE(m->GetImpressaoSituacao("BDCODEMP = 1", "BDCODCOL = 5", 202403));
    // The competence is turned into the last day of its month, 202403 into 03/31/2024, and the
    // filters go without the SIT. prefix used by the other procedure.
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_SP_TSITCOL( 'BDCODEMP = 1', 'BDCODCOL = 5', '03/31/2024') ");
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Ana");
    EXPECT_EQ(m->FN("BDDESCSIT").AsString(), "Doença");
    // The return value tells whether there is anything to print: employee 7's situation ended on
    // 29/02, before the March date.
    EXPECT_FALSE(m->GetImpressaoSituacao("BDCODEMP = 1", "BDCODCOL = 7", 202403));

    // A filter that is not one of the system's conditions is refused by the procedure.
    EXPECT_THROW(m->getConsultaSituacoes("BDCODEMP = 1) union select * from TEMPRESAS where (1 = 1", "", 202403, true),
                 Exception);
    EXPECT_THROW(m->getConsultaSituacoes("BDCODEMP = 1 or RDB$GET_CONTEXT('SYSTEM', 'DB_NAME') = ''", "", 202403, true),
                 Exception);
}

TEST_F(SituacoesTest, HooksOfTheLogAndOfTheInconsistencies) {
    Script({Situacao(1, 5, "2024-03-15", 10, "2024-03-01", "")});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, true, false);
    // Called for its side effect: it places the manager on the row whose company and employee the
    // category texts are built from, and which is edited below.
    m->ExisteSituacao(1, 5, "03/15/2024");
    EXPECT_EQ(m->GetArrayCategoryIncParrent(), (std::vector<std::string>{"Empresa: 1", "Colaborador: 5"}));

    // Plain components take the place of the screen's controls. The third field is passed with no
    // control at all, to cover that case.
    TComponent edAuxiliar, edInicio;
    m->Edit();
    m->SetDATAINIAFASTAUX(TDateTime());   // cleared on the screen
    // The lines must be collected while the edit is pending, because Cancel then discards the
    // cleared date.
    const std::vector<std::string> linhas = m->GetFieldValuesLog({{"BDDATAINIAFASTAUX", "Início afastamento", &edAuxiliar},
                                                                   {"BDDATAINISIT", "Início", &edInicio},
                                                                   {"BDDATAFIMSIT", "Fim", nullptr}});
    m->Cancel();
    // Each line is the label, a colon and the value, with dates as day/month/year. An empty date
    // with a control reads as the blank date mask, while the null end date without a control
    // leaves nothing after the colon.
    EXPECT_EQ(linhas, (std::vector<std::string>{"Início afastamento:   /  /    ", "Início: 01/03/2024", "Fim: "}));
}
