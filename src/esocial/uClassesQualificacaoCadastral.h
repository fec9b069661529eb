#pragma once
// The cadastral qualification job of the navigator (routine "qualificacao": name, birth date,
// CPF and PIS of a worker checked against the federal registers) and its decoded answer.
#include <functional>
#include <string>

#include "esocial/uClasseNavegacao_Padrao.h"

namespace ondrel {

using TProcLog = std::function<void(const std::string&)>;

// PIS sent for a person without one.
inline constexpr const char* kPISNaoInformado = "133.33333.33.2";

class TParametrosEnvioQualificacao : public TNavegacao_EnvioWeb {
public:
    // Logging on ("LogSelenium.txt" in the program's TEMP folder); no certificate.
    TParametrosEnvioQualificacao();
    std::string ClassName() const override { return "TParametrosEnvioQualificacao"; }
    void GetJSONSelenium(nlohmann::ordered_json& prJSON) override;
    std::string fDadosJson(bool, bool) override { return ""; }

    const std::string& NomeColaborador() const { return FNomeColaborador; }
    void SetNomeColaborador(const std::string& v) { FNomeColaborador = v; }
    const std::string& CPFColaborador() const override { return FCPFColaboradorQC; }
    void SetCPFColaborador(const std::string& v) override { FCPFColaboradorQC = v; }
    const std::string& PISColaborador() const { return FPISColaborador; }
    void SetPISColaborador(const std::string& v) { FPISColaborador = v; }
    const std::string& DtNascColaborador() const { return FDtNascColaborador; }   // "ddmmyyyy"
    void SetDtNascColaborador(const std::string& v) { FDtNascColaborador = v; }

private:
    std::string FNomeColaborador;
    std::string FCPFColaboradorQC;
    std::string FPISColaborador;
    std::string FDtNascColaborador;
};

class TDadoRetornoQualificacao : public TObject {
public:
    std::string ClassName() const override { return "TDadoRetornoQualificacao"; }
    int CodEmpresa = 0;
    int CodColaborador = 0;
    int CodRetorno = 0;
    std::string MsgRetorno;
    std::string OrientacaoRetorno;
    bool Qualificado = false;
    std::string Exception;   // the error of a failed answer
};

// Decodes the navigator's answer (members examined in order: "info", "exception"); true when the
// answer is good. The worker is qualified when the guidance is empty and the message is not.
bool fJsonRetornoOkTratando(const std::string& prJSON, TDadoRetornoQualificacao& prDados);

}  // namespace ondrel
