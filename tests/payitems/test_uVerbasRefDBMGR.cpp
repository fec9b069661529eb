// Pay-item attributes by competence month: the row in force at a month in the three views, the
// searches by pay item and by classification, the history, the grid with the catalogue's
// situation flags read by name, and the formula sets of each level with their periods.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/SysUtils.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uVerbasGridDBMgr.h"
#include "payitems/uVerbasRefDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
// Every row gets the same three trailing values. The tests lean on two of them: SearchVerba must
// give back reference type 1, and INSS code 11 is the key of the description that the suite setup
// inserts. Only the pay item, the month and BDTIPOCODVER vary from row to row.
std::string InsereRef(int prVer, int prRef, int prTipo) {
    return "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDCODINCIDINSS, "
           "BDGRAVAFICHAHNVER) values (" +
           IntToStr(prVer) + ", " + IntToStr(prRef) + ", " + IntToStr(prTipo) + ", 1, 11, 'FALSE')";
}
}  // namespace

// The rows are stored once for the suite and shared by its tests. Tests that need more data add it
// to other tables, so the counts of pay items and attribute rows hold in whatever order the tests
// run.
class VerbasRefTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Pay item 1 is the title: its classification has 5 characters and it gets no attribute
        // row. The other three have 13 characters, so they pass the STRLEN(BDCLAVER) > 9 condition
        // that the searches and the grid use.
        Script({InsereVerba(1, "0.002"), InsereVerba(10, "0.002.0.1.001", "Periculosidade"),
                InsereVerba(20, "0.005.0.0.001"), InsereVerba(30, "0.009.0.0.001"),
                "update KRH_BASE_TVERBAS set BDSITMATVER = 'TRUE', BDSITOUTRASVER = 'TRUE', BDAPEVER = 'PERIC', "
                "BDORDEMVER = 7, BDREADONLY = 'TRUE' where BDCODVER = 10",
                // Pay item 10: January 2018 and January 2023.
                InsereRef(10, 201801, 0), InsereRef(10, 202301, 1), InsereRef(20, 202001, 1), InsereRef(30, 202001, 2),
                "insert into KRH_ESOCIAL_TINCID_INSS (BDCODINSS, BDDESCINSS) values (11, 'Base de cálculo mensal')",
                "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário')",
                "insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCHAVE, BDCODVER) values (1000, 10)"});
    }
};

// The row in force is the latest one whose month is not after the session's month. When the month
// precedes every row, the oldest is used instead: at 201701 the views still give 201801.
TEST_F(VerbasRefTest, RowInForceBeforeBetweenAndAfterTwoRows) {
    TComponent owner;
    auto* m = TVerbasRefMGR::CreateMgr(&owner, false);
    // The months sit on the edges: 202212 is the last month of the first row and 202301 the first
    // of the second, so an off-by-one comparison in a view shows up here.
    struct Caso {
        int Mes, Esperado;
    } casos[] = {{201701, 201801}, {201801, 201801}, {202212, 201801}, {202301, 202301}, {202412, 202301}};
    for (const std::string vista : {"VW_VERBAS_REF_ATUAL", "VW_KRH_BASE_TVERBAS_REF", "VW_TVERBAS_REF"})
        for (const auto& c : casos) {
            SCOPED_TRACE(vista + " at " + IntToStr(c.Mes));
            // The month goes to the session before the query is opened, because the select names
            // only the pay item and the views have no other way to learn the month.
            m->SetCompentencia(c.Mes);
            m->CommandText("select BDREFVER, BDTIPOCODVER from " + vista + " where BDCODVER = 10", 0);
            ASSERT_EQ(m->RecordCount(), 1);
            EXPECT_EQ(m->GetREFVER(), c.Esperado);
            // The two rows were stored with types 0 and 1, so this proves that the other columns
            // come from the same row as the month.
            EXPECT_EQ(m->GetTIPOCODVER(), c.Esperado == 202301 ? 1 : 0);
        }
    // The catalogue views carry the catalogue row; titles have no attributes.
    m->SetCompentencia(202301);
    m->CommandText("select * from VW_KRH_BASE_TVERBAS_REF order by BDCODVER", 0);
    // Four attribute rows are stored, but pay item 10 counts once because a single row is in
    // force. Pay item 1 has none, so 10 comes first in the order.
    EXPECT_EQ(m->RecordCount(), 3);
    EXPECT_EQ(m->FN("BDCLAVER").AsString(), "0.002.0.1.001");
}

