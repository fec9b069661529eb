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
                                         p->getSqlIrFaixa()}) {
                SCOPED_TRACE(s);
                EXPECT_NO_THROW(q->CommandText(s));
            }
        }
}

}  // namespace
