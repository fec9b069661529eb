#pragma once
// The suite's street types (TLOGRADOURO): the description an imported street type stands for.
#include <string>
#include <unordered_map>

#include "framework/uObjectDAO.h"
#include "records/TLOGRADOURO.h"

namespace ondrel {

class TLOGRADOUROMGR : public TTabela_TLOGRADOURO {
public:
    using TTabela_TLOGRADOURO::TTabela_TLOGRADOURO;
    std::string ClassName() const override { return "TLOGRADOUROMGR"; }
    static TLOGRADOUROMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The street type as addresses store it: the description of the type whose abbreviation or
    // description is the trimmed text (upper case compared); the trimmed text itself when none
    // is. Each text read once.
    std::string GetSiglaLogImp(const std::string& prTexto);

private:
    std::unordered_map<std::string, std::string> FCache;
};

}  // namespace ondrel
