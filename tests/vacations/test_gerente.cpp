// The vacation manager: its factories, the statements of its queries (compared as written and run
// on the schema) and what they return on a small set of vacations; the deletion of a calculation
// with what hangs on its key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "vacations/FeriasTest.h"
#include "framework/uPublicas.h"
#include "vacations/uFeriasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Counts through its own pooled query, so the rows loaded in the manager under test play no part.
// The text is placed straight after "from", so a bare table name is enough. A count without
// grouping returns one row even on an empty table, which is why N is read without checking for an
// end of data.
int Conta(const std::string& sql) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from " + sql, 0);
    return q->FN("N").AsInteger();
}

// Employee 1/1: period 2022 with two vacations (10 days then 20), period 2023 with one (paid,
// transferred-in employee); employee 1/2: a vacation without payment date.
std::vector<std::string> Ferias() {
    // Fields left unassigned keep what LinhaFerias gives them: c and d set no Cod, and d alone
    // sets no Pag, which is the missing payment date that the payment query filters on. Dates are
    // written mm/dd/yyyy, as the statements expect them.
    LinhaFerias a, b, c, d;
    a.Ini = "03/01/2022"; a.Fim = "02/28/2023"; a.Cod = 1; a.GozoIni = "03/06/2023"; a.GozoFim = "03/15/2023";
    a.Pag = "03/04/2023"; a.Gozo = "10"; a.SaldoIni = "30"; a.SaldoFim = "20";
    // Extra and ExtraVal are two parallel lists, each opening with a comma because they continue a
    // list already begun. A column added to one needs its value at the same position in the other.
    a.Extra = ", BDREFINIFE, BDREFFIMFE, BDLIQUIDO"; a.ExtraVal = ", 202303, 202303, 1000";
    // The copy keeps employee, acquisition period and the Extra column list, so only the second
    // vacation's own values are replaced. The balances chain: the first vacation goes from 30 to
    // 20, this one starts at 20 and its 20 days bring it to 0.
    b = a; b.Cod = 2; b.GozoIni = "07/03/2023"; b.GozoFim = "07/22/2023"; b.Pag = "07/01/2023"; b.Gozo = "20";
    b.SaldoIni = "20"; b.SaldoFim = "0"; b.ExtraVal = ", 202307, 202307, 2000";
    c.Ini = "03/01/2023"; c.Fim = "02/29/2024"; c.GozoIni = "03/25/2024"; c.GozoFim = "04/08/2024";
    c.Pag = "03/23/2024"; c.Gozo = "15"; c.SaldoFim = "15";
    // This enjoyment crosses a month end, 7 days in March and 8 in April, hence the different
    // first and last months 202403 and 202404. The two net amounts differ on purpose of the data:
    // 1500 in BDLIQUIDO and 1800 in BDLIQUIDOA13 show which column a query prefers.
    c.Extra = ", BDREFINIFE, BDREFFIMFE, BDLIQUIDO, BDLIQUIDOA13"; c.ExtraVal = ", 202403, 202404, 1500, 1800";
    d.Col = 2; d.Ini = "01/10/2023"; d.Fim = "01/09/2024"; d.GozoIni = "03/11/2024"; d.GozoFim = "03/20/2024";
    d.Gozo = "10"; d.SaldoFim = "20"; d.Extra = ", BDREFINIFE, BDREFFIMFE"; d.ExtraVal = ", 202403, 202403";
    return {a.Sql(), b.Sql(), c.Sql(), d.Sql()};
}

}  // namespace

// Each test loads the four vacations of Ferias() with Script, creates a manager under a local
// owner and calls it. SQLGravado then supplies the statement text that the call produced, while
// the manager itself supplies the rows. Row counts in the tests are therefore tied to those four
// rows: a vacation added to Ferias() changes many expected numbers.
class GerenteFeriasTest : public FeriasTest {};

