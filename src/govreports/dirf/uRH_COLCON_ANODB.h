#pragma once
// Yearly income-tax values of an employee. The exempt retirement income of the 13th salary and
// the exempt interest are written through the field's currency access (four decimal places) and
// read back as floating values.
#include "framework/Currency.h"
#include "records/KRH_EMP_TCOLCON_ANO.h"

namespace ondrel {

class TRH_COLCON_ANO : public TTabela_KRH_EMP_TCOLCON_ANO {
public:
    using TTabela_KRH_EMP_TCOLCON_ANO::TTabela_KRH_EMP_TCOLCON_ANO;
    using TTabela_KRH_EMP_TCOLCON_ANO::GetPROVAPO13FANO;
    using TTabela_KRH_EMP_TCOLCON_ANO::GetJUROSISENTOSFANO;
    void SetPROVAPO13FANO(const Currency& prValor) { FN("BDPROVAPO13FANO").SetAsCurrency(prValor); }
    void SetJUROSISENTOSFANO(const Currency& prValor) { FN("BDJUROSISENTOSFANO").SetAsCurrency(prValor); }
};

}  // namespace ondrel
