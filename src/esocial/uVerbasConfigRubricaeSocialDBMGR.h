#pragma once
// Links of pay items to eSocial rubric natures, for the rubric-configuration screen.
#include <string>

#include "esocial/uVerbasConfigRubricaeSocialDB.h"

namespace ondrel {

class TClientDataSet;

class TVerbasConfigRubricaeSocialMGR : public TVerbasConfigRubricaeSocial {
public:
    using TVerbasConfigRubricaeSocial::TVerbasConfigRubricaeSocial;
    std::string ClassName() const override { return "TVerbasConfigRubricaeSocialMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_BASE_TRUBRICAESOCIAL_VER" on dmRHCadastro when prCad, else dmRHConsulta.
    static TVerbasConfigRubricaeSocialMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void InsertConfigVerbas(int prCodigo, int prCodVer);
    // Unlinks one pay item from whatever nature holds it.
    void DeleteConfigVerba(int prCodVer);
    // Unlinks every pay item of one nature.
    void DeleteConfigVerbas(int prCodigo);
    // The pay items of one nature with their descriptions (pay items that no longer exist are
    // left out).
    void SelectConfigVerbas(int prCodigo);
};

}  // namespace ondrel
