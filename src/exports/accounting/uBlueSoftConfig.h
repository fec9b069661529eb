#pragma once
// Shared by the three BlueSoft configuration managers: the factory on the catalogue data modules.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel::bluesoft {

// dmRHCadastro when prCad, else dmRHConsulta; dataset "tb" + table; post mode tpTable or tpFirst0.
template <class T>
T* CriaMgr(TComponent* prOwner, bool prCad, const char* prTabela, TTypePost prPost) {
    return TDAOFactory::Create<T>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                  std::string("tb") + prTabela, std::string(prTabela), dtFireBird, prPost,
                                  std::string());
}

}  // namespace ondrel::bluesoft
