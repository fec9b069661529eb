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

using json = nlohmann::json;

std::mutex gHostCreditoTrava;
std::string& HostCreditoDefinido() {
    static std::string h;
    return h;
}
std::string& CACreditoDefinido() {
    static std::string h;
    return h;
}

const char* const kCabecalhoConsignado =
    "ifConcessora.codigo;ifConcessora.descricao;contrato;cpf;matricula;inscricaoEmpregador.codigo;"
    "inscricaoEmpregador.descricao;numeroInscricaoEmpregador;nomeTrabalhador;nomeEmpregador;dataInicioContrato;"
    "dataFimContrato;competenciaInicioDesconto;competenciaFimDesconto;totalParcelas;valorParcela;valorEmprestimo;"
    "valorLiberado;qtdPagamentos;qtdEscrituracoes;categoriaTrabalhador.codigo;categoriaTrabalhador.descricao;"
    "competencia;inscricaoEstabelecimento.codigo;inscricaoEstabelecimento.descricao;numeroInscricaoEstabelecimento;"
    " dataAdmissao";

bool SoDigitosCons(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string PadEsquerdaCons(const std::string& s, size_t n) { return s.size() >= n ? s : std::string(n - s.size(), '0') + s; }

// A value read wrong: the record, the field and the text.
class ELeituraConsignado : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "ELeituraConsignado"; }
};

int InteiroOuZeroCons(const std::string& s) {
    int v = 0;
    return TryStrToInt(Trim(s), v) ? v : 0;
}

int InteiroEstritoCons(const std::string& s) { return StrToInt(Trim(s)); }   // raises EConvertError

// "MM/AAAA" -> YYYYMM (the four characters after "/" and those before it); strict.
int CompetenciaEstritaCons(const std::string& prTexto) {
    const std::string s = Trim(prTexto);
    const size_t b = s.find('/');
    if (b == std::string::npos) return InteiroEstritoCons(s);
    return InteiroEstritoCons(s.substr(b + 1, 4) + s.substr(0, b));
}

// "MM/AAAA" -> YYYYMM, else the integer (0 when not a number).
int CompetenciaLivreCons(const std::string& prTexto) {
    const std::string s = Trim(prTexto);
    const size_t b = s.find('/');
    if (b == std::string::npos) return InteiroOuZeroCons(s);
    return InteiroOuZeroCons(s.substr(b + 1, 4) + s.substr(0, b));
}

// dd/mm/yyyy (or ddmmyyyy when prSemBarra); empty is 0; false for anything else.
bool DataCons(const std::string& prTexto, bool prSemBarra, TDateTime& prData) {
    std::string s = Trim(prTexto);
    if (s.empty()) {
        prData = 0;
        return true;
    }
    if (prSemBarra && s.find('/') == std::string::npos && s.size() == 8 && SoDigitosCons(s))
        s = s.substr(0, 2) + "/" + s.substr(2, 2) + "/" + s.substr(4);
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    return TryStrToDate(s, prData);
}

void PadronizaRegistroCons(TRecDadosArquivo& r) {
    if (r.CPF.size() < 11) r.CPF = PadEsquerdaCons(r.CPF, 11);
    if (r.EmpregadorTipoInscricaoCodigo == 1) {
        if (r.EmpregadorInscricao.size() <= 8) r.EmpregadorInscricao = PadEsquerdaCons(r.EmpregadorInscricao, 8);
        else if (r.EmpregadorInscricao.size() <= 14) r.EmpregadorInscricao = PadEsquerdaCons(r.EmpregadorInscricao, 14);
    } else if (UpperCase(Trim(r.EmpregadorTipoInscricaoDescricao)) == "CPF" && r.EmpregadorInscricao.size() < 11) {
        r.EmpregadorInscricao = PadEsquerdaCons(r.EmpregadorInscricao, 11);
    }
}

