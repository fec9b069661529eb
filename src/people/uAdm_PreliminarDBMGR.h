#pragma once
// Manager of the preliminary admissions (KRH_EMP_TCOL_ADMPREL): no queries of its own (the host
// opens the table); the labels and checks of an imported admission.
#include <string>
#include <vector>

#include "people/uAdm_PreliminarDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TAdm_PreliminarMGR : public TMgrFamiliaRH<TAdm_PreliminarMGR, TAdm_Preliminar> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TAdm_PreliminarMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_ADMPREL";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_ADMPREL";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // CreateMgr(prOwner, prCad, prIntegracao = false).
    using TMgrFamiliaRH::CreateMgr;

    // "Código: " + worker code and "Nome: " + name.
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // Errors, without labels of their own: the admission date, then the birth date, missing.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
};

}  // namespace ondrel
