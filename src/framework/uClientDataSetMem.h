#pragma once
// The in-memory client dataset: typed fields defined at run time (AddFieldDef before
// CreateDataSet), indexes and key search, owned by a component and bound to no table. Result
// managers build their posting datasets on it.
#include <string>

#include "framework/DBClient.h"

namespace ondrel {

class TClientDataSetMem : public TClientDataSet {
public:
    explicit TClientDataSetMem(TComponent* AOwner = nullptr) : TClientDataSet(AOwner) {}
    std::string ClassName() const override { return "TClientDataSetMem"; }

    // Empties the rows and keeps the fields; a dataset not yet created is created from its
    // field definitions.
    void Limpa() {
        if (!Active()) CreateDataSet();
        else EmptyDataSet();
    }
};

}  // namespace ondrel
