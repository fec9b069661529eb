// The rectification forms: the analyses of the staged SEFIP exports (RDE and RDT), the selects of
// the form managers compared and run, and the section-5 manager's data from the screen's edits.
#include <gtest/gtest.h>

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uPublicas.h"
#include "govreports/codes/uKRH_BASE_TFPAS_ALIQ_TERCMGR.h"
#include "govreports/codes/uMotivosGovDBMGR.h"
#include "govreports/sefip/uAnalisaRDE_RDT.h"
#include "govreports/sefip/uExpSefipDBMGR.h"
#include "govreports/sefip/uExpSefip_ColDBMGR.h"
#include "govreports/sefip/uExpSefip_MovDBMGR.h"
#include "govreports/sefip/uRDEDBMGR.h"
#include "govreports/sefip/uRDTDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Stages SEFIP exports for one company and one employee, then checks what the RDE and RDT analyses
// report as changed between them. The helpers write through the export managers, each call being
// an export of its own, and the analyses read those staged rows back. Other tests compare the
// selects of the form and code-table managers with their expected text and run them on the schema.
// Company 12 and employee 7 last for the whole suite, while staged exports, leaves and forms are
// deleted after each test.
class RdeRdtTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The blanks at the end of both names are intended: the panel test expects them gone from
        // the descriptions but still present in the field. Situation 1 is there for the leave that
        // the movement test inserts.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (12, 'Padaria Central')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (12, 200001, 'Padaria Central   ')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (12, 7, '03/01/2020')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (12, 7, 202003, "
                "'Ana Lima  ')",
                "update or insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (1, 'Auxílio doença', "
                "1) matching (BDCODSIT)"});
    }
    // Also called by hand between the blocks of the pairing test, so it has to work at any point
    // and on empty tables.
    void TearDown() override {
        Script({"delete from KRHF_BASE_TEMP_EXPSEFIP", "delete from KRHF_BASE_TCOLCON_EXPSEFIP",
                "delete from KRHF_BASE_TCOLCON_ESMOV", "delete from KRH_EMP_TSITCOL", "delete from KRH_EMP_TRDE",
                "delete from KRH_EMP_TRDT", "delete from KRH_EMP_TRDT_SECAO_5"});
    }
    // Defaults describe one unchanged company record; a test sets just the fields that should
    // differ between two exports.
    struct Emp {
        int Fpas = 515, Simples = 0, Rec = 115, Modal = 0;
        std::string Nome = "Padaria Central", Tomador;
        double Base8 = 1000, Base2 = 0;
    };
    // One export run of company records.
    static void Exporta(const std::vector<Emp>& prLinhas) {
        // A new manager per call, with prepare, post and commit in that order, makes each call a
        // separate export. Two calls are what gives the analysis an older and a newer side. The
        // last amount is fixed at 80, so it never counts as a difference.
        std::unique_ptr<TExpSefipMGR> m(TExpSefipMGR::CreateMgr(nullptr, true));
        m->PrepareScript();
        for (const Emp& e : prLinhas)
            m->PostScript(12, 202301, e.Fpas, e.Rec, e.Simples, 0, 0, e.Modal, e.Nome, e.Tomador, Currency(e.Base8),
                          Currency(e.Base2), Currency(80));
        m->CommitScript();
    }
    // Execute hands over a result that the caller must free, hence the unique_ptr. The result is
    // read after the analysis object is gone, so it must not depend on it.
    static std::unique_ptr<TResultRDE> AnalisaRDE() {
        TAnalisaRDE a;
        a.SetDados(12, 202301);
        return std::unique_ptr<TResultRDE>(a.Execute());
    }
    // Everything except name and PIS is fixed, so two calls can differ in those two values alone.
    // Dates are day first here: 01/03/2020 is the admission that the seed script writes as
    // '03/01/2020'.
    static void ExportaCol(const std::string& prNome, const std::string& prPis = "123") {
        std::unique_ptr<TExpSefip_ColMGR> m(TExpSefip_ColMGR::CreateMgr(nullptr, true));
        m->PrepareScript();
        m->PostScript(12, 7, 202301, 1, 26, "1234567", "001", "SP", prNome, prPis, "", "01/03/2020", "01/03/2020",
                      "10/10/1990", Currency(2500), "", "", "", "", "", "", 0);
        m->CommitScript();
    }
    // The date is passed day first, and the movement test expects it back in the same form.
    static void ExportaMov(int prMfg, const std::string& prData) {
        std::unique_ptr<TExpSefip_MovMGR> m(TExpSefip_MovMGR::CreateMgr(nullptr, true));
        m->PrepareScript();
        m->PostScript(12, 7, 202301, prMfg, prData);
        m->CommitScript();
    }
    // The index counts from 0 and SetRecNo from 1, so index 0 reads record 1, the lowest order
    // number. Tests fetch the numbers this way rather than assume values, as deleting rows need
    // not restart the numbering.
    static int OrdemEmp(int prIndice) {
        TSQLMGRDoPool q;
        q->CommandText("select BDORDEMEEMP from KRHF_BASE_TEMP_EXPSEFIP order by BDORDEMEEMP", 0);
        q->SetRecNo(prIndice + 1);
        return q->FN("BDORDEMEEMP").AsInteger();
    }
};

}  // namespace

