/*
 * Returns paths fixed at compile time by macros, one function for each of them.
 */
#include "support/BuildPaths.h"

namespace ondrel::test {

const char* TemplateFile() { return ONDREL_BUILD_TEMPLATE; }
const char* ScriptsDir() { return ONDREL_BUILD_SCRIPTS_DIR; }
const char* ToolsDir() { return ONDREL_BUILD_TOOLS_DIR; }
const char* CliPath() { return ONDREL_BUILD_CLI; }

}  // namespace ondrel::test
