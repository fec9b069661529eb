/*
 * Holds one process-wide reader pointer and asks it for the certificates anew on each call.
 */
#include "framework/uGestaoCertificados.h"

namespace ondrel {

namespace {
IGestaoCertificados*& GestaoAtual() {
    static IGestaoCertificados* g = nullptr;
    return g;
}
}  // namespace

std::vector<TCertificadoInstalado> CertificadosInstalados() {
    return GestaoAtual() ? GestaoAtual()->CarregaCertificados() : std::vector<TCertificadoInstalado>{};
}
// Null brings back the empty list.
void SetGestaoCertificados(IGestaoCertificados* prGestao) { GestaoAtual() = prGestao; }

}  // namespace ondrel
