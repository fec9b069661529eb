#pragma once
// Intermittent work sent to the web product: the convocations of an intermittent contract with
// their acceptance, service period, place and working days, and the pay-item entries of the
// intermittent pay sheet. The company edit's selection chooses the rows (with nothing selected,
// every row); the employee, contract, acceptance and pay-item edits narrow it; without the
// company edit, FFiltroSQL.
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TKRH_EMP_TINTERMITENTEMGR;
class TKRH_EMP_TINTERMITENTE_QHDIASMGR;
class TKRH_BASE_TPLA_TCONTRATOMGR;

// The SELECTs: prCliente the installation's code; prDadosIniciais gives the web ids as null;
// prSomenteLeitura only rows already on the web.
struct Tjson_Contrato_Intermitente_php {
    static std::string GetSQLDados(int prCliente, bool prDadosIniciais, bool prSomenteLeitura,
                                   const std::string& prFiltro);
};
struct Tjson_Lancamento_Intermitente_php {
    static std::string GetSQLDados(int prCliente, bool prDadosIniciais, bool prSomenteLeitura,
                                   const std::string& prFiltro);
};

class TClassKalvoSocial_ContratoIntermitente : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_ContratoIntermitente(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ContratoIntermitente"; }
    static constexpr int kCodigoTipo = 140;
    bool DependeDaExportacaoInicial() const { return true; }
    bool FSomenteLeitura = false;

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoContrato = nullptr;
    TEdit_Codigo_Search* CodigoAceite = nullptr;
    // The acceptance typed, else the one remembered, else the contract's highest (remembered).
    int GetCodAceiteAtu();
    std::string GetFiltroSelecao();

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    bool TemSelecao() const override { return true; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override {
        return {"tipoHorarioContrato", "data", "hora", "datasAlternadas"};
    }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                           TTypeNotifyKalvoSocial prTipo) override;

private:
    // The working days of the current row, as "dd/mm/yyyy".
    const std::vector<std::string>& Dias();
    TKRH_EMP_TINTERMITENTEMGR* FDAOContrato;
    TKRH_EMP_TINTERMITENTE_QHDIASMGR* FDAODatas;
    int FCodAceiteAtu = 0;
    std::string FChaveDias;
    std::vector<std::string> FDias;
};

class TClassKalvoSocial_LancamentoIntermitente : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_LancamentoIntermitente(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_LancamentoIntermitente"; }
    static constexpr int kCodigoTipo = 138;
    bool DependeDaExportacaoInicial() const { return true; }
    bool FSomenteLeitura = false;

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoVerba = nullptr;
    TEdit_Codigo_Search* CodigoContrato = nullptr;
    int GetCodContratoAtu();
    std::string GetFiltroSelecao();

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    bool TemSelecao() const override { return true; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TKRH_BASE_TPLA_TCONTRATOMGR* FLancamentoVerbasContratoDAO;
    int FCodContratoAtu = 0;
};

}  // namespace ondrel
