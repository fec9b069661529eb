#pragma once
// A thin layer over the Firebird client library (libfbclient, the object-oriented API): one
// attachment, its transactions, statements with bound parameters and result fetching into the
// in-memory client dataset. A database path is embedded (a file, no server) or remote
// ("host:path", "host/port:path"), as the client library reads it.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/DBClient.h"
#include "framework/Variants.h"

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
}  // namespace Firebird

namespace ondrel {

// An error reported by the database, with the database's own message. An error that says the
// database file is damaged (or is no database) names the file and how to validate it, whoever
// catches it; see also TFBConnection::SetNameDatabaseInErrors. The refusals a user meets while
// working (another user changing the same record, a duplicate key, a record still referred to, the
// connection lost, a rule of the database that refused the work with a text of its own) come from
// the connection's statements, scripts and commits in Portuguese, naming the record's table by its
// title where the table-title dictionary has one (FBMensagens.h); any other error of the engine is
// told as what failed, in Portuguese. The engine's own text (with the procedure or trigger and the
// line that raised it) stays in EngineMessage and its codes in GdsCode, SqlCode and Codes, for a
// log. A database that another process holds is told so (InUseByAnotherProcess), once a process
// that is ending has had a few seconds to let it go.
class EFBError : public EDatabaseError {
public:
    EFBError(std::string AMessage, int ASqlCode = 0, intptr_t AGdsCode = 0)
        : EDatabaseError(std::move(AMessage)), SqlCode(ASqlCode), GdsCode(AGdsCode) {}
    std::string ClassName() const override { return "EFBError"; }
    int SqlCode;
    intptr_t GdsCode;
    std::string Sql;                 // the statement as its caller wrote it, when one was running
    std::vector<intptr_t> Codes;     // every error code of the engine's status, in order
    std::string Database;            // the database the failing call worked on, when known
    std::string EngineMessage;       // the engine's own text, before any naming of the database
    std::string Table;               // the table of the refused record, when the refusal names one
    std::string ReferringTable;      // a record still referred to: the table of the rows referring to it
    std::string ExceptionName;       // a database exception that refused the work: its name
    std::string ExceptionText;       // and its text, as the procedure or trigger raised it
    bool HasCode(intptr_t Code) const;
    // The codes say the file is damaged or is no database (bad format, corrupt pages, wrong
    // on-disk structure, the engine's consistency check, an unknown text subtype, ...).
    bool Damaged() const;
    // Another process holds the embedded database file.
    bool InUseByAnotherProcess() const;
    // The server refused the user or the password.
    bool LoginRefused() const;
    // A call to the operating system failed (a folder or file the engine needs, such as the
    // embedded engine's lock folder, refused it).
    bool SystemCallFailed() const;
    // Another transaction changed or holds the record (update or lock conflict, deadlock).
    bool Conflict() const;
    // A primary or unique key that another record already has.
    bool DuplicateKey() const;
    // A foreign key: the record is still referred to, or refers to a record that does not exist.
    bool ForeignKey() const;
    // The connection to the database was lost (network, shut down or killed attachment).
    bool ConnectionLost() const;
};

struct TFBConnectionParams {
    std::string Database;     // file path, "host:path" or "host/port:path"
    std::string User;
    std::string Password;
    std::string Role;
};

// One column of a table as the database describes it.
struct TFBColumnInfo {
    std::string Name;
    TFieldType DataType = ftString;
    int Size = 0;
};

struct TFBTableInfo {
    std::string Name;
    std::vector<TFBColumnInfo> Columns;
    std::vector<std::string> PrimaryKey;   // in key order
    bool Exists = false;
    bool HasColumn(const std::string& Name) const;
};

class TFBConnection {
public:
    explicit TFBConnection(TFBConnectionParams AParams);
    ~TFBConnection();
    TFBConnection(const TFBConnection&) = delete;
    TFBConnection& operator=(const TFBConnection&) = delete;

    // Creates the database file (UTF8, 16 KiB pages); ForcedWrites off only for throw-away copies
    // and for a database that is switched to forced writes once built (SetForcedWrites).
    static void CreateDatabase(const TFBConnectionParams& Params, bool ForcedWrites = true);
    // Creates the database of this connection's parameters (as CreateDatabase) and stays
    // attached to it.
    void Create(bool ForcedWrites);
    // Turns the database's forced writes on or off (the owner's or SYSDBA's right), through an
    // attachment of its own. Pages written before stay where the system put them: a caller that
    // needs them on disk syncs the file.
    static void SetForcedWrites(const TFBConnectionParams& Params, bool ForcedWrites);

