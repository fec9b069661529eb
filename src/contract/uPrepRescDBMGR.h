#pragma once
// Manager of the termination and transfer settings (KRH_BASE_TPREPRESC), catalogue data modules,
// dataset "tbPrepResc", post mode 0. The transfer-reason manager derives from it.
#include <string>

#include "contract/uPrepRescDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TPrepRescMGR : public TMgrFamiliaRH<TPrepRescMGR, TPrepResc> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TPrepRescMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TPREPRESC";
    static constexpr const char* kDataSet = "tbPrepResc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    bool Inicializa() override;

    // Every setting, terminations and transfers, with the descriptions of its government codes,
    // by code.
    void getConsultaPrepMovimentacao();
    // The termination settings only (a null movement type counts as a termination), with the
    // descriptions of their government codes, by code.
    void getConsultaPrepRecisao();
    // Every column of one setting (of all settings, unordered, for code 0) with the document
    // template's description and kind and the eSocial reasons' descriptions.
    void Select_Calc(int prCodPRes);
};

}  // namespace ondrel
