#pragma once
// Employer union contributions per company, year, kind and employer union, and the year's values
// as the RAIS establishment record reads them: the union contribution from the year's payment
// guides of employer unions, else typed; the other kinds typed.
#include <string>

#include "core/uRHTypes.h"
#include "core/uTipoContrSindPat.h"
#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TVALCONTRIBSINDPAT.h"

namespace ondrel {

class TKRH_EMP_TVALCONTRIBSINDPAT : public TTabela_KRH_EMP_TVALCONTRIBSINDPAT {
public:
    using TTabela_KRH_EMP_TVALCONTRIBSINDPAT::TTabela_KRH_EMP_TVALCONTRIBSINDPAT;
};

class TKRH_EMP_TVALCONTRIBSINDPATMGR : public TKRH_EMP_TVALCONTRIBSINDPAT {
public:
    using TKRH_EMP_TVALCONTRIBSINDPAT::TKRH_EMP_TVALCONTRIBSINDPAT;
    std::string ClassName() const override { return "TKRH_EMP_TVALCONTRIBSINDPATMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset
    // "tbKRH_EMP_TVALCONTRIBSINDPAT"; post mode 0.
    static TKRH_EMP_TVALCONTRIBSINDPATMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // The maintenance screen's rows (company and year when above 0).
    void SelectConsulta(int prEmpresa, int prAno);
    static std::string GetSQLSelectConsulta(int prEmpresa, int prAno);
    // The year's values for the RAIS export; prEmpresas is a condition on the alias val written
    // by our own classes ("val.bdcodemp = 1").
    void CarregaExportacao(const std::string& prEmpresas, int prAno);
    static std::string GetSQLCarregaExportacao(const std::string& prEmpresas, int prAno);
    // Stands on the first open row of the company, year and kind; true when there is one.
    bool PossicionaTipoContrib(int prEmpresa, int prAno, TTipoContrSindPat prTipoContrib);
};

}  // namespace ondrel
