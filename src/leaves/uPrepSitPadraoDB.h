#pragma once
// Record of the delivered default situation types (KRH_BASE_TPREPSIT_PADRAO).
#include <string>

#include "records/KRH_BASE_TPREPSIT_PADRAO.h"

namespace ondrel {

class TPrepSitPadrao : public TTabela_KRH_BASE_TPREPSIT_PADRAO {
public:
    using TTabela_KRH_BASE_TPREPSIT_PADRAO::TTabela_KRH_BASE_TPREPSIT_PADRAO;
    std::string ClassName() const override { return "TPrepSitPadrao"; }

    // The waiting-days pay item ready for a statement: "null" when empty, else the code.
    std::string GetCODVER15DIASPD() const;
    void SetCODVER15DIASPD(const std::string& prValor);
};

}  // namespace ondrel