// All factories return the same class on the same table and differ in three settings: data module,
// data set and posting type. The flag of CreateMgr and CreateMgrFirst0 picks the module, true for
// the registration one and false for the consultation one; the factories without a flag use the
// consultation module.
TEST_F(GerenteFeriasTest, Factories) {
    TComponent owner;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    struct Caso {
        // Created with owner as the component owner; the test deletes none of them itself.
        TFeriasMGR* Mgr;
        std::string Modulo, DataSet;
        TTypePost Post;
    } casos[] = {
        {TFeriasMGR::CreateMgr(&owner, true), cad, "tbFerias", tpTable},
        {TFeriasMGR::CreateMgr(&owner, false), cons, "tbFerias", tpTable},
        {TFeriasMGR::CreateMgrFirst0(&owner, true), cad, "tbFerias", tpFirst0},
        {TFeriasMGR::CreateMgrFirst0(&owner, false), cons, "tbFerias", tpFirst0},
        {TFeriasMGR::CreatePerAquiMgr(&owner), cons, "tbFerias_PerAqui", tpFirst0},
        {TFeriasMGR::CreateCompMgr(&owner), cons, "tbFerias_Comp", tpTable},
        {TFeriasMGR::CreateIntCalcMgr(&owner), cons, "tbFerias_IntCalc", tpTable},
        {TFeriasMGR::CreateMediasMgr(&owner), cons, "tbFeriasMedias", tpTable},
        {TFeriasMGR::CreateRelMediasMgr(&owner), cons, "tbFeriasRelMedias", tpTable},
    };
    for (const Caso& c : casos) {
        // Data set and module together still repeat between CreateMgr and CreateMgrFirst0, so a
        // failure in the posting type has to be told apart by the expected value printed with it.
        SCOPED_TRACE(c.DataSet + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), "KRH_EMP_TFERIAS");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
}

