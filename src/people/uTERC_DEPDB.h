#pragma once
// An autonomous worker's dependent as one row: the dependent's own columns and those kept by
// competence month, for whoever binds it to the table or view of its choice (the dependents' view
// VW_KRH_BASE_TTERC_TDEP_REF carries both).
#include <string>

#include "records/KRH_BASE_TTERC_TDEP.h"

namespace ondrel {

class TTERC_DEP : public TTabela_KRH_BASE_TTERC_TDEP {
public:
    using TTabela_KRH_BASE_TTERC_TDEP::TTabela_KRH_BASE_TTERC_TDEP;

    std::string GetNOMEDPNTERC() const { return Coluna(FCol_NOMEDPNTERC, "BDNOMEDPNTERC").AsString(); }
    void SetNOMEDPNTERC(const std::string& prNOMEDPNTERC) {
        Coluna(FCol_NOMEDPNTERC, "BDNOMEDPNTERC").SetAsString(prNOMEDPNTERC);
    }
    TDateTime GetDATANASCDPNTERC() const { return Coluna(FCol_DATANASCDPNTERC, "BDDATANASCDPNTERC").AsDateTime(); }
    void SetDATANASCDPNTERC(TDateTime prDATANASCDPNTERC) {
        Coluna(FCol_DATANASCDPNTERC, "BDDATANASCDPNTERC").SetAsDateTime(prDATANASCDPNTERC);
    }
    int GetPARENESCODPNTERC() const {
        return static_cast<int>(Coluna(FCol_PARENESCODPNTERC, "BDPARENESCODPNTERC").AsInteger());
    }
    void SetPARENESCODPNTERC(int prPARENESCODPNTERC) {
        Coluna(FCol_PARENESCODPNTERC, "BDPARENESCODPNTERC").SetAsInteger(prPARENESCODPNTERC);
    }
    std::string GetINVALIDODPNTERC() const { return Coluna(FCol_INVALIDODPNTERC, "BDINVALIDODPNTERC").AsString(); }
    void SetINVALIDODPNTERC(const std::string& prINVALIDODPNTERC) {
        Coluna(FCol_INVALIDODPNTERC, "BDINVALIDODPNTERC").SetAsString(prINVALIDODPNTERC);
    }
    std::string GetCPFDPNTERC() const { return Coluna(FCol_CPFDPNTERC, "BDCPFDPNTERC").AsString(); }
    void SetCPFDPNTERC(const std::string& prCPFDPNTERC) {
        Coluna(FCol_CPFDPNTERC, "BDCPFDPNTERC").SetAsString(prCPFDPNTERC);
    }

private:
    mutable TColunaCache FCol_NOMEDPNTERC;
    mutable TColunaCache FCol_DATANASCDPNTERC;
    mutable TColunaCache FCol_PARENESCODPNTERC;
    mutable TColunaCache FCol_INVALIDODPNTERC;
    mutable TColunaCache FCol_CPFDPNTERC;
};

}  // namespace ondrel
