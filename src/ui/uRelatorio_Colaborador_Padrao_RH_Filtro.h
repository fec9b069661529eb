#pragma once
// The employee report form with the password of its per-employee PDF files: the screen assigns a
// password object, and the form answers the file's password and the notice only when the user
// chose PDF or e-mail per employee and a company of the data uses passwords.
#include <string>

#include "ui/uRelatorio_Colaborador_Padrao_RH.h"

namespace ondrel {

class TUtil_SenhaArquivoPDF;

class TfrRelatorio_Colaborador_Padrao_RH_Filtro : public TfrRelatorio_Colaborador_Padrao_RH {
public:
    explicit TfrRelatorio_Colaborador_Padrao_RH_Filtro(TComponent* AOwner = nullptr)
        : TfrRelatorio_Colaborador_Padrao_RH(AOwner) {}
    std::string ClassName() const override { return "TfrRelatorio_Colaborador_Padrao_RH_Filtro"; }

    // The password object (the screen owns it).
    TUtil_SenhaArquivoPDF* FUtilSenhaPDF = nullptr;

    std::string GetSenhaPDF(const std::string& prNomeArquivo) override;
    std::string GetMensagemAvisoSenhaPDF() override;

private:
    bool UsaSenhaPorColaborador() const;
};

}  // namespace ondrel
