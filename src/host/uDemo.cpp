#include "host/uDemo.h"

#include <utility>
#include <vector>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
struct TPassoRegistrado {
    std::string Titulo;
    TPassoDemo Passo;
};

std::vector<TPassoRegistrado>& Passos() {
    static std::vector<TPassoRegistrado> p;
    return p;
}
}  // namespace

bool RegistraPassoDemo(const std::string& prTitulo, TPassoDemo prPasso) {
    Passos().push_back({prTitulo, std::move(prPasso)});
    return true;
}

int ExecutaDemo(std::FILE* prSaida) {
    int falhas = 0;
    for (auto& p : Passos()) {
        std::fprintf(prSaida, "\n== %s ==\n", p.Titulo.c_str());
        try {
            p.Passo(prSaida);
        } catch (const Exception& e) {
            ++falhas;
            std::fprintf(prSaida, "Falhou: %s\n", e.Message.c_str());
        } catch (const std::exception& e) {
            ++falhas;
            std::fprintf(prSaida, "Falhou: %s\n", e.what());
        }
    }
    return falhas;
}

}  // namespace ondrel
