#pragma once
// Record of the reasons of salary changes (KRH_BASE_TMOTAUMSAL).
#include "records/KRH_BASE_TMOTAUMSAL.h"

namespace ondrel {

class TMotAumSal : public TTabela_KRH_BASE_TMOTAUMSAL {
public:
    using TTabela_KRH_BASE_TMOTAUMSAL::TTabela_KRH_BASE_TMOTAUMSAL;
};

}  // namespace ondrel
