#pragma once
// Payments of a labour claim by competence month (KRH_EMP_TRECLAMATORIA_PGMES): the key the
// payment screens check a competence against.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TRECLAMATORIA_PGMES.h"

namespace ondrel {

class TKRH_EMP_TRECLAMATORIA_PGMESMGR : public TTabela_KRH_EMP_TRECLAMATORIA_PGMES {
public:
    using TTabela_KRH_EMP_TRECLAMATORIA_PGMES::TTabela_KRH_EMP_TRECLAMATORIA_PGMES;
    std::string ClassName() const override { return "TKRH_EMP_TRECLAMATORIA_PGMESMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbReclamatoriaPgMes".
    static TKRH_EMP_TRECLAMATORIA_PGMESMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The payment of the company, claim and employee in the month.
    void Select_Edit(int prCodEmp, int prCodRT, int prCodCol, int prRef);
};

}  // namespace ondrel
