#pragma once
// Uploads of leaves to the web product: the leave rows the condition chooses on the alias SIT of
// KRH_EMP_TSITCOL (type 40), each preceded by its leave reason (type 41: the situation type with
// its description and eSocial reason). The deletion on the web side names the same rows.
// Registered by name for the leave entry controller below this layer.
#include <string>
#include <vector>

#include "framework/uRegistroIntegracoes.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;

// The leave reasons of the leaves the condition chooses.
class TClassKalvoSocial_MotivoAfastamento : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_MotivoAfastamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_MotivoAfastamento"; }
    static constexpr int kCodigoTipo = 41;

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;

private:
    TSQLMGR* FMgr;
};

class TClassKalvoSocial_Afastamento : public TClassKalvoSocial, public IUploadKalvoSocial {
public:
    explicit TClassKalvoSocial_Afastamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Afastamento"; }
    static constexpr int kCodigoTipo = 40;

    void SetOrigem(const std::string& prOrigem) override;
    void SetFiltroSQL(const std::string& prFiltro) override;
    // The leave reasons first, then the leaves.
    int GravaTabelaKalvoSocial() override;
    void ExcluiTabelaKalvoSocialFiltro() override { TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro(); }

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;

private:
    TSQLMGR* FMgr;
    TClassKalvoSocial_MotivoAfastamento* FMotivo;
};

}  // namespace ondrel
