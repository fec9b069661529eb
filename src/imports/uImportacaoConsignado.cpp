/*
 * Obtains payroll loan records of an employer, from a public web service or from a file, and lists
 * the ones already stored. ConverteLayouteConsignado is the entry: it picks the source, has the
 * JSON or the spreadsheet read into the caller's lists, then normalises each record, so both
 * sources end in the same form. The web path goes through a REST client that checks its input
 * before sending and reports refusals as JSON error answers, which the same reader handles. The
 * table class only builds and opens queries.
 */
#include "imports/uImportacaoConsignado.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "framework/SysUtils.h"
#include "framework/uApplicationUtil.h"
#include "framework/uConversaoXLSXtoCSV.h"

namespace ondrel {

namespace {

// Guards both strings below, which are shared by all clients in the process. Hold it for every
// read or write of either one.
std::mutex gHostCreditoTrava;
// A function-local static is created at first use, so a setter called during start-up does not
// depend on the order in which globals are initialised.
std::string& HostCreditoDefinido() {
    static std::string h;
    return h;
}
std::string& CACreditoDefinido() {
    static std::string h;
    return h;
}

}  // namespace

// ------------------------------------------------------------------ the REST client

TConsultaWSCreditoTrabalhador::TConsultaWSCreditoTrabalhador(TComponent* AOwner) : TClasseTransmissaoWeb(AOwner) {}

TConsultaWSCreditoTrabalhador::~TConsultaWSCreditoTrabalhador() = default;

// Applies to the whole process. Setting an empty text gives the choice back to the environment
// variable read in HostServico.
void TConsultaWSCreditoTrabalhador::SetHostServico(const std::string& prHost) {
    std::lock_guard<std::mutex> l(gHostCreditoTrava);
    HostCreditoDefinido() = prHost;
}

std::string TConsultaWSCreditoTrabalhador::HostServico() {
    {
        std::lock_guard<std::mutex> l(gHostCreditoTrava);
        // Returns a copy made while the lock is held, so a later change by another thread cannot
        // touch the caller's text.
        if (!HostCreditoDefinido().empty()) return HostCreditoDefinido();
    }
    // The value set in code wins over the environment; with neither, the result is empty and
    // AcessaWSCreditoTrabalhador refuses to send.
    const char* e = std::getenv("ONDREL_HOST_CREDITO_TRABALHADOR");
    return e ? Trim(e) : std::string();
}

void TConsultaWSCreditoTrabalhador::SetArquivoCAServico(const std::string& prArquivo) {
    std::lock_guard<std::mutex> l(gHostCreditoTrava);
    CACreditoDefinido() = prArquivo;
}

// Same precedence as HostServico, but an empty result is not refused: it is passed on as
// ArquivoCA.
std::string TConsultaWSCreditoTrabalhador::ArquivoCAServico() {
    {
        std::lock_guard<std::mutex> l(gHostCreditoTrava);
        if (!CACreditoDefinido().empty()) return CACreditoDefinido();
    }
    const char* e = std::getenv("ONDREL_CA_CREDITO_TRABALHADOR");
    return e ? Trim(e) : std::string();
}

// Joins the parts without escaping them, so the employer number, the competence and the host must
// already have passed the checks in AcessaWSCreditoTrabalhador. An 11-digit number is sent with
// codigoInscricao=2, any other length with 1.
std::string TConsultaWSCreditoTrabalhador::GetUrlServicoConsulta() {
    return "https://" + HostServico() + "/credito-trabalhador-empregador/v1.0.0/dados-consignacoes-empregador?codigoInscricao=" +
           (CNPJEmp.size() == 11 ? "2" : "1") + "&numeroInscricao=" + CNPJEmp + "&competencia=" + Referencia;
}

std::string TConsultaWSCreditoTrabalhador::AcessaWSCreditoTrabalhador() {
    namespace fs = std::filesystem;
    // With an error code, exists reports false instead of throwing when the path cannot be
    // examined.
    std::error_code ec;
    // While this file is present the method answers as if the service had replied 429, before any
    // check and without using the network.
    if (fs::exists(TApplicationUtil::CaminhoEXEComBarra() + "TooMany/tooMany.json", ec))
        return "{\"erros\": [{\"codigo\": \"429\",\"mensagem\": \"Too Many Requests\"}]}";
    // nothing leaves the machine with a number or competence that could change the request
    const std::string numero = EmpregadorConsultaConsignado(CNPJEmp);
    if (numero.empty())
        return RespostaErroCreditoTrabalhador("X", "Número de inscrição do empregador inválido: " + CNPJEmp);
    // From here on the normalised number is used, in the URL as well as in the messages.
    CNPJEmp = numero;
    if (!CompetenciaValidaConsignado(Referencia))
        return RespostaErroCreditoTrabalhador("X", "Competência inválida: " + Referencia);
    if (!Certificado)
        return RespostaErroCreditoTrabalhador("X", "Certificado não configurado para a empresa de CNPJ:" + CNPJEmp);
    const std::string host = HostServico();
    // The host must be a bare name: a slash, question mark, hash, at sign or blank inside it would
    // change which part of the URL is taken as server, path or query.
    if (host.empty() || host.find_first_of("/?#@ \t\r\n") != std::string::npos)
        return RespostaErroCreditoTrabalhador("X", "Servidor do serviço de crédito do trabalhador não configurado.");
    // The certificate is given from memory, so any file path left in the configuration is cleared
    // first. The blob and password are emptied again once the request returns.
    Config().CertificadoCliente.clear();
    Config().CertificadoClienteBlob = Certificado->ConteudoPKCS12();
    Config().TipoCertificado = TTipoCertificadoHTTP::tcP12;
    Config().SenhaCertificado = Certificado->Senha;
    Config().ArquivoCA = ArquivoCAServico();
    THTTPRequisicao req;
    req.Metodo = "GET";
    req.URL = GetUrlServicoConsulta();
    req.Cabecalhos = {{"Accept", "application/json"}};
    const THTTPResposta r = Executa(req);
    Config().CertificadoClienteBlob.clear();
    Config().SenhaCertificado.clear();
    // Stored before the checks below, so the status can still be read after an exception.
    StatusRequisicao = r.Status;
    if (r.FalhaTransporte()) throw ETransmissaoWeb("Falha na comunicação com o serviço de crédito do trabalhador: " + r.Erro);
    // 400 to 499 are answers of the service whose body tells the reason
    if (r.Ok() || (r.Status >= 400 && r.Status <= 499)) return r.Corpo;
    throw ETransmissaoWeb("O serviço de crédito do trabalhador respondeu com o código " + IntToStr(r.Status) + ".");
}

// Runs one query with a client of its own, which takes ownership of the certificate; a null one
// comes back as an error answer. Proxy data is copied only when prProxy is given and switched on.
std::string ConsultaWebServiceParcelamento(const std::string& prEmpregador, const std::string& prCompetencia,
                                           TStringList* prLista, std::unique_ptr<TObjCertificado> prCertificado,
                                           TProxyConfiguracao* prProxy) {
    (void)prLista;
    std::unique_ptr<TConsultaWSCreditoTrabalhador> c(new TConsultaWSCreditoTrabalhador(nullptr));
    c->Certificado = std::move(prCertificado);
    c->CNPJEmp = prEmpregador;
    c->Referencia = prCompetencia;
    if (prProxy && prProxy->UsaProxy) {
        c->Config().Proxy.Host = prProxy->HostProxy;
        c->Config().Proxy.Usuario = prProxy->UsrProxy;
        c->Config().Proxy.Senha = prProxy->PassProxy;
        c->Config().Proxy.Porta = prProxy->PortaProxy;
    }
    return c->AcessaWSCreditoTrabalhador();
}

// prResposta is filled only by the web query, so after reading a file it still holds what the
// caller put there. The certificate is consumed only in the web case.
bool ConverteLayouteConsignado(std::string& prResposta, const std::string& prArquivo, TStringList* prInformacoes,
                               TStringList* prMensagens, bool prConsultaWeb,
                               std::unique_ptr<TObjCertificado> prCertificado, const std::string& prEmpregador,
                               int prCompetencia, TProxyConfiguracao* prProxy) {
    bool ok;
    if (prConsultaWeb) {
        prResposta = ConsultaWebServiceParcelamento(prEmpregador, IntToStr(prCompetencia), nullptr,
                                                    std::move(prCertificado), prProxy);
        // An empty answer ends here, with the lists untouched.
        if (prResposta.empty()) return false;
        ok = LeJSONConsignado(prResposta, prInformacoes, prMensagens);
    } else if (UpperCase(std::filesystem::path(prArquivo).extension().string()) == ".JSON") {
        TStringList sl;
        sl.LoadFromFile(prArquivo);
        ok = LeJSONConsignado(sl.Text(), prInformacoes, prMensagens);
    } else {
        ok = LePlanilhaConsignado(prArquivo, prInformacoes, prMensagens);
    }
    // Runs even when reading reported failure, so records read before the problem are normalised
    // too. Entries without a TRecDadosArquivo object are skipped.
    for (int i = 0; i < prInformacoes->Count(); ++i)
        if (auto* r = dynamic_cast<TRecDadosArquivo*>(prInformacoes->Objects(i))) PadronizaRegistroConsignado(*r);
    return ok;
}

// ------------------------------------------------------------------ table

std::string TKRH_IMP_ECONSIGNADOMGR::GetSQLConsulta(const std::string& prCondicaoEmpresa, int prCompetencia) {
    std::string filtro;
    if (!Trim(prCondicaoEmpresa).empty()) filtro = " where " + prCondicaoEmpresa;
    // A competence of zero or less means all months. With condition "I.BDCODEMP = 5" and 202405,
    // both tests are joined by "and"; with no condition, the month opens the "where" itself.
    if (prCompetencia > 0) filtro += (filtro.empty() ? " where " : " and ") + std::string(" I.BDREF = ") + IntToStr(prCompetencia);
    // Company names come from the newest TEMPRESAS_REF row not later than the loan's month,
    // employee names from the newest registration of any month. The inner joins drop a loan with
    // no company or employee row, while a missing establishment only leaves its name null. Start
    // and end months are turned from 202405 into 05/2024.
    return "SELECT I.BDCODEMP, I.BDCODCOL, I.BDCONTRATOPAR, I.BDORDEM, I.BDQTDPAG, I.BDDATAINI, I.BDDATAFIM, "
           "SUBSTRING(I.BDREFINI FROM 5 FOR 2)||'/'|| SUBSTRING(I.BDREFINI FROM 1 FOR 4) AS BDREFINI, "
           "SUBSTRING(I.BDREFFIM FROM 5 FOR 2)||'/'|| SUBSTRING(I.BDREFFIM FROM 1 FOR 4) AS BDREFFIM, "
           "I.BDTOTALPAR, I.BDVALORPAR, I.BDVALOREMP, I.BDVALORLIB, I.BDQTDESC, I.BDCODBAN, I.BDNOMBAN, I.BDREF, "
           "I.BDCODCATEG, I.BDNOMCATEG, I.BDCODESTAB, E.BDNOMEMP, ES.BDNOMEMP AS BDNOMESTAB, C.BDNOMCOLUPPER "
           "FROM KRH_IMP_ECONSIGNADO I "
           "INNER JOIN TEMPRESAS_REF E ON (E.BDCODEMP = I.BDCODEMP AND E.BDREFEMP = (SELECT MAX(X.BDREFEMP) FROM "
           "TEMPRESAS_REF X WHERE X.BDCODEMP = I.BDCODEMP AND X.BDREFEMP <= I.BDREF)) "
           "LEFT JOIN TEMPRESAS_REF ES ON (ES.BDCODEMP = I.BDCODESTAB AND ES.BDREFEMP = (SELECT MAX(Y.BDREFEMP) FROM "
           "TEMPRESAS_REF Y WHERE Y.BDCODEMP = I.BDCODESTAB AND Y.BDREFEMP <= I.BDREF)) "
           "INNER JOIN KRH_EMP_TCOLCON_CAD C ON (C.BDCODEMP = I.BDCODEMP AND C.BDCODCOL = I.BDCODCOL AND C.BDREFCOL = "
           "(SELECT MAX(Z.BDREFCOL) FROM KRH_EMP_TCOLCON_CAD Z WHERE Z.BDCODEMP = I.BDCODEMP AND Z.BDCODCOL = "
           "I.BDCODCOL))" +
           filtro + " ORDER BY I.BDCODEMP, I.BDCODCOL, I.BDCONTRATOPAR";
}

void TKRH_IMP_ECONSIGNADOMGR::Select_Consulta(const std::string& prCondicaoEmpresa, int prCompetencia) {
    CommandText(GetSQLConsulta(prCondicaoEmpresa, prCompetencia), 0);
}

// Reads the table as stored: every company and month, no names joined, and BDREFINI and BDREFFIM
// without the month/year formatting of the query above.
void TKRH_IMP_ECONSIGNADOMGR::CarregarRegistros() {
    CommandText("select BDCODEMP, BDCODCOL, BDCONTRATOPAR, BDORDEM, BDQTDPAG, BDDATAINI, BDDATAFIM, BDREFINI, BDREFFIM, "
                "BDTOTALPAR, BDVALORPAR, BDVALOREMP, BDVALORLIB, BDQTDESC, BDCODBAN, BDNOMBAN, BDREF, BDCODCATEG, "
                "BDNOMCATEG, BDCODESTAB from KRH_IMP_ECONSIGNADO order by BDCODEMP, BDCODCOL",
                0);
}

}  // namespace ondrel
