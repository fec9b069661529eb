#pragma once
// The data-access object every record class and manager derives from: it binds a dataset of a
// host data module to one table (or to none, for ad-hoc SQL), holds the open result in memory
// and stands on a current row. Posted rows stay pending until Commit/CommitRetanning writes them
// with UPDATE OR INSERT ... MATCHING on the table's primary key, all in one transaction.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/Variants.h"

namespace ondrel {

class TFBConnection;
class EFBError;
class TDataModuleQEV;
class TInconsistencias_QEV;
class TContabilizacaoMGR;
class TfrStatusProcesso;

enum TTypePost { tpTable = 0, tpIntegracao = 1, tpMemory = 2, tpFirst0 = 3 };
enum TTipoBancoDados { dtFireBird = 0 };
enum TTipoAgreg_TreeView { taNaoSeAplica, taExtended, taItem };

// Options of a data-access object's commands. The two options load the host's selected companies
// (GetEmpresasSelecionadas; with the second, their branches too) into the connection's temporary
// table TMP_EMPRESAS_SELECT, in the command's transaction, before each CommandText runs, so that
// the text can read them.
enum TOpcaoDAO { todCarregarTMPEmpresasCommandText, todCarregarTMPEmpresasEFiliaisCommandText };
class TOpcoesDAO {
public:
    void Include(TOpcaoDAO prOpcao) { FBits |= Bit(prOpcao); }
    void Exclude(TOpcaoDAO prOpcao) { FBits &= ~Bit(prOpcao); }
    bool Contains(TOpcaoDAO prOpcao) const { return (FBits & Bit(prOpcao)) != 0; }
    bool Empty() const { return FBits == 0; }

private:
    static unsigned Bit(TOpcaoDAO prOpcao) { return 1u << static_cast<unsigned>(prOpcao); }
    unsigned FBits = 0;
};

// The companies the host has selected for its reports (codes of TEMPRESAS); none selected: the
// current company WP_EMPRESA, when there is one.
void SetEmpresasSelecionadas(const std::vector<int>& prEmpresas);
std::vector<int> GetEmpresasSelecionadas();

// The framework's search request behind the F9 search grid.
struct TSQLConsultaF9 {
    TObject* prSelf = nullptr;
    std::string prOrderByField;
    std::string prFiltroDigitou;
    bool prOrderByAcendente = true;
    bool prSomenteMetadados = false;
    int prReferenciaAnoMes = 0;
    bool prFiltraPeloMeio = false;
    std::string prFiltraFieldName;
    std::string prSelect;
};

// One field of the current row in an audit log: the column, the label the log shows for it and
// the screen control that edits it (none when the field is on no screen).
struct TFieldLogItem {
    std::string FieldName;
    std::string Label;
    TComponent* Control = nullptr;
};

// Where a generated column accessor last found its field: the position and the dataset's
// structure version at that time. A query with other columns, or the same ones in another order,
// changes the version, and the next access looks the name up again.
struct TColunaCache {
    int Indice = -1;
    uint64_t Versao = 0;
};

class TDAOFactory : public TComponent {
public:
    // Plain: bound to a table, with a post mode.
    TDAOFactory(TComponent* AOwner, const std::string& ADataModule, const std::string& ADataSetName,
                const std::string& ATableName, TTipoBancoDados ADbType, TTypePost APost = tpTable,
                const std::string& ASequenceField = "");
    // Keyed by the column that holds each row's competence month or date.
    TDAOFactory(TComponent* AOwner, const std::string& ADataModule, const std::string& ADataSetName,
                const std::string& ATableName, const std::string& ARefColumn, TTipoBancoDados ADbType);
    TDAOFactory(TComponent* AOwner, const std::string& ADataModule, const std::string& ADataSetName,
                const std::string& ATableName, const std::string& ARefColumn, TTipoBancoDados ADbType,
                TTypePost APost, const std::string& ASequenceField = "");
    ~TDAOFactory() override;
    std::string ClassName() const override { return "TDAOFactory"; }

    // Creates an object of a derived class and runs its Inicializa, as the framework does at
    // creation (a constructor cannot reach the derived override).
    template <class T, class... A>
    static T* Create(A&&... args) {
        T* obj = new T(std::forward<A>(args)...);
        obj->Inicializa();
        return obj;
    }

