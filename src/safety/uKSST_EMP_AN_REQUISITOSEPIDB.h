#pragma once
// Requirements of the protective equipment of a noxious agent.
#include "records/KSST_EMP_AN_REQUISITOSEPI.h"

namespace ondrel {

class TKSST_EMP_AN_REQUISITOSEPI : public TTabela_KSST_EMP_AN_REQUISITOSEPI {
public:
    using TTabela_KSST_EMP_AN_REQUISITOSEPI::TTabela_KSST_EMP_AN_REQUISITOSEPI;
};

}  // namespace ondrel
