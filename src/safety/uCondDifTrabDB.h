#pragma once
// A special working condition of an employee.
#include "records/KRH_EMP_TCONDDIFTRAB.h"

namespace ondrel {

class TCondDifTrab : public TTabela_KRH_EMP_TCONDDIFTRAB {
public:
    using TTabela_KRH_EMP_TCONDDIFTRAB::TTabela_KRH_EMP_TCONDDIFTRAB;
};

}  // namespace ondrel
