#include "framework/FBClient.h"

#include "framework/FBLiterals.h"
#include "framework/FBMensagens.h"

#include <firebird/Interface.h>

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace ondrel {

using namespace Firebird;

namespace {

IMaster* Master() {
    static IMaster* m = fb_get_master_interface();
    return m;
}

// Days between the runtime's date origin (30/12/1899) and the database's (17/11/1858).
constexpr int kDateShift = 15018;

std::string FormatStatus(const IStatus* st) {
    char buf[2048];
    Master()->getUtilInterface()->formatStatus(buf, sizeof buf, const_cast<IStatus*>(st));
    std::string s = buf;
    // The library separates lines with LF; keep the message on one readable line per cause.
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// The database the calling thread is working on, set by the connection's entry points, so that
// an error raised anywhere below them knows which file it is about.
thread_local const std::string* tDatabase = nullptr;

class DatabaseScope {
public:
    explicit DatabaseScope(const std::string& Database) : FPrevious(tDatabase) { tDatabase = &Database; }
    ~DatabaseScope() { tDatabase = FPrevious; }
    DatabaseScope(const DatabaseScope&) = delete;
    DatabaseScope& operator=(const DatabaseScope&) = delete;

private:
    const std::string* FPrevious;
};

// The engine turns a UTF-8 file name into the system's character set, which it reads once per
// process from the calling thread's locale (the character type's codeset). A program that never
// called setlocale runs in the "C" locale, where that set is ASCII and every accented name is
// refused ("Cannot transliterate character between character sets"), whatever the user's
// locale. So the calls that open or create a database run under a UTF-8 character type for this
// thread alone; the process's own locale is left as it is.
class Utf8FileNames {
public:
    Utf8FileNames() {
        const char* cs = ::nl_langinfo(CODESET);
        if (cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0)) return;
        FLocale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (FLocale) FPrevious = ::uselocale(FLocale);
    }
    ~Utf8FileNames() {
        if (!FLocale) return;
        ::uselocale(FPrevious);
        ::freelocale(FLocale);
    }
    Utf8FileNames(const Utf8FileNames&) = delete;
    Utf8FileNames& operator=(const Utf8FileNames&) = delete;

private:
    locale_t FLocale = static_cast<locale_t>(0);
    locale_t FPrevious = static_cast<locale_t>(0);
};

std::atomic<bool> gNameDatabase{false};
std::mutex gDamagedMutex;
std::string gDamaged;

// The codes of a status vector (clusters of a kind and its arguments, ended by isc_arg_end).
std::vector<intptr_t> StatusCodes(const intptr_t* v) {
    std::vector<intptr_t> codes;
    if (!v) return codes;
    for (size_t i = 0; v[i] != isc_arg_end && i < 256;) {
        if (v[i] == isc_arg_gds) codes.push_back(v[i + 1]);
        i += v[i] == isc_arg_cstring ? 3 : 2;
    }
    return codes;
}

// The name and the text of a database exception that refused the work (a procedure's or a
// trigger's EXCEPTION): the two texts that follow its code in the status, before the frame that
// names where it was raised. Empty when the status holds none.
void ExceptionOf(const intptr_t* v, std::string& prNome, std::string& prTexto) {
    if (!v) return;
    bool dentro = false;
    std::vector<std::string> textos;
    for (size_t i = 0; v[i] != isc_arg_end && i < 256;) {
        const intptr_t k = v[i];
        if (k == isc_arg_gds) {
            if (v[i + 1] == isc_except) dentro = true;
            else if (dentro && v[i + 1] == isc_stack_trace) break;
        } else if (dentro && (k == isc_arg_string || k == isc_arg_interpreted)) {
            const char* t = reinterpret_cast<const char*>(v[i + 1]);
            if (t) textos.emplace_back(t);
        } else if (dentro && k == isc_arg_cstring) {
            const char* t = reinterpret_cast<const char*>(v[i + 2]);
            if (t) textos.emplace_back(t, size_t(v[i + 1]));
        }
        i += k == isc_arg_cstring ? 3 : 2;
    }
    if (textos.size() >= 1) prNome = textos[0];
    if (textos.size() >= 2) prTexto = textos[1];
}

// A file shorter than a database's header (empty, a few bytes): the engine reads less than it
// expected where a longer file is "not a valid database", and names no other cause.
bool ShorterThanAHeader(const EFBError& e) {
    return e.HasCode(isc_io_error) && e.HasCode(isc_random) &&
           e.EngineMessage.find("File size is less than expected") != std::string::npos;
}

// Raises the error of a failed status, the database's text first; an error that says the file
// is damaged also says how to validate it.
[[noreturn]] void Raise(CheckStatusWrapper& st) {
    const intptr_t* v = st.getErrors();
    intptr_t gds = (v && v[0] == isc_arg_gds) ? v[1] : 0;
    int sqlcode = v ? int(isc_sqlcode(v)) : 0;
    std::string engine = FormatStatus(&st);
    EFBError e(engine, sqlcode, gds);
    e.Codes = StatusCodes(v);
    e.EngineMessage = engine;
    if (e.HasCode(isc_except)) ExceptionOf(v, e.ExceptionName, e.ExceptionText);
    st.init();
    if (tDatabase) e.Database = *tDatabase;
    const std::string db = e.Database.empty() ? "<arquivo>" : e.Database;
    if (e.Damaged()) {
        const bool semBanco = e.HasCode(isc_bad_db_format) || ShorterThanAHeader(e);
        e.Message = (semBanco ? "O arquivo " + db + " não é um banco de dados Firebird ou está danificado"
                              : "O banco de dados " + db + " está danificado") +
                    "; verifique-o com \"gfix -v -full " + db + "\". Erro do Firebird: " + engine;
        std::lock_guard<std::mutex> lock(gDamagedMutex);
        if (gDamaged.empty()) gDamaged = e.Message;
    } else if (gNameDatabase && !e.Database.empty()) {
        e.Message = "Erro no banco de dados " + e.Database + ": " + engine;
    }
    throw e;
}

// Tells a refusal of a statement or a commit in the user's words (FBMensagens.h), naming the
// database when errors name it.
void TellRefusal(EFBError& e, const std::string& Sql, TMomentoErroBanco Momento) {
    if (!TraduzErroBanco(e, Sql, Momento)) return;
    if (gNameDatabase && !e.Database.empty()) e.Message = "Erro no banco de dados " + e.Database + ": " + e.Message;
}

// Status wrapper that turns every database error into our exception with the database's text.
class Status {
public:
    Status() : FRaw(Master()->getStatus()), FWrap(FRaw) {}
    ~Status() { FRaw->dispose(); }
    CheckStatusWrapper* operator&() { return &FWrap; }
    bool Failed() { return FWrap.getState() & IStatus::STATE_ERRORS; }
    void Check() {
        if (Failed()) Raise(FWrap);
    }

private:
    IStatus* FRaw;
    CheckStatusWrapper FWrap;
};

// Wraps a call on the plain status so that errors raise.
template <class F>
auto Call(F&& f) {
    Status st;
    if constexpr (std::is_void_v<decltype(f(&st))>) {
        f(&st);
        st.Check();
    } else {
        auto r = f(&st);
        st.Check();
        return r;
    }
}

// Fetches the next row of a result set: true with a row, false at the end; raises the engine's
// error. The status is read before the answer, which means nothing when the call failed.
bool FetchNextRow(IResultSet& rs, Status& st, void* prBuffer) {
    const int r = rs.fetchNext(&st, prBuffer);
    st.Check();
    if (r == IStatus::RESULT_OK) return true;
    if (r == IStatus::RESULT_NO_DATA) return false;
    throw EFBError("O Firebird deu uma resposta desconhecida (" + std::to_string(r) +
                   ") à leitura de uma linha do banco de dados.");
}

// Rolls back a transaction and forgets it; one the engine will not end is released.
void AbandonTransaction(ITransaction*& prTransacao) {
    if (!prTransacao) return;
    Status st;
    prTransacao->rollback(&st);
    if (st.Failed()) prTransacao->release();
    prTransacao = nullptr;
}

}  // namespace

// Owners of the engine's interfaces. A successful free/close/commit releases the interface;
// after a failure (or when abandoned on an error path) it must still be released, once. After
// a successful ending the owner holds nothing, so no path touches a released handle. The
// statement's owner is a member of TFBConnection::Prepared, so it has the linkage of that class.
class TStatementHandle {
public:
    explicit TStatementHandle(IStatement* p = nullptr) : FPtr(p) {}
    ~TStatementHandle() { Reset(); }
    TStatementHandle(const TStatementHandle&) = delete;
    TStatementHandle& operator=(const TStatementHandle&) = delete;
    IStatement* operator->() const { return FPtr; }
    IStatement* Get() const { return FPtr; }
    void Attach(IStatement* p) {
        Reset();
        FPtr = p;
    }
    void Reset() {
        if (!FPtr) return;
        Status st;
        FPtr->free(&st);
        if (st.Failed()) FPtr->release();
        FPtr = nullptr;
    }

private:
    IStatement* FPtr;
};

namespace {

// Result sets and blobs end with close(), which releases them when it succeeds.
template <class I>
class TClosableHandle {
public:
    explicit TClosableHandle(I* p = nullptr) : FPtr(p) {}
    ~TClosableHandle() {
        if (FPtr) FPtr->release();
    }
    TClosableHandle(const TClosableHandle&) = delete;
    TClosableHandle& operator=(const TClosableHandle&) = delete;
    I* operator->() const { return FPtr; }
    // Closes it; raises the engine's error (the handle is then released on the way out).
    void Close() {
        Call([&](CheckStatusWrapper* s) { FPtr->close(s); });
        FPtr = nullptr;
    }

private:
    I* FPtr;
};
using TResultSetHandle = TClosableHandle<IResultSet>;
using TBlobHandle = TClosableHandle<IBlob>;

// A transaction of our own (not the connection's): rolled back unless committed.
class TTransactionHandle {
public:
    explicit TTransactionHandle(ITransaction* p) : FPtr(p) {}
    ~TTransactionHandle() {
        if (!FPtr) return;
        Status st;
        FPtr->rollback(&st);
        if (st.Failed()) FPtr->release();
    }
    TTransactionHandle(const TTransactionHandle&) = delete;
    TTransactionHandle& operator=(const TTransactionHandle&) = delete;
    ITransaction* Get() const { return FPtr; }
    void Commit() {
        Call([&](CheckStatusWrapper* s) { FPtr->commit(s); });
        FPtr = nullptr;
    }

private:
    ITransaction* FPtr;
};

unsigned BaseType(unsigned t) { return t & ~1u; }

TFieldType MapType(unsigned type, int subType, int scale) {
    switch (BaseType(type)) {
        case SQL_VARYING: case SQL_TEXT:
            return ftString;
        case SQL_SHORT: return scale < 0 ? ftCurrency : ftSmallint;
        case SQL_LONG: return scale < 0 ? ftCurrency : ftInteger;
        case SQL_INT64: return scale < 0 ? (scale >= -4 ? ftCurrency : ftFloat) : ftLargeint;
        case SQL_FLOAT: case SQL_DOUBLE: case SQL_D_FLOAT: return ftFloat;
        case SQL_TYPE_DATE: return ftDate;
        case SQL_TYPE_TIME: return ftTime;
        case SQL_TIMESTAMP: return ftDateTime;
        case SQL_BLOB: return subType == 1 ? ftMemo : ftBlob;
        case SQL_BOOLEAN: return ftBoolean;
        default: return ftString;
    }
}

int64_t Pow10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// Scaled integer of the message to a Currency raw value (4 decimals).
int64_t ScaledToRaw(int64_t v, int scale) {
    if (scale >= -4) return v * Pow10(4 + scale);
    int64_t d = Pow10(-4 - scale);
    return DivRoundHalfEven(v, d);
}

std::string ReadBlob(IAttachment* att, ITransaction* tra, ISC_QUAD* id) {
    std::string out;
    TBlobHandle blob(Call([&](CheckStatusWrapper* s) { return att->openBlob(s, tra, id, 0, nullptr); }));
    char buf[32768];
    for (;;) {
        unsigned got = 0;
        Status st;
        int r = blob->getSegment(&st, sizeof buf, buf, &got);
        st.Check();
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) out.append(buf, got);
        else if (r == IStatus::RESULT_NO_DATA) break;
        else throw EFBError("O Firebird deu uma resposta desconhecida (" + std::to_string(r) +
                            ") à leitura de um texto longo do banco de dados.");
    }
    blob.Close();
    return out;
}

ISC_QUAD WriteBlob(IAttachment* att, ITransaction* tra, const std::string& data) {
    ISC_QUAD id{};
    TBlobHandle blob(Call([&](CheckStatusWrapper* s) { return att->createBlob(s, tra, &id, 0, nullptr); }));
    size_t pos = 0;
    while (pos < data.size()) {
        unsigned n = unsigned(std::min<size_t>(32768, data.size() - pos));
        Call([&](CheckStatusWrapper* s) { blob->putSegment(s, n, data.data() + pos); });
        pos += n;
    }
    blob.Close();
    return id;
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}

}  // namespace

