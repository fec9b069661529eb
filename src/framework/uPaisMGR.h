#pragma once
// The suite's countries (TPAIS): a country's code by its RAIS nationality code, for imports.
#include <string>
#include <unordered_map>

#include "framework/uObjectDAO.h"
#include "records/TPAIS.h"

namespace ondrel {

class TPaisMGR : public TTabela_TPAIS {
public:
    using TTabela_TPAIS::TTabela_TPAIS;
    std::string ClassName() const override { return "TPaisMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbPais"; table TPAIS.
    static TPaisMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The country whose RAIS code is prCodRais ("10" Brazil); 0 when none. Each code read once.
    int GetCodigoPaisRais(const std::string& prCodRais);

private:
    std::unordered_map<std::string, int> FCache;
};

}  // namespace ondrel
