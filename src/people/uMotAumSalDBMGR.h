#pragma once
// Manager of the reasons of salary changes (KRH_BASE_TMOTAUMSAL), a catalogue of the suite; the
// code edit of the raise reason looks them up on it.
#include <string>

#include "people/uMotAumSalDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TMotAumSalMGR : public TMgrFamiliaRH<TMotAumSalMGR, TMotAumSal> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TMotAumSalMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TMOTAUMSAL";
    static constexpr const char* kDataSet = "tbMotAumSal";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // Every reason, by code.
    void SelectConsulta();
    static std::string GetSQLConsulta();
};

}  // namespace ondrel
