// The vacation schedule: the load without screen controls and with them, the three models, the
// repeated employee rows with a deadline window, the notice dates, the leave rows and their days,
// a lost period, the cost centre by grouping and the deadlines the web upload writes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/uClientDataSetMem.h"
#include "framework/uComboReportSelect_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uStatusProcesso.h"
#include "vacations/EscalaTest.h"
#include "framework/FBClient.h"
#include "vacations/uEscala_Ferias.h"
#include "vacations/uKRH_EMP_TAVISOFERIASDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// These tests load a vacation schedule from a real database and check what it produces. Each test
// runs a script of inserts for employees, leaves or vacations, builds a TEscala_Ferias with its
// filters and optional screen controls, and calls CarregarDados. That load fills the report rows,
// the employee rows and the leave rows, which the checks then read. Several tests also record the
// SQL text during the load and look for an exact statement. Dates go into the scripts as
// month/day/year but are compared as day/month/year.
std::string DMAEscala(TClientDataSet* ds, const char* c) {
    return ds->FieldByName(c).IsNull() ? std::string("-") : DateToStr(ds->FieldByName(c).AsDateTime());
}

// Every row of a dataset as "field=value" texts, for a failing test to show.
std::string Dump(TClientDataSet* ds) {
    std::string s;
    // The loop leaves the cursor at the end of the dataset. The tests call it only in the message
    // of a failed check, so on a passing run the current record stays where it was.
    for (ds->First(); !ds->Eof(); ds->Next()) {
        for (int i = 0; i < ds->FieldCount(); ++i) {
            TField& f = ds->Fields(i);
            s += f.FieldName() + "=" + (f.IsNull() ? std::string("-") : f.AsString()) + " ";
        }
        s += "\n";
    }
    return s;
}

// Shared ground for the tests: statement builders for employees and leave types, a factory for the
// schedule, and the server date saved so that a test may change it.
class EscalaFeriasTest : public EscalaTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: the update below changes an existing company 1 row and
        // would add none. The two centres get different names so that a check can tell which
        // source, link row or allocation, the load used.
        EscalaTest::SetUp();
        // Cost centre 7 on the link rows, 8 in the allocation in force at a date.
        Script({"update TEMPRESAS_REF set BDNOMEMP = 'Empresa Um' where BDCODEMP = 1",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Escritório')",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 8, 'Fábrica')"});
    }
    void TearDown() override {
        // WP_DATA_ATUAL is global and the deadline window test overwrites it. Without this line
        // the next test would run with that test's date.
        WP_DATA_ATUAL = FDataAntes;
        Script({"delete from KRHF_EMP_TPREPFN"});
        EscalaTest::TearDown();
    }
    // An employee with its name and link row (class 1).
    static std::vector<std::string> Empregado(int col, const std::string& adm, const std::string& nome) {
        // Returns the statements without running them, so a test can append leaves or vacations
        // and run everything as one script. The link row starts at 200001, earlier than each month
        // loaded here, and the allocation row starts on the admission date. The admission is
        // month/day/year: "06/09/2023" is 9 June.
        return {Colaborador(1, col, adm),
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + IntToStr(col) +
                    ", 200001, '" + nome + "')",
                "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA, BDCODCENTRO, BDCODTPCC) "
                "values (1, " + IntToStr(col) + ", 200001, 1, 1, 7)",
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) "
                "values (1, " + IntToStr(col) + ", 1, 1, 8, '" + adm + "')"};
    }
    static std::string Tipo(int cod) {
        // The start date lies before every leave in these tests, so the type's daily row is
        // already in force when the leave begins.
        return "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD) values (" + IntToStr(cod) + ", '01/01/2000')";
    }
    // prRef is year and month together: 202312 makes the load look at 31/12/2023. The company
    // filter is a piece of SQL that ends up after "where" in the companies' query. The schedule is
    // created with FDono as its owner, and the tests never delete it themselves.
    TEscala_Ferias* Escala(int prRef, const std::string& prCol = "") {
        TEscala_Ferias* e = new TEscala_Ferias(&FDono);
        e->FFiltroCodEmp = "BDCODEMP = 1";
        e->FFiltroCodCol = prCol;
        e->FFiltroRef = prRef;
        return e;
    }
    TComponent FDono;
    // Initialised when the fixture is constructed, which gtest does afresh for each test and
    // before SetUp, so it holds the date from before the test's own changes.
    TDateTime FDataAntes = WP_DATA_ATUAL;
};

}  // namespace


