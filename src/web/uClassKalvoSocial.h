#pragma once
// The base of the uploads of HR records to the web product Kalvo: one class per kind of record,
// with its file-type code, description and endpoint. The records an upload sends are chosen by
// the condition FFiltroSQL on the endpoint's SQL; each row is checked, may first send the records
// it refers to (nested uploads with FEnvioEmLote join the caller's batch ahead of the row), and
// becomes a JSON object of its column map; the bodies of a batch are written to the durable queue
// (uFilaKalvoSocial) in one transaction with FListaGravaCadastro, and then the pending bodies are
// sent (unless SetEnvioImediato(false)).
//
// Value types in the JSON (one rule for every kind): a null column is null; whole-number columns
// are numbers; money and decimal columns are numbers (whole values without a decimal part); dates
// are "yyyy-mm-dd" texts and timestamps "yyyy-mm-dd hh:nn:ss"; every other column is a text. A
// value that a class's conversion hook gives is a text, except the text "null", which is null (an
// emptied value is the empty text).
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

class TClientDataSet;
class TDAOFactory;
class TEdit_Codigo_Search;
class TEdit_Date_Padrao_QEV;
class TField;
class TInconsistencias_QEV;
struct TLinhaFilaKalvo;

// Whether an upload hook serves a send or a deletion.
enum TTypeNotifyKalvoSocial { tnkalvoGravacao, tnkalvoExclusao };

class TClassKalvoSocial : public TComponent {
public:
    TClassKalvoSocial(TComponent* AOwner, int prCodigoTipo, std::string prDescricao, std::string prEndpoint);
    ~TClassKalvoSocial() override;
    std::string ClassName() const override { return "TClassKalvoSocial"; }

