/*
 * Builds a file's path from the folder typed in the edit; with an empty folder the name stands
 * alone.
 */
#include "framework/uEdit_Diretorio_Padrao_QEV.h"

#include <filesystem>

namespace ondrel {

std::string TEdit_Diretorio_Padrao_QEV::GetCaminhoArquivo(const std::string& prArquivo) const {
    std::string pasta = Text();
    if (!pasta.empty() && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
    return (std::filesystem::path(pasta) / prArquivo).string();
}

}  // namespace ondrel
