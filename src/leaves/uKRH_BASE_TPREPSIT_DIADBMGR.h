#pragma once
// Manager of the per-day situation rules (KRH_BASE_TPREPSIT_DIA): the rules of a type, with their
// descriptions, the rule in force at a date, the eSocial reason in force, whether the type's
// catalogue row is a default one, and whether a rule may be deleted.
#include <string>

#include "framework/DateUtils.h"
#include "leaves/uKRH_BASE_TPREPSIT_DIADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TPREPSIT_DIAMGR : public TMgrFamiliaRH<TKRH_BASE_TPREPSIT_DIAMGR, TKRH_BASE_TPREPSIT_DIA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TPREPSIT_DIAMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TPREPSIT_DIA";
    static constexpr const char* kDataSet = "tbKRH_BASE_TPREPSIT_DIA";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    // CreateMgr(prOwner, prCad): post mode 0; CreateMgrFirst0(prOwner, prCad): post mode 3 on
    // either data module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    bool Inicializa() override {
        TKRH_BASE_TPREPSIT_DIA::Inicializa();
        return true;
    }

    // Every rule of the type.
    void Select_Edit(int prCodPrepSit);
    // The rules of the type with the descriptions of the type, movements, eSocial reason and pay
    // items (Y.BDPADRAO is the catalogue row's flag).
    void Select_Consulta(int prCodSit);
    // The whole rule in force at the date (the greatest start not after it); false when none.
    bool GetSituacaoAtual(int prCODSIT, TDateTime prDataAtual);
    // The eSocial reason of the rule in force at the date; 0 without a rule or a reason.
    int GetMotivoESocial(int prCODSIT, TDateTime prDataSituacao);
    // Whether the catalogue row of the current row's type is a default one (false without a row).
    bool GetPADRAO();
    // True when the type keeps more than one stored rule, so that one may go.
    bool PodeExcluirDadoDiario(int prCodSit);
};

}  // namespace ondrel
