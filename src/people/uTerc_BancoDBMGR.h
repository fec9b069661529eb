#pragma once
// Manager of the bank account and payment mode of an autonomous worker by competence month (KRHF_BASE_TTERC_BANCO).
#include <string>

#include "people/uTerc_BancoDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TTerc_BancoMGR : public TMgrTercRH<TTerc_BancoMGR, TTerc_Banco, true> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TTerc_BancoMGR"; }

    static constexpr const char* kTabela = "KRHF_BASE_TTERC_BANCO";
    static constexpr const char* kDataSet = "tbTerc_Banco";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrRef;
    using TMgrTercRH::CreateMgrRefFirst0;
};

}  // namespace ondrel
