/*
 * Produces the layout files of a partner platform and either saves them as CSV or uploads them.
 * GeraArquivo drives the run: it may first fill the collaborator selection from the month's
 * payrolls, then generates each layout. Entrega chooses disk or upload and records any failure in
 * FEntregaFalhou, which decides the final result. An upload sets the proxy, checks the addresses,
 * obtains the company's token and then posts the file. Problems are reported through
 * Inconsistencias, while FDAOAux serves the small configuration lookups.
 */
#include "exports/partners/uUtil_RHGestor.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"

namespace ondrel {

const char* const C_URL_RHGESTOR_TOKEN = "https://api.rhgestor.com.br/api/v1/token";
const char* const C_URL_RHGESTOR_ARQUIVO = "https://api.rhgestor.com.br/api/v1/arquivo";

namespace {

std::string EmpTxt(int prEmp) { return IntToStr(prEmp); }

// The text of an answer as the platform's JSON reader takes it: apostrophes as double quotes.
std::string TrataRespostaRHGestor(const std::string& prResposta) {
    std::string r = prResposta;
    for (char& c : r)
        if (c == '\'') c = '"';
    return r;
}

// A JSON member's text: a string as it is, a number or other value as JSON writes it; empty and
// false when absent or null.
bool TextoMembroRHGestor(const nlohmann::json& prObj, const char* prNome, std::string& prTexto) {
    // prTexto is left untouched on every false return, so callers pass in an empty string. The
    // number 2 and the string "2" both give the text 2.
    if (!prObj.is_object()) return false;
    auto it = prObj.find(prNome);
    if (it == prObj.end() || it->is_null()) return false;
    prTexto = it->is_string() ? it->get<std::string>() : it->dump();
    return true;
}

// "yyyy-mm-dd" of a competence month's first or last day.
std::string DiaCompetenciaRHGestor(int prAnoMes, bool prUltimo) {
    // The month is held as yyyymm, so 202402 splits into 2024 and 2.
    const int ano = prAnoMes / 100, mes = prAnoMes % 100;
    int dia = 1;
    if (prUltimo) {
        static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The range test protects the array index; a month outside 1 to 12 takes day 31.
        dia = (mes >= 1 && mes <= 12) ? dias[mes - 1] : 31;
        // The Gregorian leap rule: 2024 and 2000 give 29 February, while 1900 keeps 28. The last
        // day of 202402 is therefore 2024-02-29.
        if (mes == 2 && ((ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0)) dia = 29;
    }
    char b[40];   // room for any int in each field, so no date is ever cut
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", ano, mes, dia);
    return b;
}

}  // namespace

// Column names of layout 202. The closing nullptr marks the end of the list, so it must stay last
// when columns change.
const char* const TRHGestor::CabecalhoArq202[] = {
    "CODIGO_EMPRESA", "NOME_EMPRESA",   "CODIGO_COLABORADOR", "NOME_COLABORADOR", "SETOR",        "FUNCAO",
    "SEQUENCIA",      "PERIODO_INICIAL", "PERIODO_FINAL",     "QTDE_DIAS",        "PRAZO_DE_GOZO", nullptr};

// Thirteen columns, again closed by nullptr; their order is the order of the values in a row.
const char* const TRHGestor::CabecalhoArq303[] = {
    "DATA_ATESTADO", "CODIGO_COLABORADOR", "NOME_COLABORADOR", "CODIGO_MOTIVO", "DESCRICAO_MOTIVO",
    "NOME_MEDICO", "CODIGO_CRM", "CODIGO_CID", "DATA_INICIO_ATESTADO", "HORA_INICIO_ATESTADO",
    "DATA_TERMINO_ATESTADO", "HORA_TERMINO_ATESTADO", "OBSERVACOES", nullptr};

// Thirty-four columns before the nullptr. One row carries the employee's identification, a single
// payroll event and the totals.
const char* const TRHGestor::CabecalhoArq404[] = {
    "CODIGO_EMPRESA", "NOME_EMPRESA", "CODIGO_AREA", "NOME_AREA", "CODIGO_DEPARTAMENTO", "NOME_DEPARTAMENTO",
    "CODIGO_SETOR", "NOME_SETOR", "CODIGO_CARGO", "NOME_CARGO", "CODIGO_COLABORADOR", "NOME_COLABORADOR",
    "DATA_ADMISSAO", "CPF", "MES_COMPETENCIA", "ANO_COMPETENCIA", "CODIGO_EVENTO", "NOME_EVENTO", "TIPO_EVENTO",
    "QTD_REFERENCIA + UNIDADE", "VALOR_EVENTO", "SALARIO_BASE", "SALARIO_CONTRIBUICAO_INSS", "TOTAL_VENCIMENTOS",
    "TOTAL_DESCONTOS", "BASE_CALCULO_FGTS_SALARIO", "FGTS_DO_MES_SALARIO", "BASE_CALCULO_FGTS_13", "FGTS_DO_MES_13",
    "BASE_CALCULO_IRRF_SALARIO", "BASE_CALCULO_IRRF_13", "VALOR_LIQUIDO", "VALOR_PROVISAO_FERIAS",
    "VALOR_PROVISAO_13", nullptr};

TRHGestor::TRHGestor(TComponent* AOwner) : TComponent(AOwner) {
    // Both queries have this object as owner, which frees them, so the destructor has nothing to
    // delete. Keeping two lets token and proxy lookups run without touching the rows open in
    // FDAOExp.
    FDAOExp = TSQLMGR::CreateMgr(this);
    FDAOAux = TSQLMGR::CreateMgr(this);
}

TRHGestor::~TRHGestor() = default;

// ---------------------------------------------------------------- messages and formatting

void TRHGestor::Add_Erro(const std::string& prMsg) {
    // The message list is optional: without one the message is dropped and the run goes on. The
    // other two kinds of message behave the same way.
    if (Inconsistencias) Inconsistencias->Add_Erro(prMsg);
}
void TRHGestor::Add_Atencao(const std::string& prMsg) {
    if (Inconsistencias) Inconsistencias->Add_Atencao(prMsg);
}
void TRHGestor::Add_Informativo(const std::string& prMsg) {
    if (Inconsistencias) Inconsistencias->Add_Informativo(prMsg);
}

std::string TRHGestor::TrataStrExp(const std::string& prStr, int prTamanho) {
    std::string s = TString_QEV::GetTiraAcentos(prStr);
    // LinhaCSV writes values without quotes, so a semicolon or line break inside a text would
    // split the row. Each becomes a space before the text is cut to prTamanho, and Trim then
    // removes the padding.
    for (char& c : s)
        if (c == ';' || c == '\r' || c == '\n') c = ' ';
    return Trim(TString_QEV::GetPreencheDireitaCortando(s, prTamanho));
}

std::string TRHGestor::TrataValorExp(Currency prNum, int prQtdCaracteres, bool prVirgula) {
    // With prVirgula the amount is returned as CurrToStr writes it, and prQtdCaracteres is
    // ignored.
    if (prVirgula) return CurrToStr(prNum);
    // cents, half away from zero
    const int64_t raw = prNum.Raw();
    // The number of raw units in one cent. With a scale of 10000 it is 100, so 1.235 is raw 12350,
    // and (12350 + 50) / 100 gives 124 cents.
    const int64_t passo = Currency::Scale / 100;
    // Integer division drops the remainder towards zero, so a negative amount is rounded as a
    // positive one and negated: -1.235 gives -124.
    const int64_t centavos = raw >= 0 ? (raw + passo / 2) / passo : -((-raw + passo / 2) / passo);
    return TString_QEV::GetStrZero(centavos, prQtdCaracteres);
}

std::string TRHGestor::LinhaCSV(const std::vector<std::string>& prValores) {
    std::string l;
    // The separator follows every value, the last one too: "1" and "Ana" give "1;Ana;". No values
    // give an empty line.
    for (const std::string& v : prValores) {
        l += v;
        l += ';';
    }
    return l;
}

std::string TRHGestor::BytesCSV(const TStrings& prLinhas) {
    // Starts with the UTF-8 byte order mark, and every line ends in CR LF, including the last. An
    // empty list still yields the three mark bytes.
    std::string b = "\xEF\xBB\xBF";
    for (int i = 0; i < prLinhas.Count(); ++i) {
        b += prLinhas[i];
        b += "\r\n";
    }
    return b;
}

// Without a reference selector the month is 0. The two day methods build quoted dates from this
// value, ready to go into SQL.
int TRHGestor::Competencia() const { return Ref ? Ref->GetAnoMes() : 0; }
std::string TRHGestor::PrimeiroDia() const { return QuotedStr(DiaCompetenciaRHGestor(Competencia(), false)); }
std::string TRHGestor::UltimoDia() const { return QuotedStr(DiaCompetenciaRHGestor(Competencia(), true)); }

std::string TRHGestor::CondEmp(const std::string& prCampo) const {
    // An empty result means no filter, either because there is no selector or because it returned
    // no condition. Code that puts this after WHERE must cover that case, as GetSqlColsComCalculo
    // does.
    return CodEmp ? CodEmp->GetSQLMultiSelectString(prCampo) : std::string();
}
std::string TRHGestor::CondCol(const std::string& prCampo) const {
    return CodCol ? CodCol->GetSQLMultiSelectString(prCampo) : std::string();
}

// ---------------------------------------------------------------- save and delivery

bool TRHGestor::SalvaArquivo(const TStrings& prLinhas, const std::string& prNomeArq) {
    namespace fs = std::filesystem;
    const fs::path pasta(DestinoArq);
    // Creates missing parent folders too. Failures to create the folder surface as exceptions, so
    // a normal return is true.
    if (!fs::exists(pasta)) fs::create_directories(pasta);
    const fs::path arq = pasta / (prNomeArq + ".csv");
    GravaArquivoInteiro(arq.string(), BytesCSV(prLinhas));
    return true;
}

bool TRHGestor::Entrega(const TStrings& prLinhas, int prEmpresa, const std::string& prPrefixo,
                        const std::string& prLayout) {
    // A saved file is named by prefix and company, so each company gets its own; an upload goes by
    // the layout name instead.
    const bool ok = FormaExp == tfeArquivo ? SalvaArquivo(prLinhas, prPrefixo + EmpTxt(prEmpresa))
                                           : EnviaArquivo(prEmpresa, prLayout, &prLinhas);
    // The flag is only ever raised here and is cleared at the start of GeraArquivo, so one failed
    // delivery makes the whole run return false even if later ones succeed.
    if (!ok) FEntregaFalhou = true;
    return ok;
}

// ---------------------------------------------------------------- upload, token, proxy, TLS

bool TRHGestor::ConfiguraProxy() {
    try {
        // Cleared first so that settings from an earlier upload do not remain when no proxy is
        // enabled now. In that case the empty proxy is kept and the result is true.
        FConfigHTTP.Proxy = TProxyHTTP{};
        FDAOAux->CommandText("select * from TPROXY where Upper(COALESCE(BDUSAPROXY, 'FALSE')) = " + QuotedStr("TRUE"),
                             0);
        if (FDAOAux->Eof()) return true;
        FDAOAux->First();
        std::string host = FDAOAux->FN("BDHOST").AsString();
        // Removes spaces anywhere in the host, not just at the ends.
        host.erase(std::remove(host.begin(), host.end(), ' '), host.end());
        FConfigHTTP.Proxy.Host = host;
        FConfigHTTP.Proxy.Porta = FDAOAux->FN("BDPORTA").AsInteger();
        FConfigHTTP.Proxy.Usuario = FDAOAux->FN("BDUSERNAME").AsString();
        FConfigHTTP.Proxy.Senha = FDAOAux->FN("BDPASSWORD").AsString();
        return true;
    } catch (const std::exception& e) {
        Add_Erro(std::string("Erro ao configurar ^PROXY: ") + e.what());
        return false;
    }
}

bool TRHGestor::ConfiguraSSL(int prCodEmp) {
    for (const std::string* url : {&URLToken, &URLArquivo}) {
        // rfind with position 0 tests only the start of the text. Both addresses are checked,
        // ignoring case and outer spaces, before GetToken sends the credentials.
        if (AnsiUpperCase(Trim(*url)).rfind("HTTPS://", 0) != 0) {
            Add_Erro("Empresa " + EmpTxt(prCodEmp) + ". O endereço do RHGestor deve usar HTTPS: " + *url);
            return false;
        }
    }
    return true;
}

std::string TRHGestor::GetToken(int prEmpresa) {
    const std::string emp = EmpTxt(prEmpresa);
    const std::string chave = "TK_" + emp;
    // Tokens are kept per company, under a key such as TK_7, so several files for one company need
    // a single request.
    if (auto it = FListaToken.find(chave); it != FListaToken.end()) return it->second->FChave;

    std::string email, key;
    FDAOAux->Open("select BDEMALRHGESTOR, BDCHAVERHGESTOR from TEMPRESAS_INTEGRA where BDCODEMP = ?",
                  {Variant(prEmpresa)});
    if (!FDAOAux->Eof()) {
        email = FDAOAux->FN("BDEMALRHGESTOR").AsString();
        key = FDAOAux->FN("BDCHAVERHGESTOR").AsString();
    }
    // A missing row and a blank e-mail or key end the same way: an informative message and an
    // empty token, which stops the upload before any request.
    if (FDAOAux->Eof() || Trim(email).empty() || Trim(key).empty()) {
        Add_Informativo("Empresa " + emp +
                        ". Dados de integração não foram informados. ^Verifique em ^Configurações/^Integrações");
        return "";
    }
    // The JSON library escapes quotes and backslashes; ordinary values give the platform's bytes.
    nlohmann::ordered_json corpo;
    corpo["email"] = email;
    corpo["key"] = key;
    // Counts requests actually attempted; cached tokens and missing credentials do not reach this
    // line.
    ++FRequisicoesToken;
    const THTTPResposta r = THTTPComCertificadoBase(FConfigHTTP)
                                .Post(URLToken, corpo.dump(), {{"Content-Type", "application/json"}});
    // A transport failure has no usable HTTP status, so it is tested before the status and
    // reported with its own text.
    if (r.FalhaTransporte()) {
        Add_Erro("Empresa " + emp + ". Erro ao requisitar ^Token: " + r.Erro);
        return "";
    }
    if (!r.Ok()) {
        Add_Erro("Empresa " + emp + ". Erro ao requisitar ^Token: HTTP " + IntToStr(int(r.Status)) + " " + r.Corpo);
        return "";
    }
    const std::string resposta = TrataRespostaRHGestor(r.Corpo);
    // The last argument turns parse exceptions off; invalid text gives a discarded value, tested
    // next.
    const nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
    if (j.is_discarded()) {
        Add_Erro("Empresa " + emp + ". Retorno inválido ^Token: " + resposta);
        return "";
    }
    // The token is expected inside an object named Data. An answer that is not an object takes
    // end() here and is rejected by the test below.
    auto data = j.is_object() ? j.find("Data") : j.end();
    if (!j.is_object() || data == j.end() || !data->is_object()) {
        Add_Erro("Empresa " + emp + ". Retorno inválido para pedido de (^Data) ^Token: " + resposta);
        return "";
    }
    std::string token;
    if (!TextoMembroRHGestor(*data, "Token", token)) {
        Add_Erro("Empresa " + emp + ". Retorno inválido para pedido de ^Token: " + resposta);
        return "";
    }
    if (Trim(token).empty()) {
        Add_Erro("Empresa " + emp + ". Autenticação inválida do Token: " + resposta);
        return "";
    }
    auto t = std::make_unique<TToken_RHGestor>();
    t->FChave = token;
    // Only a token that is not blank is stored, so after any failure the next file asks again.
    FListaToken[chave] = std::move(t);
    return token;
}

bool TRHGestor::EnviaArquivo(int prCodEmp, const std::string& prNomeArquivo, const std::string& prBytes) {
    const std::string emp = EmpTxt(prCodEmp);
    const std::string nome = Trim(prNomeArquivo);
    // Checked before any configuration or request, so an empty file costs no network call. A null
    // line list and a missing saved file both arrive here as empty bytes.
    if (prBytes.empty()) {
        Add_Atencao("Empresa " + emp + ". Arquivo " + prNomeArquivo + " vazio ou não gerado corretamente");
        return false;
    }
    if (!ConfiguraProxy()) return false;
    if (!ConfiguraSSL(prCodEmp)) return false;
    // The proxy must be set by now, since the token request uses the same FConfigHTTP. An empty
    // token has already been reported, so no second message is added.
    const std::string token = GetToken(prCodEmp);
    if (token.empty()) return false;
    const std::string tipoParte = "multipart/form-data; charset=UTF-8";
    const THTTPResposta r = THTTPComCertificadoBase(FConfigHTTP)
                                .PostMultipart(URLArquivo,
                                               {{"layout", nome, "", tipoParte},
                                                {"file", prBytes, nome + ".csv", tipoParte}},
                                               {{"Authorization", "Bearer " + token}});
    if (r.FalhaTransporte()) {
        Add_Erro("Empresa " + emp + ". Erro no envio do arquivo " + nome + ".csv: " + r.Erro);
        return false;
    }
    if (!r.Ok()) {
        Add_Erro("Empresa " + emp + ". Erro no envio do arquivo " + nome + ".csv: HTTP " + IntToStr(int(r.Status)) +
                 " " + r.Corpo);
        return false;
    }
    const std::string resposta = TrataRespostaRHGestor(r.Corpo);
    const nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
    if (j.is_discarded()) {
        Add_Erro("Empresa " + emp + ". Erro no envio do arquivo " + nome + ".csv: " + resposta);
        return false;
    }
    std::string status, mensagem;
    // Both members are read before judging, so an answer lacking both produces both warnings.
    // Either one missing makes the upload fail.
    const bool temStatus = TextoMembroRHGestor(j, "Status", status);
    const bool temMensagem = TextoMembroRHGestor(j, "Message", mensagem);
    if (!temStatus)
        Add_Atencao("Empresa " + emp + ". Status de retorno do arquivo " + nome + ".csv não encontrado: " + resposta);
    if (!temMensagem)
        Add_Atencao("Empresa " + emp + ". Mensagem de retorno do arquivo " + nome + ".csv não encontrado: " +
                    resposta);
    if (!temStatus || !temMensagem) return false;
    Add_Informativo("Empresa " + emp + ". Arquivo " + nome + ".csv: Status [" + status + "] Mensagem [" + mensagem +
                    "]");
    // An HTTP success is not enough: only status 2 in the answer counts as delivered. Text that is
    // not a number becomes 0 and so returns false, though the message above is still given.
    return StrToIntDef(Trim(status), 0) == 2;
}

bool TRHGestor::EnviaArquivo(int prCodEmp, const std::string& prNomeArquivo, const TStrings* prLinhas) {
    // A null list turns into empty bytes, which the other overload reports as an empty file.
    return EnviaArquivo(prCodEmp, prNomeArquivo, prLinhas ? BytesCSV(*prLinhas) : std::string());
}

bool TRHGestor::EnviaArquivoSalvo(int prCodEmp, const std::string& prNomeArquivo,
                                  const std::string& prDestinoCompleto) {
    namespace fs = std::filesystem;
    const fs::path arq = fs::path(prDestinoCompleto) / (Trim(prNomeArquivo) + ".csv");
    std::string bytes;
    if (fs::exists(arq)) {
        // Binary mode keeps the byte order mark and the line ends exactly as saved.
        std::ifstream f(arq, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    return EnviaArquivo(prCodEmp, prNomeArquivo, bytes);
}

// ---------------------------------------------------------------- the run

std::string TRHGestor::GetSqlColsComCalculo() const {
    struct TTabelaMes {
        TTipoCheckListBoxCalc Tipo;
        const char* Tabela;
        const char* Mes;
    };
    // One kind may have several rows, as its payrolls lie in more than one relation, and each row
    // names the column that holds the month there.
    static const TTabelaMes tabelas[] = {
        // the payrolls stored whole or split by service taker, each kind through its month relation
        {clbFolhaNormal, "VW_FOLHA_NORMAL_MES", "BDREFFN"},
        {clbFolhaNormal, "VW_FOLHA_INT_MES", "BDREFFN"},
        {clbFolhaComplementar, "VW_FOLHA_COMP_MES", "BDREFCOMP"},
        {clbFolhaComplementar, "VW_FOLHA_COMPINT_MES", "BDREFCOMP"},
        {clbAdSalario, "KRHF_EMP_TADSAL", "BDREFAD"},
        {clbFerias, "KRH_EMP_TFERIAS", "BDREFINIFE"},
        {clbAd13Salario, "KRHF_EMP_TA13SAL", "BDREFA13"},
        {clb13Salario, "KRHF_EMP_T13SAL", "BDREF13"},
        {clbComp13Salario, "KRHF_EMP_TC13SAL", "BDREFC13"},
        {clbPLR, "KRHF_EMP_TFOLHAAVULSA", "BDREF"},
    };
    std::string cond = CondEmp("BDCODEMP");
    // Keeps the WHERE valid when no company is selected, because an AND follows it.
    if (cond.empty()) cond = "1 = 1";
    std::string uniao;
    for (const TTabelaMes& t : tabelas) {
        if (!TiposCalc.Contains(t.Tipo)) continue;
        if (!uniao.empty()) uniao += " UNION ";
        // With only clbPLR chosen, no company filter and month 202403, the inner query is SELECT
        // DISTINCT BDCODCOL FROM KRHF_EMP_TFOLHAAVULSA WHERE 1 = 1 AND BDREF = 202403. UNION also
        // removes employees repeated between tables.
        uniao += std::string("SELECT DISTINCT BDCODCOL FROM ") + t.Tabela + " WHERE " + cond + " AND " + t.Mes +
                 " = " + IntToStr(Competencia());
    }
    // No chosen calculation kind gives an empty text, which MontaWhereColsComCalculo takes as
    // nothing to do.
    return uniao.empty() ? "" : "SELECT BDCODCOL FROM (" + uniao + ")";
}

void TRHGestor::MontaWhereColsComCalculo() {
    const std::string sql = GetSqlColsComCalculo();
    if (sql.empty() || !CodCol) return;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(sql, 0);
    // The employees are added to the selector itself, so CondCol then returns them as if they had
    // been picked by hand.
    for (q->First(); !q->Eof(); q->Next()) CodCol->AddMultiSelect(q->FN("BDCODCOL").AsInteger());
}

bool TRHGestor::GeraArquivo() {
    FEntregaFalhou = false;
    bool abortou = false;
    FDAOExp->SetCompentencia(Competencia());
    std::unique_ptr<TfrStatusProcesso> status(new TfrStatusProcesso(nullptr));
    // A borrowed pointer, valid only during the run; the unique_ptr owns the window and the
    // pointer is reset after it closes.
    FStatusProcesso = status.get();
    status->Mostra();
    status->SetLabel1("Exportação RHGestor, aguarde...");
    status->SetMaxPrimario(4);
    status->SetMaxSecundario(2);
    status->SetPosSecundario(1);
    status->SetPosPrimario(1);
    try {
        const std::string textoEmp = CodEmp ? Trim(CodEmp->Text()) : std::string();
        // The payroll filter applies only when no collaborator was chosen, the export is not
        // tteCadastro and a company was entered. It must precede the layouts for them to see the
        // selection.
        if (CondCol("BDCODCOL").empty() && TipoExp != tteCadastro && !textoEmp.empty()) MontaWhereColsComCalculo();
        GeraArquivo101();
        GeraArquivo202();
        GeraArquivo303();
        // Layout 404 is produced only when at least one calculation kind is selected. An exception
        // in one layout skips those after it, whereas a false return from Entrega does not stop
        // the run by itself.
        if (!TiposCalc.Empty()) GeraArquivo404();
    } catch (const EStreamError& e) {
        // a file that could not be written says what failed (a full disk, a refused write)
        abortou = true;
        Add_Erro(e.Message);
    } catch (const std::exception& e) {
        abortou = true;
        Add_Erro("Falha ao gerar arquivos.\rTente novamente.");
        // The technical detail appears only in debug mode; otherwise the user sees just the
        // general message.
        if (IsProjectDebug()) DlgInfOk(e.what());
    }
    status->Fecha();
    FStatusProcesso = nullptr;
    // True needs both conditions: no exception ended the run and no delivery failed.
    return !abortou && !FEntregaFalhou;
}

}  // namespace ondrel