    // --- binding
    const std::string& TableName() const { return FTableNamePhysicist; }
    const std::string& DataModuleName() const { return FDataModuleName; }
    const std::string& DataSetName() const { return FDataSetName; }
    const std::string& RefColumn() const { return FRefColumn; }
    TTypePost GetTypePost() const { return FTypePost; }
    TFBConnection& Connection();
    TClientDataSet* GetInstanceFactory() { return FDataSet; }
    // Opens the table empty ("select first 0 * from" the table) when nothing is open yet.
    void CheckAbreDataSetInicial();
    void CarregaEstruturaTabela(const std::string& prEstrutura = "");
    void SetTipoAgregacaoTreeView(TTipoAgreg_TreeView prTipo) { FTipoAgregacao = prTipo; }
    TTipoAgreg_TreeView GetTipoAgregacaoTreeView() const { return FTipoAgregacao; }
    bool EstruturaCarregada() const { return FEstruturaCarregada; }
    void SetCampoCodigoEmpresa(const std::string& prCampo) { FCampoCodigoEmpresa = prCampo; }
    void SetImportacaoPorEmpresa(bool prValor) { FImportacaoPorEmpresa = prValor; }
    void SetCriarNodoTreeView(bool prValor) { FCriarNodoTreeView = prValor; }
    // Memory control of a large read (a report's query): the whole result is fetched and kept in
    // the manager's dataset, which the caller walks once; set before opening it.
    void SetControlMemory(bool prValor) { FControlMemory = prValor; }
    bool GetControlMemory() const { return FControlMemory; }

    // --- options of the commands
    TOpcoesDAO& OpcoesDAO() { return FOpcoesDAO; }
    const TOpcoesDAO& OpcoesDAO() const { return FOpcoesDAO; }

    // --- SQL: mode 0 opens the text as the current result (first row); 1 executes it.
    void CommandText(const std::string& prSQL, int prModo = 0, bool prReservado = false);
    void CommandText(const std::string& prSQL, bool prExecuta, bool prReservado = false) {
        CommandText(prSQL, prExecuta ? 1 : 0, prReservado);
    }
    void CommandText(const std::string& prSQL, const char* prModo) = delete;
    // The text last opened or executed through CommandText or Open, as the dataset's command
    // text holds it.
    const std::string& GetCommandText() const { return FCommandText; }
    // Opens a select with bound parameters.
    void Open(const std::string& prSQL, const std::vector<Variant>& prParams);
    // Opens as Open(prSQL) does, with the rows prPreenche puts on the dataset (structure, rows,
    // then RowsLoaded) in place of the statement's: the same rows, read another way. The command
    // text stays prSQL, so a refresh runs the statement itself.
    void AbreComLinhas(const std::string& prSQL, const std::function<void(TClientDataSet&)>& prPreenche);
    // Executes a statement with bound parameters and commits it.
    int64_t ExecSQL(const std::string& prSQL, const std::vector<Variant>& prParams = {});

    // --- fields of the current row. A name given as a literal is found again without building
    // a string or hashing it (the dataset remembers where it found the same characters).
    TField& FieldByName(const std::string& prCampo) { return FieldByName(prCampo.data(), prCampo.size()); }
    TField& FieldByName(const char* prCampo) { return FieldByName(prCampo, std::strlen(prCampo)); }
    TField& FN(const std::string& prCampo) { return FieldByName(prCampo.data(), prCampo.size()); }
    TField& FN(const char* prCampo) { return FieldByName(prCampo, std::strlen(prCampo)); }
    TField* FindField(const std::string& prCampo);
    TField* FindField(const char* prCampo) { return FDataSet->Active() ? FDataSet->FindField(prCampo) : nullptr; }
    bool TemCampo(const std::string& prCampo) { return FindField(prCampo) != nullptr; }
    bool TemCampo(const char* prCampo) { return FindField(prCampo) != nullptr; }

