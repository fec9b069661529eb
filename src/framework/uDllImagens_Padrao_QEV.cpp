/*
 * Builds the path of a shared library, opens it and keeps the handle until the object is
 * destroyed. The folder and the name must be set before LoadDll, which leaves the reason of a
 * failure in FErro and may be called again.
 */
#include "framework/uDllImagens_Padrao_QEV.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace ondrel {

TDllImagens_Padrao_QEV::~TDllImagens_Padrao_QEV() {
    // Nothing obtained through the handle may be used after this.
    if (FHandle) dlclose(FHandle);
}

std::string TDllImagens_Padrao_QEV::GetArquivo() const {
    if (FDllPath.empty()) return FDllName;
    return FDllPath.back() == '/' ? FDllPath + FDllName : FDllPath + "/" + FDllName;
}

bool TDllImagens_Padrao_QEV::LoadDll() {
    if (FHandle) return true;
    // A relative folder would be read from the working directory, and a bare name from the
    // loader's search path: only an absolute folder is taken.
    if (FDllPath.empty() || FDllPath.front() != '/' || FDllName.empty() ||
        FDllName.find('/') != std::string::npos) {
        FErro = "Biblioteca " + FDllName + " não carregada: pasta inválida (" + FDllPath + ").";
        return false;
    }
    const std::string arquivo = GetArquivo();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(arquivo, ec)) {
        FErro = "Biblioteca " + arquivo + " não encontrada.";
        return false;
    }
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load instead of
    // a later call.
    FHandle = dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) {
        const char* e = dlerror();
        FErro = "Biblioteca " + arquivo + " não carregada: " + (e ? e : "");
        return false;
    }
    FErro.clear();
    return true;
}

std::string TDllImagens_Padrao_QEV::PastaExecutavel() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty() || !exe.is_absolute()) return "";
    std::string pasta = exe.parent_path().string();
    // Only the root keeps its separator in parent_path: "/opt/app/host" gives "/opt/app/", "/host"
    // gives "/".
    if (pasta.empty() || pasta.back() != '/') pasta += '/';
    return pasta;
}

}  // namespace ondrel
