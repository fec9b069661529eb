#pragma once
// What the importers of the S-2210, S-2220 and S-2240 files share: the result groups of a batch,
// the reading of one file (a file that cannot be read, or that lacks the event's element, is
// reported and leaves nothing behind), the progress window and the one-transaction write.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/uXMLX_Doc.h"

namespace ondrel {

class TInconsistencias_QEV;
class TfrStatusProcesso;
class TDAOFactory;
class TGeradorEventoSST;
class TCacheDadosEventos;
enum class TUploadSST;

// A manager of an importer's pending rows: editing module, integration post mode, imported per
// company, its empty structure open.
template <class T>
T* CriaMgrImportacaoSST(TComponent* prOwner) {
    T* m = T::CreateMgr(prOwner, true, true);
    m->SetCriarNodoTreeView(true);
    m->SetImportacaoPorEmpresa(true);
    m->SetCampoCodigoEmpresa("BDCODEMP");
    m->CheckAbreDataSetInicial();
    return m;
}


class TImportacaoSST {
public:
    TImportacaoSST(const char* prEvento, const char* prElemento) : FEvento(prEvento), FElemento(prElemento) {}

    TInconsistencias_QEV* FInconsistencias_QEV = nullptr;
    std::string FArquivoAtu;
    TfrStatusProcesso* FStatusProcesso = nullptr;

    // The four result groups: "Registros importados", "Registros ignorados", "Registros não
    // importados" and "Erro", each followed by " Evento S-xxxx"; the file's name is appended.
    void AddInconsImportado(const std::string& prMsg);
    void AddInconsIgnorado(const std::string& prMsg);
    void AddInconsNaoImportado(const std::string& prMsg);
    void AddInconsErro(const std::string& prMsg);

    // Reads the file into prDoc; false, with "Arquivo XML inválido ou ilegível: " and the reason in
    // the not-imported group, when it is missing, unreadable or lacks the event's element.
    bool CarregaArquivo(TXMLX_Doc& prDoc, const std::string& prArquivo);
    // Whether a loaded document holds the event's element (reported when not).
    bool TemEvento(const TXMLX_Doc& prDoc);

    void IniciaBarra(TComponent* prOwner);
    void AtualizaBarra(int prPos, int prTotal);
    void FinalizaBarra();

    // Reads one file and hands the document to prLeitura; a file that cannot be read, lacks the
    // event or fails while it is read is reported and leaves the importer as it was.
    void LeArquivo(const std::string& prArquivo, const std::function<void(const TXMLX_Doc&)>& prLeitura);
    void LeDocumento(const TXMLX_Doc& prXML, const std::function<void(const TXMLX_Doc&)>& prLeitura);

    // The events of the records written (the rows of prRegistros, in order): the generator gets
    // company, employee, the list, the date of column prCampoData and, through prChave, the key of
    // column prCampoChave. A BR Med import shows its own status window ("Gerando eventos S-xxxx...")
    // and queues each record for the web product with the where text on prAlias.
    struct TGeracaoEventosSST {
        TDAOFactory* Registros;
        TGeradorEventoSST* Gerador;
        TCacheDadosEventos* Cache;
        const char* CampoChave;
        const char* CampoData;
        std::function<void(int)> Chave;
        bool BRMed = false;
        TUploadSST* Upload = nullptr;
        std::string Origem, Alias;
    };
    void GeraEventos(const TGeracaoEventosSST& prG);

    // Runs the statements as one transaction: true when all ran; otherwise nothing stays, the
    // error group and the dialog say "Erro ao tentar gravar as informações!".
    bool ExecutaScript(const std::vector<std::string>& prScript);

private:
    void Add(int prTipo, const char* prGrupo, const std::string& prMsg);
    std::string FEvento, FElemento;
    std::chrono::steady_clock::time_point FInicioBarra;
};

}  // namespace ondrel
