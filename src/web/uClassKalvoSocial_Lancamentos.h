#pragma once
// Uploads of entries of an employee's working day to the web product Kalvo: warning and suspension
// notices (KRH_EMP_TNOTIFICACOES, BDTIPONOTIF 0 or empty a warning, 1 a suspension) and time-card
// days (KRHP_EMP_PONTO), both only of companies enabled for the web. Their edits give single whole
// codes; the company edit is the base's FCodEmp.
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TKRH_EMP_TNOTIFICACOESMGR;
class TKRHP_EMP_PONTOMGR;

// What the warning and the suspension share: the SELECT, the lookup of the current notice and the
// queue key, told apart by the notice type.
class TClassKalvoSocial_Notificacao_Lancamento : public TClassKalvoSocial {
public:
    TClassKalvoSocial_Notificacao_Lancamento(TComponent* AOwner, int prTipoNotif, std::string prDescricao,
                                             std::string prEndpoint, std::string prPrefixo);
    void SetFiltroManual(const std::string& prFiltro) { FFiltroSQL = prFiltro; }
    // A new manager; the edits are unbound.
    void Clear();
    // prCodAtual, unless the code edit is bound and empty and prCodAtual is 0: then the highest
    // notice of this type of the company and employee of the edits. Never remembered.
    int GetCodNotifAtu(int prCodAtual) const;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return true; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDDATANOTIF", "notificacaoData"}};
    }
    TDAOFactory& GetMgrRegistros() override;
    bool TemSelecao() const override { return true; }
    std::string GetChaveIndArq() override;
    // The employee and notice edits of the concrete class.
    virtual TEdit_Codigo_Search* EditColaborador() const = 0;
    virtual TEdit_Codigo_Search* EditNotificacao() const = 0;

private:
    int FTipoNotif;
    std::string FPrefixo;
    TKRH_EMP_TNOTIFICACOESMGR* FDAONotif;
};

class TClassKalvoSocial_Advertencia_Lancamento : public TClassKalvoSocial_Notificacao_Lancamento {
public:
    explicit TClassKalvoSocial_Advertencia_Lancamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Advertencia_Lancamento"; }
    TEdit_Codigo_Search* CodigoColLancAdv = nullptr;
    TEdit_Codigo_Search* CodigoNotifLancAdv = nullptr;

protected:
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TEdit_Codigo_Search* EditColaborador() const override { return CodigoColLancAdv; }
    TEdit_Codigo_Search* EditNotificacao() const override { return CodigoNotifLancAdv; }
};

class TClassKalvoSocial_Suspensao_Lancamento : public TClassKalvoSocial_Notificacao_Lancamento {
public:
    explicit TClassKalvoSocial_Suspensao_Lancamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Suspensao_Lancamento"; }
    TEdit_Codigo_Search* CodigoColLancSusp = nullptr;
    TEdit_Codigo_Search* CodigoNotifLancSusp = nullptr;

protected:
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TEdit_Codigo_Search* EditColaborador() const override { return CodigoColLancSusp; }
    TEdit_Codigo_Search* EditNotificacao() const override { return CodigoNotifLancSusp; }
};

class TClassKalvoSocial_Cartao_Ponto : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Cartao_Ponto(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Cartao_Ponto"; }
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoPonto = nullptr;
    void SetFiltroManual(const std::string& prFiltro) { FFiltroSQL = prFiltro; }
    void Clear();
    // prCodAtual when not 0, else the highest day of the company and employee of the edits.
    int GetPontoAtual(int prCodAtual) const;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return false; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDDATA", "data"}};
    }
    TDAOFactory& GetMgrRegistros() override;
    bool TemSelecao() const override { return true; }
    std::string GetChaveIndArq() override;

private:
    TKRHP_EMP_PONTOMGR* FDAOCartaoPonto;
};

}  // namespace ondrel
