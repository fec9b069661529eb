#pragma once
// Manager of the part-time vacation table: the rows of one absence band.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "vacations/uKRH_BASE_TTABFERPARCIALDB.h"

namespace ondrel {

class TKRH_BASE_TTABFERPARCIALMGR
    : public TMgrFamiliaRH<TKRH_BASE_TTABFERPARCIALMGR, TKRH_BASE_TTABFERPARCIAL> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TTABFERPARCIALMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TTABFERPARCIAL";
    static constexpr const char* kDataSet = "tbKRH_BASE_TTABFERPARCIAL";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // dmRHCadastro when prCad, else dmRHConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;

    // The rows of the absence band prCodTab, by their first column.
    void Select_Tabela(int prCodTab);
};

}  // namespace ondrel
