// The registration data of the configurable report for a company of 5,000 employees, each with a
// registration row, a salary, documents and two allocation entries of the month (one from before
// it, one starting on one of days 2 to 30), grouped by cost centre: SelectDadosCadastrais and a
// walk over every row reading the shares, against the same text's rows fetched with the client
// library alone, the same columns touched. The two sides run in turn in one benchmark (median and
// range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 5000;
constexpr int kRef = 202406;

const std::string& BancoConsultas() {
    const std::string n = std::to_string(kColaboradores);
    return ondrel::bench::BancoBench(
        "consultas",
        {{"insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 10, 'Oficina', 0)",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 20, 'Obra', 1)",
          "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (1, 20, 'Tomador')",
          "execute block as declare i integer = 1; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
              "(1, :i, 0, lpad(:i, 11, '0'), date '2020-01-10'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :i, 202001, "
              "'Colaborador ' || :i); "
              "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, :i, 202001); "
              "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL) values (1, :i, 202001, "
              "lpad(:i, 11, '1')); "
              "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) "
              "values (1, :i, date '2020-01-10', date '2020-01-10', 2000 + :i); "
              "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCENTRO, BDCODTPCC) values "
              "(1, :i, 202001, 1, 10); "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) "
              "values (1, :i, 1, 1, 10, date '2024-01-01'); "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) "
              "values (1, :i, 2, 1, 20, dateadd(mod(:i, 29) + 1 day to date '2024-06-01')); "
              "i = i + 1; end end"}});
}

// Both sides in turn, five times each: the manager made and the text captured once, outside the
// timing; each side fetches the 10,000 rows and reads the same three columns of every one.
void BM_Consultas_DadosCadastrais(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoConsultas();
    std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    m->SelectDadosCadastrais("1", kRef, ttaCentroCusto, "");
    const std::string texto = m->GetCommandText();
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    auto nosso = [&](bench::TCronometro&) {
        m->SelectDadosCadastrais("1", kRef, ttaCentroCusto, "");
        double soma = 0;
        for (m->First(); !m->Eof(); m->Next())
            soma += m->FieldByName("PERCENT").AsFloat() + m->FieldByName("BDCODTPCC").AsInteger() +
                    double(m->FieldByName("BDNOMCOL").AsString().size());
        benchmark::DoNotOptimize(soma);
        if (m->RecordCount() != 2 * kColaboradores) state.SkipWithError("wrong row count");
    };
    // The same text fetched with the client library alone.
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        IStatement* stmt = att->prepare(&st, tra, 0, texto.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        unsigned oPerc = 0, oTpcc = 0, oNome = 0, nPerc = 0, nTpcc = 0, nNome = 0;
        for (unsigned i = 0; i < meta->getCount(&st); ++i) {
            const std::string a = meta->getAlias(&st, i);
            if (a == "PERCENT") oPerc = meta->getOffset(&st, i), nPerc = meta->getNullOffset(&st, i);
            if (a == "BDCODTPCC") oTpcc = meta->getOffset(&st, i), nTpcc = meta->getNullOffset(&st, i);
            if (a == "BDNOMCOL") oNome = meta->getOffset(&st, i), nNome = meta->getNullOffset(&st, i);
        }
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        double soma = 0;
        int64_t linhas = 0;
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            // PERCENT is NUMERIC(7,4): an integer scaled by 10^4.
            if (!*reinterpret_cast<short*>(&buf[nPerc])) {
                int32_t v;
                std::memcpy(&v, &buf[oPerc], 4);
                soma += v / 10000.0;
            }
            if (!*reinterpret_cast<short*>(&buf[nTpcc])) {
                int32_t v;
                std::memcpy(&v, &buf[oTpcc], 4);
                soma += v;
            }
            if (!*reinterpret_cast<short*>(&buf[nNome])) {
                uint16_t len;
                std::memcpy(&len, &buf[oNome], 2);
                soma += double(std::string(reinterpret_cast<char*>(&buf[oNome + 2]), len).size());
            }
            ++linhas;
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        benchmark::DoNotOptimize(soma);
        if (linhas != 2 * kColaboradores) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Consultas_DadosCadastrais)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
