#include "parser/uParserImpostoQEV.h"

#include "framework/uObjectDAO.h"
#include "parser/uCalculoGPSQEV.h"

namespace ondrel {

TParserImpostoQEV::TParserImpostoQEV(TComponent* AOwner) : TParserFormulaQEV(AOwner) {
    FDaoCalculaFormula = TSQLMGR::CreateMgr(this);
}

TParserImpostoQEV::~TParserImpostoQEV() {
    // A subclass may have freed it already (FreeAndNil leaves nil behind).
    FreeAndNil(FCalculoGps);
}

TCALCGPS_OBJ* TParserImpostoQEV::CriaObjCalcGps(TComponent* AOwner) { return new TCALCGPS_OBJ(AOwner); }

TCALCGPS_OBJ* TParserImpostoQEV::CalculoGps() {
    if (!FCalculoGps) FCalculoGps = CriaObjCalcGps(this);
    return FCalculoGps;
}

}  // namespace ondrel
