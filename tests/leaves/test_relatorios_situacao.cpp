// Leave reports of the situation manager and the check of a row before an import writes it.
// Company 1: employee 1 (born 16/06/1980, man, FGTS category 7, disabled) away since 20/05/2023;
// employee 2 away from 10/06 to 20/06/2023; employee 3 with a leave that ended 31/12/2022 and one
// of type 11 in January 2023.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "leaves/LeavesTest.h"
#include "leaves/uSitColDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Each test starts from the same rows. Employees 1 and 2 belong to company 1 and employee 3 to
// company 2, which points to company 1 through BDCODMATRIZ, so the head-office grouping has a
// branch to find. The tests depend on these exact dates and codes: changing a row here changes
// expected lists further down.
class RelatoriosSituacaoTest : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        // Situacao takes its dates month first, so "06/10/2023" is 10 June, while the plain
        // inserts use year-month-day. An empty last date leaves the leave open. Only employee 1
        // gets a disability row and category 7, which the Labour Ministry test reads back.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Matriz')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (2, 'Filial', 1)",
                "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (5, 'Doença')",
                "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (11, 'Outra')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATANASCCOL, BDDATAADMCOL) values "
                "(1, 1, '1980-06-16', '2010-01-04')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATANASCCOL, BDDATAADMCOL) values "
                "(1, 2, '1990-01-01', '2015-01-05')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATANASCCOL, BDDATAADMCOL) values "
                "(2, 3, '1990-01-01', '2015-01-05')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL) values "
                "(1, 1, 201001, 'Bruno', 1)",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL) values "
                "(1, 2, 201501, 'Ana', 2)",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, 3, 201501, 'Caio')",
                "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 1, 201001)",
                "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 2, 201501)",
                "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values "
                "(1, 1, '2010-01-04', 1, 1)",
                "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 2, '2015-01-05')",
                "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL) values (2, 3, '2015-01-05')",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL) values (1, 1, 201001, 7)",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL) values (1, 2, 201501, 1)",
                "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDDEFCOL) values (1, 1, 201001, 'TRUE')",
                Situacao(1, 1, "05/20/2023", 5, "05/20/2023", ""),
                Situacao(1, 2, "06/10/2023", 5, "06/10/2023", "06/20/2023"),
                Situacao(2, 3, "12/01/2022", 5, "12/01/2022", "12/31/2022"),
                Situacao(2, 3, "01/10/2023", 11, "01/10/2023", "01/12/2023")});
    }
    // These four tables are emptied here before the base class does its own cleaning. When SetUp
    // starts filling another table, check that one of the two clears it, or its rows could meet
    // the next test's inserts.
    void TearDown() override {
        Script({"delete from KRH_EMP_TCOL_VINCDIA", "delete from KRH_EMP_TCOLCON_REF", "delete from KRHF_EMP_TCOLCON_FGTSGPS",
                "delete from KRH_EMP_TCOLCON_FIS"});
        LeavesTest::TearDown();
    }
    // Turns the result into "company/employee:value" strings in cursor order, for example
    // "1/2:Ana", so one comparison checks the rows, their order and one column. An empty result
    // gives an empty vector. The walk leaves the cursor at the end, so a test that wants a row's
    // values afterwards has to move it back.
    static std::vector<std::string> Linhas(TSitColMGR* m, const char* prColuna) {
        std::vector<std::string> v;
        for (m->First(); !m->Eof(); m->Next())
            v.push_back(m->FN("BDCODEMP").AsString() + "/" + m->FN("BDCODCOL").AsString() + ":" +
                        m->FN(prColuna).AsString());
        return v;
    }
};

}  // namespace

