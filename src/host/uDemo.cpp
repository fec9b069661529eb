#include "host/uDemo.h"

#include <csignal>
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

// The mark of a whole demonstration: a row of the schema's marker table beside the schema's own,
// carrying the version of the demonstration that wrote it. The version is raised whenever the
// demonstration writes what an earlier build did not (a step, a row, a corrected figure): a
// database marked with an earlier one (the first builds marked it "completa") is incomplete.
const char* const kMarcaDemo = "Demonstração";
const int kVersaoDemo = 2;

int VersaoMarcada() {
    TSQLMGRDoPool q;
    q->Open("select BDVERSAO from ONDREL_ESQUEMA where BDNOME = ?", {Variant(kMarcaDemo)});
    return q->IsEmpty() ? -1 : StrToIntDef(Trim(q->FieldByName("BDVERSAO").AsString()), 0);
}

// The test hooks ONDREL_TESTE_MATA_DEMO_APOS=k and ONDREL_TESTE_PARA_DEMO_APOS=k: the process kills
// itself, as a kill from outside would, or stops itself (SIGSTOP: a moment a test can send a signal
// at, then let it go on), once k writing points of the demonstration's transaction are behind it
// (each writing half, then the mark), before the commit. They act only under the test run's own
// switch, ONDREL_TEST_MODE=1, which the test harness sets: a stray export of a hook alone in a
// user's environment is ignored.
int GanchoDeTeste(const char* prNome) {
    const char* teste = std::getenv("ONDREL_TEST_MODE");
    if (!teste || std::string(teste) != "1") return 0;
    const char* e = std::getenv(prNome);
    return e ? StrToIntDef(e, 0) : 0;
}

void PontoDeGravacao(int prFeitos) {
    static const int kMata = GanchoDeTeste("ONDREL_TESTE_MATA_DEMO_APOS");
    static const int kPara = GanchoDeTeste("ONDREL_TESTE_PARA_DEMO_APOS");
    if (kMata > 0 && prFeitos == kMata) std::raise(SIGKILL);
    if (kPara > 0 && prFeitos == kPara) std::raise(SIGSTOP);
}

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

bool DemoCompleta() { return VersaoMarcada() >= kVersaoDemo; }

int ExecutaDemo(std::FILE* prSaida, std::FILE* prErros, bool prGrava) {
    auto& passos = Passos();
    std::vector<std::string> gravados(passos.size());
    size_t falhou = passos.size();   // the step whose writing failed, if any
    std::string erro;
    if (prGrava) {
        erro = Tenta([&] {
            // (a mark of a later version stays as it is)
            const bool marca = VersaoMarcada() < kVersaoDemo;
            TGravacaoUnica gravacao;
            int feitos = 0;
            for (size_t i = 0; i < passos.size(); ++i) {
                if (!passos[i].Grava) continue;
                TSaidaMemoria saida;
                falhou = i;
                passos[i].Grava(saida.Arquivo());
                gravados[i] = saida.Texto();
                PontoDeGravacao(++feitos);
            }
            falhou = passos.size();
            if (marca) {
                const std::string e = TDAOFactory::Executa_Script(
                    {std::string("update or insert into ONDREL_ESQUEMA (BDNOME, BDVERSAO) values ('") + kMarcaDemo +
                     "', '" + IntToStr(kVersaoDemo) + "') matching (BDNOME)"});
                if (!e.empty()) throw Exception(e);
            }
            PontoDeGravacao(++feitos);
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
