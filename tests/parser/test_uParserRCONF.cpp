// The configurable report: its definitions and their queries, the parser's analysis of the column
// formulas, its two wide unions and the other statements run on the schema, the variables of a
// person over a small stored month, and the cells and totals of the unified datasets.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uStatusProcesso.h"
#include "parser/uCalcGps.h"
#include "parser/uKRH_BASE_TRELCONFDBMGR.h"
#include "parser/uKRH_BASE_TRELCONF_ITENSDBMGR.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "parser/uParserRCONF.h"
#include "people/uTercDBMGR.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Base fixture for the report tests. Parsers are built with FDono as owner and the tests never
// delete them, so a new test should go through Parser rather than put one on the stack. The class
// also starts from empty definition, pay item, normal payroll and 13th-salary tables, and its
// tests insert their own rows.
class RelConfTest : public DbTest {
protected:
    void SetUp() override {
        // Report items go before their definitions, pay items of the normal payroll before the
        // payroll itself, and the dated pay item rows before the pay items they describe. Keep
        // dependent rows first when adding a table here. Tables not in this list, such as
        // provisions or tax brackets, must be cleared by the test that uses them.
        test::Script({"delete from KRH_BASE_TRELCONF_ITENS", "delete from KRH_BASE_TRELCONF",
                      "delete from KRHF_EMP_TVERBAFN", "delete from KRHF_EMP_TFOLHANORMAL",
                      "delete from KRHF_EMP_T13SAL", "delete from KRHF_EMP_TVERBA13",
                      "delete from KRH_BASE_TVERBAS_REF", "delete from KRH_BASE_TVERBAS"});
    }
    // Builds a parser for company 1 and the single month 202403. The formulas live in the
    // fixture's own list, which is cleared on entry and handed over by address, so a second call
    // refills the list that an earlier parser was given. Tests that need two parsers finish with
    // the first one before asking for the second.
    TParserRCONF* Parser(std::initializer_list<std::string> prFormulas) {
        FFormulas.Clear();
        for (const auto& f : prFormulas) FFormulas.Add(f);
        auto* p = new TParserRCONF(&FDono, &FFormulas);
        p->SetCodEmp("1");
        // A filter is a piece of SQL without a table alias; the GPS runs receive it with a prefix,
        // as the competence switch test shows.
        p->FiltroEmp = "BDCODEMP = 1";
        // Competences are integers in year-month form. RefIni and RefFim bound the period and
        // RefAtual is the month being read; a test over several months lowers RefIni afterwards.
        p->RefAtual = p->RefIni = p->RefFim = 202403;
        return p;
    }
    TComponent FDono;
    TStringList FFormulas;
};

// Runs 72 statements: nine texts under four groupings and two income tax modes. What is checked is
// that the database accepts them, not what they return, so a misspelt field or a union whose
// branches do not match shows up here even with no rows stored.
TEST_F(RelConfTest, StatementsRunOnTheSchemaUnderEveryGrouping) {
    TParserRCONF* p = Parser({"RCONF_VALORHE"});
    // Both person filters are filled in so that their text becomes part of the generated
    // statements and is parsed with them.
    p->FiltroCol = "BDCODCOL = 5";
    p->FiltroAut = "BDCODTER = 7";
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (TTipoAgrupamento g : {ttaEmpresa, ttaCentroCusto, ttaSetor, ttaCCustoSetor})
        for (bool irComp : {false, true}) {
            // Grouping and mode are packed into one number for the failure message: ordinal 1 with
            // the competence mode on prints 11, with it off 10.
            SCOPED_TRACE(int(g) * 10 + irComp);
            p->AgrupaPor = g;
            p->IRPorCompetencia = irComp;
            for (const std::string& s : {p->getSQLFolhas(), p->getSQLVerbas(false), p->getSQLVerbas(true),
                                         p->getSQLVerbasComp13(), p->getSqlProv13(), p->getSqlProvFer(),
                                         p->getSqlIrFaixa(), p->getSqlGRRFNormal(), p->getSqlGRRFComp()}) {
                SCOPED_TRACE(s);
                // A failing statement does not end the loop, so one run reports every combination
                // that breaks.
                EXPECT_NO_THROW(q->CommandText(s));
            }
        }
}


