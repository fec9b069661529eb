/*
 * Creates the contributor manager in four forms, all bound to the same module string. They differ
 * in the open mode and in whether the reference column is handed over at creation. Where prCad has
 * an effect, it selects the mode and not the module.
 */
#include "people/uRHF_CON_VINCDBMGR.h"

namespace ondrel {

namespace {
// Every constructor of this table binds the editing module.
const std::string kModulo = familia_rh::ModuloEmpresa(true);
}  // namespace

TRHF_CON_VINCMGR* TRHF_CON_VINCMGR::CreateMgr(TComponent* prOwner, bool) {
    return familia_rh::CriaMgr<TRHF_CON_VINCMGR>(prOwner, kModulo, kDataSet, kTabela, tpTable);
}

TRHF_CON_VINCMGR* TRHF_CON_VINCMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    // The editing form opens with tpFirst0 and the other with tpTable, while CreateMgr uses
    // tpTable for both.
    return familia_rh::CriaMgr<TRHF_CON_VINCMGR>(prOwner, kModulo, kDataSet, kTabela, prCad ? tpFirst0 : tpTable);
}

TRHF_CON_VINCMGR* TRHF_CON_VINCMGR::CreateMgrRef(TComponent* prOwner, bool, bool prIntegracao) {
    // Integrating, only the post mode: no tree-view aggregation, no structure loading.
    if (prIntegracao)
        return TDAOFactory::Create<TRHF_CON_VINCMGR>(prOwner, kModulo, std::string(kDataSet), std::string(kTabela),
                                                     std::string(kColunaRef), dtFireBird, tpIntegracao, std::string());
    return TDAOFactory::Create<TRHF_CON_VINCMGR>(prOwner, kModulo, std::string(kDataSet), std::string(kTabela),
                                                 std::string(kColunaRef), dtFireBird);
}

TRHF_CON_VINCMGR* TRHF_CON_VINCMGR::CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
    // kModulo fills both module arguments, so prCad cannot lead to a different module here.
    return familia_rh::CriaMgrRefFirst0<TRHF_CON_VINCMGR>(prOwner, prCad, kModulo, kModulo, kDataSet, kTabela,
                                                          kColunaRef);
}

}  // namespace ondrel
