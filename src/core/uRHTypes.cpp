#include "core/uRHTypes.h"

#include <utility>

namespace ondrel {

namespace {
template <int... I>
std::vector<PTypeInfo> CollectSlots(std::integer_sequence<int, I...>) {
    std::vector<PTypeInfo> r;
    for (PTypeInfo p : {rhtypes_detail::Slot<I>::Info...})
        if (p) r.push_back(p);
    return r;
}
}  // namespace

const std::vector<PTypeInfo>& RHTypesAll() {
    // Slots are numbered without gaps; the bound only has to exceed the number of enumerations.
    static const std::vector<PTypeInfo> all = CollectSlots(std::make_integer_sequence<int, 400>{});
    return all;
}

}  // namespace ondrel