TEST_F(EscalaFeriasTest, WithoutControlsByTheFilters) {
    Script(Empregado(1, "01/01/2023", "Ana"));
    TfrStatusProcesso proc;
    TEscala_Ferias* e = Escala(202312);
    // The recorder must exist before CarregarDados, since the checks below search the statements
    // that the load runs.
    SQLGravado sql;
    // False asks for no repeated employee rows, and a limit of 0 days switches the deadline window
    // off.
    e->CarregarDados(&proc, false, 0);
    // The companies' names come at the month.
    const auto& t = sql.Textos();
    EXPECT_NE(std::find(t.begin(), t.end(), "select * from VW_TEMPRESAS_REF_JOIN where BDCODEMP = 1 order by BDCODEMP"),
              t.end());
    // The cost centre in force at the month's last day, without a grouping control.
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "select cc.bdcodcentro, cc.bdcodtpcc,ccx.bdnomcta from SP_KRH_CC_DATA(1,1,'12/31/2023') cc  "
                        "left outer join CENTROS_TPCC ccx on (cc.bdcodcentro = ccx.bdcodcentro and cc.bdcodtpcc = "
                        "ccx.bdcodtpcc) "),
              t.end());
    TClientDataSet* r = e->FDadosRelatorio;
    ASSERT_EQ(r->RecordCount(), 1) << Dump(r);
    r->First();
    EXPECT_EQ(r->FieldByName("BDNOMEEMP").AsString(), "Empresa Um");
    EXPECT_EQ(r->FieldByName("BDNOMECOL").AsString(), "Ana");
    EXPECT_EQ(DMAEscala(r, "BDINIPERAQUI"), "01/01/2023");
    // The period ends on 31/12/2023, and 60 days before that is 01/11/2023.
    EXPECT_EQ(DMAEscala(r, "BDVENCIMENTO60"), "01/11/2023");
    // No model: the deadline follows the balance.
    EXPECT_EQ(DMAEscala(r, "BDULTPRAZO"), "02/12/2024");
    // Thirty days before the deadline. The deadline itself is the last start that still fits the
    // 30-day balance into the concession period: 02/12/2024 to 31/12/2024 is 30 days counting both
    // ends.
    EXPECT_EQ(DMAEscala(r, "BDULTPRAZO30"), "02/11/2024");
    EXPECT_EQ(r->FieldByName("BDSALDO").AsFloat(), 30);
    // With no notice check box set, the period text is this blank form. The notice test below
    // covers the other two results, real dates and an empty text.
    EXPECT_EQ(r->FieldByName("BDSTRPERIODO").AsString(), "____/____/____ a ____/____/____");
    // Centre 8 comes from the allocation and not from the link row, which holds 7. The same value
    // has to reach the employee row checked further down.
    EXPECT_EQ(r->FieldByName("BDCODCC").AsInteger(), 8);
    EXPECT_EQ(r->FieldByName("BDNOMCC").AsString(), "Fábrica");
    EXPECT_EQ(DMAEscala(r, "BDULTDIAMES"), "31/12/2023");
    EXPECT_EQ(DMAEscala(r, "BDINIPERCONCESSIVO"), "01/01/2024");
    EXPECT_EQ(DMAEscala(r, "BDFIMPERCONCESSIVO"), "31/12/2024");
    EXPECT_TRUE(r->FieldByName("BDIMPRIMEPERIODO").AsBoolean());
    EXPECT_EQ(r->FieldByName("BDIMPCOMPLETA").AsInteger(), 1);
    ASSERT_EQ(e->FColaboradores->RecordCount(), 1);
    EXPECT_EQ(e->FColaboradores->FieldByName("BDCODCC").AsInteger(), 8);
    // The progress window: the primary bar, at its maximum at the end.
    EXPECT_EQ(proc.Label1(), "Calculando períodos de férias");
    EXPECT_EQ(proc.MaxPrimario(), 1);
    EXPECT_EQ(proc.PosPrimario(), 1);

    // A second load starts again from empty datasets.
    e->CarregarDados(nullptr, false, 0);
    EXPECT_EQ(e->FDadosRelatorio->RecordCount(), 1);
    e->LimpaDados();
    EXPECT_TRUE(e->FDadosRelatorio->IsEmpty());
}