// The employer number of a query: digits only, padded to 8, 11 or 14; empty when refused.
std::string EmpregadorConsulta(const std::string& prNumero) {
    const std::string s = Trim(prNumero);
    if (!SoDigitosCons(s) || s.size() > 14) return "";
    if (s.size() <= 8) return PadEsquerdaCons(s, 8);
    if (s.size() <= 11) return PadEsquerdaCons(s, 11);
    return PadEsquerdaCons(s, 14);
}

bool CompetenciaValidaCons(const std::string& prRef) {
    if (prRef.size() != 6 || !SoDigitosCons(prRef)) return false;
    const int ano = std::atoi(prRef.substr(0, 4).c_str()), mes = std::atoi(prRef.substr(4).c_str());
    return ano >= 2000 && ano <= 2099 && mes >= 1 && mes <= 12;
}

}  // namespace

std::string RespostaErroCreditoTrabalhador(const std::string& prCodigo, const std::string& prMensagem) {
    // the exact spacing of the service's own answer
    return "{\"erros\": [{\"codigo\": " + json(prCodigo).dump() + ",\"mensagem\": " + json(prMensagem).dump() + "}]}";
}

bool LeValorConsignado(const std::string& prTexto, Currency& prValor) {
    std::string s = Trim(prTexto);
    if (s.empty()) {
        prValor = Currency(0);
        return true;
    }
    bool neg = false;
    if (s[0] == '-' || s[0] == '+') {
        neg = s[0] == '-';
        s.erase(0, 1);
    }
    const size_t pv = s.rfind(','), pp = s.rfind('.');
    char dec = 0, mil = 0;
    if (pv != std::string::npos && pp != std::string::npos) {
        dec = pv > pp ? ',' : '.';
        mil = pv > pp ? '.' : ',';
    } else if (pv != std::string::npos) {
        if (s.find(',') != pv) return false;
        dec = ',';
    } else if (pp != std::string::npos) {
        if (s.find('.') != pp) mil = '.';   // "1.234.567": thousands only
        else dec = '.';
    }
    std::string inteira = s, frac;
    if (dec) {
        const size_t p = s.rfind(dec);
        inteira = s.substr(0, p);
        frac = s.substr(p + 1);
        if (frac.empty() || !SoDigitosCons(frac)) return false;
    }
    if (mil) {
        // groups of three after the first
        std::string limpa;
        size_t grupo = 0;
        bool primeiro = true;
        for (size_t i = 0; i < inteira.size(); ++i) {
            if (inteira[i] == mil) {
                if ((primeiro && (grupo == 0 || grupo > 3)) || (!primeiro && grupo != 3)) return false;
                primeiro = false;
                grupo = 0;
            } else {
                limpa += inteira[i];
                ++grupo;
            }
        }
        if (!primeiro && grupo != 3) return false;
        inteira = limpa;
    }
    if (!SoDigitosCons(inteira) || inteira.size() > 14) return false;
    int64_t v = std::stoll(inteira);
    int64_t f = 0;
    for (size_t k = 0; k < 4; ++k) f = f * 10 + (k < frac.size() ? frac[k] - '0' : 0);
    if (frac.size() > 4 && frac[4] >= '5') ++f;
    const int64_t bruto = v * 10000 + f;
    prValor = Currency::FromRaw(neg ? -bruto : bruto);
    return true;
}

// ------------------------------------------------------------------ the REST client

TConsultaWSCreditoTrabalhador::TConsultaWSCreditoTrabalhador(TComponent* AOwner) : TClasseTransmissaoWeb(AOwner) {}

TConsultaWSCreditoTrabalhador::~TConsultaWSCreditoTrabalhador() = default;

void TConsultaWSCreditoTrabalhador::SetHostServico(const std::string& prHost) {
    std::lock_guard<std::mutex> l(gHostCreditoTrava);
    HostCreditoDefinido() = prHost;
}

std::string TConsultaWSCreditoTrabalhador::HostServico() {
    {
        std::lock_guard<std::mutex> l(gHostCreditoTrava);
        if (!HostCreditoDefinido().empty()) return HostCreditoDefinido();
    }
    const char* e = std::getenv("ONDREL_HOST_CREDITO_TRABALHADOR");
    return e ? Trim(e) : std::string();
}

