#pragma once
// Uploads of imported health and safety records to the web product: occupational health
// certificates with their exams (alias ASO of KRH_EMP_TCOL_ASO) and environmental-condition (PPP)
// records with their agents, equipment and responsible persons (alias PPP of KSST_EMP_CONDAMB),
// the rows the condition chooses. Registered for the SST importers below this layer.
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;

class TClassKalvoSocial_ASO : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_ASO(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ASO"; }
    static constexpr int kCodigoTipo = 60;

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;

private:
    TSQLMGR* FMgr;
};

class TClassKalvoSocial_PPP : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_PPP(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_PPP"; }
    static constexpr int kCodigoTipo = 61;

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;

private:
    TSQLMGR* FMgr;
};

}  // namespace ondrel
