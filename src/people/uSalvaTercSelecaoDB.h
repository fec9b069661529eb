#pragma once
// Record class of the saved selections of autonomous workers: it has no columns of its own; the
// manager (uSalvaTercSelecaoDBMGR) stands on the framework's base of saved selections.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TSalvaTercSelecao : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TSalvaTercSelecao"; }
};

}  // namespace ondrel