TEST_F(RelConfTest, DefinitionsQueriesAsWrittenAndHeaderOnlyRow) {
    // Report 5 has two columns, the first made of two pay items. The deduction (20) is stored
    // before the earning (10), so neither insertion order nor BDCODIGO can produce the order
    // expected below. Report 6 has no items at all and serves the header-only case.
    test::Script({"insert into KRH_BASE_TRELCONF (BDCODRELCONF, BDTITULOREL, BDBASESIRBRUTO, BDIRCOMPETENCIA) "
                  "values (5, 'Custos', 1, 0)",
                  "insert into KRH_BASE_TRELCONF (BDCODRELCONF, BDTITULOREL) values (6, 'Vazio')",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (10, '0.001.0.0.001', 'Salário')",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (20, '1.001.0.0.001', 'INSS')",
                  "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202001, 0)",
                  "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (20, 202001, 1)",
                  "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDCODVER, BDTOTALIZAR) "
                  "values (1, 5, 1, 'Líquido', 20, 'TRUE')",
                  "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDCODVER) "
                  "values (2, 5, 1, 'Líquido', 10)",
                  "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM) "
                  "values (3, 5, 2, 'Nome', 'RCONF_NOME')"});
    auto* rel = TKRH_BASE_TRELCONFMGR::CreateMgr(&FDono, true);
    // The boolean given on creation decides the data module name: true yields this one here, while
    // the items manager created with false further down reports dmRHConsulta.
    EXPECT_EQ(rel->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(TKRH_BASE_TRELCONFMGR::CreateMgrFirst0(&FDono, false)->GetTypePost(), tpFirst0);
    // Code 0 means no filter, so both definitions come back; a real code adds the where clause
    // seen in the next check.
    rel->Select_Consulta(0);
    EXPECT_EQ(rel->RecordCount(), 2);
    rel->Select_Consulta(5);
    // The text is compared character by character, so a change in spacing, field order or letter
    // case of the statement fails here even if the rows stay the same.
    EXPECT_EQ(rel->GetCommandText(),
              "select BDCODRELCONF, BDTITULOREL, BDBASESIRBRUTO, BDIRCOMPETENCIA, CASE WHEN BDBASESIRBRUTO = 1 THEN "
              "'Sim' else 'Não' end BDBASESIRBRUTODESC, CASE WHEN BDIRCOMPETENCIA = 1 THEN 'Sim' else 'Não' end "
              "BDIRCOMPETENCIADESC from KRH_BASE_TRELCONF where BDCODRELCONF = 5 order by BDCODRELCONF");
    EXPECT_EQ(rel->FN("BDBASESIRBRUTODESC").AsString(), "Sim");
    EXPECT_EQ(rel->FN("BDIRCOMPETENCIADESC").AsString(), "Não");
    rel->pSelectRelatorioConfiguravelCodigo("5");
    EXPECT_EQ(rel->GetCommandText(), "Select * from KRH_BASE_TRELCONF Where BDCODRELCONF = 5");
    EXPECT_EQ(rel->GetTITULOREL(), "Custos");
    // The code arrives as text and ends up inside the statement, so anything that is not a number
    // has to raise before SQL is built. The items query below applies the same rule to its column
    // argument.
    EXPECT_THROW(rel->pSelectRelatorioConfiguravelCodigo("5 or 1=1"), EConvertError);
    rel->ClearInstanceFactory();
    EXPECT_TRUE(rel->IsEmpty());

    auto* it = TKRH_BASE_TRELCONF_ITENSMGR::CreateMgr(&FDono, false);
    EXPECT_EQ(it->DataModuleName(), "dmRHConsulta");
    it->pSelectRelatorioConfiguravelCodigo("5", "");
    // An empty column argument means all columns: two rows for column 1 and one for column 2.
    ASSERT_EQ(it->RecordCount(), 3);
    // Earnings before deductions within a column.
    EXPECT_EQ(it->FN("BDCODVER").AsInteger(), 10);
    // The description comes from the pay item's dated reference row: type 0 reads as Provento,
    // type 1 as Desconto.
    EXPECT_EQ(it->FN("BDDESCTIPOVER").AsString(), "Provento");
    EXPECT_EQ(it->FN("BDTITULOREL").AsString(), "Custos");
    it->Next();
    EXPECT_EQ(it->FN("BDDESCTIPOVER").AsString(), "Desconto");
    EXPECT_EQ(it->FN("BDTOTALIZARDESC").AsString(), "Sim");
    it->pSelectRelatorioConfiguravelCodigo("5", "2");
    EXPECT_EQ(it->RecordCount(), 1);
    it->pSelectRelatorioConfiguravelCodigo("6", "");
    // A report without items still gives one row, with the header filled and the item fields null.
    // Code that walks the items must therefore test BDCOLUNA for null and not rely on an empty
    // result.
    ASSERT_EQ(it->RecordCount(), 1);
    EXPECT_TRUE(it->FN("BDCOLUNA").IsNull());
    EXPECT_TRUE(it->FN("BDCODVER").IsNull());
    EXPECT_TRUE(it->FN("BDFORM").IsNull());
    // A blank code is not a conversion error; it gives an empty result, unlike the non-numeric
    // text tried next.
    it->pSelectRelatorioConfiguravelCodigo("  ", "");
    EXPECT_TRUE(it->IsEmpty());
    EXPECT_THROW(it->pSelectRelatorioConfiguravelCodigo("5", "1; delete"), EConvertError);
    it->pSelectRelConfColunas("5");
    // DISTINCT works on the translated flag, not on the column number alone. A null BDTOTALIZAR
    // falls into the else branch, so the rows are column 1 with Sim, column 1 with Não and column
    // 2 with Não.
    EXPECT_EQ(it->GetCommandText(),
              "Select DISTINCT BDCOLUNA, BDTITULO, CASE WHEN BDTOTALIZAR = 'TRUE' then 'Sim' else 'Não' end "
              "BDTOTALIZARDESC   from KRH_BASE_TRELCONF_ITENS  Where BDCODRELCONF = 5 ORDER BY BDCOLUNA ");
    EXPECT_EQ(it->RecordCount(), 3);   // column 1 has a totalised row and another
}

TEST_F(RelConfTest, AnalysisBySubstringAndByWholeFormula) {
    TParserRCONF* p = Parser({"RCONF_TOTPROV_NORM + RCONF_PROVISAO_FER", "RCONF_PROVISAO_13"});
    // This check searches inside the formulas: RCONF_TOTPROV is found as the beginning of
    // RCONF_TOTPROV_NORM. The two provision checks that follow compare entire formulas instead, so
    // RCONF_PROVISAO_FER added to something else does not count, while RCONF_PROVISAO_13 standing
    // alone does.
    EXPECT_TRUE(p->ExisteUsoFormulas({"RCONF_TOTPROV"}));
    EXPECT_FALSE(p->ExisteUsoFormulasProvFer());   // not a whole formula
    EXPECT_TRUE(p->ExisteUsoFormulasProv13());
    // The field lists are inspected before VerificaUsoDaos runs, so they do not depend on that
    // call. A list for a family that was not recognised stays null and must be tested before use.
    EXPECT_EQ(p->FSLCamposProvFer, nullptr);
    ASSERT_NE(p->FSLCamposProv13Encarg, nullptr);
    EXPECT_EQ(p->FSLCamposPATRONAL, nullptr);
    p->VerificaUsoDaos();
    // The flags say which data a competence switch has to load. RCONF_TOTPROV_NORM asks for pay
    // items, and nothing in these formulas asks for payroll results or GPS amounts.
    EXPECT_TRUE(p->FCarregarDaoFormulasVerbasCalc);
    EXPECT_FALSE(p->FCarregarDaoFormulasFolhasCalc);
    EXPECT_FALSE(p->FCarregarDaoFormulasApuracaoGPS);

    // With no RCONF_ name in the formulas, the registration data remain as the one family still
    // marked for loading among those checked here.
    TParserRCONF* q = Parser({"1 + 2"});
    q->VerificaUsoDaos();
    EXPECT_TRUE(q->FCarregarDaoFormulasDadosCadastraisCol);
    EXPECT_FALSE(q->FCarregarDaoFormulasVerbasCalc || q->FCarregarDaoFormulasFolhasCalc || q->FCarregarDaoFormulasIRRF ||
                 q->FCarregarDaoFormulasGRRF || q->FCarregarDaoFormulasProcCustos);
    // The decision rests on the classification text alone, as the static call has no parser state
    // to draw on.
    EXPECT_TRUE(TParserRCONF::fEhClaComp13("6.010.0.0.001"));
    EXPECT_TRUE(TParserRCONF::fEhClaComp13("9.001.0.5.001"));
    EXPECT_FALSE(TParserRCONF::fEhClaComp13("0.006.0.0.001"));
    // The setters refuse non-numeric text at once, so a bad code cannot be held in the parser and
    // reach a later statement.
    EXPECT_THROW(q->SetCodCol("1 or 1=1"), EConvertError);
    EXPECT_THROW(q->SetCodRel("x"), EConvertError);
    // The variables are names of the formula language (any case); an unknown RCONF_ name is an
    // error of the formula, not a silent 0.
    q->Nome = "Ana";
    EXPECT_EQ(q->Execute("rconf_nome", 1, "202403", "", "", 6, "", nullptr).AsString(), "Ana");
    EXPECT_THROW(q->Execute("RCONF_NAOEXISTE", 1, "202403", "", "", 6, "", nullptr), EParserError);
}

// A normal payroll of March 2024 for employee 5 of company 1: overtime 100,00 (earning), an
// overtime correction 30,00 (deduction, same classification), an informative overtime 999,00, a
// salary 1.000,00 and INSS 80,00.
TEST_F(RelConfTest, VariablesColumnsAndTotalsOverAStoredMonth) {
    // Slash dates are month first, so this payroll is paid on 5 April and still counts for
    // competence 202403. INSS is stored twice, as a field of the payroll result and as pay item 5,
    // and the variables below read both places. Items 1 and 2 share column 1 of the report, which
    // makes five items but four columns.
    test::Script({
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (1, '0.001.0.0.001', 'Salário')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (2, '0.006.1.0.001', 'Horas extras')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (3, '0.006.2.0.001', 'Estorno HE')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (4, '0.006.3.0.001', 'HE informativa')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (5, '1.001.0.0.001', 'INSS')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (1, 202001, 0)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (2, 202001, 0)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (3, 202001, 1)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (4, 202001, 2)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (5, 202001, 1)",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDINSSFN, BDFGTSFN) "
        "values (1, 5, 202403, '04/05/2024', 80, 88)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 1, 1000)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 2, 100)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 3, 30)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 4, 999)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 5, 80)",
        "insert into KRH_BASE_TRELCONF (BDCODRELCONF, BDTITULOREL) values (1, 'Teste')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM, BDTOTALIZAR) "
        "values (1, 1, 1, 'Encargos', 'RCONF_VALORINSS', 'TRUE')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM, BDTOTALIZAR) "
        "values (2, 1, 1, 'Encargos', 'RCONF_VALORFGTS', 'TRUE')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM, BDTOTALIZAR) "
        "values (3, 1, 2, 'Descontos', '0 - RCONF_TOTDESC', 'FALSE')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM, BDTOTALIZAR) "
        "values (4, 1, 3, 'Negativo', 'RCONF_TOTDESC * 2', 'FALSE')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM, BDTOTALIZAR) "
        "values (5, 1, 4, 'Nome', 'RCONF_NOME', 'FALSE')",
    });
    // RCONF_VALORHE belongs to no column of report 1; it is listed because the checks below read
    // it directly.
    TParserRCONF* p = Parser({"RCONF_VALORINSS", "RCONF_VALORFGTS", "0 - RCONF_TOTDESC", "RCONF_TOTDESC * 2",
                              "RCONF_NOME", "RCONF_VALORHE"});
    p->SetCodRel("1");
    p->UtilizaModeloUnificado = true;
    // Order matters from here on: the analysis sets the load flags, the data sets and titles are
    // created next, the switch then loads the month, and the person is set last. Cells can be
    // calculated only after these steps.
    p->VerificaUsoDaos();
    p->CriaDaosCdsUnificado();
    p->CriaCdsColunasTitulosUnificado();
    // The null argument stands for the progress window, which is optional.
    p->TrocaCompetenciaCarregaDaos(202403, nullptr);
    EXPECT_EQ(p->StrRefAtual, "03/2024");
    p->SetCodCol("5");
    p->Nome = "Ana";
    p->DefineDemitido();

    // Deductions enter with a minus sign, informative pay items not at all.
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORHE"), Currency(70));
    // Reading a variable also leaves a trace of the pay items it used, with classification, code,
    // signed amount and payroll kind. The informative item has no entry because it took no part in
    // the sum.
    EXPECT_EQ(p->LogCalc,
              "\r\n  - 0.006.1.0.001 - Cod Ver: 2\r\n           + 100\r\n           Tipo folha: 6"
              "\r\n          0.006.2.0.001 - Cod Ver: 3\r\n           - 30\r\n           Tipo folha: 6");
    // The correction of 30 and the INSS of 80.
    EXPECT_EQ(p->ValorVariavel("RCONF_TOTDESC"), Currency(110));   // positive although subtracted
    // 1000 + 100 - 30 - 80, again without the informative item.
    EXPECT_EQ(p->ValorVariavel("RCONF_LIQUIDO"), Currency(990));
    EXPECT_EQ(p->ValorVariavel("RCONF_TOTAL_VERBAS_INFOR_PROV"), Currency(999));
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORINSS"), Currency(80));
    // This flag tells the parser whether the current person has pay item rows. When it is off the
    // variable reads 0 although the loaded data still hold 70. It has to be switched back on for
    // the checks that follow, and the payroll result flag below is handled the same way.
    p->ColPossuiDAOVerbasCalc = false;
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORHE"), Currency());
    p->ColPossuiDAOVerbasCalc = true;
    p->ColPossuiDAOFolhasCalc = false;
    EXPECT_EQ(p->ValorVariavel("RCONF_BASEFGTS_TOT"), Currency());
    p->ColPossuiDAOFolhasCalc = true;

    TStringList cel, log;
    // Produces one text per report column, in column order, and fills the log alongside. Amounts
    // and names share the same list, so a cell's kind cannot be told from its type.
    p->CalculaColunas(cel, log, nullptr);
    ASSERT_EQ(cel.Count(), 4);
    EXPECT_EQ(cel[0], "168");      // two formulas summed
    EXPECT_EQ(cel[1], "-110");     // a formula with "-" keeps its sign
    EXPECT_EQ(cel[2], "220");
    EXPECT_EQ(cel[3], "Ana");
    EXPECT_EQ(log[0], "---------------");
    EXPECT_EQ(log[1], "[Coluna 1]");
    EXPECT_EQ(log[2], "[Encargos]");
    // The INSS row was stored first, yet FGTS is logged ahead of it because the formula text
    // decides the order within the column. Reordering the rows would change this index.
    EXPECT_EQ(log[4], "- RCONF_VALORFGTS = 88 = ");   // rows of a column ordered by formula

    // Writes the person's cells to the values data set and adds them to the totals in the same
    // call, so calling it twice for one person counts that person twice. Five value rows result:
    // four columns and the TOTAL.
    p->CriaCdsColunasValoresUnificado(cel);
    EXPECT_EQ(p->CdsColunasTitulosConfig->RecordCount(), 5);
    EXPECT_EQ(p->CdsColunasValores->RecordCount(), 5);
    TClientDataSet* v = p->CdsColunasValores;
    EXPECT_TRUE(v->Locate("BDCOLUNA", {1}));
    // Numeric cells land in BDVALOR and text cells in BDVALORSTR, as the name in column 4 shows.
    EXPECT_EQ(v->FieldByName("BDVALOR").AsCurrency(), Currency(168));
    EXPECT_TRUE(v->Locate("BDCOLUNA", {4}));
    EXPECT_EQ(v->FieldByName("BDVALORSTR").AsString(), "Ana");
    // "TOTAL" follows the last column and sums the totalised ones.
    EXPECT_TRUE(p->CdsColunasTitulos->Locate("BDTITULO", {"TOTAL"}));
    EXPECT_EQ(p->CdsColunasTitulos->FieldByName("BDCOLUNA").AsInteger(), 5);
    EXPECT_TRUE(v->Locate("BDCOLUNA", {5}));
    // Column 1 alone is stored with the totalise flag set, so -110 and 220 stay out; adding them
    // would give 278.
    EXPECT_EQ(v->FieldByName("BDVALOR").AsCurrency(), Currency(168));
    EXPECT_TRUE(p->CdsTodasVerTotEmp->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(p->CdsTodasVerTotEmp->FieldByName("BDVALORTOTAL").AsCurrency(), Currency(168));

    // A host total row adds nothing.
    p->CodCCSetor = "9999999";
    p->CriaCdsColunasValoresUnificado(cel);
    EXPECT_TRUE(p->CdsTodasVerTotEmp->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(p->CdsTodasVerTotEmp->FieldByName("BDVALORTOTAL").AsCurrency(), Currency(168));
}

// Both provisions are used as whole formulas and employee 15 has no provision rows inserted by
// this file, so the parser has to report the gap itself.
TEST_F(RelConfTest, MissingProvisionsWarning) {
    TParserRCONF* p = Parser({"RCONF_PROVISAO_FER", "RCONF_PROVISAO_13"});
    p->VerificaUsoDaos();
    p->TrocaCompetenciaCarregaDaos(202403, nullptr);
    // The person must be set before the check, since the message names both the code and the month
    // chosen by the switch.
    p->SetCodCol("15");
    p->VerificaLancaInconsistenciaProvisoes();
    ASSERT_NE(p->Inconsistencia_QEV(), nullptr);
    // Two missing provisions for one person give one entry whose text covers both, not an entry
    // for each.
    EXPECT_EQ(p->Inconsistencia_QEV()->Count(), 1);
    EXPECT_EQ(p->Inconsistencia_QEV()->Item(0).Mensagem,
              "03/2024 - Provisão de férias e de 13° salário não apuradas para o colaborador: 15");
}


// One stored result of each payroll kind for employee 5 of company 1 in March 2024 (paid in March),
// but the payrolls split by service taker, which are employee 4's (a payroll is stored whole or
// split, not both), a service of autonomous worker 7 and results of people the filters leave out.
class RelConfUniaoTest : public RelConfTest {
protected:
    void SetUp() override {
        // The base set-up clears the normal payroll and 13th-salary tables that are filled again
        // below, so it has to run first.
        RelConfTest::SetUp();
        std::vector<std::string> s;
        for (const char* t : {"KRHF_EMP_TA13SAL", "KRHF_EMP_TC13SAL", "KRHF_EMP_TADSAL", "KRHF_EMP_TFOLHAAVULSA",
                              "KRH_EMP_TFERIAS", "KRHF_EMP_TFOLHAINT", "KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TFOLHATOMINT",
                              "KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TFOLHACOMPINT", "KRHF_EMP_TFOLTOMCOMP",
                              "KRHF_BASE_CALC_TERC"})
            s.push_back(std::string("delete from ") + t);
        // The tax bases run from 100 to 115 and do not repeat, so an amount in the result
        // identifies the row it came from. The one exception in form is the separate payroll with
        // credit 110 and deduction 6, which appears as 104. The advance and the vacation carry
        // competence 202402 on purpose, so that their dates decide whether March picks them up.
        s.insert(s.end(), {
            "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDDATAPGTOA13, BDBASEIRA13) values (1, 5, 202403, '03/20/2024', 100)",
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13, BDBASEIR13) values (1, 5, 202403, '03/20/2024', 101)",
            "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDDATAPGTOC13, BDBASEIRC13) values (1, 5, 202403, 202403, '03/20/2024', 102)",
            "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDBASEIRAD) values (1, 5, '03/15/2024', 202402, 103)",
            "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDDATAPGTOFA, BDCREDITOFA, BDDEPFA, BDTIPODEDUCAOFOLHA) values (1, 5, 1, '03/10/2024', '03/10/2024', 110, 6, 0)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFINIFE, BDREFPAGFE, BDINIPERGOZOFE, BDDATAPAGFE, BDBASEIRFE) values (1, 5, '01/01/2023', 1, 202402, 202402, '03/04/2024', '02/28/2024', 105)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBIRRFFN) values (1, 5, 202403, '03/30/2024', 106)",
            "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBIRRFFN) values (1, 5, 202403, '03/30/2024', 107)",
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBIRRFFT) values (1, 4, 202403, 1, '03/30/2024', 108)",
            "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBIRRFFT) values (1, 4, 202403, 1, '03/30/2024', 109)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFCOMP, BDDATAPAGFC, BDBIRCOMOUTRASBASES) values (1, 5, 202402, 202403, '03/30/2024', 110)",
            "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDREFCOMP, BDDATAPAGFC, BDBIRRFFC) values (1, 5, 202402, 202403, '03/30/2024', 111)",
            "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDREFCOMP, BDDATAPAGFC, BDBIRCOMOUTRASBASES) values (1, 4, 202402, 1, 202403, '03/30/2024', 112)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATAPAGSERV, BDBASEIR) values (1, 7, 1, '03/05/2024', 113)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATAPAGSERV, BDBASEIR) values (1, 8, 1, '03/05/2024', 114)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBIRRFFN) values (1, 6, 202403, '03/30/2024', 115)",
        });
        test::Script(s);
    }
    // TABCALC of every row of the payroll results, with its BDREF and BDREFPGTO.
    std::vector<std::string> Folhas(TParserRCONF* p) {
        // The results are loaded again on each call, so a test can change the filter, grouping,
        // mode or month and call this once more to see the effect.
        p->CarregaDaoFolhas();
        std::vector<std::string> r;
        for (p->DAOFolhasCalc->First(); !p->DAOFolhasCalc->Eof(); p->DAOFolhasCalc->Next())
            r.push_back(p->DAOFolhasCalc->FN("TABCALC").AsString() + ":" + p->DAOFolhasCalc->FN("BDREF").AsString() +
                        ":" + Trim(p->DAOFolhasCalc->FN("BDREFPGTO").AsString()) + ":" +
                        p->DAOFolhasCalc->FN("BDBASEIRRF").AsString());
        return r;
    }
};

TEST_F(RelConfUniaoTest, PayrollResultsOfTheFourteenKinds) {
    TParserRCONF* p = Parser({"RCONF_VALORIRRF"});
    // Employee 4 must be in the filter as well, since the payrolls split by service taker are
    // stored under that code.
    p->FiltroCol = "BDCODCOL in (4, 5)";
    p->FiltroAut = "BDCODTER = 7";
    // The services row (employee 0) comes first (the person's rows follow by competence); the filters let code 0 through and keep employee 6
    // and worker 8 out; the vacation counts by its enjoyment in March, the advance by its date. Employee
    // 4's months split by service taker are read as their kinds' months, like employee 5's whole ones.
    const std::vector<std::string> esperado = {
        "13:202403:202403:113", "0:202403:202403:100", "1:202403:202403:101", "2:202403:202403:102",
        "3:202403:202403:103",  "4:202403:202403:104", "6:202403:202403:106", "7:202403:202403:107",
        "6:202403:202403:108",  "7:202403:202403:109", "10:202403:202403:110", "11:202403:202403:111",
        "10:202403:202403:112", "5:202402:202402:105"};
    std::vector<std::string> obtido = Folhas(p);
    ASSERT_FALSE(obtido.empty());
    // Position is checked for the first row alone. The others are compared after sorting both
    // lists as text, which ignores their order but still catches a missing, extra or repeated row.
    EXPECT_EQ(obtido[0], esperado[0]);
    std::sort(obtido.begin(), obtido.end());
    std::vector<std::string> esperadoOrd = esperado;
    std::sort(esperadoOrd.begin(), esperadoOrd.end());
    EXPECT_EQ(obtido, esperadoOrd);
    p->IRPorCompetencia = true;
    // Fourteen rows again in competence mode: 202402 on the vacation and the stored 202402 of the
    // advance do not push them out of March.
    EXPECT_EQ(Folhas(p).size(), 14u);   // the advance and the vacation go by their dates whatever the mode
    // Grouped by cost centre, the split months are read by their service takers' allocations.
    p->IRPorCompetencia = false;
    // Grouping changes the kind of the split rows and nothing else: 6 becomes 8, 7 becomes 9 and
    // 10 becomes 12, with the same months and amounts. Code that tests TABCALC must accept both
    // numbers for these payrolls.
    p->AgrupaPor = ttaCentroCusto;
    obtido = Folhas(p);
    std::sort(obtido.begin(), obtido.end());
    for (std::string& e : esperadoOrd) {
        if (e == "6:202403:202403:108") e = "8:202403:202403:108";
        if (e == "7:202403:202403:109") e = "9:202403:202403:109";
        if (e == "10:202403:202403:112") e = "12:202403:202403:112";
    }
    // The replaced kinds changed the text order, so the expected list has to be sorted again
    // before the comparison.
    std::sort(esperadoOrd.begin(), esperadoOrd.end());
    EXPECT_EQ(obtido, esperadoOrd);
}

// Employee 5's normal March also stored split by service taker, as an older database may hold it:
// the payroll results and the pay items count it once, in its whole form, whatever the grouping.
TEST_F(RelConfUniaoTest, AMonthStoredInBothFormsCountsOnce) {
    test::Script({"delete from KRHF_EMP_TVERBATOMADOR",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (2, '0.006.1.0.001', 'Horas extras')",
                  "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (2, 202001, 0)",
                  "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 2, 100)"});
    // The parts add up to the whole form stored elsewhere: bases 60 + 46 = 106 and pay items 60 +
    // 40 = 100. Reading both forms would double the month, and the extra rows would show it.
    test::ScriptDuasFormas({
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBIRRFFT) values (1, 5, 202403, 1, '03/30/2024', 60)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBIRRFFT) values (1, 5, 202403, 2, '03/30/2024', 46)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values (1, 5, 202403, 1, 2, 60)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values (1, 5, 202403, 2, 2, 40)"});
    TParserRCONF* p = Parser({"RCONF_VALORHE"});
    p->FiltroCol = "BDCODCOL = 5";
    // Split months are read as kind 6 under the company grouping and as kind 8 under cost centre,
    // so both ways of reading them are tried.
    for (TTipoAgrupamento g : {ttaEmpresa, ttaCentroCusto}) {
        SCOPED_TRACE(int(g));
        p->AgrupaPor = g;
        std::vector<std::string> normal;
        // A search backwards from position 0 tests for a prefix. Keeping kind 8 as well as 6 lets
        // a split row that slips in under cost centre reach the comparison and fail it.
        for (const std::string& l : Folhas(p))
            if (l.rfind("6:", 0) == 0 || l.rfind("8:", 0) == 0) normal.push_back(l);
        EXPECT_EQ(normal, (std::vector<std::string>{"6:202403:202403:106"}));
        p->CarregaDaoVerbas(false);
        TSQLMGR* v = p->DAOVerbasCalc;
        std::vector<std::string> itens;
        for (v->First(); !v->Eof(); v->Next())
            itens.push_back(v->FN("TABCALC").AsString() + ":" + v->FN("BDCODVER").AsString() + ":" +
                            FloatToStrDot(v->FN("BDVALV").AsFloat()));
        // One row of 100 means the whole form was read; the split form would have brought 60 and
        // 40.
        EXPECT_EQ(itens, (std::vector<std::string>{"6:2:100"}));
    }
    // Pay items split by service taker are not cleared by the fixtures' set-up, so they are
    // removed here, ahead of their payrolls, to keep this double storage from reaching later
    // tests.
    test::Script({"delete from KRHF_EMP_TVERBATOMADOR", "delete from KRHF_EMP_TFOLHATOMADOR"});
}

TEST_F(RelConfUniaoTest, DecemberThirteenthPaidInJanuary) {
    // Employee 9 has this single 13th salary, of December 2023 and paid on 10 January 2024, so the
    // row counts below depend on nothing else.
    test::Script({"delete from KRHF_EMP_T13SAL",
                  "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13, BDBASEIR13) values (1, 9, 202312, '01/10/2024', 50)"});
    TParserRCONF* p = Parser({"RCONF_VALORIRRF"});
    p->FiltroCol = "BDCODCOL = 9";
    // Without the competence mode the payment is found both from its own month, 202312, and from
    // the month it was paid, 202401. With the mode on it belongs to 202312 alone, so the last case
    // expects nothing.
    struct {
        bool IRPorCompetencia;
        int Ref;
        size_t Linhas;
    } casos[] = {{false, 202312, 1}, {false, 202401, 1}, {true, 202312, 1}, {true, 202401, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.IRPorCompetencia) + " " + std::to_string(c.Ref));
        p->IRPorCompetencia = c.IRPorCompetencia;
        // RefIni and RefFim stay at 202403, which shows that the payroll results follow RefAtual
        // and not the bounds of the period.
        p->RefAtual = c.Ref;
        std::vector<std::string> r = Folhas(p);
        EXPECT_EQ(r.size(), c.Linhas);
        // The row reads the same whichever month found it: competence 202312, payment month
        // 202401.
        if (!r.empty()) { EXPECT_EQ(r[0], "1:202312:202401:50"); }
    }
}

