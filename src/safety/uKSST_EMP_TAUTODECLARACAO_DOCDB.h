#pragma once
// A document of a self-declaration.
#include "records/KSST_EMP_TAUTODECLARACAO_DOC.h"

namespace ondrel {

class TKSST_EMP_TAUTODECLARACAO_DOC : public TTabela_KSST_EMP_TAUTODECLARACAO_DOC {
public:
    using TTabela_KSST_EMP_TAUTODECLARACAO_DOC::TTabela_KSST_EMP_TAUTODECLARACAO_DOC;
};

}  // namespace ondrel
