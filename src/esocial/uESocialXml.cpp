#include "esocial/uESocialXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "framework/SysUtils.h"

namespace ondrel::esocial_xml {

namespace {

const xmlChar* ESXmlC(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

std::string ESXmlConfiguracao(const char* prNome, const char* prPadrao) {
    const char* e = std::getenv(prNome);
    if (!e) return prPadrao;
    std::string v = Trim(e);
    return v.empty() ? std::string(prPadrao) : v;
}

void ESXmlSilencio(const char*, int, const char*, const char*, const char*, int, const char*) {}

// libxml2 and xmlsec start once per process; the schemas and keys read once are kept.
struct TESXmlBibliotecas {
    bool XmlsecPronto = false;
    std::string ErroXmlsec;
    std::map<std::string, xmlSchemaPtr> Schemas;
    std::map<std::string, xmlSecKeyPtr> Chaves;   // by file and password
    TESXmlBibliotecas() {
        xmlInitParser();
        if (xmlSecInit() < 0) {
            ErroXmlsec = "não foi possível iniciar a biblioteca de assinatura";
            return;
        }
        if (xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0) {
            ErroXmlsec = "não foi possível iniciar a criptografia da assinatura";
            return;
        }
        // The library's own messages would go to stderr; its failures are told as our messages.
        xmlSecErrorsSetCallback(ESXmlSilencio);
        XmlsecPronto = true;
    }
};

TESXmlBibliotecas& ESXmlBibliotecas() {
    static TESXmlBibliotecas b;
    return b;
}

std::mutex& ESXmlTrava() {
    static std::mutex m;
    return m;
}

}  // namespace

// ---------------------------------------------------------------- elements
_xmlNode* Filho(_xmlNode* prPai, const char* prNome) {
    return xmlNewChild(prPai, prPai->ns, ESXmlC(prNome), nullptr);
}

_xmlNode* Texto(_xmlNode* prPai, const char* prNome, const std::string& prValor) {
    if (prValor.empty()) return nullptr;
    // Control characters cannot stand in XML 1.0: a stray one in a stored text would make the
    // whole event unreadable, so it goes as a blank.
    std::string v = prValor;
    for (char& c : v)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
    // xmlNewTextChild escapes the value: a value is always a text node, never markup.
    return xmlNewTextChild(prPai, prPai->ns, ESXmlC(prNome), ESXmlC(v.c_str()));
}

void RemoveSeVazio(_xmlNode* prNodo) {
    if (!prNodo || xmlFirstElementChild(prNodo)) return;
    xmlUnlinkNode(prNodo);
    xmlFreeNode(prNodo);
}

std::string NamespaceEvento(const std::string& prNodoPrincipal) {
    return "http://www.esocial.gov.br/schema/evt/" + prNodoPrincipal + "/v_S_01_03_00";
}

_xmlDoc* NovoDocumento(const std::string& prNodoPrincipal, const std::string& prId, _xmlNode*& prEvento) {
    ESXmlBibliotecas();
    xmlDocPtr doc = xmlNewDoc(ESXmlC("1.0"));
    xmlNodePtr raiz = xmlNewDocNode(doc, nullptr, ESXmlC("eSocial"), nullptr);
    xmlDocSetRootElement(doc, raiz);
    xmlNsPtr ns = xmlNewNs(raiz, ESXmlC(NamespaceEvento(prNodoPrincipal).c_str()), nullptr);
    xmlSetNs(raiz, ns);
    prEvento = xmlNewChild(raiz, ns, ESXmlC(prNodoPrincipal.c_str()), nullptr);
    xmlNewProp(prEvento, ESXmlC("Id"), ESXmlC(prId.c_str()));
    return doc;
}

// ---------------------------------------------------------------- values
std::string Campo(TClientDataSet* prDados, const char* prNome) {
    if (!prDados) return "";
    TField* f = prDados->FindField(prNome);
    if (!f || f->IsNull()) return "";
    return f->AsString();
}

bool CampoNulo(TClientDataSet* prDados, const char* prNome) {
    TField* f = prDados ? prDados->FindField(prNome) : nullptr;
    return !f || f->IsNull();
}

std::string TextoCortado(TClientDataSet* prDados, const char* prNome, int prMax) {
    std::string t = Trim(Campo(prDados, prNome));
    if (Length(t) > prMax) t = TrimRight(Copy(t, 1, prMax));
    return t;
}

std::string Digitos(const std::string& prTexto) {
    std::string r;
    for (char c : prTexto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::string CampoDigitos(TClientDataSet* prDados, const char* prNome) { return Digitos(Campo(prDados, prNome)); }

std::string Data(TDateTime prData) {
    if (prData.Val < 1) return "";
    int a, m, d;
    DecodeDate(prData, a, m, d);
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, d);
    return b;
}

std::string CampoData(TClientDataSet* prDados, const char* prNome) {
    if (CampoNulo(prDados, prNome)) return "";
    return Data(prDados->FieldByName(prNome).AsDateTime());
}

std::string AnoMes(TDateTime prData) {
    std::string d = Data(prData);
    return d.empty() ? d : d.substr(0, 7);
}

std::string AnoMesDeNumero(int prAnoMes) {
    if (prAnoMes <= 0) return "";
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d", prAnoMes / 100, prAnoMes % 100);
    return b;
}

std::string CampoDecimal(TClientDataSet* prDados, const char* prNome, int prCasas) {
    if (CampoNulo(prDados, prNome)) return "";
    double v = prDados->FieldByName(prNome).AsFloat();
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", prCasas, v);
    return b;
}

std::string Zeros(const std::string& prTexto, int prDigitos) {
    if (prTexto.empty()) return "";
    if (int(prTexto.size()) >= prDigitos) return prTexto;
    return std::string(size_t(prDigitos) - prTexto.size(), '0') + prTexto;
}

std::string CampoCodigo(TClientDataSet* prDados, const char* prNome, int prDigitos) {
    return Zeros(CampoDigitos(prDados, prNome), prDigitos);
}

// ---------------------------------------------------------------- inscription and Id
int TipoInscricao(const std::string& prCnpjCpf) { return Digitos(prCnpjCpf).size() == 11 ? 2 : 1; }

std::string NumeroInscricaoEmpregador(const std::string& prCnpjCpf) {
    std::string d = Digitos(prCnpjCpf);
    if (d.size() == 11) return d;
    return d.size() >= 8 ? d.substr(0, 8) : d;
}

std::string IdEvento(int prTipoInscricao, const std::string& prNumeroInscricao, TDateTime prMomento, int prSequencia) {
    std::string nr = Digitos(prNumeroInscricao).substr(0, 14);
    nr.append(14 - nr.size(), '0');
    int a, m, d, h, n, s, ms;
    DecodeDate(prMomento, a, m, d);
    DecodeTime(prMomento, h, n, s, ms);
    char b[64];
    std::snprintf(b, sizeof b, "ID%d%s%04d%02d%02d%02d%02d%02d%05d", prTipoInscricao, nr.c_str(), a, m, d, h, n, s,
                  prSequencia % 100000);
    return b;
}

// ---------------------------------------------------------------- settings
std::string TpAmb() { return ESXmlConfiguracao("ONDREL_ESOCIAL_TPAMB", "2"); }
std::string ProcEmi() { return ESXmlConfiguracao("ONDREL_ESOCIAL_PROCEMI", "1"); }
std::string VerProc() { return ESXmlConfiguracao("ONDREL_ESOCIAL_VERPROC", "Ondrel 1.0"); }
std::string PastaXSD() { return ESXmlConfiguracao("ONDREL_ESOCIAL_XSD_DIR", ""); }

// ---------------------------------------------------------------- validation
namespace {
void ESXmlGuardaErro(void* prLista, xmlErrorPtr prErro) {
    auto* lista = static_cast<std::vector<std::string>*>(prLista);
    std::string m = prErro && prErro->message ? Trim(prErro->message) : std::string("erro de validação");
    if (prErro && prErro->line > 0) m = "linha " + IntToStr(prErro->line) + ": " + m;
    lista->push_back(m);
}
}  // namespace

std::vector<std::string> ValidaDocumento(_xmlDoc* prDoc, const std::string& prPastaXSD, const std::string& prArquivoXSD) {
    std::vector<std::string> erros;
    if (prPastaXSD.empty()) {
        erros.push_back("Pasta dos esquemas do eSocial não configurada (ONDREL_ESOCIAL_XSD_DIR): o evento não foi validado.");
        return erros;
    }
    std::string caminho = prPastaXSD;
    if (caminho.back() != '/') caminho += '/';
    caminho += prArquivoXSD;
    std::lock_guard<std::mutex> trava(ESXmlTrava());
    auto& b = ESXmlBibliotecas();
    xmlSchemaPtr schema = nullptr;
    auto it = b.Schemas.find(caminho);
    if (it != b.Schemas.end()) {
        schema = it->second;
    } else {
        std::vector<std::string> errosSchema;
        xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(caminho.c_str());
        if (pctx) {
            xmlSchemaSetParserStructuredErrors(pctx, ESXmlGuardaErro, &errosSchema);
            schema = xmlSchemaParse(pctx);
            xmlSchemaFreeParserCtxt(pctx);
        }
        if (!schema) {
            erros.push_back("Esquema do eSocial não encontrado ou inválido: " + caminho + ".");
            return erros;
        }
        b.Schemas[caminho] = schema;
    }
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(vctx, ESXmlGuardaErro, &erros);
    int r = xmlSchemaValidateDoc(vctx, prDoc);
    xmlSchemaFreeValidCtxt(vctx);
    if (r != 0 && erros.empty()) erros.push_back("O evento não atende ao esquema " + prArquivoXSD + ".");
    return erros;
}

// ---------------------------------------------------------------- signing
namespace {
struct TESXmlDsigCtx {
    xmlSecDSigCtxPtr P;
    explicit TESXmlDsigCtx(xmlSecDSigCtxPtr p) : P(p) {}
    ~TESXmlDsigCtx() {
        if (P) xmlSecDSigCtxDestroy(P);
    }
};
}  // namespace

std::string AssinaDocumento(_xmlDoc* prDoc, const std::string& prArquivoPkcs12, const std::string& prSenha) {
    std::lock_guard<std::mutex> trava(ESXmlTrava());
    auto& b = ESXmlBibliotecas();
    if (!b.XmlsecPronto) return b.ErroXmlsec;
    xmlNodePtr raiz = xmlDocGetRootElement(prDoc);
    if (!raiz) return "documento vazio";
    // The key is read once per file: reading a PKCS#12 costs more than signing.
    const std::string chaveCache = prArquivoPkcs12 + '\n' + prSenha;
    xmlSecKeyPtr chave = nullptr;
    auto it = b.Chaves.find(chaveCache);
    if (it != b.Chaves.end()) {
        chave = it->second;
    } else {
        chave = xmlSecCryptoAppKeyLoad(prArquivoPkcs12.c_str(), xmlSecKeyDataFormatPkcs12, prSenha.c_str(), nullptr,
                                       nullptr);
        if (!chave) return "não foi possível ler o certificado " + prArquivoPkcs12 + " (arquivo ou senha inválidos)";
        b.Chaves[chaveCache] = chave;
    }
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(prDoc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id,
                                                      nullptr);
    if (!assinatura) return "não foi possível montar a assinatura";
    xmlAddChild(raiz, assinatura);
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha256Id, nullptr, ESXmlC(""), nullptr);
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId))
        return "não foi possível montar a referência da assinatura";
    xmlNodePtr info = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
    xmlNodePtr x509 = info ? xmlSecTmplKeyInfoAddX509Data(info) : nullptr;
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509)) return "não foi possível montar o certificado da assinatura";
    TESXmlDsigCtx ctx(xmlSecDSigCtxCreate(nullptr));
    if (!ctx.P) return "não foi possível criar o contexto da assinatura";
    ctx.P->signKey = xmlSecKeyDuplicate(chave);
    if (!ctx.P->signKey) return "não foi possível usar a chave do certificado";
    if (xmlSecDSigCtxSign(ctx.P, assinatura) < 0) return "falha ao assinar o evento";
    return "";
}

