#pragma once
// Record of an internship integration agent (KRH_BASE_TAGENTE_ESTAGIO), shared by every company:
// CNPJ, name and address.
#include "records/KRH_BASE_TAGENTE_ESTAGIO.h"

namespace ondrel {

class TKRH_BASE_TAGENTE_ESTAGIO : public TTabela_KRH_BASE_TAGENTE_ESTAGIO {
public:
    using TTabela_KRH_BASE_TAGENTE_ESTAGIO::TTabela_KRH_BASE_TAGENTE_ESTAGIO;
};

}  // namespace ondrel