    // Engine errors name the database they came from ("Erro no banco de dados X: ..."): for a
    // program that reports them to a user who may have several databases. Off by default.
    static void SetNameDatabaseInErrors(bool Value);
    // The message of the first error of this process that said a database is damaged ("" when
    // none): for a program whose layers may have turned that error into a text of their own.
    static std::string DamageSeen();
    // Shuts the engine of this process down, as it does by itself on an INT or a TERM: every
    // attachment is cut and the statement it runs fails. For a program that stops on other signals
    // too; it waits up to 5 s for the attachments, so it is called from a thread of its own.
    static void ShutdownEngine();

    const TFBConnectionParams& Params() const { return FParams; }
    void Connect();
    void Disconnect();
    bool Connected() const { return FAttachment != nullptr; }

    // The connection's work transaction (read committed); started on demand.
    void StartTransaction();
    // Whether work is open on the connection: its transaction, or one a consulting scope set aside.
    bool InTransaction() const { return FTransaction != nullptr || FSetAside != nullptr; }
    // Commit ends the transaction; CommitRetaining commits and keeps it. A commit the database
    // refuses (a rule it checks at commit, such as the work its commit triggers do) raises its
    // refusal and undoes the transaction: nothing of the refused work stays pending for the
    // connection's next commit, whichever caller asked.
    void Commit();
    void CommitRetaining();
    // Undoes the transaction. Refused while a consulting scope has work set aside (below), but for
    // a Rollback asked while an error is being handled (in a catch block or what it calls): that
    // one ends nothing and raises nothing, so the error being handled stays the one reported, and
    // the work set aside stays for its owner to end once the scope is over.
    void Rollback();

    // Consulting: while a consulting scope lives on the connection (BeginReadOnly to EndReadOnly,
    // nested), its work transaction is read-only, so a write through it is refused at once (the
    // message names the consulting connection) instead of waiting in a transaction its readers may
    // undo. Entering sets aside a write transaction that is open and not held, untouched: the
    // scope reads in a read-only transaction of its own (it does not see that work, which nothing
    // commits or undoes meanwhile: a Commit or Rollback in the scope ends only its own), and
    // leaving ends the read-only one and gives the connection back the transaction set aside, so
    // its owner commits or undoes all of its work as if the scope had not been. A held unit keeps
    // its transaction either way. Scripts (RunScript, RunEach) run in transactions of their own,
    // as always, and may write.
    // While work is set aside, Commit and Rollback are refused (EFBError naming the scope, nothing
    // ended): they could reach only the scope's read-only transaction, and a caller meaning to
    // commit or undo its own work would be told it did while that work waits untouched (a Rollback
    // in an error handler ends nothing without raising, as said at Rollback). Nothing
    // ends the work set aside, so it stays open, with the locks on the rows it wrote, until the
    // scope ends and its owner ends it. CommitRetaining, which keeps the transaction going,
    // commits the scope's own statements (a temporary table's rows) as anywhere else. Scope names
    // the scope in those messages (empty: "o guarda de consulta").
    void BeginReadOnly(const std::string& Scope = "");
    void EndReadOnly();
    bool ReadOnly() const { return FReadOnlyDepth > 0; }

    // Holding: while held, the work transaction is one unit that only its holder ends. The commits
    // that the connection's users ask for wait (their work goes on in the same transaction),
    // scripts run in it, and any rollback undoes the whole unit and marks it undone. Hold commits
    // what the connection had before: that work is not the unit's.
    void Hold();
    bool Held() const { return FHeld; }
    bool HeldUndone() const { return FHeldUndone; }
    // Ends the holding. Commit raises, with nothing of the unit kept, when a rollback undid it.
    void ReleaseCommit();
    void ReleaseRollback();

