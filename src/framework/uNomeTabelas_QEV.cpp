#include "framework/uNomeTabelas_QEV.h"

namespace ondrel {

std::string TNomeTabelas_QEV::Nome(const std::string& prTableNameDB) { return prTableNameDB; }

void TNomeTabelas_QEV::ListaNomes(const TStrings& prTabelas, TStrings& prNomes) {
    for (int i = 0; i < prTabelas.Count(); ++i) prNomes.Add(prTabelas[i] + "=" + Nome(prTabelas[i]));
}

}  // namespace ondrel