TEST_F(EscalaFeriasTest, ThreeModels) {
    // Employee 1: the 2022 period taken in two vacations, codes 9 and 10 (the tenth one taken
    // last); the 2023 period not scheduled. Employee 2: a 2023 period scheduled in July 2024 with
    // its allowance in July.
    std::vector<std::string> s = Empregado(1, "01/01/2022", "Ana");
    for (const std::string& x : Empregado(2, "01/01/2023", "Bia")) s.push_back(x);
    LinhaFerias a, b, c;
    // Two halves of one period: 15 days leave a balance of 15, which the second vacation starts
    // from. Codes 9 and 10 are chosen because compared as text "9" would sort after "10" and the
    // wrong vacation would come out as the latest.
    a.Ini = b.Ini = "01/01/2022"; a.Fim = b.Fim = "12/31/2022";
    a.Cod = 9; a.GozoIni = "02/01/2023"; a.GozoFim = "02/15/2023"; a.Pag = "01/30/2023"; a.Gozo = "15"; a.SaldoFim = "15";
    b.Cod = 10; b.GozoIni = "03/01/2023"; b.GozoFim = "03/15/2023"; b.Pag = "02/27/2023"; b.Gozo = "15"; b.SaldoIni = "15";
    b.RefAbono = 202303;
    // Employee 2 uses up the period in one go: 20 days of enjoyment from 1 to 20 July plus 10 days
    // of allowance make 30, so the closing balance is 0.
    c.Col = 2; c.Ini = "01/01/2023"; c.Fim = "12/31/2023"; c.GozoIni = "07/01/2024"; c.GozoFim = "07/20/2024";
    c.Pag = "06/28/2024"; c.Gozo = "20"; c.Abono = "10"; c.SaldoFim = "0"; c.RefAbono = 202407;
    s.push_back(a.Sql()); s.push_back(b.Sql()); s.push_back(c.Sql());
    Script(s);
    // One row per model. A "-" means the field must be null, which is how both DMAEscala and the
    // allowance checks below write it.
    struct Caso {
        const char* Modelo;
        const char* Prazo1;   // deadline of employee 1's 2023 period
        const char* Antes1;   // earlier enjoyment shown for it
        const char* Abono1;
        const char* Antes2;   // employee 2's scheduled enjoyment
        const char* Abono2;
    } casos[] = {
        {"FÉRIAS DATA LIMITE", "02/12/2024", "01/03/2023", "03/2023", "01/07/2024", "07/2024"},
        {"PROGRAMAÇÃO DE FÉRIAS", "02/12/2024", "-", "-", "01/07/2024", "07/2024"},
        {"ESCALA DE VENCIMENTOS", "02/12/2024", "-", "-", "-", "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Modelo);
        TEscala_Ferias* e = Escala(202312);
        // The schedule is given the address of this local combo, so it must not be loaded again
        // once this pass of the loop is over.
        TComboReportSelect_QEV modelo;
        modelo.Items().Add("FÉRIAS DATA LIMITE");
        modelo.Items().Add("PROGRAMAÇÃO DE FÉRIAS");
        modelo.Items().Add("ESCALA DE VENCIMENTOS");
        modelo.SelecionaModelo(c.Modelo);
        e->FModelo = &modelo;
        SQLGravado sql;
        e->CarregarDados(nullptr, true, 0);
        const auto& t = sql.Textos();
        // The earlier vacation is looked up through the transfers table, so its name in any
        // statement shows that the lookup ran. Only the deadline model may run it; the other two
        // must not pay for the query.
        const bool procurou = std::find_if(t.begin(), t.end(), [](const std::string& x) {
                                  return x.find("KRH_EMP_TTRANSCOL") != std::string::npos;
                              }) != t.end();
        EXPECT_EQ(procurou, std::string(c.Modelo) == "FÉRIAS DATA LIMITE");
        TClientDataSet* r = e->FDadosRelatorio;
        // Locate also moves the cursor, and the checks that follow read the record it stops on.
        // Employee 1 can have more than one period, hence the search by period start as well.
        ASSERT_TRUE(r->Locate("BDCODCOL;BDINIPERAQUI", {Variant(1), Variant(D(2023, 1, 1))})) << Dump(r);
        EXPECT_EQ(DMAEscala(r, "BDULTPRAZO"), c.Prazo1);
        EXPECT_EQ(DMAEscala(r, "BDINIPERGOZOANTES"), c.Antes1);
        EXPECT_EQ(r->FieldByName("BDREFABONO").IsNull() ? "-" : r->FieldByName("BDREFABONO").AsString(), c.Abono1);
        // In the third model employee 2 may have no row, and then these checks are skipped. For
        // the other two the first half of the condition is already true, so a missing row fails at
        // the assertion inside.
        if (std::string(c.Modelo) != "ESCALA DE VENCIMENTOS" || r->Locate("BDCODCOL", {Variant(2)})) {
            ASSERT_TRUE(r->Locate("BDCODCOL", {Variant(2)})) << Dump(r);
            EXPECT_EQ(DMAEscala(r, "BDINIPERGOZOANTES"), c.Antes2);
            EXPECT_EQ(r->FieldByName("BDREFABONO").IsNull() ? "-" : r->FieldByName("BDREFABONO").AsString(), c.Abono2);
        }
        EXPECT_EQ(e->TituloRelatorio(), c.Modelo);
    }
}

TEST_F(EscalaFeriasTest, EarlierVacationStatement) {
    Script(Empregado(1, "01/01/2023", "Ana"));
    TEscala_Ferias* e = Escala(202312);
    TComboReportSelect_QEV modelo;
    modelo.Items().Add("FÉRIAS DATA LIMITE");
    modelo.SetItemIndex(0);
    e->FModelo = &modelo;
    SQLGravado sql;
    e->CarregarDados(nullptr, false, 0);
    const auto& t = sql.Textos();
    // The statement joins the employee's own vacations with those held under a former registration
    // before a transfer. It accepts earlier periods, or the same period up to the current code,
    // and sorts by period and code downwards, so the first row is the latest one. For the two 2022
    // vacations of the previous test that is code 10.
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "select first 1 * from ( select BDCODEMP,BDCODCOL,BDINIPERGOZOFE,BDFIMPERGOZOFE,BDREFPAGABOFE,"
                        "BDINIPERAQUISFE,BDCODFE  from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDCODCOL = 1 union all  "
                        "select T.BDCODEMPDEST,T.BDCODCOLDEST,F.BDINIPERGOZOFE,F.BDFIMPERGOZOFE,F.BDREFPAGABOFE,"
                        "F.BDINIPERAQUISFE,F.BDCODFE  from KRH_EMP_TTRANSCOL T  join KRH_EMP_TFERIAS F on (F.BDCODEMP = "
                        "T.BDCODEMPORIG and F.BDCODCOL = T.BDCODCOLORIG)  where T.BDCODEMPDEST = 1 and T.BDCODCOLDEST = "
                        "1)  where BDINIPERAQUISFE < '01/01/2023' or (BDINIPERAQUISFE = '01/01/2023' and BDCODFE <= 1) "
                        "order by BDINIPERAQUISFE DESC, BDCODFE DESC"),
              t.end());
    // This test inserts no vacation, so the lookup has nothing of its own to find, and the report
    // row must still be there.
    EXPECT_EQ(e->FDadosRelatorio->RecordCount(), 1);
}