bool TFBTableInfo::HasColumn(const std::string& N) const {
    std::string u = Upper(N);
    for (auto& c : Columns)
        if (c.Name == u) return true;
    return false;
}

// A prepared statement with the layout of its messages.
struct TFBConnection::Prepared {
    TStatementHandle Stmt;
    IMessageMetadata* In = nullptr;
    IMessageMetadata* Out = nullptr;
    unsigned Type = 0;
    struct Col {
        unsigned Type, Offset, NullOffset, Length;
        int SubType, Scale;
        TFieldType Field;
    };
    std::vector<Col> OutCols, InCols;
    std::vector<TFieldDef> Defs;
    unsigned OutLen = 0, InLen = 0;

    ~Prepared() {
        if (In) In->release();
        if (Out) Out->release();
    }

    static std::vector<Col> Layout(IMessageMetadata* m, unsigned& len) {
        std::vector<Col> cols;
        unsigned n = Call([&](CheckStatusWrapper* s) { return m->getCount(s); });
        for (unsigned i = 0; i < n; ++i) {
            Col c{};
            c.Type = BaseType(Call([&](CheckStatusWrapper* s) { return m->getType(s, i); }));
            c.SubType = Call([&](CheckStatusWrapper* s) { return m->getSubType(s, i); });
            c.Scale = Call([&](CheckStatusWrapper* s) { return m->getScale(s, i); });
            c.Length = Call([&](CheckStatusWrapper* s) { return m->getLength(s, i); });
            c.Offset = Call([&](CheckStatusWrapper* s) { return m->getOffset(s, i); });
            c.NullOffset = Call([&](CheckStatusWrapper* s) { return m->getNullOffset(s, i); });
            c.Field = MapType(c.Type, c.SubType, c.Scale);
            cols.push_back(c);
        }
        len = Call([&](CheckStatusWrapper* s) { return m->getMessageLength(s); });
        return cols;
    }
};

TFBConnection::TFBConnection(TFBConnectionParams AParams) : FParams(std::move(AParams)) {}

TFBConnection::~TFBConnection() {
    try {
        Disconnect();
    } catch (...) {
    }
}

