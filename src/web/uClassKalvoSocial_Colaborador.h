#pragma once
// The upload of employee contracts (file type 3) and autonomous contributors (4) to the web
// product Kalvo, both rows of KRH_EMP_TCOLCON told apart by BDCONTRCOL. Before each employee it
// sends, in the same batch, the records the web side needs first (union, work schedule, bank
// agency, job function), after it the employee's images and allocation history. The initial export
// (FDadosIniciais) sends no dependency and, after a row, only the images.
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TRH_COLCONMGR;
class TClassKalvoSocial_Sindicato;
class TClassKalvoSocial_QuadroHorario;
class TClassKalvoSocial_Funcao;
class TClassKalvoSocial_BancoAgenciaVinculo;
class TClassKalvoSocial_Imagens_Col;
class TClassKalvoSocial_DadoTomador;

// The SELECT of the employees: every column of the map in force at the competence month prRef,
// with what the other keys read (country descriptions, weekly rest, qualification texts, the
// eSocial receipt, the commission and pay) as columns of the same row, so that no statement is
// run per employee for them.
struct Tjson_funcionario_contribuinte_php {
    static std::string GetSQLDados(bool prSomenteLeitura, bool prDadosIniciais, const std::string& prFiltroColCon,
                                   const std::string& prFiltro, int prRef);
};

class TClassKalvoSocial_Colaborador : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Colaborador(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Colaborador"; }
    static constexpr int kCodigoTipo = 3;

    std::string GetJSonName(TTypeNotifyKalvoSocial prTipo) const override;
    void SetOrigem(const std::string& prOrigem) override;
    // Also the union, schedule, function, bank and image uploads (not the allocation's).
    void SetEnvioImediato(bool prValor);
    bool DependeDaExportacaoInicial() const { return true; }
    virtual std::string GetDataAdmJSonProperty() const { return "dataAdmissao"; }
    virtual std::string FiltroColCon() const { return "0"; }

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    // Only contracts already on the web.
    bool FSomenteLeitura = false;
    int GetCodColAtu();
    void Clear() { FCodColAtu = 0; }
    std::string GetFiltroSelecao();
    std::string GetSQLRegistros() const override;
    // The image file name of an image key of the current row (empty without the image).
    std::string GetNomeArqImagem(const std::string& prChave);
    int GetCodPaisBrasil() const { return FCodPaisBrasil; }

    TClassKalvoSocial_Sindicato* GetUploadSindicato() const { return FClassKalvoSocialSind; }
    TClassKalvoSocial_Imagens_Col* GetUploadImagens() const { return FClassKalvoSocialImagens; }

protected:
    TClassKalvoSocial_Colaborador(TComponent* AOwner, int prCodigoTipo, const std::string& prDescricao);
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return true; }
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    void OnBeforeExecuteGravacaoRegistro() override;
    void OnAfterExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;

    int Inteiro(const char* prCampo);
    std::string Texto(const char* prCampo);
    bool Estrangeiro(const char* prCampoDescricao);
    TRH_COLCONMGR* FDAOColCon;

private:
    TClassKalvoSocial_Sindicato* FClassKalvoSocialSind;
    TClassKalvoSocial_QuadroHorario* FClassKalvoSocialHorario;
    TClassKalvoSocial_Funcao* FClassKalvoSocialFuncao;
    TClassKalvoSocial_BancoAgenciaVinculo* FClassKalvoSocialBancoAgenciaVinculo;
    TClassKalvoSocial_Imagens_Col* FClassKalvoSocialImagens;
    TClassKalvoSocial_DadoTomador* FClassKalvoSocialAlocacao;
    int FCodColAtu = 0;
    int FCodPaisBrasil = 0;
    std::string FFiltroAtual;
};

class TClassKalvoSocial_Contribuinte : public TClassKalvoSocial_Colaborador {
public:
    explicit TClassKalvoSocial_Contribuinte(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Contribuinte"; }
    static constexpr int kCodigoTipo = 4;
    std::string GetDataAdmJSonProperty() const override { return "entradaData"; }
    std::string FiltroColCon() const override { return "1"; }

protected:
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;
};

}  // namespace ondrel