TEST_F(RelatoriosSituacaoTest, LeaveListColumnsFiltersAndOrder) {
    TComponent owner;
    TSitColMGR* m = TSitColMGR::CreateMgr(&owner, false, false);
    // A cost-centre filter without the break: the cost-centre columns, no cost-centre order.
    EXPECT_FALSE(m->SelectRelatorioRelacaoAfastamento("BDCODEMP = 1", "", EncodeDate(2023, 6, 1),
                                                      EncodeDate(2023, 6, 30), "5", tcTodosFuncionarios,
                                                      "CC.BDCODTPCC = 4", "", "", "", coAlfabetica, false));
    // The statement can still be read after a call that returned false.
    std::string t = m->GetCommandText();
    // The company filter and the period go to the procedure as quoted text arguments, with dates
    // written month first. BDQUEBRACC is 1 although the break argument is false: here it goes with
    // the cost-centre columns being present, not with the ordering.
    EXPECT_NE(t.find("SIT.BDDATAFIMSIT , CC.BDCODTPCC, CC.BDNOMCTA, 1 as BDQUEBRACC   FROM KRH_SP_DADOS_SITUACAO("
                     "'BDCODEMP = 1', '', '06/01/2023', '06/30/2023') SIT "),
              std::string::npos);
    // The cost centre is looked up at the start date of the leave. The outer join by itself keeps
    // a leave without a cost centre; the CC.BDCODTPCC condition in the WHERE is what drops it.
    EXPECT_NE(t.find("  LEFT OUTER JOIN SP_KRH_CC_DATA(SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDDATAINISIT) CODCC ON"),
              std::string::npos);
    // Only the situation code and the cost-centre filter appear in the WHERE, since the company
    // filter was already handed to the procedure. Alphabetical order sorts by name within the
    // company.
    EXPECT_NE(t.find(" WHERE  SIT.BDCODSIT = 5 AND CC.BDCODTPCC = 4 ORDER BY SIT.BDCODEMP, CADCOL.BDNOMCOL "),
              std::string::npos);
    // The search is case-sensitive: a join for the employee's situation is written in lower case,
    // so the upper-case JOIN SP_KRH_CC_DATA does not match. Asking for all employees must add no
    // such join.
    EXPECT_EQ(t.find(" join SP_"), std::string::npos);
    // The totals dataset has its fields even after a report that returned false.
    EXPECT_EQ(m->GetDataSetTotais()->FieldCount(), 6);

    // Without cost centres: fixed columns; certificate days come as text.
    ASSERT_TRUE(m->SelectRelatorioRelacaoAfastamento("BDCODEMP = 1", "", EncodeDate(2023, 6, 1),
                                                     EncodeDate(2023, 6, 30), "", tcTodosFuncionarios, "", "", "", "",
                                                     coCodigo, false));
    t = m->GetCommandText();
    // Constants take the place of the cost-centre columns under the same names, so code that reads
    // the result finds the same fields with or without cost centres.
    EXPECT_NE(t.find("SIT.BDDATAFIMSIT , 0 as BDCODTPCC, '' as BDNOMCTA, 0 as BDQUEBRACC "), std::string::npos);
    EXPECT_EQ(t.find("CODCC"), std::string::npos);
    // 37 is the length of the expected ending with its leading and trailing space. Comparing the
    // tail, rather than searching for it, also proves that nothing follows the ORDER BY; a change
    // to the expected text needs a new length.
    EXPECT_EQ(t.substr(t.size() - 37), " ORDER BY SIT.BDCODEMP, SIT.BDCODCOL ");
    // Bruno before Ana shows the order by code, as names would put Ana first. Employee 1 is listed
    // for June because the leave begun on 20/05/2023 is still open; employee 3 is left out by the
    // company filter.
    EXPECT_EQ(Linhas(m, "BDNOMCOL"), (std::vector<std::string>{"1/1:Bruno", "1/2:Ana"}));
    EXPECT_EQ(m->FN("BDDIASATESTADO").DataType(), ftString);

    // With the break the list is ordered by cost centre; the situation code is a number only.
    m->SelectRelatorioRelacaoAfastamento("BDCODEMP = 1", "", EncodeDate(2023, 6, 1), EncodeDate(2023, 6, 30), "",
                                         tcTodosFuncionarios, "", "", "", "", coCodigo, true);
    // The break puts the cost centre between company and employee even though no cost-centre
    // filter was given.
    EXPECT_NE(m->GetCommandText().find(" ORDER BY SIT.BDCODEMP, CC.BDCODTPCC, SIT.BDCODCOL "), std::string::npos);
    // The situation code stands in the WHERE without quotes, so text that is not a number has to
    // end in an exception instead of becoming part of the condition.
    EXPECT_ANY_THROW(m->SelectRelatorioRelacaoAfastamento("", "", EncodeDate(2023, 6, 1), EncodeDate(2023, 6, 30),
                                                          "5 or 1=1", tcTodosFuncionarios, "", "", "", "", coCodigo,
                                                          false));
}