TEST_F(RdeRdtTest, RdeRefusesAMissingCompetenceThenCompanyBeforeAnyQuery) {
    // Created before the analysis so that a query sent ahead of the checks would show up in the
    // final expectation.
    SQLGravado g;
    TAnalisaRDE a;
    // Each attempt leaves out a single value, so the message tells which check stopped it: here
    // the company is valid and the competence is 0.
    a.SetDados(12, 0);
    try {
        a.Execute();
        // FAIL leaves the test at once, so an Execute that does not throw cannot pass unnoticed.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Competência não informada");
    }
    // The same object is used again after the exception; SetDados replaces both values.
    a.SetDados(0, 202301);
    try {
        a.Execute();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Empresa não informada");
    }
    EXPECT_TRUE(g.Textos().empty());
}

TEST_F(RdeRdtTest, RdePairsTheExportsOfOneServiceTaker) {
    {
        SCOPED_TRACE("one export");
        // A single export has nothing to be compared with, so neither a change nor an old name is
        // reported.
        Exporta({Emp{}});
        auto r = AnalisaRDE();
        EXPECT_FALSE(r->TemAlteracao());
        EXPECT_EQ(r->NomEmp(), "");
        // The blocks share one database; without this the next one would also find this export.
        TearDown();
    }
    {
        SCOPED_TRACE("a name change only");
        Emp velho, novo;
        // The double blank and the one at the end must come back untouched in NomEmp. A new name
        // is reported through the older one and does not by itself count as an alteration.
        velho.Nome = "Padaria  Antiga ";
        Exporta({velho});
        Exporta({novo});
        auto r = AnalisaRDE();
        EXPECT_FALSE(r->TemAlteracao());
        EXPECT_EQ(r->NomEmp(), "Padaria  Antiga ");
        TearDown();
    }
    {
        SCOPED_TRACE("FPAS and sum 8 changed");
        Emp velho, novo;
        novo.Fpas = 507;
        novo.Base8 = 1200.5;
        Exporta({velho});
        Exporta({novo});
        // Order numbers are read before the analysis: o1 is the older export and o2 the newer. The
        // "De" side must point to o1 and the "Para" side to o2.
        const int o1 = OrdemEmp(0), o2 = OrdemEmp(1);
        auto r = AnalisaRDE();
        EXPECT_TRUE(r->TemAlteracao());
        EXPECT_EQ(r->Secao31De().OrdemExp, o1);
        EXPECT_EQ(r->Secao31De().CodFpas, 515);
        // Sum 8 goes from 1000 to 1200.5 and FPAS from 515 to 507; each side holds its own
        // export's value.
        EXPECT_EQ(r->Secao31De().Soma8, Currency(1000));
        EXPECT_EQ(r->Secao31Para().OrdemExp, o2);
        EXPECT_EQ(r->Secao31Para().CodFpas, 507);
        EXPECT_EQ(r->Secao31Para().Soma8, Currency(1200.5));
        EXPECT_EQ(r->Secao31Para().Simples, 0);   // unchanged values stay empty
        // Section 3 is identified by the newer export.
        EXPECT_EQ(r->CodSecao3(), o2);
        TearDown();
    }
    {
        SCOPED_TRACE("two service takers are never compared");
        Emp a, b;
        // FPAS differs too, 515 against 507, and would be a change for one service taker.
        // Different takers keep the two records from being paired.
        a.Tomador = "11.111.111/0001-11";
        b.Tomador = "22.222.222/0001-22";
        b.Fpas = 507;
        Exporta({a});
        Exporta({b});
        EXPECT_FALSE(AnalisaRDE()->TemAlteracao());
    }
}