void TConsultaWSCreditoTrabalhador::SetArquivoCAServico(const std::string& prArquivo) {
    std::lock_guard<std::mutex> l(gHostCreditoTrava);
    CACreditoDefinido() = prArquivo;
}

std::string TConsultaWSCreditoTrabalhador::ArquivoCAServico() {
    {
        std::lock_guard<std::mutex> l(gHostCreditoTrava);
        if (!CACreditoDefinido().empty()) return CACreditoDefinido();
    }
    const char* e = std::getenv("ONDREL_CA_CREDITO_TRABALHADOR");
    return e ? Trim(e) : std::string();
}

std::string TConsultaWSCreditoTrabalhador::GetUrlServicoConsulta() {
    return "https://" + HostServico() + "/credito-trabalhador-empregador/v1.0.0/dados-consignacoes-empregador?codigoInscricao=" +
           (CNPJEmp.size() == 11 ? "2" : "1") + "&numeroInscricao=" + CNPJEmp + "&competencia=" + Referencia;
}

std::string TConsultaWSCreditoTrabalhador::AcessaWSCreditoTrabalhador() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(TApplicationUtil::CaminhoEXEComBarra() + "TooMany/tooMany.json", ec))
        return "{\"erros\": [{\"codigo\": \"429\",\"mensagem\": \"Too Many Requests\"}]}";
    // nothing leaves the machine with a number or competence that could change the request
    const std::string numero = EmpregadorConsulta(CNPJEmp);
    if (numero.empty())
        return RespostaErroCreditoTrabalhador("X", "Número de inscrição do empregador inválido: " + CNPJEmp);
    CNPJEmp = numero;
    if (!CompetenciaValidaCons(Referencia))
        return RespostaErroCreditoTrabalhador("X", "Competência inválida: " + Referencia);
    if (!Certificado)
        return RespostaErroCreditoTrabalhador("X", "Certificado não configurado para a empresa de CNPJ:" + CNPJEmp);
    const std::string host = HostServico();
    if (host.empty() || host.find_first_of("/?#@ \t\r\n") != std::string::npos)
        return RespostaErroCreditoTrabalhador("X", "Servidor do serviço de crédito do trabalhador não configurado.");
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
    StatusRequisicao = r.Status;
    if (r.FalhaTransporte()) throw ETransmissaoWeb("Falha na comunicação com o serviço de crédito do trabalhador: " + r.Erro);
    // 400 to 499 are answers of the service whose body tells the reason
    if (r.Ok() || (r.Status >= 400 && r.Status <= 499)) return r.Corpo;
    throw ETransmissaoWeb("O serviço de crédito do trabalhador respondeu com o código " + IntToStr(r.Status) + ".");
}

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

// ------------------------------------------------------------------ JSON reader

