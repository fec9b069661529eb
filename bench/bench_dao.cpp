// The data layer against the Firebird client library alone, each pair run alternately in one
// benchmark (ours, then the raw side, several times; medians, ranges and their ratio reported):
//   ReadAllFields: 100,000 rows, every field read, against a raw fetch;
//   ReadByKeyInText: 10,000 single-row reads, the key written into the SQL text (as the managers
//     build them) against one prepared, parameterised statement;
//   AppendPostCommit: N new rows posted and committed against a prepared UPDATE OR INSERT;
//   EditPostCommit: N rows edited and committed against a prepared update.
// The database is made under the temporary folder and removed when the program ends.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"

using namespace ondrel;

namespace {

// The table holds keys 0 to kRows - 1. The full reads check their row count against it, Chave
// wraps its keys with it, and the larger edit run of 100,000 rows needs at least as many rows
// here, or part of its updates would find no row.
constexpr int kRows = 100000;
// The raw readers take these columns by position and width (integer, varchar, 8-byte scaled value,
// date, double, varchar), so a change of order or type here has to be repeated in their offsets
// and copies; our side asks for them by name.
const char* kSelect = "select BDCODIGO, BDNOME, BDVALOR, BDDATA, BDQTD, BDATIVO from TBENCH_DAO";

// Two tables of the same shape: TBENCH_DAO is filled with kRows rows and read or edited,
// TBENCH_INS starts empty for the append runs. Row values follow from the key: row 7 gets value
// 8.6415, date 2015-01-08, quantity 1.0 and 'FALSE'.
const std::string& BenchDb() {
    const std::string cols = "(BDCODIGO integer not null primary key, BDNOME varchar(60), "
                             "BDVALOR DM_MONEY, BDDATA date, BDQTD double precision, BDATIVO DM_BOOL)";
    return ondrel::bench::BancoBench(
        "dao", {{"create table TBENCH_DAO " + cols, "create table TBENCH_INS " + cols},
                {"execute block as declare i integer = 0; begin while (i < " + std::to_string(kRows) +
                 ") do begin insert into TBENCH_DAO values (:i, 'Colaborador número ' || :i, :i * 1.2345, "
                 "dateadd(mod(:i, 3650) day to date '2015-01-01'), :i / 7.0, iif(mod(:i, 2) = 0, 'TRUE', 'FALSE')); "
                 "i = i + 1; end end"}});
}

// Every field of the current row, as a caller reads them.
template <class Q>
int64_t TocaCampos(Q& q) {
    // The fields are looked up by name for each row, so the lookup is part of what the key reads
    // measure; LeTodosOsCampos looks its fields up once and keeps the references.
    int64_t sum = q.FN("BDCODIGO").AsInteger();
    sum += int64_t(q.FN("BDNOME").AsString().size());
    sum += q.FN("BDVALOR").AsCurrency().Raw();
    sum += int64_t(q.FN("BDDATA").AsDateTime().Val);
    sum += int64_t(q.FN("BDQTD").AsFloat());
    sum += int64_t(q.FN("BDATIVO").AsString().size());
    return sum;
}

// Our side: the rows read into a manager's dataset, every field of every row read through it.
void LeTodosOsCampos() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(kSelect);
    int64_t sum = 0;
    // The references are taken before the loop and read after each Next(), so they must go on
    // showing the current row as the dataset moves.
    TField& cod = q->FN("BDCODIGO");
    TField& nome = q->FN("BDNOME");
    TField& valor = q->FN("BDVALOR");
    TField& data = q->FN("BDDATA");
    TField& qtd = q->FN("BDQTD");
    TField& ativo = q->FN("BDATIVO");
    for (q->First(); !q->Eof(); q->Next()) {
        sum += cod.AsInteger();
        sum += int64_t(nome.AsString().size());
        sum += valor.AsCurrency().Raw();
        sum += int64_t(data.AsDateTime().Val);
        sum += int64_t(qtd.AsFloat());
        sum += ativo.AsString().size();
    }
    benchmark::DoNotOptimize(sum);
    if (q->RecordCount() != kRows) throw Exception("wrong row count");
}

