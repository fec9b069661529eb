#pragma once
// Record of the situation a contract started from (KRH_EMP_TCOLCON_PARTIDA): function, schedule,
// salary, working-time regime, transfer date and a union leader's contract of origin.
#include "records/KRH_EMP_TCOLCON_PARTIDA.h"

namespace ondrel {

class TRH_COLCON_PARTIDA : public TTabela_KRH_EMP_TCOLCON_PARTIDA {
public:
    using TTabela_KRH_EMP_TCOLCON_PARTIDA::TTabela_KRH_EMP_TCOLCON_PARTIDA;
};

}  // namespace ondrel
