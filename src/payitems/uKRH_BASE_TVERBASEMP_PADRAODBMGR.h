#pragma once
// Manager of the default company pay items (KRH_BASE_TVERBASEMP_PADRAO): the list with the pay
// items' descriptions, one row for editing and the check that a row's key values are free.
#include <string>

#include "core/uRHTypes.h"
#include "payitems/uKRH_BASE_TVERBASEMP_PADRAODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRH_BASE_TVERBASEMP_PADRAOMGR
    : public TMgrFamiliaRH<TKRH_BASE_TVERBASEMP_PADRAOMGR, TKRH_BASE_TVERBASEMP_PADRAO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TVERBASEMP_PADRAOMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TVERBASEMP_PADRAO";
    static constexpr const char* kDataSet = "tbKRH_BASE_TVERBASEMP_PADRAO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // Every default whose pay item is in the catalogue, with its description, by code.
    void Select_Consulta();
    void Select_Edit(int prCodigo);
    // Whether a default with these key values may be saved: true when no stored row has them.
    // prCodigoEditado, when given (above 0), is the BDCODIGOVEREMPPD of the row being edited,
    // which does not block its own save. Replaces the manager's rows with the rows found.
    bool fPodeGravar(int prClasse, int prTipoCol, bool prComFGTS, const std::string& prClassificacao,
                     bool prIntermitente, int prCodigoEditado = 0);
};

}  // namespace ondrel