TEST_F(RdeRdtTest, RdtComparesTheWorkerDataExactly) {
    // The first export alone sets the starting point, and the analysis must find no change in it.
    ExportaCol("Ana Lima");
    TAnalisaRDT a;
    a.SetDados(12, 7, 202301);
    a.Execute();
    EXPECT_FALSE(a.ResultCol()->TemAlteracao());

    ExportaCol("ANA LIMA");   // letter case only: a change
    a.Execute();
    // An ASSERT, because the fields below mean something only once a change was found.
    ASSERT_TRUE(a.ResultCol()->TemAlteracao());
    EXPECT_EQ(a.ResultCol()->FNome, "ANA LIMA");
    EXPECT_EQ(a.ResultCol()->FPis, "");   // the same in both exports
    TSQLMGRDoPool q;
    // The finding refers to the newest export, which has the highest order number; it is looked up
    // because the database assigns it.
    q->CommandText("select max(BDORDEMECOL) N from KRHF_BASE_TCOLCON_EXPSEFIP", 0);
    EXPECT_EQ(a.ResultCol()->FCodSefip, q->FN("N").AsInteger());
    // A second run clears the findings first.
    Script({"delete from KRHF_BASE_TCOLCON_EXPSEFIP"});
    // With the staged rows gone, anything still reported would be left over from the run before,
    // when the name was "ANA LIMA".
    a.Execute();
    EXPECT_FALSE(a.ResultCol()->TemAlteracao());
    EXPECT_EQ(a.ResultCol()->FNome, "");
}

TEST_F(RdeRdtTest, RdtReportsTheNewestMovementOnlyInAMonthWithoutLeaves) {
    // Reason 6 is both the later date and the last one written, so it is the newest by either
    // measure and reason 5 must not appear.
    ExportaMov(5, "10/01/2023");
    ExportaMov(6, "12/01/2023");
    TAnalisaRDT a;
    a.SetDados(12, 7, 202301);
    a.Execute();
    ASSERT_TRUE(a.ResultMov()->TemAlteracao());
    EXPECT_EQ(a.ResultMov()->FCodMFG, 6);
    // The date comes back as day, month and year with slashes, just as it was exported.
    EXPECT_EQ(a.ResultMov()->FDataMov->GetData_DiaMesAno_ComBarra(), "12/01/2023");

    // The leave runs from 11 to 20 January, inside the analysed month 202301. Both movements are
    // still staged, so the leave alone makes the second run report nothing, and the code falls
    // back to 0.
    Script({"insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
            "values (12, 7, '01/11/2023', 1, '01/11/2023', '01/20/2023')"});
    a.Execute();
    EXPECT_FALSE(a.ResultMov()->TemAlteracao());
    EXPECT_EQ(a.ResultMov()->FCodMFG, 0);
}

