// The module of the data-access objects made while a TModuloDosGerentes lives: they, and the
// pooled managers lent meanwhile, read on its connection (where a temporary table's rows are);
// before and after, each object keeps its own module and the pool lends the default one's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/uModuloDosGerentes.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

class ModuloDosGerentes : public DbTest {};

TEST_F(ModuloDosGerentes, ObjectsMadeUnderItReadWhereTheTemporaryRowsAre) {
    const auto Novo = [] { return std::make_unique<TSQLMGR>(nullptr, "dmPontoEmpresaConsulta"); };
    std::unique_ptr<TSQLMGR> antes = Novo();
    std::unique_ptr<TSQLMGR> dono(new TSQLMGR(nullptr, "dmRHEmpresaConsulta"));
    dono->ExecSQL("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('TESTE', 1, 7)", {});
    const std::string kConta = "select count(*) N from TEMP_FILTRO_COLCON_REL where BDCOMP = 'TESTE'";
    std::unique_ptr<TSQLMGR> sob;
    {
        TModuloDosGerentes m(dono->DataModuleName());
        sob = Novo();
        {
            TModuloDosGerentes proprio("");
            EXPECT_EQ(Novo()->DataModuleName(), "dmPontoEmpresaConsulta") << "an empty name leaves each its own";
        }
        EXPECT_EQ(TModuloDosGerentes::Atual() ? *TModuloDosGerentes::Atual() : "", "dmRHEmpresaConsulta");
        TSQLMGRDoPool q;
        EXPECT_EQ(q->DataModuleName(), "dmRHEmpresaConsulta");
        q->CommandText(kConta, 0);
        EXPECT_EQ(q->FN("N").AsInteger(), 1);
    }
    EXPECT_EQ(TModuloDosGerentes::Atual(), nullptr);
    EXPECT_EQ(sob->DataModuleName(), "dmRHEmpresaConsulta");
    sob->CommandText(kConta, 0);
    EXPECT_EQ(sob->FN("N").AsInteger(), 1);
    EXPECT_EQ(antes->DataModuleName(), "dmPontoEmpresaConsulta");
    antes->CommandText(kConta, 0);
    EXPECT_EQ(antes->FN("N").AsInteger(), 0) << "another connection does not see the rows";
    EXPECT_EQ(Novo()->DataModuleName(), "dmPontoEmpresaConsulta");
    {
        TSQLMGRDoPool q;
        EXPECT_EQ(q->DataModuleName(), "dmQEV") << "the pool lends the default module's managers again";
    }
    dono->ExecSQL("delete from TEMP_FILTRO_COLCON_REL where BDCOMP = 'TESTE'", {});
}
