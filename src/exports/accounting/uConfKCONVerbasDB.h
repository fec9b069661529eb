#pragma once
// A company's pay item for the accounting module (KRH_EMP_CONF_KCON_VERBAS): whether it is summed
// into salaries and services ("TRUE") and the account it is also posted to.
#include "records/KRH_EMP_CONF_KCON_VERBAS.h"

namespace ondrel {

class TConfKCONVerbas : public TTabela_KRH_EMP_CONF_KCON_VERBAS {
public:
    using TTabela_KRH_EMP_CONF_KCON_VERBAS::TTabela_KRH_EMP_CONF_KCON_VERBAS;
    std::string ClassName() const override { return "TConfKCONVerbas"; }
};

}  // namespace ondrel