TEST_F(RelConfUniaoTest, PayItemsCarryTheirKindAndTable) {
    // The items hang on the normal payrolls of employees 5 and 6 that the fixture stores. Employee
    // 6's item exists to be kept out by the filter.
    test::Script({
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (2, '0.006.1.0.001', 'Horas extras')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER) values (2, 202001, 0, 1)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 2, 100)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 6, 202403, 2, 100)"});
    TParserRCONF* p = Parser({"RCONF_VALORHE"});
    p->FiltroCol = "BDCODCOL = 5";
    p->CarregaDaoVerbas(false);
    TSQLMGR* v = p->DAOVerbasCalc;
    ASSERT_EQ(v->RecordCount(), 1);
    // The kind is the same number the payroll results use for a normal month, which lets an item
    // be matched to its payroll.
    EXPECT_EQ(v->FN("TABCALC").AsInteger(), 6);
    EXPECT_EQ(v->FN("BDTABFOLHA").AsString(), "[VW_FOLHA_NORMAL_MES_VERBAS]");
    EXPECT_EQ(v->FN("BDCLAVER").AsString(), "0.006.1.0.001");
    EXPECT_EQ(Trim(v->FN("BDREFPGTO").AsString()), "202403");
    // The INSS flag comes from the dated reference row of the pay item, not from the stored
    // amount.
    EXPECT_EQ(v->FN("BDINSSVER").AsInteger(), 1);
    // The titles form lists each pay item of the period once per company.
    p->FiltroCol.clear();
    p->CarregaDaoVerbas(true);
    EXPECT_EQ(p->DAOVerbasCalc->RecordCount(), 1);
    EXPECT_EQ(p->DAOVerbasCalc->GetInstanceFactory()->FieldCount(), 7);
}