TEST_F(RdeRdtTest, FormSelectsAsWrittenRunOnTheSchema) {
    // Each pair holds the built text and the expected one. A code of 0 or an empty condition drops
    // its part: GetSQLConsulta2(0, 202301) keeps just the BDREFRDE test. In the reports, a last
    // argument of 1 puts the names ahead of the codes in the order. The uneven blanks are part of
    // the comparison.
    const std::pair<std::string, std::string> casos[] = {
        {TRDEMGR::GetSQLConsulta(0), "select * from VW_CONSULTA_RDE  order by BDCODEMP,BDCODRDE DESC"},
        {TRDEMGR::GetSQLConsulta(12), "select * from VW_CONSULTA_RDE  where BDCODEMP = 12 order by BDCODEMP,BDCODRDE DESC"},
        {TRDEMGR::GetSQLConsulta2(0, 0), "select * from VW_CONSULTA_RDE  order by BDCODEMP,BDCODRDE DESC"},
        {TRDEMGR::GetSQLConsulta2(12, 202301),
         "select * from VW_CONSULTA_RDE  where  BDCODEMP = 12 and  BDREFRDE = 202301 order by BDCODEMP,BDCODRDE DESC"},
        {TRDEMGR::GetSQLConsulta2(0, 202301),
         "select * from VW_CONSULTA_RDE  where  BDREFRDE = 202301 order by BDCODEMP,BDCODRDE DESC"},
        {TRDEMGR::GetSQLEdit(12, 3),
         "select RDE.BDCODRDE,RDE.BDCODEMP,RDE.BDREFRDE,RDE.BDDATAEMIRDE,EMP.BDNOMEMP from KRH_EMP_TRDE "
         "RDE,VW_TEMPRESAS_REF EMP where RDE.BDCODEMP = EMP.BDCODEMP  and RDE.BDCODEMP = 12  and RDE.BDCODRDE = 3 "},
        {TRDEMGR::GetSQLRelatorio("", "", 0, 0), "select * from VWRH_DADOS_RDE_RELATORIO  order by  BDCODEMP "},
        {TRDEMGR::GetSQLRelatorio("", "BDCODRDE = 3", 202301, 1),
         "select * from VWRH_DADOS_RDE_RELATORIO  where BDCODRDE = 3 and BDREFRDE = 202301  order by  "
         "UPPER(BDNOMEMP),BDCODEMP "},
        {TRDEMGR::GetSQLRelatorio("BDCODEMP = 12", "BDCODRDE = 3", 0, 0),
         "select * from VWRH_DADOS_RDE_RELATORIO  where BDCODEMP = 12 and BDCODRDE = 3 order by  BDCODEMP "},
        {TRDTMGR::GetSQLConsulta(0, 0), "select * from VW_CONSULTA_RDT  order by BDCODEMP,BDCODRDT DESC"},
        {TRDTMGR::GetSQLConsulta(12, 7),
         "select * from VW_CONSULTA_RDT  where  BDCODEMP = 12 and  BDCODCOL = 7 order by BDCODEMP,BDCODRDT DESC"},
        {TRDTMGR::GetSQLEdit(12, 7, 2),
         "select RDT.BDCODEMP,RDT.BDCODCOL,RDT.BDCODRDT,RDT.BDCOMPRDT,RDT.BDDATAEMIRDT,COL.BDNOMCOL from KRH_EMP_TRDT "
         "RDT,VW_KRH_EMP_TCOLCON_CAD COL where RDT.BDCODEMP = COL.BDCODEMP and RDT.BDCODCOL = COL.BDCODCOL  and "
         "RDT.BDCODEMP = 12 and RDT.BDCODCOL = 7 and RDT.BDCODRDT = 2"},
        {TRDTMGR::GetSQLRelatorio("", "", "", 0, 0),
         "select * from VWRH_DADOS_RDT_RELATORIO  order by BDCODEMP,BDCODCOL,BDCODRDT,BDCODRDTS5 "},
        {TRDTMGR::GetSQLRelatorio("", "BDCODCOL = 7", "", 202301, 1),
         "select * from VWRH_DADOS_RDT_RELATORIO  where BDCODCOL = 7 and  BDREFRDT = 202301 order by "
         "UPPER(BDNOMEMP),BDCODEMP,BDNOMCOL,BDCODCOL,BDCODRDT,BDCODRDTS5 "},
        {TMotFgtsMGR::GetSQLConsulta_Mov(0, 0), "select * from VW_UNION_MOVIMENTACOES order by BDCODEMP,BDCODCOL,BDDATAMOV DESC"},
        {TMotFgtsMGR::GetSQLConsulta_Mov(0, 15),
         "select * from VW_UNION_MOVIMENTACOES where  BDCODCOL = 15 order by BDCODEMP,BDCODCOL,BDDATAMOV DESC"},
        {TMotFgtsMGR::GetSQLConsulta_Mov(12, 7),
         "select * from VW_UNION_MOVIMENTACOES where  BDCODEMP = 12 and  BDCODCOL = 7 order by "
         "BDCODEMP,BDCODCOL,BDDATAMOV DESC"},
    };
    TSQLMGRDoPool q;
    for (const auto& [feito, esperado] : casos) {
        SCOPED_TRACE(esperado);
        EXPECT_EQ(feito, esperado);
        // Running the text checks what a string comparison cannot, that the tables, views and
        // columns exist. The rows returned do not matter, so no form is inserted.
        EXPECT_NO_THROW(q->CommandText(feito, 0));
    }
}

