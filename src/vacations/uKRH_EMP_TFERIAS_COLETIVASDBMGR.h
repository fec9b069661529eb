#pragma once
// Collective vacations per employee (KRH_EMP_TFERIAS_COLETIVAS): record, manager, the rows booked
// to one vacation and the deletion by a where clause that leaves the dates locked for entries.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TFERIAS_COLETIVAS.h"

namespace ondrel {

class TInconsistencias_QEV;

class TKRH_EMP_TFERIAS_COLETIVAS : public TTabela_KRH_EMP_TFERIAS_COLETIVAS {
public:
    using TTabela_KRH_EMP_TFERIAS_COLETIVAS::TTabela_KRH_EMP_TFERIAS_COLETIVAS;
};

class TKRH_EMP_TFERIAS_COLETIVASMGR : public TKRH_EMP_TFERIAS_COLETIVAS {
public:
    using TKRH_EMP_TFERIAS_COLETIVAS::TKRH_EMP_TFERIAS_COLETIVAS;
    std::string ClassName() const override { return "TKRH_EMP_TFERIAS_COLETIVASMGR"; }
    static TKRH_EMP_TFERIAS_COLETIVASMGR* CreateMgr(TComponent* prOwner, bool prCad);

    void PrepareGravacao();
    void Select_PeriodoAquisitivo(int prEmp, int prCol, TDateTime prIniPerAquis, int prCodFE);
    // Deletes, in one script, the collective vacations that the where clause selects (written by
    // our own classes, " where " included) whose start is not locked for entries of the individual
    // vacation screen; the lock is asked once per company and start date and a locked date is
    // reported to prInconsistencias when given. Answers the codes of the employees whose rows go,
    // separated by ", ".
    std::string ExcluirWhere(const std::string& prWhere, TInconsistencias_QEV* prInconsistencias);
};

}  // namespace ondrel
