#pragma once
// Uploads of admissions to the web product Kalvo: preliminary admissions (KRH_EMP_TCOL_ADMPREL,
// file type 30) with the eSocial receipt of the admission event, each preceded in its batch by the
// job function it names (also in the initial export), and the entries of green-and-yellow
// contracts (KRH_EMP_TVERDE_AMARELO).
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TAdm_PreliminarMGR;
class TKRH_EMP_TVERDE_AMARELOMGR;
class TClassKalvoSocial_Funcao;

class TClassKalvoSocial_AdmissaoPreliminar : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_AdmissaoPreliminar(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_AdmissaoPreliminar"; }
    static constexpr int kCodigoTipo = 30;
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return "0"; }
    void SetOrigem(const std::string& prOrigem) override;
    bool DependeDaExportacaoInicial() const { return true; }

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    bool AdmissaoCompleta = false;  // for the host; not read here
    int GetCodColAtu();
    // The receipt and return date of the accepted admission event (type 23) of the current row.
    void SetReciboDataIntegracaoeSocial();
    static std::string GetSQLRecibo(int prCodEmp, int prCodCol);
    std::string GetFiltroSelecao();
    std::string GetSQLRegistros() const override;
    TClassKalvoSocial_Funcao* GetUploadFuncao() const { return FClassKalvoSocialFuncao; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override { return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vId"}}; }
    std::vector<std::string> GetCamposOutros() const override { return {"numeroRecibo", "dataIntegracao"}; }
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return true; }
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;

private:
    int Inteiro(const char* prCampo);
    TAdm_PreliminarMGR* FDAOAdmPreliminar;
    TClassKalvoSocial_Funcao* FClassKalvoSocialFuncao;
    int FCodColAtu = 0;
    std::string FRecibo, FDataIntegracao, FFiltroAtual;
};

class TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Contrato_Verde_Amarelo_Lancamento"; }
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoContrato = nullptr;
    bool DependeDaExportacaoInicial() const { return true; }
    void SetFiltroManual(const std::string& prFiltro) { FFiltroSQL = prFiltro; }
    // prCodAtual when not 0, else the employee's highest contract (not remembered).
    int GetContratoAtual(int prCodAtual) const;
    void Clear();
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    TDAOFactory& GetMgrRegistros() override;
    bool TemSelecao() const override { return true; }
    std::string GetChaveIndArq() override;

private:
    TKRH_EMP_TVERDE_AMARELOMGR* FDAOContratoVerdeAmarelo;
};

}  // namespace ondrel