    // --- navigation
    void First() { FDataSet->First(); }
    void Next() { FDataSet->Next(); }
    void Prior() { FDataSet->Prior(); }
    void Last() { FDataSet->Last(); }
    bool EOF_() const { return FDataSet->Eof(); }
    bool Eof() const { return FDataSet->Eof(); }
    bool BOF_() const { return FDataSet->Bof(); }
    bool Bof() const { return FDataSet->Bof(); }
    int RecordCount() const { return FDataSet->RecordCount(); }
    int RecNo() const { return FDataSet->RecNo(); }
    int GetRecNo() const { return FDataSet->RecNo(); }
    void SetRecNo(int n) { FDataSet->SetRecNo(n); }
    bool IsEmpty() const { return FDataSet->IsEmpty(); }
    bool Active() const { return FDataSet->Active(); }

    // --- searches: SearchKey orders the rows by the key columns ("A;B"), positions on the first
    // row holding the values and answers whether there is one; Next then walks in key order.
    bool SearchKey(const std::string& prCampos, const std::vector<Variant>& prValores,
                   const std::vector<int>& prOpcoes = {}, bool prCaseInsensitive = false);
    // Positions on the first row at or after the values in key order; when every row lies
    // before them, on the first row.
    void SearchNearest(const std::string& prCampos, const std::vector<Variant>& prValores,
                       const std::vector<int>& prOpcoes = {}, bool prCaseInsensitive = false);
    void SetIndexFieldNamesProperty(const std::string& prCampos) { FDataSet->SetIndexFieldNames(prCampos); }
    const std::string& GetIndexFieldNamesProperty() const { return FDataSet->IndexFieldNames(); }

    // --- editing
    void Append();
    void Edit();
    void Post() { FDataSet->Post(); }
    void Cancel() { FDataSet->Cancel(); }
    void Delete();
    TDataSetState State() const { return FDataSet->State(); }
    int PendingCount() const { return FPendingCount; }
    // A stored row of the table to delete, by its primary-key values in key order, in the next
    // commit's transaction before the pending rows are written (a row that an imported row
    // replaces). It is a pending write like the others: a rollback or a new query drops it, and
    // the same key given twice is deleted once.
    void AddExclusaoPendente(const std::vector<Variant>& prChave);
    // Rows posted or deleted since the last commit, as UPDATE OR INSERT / DELETE statements with
    // inline values (for callers that run several managers' rows as one script).
    std::vector<std::string> GetListaPendentes(const std::string& prMatching = "");
    // Every row of the open result (pending or not), one statement each with inline values:
    // "INSERT INTO" the manager's table without key columns, "UPDATE OR INSERT ... MATCHING" the
    // columns given (separated by "," or ";"). Null columns are left out; a value that
    // GetValueManualCampo answers goes in as that text. The current row is kept.
    virtual std::vector<std::string> GetInsertListaScript(const std::string& prCamposControleInsertUpdate = "");

    // --- transactions
    void Commit();            // writes pending rows and commits
    void CommitRetanning();   // the same; the dataset stays open as it is
    void RollBack();          // drops pending rows from the write list (they stay readable)
    // Writes the pending rows in the connection's open transaction and leaves it open, for writes
    // of several managers (and statements) of one data module that must hold together: the caller
    // then ends the transaction with the connection's Commit or Rollback. When a write fails the
    // error passes on, nothing is undone here and the rows stay pending.
    void GravaPendentes();

    // --- competence and user of the connection, read by views
    void SetCompentencia(int prAnoMes);
    void SetCompenteciaUltDia(TDateTime prData);
    void SetUsuario(int prCodigo);

    // Runs the statements as one script in one transaction: "" when all ran, else the refusal in
    // the user's words, and then nothing of the list stays. Never raises. prErro, when given,
    // receives the whole error of a failure, to be raised as it is: the engine's text (with the
    // procedure or trigger and its line), its codes and the statement for a log, or the message
    // alone for a failure that is not the database's; it is left as it was on success.
    static std::string Executa_Script(const TStrings& prLista, const std::string& prDataModule = "",
                                      EFBError* prErro = nullptr);
    static std::string Executa_Script(const std::vector<std::string>& prLista, const std::string& prDataModule = "",
                                      EFBError* prErro = nullptr);
    // The same run for a long script: a host with a status window shows progress when
    // prExibeStatus; this runtime has none, and the script has always ended (in one transaction)
    // when it answers, whatever prAguardaFim says. The answer is Executa_Script's.
    static std::string Executa_Script_Asyncrono(const TStrings& prLista, bool prExibeStatus, bool prAguardaFim,
                                                const std::string& prDataModule = "");
    static std::string Executa_Script_Asyncrono(const std::vector<std::string>& prLista, bool prExibeStatus,
                                                bool prAguardaFim, const std::string& prDataModule = "");