std::string AssinaComCertificadoDasConfiguracoes(_xmlDoc* prDoc) {
    const char* arq = std::getenv("ONDREL_ESOCIAL_CERTIFICADO");
    if (!arq || Trim(arq).empty()) return "Certificado digital não configurado (ONDREL_ESOCIAL_CERTIFICADO): o evento não foi assinado.";
    const char* senha = std::getenv("ONDREL_ESOCIAL_SENHA_CERTIFICADO");
    std::string r = AssinaDocumento(prDoc, Trim(arq), senha ? senha : "");
    return r.empty() ? r : "Assinatura do evento: " + r + ".";
}

// ---------------------------------------------------------------- text
std::string TextoDocumento(_xmlDoc* prDoc) {
    if (!prDoc) return "";
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(prDoc, &buf, &n, "UTF-8");
    std::string r(reinterpret_cast<const char*>(buf), size_t(n));
    xmlFree(buf);
    return r;
}

_xmlDoc* LeDocumento(const std::string& prTexto) {
    ESXmlBibliotecas();
    return xmlReadMemory(prTexto.data(), int(prTexto.size()), nullptr, "UTF-8", XML_PARSE_NONET);
}

void CopiaParaDentro(_xmlNode* prPai, _xmlDoc* prOrigem) {
    xmlNodePtr raiz = xmlDocGetRootElement(prOrigem);
    if (!raiz) return;
    xmlNodePtr copia = xmlDocCopyNode(raiz, prPai->doc, 1);
    xmlAddChild(prPai, copia);
}

}  // namespace ondrel::esocial_xml
