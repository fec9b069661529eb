#pragma once
// The allocation history of employees to cost centres or service takers (KRHF_EMP_TPREPFN), as
// the payroll calculation reads it: rows ordered by company, employee and entry date.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRHF_EMP_TPREPFN.h"

namespace ondrel {

class TPrepFN : public TTabela_KRHF_EMP_TPREPFN {
public:
    using TTabela_KRHF_EMP_TPREPFN::TTabela_KRHF_EMP_TPREPFN;
};

class TPrepFNMGR : public TMgrFamiliaRH<TPrepFNMGR, TPrepFN> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TPrepFNMGR"; }
    static constexpr const char* kTabela = "KRHF_EMP_TPREPFN";
    static constexpr const char* kDataSet = "tbPrepFN";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The allocations of the filtered employees entered up to the end of the competence prRef,
    // ordered by company, employee and entry date (prProp is kept for callers).
    void Select_Calculo_Prop(const std::string& prEmp, const std::string& prCol, int prRef, int prProp);
};

}  // namespace ondrel