TEST_F(RdeRdtTest, DescriptionPanelsAndCompetence) {
    // Emission dates are month first here: '02/05/2023' is 5 February and must appear as
    // 05/02/2023 in the panel.
    Script({"insert into KRH_EMP_TRDE (BDCODRDE, BDDATAEMIRDE, BDCODEMP, BDREFRDE) values (3, '02/05/2023', 12, 202301)",
            "insert into KRH_EMP_TRDT (BDCODEMP, BDCODCOL, BDCODRDT, BDCOMPRDT, BDDATAEMIRDT) values (12, 7, 2, 202301, "
            "'02/06/2023')"});
    // Has to be a named variable, so that it lives until the end of the test and the selects below
    // run while it exists.
    Competencia c(202302);
    std::unique_ptr<TRDEMGR> rde(TRDEMGR::CreateMgr(nullptr, false));
    rde->Select_Edit(12, 3);
    ASSERT_EQ(rde->RecordCount(), 1);
    // The stored name ends in three blanks and the panel shows none.
    EXPECT_EQ(rde->GetDescPanel(), "Emissão: 05/02/2023. 12 - Padaria Central");
    rde->Select_Relatorio("", "", 202301, 1);
    EXPECT_EQ(rde->RecordCount(), 1);
    std::unique_ptr<TRDTMGR> rdt(TRDTMGR::CreateMgr(nullptr, false));
    rdt->Select_Edit(12, 7, 2);
    ASSERT_EQ(rdt->RecordCount(), 1);
    // The RDT panel joins the company code 12 with the employee's name; the employee code 7 is not
    // shown.
    EXPECT_EQ(rdt->GetDescPanel(), "Emissão: 06/02/2023. 12. Col - Ana Lima");
    rdt->Select_Consulta(0, 0);
    // The select itself does not trim, so the field keeps its three blanks; the trimming seen
    // above belongs to the panel.
    EXPECT_EQ(rdt->FN("BDNOMEMP").AsString(), "Padaria Central   ");
}

