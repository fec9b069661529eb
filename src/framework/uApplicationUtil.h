#pragma once
// The running program's own folder, where it keeps its working files (the "temp" copies).
#include <string>

namespace ondrel {

class TApplicationUtil {
public:
    // The setting ONDREL_PROGRAM_DIR when given, else the folder of the running executable;
    // always ending with "/".
    static std::string CaminhoEXEComBarra();
};

}  // namespace ondrel
