#include "imports/uImportacaoIndices.h"

#include "imports/uLeitoresImportacao.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uIndicesValoresMGR.h"
#include "framework/uStatusProcesso.h"

namespace ondrel {

namespace {

std::mutex gIndicesTrava;
THookAbreURL& HookAbreURL() {
    static THookAbreURL h;
    return h;
}
std::string& HostDownloadFGTS() {
    static std::string h;
    return h;
}

std::vector<std::string> LinhasDoArquivoInd(const std::string& prArquivo) {
    TStringList sl;
    sl.LoadFromFile(prArquivo);   // raises for a missing or unreadable file
    return sl.ToStringArray();
}

// Writes the values in one transaction of the manager's connection; insert or, when asked and the
// reference exists, update.
void GravaValoresInd(TIndicesValoresMGR& m, int prCodigo, const std::vector<TValorIndiceLido>& prValores, bool prAtualiza,
                     TfrStatusProcesso* prStatus) {
    TFBConnection& conn = m.Connection();
    if (conn.InTransaction()) conn.Rollback();
    conn.StartTransaction();
    try {
        int pos = 1;
        for (const TValorIndiceLido& v : prValores) {
            if (m.ExisteIndiceNaData(prCodigo, v.Referencia)) {
                if (prAtualiza) m.UpdateIndices(prCodigo, v.Referencia, v.Valor);
            } else {
                m.InsertIndices(prCodigo, v.Referencia, v.Valor);
            }
            if (prStatus) prStatus->SetPosPrimario(++pos);
        }
        conn.Commit();
    } catch (...) {
        if (conn.InTransaction()) conn.Rollback();
        throw;
    }
}

// What a file gave: the values to write, the numbers (from 1) of the lines left out, whether any
// line could be read at all, and the line (with the reason) that makes the whole file unreadable.
struct TLeituraArquivoInd {
    std::vector<TValorIndiceLido> Valores;
    std::vector<int> Ignoradas;
    bool AlgumaLida = false;
    int LinhaRecusada = 0;
    std::string MotivoRecusa;
};

bool DigitosColunasInd(const std::string& prLinha, size_t prIni, size_t prFim) {
    for (size_t i = prIni - 1; i < prFim; ++i)
        if (prLinha[i] < '0' || prLinha[i] > '9') return false;
    return true;
}

// A SELIC value line (type "21") that can be read: year and month (01 to 13) at 17-22 and the
// factor's digits at 23-35.
bool LinhaSelicLegivel(const std::string& prLinha) {
    if (prLinha.size() < 35 || !DigitosColunasInd(prLinha, 17, 35)) return false;
    const int mes = std::atoi(prLinha.substr(20, 2).c_str());
    return mes >= 1 && mes <= 13;
}

std::string TextoQuantidadeInd(size_t prQuantidade) {
    return prQuantidade == 1 ? "1 índice importado." : IntToStr(int64_t(prQuantidade)) + " índices importados.";
}

// "A linha 4 do arquivo X" or "As linhas 1, 4 e 5 do arquivo X".
std::string TextoLinhasInd(const std::string& prArquivo, const std::vector<int>& prLinhas) {
    std::string numeros;
    for (size_t i = 0; i < prLinhas.size(); ++i) {
        if (i > 0) numeros += i + 1 == prLinhas.size() ? " e " : ", ";
        numeros += IntToStr(prLinhas[i]);
    }
    return (prLinhas.size() == 1 ? "A linha " : "As linhas ") + numeros + " do arquivo " + prArquivo;
}

// The refusal of a file that cannot be imported unless every line is read, naming the lines.
std::string TextoRecusaLinhasInd(const std::string& prArquivo, const std::vector<int>& prLinhas) {
    return TextoLinhasInd(prArquivo, prLinhas) +
           (prLinhas.size() == 1 ? " não pôde ser lida; nenhum índice foi importado!"
                                 : " não puderam ser lidas; nenhum índice foi importado!");
}

// The end of an import that wrote its readable lines and left others out, naming them.
std::string TextoImportacaoParcialInd(const std::string& prArquivo, size_t prQuantidade, const std::vector<int>& prLinhas) {
    return "Importação finalizada! " + TextoQuantidadeInd(prQuantidade) + " " + TextoLinhasInd(prArquivo, prLinhas) +
           (prLinhas.size() == 1 ? " não pôde ser lida e não foi importada!"
                                 : " não puderam ser lidas e não foram importadas!");
}

// The common run of both imports: the lines of the file, read by prLe; a file without a readable
// line is refused, and so is one with any line left out when prRecusaComIgnoradas; the lines left
// out are listed; the values are written in one transaction. The success message is for a file
// read whole: one whose lines were left out ends with a warning that names them.
using TLeitorArquivoInd = std::function<TLeituraArquivoInd(const std::vector<std::string>&, TIndicesValoresMGR&)>;

void ExecutaImportacaoInd(TIntegracao_Padrao_MGR& prMgr, TInconsistencias_QEV* prInc, const std::string& prArquivo,
                          int prCodigo, const std::string& prRotulo, bool prAtualiza, bool prRecusaComIgnoradas,
                          TIndicesValoresMGR*& prIndices, const TLeitorArquivoInd& prLe) {
    if (prInc) prInc->Clear();
    std::string wMensagem = "Ocorreu um erro na leitura do arquivo!";
    enum { fimErro, fimSucesso, fimParcial } fim = fimErro;
    std::unique_ptr<TIndicesValoresMGR> m;
    try {
        const std::vector<std::string> linhas = LinhasDoArquivoInd(prArquivo);
        TfrStatusProcesso* status = prMgr.SetCriaBarra(prMgr.Owner(), 3);
        status->SetLabel1(prRotulo);
        status->SetMaxPrimario(int(linhas.size()));
        status->SetPosPrimario(1);
        m.reset(TIndicesValoresMGR::CreateMgr(nullptr, true));
        prIndices = m.get();
        const TLeituraArquivoInd lidos = prLe(linhas, *m);
        if (prInc)
            for (int n : lidos.Ignoradas)
                prInc->Add_Erro("Linha " + IntToStr(n) + ": índice não importado, não foi possível ler a linha.");
        if (lidos.LinhaRecusada > 0) {
            if (prInc)
                prInc->Add_Erro("Linha " + IntToStr(lidos.LinhaRecusada) +
                                ": índice não importado, não foi possível ler a linha.");
            wMensagem += " " + TextoLinhasInd(prArquivo, {lidos.LinhaRecusada}) + " não pôde ser lida: " +
                         lidos.MotivoRecusa + ". Nenhum índice foi importado!";
        } else if (!lidos.AlgumaLida) {
            wMensagem = "Nenhuma linha do arquivo " + prArquivo + " pôde ser lida; nenhum índice foi importado!";
        } else if (prRecusaComIgnoradas && !lidos.Ignoradas.empty()) {
            wMensagem = TextoRecusaLinhasInd(prArquivo, lidos.Ignoradas);
        } else {
            GravaValoresInd(*m, prCodigo, lidos.Valores, prAtualiza, status);
            if (lidos.Ignoradas.empty()) {
                wMensagem = "Importação realizada com sucesso! " + TextoQuantidadeInd(lidos.Valores.size());
                fim = fimSucesso;
            } else {
                wMensagem = TextoImportacaoParcialInd(prArquivo, lidos.Valores.size(), lidos.Ignoradas);
                fim = fimParcial;
            }
        }
    } catch (const std::exception&) {
    }
    prIndices = nullptr;
    m.reset();
    prMgr.SetFinalizaBarra();
    if (fim == fimSucesso) DlgInfOk(wMensagem);
    else if (fim == fimParcial) DlgWarOk(wMensagem);
    else DlgErroOk(wMensagem);
}

}  // namespace

void SetHookAbreURL(THookAbreURL prHook) {
    std::lock_guard<std::mutex> l(gIndicesTrava);
    HookAbreURL() = std::move(prHook);
}

// ------------------------------------------------------------------ JAM

TImportacaoIndicesJAMDBMGR* TImportacaoIndicesJAMDBMGR::CreateMgr(TComponent* prOwner) {
    return Create<TImportacaoIndicesJAMDBMGR>(prOwner);
}

bool TImportacaoIndicesJAMDBMGR::Inicializa() {
    TIntegracao_Padrao_RH_MGR::Inicializa();
    FArquivoTexto.clear();
    FCodigoIndice = 0;
    FIndicesValoresDBMGR = nullptr;
    FOwner = nullptr;
    STRPrincipal.clear();
    return true;
}

void TImportacaoIndicesJAMDBMGR::OnGetDados_DeleteCascadeManual(std::string& prTabela, std::string& prCondicao) {
    TIntegracao_Padrao_RH_MGR::OnGetDados_DeleteCascadeManual(prTabela, prCondicao);
    prTabela = "TEMPRESAS";
    prCondicao = "x1.BDCODEMP = " + IntToStr(GetInstanceFactory()->Active() && !IsEmpty() ? FN("BDCODEMP").AsInteger() : 0);
}

std::vector<TValorIndiceLido> TImportacaoIndicesJAMDBMGR::LeLinhasJAM(const std::vector<std::string>& prLinhas) {
    return LeLinhasJAMIndices(prLinhas);
}

void TImportacaoIndicesJAMDBMGR::Execute() {
    // Only lines that begin like a date hold a coefficient; the others (headers, blanks) are not
    // read at all. One that begins like a date and gives no value is left out and listed.
    ExecutaImportacaoInd(*this, FInconsistencias_QEV, FArquivoTexto, FCodigoIndice, "Importando coeficientes JAM...",
                         true, false, FIndicesValoresDBMGR, [](const std::vector<std::string>& prLinhas, TIndicesValoresMGR&) {
                             TLeituraArquivoInd r;
                             for (size_t i = 0; i < prLinhas.size(); ++i) {
                                 try {
                                     const std::vector<TValorIndiceLido> v = LeLinhasJAM({prLinhas[i]});
                                     r.Valores.insert(r.Valores.end(), v.begin(), v.end());
                                     r.AlgumaLida = r.AlgumaLida || !v.empty();
                                 } catch (const EConvertError&) {
                                     r.Ignoradas.push_back(int(i) + 1);
                                 }
                             }
                             return r;
                         });
}

// ------------------------------------------------------------------ SELIC

TImportacaoIndiceSelicMGR* TImportacaoIndiceSelicMGR::CreateMgr(TComponent* prOwner) {
    return Create<TImportacaoIndiceSelicMGR>(prOwner);
}

bool TImportacaoIndiceSelicMGR::Inicializa() {
    TIntegracao_Padrao_RH_MGR::Inicializa();
    FArquivoTexto.clear();
    FCodigoIndice = 0;
    FImportIndSelicDBMGR = nullptr;
    FOwner = nullptr;
    return true;
}

void TImportacaoIndiceSelicMGR::OnGetDados_DeleteCascadeManual(std::string& prTabela, std::string& prCondicao) {
    TIntegracao_Padrao_RH_MGR::OnGetDados_DeleteCascadeManual(prTabela, prCondicao);
    prTabela = "TEMPRESAS";
    prCondicao = "x1.BDCODEMP = " + IntToStr(GetInstanceFactory()->Active() && !IsEmpty() ? FN("BDCODEMP").AsInteger() : 0);
}

std::vector<TValorIndiceLido> TImportacaoIndiceSelicMGR::LeLinhasSelic(std::vector<std::string> prLinhas,
                                                                      const std::function<bool(int)>& prExiste) {
    return LeLinhasSelicIndices(std::move(prLinhas), prExiste);
}

void TImportacaoIndiceSelicMGR::Execute() {
    const int codigo = FCodigoIndice;
    ExecutaImportacaoInd(
        *this, FInconsistencias_QEV, FArquivoTexto, codigo, "Importando índices Selic...", false, true, FImportIndSelicDBMGR,
        [codigo](const std::vector<std::string>& prLinhas, TIndicesValoresMGR& prIndices) {
            // Each value is the difference between two consecutive factors, so a factor line (type
            // "21") that cannot be read would shift the values after it: it is listed and the whole
            // file refused. Lines of the other types ("20", "22") place the walk's months (the month
            // of the line after a value): one too short to hold a month is listed and refuses the
            // file the same way; so does a line of no known type (a value line shifted by a blank
            // among them), which the walk would pass over; a blank line is passed over.
            TLeituraArquivoInd r;
            std::vector<std::string> walk;
            std::vector<int> numeros;   // the number in the file of each line of walk
            std::vector<int> desconhecidas;
            for (size_t i = 0; i < prLinhas.size(); ++i) {
                const std::string& l = prLinhas[i];
                if (l.compare(0, 2, "21") == 0) {
                    if (!LinhaSelicLegivel(l)) {
                        r.Ignoradas.push_back(int(i) + 1);
                        continue;
                    }
                    r.AlgumaLida = true;
                } else if (Trim(l).empty()) {
                    continue;
                } else if (l.compare(0, 2, "20") != 0 && l.compare(0, 2, "22") != 0) {
                    desconhecidas.push_back(int(i) + 1);
                    continue;
                } else if (l.size() < 22) {
                    r.Ignoradas.push_back(int(i) + 1);
                    continue;
                }
                walk.push_back(l);
                numeros.push_back(int(i) + 1);
            }
            // Lines of no known type are named in a file that has SELIC lines; a file without any
            // (another file, a binary one) is refused as a whole, its lines not listed one by one.
            if (r.AlgumaLida && !desconhecidas.empty()) {
                r.Ignoradas.insert(r.Ignoradas.end(), desconhecidas.begin(), desconhecidas.end());
                std::sort(r.Ignoradas.begin(), r.Ignoradas.end());
            }
            // A walk that cannot go on (a factor without the next month's, the last line a factor)
            // makes the whole file unreadable: the line and the reason are told.
            if (r.AlgumaLida && r.Ignoradas.empty()) {
                try {
                    r.Valores = LeLinhasSelic(walk, [&prIndices, codigo](int ref) {
                        return prIndices.ExisteIndiceNaData(codigo, ref);
                    });
                } catch (const ELinhaIndiceIlegivel& e) {
                    r.Valores.clear();
                    r.LinhaRecusada = numeros.at(e.Indice);
                    r.MotivoRecusa = e.Message;
                }
            }
            return r;
        });
}

void TImportacaoIndiceSelicMGR::SetHostDownload(const std::string& prHost) {
    std::lock_guard<std::mutex> l(gIndicesTrava);
    HostDownloadFGTS() = prHost;
}

std::string TImportacaoIndiceSelicMGR::GetURLDownload() {
    std::string host;
    {
        std::lock_guard<std::mutex> l(gIndicesTrava);
        host = HostDownloadFGTS();
    }
    if (host.empty()) {
        const char* e = std::getenv("ONDREL_HOST_DOWNLOAD_FGTS");
        host = e && !Trim(e).empty() ? Trim(e) : "www.caixa.gov.br";
    }
    return "https://" + host + "/download/asp/download.asp?subCategId=631&CategId=125&subCateglayout=SEFIP/GRF&Categlayout=FGTS";
}

void TImportacaoIndiceSelicMGR::AbreURL(void* prHandle) {
    THookAbreURL h;
    {
        std::lock_guard<std::mutex> l(gIndicesTrava);
        h = HookAbreURL();
    }
    if (h) h(prHandle, GetURLDownload());
}

}  // namespace ondrel
