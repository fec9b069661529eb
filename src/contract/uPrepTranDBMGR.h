#pragma once
// Transfer reasons: the rows of the termination settings whose movement type is 1.
#include <string>

#include "contract/uPrepRescDBMGR.h"

namespace ondrel {

class TPrepTranMGR : public TPrepRescMGR {
public:
    using TPrepRescMGR::TPrepRescMGR;
    std::string ClassName() const override { return "TPrepTranMGR"; }

    // Catalogue module (editing when prCad), dataset "tbPrepResc", post mode 0.
    static TPrepTranMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // Every transfer reason with its FGTS, CAGED and RAIS entry movements and their descriptions.
    void getConsultaPrepTrans();
    // One setting by code (0 included).
    void SelectTransferencia(int prCodigo);
    // Description and movement type of one setting.
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
