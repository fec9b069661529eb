#pragma once
// The month's time-attendance result of one employee sent to the web product (json_apuracao.php):
// one element per stored time-sheet day with its punches (or, on the cut-off day of a preview,
// its scheduled times), its pay items and the month's totals, 31 days per body. A preview leaves
// the time sheet open; an official result closes it (BDOFICIAL), after which the month is never
// selected again. The status kind sends one row per employee's month of a list of employees.
//
// The object is created by the data-bound time engine with the engine as owner and reads the
// evaluated month from it: SetOrigem, CDSTotais, AddApuracao, Mensagens, GravaTabelaKalvoSocial,
// Clear.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "time/uApuracaoPontoMirto.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;

class TClassKalvoSocial_ApuracaoPonto : public TClassKalvoSocial, public TUploadApuracaoPonto {
public:
    // AOwner is the time engine whose evaluated month is sent.
    explicit TClassKalvoSocial_ApuracaoPonto(TComponent* AOwner);
    ~TClassKalvoSocial_ApuracaoPonto() override;
    std::string ClassName() const override { return "TClassKalvoSocial_ApuracaoPonto"; }

    static constexpr const char* kEndpoint = "json_apuracao.php";
    bool DependeDaExportacaoInicial() const { return true; }

    // ---- the engine's calls
    void SetOrigem(const std::string& prOrigem) override { TClassKalvoSocial::SetOrigem(prOrigem); }
    void SetTotaisVerbasAgrupadas(TClientDataSet* prTotais) override { SetCDSTotais(prTotais); }
    void SetMensagens(TStrings* prMensagens) override { FMensagens = prMensagens; }
    // Prepares one month: gathers the days of a preview and the pay items they name; with no
    // cut-off date the totals come from the month's aggregate. prEmpCol (status mode): lines
    // "company.employee". Each call starts the day totals and the flagged employee afresh.
    void AddApuracao(int prCodEmp, int prCodCol, int prRefPonto, bool prOficial, const std::string& prEmpCol,
                     TDateTime prDataPrevia) override;
    // Queues (and sends) the selected rows; the message list gets "ERRO=" or "SUCESSO=".
    void GravaTabelaKalvoSocial() override;
    void Clear() override {}

    // ---- properties
    int CodEmp = 0;
    int CodCol = 0;
    bool Oficial = false;
    int RefApuracao = 0;
    bool RefHoraEmp = false;
    bool AltStatus = false;
    TDateTime DataPrevia;
    TStrings* GetMensagens() const { return FMensagens; }
    // The grouped totals: a dataset handed in stays the caller's.
    void SetCDSTotais(TClientDataSet* prTotais);
    TClientDataSet* GetCDSTotais() const { return FCDSTotais; }
    const std::string& GetFiltroColCalc() const { return FFiltroColCalc; }

    // The SELECT of the rows to send, as it runs.
    std::string SelectProcessoGravacao() const;
    // The catalogue query of the month's pay items (empty list: "-1").
    std::string GetSQLVerbas() const;
    // The condition on prAlias.BDCODCOL for a comma list of employees: runs of three or more as
    // ranges, the rest as a list; "()" when the list has no employee.
    static std::string FiltroColaboradores(const std::string& prLista, const std::string& prAlias);
    // Hours as "hh:mm": whole hours and the fraction's minutes rounded (halves to even), 60
    // minutes carried into the hours.
    static std::string HoraMinuto(Currency prHoras);
    // "hh:mm" as hours times 10000, rounded.
    static int64_t HoraParaDecimal(const std::string& prHora);
    // "1" normal overtime, "2" night, "3" Sunday, "4" Sunday night, "5" absence hours, "6"
    // absence days, "7" other.
    std::string GetTipoApuracaoVer(int prVerba) const;
    // The four day totals by name (HENORMAL, HENOTURNA, FALTAHORA, FALTADIA).
    Currency TotalDia(const std::string& prNome) const;

protected:
    std::string GetSQLEndpoint() const override { return SelectProcessoGravacao(); }
    std::string GetSQLRegistros() const override { return SelectProcessoGravacao(); }
    bool TemSelecao() const override { return true; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    std::vector<std::string> GetCamposOutros() const override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                           TTypeNotifyKalvoSocial prTipo) override;
    void OnAfterExecuteGravacaoRegistro() override;
    TApuracaoPontoMirto* Motor() const;

private:
    // A pay item of a stored day.
    struct TVerbaDia {
        int Verba = 0;
        TDateTime Data;
        Currency Referencia;
    };
    // A pay item of the catalogue as the month sees it.
    struct TVerbaCatalogo {
        std::string Descricao;
        std::string TipoRef;
        int TipoCod = -1;
    };
    void Reune();
    void MontaTotais();
    void CarregaVerbas();
    int64_t CodPontoLinha();
    std::string HorariosJSON(int64_t prCodPonto) const;
    std::string VerbasJSON(int64_t prCodPonto) const;
    std::string TotaisJSON();
    std::string Quantidade(Currency prValor) const;

    TSQLMGR* FDAOApuracao;
    TSQLMGR* FDAOVer;
    std::multimap<int64_t, TVerbaDia> FSLVer;       // by day code
    std::multimap<int64_t, std::string> FSLHor;     // by day code, in order
    std::vector<int> FCodigosVer;                   // the month's pay items, sorted as text
    std::map<int, TVerbaCatalogo> FCatalogo;
    int FCodTipoArq = 0;
    std::string FFiltroColCalc;
    int FCodColAnt = 0;
    TClientDataSet* FCDSTotais = nullptr;
    std::unique_ptr<TClientDataSet> FCDSTotaisProprio;
    Currency FHENormal, FHENoturna, FFaltaHora, FFaltaDia;
    TStrings* FMensagens = nullptr;
};

// The status of the month: one row per employee's month, send kind "5".
class TClassKalvoSocial_ApuracaoPonto_Status : public TClassKalvoSocial_ApuracaoPonto {
public:
    explicit TClassKalvoSocial_ApuracaoPonto_Status(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ApuracaoPonto_Status"; }
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return "5"; }

protected:
    // The status carries no day parts.
    std::vector<std::string> GetCamposOutros() const override { return {}; }
};

}  // namespace ondrel
