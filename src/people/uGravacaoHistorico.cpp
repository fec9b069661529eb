/*
 * Runs the deletion list in its own order, then commits the posted rows; a rollback leaves the
 * list filled.
 */
#include "people/uGravacaoHistorico.h"

#include "framework/FBClient.h"

namespace ondrel {

void ExecutaListaExclusao(TDAOFactory& prMgr, const TStringList* prLista) {
    if (!prLista) return;
    TFBConnection& conn = prMgr.Connection();
    for (int i = 0; i < prLista->Count(); ++i) conn.Execute((*prLista)[i]);
}

void CommitGravacaoHistorico(TDAOFactory& prMgr, TStringList* prLista) {
    // Outside edit or insert the call does nothing, and the list is neither run nor emptied.
    if (!EditandoGravacao(prMgr)) return;
    try {
        ExecutaListaExclusao(prMgr, prLista);
        prMgr.CommitRetanning();
    } catch (...) {
        prMgr.Connection().Rollback();
        throw;
    }
    if (prLista) prLista->Clear();
}

}  // namespace ondrel
