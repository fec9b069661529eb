#pragma once
// The eSocial rubric-table event of a pay item: whoever changes a pay item's catalogue data or
// rubric tie creates one, names the pay item, the date from which the change holds and its
// options, and calls ExecuteTabela. What the event does with the eSocial rubric tables belongs
// to the eSocial layer, which registers its executor at load time (RegistraExecutorTabRubrica);
// without one the call does nothing.
#include <functional>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

// What every table event of the framework carries.
class TevtPadraoQEV : public TComponent {
public:
    explicit TevtPadraoQEV(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TevtPadraoQEV"; }

    TDateTime FDataEvento;       // first day from which the change holds
    bool FDelete = false;        // the table row is being removed
    bool FAltPosteriores = false;  // the change also rewrites later periods
};

class TevtTabRubricaMirto : public TevtPadraoQEV {
public:
    explicit TevtTabRubricaMirto(TComponent* AOwner = nullptr) : TevtPadraoQEV(AOwner) {}
    std::string ClassName() const override { return "TevtTabRubricaMirto"; }

    int FCodVer = 0;             // the pay item
    bool FAtualizaVerba = false; // the pay item's rubric is brought up to date from the catalogue

    // Hands the event to the registered executor; nothing without one.
    void ExecuteTabela(bool prMostraMensagem);
};

// The eSocial layer's handling of the event (prMostraMensagem: ExecuteTabela's argument).
using TExecutorTabRubrica = std::function<void(const TevtTabRubricaMirto& prEvento, bool prMostraMensagem)>;
// Registers (or, empty, removes) the executor.
void RegistraExecutorTabRubrica(TExecutorTabRubrica prExecutor);

}  // namespace ondrel
