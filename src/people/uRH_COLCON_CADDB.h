#pragma once
// Record of a contract's personal registration by competence month (KRH_EMP_TCOLCON_CAD): name,
// address, telephones, e-mail, education, marital status, sex and the foreigner's data; a row
// holds from BDREFCOL until the next row of the same contract.
#include "records/KRH_EMP_TCOLCON_CAD.h"

namespace ondrel {

class TRH_COLCON_CAD : public TTabela_KRH_EMP_TCOLCON_CAD {
public:
    using TTabela_KRH_EMP_TCOLCON_CAD::TTabela_KRH_EMP_TCOLCON_CAD;
};

}  // namespace ondrel
