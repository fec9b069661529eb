#pragma once
// The qualification screen process: the base asks whether a running process may be cancelled and
// how many automatic attempts it makes; this system asks the user and makes none.
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TImportaQualCadWeb : public TComponent {
public:
    using TComponent::TComponent;
    std::string ClassName() const override { return "TImportaQualCadWeb"; }
    virtual bool GetConfirmaCancelamento() { return true; }
    virtual int GetTentativasAuto() { return 1; }
};

class TImportaQualCadWebMirto : public TImportaQualCadWeb {
public:
    using TImportaQualCadWeb::TImportaQualCadWeb;
    std::string ClassName() const override { return "TImportaQualCadWebMirto"; }
    // "Deseja realmente cancelar o processo?" (yes/no): true for yes.
    bool GetConfirmaCancelamento() override;
    int GetTentativasAuto() override { return 0; }
};

}  // namespace ondrel
