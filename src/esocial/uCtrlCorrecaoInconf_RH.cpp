/*
 * Chooses a correction object in two steps, event kind and then inconsistency code. Admission with
 * 56 yields one, any other pair yields null, which callers must test.
 */
#include "esocial/uCtrlCorrecaoInconf_RH.h"

#include "esocial/uCtrlCorrecaoInconf_ColDia.h"

namespace ondrel {

TCtrlCorrecaoInconf_RH* GetObjCorrecaoInconf2200(TComponent* prOwner, int prCodigo) {
    if (prCodigo == 56) return new TCtrlCorrecaoInconf_S2200_56(prOwner);
    return nullptr;
}

TCtrlCorrecaoInconf_RH* GetObjCorrecaoInconfRH(TComponent* prOwner, TTipoArquivoeSocial prTipoArquivo, int prCodigo) {
    if (prTipoArquivo == taesS2200Admissao) return GetObjCorrecaoInconf2200(prOwner, prCodigo);
    return nullptr;
}

}  // namespace ondrel
