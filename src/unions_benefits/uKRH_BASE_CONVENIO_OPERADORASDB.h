#pragma once
// An agreement (plan of cover) of an operator inside a company's health-plan plan.
#include "records/KRH_BASE_CONVENIO_OPERADORAS.h"

namespace ondrel {

class TKRH_BASE_CONVENIO_OPERADORAS : public TTabela_KRH_BASE_CONVENIO_OPERADORAS {
public:
    using TTabela_KRH_BASE_CONVENIO_OPERADORAS::TTabela_KRH_BASE_CONVENIO_OPERADORAS;
};

}  // namespace ondrel
