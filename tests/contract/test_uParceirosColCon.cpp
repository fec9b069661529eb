// The partner export selects run on the schema: the Dynamics kind matrix (termination rows of
// the normal payroll by the two kinds, services, the empty shape), the Sodexo kinds, the SIGA joins
// and the OneFlow list's situations and pay-day column.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/BuildPaths.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

// Holds the payroll, service and termination rows that the partner exports read, inserted once for
// the suite. Each test builds one partner's select through the manager and checks the text, the
// rows or both. Tests that need more data add it themselves, some of it for the same two contracts
// of company 1.
class ParceirosColConTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Contract 1 leaves on 15 June 2023, so its 100 of May is ordinary payroll and its 50 of
        // June belongs to the termination. Contract 2 stays and has 70 in June. Third party 7 has
        // a service worth 300 in cost centre 3. The four amounts differ, so a wrong row shows at
        // once in a comparison.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
            "(1, 1, 0, '11111111111', '2020-01-10')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
            "(1, 2, 0, '22222222222', '2020-01-10')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (10, '1.001.0.1.001')",
            // 1 is terminated in June 2023: its June rows are termination rows.
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(1, 1, '2023-06-15', 202306)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values "
            "(1, 1, 202305, 10, 100)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values "
            "(1, 1, 202306, 10, 50)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values "
            "(1, 2, 202306, 10, 70)",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (7, '99888777000166')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODTPCC, BDREFSERV) values "
            "(1, 7, 1, 3, 202306)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV) values (1, 7, 1)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values "
            "(1, 7, 1, 10, 300)",
            "insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SP')",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (1, 'Ita', 1)",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Um')",
            // A 55-character name.
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDSEXOCOL) values "
            "(1, 2, 202001, '" + std::string(55, 'N') + "', 1, 0)",
        });
    }
};

namespace {
// Turns each row into "code/competence/document/amount", such as "1/202306/11111111111/50". A set
// makes the comparison independent of row order, which the export is not asked to fix here; equal
// rows fold into one.
std::set<std::string> ParceirosLinhas(TRH_COLCONMGR* m) {
    std::set<std::string> w;
    for (m->First(); !m->Eof(); m->Next())
        w.insert(m->FieldByName("BDCODCOL").AsString() + "/" + m->FieldByName("BDREFFN").AsString() + "/" +
                 m->FieldByName("BDCPFCOL").AsString() + "/" + m->FieldByName("BDVALVFN").AsString());
    return w;
}
}  // namespace

TEST_F(ParceirosColConTest, DynamicsKindsChooseTheRows) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // The same payroll table feeds two kinds, and the termination month decides which one a row
    // belongs to. Asking for the termination alone gives the 50 of contract 1, the normal payroll
    // alone gives 100 and 70, and both together give the three rows, with none lost and none
    // moved.
    struct Caso {
        const char* Nome;
        TTiposCheckListBoxCalc Tipos;
        std::set<std::string> Esperadas;
    } casos[] = {
        {"rescisao", {clbRescisao}, {"1/202306/11111111111/50"}},
        {"folha", {clbFolhaNormal}, {"1/202305/11111111111/100", "2/202306/22222222222/70"}},
        {"ambas",
         {clbFolhaNormal, clbRescisao},
         {"1/202305/11111111111/100", "1/202306/11111111111/50", "2/202306/22222222222/70"}},
        {"servicos", {clbServicos}, {"7/202306/99888777000166/300"}},
        // Every other kind runs its branch on the schema without rows here.
        {"demais",
         {clbFolhaComplementar, clbFerias, clbAdSalario, clbAd13Salario, clb13Salario, clbComp13Salario, clbPLR},
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The range covers the whole of 2023, so the kinds are what select the rows, not the
        // competence.
        m->SelectExportacaoDynamics("BDCODEMP = 1", "", 202301, 202312, c.Tipos);
        EXPECT_EQ(ParceirosLinhas(m), c.Esperadas);
    }
    // The allocation of the service is its cost centre; a cost-centre fragment drops the plain
    // payroll rows, which carry none.
    m->SelectExportacaoDynamics("", "", 202306, 202306, {clbServicos});
    ASSERT_FALSE(m->Eof());
    EXPECT_EQ(m->FieldByName("BDCODTPCC").AsInteger(), 3);
    EXPECT_EQ(m->FieldByName("BDCLAVER").AsString(), "1.001.0.1.001");
    m->SelectExportacaoDynamics("", "bdcodtpcc = 3", 202301, 202312, {clbFolhaNormal});
    // The normal payroll has rows for 1 and 2 in this range, as the cases above show, so the
    // emptiness is the work of the fragment.
    EXPECT_TRUE(m->Eof());
}

