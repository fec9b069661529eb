#pragma once
// A work-accident report (CAT) of an employee. Company and employee are also reached as
// CODEMPDB/CODCOLDB; the street type of the place is only written here (its text comes from the
// street-type catalogue).
#include "records/KRH_EMP_TCAT.h"

namespace ondrel {

class TKRH_EMP_TCAT : public TTabela_KRH_EMP_TCAT {
public:
    using TTabela_KRH_EMP_TCAT::TTabela_KRH_EMP_TCAT;
    int GetCODEMPDB() const { return GetCODEMP(); }
    void SetCODEMPDB(int prValor) { SetCODEMP(prValor); }
    int GetCODCOLDB() const { return GetCODCOL(); }
    void SetCODCOLDB(int prValor) { SetCODCOL(prValor); }
};

}  // namespace ondrel
