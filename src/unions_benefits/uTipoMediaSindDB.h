#pragma once
// A type of averages: the pay-item classifications it averages. The record shares its name with
// the enumeration of what an average serves (core/uRHTypes), so the unit keeps it in a namespace
// of its own.
#include "records/KRH_BASE_TIPO_MEDIASSIND.h"

namespace ondrel::uTipoMediaSindDB {

class TTipoMediaSind : public TTabela_KRH_BASE_TIPO_MEDIASSIND {
public:
    using TTabela_KRH_BASE_TIPO_MEDIASSIND::TTabela_KRH_BASE_TIPO_MEDIASSIND;
};

}  // namespace ondrel::uTipoMediaSindDB
