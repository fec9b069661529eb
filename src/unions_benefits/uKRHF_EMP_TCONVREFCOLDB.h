#pragma once
// The meal-voucher agreement an employee uses on a weekday, with the number of meals.
#include "records/KRHF_EMP_TCONVREFCOL.h"

namespace ondrel {

class TKRHF_EMP_TCONVREFCOL : public TTabela_KRHF_EMP_TCONVREFCOL {
public:
    using TTabela_KRHF_EMP_TCONVREFCOL::TTabela_KRHF_EMP_TCONVREFCOL;
};

}  // namespace ondrel
