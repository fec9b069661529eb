/*
 * Creates the state manager keyed by BDREFCUSTO through TDAOFactory; both calls bind the same data
 * set and table, and only the integrating one passes a post mode.
 */
#include "people/uCusTom_RefDBMGR.h"

namespace ondrel {

TCusTom_RefMGR* TCusTom_RefMGR::CreateMgrRef(TComponent* prOwner, bool prCad, bool prIntegracao) {
    if (!prIntegracao)
        return TDAOFactory::Create<TCusTom_RefMGR>(prOwner, Modulo(prCad), kDataSet, kTabela, kColunaRef, dtFireBird);
    return TDAOFactory::Create<TCusTom_RefMGR>(prOwner, Modulo(prCad), kDataSet, kTabela, kColunaRef, dtFireBird,
                                               tpIntegracao, std::string());
}

}  // namespace ondrel
