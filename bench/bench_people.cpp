// The dependents of a payroll month: 10,000 employees with two dependents each (every dependent
// with two rows by competence, one of them later than the month), the calculation's select of the
// dependents in force with the employees' payroll parameters (SelectCalculo_Ind), then the counts
// of every employee (NroDep), against the same rows of the same three statements fetched with the
// client library alone, every column the counts read touched. The two sides run in turn in one
// benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uDependentesColDBMGR.h"

using namespace ondrel;

namespace {

// Drives the seed, the counting loop, the expected row total and the rates, so one change here
// moves them all together.
constexpr int kColaboradores = 10000;
// Written as year and month, May 2024. It falls after the 202301 rows and before the 202406 and
// 202412 ones, so one row per dependent is in force.
constexpr int kRef = 202405;

// Dependent 1's birth date moves one day per employee and wraps after 6000: employee 6001 gets
// 2005-01-02. Dependent 2 has no entry date, and its 202301 row has the health plan flag on for
// even employees only, so the counts differ from one employee to the next.
const std::string& BancoDependentes() {
    const std::string n = std::to_string(kColaboradores);
    return ondrel::bench::BancoBench(
        "dependentes",
        {{"execute block as declare i integer = 1; begin while (i <= " + n +
          ") do begin "
          "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (1, :i, 202301, 1); "
          "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, :i, 202301, 2); "
          "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDDATAENTREDPN, BDREFIRDPN) "
          "values (1, :i, 1, '2015-01-10', 0); "
          "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDREFIRDPN) values (1, :i, 2, 0); "
          "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
          "BDDATANASCDPN, BDINVALIDODPN, BDCONVMEDDPN, BDSALFAMDPN, BDDEPIRDPN) values (1, :i, 1, 202301, 0, "
          "'Filho ' || :i, dateadd(mod(:i, 6000) day to date '2005-01-01'), 'FALSE', 'TRUE', 'TRUE', 'TRUE'); "
          "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
          "BDDATANASCDPN, BDINVALIDODPN, BDCONVMEDDPN, BDSALFAMDPN, BDDEPIRDPN) values (1, :i, 1, 202406, 0, "
          "'Filho ' || :i, dateadd(mod(:i, 6000) day to date '2005-01-01'), 'FALSE', 'TRUE', 'TRUE', 'TRUE'); "
          "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
          "BDDATANASCDPN, BDINVALIDODPN, BDCONVMEDDPN, BDSALFAMDPN, BDDEPIRDPN) values (1, :i, 2, 202301, 1, "
          "'Cônjuge ' || :i, date '1980-05-01', 'FALSE', iif(mod(:i, 2) = 0, 'TRUE', 'FALSE'), 'FALSE', 'TRUE'); "
          "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
          "BDDATANASCDPN, BDINVALIDODPN, BDCONVMEDDPN, BDSALFAMDPN, BDDEPIRDPN) values (1, :i, 2, 202412, 1, "
          "'Cônjuge ' || :i, date '1980-05-01', 'FALSE', 'TRUE', 'FALSE', 'TRUE'); "
          "i = i + 1; end end"}});
}

// The same condition goes to the manager's select and to the three raw texts, which keeps both
// sides on the same rows.
const std::string kEmpresa = "BDCODEMP = 1";

// Both sides in turn, five times each.
void BM_Dependentes(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoDependentes();
    // Created once and kept for all rounds, so creating the manager is not part of the lambda that
    // is measured.
    std::unique_ptr<TDependentesColMGR> m(TDependentesColMGR::CreateMgrFirst0(nullptr, false));
    auto nosso = [&](bench::TCronometro&) {
        // Repeated in each round and ahead of the counts, so a round covers the load as well as
        // the 10,000 calls to NroDep.
        m->SelectCalculo_Ind(kEmpresa, "", kRef);
        int64_t soma = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            // Left unset because NroDep takes them by reference; the sum below relies on the call
            // filling in all three.
            uint8_t ir, sf, saude;
            TOrigemDependente origem;
            m->NroDep(kRef, 1, c, ir, sf, saude, origem, 0);
            // Packs the three counts into one number: 2, 1 and 2 give 20102. The total is 64 bits
            // wide and has ample room for all the employees.
            soma += ir * 10000 + sf * 100 + saude;
        }
        benchmark::DoNotOptimize(soma);
        // Two dependents with one row in force each give 20,000 rows; if the later rows came
        // through as well there would be 40,000.
        if (m->RecordCount() != 2 * kColaboradores) state.SkipWithError("wrong row count");
    };

