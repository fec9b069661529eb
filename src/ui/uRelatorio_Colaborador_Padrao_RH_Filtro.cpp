#include "ui/uRelatorio_Colaborador_Padrao_RH_Filtro.h"

#include "ui/uUtil_SenhaArquivoPDF.h"

namespace ondrel {

bool TfrRelatorio_Colaborador_Padrao_RH_Filtro::UsaSenhaPorColaborador() const {
    return (FClicouPDFCol || FClicouEmailCol || FClicouEmailColMOrVa) && FUtilSenhaPDF && FUtilSenhaPDF->UsaSenhaPDF();
}

std::string TfrRelatorio_Colaborador_Padrao_RH_Filtro::GetSenhaPDF(const std::string& prNomeArquivo) {
    return UsaSenhaPorColaborador() ? FUtilSenhaPDF->GetSenhaPeloNomeArquivo(prNomeArquivo) : std::string();
}

std::string TfrRelatorio_Colaborador_Padrao_RH_Filtro::GetMensagemAvisoSenhaPDF() {
    return UsaSenhaPorColaborador() ? FUtilSenhaPDF->GetMensagemAvisoSenhaPDF() : std::string();
}

}  // namespace ondrel
