#pragma once
// Shared by the benchmark programs: a database made for a benchmark under the temporary folder
// (opened as the host database, removed when the program ends) and clean-ups run once every
// benchmark has finished.
#include <functional>
#include <string>
#include <vector>

namespace ondrel::bench {
std::vector<std::function<void()>>& Limpezas();
// Makes (once per name) a database from the schema plus the given statements, each list run as
// one script, and opens it as the host database. Answers its path.
const std::string& BancoBench(const std::string& prNome, const std::vector<std::vector<std::string>>& prScripts);
}  // namespace ondrel::bench
