#pragma once
// eSocial termination reasons of domestic employees.
#include "records/KRH_BASE_TMOTRESC_ES_DOM.h"

namespace ondrel {

class TMotRescESocialDom : public TTabela_KRH_BASE_TMOTRESC_ES_DOM {
public:
    using TTabela_KRH_BASE_TMOTRESC_ES_DOM::TTabela_KRH_BASE_TMOTRESC_ES_DOM;
    std::string ClassName() const override { return "TMotRescESocialDom"; }
};

}  // namespace ondrel
