#pragma once
// Occurrences recorded per eSocial event of a company.
#include "records/KRH_ESOCIAL_TOCORRENCIA_EVT.h"

namespace ondrel {

class TKRH_ESOCIAL_TOCORRENCIA_EVT : public TTabela_KRH_ESOCIAL_TOCORRENCIA_EVT {
public:
    using TTabela_KRH_ESOCIAL_TOCORRENCIA_EVT::TTabela_KRH_ESOCIAL_TOCORRENCIA_EVT;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TOCORRENCIA_EVT"; }
};

}  // namespace ondrel
