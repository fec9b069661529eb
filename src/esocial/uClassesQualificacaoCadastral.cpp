/*
 * Builds the navigator's cadastral qualification job and decodes its answer. The job class fills
 * in the members that the base class writes to the job file; fJsonRetornoOkTratando works on the
 * answer's text alone and reports through a TDadoRetornoQualificacao.
 */
#include "esocial/uClassesQualificacaoCadastral.h"

#include <nlohmann/json.hpp>

#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TParametrosEnvioQualificacao::TParametrosEnvioQualificacao() {
    FDebugTxt = true;
    FArquivoLog = std::make_unique<TStringList>();
    FCaminhoLog = PastaTempPrograma() + "LogSelenium.txt";
    // With this off, AntesExecuteSelenium skips the certificate lookup, which throws when no
    // subject is found or set.
    FUsaCertificado = false;
}

void TParametrosEnvioQualificacao::GetJSONSelenium(nlohmann::ordered_json& prJSON) {
    const std::string pis = TString_QEV::GetRetornaSoNumeros(FPISColaborador);
    prJSON["exibirBrowser"] = true;
    prJSON["rotina"] = "qualificacao";
    prJSON["codEmpresa"] = IntToStr(FCodEmpresa);
    prJSON["codColaborador"] = IntToStr(FCodColaborador);
    prJSON["nomeColaborador"] = FNomeColaborador;
    prJSON["cpfColaborador"] = TString_QEV::GetRetornaSoNumeros(FCPFColaboradorQC);
    // "123.45" is sent as 12345, while a PIS without digits becomes the placeholder. The
    // placeholder keeps its punctuation, hence the comparison with the raw field.
    prJSON["pisColaborador"] = pis.empty() || FPISColaborador == kPISNaoInformado ? std::string(kPISNaoInformado) : pis;
    prJSON["dtNascimento"] = FDtNascColaborador;
}

namespace {
std::string TextoMembro(const nlohmann::ordered_json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    return v.dump();
}
int InteiroOuZero(const nlohmann::ordered_json& v) {
    int n = 0;
    return TryStrToInt(Trim(TextoMembro(v)), n) ? n : 0;
}
}  // namespace

bool fJsonRetornoOkTratando(const std::string& prJSON, TDadoRetornoQualificacao& prDados) {
    const auto json = nlohmann::ordered_json::parse(prJSON, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        prDados.Exception = "Retorno do NAVQEV inválido: " + prJSON;
        return false;
    }
    bool ok = false;
    for (const auto& [chave, valor] : json.items()) {
        if (chave == "info") {
            if (!valor.is_object()) {
                prDados.Exception = TextoMembro(valor);
                return false;
            }
            // A missing member becomes null, which reads as empty text or zero, so an absent
            // codRetorno counts as 0, the good case.
            auto campo = [&](const char* k) { return valor.contains(k) ? valor.at(k) : nlohmann::ordered_json(); };
            const int cod = InteiroOuZero(campo("codRetorno"));
            if (cod != 0) {
                prDados.CodRetorno = cod;
                prDados.Exception = TextoMembro(campo("msgRetorno"));
                return false;
            }
            prDados.CodRetorno = 0;
            prDados.CodEmpresa = InteiroOuZero(campo("codEmpresa"));
            prDados.CodColaborador = InteiroOuZero(campo("codColaborador"));
            prDados.MsgRetorno = TextoMembro(campo("msgRetorno"));
            prDados.OrientacaoRetorno = TextoMembro(campo("orientacaoRetorno"));
            prDados.Exception.clear();
            ok = true;
        } else if (chave == "exception") {
            const std::string texto = TextoMembro(valor);
            // Only the text "None" means no error; a null or empty value also fails the answer,
            // even after a good "info".
            if (texto != "None") {
                prDados.Exception = texto;
                ok = false;
            }
        }
    }
    // The early returns above skip this line and leave Qualificado as it was received, so callers
    // should pass a fresh object.
    prDados.Qualificado = ok && Trim(prDados.OrientacaoRetorno).empty() && !Trim(prDados.MsgRetorno).empty();
    return ok;
}

}  // namespace ondrel
