#include "framework/uModuloDosGerentes.h"

#include <cctype>
#include <utility>

namespace ondrel {

namespace {
thread_local const std::string* tModulo = nullptr;

// A consulting module: its name ends in "Consulta" (any letter case).
bool ModuloDeConsulta(const std::string& prModulo) {
    static const std::string kSufixo = "consulta";
    if (prModulo.size() < kSufixo.size()) return false;
    const size_t ini = prModulo.size() - kSufixo.size();
    for (size_t i = 0; i < kSufixo.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(prModulo[ini + i])) != kSufixo[i]) return false;
    return true;
}
}  // namespace

TModuloDosGerentes::TModuloDosGerentes(std::string prModulo) : FModulo(std::move(prModulo)), FAnterior(tModulo) {
    tModulo = FModulo.empty() ? nullptr : &FModulo;
}

TModuloDosGerentes::~TModuloDosGerentes() { tModulo = FAnterior; }

const std::string* TModuloDosGerentes::Atual() { return tModulo; }

std::string TModuloDosGerentes::ModuloDe(const std::string& prModulo) {
    if (tModulo && (prModulo.empty() || ModuloDeConsulta(prModulo))) return *tModulo;
    return prModulo;
}

}  // namespace ondrel
