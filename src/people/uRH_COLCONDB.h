#pragma once
// Record of the employee contract (KRH_EMP_TCOLCON): one row per company and employee code with
// what does not change by competence month. Its manager is the contract manager, which also
// binds the datasets of the table and holds every query over it.
#include <cstdint>
#include <string>

#include "records/KRH_EMP_TCOLCON.h"

namespace ondrel {

class TRH_COLCON : public TTabela_KRH_EMP_TCOLCON {
public:
    using TTabela_KRH_EMP_TCOLCON::TTabela_KRH_EMP_TCOLCON;

    // The intermittent-work contract is not a column of the table: only datasets of queries that
    // serve several kinds of contract carry BDCODCONTTI. Without it the answer is 0.
    int GetCODCONTTI();
    void SetCodContti(int prcodContti);
};

}  // namespace ondrel
