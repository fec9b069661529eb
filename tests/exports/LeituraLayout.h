#pragma once
// Reads a fixed-width file of one record kind back through its layout transcription: lines of the
// layout's size ending CR LF, digit fields holding digits (a signed amount may carry its "-" in
// front), text fields printable, brancos_* blank, zeros_* zero, points where the layout has one.
#include <string>
#include <vector>

#include "support/LayoutReader.h"

namespace ondrel::test {

inline std::string PastaLayoutsExportacao() {
    return std::string(ONDREL_SCRIPTS_DIR) + "/../tests/exports/layouts/";
}

inline std::vector<std::string> VerificaArquivoLayout(const LayoutReader& prLayout, const std::string& prRegistro,
                                                      const std::string& prConteudo, int prTamanho) {
    std::vector<std::string> falhas;
    const TRegistroLayoutLido& reg = prLayout.Registro(prRegistro);
    size_t ini = 0;
    int n = 0;
    while (ini < prConteudo.size()) {
        ++n;
        const size_t fim = prConteudo.find("\r\n", ini);
        if (fim == std::string::npos) {
            falhas.push_back("linha " + std::to_string(n) + " sem CR LF");
            break;
        }
        const std::string linha = prConteudo.substr(ini, fim - ini);
        ini = fim + 2;
        if (int(linha.size()) != prTamanho) {
            falhas.push_back("linha " + std::to_string(n) + " com " + std::to_string(linha.size()) + " caracteres");
            continue;
        }
        for (const auto& c : reg.Campos) {
            const std::string v = linha.substr(size_t(c.Inicio - 1), size_t(c.Tamanho));
            bool ok = true;
            if (c.Nome.rfind("brancos", 0) == 0) ok = v.find_first_not_of(' ') == std::string::npos;
            else if (c.Nome.rfind("zeros", 0) == 0) ok = v.find_first_not_of('0') == std::string::npos;
            else if (c.Nome.rfind("virgula", 0) == 0) ok = v == ",";
            else if (c.Nome.rfind("ponto", 0) == 0) ok = v == ".";
            else if (c.Numerico) {
                const size_t d = v[0] == '-' ? 1 : 0;
                ok = v.size() > d && v.find_first_not_of("0123456789", d) == std::string::npos;
            } else
                for (unsigned char ch : v) ok = ok && ch >= 0x20 && ch != 0x7F;
            if (!ok) falhas.push_back("linha " + std::to_string(n) + ", campo " + c.Nome + ": [" + v + "]");
        }
    }
    return falhas;
}

}  // namespace ondrel::test