// The reports without a competence: every form keeps its company's and employee's names, and the
// order by name is the names' order, not the codes'.
TEST_F(RdeRdtTest, ReportsWithoutACompetenceKeepNamesAndNameOrder) {
    // Codes and names run in opposite directions: company 21 is Padaria and 22 is Armazem,
    // employee 7 is Ana and 8 is Abel. An order by code would therefore give a different list.
    // TearDown removes the forms but leaves these companies and employees, so their codes are kept
    // apart from company 12.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (21, 'Padaria Norte')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (21, 200001, 'Padaria Norte')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (22, 'Armazem Sul')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (22, 200001, 'Armazem Sul')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (21, 7, '03/01/2020')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (21, 8, '03/01/2020')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (22, 1, '03/01/2020')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (21, 7, 202003, 'Ana Lima')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (21, 8, 202003, 'Abel Souza')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (22, 1, 202003, 'Carlos Dias')",
            "insert into KRH_EMP_TRDT (BDCODEMP, BDCODCOL, BDCODRDT, BDCOMPRDT) values (21, 7, 1, 202301)",
            "insert into KRH_EMP_TRDT (BDCODEMP, BDCODCOL, BDCODRDT, BDCOMPRDT) values (21, 8, 1, 202302)",
            "insert into KRH_EMP_TRDT (BDCODEMP, BDCODCOL, BDCODRDT, BDCOMPRDT) values (22, 1, 1, 202303)",
            "insert into KRH_EMP_TRDE (BDCODRDE, BDCODEMP, BDREFRDE) values (31, 21, 202301)",
            "insert into KRH_EMP_TRDE (BDCODRDE, BDCODEMP, BDREFRDE) values (32, 22, 202302)"});
    using V = std::vector<std::string>;
    // Goes through the manager from First to Eof and makes one text per row, so a missing name, a
    // lost row and a wrong order all show in one comparison. The flag is false for the RDE, whose
    // rows are per company.
    auto linhas = [](TDAOFactory& prMgr, bool prComColaborador) {
        V r;
        for (prMgr.First(); !prMgr.Eof(); prMgr.Next())
            r.push_back(prMgr.FN("BDNOMEMP").AsString() +
                        (prComColaborador ? "|" + prMgr.FN("BDNOMCOL").AsString() : std::string()));
        return r;
    };
    std::unique_ptr<TRDTMGR> rdt(TRDTMGR::CreateMgr(nullptr, false));
    // Competence 0 leaves the month out, and the final 1 asks for the order by name. All three
    // forms must appear although their months differ, 202301 to 202303.
    rdt->Select_Relatorio("", "", "", 0, 1);
    // The parentheses around the list are needed: commas within braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(linhas(*rdt, true), (V{"Armazem Sul|Carlos Dias", "Padaria Norte|Abel Souza", "Padaria Norte|Ana Lima"}));
    // with a competence, as before
    rdt->Select_Relatorio("", "", "", 202302, 1);
    // Of the three forms, the one of employee 8 is the one with competence 202302.
    EXPECT_EQ(linhas(*rdt, true), (V{"Padaria Norte|Abel Souza"}));
    std::unique_ptr<TRDEMGR> rde(TRDEMGR::CreateMgr(nullptr, false));
    rde->Select_Relatorio("", "", 0, 1);
    // Company 22 comes before 21, as the names demand.
    EXPECT_EQ(linhas(*rde, false), (V{"Armazem Sul", "Padaria Norte"}));
}

TEST_F(RdeRdtTest, SectionFiveTakesCompanyEmployeeAndRdtFromTheEdits) {
    // The manager keeps the addresses of these edits and reads them on each SetDados, so they are
    // declared first and outlive it.
    TEdit_Codigo_Padrao emp, col, rdtEdit;
    emp.SetText("12");
    col.SetText("7");
    std::unique_ptr<TRDT_Secao5MGR> m(TRDT_Secao5MGR::CreateMgr_Memory(nullptr, true));
    EXPECT_EQ(m->GetTypePost(), tpMemory);
    // No edit is attached until the setters below are called.
    EXPECT_EQ(m->CodEmp(), nullptr);
    m->SetCodEmp(&emp);
    m->SetCodCol(&col);
    m->SetCodRDT(&rdtEdit);
    m->Select_Consulta(12, 7, 2);
    // Browsing: nothing changes.
    m->SetDados();
    EXPECT_TRUE(m->IsEmpty());
    m->Append();
    // The 9 is a value to be overwritten. Since the RDT edit is empty, SetDados has to turn it
    // into 0; if it skipped empty edits, the 9 would remain.
    m->SetCODRDT(9);
    m->SetDados();
    EXPECT_EQ(m->GetCODEMP(), 12);
    EXPECT_EQ(m->GetCODCOL(), 7);
    EXPECT_EQ(m->GetCODRDT(), 0);   // an empty RDT edit
    rdtEdit.SetText("2");
    // The edit changed after it was attached, and calling SetDados again is enough to move 0 to 2
    // in the same open record.
    m->SetDados();
    EXPECT_EQ(m->GetCODRDT(), 2);
    // Drops the record that Append opened, so nothing is posted.
    m->Cancel();
}