namespace {
IXpbBuilder* MakeDpb(const TFBConnectionParams& p) {
    IXpbBuilder* dpb = Call([&](CheckStatusWrapper* s) {
        return Master()->getUtilInterface()->getXpbBuilder(s, IXpbBuilder::DPB, nullptr, 0);
    });
    try {
        const auto Texto = [&](unsigned char prTag, const std::string& prValor) {
            Call([&](CheckStatusWrapper* s) { dpb->insertString(s, prTag, prValor.c_str()); });
        };
        if (!p.User.empty()) Texto(isc_dpb_user_name, p.User);
        if (!p.Password.empty()) Texto(isc_dpb_password, p.Password);
        if (!p.Role.empty()) Texto(isc_dpb_sql_role_name, p.Role);
        Texto(isc_dpb_lc_ctype, "UTF8");
        // The path is UTF-8 (ours and the system's): without this tag the engine reads it in the
        // connection's character set's place and refuses any accented name.
        Call([&](CheckStatusWrapper* s) { dpb->insertTag(s, isc_dpb_utf8_filename); });
    } catch (...) {
        dpb->dispose();
        throw;
    }
    return dpb;
}

// Adds integer items to a parameter block; on a failure the block is disposed and the error raised.
void InsertInts(IXpbBuilder* dpb, std::initializer_list<std::pair<unsigned char, int>> prItens) {
    try {
        for (const auto& [tag, valor] : prItens) Call([&](CheckStatusWrapper* s) { dpb->insertInt(s, tag, valor); });
    } catch (...) {
        dpb->dispose();
        throw;
    }
}

// How long an opening waits for a process that holds the database and is ending (a command killed
// with its work still closing the file) before it refuses the database as in use.
constexpr auto kEsperaBancoEmUso = std::chrono::seconds(5);
constexpr auto kIntervaloBancoEmUso = std::chrono::milliseconds(50);

// The refusal of a database held by another process, in the user's words.
void NameInUse(EFBError& e, const std::string& Database) {
    e.Message = "O banco de dados " + Database +
                " está em uso por outro processo: o Firebird embutido abre um arquivo para um só processo. Para "
                "usá-lo em vários processos ao mesmo tempo, sirva-o por um servidor Firebird e abra-o como servidor:" +
                Database + " (ou servidor/porta:" + Database + ").";
}

// Attaches to (or creates) a database with a parameter block, which it disposes on every path;
// file names are passed as UTF-8 whatever the process's locale. A database another process holds
// is tried again for a few seconds, the time a process that is ending takes to let it go, and then
// refused as in use.
IAttachment* AttachOrCreate(const std::string& Database, IXpbBuilder* dpb, bool Create) {
    IProvider* prov = Master()->getDispatcher();
    IAttachment* att = nullptr;
    try {
        Utf8FileNames names;
        const auto limite = std::chrono::steady_clock::now() + kEsperaBancoEmUso;
        for (;;) {
            try {
                att = Call([&](CheckStatusWrapper* s) {
                    return Create ? prov->createDatabase(s, Database.c_str(), dpb->getBufferLength(s), dpb->getBuffer(s))
                                  : prov->attachDatabase(s, Database.c_str(), dpb->getBufferLength(s), dpb->getBuffer(s));
                });
                break;
            } catch (EFBError& e) {
                if (Create || !e.InUseByAnotherProcess()) throw;
                if (std::chrono::steady_clock::now() >= limite) {
                    NameInUse(e, Database);
                    throw;
                }
            }
            std::this_thread::sleep_for(kIntervaloBancoEmUso);
        }
    } catch (...) {
        dpb->dispose();
        prov->release();
        throw;
    }
    dpb->dispose();
    prov->release();
    return att;
}

// Codes that say the file itself is damaged, or is no database at all. Our databases are never
// encrypted, so a page that looks encrypted is a damaged one too.
constexpr intptr_t kDamageCodes[] = {isc_bad_db_format, isc_db_corrupt,   isc_bug_check,    isc_metadata_corrupt,
                                     isc_wrong_ods,     isc_badblk,       isc_relbadblk,    isc_badodsver,
                                     isc_dirtypage,     isc_corrupt,      isc_badpage,      isc_text_subtype,
                                     isc_bad_checksum,  isc_page_type_err, isc_decrypt_error};
}  // namespace

bool EFBError::HasCode(intptr_t Code) const {
    for (intptr_t c : Codes)
        if (c == Code) return true;
    return GdsCode == Code;
}

bool EFBError::Damaged() const {
    for (intptr_t c : kDamageCodes)
        if (HasCode(c)) return true;
    return ShorterThanAHeader(*this);
}

bool EFBError::InUseByAnotherProcess() const { return HasCode(isc_already_opened); }

bool EFBError::LoginRefused() const { return HasCode(isc_login); }

bool EFBError::SystemCallFailed() const { return HasCode(isc_sys_request); }

void TFBConnection::SetNameDatabaseInErrors(bool Value) { gNameDatabase = Value; }

std::string TFBConnection::DamageSeen() {
    std::lock_guard<std::mutex> lock(gDamagedMutex);
    return gDamaged;
}

void TFBConnection::ShutdownEngine() {
    Status st;
    IProvider* prov = Master()->getDispatcher();
    prov->shutdown(&st, 5000, fb_shutrsn_signal);
    prov->release();
}

void TFBConnection::SetForcedWrites(const TFBConnectionParams& Params, bool ForcedWrites) {
    DatabaseScope scope(Params.Database);
    IXpbBuilder* dpb = MakeDpb(Params);
    InsertInts(dpb, {{isc_dpb_force_write, ForcedWrites ? 1 : 0}});
    IAttachment* att = AttachOrCreate(Params.Database, dpb, false);
    Call([&](CheckStatusWrapper* s) { att->detach(s); });
}

void TFBConnection::CreateDatabase(const TFBConnectionParams& Params, bool ForcedWrites) {
    TFBConnection c(Params);
    c.Create(ForcedWrites);
    c.Disconnect();
}

void TFBConnection::Create(bool ForcedWrites) {
    if (FAttachment) throw EFBError("A conexão já está aberta: " + FParams.Database);
    DatabaseScope scope(FParams.Database);
    IXpbBuilder* dpb = MakeDpb(FParams);
    try {
        Call([&](CheckStatusWrapper* s) { dpb->insertString(s, isc_dpb_set_db_charset, "UTF8"); });
    } catch (...) {
        dpb->dispose();
        throw;
    }
    InsertInts(dpb, {{isc_dpb_page_size, 16384}, {isc_dpb_sql_dialect, 3}, {isc_dpb_force_write, ForcedWrites ? 1 : 0}});
    FAttachment = AttachOrCreate(FParams.Database, dpb, true);
}

void TFBConnection::Connect() {
    if (FAttachment) return;
    DatabaseScope scope(FParams.Database);
    IXpbBuilder* dpb = MakeDpb(FParams);
    FAttachment = AttachOrCreate(FParams.Database, dpb, false);
}

void TFBConnection::Disconnect() {
    if (FHeld) FHeldUndone = true;
    FStatements.clear();
    FStatementList.clear();
    AbandonTransaction(FTransaction);
    AbandonTransaction(FSetAside);
    if (FAttachment) {
        Status st;
        FAttachment->detach(&st);
        if (st.Failed()) FAttachment->release();
        FAttachment = nullptr;
    }
}

void TFBConnection::StartTransaction() {
    Connect();
    if (FTransaction) return;
    DatabaseScope scope(FParams.Database);
    // Read committed, newest committed version, no waiting on locks: a conflict surfaces at once
    // instead of hanging the host's only thread.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_nowait};
    // A consulting scope reads only: a write is refused by the engine.
    static const unsigned char tpbLeitura[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                               isc_tpb_rec_version, isc_tpb_nowait};
    const bool leitura = FReadOnlyDepth > 0;
    FTransaction = Call([&](CheckStatusWrapper* s) {
        return leitura ? FAttachment->startTransaction(s, sizeof tpbLeitura, tpbLeitura)
                       : FAttachment->startTransaction(s, sizeof tpb, tpb);
    });
    FTransactionReadOnly = leitura;
}

void TFBConnection::BeginReadOnly(const std::string& Scope) {
    // The caller's work stays in its transaction, neither committed nor undone by the scope.
    if (FReadOnlyDepth == 0 && FTransaction && !FTransactionReadOnly && !FHeld) {
        FSetAside = FTransaction;
        FTransaction = nullptr;
        FSetAsideBy = Scope.empty() ? std::string("o guarda de consulta") : Scope;
    }
    ++FReadOnlyDepth;
}

void TFBConnection::EndReadOnly() {
    if (FReadOnlyDepth == 0) return;
    if (--FReadOnlyDepth > 0) return;
    if (FTransaction && FTransactionReadOnly && !FHeld) {
        try {
            Commit();
        } catch (...) {
            // It only read: dropping it loses nothing, and the caller's transaction comes back.
            AbandonTransaction(FTransaction);
            ResumeSetAside();
            throw;
        }
    }
    ResumeSetAside();
}

