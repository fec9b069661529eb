#pragma once
// Record of the transfers of a contract between companies (KRH_EMP_TTRANSCOL): the generated
// accessors.
#include "records/KRH_EMP_TTRANSCOL.h"

namespace ondrel {

class TTransCol : public TTabela_KRH_EMP_TTRANSCOL {
public:
    using TTabela_KRH_EMP_TTRANSCOL::TTabela_KRH_EMP_TTRANSCOL;
};

}  // namespace ondrel