TEST_F(EscalaFeriasTest, RepeatedEmployeeRowsWithinTheDeadlineWindow) {
    // Deadline 02/12/2024.
    Script(Empregado(1, "01/01/2023", "Ana"));
    // The limit is inclusive. From 02/11/2024 to the deadline is exactly 30 days and the row
    // stays; from 01/11/2024 it is 31 and the row goes. A limit of 0 keeps the row on that same
    // date because no window applies.
    struct Caso {
        TDateTime Servidor;
        int DiasLimite, Linhas;
    } casos[] = {{D(2024, 11, 1), 30, 0}, {D(2024, 11, 2), 30, 1}, {D(2024, 11, 1), 0, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(DateToStr(c.Servidor) + " " + IntToStr(c.DiasLimite));
        // The window is measured from this global date, so it must be set before the load.
        WP_DATA_ATUAL = c.Servidor;
        TEscala_Ferias* e = Escala(202312);
        e->CarregarDados(nullptr, true, c.DiasLimite);
        EXPECT_EQ(e->FDadosRelatorio->RecordCount(), c.Linhas);
        // The window has to drop the employee row together with the report row; otherwise an
        // employee would be left without any period.
        EXPECT_EQ(e->FColaboradores->RecordCount(), c.Linhas);
    }
}

TEST_F(EscalaFeriasTest, NoticeDatesOnTheFirstPrintedPeriodOnly) {
    // Used only to build the two insert statements, which are run with the rest of the script
    // after the employee's own rows.
    TKRH_EMP_TAVISOFERIASMGR* av = TKRH_EMP_TAVISOFERIASMGR::CreateMgr(&FDono, true);
    std::vector<std::string> s = Empregado(1, "01/01/2022", "Ana");
    s.push_back(av->GetSqlInsertAviso(1, 1, 0, D(2023, 12, 1), D(2024, 2, 1), 30, 0, 0));
    // The detail row ties the notice to the period that starts on 01/01/2022. The enjoyment from
    // 01/02/2024 to 01/03/2024 is 30 days, as 2024 is a leap year.
    s.push_back(av->GetSqlInsertPerAqui(1, 1, D(2023, 12, 1), D(2022, 1, 1), 1, D(2024, 2, 1), Currency(30), 0,
                                        Currency(0), D(2022, 12, 31), D(2024, 3, 1)));
    Script(s);
    TEscala_Ferias* e = Escala(202312);
    TCheckBox_Padrao_QEV aviso;
    aviso.SetChecked(true);
    e->FPreencheDtAgen = &aviso;
    SQLGravado sql;
    e->CarregarDados(nullptr, true, 0);
    const auto& t = sql.Textos();
    EXPECT_NE(std::find(t.begin(), t.end(),
                        " select av.BDCODEMP, av.BDCODCOL, av.BDINIGOZO, det.BDPERAQUI, av.BDQTDGOZO, det.BDFIMGOZO   "
                        "from krh_emp_tdet_avisoferias det  join KRH_EMP_TAVISOFERIAS av on (det.bdcodemp = "
                        "av.bdcodemp and   det.bdcodcol = av.bdcodcol and det.bddataaviso = av.bddataaviso)  where "
                        "av.BDCODEMP = 1 and        av.BDCODCOL = 1 and        det.BDPERAQUI = '01/01/2022'"),
              t.end());
    TClientDataSet* r = e->FDadosRelatorio;
    ASSERT_EQ(r->RecordCount(), 2) << Dump(r);
    r->First();
    EXPECT_EQ(r->FieldByName("BDSTRPERIODO").AsString(), "01/02/2024  a  01/03/2024");
    r->Next();
    // The 2023 period is printed too but has no notice dates. With the check box on, its text is
    // empty and not the underscore form.
    EXPECT_EQ(r->FieldByName("BDSTRPERIODO").AsString(), "");
    // Repeated employee rows: one per printed period.
    EXPECT_EQ(e->FColaboradores->RecordCount(), 2);
}

TEST_F(EscalaFeriasTest, EndOfTheConcessionByTheDaysLeft) {
    // Period 09/06/2023 to 08/06/2024, deadline 10/05/2025, 30 days left. Loaded as the partner
    // export does (its own owner, no controls: model "ESCALA DE VENCIMENTOS").
    Script(Empregado(1, "06/09/2023", "Ana"));
    TComponent exportacao;
    exportacao.Name = "frExportacaoDadosFolha";
    TEscala_Ferias* x = new TEscala_Ferias(&exportacao);
    x->FFiltroCodEmp = "BDCODEMP = 1";
    x->FFiltroRef = 202406;
    x->CarregarDados(nullptr, false, 0);
    TClientDataSet* r = x->FDadosRelatorio;
    ASSERT_TRUE(r->Locate("BDINIPERAQUI", {Variant(D(2023, 6, 9))})) << Dump(r);
    EXPECT_EQ(DMAEscala(r, "BDULTPRAZO"), "10/05/2025");
    EXPECT_EQ(r->FieldByName("BDSALDO").AsFloat(), 30);
    // The end follows from the deadline and the balance: 30 days counted from 10/05/2025, that day
    // included, end on 08/06/2025.
    EXPECT_EQ(DMAEscala(r, "BDFIMPERCONCESSIVO"), "08/06/2025");
}

TEST_F(EscalaFeriasTest, LeaveRowsAndTheirDays) {
    std::vector<std::string> s = Empregado(1, "01/01/2023", "Ana");
    s.push_back(TipoSituacao(50, 11, 0, 0));
    s.push_back(Tipo(50));
    // Three cases: a leave wholly inside the period, one that crosses its end, and one with no end
    // date.
    s.push_back(Situacao(1, 1, "03/10/2023", 50, "03/10/2023", "03/20/2023"));
    s.push_back(Situacao(1, 1, "12/20/2023", 50, "12/20/2023", "01/10/2024"));
    s.push_back(Situacao(1, 1, "12/25/2023", 50, "12/25/2023", ""));
    Script(s);
    TEscala_Ferias* e = Escala(202312);
    e->CarregarDados(nullptr, false, 0);
    TClientDataSet* t = e->FSituacoesCol;
    // Type 1 is the part of a leave in the acquisition period and type 2 the part in the
    // concession period. The leave from 20/12/2023 to 10/01/2024 has 22 days, split into 12 and
    // 10. The open leave is counted up to the month's last day, 25 to 31 December, giving 7; its
    // type 2 row is expected to carry 1 day.
    struct Caso {
        const char* Ini;
        int Tipo, Dias, DiasPA;
        const char* PerIni;
        const char* PerFim;
    } casos[] = {
        {"10/03/2023", 1, 11, 11, "01/01/2023", "31/12/2023"},
        {"20/12/2023", 1, 22, 12, "01/01/2023", "31/12/2023"},
        {"20/12/2023", 2, 22, 10, "01/01/2024", "-"},
        {"25/12/2023", 1, 7, 7, "01/01/2023", "31/12/2023"},
        {"25/12/2023", 2, 7, 1, "01/01/2024", "-"},
    };
    // Fatal on purpose: the loop below steps through the dataset alongside the table, so both must
    // have five entries, in order of leave start and then type.
    ASSERT_EQ(t->RecordCount(), 5) << Dump(t);
    t->First();
    // For type 2 rows the period's end is expected to equal the report row's original deadline.
    // The "-" in the table stands for this value, which is known only after the load.
    const std::string prazoOrig = DMAEscala(e->FDadosRelatorio, "BDULTPRAZOORIGINAL");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Ini) + " " + IntToStr(c.Tipo));
        EXPECT_EQ(DMAEscala(t, "BDDATAINISIT"), c.Ini);
        EXPECT_EQ(t->FieldByName("BDTIPOPERSIT").AsInteger(), c.Tipo);
        EXPECT_EQ(t->FieldByName("BDDIASSIT").AsInteger(), c.Dias);
        EXPECT_EQ(t->FieldByName("BDDIASSITPA").AsInteger(), c.DiasPA);
        EXPECT_EQ(DMAEscala(t, "BDPERINI"), c.PerIni);
        EXPECT_EQ(DMAEscala(t, "BDPERFIM"), std::string(c.PerFim) == "-" ? prazoOrig : c.PerFim);
        EXPECT_EQ(t->FieldByName("BDDESCSIT").AsString(), "Tipo 50");
        t->Next();
    }
}

