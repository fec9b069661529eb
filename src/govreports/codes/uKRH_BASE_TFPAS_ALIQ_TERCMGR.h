#pragma once
// Rates of the other entities (education salary, INCRA, the S-system bodies, ...) per FPAS code
// and starting reference, with the combined code of other entities.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_BASE_TFPAS_ALIQ_TERC.h"

namespace ondrel {

class TKRH_BASE_TFPAS_ALIQ_TERC : public TTabela_KRH_BASE_TFPAS_ALIQ_TERC {
public:
    using TTabela_KRH_BASE_TFPAS_ALIQ_TERC::TTabela_KRH_BASE_TFPAS_ALIQ_TERC;
};

class TKRH_BASE_TFPAS_ALIQ_TERCMGR : public TKRH_BASE_TFPAS_ALIQ_TERC {
public:
    using TKRH_BASE_TFPAS_ALIQ_TERC::TKRH_BASE_TFPAS_ALIQ_TERC;
    std::string ClassName() const override { return "TKRH_BASE_TFPAS_ALIQ_TERCMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; post mode 0 (CreateMgrFirst0: 3).
    static TKRH_BASE_TFPAS_ALIQ_TERCMGR* CreateMgr(TComponent* prOwner, bool prCad) { return Cria(prOwner, prCad, tpTable); }
    static TKRH_BASE_TFPAS_ALIQ_TERCMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad) {
        return Cria(prOwner, prCad, tpFirst0);
    }
    void Select_Consulta() { CommandText("select * from KRH_BASE_TFPAS_ALIQ_TERC", 0); }
    // Key, FPAS code and code of other entities of the row (of every row for 0).
    void Select_Edit(int prCod) {
        CommandText("select BDCODFPASTERC, BDCODFPAS, BDCODTERCEIRO from KRH_BASE_TFPAS_ALIQ_TERC" +
                        (prCod != 0 ? " where BDCODFPASTERC = " + std::to_string(prCod) : std::string()),
                    0);
    }

private:
    static TKRH_BASE_TFPAS_ALIQ_TERCMGR* Cria(TComponent* prOwner, bool prCad, TTypePost prPost) {
        return TDAOFactory::Create<TKRH_BASE_TFPAS_ALIQ_TERCMGR>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta",
                                                                 "tbKRH_BASE_TFPAS_ALIQ_TERC",
                                                                 "KRH_BASE_TFPAS_ALIQ_TERC", dtFireBird, prPost,
                                                                 std::string());
    }
};

}  // namespace ondrel
