#pragma once
// The agreements of the operators inside each health-plan plan (KRH_BASE_CONVENIO_OPERADORAS).
#include <string>

#include "unions_benefits/uKRH_BASE_CONVENIO_OPERADORASDB.h"

namespace ondrel {

class TKRH_BASE_CONVENIO_OPERADORASMGR : public TKRH_BASE_CONVENIO_OPERADORAS {
public:
    using TKRH_BASE_CONVENIO_OPERADORAS::TKRH_BASE_CONVENIO_OPERADORAS;
    std::string ClassName() const override { return "TKRH_BASE_CONVENIO_OPERADORASMGR"; }
    // dataset "tbKRH_BASE_CONVENIO_OPERADORAS", post mode 0.
    static TKRH_BASE_CONVENIO_OPERADORASMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The agreements with their type's and pay items' descriptions; of one plan and operator only
    // when both are above 0.
    void SelectConsulta(int prPlano, int prOperadora);
    // prOper and prConv: conditions of the caller's own (empty: none).
    void SelectConvenios(int prPlaOper, const std::string& prOper, const std::string& prConv, int prTipoConv);
    // Code and description of an agreement; of one plan and operator only when both are above 0.
    void Select_Edit(int prPlano, int prConv, int prOper);
};

}  // namespace ondrel
