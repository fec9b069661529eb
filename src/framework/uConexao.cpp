#include "framework/uConexao.h"

#include <exception>
#include <mutex>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
std::vector<std::unique_ptr<TDataModuleQEV>>& Modules() {
    static std::vector<std::unique_ptr<TDataModuleQEV>> m;
    return m;
}

// The modules of the calling thread while a TModulosDaThread lives on it.
thread_local std::vector<std::unique_ptr<TDataModuleQEV>>* tModulosDaThread = nullptr;

}  // namespace

// The unit of a save living on the thread: its module and what waits for its commit.
struct TGravacaoUnica::TEstado {
    TDataModuleQEV* Modulo = nullptr;
    std::vector<std::function<void()>> Apos;
};

namespace {
thread_local TGravacaoUnica::TEstado* tGravacaoUnica = nullptr;

// The unit's module, when the thread has one over the database of prRegistrado.
TDataModuleQEV* DaGravacao(const TDataModuleQEV& prRegistrado) {
    if (!tGravacaoUnica) return nullptr;
    TDataModuleQEV* m = tGravacaoUnica->Modulo;
    return m->Params().Database == prRegistrado.Params().Database ? m : nullptr;
}

// The thread's own module standing for a registered one: made (unattached) on first use.
TDataModuleQEV& DaThread(const TDataModuleQEV& prRegistrado) {
    auto& locais = *tModulosDaThread;
    for (auto& m : locais)
        if (m->Name() == prRegistrado.Name()) return *m;
    locais.push_back(std::make_unique<TDataModuleQEV>(prRegistrado.Name(), prRegistrado.Params()));
    return *locais.back();
}

// The modules of workers that have finished, kept with their attachments and prepared statements
// for the next workers over the same registered modules: a worker's first statements then cost
// what the host's own do. Dropped whenever the registered modules change.
struct TReservaModulos {
    std::mutex Trava;
    std::vector<std::vector<std::unique_ptr<TDataModuleQEV>>> Conjuntos;
};
TReservaModulos& ReservaModulos() {
    static TReservaModulos r;
    return r;
}
constexpr size_t kConjuntosReservados = 64;

void EsvaziaReserva() {
    std::vector<std::vector<std::unique_ptr<TDataModuleQEV>>> fora;
    {
        std::lock_guard<std::mutex> l(ReservaModulos().Trava);
        fora.swap(ReservaModulos().Conjuntos);
    }
}
}  // namespace

TModulosDaThread::TModulosDaThread() : FAnterior(tModulosDaThread), FExcecoes(std::uncaught_exceptions()) {
    {
        std::lock_guard<std::mutex> l(ReservaModulos().Trava);
        if (!ReservaModulos().Conjuntos.empty()) {
            FModulos = std::move(ReservaModulos().Conjuntos.back());
            ReservaModulos().Conjuntos.pop_back();
        }
    }
    tModulosDaThread = &FModulos;
}

TModulosDaThread::~TModulosDaThread() {
    tModulosDaThread = FAnterior;
    // A thread that ends on an error may have lost its connections: they go.
    if (std::uncaught_exceptions() > FExcecoes) return;
    try {
        for (auto& m : FModulos) m->ConnectionNoAttach().Rollback();
    } catch (...) {
        return;
    }
    std::lock_guard<std::mutex> l(ReservaModulos().Trava);
    if (ReservaModulos().Conjuntos.size() < kConjuntosReservados) ReservaModulos().Conjuntos.push_back(std::move(FModulos));
}

TDataModuleQEV& RegisterDataModule(const std::string& Name, const TFBConnectionParams& Params) {
    EsvaziaReserva();
    auto& mods = Modules();
    for (auto& m : mods)
        if (SameText(m->Name(), Name)) {
            m = std::make_unique<TDataModuleQEV>(Name, Params);
            return *m;
        }
    mods.push_back(std::make_unique<TDataModuleQEV>(Name, Params));
    return *mods.back();
}

bool HasDataModule(const std::string& Name) {
    for (auto& m : Modules())
        if (SameText(m->Name(), Name)) return true;
    return false;
}

TDataModuleQEV& GetDataModule(const std::string& Name) {
    for (auto& m : Modules())
        if (SameText(m->Name(), Name)) {
            if (TDataModuleQEV* g = DaGravacao(*m)) return *g;
            return tModulosDaThread ? DaThread(*m) : *m;
        }
    throw Exception("Módulo de dados '" + Name + "' não encontrado.");
}

std::vector<std::string> DataModuleNames() {
    std::vector<std::string> r;
    for (auto& m : Modules()) r.push_back(m->Name());
    return r;
}

void ClearDataModules() {
    EsvaziaReserva();
    Modules().clear();
}

TDataModuleQEV& DefaultDataModule() {
    auto& mods = Modules();
    if (mods.empty()) throw Exception("Nenhum banco de dados aberto.");
    if (TDataModuleQEV* g = DaGravacao(*mods.front())) return *g;
    return tModulosDaThread ? DaThread(*mods.front()) : *mods.front();
}

TGravacaoUnica::TGravacaoUnica() : FAnterior(tGravacaoUnica) {
    if (FAnterior) return;
    TDataModuleQEV& m = DefaultDataModule();
    m.Connection().Hold();
    FEstado = std::make_unique<TEstado>();
    FEstado->Modulo = &m;
    tGravacaoUnica = FEstado.get();
}

TGravacaoUnica::~TGravacaoUnica() {
    if (FConfirmada) return;
    try {
        if (!FEstado) {
            // a part that failed inside a larger save: the whole is undone
            if (tGravacaoUnica) tGravacaoUnica->Modulo->ConnectionNoAttach().Rollback();
            return;
        }
        tGravacaoUnica = nullptr;
        FEstado->Modulo->ConnectionNoAttach().ReleaseRollback();
    } catch (...) {
        // the connection may be gone with the error being propagated: nothing of the unit stays
    }
}

void TGravacaoUnica::Confirma() {
    if (FConfirmada) return;
    FConfirmada = true;
    if (!FEstado) return;
    tGravacaoUnica = nullptr;
    std::vector<std::function<void()>> apos;
    apos.swap(FEstado->Apos);
    FEstado->Modulo->ConnectionNoAttach().ReleaseCommit();
    for (auto& a : apos) a();
}

bool TGravacaoUnica::Ativa() { return tGravacaoUnica != nullptr; }

void TGravacaoUnica::AposConfirmar(std::function<void()> prAcao) {
    if (tGravacaoUnica)
        tGravacaoUnica->Apos.push_back(std::move(prAcao));
    else
        prAcao();
}

}  // namespace ondrel
