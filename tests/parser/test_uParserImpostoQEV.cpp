#include <gtest/gtest.h>

#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uCalculoGPSQEV.h"
#include "parser/uParserImpostoQEV.h"

using namespace ondrel;

namespace {

class TCalcGpsTeste : public TCALCGPS_OBJ {
public:
    using TCALCGPS_OBJ::TCALCGPS_OBJ;
    bool CalculaCol() override { return false; }
};

class TParserGps : public TParserImpostoQEV {
public:
    using TParserImpostoQEV::TParserImpostoQEV;
    int Criados = 0;
    TCALCGPS_OBJ* CriaObjCalcGps(TComponent* AOwner) override {
        ++Criados;
        return new TCalcGpsTeste(AOwner);
    }
};

}  // namespace

TEST(ParserImpostoQEV, EstadoInicialETipoDaFolha) {
    TParserImpostoQEV p(nullptr);
    EXPECT_EQ(p.FTipoFolha, tcalcTodos);
    p.SetTipoFolha(tcalcComplemento13);
    EXPECT_EQ(int(p.FTipoFolha), 5);   // the payroll kind code BDCODCTP
    EXPECT_EQ(p.Inconsistencia_QEV(), nullptr);
    ASSERT_NE(p.FDaoCalculaFormula, nullptr);
    EXPECT_EQ(p.FDaoCalculaFormula->Owner(), &p);
    TInconsistencias_QEV lista(nullptr);
    p.SetInconsistencia_QEV(&lista);
    EXPECT_EQ(p.Inconsistencia_QEV(), &lista);
    EXPECT_EQ(p.Execute("arred(2 / 3, 2)", 1, "202402", "", "", 6, "", nullptr).AsString(), "0,67");
}

TEST(ParserImpostoQEV, ObjetoGpsVemDoMetodoVirtualUmaVez) {
    TParserGps p(nullptr);
    EXPECT_EQ(p.FCalculoGps, nullptr);
    TCALCGPS_OBJ* g = p.CalculoGps();
    EXPECT_EQ(p.CalculoGps(), g);
    EXPECT_EQ(p.Criados, 1);
    EXPECT_EQ(g->Owner(), &p);
    EXPECT_FALSE(g->CalculaCol());
    EXPECT_TRUE(g->CalculaAut());
    // The base calculation does not pretend: without payroll results it raises.
    EXPECT_THROW(g->ExecutaCalcGps(true, true), Exception);
}
