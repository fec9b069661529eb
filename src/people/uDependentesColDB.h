#pragma once
// Record of an employee's dependent (KRH_EMP_TDEP): one row per dependent with the data that does
// not change over time. The birth date is kept by competence month (KRH_EMP_TDEP_REF); its
// accessors act on rows that carry it (the dependents' view, the calculation selects, an
// importer's rows).
#include "records/KRH_EMP_TDEP.h"

namespace ondrel {

class TDependentesCol : public TTabela_KRH_EMP_TDEP {
public:
    using TTabela_KRH_EMP_TDEP::TTabela_KRH_EMP_TDEP;

    TDateTime GetDATANASCDPN() const { return Coluna(FCol_DATANASCDPN, "BDDATANASCDPN").AsDateTime(); }
    void SetDATANASCDPN(TDateTime prDATANASCDPN) {
        Coluna(FCol_DATANASCDPN, "BDDATANASCDPN").SetAsDateTime(prDATANASCDPN);
    }
    // The delivery and discharge dates may be empty.
    bool GetDATAENTREDPN_IsNull() const { return Coluna(FCol_DATAENTREDPN_Nulo, "BDDATAENTREDPN").IsNull(); }
    bool GetDATABAUXADPN_IsNull() const { return Coluna(FCol_DATABAUXADPN_Nulo, "BDDATABAUXADPN").IsNull(); }

private:
    mutable TColunaCache FCol_DATANASCDPN;
    mutable TColunaCache FCol_DATAENTREDPN_Nulo;
    mutable TColunaCache FCol_DATABAUXADPN_Nulo;
};

}  // namespace ondrel
