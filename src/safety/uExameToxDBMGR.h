#pragma once
// Toxicological exams of drivers (KRH_EMP_TCOL_EXAME_TOX): the consultation, the latest exam of an
// occasion for the employment-movement report, and the translation of the web product's
// identifiers when rows come from there.
#include <string>

#include "core/uRHTypes.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uExameToxDB.h"

namespace ondrel {

class TExameToxMGR : public TMgrFamiliaRH<TExameToxMGR, TExameTox> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TExameToxMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCOL_EXAME_TOX";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_EXAME_TOX";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Company 0: every company (the employee is then ignored).
    void Select_Consulta(int prCodEmp, int prCodCol);
    void Select_Edit(int prCodEmp, int prCodCol, int prCodExame);
    // The latest exam of the occasion: latest date first, then the highest laboratory code.
    void Select_ExpExames(int prCodEmp, int prCodCol, int prTipoEx);
    // The SQL value of BDCODIGO or BDCODCOL of a row coming from the web product when the row has
    // none; empty for everything else (the framework writes it).
    std::string GetValueManualCampo(const std::string& prCampo, const Variant& prValue, TObject* prDao) override;
};

}  // namespace ondrel
