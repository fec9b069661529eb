#pragma once
// Accepted convocations of intermittent-work contracts whose service period overlaps a period,
// as the payroll calculation reads them (one row per convocation, ordered by company, employee
// and convocation).
#include <string>

#include "framework/DateUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TINTERMITENTE.h"

namespace ondrel {

class TDateTime_QEV;

class TKRH_EMP_TINTERMITENTE : public TTabela_KRH_EMP_TINTERMITENTE {
public:
    using TTabela_KRH_EMP_TINTERMITENTE::TTabela_KRH_EMP_TINTERMITENTE;
};

class TKRH_EMP_TINTERMITENTEMGR : public TMgrFamiliaRH<TKRH_EMP_TINTERMITENTEMGR, TKRH_EMP_TINTERMITENTE> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TINTERMITENTEMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TINTERMITENTE";
    static constexpr const char* kDataSet = "tbIntermitente";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The accepted convocations (acceptance status 1) of the filtered employees whose service
    // period overlaps prDataIni..prDataFim; prCodContrato above 0 keeps that convocation only.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, TDateTime_QEV* prDataIni,
                        TDateTime_QEV* prDataFim, int prCodContrato);
};

}  // namespace ondrel
