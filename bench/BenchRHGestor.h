#pragma once
// What the RHGestor layout benchmarks share: the export screen's settings for one company and
// month, a date column as the layouts write it, and our side's run of one layout.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "bench/BenchBancoBruto.h"
#include "exports/partners/uUtil_RHGestor.h"
#include "framework/uObjectDAO.h"

namespace ondrel::bench {

// The employees of the generated company: 10,000 unless ONDREL_BENCH_RHGESTOR_COLABORADORES says otherwise.
inline int ColaboradoresRHGestor() {
    const char* e = std::getenv("ONDREL_BENCH_RHGESTOR_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// Company 1, December 2024, files saved in prPasta, no autonomous workers.
struct TRHGestorBench {
    TEdit_Codigo_Search_QEV Emp;
    TEdit_Codigo_Search Col;
    TEdit_Date_Padrao_QEV Ref{nullptr, tedReferencia};
    std::unique_ptr<TRHGestor> R{new TRHGestor(nullptr)};
    TRHGestorBench(const std::string& prPasta, TTipoExp prTipo) {
        Emp.Vale(1);
        Ref.SetText("12/2024");
        R->CodEmp = &Emp;
        R->CodCol = &Col;
        R->Ref = &Ref;
        R->DestinoArq = prPasta;
        R->TipoExp = prTipo;
        R->CodAutTerc = "NENHUM";
    }
};

// dd/mm/yyyy of a fetched date column; empty for null.
inline std::string DataBrutaRHGestor(const TLinhaBrutaBanco& l, int c) {
    if (c < 0 || l[c].Nulo) return "";
    int64_t z = int64_t(l[c].Data) - 40587 + 719468;   // days since 17/11/1858 to a civil date
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    char b[32];
    std::snprintf(b, sizeof b, "%02u/%02u/%04lld", d, m, static_cast<long long>(int64_t(yoe) + era * 400 + (m <= 2)));
    return b;
}

// Our side of a layout: a run of prGera on prTela with the session's month set, the statements it
// ran counted in prComandos, the file prArquivo of its folder read into prBytes.
inline void GeraRHGestorBench(benchmark::State& state, TRHGestorBench& prTela, const std::function<bool(TRHGestor&)>& prGera,
                              const std::string& prArquivo, int& prComandos, std::string& prBytes) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(202412);   // the session's month for the views, as the run sets it
    int n = 0;
    SetObservadorSQL([&n](const std::string&) { ++n; });
    if (!prGera(*prTela.R)) state.SkipWithError("no file");
    SetObservadorSQL(nullptr);
    prComandos = n;
    std::ifstream f(prTela.R->DestinoArq + "/" + prArquivo, std::ios::binary);
    prBytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace ondrel::bench
