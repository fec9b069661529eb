#pragma once
// Settings of the Pelmar export per company and month: purchase limit, its value and destination.
#include <string>

#include "records/KRH_EMP_TEXPPELMAR.h"

namespace ondrel {

class TKRH_EMP_TEXPPELMAR : public TTabela_KRH_EMP_TEXPPELMAR {
public:
    using TTabela_KRH_EMP_TEXPPELMAR::TTabela_KRH_EMP_TEXPPELMAR;
};

class TKRH_EMP_TEXPPELMARMGR : public TKRH_EMP_TEXPPELMAR {
public:
    using TKRH_EMP_TEXPPELMAR::TKRH_EMP_TEXPPELMAR;
    std::string ClassName() const override { return "TKRH_EMP_TEXPPELMARMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_TEXPPELMAR".
    static TKRH_EMP_TEXPPELMARMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // Update or insert of the company's month: a second call replaces the first. Every value is a
    // bound parameter, the amounts as money values.
    void InsertRegistroExpPelmar(int prBDCODEMP, int prBDANOMES, Currency prBDLIMCOMPRA, Currency prBDVALORLIMCOMPRA,
                                 const std::string& prBDDESTINO);
    // The settings of every company, or of the company when prEmpresa is not empty (it must be a
    // whole number: anything else raises EConvertError before any SQL).
    void SelectExportacaoPelmarn(const std::string& prEmpresa);
    static std::string GetSQLExportacaoPelmarn(const std::string& prEmpresa);
    static const char* const kSQLInsert;
};

}  // namespace ondrel