// Each choice of employee situation must bring in its own procedure as a join. The first part
// checks the text of the statement for each choice, the last part checks on real rows that such a
// join filters the list.
TEST_F(RelatoriosSituacaoTest, LeaveListSituationJoinByChoice) {
    struct Caso {
        TSituacaoFuncionario Sit;
        const char* Juncao;
    };
    // SP_SOMENTE_DEMITIDOS takes only the last day of the period; the other procedures here take
    // the first and last day. A new choice that adds a join needs a line here with its exact
    // argument list.
    const Caso kCasos[] = {
        {tcSomenteAtivos, "join SP_SOMENTE_ATIVOS('06/01/2023', '06/30/2023') Y on"},
        {tcSomenteDemitidos, "join SP_SOMENTE_DEMITIDOS('06/30/2023') Y on"},
        {tcSomenteAdmMes, "join SP_SOMENTE_ADMITIDOS_MES('06/01/2023', '06/30/2023') Y on"},
        {tcSomenteDemMes, "join SP_SOMENTE_DEMITIDOS_MES('06/01/2023', '06/30/2023') Y on"},
        {tcAtivosSemDemitidosMes, "join SP_ATIVOS_SEM_DEMITIDOS_MES('06/01/2023', '06/30/2023') Y on"},
        {tcAtivosSemDemComTransf, "join SP_ATI_SEM_DEM_COM_TRANSF('06/01/2023', '06/30/2023') Y on"},
        {tcAtivosSemAfastMesInteiro, "join SP_ATI_SEM_AFAST_MES_INT('06/01/2023', '06/30/2023') Y on"},
        {tcAfastadosMesInteiro, "join SP_AFASTADOS_MES_INTEIRO('06/01/2023', '06/30/2023') Y on"},
    };
    TComponent owner;
    TSitColMGR* m = TSitColMGR::CreateMgr(&owner, false, false);
    for (const Caso& c : kCasos) {
        // The cases share the assertion below, so the trace is what names the failing join in the
        // test output.
        SCOPED_TRACE(c.Juncao);
        m->SelectRelatorioRelacaoAfastamento("BDCODEMP = 1", "", EncodeDate(2023, 6, 1), EncodeDate(2023, 6, 30), "",
                                             c.Sit, "", "", "", "", coCodigo, false);
        // The join must match company and employee together. The manager is reused, so each pass
        // also shows that the statement is rebuilt for the new choice.
        EXPECT_NE(m->GetCommandText().find(std::string(c.Juncao) +
                                           " (SIT.BDCODEMP = Y.BDCODEMP and SIT.BDCODCOL = Y.BDCODCOL) "),
                  std::string::npos);
    }
    // Away the whole month: employee 1 only.
    m->SelectRelatorioRelacaoAfastamento("BDCODEMP = 1", "", EncodeDate(2023, 6, 1), EncodeDate(2023, 6, 30), "",
                                         tcAfastadosMesInteiro, "", "", "", "", coCodigo, false);
    // Employee 1 is away from 20/05/2023 with no end, which covers 1 to 30 June. Employee 2 is
    // away only from 10 to 20 June and drops out.
    EXPECT_EQ(Linhas(m, "BDDESCSIT"), (std::vector<std::string>{"1/1:Doença"}));
}

