#pragma once
// Record of the delivered default per-day situation rules (KRH_BASE_TPREPSIT_DIA_PADRAO).
#include <string>

#include "records/KRH_BASE_TPREPSIT_DIA_PADRAO.h"

namespace ondrel {

class TKRH_BASE_TPREPSIT_DIA_PADRAO : public TTabela_KRH_BASE_TPREPSIT_DIA_PADRAO {
public:
    using TTabela_KRH_BASE_TPREPSIT_DIA_PADRAO::TTabela_KRH_BASE_TPREPSIT_DIA_PADRAO;
    std::string ClassName() const override { return "TKRH_BASE_TPREPSIT_DIA_PADRAO"; }

    // The waiting-days pay item ready for a statement: "null" when empty, else the code.
    std::string GetCODVER15DIASPD() const;
    void SetCODVER15DIASPD(const std::string& prValor);
};

}  // namespace ondrel