bool LeJSONConsignado(const std::string& prTexto, TStringList* prInformacoes, TStringList* prMensagens) {
    json doc = json::parse(prTexto, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        if (doc.is_discarded() || !doc.is_object()) throw EConvertError("Arquivo de JSON inválido para importação!");
        const json& erros = doc.contains("erros") ? doc["erros"] : json();
        if (erros.is_array())
            for (const json& e : erros) {
                if (!e.is_object() || !e.contains("mensagem")) continue;
                const json& m = e["mensagem"];
                prMensagens->Add(m.is_string() ? m.get<std::string>() : m.dump());
            }
        return false;
    }
    for (const json& el : doc) {
        auto rec = std::make_unique<TRecDadosArquivo>();
        std::string chave;
        try {
            if (!el.is_object()) throw ELeituraConsignado("");
            // a text value: strings as they are, numbers by their JSON text, null or absent empty
            const auto texto = [&](const std::string& k) -> std::string {
                chave = k;
                auto it = el.find(k);
                if (it == el.end() || it->is_null()) return "";
                if (it->is_string()) return it->get<std::string>();
                if (it->is_number()) return it->dump();
                throw ELeituraConsignado("");
            };
            // a group read nested or from its flat keys
            const auto codigo = [&](const std::string& g) -> int {
                chave = g + ".codigo";
                auto it = el.find(g);
                const json* v = nullptr;
                if (it != el.end() && it->is_object()) {
                    auto c = it->find("codigo");
                    if (c != it->end()) v = &*c;
                } else {
                    auto c = el.find(g + ".codigo");
                    if (c != el.end()) v = &*c;
                }
                if (!v || v->is_null()) return 0;
                if (v->is_number_integer()) return v->get<int>();
                if (v->is_string()) return InteiroOuZeroCons(v->get<std::string>());
                throw ELeituraConsignado("");
            };
            const auto descricao = [&](const std::string& g) -> std::string {
                chave = g + ".descricao";
                auto it = el.find(g);
                const json* v = nullptr;
                if (it != el.end() && it->is_object()) {
                    auto c = it->find("descricao");
                    if (c != it->end()) v = &*c;
                } else {
                    auto c = el.find(g + ".descricao");
                    if (c != el.end()) v = &*c;
                }
                if (!v || v->is_null()) return "";
                if (v->is_string()) return v->get<std::string>();
                throw ELeituraConsignado("");
            };
            const auto valor = [&](const std::string& k) -> Currency {
                chave = k;
                auto it = el.find(k);
                Currency c(0);
                if (it == el.end() || it->is_null()) return c;
                if (it->is_number()) {
                    if (!LeValorConsignado(it->dump(), c)) throw ELeituraConsignado("");
                    return c;
                }
                if (!it->is_string() || !LeValorConsignado(it->get<std::string>(), c))
                    throw ELeituraConsignado("Registro " + IntToStr(prInformacoes->Count() + 1) + ": valor inválido no campo " +
                                             k + ": " + (it->is_string() ? it->get<std::string>() : it->dump()));
                return c;
            };
            const auto data = [&](const std::string& k) -> TDateTime {
                const std::string s = texto(k);
                TDateTime d;
                if (!DataCons(s, true, d)) throw ELeituraConsignado("");
                return d;
            };
            TRecDadosArquivo& r = *rec;
            r.BancoCodigo = codigo("ifConcessora");
            r.BancoDescricao = descricao("ifConcessora");
            r.Contrato = texto("contrato");
            r.CPF = texto("cpf");
            r.Matricula = texto("matricula");
            r.EmpregadorTipoInscricaoCodigo = codigo("inscricaoEmpregador");
            r.EmpregadorTipoInscricaoDescricao = descricao("inscricaoEmpregador");
            r.EmpregadorInscricao = texto("numeroInscricaoEmpregador");
            r.TrabalhadorNome = texto("nomeTrabalhador");
            r.EmpregadorNome = texto("nomeEmpregador");
            r.DataInicio = data("dataInicioContrato");
            r.DataFim = data("dataFimContrato");
            r.CompetenciaInicio = CompetenciaLivreCons(texto("competenciaInicioDesconto"));
            r.CompetenciaFim = CompetenciaLivreCons(texto("competenciaFimDesconto"));
            r.TotalParcelas = InteiroOuZeroCons(texto("totalParcelas"));
            r.ValorParcela = valor("valorParcela");
            r.ValorEmprestimo = valor("valorEmprestimo");
            r.ValorLiberado = valor("valorLiberado");
            r.QtdPagamentos = InteiroOuZeroCons(texto("qtdPagamentos"));
            r.QtdEscrituracoes = InteiroOuZeroCons(texto("qtdEscrituracoes"));
            r.CategoriaTrabalhadorCodigo = codigo("categoriaTrabalhador");
            r.CategoriaTrabalhadorDescricao = descricao("categoriaTrabalhador");
            r.Competencia = CompetenciaLivreCons(texto("competencia"));
            r.InscricaoEstabelecimentoCodigo = codigo("inscricaoEstabelecimento");
            r.InscricaoEstabelecimentoDescricao = descricao("inscricaoEstabelecimento");
            r.NumeroInscricaoEstabelecimento = texto("numeroInscricaoEstabelecimento");
            r.DataAdmissao = data("dataAdmissao");
            r.Json = true;
        } catch (const ELeituraConsignado& e) {
            prMensagens->Add(!e.Message.empty() ? e.Message
                                                : "Arquivo de JSON inválido para importação! Verifique o campo: " + chave);
            return false;
        } catch (const std::exception&) {
            prMensagens->Add("Arquivo de JSON inválido para importação! Verifique o campo: " + chave);
            return false;
        }
        const std::string num = rec->NumeroInscricaoEstabelecimento.empty() ? rec->EmpregadorInscricao
                                                                            : rec->NumeroInscricaoEstabelecimento;
        prInformacoes->AddObject(num + ";" + IntToStr(prInformacoes->Count() + 1), rec.release());
    }
    return true;
}

