/*
 * Holds the single registered executor and passes each event to it.
 */
#include "framework/uevtTabRubricaMirto.h"

namespace ondrel {

namespace {
TExecutorTabRubrica& ExecutorTabRubrica() {
    // Built on first use, so registration works during static initialisation.
    static TExecutorTabRubrica e;
    return e;
}
}  // namespace

void RegistraExecutorTabRubrica(TExecutorTabRubrica prExecutor) { ExecutorTabRubrica() = std::move(prExecutor); }

void TevtTabRubricaMirto::ExecuteTabela(bool prMostraMensagem) {
    if (ExecutorTabRubrica()) ExecutorTabRubrica()(*this, prMostraMensagem);
}

}  // namespace ondrel