    int GetCodigoTipo() const { return FCodigoTipo; }
    int GetCodigoTipoArquivoKalvoSocial() const { return FCodigoTipo; }
    const std::string& GetDescricao() const { return FDescricao; }
    const std::string& GetEndpoint() const { return FEndpoint; }
    // The endpoint of a send or of a deletion.
    virtual std::string GetJSonName(TTypeNotifyKalvoSocial prTipo) const;
    // The send kind: "0" a record, "1" a deletion.
    virtual std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial prTipo) const;
    virtual void SetOrigem(const std::string& prOrigem) { FOrigem = prOrigem; }
    const std::string& GetOrigem() const { return FOrigem; }
    // false: the bodies are queued and not sent now (a later send or ReenviaPendentes sends them).
    void SetEnvioImediato(bool prValor) { FEnvioImediato = prValor; }
    bool GetEnvioImediato() const { return FEnvioImediato; }
    // List mode: a body is a JSON array of up to FAgrupadorJSONs rows (0: all the rows); off, a
    // body is one row's object.
    void SetGerarComoLista(bool prValor) { FGerarComoLista = prValor; }
    // List mode with the rows cut in bodies of FAgrupadorJSONs rows.
    void SetGerarComoListaQuebra(bool prValor) {
        FGerarComoLista = prValor;
        if (prValor && FAgrupadorJSONs <= 0) FAgrupadorJSONs = 100;
    }
    bool GetGerarComoLista() const { return FGerarComoLista; }
    // Where the refusals of the checks go (none: kept in GetErros only).
    void SetInconsistencias(TInconsistencias_QEV* prLista) { FInconsistencias = prLista; }
    const std::vector<std::string>& GetErros() const { return FErros; }
    void AddErro(const std::string& prTexto);
    // Two JSON texts hold the same object (keys in any order, same values).
    static bool CompareJSonProperty(const std::string& prA, const std::string& prB);

    // The condition that chooses the records, built by our own classes from numbers and date
    // literals. Empty: no record.
    std::string FFiltroSQL;
    // The screen's company edit (none: the records come from FFiltroSQL). Bound, its selection
    // chooses the companies, and nothing selected sends every row of the kind.
    TEdit_Codigo_Search* FCodEmp = nullptr;
    // Statements written with the batch's bodies, in the same transaction.
    std::vector<std::string> FListaGravaCadastro;
    // Rows per body in list mode.
    int FAgrupadorJSONs = 0;
    // The initial export of a company (queue keys with "%", no dependency sends).
    bool FDadosIniciais = false;
    // A nested send: its bodies join the caller's batch, ahead of the row being sent.
    bool FEnvioEmLote = false;
    // What a deleting screen knows of the row it deletes, for the kinds that send something after
    // a deletion: its controls (an edit named by two letters and the column without "BD", e.g.
    // "edCODEMP") and its dataset positioned on the row.
    std::vector<TComponent*> FFieldsContainer;
    TClientDataSet* FDAOExclusao = nullptr;
    // The send follows the deletion of a termination (the web drops the termination date).
    bool FExclusaoResc = false;

    // Queues the bodies of the records the condition chooses and, unless told otherwise, sends
    // the pending bodies; answers how many records were queued. Nothing is queued when the
    // condition chooses none. The database's errors pass to the caller; an answer of the service
    // or a failed connection never does (the bodies stay queued).
    int GravaTabelaKalvoSocial();
    // Queues the deletion on the web product of the records the condition names, with their
    // deletion keys read now (before the local rows go); the queue row carries the first record's
    // queue key and company, also for a kind whose deletion sends no keys. Nothing without a
    // condition.
    void ExcluiTabelaKalvoSocialFiltro();
    // The same in two steps around the caller's local delete: the keys are read first, and the
    // deletion is queued (and sent) only when the caller confirms, after its delete committed.
    void PreparaExclusaoFiltro();
    void ConfirmaExclusao();

    // The endpoint's SQL with the condition in: upper-cased, once as written for the history's
    // raise date (CD.BDDATACOL read as CD.BDDATAHAUM) and once for the values by date
    // (CD.BDDATAHAUM read as CD.BDDATACOL), at the endpoint's marks {FILTRO_HAUM} and
    // {FILTRO_COL}.
    virtual std::string GetSQLRegistros() const;
    // The JSON of the current records of prMgr: an array of objects, each with "clienteId" (the
    // installation's code) and one key per mapped column, in the map's order.
    std::string GetJSONRegistros(TDAOFactory& prMgr);

