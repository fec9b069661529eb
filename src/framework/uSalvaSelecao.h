#pragma once
// Base of the saved selections of an edit's multi-selection: a subclass stores the picked codes
// of each named selection and loads them back, for the dialogue that names and lists them.
#include <string>
#include <vector>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TSalvaSelecao : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TSalvaSelecao"; }

    // Adds the members of selection prTag to prLista (not cleared first).
    virtual void SelectSelecoes(TComponent* prOwner, int prTag, TStrings*& prLista) = 0;
    // Stores prLista as the members of selection prCodSel.
    virtual void SalvaSelecoes(TComponent* prOwner, int prCodSel, TStrings* prLista) = 0;
    // Opens the host's screen of the saved selections with these parameter objects.
    virtual void AbreSelecao(const std::vector<TObject*>& prLista) = 0;
};

}  // namespace ondrel
