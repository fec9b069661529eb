/*
 * Extends the table record with null tests on its two effect dates, so a caller can tell a missing
 * date from a stored one before using it.
 */
#pragma once
// Record of an employee's reinstatement (KRH_EMP_TCOL_REINTEGRACAO).
#include "records/KRH_EMP_TCOL_REINTEGRACAO.h"

namespace ondrel {

class TKRH_EMP_TCOL_REINTEGRACAO : public TTabela_KRH_EMP_TCOL_REINTEGRACAO {
public:
    using TTabela_KRH_EMP_TCOL_REINTEGRACAO::TTabela_KRH_EMP_TCOL_REINTEGRACAO;
    std::string ClassName() const override { return "TKRH_EMP_TCOL_REINTEGRACAO"; }

    bool GetDTEFEITO_IsNull() { return FN("BDDTEFEITO").IsNull(); }
    bool GetDTEFEITORET_IsNull() { return FN("BDDTEFEITORET").IsNull(); }
};

}  // namespace ondrel