    // The same three statements fetched with the client library alone.
    bench::TConexaoBruta bruta(db);
    // This wrapper turns a Firebird error into an exception, which is why none of the calls below
    // tests a status.
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    // The texts come from the manager's own builders, so a change to its SQL reaches this side
    // too. The dependents must stay first, because only the rows of statement 0 are counted.
    const std::string textos[3] = {
        TDependentesColMGR::GetSQLCalculo_Ind(kEmpresa, "", kRef),
        TDependentesColMGR::GetSQLParametrosEmVigor("KRHF_EMP_TCOL_CALC", kEmpresa, "", kRef),
        TDependentesColMGR::GetSQLParametrosEmVigor("KRHF_EMP_TCOLCON_CALC", kEmpresa, "", kRef)};
    // The columns the counts read.
    const std::vector<std::string> lidas = {"BDCODEMP", "BDCODCOL", "BDPARENESCODPN", "BDDATAENTREDPN",
                                            "BDDATANASCDPN", "BDDATABAUXADPN", "BDINVALIDODPN", "BDREFIRDPN",
                                            "BDSALFAMDPN", "BDDEPIRDPN", "BDCONVMEDDPN", "BDNRODEPSALFAMCOL",
                                            "BDNRODEPIRCOL"};
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        int64_t soma = 0, linhas = 0;
        for (int q = 0; q < 3; ++q) {
            // Length 0 means the text ends at its null character, and 3 is the SQL dialect. The
            // prefetch flag brings the column metadata along with the prepare.
            IStatement* stmt = att->prepare(&st, tra, 0, textos[q].c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            IMessageMetadata* meta = stmt->getOutputMetadata(&st);
            // One buffer of a whole row's size, overwritten by each fetch.
            std::vector<unsigned char> buf(meta->getMessageLength(&st));
            struct Coluna {
                unsigned Off, NullOff, Tipo, Tam;
            };
            std::vector<Coluna> cols;
            // Columns are matched by alias once per statement, so the fetch loop works from
            // offsets alone. A name that this statement lacks simply matches nothing. The low bit
            // of the type only marks a nullable column and is cleared so that the comparison with
            // SQL_VARYING works.
            for (unsigned i = 0; i < meta->getCount(&st); ++i)
                for (const auto& n : lidas)
                    if (n == meta->getAlias(&st, i))
                        cols.push_back({meta->getOffset(&st, i), meta->getNullOffset(&st, i),
                                        meta->getType(&st, i) & ~1u, meta->getLength(&st, i)});
            // Passing the same metadata makes the rows arrive in the layout the offsets were taken
            // from.
            IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
            while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
                for (const auto& c : cols) {
                    // A nonzero indicator means null, and the column's bytes are then not read.
                    if (*reinterpret_cast<short*>(&buf[c.NullOff])) continue;
                    // A varchar is stored as a two-byte length with the text right after it, hence
                    // Off + 2.
                    if (c.Tipo == SQL_VARYING) {
                        uint16_t len;
                        std::memcpy(&len, &buf[c.Off], 2);
                        soma += int64_t(std::string(reinterpret_cast<char*>(&buf[c.Off + 2]), len).size());
                    } else {
                        // Everything else is read as four bytes, which suits integers and dates; a
                        // column of another width added to the list needs its own branch.
                        int32_t v;
                        std::memcpy(&v, &buf[c.Off], 4);
                        soma += v;
                    }
                }
                if (q == 0) ++linhas;
            }
            // A successful close or free also releases its interface, as does the commit below;
            // only the metadata needs an explicit release.
            rs->close(&st);
            meta->release();
            stmt->free(&st);
        }
        tra->commit(&st);
        benchmark::DoNotOptimize(soma);
        if (linhas != 2 * kColaboradores) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    // Intercala has to run first, since the rate divides by its nosso_ms counter: 10,000 employees
    // in 500 ms would be 20,000 per second.
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
// One iteration is enough because Intercala repeats the rounds itself.
BENCHMARK(BM_Dependentes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
