#pragma once
// Manager of the names of an employee's parents and spouse (KRH_EMP_TCOL_PARENT): binds the
// record to the host's company data modules and validates imported rows (company, then
// employee).
#include <string>
#include <vector>

#include "people/uRH_COL_PARENTDB.h"

namespace ondrel {

class TRH_COL_PARENTMGR : public TRH_COL_PARENT {
public:
    using TRH_COL_PARENT::TRH_COL_PARENT;
    std::string ClassName() const override { return "TRH_COL_PARENTMGR"; }

    // Editing module when prCad; with prIntegracao, post mode tpIntegracao and the table's
    // structure loaded for the integration engine.
    static TRH_COL_PARENTMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);
    // tpFirst0 on the editing module, tpTable on the query module.
    static TRH_COL_PARENTMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    bool Inicializa() override;
};

}  // namespace ondrel
