#pragma once
// The weekday rows of a time table.
#include "records/KRH_BASE_TQH_DIAS.h"

namespace ondrel {

class TQHDias : public TTabela_KRH_BASE_TQH_DIAS {
public:
    using TTabela_KRH_BASE_TQH_DIAS::TTabela_KRH_BASE_TQH_DIAS;
};

}  // namespace ondrel
