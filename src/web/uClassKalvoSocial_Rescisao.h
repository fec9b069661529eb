#pragma once
// Uploads of terminations to the web product: a termination saved (type 58, the termination rows
// the condition chooses on the alias RESC of KRH_EMP_TRESCISAO), a termination deleted (type 31,
// the contracts the condition chooses on the alias COL of KRH_EMP_TCOLCON, so that the web product
// drops their termination). Registered by name for the entry controllers below this layer.
#include <string>
#include <vector>

#include "framework/uRegistroIntegracoes.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;
class TRH_COLCONMGR;

class TPrepRescMGR;
class TRescisaoMGR;
class TClassKalvoSocial_EscalaFerias;

// Termination reasons (the settings of KRH_BASE_TPREPRESC, alias pr), file type 11.
class TClassKalvoSocial_MotivoRescisao : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_MotivoRescisao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_MotivoRescisao"; }
    static constexpr int kCodigoTipo = 11;

    TEdit_Codigo_Search* CodigoRescisao = nullptr;
    // The edit's code; with it empty, the remembered one, else the highest reason (remembered
    // until Clear). 0 without the edit.
    int GetCodRescAtu();
    void Clear() { FCodRescAtu = 0; }
    bool DependeDaExportacaoInicial() const { return false; }
    std::string GetFiltroSelecao();
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override { return {{"BDCODPRES", "motivoId"}}; }
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return CodigoRescisao || TClassKalvoSocial::TemSelecao(); }
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TPrepRescMGR* FDAOMResc;
    int FCodRescAtu = 0;
    std::string FFiltroAtual;
};

// Final terminations of KRH_EMP_TRESCISAO (alias resc), file type 58: each preceded in its batch
// by its reason; after a deletion on the web the employee's vacation schedule is sent again.
class TClassKalvoSocial_Rescisao : public TClassKalvoSocial, public IUploadKalvoSocial {
public:
    explicit TClassKalvoSocial_Rescisao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Rescisao"; }
    static constexpr int kCodigoTipo = 58;

    void SetOrigem(const std::string& prOrigem) override;
    void SetFiltroSQL(const std::string& prFiltro) override { FFiltroSQL = prFiltro; }
    int GravaTabelaKalvoSocial() override { return TClassKalvoSocial::GravaTabelaKalvoSocial(); }
    void ExcluiTabelaKalvoSocialFiltro() override { TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro(); }
    bool DependeDaExportacaoInicial() const { return true; }

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoMotivo = nullptr;
    TClassKalvoSocial_MotivoRescisao* GetUploadMotivo() const { return FClassKalvoSocialMSit; }
    TClassKalvoSocial_EscalaFerias* GetUploadEscala() const { return FClassKalvoSocialFer; }
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<std::string> GetCamposOutros() const override { return {"clienteId", "sistemaId", "rescisaoData"}; }
    TDAOFactory& GetMgrRegistros() override;
    bool TemSelecao() const override { return FCodEmp || TClassKalvoSocial::TemSelecao(); }
    void OnBeforeExecuteGravacaoRegistro() override;
    void OnAfterExecuteExclusaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;

private:
    TRescisaoMGR* FDAOResc;
    TClassKalvoSocial_MotivoRescisao* FClassKalvoSocialMSit;
    TClassKalvoSocial_EscalaFerias* FClassKalvoSocialFer;
};

// A termination cancelled (type 58, "Cancelamento de rescisão"): the contracts the screen's company
// edit (and employee edit) or else FFiltroSQL choose, on the alias COL of KRH_EMP_TCOLCON, of
// companies enabled for the web. After a deletion on the web the employee's vacation schedule goes
// again.
class TClassKalvoSocial_CancelaRescisao : public TClassKalvoSocial, public IUploadKalvoSocial {
public:
    explicit TClassKalvoSocial_CancelaRescisao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_CancelaRescisao"; }
    static constexpr int kCodigoTipo = 58;
    bool DependeDaExportacaoInicial() const { return true; }

    void SetOrigem(const std::string& prOrigem) override;
    void SetFiltroSQL(const std::string& prFiltro) override { FFiltroSQL = prFiltro; }
    int GravaTabelaKalvoSocial() override { return TClassKalvoSocial::GravaTabelaKalvoSocial(); }
    void ExcluiTabelaKalvoSocialFiltro() override { TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro(); }

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TClassKalvoSocial_EscalaFerias* GetUploadEscala() const { return FClassKalvoSocialFer; }
    // The final terminations; its current row names the employee when the deleting screen does not.
    TRescisaoMGR* GetMgrRescisao() const { return FDAOResc; }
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
    // The employee's vacation schedule goes again after a deletion.
    void OnAfterExecuteExclusaoRegistro() override;

private:
    TRH_COLCONMGR* FDAOCol;
    TClassKalvoSocial_EscalaFerias* FClassKalvoSocialFer;
    TRescisaoMGR* FDAOResc;
};

}  // namespace ondrel
