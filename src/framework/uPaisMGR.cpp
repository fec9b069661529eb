/*
 * Finds a country's code by its RAIS code, querying TPAIS the first time a trimmed code is asked
 * for and answering from FCache afterwards.
 */
#include "framework/uPaisMGR.h"

#include <memory>

#include "framework/SysUtils.h"

namespace ondrel {

TPaisMGR* TPaisMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TPaisMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbPais", "TPAIS", dtFireBird,
                                         tpTable, std::string());
}

int TPaisMGR::GetCodigoPaisRais(const std::string& prCodRais) {
    const std::string t = Trim(prCodRais);
    auto it = FCache.find(t);
    if (it != FCache.end()) return it->second;
    int rais = 0, cod = 0;
    if (TryStrToInt(t, rais)) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->Open("select first 1 BDCODPAIS from TPAIS where BDCODRAIS = ? order by BDCODPAIS", {Variant(rais)});
        if (!q->Eof()) cod = q->FN("BDCODPAIS").AsInteger();
    }
    // Misses and non-numeric texts are cached as 0 as well, so a country added later stays unseen
    // by this object.
    FCache[t] = cod;
    return cod;
}

}  // namespace ondrel