// Two checks per case: the statement must match character for character, double and trailing
// blanks included, and it must also run on the schema and return the expected number of rows.
// Rewording a query in the manager, even without changing its result, means changing the text
// here.
TEST_F(GerenteFeriasTest, StatementsAsWrittenAndRun) {
    // Loaded before the cases because the manager calls run their statements at once and the row
    // counts depend on this data.
    Script(Ferias());
    TComponent owner;
    TFeriasMGR* f = TFeriasMGR::CreateMgr(&owner, false);
    // The aggregate columns shared by the four acquisition period statements, in the order in
    // which the manager writes them. What follows differs between the plain and the termination
    // queries, so the tail is spelled out in each case.
    const std::string maxs =
        "max(BDINIPERGOZOFE) BDINIPERGOZOFE, max(BDFIMPERAQUISFE) BDFIMPERAQUISFE, max(BDFIMPERGOZOFE) BDFIMPERGOZOFE, "
        "max(BDDATAPAGFE) BDDATAPAGFE, max(BDQTDGOZOFE) BDQTDGOZOFE, max(BDQTDABONOFE) BDQTDABONOFE, max(BDSALDOINIFE) "
        "BDSALDOINIFE, max(BDSALDOFIMFE) BDSALDOFIMFE, max(BDBASEIRFE) BDBASEIRFE, max(BDALIQIRFE) BDALIQIRFE, "
        "max(BDVALORIRFE) BDVALORIRFE, max(BDBASEINSSFE) BDBASEINSSFE, max(BDALIQINSSFE) BDALIQINSSFE, "
        "max(BDVALORINSSFE) BDVALORINSSFE, max(BDDEPFE) BDDEPFE, max(BDSALBASEFE) BDSALBASEFE, max(BDSALBASEHEFE) "
        "BDSALBASEHEFE, max(BDDATABAIXAFE) BDDATABAIXAFE, max(BDCOLETIVASFE) BDCOLETIVASFE, max(BDREFPAGABOFE) "
        "BDREFPAGABOFE, max(BDFALTASFE) BDFALTASFE, max(BDFERIADOSFE) BDFERIADOSFE, ";
    // The cases also fix how filters reach the procedures. The termination query receives
    // 'BDCODEMP = 1' and passes on 'FE.BDCODEMP = 1', and an empty employee filter becomes the
    // literal null. Its last argument chooses the grouping: 0 groups by period and returns 2 rows
    // for employee 1/1, taking the highest BDCODFE, while 1 also groups by BDCODFE.
    struct Caso {
        std::string Nome;
        // The call is kept as a lambda so that it runs inside the loop, after the recorder of its
        // own case exists. It captures f by reference, and every case reuses that one manager.
        std::function<void()> Chama;
        std::string Sql;
        // Expected rows, or -1 to leave the count unchecked, as for Select_Consulta, whose
        // statement carries the value of GetRefMicro(). Example: Select_FerPeriodo for March 2023
        // keeps enjoyments that start by 03/31 and end from 03/01 on, so only 03/06 to 03/15
        // remains, 1 row. For SelectTodosOsPeridos the 1 is the row that holds the count, not the
        // count itself.
        int Linhas;
    } casos[] = {
        {"Select_PeriodoAqu", [&] { f->Select_PeriodoAqu("BDCODEMP = 1", "BDCODCOL = 1", 202403, ""); },
         "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, " + maxs +
             "max(BDVALSALMINVIGENTE) BDVALSALMINVIGENTE, max(BDMIGRACAO) BDMIGRACAO, max(BDPAGO) BDPAGO, "
             "max(BDQTDGOZORECIBOFE) BDQTDGOZORECIBOFE, max(BDISTRANSFERENCIA) BDISTRANSFERENCIA from "
             "KRH_SP_FERIAS_PER_AQUIS('BDCODEMP = 1', 'BDCODCOL = 1', 202403) group by BDCODEMP, BDCODCOL, "
             "BDINIPERAQUISFE, BDCODFE order by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE ",
         3},
        {"Select_PeriodoAqu with a preview date",
         [&] { f->Select_PeriodoAqu("BDCODEMP = 1", "BDCODCOL = 1", 0, "07/01/2023"); },
         "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, " + maxs +
             "max(BDVALSALMINVIGENTE) BDVALSALMINVIGENTE, max(BDMIGRACAO) BDMIGRACAO, max(BDPAGO) BDPAGO, "
             "max(BDQTDGOZORECIBOFE) BDQTDGOZORECIBOFE, max(BDISTRANSFERENCIA) BDISTRANSFERENCIA from "
             "KRH_SP_FERIAS_PER_AQUIS('BDCODEMP = 1', 'BDCODCOL = 1', 0, '07/01/2023') group by BDCODEMP, BDCODCOL, "
             "BDINIPERAQUISFE, BDCODFE order by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE ",
         1},
        {"Select_PeriodoAqu_Rescisao 0", [&] { f->Select_PeriodoAqu_Rescisao("BDCODEMP = 1", "BDCODCOL = 1", 202412, 0); },
         "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, max(BDCODFE) BDCODFE, " + maxs +
             "max(BDMIGRACAO) BDMIGRACAO, max(BDPAGO) BDPAGO, max(BDFERIASMES) BDFERIASMES, max(BDQTDGOZORECIBOFE) "
             "BDQTDGOZORECIBOFE from KRH_SP_FERIAS_PER_AQUIS_RESC('FE.BDCODEMP = 1', 'FE.BDCODCOL = 1', 202412) group "
             "by BDCODEMP, BDCODCOL, BDINIPERAQUISFE",
         2},
        {"Select_PeriodoAqu_Rescisao 1", [&] { f->Select_PeriodoAqu_Rescisao("BDCODEMP = 1", "", 202412, 1); },
         "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, " + maxs +
             "max(BDMIGRACAO) BDMIGRACAO, max(BDPAGO) BDPAGO, max(BDFERIASMES) BDFERIASMES, max(BDQTDGOZORECIBOFE) "
             "BDQTDGOZORECIBOFE from KRH_SP_FERIAS_PER_AQUIS_RESC('FE.BDCODEMP = 1', null, 202412,1) group by "
             "BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE",
         3},
        {"Select_FerPeriodo", [&] { f->Select_FerPeriodo(1, 1, "03/01/2023", "03/31/2023"); },
         "select * from KRH_EMP_TFERIAS where (BDCODEMP = 1) and (BDCODCOL = 1) and (BDINIPERGOZOFE <= '03/31/2023') "
         "and (BDFIMPERGOZOFE >= '03/01/2023') order by BDINIPERGOZOFE",
         1},
        {"Select_TemSituacao", [&] { f->Select_TemSituacao(1, 1, D(2023, 7, 22)); },
         "select * from KRH_EMP_TFERIAS where BDCODEMP = 1   and BDCODCOL = 1   and BDINIPERGOZOFE <= '07/22/2023'   "
         "and BDFIMPERGOZOFE >= '07/22/2023'",
         1},
        {"SelectTodosOsPeridos", [&] { f->SelectTodosOsPeridos(1, 1, TDateTime()); },
         "select COUNT(*) BDTOTPERCALC from (select BDINIPERAQUISFE, COUNT(*) BDTOTPERCALC from KRH_EMP_TFERIAS where "
         "BDCODEMP = 1 and BDCODCOL = 1 group by BDINIPERAQUISFE)",
         1},
        {"SelectTodosOsPeridos with a limit", [&] { f->SelectTodosOsPeridos(1, 1, D(2023, 3, 1)); },
         "select COUNT(*) BDTOTPERCALC from (select BDINIPERAQUISFE, COUNT(*) BDTOTPERCALC from KRH_EMP_TFERIAS where "
         "BDCODEMP = 1 and BDCODCOL = 1 and BDINIPERAQUISFE < '03/01/2023' group by BDINIPERAQUISFE)",
         1},
        {"Select_Calc_Periodo all", [&] { f->Select_Calc_Periodo(1, 1, 0, "03/01/2022"); },
         "select * from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDCODCOL = 1 and BDINIPERAQUISFE = '03/01/2022' order by "
         "BDCODFE DESC ",
         2},
        {"TemCalculo", [&] { f->TemCalculo(1, 1, 2, D(2022, 3, 1)); },
         "select BDCODEMP,BDCODCOL from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDCODCOL = 1 and BDCODFE = 2 and "
         "BDINIPERAQUISFE = '03/01/2022'",
         1},
        {"Select_CalculoGeral", [&] { f->Select_CalculoGeral("bdcodemp = 1", "bdcodcol = 1", 202403); },
         "select FER.* from KRHF_EMP_TVERBAFE FER join KRH_EMP_TFERIAS FE on (FE.BDCODEMP = FER.BDCODEMP and "
         "FE.BDCODCOL = FER.BDCODCOL and FE.BDINIPERAQUISFE = FER.BDINIPERAQUISFE and FE.BDCODFE = FER.BDCODFE) where "
         "FE.BDREFINIFE = 202403 and FER.BDCODEMP = 1 and FER.BDCODCOL = 1",
         0},
        {"Select_Consulta", [&] { f->Select_Consulta("BDCODEMP = 1", "", true); },
         "select FER.*, RESC.BDDATARESCISAO , CAST(null as VARCHAR(5)) as BDRESC from KRH_SP_CONS_FERIAS_PER_AQUIS("
         "'FER.BDCODEMP = 1', null, " + IntToStr(GetRefMicro()) +
             ") FER left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = FER.BDCODEMP and RESC.BDCODCOL = "
             "FER.BDCODCOL) order by FER.BDCODEMP, FER.BDCODCOL, FER.BDINIPERAQUISFE DESC, FER.BDCODFE DESC ",
         -1},
        {"Select_UltimaFeriasColetivas", [&] { f->Select_UltimaFeriasColetivas(1, 1); },
         "select first 1 BDINIPERAQUISFE,BDINIFER,BDFIMFER from KRH_EMP_TFERIAS_COLETIVAS where BDCODEMP = 1 and "
         "BDCODCOL = 1 order by BDCODEMP, BDCODCOL, BDINIFER desc ",
         0},
        {"Select_UltimoPeriodoAquisitivo", [&] { f->Select_UltimoPeriodoAquisitivo(1, 1, false); },
         "select first 1 BDINIPERAQUISFE,BDINIPERGOZOFE,BDFIMPERGOZOFE,BDREFPAGABOFE,BDCODFE,BDINIGOZORECIBOFE,"
         "BDFIMGOZORECIBOFE from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDCODCOL = 1 order by BDCODEMP, BDCODCOL, "
         "BDINIPERAQUISFE desc, BDCODFE desc",
         1},
        {"SelectFerRef", [&] { f->SelectFerRef("BDCODEMP = 1", "BDCODCOL = 1", "03/01/2023", ""); },
         "select * from KRH_SP_DADOS_FERIAS('BDCODEMP = 1','BDCODCOL = 1','03/01/2023',null)", 3},
        {"Select_Calc", [&] { f->Select_Calc("1", "1", "03/01/2024", "03/31/2024"); },
         "select * from KRHF_SP_CONS_CALC_FERIAS('1', '1', '03/01/2024', '03/31/2024')", 1},
        {"Select_FeriasInterrompidas", [&] { f->Select_FeriasInterrompidas(1, 1, D(2023, 7, 10)); },
         "select FER.* from (select distinct BDCODEMP, BDCODCOL, BDINIPERAQUISFE, COALESCE(BDINIGOZORECIBOFE, "
         "BDINIPERGOZOFE) as BDINIGOZO, COALESCE(BDFIMGOZORECIBOFE, BDFIMPERGOZOFE) as BDFIMGOZO from KRH_EMP_TFERIAS "
         "where (BDCODEMP = 1) and (BDCODCOL = 1) and ('07/10/2023' between COALESCE(BDINIGOZORECIBOFE, "
         "BDINIPERGOZOFE) and BDFIMPERGOZOFE)) PER left join KRH_EMP_TFERIAS FER on (FER.BDCODEMP = PER.BDCODEMP and "
         "FER.BDCODCOL = PER.BDCODCOL and FER.BDINIPERAQUISFE = PER.BDINIPERAQUISFE and "
         "COALESCE(FER.BDINIGOZORECIBOFE, FER.BDINIPERGOZOFE) = PER.BDINIGOZO and COALESCE(FER.BDFIMGOZORECIBOFE, "
         "FER.BDFIMPERGOZOFE) = PER.BDFIMGOZO) order by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE",
         1},
        {"Select_FeriasDescontarPeriodoSeguinteSoma",
         [&] { f->Select_FeriasDescontarPeriodoSeguinteSoma("BDCODEMP = 1", "BDCODCOL = 1", 202303); },
         "select VERFE.BDCODEMP, VERFE.BDCODCOL, VERFE.BDREFFE as BDREFFOL, VERFE.BDINIPERAQUISFE, FER.BDFIMPERAQUISFE, "
         "VERFE.BDCODFE, sum(case when (VERREF.BDTIPOCODVER = 0) then VERFE.BDVALVRFE when (VERREF.BDTIPOCODVER = 1) "
         "then -VERFE.BDVALVRFE end) as BDVALDESCMES from KRHF_EMP_TVERBARFE VERFE join KRH_EMP_TFERIAS FER on "
         "(FER.BDCODEMP = VERFE.BDCODEMP and FER.BDCODCOL = VERFE.BDCODCOL and FER.BDINIPERAQUISFE = "
         "VERFE.BDINIPERAQUISFE and FER.BDCODFE = VERFE.BDCODFE) left outer join VW_TVERBAS_REF VERREF on "
         "VERREF.BDCODVER = VERFE.BDCODVER where VERFE.BDREFFE = 202303 and (VERFE.BDCODEMP = 1) and (VERFE.BDCODCOL = "
         "1) group by VERFE.BDCODEMP, VERFE.BDCODCOL, VERFE.BDINIPERAQUISFE, FER.BDFIMPERAQUISFE, VERFE.BDCODFE, "
         "VERFE.BDREFFE ",
         0},
        {"Select_PeriodoAqu_Escala", [&] { f->Select_PeriodoAqu_Escala("BDCODEMP = 1", "", 202402, false); },
         "select * from SP_CONS_FERIAS_PER_AQUIS_ESCALA('FER.BDCODEMP = 1', null, 202402, '02/01/2024', '02/29/2024', 0)",
         2},
        {"CarregaDadosTemporarioKalvo", [&] { f->CarregaDadosTemporarioKalvo(); },
         "select * from KRHF_EMP_KALVO_PERIODO_FERIAS order by BDCODEMP, BDCODCOL", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A new recorder for each case, so Ultimo() cannot return the statement of the case
        // before.
        SQLGravado sql;
        c.Chama();
        EXPECT_EQ(sql.Ultimo(), c.Sql);
        // Negative means not checked; 0 is a real expectation, that the statement runs and finds
        // nothing.
        if (c.Linhas >= 0) {
            EXPECT_EQ(f->RecordCount(), c.Linhas);
        }
    }
}

// Where the statement test counts rows, this one reads values. Data is added step by step between
// the queries, first companies and names, then a transfer, then a notice, so the order of the
// blocks matters: the transfer inserted midway removes a row that the query before it must still
// find.
TEST_F(GerenteFeriasTest, WhatTheQueriesReturn) {
    Script(Ferias());
    TComponent owner;
    TFeriasMGR* f = TFeriasMGR::CreateMgr(&owner, false);

    // A period's vacations counted together: the days summed, the lowest final balance.
    f->Select_PeriodoAqu_Rescisao("BDCODEMP = 1", "BDCODCOL = 1", 202412, 2);
    // One row for each acquisition period of employee 1/1, 2022 and 2023; the checks below read
    // the 2022 row.
    ASSERT_EQ(f->RecordCount(), 2);
    f->First();
    // Mode 2 adds 10 and 20 days to 30 and takes the lower of the final balances 20 and 0.
    EXPECT_EQ(f->GetQTDGOZOFE(), Currency(30));
    EXPECT_EQ(f->GetSALDOFIMFE(), Currency(0));
    EXPECT_EQ(f->GetCODFE(), 2);
    f->Select_PeriodoAqu_Rescisao("BDCODEMP = 1", "BDCODCOL = 1", 202412, 0);
    f->First();
    // Mode 0 takes the maximum of each column on its own: 20 out of 10 and 20 days, and 20 out of
    // the balances 20 and 0. The values of one row may therefore come from different vacations,
    // which is the difference from mode 2 above.
    EXPECT_EQ(f->GetQTDGOZOFE(), Currency(20));
    EXPECT_EQ(f->GetSALDOFIMFE(), Currency(20));

    // The highest vacation number first.
    f->Select_Calc_Periodo(1, 1, 0, "03/01/2022");
    f->First();
    EXPECT_EQ(f->GetCODFE(), 2);

    // Vacations known at a competence month: the 2024 vacation is not yet known in 2023.
    f->Select_PeriodoAqu("BDCODEMP = 1", "BDCODCOL = 1", 202312, "");
    // The same filter at 202403 returns three rows in the statement test.
    EXPECT_EQ(f->RecordCount(), 2);

    // Paid or running in the month, transferred-in employees only from the transfer month on.
    Script({"insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDNOMREDUZEMP) values (1, 200001, 'Empresa', 'Emp')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 200001, 'ana')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 200001, 'Bia')"});
    SQLGravado sql;
    // The company and employee views are inner joins, so without the rows inserted just above the
    // query would return nothing. coAlfabetica shows in the text as COL.BDNOMCOLUPPER placed ahead
    // of the employee code in the order.
    f->Select_FeriasDescontarPeriodoSeguinte("BDCODEMP = 1", "", 202403, coAlfabetica);
    EXPECT_EQ(sql.Ultimo(),
              "select FER.BDCODEMP, EMP.BDNOMEMP, EMP.BDNOMREDUZEMP, FER.BDCODCOL, COL.BDNOMCOL, FER.BDDATAPAGFE, "
              "FER.BDINIPERAQUISFE, FER.BDFIMPERAQUISFE, FER.BDCODFE, FER.BDINIPERGOZOFE, FER.BDFIMPERGOZOFE, "
              "coalesce(FER.BDLIQUIDOA13,FER.BDLIQUIDO) BDLIQUIDO, FER.BDREFINIFE, FER.BDREFFIMFE, COL.BDNOMCOLUPPER "
              "FROM KRH_EMP_TFERIAS FER JOIN VW_TEMPRESAS_REF EMP ON (EMP.BDCODEMP = FER.BDCODEMP) JOIN "
              "VW_KRH_EMP_TCOLCON_CAD COL ON (COL.BDCODEMP = FER.BDCODEMP AND COL.BDCODCOL = FER.BDCODCOL) LEFT JOIN "
              "KRH_EMP_TTRANSCOL TRANSF ON (TRANSF.BDCODEMPDEST = FER.BDCODEMP AND TRANSF.BDCODCOLDEST = FER.BDCODCOL) "
              "WHERE (FER.BDCODEMP = 1) AND FER.BDDATAPAGFE is not null AND ((EXTRACT(YEAR FROM FER.BDDATAPAGFE) * 100 + "
              "EXTRACT(MONTH FROM FER.BDDATAPAGFE) = 202403) OR (FER.BDREFINIFE = 202403) OR (FER.BDREFFIMFE = 202403)) "
              "AND ((TRANSF.BDREFTRF is null) OR (TRANSF.BDREFTRF <= 202403)) ORDER BY FER.BDCODEMP, "
              "COL.BDNOMCOLUPPER, FER.BDCODCOL");
    ASSERT_EQ(f->RecordCount(), 1);   // employee 2's vacation has no payment date
    // The coalesce puts BDLIQUIDOA13 first, so 1800 is read and not the 1500 of BDLIQUIDO.
    EXPECT_EQ(f->FN("BDLIQUIDO").AsCurrency(), Currency(1800));
    // The transfer into employee 1/1 is dated May 2024. The query compares BDREFTRF, which this
    // insert does not give; a null there would keep the vacation, so the empty result below also
    // depends on that column being filled from the row.
    Script({"insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, "
            "BDDATATRF) values (1, 2, 9, 1, 1, '05/01/2024')"});
    // Same month as before, and the vacation that was found then is now left out, since the
    // employee arrives only after 202403.
    f->Select_FeriasDescontarPeriodoSeguinte("BDCODEMP = 1", "", 202403, coCodigo);
    EXPECT_EQ(f->RecordCount(), 0);

    // The latest vacation, scheduled in a notice or calculated.
    Script({"insert into KRH_EMP_TDET_AVISOFERIAS (BDCODEMP, BDCODCOL, BDDATAAVISO, BDPERAQUI, BDCODFE, BDINIGOZO, "
            "BDFIMGOZO, BDREFABONO) values (1, 1, '01/02/2025', '03/01/2024', 1, '02/03/2025', '03/04/2025', 0)"});
    // Drops what was recorded so far, so the text checked next can only come from the call that
    // follows.
    sql.Limpa();
    // With true the notices are joined to the calculated vacations by a union before the first row
    // is taken. The notice is for the period starting 03/01/2024, later than the last calculated
    // one, 03/01/2023, so it comes first in the descending order.
    f->Select_UltimoPeriodoAquisitivo(1, 1, true);
    EXPECT_EQ(sql.Ultimo(),
              "select first 1 BDINIPERAQUISFE,BDINIPERGOZOFE,BDFIMPERGOZOFE,BDREFPAGABOFE,BDCODFE,BDINIGOZORECIBOFE,"
              "BDFIMGOZORECIBOFE from (select BDINIPERAQUISFE,BDINIPERGOZOFE,BDFIMPERGOZOFE,BDREFPAGABOFE,BDCODFE,"
              "BDINIGOZORECIBOFE,BDFIMGOZORECIBOFE from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDCODCOL = 1 union all "
              "select BDPERAQUI, BDINIGOZO, BDFIMGOZO, BDREFABONO, BDCODFE, null as BDINIGOZORECIBOFE, null as "
              "BDFIMGOZORECIBOFE from KRH_EMP_TDET_AVISOFERIAS where BDCODEMP = 1 and BDCODCOL = 1) order by "
              "BDINIPERAQUISFE desc, BDCODFE desc");
    EXPECT_EQ(f->GetINIPERAQUISFE().Val, D(2024, 3, 1).Val);
    // The notice half of the union selects null for the receipt dates, so both checks together
    // confirm that the row came from the notice.
    EXPECT_TRUE(f->FieldByName("BDINIGOZORECIBOFE").IsNull());
}

// SearchCalculo looks among the rows already loaded and goes to the database only when the key is
// not there. The test tells the two paths apart by the recorded statements, since the return value
// alone is true in both.
TEST_F(GerenteFeriasTest, SearchCalculoQueriesOnlyWhenTheLoadedRowsMissTheKey) {
    Script(Ferias());
    TComponent owner;
    TFeriasMGR* f = TFeriasMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    // Nothing has been loaded into this manager yet, so the search has to query for the full key.
    EXPECT_TRUE(f->SearchCalculo(1, 1, "03/01/2022", 2));
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDCODCOL = 1 and BDINIPERAQUISFE = "
                            "'03/01/2022' and BDCODFE = 2");
    // Code 0 leaves out the code filter and loads both vacations of the period, code 2 first.
    // Clearing the recorder afterwards keeps this statement out of the counts below.
    f->Select_Calc_Periodo(1, 1, 0, "03/01/2022");
    sql.Limpa();
    EXPECT_TRUE(f->SearchCalculo(1, 1, "03/01/2022", 1));
    EXPECT_TRUE(sql.Textos().empty());
    // The load left code 2 as the first row, so reading 1 here means that the search also moved to
    // the row it found. Callers can read the fields right after a true answer.
    EXPECT_EQ(f->GetCODFE(), 1);
    // Code 3 is not among the loaded rows, which costs exactly one statement before the answer is
    // false.
    EXPECT_FALSE(f->SearchCalculo(1, 1, "03/01/2022", 3));
    EXPECT_EQ(sql.Textos().size(), 1u);
    // The period comes in as text and has to read as a date from end to end; anything after the
    // date raises EConvertError instead of giving a false answer.
    EXPECT_THROW(f->SearchCalculo(1, 1, "03/01/2022' or '1'='1", 3), EConvertError);
}

