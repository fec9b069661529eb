#pragma once
// Uploads of terminations to the web product: a termination saved (type 30, the termination rows
// the condition chooses on the alias RESC of KRH_EMP_TRESCISAO), a termination deleted (type 31,
// the contracts the condition chooses on the alias COL of KRH_EMP_TCOLCON, so that the web product
// drops their termination), and the return of a forecast, which marks the employee's forecast
// requests sent. Registered by name for the entry controllers below this layer.
#include <string>
#include <vector>

#include "framework/uRegistroIntegracoes.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;
class TRH_COLCONMGR;

class TClassKalvoSocial_Rescisao : public TClassKalvoSocial, public IUploadKalvoSocial {
public:
    explicit TClassKalvoSocial_Rescisao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Rescisao"; }
    static constexpr int kCodigoTipo = 30;

    void SetOrigem(const std::string& prOrigem) override { TClassKalvoSocial::SetOrigem(prOrigem); }
    void SetFiltroSQL(const std::string& prFiltro) override { FFiltroSQL = prFiltro; }
    int GravaTabelaKalvoSocial() override { return TClassKalvoSocial::GravaTabelaKalvoSocial(); }
    void ExcluiTabelaKalvoSocialFiltro() override { TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro(); }

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;

private:
    TSQLMGR* FMgr;
};

// A termination cancelled (type 58, "Cancelamento de rescisão"): the contracts the screen's company
// edit (and employee edit) or else FFiltroSQL choose, on the alias COL of KRH_EMP_TCOLCON, of
// companies enabled for the web.
class TClassKalvoSocial_CancelaRescisao : public TClassKalvoSocial, public IUploadKalvoSocial {
public:
    explicit TClassKalvoSocial_CancelaRescisao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_CancelaRescisao"; }
    static constexpr int kCodigoTipo = 58;
    bool DependeDaExportacaoInicial() const { return true; }

    void SetOrigem(const std::string& prOrigem) override { TClassKalvoSocial::SetOrigem(prOrigem); }
    void SetFiltroSQL(const std::string& prFiltro) override { FFiltroSQL = prFiltro; }
    int GravaTabelaKalvoSocial() override { return TClassKalvoSocial::GravaTabelaKalvoSocial(); }
    void ExcluiTabelaKalvoSocialFiltro() override { TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro(); }

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    std::string GetFiltroSelecao() const;
    // The SELECT of the contracts (prDadosIniciais: the web ids as null).
    static std::string GetSQLDados(bool prDadosIniciais, const std::string& prFiltro);

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    bool TemSelecao() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override { return {"clienteId"}; }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TRH_COLCONMGR* FDAOCol;
};

class TClassKalvoSocial_RetornoPreviaRescisao {
public:
    // Before the employee's forecast goes back to the web product: its requests are marked sent.
    static void OnBeforeExecuteGravacaoRegistro(int prCodEmp, int prCodCol);
};

}  // namespace ondrel
