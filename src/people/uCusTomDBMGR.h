#pragma once
// Manager of the service takers (KRH_BASE_TCUSTOM): the clients and work sites of the cost-centre
// charts for which the employer's people work. The host's taker screens use it.
#include <string>

#include "people/uCusTomDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TCusTomMGR : public TMgrFamiliaRH<TCusTomMGR, TCusTom> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TCusTomMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCUSTOM";
    static constexpr const char* kDataSet = "tbCusTom";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    using TMgrFamiliaRH::CreateMgr;

    // The takers (VW_TOMADORES) with their state at the session's competence month (the caller
    // sets it with SetCompentencia): BDINATIVO of the latest state row whose month, as six
    // characters, is not after the competence's text, "FALSE" without one. prCodCentro 0 lists
    // the takers without a cost centre; prCodTPCC 0 any centre; prTipo -1 any kind.
    void SelectConsulta(int prCodCentro, int prCodTPCC, int prTipo);
    static std::string GetSQLConsulta(int prCodCentro, int prCodTPCC, int prTipo);
};

}  // namespace ondrel
