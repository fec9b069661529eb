/*
 * Gives the rotation record its own type, adding no behaviour, for TKRH_CAD_TIPOREVEZAMENTOMGR to
 * extend.
 */
#pragma once
// Shift rotation types.
#include "records/KRH_CAD_TIPOREVEZAMENTO.h"

namespace ondrel {

class TKRH_CAD_TIPOREVEZAMENTO : public TTabela_KRH_CAD_TIPOREVEZAMENTO {
public:
    using TTabela_KRH_CAD_TIPOREVEZAMENTO::TTabela_KRH_CAD_TIPOREVEZAMENTO;
};

}  // namespace ondrel