TEST_F(EscalaFeriasTest, CostCentreByGrouping) {
    Script(Empregado(1, "01/01/2023", "Ana"));
    // Without grouping there is no centre at all. "Centro de custo" takes the allocation's centre
    // 8, while "Setor" takes centre 7 from the link row.
    struct Caso {
        int Grupo;
        int Codigo;
        const char* Nome;
    } casos[] = {{0, 0, ""}, {1, 8, "Fábrica"}, {2, 7, "Escritório"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Grupo);
        TEscala_Ferias* e = Escala(202312);
        TComboBox grupo;
        for (const char* i : {"Nenhum", "Centro de custo", "Setor"}) grupo.Items().Add(i);
        grupo.SetItemIndex(c.Grupo);
        e->FAgruparPor = &grupo;
        SQLGravado sql;
        e->CarregarDados(nullptr, false, 0);
        EXPECT_EQ(e->FDadosRelatorio->FieldByName("BDCODCC").AsInteger(), c.Codigo);
        EXPECT_EQ(e->FDadosRelatorio->FieldByName("BDNOMCC").AsString(), c.Nome);
        if (c.Grupo == 2) {
            const auto& t = sql.Textos();
            // Grouping by "Setor" reads the newest link row not later than the month loaded. The
            // employee's row of 200001 meets that for 202312.
            EXPECT_NE(std::find(t.begin(), t.end(),
                                "select FIRST 1 cc.bdcodcentro, cc.bdcodtpcc,ccx.bdnomcta from KRH_EMP_TCOLCON_VINC cc  "
                                "left outer join CENTROS_TPCC ccx on (cc.bdcodcentro = ccx.bdcodcentro and "
                                "cc.bdcodtpcc = ccx.bdcodtpcc)  where cc.bdcodemp = 1 and cc.bdcodcol = 1 and "
                                "cc.bdrefcol <= 202312 ORDER BY cc.bdrefcol DESC "),
                      t.end());
        }
    }
    // The cost-centre filter keeps only the employees of that centre.
    TEscala_Ferias* e = Escala(202312);
    TEdit_Codigo_Search_QEV cc;
    // With no grouping control the employee's centre is the allocation's 8, so filtering by the
    // link row's 7 must leave nothing. Changing the same control to 8 and loading again must bring
    // the employee back, which shows that the control is read at each load.
    cc.Vale(7);
    e->FCodCC = &cc;
    e->CarregarDados(nullptr, false, 0);
    EXPECT_TRUE(e->FDadosRelatorio->IsEmpty());
    cc.Vale(8);
    e->CarregarDados(nullptr, false, 0);
    EXPECT_EQ(e->FDadosRelatorio->RecordCount(), 1);
}

