#pragma once
// The factories the benefit catalogues share: a manager bound to its table on the catalogue data
// modules (dmRHCadastro when prCad, else dmRHConsulta), by post mode or by reference column.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel::beneficios {

template <class M>
M* Cria(TComponent* prOwner, bool prCad, const char* prDataSet, const char* prTabela, TTypePost prPost) {
    return TDAOFactory::Create<M>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string(prDataSet),
                                  std::string(prTabela), dtFireBird, prPost, std::string());
}

template <class M>
M* CriaRef(TComponent* prOwner, bool prCad, const char* prDataSet, const char* prTabela, const char* prColunaRef) {
    return TDAOFactory::Create<M>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string(prDataSet),
                                  std::string(prTabela), std::string(prColunaRef), dtFireBird);
}

template <class M>
M* CriaRefFirst0(TComponent* prOwner, bool prCad, const char* prDataSet, const char* prTabela,
                 const char* prColunaRef) {
    return TDAOFactory::Create<M>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string(prDataSet),
                                  std::string(prTabela), std::string(prColunaRef), dtFireBird, tpFirst0, std::string());
}

}  // namespace ondrel::beneficios
