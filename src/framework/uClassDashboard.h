#pragma once
// Base of the dashboard indicators of the web product, its JSON layout and its utility class.
//
// An indicator is a component created to send its values (or, with prExcluirDados, to delete them
// on the web side). The host sets the companies, the first and last competence month and the
// client code and calls Execute. The indicator builds its query (SetSQLPesquisaDados), runs it
// (ExecutePesquisaDados), asks for the values sent before for the same keys to be removed
// (DeletarInfoEnviados) and hands the rows over (SaveRegistrosProcessados): each row becomes one
// JSON value for the endpoint of the layout, recorded in the sent-values and files tables the
// indicator names, queued for sending in the same transaction as those rows and the deletions, and
// logged through GravarLog.
//
// The durable queue lives in the web layer; it registers its writer here at load time
// (RegistraGravadorFilaDashboard). Without one, saving raises: values are never recorded as sent
// without being queued.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/Variants.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TDAOFactory;
class TLogEvent;

// Option texts an indicator gives its MontaSQL (the month as yyyymm, days as date texts, ...).
using TListaAuxiliares = std::vector<std::string>;
// The key columns of one sent value.
using TChaveExclusao = std::vector<std::string>;

// Value types of the JSON items.
enum TTipoValorJSonDashboard { tvjNenhum = 0, tvjInteiro = 1, tvjDecimal = 2, tvjTexto = 3, tvjReferencia = 4 };

// One item of a value's JSON: the row's column, the key, the value type, and the column of the
// files table it also fills (empty and 0: none).
struct TItemLayoutJSonDashboard {
    std::string Campo;
    std::string ChaveJSON;
    int Tipo = tvjInteiro;
    std::string CampoArquivo;
    int TipoCampoArquivo = 0;
};

// One body to queue: the endpoint, the JSON, whether it is a deletion, the class code, company and
// month of the value, and a description for the queue.
struct TEnvioDashboard {
    std::string Endpoint;
    std::string JSON;
    bool Exclusao = false;
    int CodigoClasse = 0;
    int Empresa = 0;
    int Referencia = 0;
    std::string Descricao;
};

// Writes the bodies and then the statements in one transaction, all or none.
using TGravadorFilaDashboard =
    std::function<void(const std::vector<TEnvioDashboard>& prEnvios, const std::vector<std::string>& prComandos)>;
void RegistraGravadorFilaDashboard(TGravadorFilaDashboard prGravador);
bool TemGravadorFilaDashboard();

class TClassDashboard;

// The JSON layout of an indicator's values: file name, send type and the items in order.
// Derived layouts override MontaLayoutJSON, declare their items and call the inherited one; it is
// run once, the first time the layout is used.
class TJSonDashboard : public TComponent {
public:
    TJSonDashboard(TComponent* AOwner, bool prExcluirDados)
        : TComponent(AOwner), FExcluirDados(prExcluirDados) {}
    std::string ClassName() const override { return "TJSonDashboard"; }

    void SetNomeArquivoJSon(const std::string& prNome) { FNomeArquivo = prNome; }
    const std::string& GetNomeArquivoJSon() { Monta(); return FNomeArquivo; }
    void SetTipoEnvioDashboard(int prTipo) { FTipoEnvio = prTipo; }
    int GetTipoEnvioDashboard() { Monta(); return FTipoEnvio; }
    void SetNovoItemLayoutJSon(const std::string& prCampo, const std::string& prChave, int prTipo,
                               const std::string& prCampoArquivo, int prTipoCampoArquivo);
    const std::vector<TItemLayoutJSonDashboard>& Itens() { Monta(); return FItens; }
    bool GetExcluirDados() const { return FExcluirDados; }

    // One row per value of prDados: BDJSON (the value's JSON text) and the files-table columns the
    // items name, in prDados' order. A field's value passes through the owning indicator's
    // TrataPeculiariedadesValoresCamposJSon when the owner is an indicator.
    std::unique_ptr<TClientDataSet> MontaJSonEmCDS(TClientDataSet& prDados);

protected:
    virtual void MontaLayoutJSON() { FMontado = true; }
    bool FExcluirDados;

private:
    void Monta() {
        if (!FMontado) MontaLayoutJSON();
        FMontado = true;
    }
    bool FMontado = false;
    std::string FNomeArquivo;
    int FTipoEnvio = 0;
    std::vector<TItemLayoutJSonDashboard> FItens;
};

class TClassDashboard : public TComponent {
public:
    TClassDashboard(TComponent* AOwner, bool prExcluirDados);
    ~TClassDashboard() override;
    std::string ClassName() const override { return "TClassDashboard"; }

