#pragma once
// A company's health and safety self-declaration.
#include "records/KSST_EMP_TAUTODECLARACAO.h"

namespace ondrel {

class TKSST_EMP_TAUTODECLARACAO : public TTabela_KSST_EMP_TAUTODECLARACAO {
public:
    using TTabela_KSST_EMP_TAUTODECLARACAO::TTabela_KSST_EMP_TAUTODECLARACAO;
};

}  // namespace ondrel
