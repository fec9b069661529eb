// A payroll month's union values of 2,000 employees spread over 20 unions, against the same rows
// fetched with the client library alone into plain maps, in the same run. Each union has its
// settings, 50 floor wages (one plan, 50 functions), holidays and notice rules. The Ondrel side
// loads each union once into a union manager (its calculation select: settings, floor wages,
// holidays, notice rules) as the calculation context's cache does, and asks every employee's
// floor wage and one-third percentage of it; the baseline runs the same four statements per union
// and looks the values up in maps. The two sides run in turn in one benchmark (median and range
// of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "unions_benefits/uPisoSindDBMGR.h"
#include "unions_benefits/uSindTrabDBMGR.h"

using namespace ondrel;

namespace {

// Adds up floor wage and percentage for the same numbered employees in two ways. BancoSindicatos
// fills the database first, and Sindicato and Funcao derive union and function from the employee
// number, so both sides ask the same questions. Each side is a lambda that starts with an empty
// cache, loads a union when its first employee comes up, and leaves its sum in a variable outside.
// Intercala runs the two and sets the times from which the rates at the end are worked out.
constexpr int kColaboradores = 2000;
constexpr int kSindicatos = 20;
constexpr int kFuncoes = 50;
constexpr int kRef = 202403;

// f goes back to 1 for each union, so the inner loop writes 20 x 50 x 2 = 2,000 floor wages.
// Settings and wages exist for 202001 and 202301, both before kRef and with different amounts:
// union 3 has 1003 and then 1203.
const std::string& BancoSindicatos() {
    return ondrel::bench::BancoBench(
        "sindicatos",
        {{"execute block as declare s integer = 1; declare f integer; begin while (s <= " +
          std::to_string(kSindicatos) +
          ") do begin "
          "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (:s, 'Sindicato ' || :s); "
          "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL, BDPERABFERST) values (:s, 202001, "
          "1000 + :s, 33); "
          "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDPISOSAL, BDPERABFERST) values (:s, 202301, "
          "1200 + :s, 40); "
          "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (:s, '0105', 0); "
          "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (:s, '2512', 1); "
          "insert into KRH_BASE_TSIND_AVPREV (BDCODSINTRAB, BDITEMSAV, BDCONDSAV, BDDIASAVPRESAV) values (:s, 1, "
          "'1 = 1', 30); "
          "f = 1; while (f <= " +
          std::to_string(kFuncoes) +
          ") do begin "
          "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) values (:s, "
          "1, :f, 202001, 1500 + :f); "
          "insert into KRH_BASE_TPISOSSIND (BDCODSINTRAB, BDCODPLAFUC, BDCODTFUC, BDREFPISO, BDSALPISO) values (:s, "
          "1, :f, 202301, 1600 + :f); f = f + 1; end "
          "s = s + 1; end end"}});
}

int Sindicato(int c) { return 1 + c % kSindicatos; }
// Gives 1 to 55 while only 1 to 50 have wages: employee 7 gets 1 + 49 = 50, employee 15 gets 1 +
// 105 % 55 = 51 and finds none. As 7 and 55 share no factor, 55 employees in a row meet each value
// once.
int Funcao(int c) { return 1 + (c * 7) % (kFuncoes + 5); }   // some functions have no floor wage

std::string Texto(const char* prModelo, int prSind) {
    std::string s = prModelo;
    const std::string u = std::to_string(prSind);
    for (size_t p; (p = s.find('#')) != std::string::npos;) s.replace(p, 1, u);
    return s;
}

// The order matters: the raw side chooses the columns to read by index, 0 for the percentage and 1
// for the floor wages, and only walks the rows of the other two. The month is written out here, so
// it must change together with kRef.
const char* const kTextos[] = {"select * from SP_KRHF_GETSINDICATO(#,202403)",
                               "select * from SP_KRHF_GETPISOSIND(#,202403)",
                               "select * from KRHF_BASE_TFERISIND where BDCODSINTRAB = # order by BDMESDIAFES DESC",
                               "select * from  KRH_BASE_TSIND_AVPREV where BDCODSINTRAB = #"};

// Both sides in turn, eleven times each; each side's run loads every union afresh.
void BM_SindicatosMes(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoSindicatos();
    double totalNosso = 0, totalBruto = 0;
    auto nosso = [&](bench::TCronometro&) {
        TComponent dono;
        std::map<int, TSindTrabMGR*> cache;
        double total = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            const int s = Sindicato(c);
            // A new map entry holds a null pointer, which marks a union not loaded yet; m refers
            // to the entry itself, so the assignment below fills the cache.
            TSindTrabMGR*& m = cache[s];
            if (!m) {
                m = TSindTrabMGR::CreateMgr(&dono, false);
                m->SelectCalc(s, kRef);
            }
            total += m->FDAOPisoSind->PisoSalarial(s, 1, Funcao(c), kRef) + m->GetPerAbFerST();
        }
        totalNosso = total;
    };
    bench::TConexaoBruta bruta(db);
    // Calls that fail throw through this wrapper, so no status is looked at after them.
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    auto bruto = [&](bench::TCronometro&) {
        double total = 0;
        ITransaction* tra = bruta.Inicia();
        struct TSind {
            double PerAbFer = 0;
            std::map<std::pair<int, int>, double> Pisos;
        };
        std::map<int, TSind> cache;
        for (int c = 1; c <= kColaboradores; ++c) {
            const int s = Sindicato(c);
            auto it = cache.find(s);
            if (it == cache.end()) {
                TSind novo;
                for (int k = 0; k < 4; ++k) {
                    const std::string sql = Texto(kTextos[k], s);
                    // The length 0 tells Firebird that the text ends at its null character; 3 is
                    // the SQL dialect.
                    IStatement* stmt = att->prepare(&st, tra, 0, sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
                    IMessageMetadata* out = stmt->getOutputMetadata(&st);
                    std::vector<unsigned char> buf(out->getMessageLength(&st));
                    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, out, 0);
                    // Finds a column's position in the output message by name; -1 makes the fetch
                    // loop skip that value.
                    auto campo = [&](const char* nome) {
                        for (unsigned i = 0; i < out->getCount(&st); ++i)
                            if (std::strcmp(out->getField(&st, i), nome) == 0) return int(i);
                        return -1;
                    };
                    const int iPer = k == 0 ? campo("BDPERABFERST") : -1;
                    const int iPla = k == 1 ? campo("BDCODPLAFUC") : -1, iFuc = k == 1 ? campo("BDCODTFUC") : -1,
                              iSal = k == 1 ? campo("BDSALPISO") : -1;
                    auto nulo = [&](int i) { return *reinterpret_cast<short*>(&buf[out->getNullOffset(&st, i)]) != 0; };
                    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
                        if (iPer >= 0 && !nulo(iPer)) {
                            int64_t v = 0;
                            // The percentage is read as a 64-bit integer with four decimals, so 40
                            // arrives as 400000. The floor wage further down is read as a double
                            // and needs no scaling.
                            std::memcpy(&v, &buf[out->getOffset(&st, iPer)], 8);
                            novo.PerAbFer = double(v) / 10000.0;
                        }
                        if (iSal >= 0) {
                            int32_t p = 0, f = 0;
                            double v = 0;
                            std::memcpy(&p, &buf[out->getOffset(&st, iPla)], 4);
                            std::memcpy(&f, &buf[out->getOffset(&st, iFuc)], 4);
                            if (!nulo(iSal)) std::memcpy(&v, &buf[out->getOffset(&st, iSal)], 8);
                            // A null wage is stored as 0, the same amount that a function without
                            // an entry adds to the sum below.
                            novo.Pisos[{p, f}] = v;
                        }
                    }
                    // close and free also release their interfaces when they succeed, while the
                    // metadata needs its own release.
                    rs->close(&st);
                    out->release();
                    stmt->free(&st);
                }
                // emplace returns the stored entry, so the lookup below works alike for a union
                // just loaded and for one found.
                it = cache.emplace(s, std::move(novo)).first;
            }
            auto p = it->second.Pisos.find({1, Funcao(c)});
            total += (p == it->second.Pisos.end() ? 0.0 : p->second) + it->second.PerAbFer;
        }
        tra->commit(&st);
        totalBruto = total;
    };
    bench::Intercala(state, nosso, bruto, 11, true);
    benchmark::DoNotOptimize(totalNosso);
    benchmark::DoNotOptimize(totalBruto);
    // Read after Intercala, which fills in the milliseconds: 2,000 employees in 4 ms give 500,000
    // per second.
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_SindicatosMes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