void TFBConnection::ResumeSetAside() {
    if (!FSetAside || FReadOnlyDepth > 0 || FHeld || FTransaction) return;
    FTransaction = FSetAside;
    FSetAside = nullptr;
    FTransactionReadOnly = false;
}

void TFBConnection::EnsureTransaction() {
    if (!FTransaction) StartTransaction();
}

void TFBConnection::RefuseWhileSetAside(const char* prAcao) const {
    if (!FSetAside || FReadOnlyDepth == 0) return;
    const bool confirma = std::strcmp(prAcao, "Commit") == 0;
    throw EFBError(std::string(prAcao) + " recusado: " + FSetAsideBy +
                   " pôs de lado o trabalho aberto nesta conexão antes dele, e um " + prAcao + " agora só " +
                   (confirma ? "confirmaria" : "desfaria") +
                   " a transação de leitura do guarda, deixando esse trabalho " +
                   (confirma ? "sem gravar. Confirme-o" : "por desfazer. Desfaça-o") +
                   " depois que o guarda terminar.");
}

void TFBConnection::CommitRun(bool Retaining) {
    DatabaseScope scope(FParams.Database);
    try {
        Call([&](CheckStatusWrapper* s) {
            if (Retaining) FTransaction->commitRetaining(s);
            else FTransaction->commit(s);
        });
    } catch (EFBError& e) {
        TellRefusal(e, "", TMomentoErroBanco::Confirmacao);
        // A refused commit (a rule the database checks at commit, a conflict met there) leaves the
        // transaction open with all of its work: it is undone now, so that what the message says
        // was not written is not written by the connection's next commit either. An undoing that
        // fails too (the connection lost) only lets the transaction go.
        AbandonTransaction(FTransaction);
        throw;
    }
    if (!Retaining) FTransaction = nullptr;
}

void TFBConnection::Commit() {
    RefuseWhileSetAside("Commit");
    if (!FTransaction || FHeld) return;
    CommitRun(false);
}

void TFBConnection::CommitRetaining() {
    if (!FTransaction || FHeld) return;
    CommitRun(true);
}

void TFBConnection::Rollback() {
    // In an error handler the refusal would replace the error being handled: nothing is ended
    // (the work set aside is its owner's to end after the scope) and that error goes on.
    if (FSetAside && FReadOnlyDepth > 0 && std::current_exception()) return;
    RefuseWhileSetAside("Rollback");
    if (FHeld) FHeldUndone = true;
    if (!FTransaction) return;
    DatabaseScope scope(FParams.Database);
    try {
        Call([&](CheckStatusWrapper* s) { FTransaction->rollback(s); });
    } catch (EFBError& e) {
        TellRefusal(e, "", TMomentoErroBanco::Instrucao);
        throw;
    }
    FTransaction = nullptr;
}

void TFBConnection::Hold() {
    if (FHeld) return;
    Commit();
    StartTransaction();
    FHeld = true;
    FHeldUndone = false;
}

void TFBConnection::ReleaseCommit() {
    if (!FHeld) return;
    FHeld = false;
    // undone inside, or its transaction gone with the attachment
    if (FHeldUndone || !FTransaction) {
        FHeldUndone = false;
        Rollback();
        ResumeSetAside();
        throw EFBError("A gravação foi desfeita: uma de suas etapas falhou e nada dela foi gravado.");
    }
    try {
        Commit();
    } catch (...) {
        // The commit's error is the one to report (a connection lost while committing may have
        // committed): an undoing that fails too only lets the transaction go.
        try {
            Rollback();
        } catch (...) {
            AbandonTransaction(FTransaction);
        }
        ResumeSetAside();
        throw;
    }
    ResumeSetAside();
}

void TFBConnection::ReleaseRollback() {
    if (!FHeld) return;
    FHeld = false;
    FHeldUndone = false;
    Rollback();
    ResumeSetAside();
}

TFBConnection::Prepared& TFBConnection::Prepare(const std::string& Sql) {
    auto it = FStatements.find(Sql);
    if (it != FStatements.end()) {
        FStatementList.splice(FStatementList.begin(), FStatementList, it->second);
        return *it->second->second;
    }
    EnsureTransaction();
    auto p = std::make_unique<Prepared>();
    p->Stmt.Attach(Call([&](CheckStatusWrapper* s) {
        return FAttachment->prepare(s, FTransaction, 0, Sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    }));
    p->Type = Call([&](CheckStatusWrapper* s) { return p->Stmt->getType(s); });
    p->In = Call([&](CheckStatusWrapper* s) { return p->Stmt->getInputMetadata(s); });
    p->Out = Call([&](CheckStatusWrapper* s) { return p->Stmt->getOutputMetadata(s); });
    p->InCols = Prepared::Layout(p->In, p->InLen);
    p->OutCols = Prepared::Layout(p->Out, p->OutLen);
    unsigned n = unsigned(p->OutCols.size());
    for (unsigned i = 0; i < n; ++i) {
        Status st;
        const char* alias = p->Out->getAlias(&st, i);
        st.Check();
        auto& c = p->OutCols[i];
        int size = (c.Type == SQL_VARYING || c.Type == SQL_TEXT) ? int(c.Length / 4) : 0;
        p->Defs.push_back({alias ? alias : "", c.Field, size, false});
    }
    // A bounded cache: the least recently used statement is freed first, so a connection that
    // runs many ad-hoc texts keeps the ones it uses all the time.
    if (FStatements.size() >= kMaxStatements) {
        FStatements.erase(FStatementList.back().first);
        FStatementList.pop_back();
    }
    FStatementList.emplace_front(Sql, std::move(p));
    FStatements.emplace(Sql, FStatementList.begin());
    return *FStatementList.front().second;
}

namespace {

const char* TypeName(const TFBConnection::Prepared::Col& c) {
    switch (c.Type) {
        case SQL_SHORT: return c.Scale < 0 ? "NUMERIC" : "SMALLINT";
        case SQL_LONG: return c.Scale < 0 ? "NUMERIC" : "INTEGER";
        case SQL_INT64: return c.Scale < 0 ? "NUMERIC" : "BIGINT";
        case SQL_FLOAT: return "FLOAT";
        case SQL_DOUBLE: case SQL_D_FLOAT: return "DOUBLE PRECISION";
        case SQL_TYPE_DATE: return "DATE";
        case SQL_TIMESTAMP: return "TIMESTAMP";
        default: return "";
    }
}

// Dates the engine stores: 01/01/0001 to 31/12/9999, in the runtime's day numbers.
constexpr double kFirstDay = -693593.0, kLastDay = 2958465.0;

// Writes the parameter values into an input message laid out by the statement. A value that
// does not fit its parameter's type is refused: the engine would otherwise keep its low bits
// (70000 in a SMALLINT is 4464) and write or match another value than the one given.
void BindParams(IAttachment* att, ITransaction* tra, const std::vector<TFBConnection::Prepared::Col>& cols,
                std::vector<unsigned char>& buf, const std::vector<Variant>& params,
                const std::vector<std::string>* names) {
    if (params.size() != cols.size())
        throw EDatabaseError("Quantidade de parâmetros (" + std::to_string(params.size()) +
                             ") difere da esperada pela instrução (" + std::to_string(cols.size()) + ").");
    for (size_t i = 0; i < cols.size(); ++i) {
        const auto& c = cols[i];
        const Variant& v = params[i];
        unsigned char* p = buf.data() + c.Offset;
        short* nul = reinterpret_cast<short*>(buf.data() + c.NullOffset);
        if (v.IsNullOrEmpty()) { *nul = -1; continue; }
        *nul = 0;
        auto outOfRange = [&]() {
            std::string where = names && i < names->size() && !(*names)[i].empty()
                                    ? "da coluna " + (*names)[i]
                                    : "do parâmetro " + std::to_string(i + 1);
            return EFBError("Valor " + v.AsString() + " fora do intervalo " + where + " (" + TypeName(c) + ").");
        };
        switch (c.Type) {
            case SQL_VARYING: {
                std::string s = v.AsString();
                if (s.size() > c.Length)
                    throw EFBError("Texto longo demais para o parâmetro " + std::to_string(i + 1) + " (" +
                                   std::to_string(s.size()) + " bytes, máximo " + std::to_string(c.Length) + ").");
                uint16_t len = uint16_t(s.size());
                std::memcpy(p, &len, 2);
                std::memcpy(p + 2, s.data(), s.size());
                break;
            }
            case SQL_TEXT: {
                std::string s = v.AsString();
                if (s.size() > c.Length) throw EFBError("Texto longo demais para o parâmetro " + std::to_string(i + 1) + ".");
                std::memset(p, ' ', c.Length);
                std::memcpy(p, s.data(), s.size());
                break;
            }
            case SQL_SHORT: case SQL_LONG: case SQL_INT64: {
                // The value as an integer of the parameter's scale, in 128 bits so that nothing wraps.
                __int128 raw;
                const bool real = v.VarType() == varDouble || v.VarType() == varSingle;
                if (real && c.Scale == 0) {
                    double d = v.AsDouble();
                    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) throw outOfRange();
                    raw = __int128(std::nearbyint(d));
                } else if (c.Scale < 0 || v.VarType() == varCurrency) {
                    // Reals go through Currency (4 decimals), as the runtime does; beyond its
                    // range they fit no NUMERIC of ours either.
                    if (real && !(std::fabs(v.AsDouble()) < 9.2e14)) throw outOfRange();
                    __int128 cur = v.AsCurrency().Raw();     // 4 decimals
                    int s4 = 4 + c.Scale;                     // decimals to drop (may be negative)
                    raw = s4 >= 0 ? __int128(DivRoundHalfEven(cur, Pow10(s4))) : cur * Pow10(-s4);
                } else {
                    raw = v.AsInt64();
                }
                const __int128 lim = c.Type == SQL_SHORT ? 32767 : c.Type == SQL_LONG ? 2147483647
                                                                                     : __int128(INT64_MAX);
                if (raw > lim || raw < -lim - 1) throw outOfRange();
                if (c.Type == SQL_SHORT) { int16_t x = int16_t(raw); std::memcpy(p, &x, 2); }
                else if (c.Type == SQL_LONG) { int32_t x = int32_t(raw); std::memcpy(p, &x, 4); }
                else { int64_t x = int64_t(raw); std::memcpy(p, &x, 8); }
                break;
            }
            case SQL_FLOAT: {
                double d = v.AsDouble();
                if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) throw outOfRange();
                float x = float(d);
                std::memcpy(p, &x, 4);
                break;
            }
            case SQL_DOUBLE: case SQL_D_FLOAT: {
                double x = v.AsDouble();
                if (!std::isfinite(x)) throw outOfRange();
                std::memcpy(p, &x, 8);
                break;
            }
            case SQL_TYPE_DATE: {
                double day = std::floor(v.AsDateTime().Val);
                if (!(day >= kFirstDay && day <= kLastDay)) throw outOfRange();
                ISC_DATE d = ISC_DATE(day + kDateShift);
                std::memcpy(p, &d, 4);
                break;
            }
            case SQL_TYPE_TIME: {
                double f = v.AsDateTime().Val;
                if (!std::isfinite(f)) throw outOfRange();
                f -= std::floor(f);
                ISC_TIME t = ISC_TIME(std::llround(f * 86400.0 * 10000.0)) % (86400u * 10000u);
                std::memcpy(p, &t, 4);
                break;
            }
            case SQL_TIMESTAMP: {
                double f = v.AsDateTime().Val;
                double day = std::floor(f);
                if (!(day >= kFirstDay && day <= kLastDay)) throw outOfRange();
                int64_t ticks = std::llround((f - day) * 86400.0 * 10000.0);
                if (ticks >= 864000000) { ticks -= 864000000; day += 1; }
                if (day > kLastDay) throw outOfRange();
                ISC_TIMESTAMP ts{ISC_DATE(day + kDateShift), ISC_TIME(ticks)};
                std::memcpy(p, &ts, 8);
                break;
            }
            case SQL_BOOLEAN: { unsigned char b = v.AsBoolean() ? 1 : 0; *p = b; break; }
            case SQL_BLOB: {
                ISC_QUAD id = WriteBlob(att, tra, v.AsString());
                std::memcpy(p, &id, sizeof id);
                break;
            }
            default:
                throw EDatabaseError("Tipo de parâmetro não suportado: " + std::to_string(c.Type));
        }
    }
}

