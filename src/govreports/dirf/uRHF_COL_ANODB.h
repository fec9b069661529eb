#pragma once
// Yearly income-tax values of an employee. The exempt retirement income of the 13th salary and
// the exempt interest are written through the field's currency access (four decimal places) and
// read back as floating values.
#include "framework/Currency.h"
#include "records/KRHF_EMP_TCOL_ANO.h"

namespace ondrel {

class TRHF_COL_ANO : public TTabela_KRHF_EMP_TCOL_ANO {
public:
    using TTabela_KRHF_EMP_TCOL_ANO::TTabela_KRHF_EMP_TCOL_ANO;
    using TTabela_KRHF_EMP_TCOL_ANO::GetPROVAPO13FANO;
    using TTabela_KRHF_EMP_TCOL_ANO::GetJUROSISENTOSFANO;
    void SetPROVAPO13FANO(const Currency& prValor) { FN("BDPROVAPO13FANO").SetAsCurrency(prValor); }
    void SetJUROSISENTOSFANO(const Currency& prValor) { FN("BDJUROSISENTOSFANO").SetAsCurrency(prValor); }
};

}  // namespace ondrel