// The baseline: the same rows fetched with the client library alone, every field touched.
void BuscaBrutaTodosOsCampos(bench::TConexaoBruta& raw) {
    using namespace Firebird;
    auto& st = raw.St;
    ITransaction* tra = raw.Inicia();
    // Length 0 tells the client that the text ends at its null character, and 3 is the SQL
    // dialect. Prefetching the metadata brings the column descriptions with the prepare, so asking
    // for them next needs no extra trip to the server.
    IStatement* stmt = raw.Att->prepare(&st, tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    std::vector<unsigned char> buf(meta->getMessageLength(&st));
    unsigned off[6], noff[6];
    for (unsigned i = 0; i < 6; ++i) {
        off[i] = meta->getOffset(&st, i);
        noff[i] = meta->getNullOffset(&st, i);
    }
    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
    int64_t sum = 0, rows = 0;
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
        for (unsigned i = 0; i < 6; ++i)
            if (*reinterpret_cast<short*>(&buf[noff[i]])) continue;
        // The values are copied out with memcpy because the buffer is plain bytes. A varchar is a
        // 2-byte length followed by its text, and a std::string is built from it so that this side
        // pays for a string as well.
        int32_t cod; std::memcpy(&cod, &buf[off[0]], 4); sum += cod;
        uint16_t len; std::memcpy(&len, &buf[off[1]], 2); sum += std::string((char*)&buf[off[1] + 2], len).size();
        int64_t val; std::memcpy(&val, &buf[off[2]], 8); sum += val;
        int32_t d; std::memcpy(&d, &buf[off[3]], 4); sum += d;
        double q; std::memcpy(&q, &buf[off[4]], 8); sum += int64_t(q);
        std::memcpy(&len, &buf[off[5]], 2); sum += std::string((char*)&buf[off[5] + 2], len).size();
        ++rows;
    }
    // The cursor is closed before its statement is freed and the transaction ends. On success
    // close, free and commit also release their interfaces, so none of these pointers can be used
    // afterwards; the metadata needs its own release.
    rs->close(&st);
    meta->release();
    stmt->free(&st);
    tra->commit(&st);
    benchmark::DoNotOptimize(sum);
    if (rows != kRows) throw Exception("wrong row count");
}

// 100,000 rows with every field: ours against the raw fetch, alternately.
void BM_DAO_ReadAllFields(benchmark::State& state) {
    BenchDb();
    bench::TConexaoBruta raw(BenchDb());
    LeTodosOsCampos();   // untimed: the engine's cache and the prepared statement warm
    BuscaBrutaTodosOsCampos(raw);
    bench::Intercala(
        state, [](bench::TCronometro&) { LeTodosOsCampos(); },
        [&](bench::TCronometro&) { BuscaBrutaTodosOsCampos(raw); }, 7);
    state.SetItemsProcessed(int64_t(kRows));
}
BENCHMARK(BM_DAO_ReadAllFields)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kLeituras = 10000;

// Spreads the reads over the table instead of walking it in order: i = 1 gives 7919, i = 13 gives
// 102947 mod 100000 = 2947. 7919 shares no factor with 100,000, so the first kRows values of i
// give different keys, and each of them exists. The product is taken in 64 bits, which matters
// from i = 271,182 on.
int Chave(int i) { return int((int64_t(i) * 7919) % kRows); }

void LeituraPorChaveNoTexto(TSQLMGR& q) {
    int64_t sum = 0;
    for (int i = 0; i < kLeituras; ++i) {
        // The text is new for each key, and nothing is bound as a parameter. TocaCampos reads
        // straight after the text is set, without a call to First().
        q.CommandText(std::string(kSelect) + " where BDCODIGO = " + IntToStr(Chave(i)));
        sum += TocaCampos(q);
    }
    benchmark::DoNotOptimize(sum);
}

// The baseline: one prepared, parameterised statement.
struct TLeituraBruta {
    // The connection is borrowed and must outlive this object, since the destructor still uses its
    // status; the benchmark declares it first, so it is destroyed last. The other pointers are
    // released by the destructor, so the object must not be copied.
    bench::TConexaoBruta& Raw;
    Firebird::ITransaction* Tra;
    Firebird::IStatement* Stmt;
    Firebird::IMessageMetadata *In, *Out;
    std::vector<unsigned char> Ib, Ob;
    unsigned Ioff, Inul, Off[6];