// With no kind chosen there is no branch to select from, yet the result must still be open and
// carry the export's columns, so that a reader can ask for a field without a special case.
TEST_F(ParceirosColConTest, DynamicsWithoutKindsOpensTheEmptyShape) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectExportacaoDynamics("", "", 202301, 202312, {});
    EXPECT_TRUE(m->Eof());
    for (const char* f : {"BDCODEMP", "BDCODCOL", "BDCODTPCC", "BDREFFN", "BDCPFCOL", "BDVALVFN", "BDCLAVER",
                          "BDTIPOCODVER"})
        EXPECT_NE(m->FindField(f), nullptr) << f;
}

// The fifth and sixth arguments are the union and the class, and 0 means not asked for. Each one
// given adds its condition, and the class also brings in a view that is otherwise left out. An
// employee fragment counts only beside a company fragment.
TEST_F(ParceirosColConTest, SigaAddsTheUnionAndClassJoinsOnlyWhenAsked) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectExportacaoValeTransporteSIGA("c.BDCODEMP = 1", "c.BDCODCOL = 1", tcTodosFuncionarios, 202306, 5, 0);
    const std::string s = m->GetCommandText();
    EXPECT_NE(s.find("where c.BDCODEMP = 1 and c.BDCODCOL = 1 and SIND.BDCODSINTRAB = 5"), std::string::npos);
    EXPECT_EQ(s.find("VW_KRH_EMP_TCOLCON_VINC"), std::string::npos);
    m->SelectExportacaoValeTransporteSIGA("", "c.BDCODCOL = 1", tcTodosFuncionarios, 202306, 5, 2);
    // The employee fragment alone is ignored.
    EXPECT_NE(m->GetCommandText().find("where SIND.BDCODSINTRAB = 5 and CLA.BDCODCLA = 2"), std::string::npos);
    EXPECT_NE(m->FindField("BDCODEMPSIGA"), nullptr);
    // A competence of 0 leaves the previous result.
    m->SelectExportacaoValeTransporteSIGA("", "", tcTodosFuncionarios, 0, 0, 0);
    // The class condition belongs to the call before, so finding it shows that the manager's text
    // was not replaced.
    EXPECT_NE(m->GetCommandText().find("CLA.BDCODCLA = 2"), std::string::npos);
}

TEST_F(ParceirosColConTest, OneFlowSituationsAndPayDay) {
    // No end date is given, so the leave that began on 2 May still covers 30 June.
    Script({// An open-ended leave from May: on leave on the last day of June.
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT) values (1, 2, "
            "'2023-05-02', '2023-05-02')"});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->GetColaboradoresOneFlow("COL.BDCODEMP = 1", "", "202306", tcTodosFuncionarios);
    EXPECT_NE(m->GetCommandText().find("'06/2023' BDDATABASE"), std::string::npos);
    EXPECT_NE(m->GetCommandText().find("else '30' end BDPAGEMP"), std::string::npos);
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(2)}));
    // The situation is taken at the month's end. Contract 2 is on leave that day, and contract 1,
    // gone since 15 June, comes out as "03 - Desligado".
    EXPECT_EQ(m->FieldByName("BDSITUACAOCOL").AsString(), "01 - Afastado");
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(1)}));
    EXPECT_EQ(m->FieldByName("BDSITUACAOCOL").AsString(), "03 - Desligado");
    // The competence is a month of six digits, refused before any SQL otherwise.
    for (const char* c : {"2023-6", "202313", "20230", "2023061"}) {
        SCOPED_TRACE(c);
        EXPECT_THROW(m->GetColaboradoresOneFlow("", "", c, tcTodosFuncionarios), EConvertError);
    }
}