    // --- validation run: every pending row is checked by GetInconsistenciaRegistroDAO
    void ValidaRegistrosPendentes(TInconsistencias_QEV* prLista);

    // --- integration run of an import: each pending row is written with the statements its
    // manager adds after it (AfterScriptIntegracaoRegistro, called while the row is the current
    // one) as one script, so that a record lands whole or not at all; rows the import replaces
    // (AddExclusaoPendente) and deleted rows are removed first, in a script of their own. The rows
    // written leave the pending list; a row whose script failed stays pending and its error is
    // answered (the current row is given back as it was).
    struct TErroIntegracao {
        int RecNo;              // the row that failed (0 for the removals)
        std::string Mensagem;   // the refusal in the user's words
        std::string EngineMessage;   // the engine's own text, for a log ("" for a failure not the database's)
    };
    std::vector<TErroIntegracao> IntegraRegistrosPendentes();

    // The description of the import node the manager serves ("Cadastros de colaboradores", ...),
    // set by the import engine.
    const std::string& GetDescricaoTreeViewImportacao() const { return FDescricaoTreeViewImportacao; }
    void SetDescricaoTreeViewImportacao(const std::string& prValor) { FDescricaoTreeViewImportacao = prValor; }

    // --- audit log of a screen: one line "label: value" per field of the current row. A field
    // bound to a screen control shows its value as the control holds it (a date control holds
    // the zero date, "30/12/1899", when the field is empty); BeforeFieldValuesLog may then
    // change the label and the value of each line.
    std::vector<std::string> GetFieldValuesLog(const std::vector<TFieldLogItem>& prItens);

    // --- hooks, in the framework's slot order
    virtual bool PodeAddCampoAtu(const std::string& prCampo) { return true; }
    virtual void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {}
    virtual std::vector<std::string> GetArrayCategoryInconsistencia() { return {}; }
    virtual std::vector<std::string> GetArrayCategoryIncParrent() { return {}; }
    virtual std::string GetValueManualCampo(const std::string& prCampo, const Variant& prValor, TObject* prRegistro) {
        return "";
    }
    virtual bool Inicializa() { return true; }
    virtual void GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) {}
    virtual std::string GetSQLConsultaF9(const TSQLConsultaF9& prRequisicao) { return ""; }
    virtual void BeforeFieldValuesLog(const TFieldLogItem& prFLI, std::string& prLabel, std::string& prValue) {}
    // Import hooks. Statements to write after the current row's own, in the same script.
    virtual void AfterScriptIntegracaoRegistro(TStrings* prScript) {}
    // The column of this (aggregated) record that a parent's column feeds, and back: the same
    // name unless the manager names it otherwise.
    virtual std::string GetTrocaNomeCampoAggregado(const std::string& prCampo) { return prCampo; }
    virtual std::string GetTrocaNomeCampoParent(const std::string& prCampo) { return prCampo; }
    // Rows of another table that a deletion of the current row takes with it: the table and the
    // condition (none by default; both left empty).
    virtual void OnGetDados_DeleteCascadeManual(std::string& prTabela, std::string& prCondicao) {}
    // The columns, joined by ";", by which an import matches stored rows; empty: the table's key.
    virtual std::string GetIndiceEspecialImportacao() { return ""; }

