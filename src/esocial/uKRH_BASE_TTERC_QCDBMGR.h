#pragma once
// Answers of the cadastral qualification of autonomous workers (third parties).
#include <string>

#include "esocial/uKRH_BASE_TTERC_QCDB.h"

namespace ondrel {

class TKRH_BASE_TTERC_QCMGR : public TKRH_BASE_TTERC_QC {
public:
    using TKRH_BASE_TTERC_QC::TKRH_BASE_TTERC_QC;
    std::string ClassName() const override { return "TKRH_BASE_TTERC_QCMGR"; }
    // Dataset "tbKRH_BASE_TTERC_QC" on the catalogue modules (editing module when prCad); post mode tpTable.
    static TKRH_BASE_TTERC_QCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The whole table.
    void GetConsultaQCeSocial();
};

}  // namespace ondrel
