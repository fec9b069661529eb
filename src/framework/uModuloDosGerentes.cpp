#include "framework/uModuloDosGerentes.h"

#include <cctype>
#include <utility>

#include "framework/FBClient.h"
#include "framework/uConexao.h"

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

// The connection of this thread for a consulting module that is registered; null for any other
// module, and for a name that the thread's save unit answers with its own (writing) module.
TFBConnection* ConexaoDeConsulta(const std::string& prModulo) {
    if (!ModuloDeConsulta(prModulo) || !HasDataModule(prModulo)) return nullptr;
    TDataModuleQEV& m = GetDataModule(prModulo);
    return ModuloDeConsulta(m.Name()) ? &m.ConnectionNoAttach() : nullptr;
}
}  // namespace

TModuloDosGerentes::TModuloDosGerentes(std::string prModulo) : FModulo(std::move(prModulo)), FAnterior(tModulo) {
    FConexao = ConexaoDeConsulta(FModulo);
    if (FConexao) FConexao->BeginReadOnly();
    tModulo = FModulo.empty() ? nullptr : &FModulo;
}

TModuloDosGerentes::~TModuloDosGerentes() {
    tModulo = FAnterior;
    if (!FConexao) return;
    try {
        FConexao->EndReadOnly();
    } catch (...) {
        // Ending the read-only transaction failed (the connection lost): the next statement
        // starts a new one.
    }
}

const std::string* TModuloDosGerentes::Atual() { return tModulo; }

std::string TModuloDosGerentes::ModuloDe(const std::string& prModulo) {
    if (tModulo && (prModulo.empty() || ModuloDeConsulta(prModulo))) return *tModulo;
    return prModulo;
}

}  // namespace ondrel