bool ReadTimeText(const char* r, int64_t& out);

// Firebird's own readings of a date text: "m/d/yyyy", "yyyy-m-d" or "d.m.yyyy", optionally
// followed by a time "h:n[:s[.ffff]]". Answers false for anything else (the engine then reads the
// text itself, on the statement as written).
bool ReadDateText(const std::string& t, bool withTime, double& out) {
    int y = 0, m = 0, d = 0;
    char a = 0, b = 0;
    size_t used = 0;
    const char* s = t.c_str();
    int k = 0;
    if (std::sscanf(s, "%4d-%2d-%2d%n", &y, &m, &d, &k) == 3) { a = b = '-'; }
    else if (std::sscanf(s, "%2d/%2d/%4d%n", &m, &d, &y, &k) == 3) { a = b = '/'; }
    else if (std::sscanf(s, "%2d.%2d.%4d%n", &d, &m, &y, &k) == 3) { a = b = '.'; }
    else return false;
    (void)a; (void)b;
    used = size_t(k);
    // Four-digit years only: two-digit years follow a sliding window we do not repeat here.
    size_t ydigits = 0;
    for (size_t i = 0; i < used; ++i) ydigits += std::isdigit((unsigned char)s[i]) ? 1 : 0;
    if (y < 1000 && ydigits < 8) return false;
    TDateTime dt;
    if (!TryEncodeDate(y, m, d, dt)) return false;
    out = dt.Val;
    if (used == t.size()) return true;
    if (!withTime || t[used] != ' ') return false;
    int64_t ticks = 0;
    if (!ReadTimeText(s + used + 1, ticks)) return false;
    out += double(ticks) / 864000000.0;
    return true;
}

// Firebird's reading of a time of day "h:n[:s[.ffff]]", in ten-thousandths of a second since
// midnight. Answers false for anything else ("now", a time out of range).
bool ReadTimeText(const char* r, int64_t& out) {
    int h = 0, n = 0, sec = 0, frac = 0;
    int k2 = 0;
    if (!std::isdigit((unsigned char)*r)) return false;
    if (std::sscanf(r, "%2d:%2d%n", &h, &n, &k2) != 2) return false;
    r += k2;
    if (*r == ':') {
        int k3 = 0;
        if (!std::isdigit((unsigned char)r[1]) || std::sscanf(r + 1, "%2d%n", &sec, &k3) != 1) return false;
        r += 1 + k3;
        if (*r == '.') {
            int k4 = 0;
            if (!std::isdigit((unsigned char)r[1]) || std::sscanf(r + 1, "%4d%n", &frac, &k4) != 1) return false;
            for (int i = k4; i < 4; ++i) frac *= 10;
            r += 1 + k4;
        }
    }
    if (*r || h < 0 || n < 0 || h > 23 || n > 59 || sec > 59) return false;
    out = (h * 3600LL + n * 60LL + sec) * 10000LL + frac;
    return true;
}

