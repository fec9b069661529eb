// libFuzzer target over the FGTS coefficient readers: the input's lines read as a JAM file and as a
// SELIC file (with no value stored, and with every reference stored). Each reader either gives
// values whose texts are numbers (a JAM coefficient never negative), or raises its error naming a
// line it was given; nothing else.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/SysUtils.h"
#include "imports/uLeitoresImportacao.h"

using namespace ondrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> linhas;
    size_t ini = 0;
    for (size_t p; (p = texto.find('\n', ini)) != std::string::npos; ini = p + 1) linhas.push_back(texto.substr(ini, p - ini));
    linhas.push_back(texto.substr(ini));
    try {
        for (const auto& v : LeLinhasJAMIndices(linhas))
            if (!ValorIndiceValido(v.Valor) || v.Valor[0] == '-' || v.Referencia < 0) std::abort();
    } catch (const ELinhaIndiceIlegivel& e) {
        if (e.Indice >= linhas.size()) std::abort();
    }
    for (bool existe : {false, true}) {
        try {
            const auto r = LeLinhasSelicIndices(linhas, [existe](int) { return existe; });
            if (existe && !r.empty()) std::abort();
            for (const auto& v : r)
                if (!ValorIndiceValido(v.Valor)) std::abort();
        } catch (const ELinhaIndiceIlegivel& e) {
            if (e.Indice >= linhas.size()) std::abort();
        }
    }
    return 0;
}
