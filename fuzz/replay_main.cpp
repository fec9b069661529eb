// A plain driver for a fuzz target, without libFuzzer: it calls the target's
// LLVMFuzzerTestOneInput with the empty input, then with each file named on the command line (a
// folder stands for its files, in name order), each in a buffer of its exact size. The build links
// every target with it and ctest replays the committed seeds, so a target that no longer builds, or
// that fails on a seed, fails the ordinary build and tests. Exit status 1 when no file was given or
// one cannot be read; a finding aborts, as under libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

void Executa(const std::vector<char>& prBytes) {
    // A buffer of the input's own size, so that a read past its end leaves it (as libFuzzer's does).
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[prBytes.empty() ? 1 : prBytes.size()]);
    std::copy(prBytes.begin(), prBytes.end(), buffer.get());
    LLVMFuzzerTestOneInput(buffer.get(), prBytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> pasta;
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) pasta.push_back(e.path());
            std::sort(pasta.begin(), pasta.end());
            arquivos.insert(arquivos.end(), pasta.begin(), pasta.end());
        } else {
            arquivos.push_back(p);
        }
    }
    if (arquivos.empty()) {
        std::fprintf(stderr, "%s: no input files (give seed files or folders)\n", argv[0]);
        return 1;
    }
    Executa({});
    for (const auto& a : arquivos) {
        std::ifstream f(a, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], a.c_str());
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        Executa(bytes);
    }
    std::printf("%zu inputs replayed\n", arquivos.size());
    return 0;
}
