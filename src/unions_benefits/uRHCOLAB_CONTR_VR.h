#pragma once
// The employees entitled to the meal-voucher apuration of a month (BDCALCVALREFCOL "TRUE" in any case),
// with the contract data of the calculation context, read through the context's getters.
#include <string>

#include "unions_benefits/uRHCOLAB_CONTR_Vale.h"

namespace ondrel {

class TRHCOLAB_CONTR_VR : public TRHCOLAB_CONTR_Vale {
public:
    using TRHCOLAB_CONTR_Vale::TRHCOLAB_CONTR_Vale;
    std::string ClassName() const override { return "TRHCOLAB_CONTR_VR"; }
    static TRHCOLAB_CONTR_VR* CreateCalc(TComponent* AOwner) {
        return TRHCOLAB_CONTR::CreateCalc<TRHCOLAB_CONTR_VR>(AOwner);
    }

    // See TRHCOLAB_CONTR_Vale::Select_Apuracao.
    void Select_ApuracaoVR(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                           TParametrosRelatorio_RH* prParRel, int prCodEmpresa) {
        Select_Apuracao(prRef, prCodEmp, prCodCol, prParRel, prCodEmpresa);
    }

protected:
    bool ValeTransporte() const override { return false; }
};

}  // namespace ondrel
