/*
 * Implements the steps that the safety event importers share, around the inconsistency list, the
 * current file name and the event's element name. LeArquivo loads a document, checks its element
 * and passes it to the importer's callback, turning failures into messages. Once the importer has
 * gathered its statements, ExecutaScript writes them, and GeraEventos walks the written records
 * and runs the generator for each. The progress methods share one status window, which IniciaBarra
 * must create before the others have an effect.
 */
#include "safety/uLeituraXMLSST.h"

#include <filesystem>
#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uStatusProcesso.h"
#include "safety/uGeradorEventosSST.h"

namespace ondrel {

// Type 0 is informative and 1 a warning; other values become errors, so the not-imported and error
// groups have the same severity and differ in group text.
void TImportacaoSST::Add(int prTipo, const char* prGrupo, const std::string& prMsg) {
    // Without a list the message is dropped, which lets an importer run with no one collecting
    // results.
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
    // The overload with an error code does not throw on a file system failure; such a failure
    // counts as file not found.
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

// Before the first second has passed, only the cheap position call runs; after that the maximum
// and visible position are set too, so short imports spend little on redrawing.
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
    // Fills the bar to its maximum first, since the last update may have stopped short of it.
    FStatusProcesso->SetPosPrimario(FStatusProcesso->MaxPrimario());
    FStatusProcesso->Fecha();
}

void TImportacaoSST::LeArquivo(const std::string& prArquivo, const std::function<void(const TXMLX_Doc&)>& prLeitura) {
    TXMLX_Doc doc;
    if (CarregaArquivo(doc, prArquivo)) LeDocumento(doc, prLeitura);
}

void TImportacaoSST::LeDocumento(const TXMLX_Doc& prXML, const std::function<void(const TXMLX_Doc&)>& prLeitura) {
    // Repeats the check made by CarregaArquivo because callers can also enter here with a document
    // already loaded. A document that passed before passes again and adds no second message.
    if (!TemEvento(prXML)) return;
    try {
        prLeitura(prXML);
    } catch (const std::exception& e) {
        AddInconsNaoImportado(std::string("Arquivo XML inválido ou ilegível: ") + e.what());
    }
}

// Moves the cursor of g.Registros and reuses one generator for all rows, so every per-row property
// must be set again before ExecuteColCon_Terc.
void TImportacaoSST::GeraEventos(const TGeracaoEventosSST& g) {
    TDAOFactory* r = g.Registros;
    if (r->IsEmpty()) return;
    std::unique_ptr<TfrStatusProcesso> status;
    const int total = r->RecordCount();
    int n = 0;
    // Clears the index so that the rows are visited in the set's own order.
    r->SetIndexFieldNamesProperty("");
    for (r->First(); !r->Eof(); r->Next(), ++n) {
        const int emp = r->FN("BDCODEMP").AsInteger(), col = r->FN("BDCODCOL").AsInteger();
        const int chave = r->FN(g.CampoChave).AsInteger();
        if (g.BRMed) {
            // The window is created on the first row and kept for the rest; the pointer stays null
            // when BRMed is false, which the closing test below relies on.
            if (!status) {
                status = std::make_unique<TfrStatusProcesso>(nullptr);
                status->SetCaption("Gerando eventos " + FEvento + "...");
                status->SetMaxPrimario(100);
                status->Mostra();
            }
            // Integer percentage that ends at 100: with 3 records the positions are 33, 66 and
            // 100. The early return on an empty set keeps total from being 0.
            status->SetPosPrimario((n + 1) * 100 / total);
            status->SetLabel1("Gerando eventos " + FEvento + ". Empresa: " + IntToStr(emp) + " - Colaborador: " +
                              IntToStr(col));
        }
        TGeradorEventoSST& ger = *g.Gerador;
        ger.FCodigoEmpresa = emp;
        ger.FCodigoColaborador = col;
        ger.FInconformidade = FInconsistencias_QEV;
        ger.FProcessoAuditor = false;
        g.Chave(chave);
        ger.FDataEvento = r->FN(g.CampoData).AsDateTime();
        // The generator's own bar is suppressed when this loop shows its window.
        ger.FNaoMostrarBarra = g.BRMed;
        ger.SetDadosCache(g.Cache);
        ger.ExecuteColCon_Terc(false);
        // Queued after the generator has run for the row. The condition names company, employee
        // and key together, so it selects this record alone.
        if (g.BRMed && g.Upload)
            ExecutaUploadSST(*g.Upload, nullptr, g.Origem,
                             g.Alias + ".BDCODEMP = " + IntToStr(emp) + " and " + g.Alias + ".BDCODCOL = " +
                                 IntToStr(col) + " and " + g.Alias + "." + g.CampoChave + " = " + IntToStr(chave));
    }
    if (status) status->Fecha();
}

bool TImportacaoSST::ExecutaScript(const std::vector<std::string>& prScript) {
    // Nothing to write counts as success, so callers need no test of their own.
    if (prScript.empty()) return true;
    const std::string erro = TDAOFactory::Executa_Script(prScript);
    if (erro.empty()) return true;
    AddInconsErro("Erro ao tentar gravar as informações! " + erro);
    DlgErroOk("Erro ao tentar gravar as informações!");
    return false;
}

}  // namespace ondrel
