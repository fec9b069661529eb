// The configurable report: its definitions and their queries, the parser's analysis of the column
// formulas, its two wide unions and the other statements run on the schema, the variables of a
// person over a small stored month, and the cells and totals of the unified datasets.
#include <gtest/gtest.h>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uKRH_BASE_TRELCONFDBMGR.h"
#include "parser/uKRH_BASE_TRELCONF_ITENSDBMGR.h"
#include "parser/uParserRCONF.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

class RelConfTest : public DbTest {
protected:
    void SetUp() override {
        test::Script({"delete from KRH_BASE_TRELCONF_ITENS", "delete from KRH_BASE_TRELCONF",
                      "delete from KRHF_EMP_TVERBAFN", "delete from KRHF_EMP_TFOLHANORMAL",
                      "delete from KRHF_EMP_T13SAL", "delete from KRHF_EMP_TVERBA13",
                      "delete from KRH_BASE_TVERBAS_REF", "delete from KRH_BASE_TVERBAS"});
    }
    TParserRCONF* Parser(std::initializer_list<std::string> prFormulas) {
        FFormulas.Clear();
        for (const auto& f : prFormulas) FFormulas.Add(f);
        auto* p = new TParserRCONF(&FDono, &FFormulas);
        p->SetCodEmp("1");
        p->FiltroEmp = "BDCODEMP = 1";
        p->RefAtual = p->RefIni = p->RefFim = 202403;
        return p;
    }
    TComponent FDono;
    TStringList FFormulas;
};

TEST_F(RelConfTest, StatementsRunOnTheSchemaUnderEveryGrouping) {
    TParserRCONF* p = Parser({"RCONF_VALORHE"});
    p->FiltroCol = "BDCODCOL = 5";
    p->FiltroAut = "BDCODTER = 7";
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (TTipoAgrupamento g : {ttaEmpresa, ttaCentroCusto, ttaSetor, ttaCCustoSetor})
        for (bool irComp : {false, true}) {
            SCOPED_TRACE(int(g) * 10 + irComp);
            p->AgrupaPor = g;
            p->IRPorCompetencia = irComp;
            for (const std::string& s : {p->getSQLFolhas(), p->getSQLVerbas(false), p->getSQLVerbas(true),
                                         p->getSQLVerbasComp13(), p->getSqlProv13(), p->getSqlProvFer(),
                                         p->getSqlIrFaixa(), p->getSqlGRRFNormal(), p->getSqlGRRFComp()}) {
                SCOPED_TRACE(s);
                EXPECT_NO_THROW(q->CommandText(s));
            }
        }
}


