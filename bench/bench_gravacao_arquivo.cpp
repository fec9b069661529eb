// Files written one after another into one folder, as the eSocial events (one XML each) and the
// partners' exports (one JSON per employee) are: 1,000, 5,000 and 20,000 files of 2 KB, new ones
// and the same ones replaced, through the whole-file writer against a plain loop of write, fsync
// and rename of a temporary file. Each pair runs in turn in one benchmark; the ratio ("razao")
// per file stays the same however full the folder is.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchSupport.h"
#include "framework/uGravacaoArquivo.h"

using namespace ondrel;

namespace {

std::string NomeArquivo(int prIndice) { return "evento-" + std::to_string(prIndice) + ".xml"; }

// The raw side: the content to a temporary file, flushed, renamed over the name.
void GravaDireto(const std::string& prArquivo, const std::string& prConteudo) {
    const std::string temp = prArquivo + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, prConteudo.data(), prConteudo.size()) != ssize_t(prConteudo.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), prArquivo.c_str()) != 0)
        throw Exception("falha na gravação direta de " + prArquivo);
}

// Arguments: how many files, and whether they replace files already in the folder (1) or are
// new (0).
void BM_GravacaoArquivo_PastaCheia(benchmark::State& state) {
    const int arquivos = int(state.range(0));
    const bool substitui = state.range(1) != 0;
    const auto base = std::filesystem::temp_directory_path() / ("ondrel_bench_gravacao_" + std::to_string(::getpid()));
    std::string conteudo;
    while (conteudo.size() < 2048) conteudo += "<evento><id>" + std::to_string(conteudo.size()) + "</id></evento>\n";
    conteudo.resize(2048);
    int vez = 0;
    // A fresh folder of each side's own, full of the files to replace where they are replaced.
    auto Prepara = [&](const char* prLado) {
        const std::string pasta = (base / (std::string(prLado) + std::to_string(++vez))).string() + "/";
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(pasta);
        if (substitui)
            for (int i = 0; i < arquivos; ++i) std::ofstream(pasta + NomeArquivo(i), std::ios::binary) << conteudo;
        // on the disk before the timed part, so neither side pays for the other's folder
        const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            (void)::syncfs(fd);
            ::close(fd);
        }
        return pasta;
    };
    auto nosso = [&](bench::TCronometro& c) {
        const std::string pasta = Prepara("nosso");
        c.Inicia();
        for (int i = 0; i < arquivos; ++i) GravaArquivoInteiro(pasta + NomeArquivo(i), conteudo);
    };
    auto bruto = [&](bench::TCronometro& c) {
        const std::string pasta = Prepara("bruto");
        c.Inicia();
        for (int i = 0; i < arquivos; ++i) GravaDireto(pasta + NomeArquivo(i), conteudo);
    };
    bench::Intercala(state, nosso, bruto, 3);
    std::filesystem::remove_all(base);
    state.counters["nosso_us_por_arquivo"] = state.counters["nosso_ms"] * 1e3 / arquivos;
    state.counters["bruto_us_por_arquivo"] = state.counters["bruto_ms"] * 1e3 / arquivos;
}
BENCHMARK(BM_GravacaoArquivo_PastaCheia)
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
