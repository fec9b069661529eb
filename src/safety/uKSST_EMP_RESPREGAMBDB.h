#pragma once
// Persons responsible for the environmental records of a PPP record.
#include "records/KSST_EMP_RESPREGAMB.h"

namespace ondrel {

class TKSST_EMP_RESPREGAMB : public TTabela_KSST_EMP_RESPREGAMB {
public:
    using TTabela_KSST_EMP_RESPREGAMB::TTabela_KSST_EMP_RESPREGAMB;
};

}  // namespace ondrel