TEST_F(RelatoriosSituacaoTest, LabourMinistryReportAtTheEmissionDate) {
    TComponent owner;
    TSitColMGR* m = TSitColMGR::CreateMgr(&owner, false, false);
    // The emission date comes in as day-first text and has to reach the SQL month first:
    // "15/06/2023" becomes '06/15/2023'. Reading it in the wrong order would fail, since there is
    // no month 15.
    m->GetSQLRelatorioMTE("VIN.BDCODEMP = 1", "VIN.BDCODCOL = 1", "15/06/2023", coAlfabetica);
    const std::string t = m->GetCommandText();
    // Age is worked out by the database at the emission date, not today, so the expected value
    // does not change as time passes. Any sex code other than 1, null included, comes out as F.
    EXPECT_NE(t.find("(select BDANOS from SP_CALC_IDADE(COLCON.BDDATANASCCOL, '06/15/2023')) as BDIDADE, case when "
                     "COLCAD.BDSEXOCOL = 1 then 'M' else 'F' end as BDSEXOCOL, "),
              std::string::npos);
    // The whole-month check gets the first and last day of the emission date's month, 1 and 30
    // June, not the emission date itself.
    EXPECT_NE(t.find("join SP_AFASTADOS_MES_INTEIRO('06/01/2023', '06/30/2023') sit on"), std::string::npos);
    EXPECT_NE(t.find("FGTS.BDREFCOL=COLREF.BDREFCOL)and VIN.BDCODEMP = 1 and VIN.BDCODCOL = 1 order by "
                     "VIN.BDCODEMP, COLCAD.BDNOMCOL"),
              std::string::npos);
    // Stops the test here if no row came back, because the field checks below need a current row.
    ASSERT_FALSE(m->IsEmpty());
    // 42 on 15/06/2023, the birthday being the next day.
    EXPECT_EQ(m->FN("BDIDADE").AsInteger(), 42);
    EXPECT_EQ(m->FN("BDSEXOCOL").AsString(), "M");
    EXPECT_EQ(m->FN("BDAFASTADO").AsString(), "SIM");
    EXPECT_EQ(m->FN("BDCATEGORIA").AsString(), "SIM");
    EXPECT_EQ(m->FN("BDDEFFISICOCOL").AsString(), "SIM");
    // SetUp gives employee 1 function 1 of plan 1 but adds no description for it, and the report
    // shows a dash.
    EXPECT_EQ(m->FN("BDDESCTFUC").AsString(), "-");
    // An employee filter without a company filter is not applied.
    m->GetSQLRelatorioMTE("", "VIN.BDCODCOL = 9", "15/06/2023", coCodigo);
    EXPECT_EQ(m->GetCommandText().find("BDCODCOL = 9"), std::string::npos);
    // Had the filter on employee 9 been applied the result would be empty, as SetUp creates no
    // such employee.
    EXPECT_EQ(m->RecordCount(), 1);
}

TEST_F(RelatoriosSituacaoTest, FollowUpOverSeveralMonths) {
    TComponent owner;
    TSitColMGR* m = TSitColMGR::CreateMgr(&owner, false, false);
    // The period is given as year and month in one number: 202301 to 202303 becomes 01/01/2023 to
    // 31/03/2023 in the statement.
    m->Select_RelAcompanhamento("BDCODEMP = 2", 202301, 202303, false, false);
    // A leave counts when it starts by the last day and its end plus one day reaches the first
    // day. For the end 31/12/2022, one day more is 01/01/2023, which just meets the limit; an end
    // on 30/12/2022 would not.
    EXPECT_NE(m->GetCommandText().find("where (SIT.BDDATAINISIT <= '03/31/2023') and ((SIT.BDDATAFIMSIT is null) or "
                                       "(SIT.BDDATAFIMSIT + 1 >= '01/01/2023'))  and SIT.BDCODEMP = 2 and "
                                       "(SIT.BDCODSIT <> 11)"),
              std::string::npos);
    // The leave that ended the day before the period is listed; type 11 never is.
    EXPECT_EQ(Linhas(m, "BDDATAFIMSIT"), (std::vector<std::string>{"2/3:31/12/2022"}));
    // This index sets the order in which the rows are walked, so the expected lists follow it and
    // not an ORDER BY.
    EXPECT_EQ(m->GetInstanceFactory()->IndexFieldNames(), "BDCODEMP;BDDATAINISIT;BDDATAFIMSIT;BDCODCOL");
    // The head office with its branches, grouped under the head office.
    m->Select_RelAcompanhamento("BDCODEMP = 1", 202301, 202306, true, true);
    // The company itself and the companies whose BDCODMATRIZ points to it are taken. Employee 3 is
    // stored under company 2 but appears below as "1/3", ahead of the others because that leave
    // starts first, on 01/12/2022.
    EXPECT_NE(m->GetCommandText().find(" and ((EMP.BDCODEMP = 1) or (EMP.BDCODMATRIZ = 1)) and (SIT.BDCODSIT <> 11)"),
              std::string::npos);
    // In the order of the result's index: company, start, end, employee.
    EXPECT_EQ(Linhas(m, "BDCODSIT"), (std::vector<std::string>{"1/3:5", "1/1:5", "1/2:5"}));
}

