#pragma once
// A file a test writes for the code under test to read: under a folder of this process (ctest
// runs the tests of one file at once, each in its own process), removed with the folder when the
// process ends, so runs leave nothing behind.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace ondrel::test {

inline std::string ArquivoTemporario(const std::string& prNome) {
    struct TPasta {
        std::filesystem::path Caminho = std::filesystem::temp_directory_path() / "ondrel-tests" /
                                        ("arquivos-" + std::to_string(::getpid()));
        TPasta() { std::filesystem::create_directories(Caminho); }
        ~TPasta() {
            std::error_code e;
            std::filesystem::remove_all(Caminho, e);
        }
    };
    static const TPasta p;
    return (p.Caminho / prNome).string();
}

}  // namespace ondrel::test