    explicit TLeituraBruta(bench::TConexaoBruta& r) : Raw(r) {
        using namespace Firebird;
        auto& st = Raw.St;
        // One transaction and one prepared statement serve all turns. Both are made here, outside
        // the timed lambda, so Le() pays only for executing and fetching.
        Tra = Raw.Inicia();
        std::string sql = std::string(kSelect) + " where BDCODIGO = ?";
        Stmt = Raw.Att->prepare(&st, Tra, 0, sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        In = Stmt->getInputMetadata(&st);
        Out = Stmt->getOutputMetadata(&st);
        Ib.resize(In->getMessageLength(&st));
        Ob.resize(Out->getMessageLength(&st));
        Ioff = In->getOffset(&st, 0);
        Inul = In->getNullOffset(&st, 0);
        for (unsigned i = 0; i < 6; ++i) Off[i] = Out->getOffset(&st, i);
    }
    ~TLeituraBruta() {
        In->release();
        Out->release();
        Stmt->free(&Raw.St);
        Tra->commit(&Raw.St);
    }
    void Le() {
        using namespace Firebird;
        auto& st = Raw.St;
        int64_t sum = 0;
        for (int i = 0; i < kLeituras; ++i) {
            int32_t k = Chave(i);
            std::memcpy(&Ib[Ioff], &k, 4);
            *reinterpret_cast<short*>(&Ib[Inul]) = 0;
            IResultSet* rs = Stmt->openCursor(&st, Tra, In, Ib.data(), Out, 0);
            // The condition is on the primary key, so this loop runs once: the first fetch brings
            // the row, the second reports the end.
            while (rs->fetchNext(&st, Ob.data()) == IStatus::RESULT_OK) {
                int32_t cod; std::memcpy(&cod, &Ob[Off[0]], 4); sum += cod;
                uint16_t len; std::memcpy(&len, &Ob[Off[1]], 2); sum += std::string((char*)&Ob[Off[1] + 2], len).size();
                int64_t val; std::memcpy(&val, &Ob[Off[2]], 8); sum += val;
                int32_t d; std::memcpy(&d, &Ob[Off[3]], 4); sum += d;
                double q; std::memcpy(&q, &Ob[Off[4]], 8); sum += int64_t(q);
                std::memcpy(&len, &Ob[Off[5]], 2); sum += std::string((char*)&Ob[Off[5] + 2], len).size();
            }
            // A statement can have one open cursor at a time, so this one must be closed before
            // the next key is opened.
            rs->close(&st);
        }
        benchmark::DoNotOptimize(sum);
    }
};

// 10,000 single-row reads: the key written into the text against a prepared statement.
void BM_DAO_ReadByKeyInText(benchmark::State& state) {
    BenchDb();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    bench::TConexaoBruta raw(BenchDb());
    TLeituraBruta bruta(raw);
    bench::Intercala(
        state, [&](bench::TCronometro&) { LeituraPorChaveNoTexto(*q); }, [&](bench::TCronometro&) { bruta.Le(); });
    state.SetItemsProcessed(kLeituras);
}
BENCHMARK(BM_DAO_ReadByKeyInText)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void LimpaInseridos() {
    // Executa_Script answers the error as text, empty when the script went through. A failed
    // delete must stop the run: rows left from an earlier turn would make the appends collide on
    // the primary key and turn the raw inserts into updates.
    std::string err = TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TBENCH_INS"});
    if (!err.empty()) throw Exception(err);
}

void InsereNosso(int n) {
    std::unique_ptr<TDAOFactory> t(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbBenchIns", "TBENCH_INS", dtFireBird, tpTable));
    t->CheckAbreDataSetInicial();
    TDateTime dia = EncodeDate(2024, 1, 1);
    for (int i = 0; i < n; ++i) {
        t->Append();
        t->FN("BDCODIGO").SetAsInteger(i);
        t->FN("BDNOME").SetAsString("Colaborador novo");
        // The raw value has four decimals, so i * 12345 stands for i * 1.2345; i = 2 stores
        // 2.4690. InsereBruto sends the same scaled integer.
        t->FN("BDVALOR").SetAsCurrency(Currency::FromRaw(int64_t(i) * 12345));
        t->FN("BDDATA").SetAsDateTime(dia);
        t->FN("BDQTD").SetAsFloat(i / 7.0);
        t->FN("BDATIVO").SetAsString("TRUE");
        t->Post();
    }
    t->Commit();
}

void InsereBruto(bench::TConexaoBruta& raw, int n) {
    using namespace Firebird;
    auto& st = raw.St;
    const char* sql = "UPDATE OR INSERT INTO TBENCH_INS (BDCODIGO, BDNOME, BDVALOR, BDDATA, BDQTD, BDATIVO) "
                      "VALUES (?, ?, ?, ?, ?, ?) MATCHING (BDCODIGO)";
    ITransaction* tra = raw.Inicia();
    IStatement* stmt = raw.Att->prepare(&st, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* in = stmt->getInputMetadata(&st);
    std::vector<unsigned char> b(in->getMessageLength(&st));
    unsigned off[6], nul[6];
    for (unsigned i = 0; i < 6; ++i) {
        off[i] = in->getOffset(&st, i);
        nul[i] = in->getNullOffset(&st, i);
    }
    const char* nome = "Colaborador novo";
    for (int i = 0; i < n; ++i) {
        for (unsigned c = 0; c < 6; ++c) *reinterpret_cast<short*>(&b[nul[c]]) = 0;
        int32_t cod = i; std::memcpy(&b[off[0]], &cod, 4);
        uint16_t len = uint16_t(std::strlen(nome)); std::memcpy(&b[off[1]], &len, 2); std::memcpy(&b[off[1] + 2], nome, len);
        int64_t val = int64_t(i) * 12345; std::memcpy(&b[off[2]], &val, 8);
        // Firebird counts dates in days from 17 November 1858, so 60310 is 1 January 2024, the day
        // InsereNosso writes.
        int32_t d = 60310; std::memcpy(&b[off[3]], &d, 4);
        double q = i / 7.0; std::memcpy(&b[off[4]], &q, 8);
        len = 4; std::memcpy(&b[off[5]], &len, 2); std::memcpy(&b[off[5] + 2], "TRUE", 4);
        stmt->execute(&st, tra, in, b.data(), nullptr, nullptr);
    }
    in->release();
    stmt->free(&st);
    tra->commit(&st);
}

// N new rows posted and committed against a prepared UPDATE OR INSERT; the table emptied
// (untimed) before each side.
void BM_DAO_AppendPostCommit(benchmark::State& state) {
    BenchDb();
    bench::TConexaoBruta raw(BenchDb());
    const int n = int(state.range(0));
    bench::Intercala(
        state,
        [&](bench::TCronometro& c) {
            LimpaInseridos();
            // The clock starts again after the delete, so emptying the table is left out of the
            // time of either side.
            c.Inicia();
            InsereNosso(n);
        },
        [&](bench::TCronometro& c) {
            LimpaInseridos();
            c.Inicia();
            InsereBruto(raw, n);
        });
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_DAO_AppendPostCommit)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void AtualizaBruto(bench::TConexaoBruta& raw, int n) {
    using namespace Firebird;
    auto& st = raw.St;
    ITransaction* tra = raw.Inicia();
    // Adds to the stored value in the server without fetching the row first, while our side walks
    // the rows, changes each one and posts it.
    IStatement* stmt = raw.Att->prepare(&st, tra, 0, "update TBENCH_DAO set BDVALOR = BDVALOR + ? where BDCODIGO = ?",
                                        3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* in = stmt->getInputMetadata(&st);
    std::vector<unsigned char> b(in->getMessageLength(&st));
    unsigned off0 = in->getOffset(&st, 0), off1 = in->getOffset(&st, 1);
    *reinterpret_cast<short*>(&b[in->getNullOffset(&st, 0)]) = 0;
    *reinterpret_cast<short*>(&b[in->getNullOffset(&st, 1)]) = 0;
    for (int i = 0; i < n; ++i) {
        // 10000 is 1.0000 with four decimals, the same amount as Currency(1) on our side.
        int64_t um = 10000; std::memcpy(&b[off0], &um, 8);
        int32_t cod = i; std::memcpy(&b[off1], &cod, 4);
        stmt->execute(&st, tra, in, b.data(), nullptr, nullptr);
    }
    in->release();
    stmt->free(&st);
    tra->commit(&st);
}

// N rows read (untimed), edited and committed against a prepared update.
void BM_DAO_EditPostCommit(benchmark::State& state) {
    BenchDb();
    bench::TConexaoBruta raw(BenchDb());
    const int n = int(state.range(0));
    std::unique_ptr<TDAOFactory> t(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbBenchDao", "TBENCH_DAO", dtFireBird, tpTable));
    bench::Intercala(
        state,
        [&](bench::TCronometro& c) {
            // The keys start at 0, so the condition selects n rows, the same ones AtualizaBruto
            // updates.
            t->CommandText(std::string(kSelect) + " where BDCODIGO < " + IntToStr(n) + " order by BDCODIGO");
            c.Inicia();
            for (t->First(); !t->Eof(); t->Next()) {
                t->Edit();
                // Both sides add 1 to the same rows, so the stored values climb by 2 with each
                // pair of turns. The read benchmarks check row counts or nothing, never sums, so
                // they don't depend on running before this one.
                t->FN("BDVALOR").SetAsCurrency(t->FN("BDVALOR").AsCurrency() + Currency(1));
                t->Post();
            }
            t->Commit();
        },
        [&](bench::TCronometro&) { AtualizaBruto(raw, n); });
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_DAO_EditPostCommit)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
