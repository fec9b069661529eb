/*
 * Holds the debug switch, the dump folder and the import flag, and writes debug texts into that
 * one folder.
 */
#include "framework/uQevLink.h"

#include <filesystem>
#include <fstream>

namespace ondrel {

namespace {
bool gDebug = false;
std::string gPasta;
bool gImportando = false;
}  // namespace

bool IsProjectDebug() { return gDebug; }

void SetProjectDebug(bool prLigado, const std::string& prPasta) {
    gDebug = prLigado;
    // An empty folder keeps the earlier one, so the switch can be toggled without naming it again.
    if (!prPasta.empty()) gPasta = prPasta;
}

const std::string& GetPastaProjectDebug() { return gPasta; }

std::string MapeiaArquivoProjeto(const std::string& prArquivo) {
    std::string name = prArquivo;
    // Both separators are searched because POSIX paths do not split at a backslash. Only the last
    // part is kept, so equal names from different folders share one dump.
    size_t p = name.find_last_of("\\/");
    if (p != std::string::npos) name = name.substr(p + 1);
    std::filesystem::path dir = gPasta.empty() ? std::filesystem::temp_directory_path() / "ondrel-debug"
                                               : std::filesystem::path(gPasta);
    return (dir / name).string();
}

void SalvaTextoArquivoProjeto(const std::string& prArquivo, const std::string& prTexto) {
    if (!gDebug) return;
    std::filesystem::path p = MapeiaArquivoProjeto(prArquivo);
    // File errors here do not throw: the folder's result is ignored and an unopened stream just
    // drops the text.
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << prTexto;
}

bool EstaImportandoConcorrentes() { return gImportando; }
void SetImportandoConcorrentes(bool prValor) { gImportando = prValor; }

}  // namespace ondrel
