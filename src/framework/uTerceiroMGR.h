#pragma once
// The suite's third parties (TTERCEIRO) as the registration imports need them: how many carry a
// CPF, the next free code; the postal-code search over TCEP; CPF and PIS in their masks.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/TTERCEIRO.h"

namespace ondrel {

class TTERCEIROMGR : public TTabela_TTERCEIRO {
public:
    using TTabela_TTERCEIRO::TTabela_TTERCEIRO;
    std::string ClassName() const override { return "TTERCEIROMGR"; }
    static TTERCEIROMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Post mode tpFirst0 when editing. prDataModule, when given, binds the manager to that module
    // instead, so that its rows share the transaction of the other managers a caller writes with
    // them (a worker's HR tables).
    static TTERCEIROMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad, const std::string& prDataModule = "");
    // Third parties whose CPF/CNPJ (as formatted) is prDocumento.
    static int getQtdeCodigoParticipante(const std::string& prDocumento);
    // One above the highest code in use.
    static int GetCodigoTerceiro();
};

class TSearchCEP {
public:
    // True when the postal code (8 digits, a hyphen allowed) is known.
    static bool fRetornaCEP(const std::string& prCEP);
};

// "12345678901" -> "123.456.789-01"; anything but 11 digits (punctuation ignored) stays trimmed.
std::string FormataCPF(const std::string& prCPF);
// "12345678901" -> "123.45678.90-1"; anything but 11 digits stays trimmed.
std::string FormataPIS(const std::string& prPIS);

}  // namespace ondrel
