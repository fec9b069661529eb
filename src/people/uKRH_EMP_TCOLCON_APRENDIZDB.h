#pragma once
// Record of an employee's apprenticeship (KRH_EMP_TCOLCON_APRENDIZ): the qualifying educational
// entity, the contract's term, the hiring and practical-activity indicators and their CNPJ.
#include "framework/Variants.h"
#include "records/KRH_EMP_TCOLCON_APRENDIZ.h"

namespace ondrel {

class TKRH_EMP_TCOLCON_APRENDIZ : public TTabela_KRH_EMP_TCOLCON_APRENDIZ {
public:
    using TTabela_KRH_EMP_TCOLCON_APRENDIZ::TTabela_KRH_EMP_TCOLCON_APRENDIZ;

    // The entity may be missing: the setter takes a variant so that Null clears it; the getter
    // answers 0 for a row without one.
    using TTabela_KRH_EMP_TCOLCON_APRENDIZ::SetCODINSTEST;
    void SetCODINSTEST(const Variant& prCODINSTEST) { FieldByName("BDCODINSTEST").SetAsVariant(prCODINSTEST); }
};

}  // namespace ondrel
