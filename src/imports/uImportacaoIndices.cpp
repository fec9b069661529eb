#include "imports/uImportacaoIndices.h"

#include "imports/uLeitoresImportacao.h"

#include <cstdlib>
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

}  // namespace

bool TIntegracao_Padrao_RH_MGR::Inicializa() {
    TImportacao_Padrao_MGR::Inicializa();
    return true;
}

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
    bool ok = true;
    std::unique_ptr<TIndicesValoresMGR> m;
    try {
        const std::vector<std::string> linhas = LinhasDoArquivoInd(FArquivoTexto);
        SetCriaBarra(Owner(), 3);
        FStatus->SetLabel1("Importando coeficientes JAM...");
        FStatus->SetMaxPrimario(int(linhas.size()));
        FStatus->SetPosPrimario(1);
        m.reset(TIndicesValoresMGR::CreateMgr(nullptr, true));
        FIndicesValoresDBMGR = m.get();
        const std::vector<TValorIndiceLido> valores = LeLinhasJAM(linhas);
        GravaValoresInd(*m, FCodigoIndice, valores, true, FStatus.get());
    } catch (const std::exception&) {
        ok = false;
        DlgErroOk("Ocorreu um erro na leitura do arquivo!");
    }
    FIndicesValoresDBMGR = nullptr;
    m.reset();
    SetFinalizaBarra();
    if (ok) DlgInfOk("Importação realizada com sucesso!");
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
    bool ok = true;
    std::unique_ptr<TIndicesValoresMGR> m;
    try {
        const std::vector<std::string> linhas = LinhasDoArquivoInd(FArquivoTexto);
        SetCriaBarra(Owner(), 3);
        FStatus->SetLabel1("Importando índices Selic...");
        FStatus->SetMaxPrimario(int(linhas.size()));
        FStatus->SetPosPrimario(1);
        m.reset(TIndicesValoresMGR::CreateMgr(nullptr, true));
        FImportIndSelicDBMGR = m.get();
        TIndicesValoresMGR* mp = m.get();
        const int codigo = FCodigoIndice;
        const std::vector<TValorIndiceLido> valores =
            LeLinhasSelic(linhas, [mp, codigo](int ref) { return mp->ExisteIndiceNaData(codigo, ref); });
        GravaValoresInd(*m, FCodigoIndice, valores, false, FStatus.get());
    } catch (const std::exception&) {
        ok = false;
        DlgErroOk("Ocorreu um erro na leitura do arquivo!");
    }
    FImportIndSelicDBMGR = nullptr;
    m.reset();
    SetFinalizaBarra();
    if (ok) DlgInfOk("Importação realizada com sucesso!");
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
