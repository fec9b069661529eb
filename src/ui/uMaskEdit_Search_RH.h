#pragma once
// The RH base of masked search edits: it passes its exit and keys to the grid it edits a cell
// of.
#include <string>

#include "framework/uEdits_Search_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TMaskEdit_Search_RH : public TMaskEdit_Search {
public:
    explicit TMaskEdit_Search_RH(TComponent* AOwner = nullptr) : TMaskEdit_Search(AOwner) {}
    std::string ClassName() const override { return "TMaskEdit_Search_RH"; }
    TOnKeyDownGrid OnKeyDownGrid;
    TOnExitGrid OnExitGrid;
    virtual void DoExit();
    virtual void KeyDown(Word& prKey, TShiftState prShift);
};

}  // namespace ondrel
