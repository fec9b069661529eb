#pragma once
// Uploads of leaves to the web product: the leave rows the condition chooses on the alias SIT of
// KRH_EMP_TSITCOL (file type 54), each preceded in its batch by its leave reason (file type 12,
// the situation settings under the alias PS). A deletion carries the leave's keys read before the
// local row goes. Only companies enabled for the web product (TEMPRESAS.BDKALVO) are sent.
// Registered by name for the leave entry controller below this layer.
#include <string>
#include <vector>

#include "framework/uRegistroIntegracoes.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;
class TDoencaCIDMGR;
class TEdit_Codigo_Search;
class TEdit_Date_Padrao_QEV;

// The leave reasons (situation settings) the condition chooses on the alias PS.
class TClassKalvoSocial_MotivoAfastamento : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_MotivoAfastamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_MotivoAfastamento"; }
    static constexpr int kCodigoTipo = 12;

    // Bound, the reason sent is the edit's (or, with the edit empty, the highest registered one).
    TEdit_Codigo_Search* CodigoSituacao = nullptr;
    TEdit_Date_Padrao_QEV* DataSituacao = nullptr;
    // The edit's code when it holds a number; else the remembered one; else the highest code of
    // the table, remembered until Clear. 0 without the edit bound.
    int GetCodSitAtu();
    void Clear() { FCodSitAtu = 0; }
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    std::string GetChaveIndArq() override;
    bool TemSelecao() const override { return CodigoSituacao || TClassKalvoSocial::TemSelecao(); }

private:
    TSQLMGR* FMgr;
    int FCodSitAtu = 0;
};

class TClassKalvoSocial_Afastamento : public TClassKalvoSocial, public IUploadKalvoSocial {
public:
    explicit TClassKalvoSocial_Afastamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Afastamento"; }
    static constexpr int kCodigoTipo = 54;

    void SetOrigem(const std::string& prOrigem) override;
    void SetFiltroSQL(const std::string& prFiltro) override { FFiltroSQL = prFiltro; }
    void SetFiltroManual(const std::string& prFiltro) { FFiltroSQL = prFiltro; }
    int GravaTabelaKalvoSocial() override { return TClassKalvoSocial::GravaTabelaKalvoSocial(); }
    void ExcluiTabelaKalvoSocialFiltro() override { TClassKalvoSocial::ExcluiTabelaKalvoSocialFiltro(); }
    void PreparaExclusaoFiltro() override { TClassKalvoSocial::PreparaExclusaoFiltro(); }
    void ConfirmaExclusao() override { TClassKalvoSocial::ConfirmaExclusao(); }
    TClassKalvoSocial_MotivoAfastamento* GetUploadMotivo() const { return FMotivo; }

    // The screen's edits (the company is the base's FCodEmp).
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoMotivo = nullptr;
    TEdit_Date_Padrao_QEV* DataIniSefip = nullptr;
    // The condition on the alias SIT: from the edits when the company edit is bound, else
    // FFiltroSQL.
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override;
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    TDAOFactory& GetMgrRegistros() override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool TemSelecao() const override { return FCodEmp || TClassKalvoSocial::TemSelecao(); }
    // The history item of a leave that follows from an earlier one.
    std::vector<std::string> GetCamposOutros() const override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;

private:
    TSQLMGR* FMgr;
    TClassKalvoSocial_MotivoAfastamento* FMotivo;
};

// The disease codes (CID) of KRH_BASE_TDOENCAS, chosen by the CID edit's selection when it is
// bound, else by the condition on the alias CID, else all of them. A kind without a file-type code
// of its own in the catalogue.
class TClassKalvoSocial_Afastamento_CID : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Afastamento_CID(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Afastamento_CID"; }
    static constexpr int kCodigoTipo = 999;

    TEdit_Codigo_Search* CodigoCID = nullptr;
    void SetFiltroManual(const std::string& prFiltro) { FFiltroSQL = prFiltro; }
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    TDAOFactory& GetMgrRegistros() override;
    bool TemSelecao() const override { return true; }
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;

private:
    TDoencaCIDMGR* FMgr;
};

}  // namespace ondrel
