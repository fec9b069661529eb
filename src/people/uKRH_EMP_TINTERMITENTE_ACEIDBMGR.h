#pragma once
// The employee's answer to an intermittent-work convocation (0 refused, 1 no reply, 2 accepted;
// null read as 0). Only accepted convocations reach the calculation.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TINTERMITENTE_ACEI.h"

namespace ondrel {

class TKRH_EMP_TINTERMITENTE_ACEI : public TTabela_KRH_EMP_TINTERMITENTE_ACEI {
public:
    using TTabela_KRH_EMP_TINTERMITENTE_ACEI::TTabela_KRH_EMP_TINTERMITENTE_ACEI;
};

class TKRH_EMP_TINTERMITENTE_ACEIMGR
    : public TMgrFamiliaRH<TKRH_EMP_TINTERMITENTE_ACEIMGR, TKRH_EMP_TINTERMITENTE_ACEI> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TINTERMITENTE_ACEIMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TINTERMITENTE_ACEI";
    static constexpr const char* kDataSet = "tbKRH_EMP_TINTERMITENTE_ACEI";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The answers with company, employee and convocation names, at the host's month; company,
    // employee and convocation when non-zero (none of them without a company).
    void Select_Consulta(int prEmp, int prCol, int prContrato);
    // The answer of a convocation (of one acceptance number when non-zero).
    void Select_Edit(int prEmp, int prCol, int prContrato, int prCodAceite);
};

}  // namespace ondrel