TEST_F(VerbasRefTest, FactoriesAndSearches) {
    TComponent owner;
    auto* cad = TVerbasRefMGR::CreateMgr(&owner, true);
    auto* ref = TVerbasRefMGR::CreateMgrRef(&owner, false);
    EXPECT_EQ(cad->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(cad->DataSetName(), "tbVerbasRef");
    EXPECT_EQ(cad->TableName(), "KRH_BASE_TVERBAS_REF");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    EXPECT_EQ(ref->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(ref->RefColumn(), "BDREFVER");

    // The month is passed apart from the text: the command checked next holds only the pay item.
    // At 202212 the row found is therefore that of 201801.
    EXPECT_TRUE(ref->SearchVerba(10, 202212));
    EXPECT_EQ(ref->GetCommandText(), "select * from vw_verbas_ref_atual where BDCODVER = 10");
    EXPECT_EQ(ref->GetREFVER(), 201801);
    EXPECT_EQ(ref->GetTIPOREFVER(), 1);
    EXPECT_FALSE(ref->SearchVerba(1, 202212)) << "a title";

    // Blank entries are dropped, trailing spaces are cut and the rest are joined with "or". With
    // nothing left there is no condition at all, so every pay item comes back. In the last case
    // each quote is doubled, which keeps the whole entry a literal prefix that matches nothing.
    struct Caso {
        std::vector<std::string> Entradas;
        std::string Texto;
        std::vector<int> Verbas;
    } casos[] = {
        {{"0.002", " ", "0.005 "},
         " and ((X.BDCLAVER like '0.002%') or (X.BDCLAVER like '0.005%'))",
         {10, 20}},
        {{"", "  "}, "", {10, 20, 30}},
        {{}, "", {10, 20, 30}},
        {{"0.00' or ''='"}, " and ((X.BDCLAVER like '0.00'' or ''''=''%'))", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // The result tells whether rows were found, so it must agree with the list of pay items
        // expected.
        EXPECT_EQ(ref->SearchVerbaPorClassificacao(c.Entradas, 202301), !c.Verbas.empty());
        // The length condition stays even with a prefix: '0.002%' alone would also match the title
        // 0.002 itself.
        EXPECT_EQ(ref->GetCommandText(),
                  "select Y.*, X.BDCLAVER from vw_verbas_ref_atual Y, krh_base_tverbas X where Y.BDCODVER = "
                  "X.BDCODVER and STRLEN(X.BDCLAVER) > 9 " +
                      c.Texto + " order by X.BDCLAVER");
        std::vector<int> verbas;
        for (ref->First(); !ref->Eof(); ref->Next()) verbas.push_back(ref->GetCODVER());
        EXPECT_EQ(verbas, c.Verbas);
    }
}

TEST_F(VerbasRefTest, HistoryAndEntrySheetReportList) {
    TComponent owner;
    auto* m = TVerbasRefMGR::CreateMgr(&owner, false);
    // Zero stands for no particular pay item and gives the full history, both rows of pay item 10
    // included, not just the rows in force.
    m->SelectConsulta(0);
    EXPECT_EQ(m->RecordCount(), 4);
    m->SelectConsulta(10);
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->GetREFVER(), 201801) << "oldest first";
    EXPECT_EQ(m->FN("BDDESCVER").AsString(), "Periculosidade");
    // The text is built from code 11, stored by InsereRef, and its description. InsereRef stores
    // no FGTS code, so the FGTS text checked next is null.
    EXPECT_EQ(m->FN("BDDESCINSS").AsString(), "11 - Base de cálculo mensal");
    EXPECT_TRUE(m->FN("BDDESCFGTS").IsNull());
    // FindField answers nullptr for a column the result lacks, which lets the absence be checked
    // without an exception.
    EXPECT_EQ(m->FindField("BDCODINCIDINSS"), nullptr) << "the code only inside its text";
    EXPECT_NE(m->FindField("BDDESCCOMPULSORIOVER"), nullptr);

    m->Select_RelatorioPlanilhaLancamentos(202212);
    EXPECT_EQ(m->GetCommandText(),
              "select VERR.BDCODVER, VERR.BDTIPOCODVER, VERR.BDTIPOREFVER from VW_KRH_BASE_TVERBAS_REF VERR ");
    EXPECT_EQ(m->GetIndexFieldNamesProperty(), "BDCODVER");
    // The list covers all pay items, so the wanted one is located by key on the indexed column.
    // Type 0 then shows that the 201801 row was in force at 202212.
    ASSERT_TRUE(m->SearchKey("BDCODVER", {Variant(10)}));
    EXPECT_EQ(m->GetTIPOCODVER(), 0);
}

TEST_F(VerbasRefTest, GridReadsTheCatalogueAndItsSituationFlagsByName) {
    TComponent owner;
    auto* g = TVerbasGridMGR::CreateMgr(&owner);
    EXPECT_EQ(g->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(g->DataSetName(), "tbVerbasRef");
    EXPECT_EQ(g->TableName(), "KRH_BASE_TVERBAS_REF");
    // The condition is given without an alias, yet the text holds X.BDCODVER. Both X and Y have
    // that column, so it must be qualified to be unambiguous.
    g->SelectDadosGrid(202301, "BDCODVER = 10");
    EXPECT_EQ(g->GetCommandText(),
              "select X.*, Y.*, R.bdchave BDNATUREZA from VW_VERBAS_REF_ATUAL X  JOIN KRH_BASE_TVERBAS Y ON X.BDCODVER "
              "= Y.BDCODVER  left outer join KRH_BASE_TRUBRICAESOCIAL_VER r on (r.bdcodver = x.bdcodver)  WHERE "
              "STRLEN(Y.BDCLAVER) > 9 and X.BDCODVER = 10");
    ASSERT_EQ(g->RecordCount(), 1);
    EXPECT_EQ(g->GetREFVER(), 202301);
    // BDNATUREZA is only an alias for the key of the eSocial table linked to the pay item, here
    // 1000.
    EXPECT_EQ(g->FN("BDNATUREZA").AsInteger(), 1000);
    EXPECT_EQ(g->GetAPEVER(), "PERIC");
    EXPECT_EQ(g->GetCLAVER(), "0.002.0.1.001");
    EXPECT_EQ(g->GetDESCVER(), "Periculosidade");
    EXPECT_EQ(g->GetORDEMVER(), 7);
    EXPECT_EQ(g->GetREADONLY(), "TRUE");
    EXPECT_TRUE(g->GetSITMATVER_Bool());
    EXPECT_FALSE(g->GetSITDOEVER_Bool());
    // The flag of other situations is read as BDSITOUTRAS, which this join does not have.
    EXPECT_THROW(g->GetSITOUTRAS(), Exception);
    g->CommandText("select R.*, V.BDSITOUTRASVER BDSITOUTRAS from KRH_BASE_TVERBAS_REF R join KRH_BASE_TVERBAS V on "
                   "(V.BDCODVER = R.BDCODVER) where R.BDCODVER = 10",
                   0);
    EXPECT_TRUE(g->GetSITOUTRAS_Bool());

    // An empty condition is accepted here. Only pay item 10 has a linked nature, and the outer
    // join is what keeps 20 and 30 in the result.
    g->SelectDadosGrid(202301, "");
    EXPECT_EQ(g->RecordCount(), 3) << "every pay item, no title";
}

TEST_F(VerbasRefTest, FormulaSetsValidInTheirPeriods) {
    // One row of each level from May to September 2023, one open on both sides.
    const std::string cols = "BDCODVER, BDANOINIVS{S}, BDMESINIVS{S}, BDANOFIMVS{S}, BDMESFIMVS{S}, BDFORMULAREF{S}, "
                             "BDFORMULAVAL{S}, BDFORMULAREFAUX{S}";
    // Each level has its own table, key columns and column suffix, but the same period and formula
    // columns. ValoresChave and Filtro must agree, since the filter has to find the rows inserted
    // with those keys.
    struct Nivel {
        std::string Tabela, Sufixo, Chaves, ValoresChave, Filtro;
        std::function<void(TVerbasGridMGR*, int, const std::string&)> Abre;
    } niveis[] = {
        {"KRHF_BASE_TVSSIND", "SIND", "BDCODSINTRAB", "3", "bdcodsintrab = 3",
         [](TVerbasGridMGR* g, int r, const std::string& f) { g->SelectDadosVerbaSind(r, f); }},
        {"KRHF_CUSTOS_TVSCUSTO", "CUSTO", "BDCODCENTRO, BDCODTPCC", "1, 4", "bdcodtpcc = 4",
         [](TVerbasGridMGR* g, int r, const std::string& f) { g->SelectDadosVerbaCC(r, f); }},
        {"KRHF_FUNCOES_TVSFUC", "FUC", "BDCODPLAFUC, BDCODTFUC", "1, 8", "bdcodtfuc = 8",
         [](TVerbasGridMGR* g, int r, const std::string& f) { g->SelectDadosVerbaFuc(r, f); }},
        {"KRHF_EMP_TVSEMP", "EMP", "BDCODEMP", "1", "bdcodemp = 1",
         [](TVerbasGridMGR* g, int r, const std::string& f) { g->SelectDadosVerbaEmp(r, f); }},
        {"KRHF_EMP_TVSCOL", "COL", "BDCODEMP, BDCODCOL, BDDIAINIVSCOL", "1, 5, 1", "bdcodcol = 5",
         [](TVerbasGridMGR* g, int r, const std::string& f) { g->SelectDadosVerbaCol(r, f); }},
        {"KRHF_BASE_TVSPRES", "PRES", "BDCODPRES", "2", "bdcodpres = 2",
         [](TVerbasGridMGR* g, int r, const std::string& f) { g->SelectDadosVerbaPRes(r, f); }},
    };
    std::vector<std::string> script;
    for (const auto& n : niveis) {
        // The suffix completes the column names: with SIND, BDANOINIVS{S} becomes BDANOINIVSSIND.
        std::string c = StrTran(cols, "{S}", n.Sufixo);
        script.push_back("insert into " + n.Tabela + " (" + n.Chaves + ", " + c + ") values (" + n.ValoresChave +
                         ", 10, 2023, 5, 2023, 9, 'REF', 'VAL', 'AUX')");
        // Year and month 0 give 0 * 100 + 0 = 0, which the select takes as no limit on that side,
        // so pay item 20 is valid in every month.
        script.push_back("insert into " + n.Tabela + " (" + n.Chaves + ", " + c + ") values (" + n.ValoresChave +
                         ", 20, 0, 0, 0, 0, 'REF0', 'VAL0', null)");
    }
    Script(script);

    TComponent owner;
    auto* g = TVerbasGridMGR::CreateMgr(&owner);
    // Both ends of the period are included. 2023 and 5 give 202305, so pay item 10 is absent at
    // 202304, present from 202305 to 202309 and absent again at 202310.
    struct Mes {
        int Ref;
        std::vector<int> Verbas;
    } meses[] = {{202304, {20}}, {202305, {10, 20}}, {202309, {10, 20}}, {202310, {20}}};
    for (const auto& n : niveis)
        for (const auto& mes : meses) {
            SCOPED_TRACE(n.Tabela + " at " + IntToStr(mes.Ref));
            // The filter is the last piece of the select, so an order clause can travel with it.
            // The order puts pay item 10 ahead of 20.
            n.Abre(g, mes.Ref, n.Filtro + " order by bdcodver");
            std::vector<int> verbas;
            for (g->First(); !g->Eof(); g->Next()) verbas.push_back(g->GetCODVER());
            EXPECT_EQ(verbas, mes.Verbas);
            // The loop ran to the end, and the getters read the current row, so the cursor must go
            // back first. With two rows that is pay item 10, the one with 'REF', 'VAL' and 'AUX'.
            g->First();
            if (mes.Verbas.size() == 2) {
                EXPECT_EQ(g->GetFORMREFVER(), "REF");
                EXPECT_EQ(g->GetFORMVALVER(), "VAL");
                EXPECT_EQ(g->GetFORMREFAUXVER(), "AUX");
            }
        }
    g->SelectDadosVerbaSind(202305, "bdcodsintrab = 3");
    EXPECT_EQ(g->GetCommandText(),
              "select X.bdcodsintrab, X.bdcodver, X.bdformularefsind BDFORMREFVER, X.bdformulavalsind BDFORMVALVER, "
              "X.bdformularefauxsind BDFORMREFAUXVER from krhf_base_tvssind X where ((coalesce(X.bdanoinivssind, 0) * "
              "100 + coalesce(X.bdmesinivssind, 0)) = 0 or (coalesce(X.bdanoinivssind, 0) * 100 + "
              "coalesce(X.bdmesinivssind, 0)) <= 202305) and ((coalesce(X.bdanofimvssind, 0) * 100 + "
              "coalesce(X.bdmesfimvssind, 0)) = 0 or (coalesce(X.bdanofimvssind, 0) * 100 + "
              "coalesce(X.bdmesfimvssind, 0)) >= 202305) and bdcodsintrab = 3");

    // The entry sheet's level: its reference and value of the month.
    Script({"insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC) values "
            "(1, 5, 10, '2023-05-10', 8, 120.5)"});
    // This level matches one month exactly instead of a period. The insert gives only the date, so
    // the database itself fills bdcomplanc with 202305. The auxiliary formula is a typed null,
    // which keeps the column names of the other levels.
    g->SelectDadosVerbaPlaLanc(202305, "bdcodcol = 5");
    EXPECT_EQ(g->GetCommandText(),
              "select X.bdcodemp, X.bdcodcol, X.bdcodver, X.bdreflanc BDFORMREFVER, X.bdvallanc BDFORMVALVER, "
              "cast(null as varchar(1)) BDFORMREFAUXVER from krhf_emp_tplanlanc X where X.bdcomplanc = 202305 and "
              "bdcodcol = 5");
    ASSERT_EQ(g->RecordCount(), 1);
    EXPECT_EQ(g->FN("BDFORMVALVER").AsFloat(), 120.5);
    g->SelectDadosVerbaPlaLanc(202306, "bdcodcol = 5");
    EXPECT_TRUE(g->IsEmpty());
    // Without a condition the text ends in " and ", which the database refuses.
    EXPECT_THROW(g->SelectDadosVerbaEmp(202305, ""), Exception);
}