TEST_F(ParceirosColConTest, FixedWidthExtractKeepsEveryWidth) {
    // The widths, transcribed into a data file beside this test (the source tree is the parent of
    // scripts/).
    std::vector<std::pair<std::string, int>> wLarguras;
    std::ifstream f(std::filesystem::path(ONDREL_SCRIPTS_DIR).parent_path() / "tests" / "contract" / "data" /
                    "extrato_larguras.txt");
    // Each line holds a column name, one blank and a width. Empty lines and those starting with #
    // are skipped.
    for (std::string linha; std::getline(f, linha);) {
        if (linha.empty() || linha[0] == '#') continue;
        const auto p = linha.find(' ');
        wLarguras.emplace_back(linha.substr(0, p), std::stoi(linha.substr(p + 1)));
    }
    // A file that can't be opened yields no lines, so this count also keeps the test from passing
    // with nothing to compare.
    ASSERT_EQ(wLarguras.size(), 53u);
    Script({"insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDFORMAPAGTOCOL) values "
            "(1, 2, 202001, 1)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 2, 202001, 4)",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 2, 202001)"});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->GetColaboradores("COL.BDCODEMP = 1", "COL.BDCODCOL = 2", "202306", tcTodosFuncionarios);
    ASSERT_EQ(m->RecordCount(), 1);
    TClientDataSet* ds = m->GetInstanceFactory();
    // BDCODEMP comes first and has no entry in the width file, hence one field more than there are
    // widths and the shift by one in the loop below.
    ASSERT_EQ(ds->FieldCount(), int(wLarguras.size()) + 1);
    EXPECT_EQ(ds->Fields(0).FieldName(), "BDCODEMP");
    // Fields are matched by position and the name serves only for the trace, so the data file must
    // list the widths in the order of the select.
    for (size_t i = 0; i < wLarguras.size(); ++i) {
        SCOPED_TRACE(wLarguras[i].first);
        EXPECT_EQ(ds->Fields(int(i) + 1).AsString().size(), size_t(wLarguras[i].second));
    }
    // A 55-character name cut to 50, a 3-character city filled with 27 blanks, the fixed texts.
    EXPECT_EQ(m->FieldByName("BDNOMCOL").AsString(), std::string(50, 'N'));
    EXPECT_EQ(m->FieldByName("BDNOMCID").AsString(), "Ita" + std::string(27, ' '));
    // The stored sex is 0, which this extract writes as "F".
    EXPECT_EQ(m->FieldByName("BDSEXOCOL").AsString(), "F");
    // Both texts are ten characters wide: "QUINZENAL" takes a blank to reach the width, and the
    // one for kind 4 is cut at "HORISTA ES".
    EXPECT_EQ(m->FieldByName("BDFORMAPAGTOCOL").AsString(), "QUINZENAL ");
    EXPECT_EQ(m->FieldByName("BDTIPOCOL").AsString(), "HORISTA ES");
    EXPECT_EQ(m->FieldByName("BDCPFCOL").AsString(), "22222222222");
}

// BLUMOB: one row per employee and route of the month's trips with the fare in force, the
// situation join on the procedure's rows, the fragments passed as quoted text and checked there.
TEST_F(ParceirosColConTest, BlumobRowsOfTheMonthsTrips) {
    // Contract 2 gets two entries for route 4 in the same competence, 20 trips and 2 more under
    // another BDTPAPURACAO, at a fare of 5. Contract 1 has trips too, but its voucher flag is
    // 'FALSE'. The flags use "update or insert", which in Firebird matches on the primary key,
    // because the fixed-width test may already have inserted the row of contract 2.
    Script({
        "insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDVALITI, BDCODOPER, BDCODLINHA) values (4, 5, 'OP', 'L1')",
        // other tests of the suite may have left these employees' rows: the flags are set whatever stands
        "update or insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDCALCVALTRANSCOL) values (1, 2, "
        "202001, 'TRUE')",
        "update or insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDCALCVALTRANSCOL) values (1, 1, "
        "202001, 'FALSE')",
        "insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODITI, BDQUANTIDADE) "
        "values (1, 2, 202306, 0, 4, 20)",
        "insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODITI, BDQUANTIDADE) "
        "values (1, 2, 202306, 1, 4, 2)",
        "insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODITI, BDQUANTIDADE) "
        "values (1, 1, 202306, 0, 4, 20)",
        "insert into KRHF_EMP_TITICOL (BDCODEMP, BDCODCOL, BDREFITF, BDCODITI, BDDIASEMITF, BDHORARIOITF, BDCARTAOVT) "
        "values (1, 2, 202001, 4, 1, '08:00', 'CARD-2')",
    });
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectExportacaoValeTransporteBLUMOB("c.BDCODEMP = 1", "", tcTodosFuncionarios, 202306, 0, 0);
    // Whatever was not asked for reaches the procedure as a null: the empty employee fragment and
    // the 0 given for union and class. The company fragment goes in as a quoted literal.
    EXPECT_NE(m->GetCommandText().find("SELECT E.* FROM SP_EXPORTACAO_VT_BLUMOB('c.BDCODEMP = 1', null, 202306, "
                                       "null, null) E"),
              std::string::npos);
    ASSERT_EQ(m->RecordCount(), 2);
    // 1 is counted but not set to receive the voucher: its row comes marked for the writer to report
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDPENDENCIAVT").AsInteger(), 2);
    m->Next();
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 2);
    EXPECT_EQ(m->FN("BDPENDENCIAVT").AsInteger(), 0);
    EXPECT_EQ(m->FN("BDCARTAOVT").AsString(), "CARD-2");
    EXPECT_EQ(m->FN("BDCODLINHA").AsString(), "L1");
    // The two entries are added up into one row, 20 + 2 = 22 trips, and 22 at a fare of 5 gives
    // the 110 below.
    EXPECT_DOUBLE_EQ(m->FN("BDQUANTIDADE").AsFloat(), 22);
    EXPECT_DOUBLE_EQ(m->FN("BDVALOR").AsFloat(), 110);
    // Only active employees: 1, terminated on 15 June, is still active in June; a union nobody has.
    m->SelectExportacaoValeTransporteBLUMOB("", "", tcSomenteAtivos, 202306, 0, 0);
    EXPECT_EQ(m->RecordCount(), 2);
    m->SelectExportacaoValeTransporteBLUMOB("", "", tcTodosFuncionarios, 202306, 9, 0);
    EXPECT_TRUE(m->IsEmpty());
    // A competence of 0 leaves the manager as it was.
    const std::string antes = m->GetCommandText();
    // The text is compared with the one saved just before, so the early return must come ahead of
    // any change to the statement.
    m->SelectExportacaoValeTransporteBLUMOB("", "", tcTodosFuncionarios, 0, 0, 0);
    EXPECT_EQ(m->GetCommandText(), antes);
    // A fragment that is no condition is refused by the procedure.
    EXPECT_ANY_THROW(m->SelectExportacaoValeTransporteBLUMOB("1=1; delete from TEMPRESAS", "", tcTodosFuncionarios,
                                                             202306, 0, 0));
}

