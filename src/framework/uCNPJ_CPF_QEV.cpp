/*
 * Delegates mask removal to the string helpers' free function.
 */
#include "framework/uCNPJ_CPF_QEV.h"

#include "framework/uString_QEV.h"

namespace ondrel {

std::string TCNPJ_CPF_CEI_CAEPF_QEV::SemPontuacao(const std::string& prDocumento) {
    // Qualified because the bare name would find this member.
    return ondrel::SemPontuacao(prDocumento);
}

}  // namespace ondrel
