#include "host/uDemo.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {
struct TPassoRegistrado {
    std::string Titulo;
    TPassoDemo Grava;
    TPassoDemo Mostra;
};

std::vector<TPassoRegistrado>& Passos() {
    static std::vector<TPassoRegistrado> p;
    return p;
}

// The mark of a whole demonstration: a row of the schema's marker table beside the schema's own.
const char* const kMarcaDemo = "Demonstração";

// What a step printed, kept in memory until it may be shown.
class TSaidaMemoria {
public:
    TSaidaMemoria() : FArquivo(open_memstream(&FTexto, &FTamanho)) {
        if (!FArquivo) throw Exception("Memória insuficiente para a demonstração.");
    }
    ~TSaidaMemoria() {
        if (FArquivo) std::fclose(FArquivo);
        std::free(FTexto);
    }
    TSaidaMemoria(const TSaidaMemoria&) = delete;
    TSaidaMemoria& operator=(const TSaidaMemoria&) = delete;
    std::FILE* Arquivo() { return FArquivo; }
    std::string Texto() {
        std::fflush(FArquivo);
        return std::string(FTexto ? FTexto : "", FTamanho);
    }

private:
    char* FTexto = nullptr;
    size_t FTamanho = 0;
    std::FILE* FArquivo;
};

template <class F>
std::string Tenta(F&& prFaz) {
    try {
        prFaz();
        return "";
    } catch (const Exception& e) {
        return e.Message.empty() ? "erro sem mensagem" : e.Message;
    } catch (const std::exception& e) {
        return std::string(e.what()).empty() ? "erro sem mensagem" : e.what();
    }
}
}  // namespace

bool RegistraPassoDemo(const std::string& prTitulo, TPassoDemo prGrava, TPassoDemo prMostra) {
    Passos().push_back({prTitulo, std::move(prGrava), std::move(prMostra)});
    return true;
}

bool DemoCompleta() {
    TSQLMGRDoPool q;
    q->Open("select count(*) as N from ONDREL_ESQUEMA where BDNOME = ?", {Variant(kMarcaDemo)});
    return q->FieldByName("N").AsInteger() > 0;
}

int ExecutaDemo(std::FILE* prSaida, std::FILE* prErros, bool prGrava) {
    auto& passos = Passos();
    std::vector<std::string> gravados(passos.size());
    size_t falhou = passos.size();   // the step whose writing failed, if any
    std::string erro;
    if (prGrava) {
        erro = Tenta([&] {
            TGravacaoUnica gravacao;
            for (size_t i = 0; i < passos.size(); ++i) {
                if (!passos[i].Grava) continue;
                TSaidaMemoria saida;
                falhou = i;
                passos[i].Grava(saida.Arquivo());
                gravados[i] = saida.Texto();
            }
            falhou = passos.size();
            const std::string e = TDAOFactory::Executa_Script(
                {std::string("insert into ONDREL_ESQUEMA (BDNOME, BDVERSAO) select '") + kMarcaDemo +
                 "', 'completa' from RDB$DATABASE where not exists (select 1 from ONDREL_ESQUEMA where BDNOME = '" +
                 kMarcaDemo + "')"});
            if (!e.empty()) throw Exception(e);
            gravacao.Confirma();
        });
        if (!erro.empty())
            for (std::string& g : gravados) g.clear();   // none of it was kept
    }
    int falhas = 0;
    if (!erro.empty() && falhou == passos.size()) {
        // the writing failed as a whole (its commit): no step to blame
        ++falhas;
        std::fprintf(prErros, "ondrel: demonstração não gravada: %s\n", erro.c_str());
    }
    for (size_t i = 0; i < passos.size(); ++i) {
        auto& p = passos[i];
        std::fprintf(prSaida, "\n== %s ==\n", p.Titulo.c_str());
        std::string e = i == falhou ? erro : "";
        if (e.empty()) {
            std::fputs(gravados[i].c_str(), prSaida);
            if (p.Mostra) e = Tenta([&] { p.Mostra(prSaida); });
            if (e.empty()) continue;
        }
        ++falhas;
        std::fflush(prSaida);
        std::fprintf(prErros, "ondrel: %s: %s\n", p.Titulo.c_str(), e.c_str());
    }
    return falhas;
}

}  // namespace ondrel
