#pragma once
// Answers of the cadastral qualification of employees.
#include <string>

#include "esocial/uKRH_EMP_TCOLCON_QCDB.h"

namespace ondrel {

class TKRH_EMP_TCOLCON_QCMGR : public TKRH_EMP_TCOLCON_QC {
public:
    using TKRH_EMP_TCOLCON_QC::TKRH_EMP_TCOLCON_QC;
    std::string ClassName() const override { return "TKRH_EMP_TCOLCON_QCMGR"; }
    // Dataset "tbKRH_EMP_TCOLCON_QC" on the company modules (editing module when prCad); post mode tpTable.
    static TKRH_EMP_TCOLCON_QCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The whole table.
    void GetConsultaQCeSocial();
};

}  // namespace ondrel
