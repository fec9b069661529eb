#include "framework/uConexao.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
std::vector<std::unique_ptr<TDataModuleQEV>>& Modules() {
    static std::vector<std::unique_ptr<TDataModuleQEV>> m;
    return m;
}

// The modules of the calling thread while a TModulosDaThread lives on it.
thread_local std::vector<std::unique_ptr<TDataModuleQEV>>* tModulosDaThread = nullptr;

// The thread's own module standing for a registered one: made (unattached) on first use.
TDataModuleQEV& DaThread(const TDataModuleQEV& prRegistrado) {
    auto& locais = *tModulosDaThread;
    for (auto& m : locais)
        if (m->Name() == prRegistrado.Name()) return *m;
    locais.push_back(std::make_unique<TDataModuleQEV>(
        prRegistrado.Name(), prRegistrado.Params()));
    return *locais.back();
}
}  // namespace

TModulosDaThread::TModulosDaThread() : FAnterior(tModulosDaThread) { tModulosDaThread = &FModulos; }

TModulosDaThread::~TModulosDaThread() {
    tModulosDaThread = FAnterior;
    FModulos.clear();
}

TDataModuleQEV& RegisterDataModule(const std::string& Name, const TFBConnectionParams& Params) {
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
        if (SameText(m->Name(), Name)) return tModulosDaThread ? DaThread(*m) : *m;
    throw Exception("Módulo de dados '" + Name + "' não encontrado.");
}

std::vector<std::string> DataModuleNames() {
    std::vector<std::string> r;
    for (auto& m : Modules()) r.push_back(m->Name());
    return r;
}

void ClearDataModules() { Modules().clear(); }

TDataModuleQEV& DefaultDataModule() {
    auto& mods = Modules();
    if (mods.empty()) throw Exception("Nenhum banco de dados aberto.");
    return tModulosDaThread ? DaThread(*mods.front()) : *mods.front();
}

}  // namespace ondrel
