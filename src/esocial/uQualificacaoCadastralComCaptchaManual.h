#pragma once
// Cadastral qualification of one employee or autonomous worker through the navigator, its browser
// shown so that the user solves the page's captcha; the answer becomes the person's qualification
// status (3 qualified, 2 not) and a row of the answers table.
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TSQLMGR;

class TQualificaComCaptchaManual : public TComponent {
public:
    explicit TQualificaComCaptchaManual(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TQualificaComCaptchaManual"; }

    void Clear();
    // Raises "Nome não informado", "Data de nascimento não informada" or "CPF não informado" before
    // anything else; any later failure is shown as "Erro ao buscar qualificação cadastral: " + message.
    void QualificaMeuConsagrado();
    void FInconsDadoQualCad(void* prDados, const std::vector<std::string>& prLista);

    int Empresa = 0;            // > 0: an employee of this company; <= 0: an autonomous worker
    int Codigo = 0;
    TDateTime DataNascimento = 0;
    std::string Nome;
    std::string CPF;
    std::string PIS;
    const std::string& PrimeirosErros() const { return FErro; }

private:
    TSQLMGR* FDAO = nullptr;
    std::string FErro;
};

}  // namespace ondrel
