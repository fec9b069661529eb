#pragma once
// The types of health-plan agreement (KRHM_BASE_TTIPOCONVENIO).
#include <string>

#include "unions_benefits/uKRHM_BASE_TTIPOCONVENIODB.h"

namespace ondrel {

class TKRHM_BASE_TTIPOCONVENIOMGR : public TKRHM_BASE_TTIPOCONVENIO {
public:
    using TKRHM_BASE_TTIPOCONVENIO::TKRHM_BASE_TTIPOCONVENIO;
    std::string ClassName() const override { return "TKRHM_BASE_TTIPOCONVENIOMGR"; }
    // dataset "TBKRHM_BASE_TTIPOCONVENIO", post mode 0.
    static TKRHM_BASE_TTIPOCONVENIOMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void SelectConsulta();
    void Select_Edit(int prValue);
};

}  // namespace ondrel
