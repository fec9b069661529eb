/*
 * Gives the generated record class of the daily schedule table a name of its own.
 */
#pragma once
// Daily schedules.
#include "records/KRH_BASE_TQH_HORARIO.h"

namespace ondrel {

class TQHHorario : public TTabela_KRH_BASE_TQH_HORARIO {
public:
    using TTabela_KRH_BASE_TQH_HORARIO::TTabela_KRH_BASE_TQH_HORARIO;
};

}  // namespace ondrel
