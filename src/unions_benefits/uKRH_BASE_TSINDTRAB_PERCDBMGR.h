#pragma once
// Union percentage tables (KRH_BASE_TSINDTRAB_PERC) and, for the calculation, the percentages in
// force in a month of the tables each union uses.
#include <string>

#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCDB.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_PERCMGR : public TKRH_BASE_TSINDTRAB_PERC {
public:
    using TKRH_BASE_TSINDTRAB_PERC::TKRH_BASE_TSINDTRAB_PERC;
    std::string ClassName() const override { return "TKRH_BASE_TSINDTRAB_PERCMGR"; }
    // Dataset "tbKRH_BASE_TSINDTRAB_PERC"; dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_BASE_TSINDTRAB_PERCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TSINDTRAB_PERCMGR* CreateMgrRef(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TSINDTRAB_PERCMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // Every union link (KRH_BASE_TSINDTRAB_P) with its table's short name and the percentage in
    // force at prRefCalculo: the latest positive value not after the month. A link whose table
    // has no positive value by then is left out. prCodSinTrab: a condition on the columns of the
    // values (KRH_BASE_TSINDTRAB_PERCREF), empty for all.
    void Select_Calculo(const std::string& prCodSinTrab, int prRefCalculo);
    void Select_Consulta();
    void Select_Edit(int prCodSin_P);
};

}  // namespace ondrel
