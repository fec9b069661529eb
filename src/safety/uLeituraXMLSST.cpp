#include "safety/uLeituraXMLSST.h"

#include <filesystem>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uStatusProcesso.h"

namespace ondrel {

void TImportacaoSST::Add(int prTipo, const char* prGrupo, const std::string& prMsg) {
    if (!FInconsistencias_QEV) return;
    const std::string m = prMsg + " (" + FArquivoAtu + ")";
    const std::vector<std::string> grupo{std::string(prGrupo) + " Evento " + FEvento};
    if (prTipo == 0) FInconsistencias_QEV->Add_Informativo(m, grupo);
    else if (prTipo == 1) FInconsistencias_QEV->Add_Atencao(m, grupo);
    else FInconsistencias_QEV->Add_Erro(m, grupo);
}

void TImportacaoSST::AddInconsImportado(const std::string& prMsg) { Add(0, "Registros importados", prMsg); }
void TImportacaoSST::AddInconsIgnorado(const std::string& prMsg) { Add(1, "Registros ignorados", prMsg); }
void TImportacaoSST::AddInconsNaoImportado(const std::string& prMsg) { Add(2, "Registros não importados", prMsg); }
void TImportacaoSST::AddInconsErro(const std::string& prMsg) { Add(2, "Erro", prMsg); }

bool TImportacaoSST::CarregaArquivo(TXMLX_Doc& prDoc, const std::string& prArquivo) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(prArquivo, ec)) {
        AddInconsNaoImportado("Arquivo XML inválido ou ilegível: arquivo não encontrado");
        return false;
    }
    try {
        prDoc.LoadFromFile(prArquivo);
    } catch (const Exception& e) {
        AddInconsNaoImportado("Arquivo XML inválido ou ilegível: " + e.Message);
        return false;
    }
    return TemEvento(prDoc);
}

bool TImportacaoSST::TemEvento(const TXMLX_Doc& prDoc) {
    if (prDoc.GetFirstNodeName(FElemento)) return true;
    AddInconsNaoImportado("Arquivo XML inválido ou ilegível: o arquivo não contém o evento " + FElemento);
    return false;
}

void TImportacaoSST::IniciaBarra(TComponent* prOwner) {
    FStatusProcesso = new TfrStatusProcesso(prOwner);
    FStatusProcesso->SetCaption("Carregando arquivos...");
    FStatusProcesso->Mostra();
    FInicioBarra = std::chrono::steady_clock::now();
}

void TImportacaoSST::AtualizaBarra(int prPos, int prTotal) {
    if (!FStatusProcesso) return;
    FStatusProcesso->SetPosicaoSemAtualizar(false, prPos);
    if (std::chrono::steady_clock::now() - FInicioBarra > std::chrono::seconds(1)) {
        FStatusProcesso->SetMaxPrimario(prTotal);
        FStatusProcesso->SetPosPrimario(prPos);
    }
}

void TImportacaoSST::FinalizaBarra() {
    if (!FStatusProcesso) return;
    FStatusProcesso->SetPosPrimario(FStatusProcesso->MaxPrimario());
    FStatusProcesso->Fecha();
}

bool TImportacaoSST::ExecutaScript(const std::vector<std::string>& prScript) {
    if (prScript.empty()) return true;
    const std::string erro = TDAOFactory::Executa_Script(prScript);
    if (erro.empty()) return true;
    AddInconsErro("Erro ao tentar gravar as informações! " + erro);
    DlgErroOk("Erro ao tentar gravar as informações!");
    return false;
}

}  // namespace ondrel
