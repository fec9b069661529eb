#pragma once
// What the Roit accounting receiver is told of an employee (KRH_EMP_TEXPORTACONTAB).
#include "records/KRH_EMP_TEXPORTACONTAB.h"

namespace ondrel {

class TKRH_EMP_TEXPORTACONTAB : public TTabela_KRH_EMP_TEXPORTACONTAB {
public:
    using TTabela_KRH_EMP_TEXPORTACONTAB::TTabela_KRH_EMP_TEXPORTACONTAB;
    std::string ClassName() const override { return "TKRH_EMP_TEXPORTACONTAB"; }
};

}  // namespace ondrel
