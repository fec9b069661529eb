#pragma once
// A resource library that travels with the host (images, report templates): its file name, its
// folder, and the handle LoadDll gives. A library is looked up only at the folder it is given,
// never in the working directory or the loader's search path.
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TDllImagens_Padrao_QEV : public TObject {
public:
    TDllImagens_Padrao_QEV() = default;
    ~TDllImagens_Padrao_QEV() override;
    TDllImagens_Padrao_QEV(const TDllImagens_Padrao_QEV&) = delete;
    TDllImagens_Padrao_QEV& operator=(const TDllImagens_Padrao_QEV&) = delete;
    std::string ClassName() const override { return "TDllImagens_Padrao_QEV"; }

    // Loads FDllPath + the separator + FDllName, once: a loaded library stays. A folder that is
    // not absolute, or a missing or unreadable file, loads nothing: the handle stays null and
    // GetErro tells why. Answers whether the library is loaded.
    bool LoadDll();
    void* GetHandle() const { return FHandle; }
    bool Carregada() const { return FHandle != nullptr; }
    const std::string& GetErro() const { return FErro; }
    // The file LoadDll opens.
    std::string GetArquivo() const;

    // Folder of the running executable, ending with a separator; empty when it cannot be told.
    static std::string PastaExecutavel();

    std::string FDllName;
    std::string FDllPath;

private:
    void* FHandle = nullptr;
    std::string FErro;
};

}  // namespace ondrel