TEST_F(RdeRdtTest, ReasonAndFpasConsultations) {
    // Each table gets one row with a known key, 4 and 1, so that 99 and 77 below find nothing.
    Script({"insert into KRH_BASE_THOMOLOGANET (BDCODHNET, BDSIGLAHNET, BDDESCHNET) values (4, 'SJ2', 'Sem justa "
            "causa')",
            "insert into KRH_BASE_TFPAS_ALIQ_TERC (BDCODFPASTERC, BDCODFPAS, BDREFFPAS, BDSALEDUC, BDCODTERCEIRO) "
            "values (1, 515, 202001, 2.5, 115)"});
    // Ultimo gives the latest statement recorded, so each text is checked right after its select,
    // before another one can take its place.
    SQLGravado g;
    std::unique_ptr<THomologaNetMGR> h(THomologaNetMGR::CreateMgr(nullptr, false));
    h->Select_Edit_Codigo_Search_RH(4);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_BASE_THOMOLOGANET where BDCODHNET = 4");
    EXPECT_EQ(h->GetSIGLAHNET(), "SJ2");
    h->Select_Edit_Codigo_Search_RH(99);
    // An unknown code gives an empty result and no exception.
    EXPECT_TRUE(h->IsEmpty());
    std::unique_ptr<TMotCagedMGR> cag(TMotCagedMGR::CreateMgr(nullptr, false));
    cag->getConsultaMotCaged();
    EXPECT_EQ(g.Ultimo(), "select BDCODMCAG, BDDESCMCAGED from KRH_BASE_TMOTCAGED order by BDCODMCAG");
    std::unique_ptr<TMotRaisMGR> rais(TMotRaisMGR::CreateMgr(nullptr, false));
    rais->getConsultaMotRais();
    EXPECT_EQ(g.Ultimo(), "select BDCODMRAIS, BDDESCMRAIS from KRH_BASE_TMOTRAIS order by BDCODMRAIS");
    std::unique_ptr<TMotFgtsMGR> fg(TMotFgtsMGR::CreateMgr(nullptr, false));
    fg->getConsultaMotFGTS();
    EXPECT_EQ(g.Ultimo(), "select BDCODMFG, BDCODSEFMFG, BDDESCMFG from KRH_BASE_TMOTFGTS order by BDCODMFG");
    std::unique_ptr<TMotRaisSitMGR> sit(TMotRaisSitMGR::CreateMgr(nullptr, false));
    sit->getConsultaMotRaisSit();
    EXPECT_EQ(g.Ultimo(), "select BDCODMRAISSIT, BDDESCMRAISSIT from KRH_BASE_TMOTRAIS_SIT order by BDCODMRAISSIT");
    // The employee's movements, newest first.
    fg->Select_Consulta_Mov(12, 7);
    // The seeded employee has no leave or dismissal here, so the newest movement is the admission.
    ASSERT_FALSE(fg->IsEmpty());
    EXPECT_EQ(fg->FN("BDTIPOMOV").AsString(), "ADMISSAO");

    std::unique_ptr<TKRH_BASE_TFPAS_ALIQ_TERCMGR> f(TKRH_BASE_TFPAS_ALIQ_TERCMGR::CreateMgr(nullptr, true));
    f->Select_Edit(0);
    EXPECT_EQ(g.Ultimo(), "select BDCODFPASTERC, BDCODFPAS, BDCODTERCEIRO from KRH_BASE_TFPAS_ALIQ_TERC");
    // The select for editing brings three columns, and BDSALEDUC is not among them. That is why
    // Select_Consulta runs before the rate of 2.5 is read.
    EXPECT_EQ(f->GetInstanceFactory()->FieldCount(), 3);
    f->Select_Consulta();
    EXPECT_EQ(f->GetSALEDUC(), Currency(2.5));
    f->Select_Edit(77);
    EXPECT_TRUE(f->IsEmpty());
}
