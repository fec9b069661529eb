#pragma once
// Pay items covered by an administrative or judicial process of a company.
#include "records/KRH_EMP_TPROCESSOS_VERBAS.h"

namespace ondrel {

class TProcessosAdmJudVerbas : public TTabela_KRH_EMP_TPROCESSOS_VERBAS {
public:
    using TTabela_KRH_EMP_TPROCESSOS_VERBAS::TTabela_KRH_EMP_TPROCESSOS_VERBAS;
    std::string ClassName() const override { return "TProcessosAdmJudVerbas"; }
};

}  // namespace ondrel
