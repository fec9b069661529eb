// Reading 100,000 rows through TDAOFactory (every field of every row) against a raw fetch of
// the same rows with the Firebird client library, in the same run.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"

using namespace ondrel;

namespace {

constexpr int kRows = 100000;
const char* kSelect = "select BDCODIGO, BDNOME, BDVALOR, BDDATA, BDQTD, BDATIVO from TBENCH_DAO";

std::string& BenchDb() {
    static std::string path;
    if (!path.empty()) return path;
    path = (std::filesystem::temp_directory_path() / ("ondrel-bench-dao-" + std::to_string(::getpid()) + ".fdb")).string();
    std::filesystem::remove(path);
    CreateDatabaseFromSchema(path, DefaultSchemaDir(), false);
    OpenHostDatabase(path);
    std::string err = TDAOFactory::Executa_Script(std::vector<std::string>{
        "create table TBENCH_DAO (BDCODIGO integer not null primary key, BDNOME varchar(60), "
        "BDVALOR DM_MONEY, BDDATA date, BDQTD double precision, BDATIVO DM_BOOL)"});
    if (!err.empty()) throw Exception(err);
    err = TDAOFactory::Executa_Script(std::vector<std::string>{
        "execute block as declare i integer = 0; begin while (i < " + std::to_string(kRows) +
        ") do begin insert into TBENCH_DAO values (:i, 'Colaborador número ' || :i, :i * 1.2345, "
        "dateadd(mod(:i, 3650) day to date '2015-01-01'), :i / 7.0, iif(mod(:i, 2) = 0, 'TRUE', 'FALSE')); "
        "i = i + 1; end end"});
    if (!err.empty()) throw Exception(err);
    return path;
}

void BM_DAO_ReadAllFields(benchmark::State& state) {
    BenchDb();
    for (auto _ : state) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(kSelect);
        int64_t sum = 0;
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
        if (q->RecordCount() != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DAO_ReadAllFields)->Unit(benchmark::kMillisecond);

// The same rows fetched with the client library alone, every field touched.
void BM_DAO_RawFetchBaseline(benchmark::State& state) {
    using namespace Firebird;
    std::string db = BenchDb();
    IMaster* master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IProvider* prov = master->getDispatcher();
    IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    IAttachment* att = prov->attachDatabase(&st, db.c_str(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    for (auto _ : state) {
        ITransaction* tra = att->startTransaction(&st, 0, nullptr);
        IStatement* stmt = att->prepare(&st, tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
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
            int32_t cod; std::memcpy(&cod, &buf[off[0]], 4); sum += cod;
            uint16_t len; std::memcpy(&len, &buf[off[1]], 2); sum += std::string((char*)&buf[off[1] + 2], len).size();
            int64_t val; std::memcpy(&val, &buf[off[2]], 8); sum += val;
            int32_t d; std::memcpy(&d, &buf[off[3]], 4); sum += d;
            double q; std::memcpy(&q, &buf[off[4]], 8); sum += int64_t(q);
            std::memcpy(&len, &buf[off[5]], 2); sum += std::string((char*)&buf[off[5] + 2], len).size();
            ++rows;
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        benchmark::DoNotOptimize(sum);
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    att->detach(&st);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DAO_RawFetchBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
