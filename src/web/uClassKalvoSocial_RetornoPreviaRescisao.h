#pragma once
// The return of termination forecasts to the web product (type 301, "Prévia de rescisão",
// "retornaPreviaRescisao.php"): each forecast of KRH_EMP_TRESCISAO_PREVIA (alias P) that the
// condition chooses goes with its date, the FGTS balance, the month's FGTS, the fine's percentage
// and the pay items of its forecast payroll ("aVerba"). Sending a forecast marks the employee's
// forecast requests sent, in the transaction that queues it; SomenteNaoEnviados keeps to the
// forecasts calculated for a request that did not go back yet.
#include <string>
#include <vector>

#include "framework/Currency.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;

// One pay item of a forecast: tipo "P" earning, "D" deduction, "OP"/"OD" informative ones.
struct TaVerbaPreviaRescisao {
    int verbaId = 0;
    std::string descricao;
    Currency referencia;
    Currency valor;
    std::string tipo;
    void Clear() { *this = TaVerbaPreviaRescisao(); }
    // The kind of the catalogue (0 earning, 1 deduction, 2 and 3 informative; more reads as 2) as
    // the web product writes it.
    static std::string TipoDoDesconto(int prDesconto);
};

// The SELECTs of the forecasts and of their pay items, and the pay items of the forecast being
// sent.
class TretornaPreviaRescisao_php {
public:
    // The forecasts the condition (over P, the forecast, and EMP, the company) chooses, of
    // companies enabled for the web; prSomenteNaoEnviados: only those with a request calculated and
    // not sent back yet. Columns: the map's, BDCODEMP, BDCODPRES and BDGRRFPRES (the setting's
    // FGTS guide: 1 or 2 a guide is made).
    static std::string GetSQLDadosSemVerbas(bool prSomenteNaoEnviados, const std::string& prFiltro);
    // The pay items of the forecast payrolls of the forecasts the condition (over P) chooses, in
    // the month of the forecast termination: BDCODVER, BDDESCVER, BDREFVFNPR, BDVALVFNPR and the
    // kind bdDESCONTO in force that month (a pay item missing from the catalogue: no description,
    // kind 0).
    static std::string GetSQLDadosSomenteVerbas(const std::string& prFiltro);

    void AddVerba(const TaVerbaPreviaRescisao& prVerba) { FVerbas.push_back(prVerba); }
    void ClearVerbas() { FVerbas.clear(); }
    const std::vector<TaVerbaPreviaRescisao>& GetVerbas() const { return FVerbas; }
    // The pay items as a JSON array of objects verbaId, descricao, referencia, valor, tipo.
    std::string GetJSONVerbas() const;

private:
    std::vector<TaVerbaPreviaRescisao> FVerbas;
};

class TClassKalvoSocial_RetornoPreviaRescisao : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_RetornoPreviaRescisao(TComponent* AOwner);
    ~TClassKalvoSocial_RetornoPreviaRescisao() override;
    std::string ClassName() const override { return "TClassKalvoSocial_RetornoPreviaRescisao"; }
    static constexpr int kCodigoTipo = 301;
    bool DependeDaExportacaoInicial() const { return true; }

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    // Only the forecasts not sent back yet.
    bool SomenteNaoEnviados = false;
    void Clear() { SomenteNaoEnviados = false; }

    // FFiltroSQL when given; else the company edit's code and the employee edit's; else empty
    // (every forecast).
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;
    const TretornaPreviaRescisao_php& GetClassJson() const { return FClassJson; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    bool TemSelecao() const override { return true; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialEspecialItem(const std::string& prColuna, const std::string& prChave,
                                            std::string& prJSON, TTypeNotifyKalvoSocial prTipo) override;

private:
    TSQLMGR* FDAOPrevResc;
    TSQLMGR* FDAOVerbas;
    TretornaPreviaRescisao_php FClassJson;
};

}  // namespace ondrel
