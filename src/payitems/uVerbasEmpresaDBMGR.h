#pragma once
// Manager of the company pay items (KRHF_BASE_TVERBASEMP): which pay item of the catalogue a
// company uses for a category (a classification code), picked for one worker among the rows the
// manager holds, and the check that a row's key values are free before it is saved.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "payitems/uVerbasEmpresaDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TVerbasEmpresaMGR : public TMgrFamiliaRH<TVerbasEmpresaMGR, TVerbasEmpresa> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TVerbasEmpresaMGR"; }

    static constexpr const char* kTabela = "KRHF_BASE_TVERBASEMP";
    static constexpr const char* kDataSet = "tbVerbasEmp";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // The company's rows (no order).
    void Select(int prCodEmp);
    // The rows of a condition on the bare columns (all rows when empty).
    void SelectCalc(const std::string& prCondicao);
    // The rows of a company (0: all) for consultation, through SP_KRHF_BASE_TVERBASEMP_CONS at
    // the workstation's competence month.
    void SelectConsulta(int prCodEmp = 0);

    // Whether a row with these key values may be saved: true when no stored row has them. Class
    // and type are the ordinals the row holds (class 0 or less, type below 0: any). With
    // calculation type 0 a row of any calculation type blocks the save. prCodigoVerEmpEditado,
    // when given (above 0), is the BDCODIGOVEREMP of the row being edited, which does not block
    // its own save. Replaces the manager's rows with the rows found.
    bool fPodeGravar(int prCodEmp, int prClasse, int prTipoCol, int prTipoCalc, bool prComFGTS,
                     const std::string& prClassificacao, bool prIntermitente, int prCodigoVerEmpEditado = 0);

    // The pay item the company uses for the classification for one worker (0 when none), among
    // the rows the manager holds (Select or SelectCalc first): the first row that fits in eight
    // passes from the most specific (worker type, class and the calculation type) to the most
    // generic, each over the company's rows of exactly that classification in key order. The
    // rows are found by one keyed search and read once; the manager ends on the row chosen (or
    // past the classification's rows when none fits).
    int GetVerbaEmpresaPorClassificacao(int prCodEmp, TColTipoCol prTipoCol, TClasseFunc prClasse, bool prComFGTS,
                                        const std::string& prClassificacao, int prTipoCalc, bool prIntermitente,
                                        bool prAulista);

private:
    // What the passes read of one row of the classification.
    struct TLinhaClassificacao {
        int Verba, Tipo, Classe, TipoCalc, RecNo;
        bool ComFGTS, Intermitente, Aulista;
    };
    // Kept between calls for their capacity.
    std::vector<TLinhaClassificacao> FLinhas;
    std::vector<Variant> FChave;
    TColunaCache FColEmp, FColClassif, FColVer, FColTipo, FColClasse, FColTCA, FColFGTS, FColInterm, FColAulista;
};

}  // namespace ondrel
