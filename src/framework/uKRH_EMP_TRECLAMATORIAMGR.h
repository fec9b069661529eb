#pragma once
// A company's labour-claim entries (KRH_EMP_TRECLAMATORIA, one person of a claim by the entry's
// code BDCHAVE) and what hangs from an entry: its dependants, its contract links and the worker
// categories of a link. One record by its keys, for the code edits that name them.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TRECLAMATORIA.h"
#include "records/KRH_EMP_TRECLAMATORIA_DEP.h"
#include "records/KRH_EMP_TRECLAMATORIA_VICCAT.h"
#include "records/KRH_EMP_TRECLAMATORIA_VINC.h"

namespace ondrel {

class TKRH_EMP_TRECLAMATORIAMGR : public TTabela_KRH_EMP_TRECLAMATORIA {
public:
    using TTabela_KRH_EMP_TRECLAMATORIA::TTabela_KRH_EMP_TRECLAMATORIA;
    std::string ClassName() const override { return "TKRH_EMP_TRECLAMATORIAMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbReclamatoria".
    static TKRH_EMP_TRECLAMATORIAMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The company's entry prChave.
    void Select_Edit(int prCodEmp, int prChave);
};

class TKRH_EMP_TRECLAMATORIA_DEPMGR : public TTabela_KRH_EMP_TRECLAMATORIA_DEP {
public:
    using TTabela_KRH_EMP_TRECLAMATORIA_DEP::TTabela_KRH_EMP_TRECLAMATORIA_DEP;
    std::string ClassName() const override { return "TKRH_EMP_TRECLAMATORIA_DEPMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbReclamatoriaDep".
    static TKRH_EMP_TRECLAMATORIA_DEPMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The dependant prCodDep of the company's entry prChave.
    void Select_Edit(int prCodEmp, int prChave, int prCodDep);
};

class TKRH_EMP_TRECLAMATORIA_VINCMGR : public TTabela_KRH_EMP_TRECLAMATORIA_VINC {
public:
    using TTabela_KRH_EMP_TRECLAMATORIA_VINC::TTabela_KRH_EMP_TRECLAMATORIA_VINC;
    std::string ClassName() const override { return "TKRH_EMP_TRECLAMATORIA_VINCMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbReclamatoriaVinc".
    static TKRH_EMP_TRECLAMATORIA_VINCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The link prCodVinc of the company's entry prChave.
    void Select_Edit(int prCodEmp, int prChave, int prCodVinc);
};

class TKRH_EMP_TRECLAMATORIA_VICCATMGR : public TTabela_KRH_EMP_TRECLAMATORIA_VICCAT {
public:
    using TTabela_KRH_EMP_TRECLAMATORIA_VICCAT::TTabela_KRH_EMP_TRECLAMATORIA_VICCAT;
    std::string ClassName() const override { return "TKRH_EMP_TRECLAMATORIA_VICCATMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbReclamatoriaVicCat".
    static TKRH_EMP_TRECLAMATORIA_VICCATMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The category prCodCat of the link prCodVinc of the company's entry prChave; prChave 0 stands
    // for any entry of the company.
    void Select_Edit(int prCodEmp, int prChave, int prCodCat, int prCodVinc);
};

}  // namespace ondrel