// Sodexo: nothing for a competence of 0 or an unknown kind; the company fragment alone or with the
// employee's; each kind's value columns, extra join and condition.
TEST_F(ParceirosColConTest, SodexoTextsByKind) {
    std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    m->CommandText("select 1 from RDB$DATABASE", 0);
    // The first pair has a valid kind without a competence. The other two have a valid competence
    // with kinds 0 and 6, just outside the accepted 1 to 5.
    for (const auto& [wRef, wTipo] : {std::pair{0, 3}, std::pair{202401, 0}, std::pair{202401, 6}}) {
        SCOPED_TRACE(std::to_string(wRef) + "/" + std::to_string(wTipo));
        m->SelectExportacaoSODEXO("c.BDCODEMP = 9", "", tcTodosFuncionarios, wRef, wTipo);
        EXPECT_EQ(m->GetCommandText(), "select 1 from RDB$DATABASE");
    }
    // Kind 1 multiplies the quantity by the newest unit price. Kind 2 joins the lowest route code
    // of the month, so an employee with several routes still gets one row. Kind 5 reads the
    // launches with BDTIPO 2, in force when they began by the competence and end in it, later, or
    // have 0 or null as their end.
    struct Caso {
        int Tipo;
        const char* Emp;
        const char* Col;
        std::vector<std::string> Trechos;
    } casos[] = {
        {1, "", "c.BDCODCOL = 2",
         {"cast(VR.BDQUANTIDADE * (select first 1 CR.BDVALUNI from KRHF_BASE_TCONVREFEICAO_REF CR where "
          "CR.BDCODCONVREF = VR.BDCODCONVREF order by CR.BDREF desc) as numeric(18, 2)) BDVALOR",
          " inner join KRHF_EMP_TAPVALREF VR on (VR.BDCODEMP = c.BDCODEMP and VR.BDCODCOL = c.BDCODCOL and "
          "VR.BDCOMPETENCIA = 202401 and VR.BDTPAPURACAO = 1)",
          " where (CALC.BDCALCVALREFCOL = 'TRUE') order by c.BDCODEMP, c.BDCODCOL"}},
        {2, "c.BDCODEMP = 9", "c.BDCODCOL = 2",
         {" inner join KRHF_BASE_TITINERARIOS ITI on (ITI.BDCODITI = (select first 1 A.BDCODITI from "
          "KRHF_EMP_TAPVALTRANS A where A.BDCODEMP = c.BDCODEMP and A.BDCODCOL = c.BDCODCOL and A.BDCOMPETENCIA = "
          "202401 order by A.BDCODITI))",
          " where c.BDCODEMP = 9 and c.BDCODCOL = 2 and (CALC.BDCALCVALTRANSCOL = 'TRUE') order by"}},
        {5, "c.BDCODEMP = 9", "",
         {"FUC.BDDESCTFUC, 5 BDTIPO, SODEXO.BDVALOR, ",
          " inner join KRHF_EMP_TLANC_SODEXO SODEXO on (SODEXO.BDCODEMP = c.BDCODEMP and SODEXO.BDCODCOL = "
          "c.BDCODCOL and SODEXO.BDTIPO = 2 and SODEXO.BDREFINI <= 202401 and (SODEXO.BDREFFIN >= 202401 or "
          "coalesce(SODEXO.BDREFFIN, 0) = 0))",
          " inner join TCONTADOR_PADRAO CONT on (CONT.BDCODCONT = e2.BDCODCONTRH) inner join TESCRITORIO ESCRIT on "
          "(ESCRIT.BDCODESC = CONT.BDCODESC)",
          "(select first 1 SOC.BDNOMSOC from VWGR_QEV_EMPRESAS_SOCIOS SOC where SOC.BDCODEMP = c.BDCODEMP order by "
          "SOC.BDCODSOC) BDNOMSOC",
          " where c.BDCODEMP = 9 order by c.BDCODEMP, c.BDCODCOL"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Tipo);
        EXPECT_NO_THROW(m->SelectExportacaoSODEXO(c.Emp, c.Col, tcTodosFuncionarios, 202401, c.Tipo));
        const std::string w = m->GetCommandText();
        for (const auto& t : c.Trechos) EXPECT_NE(w.find(t), std::string::npos) << t << "\n" << w;
        // This concerns the case of kind 1, whose where clause begins directly with the kind's own
        // condition.
        if (Trim(c.Emp).empty()) { EXPECT_EQ(w.find("BDCODCOL = 2"), std::string::npos) << "employee alone ignored"; }
    }
}

// Sodexo's rows of one employee for every kind, on the schema.
TEST_F(ParceirosColConTest, SodexoRowsByKind) {
    // Company 9 is apart from the company 1 of the other tests. The meal price is 30 from 202301
    // and 35 from 202401, so a stale price would show in the total. The partners are inserted with
    // code 2 ahead of code 1, so insertion order can't give the right name by chance. One launch
    // has 0 as its end and stays open; the other ended in 202312, a month before the competence
    // asked for.
    Script({
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (9, 'Nove')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCONTRH) values (9, 202001, 'Nove', 91)",
        "insert into TESCRITORIO (BDCODESC, BDNOMESC) values (91, 'Escritório')",
        "insert into TCONTADOR_PADRAO (BDCODCONT, BDCODESC, BDNOMECONT) values (91, 91, 'Contadora')",
        "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC) values (9, 2, 'Segundo')",
        "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC) values (9, 1, 'Primeiro')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
        "(9, 2, 0, '33333333333', '2020-01-10')",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (9, 2, 202001, 'Dora')",
        "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL) values (9, 2, 'Mãe')",
        "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDRGCOL) values (9, 2, 202001, '123')",
        "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDFICHAREGCOL) values (9, 2, 'F-7')",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL) values (9, 2, '2020-01-10')",
        "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDCALCVALREFCOL, BDCALCVALTRANSCOL) values "
        "(9, 2, 202001, 'TRUE', 'TRUE')",
        "insert into KRHF_BASE_TCONVREFEICAO_REF (BDCODCONVREF, BDREF, BDVALUNI) values (95, 202301, 30)",
        "insert into KRHF_BASE_TCONVREFEICAO_REF (BDCODCONVREF, BDREF, BDVALUNI) values (95, 202401, 35)",
        "insert into KRHF_EMP_TAPVALREF (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODCONVREF, BDQUANTIDADE) "
        "values (9, 2, 202401, 1, 95, 22)",
        "insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDCODOPER, BDCODLINHA) values (93, 'OP', 'L1')",
        "insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODITI, BDQUANTIDADE) "
        "values (9, 2, 202401, 1, 93, 44)",
        "insert into KRHF_EMP_TITICOL (BDCODEMP, BDCODCOL, BDREFITF, BDCODITI, BDDIASEMITF, BDHORARIOITF, BDCARTAOVT) "
        "values (9, 2, 202401, 93, 2, '07:00', 'CARD9')",
        "insert into KRHF_EMP_TLANC_SODEXO (BDCODEMP, BDCODCOL, BDTIPO, BDREFINI, BDREFFIN, BDVALOR) values "
        "(9, 2, 0, 202301, 0, 150)",
        "insert into KRHF_EMP_TLANC_SODEXO (BDCODEMP, BDCODCOL, BDTIPO, BDREFINI, BDREFFIN, BDVALOR) values "
        "(9, 2, 1, 202301, 202312, 80)",
    });
    std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    // Linha reads value/quantity/operator/line. Kind 1 gives 22 meals at 35, which is 770, and
    // leaves the quantity at 0; kind 2 gives the 44 trips and no value. Kind 3 finds the open
    // launch of 150. Kind 4 is empty because its launch has ended, and kind 5 because no launch
    // with BDTIPO 2 was inserted.
    struct Caso { int Tipo; std::string Linha; } casos[] = {
        {1, "770/0//"}, {2, "0/44/OP/L1"}, {3, "150/0//"}, {4, ""}, {5, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Tipo);
        m->SelectExportacaoSODEXO("c.BDCODEMP = 9", "", tcTodosFuncionarios, 202401, c.Tipo);
        if (c.Linha.empty()) {
            EXPECT_TRUE(m->IsEmpty());
            // Without a row there are no values to read, so the field checks are skipped.
            continue;
        }
        ASSERT_EQ(m->RecordCount(), 1);
        // stoi stops at the first slash, so "770/0//" also supplies the number 770 and the case
        // needs no separate field for it.
        EXPECT_EQ(m->FieldByName("BDVALOR").AsInteger(), std::stoi(c.Linha));
        EXPECT_EQ(m->FieldByName("BDVALOR").AsString() + "/" + m->FieldByName("BDQTD").AsString() + "/" +
                      Trim(m->FieldByName("BDCODOPER").AsString()) + "/" + Trim(m->FieldByName("BDCODLINHA").AsString()),
                  c.Linha);
        EXPECT_EQ(m->FieldByName("BDTIPO").AsInteger(), c.Tipo);
        // The subquery orders by BDCODSOC and takes the first, so partner 1 is named although
        // partner 2 was inserted earlier.
        EXPECT_EQ(m->FieldByName("BDNOMSOC").AsString(), "Primeiro");
        EXPECT_EQ(m->FieldByName("BDNOMECONT").AsString(), "Contadora");
        EXPECT_EQ(m->FieldByName("BDFICHAREGCOL").AsString(), "F-7");
        // The card number is stored with the employee's route, so it is checked for the transport
        // kind alone.
        if (c.Tipo == 2) { EXPECT_EQ(m->FieldByName("BDNUMEROCARTAO").AsString(), "CARD9"); }
    }
}