// Registration data, autonomous data and GPS rows handed in by the host, and the IRRF minimum and
// the 13th-salary provision read from the database.
TEST_F(RelConfTest, VariablesOfEachFamily) {
    test::Script({"delete from KRHF_TABELAS_TIRDADOS", "delete from KRHF_EMP_TPROVISAO13", "delete from TTERCEIRO",
                  "insert into KRHF_TABELAS_TIRDADOS (BDCODIR, BDCODDIR, BDREFIR, BDTIPOCALCFIR, BDDESCMINIR) values (1, 1, 202001, 0, 10)",
                  "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDIRRFFN) values (1, 5, 202403, '03/30/2024', 8)",
                  "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13, BDVALORIR13) values (1, 5, 202403, '03/20/2024', 8)",
                  "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDVLR13SALP13) values (1, 5, 202403, 6, 100)",
                  "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDVLR13SALP13) values (1, 5, 202403, 7, 50)",
                  "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDVLR13SALP13) values (1, 5, 202403, 0, 999)",
                  "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (7, '123.456.789-01')",
                  "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (8, '12.345.678/0001-90')"});
    // Neither VerificaUsoDaos nor the competence switch is called in this test, so the stored rows
    // read below are fetched without them.
    TParserRCONF* p = Parser({"RCONF_INSSPATRONAL_FOL", "RCONF_PROVISAO_13"});
    p->SetCodCol("5");
    // IRRF below the table's minimum: 0 in the normal payroll, in full in the 13th salary.
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORIRRF_NORMAL"), Currency());
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORIRRF_13"), Currency(8));
    EXPECT_EQ(p->ValorVariavel("RCONF_PROVISAO_13"), Currency(150));

    // Half of the month in each of two cost centres: half the base salary on each row, 500,005
    // rounded half to even.
    p->FDAODadosCadastraisCol = TRH_COLCONMGR::CreateMgr(nullptr, false, false);
    // A constant query replaces the registration data: two rows for the same employee, cost
    // centres 3 and 4, each carrying half the month. Any field a variable reads must be present in
    // this select list.
    p->FDAODadosCadastraisCol->CommandText(
        "select 1 BDCODEMP, 5 BDCODCOL, 0 BDCODTER, c.BDCODTPCC, 0 BDCODSETOR, cast(0.5 as numeric(7,4)) PERCENT, "
        "cast(1000.01 as numeric(18,4)) BDSALBASECOL, cast('111.222.333-44' as varchar(14)) BDCPFCOL, "
        "cast('2020-01-02' as date) BDDATAADMCOL, cast(null as date) BDDATARESCISAO, 0 BDCODTPCC_CC, "
        "cast('Centro ' || c.BDCODTPCC as varchar(40)) BDNOMTPCC_RAT from (select 3 BDCODTPCC from rdb$database "
        "union all select 4 from rdb$database) c");
    p->AgrupaPor = ttaCentroCusto;
    p->CodCCSetor = "3";
    // The grouping and the current cost centre pick the row to use. 1000.01 times 0.5 is 500.005,
    // which becomes 500.00; rounding halves upwards would give 500.01.
    EXPECT_EQ(p->ValorVariavel("RCONF_SALBASE"), Currency(500));
    EXPECT_EQ(p->ValorVariavelString("RCONF_CCUSTO"), "Centro 3");
    EXPECT_EQ(p->ValorVariavelString("RCONF_COD_CCUSTO"), "3");
    p->CodCCSetor = "0";
    EXPECT_EQ(p->ValorVariavelString("RCONF_COD_CCUSTO"), "");   // empty, not "0"
    p->AgrupaPor = ttaEmpresa;
    EXPECT_EQ(p->ValorVariavelString("RCONF_CPF"), "111.222.333-44");
    // The database date 2020-01-02 comes out day first.
    EXPECT_EQ(p->ValorVariavelString("RCONF_DATA_ADMISSAO"), "02/01/2020");
    // Sector code 0 gives this fixed caption instead of an empty text.
    EXPECT_EQ(p->ValorVariavelString("RCONF_SETOR"), "Sem setor");
    // With the flag off, text variables read empty and numeric ones 0, even though the rows are
    // still loaded. It is restored because the later sections read employees again.
    p->ColPossuiDAODadosCadastraisCol = false;
    EXPECT_EQ(p->ValorVariavelString("RCONF_CPF"), "");
    EXPECT_EQ(p->ValorVariavel("RCONF_SALBASE"), Currency());
    p->ColPossuiDAODadosCadastraisCol = true;

    // An autonomous worker: his CPF only when 14 characters long.
    p->TipoCol = "2";
    // For an autonomous worker the employee code is set to 0 and the worker code carries the
    // identity. The worker's data are loaded by a separate call, which must be repeated after each
    // change of code.
    p->SetCodCol("0");
    p->SetCodAut("7");
    p->CarregaDAODadosCadastraisTerc();
    EXPECT_EQ(p->ValorVariavelString("RCONF_CODIGO"), "7");
    EXPECT_EQ(p->ValorVariavelString("RCONF_CPF"), "123.456.789-01");
    p->SetCodAut("8");
    p->CarregaDAODadosCadastraisTerc();
    EXPECT_EQ(p->ValorVariavelString("RCONF_CPF"), "");
    // An employee row keeps the worker's data as they were.
    p->SetCodAut("0");
    p->CarregaDAODadosCadastraisTerc();
    EXPECT_EQ(p->FDAODadosCadastraisTerc->FN("BDCODTER").AsInteger(), 8);

    // The FGTS fine: the normal payroll's row and each row of the complementary payrolls.
    p->DAOGRRFNormal = TSQLMGR::CreateMgr(nullptr);
    p->DAOGRRFNormal->CommandText("select 1 BDCODEMP, 5 BDCODCOL, cast(400 as numeric(18,2)) BDFGTS40 from rdb$database");
    p->DAOGRRFComp = TSQLMGR::CreateMgr(nullptr);
    p->DAOGRRFComp->CommandText("select 1 BDCODEMP, 5 BDCODCOL, cast(100 as numeric(18,2)) BDFGTS40 from rdb$database "
                                "union all select 1, 5, 50 from rdb$database union all select 1, 6, 7 from rdb$database");
    // Back to an employee: kind, worker code and employee code have to be reset together, as the
    // previous section left them on an autonomous worker.
    p->TipoCol = "0";
    p->SetCodAut("0");
    p->SetCodCol("5");
    // 400 from the normal payroll plus 100 and 50 from the complementary ones. The 7 belongs to
    // employee 6 and is passed over.
    EXPECT_EQ(p->ValorVariavel("RCONF_MULTAFGTS"), Currency(550));

    // GPS amounts of the person's row (kind 9); the company's row (kind 0) is not read.
    auto* gps = new TClientDataSet(nullptr);
    for (const char* c : {"BDCODEMP", "BDTIPOREG", "BDCODCOL", "BDCODTER", "BDCODTPCC"}) gps->AddFieldDef(c, ftInteger);
    for (const char* c : {"BDVALFUNEMPFN", "BDVALPROEMPFN", "BDVALAUTEMPFN", "BDVALFUNEMPFERFN", "BDVALPROEMP",
                          "BDVALAUTEMP", "BDVALFUNEMP13FN"})
        gps->AddFieldDef(c, ftCurrency);
    gps->CreateDataSet();
    // The company row and the person's row hold the same amounts, so reading both would double the
    // results. Fields not set here stay null and add nothing.
    for (int reg : {0, 9}) {
        gps->Append();
        gps->FieldByName("BDCODEMP").SetAsInteger(1);
        gps->FieldByName("BDTIPOREG").SetAsInteger(reg);
        gps->FieldByName("BDCODCOL").SetAsInteger(reg ? 5 : 0);
        gps->FieldByName("BDCODTER").SetAsInteger(0);
        gps->FieldByName("BDVALFUNEMPFN").SetAsCurrency(Currency(10));
        gps->FieldByName("BDVALPROEMPFN").SetAsCurrency(Currency(1));
        gps->FieldByName("BDVALFUNEMPFERFN").SetAsCurrency(Currency(5));
        gps->FieldByName("BDVALPROEMP").SetAsCurrency(Currency(2));
        gps->FieldByName("BDVALFUNEMP13FN").SetAsCurrency(Currency(7));
        gps->Post();
    }
    p->CdsGps = gps;
    p->TipoCol = "0";
    p->SetCodCol("5");
    // 10 + 1 + 5 + 2 = 18, from the payroll, director, vacation and second director fields; the 7
    // of the 13th salary is reported by its own variable.
    EXPECT_EQ(p->ValorVariavel("RCONF_INSSPATRONAL_FOL"), Currency(18));
    EXPECT_EQ(p->ValorVariavel("RCONF_INSSPATRONAL_COMP_13"), Currency(7));
    p->Demitido = true;   // the 13th inside the payroll goes to the month
    // For a dismissed employee the 7 moves over, 18 + 7 = 25, and the 13th-salary variable drops
    // to 0. The two always add up to 25 here, so nothing is counted twice or lost.
    EXPECT_EQ(p->ValorVariavel("RCONF_INSSPATRONAL_FOL"), Currency(25));
    EXPECT_EQ(p->ValorVariavel("RCONF_INSSPATRONAL_COMP_13"), Currency());
}