    // Statements whose literals stand where a parameter means the same run in a prepared form
    // shared by every text that differs only in those literals (see FBLiterals.h). On by default.
    void SetLiftLiterals(bool Value) { FLiftLiterals = Value; }
    // Prepared statements kept, the least recently used going first beyond this many.
    static constexpr size_t kMaxStatements = 256;
    size_t PreparedCount() const { return FStatements.size(); }
    // Statements run so far on every connection of the process (queries, executions, transaction
    // control): what the benchmarks count to show a load costs the same statements whatever its
    // size.
    static uint64_t StatementsRun();

    // Runs a select and fills the dataset (structure and every row), positioned on the first row.
    void Query(const std::string& Sql, const std::vector<Variant>& Params, TClientDataSet& Into);
    // Runs a statement without a result set; returns the affected row count when known.
    // ParamNames (optional) name the columns the parameters are written to, for error messages.
    int64_t Execute(const std::string& Sql, const std::vector<Variant>& Params = {},
                    const std::vector<std::string>* ParamNames = nullptr);
    // Runs a select and returns the first column of the first row (null when there is none).
    Variant QueryValue(const std::string& Sql, const std::vector<Variant>& Params = {});

    // Columns and primary key of a table, read once from the metadata and kept.
    const TFBTableInfo& TableInfo(const std::string& Table);
    void ForgetMetadata() { FTables.clear(); }

    // Runs the statements in a transaction of their own: all of them or none (held: in the unit,
    // which a failure undoes). Returns "" on success, else the refusal in the user's words (as a
    // statement's or a commit's); Error, when given, receives the whole error of a failure (the
    // engine's text and codes, the statement), and is left as it was on success.
    std::string RunScript(const std::vector<std::string>& Statements, EFBError* Error = nullptr);
    // Runs each statement in one transaction of their own: a statement that fails is undone alone
    // and its error (the engine's text) answered at its place, "" where it went in; the others
    // are committed together (held: they stay in the unit). Raises when that commit fails (then
    // none of them went in).
    std::vector<std::string> RunEach(const std::vector<std::string>& Statements);

    struct Prepared;

private:
    Prepared& Prepare(const std::string& Sql);
    // The statement to run for a text and its values, with the values bound into In: the lifted
    // form when it prepares and its values bind exactly, else the text as written.
    Prepared& PrepareAndBind(const std::string& Sql, const std::vector<Variant>& Params,
                             const std::vector<std::string>* ParamNames, std::vector<unsigned char>& In);
    bool TransactionControl(const Prepared& p, const std::string& Sql);
    void QueryRun(const std::string& Sql, const std::vector<Variant>& Params, TClientDataSet& Into);
    int64_t ExecuteRun(const std::string& Sql, const std::vector<Variant>& Params,
                       const std::vector<std::string>* ParamNames);
    void EnsureTransaction();
    // Attaches before a statement runs: a failing attach keeps its own words (a database in use, a
    // login refused), while everything the statement meets afterwards is told as a refusal.
    void ConnectFor(const std::string& Sql);
    // A write refused by the read-only transaction of a consulting scope, told as such.
    void NameReadOnly(EFBError& e) const;
    // Gives the connection back the write transaction set aside by a consulting scope, once the
    // scope has ended, its own transaction is over and no unit is held.
    void ResumeSetAside();
    // Raises, for Commit or Rollback (prAcao), while a consulting scope has work set aside.
    void RefuseWhileSetAside(const char* prAcao) const;
    // Commits (Retaining: keeping the transaction), the refusal told in the user's words.
    void CommitRun(bool Retaining);

    TFBConnectionParams FParams;
    Firebird::IAttachment* FAttachment = nullptr;
    Firebird::ITransaction* FTransaction = nullptr;
    // Prepared statements by text, most recently used first.
    using TStatementList = std::list<std::pair<std::string, std::unique_ptr<Prepared>>>;
    TStatementList FStatementList;
    std::unordered_map<std::string, TStatementList::iterator> FStatements;
    std::unordered_set<std::string> FNotLiftable;   // lifted forms the engine would not prepare
    bool FLiftLiterals = true;
    bool FHeld = false;
    int FReadOnlyDepth = 0;
    bool FTransactionReadOnly = false;   // the work transaction was started read-only
    Firebird::ITransaction* FSetAside = nullptr;   // the write transaction a consulting scope set aside
    std::string FSetAsideBy;                       // how messages name the scope that set it aside
    bool FHeldUndone = false;
    std::unordered_map<std::string, TFBTableInfo> FTables;
};

}  // namespace ondrel
