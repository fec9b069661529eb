#pragma once
// A written file read back by its layout, and two corrupted copies that the reader must refuse:
// one count of a header or trailer off by one, and one line a character short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/BancoRun.h"
#include "bank/leitor/LeitorArquivoFixo.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel::test {

inline std::string JuntaLinhasFixo(const std::vector<std::string>& prLinhas) {
    std::string s;
    for (const std::string& l : prLinhas) s += l + "\r\n";
    return s;
}

// prLinhaContagem: the line (from 0) whose field prRegistro.prCampo holds a count.
inline void LeituraEstritaBanco(const std::string& prConteudo, const std::string& prLayout, size_t prLinhaContagem,
                                const std::string& prRegistro, const std::string& prCampo) {
    SCOPED_TRACE(prLayout);
    LeitorArquivoFixo leitor(CaminhoLayoutBanco(prLayout));
    EXPECT_EQ(leitor.Verifica(prConteudo), std::vector<std::string>{});

    const std::vector<std::string> linhas = LinhasBanco(prConteudo);
    ASSERT_LT(prLinhaContagem, linhas.size());
    ASSERT_EQ(leitor.Reconhece(linhas[prLinhaContagem]), prRegistro);
    {
        auto l = linhas;   // the count off by one
        const TCampoFixo& c = leitor.CampoDe(prRegistro, prCampo);
        const int tam = c.Fim - c.Inicio + 1;
        const std::string v = l[prLinhaContagem].substr(size_t(c.Inicio - 1), size_t(tam));
        l[prLinhaContagem].replace(size_t(c.Inicio - 1), size_t(tam), TString_QEV::GetStrZero(StrToInt64(Trim(v)) + 1, tam));
        EXPECT_FALSE(leitor.Verifica(JuntaLinhasFixo(l)).empty()) << "contagem alterada";
    }
    {
        auto l = linhas;   // a line one character short
        l[linhas.size() / 2].pop_back();
        EXPECT_FALSE(leitor.Verifica(JuntaLinhasFixo(l)).empty()) << "linha curta";
    }
}

}  // namespace ondrel::test
