#pragma once
// eSocial forms of taxation of income paid to beneficiaries abroad.
#include "records/KRH_BASE_TTRIBUTACAOBENEFEXTERI.h"

namespace ondrel {

class TKRH_BASE_TTRIBUTACAOBENEFEXTERI : public TTabela_KRH_BASE_TTRIBUTACAOBENEFEXTERI {
public:
    using TTabela_KRH_BASE_TTRIBUTACAOBENEFEXTERI::TTabela_KRH_BASE_TTRIBUTACAOBENEFEXTERI;
    std::string ClassName() const override { return "TKRH_BASE_TTRIBUTACAOBENEFEXTERI"; }
};

}  // namespace ondrel
