#pragma once
// Punch positions of the time-clock layouts (KRHP_BASE_IMPPONTO_BATIDA): the screen appends one row
// per punch and commits them together.
#include <string>

#include "time/uKRHP_BASE_IMPPONTO_BATIDADB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRHP_BASE_IMPPONTO_BATIDAMGR : public TMgrPonto<TKRHP_BASE_IMPPONTO_BATIDAMGR, TKRHP_BASE_IMPPONTO_BATIDA> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_BASE_IMPPONTO_BATIDAMGR"; }
    static constexpr const char* kTabela = "KRHP_BASE_IMPPONTO_BATIDA";
    static constexpr const char* kDataSet = "tbKRHP_BASE_IMPPONTO_BATIDA";
    static constexpr TModulosPonto kModulos = TModulosPonto::Ponto;
    static TKRHP_BASE_IMPPONTO_BATIDAMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgr(prOwner, prCad, false);
    }

    void Select_Edit(int prValor);
    // Posts the row being written, if any, appends one and sets its four columns (the caller
    // posts it).
    void PostImpPontoBatidas(int prCodImpPonto, int prItem, int prColIni, int prColFim);
    // Commits the pending rows, the dataset staying open.
    void CommitImpPontoBatidas();
    void DeleteImpPontoBatidas(int prCodImpPonto);
};

}  // namespace ondrel
