#pragma once
// What the RDE and RDT form managers share: their binding.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

// Every form manager binds to the company data modules (editing when prCad), post mode 0.
template <class M>
M* CriaMgrSefip(TComponent* AOwner, bool prCad, const char* prDataSet, const char* prTabela,
                TTypePost prPost = tpTable, const std::string& prSequencia = std::string()) {
    return TDAOFactory::Create<M>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", prDataSet, prTabela,
                                  dtFireBird, prPost, prSequencia);
}

}  // namespace ondrel
