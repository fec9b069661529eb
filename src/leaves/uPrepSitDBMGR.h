#pragma once
// Manager of the situation settings catalogue (KRH_BASE_TPREPSIT): the lookup lists of the
// situation types, the group of a type, the list for the averages report, the settings of a
// type in force at a date (catalogue row joined with the per-day rule in force) and the test of
// suspension types.
#include <string>

#include "framework/DateUtils.h"
#include "leaves/uPrepSitDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TPrepSitMGR : public TMgrFamiliaRH<TPrepSitMGR, TPrepSit> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TPrepSitMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TPREPSIT";
    static constexpr const char* kDataSet = "tbPrepSit";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad): dmRHCadastro when prCad, else dmRHConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    bool Inicializa() override {
        TPrepSit::Inicializa();
        return true;
    }

    // Every type with its movements' SEFIP codes, RAIS and eSocial reasons and pay item, by code.
    void getConsultaPrepSituacao();
    // The group of a type (GetGRUPOSIT reads 0 when the code does not exist).
    void GetGrupoSituacao(int prCodSit);
    // The types for the averages report, each with the date as BDDATAINI; prCodSit is a condition
    // on BDCODSIT (empty: every type).
    void GetRelMedias(const std::string& prCodSit, const std::string& prDataMMDDYYYY_SEP);
    // The settings of a type in force at a date: the per-day rule with the greatest start not
    // after the date, joined with the catalogue row. False when the type has no such rule.
    bool GetSituacaoCol(int prCodSit, TDateTime prDataSit);
    // prCodSit when the type is a suspension (BDSUSPMP "TRUE"), else -1.
    int GetSuspensaoSituacao(int prCodSit);
    // Every catalogue row.
    void Select_LancaSituacaoCol();
};

}  // namespace ondrel
