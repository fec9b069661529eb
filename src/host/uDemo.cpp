#include "host/uDemo.h"

#include <utility>
#include <vector>

#include "framework/SysUtils.h"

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
}  // namespace

bool RegistraPassoDemo(const std::string& prTitulo, TPassoDemo prGrava, TPassoDemo prMostra) {
    Passos().push_back({prTitulo, std::move(prGrava), std::move(prMostra)});
    return true;
}

int ExecutaDemo(std::FILE* prSaida, std::FILE* prErros, bool prGrava) {
    int falhas = 0;
    for (auto& p : Passos()) {
        std::fprintf(prSaida, "\n== %s ==\n", p.Titulo.c_str());
        std::string erro;
        try {
            if (prGrava && p.Grava) p.Grava(prSaida);
            if (p.Mostra) p.Mostra(prSaida);
            continue;
        } catch (const Exception& e) {
            erro = e.Message;
        } catch (const std::exception& e) {
            erro = e.what();
        }
        ++falhas;
        std::fflush(prSaida);
        std::fprintf(prErros, "ondrel: %s: %s\n", p.Titulo.c_str(), erro.c_str());
    }
    return falhas;
}

}  // namespace ondrel
