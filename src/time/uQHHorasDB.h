#pragma once
// Entry and exit pairs of a daily schedule.
#include "records/KRH_BASE_TQH_HORAS.h"

namespace ondrel {

class TQHHoras : public TTabela_KRH_BASE_TQH_HORAS {
public:
    using TTabela_KRH_BASE_TQH_HORAS::TTabela_KRH_BASE_TQH_HORAS;
};

}  // namespace ondrel