    // --- what the host sets
    // The company selection: one code or several (multi-selection); none: every company.
    TEdit_Codigo_Search_QEV* Empresas() const { return FEmpresas; }
    // The first and the last competence month.
    TEdit_Date_Padrao_QEV* RefIni() const { return FRefIni; }
    TEdit_Date_Padrao_QEV* RefFim() const { return FRefFim; }
    void SetRefIni(int prAnoMes);
    void SetRefFim(int prAnoMes);
    // The client code sent as "cliente_id".
    int Personalizacao = 0;
    // Whether values of a class may be saved now (PodeSalvarRegistro); unset: always.
    std::function<bool(int prCodigoClasse)> OnPodeSalvarRegistro;

    bool GetExcluirDados() const { return FExcluirDados; }
    virtual void Execute() = 0;

    // --- operations in slot order
    virtual void MontaSQL(const TListaAuxiliares& prOpcoes) = 0;
    virtual bool GetPodeExcluirInfoEnviados() = 0;
    virtual std::string GetDeleteInfoEnviados() = 0;
    virtual void SetChaveExclusao() = 0;
    virtual void GravarLog() = 0;
    // The value a field takes in the JSON.
    virtual Variant TrataPeculiariedadesValoresCamposJSon(const std::string& prCampo, const Variant& prValor);
    virtual int GetCodigoClasse() = 0;
    virtual std::string GetTabelaDescricaoClasse() = 0;
    virtual std::string GetTabelaEnvios() = 0;
    virtual std::string GetTabelaArquivos() = 0;
    virtual TDAOFactory* CriarDAO() = 0;

    // --- the run
    void SetSQLPesquisaDados(const std::string& prSQL, bool prExecuta);
    const std::string& GetSQLPesquisaDados() const { return FSQL; }
    // Runs the stored query on the data-access object; answers whether it gave rows (an empty
    // text gives none).
    bool ExecutePesquisaDados(int prReferencia);
    bool PodeSalvarRegistro(int prCodigoClasse);
    // Collects the statements that remove the values sent before for the keys of the current
    // rows (run with the save, in its transaction); answers whether saving may go on.
    bool DeletarInfoEnviados();
    // The rows of the last query (owned by the indicator, replaced on every query).
    TClientDataSet* GetDadosDashboardAtravesCDS();
    // Records and queues the values (see the top of this file); GravarLog is called with each
    // saved row as the current row of prDados.
    void SaveRegistrosProcessados(std::unique_ptr<TClientDataSet> prJSON, TClientDataSet* prDados);

    TJSonDashboard* ClassJSON() const { return FClassJSON; }
    TDAOFactory* DAO();
    TLogEvent* Log() const { return FLog; }
    const TChaveExclusao& ChaveExclusao() const { return FChaveExclusao; }
    // The rows the deletion statements look at: the query's, unless the indicator sets its own.
    void SetDadosCorrentes(TClientDataSet* prDados) { FDadosCorrentes = prDados; }
    TClientDataSet* DadosCorrentes() const { return FDadosCorrentes; }
    // Statements of the deletions collected and not yet run.
    const std::vector<std::string>& ExclusoesPendentes() const { return FExclusoes; }

protected:
    TEdit_Codigo_Search_QEV* FEmpresas;
    TEdit_Date_Padrao_QEV* FRefIni;
    TEdit_Date_Padrao_QEV* FRefFim;
    TJSonDashboard* FClassJSON = nullptr;
    TChaveExclusao FChaveExclusao;
    TLogEvent* FLog;
    bool FExcluirDados;

private:
    std::string FSQL;
    TDAOFactory* FDAO = nullptr;
    TClientDataSet* FDados;
    TClientDataSet* FDadosCorrentes = nullptr;
    std::vector<std::string> FExclusoes;
};

class TUtilDashboard {
public:
    // Whether the component is a dashboard indicator (false for null).
    static bool TGetIsClassDashBoard(TComponent* prComponent) {
        return dynamic_cast<TClassDashboard*>(prComponent) != nullptr;
    }
    // Date texts of a competence month yyyymm: its first day and its last day as "mm/dd/yyyy", and
    // the first day as yyyymmdd.
    static std::string PrimeiroDiaAmericano(int prAnoMes);
    static std::string UltimoDiaAmericano(int prAnoMes);
    static int PrimeiroDiaInteiro(int prAnoMes);
    static int ProximaReferencia(int prAnoMes);
};

// Rounds to prCasas decimals, halves away from zero.
double fArredonda(double prValor, int prCasas);

// The PBM percentage a company's revenue share gives (see the .cpp for the rule).
Currency GetPercentualPBMAjustado(Currency prPercentual);

}  // namespace ondrel
