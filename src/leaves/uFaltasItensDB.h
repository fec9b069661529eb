#pragma once
// Record of the absence entries (KRH_EMP_TFALTAS_ITENS: one per company, employee, competence
// month, day and absence kind): typed access to the columns of the current row. The hours are
// decimal hours, read and written as a real number.
#include "records/KRH_EMP_TFALTAS_ITENS.h"

namespace ondrel {

class TFaltasItens : public TTabela_KRH_EMP_TFALTAS_ITENS {
public:
    using TTabela_KRH_EMP_TFALTAS_ITENS::TTabela_KRH_EMP_TFALTAS_ITENS;

    double GetHORASFAL() const { return const_cast<TFaltasItens*>(this)->FieldByName("BDHORASFAL").AsFloat(); }
    void SetHORASFAL(double prHORASFAL) { FieldByName("BDHORASFAL").SetAsFloat(prHORASFAL); }
};

}  // namespace ondrel