    // --- accounting posting (docs/contabilizacao.md). The manager's accounting batch: made by
    // Criar_Contabilizacao with the online-integration kind (200 for the settlements) and owned by
    // the manager; a re-posting process may hand a manager its own batch instead (not owned).
    TContabilizacaoMGR* Criar_Contabilizacao(int prTipo);
    TContabilizacaoMGR* GetContabilizacao() const { return FContabilizacao; }
    void SetContabilizacaoProcesso(TContabilizacaoMGR* prLote) { FContabilizacao = prLote; }
    // The re-posting process's status window (not owned; none outside a re-posting) and the
    // event it is told through after each calculation a manager re-posts.
    TfrStatusProcesso* StatusRecontabilizacao = nullptr;
    std::function<void(TDAOFactory*)> onExecuteContabilizacaoManual;
    // Re-posting of a period's accounting under a chart of accounts (prPlanoNovo) into the
    // manager's batch, errors going to prInconsistencia (a TInconsistencias_QEV); nothing here.
    virtual void ReContabiliza(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo, int prEmpresa,
                               TComponent* prInconsistencia) {}
    // The statements that remove the period's links to accounting entries before a re-posting, in
    // a new list that the caller frees; nil when the manager keeps none.
    virtual TStringList* GetScriptDeleteIntermediarios(TDateTime prDataInicial, TDateTime prDataFinal,
                                                       int prPlanoNovo, int prEmpresa, TComponent* prInconsistencia) {
        return nullptr;
    }

    // The state of an importer's writer, set by the import run that drives it: 0 idle, 1 filling or
    // integrating rows; from 2 on (a validation run, a cancelled import) a manager that writes as
    // rows arrive writes nothing.
    int GetEstadoDAO() const { return FEstadoDAO; }
    void SetEstadoDAO(int prEstado) { FEstadoDAO = prEstado; }

protected:
    // The field of a generated accessor's column, by name only when the dataset's fields changed
    // since the last access. Like FieldByName, a manager of a table that has nothing open yet
    // opens the table's empty structure first.
    TField& Coluna(TColunaCache& prCache, const char* prCampo) { return CampoDaColuna(prCache, prCampo); }
    const TField& Coluna(TColunaCache& prCache, const char* prCampo) const { return CampoDaColuna(prCache, prCampo); }

    std::string FTableNamePhysicist;
    std::string FDataModuleName;
    std::string FDataSetName;
    std::string FRefColumn;
    std::string FSequenceField;
    std::string FCommandText;
    TTypePost FTypePost = tpTable;
    TTipoBancoDados FDbType = dtFireBird;
    TOpcoesDAO FOpcoesDAO;
    TContabilizacaoMGR* FContabilizacao = nullptr;

private:
    int FEstadoDAO = 0;
    // The selected companies (and branches) in TMP_EMPRESAS_SELECT, as the options ask.
    void CarregaTMPEmpresas();
    TField& CampoDaColuna(TColunaCache& prCache, const char* prCampo) const {
        if (FDataSet->Active() && prCache.Versao == FDataSet->VersaoEstrutura()) return FDataSet->Fields(prCache.Indice);
        return ResolveColuna(prCache, prCampo);
    }
    TField& ResolveColuna(TColunaCache& prCache, const char* prCampo) const;
    TField& FieldByName(const char* prCampo, size_t prTamanho) {
        if (!FDataSet->Active() && !FTableNamePhysicist.empty()) CheckAbreDataSetInicial();
        return FDataSet->FieldByName(prCampo, prTamanho);
    }

    class TDAODataSet;
    friend class TDAODataSet;
    struct PendingOp {
        bool IsDelete = false;
        int Row = -1;                       // for upserts: physical row of the dataset
        bool Inserted = false;
        // Deletes: the primary-key values. Edits of a row read from the table: its key as read,
        // so that the update finds it even when the key itself was edited.
        std::vector<Variant> Keys;
        std::vector<bool> Changed;          // edits: the fields whose values changed
    };
    void OnBeforePost();
    void OnPosted(int Row, bool Inserted);
    void OnDeleting(int Row);
    // The statements that write the pending rows, one at a time: "" Sql ends nothing; Update
    // says the statement is an update of a row read from the table, which when it finds no row
    // is written by Fallback instead (the row is gone from the table: it goes back in).
    struct WriteStatement {
        std::string Sql;
        std::vector<Variant> Params;
        const std::vector<std::string>* Names = nullptr;   // the column of each parameter
        bool Update = false;
    };
    template <class F>
    // prLinhas: these rows (all written as new) instead of the pending writes.
    void BuildWrites(const std::string& prMatching, bool Inline, F&& Emit,
                     const std::vector<PendingOp>* prLinhas = nullptr);
    void ApplyPending(bool Retaining);
    void EscrevePendentes();
    std::vector<int> PrimaryKeyFields();

