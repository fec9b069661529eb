#include "imports/uImportacaoIndices.h"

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

// Characters prIni..prFim (1-based, inclusive) of a line; raises when the line is shorter.
std::string ColunasInd(const std::string& prLinha, size_t prIni, size_t prFim) {
    if (prLinha.size() < prFim) throw EConvertError("Linha menor que o layout: " + prLinha);
    return prLinha.substr(prIni - 1, prFim - prIni + 1);
}

bool DigitosInd(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A factor "iiiii,dddddddd" in units of 1e-8, strictly (no rounding of the difference).
int64_t FatorInd(const std::string& prTexto) {
    const size_t v = prTexto.find(',');
    const std::string a = prTexto.substr(0, v), b = v == std::string::npos ? "" : prTexto.substr(v + 1);
    if (!DigitosInd(a) || b.size() != 8 || !DigitosInd(b)) throw EConvertError("'" + prTexto + "' não é um fator válido");
    return std::stoll(a) * 100000000LL + std::stoll(b);
}

// Units of 1e-8 as a decimal text with "." ("0.005", "-1.25", "2").
std::string TextoFatorInd(int64_t prValor) {
    const bool neg = prValor < 0;
    const uint64_t u = neg ? uint64_t(-prValor) : uint64_t(prValor);
    std::string dec = std::to_string(u % 100000000ULL);
    dec = std::string(8 - dec.size(), '0') + dec;
    while (!dec.empty() && dec.back() == '0') dec.pop_back();
    return (neg ? "-" : "") + std::to_string(u / 100000000ULL) + (dec.empty() ? "" : "." + dec);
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
    std::vector<TValorIndiceLido> r;
    for (const std::string& l : prLinhas) {
        if (l.size() < 10) continue;
        const std::string d = l.substr(0, 2), m = l.substr(3, 2), a = l.substr(6, 4);
        if (!DigitosInd(d) || !DigitosInd(m) || !DigitosInd(a) || l[2] != '/' || l[5] != '/') continue;
        if (!IsValidDate(std::atoi(a.c_str()), std::atoi(m.c_str()), std::atoi(d.c_str()))) continue;
        const std::string coef = Trim(l.size() >= 12 ? l.substr(11, 8) : std::string());
        std::string valor = StringReplace(coef, ",", ".", rfReplaceAll);
        TIndicesValoresMGR::LeValorIndice(valor);   // checked now: nothing is written for a bad file
        r.push_back({std::atoi(a.c_str()) * 100 + std::atoi(m.c_str()), valor});
    }
    return r;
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
    // month 13 is dropped; the running month starts at the file's last line
    std::string wAnoMes;
    std::vector<std::string> l;
    for (const std::string& s : prLinhas) {
        if (Trim(s).empty()) continue;
        wAnoMes = ColunasInd(s, 17, 22);
        if (wAnoMes.substr(4, 2) != "13") l.push_back(s);
    }
    std::vector<TValorIndiceLido> r;
    std::set<int> planejadas;
    std::string wFloatStringAux;
    for (size_t k = l.size(); k-- > 0;) {
        const std::string& s = l[k];
        const std::string tipo = ColunasInd(s, 1, 2);
        if (tipo == "22") continue;
        if (tipo != "21") continue;
        const std::string fator = ColunasInd(s, 23, 27) + "," + ColunasInd(s, 28, 35);
        if (fator == "00001,00000000") {
            wAnoMes = ColunasInd(s, 17, 22);
            continue;
        }
        if (fator == "00002,00000000") {
            wFloatStringAux = fator;
            continue;
        }
        if (wFloatStringAux.empty()) throw EConvertError("Fator sem o fator seguinte.");
        if (k + 1 >= l.size()) throw EConvertError("Fator na última linha.");
        const int64_t valor = FatorInd(fator) - FatorInd(wFloatStringAux);
        wFloatStringAux = fator;
        if (!DigitosInd(Trim(wAnoMes))) throw EConvertError("Referência inválida: " + wAnoMes);
        const int ref = std::atoi(wAnoMes.c_str());
        if (!prExiste(ref) && planejadas.insert(ref).second)
            r.push_back({ref, TextoFatorInd(valor)});
        wAnoMes = ColunasInd(l[k + 1], 17, 22);
    }
    return r;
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
