/*
 * Keeps one process-wide list of page and class pairs, which RegisterComponents appends to and the
 * two lookups scan in registration order.
 */
#include "core/uPaletaComponentes_RH.h"

#include <algorithm>

namespace ondrel {

namespace {
struct TEntradaPaleta {
    std::string Pagina;
    std::string Classe;
};
std::vector<TEntradaPaleta>& Paleta() {
    // Built on the first call, so components can register during static initialisation of any
    // other unit.
    static std::vector<TEntradaPaleta> wPaleta;
    return wPaleta;
}
}  // namespace

void RegisterComponents(const std::string& prPagina, const TClassesPaleta& prClasses) {
    auto& wPaleta = Paleta();
    for (const auto& [wClasse, wFabrica] : prClasses) {
        RegisterClass(wClasse, wFabrica);
        // Pages compare exactly but class names ignore case; a class may sit on two pages, and
        // GetPaginaPaleta then returns the one registered first.
        const bool wJaEsta = std::any_of(wPaleta.begin(), wPaleta.end(), [&](const TEntradaPaleta& e) {
            return e.Pagina == prPagina && SameText(e.Classe, wClasse);
        });
        if (!wJaEsta) wPaleta.push_back({prPagina, wClasse});
    }
}

std::vector<std::string> GetComponentesPaleta(const std::string& prPagina) {
    std::vector<std::string> wClasses;
    for (const auto& e : Paleta())
        if (e.Pagina == prPagina) wClasses.push_back(e.Classe);
    return wClasses;
}

std::string GetPaginaPaleta(const std::string& prClasse) {
    for (const auto& e : Paleta())
        if (SameText(e.Classe, prClasse)) return e.Pagina;
    return "";
}

}  // namespace ondrel
