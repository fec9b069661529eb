#include "framework/uModuloDosGerentes.h"

#include <atomic>
#include <cctype>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"

namespace ondrel {

struct TModuloDosGerentes::TElo {
    std::string Modulo;
    TFBConnection* Conexao = nullptr;      // the consulting connection made read-only, if any
    std::atomic<bool> Abandonado{false};   // the guard was freed on another thread
};

namespace {
// The living guards of this thread, the innermost last.
thread_local std::vector<std::shared_ptr<TModuloDosGerentes::TElo>> tCadeia;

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

// Ends the read-only scope of a link taken out of the chain.
void EncerraLeituraDoGuarda(const TModuloDosGerentes::TElo& prElo) {
    if (prElo.Conexao) prElo.Conexao->EndReadOnly();
}

// Takes out of this thread's chain the guards freed on other threads, ending them here.
void RecolheGuardasAbandonados() {
    for (size_t i = tCadeia.size(); i-- > 0;) {
        if (!tCadeia[i]->Abandonado.load(std::memory_order_acquire)) continue;
        const std::shared_ptr<TModuloDosGerentes::TElo> wElo = tCadeia[i];
        tCadeia.erase(tCadeia.begin() + std::ptrdiff_t(i));
        try {
            EncerraLeituraDoGuarda(*wElo);
        } catch (...) {
            // As for a guard freed in its scope: the next statement starts a new transaction.
        }
    }
}
}  // namespace

TModuloDosGerentes::TModuloDosGerentes(std::string prModulo)
    : FElo(std::make_shared<TElo>()), FDono(std::this_thread::get_id()) {
    RecolheGuardasAbandonados();
    FElo->Modulo = std::move(prModulo);
    FElo->Conexao = ConexaoDeConsulta(FElo->Modulo);
    if (FElo->Conexao) FElo->Conexao->BeginReadOnly("o guarda " + Nome(FElo->Modulo));
    try {
        tCadeia.push_back(FElo);
    } catch (...) {
        if (FElo->Conexao) FElo->Conexao->EndReadOnly();
        throw;
    }
}

TModuloDosGerentes::~TModuloDosGerentes() {
    if (FEncerrado) return;
    if (std::this_thread::get_id() != FDono) {
        // Neither the making thread's chain nor its connection are this thread's to touch: that
        // thread ends the guard at its next use of the chain.
        FElo->Abandonado.store(true, std::memory_order_release);
        return;
    }
    try {
        Termina();
    } catch (...) {
        // Ending the read-only transaction failed (the connection lost): the next statement
        // starts a new one.
    }
}

void TModuloDosGerentes::Encerra() {
    if (FEncerrado) return;
    if (std::this_thread::get_id() != FDono)
        throw Exception("O " + Nome(FElo->Modulo) +
                        " foi feito em outra linha de execução (thread) e só nela pode terminar. Nada foi terminado.");
    RecolheGuardasAbandonados();
    if (!tCadeia.empty() && tCadeia.back() != FElo)
        throw Exception("O " + Nome(FElo->Modulo) + " não pode terminar antes do " + Nome(tCadeia.back()->Modulo) +
                        ", feito depois dele e ainda em uso: os guardas terminam na ordem inversa da que foram "
                        "feitos. Nada foi terminado.");
    Termina();
}

void TModuloDosGerentes::Termina() {
    FEncerrado = true;
    // Out of the thread's chain, wherever it stands in it: the guard made after it (freed out of
    // order) now follows the one made before it. A guard that is not in this thread's chain is not
    // this thread's, and its connection is left alone.
    for (size_t i = tCadeia.size(); i-- > 0;)
        if (tCadeia[i] == FElo) {
            tCadeia.erase(tCadeia.begin() + std::ptrdiff_t(i));
            EncerraLeituraDoGuarda(*FElo);
            break;
        }
}

const std::string* TModuloDosGerentes::Atual() {
    RecolheGuardasAbandonados();
    return !tCadeia.empty() && !tCadeia.back()->Modulo.empty() ? &tCadeia.back()->Modulo : nullptr;
}

std::string TModuloDosGerentes::ModuloDe(const std::string& prModulo) {
    const std::string* wModulo = Atual();
    if (wModulo && (prModulo.empty() || ModuloDeConsulta(prModulo))) return *wModulo;
    return prModulo;
}

}  // namespace ondrel
