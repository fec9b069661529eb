#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"

namespace ondrel::bench {

std::vector<std::function<void()>>& Limpezas() {
    static std::vector<std::function<void()>> l;
    return l;
}

const std::string& BancoBench(const std::string& prNome, const std::vector<std::vector<std::string>>& prScripts) {
    static std::map<std::string, std::string> bancos;
    auto it = bancos.find(prNome);
    if (it != bancos.end()) {
        OpenHostDatabase(it->second);
        return it->second;
    }
    std::string path = (std::filesystem::temp_directory_path() /
                        ("ondrel-bench-" + prNome + "-" + std::to_string(::getpid()) + ".fdb")).string();
    std::filesystem::remove(path);
    CreateDatabaseFromSchema(path, DefaultSchemaDir(), false);
    Limpezas().push_back([path] {
        CloseHostDatabase();
        std::error_code ec;
        std::filesystem::remove(path, ec);
    });
    OpenHostDatabase(path);
    for (auto& s : prScripts) {
        std::string err = TDAOFactory::Executa_Script(s);
        if (!err.empty()) throw Exception(err);
    }
    return bancos.emplace(prNome, path).first->second;
}

}  // namespace ondrel::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // What the benchmarks made (databases under the temporary folder) goes before the program ends.
    for (auto& f : ondrel::bench::Limpezas()) f();
    return 0;
}
