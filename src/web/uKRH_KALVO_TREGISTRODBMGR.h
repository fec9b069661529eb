#pragma once
// The records received from the web product Kalvo (KRH_KALVO_TREGISTRO), one per row, each of a
// received file (KRH_KALVO_TARQUIVO), its status a TStatusImpKalvo stored as its ordinal (null:
// pending), and the query of those still waiting to be imported, in the
// order in which the host must import them (the types' classification).
#include <string>

#include "core/uRHTypes.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_KALVO_TREGISTRO.h"

namespace ondrel {

class TKRH_KALVO_TREGISTRO : public TTabela_KRH_KALVO_TREGISTRO {
public:
    using TTabela_KRH_KALVO_TREGISTRO::TTabela_KRH_KALVO_TREGISTRO;
};

class TKRH_KALVO_TREGISTROMGR : public TMgrFamiliaRH<TKRH_KALVO_TREGISTROMGR, TKRH_KALVO_TREGISTRO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_KALVO_TREGISTROMGR"; }

    static constexpr const char* kTabela = "KRH_KALVO_TREGISTRO";
    static constexpr const char* kDataSet = "tbKRH_KALVO_TREGISTRO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    // Import kinds: records of Kalvo, and the other kind.
    static constexpr int kImportacaoKalvo = 253;
    static constexpr int kImportacaoOutra = 257;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The pending records of the import kind (prKalvo: Kalvo's, with the column bdcolbase), by
    // the classification of their type; never those of cadastral-qualification files (type 17).
    // prEmp: a condition on BDCODEMP (a multi-selection condition built by our own classes);
    // rows without a company always come; empty, only companies the user may see. Saved as
    // "ImpKALVO_Social.sql" under project debug.
    static std::string GetSQLRegistrosImportacao(const std::string& prEmp, bool prKalvo);
    void Select_RegistrosImportacao_KalvoSocial(const std::string& prEmp, bool prKalvo) {
        CommandText(GetSQLRegistrosImportacao(prEmp, prKalvo), 0);
    }
};

}  // namespace ondrel
