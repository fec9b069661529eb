#pragma once
// The worked days of the accepted intermittent-work convocations of a period with their schedule
// (entry and exit times of the schedule's hours), as the payroll calculation reads them.
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TINTERMITENTE_QHDIAS.h"

namespace ondrel {

class TDateTime_QEV;

class TKRH_EMP_TINTERMITENTE_QHDIAS : public TTabela_KRH_EMP_TINTERMITENTE_QHDIAS {
public:
    using TTabela_KRH_EMP_TINTERMITENTE_QHDIAS::TTabela_KRH_EMP_TINTERMITENTE_QHDIAS;
};

class TKRH_EMP_TINTERMITENTE_QHDIASMGR : public TMgrFamiliaRH<TKRH_EMP_TINTERMITENTE_QHDIASMGR, TKRH_EMP_TINTERMITENTE_QHDIAS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TINTERMITENTE_QHDIASMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TINTERMITENTE_QHDIAS";
    static constexpr const char* kDataSet = "tbIntermitenteQHDias";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The days of the convocations that TKRH_EMP_TINTERMITENTEMGR::Select_Calculo selects with the
    // same arguments, one row per day and schedule hour, ordered by company, employee, convocation
    // and day.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, TDateTime_QEV* prDataIni,
                        TDateTime_QEV* prDataFim, int prCodContrato);
};

}  // namespace ondrel
