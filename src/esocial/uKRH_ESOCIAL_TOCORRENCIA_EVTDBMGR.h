#pragma once
// Occurrences recorded per eSocial event of a company (the suite's common tables).
#include <string>

#include "esocial/uKRH_ESOCIAL_TOCORRENCIA_EVTDB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_ESOCIAL_TOCORRENCIA_EVTMGR : public TKRH_ESOCIAL_TOCORRENCIA_EVT {
public:
    using TKRH_ESOCIAL_TOCORRENCIA_EVT::TKRH_ESOCIAL_TOCORRENCIA_EVT;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TOCORRENCIA_EVTMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_ESOCIAL_TOCORRENCIA_EVT" on dmQEV when prCad, else dmQEVConsulta.
    static TKRH_ESOCIAL_TOCORRENCIA_EVTMGR* CreateMgr(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
