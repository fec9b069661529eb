#pragma once
// The result form of the intermittent-contract import, headless: it keeps the sheet, the company
// edit, the inconsistency list and the import it was given; Confirma writes the rows and, when
// they went in, turns the list into the import's result.
#include <functional>
#include <string>
#include <vector>

#include "framework/uImportacao_Padrao_QEV.h"

namespace ondrel {

class TfrImportacaoContratosIntermTreeView : public TComponent, public IFormImportacaoListaDAO {
public:
    explicit TfrImportacaoContratosIntermTreeView(TComponent* AOwner) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TfrImportacaoContratosIntermTreeView"; }
    void SetListaDAO(const std::vector<TDAOFactory*>& prListaDAO, const std::vector<TObject*>& prListaObj,
                     TClientDataSet* prDataSet, std::function<std::string()> prConfirma) override;
    // "" when the rows were written; else the database's message (nothing written).
    std::string Confirma();

    const std::vector<TDAOFactory*>& ListaDAO() const { return FListaDAO; }
    const std::vector<TObject*>& ListaObj() const { return FListaObj; }
    TClientDataSet* DataSet() const { return FDataSet; }

private:
    std::vector<TDAOFactory*> FListaDAO;
    std::vector<TObject*> FListaObj;
    TClientDataSet* FDataSet = nullptr;
    std::function<std::string()> FConfirma;
};

}  // namespace ondrel
