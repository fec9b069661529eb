#pragma once
// Manager of the SEFIP and eSocial categories and FGTS, RAT and transport percentages of an autonomous worker by competence month (KRHF_BASE_TTERC_FGTSGPS).
#include <string>

#include "people/uTerc_FgtsGpsDB.h"
#include "people/uTerc_FamiliaDBMGR.h"

namespace ondrel {

class TTerc_FgtsGpsMGR : public TMgrTercRH<TTerc_FgtsGpsMGR, TTerc_FgtsGps, true> {
public:
    using TMgrTercRH::TMgrTercRH;
    std::string ClassName() const override { return "TTerc_FgtsGpsMGR"; }

    static constexpr const char* kTabela = "KRHF_BASE_TTERC_FGTSGPS";
    static constexpr const char* kDataSet = "tbTerc_FGTSGPS";

    using TMgrTercRH::CreateMgr;
    using TMgrTercRH::CreateMgrRef;
    using TMgrTercRH::CreateMgrRefFirst0;

    // The calculation's rows: sets the competence prRef on the connection, then opens each
    // worker's row in force at it (VW_KRHF_BASE_TTERC_FGTSGPS joined back to the table for the
    // whole row), restricted by prTer, a condition our own classes write (empty: every worker).
    void Select_Calc(const std::string& prTer, int prRef);
    static std::string GetSQLCalc(const std::string& prTer);
    // The worker's row in force at prRefIni followed by every later row up to prRefFim (0: with
    // no end).
    void Select_Referencias(int prTer, int prRefIni, int prRefFim);
    static std::string GetSQLReferencias(int prTer, int prRefIni, int prRefFim);
};

}  // namespace ondrel
