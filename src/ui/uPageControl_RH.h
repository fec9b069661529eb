#pragma once
// The page control of the HR screens, placed from the designer's palette.
#include "framework/uControlesLista_QEV.h"

namespace ondrel {

class TPageControl_RH : public TPageControl_QEV {
public:
    explicit TPageControl_RH(TComponent* AOwner = nullptr) : TPageControl_QEV(AOwner) {}
    std::string ClassName() const override { return "TPageControl_RH"; }
};

}  // namespace ondrel
