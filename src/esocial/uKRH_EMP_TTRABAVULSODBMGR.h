#pragma once
// Casual-worker contribution bases: the consultation of the host's screen and of the HR code-search edit.
#include <string>

#include "esocial/uKRH_EMP_TTRABAVULSODB.h"

namespace ondrel {

class TClientDataSet;

class TKRH_EMP_TTRABAVULSOMGR : public TKRH_EMP_TTRABAVULSO {
public:
    using TKRH_EMP_TTRABAVULSO::TKRH_EMP_TTRABAVULSO;
    std::string ClassName() const override { return "TKRH_EMP_TTRABAVULSOMGR"; }
    bool Inicializa() override;
    // Dataset "tbKRH_EMP_TTRABAVULSO" on dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta.
    static TKRH_EMP_TTRABAVULSOMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The rows of a company (0: every company) and month (0: every month; only with a company),
    // with the service taker's cost-centre kind as BDCODTOM and its name as BDCODTPCC. The view
    // competence is the host's current month.
    void Select_Consulta(int prEmp, int prRef);
    void Select_Edit(int prEmp, int prRef);
    void Select_Consulta_Completa();
};

}  // namespace ondrel