TEST_F(RelConfTest, DefinitionsQueriesAsWrittenAndHeaderOnlyRow) {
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
    EXPECT_EQ(rel->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(TKRH_BASE_TRELCONFMGR::CreateMgrFirst0(&FDono, false)->GetTypePost(), tpFirst0);
    rel->Select_Consulta(0);
    EXPECT_EQ(rel->RecordCount(), 2);
    rel->Select_Consulta(5);
    EXPECT_EQ(rel->GetCommandText(),
              "select BDCODRELCONF, BDTITULOREL, BDBASESIRBRUTO, BDIRCOMPETENCIA, CASE WHEN BDBASESIRBRUTO = 1 THEN "
              "'Sim' else 'Não' end BDBASESIRBRUTODESC, CASE WHEN BDIRCOMPETENCIA = 1 THEN 'Sim' else 'Não' end "
              "BDIRCOMPETENCIADESC from KRH_BASE_TRELCONF where BDCODRELCONF = 5 order by BDCODRELCONF");
    EXPECT_EQ(rel->FN("BDBASESIRBRUTODESC").AsString(), "Sim");
    EXPECT_EQ(rel->FN("BDIRCOMPETENCIADESC").AsString(), "Não");
    rel->pSelectRelatorioConfiguravelCodigo("5");
    EXPECT_EQ(rel->GetCommandText(), "Select * from KRH_BASE_TRELCONF Where BDCODRELCONF = 5");
    EXPECT_EQ(rel->GetTITULOREL(), "Custos");
    EXPECT_THROW(rel->pSelectRelatorioConfiguravelCodigo("5 or 1=1"), EConvertError);
    rel->ClearInstanceFactory();
    EXPECT_TRUE(rel->IsEmpty());

    auto* it = TKRH_BASE_TRELCONF_ITENSMGR::CreateMgr(&FDono, false);
    EXPECT_EQ(it->DataModuleName(), "dmRHConsulta");
    it->pSelectRelatorioConfiguravelCodigo("5", "");
    ASSERT_EQ(it->RecordCount(), 3);
    // Earnings before deductions within a column.
    EXPECT_EQ(it->FN("BDCODVER").AsInteger(), 10);
    EXPECT_EQ(it->FN("BDDESCTIPOVER").AsString(), "Provento");
    EXPECT_EQ(it->FN("BDTITULOREL").AsString(), "Custos");
    it->Next();
    EXPECT_EQ(it->FN("BDDESCTIPOVER").AsString(), "Desconto");
    EXPECT_EQ(it->FN("BDTOTALIZARDESC").AsString(), "Sim");
    it->pSelectRelatorioConfiguravelCodigo("5", "2");
    EXPECT_EQ(it->RecordCount(), 1);
    it->pSelectRelatorioConfiguravelCodigo("6", "");
    ASSERT_EQ(it->RecordCount(), 1);
    EXPECT_TRUE(it->FN("BDCOLUNA").IsNull());
    EXPECT_TRUE(it->FN("BDCODVER").IsNull());
    EXPECT_TRUE(it->FN("BDFORM").IsNull());
    it->pSelectRelatorioConfiguravelCodigo("  ", "");
    EXPECT_TRUE(it->IsEmpty());
    EXPECT_THROW(it->pSelectRelatorioConfiguravelCodigo("5", "1; delete"), EConvertError);
    it->pSelectRelConfColunas("5");
    EXPECT_EQ(it->GetCommandText(),
              "Select DISTINCT BDCOLUNA, BDTITULO, CASE WHEN BDTOTALIZAR = 'TRUE' then 'Sim' else 'Não' end "
              "BDTOTALIZARDESC   from KRH_BASE_TRELCONF_ITENS  Where BDCODRELCONF = 5 ORDER BY BDCOLUNA ");
    EXPECT_EQ(it->RecordCount(), 3);   // column 1 has a totalised row and another
}

TEST_F(RelConfTest, AnalysisBySubstringAndByWholeFormula) {
    TParserRCONF* p = Parser({"RCONF_TOTPROV_NORM + RCONF_PROVISAO_FER", "RCONF_PROVISAO_13"});
    EXPECT_TRUE(p->ExisteUsoFormulas({"RCONF_TOTPROV"}));
    EXPECT_FALSE(p->ExisteUsoFormulasProvFer());   // not a whole formula
    EXPECT_TRUE(p->ExisteUsoFormulasProv13());
    EXPECT_EQ(p->FSLCamposProvFer, nullptr);
    ASSERT_NE(p->FSLCamposProv13Encarg, nullptr);
    EXPECT_EQ(p->FSLCamposPATRONAL, nullptr);
    p->VerificaUsoDaos();
    EXPECT_TRUE(p->FCarregarDaoFormulasVerbasCalc);
    EXPECT_FALSE(p->FCarregarDaoFormulasFolhasCalc);
    EXPECT_FALSE(p->FCarregarDaoFormulasApuracaoGPS);

    TParserRCONF* q = Parser({"1 + 2"});
    q->VerificaUsoDaos();
    EXPECT_TRUE(q->FCarregarDaoFormulasDadosCadastraisCol);
    EXPECT_FALSE(q->FCarregarDaoFormulasVerbasCalc || q->FCarregarDaoFormulasFolhasCalc || q->FCarregarDaoFormulasIRRF ||
                 q->FCarregarDaoFormulasGRRF || q->FCarregarDaoFormulasProcCustos);
    EXPECT_TRUE(TParserRCONF::fEhClaComp13("6.010.0.0.001"));
    EXPECT_TRUE(TParserRCONF::fEhClaComp13("9.001.0.5.001"));
    EXPECT_FALSE(TParserRCONF::fEhClaComp13("0.006.0.0.001"));
    EXPECT_THROW(q->SetCodCol("1 or 1=1"), EConvertError);
    EXPECT_THROW(q->SetCodRel("x"), EConvertError);
}

// A normal payroll of March 2024 for employee 5 of company 1: overtime 100,00 (earning), an
// overtime correction 30,00 (deduction, same classification), an informative overtime 999,00, a
// salary 1.000,00 and INSS 80,00.
TEST_F(RelConfTest, VariablesColumnsAndTotalsOverAStoredMonth) {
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
    TParserRCONF* p = Parser({"RCONF_VALORINSS", "RCONF_VALORFGTS", "0 - RCONF_TOTDESC", "RCONF_TOTDESC * 2",
                              "RCONF_NOME", "RCONF_VALORHE"});
    p->SetCodRel("1");
    p->UtilizaModeloUnificado = true;
    p->VerificaUsoDaos();
    p->CriaDaosCdsUnificado();
    p->CriaCdsColunasTitulosUnificado();
    p->TrocaCompetenciaCarregaDaos(202403, nullptr);
    EXPECT_EQ(p->StrRefAtual, "03/2024");
    p->SetCodCol("5");
    p->Nome = "Ana";
    p->DefineDemitido();

    // Deductions enter with a minus sign, informative pay items not at all.
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORHE"), Currency(70));
    EXPECT_EQ(p->LogCalc,
              "\r\n  - 0.006.1.0.001 - Cod Ver: 2\r\n           + 100\r\n           Tipo folha: 6"
              "\r\n          0.006.2.0.001 - Cod Ver: 3\r\n           - 30\r\n           Tipo folha: 6");
    EXPECT_EQ(p->ValorVariavel("RCONF_TOTDESC"), Currency(110));   // positive although subtracted
    EXPECT_EQ(p->ValorVariavel("RCONF_LIQUIDO"), Currency(990));
    EXPECT_EQ(p->ValorVariavel("RCONF_TOTAL_VERBAS_INFOR_PROV"), Currency(999));
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORINSS"), Currency(80));
    p->ColPossuiDAOVerbasCalc = false;
    EXPECT_EQ(p->ValorVariavel("RCONF_VALORHE"), Currency());
    p->ColPossuiDAOVerbasCalc = true;
    p->ColPossuiDAOFolhasCalc = false;
    EXPECT_EQ(p->ValorVariavel("RCONF_BASEFGTS_TOT"), Currency());
    p->ColPossuiDAOFolhasCalc = true;

    TStringList cel, log;
    p->CalculaColunas(cel, log, nullptr);
    ASSERT_EQ(cel.Count(), 4);
    EXPECT_EQ(cel[0], "168");      // two formulas summed
    EXPECT_EQ(cel[1], "-110");     // a formula with "-" keeps its sign
    EXPECT_EQ(cel[2], "220");
    EXPECT_EQ(cel[3], "Ana");
    EXPECT_EQ(log[0], "---------------");
    EXPECT_EQ(log[1], "[Coluna 1]");
    EXPECT_EQ(log[2], "[Encargos]");
    EXPECT_EQ(log[4], "- RCONF_VALORFGTS = 88 = ");   // rows of a column ordered by formula

    p->CriaCdsColunasValoresUnificado(cel);
    EXPECT_EQ(p->CdsColunasTitulosConfig->RecordCount(), 5);
    EXPECT_EQ(p->CdsColunasValores->RecordCount(), 5);
    TClientDataSet* v = p->CdsColunasValores;
    EXPECT_TRUE(v->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(v->FieldByName("BDVALOR").AsCurrency(), Currency(168));
    EXPECT_TRUE(v->Locate("BDCOLUNA", {4}));
    EXPECT_EQ(v->FieldByName("BDVALORSTR").AsString(), "Ana");
    // "TOTAL" follows the last column and sums the totalised ones.
    EXPECT_TRUE(p->CdsColunasTitulos->Locate("BDTITULO", {"TOTAL"}));
    EXPECT_EQ(p->CdsColunasTitulos->FieldByName("BDCOLUNA").AsInteger(), 5);
    EXPECT_TRUE(v->Locate("BDCOLUNA", {5}));
    EXPECT_EQ(v->FieldByName("BDVALOR").AsCurrency(), Currency(168));
    EXPECT_TRUE(p->CdsTodasVerTotEmp->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(p->CdsTodasVerTotEmp->FieldByName("BDVALORTOTAL").AsCurrency(), Currency(168));

    // A host total row adds nothing.
    p->CodCCSetor = "9999999";
    p->CriaCdsColunasValoresUnificado(cel);
    EXPECT_TRUE(p->CdsTodasVerTotEmp->Locate("BDCOLUNA", {1}));
    EXPECT_EQ(p->CdsTodasVerTotEmp->FieldByName("BDVALORTOTAL").AsCurrency(), Currency(168));
}

TEST_F(RelConfTest, MissingProvisionsWarning) {
    TParserRCONF* p = Parser({"RCONF_PROVISAO_FER", "RCONF_PROVISAO_13"});
    p->VerificaUsoDaos();
    p->TrocaCompetenciaCarregaDaos(202403, nullptr);
    p->SetCodCol("15");
    p->VerificaLancaInconsistenciaProvisoes();
    ASSERT_NE(p->Inconsistencia_QEV(), nullptr);
    EXPECT_EQ(p->Inconsistencia_QEV()->Count(), 1);
    EXPECT_EQ(p->Inconsistencia_QEV()->Item(0).Mensagem,
              "03/2024 - Provisão de férias e de 13° salário não apuradas para o colaborador: 15");
}

}  // namespace
