#pragma once
// Paths of this build and of the source tree that tests reach: the template database, scripts/,
// tools/ and the `ondrel` command. Only support/BuildPaths.cpp is compiled with them, so that no
// other test object depends on where the clone lives and ccache shares them between clones.
namespace ondrel::test {

const char* TemplateFile();
const char* ScriptsDir();
const char* ToolsDir();
const char* CliPath();

}  // namespace ondrel::test

// The names the tests use.
#define ONDREL_TEST_TEMPLATE (::ondrel::test::TemplateFile())
#define ONDREL_SCRIPTS_DIR (::ondrel::test::ScriptsDir())
#define ONDREL_TOOLS_DIR (::ondrel::test::ToolsDir())
#define ONDREL_CLI (::ondrel::test::CliPath())
