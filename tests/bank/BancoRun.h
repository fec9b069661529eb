#pragma once
// A writer set up as the bank-file screen sets it for the fixture's company: March 2024, paid on
// 5 April 2024, the company's account 1 at bank 341, the normal payroll, a fixed clock.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "bank/BancoFixture.h"
#include "bank/uExportacaoBancoPadrao.h"
#include "framework/uPublicas.h"
#include "support/BuildPaths.h"

namespace ondrel::test {

template <class T>
std::unique_ptr<T> NovoExportadorBanco(const std::string& prPasta, int prChave = 1, int prFebraban = 341) {
    WP_PERSONALIZACAO_CODIGO = 50;   // fGetNow gives 01/01/2021 01:01:01
    auto e = std::make_unique<T>();
    e->FedEmpresa = "1";
    e->FChaveConta = prChave;
    e->FedData = EncodeDate(2024, 3, 31);
    e->FedDataPgto = EncodeDate(2024, 4, 5);
    e->FTipoCalculo = 1;
    e->FCodBanFebrabanConta = prFebraban;
    e->FedArquivo = prPasta;
    return e;
}

// The lines of a saved file (CR LF taken off).
inline std::vector<std::string> LinhasBanco(const std::string& prConteudo) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < prConteudo.size()) {
        size_t f = prConteudo.find("\r\n", i);
        if (f == std::string::npos) f = prConteudo.size();
        r.push_back(prConteudo.substr(i, f - i));
        i = f + 2;
    }
    return r;
}

// The file compared byte for byte with tests/bank/esperados/<prNome>. With
// ONDREL_GRAVA_ESPERADOS=1 the expected file is written instead (after a deliberate change).
inline void ComparaComEsperadoBanco(const std::string& prConteudo, const std::string& prNome) {
    namespace fs = std::filesystem;
    const fs::path esperado = fs::path(ONDREL_SCRIPTS_DIR).parent_path() / "tests" / "bank" / "esperados" / prNome;
    if (const char* g = std::getenv("ONDREL_GRAVA_ESPERADOS"); g && std::string(g) == "1") {
        std::ofstream(esperado, std::ios::binary) << prConteudo;
        return;
    }
    std::ifstream f(esperado, std::ios::binary);
    ASSERT_TRUE(f.good()) << "sem o arquivo esperado " << esperado;
    const std::string e((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(prConteudo, e) << prNome;
}

}  // namespace ondrel::test
