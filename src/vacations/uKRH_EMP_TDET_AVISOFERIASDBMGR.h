#pragma once
// Manager of the acquisition periods covered by the vacation notices.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "vacations/uKRH_EMP_TDET_AVISOFERIASDB.h"

namespace ondrel {

class TKRH_EMP_TDET_AVISOFERIASMGR
    : public TMgrFamiliaRH<TKRH_EMP_TDET_AVISOFERIASMGR, TKRH_EMP_TDET_AVISOFERIAS> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TDET_AVISOFERIASMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TDET_AVISOFERIAS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TDET_AVISOFERIAS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The periods of one notice.
    void SelectAviso(int prEmp, int prCol, TDateTime prAviso);
    // The periods of the notices of the company and employee conditions (either may be empty).
    void SelectCalc(const std::string& prEmp, const std::string& prCol);
    // The notice rows of one period and vacation code.
    void SelectPerAquisitivo(int prEmp, int prCol, TDateTime prIniPerAqui, int prCodFe);
};

}  // namespace ondrel
