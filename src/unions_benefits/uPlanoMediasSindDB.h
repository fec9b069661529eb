/*
 * Takes over the table record's constructors and adds no data or behaviour of its own.
 */
#pragma once
// An averages plan.
#include "records/KRH_BASE_PLANO_MEDIAS_SIND.h"

namespace ondrel {

class TPlanoMediasSind : public TTabela_KRH_BASE_PLANO_MEDIAS_SIND {
public:
    using TTabela_KRH_BASE_PLANO_MEDIAS_SIND::TTabela_KRH_BASE_PLANO_MEDIAS_SIND;
};

}  // namespace ondrel
