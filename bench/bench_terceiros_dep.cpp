// The dependents that the calculation of autonomous workers counts, for 10,000 workers with three
// dependents each (a child, a spouse and a stepchild; some delivered after the month, discharged
// before it, invalid, or with the income-tax age limit lifted): Select_Calc and NroDep for every
// worker in turn, against the same text's rows fetched with the client library alone and counted
// by the same rules while they stream. The two sides run in turn in one benchmark (median and range
// of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/uObjectDAO.h"
#include "people/uDependenteRPADBMGR.h"

using namespace ondrel;

namespace {

constexpr int kTerceiros = 10000;
constexpr int kRefDep = 202406;

const std::string& BancoTerceirosDep() {
    const std::string n = std::to_string(kTerceiros);
    return ondrel::bench::BancoBench(
        "terceiros_dep",
        {{"execute block as declare i integer = 1; begin while (i <= " + n +
          ") do begin "
          "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC, BDREFIRDPNTERC) values (:i, 1, "
          "iif(mod(:i, 17) = 0, 203012, 0)); "
          "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC, "
          "BDDATANASCDPNTERC, BDPARENESCODPNTERC, BDINVALIDODPNTERC) values (:i, 1, 200001, 'Filho ' || :i, "
          "dateadd(-mod(:i, 300) month to date '2024-06-15'), 0, 'FALSE'); "
          "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC) values (:i, 2); "
          "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC, "
          "BDDATANASCDPNTERC, BDPARENESCODPNTERC, BDINVALIDODPNTERC) values (:i, 2, 200001, 'Cônjuge ' || :i, "
          "date '1985-03-10', 1, 'FALSE'); "
          "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC, BDDATAENTREDPNTERC, BDDATABAUXADPNTERC) "
          "values (:i, 3, iif(mod(:i, 7) = 0, date '2024-07-01', date '2020-01-01'), "
          "iif(mod(:i, 11) = 0, date '2024-03-31', null)); "
          "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC, "
          "BDDATANASCDPNTERC, BDPARENESCODPNTERC, BDINVALIDODPNTERC) values (:i, 3, 200001, 'Enteado ' || :i, "
          "dateadd(-mod(:i, 280) month to date '2024-01-20'), 4, iif(mod(:i, 13) = 0, 'TRUE', 'FALSE')); "
          "i = i + 1; end end"}});
}

// yyyymm of a Firebird date (days since 1858-11-17).
int AnoMesBruto(int32_t prDias) {
    // Days since 1970-01-01, then the civil date (Howard Hinnant's days_from_civil, inverted).
    int64_t z = int64_t(prDias) - 40587 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    return int(y * 100 + m);
}

// Both sides in turn, five times each: the manager made once, outside the timing. Ours opens the
// calculation's rows and counts every worker with NroDep; the baseline fetches the same text and
// counts each row as it streams, by the same rules.
void BM_TerceirosDep_NroDep(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoTerceirosDep();
    std::unique_ptr<TDependenteRPAMGR> m(TDependenteRPAMGR::CreateMgr(nullptr, false));
    m->SetCompentencia(kRefDep);
    const std::string texto = TDependenteRPAMGR::GetSQLCalc("");
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    {
        ITransaction* tra = bruta.Inicia();
        bench::BuscaBruta(bruta, tra,
                          "select rdb$set_context('USER_SESSION', 'W_ANOMES', '" + std::to_string(kRefDep) +
                              "') from rdb$database");
        tra->commit(&st);
    }
    int64_t somaNosso = 0, somaBruto = 0;
    auto nosso = [&](bench::TCronometro&) {
        m->Select_Calc("");
        int64_t soma = 0;
        for (int t = 1; t <= kTerceiros; ++t) {
            int8_t ir = 0, sf = 0;
            m->NroDep(kRefDep, t, ir, sf, 0);
            soma += ir * 1000 + sf;
        }
        somaNosso = soma;
        if (m->RecordCount() != 3 * kTerceiros) state.SkipWithError("wrong row count");
    };
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        IStatement* stmt = att->prepare(&st, tra, 0, texto.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        struct Col {
            const char* Nome;
            unsigned Off = 0, Noff = 0;
        } cols[] = {{"BDCODTER"},           {"BDPARENESCODPNTERC"}, {"BDDATAENTREDPNTERC"}, {"BDDATABAUXADPNTERC"},
                    {"BDDATANASCDPNTERC"},  {"BDINVALIDODPNTERC"},  {"BDREFIRDPNTERC"}};
        for (unsigned i = 0; i < meta->getCount(&st); ++i)
            for (Col& c : cols)
                if (std::strcmp(meta->getAlias(&st, i), c.Nome) == 0)
                    c.Off = meta->getOffset(&st, i), c.Noff = meta->getNullOffset(&st, i);
        auto nulo = [&](const Col& c) { return *reinterpret_cast<short*>(&buf[c.Noff]) != 0; };
        auto inteiro = [&](const Col& c) {
            int32_t v = 0;
            if (!nulo(c)) std::memcpy(&v, &buf[c.Off], 4);
            return v;
        };
        auto anoMes = [&](const Col& c) { return nulo(c) ? 0 : AnoMesBruto(inteiro(c)); };
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        int64_t soma = 0, linhas = 0;
        int ir = 0, sf = 0, atual = -1;
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            ++linhas;
            const int ter = inteiro(cols[0]);
            if (ter != atual) {
                soma += ir * 1000 + sf;
                ir = sf = 0;
                atual = ter;
            }
            const int k = inteiro(cols[1]);
            if (k == 3 || anoMes(cols[2]) > kRefDep) continue;
            if (!nulo(cols[3]) && anoMes(cols[3]) <= kRefDep) continue;
            const int idade = kRefDep - anoMes(cols[4]);
            bool invalido = false;
            if (!nulo(cols[5])) {
                uint16_t len;
                std::memcpy(&len, &buf[cols[5].Off], 2);
                invalido = len == 4 && std::memcmp(&buf[cols[5].Off + 2], "TRUE", 4) == 0;
            }
            const bool salFam = (k == 0 || k == 4 || k == 6) && idade <= 1400;
            if (!invalido && inteiro(cols[6]) < kRefDep) {
                if (salFam) ++sf;
                if (k == 0 || k == 4 || k == 5 || k == 6) {
                    if (idade < 2200) ++ir;
                } else {
                    ++ir;
                }
            } else {
                if (salFam) ++sf;
                ++ir;
            }
        }
        soma += ir * 1000 + sf;
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        somaBruto = soma;
        if (linhas != 3 * kTerceiros) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    if (somaNosso != somaBruto) state.SkipWithError("the two sides counted differently");
    state.counters["dependentes_ir_sf"] = double(somaNosso);
    state.counters["nosso_terceiros_por_s"] = kTerceiros / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_terceiros_por_s"] = kTerceiros / (state.counters["bruto_ms"] / 1e3);
    state.counters["nosso_linhas_por_s"] = 3 * kTerceiros / (state.counters["nosso_ms"] / 1e3);
}
BENCHMARK(BM_TerceirosDep_NroDep)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