TEST_F(EscalaFeriasTest, LostPeriodWithTwoLaterLeaves) {
    // The 2022 period is lost by a leave of more than 180 days; two leaves follow in its
    // concession period.
    std::vector<std::string> s = Empregado(1, "01/01/2022", "Ana");
    s.push_back(TipoSituacao(60, 1, 1, 180));
    s.push_back(Tipo(60));
    s.push_back(TipoSituacao(61, 11, 0, 0));
    s.push_back(Tipo(61));
    // From 01/02/2022 to 30/09/2022 is 242 days, above the limit of 180 set for type 60. The next
    // period therefore starts on 01/10/2022, the day after the leave ends.
    s.push_back(Situacao(1, 1, "02/01/2022", 60, "02/01/2022", "09/30/2022"));
    // Both later leaves last 5 days and start after 01/10/2022, so they fall in the new period
    // while still being listed under the lost one.
    s.push_back(Situacao(1, 1, "11/01/2022", 61, "11/01/2022", "11/05/2022"));
    s.push_back(Situacao(1, 1, "12/01/2022", 61, "12/01/2022", "12/05/2022"));
    Script(s);
    TEscala_Ferias* e = Escala(202212);
    e->CarregarDados(nullptr, true, 0);
    // One report row for the lost period, not printed, its dates the admission's.
    TClientDataSet* r = e->FDadosRelatorio;
    ASSERT_EQ(r->RecordCount(), 2) << Dump(r);
    r->First();
    EXPECT_EQ(DMAEscala(r, "BDINIPERAQUI"), "01/01/2022");
    EXPECT_FALSE(r->FieldByName("BDIMPRIMEPERIODO").AsBoolean());
    EXPECT_EQ(DMAEscala(r, "BDULTPRAZO"), "01/01/2022");
    EXPECT_EQ(r->FieldByName("BDSALDO").AsFloat(), 0);
    r->Next();
    EXPECT_TRUE(r->FieldByName("BDIMPRIMEPERIODO").AsBoolean());   // the period that follows
    // One employee row per period (repeated rows asked).
    EXPECT_EQ(e->FColaboradores->RecordCount(), 2) << Dump(e->FColaboradores);
    // The leave that cost the period, and the two later ones under it as concession-period rows.
    TClientDataSet* t = e->FSituacoesCol;
    ASSERT_TRUE(t->Locate("BDINIPERAQUI;BDTIPOPERSIT", {Variant(D(2022, 1, 1)), Variant(1)})) << Dump(t);
    EXPECT_EQ(t->FieldByName("BDDIASSIT").AsInteger(), 242);
    // The rows are counted because Locate would stop at the first and a missing second leave would
    // go unnoticed. Each must keep the lost period's start as its key but show 01/10/2022 as the
    // start of the period it falls in.
    int segundas = 0;
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName("BDINIPERAQUI").AsDateTime().Val == D(2022, 1, 1).Val &&
            t->FieldByName("BDTIPOPERSIT").AsInteger() == 2) {
            ++segundas;
            EXPECT_EQ(t->FieldByName("BDDIASSITPA").AsInteger(), 5);
            EXPECT_EQ(DMAEscala(t, "BDPERINI"), "01/10/2022");
        }
    EXPECT_EQ(segundas, 2);
}