    TClientDataSet* FDataSet = nullptr;
    void LimpaPendentes();
    std::vector<PendingOp> FPending;        // in order; an upsert whose row was deleted has Row -1
    std::vector<PendingOp> FExclusoesAntes; // deletes by key written before FPending
    std::vector<int> FPendingOfRow;         // physical row -> its upsert in FPending, or -1
    int FPendingCount = 0;                  // writes still to be made
    PendingOp FEditing;                     // what the edit being posted changed, until posted
    TTipoAgreg_TreeView FTipoAgregacao = taNaoSeAplica;
    bool FEstruturaCarregada = false;
    std::string FCampoCodigoEmpresa;
    std::string FDescricaoTreeViewImportacao;
    bool FImportacaoPorEmpresa = false;
    bool FCriarNodoTreeView = false;
    bool FControlMemory = false;

public:
    // ---- a result held in memory only
    // Opens the select as CommandText does, but the rows it brings are the caller's own working
    // copy: appending, editing, posting or deleting them writes nothing to the table, until the
    // next CommandText or Open binds the result to the table again.
    void CommandTextInMemory(const std::string& prSQL);
    bool GetResultadoEmMemoria() const { return FResultadoEmMemoria; }

private:
    bool FResultadoEmMemoria = false;
};

// A data-access object bound to no table, for ad-hoc SQL.
class TSQLMGR : public TDAOFactory {
public:
    explicit TSQLMGR(TComponent* AOwner, const std::string& ADataModule = "");
    std::string ClassName() const override { return "TSQLMGR"; }
    static TSQLMGR* CreateMgr(TComponent* prOwner) { return Create<TSQLMGR>(prOwner); }

    // Entry locks (TBLOQUEIO_LANCAMENTOS, uBloqueioLancamentos.cpp): whether entries of the screen
    // prFormulario are locked for the company at the date, and the text that explains it. The
    // kind and option arguments are the framework's (2 and 0 for the screens of this system).
    bool TemBloqueioDeLancamentos(int prCodEmp, TDateTime prData, const std::string& prFormulario, int prTipo,
                                  int prOpcao);
    std::string GetMsgBloqueioFormulario(const std::string& prFormulario, TDateTime prData, int prOpcao);
    // The same test for a manager's process (prMgr, the manager that asks; a pooled plain manager
    // runs the query): true when locked.
    static bool VerificaBloqueioLancamento(TDAOFactory* prMgr, int prCodEmp, TDateTime prData,
                                           const std::string& prFormulario, int prTipo, int prOpcao);
};

// Pool of plain SQL managers: borrow with getSQLMgr_do_Pool, give back with devolveSQLMgr_Pool
// (in a finally block) - or hold a TSQLMGRDoPool, which gives it back on every path.
TSQLMGR* getSQLMgr_do_Pool();
void devolveSQLMgr_Pool(TSQLMGR* prMgr);
void LimpaPoolSQLMgr();
// Managers lent and not yet given back.
int SQLMgrsEmprestados();

class TSQLMGRDoPool {
public:
    TSQLMGRDoPool() : FMgr(getSQLMgr_do_Pool()) {}
    ~TSQLMGRDoPool() { devolveSQLMgr_Pool(FMgr); }
    TSQLMGRDoPool(const TSQLMGRDoPool&) = delete;
    TSQLMGRDoPool& operator=(const TSQLMGRDoPool&) = delete;
    TSQLMGR* operator->() const { return FMgr; }
    TSQLMGR& operator*() const { return *FMgr; }
    TSQLMGR* get() const { return FMgr; }

private:
    TSQLMGR* FMgr;
};

// Every statement text a data-access object opens or executes goes, as written, to this observer
// when one is set (tests follow what a manager runs); nothing else changes. Empty: none.
using TObservadorSQL = std::function<void(const std::string&)>;
void SetObservadorSQL(TObservadorSQL prObservador);

// SQL literal of a value as our own classes inline it: text quoted with doubled apostrophes,
// numbers with a decimal point, dates as 'mm/dd/yyyy' (with the time when it has one).
std::string SQLLiteral(const Variant& prValor);

}  // namespace ondrel
