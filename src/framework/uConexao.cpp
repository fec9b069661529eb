#include "framework/uConexao.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
std::vector<std::unique_ptr<TDataModuleQEV>>& Modules() {
    static std::vector<std::unique_ptr<TDataModuleQEV>> m;
    return m;
}
}  // namespace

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
        if (SameText(m->Name(), Name)) return *m;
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
    return *mods.front();
}

}  // namespace ondrel
