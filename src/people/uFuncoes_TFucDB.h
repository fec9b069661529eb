#pragma once
// Record of the job-function catalogue (KRH_FUNCOES_TFUC): a function of a function plan, with its
// name, detailed description, CBO occupation and synonym title, and the inactive flag.
#include "records/KRH_FUNCOES_TFUC.h"

namespace ondrel {

class TFuncoes_TFuc : public TTabela_KRH_FUNCOES_TFUC {
public:
    using TTabela_KRH_FUNCOES_TFUC::TTabela_KRH_FUNCOES_TFUC;

    // The inactive flag read as the runtime reads a truth text, false when unreadable: "TRUE" in
    // any case and non-zero numbers are true; "FALSE", "0" and anything else false. Read only.
    bool GetINATIVA_Bool() const;
    void SetINATIVA_Bool(bool) = delete;
};

}  // namespace ondrel
