#pragma once
// Manager of the template pay items (KRH_BASE_TVERBAS_PADRAO): the listings of the template and
// the restore of catalogue pay items, their attribute rows and their eSocial rubric ties from it.
#include <string>

#include "framework/Classes.h"
#include "payitems/uVerbasPadraoDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TVerbasPadraoMGR : public TMgrFamiliaRH<TVerbasPadraoMGR, TVerbasPadrao> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TVerbasPadraoMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TVERBAS_PADRAO";
    static constexpr const char* kDataSet = "tbVerbasPadrao";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFVERPD";
    static constexpr bool kRefComIntegracao = false;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrRef;

    // Every template row with the FGTS, INSS, IRRF and PIS incidence texts and the eSocial rubric
    // tied to the catalogue pay item of the same code; by classification, code and month.
    void getConsultaVerbasPD();
    // Every template row with three incidence texts; with the flag only the standard pay items.
    void getConsultaVerbasPD(bool prVerbasPadroes);
    // The template rows under the classification prefixes of the list (digits, points and "A"
    // only; raises otherwise), with four incidence texts; prTamanhoClasse has no effect.
    void GetConsultaVerbasPD(const TStrings& prListaClasses, int prTamanhoClasse);
    void GetConsultaVerbasPD(const TStrings& prListaClasses);
    // The template rows (and their rubric ties) to export; prVerbas a condition on BDCODVERPD.
    void GetVerbasExportacao(const std::string& prVerbas);
    void GetRubricasExportacao(const std::string& prVerbas);
    // The latest template row of a pay item.
    void Select_VerbasRecentes(int prCodVer);

    // Restores the chosen pay items ("0": the whole template; else template codes separated by
    // commas, anything else refused before any statement) into the catalogue, their attribute
    // rows and their rubric ties, in one transaction: a failing write is warned about and the run
    // goes on; cancelling in the status window undoes the whole run. prOpcoes 0 restores as of
    // the workstation's month (the history before it stays), each pay item at the later of that
    // month and its own template months; any other value every template month. With
    // prComScript the statements also go to "SCRIPTVERBASPADRAO.SQL" in "Temp" beside the
    // executable. What the stored calculations read stays as it is: a dated row in force for a
    // stored month that holds its pay item is not deleted, and a template row that would change the
    // kind, reference type or income-tax incidence in force for such a month is not written; the
    // run goes on and, once committed, names each row so kept in one warning ("A restauração
    // manteve o que os cálculos gravados usam:", a line each, with the calculations). After the
    // commit each restored pay item's eSocial rubric event runs. True when rows were restored, no
    // write failed (a row kept is no failure) and the run was not cancelled.
    bool RestauraVerba(const std::string& prCodVer, bool prComScript, int prOpcoes);
};

}  // namespace ondrel
