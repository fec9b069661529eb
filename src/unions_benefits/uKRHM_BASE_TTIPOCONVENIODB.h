#pragma once
// A type of health-plan agreement.
#include "records/KRHM_BASE_TTIPOCONVENIO.h"

namespace ondrel {

class TKRHM_BASE_TTIPOCONVENIO : public TTabela_KRHM_BASE_TTIPOCONVENIO {
public:
    using TTabela_KRHM_BASE_TTIPOCONVENIO::TTabela_KRHM_BASE_TTIPOCONVENIO;
};

}  // namespace ondrel
