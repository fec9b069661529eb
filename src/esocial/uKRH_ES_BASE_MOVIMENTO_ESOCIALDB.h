#pragma once
// Movement types of the registry of generated eSocial records.
#include "records/KRH_ES_BASE_MOVIMENTO_ESOCIAL.h"

namespace ondrel {

class TKRH_ES_BASE_MOVIMENTO_ESOCIAL : public TTabela_KRH_ES_BASE_MOVIMENTO_ESOCIAL {
public:
    using TTabela_KRH_ES_BASE_MOVIMENTO_ESOCIAL::TTabela_KRH_ES_BASE_MOVIMENTO_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_BASE_MOVIMENTO_ESOCIAL"; }
};

}  // namespace ondrel
