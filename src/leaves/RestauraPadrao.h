#pragma once
// Shared by the restores of the delivered situation defaults (catalogue and per-day rules): the
// code list the host passes, checked before it goes into any statement.
#include <string>
#include <vector>

namespace ondrel::restaura_padrao {

// "0" (every default) gives an empty list; otherwise whole numbers separated by commas (blanks
// around them allowed), given back in order. Anything else is refused with an Exception.
std::vector<int> Codigos(const std::string& prCodigo);

// The new code applies only to a list of one code of 1 or more and a new code of 1 or more.
inline bool UsaNovoCodigo(const std::vector<int>& prCodigos, int prNovoCod) {
    return prCodigos.size() == 1 && prCodigos[0] >= 1 && prNovoCod >= 1;
}

}  // namespace ondrel::restaura_padrao
