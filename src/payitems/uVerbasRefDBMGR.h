#pragma once
// Manager of the pay-item attributes by competence month (KRH_BASE_TVERBAS_REF): the attributes
// in force at a month, by pay item or by classification, the whole history for consultation and
// the kinds and reference types the entry-sheet report reads.
#include <string>
#include <vector>

#include "payitems/uVerbasRefDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TVerbasRefMGR : public TMgrFamiliaRH<TVerbasRefMGR, TVerbasRef> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TVerbasRefMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TVERBAS_REF";
    static constexpr const char* kDataSet = "tbVerbasRef";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFVER";
    static constexpr bool kRefComIntegracao = false;

    // CreateMgr(prOwner, prCad); CreateMgrRef(prOwner, prCad), keyed by BDREFVER.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrRef;

    // The attributes of a pay item in force at the month (which becomes the connection's);
    // true when there is a row.
    bool SearchVerba(int prCodVerba, int prReferencia);
    // The attributes in force at the month of every pay item whose classification begins with
    // one of the non-blank entries (every pay item when all are blank), with its classification
    // BDCLAVER, in classification order; true when a row came.
    bool SearchVerbaPorClassificacao(const std::vector<std::string>& prClassificacao, int prReferencia);
    // Every attribute row of a pay item (0: of all), oldest first, with the pay item's
    // description and the four eSocial incidences as "code - description".
    void SelectConsulta(int prCodVer);
    // Kind and reference type of every pay item at the month, indexed by BDCODVER.
    void Select_RelatorioPlanilhaLancamentos(int prRef);
};

}  // namespace ondrel