// ExcluiCalc must clear the five dependent tables for the full key of company, employee, period
// and code, and touch nothing of the other vacation in the same period. One row is put in each
// dependent table first, so that a zero afterwards shows a deletion.
TEST_F(GerenteFeriasTest, DeletingACalculationTakesWhatHangsOnItsKey) {
    Script(Ferias());
    // Supplies code 100, which the pay item rows below refer to.
    Script(VerbasNoCatalogo({100}));
    // The four key values in the order of the key columns, so each insert only adds what comes
    // after the key. The two inserts without a column list depend on the table starting with these
    // columns.
    const std::string k = "1, 1, '03/01/2022', 1";
    Script({"insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) values (" +
                k + ", 202303, 10)",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE, "
            "BDIGNVALVFE) values (" + k + ", 100, 50, 'TRUE')",
            "insert into KRHF_EMP_TVERBARFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDCODVER, BDVALVRFE) "
            "values (" + k + ", 202303, 100, 50)",
            "insert into KRH_EMP_TFERIAS_BCALC values (" + k + ", 1, 'Base')",
            "insert into KRH_EMP_TFERIAS_COLETIVAS values (" + k + ", '03/06/2023', 10, '03/15/2023')"});
    TComponent owner;
    TFeriasMGR* f = TFeriasMGR::CreateMgr(&owner, true);
    // These questions are asked before the deletion, while the rows exist. The pay item carries
    // BDIGNVALVFE 'TRUE', and the monthly rows exist for 202303 only, which is why the same
    // question for 202304 is false.
    EXPECT_TRUE(f->TemVerbaCongelada(1, 1, 1, D(2022, 3, 1)));
    EXPECT_TRUE(f->fTemFolhaCalculada(1, 1, 1, "03/01/2022", 202303));
    EXPECT_FALSE(f->fTemFolhaCalculada(1, 1, 1, "03/01/2022", 202304));
    f->ExcluiCalc(1, 1, 1, "03/01/2022");
    // All rows inserted above carry the key k, so a plain count without a filter is enough.
    for (const char* t : {"KRH_EMP_TFERIASREF", "KRHF_EMP_TVERBAFE", "KRHF_EMP_TVERBARFE", "KRH_EMP_TFERIAS_BCALC",
                          "KRH_EMP_TFERIAS_COLETIVAS"})
        EXPECT_EQ(Conta(t), 0) << t;
    // Four vacations were loaded and one was deleted.
    EXPECT_EQ(Conta("KRH_EMP_TFERIAS"), 3);
    EXPECT_FALSE(f->TemCalculo(1, 1, 1, D(2022, 3, 1)));
    // Code 2 shares company, employee and period with the deleted code 1, so this fails if the
    // deletion ever stops filtering by code.
    EXPECT_TRUE(f->TemCalculo(1, 1, 2, D(2022, 3, 1)));
}
