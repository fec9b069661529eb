#pragma once
// The statements of the resend log of the partner-platform exports (KRH_INTEGRA_LOG_REENVIO) and
// the names of the platforms: an entry is inserted or kept by its whole key, with BDEXCLUIR left
// unset, or deleted by its key.
#include <string>

namespace ondrel {

class TUtilIntegracoesQEV {
public:
    // "update or insert" of the entry (company, API kind, record kind, unique codes), stamped now.
    static std::string RetornaComandoUpdIns(int prEmp, int prApiExp, int prTabela, int prCodUnico1, int prCodUnico2);
    // "delete" of the entry with that key.
    static std::string RetornaComandoDel(int prEmp, int prApiExp, int prTabela, int prCodUnico1, int prCodUnico2);
    // "BRMED", "Sólides", or "" for another kind.
    static std::string GetDescricaoIntegracao(int prApiExp);
};

}  // namespace ondrel
