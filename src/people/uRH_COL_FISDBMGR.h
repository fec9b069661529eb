#pragma once
// Manager of the employee's physical description (KRH_EMP_TCOL_FIS): binds the record to the
// host's company data modules and validates imported rows (company, then employee).
#include <string>
#include <vector>

#include "people/uRH_COL_FISDB.h"

namespace ondrel {

class TRH_COL_FISMGR : public TRH_COL_FIS {
public:
    using TRH_COL_FIS::TRH_COL_FIS;
    std::string ClassName() const override { return "TRH_COL_FISMGR"; }

    // Editing module when prCad; with prIntegracao, post mode tpIntegracao and the table's
    // structure loaded for the integration engine.
    static TRH_COL_FISMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);
    // tpFirst0 on the editing module, tpTable on the query module.
    static TRH_COL_FISMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    bool Inicializa() override;
};

}  // namespace ondrel
