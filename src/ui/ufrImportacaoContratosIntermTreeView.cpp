/*
 * Holds what an import hands over and, on confirmation, runs the supplied write callback and
 * refreshes the result list. SetListaDAO must come before Confirma.
 */
#include "ui/ufrImportacaoContratosIntermTreeView.h"

#include "framework/Classes.h"
#include "imports/uImportacaoContratoIntermitenteCSVMgr.h"

namespace ondrel {

namespace {
// Initializing this constant registers the class by name at program start.
const bool kRegistraFrIntermTreeView = [] {
    RegisterClass<TfrImportacaoContratosIntermTreeView>("TfrImportacaoContratosIntermTreeView");
    return true;
}();
}  // namespace

// The pointers are stored without taking ownership, so the objects must outlive Confirma.
void TfrImportacaoContratosIntermTreeView::SetListaDAO(const std::vector<TDAOFactory*>& prListaDAO,
                                                       const std::vector<TObject*>& prListaObj,
                                                       TClientDataSet* prDataSet, std::function<std::string()> prConfirma) {
    FListaDAO = prListaDAO;
    FListaObj = prListaObj;
    FDataSet = prDataSet;
    FConfirma = std::move(prConfirma);
}

std::string TfrImportacaoContratosIntermTreeView::Confirma() {
    if (!FConfirma) return "";
    const std::string erro = FConfirma();
    // After an error the lists stay as they were. Objects of other classes are skipped by the
    // cast.
    if (erro.empty())
        for (TObject* o : FListaObj)
            if (auto* m = dynamic_cast<TImportacaoContratoIntermitenteCSVMgr*>(o)) m->ListaResultadoImportacao();
    return erro;
}

}  // namespace ondrel