TEST_F(EscalaFeriasTest, DeadlinesAsTheWebUploadWritesThem) {
    // The upload rewrites each row's deadline with the latest allowed start; rest days and
    // holidays are read once per month, not per row or per day.
    // Periods ending 28/12/2023, deadlines on Friday 29/11/2024.
    std::vector<std::string> s = Empregado(1, "12/29/2022", "Ana");
    for (const std::string& x : Empregado(2, "12/29/2022", "Bia")) s.push_back(x);
    Script(s);
    TEscala_Ferias* e = Escala(202312);
    e->CarregarDados(nullptr, false, 0);
    TClientDataSet* r = e->FDadosRelatorio;
    ASSERT_EQ(r->RecordCount(), 2) << Dump(r);
    // The concession ends on 28/12/2024, and 30 days ending there begin on 29/11/2024.
    EXPECT_EQ(DMAEscala(r, "BDULTPRAZO"), "29/11/2024");
    std::vector<std::string> limites;
    // Taken after the load, so that the load's own statements are not counted against the limit
    // below.
    const uint64_t antes = TFBConnection::StatementsRun();
    for (r->First(); !r->Eof(); r->Next())
        limites.push_back(e->GetDataLimite(r->FieldByName("BDCODEMP").AsInteger(),
                                           r->FieldByName("BDCODCOL").AsInteger(),
                                           r->FieldByName("BDULTPRAZO").AsDateTime()));
    // Employee 1 (Saturday and Sunday rest) goes back to the Wednesday; employee 2 rests three
    // weekdays and keeps the Friday.
    EXPECT_EQ(limites, (std::vector<std::string>{"27/11/2024", "29/11/2024"}));
    // A few statements per month (rest days, holidays, the fixed holidays and links once), none
    // per row or day: asking again runs none.
    EXPECT_LE(TFBConnection::StatementsRun() - antes, 10u);
    // The second pass asks the same questions and ignores the answers. Only the counter matters:
    // it must not move, so everything needed has to be kept from the first pass.
    const uint64_t depois = TFBConnection::StatementsRun();
    for (r->First(); !r->Eof(); r->Next())
        e->GetDataLimite(r->FieldByName("BDCODEMP").AsInteger(), r->FieldByName("BDCODCOL").AsInteger(),
                         r->FieldByName("BDULTPRAZO").AsDateTime());
    EXPECT_EQ(TFBConnection::StatementsRun(), depois);
}
