#include "host/uHost.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "host/uSchemaLoader.h"

namespace ondrel {

namespace fs = std::filesystem;

namespace {
std::vector<std::function<void()>>& PassosAberturaBanco() {
    static std::vector<std::function<void()>> p;
    return p;
}
std::vector<std::string>& AvisosAbertura() {
    static std::vector<std::string> a;
    return a;
}
}  // namespace

bool RegistraPassoAberturaBanco(std::function<void()> prPasso) {
    PassosAberturaBanco().push_back(std::move(prPasso));
    return true;
}

const std::vector<std::string>& AvisosAberturaBanco() { return AvisosAbertura(); }
void AdicionaAvisoAberturaBanco(const std::string& prAviso) { AvisosAbertura().push_back(prAviso); }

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
    // A half-built database or another system's would otherwise fail later, statement by
    // statement, with the engine's "Table unknown". Checked through the first module, which
    // stays attached: the engine opens the database once for the check and the work.
    try {
        CheckSchemaMarker(DefaultDataModule().ConnectionNoAttach(), DefaultSchemaDir());
    } catch (...) {
        ClearDataModules();
        throw;
    }
    AvisosAbertura().clear();
    for (auto& p : PassosAberturaBanco()) p();
}

void CloseHostDatabase() {
    LimpaPoolSQLMgr();
    ClearDataModules();
}

bool IsRemoteDatabasePath(const std::string& p) {
    // "host:path" or "host/port:path"; a Windows drive letter is not a host.
    size_t c = p.find(':');
    return c != std::string::npos && c > 1;
}

bool EnsureDatabase(const std::string& prDatabase, const std::string& prSchemaDir) {
    if (IsRemoteDatabasePath(prDatabase) || fs::exists(prDatabase)) return false;
    CreateDatabaseFromSchema(prDatabase, prSchemaDir, true);
    return true;
}

std::string InstalledSchemaDir() {
    // The installed tree keeps the schema at a fixed place relative to the library itself, so
    // an installed copy finds it wherever its prefix was put.
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&InstalledSchemaDir), &info) || !info.dli_fname) return "";
    std::error_code ec;
    fs::path lib = fs::canonical(info.dli_fname, ec);
    if (ec) return "";
    fs::path dir = lib.parent_path() / ONDREL_SCHEMA_FROM_LIBDIR;
    return fs::is_directory(dir, ec) ? dir.lexically_normal().string() : "";
}

std::string DefaultSchemaDir() {
    const char* s = std::getenv("ONDREL_SCHEMA_DIR");
    if (s && *s) return s;
    std::string installed = InstalledSchemaDir();
    if (!installed.empty()) return installed;
    return ONDREL_SCHEMA_DIR;
}

}  // namespace ondrel