// Binds literals lifted out of a statement's text. Only a value that means exactly what the
// literal meant goes in: an integer into an integer, a decimal into a numeric that holds all of
// its digits, a text into a text that holds all of it, a date text into a date, a time text into a
// time; anything else
// answers false and the statement runs as written, where the engine converts as it always does.
bool BindLifted(IAttachment* att, ITransaction* tra, const std::vector<TFBConnection::Prepared::Col>& cols,
                std::vector<unsigned char>& buf, const std::vector<Variant>& params) {
    if (params.size() != cols.size()) return false;
    for (size_t i = 0; i < cols.size(); ++i) {
        const auto& c = cols[i];
        const Variant& v = params[i];
        unsigned char* p = buf.data() + c.Offset;
        *reinterpret_cast<short*>(buf.data() + c.NullOffset) = 0;
        const int vt = v.VarType();
        const bool texto = vt == varString || vt == varUString;
        switch (c.Type) {
            case SQL_VARYING: case SQL_TEXT: {
                if (!texto) return false;
                const std::string& s = v.AsString();
                if (s.size() > c.Length) return false;
                if (c.Type == SQL_VARYING) {
                    uint16_t len = uint16_t(s.size());
                    std::memcpy(p, &len, 2);
                    std::memcpy(p + 2, s.data(), s.size());
                } else {
                    std::memset(p, ' ', c.Length);
                    std::memcpy(p, s.data(), s.size());
                }
                break;
            }
            case SQL_SHORT: case SQL_LONG: case SQL_INT64: {
                __int128 raw;
                if (vt == varInt64 || vt == varInteger || vt == varSmallint || vt == varShortInt) {
                    raw = __int128(v.AsInt64()) * Pow10(-c.Scale);
                } else if (vt == varCurrency) {
                    int64_t cur = v.AsCurrency().Raw();
                    int s4 = 4 + c.Scale;
                    if (s4 >= 0) {
                        if (cur % Pow10(s4) != 0) return false;   // decimals the column would drop
                        raw = cur / Pow10(s4);
                    } else {
                        raw = __int128(cur) * Pow10(-s4);
                    }
                } else {
                    return false;
                }
                const __int128 lim = c.Type == SQL_SHORT ? 32767 : c.Type == SQL_LONG ? 2147483647
                                                                                     : __int128(INT64_MAX);
                if (raw > lim || raw < -lim - 1) return false;
                if (c.Type == SQL_SHORT) { int16_t x = int16_t(raw); std::memcpy(p, &x, 2); }
                else if (c.Type == SQL_LONG) { int32_t x = int32_t(raw); std::memcpy(p, &x, 4); }
                else { int64_t x = int64_t(raw); std::memcpy(p, &x, 8); }
                break;
            }
            case SQL_FLOAT: case SQL_DOUBLE: case SQL_D_FLOAT: {
                if (texto || vt == varBoolean || vt == varDate) return false;
                double d = v.AsDouble();
                if (c.Type == SQL_FLOAT) { float x = float(d); std::memcpy(p, &x, 4); }
                else std::memcpy(p, &d, 8);
                break;
            }
            case SQL_TYPE_DATE: case SQL_TIMESTAMP: {
                double f;
                if (!texto || !ReadDateText(v.AsString(), c.Type == SQL_TIMESTAMP, f)) return false;
                double day = std::floor(f);
                if (c.Type == SQL_TYPE_DATE) {
                    ISC_DATE d = ISC_DATE(day + kDateShift);
                    std::memcpy(p, &d, 4);
                } else {
                    ISC_TIMESTAMP ts{ISC_DATE(day + kDateShift), ISC_TIME(std::llround((f - day) * 864000000.0))};
                    std::memcpy(p, &ts, 8);
                }
                break;
            }
            case SQL_TYPE_TIME: {
                int64_t ticks;
                if (!texto || !ReadTimeText(v.AsString().c_str(), ticks)) return false;
                ISC_TIME t = ISC_TIME(ticks);
                std::memcpy(p, &t, 4);
                break;
            }
            case SQL_BLOB: {
                // A text into a text blob (a procedure's text argument).
                if (!texto || c.SubType != 1) return false;
                ISC_QUAD id = WriteBlob(att, tra, v.AsString());
                std::memcpy(p, &id, sizeof id);
                break;
            }
            default: return false;
        }
    }
    return true;
}

void ReadCell(IAttachment* att, ITransaction* tra, const TFBConnection::Prepared::Col& c,
              unsigned char* buf, TFieldValue& out, TClientDataSet& Into) {
    const short nul = *reinterpret_cast<const short*>(buf + c.NullOffset);
    if (nul) { out.Null = true; return; }
    out.Null = false;
    const unsigned char* p = buf + c.Offset;
    switch (c.Type) {
        case SQL_VARYING: {
            uint16_t len;
            std::memcpy(&len, p, 2);
            out.T = Into.GuardaTexto(reinterpret_cast<const char*>(p + 2), len);
            out.N = len;
            break;
        }
        case SQL_TEXT: {
            size_t len = c.Length;
            while (len > 0 && p[len - 1] == ' ') --len;
            out.T = Into.GuardaTexto(reinterpret_cast<const char*>(p), len);
            out.N = uint32_t(len);
            break;
        }
        case SQL_SHORT: { int16_t x; std::memcpy(&x, p, 2); out.I = c.Scale < 0 ? ScaledToRaw(x, c.Scale) : x; break; }
        case SQL_LONG: { int32_t x; std::memcpy(&x, p, 4); out.I = c.Scale < 0 ? ScaledToRaw(x, c.Scale) : x; break; }
        case SQL_INT64: {
            int64_t x;
            std::memcpy(&x, p, 8);
            if (c.Scale < -4) out.D = double(x) / double(Pow10(-c.Scale));
            else out.I = c.Scale < 0 ? ScaledToRaw(x, c.Scale) : x;
            break;
        }
        case SQL_FLOAT: { float x; std::memcpy(&x, p, 4); out.D = x; break; }
        case SQL_DOUBLE: case SQL_D_FLOAT: { double x; std::memcpy(&x, p, 8); out.D = x; break; }
        case SQL_TYPE_DATE: { ISC_DATE d; std::memcpy(&d, p, 4); out.D = double(int(d) - kDateShift); break; }
        case SQL_TYPE_TIME: { ISC_TIME t; std::memcpy(&t, p, 4); out.D = double(t) / (86400.0 * 10000.0); break; }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, p, 8);
            out.D = double(int(ts.timestamp_date) - kDateShift) + double(ts.timestamp_time) / (86400.0 * 10000.0);
            break;
        }
        case SQL_BOOLEAN: out.I = *p ? 1 : 0; break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, p, sizeof id);
            const std::string t = ReadBlob(att, tra, &id);
            out.T = Into.GuardaTexto(t.data(), t.size());
            out.N = uint32_t(t.size());
            break;
        }
        default: out.Null = true; break;
    }
}

}  // namespace

bool TFBConnection::TransactionControl(const Prepared& p, const std::string& Sql) {
    // The engine would end or replace the connection's transaction behind our back and leave us
    // holding a released handle: the connection does it itself.
    switch (p.Type) {
        case isc_info_sql_stmt_commit: Commit(); return true;
        case isc_info_sql_stmt_rollback: Rollback(); return true;
        case isc_info_sql_stmt_start_trans:
            throw EFBError("Instrução de controle de transação não permitida: " + Sql);
        default: return false;
    }
}

namespace {
std::atomic<uint64_t> gStatementsRun{0};
}  // namespace

uint64_t TFBConnection::StatementsRun() { return gStatementsRun.load(std::memory_order_relaxed); }

TFBConnection::Prepared& TFBConnection::PrepareAndBind(const std::string& Sql, const std::vector<Variant>& Params,
                                                      const std::vector<std::string>* ParamNames,
                                                      std::vector<unsigned char>& In) {
    gStatementsRun.fetch_add(1, std::memory_order_relaxed);
    if (Params.empty() && FLiftLiterals) {
        TSQLParametrizado lifted;
        if (LevantaLiterais(Sql, lifted) && !FNotLiftable.count(lifted.Chave)) {
            Prepared* p = nullptr;
            try {
                p = &Prepare(lifted.Chave);
            } catch (const EFBError&) {
                // The engine cannot type a parameter there: this form always runs as written.
                FNotLiftable.insert(lifted.Chave);
            }
            if (p) {
                EnsureTransaction();
                In.assign(p->InLen, 0);
                if (BindLifted(FAttachment, FTransaction, p->InCols, In, lifted.Valores)) return *p;
            }
        }
    }
    Prepared& p = Prepare(Sql);
    EnsureTransaction();   // a statement prepared before a rollback runs in a new transaction
    In.assign(p.InLen, 0);
    const bool control = p.Type == isc_info_sql_stmt_commit || p.Type == isc_info_sql_stmt_rollback ||
                         p.Type == isc_info_sql_stmt_start_trans;
    if (!control) BindParams(FAttachment, FTransaction, p.InCols, In, Params, ParamNames);
    return p;
}

