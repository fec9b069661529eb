#pragma once
// Record of an educational institution (KRH_BASE_TINST_ESTAGIO), shared by every company: address,
// CNPJ, and whether it is a non-profit educational entity or a sports entity.
#include "records/KRH_BASE_TINST_ESTAGIO.h"

namespace ondrel {

class TKRH_BASE_TINST_ESTAGIO : public TTabela_KRH_BASE_TINST_ESTAGIO {
public:
    using TTabela_KRH_BASE_TINST_ESTAGIO::TTabela_KRH_BASE_TINST_ESTAGIO;

    // The non-profit flag read as a Boolean, under the name the screens call it by.
    bool GetSEMFINSLUCRATIVOS_bool() const { return GetSEMFINSLUCRATIVOS_Bool(); }
};

}  // namespace ondrel
