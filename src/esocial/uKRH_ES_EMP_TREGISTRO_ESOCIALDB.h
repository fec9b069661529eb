#pragma once
// Registry of the eSocial records generated per company.
#include "records/KRH_ES_EMP_TREGISTRO_ESOCIAL.h"

namespace ondrel {

class TKRH_ES_EMP_TREGISTRO_ESOCIAL : public TTabela_KRH_ES_EMP_TREGISTRO_ESOCIAL {
public:
    using TTabela_KRH_ES_EMP_TREGISTRO_ESOCIAL::TTabela_KRH_ES_EMP_TREGISTRO_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_EMP_TREGISTRO_ESOCIAL"; }
};

}  // namespace ondrel
