#pragma once
// Manager of a contributor's GPS code by competence month (KRHF_EMP_TCON_VINC). Every constructor
// binds the editing module, whatever prCad is; CreateMgrRef for integration sets only the post
// mode.
#include <string>

#include "people/uRHF_CON_VINCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRHF_CON_VINCMGR : public TMgrFamiliaRH<TRHF_CON_VINCMGR, TRHF_CON_VINC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRHF_CON_VINCMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TCON_VINC";
    static constexpr const char* kDataSet = "tbCon_RHF_Vinc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;


    static constexpr const char* kColunaRef = "BDREFCOL";

    static TRHF_CON_VINCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TRHF_CON_VINCMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    static TRHF_CON_VINCMGR* CreateMgrRef(TComponent* prOwner, bool prCad, bool prIntegracao);
    static TRHF_CON_VINCMGR* CreateMgrRefFirst0(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
