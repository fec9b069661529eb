/*
 * Manager over the rubric table class: CreateMgr builds an instance through the factory, and
 * Select_Consulta sets the statement listing its rows by code.
 */
#pragma once
// The installation's rubrics of the domestic-employer portal.
#include <string>

#include "esocial/uConfigRubricaeSocialDomesticaDB.h"

namespace ondrel {

class TClientDataSet;

class TConfigRubricaeSocialDomesticaMGR : public TConfigRubricaeSocialDomestica {
public:
    using TConfigRubricaeSocialDomestica::TConfigRubricaeSocialDomestica;
    std::string ClassName() const override { return "TConfigRubricaeSocialDomesticaMGR"; }
    bool Inicializa() override;
    // prCad true picks dmRHCadastro, false dmRHConsulta.
    static TConfigRubricaeSocialDomesticaMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void Select_Consulta();
};

}  // namespace ondrel
