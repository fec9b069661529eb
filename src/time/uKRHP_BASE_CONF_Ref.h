#pragma once
// The row of a rule pair that applies in a competence month, shared by the settings and the pay
// items of the time rules.
#include <string>

namespace ondrel::conf_ref {

// The latest row of the pair (e, s, both as stored, 0 included) not after prRef; when the pair has
// only later rows, its earliest; none when it has no row.
std::string SQLLinhaDoMes(const std::string& prTabela, int prCodEmp, int prCodSinTrab, int prRef);

}  // namespace ondrel::conf_ref
