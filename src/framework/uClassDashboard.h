#pragma once
// Base of the dashboard indicators of the web product, and its utility class. An indicator is a
// component created to send its values (or, with prExcluirDados, to delete them on the web side)
// and tells its class code, the type of value it sends.
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TClassDashboard : public TComponent {
public:
    TClassDashboard(TComponent* AOwner, bool prExcluirDados) : TComponent(AOwner), FExcluirDados(prExcluirDados) {}
    std::string ClassName() const override { return "TClassDashboard"; }

    // The indicator's class code, a constant of each indicator class.
    virtual int GetCodigoClasse() = 0;
    bool GetExcluirDados() const { return FExcluirDados; }

protected:
    bool FExcluirDados;
};

class TUtilDashboard {
public:
    // Whether the component is a dashboard indicator (false for null).
    static bool TGetIsClassDashBoard(TComponent* prComponent) {
        return dynamic_cast<TClassDashboard*>(prComponent) != nullptr;
    }
};

}  // namespace ondrel
