// libFuzzer target over the cutting and converting of the TXT import's employee and dependent
// lines: any input, as a line of either layout (padded or cut to the layout's length, and as it
// came), must either convert or raise the import's own conversion error naming a field of the
// layout; a crash, a sanitizer report or any other exception is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "imports/uLayoutImportacaoTXT.h"

using namespace ondrel;

namespace {

void ConverteFuzz(const std::string& prLinha, bool prColaborador) {
    try {
        if (prColaborador) ConverteLinhaColaboradorTXT(prLinha);
        else ConverteLinhaDependenteTXT(prLinha);
    } catch (const EConversaoImportacaoTXT& e) {
        const int campos = prColaborador ? 133 : 29;
        if (e.Campo < 1 || e.Campo > campos) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bruto(reinterpret_cast<const char*>(data), size);
    for (bool colaborador : {true, false}) {
        const size_t n = size_t(colaborador ? kTamanhoLinhaColaboradorTXT : kTamanhoLinhaDependenteTXT);
        std::string linha = bruto;
        linha.resize(n, ' ');
        ConverteFuzz(linha, colaborador);
        ConverteFuzz(bruto, colaborador);
        for (int c = 1; c <= (colaborador ? 133 : 29); ++c)
            (void)(colaborador ? GetCampoTxtLayoutColaborador(bruto, c) : GetCampoTxtLayoutDependente(bruto, c));
    }
    return 0;
}
