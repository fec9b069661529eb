/*
 * Turns an imported street type into its stored description, remembering each answer in the
 * object. Later table changes are therefore not seen for texts already asked.
 */
#include "framework/uLogradouroMGR.h"

#include <memory>

#include "framework/SysUtils.h"

namespace ondrel {

TLOGRADOUROMGR* TLOGRADOUROMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TLOGRADOUROMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbLogradouro",
                                               "TLOGRADOURO", dtFireBird, tpTable, std::string());
}

std::string TLOGRADOUROMGR::GetSiglaLogImp(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    auto it = FCache.find(t);
    if (it != FCache.end()) return it->second;
    std::string r = t;
    if (!t.empty()) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // An abbreviation match outranks a description match, and the lowest code settles ties.
        q->Open("select first 1 BDDESCLOGR from TLOGRADOURO where upper(BDSIGLALOGR) = ? or upper(BDDESCLOGR) = ? "
                "order by iif(upper(BDSIGLALOGR) = ?, 0, 1), BDCODLOGR",
                {Variant(AnsiUpperCase(t)), Variant(AnsiUpperCase(t)), Variant(AnsiUpperCase(t))});
        if (!q->Eof() && !Trim(q->FN("BDDESCLOGR").AsString()).empty()) r = q->FN("BDDESCLOGR").AsString();
    }
    // Misses are stored too. The key keeps its letter case, so "Rua" and "RUA" are queried
    // separately.
    FCache[t] = r;
    return r;
}

}  // namespace ondrel
