#pragma once
// A company's accounts of the suite's accounting module (KRH_EMP_CONF_KCON): its code there and
// the account (with its description) of each monthly total.
#include "records/KRH_EMP_CONF_KCON.h"

namespace ondrel {

class TConfKCON : public TTabela_KRH_EMP_CONF_KCON {
public:
    using TTabela_KRH_EMP_CONF_KCON::TTabela_KRH_EMP_CONF_KCON;
    std::string ClassName() const override { return "TConfKCON"; }
};

}  // namespace ondrel