namespace {

// "COMMIT" or "COMMIT WORK" (any case, any spacing, with or without the closing ";"): the line
// that closes a statement list. The list commits once, after its last statement, so the line is
// recognised and never sent. Run by itself on the connection, it is the connection's commit, and
// its refusal is told as a commit's.
bool IsCommitLine(const std::string& Sql) {
    // Most lines of a script are not commits: their first character says so.
    size_t b = 0;
    while (b < Sql.size() && static_cast<unsigned char>(Sql[b]) <= ' ') ++b;
    if (b < Sql.size() && Sql[b] != 'c' && Sql[b] != 'C') return false;
    std::string u = UpperCase(Trim(Sql));
    while (!u.empty() && (u.back() == ';' || u.back() == ' ' || u.back() == '\t' || u.back() == '\r' || u.back() == '\n'))
        u.pop_back();
    std::vector<std::string> w;
    std::string cur;
    for (char c : u + " ") {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!cur.empty()) w.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (w.empty() || w[0] != "COMMIT") return false;
    size_t i = 1;
    if (i < w.size() && w[i] == "WORK") ++i;
    if (i < w.size() && w[i] == "RETAIN") {
        ++i;
        if (i < w.size() && w[i] == "SNAPSHOT") ++i;
    }
    return i == w.size();
}

}  // namespace

void TFBConnection::Query(const std::string& Sql, const std::vector<Variant>& Params, TClientDataSet& Into) {
    DatabaseScope scope(FParams.Database);
    ConnectFor(Sql);
    try {
        QueryRun(Sql, Params, Into);
    } catch (EFBError& e) {
        if (e.Sql.empty()) e.Sql = Sql;   // the text as written, whichever form ran
        // A commit statement's refusal is the commit's (its transaction undone), told as such.
        TellRefusal(e, Sql, IsCommitLine(Sql) ? TMomentoErroBanco::Confirmacao : TMomentoErroBanco::Instrucao);
        NameReadOnly(e);
        throw;
    }
}

int64_t TFBConnection::Execute(const std::string& Sql, const std::vector<Variant>& Params,
                               const std::vector<std::string>* ParamNames) {
    DatabaseScope scope(FParams.Database);
    ConnectFor(Sql);
    try {
        return ExecuteRun(Sql, Params, ParamNames);
    } catch (EFBError& e) {
        if (e.Sql.empty()) e.Sql = Sql;
        TellRefusal(e, Sql, IsCommitLine(Sql) ? TMomentoErroBanco::Confirmacao : TMomentoErroBanco::Instrucao);
        NameReadOnly(e);
        throw;
    }
}

void TFBConnection::ConnectFor(const std::string& Sql) {
    if (FAttachment) return;
    try {
        Connect();
    } catch (EFBError& e) {
        if (e.Sql.empty()) e.Sql = Sql;
        throw;
    }
}

void TFBConnection::NameReadOnly(EFBError& e) const {
    if (!FTransactionReadOnly || !e.HasCode(isc_read_only_trans)) return;
    e.Message = "A conexão de consulta não grava: a instrução foi recusada, nada dela foi gravado (grave por um "
                "gerenciador de edição, na conexão e na transação dele). Erro do Firebird: " + e.EngineMessage;
}

void TFBConnection::QueryRun(const std::string& Sql, const std::vector<Variant>& Params, TClientDataSet& Into) {
    std::vector<unsigned char> in;
    Prepared& p = PrepareAndBind(Sql, Params, nullptr, in);
    if (TransactionControl(p, Sql)) {
        Into.SetStructure({});
        Into.RowsLoaded();
        return;
    }
    Into.SetStructure(p.Defs);
    std::vector<unsigned char> out(p.OutLen);
    const size_t ncols = p.OutCols.size();
    if (p.Type == isc_info_sql_stmt_select || p.Type == isc_info_sql_stmt_select_for_upd) {
        TResultSetHandle rs(Call([&](CheckStatusWrapper* s) {
            return p.Stmt->openCursor(s, FTransaction, p.In, in.data(), p.Out, 0);
        }));
        // Every fetch's status is checked before its answer is believed: a call the engine could
        // not serve (an attachment shut down under it) may answer a row with the error set.
        Status st;
        while (FetchNextRow(*rs.operator->(), st, out.data())) {
            TFieldValue* r = Into.AddRow();
            for (size_t i = 0; i < ncols; ++i) ReadCell(FAttachment, FTransaction, p.OutCols[i], out.data(), r[i], Into);
        }
        rs.Close();
    } else {
        // Executable procedures and statements with RETURNING give one row.
        Call([&](CheckStatusWrapper* s) { p.Stmt->execute(s, FTransaction, p.In, in.data(), p.Out, out.data()); });
        if (ncols) {
            TFieldValue* r = Into.AddRow();
            for (size_t i = 0; i < ncols; ++i) ReadCell(FAttachment, FTransaction, p.OutCols[i], out.data(), r[i], Into);
        }
    }
    Into.RowsLoaded();
}

int64_t TFBConnection::ExecuteRun(const std::string& Sql, const std::vector<Variant>& Params,
                                  const std::vector<std::string>* ParamNames) {
    std::vector<unsigned char> in;
    Prepared& p = PrepareAndBind(Sql, Params, ParamNames, in);
    if (TransactionControl(p, Sql)) return 0;
    std::vector<unsigned char> out(p.OutLen);
    if (p.Type == isc_info_sql_stmt_select || p.Type == isc_info_sql_stmt_select_for_upd) {
        // A select run for its effect (setting a context variable, say): fetch and count the rows.
        TResultSetHandle rs(Call([&](CheckStatusWrapper* s) {
            return p.Stmt->openCursor(s, FTransaction, p.In, in.data(), p.Out, 0);
        }));
        int64_t n = 0;
        Status st;
        while (FetchNextRow(*rs.operator->(), st, out.data())) ++n;
        rs.Close();
        return n;
    }
    Call([&](CheckStatusWrapper* s) {
        p.Stmt->execute(s, FTransaction, p.In, in.data(), p.OutCols.empty() ? nullptr : p.Out,
                        p.OutCols.empty() ? nullptr : out.data());
    });
    if (p.Type == isc_info_sql_stmt_ddl) {
        // Metadata changed: forget what we read of it.
        FTables.clear();
        return 0;
    }
    Status st;
    ISC_UINT64 n = p.Stmt->getAffectedRecords(&st);
    st.Check();
    return int64_t(n);
}

namespace {

// A statement's text without the ";" that closes it in a list.
std::string WithoutTerminator(const std::string& Sql) {
    std::string s = Trim(Sql);
    while (!s.empty() && s.back() == ';') s = Trim(s.substr(0, s.size() - 1));
    return s;
}

}  // namespace

namespace {
// Prepares and runs one statement as written inside the caller's transaction (a select is opened
// and closed) and answers whether it was DDL. A statement that would end or replace the
// transaction would leave the caller holding a handle the engine has released: it is refused,
// but for a commit when prSkipCommit, which is skipped.
bool RunAsWritten(IAttachment* att, ITransaction* tra, const std::string& sql, bool prSkipCommit) {
    TStatementHandle stmt(Call([&](CheckStatusWrapper* s) { return att->prepare(s, tra, 0, sql.c_str(), 3, 0); }));
    unsigned type = Call([&](CheckStatusWrapper* s) { return stmt->getType(s); });
    if (type == isc_info_sql_stmt_commit && prSkipCommit) return false;
    if (type == isc_info_sql_stmt_commit || type == isc_info_sql_stmt_rollback ||
        type == isc_info_sql_stmt_start_trans)
        throw EFBError("Instrução de controle de transação não permitida em um script: " + sql);
    if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
        TResultSetHandle rs(Call([&](CheckStatusWrapper* s) { return stmt->openCursor(s, tra, nullptr, nullptr, nullptr, 0); }));
        rs.Close();
    } else {
        Call([&](CheckStatusWrapper* s) { stmt->execute(s, tra, nullptr, nullptr, nullptr, nullptr); });
    }
    return type == isc_info_sql_stmt_ddl;
}
}  // namespace

