#pragma once
// In-memory lists of the pay-item area. TListVEsp: the mirror keys of calculation items
// (calculation type, calculation item, mirror row number) as TItemEsp objects, which the list
// owns and frees.
#include <memory>
#include <vector>

#include "core/uClasses_RH.h"

namespace ondrel {

class TListVEsp : public TObject {
public:
    std::string ClassName() const override { return "TListVEsp"; }

    // Appends the item, which the list takes; answers its index.
    int Add(TItemEsp* AObject);
    int Count() const { return int(FItens.size()); }
    // The item at the index; null outside the list.
    TItemEsp* GetItemEsp(int Index) const;
    // Index of the first item with the same calculation type, calculation item and mirror row
    // number as prObj; -1 when none.
    int FindObj(const TItemEsp* prObj) const;
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<TItemEsp>> FItens;
};

}  // namespace ondrel
