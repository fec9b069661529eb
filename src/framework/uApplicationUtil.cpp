/*
 * Finds the program's folder from an environment variable or, failing that, from the Linux link
 * /proc/self/exe, and ends it with a slash.
 */
#include "framework/uApplicationUtil.h"

#include <cstdlib>
#include <filesystem>

#include "framework/SysUtils.h"

namespace ondrel {

std::string TApplicationUtil::CaminhoEXEComBarra() {
    std::string pasta;
    if (const char* e = std::getenv("ONDREL_PROGRAM_DIR"); e && !Trim(e).empty()) {
        pasta = Trim(e);
    } else {
        std::error_code ec;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // With the error_code overloads a failed lookup does not throw; the current directory is
        // used instead.
        pasta = ec ? std::filesystem::current_path(ec).string() : exe.parent_path().string();
    }
    // An empty path becomes "/".
    if (pasta.empty() || pasta.back() != '/') pasta += '/';
    return pasta;
}

}  // namespace ondrel