std::string TFBConnection::RunScript(const std::vector<std::string>& Statements, EFBError* Error) {
    DatabaseScope scope(FParams.Database);
    try {
        Connect();
    } catch (const EFBError& e) {
        if (Error) *Error = e;
        return e.Message;
    } catch (const Exception& e) {
        return e.Message;
    }
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_nowait};
    std::string running;       // the statement that runs, "" before the first one and at the commit
    bool committing = false;   // only a failing commit may have written the script
    try {
        // Held, the script is part of the unit: in its transaction, which a failure undoes whole.
        if (FHeld) EnsureTransaction();
        TTransactionHandle own(FHeld ? nullptr : Call([&](CheckStatusWrapper* s) {
            return FAttachment->startTransaction(s, sizeof tpb, tpb);
        }));
        ITransaction* tra = FHeld ? FTransaction : own.Get();
        bool ddl = false;
        // Statements that differ only in their literals (one insert per employee) run through one
        // prepared form for the whole script, as the connection's own statements do.
        std::unordered_map<std::string, std::unique_ptr<Prepared>> levantadas;
        std::unordered_set<std::string> naoLevantaveis;
        std::vector<unsigned char> in;
        TSQLParametrizado lifted;
        for (const std::string& line : Statements) {
            std::string sql = WithoutTerminator(line);
            if (sql.empty() || IsCommitLine(sql)) continue;
            running = sql;
            // A form prepared here is never one the connection could not prepare: it is looked
            // up first, and only a new form is checked against those.
            auto it = levantadas.end();
            if (FLiftLiterals && LevantaLiterais(sql, lifted) &&
                ((it = levantadas.find(lifted.Chave)) != levantadas.end() ||
                 (!FNotLiftable.count(lifted.Chave) && !naoLevantaveis.count(lifted.Chave)))) {
                Prepared* p = nullptr;
                if (it != levantadas.end()) {
                    p = it->second.get();
                } else {
                    auto novo = std::make_unique<Prepared>();
                    try {
                        novo->Stmt.Attach(Call([&](CheckStatusWrapper* s) {
                            return FAttachment->prepare(s, tra, 0, lifted.Chave.c_str(), 3, 0);
                        }));
                        novo->Type = Call([&](CheckStatusWrapper* s) { return novo->Stmt->getType(s); });
                        novo->In = Call([&](CheckStatusWrapper* s) { return novo->Stmt->getInputMetadata(s); });
                        novo->InCols = Prepared::Layout(novo->In, novo->InLen);
                        p = novo.get();
                        levantadas.emplace(lifted.Chave, std::move(novo));
                    } catch (const EFBError&) {
                        // Not prepared here (a parameter the engine cannot type, a table created
                        // earlier in this script): the script runs such texts as written.
                        naoLevantaveis.insert(lifted.Chave);
                    }
                }
                // Only writes without a result take the shared form; anything else runs as written.
                if (p && (p->Type == isc_info_sql_stmt_insert || p->Type == isc_info_sql_stmt_update ||
                          p->Type == isc_info_sql_stmt_delete)) {
                    in.assign(p->InLen, 0);
                    if (BindLifted(FAttachment, tra, p->InCols, in, lifted.Valores)) {
                        Call([&](CheckStatusWrapper* s) { p->Stmt->execute(s, tra, p->In, in.data(), nullptr, nullptr); });
                        continue;
                    }
                }
            }
            // The list is one transaction that this runner ends: a commit in it is skipped.
            if (RunAsWritten(FAttachment, tra, sql, true)) ddl = true;
        }
        running.clear();
        committing = true;
        if (!FHeld) own.Commit();
        if (ddl) FTables.clear();
        return "";
    } catch (EFBError& e) {
        if (e.Sql.empty()) e.Sql = running;
        // A held script's commit is its unit's, later: what fails here never wrote anything.
        TellRefusal(e, running,
                    committing && !FHeld ? TMomentoErroBanco::Confirmacao : TMomentoErroBanco::Instrucao);
        if (Error) *Error = e;
        if (FHeld) {
            try {
                Rollback();
            } catch (...) {
            }
        }
        return e.Message.empty() ? std::string("Erro ao executar o script.") : e.Message;
    } catch (const Exception& e) {
        if (FHeld) {
            try {
                Rollback();
            } catch (...) {
            }
        }
        return e.Message.empty() ? std::string("Erro ao executar o script.") : e.Message;
    }
}

std::vector<std::string> TFBConnection::RunEach(const std::vector<std::string>& Statements) {
    DatabaseScope scope(FParams.Database);
    Connect();
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_nowait};
    if (FHeld) EnsureTransaction();
    TTransactionHandle own(FHeld ? nullptr : Call([&](CheckStatusWrapper* s) {
        return FAttachment->startTransaction(s, sizeof tpb, tpb);
    }));
    ITransaction* tra = FHeld ? FTransaction : own.Get();
    std::vector<std::string> errors(Statements.size());
    bool ddl = false;
    for (size_t i = 0; i < Statements.size(); ++i) {
        std::string sql = WithoutTerminator(Statements[i]);
        if (sql.empty()) continue;
        try {
            // The transaction is this runner's to end: a commit in the list is refused.
            if (RunAsWritten(FAttachment, tra, sql, false)) ddl = true;
        } catch (const EFBError& e) {
            // The engine undid the statement alone; the transaction goes on.
            errors[i] = e.EngineMessage.empty() ? e.Message : e.EngineMessage;
            if (errors[i].empty()) errors[i] = "Erro ao executar a instrução.";
        }
    }
    if (!FHeld) own.Commit();
    if (ddl) FTables.clear();
    return errors;
}

Variant TFBConnection::QueryValue(const std::string& Sql, const std::vector<Variant>& Params) {
    TClientDataSet ds;
    Query(Sql, Params, ds);
    if (ds.IsEmpty() || ds.FieldCount() == 0) return Variant::MakeNull();
    return ds.Fields(0).AsVariant();
}

const TFBTableInfo& TFBConnection::TableInfo(const std::string& Table) {
    std::string name = Upper(Table);
    auto it = FTables.find(name);
    if (it != FTables.end()) return it->second;
    TFBTableInfo info;
    info.Name = name;
    TClientDataSet ds;
    // Stored columns only: a computed column is read like the others but never written.
    Query("select trim(rf.rdb$field_name), f.rdb$field_type, f.rdb$field_sub_type, f.rdb$field_scale, "
          "coalesce(f.rdb$character_length, 0) "
          "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
          "where rf.rdb$relation_name = ? and f.rdb$computed_blr is null order by rf.rdb$field_position",
          {Variant(name)}, ds);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TFBColumnInfo c;
        c.Name = ds.Fields(0).AsString();
        int t = ds.Fields(1).AsInteger(), sub = ds.Fields(2).AsInteger(), scale = ds.Fields(3).AsInteger();
        c.Size = ds.Fields(4).AsInteger();
        // Field types of the system tables (blr codes).
        switch (t) {
            case 7: c.DataType = scale < 0 ? ftCurrency : ftSmallint; break;
            case 8: c.DataType = scale < 0 ? ftCurrency : ftInteger; break;
            case 16: c.DataType = scale < 0 ? (scale >= -4 ? ftCurrency : ftFloat) : ftLargeint; break;
            case 10: case 27: c.DataType = ftFloat; break;
            case 12: c.DataType = ftDate; break;
            case 13: c.DataType = ftTime; break;
            case 35: c.DataType = ftDateTime; break;
            case 261: c.DataType = sub == 1 ? ftMemo : ftBlob; break;
            case 23: c.DataType = ftBoolean; break;
            default: c.DataType = ftString; break;
        }
        info.Columns.push_back(c);
    }
    info.Exists = !info.Columns.empty();
    Query("select trim(s.rdb$field_name) from rdb$relation_constraints rc "
          "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
          "where rc.rdb$relation_name = ? and rc.rdb$constraint_type = 'PRIMARY KEY' "
          "order by s.rdb$field_position",
          {Variant(name)}, ds);
    for (ds.First(); !ds.Eof(); ds.Next()) info.PrimaryKey.push_back(ds.Fields(0).AsString());
    return FTables.emplace(name, std::move(info)).first->second;
}

}  // namespace ondrel
