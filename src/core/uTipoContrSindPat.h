#pragma once
// The kinds of employer union contribution (the RAIS establishment record and the employer
// contribution values), kept beside the shared enumerations.
#include "core/uRHTypes.h"

namespace ondrel {

// Kind of employer union contribution; stored as the ordinal plus 1 (1 to 4).
#define RH_LIST_TTipoContrSindPat(X) \
    X(cspAssociativa) X(cspSindical) X(cspAssistencial) X(cspConfederativa)
RH_ENUM_NAMES(TTipoContrSindPat, uint8_t, RH_LIST_TTipoContrSindPat)

}  // namespace ondrel
