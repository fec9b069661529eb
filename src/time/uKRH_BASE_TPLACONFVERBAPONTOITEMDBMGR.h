#pragma once
// Items of the time-import pay-item plans (KRH_BASE_TPLACONFVERBAPONTOITEM); new item numbers come
// from the application server.
#include <string>

#include "time/uKRH_BASE_TPLACONFVERBAPONTOITEMDB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TPLACONFVERBAPONTOITEMMGR
    : public TMgrPonto<TKRH_BASE_TPLACONFVERBAPONTOITEMMGR, TKRH_BASE_TPLACONFVERBAPONTOITEM> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRH_BASE_TPLACONFVERBAPONTOITEMMGR"; }
    static constexpr const char* kTabela = "KRH_BASE_TPLACONFVERBAPONTOITEM";
    static constexpr const char* kDataSet = "tbPlaConfVerbaPontoItem";
    static constexpr TModulosPonto kModulos = TModulosPonto::RH;
    using TMgrPonto::CreateMgr;

    // The items with their texts; plan and item each filter when above 0.
    void Select_Consulta(int prCodPlano, int prCodItem);
    // The items of the pay-item plan that a time-import plan uses.
    void Select_ImportacaoPonto(int prPlanoConf);
    static int GetOrdem_PlanoConfVerbaPontoItem(int prPlanoConfVerbaPonto);
};

}  // namespace ondrel
