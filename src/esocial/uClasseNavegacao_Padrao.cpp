/*
 * Runs one job of the external navigator and keeps its answer. AntesExecuteSelenium drives the
 * sequence: it resolves the certificate subject when one is used, collects the job's members from
 * the derived class through GetJSONSelenium, writes them to a fresh file and passes its path to
 * pExecutaSelenium, which waits for the process and reads the answer back. Exit code and answer
 * end in FRetorno and FRetornoJSON; a missing subject, a timeout or an invalid answer raises
 * Exception.
 */
#include "esocial/uClasseNavegacao_Padrao.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uApplicationUtil.h"
#include "framework/uGestaoCertificados.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uProcessoExterno.h"
#include "framework/uRelogio.h"
#include "framework/uString_QEV.h"

namespace fs = std::filesystem;

namespace ondrel {

namespace {

// A file of this name in the program's folder keeps the job file after the run and adds a copy of
// the request beside it.
const char* const kMarcadorCopiaJson = "SalvarJson.qev";

// A file name of its own under the TEMP folder for each job (process, counter and a random part).
std::string NomeUnicoJson() {
    static std::atomic<unsigned> contador{0};
    static std::mt19937 gerador{std::random_device{}()};
    std::ostringstream s;
    // Process 4321 on its first call gets a name like NAV4321_1_a3f09c.json: std::hex comes after
    // the counter, so only the random part, cut to 24 bits, is hexadecimal.
    s << "NAV" << getpid() << "_" << ++contador << "_" << std::hex << (gerador() & 0xFFFFFF) << ".json";
    return s.str();
}

std::string LeArquivoTexto(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    if (!f) throw Exception("Não foi possível ler o arquivo de retorno do NAVQEV: " + prCaminho);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void GravaLinha(const std::string& prCaminho, const std::string& prTexto) {
    GravaArquivoInteiro(prCaminho, prTexto + "\n");
}

}  // namespace

std::string CaminhoNavegadorQEV() {
    if (const char* e = std::getenv("ONDREL_NAVQEV"); e && !Trim(e).empty()) return Trim(e);
    return TApplicationUtil::CaminhoEXEComBarra() + "navqev.exe";
}

std::string PastaTempPrograma() { return TApplicationUtil::CaminhoEXEComBarra() + "TEMP/"; }

TNavegacao_EnvioWeb::TNavegacao_EnvioWeb() = default;
TNavegacao_EnvioWeb::~TNavegacao_EnvioWeb() = default;

std::string TNavegacao_EnvioWeb::fDadosJson(bool, bool) { return "[]"; }

void TNavegacao_EnvioWeb::pAddLog(const std::string& prMsg) {
    if (!(FDebugTxt || FIsMOrVa) || FCaminhoLog.empty()) return;
    if (!FArquivoLog) FArquivoLog = std::make_unique<TStringList>();
    std::vector<std::string> linhas;
    // The whole log is rewritten for each message, so the earlier lines must be loaded before the
    // truncating open below.
    if (fs::exists(FCaminhoLog)) {
        std::ifstream f(FCaminhoLog);
        for (std::string l; std::getline(f, l);) linhas.push_back(l);
    }
    linhas.push_back(FormatDateTime("hh:nn:ss", Relogio().Agora()) + " - " + prMsg);
    std::error_code ec;
    fs::create_directories(fs::path(FCaminhoLog).parent_path(), ec);
    std::ofstream f(FCaminhoLog, std::ios::trunc);
    for (const auto& l : linhas) f << l << "\n";
}

void TNavegacao_EnvioWeb::pObtemSubjectName(const std::string& prDocCertificado) {
    std::string subject;
    const std::string doc = TString_QEV::GetRetornaSoNumeros(prDocCertificado);
    // Documents are compared by digits alone, so punctuation does not matter. The loop has no
    // break: among several matching certificates the last one wins, and an empty document matches
    // none.
    for (const auto& c : CertificadosInstalados())
        if (!doc.empty() && TString_QEV::GetRetornaSoNumeros(c.Documento) == doc) subject = c.SubjectCurto;
    // Without a match, a subject set beforehand is kept; the job stops only when that is blank
    // too.
    if (!subject.empty()) {
        pAddLog("{REG} - SubjectName obtido. Adicionando ao JSON - Subject: " + subject);
        FSubjectCertificado = subject;
    } else if (Trim(FSubjectCertificado).empty()) {
        pAddLog("{SEL} - Não foi possível obter o SubjectName do certificado.");
        throw Exception("Não foi possível realizar a transmissão...");
    }
}

void TNavegacao_EnvioWeb::AntesExecuteSelenium() {
    pAddLog("{SEL} - Iniciando exportação do JSON com dados da apuração");
    // Comes before GetJSONSelenium so that a derived class can put the resolved subject in the
    // job.
    if (FUsaCertificado) pObtemSubjectName(FDocCertificado);
    nlohmann::ordered_json job = nlohmann::ordered_json::object();
    GetJSONSelenium(job);
    // The default of -1 leaves the member out; 0 and above are sent.
    if (FVersaoNAV >= 0) job["versaoNav"] = FVersaoNAV;

    const std::string pasta = PastaTempPrograma();
    const std::string nome = NomeUnicoJson();
    std::error_code ec;
    fs::create_directories(pasta, ec);
    FArquivoJob = pasta + nome;
    FCaminhoArqJson = pasta + "Log" + nome.substr(0, nome.size() - 5) + ".log";
    // Looked up once, so that the copy and the removal follow the same decision even if the marker
    // appears or goes away during the run.
    const bool manterCopia = fs::exists(TApplicationUtil::CaminhoEXEComBarra() + kMarcadorCopiaJson);

    TSelenium selenium;
    // The pointer refers to a local object, so both exits below must set it back to nullptr.
    FSelenium = &selenium;
    try {
        // Always one line: the navigator reads the first line of its job.
        const std::string texto = job.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        GravaLinha(FArquivoJob, texto);
        // Written before the run because the answer comes back in the job file itself; this copy
        // preserves the request.
        if (manterCopia) GravaLinha(FArquivoJob.substr(0, FArquivoJob.size() - 5) + " - Copia.json", texto);
        pAddLog("{SEL} - JSON exportado em: " + FArquivoJob);
        pAddLog("{SEL} - Iniciando chamada do NAVQEV");
        selenium.SetCaminhoJSON(FArquivoJob);
        selenium.IsMOrVa = FIsMOrVa;
        selenium.TempoLimite = FTempoLimite;
        pExecutaSelenium(FArquivoJob);
        FRetorno = selenium.FRetorno;
        FRetornoJSON = selenium.FRetornoJSON;
    } catch (...) {
        pAddLog("{SEL} - Processo finalizado, excluindo configuração do Regedit");
        // The error-code form does not throw, so the exception being handled is the one that
        // reaches the caller.
        if (!manterCopia) fs::remove(FArquivoJob, ec);
        FSelenium = nullptr;
        throw;
    }
    pAddLog("{SEL} - Processo finalizado, excluindo configuração do Regedit");
    if (!manterCopia) fs::remove(FArquivoJob, ec);
    FSelenium = nullptr;
}

void TNavegacao_EnvioWeb::pExecutaSelenium(const std::string& prCaminhoJSON) {
    pAddLog("{SEL} - Chamando NAVQEV");
    IIniciadorProcesso& iniciador = IniciadorProcesso();
    const int64_t processo = iniciador.Inicia(CaminhoNavegadorQEV(), {prCaminhoJSON});
    IRelogio& relogio = Relogio();
    // A limit of zero or less falls back to 8 minutes, that is 480000 ms. Widening to 64 bits
    // before multiplying avoids an int overflow.
    const int64_t prazo = relogio.Milissegundos() + int64_t(FTempoLimite > 0 ? FTempoLimite : 8) * 60000;
    int codigo = kProcessoAtivo;
    bool terminou = false;
    bool legivel = true;
    while (relogio.Milissegundos() < prazo) {
        if (!iniciador.CodigoSaida(processo, codigo)) {
            legivel = false;
            break;
        }
        if (codigo != kProcessoAtivo) {
            terminou = true;
            break;
        }
        relogio.Dorme(100);
    }
    if (!terminou) {
        // A navigator that is still running (or cannot be followed) is stopped: its answer would be
        // half written, and a process left behind would hold the job file.
        iniciador.Termina(processo);
        iniciador.Fecha(processo);
        const std::string msg = legivel
                                    ? "O NAVQEV não finalizou em " + IntToStr(FTempoLimite) + " minutos e foi encerrado."
                                    : "Não foi possível obter o código de saída do NAVQEV.";
        pAddLog("{SEL} - " + msg);
        throw Exception(msg);
    }
    // Stored before the answer is read, so the code is available even when the answer is
    // unreadable or invalid. A non-zero code does not stop the reading.
    FRetorno = codigo;
    if (FSelenium) FSelenium->FRetorno = codigo;
    pAddLog("{SEL} - NAVQEV finalizou com o ExitCode(" + IntToStr(codigo) + ")");
    iniciador.Fecha(processo);
    pAddLog("{SEL} - Pegando JSON de retorno");
    const std::string texto = LeArquivoTexto(prCaminhoJSON);
    // With exceptions turned off, bad text, an empty file included, comes back as a discarded
    // value. The ordered type keeps the navigator's member order, which fJsonRetornoOkTratando
    // follows.
    const auto json = nlohmann::ordered_json::parse(texto, nullptr, false);
    if (json.is_discarded()) throw Exception("O retorno do NAVQEV não é um JSON válido.");
    FRetornoJSON = json.dump();
    if (FSelenium) FSelenium->FRetornoJSON = FRetornoJSON;
    pAddLog(texto);
}

TNavegacao_RetornoWeb::TNavegacao_RetornoWeb() : FListDados(std::make_unique<TStringList>()) {}

}  // namespace ondrel
