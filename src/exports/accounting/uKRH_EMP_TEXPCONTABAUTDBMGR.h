#pragma once
// The Roit accounting export's per-service queries of autonomous workers: the worker's attributes
// for the receiver per service, the entries that posted the services' pay items and the service
// taker or cost centre of a service. Arguments as in TKRH_EMP_TEXPORTACONTABMGR (prCodTer a
// condition such as "BDCODTER = 5", empty for all).
#include <string>

#include "exports/accounting/uKRH_EMP_TEXPCONTABAUTDB.h"

namespace ondrel {

class TKRH_EMP_TEXPCONTABAUTMGR : public TKRH_EMP_TEXPCONTABAUT {
public:
    using TKRH_EMP_TEXPCONTABAUT::TKRH_EMP_TEXPCONTABAUT;
    std::string ClassName() const override { return "TKRH_EMP_TEXPCONTABAUTMGR"; }
    static TKRH_EMP_TEXPCONTABAUTMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_EMP_TEXPCONTABAUTMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    void Select_Consulta();
    // The services of the competence with their worker's attributes.
    void GetDadosNS(const std::string& prCodEmp, const std::string& prCodTer, const std::string& prRef);
    void GetDadosVerbasClas(const std::string& prCodEmp, const std::string& prCodTer, const std::string& prRef);
    // The newest entry not after the competence of service prCodServ: its taker's name, else its
    // cost centre's, else empty.
    void GetBuscaNomeTomador(const std::string& prCodEmp, const std::string& prCodTer, int prCodServ,
                             const std::string& prRef);
};

}  // namespace ondrel
