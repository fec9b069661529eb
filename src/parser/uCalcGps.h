#pragma once
// The GPS calculation object of the HR parsers: employees and autonomous workers are calculated
// unless the selection's edit for them says "none".
#include "parser/uCalculoGPSQEV.h"

namespace ondrel {

class TCalculoGPS : public TCALCGPS_OBJ {
public:
    explicit TCalculoGPS(TComponent* AOwner) : TCALCGPS_OBJ(AOwner) {}
    std::string ClassName() const override { return "TCalculoGPS"; }

    bool CalculaCol() override;
    bool CalculaAut() override;
};

}  // namespace ondrel
