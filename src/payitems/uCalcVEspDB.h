#pragma once
// Record of the mirror pay items of calculation items (KRH_BASE_TCALCVESP): in one calculation
// item of one calculation type, a base pay item of the catalogue has a mirror pay item, with a
// formula-base flag. The mirror's pay item is read and written as BDCODVERCVE.
#include <string>

#include "records/KRH_BASE_TCALCVESP.h"

namespace ondrel {

class TCalcVEsp : public TTabela_KRH_BASE_TCALCVESP {
public:
    using TTabela_KRH_BASE_TCALCVESP::TTabela_KRH_BASE_TCALCVESP;

    int GetBDCODVERCVE() const { return GetCODVERCVE(); }
    void SetBDCODVERCVE(int prValor) { SetCODVERCVE(prValor); }
};

}  // namespace ondrel
