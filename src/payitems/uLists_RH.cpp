/*
 * Stores the items in the order added; as nothing removes a single item, an index from Add stays
 * valid until Clear.
 */
#include "payitems/uLists_RH.h"

namespace ondrel {

int TListVEsp::Add(TItemEsp* AObject) {
    FItens.emplace_back(AObject);
    return Count() - 1;
}

TItemEsp* TListVEsp::GetItemEsp(int Index) const {
    return Index < 0 || Index >= Count() ? nullptr : FItens[size_t(Index)].get();
}

int TListVEsp::FindObj(const TItemEsp* prObj) const {
    if (!prObj) return -1;
    for (int i = 0; i < Count(); ++i) {
        const TItemEsp* w = FItens[size_t(i)].get();
        // A null entry can be stored by Add, so it is skipped here.
        if (w && w->FCodCtp == prObj->FCodCtp && w->FCodCit == prObj->FCodCit && w->FCodCve == prObj->FCodCve) return i;
    }
    return -1;
}

}  // namespace ondrel