TEST_F(RelatoriosSituacaoTest, ImportChecksInOrder) {
    TComponent owner;
    TSitColMGR* m = TSitColMGR::CreateMgr(&owner, true, true);
    m->PrepareCommit();
    // Checks one trial row and returns the messages in the order they were added. The messages are
    // gathered while the row is still being edited and the row is then cancelled, so no case
    // leaves data behind for the next.
    auto Verifica = [&](int emp, int col, int sit, TDateTime sefip, TDateTime aux) {
        m->Append();
        m->SetCODEMP(emp);
        m->SetCODCOL(col);
        m->SetCODSIT(sit);
        // A zero date means the case leaves the field unset, which is how the missing-date message
        // is reached.
        if (sefip.Val > 0) m->SetDATAINISEFIP(sefip);
        if (aux.Val > 0) m->SetDATAINIAFASTAUX(aux);
        TInconsistencias_QEV lista;
        m->GetInconsistenciaRegistroDAO(&lista);
        m->Cancel();
        std::vector<std::string> r;
        for (const auto& i : lista) r.push_back(i.Mensagem);
        return r;
    };
    // A code of 0 counts as not informed. The four missing values are reported together, so a user
    // can correct them in one go.
    EXPECT_EQ(Verifica(0, 0, 0, TDateTime(), TDateTime()),
              (std::vector<std::string>{"Código da empresa não informado!", "Código do colaborador não informado!",
                                        "Motivo do afastamento não informado!",
                                        "Data inicial da Sefip não informada!"}));
    // Employee 1 has an open leave of type 5: a row of type 3 stops at that error.
    EXPECT_EQ(Verifica(1, 1, 3, EncodeDate(2024, 2, 1), TDateTime()),
              (std::vector<std::string>{"Já existe uma situação lançada para o colaborador, sem data final informada."}));
    // Employee 2's leave of type 5 starts 10/06/2023: another type with that start is refused, the
    // same type passes.
    EXPECT_EQ(Verifica(1, 2, 11, EncodeDate(2023, 6, 10), EncodeDate(2023, 6, 10)),
              (std::vector<std::string>{"Existe uma situação lançada com a mesma data inicial da Sefip informada! "
                                        "(10/06/2023)"}));
    // Employee 2's leave has an end date, so the check for an open leave does not stop this row
    // either.
    EXPECT_TRUE(Verifica(1, 2, 5, EncodeDate(2023, 6, 10), TDateTime()).empty());
    // Unknown company, employee and type are collected in one pass, in that order, unlike the open
    // leave above, which ends the checks. The date is filled in, so no message about it is added.
    EXPECT_EQ(Verifica(9, 7, 99, EncodeDate(2023, 6, 10), TDateTime()),
              (std::vector<std::string>{"Empresa informada não existe na base de dados!",
                                        "Colaborador informado não existe na base de dados!",
                                        "Motivo do afastamento não existe na base da dados!"}));
}
