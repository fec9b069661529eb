#pragma once
// An age band of a health-plan agreement: the fee from an age on.
#include "records/KRH_BASE_FAIXAS_CONVENIOS.h"

namespace ondrel {

class TKRH_BASE_FAIXAS_CONVENIOS : public TTabela_KRH_BASE_FAIXAS_CONVENIOS {
public:
    using TTabela_KRH_BASE_FAIXAS_CONVENIOS::TTabela_KRH_BASE_FAIXAS_CONVENIOS;
};

}  // namespace ondrel
