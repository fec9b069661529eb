#include "framework/uModuloDosGerentes.h"

#include <cctype>
#include <utility>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"

namespace ondrel {

namespace {
// The innermost guard living on this thread; each names the one made before it.
thread_local TModuloDosGerentes* tGuarda = nullptr;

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

std::string Nome(const std::string& prModulo) { return "TModuloDosGerentes(\"" + prModulo + "\")"; }
}  // namespace

TModuloDosGerentes::TModuloDosGerentes(std::string prModulo) : FModulo(std::move(prModulo)), FAnterior(tGuarda) {
    FConexao = ConexaoDeConsulta(FModulo);
    if (FConexao) FConexao->BeginReadOnly("o guarda " + Nome(FModulo));
    tGuarda = this;
}

TModuloDosGerentes::~TModuloDosGerentes() {
    if (FEncerrado) return;
    try {
        Termina();
    } catch (...) {
        // Ending the read-only transaction failed (the connection lost): the next statement
        // starts a new one.
    }
}

void TModuloDosGerentes::Encerra() {
    if (FEncerrado) return;
    if (tGuarda && tGuarda != this)
        throw Exception("O " + Nome(FModulo) + " não pode terminar antes do " + Nome(tGuarda->FModulo) +
                        ", feito depois dele e ainda em uso: os guardas terminam na ordem inversa da que foram "
                        "feitos. Nada foi terminado.");
    Termina();
}

void TModuloDosGerentes::Termina() {
    FEncerrado = true;
    // Out of the thread's chain, wherever it stands in it: the guard made after it (freed out of
    // order) now follows the one made before it.
    if (tGuarda == this) {
        tGuarda = FAnterior;
    } else {
        for (TModuloDosGerentes* g = tGuarda; g; g = g->FAnterior)
            if (g->FAnterior == this) {
                g->FAnterior = FAnterior;
                break;
            }
    }
    FAnterior = nullptr;
    if (FConexao) FConexao->EndReadOnly();
}

const std::string* TModuloDosGerentes::Atual() {
    return tGuarda && !tGuarda->FModulo.empty() ? &tGuarda->FModulo : nullptr;
}

std::string TModuloDosGerentes::ModuloDe(const std::string& prModulo) {
    const std::string* wModulo = Atual();
    if (wModulo && (prModulo.empty() || ModuloDeConsulta(prModulo))) return *wModulo;
    return prModulo;
}

}  // namespace ondrel
