#pragma once
// eSocial messages per worker and competence month.
#include "records/KRH_ESOCIAL_ERRO_COL.h"

namespace ondrel {

class TKRH_ESOCIAL_ERRO_COL : public TTabela_KRH_ESOCIAL_ERRO_COL {
public:
    using TTabela_KRH_ESOCIAL_ERRO_COL::TTabela_KRH_ESOCIAL_ERRO_COL;
    std::string ClassName() const override { return "TKRH_ESOCIAL_ERRO_COL"; }
};

}  // namespace ondrel
