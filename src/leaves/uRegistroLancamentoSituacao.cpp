/*
 * Keeps one vacation factory and one termination function for the whole process, where a later
 * registration replaces the earlier one. The callers' entry points forward to them, and an empty
 * slot gives a null pointer or 0 rows.
 */
#include "leaves/uRegistroLancamentoSituacao.h"

namespace ondrel {

namespace {

// Built on first use, so a registration made during static initialisation finds it ready.
TFabricaFeriasLancamentoSituacao& RegLancSitFerias() {
    static TFabricaFeriasLancamentoSituacao f;
    return f;
}

TRescisaoLancamentoSituacao& RegLancSitRescisao() {
    static TRescisaoLancamentoSituacao f;
    return f;
}

}  // namespace

void RegistraFeriasLancamentoSituacao(TFabricaFeriasLancamentoSituacao prFabrica) {
    RegLancSitFerias() = std::move(prFabrica);
}

std::unique_ptr<IFeriasLancamentoSituacao> CriaFeriasLancamentoSituacao(TComponent* prOwner) {
    return RegLancSitFerias() ? RegLancSitFerias()(prOwner) : nullptr;
}

void RegistraRescisaoLancamentoSituacao(TRescisaoLancamentoSituacao prFuncao) {
    RegLancSitRescisao() = std::move(prFuncao);
}

int RescisaoLancamentoSituacao(TComponent* prOwner, int prCodEmp, int prCodCol, TDateTime& prData) {
    // Cleared first: without a registered function the caller gets no stale date.
    prData = TDateTime();
    return RegLancSitRescisao() ? RegLancSitRescisao()(prOwner, prCodEmp, prCodCol, prData) : 0;
}

}  // namespace ondrel
