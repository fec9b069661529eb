#pragma once
// The log of the Dynamics ERP exports: the next transaction number of a company and the logging of
// a generated file with the first and last transaction numbers it holds (a transaction line begins
// with "10" and carries its number in characters 9 to 12).
#include <string>

#include "exports/accounting/uKRH_BASE_TEXPDYNAMICSDB.h"

namespace ondrel {

class TStrings;

class TKRH_BASE_TEXPDYNAMICSMGR : public TKRH_BASE_TEXPDYNAMICS {
public:
    using TKRH_BASE_TEXPDYNAMICS::TKRH_BASE_TEXPDYNAMICS;
    std::string ClassName() const override { return "TKRH_BASE_TEXPDYNAMICSMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbKRH_BASE_TEXPDYNAMICS"; post mode 0,
    // or 3 (the structure only) for CreateMgrFirst0.
    static TKRH_BASE_TEXPDYNAMICSMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TEXPDYNAMICSMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // Every export, or those of a company (prEmp not 0).
    void SelectConsulta(int prEmp);
    // The last number of the company's latest export not after the competence, plus 1 (1 without one).
    int GetNovoIDTransacao(int prEmp, int prRef);
    // Logs the file saved at prDestinoArquivo; the path and the file go as bound parameters.
    void InsertExportacao(int prEmp, int prRef, const std::string& prDestinoArquivo, const TStrings& prArquivo);
    // The transaction number of a line ("10" first, characters 9 to 12), 1 when it is not a number.
    static int NumeroTransacao(const std::string& prLinha);
};

}  // namespace ondrel
