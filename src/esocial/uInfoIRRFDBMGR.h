#pragma once
// The income-tax information eSocial returns in its totalisers (S-5002 per worker and
// demonstrative, S-5012 per establishment) and the requests to download a company's eSocial data,
// each table with its record and manager.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_ESOCIAL_BAIXAR.h"
#include "records/KRH_ESOCIAL_INFOIRRF_5002.h"
#include "records/KRH_ESOCIAL_INFOIRRF_5012.h"

namespace ondrel {

class TKRH_ESOCIAL_INFOIRRF_5012 : public TTabela_KRH_ESOCIAL_INFOIRRF_5012 {
public:
    using TTabela_KRH_ESOCIAL_INFOIRRF_5012::TTabela_KRH_ESOCIAL_INFOIRRF_5012;
};
class TKRH_ESOCIAL_INFOIRRF_5002 : public TTabela_KRH_ESOCIAL_INFOIRRF_5002 {
public:
    using TTabela_KRH_ESOCIAL_INFOIRRF_5002::TTabela_KRH_ESOCIAL_INFOIRRF_5002;
};
class TKRH_EMP_ESOCIAL_BAIXAR : public TTabela_KRH_EMP_ESOCIAL_BAIXAR {
public:
    using TTabela_KRH_EMP_ESOCIAL_BAIXAR::TTabela_KRH_EMP_ESOCIAL_BAIXAR;
};

// dmRHCadastro when prCad, else dmRHConsulta; dataset "tbKRH_ESOCIAL_INFOIRRF_5012"; post mode 0.
class TKRH_ESOCIAL_INFOIRRF_5012MGR : public TKRH_ESOCIAL_INFOIRRF_5012 {
public:
    using TKRH_ESOCIAL_INFOIRRF_5012::TKRH_ESOCIAL_INFOIRRF_5012;
    std::string ClassName() const override { return "TKRH_ESOCIAL_INFOIRRF_5012MGR"; }
    static TKRH_ESOCIAL_INFOIRRF_5012MGR* CreateMgr(TComponent* AOwner, bool prCad = true);
    // Every row, the columns in the table's order.
    void CarregarRegistros();
    static const char* const kSQLCarregarRegistros;
};

// dmRHCadastro when prCad, else dmRHConsulta; dataset "tbKRH_ESOCIAL_INFOIRRF_5002"; post mode 0.
class TKRH_ESOCIAL_INFOIRRF_5002MGR : public TKRH_ESOCIAL_INFOIRRF_5002 {
public:
    using TKRH_ESOCIAL_INFOIRRF_5002::TKRH_ESOCIAL_INFOIRRF_5002;
    std::string ClassName() const override { return "TKRH_ESOCIAL_INFOIRRF_5002MGR"; }
    static TKRH_ESOCIAL_INFOIRRF_5002MGR* CreateMgr(TComponent* AOwner, bool prCad = true);
    void CarregarRegistros();
    static const char* const kSQLCarregarRegistros;
};

// dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_ESOCIAL_BAIXAR";
// CreateMgr with post mode 0, CreateMgrFirst0 with post mode 3.
class TKRH_EMP_ESOCIAL_BAIXARMGR : public TKRH_EMP_ESOCIAL_BAIXAR {
public:
    using TKRH_EMP_ESOCIAL_BAIXAR::TKRH_EMP_ESOCIAL_BAIXAR;
    std::string ClassName() const override { return "TKRH_EMP_ESOCIAL_BAIXARMGR"; }
    static TKRH_EMP_ESOCIAL_BAIXARMGR* CreateMgr(TComponent* AOwner, bool prCad = true);
    static TKRH_EMP_ESOCIAL_BAIXARMGR* CreateMgrFirst0(TComponent* AOwner, bool prCad = true);

    // True when a request stores exactly this CNPJ text.
    bool CadastroJaExiste(const std::string& prCNPJ);
    // True when a request's stored CNPJ begins with the root of prCNPJ (the text before its first
    // "/", the whole text without one), any establishment of the company; prChave then gets that
    // request's key, else it is left as it was. The CNPJ may hold digits, ".", "/" and "-" only;
    // anything else raises.
    bool RaizJaExiste(const std::string& prCNPJ, int& prChave);
};

}  // namespace ondrel