// ------------------------------------------------------------------ spreadsheet reader

bool LeLinhasPlanilhaConsignado(const std::vector<std::string>& prLinhas, const std::string& prExtensao,
                                TStringList* prInformacoes, TStringList* prMensagens) {
    if (prLinhas.empty()) return false;
    // the header, its names compared without the blanks around them
    const auto normaliza = [](const std::string& l) {
        std::string r, campo;
        for (char c : l + ";") {
            if (c == '"') continue;
            if (c == ';') {
                r += Trim(campo) + ";";
                campo.clear();
            } else {
                campo += c;
            }
        }
        return r;
    };
    if (normaliza(prLinhas[0]).find(normaliza(kCabecalhoConsignado)) == std::string::npos) {
        prMensagens->Add("Arquivo " + UpperCase(prExtensao) + " inválido para importação!");
        return false;
    }
    for (size_t i = 1; i < prLinhas.size(); ++i) {
        std::string l;
        for (char c : prLinhas[i])
            if (c != '"') l += c;
        std::vector<std::string> f;
        size_t ini = 0;
        for (int k = 0; k < 27; ++k) {
            const size_t p = l.find(';', ini);
            if (p == std::string::npos) {
                f.push_back(ini <= l.size() ? l.substr(ini) : "");
                ini = l.size() + 1;
            } else {
                f.push_back(l.substr(ini, p - ini));
                ini = p + 1;
            }
        }
        auto* r = new TRecDadosArquivo();
        prInformacoes->AddObject(IntToStr(prInformacoes->Count() + 1), r);
        const std::string n = IntToStr(prInformacoes->Count());
        const auto data = [&](int k) {
            TDateTime d;
            if (!DataCons(f[size_t(k)], false, d)) throw EConvertError("'" + f[size_t(k)] + "' não é uma data válida");
            return d;
        };
        const auto valor = [&](int k, const char* nome) {
            Currency c(0);
            if (!LeValorConsignado(f[size_t(k)], c))
                throw ELeituraConsignado("Registro " + n + ": valor inválido no campo " + nome + ": " + f[size_t(k)]);
            return c;
        };
        try {
            r->BancoCodigo = InteiroEstritoCons(f[0]);
            r->BancoDescricao = f[1];
            r->Contrato = f[2];
            r->CPF = f[3];
            r->Matricula = f[4];
            r->EmpregadorTipoInscricaoCodigo = InteiroEstritoCons(f[5]);
            r->EmpregadorTipoInscricaoDescricao = f[6];
            r->EmpregadorInscricao = f[7];
            r->TrabalhadorNome = f[8];
            r->EmpregadorNome = f[9];
            r->DataInicio = data(10);
            r->DataFim = data(11);
            r->CompetenciaInicio = CompetenciaEstritaCons(f[12]);
            r->CompetenciaFim = CompetenciaEstritaCons(f[13]);
            r->TotalParcelas = InteiroOuZeroCons(f[14]);
            r->ValorParcela = valor(15, "valorParcela");
            r->ValorEmprestimo = valor(16, "valorEmprestimo");
            r->ValorLiberado = valor(17, "valorLiberado");
            r->QtdPagamentos = InteiroOuZeroCons(f[18]);
            r->QtdEscrituracoes = InteiroOuZeroCons(f[19]);
            r->CategoriaTrabalhadorCodigo = InteiroOuZeroCons(f[20]);
            r->CategoriaTrabalhadorDescricao = f[21];
            r->Competencia = CompetenciaEstritaCons(f[22]);
            r->InscricaoEstabelecimentoCodigo = InteiroOuZeroCons(f[23]);
            r->InscricaoEstabelecimentoDescricao = f[24];
            r->NumeroInscricaoEstabelecimento = f[25];
            r->DataAdmissao = data(26);
            r->Json = false;
        } catch (const ELeituraConsignado& e) {
            prMensagens->Add(e.Message);
            return false;
        }
    }
    return true;
}

