#pragma once
// Manager of the head of the record-card configuration (KRH_BASE_TCONF_FICHA): the pay items of
// the catalogue that the averages take from the overtime, variable-earnings and normal-hours
// cards. Also the listing every card manager shares.
#include <string>

#include "payitems/uKRH_BASE_TCONF_FICHADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TCONF_FICHAMGR : public TMgrFamiliaRH<TKRH_BASE_TCONF_FICHAMGR, TKRH_BASE_TCONF_FICHA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TCONF_FICHAMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCONF_FICHA";
    static constexpr const char* kDataSet = "tbKRH_BASE_TCONF_FICHA";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // Every catalogue pay item whose classification begins with a class of the overtime (0),
    // variable-earnings (1) or normal-hours (2) card, with its code and classification: once per
    // matching class (a pay item under classes of two cards comes twice), in no order.
    void Select_Medias();
};

namespace conf_ficha {
// The card's rows of configuration 1 with the pay item's description, under the grid captions
// "Código" and "Descrição da verba" and under their own names.
std::string SQLSelectCadastro(const std::string& prTabela);
}  // namespace conf_ficha

}  // namespace ondrel
