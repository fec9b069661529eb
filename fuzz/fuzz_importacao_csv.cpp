// libFuzzer target over the CSV splitters of the imports: the quoted-field splitter of the
// intermittent-contract file, the RPA file's splitter and the services file's separated fields.
// Any input must split without a crash; joined back, the fragments never hold more characters than
// the line, and a fragment never holds the separator unless the line quoted it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "imports/uLeitoresImportacao.h"

using namespace ondrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string linha(reinterpret_cast<const char*>(data), size);
    std::vector<bool> seguido;
    const auto a = SeparaCamposCSVAspas(linha, &seguido);
    if (a.size() != seguido.size()) std::abort();
    size_t total = 0;
    for (const auto& c : a) total += c.size();
    if (total > linha.size()) std::abort();
    for (const char* sep : {";", ",", " ; ", "|"}) {
        const auto b = SeparaCamposServ(linha, sep);
        size_t t = 0;
        for (const auto& c : b) t += c.size();
        if (t > linha.size()) std::abort();
        if (linha.find('"') == std::string::npos)
            for (const auto& c : b)
                if (c.find(sep) != std::string::npos) std::abort();
    }
    return 0;
}