bool LePlanilhaConsignado(const std::string& prArquivo, TStringList* prInformacoes, TStringList* prMensagens) {
    const std::string ext = std::filesystem::path(prArquivo).extension().string();
    std::vector<std::string> linhas;
    if (UpperCase(ext) == ".XLSX") {
        linhas = TConversaoXLSXtoCSV::ConverteLinhas(prArquivo, true, ';');
    } else {
        TStringList sl;
        sl.LoadFromFile(prArquivo);
        linhas = sl.ToStringArray();
    }
    return LeLinhasPlanilhaConsignado(linhas, ext, prInformacoes, prMensagens);
}

bool ConverteLayouteConsignado(std::string& prResposta, const std::string& prArquivo, TStringList* prInformacoes,
                               TStringList* prMensagens, bool prConsultaWeb,
                               std::unique_ptr<TObjCertificado> prCertificado, const std::string& prEmpregador,
                               int prCompetencia, TProxyConfiguracao* prProxy) {
    bool ok;
    if (prConsultaWeb) {
        prResposta = ConsultaWebServiceParcelamento(prEmpregador, IntToStr(prCompetencia), nullptr,
                                                    std::move(prCertificado), prProxy);
        if (prResposta.empty()) return false;
        ok = LeJSONConsignado(prResposta, prInformacoes, prMensagens);
    } else if (UpperCase(std::filesystem::path(prArquivo).extension().string()) == ".JSON") {
        TStringList sl;
        sl.LoadFromFile(prArquivo);
        ok = LeJSONConsignado(sl.Text(), prInformacoes, prMensagens);
    } else {
        ok = LePlanilhaConsignado(prArquivo, prInformacoes, prMensagens);
    }
    for (int i = 0; i < prInformacoes->Count(); ++i)
        if (auto* r = dynamic_cast<TRecDadosArquivo*>(prInformacoes->Objects(i))) PadronizaRegistroCons(*r);
    return ok;
}

// ------------------------------------------------------------------ table

std::string TKRH_IMP_ECONSIGNADOMGR::GetSQLConsulta(const std::string& prCondicaoEmpresa, int prCompetencia) {
    std::string filtro;
    if (!Trim(prCondicaoEmpresa).empty()) filtro = " where " + prCondicaoEmpresa;
    if (prCompetencia > 0) filtro += (filtro.empty() ? " where " : " and ") + std::string(" I.BDREF = ") + IntToStr(prCompetencia);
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

void TKRH_IMP_ECONSIGNADOMGR::CarregarRegistros() {
    CommandText("select BDCODEMP, BDCODCOL, BDCONTRATOPAR, BDORDEM, BDQTDPAG, BDDATAINI, BDDATAFIM, BDREFINI, BDREFFIM, "
                "BDTOTALPAR, BDVALORPAR, BDVALOREMP, BDVALORLIB, BDQTDESC, BDCODBAN, BDNOMBAN, BDREF, BDCODCATEG, "
                "BDNOMCATEG, BDCODESTAB from KRH_IMP_ECONSIGNADO order by BDCODEMP, BDCODCOL",
                0);
}

}  // namespace ondrel
