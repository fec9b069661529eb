#pragma once
// Manager of the delivered default situation types: their lookup list and the restore that copies
// chosen defaults (or all) back into the catalogue KRH_BASE_TPREPSIT.
#include <string>

#include "leaves/uPrepSitPadraoDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TPrepSitPadraoMGR : public TMgrFamiliaRH<TPrepSitPadraoMGR, TPrepSitPadrao> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TPrepSitPadraoMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TPREPSIT_PADRAO";
    static constexpr const char* kDataSet = "tbPrepSitPadrao";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // dmRHCadastro when prCad, else dmRHConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    void Select_LancaSituacaoCol();
    // The defaults with the descriptions of their movements, RAIS and eSocial reasons and pay item.
    void getConsultaPrepSituacao();
    // Restores the defaults of prCodigo ("0" for all, or codes separated by commas; anything else is
    // refused before any statement) into the catalogue, the one code under prNovoCod when given.
    // Restoring "0" to the end then removes the types users added. False when nothing matched, a
    // row failed (each failure is warned, the other rows are still written) or the user cancelled;
    // a cancelled restore removes nothing.
    bool Restaura(const std::string& prCodigo, int prNovoCod);
};

}  // namespace ondrel