// An all-pay-items column over February and March: a pay item stored only in March still has its
// column in February, with 0; a deduction column shows its amount as positive.
TEST_F(RelConfTest, AllPayItemsColumnOverTwoCompetences) {
    // February has salary and INSS, March has salary and overtime. Each month therefore lacks one
    // item that the other has.
    test::Script({
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (1, '0.001.0.0.001', 'Salário')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (2, '0.006.1.0.001', 'Horas extras')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (3, '1.001.0.0.001', 'INSS')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (1, 202001, 0)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (2, 202001, 0)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (3, 202001, 1)",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, 5, 202402, '02/28/2024')",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, 5, 202403, '03/30/2024')",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202402, 1, 1000)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202402, 3, 150)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 1, 1000)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 5, 202403, 2, 60)",
        "insert into KRH_BASE_TRELCONF (BDCODRELCONF, BDTITULOREL) values (1, 'Verbas')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM) "
        "values (1, 1, 1, 'Proventos', 'RCONF_TODAS_VERBAS_PROV')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDCODVER) "
        "values (2, 1, 2, 'INSS', 3)",
    });
    TParserRCONF* p = Parser({"RCONF_TODAS_VERBAS_PROV"});
    p->SetCodRel("1");
    // Widening the period has to precede the creation of the titles, which cover the earnings of
    // both months.
    p->RefIni = 202402;
    // This tells the parser that the report has a column that expands into one column per pay
    // item.
    p->PossuiColunaVerbas = true;
    p->UtilizaModeloUnificado = true;
    p->VerificaUsoDaos();
    p->CriaDaosCdsUnificado();
    p->CriaCdsColunasTitulosUnificado();
    // One title per earning of the period, then the deduction column; no "TOTAL" without a
    // totalised column.
    EXPECT_EQ(p->CdsColunasTitulos->RecordCount(), 3);
    EXPECT_TRUE(p->CdsColunasTitulos->Locate("BDCODVER", {2}));
    EXPECT_EQ(p->CdsColunasTitulos->FieldByName("BDTITULO").AsString(), "2 - Horas extras");
    EXPECT_FALSE(p->CdsColunasTitulos->Locate("BDTITULO", {"TOTAL"}));
    // The titles are created once, while data, person and cells are redone for each month. The
    // value rows of February are still there after March has been written, which the checks after
    // the loop rely on.
    for (int ref : {202402, 202403}) {
        p->TrocaCompetenciaCarregaDaos(ref, nullptr);
        p->SetCodCol("5");
        TStringList cel, log;
        p->CalculaColunas(cel, log, nullptr);
        p->CriaCdsColunasValoresUnificado(cel);
        if (ref == 202402) {
            // The list has one entry per report column even though the first column expands into
            // two titles, so its index does not follow the number of titles.
            ASSERT_EQ(cel.Count(), 2);
            EXPECT_EQ(cel[1], "150");   // the deduction column: -150 shown as 150
        }
    }
    TClientDataSet* v = p->CdsColunasValores;
    // In an expanding column the column number is shared by several pay items, so month, column
    // and pay item are needed together to find one value.
    EXPECT_TRUE(v->Locate("BDREF;BDCOLUNA;BDCODVER", {202402, 1, 2}));
    EXPECT_EQ(v->FieldByName("BDVALOR").AsCurrency(), Currency());
    EXPECT_TRUE(v->Locate("BDREF;BDCOLUNA;BDCODVER", {202403, 1, 2}));
    EXPECT_EQ(v->FieldByName("BDVALOR").AsCurrency(), Currency(60));
    // The company's totals run over the whole period.
    EXPECT_TRUE(p->CdsTodasVerTotEmp->Locate("BDCOLUNA;BDCODVER", {1, 1}));
    // Salary of 1000 in each of the two months.
    EXPECT_EQ(p->CdsTodasVerTotEmp->FieldByName("BDVALORTOTAL").AsCurrency(), Currency(2000));
}


