#include "host/uHost.h"

#include <cstdlib>
#include <filesystem>

#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "host/uSchemaLoader.h"

namespace ondrel {

const std::vector<std::string>& HostDataModuleNames() {
    static const std::vector<std::string> names = {
        "dmQEV",          "dmQEVConsulta",          "dmRHCadastro",          "dmRHConsulta",
        "dmRHEmpresaCadastro", "dmRHEmpresaConsulta", "dmPontoCadastro",     "dmPontoConsulta",
        "dmPontoEmpresaCadastro", "dmPontoEmpresaConsulta"};
    return names;
}

TFBConnectionParams HostConnectionParams(const std::string& prDatabase) {
    TFBConnectionParams p;
    p.Database = prDatabase;
    const char* u = std::getenv("ONDREL_DB_USER");
    const char* w = std::getenv("ONDREL_DB_PASSWORD");
    p.User = u && *u ? u : "SYSDBA";
    p.Password = w ? w : "";
    return p;
}

void OpenHostDatabase(const std::string& prDatabase) {
    CloseHostDatabase();
    TFBConnectionParams p = HostConnectionParams(prDatabase);
    for (auto& n : HostDataModuleNames()) RegisterDataModule(n, p);
}

void CloseHostDatabase() {
    LimpaPoolSQLMgr();
    ClearDataModules();
}

namespace {
bool IsRemotePath(const std::string& p) {
    // "host:path" or "host/port:path"; a Windows drive letter is not a host.
    size_t c = p.find(':');
    return c != std::string::npos && c > 1;
}
}  // namespace

bool EnsureDatabase(const std::string& prDatabase, const std::string& prSchemaDir) {
    if (IsRemotePath(prDatabase) || std::filesystem::exists(prDatabase)) return false;
    auto parent = std::filesystem::path(prDatabase).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    CreateDatabaseFromSchema(prDatabase, prSchemaDir, true);
    return true;
}

std::string DefaultSchemaDir() {
    const char* s = std::getenv("ONDREL_SCHEMA_DIR");
    if (s && *s) return s;
    return ONDREL_SCHEMA_DIR;
}

}  // namespace ondrel
