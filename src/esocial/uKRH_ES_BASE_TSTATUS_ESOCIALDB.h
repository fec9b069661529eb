/*
 * Wraps the table record of KRH_ES_BASE_TSTATUS_ESOCIAL in a class that adds no state and answers
 * its own name.
 */
#pragma once
// Statuses of generated eSocial records.
#include "records/KRH_ES_BASE_TSTATUS_ESOCIAL.h"

namespace ondrel {

class TKRH_ES_BASE_TSTATUS_ESOCIAL : public TTabela_KRH_ES_BASE_TSTATUS_ESOCIAL {
public:
    using TTabela_KRH_ES_BASE_TSTATUS_ESOCIAL::TTabela_KRH_ES_BASE_TSTATUS_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_BASE_TSTATUS_ESOCIAL"; }
};

}  // namespace ondrel