// What a competence switch loads for the formulas, and the labels it shows on the way.
TEST_F(RelConfTest, CompetenceSwitchLoadsWhatTheFormulasNeed) {
    // No RCONF_ name: the registration data only; the pay items as well in the unified model.
    TParserRCONF* p = Parser({"1 + 1"});
    p->VerificaUsoDaos();
    p->TrocaCompetenciaCarregaDaos(202403, nullptr);
    EXPECT_NE(p->FDAODadosCadastraisCol, nullptr);
    EXPECT_EQ(p->DAOFolhasCalc, nullptr);
    EXPECT_EQ(p->DAOVerbasCalc, nullptr);
    EXPECT_EQ(p->DaoIRRF, nullptr);
    p->UtilizaModeloUnificado = true;
    // Setting the unified model loads nothing by itself; the pay items appear only once the switch
    // runs again.
    p->TrocaCompetenciaCarregaDaos(202403, nullptr);
    EXPECT_NE(p->DAOVerbasCalc, nullptr);

    // The formulas cover income tax, the FGTS fine, vacation provision and GPS, and leave out the
    // 13th-salary provision, whose data set must remain null.
    TParserRCONF* q = Parser({"RCONF_VALORIRRF + RCONF_MULTAFGTS", "RCONF_PROVISAO_FER", "RCONF_GPS"});
    q->FiltroCol = "BDCODCOL in (5, 6)";
    q->VerificaUsoDaos();
    std::vector<std::string> rotulos;
    // The observer notes the label at each notification and drops immediate repeats, so the list
    // holds the sequence of captions, not the number of updates.
    TfrStatusProcesso::SetObservador([&](const TfrStatusProcesso& f) {
        if (rotulos.empty() || rotulos.back() != f.Label1()) rotulos.push_back(f.Label1());
    });
    TfrStatusProcesso barra;
    q->TrocaCompetenciaCarregaDaos(202403, &barra);
    // The observer is shared by the class and captures the local list by reference, so it is
    // removed before that list goes out of scope.
    TfrStatusProcesso::SetObservador(nullptr);
    const std::string b = "Carregando dados para os valores das colunas 03/2024";
    // The sequence mirrors the load order. The plain caption comes back after the payroll results,
    // and as it is not an immediate repeat it stays in the list.
    EXPECT_EQ(rotulos, (std::vector<std::string>{b + "...", b + "... Dados de IRRF...", b + "... Dados cadastrais...",
                                                 b + "... Folhas calculadas...", b + "...", b + "... Dados de GRRF...",
                                                 b + "... Provisão de férias..."}));
    EXPECT_EQ(barra.Label2(), "");
    EXPECT_NE(q->DaoIRRF, nullptr);
    EXPECT_NE(q->FDaoIrFaixasMGR, nullptr);
    EXPECT_NE(q->DAOProcCustos, nullptr);
    EXPECT_NE(q->DAOGRRFNormal, nullptr);
    EXPECT_NE(q->DAOGRRFComp, nullptr);
    EXPECT_NE(q->DAOProvFer, nullptr);
    EXPECT_EQ(q->DAOProv13, nullptr);
    // The GPS runs: a filter with " in " is not handed over.
    ASSERT_NE(q->FGps, nullptr);
    EXPECT_EQ(q->FGps->FFiltroCol, "");
    // The parser's own filter has no alias; the GPS run receives it with the emp prefix that its
    // statements need.
    EXPECT_EQ(q->FGps->FFiltroEmp, "emp.BDCODEMP = 1");
    EXPECT_EQ(q->FGps13->FTipoGps, 2);
    EXPECT_EQ(q->FGpsComp->FFiltroRef, 0);
    ASSERT_NE(q->CdsGps, nullptr);
    // Nothing stored: every variable of the person reads 0, none raises.
    q->SetCodCol("5");
    for (const char* n : {"RCONF_VALORIRRF", "RCONF_BASEIRRF_TOT", "RCONF_MULTAFGTS", "RCONF_VALRESCISAO",
                          "RCONF_PROVISAO_FER", "RCONF_GPS", "RCONF_TERC", "RCONF_RAT_APO_FOL", "RCONF_SALBRUTO",
                          "RCONF_TOTAL_VERBAS_REM_DES_INC", "RCONF_VAL13SALARIO", "RCONF_TODAS_VERBAS_PROV"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(q->ValorVariavel(n), Currency());
    }
    // Gross bases are a separate mode of the same variable, so the empty case is tried again with
    // it on.
    q->BasesIRRFBruto = true;
    EXPECT_EQ(q->ValorVariavel("RCONF_BASEIRRF_TOT"), Currency());
}


// Only the totals per cost centre: the text column gets no title and no cell, the numeric one uses
// its cell, and the caption column carries the cost centre and the totals' captions.
TEST_F(RelConfTest, TotalsOnlyPerCostCentre) {
    test::Script({
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDINSSFN) values (1, 5, 202403, '03/30/2024', 80)",
        "insert into KRH_BASE_TRELCONF (BDCODRELCONF, BDTITULOREL) values (1, 'Por centro')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM) values (1, 1, 1, 'Nome', 'RCONF_NOME')",
        "insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM) values (2, 1, 2, 'INSS', 'RCONF_VALORINSS')",
    });
    TParserRCONF* p = Parser({"RCONF_NOME", "RCONF_VALORINSS"});
    p->SetCodRel("1");
    // Set before the analysis and the titles, because it changes which columns get a title at all.
    p->ApenasTotalizarCCSet = true;
    p->VerificaUsoDaos();
    p->CriaDaosCdsUnificado();
    p->CriaCdsColunasTitulosUnificado();
    TClientDataSet* t = p->CdsColunasTitulos;
    ASSERT_EQ(t->RecordCount(), 2);
    EXPECT_TRUE(t->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(t->FieldByName("BDTITULO").AsString(), "Setor");
    EXPECT_EQ(t->FieldByName("BDTAMANHOSTR").AsInteger(), 3);
    // The caption takes column 1, so INSS is column 3 here although its item is column 2.
    // Positions in these data sets must not be compared with BDCOLUNA of the report items.
    EXPECT_TRUE(t->Locate("BDCOLUNA", {3}));
    EXPECT_EQ(t->FieldByName("BDTITULO").AsString(), "INSS");

    p->TrocaCompetenciaCarregaDaos(202403, nullptr);
    p->SetCodCol("5");
    p->Nome = "Ana";
    // The cost centre caption is supplied from outside and is copied into the totals as it stands.
    p->DescCCSetor = "Sem setor";
    TStringList cel, log;
    p->CalculaColunas(cel, log, nullptr);
    // The name column yields no entry, so INSS moves to index 0.
    ASSERT_EQ(cel.Count(), 1);
    EXPECT_EQ(cel[0], "80");
    p->CriaCdsColunasValoresUnificado(cel);
    // No rows are kept per person in this mode; the amounts go straight to the totals per cost
    // centre, month and company.
    EXPECT_EQ(p->CdsColunasValores->RecordCount(), 0);
    EXPECT_TRUE(p->CdsTodasVerTotCCSet->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(p->CdsTodasVerTotCCSet->FieldByName("BDVALORSTR").AsString(), "Sem setor");
    EXPECT_TRUE(p->CdsTodasVerTotCCSet->Locate("BDCOLUNA", {3}));
    EXPECT_EQ(p->CdsTodasVerTotCCSet->FieldByName("BDVALORTOTAL").AsCurrency(), Currency(80));
    EXPECT_TRUE(p->CdsTodasVerTotRef->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(p->CdsTodasVerTotRef->FieldByName("BDVALORSTR").AsString(), "Total da competência 03/2024:");
    EXPECT_TRUE(p->CdsTodasVerTotEmp->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(p->CdsTodasVerTotEmp->FieldByName("BDVALORSTR").AsString(), "Total geral:");
}

TEST(RelConfCelulas, CellsTravelWithAPointAndComeBackExact) {
    // The values cover zero, a fraction, a negative, a large amount with four decimals and 0.0001,
    // the smallest step a Currency can hold.
    for (const char* v : {"0", "0.1", "-150", "1234567.8912", "0.0001"}) {
        SCOPED_TRACE(v);
        const Currency c = StrToCurr(v);
        // A comma would appear if the text followed regional settings with a decimal comma, and
        // the cell could then no longer be read back the same way on every machine.
        EXPECT_EQ(TParserRCONF::TextoCelula(c).find(','), std::string::npos);
        EXPECT_EQ(TParserRCONF::ValorCelula(TParserRCONF::TextoCelula(c)), c);
    }
    // An empty cell reads as zero instead of raising a conversion error.
    EXPECT_EQ(TParserRCONF::ValorCelula(""), Currency());
}

}  // namespace