protected:
    // A column of the records and the JSON key it goes to.
    struct TCampoJSON {
        std::string Coluna;
        std::string Chave;
    };
    // The SQL of the records, with the marks of the condition.
    virtual std::string GetSQLEndpoint() const = 0;
    // The condition of a screen's edits: without the company edit, FFiltroSQL; with it, a blank and
    // its condition over prCampoEmp (empty when nothing is chosen), then each narrower condition in
    // turn while its edit holds a value (the first pair's flag), stopping at the first that does not.
    std::string FiltroEdits(const std::string& prCampoEmp,
                            const std::vector<std::pair<bool, std::string>>& prNiveis) const;
    // A code edit's whole number as SQL text, and whether it holds one (an unbound edit: no).
    static bool EditInformado(const TEdit_Codigo_Search* prEdit);
    // The whole number in column prColuna of the first row prSQL reads (0: none), for the current
    // code of a kind.
    static int LeCodigoMaximo(const std::string& prSQL, const char* prColuna);
    static std::string EditInteiro(const TEdit_Codigo_Search* prEdit);
    // A date edit's date, quoted for SQL, and whether it holds one.
    static bool DataInformada(const TEdit_Date_Padrao_QEV* prEdit);
    static std::string DataSQL(const TEdit_Date_Padrao_QEV* prEdit);
    // prSQL with prFiltro in at its marks, as GetSQLRegistros says (an empty condition: every row).
    static std::string AplicaFiltroDatas(std::string prSQL, const std::string& prFiltro);
    virtual std::vector<TCampoJSON> GetCamposJSON() const = 0;
    // Whether a send selects anything: by default only with a condition.
    virtual bool TemSelecao() const;
    // The deletion keys (empty: the deletion carries no keys).
    virtual std::vector<TCampoJSON> GetCamposExclusao() const { return {}; }
    // The manager the records are opened on.
    virtual TDAOFactory& GetMgrRegistros() = 0;
    // Opens the records of a send (or of a deletion's keys) and gives their dataset: by default
    // GetSQLRegistros run on GetMgrRegistros.
    virtual TClientDataSet& AbreRegistros();
    // A deletion: per row whose keys are read (before the local rows go), and once after the
    // deletion was queued.
    virtual void OnLeExclusaoRegistro() {}
    virtual void OnAfterExecuteExclusaoRegistro() {}
    // Per row, on the current row of GetMgrRegistros: false (after AddErro) drops it.
    virtual bool VerificaInconsistencias(TTypeNotifyKalvoSocial) { return true; }
    virtual void OnBeforeExecuteGravacaoRegistro() {}
    virtual void OnAfterExecuteGravacaoRegistro() {}
    // The row's queue key ("%" for a part not yet known); empty: none.
    virtual std::string GetChaveIndArq() { return ""; }
    // A column's value rewritten as text (true), else the value rule above applies.
    virtual bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave,
                                            std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
        (void)prColuna, (void)prChave, (void)prTexto, (void)prTipo;
        return false;
    }
    // A mapped column whose value the class gives as JSON text (an array, an object) instead (true),
    // asked before NotifyEventKalvoSocialItem.
    virtual bool NotifyEventKalvoSocialEspecialItem(const std::string& prColuna, const std::string& prChave,
                                                    std::string& prJSON, TTypeNotifyKalvoSocial prTipo) {
        (void)prColuna, (void)prChave, (void)prJSON, (void)prTipo;
        return false;
    }
    // Keys valued by the class rather than by a column (FListaOutros), after the mapped ones in
    // this order. "clienteId" among them is placed there instead of first.
    virtual std::vector<std::string> GetCamposOutros() const { return {}; }
    // The text of such a key (true); the rule for texts above applies, an unanswered key is null.
    virtual bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                              TTypeNotifyKalvoSocial prTipo) {
        (void)prChave, (void)prTexto, (void)prTipo;
        return false;
    }
    // The value of such a key given as JSON text (an object, a number), asked before the text.
    virtual bool NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                                   TTypeNotifyKalvoSocial prTipo) {
        (void)prChave, (void)prJSON, (void)prTipo;
        return false;
    }
    // The batch being built already holds a body of that kind under that key (a dependency sent
    // for an earlier row need not be read again).
    static bool JaNoLote(int prCodigoTipo, const std::string& prChave);
    // The company of the current row (0: none), for the queue.
    int GetEmpresaLinha();
    // The file-type code, for kinds that read it from the catalogue.
    void SetCodigoTipo(int prCodigo) { FCodigoTipo = prCodigo; }
    // The catalogue's file-type code of an endpoint (0 without a row).
    static int CodigoTipoCatalogo(const std::string& prEndpoint);

public:
    // The bodies and statements of one batch (defined where it is built).
    struct TLote;

private:
    std::string ObjetoJSONLinha(TClientDataSet& prMgr, const std::vector<TCampoJSON>& prCampos,
                                TTypeNotifyKalvoSocial prTipo);
    void AdicionaAoLote(TLote& prLote, TLinhaFilaKalvo&& prLinha, bool prDependencia);
    // Sends the queue now, or once the save this thread is in commits.
    void EnviaAposGravacao();

    int FCodigoTipo;
    std::string FDescricao;
    std::string FEndpoint;
    std::string FOrigem;
    bool FEnvioImediato = true;
    bool FGerarComoLista = false;
    TInconsistencias_QEV* FInconsistencias = nullptr;
    std::vector<std::string> FErros;
    std::unique_ptr<TLinhaFilaKalvo> FExclusaoPreparada;
    TClientDataSet* FDadosAtuais = nullptr;
};

}  // namespace ondrel
