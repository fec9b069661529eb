/*
 * Builds, validates, signs, reads and serializes the XML of the events with libxml2 and xmlsec. A
 * caller starts with NovoDocumento, fills the event with Filho and Texto using values that the
 * field helpers have already formatted, then signs and validates the tree and turns it into text.
 * An empty value runs through all of this as "leave the element out". The validation and signing
 * functions return messages in Portuguese instead of throwing, and no message means success. Both
 * share one process-wide cache of schemas and keys, guarded by a single mutex.
 */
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

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "framework/SysUtils.h"
#include "framework/uLeituraXML.h"

namespace ondrel::esocial_xml {

namespace {

const xmlChar* ESXmlC(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// A variable that is unset or holds only blanks gives the default. The environment is read on each
// call; nothing is kept here.
std::string ESXmlConfiguracao(const char* prNome, const char* prPadrao) {
    const char* e = std::getenv(prNome);
    if (!e) return prPadrao;
    std::string v = Trim(e);
    return v.empty() ? std::string(prPadrao) : v;
}

// Does nothing on purpose: it is installed as the xmlsec error callback to keep that library
// quiet.
void ESXmlSilencio(const char*, int, const char*, const char*, const char*, int, const char*) {}

// libxml2 and xmlsec start once per process; the schemas and keys read once are kept.
struct TESXmlBibliotecas {
    // Becomes true only at the end of the constructor, so an early return leaves it false with the
    // reason in ErroXmlsec. Signing checks it; building and validating do not need xmlsec.
    bool XmlsecPronto = false;
    std::string ErroXmlsec;
    // Keyed by the full path of the XSD. Entries are never removed, so a schema file changed on
    // disk is not seen until the process restarts.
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

// The function's static is created on first use, and C++ makes that creation thread-safe. Access
// to the maps inside is not covered by this: code that touches them must hold ESXmlTrava.
TESXmlBibliotecas& ESXmlBibliotecas() {
    static TESXmlBibliotecas b;
    return b;
}

// One lock serves validation and signing. It is not recursive, so neither of those functions may
// call the other while holding it.
std::mutex& ESXmlTrava() {
    static std::mutex m;
    return m;
}

}  // namespace

// ---------------------------------------------------------------- elements
_xmlNode* Filho(_xmlNode* prPai, const char* prNome) {
    // Appends a new element in the parent's namespace, so the namespace set on the root passes
    // down the whole event. The parent must not be null, since it is dereferenced.
    return xmlNewChild(prPai, prPai->ns, ESXmlC(prNome), nullptr);
}

// An empty value writes nothing and returns null. The event builders rely on this for optional
// elements and pass values without testing them first.
_xmlNode* Texto(_xmlNode* prPai, const char* prNome, const std::string& prValor) {
    if (prValor.empty()) return nullptr;
    // Control characters cannot stand in XML 1.0: a stray one in a stored text would make the
    // whole event unreadable, so it goes as a blank.
    std::string v = prValor;
    // The cast to unsigned matters: with a signed char the bytes of accented UTF-8 letters are
    // negative and would be blanked too. A zero byte also becomes a blank; otherwise c_str() would
    // end the text there.
    for (char& c : v)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
    // xmlNewTextChild escapes the value: a value is always a text node, never markup.
    return xmlNewTextChild(prPai, prPai->ns, ESXmlC(prNome), ESXmlC(v.c_str()));
}

void RemoveSeVazio(_xmlNode* prNodo) {
    // Only child elements count, so a node that holds just text or attributes is removed as well.
    // A null node is accepted.
    if (!prNodo || xmlFirstElementChild(prNodo)) return;
    // xmlFreeNode does not detach the node, so without the unlink the parent would keep a pointer
    // to freed memory.
    xmlUnlinkNode(prNodo);
    xmlFreeNode(prNodo);
}

std::string NamespaceEvento(const std::string& prNodoPrincipal) {
    // The schema version is part of the namespace. It has to match the XSD files in use, or the
    // validation finds no declaration for the root element.
    return "http://www.esocial.gov.br/schema/evt/" + prNodoPrincipal + "/v_S_01_03_00";
}

// The caller owns the returned document and must free it with xmlFreeDoc. prEvento points into
// that tree and dies with it.
_xmlDoc* NovoDocumento(const std::string& prNodoPrincipal, const std::string& prId, _xmlNode*& prEvento) {
    ESXmlBibliotecas();
    xmlDocPtr doc = xmlNewDoc(ESXmlC("1.0"));
    xmlNodePtr raiz = xmlNewDocNode(doc, nullptr, ESXmlC("eSocial"), nullptr);
    xmlDocSetRootElement(doc, raiz);
    // The namespace is declared once on the root and then set on it, because declaring alone does
    // not put the root in it. Filho and Texto copy it from parent to child.
    xmlNsPtr ns = xmlNewNs(raiz, ESXmlC(NamespaceEvento(prNodoPrincipal).c_str()), nullptr);
    xmlSetNs(raiz, ns);
    prEvento = xmlNewChild(raiz, ns, ESXmlC(prNodoPrincipal.c_str()), nullptr);
    xmlNewProp(prEvento, ESXmlC("Id"), ESXmlC(prId.c_str()));
    return doc;
}

// ---------------------------------------------------------------- values
std::string Campo(TClientDataSet* prDados, const char* prNome) {
    // A null dataset, a missing column and a null value all read as an empty string, so a query
    // that does not bring some column simply leaves its element out.
    if (!prDados) return "";
    TField* f = prDados->FindField(prNome);
    if (!f || f->IsNull()) return "";
    return f->AsString();
}

// Uses the same three cases as Campo. Callers test this before FieldByName when they need a typed
// value such as a date or a number.
bool CampoNulo(TClientDataSet* prDados, const char* prNome) {
    TField* f = prDados ? prDados->FindField(prNome) : nullptr;
    return !f || f->IsNull();
}

std::string TextoCortado(TClientDataSet* prDados, const char* prNome, int prMax) {
    std::string t = Trim(Campo(prDados, prNome));
    // Copy counts from 1. The cut can fall just after a word, so the blank left at the end is
    // trimmed: "AB CD" cut to 3 gives "AB".
    if (Length(t) > prMax) t = TrimRight(Copy(t, 1, prMax));
    return t;
}

// Keeps the order of the digits and drops all else, so "12.3-4" gives "1234" and a text without
// digits gives an empty string.
std::string Digitos(const std::string& prTexto) {
    std::string r;
    for (char c : prTexto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::string CampoDigitos(TClientDataSet* prDados, const char* prNome) { return Digitos(Campo(prDados, prNome)); }

std::string Data(TDateTime prData) {
    // A value below 1 holds no day, only a zero or a bare time, so it counts as no date.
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
    // Cuts the day from the date: "2024-03-15" becomes "2024-03". An empty date stays empty.
    return d.empty() ? d : d.substr(0, 7);
}

std::string AnoMesDeNumero(int prAnoMes) {
    // Zero stands for no month here. 202403 splits into 2024 and 3 and gives "2024-03".
    if (prAnoMes <= 0) return "";
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d", prAnoMes / 100, prAnoMes % 100);
    return b;
}

std::string CampoDecimal(TClientDataSet* prDados, const char* prNome, int prCasas) {
    if (CampoNulo(prDados, prNome)) return "";
    double v = prDados->FieldByName(prNome).AsFloat();
    char b[64];
    // Rounds to prCasas decimals and keeps trailing zeros. printf takes the decimal separator from
    // the C locale in force, and XML needs a point, so the process locale must keep one.
    std::snprintf(b, sizeof b, "%.*f", prCasas, v);
    return b;
}

std::string Zeros(const std::string& prTexto, int prDigitos) {
    // An empty code stays empty, so a missing value is not turned into zeros that look like a real
    // code. A text already long enough is returned whole, never cut.
    if (prTexto.empty()) return "";
    if (int(prTexto.size()) >= prDigitos) return prTexto;
    return std::string(size_t(prDigitos) - prTexto.size(), '0') + prTexto;
}

std::string CampoCodigo(TClientDataSet* prDados, const char* prNome, int prDigitos) {
    return Zeros(CampoDigitos(prDados, prNome), prDigitos);
}

// ---------------------------------------------------------------- inscription and Id
int TipoInscricao(const std::string& prCnpjCpf) { return Digitos(prCnpjCpf).size() == 11 ? 2 : 1; }

// A CPF goes in full, and a longer number is reduced to its first eight digits, the CNPJ root
// shared by all branches: "12345678000100" gives "12345678". Fewer than eight digits are returned
// as they are.
std::string NumeroInscricaoEmpregador(const std::string& prCnpjCpf) {
    std::string d = Digitos(prCnpjCpf);
    if (d.size() == 11) return d;
    return d.size() >= 8 ? d.substr(0, 8) : d;
}

std::string IdEvento(int prTipoInscricao, const std::string& prNumeroInscricao, TDateTime prMomento, int prSequencia) {
    // Cutting to 14 first keeps the subtraction on the next line from going below zero, which
    // would wrap around in an unsigned type. Zeros are added on the right: "12345678" becomes
    // "12345678000000".
    std::string nr = Digitos(prNumeroInscricao).substr(0, 14);
    nr.append(14 - nr.size(), '0');
    int a, m, d, h, n, s, ms;
    DecodeDate(prMomento, a, m, d);
    DecodeTime(prMomento, h, n, s, ms);
    char b[64];
    // With a one-digit type the Id has 36 characters: "ID", the type, 14 digits, the moment to the
    // second and five digits of sequence. Type 1, root 12345678, 2024-03-05 14:07:09 and sequence
    // 7 give "ID1123456780000002024030514070900007". Milliseconds are not included, so only the
    // sequence separates events of the same second.
    std::snprintf(b, sizeof b, "ID%d%s%04d%02d%02d%02d%02d%02d%05d", prTipoInscricao, nr.c_str(), a, m, d, h, n, s,
                  prSequencia % 100000);
    return b;
}

// ---------------------------------------------------------------- settings
std::string TpAmb() { return ESXmlConfiguracao("ONDREL_ESOCIAL_TPAMB", "2"); }
std::string ProcEmi() { return ESXmlConfiguracao("ONDREL_ESOCIAL_PROCEMI", "1"); }
std::string VerProc() { return ESXmlConfiguracao("ONDREL_ESOCIAL_VERPROC", "Ondrel 1.0"); }
// Has no default folder: an empty result makes ValidaDocumento report that the schemas are not
// configured.
std::string PastaXSD() { return ESXmlConfiguracao("ONDREL_ESOCIAL_XSD_DIR", ""); }

// ---------------------------------------------------------------- validation
// The schema messages of libxml2 (2.9) are read by their fixed words, without regular
// expressions: a value in a message may be as long as the user typed it.
namespace {

// A text without the namespaces the library puts before names ("{http://...}cpfTrab" is cpfTrab):
// a brace that opens a URI (a scheme and a colon) up to its closing brace.
std::string ESXmlSemNamespace(const std::string& prTexto) {
    std::string r;
    size_t i = 0;
    while (i < prTexto.size()) {
        if (prTexto[i] == '{') {
            // Looks for either brace, so a second opening brace before the closing one means this
            // is not a namespace.
            const size_t fim = prTexto.find_first_of("{}", i + 1);
            size_t j = i + 1;
            while (j < prTexto.size() && (std::isalnum(static_cast<unsigned char>(prTexto[j])) || prTexto[j] == '+' ||
                                          prTexto[j] == '.' || prTexto[j] == '-'))
                ++j;
            // The braces go only when a letter starts a scheme that ends in a colon inside them.
            // "{urn:x}nome" becomes "nome", while the "{2}" of a pattern such as "[0-9]{2}" is
            // kept, because no colon follows the 2.
            if (fim != std::string::npos && prTexto[fim] == '}' && j > i + 1 && j < fim && prTexto[j] == ':' &&
                std::isalpha(static_cast<unsigned char>(prTexto[i + 1]))) {
                i = fim + 1;
                continue;
            }
        }
        r += prTexto[i++];
    }
    return r;
}

bool ESXmlComeca(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool ESXmlTermina(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// prM is prAntes + A + prMeio + B + prDepois: A and B. The last prMeio is taken, since A is the
// user's value and B comes from the schema.
bool ESXmlDois(const std::string& prM, const std::string& prAntes, const std::string& prMeio, const std::string& prDepois,
               std::string& prA, std::string& prB) {
    if (!ESXmlComeca(prM, prAntes) || !ESXmlTermina(prM, prDepois)) return false;
    const size_t fim = prM.size() - prDepois.size();
    // The search starts where prMeio would still end before the suffix; min keeps the subtraction
    // from wrapping on a short text. With "[", "=" and "]" as the fixed parts, "[a=b=c]" gives A
    // "a=b" and B "c".
    const size_t meio = prM.rfind(prMeio, fim - std::min(fim, prMeio.size()));
    // Rejects a match that overlaps the prefix or the suffix, which would make the lengths below
    // wrong.
    if (meio == std::string::npos || meio < prAntes.size() || meio + prMeio.size() > fim) return false;
    prA = prM.substr(prAntes.size(), meio - prAntes.size());
    prB = prM.substr(meio + prMeio.size(), fim - meio - prMeio.size());
    return true;
}

// prM is prAntes + A + prDepois: A.
bool ESXmlUm(const std::string& prM, const std::string& prAntes, const std::string& prDepois, std::string& prA) {
    // The size is checked first so that prefix and suffix cannot share characters in a short text,
    // which would make the length of A wrap around.
    if (prM.size() < prAntes.size() + prDepois.size() || !ESXmlComeca(prM, prAntes) || !ESXmlTermina(prM, prDepois))
        return false;
    prA = prM.substr(prAntes.size(), prM.size() - prAntes.size() - prDepois.size());
    return true;
}

// The names of an "Expected is ( a, b )" list, without namespaces, joined by commas.
std::string ESXmlEsperados(const std::string& prLista) {
    std::string r;
    size_t inicio = 0;
    // Runs up to and including the size so that the piece after the last comma is handled. When no
    // comma is left, fim becomes the size and the next inicio goes past it, which ends the loop.
    while (inicio <= prLista.size()) {
        size_t fim = prLista.find(',', inicio);
        if (fim == std::string::npos) fim = prLista.size();
        const std::string n = Trim(ESXmlSemNamespace(prLista.substr(inicio, fim - inicio)));
        if (!n.empty()) r += (r.empty() ? "" : ", ") + n;
        inicio = fim + 1;
    }
    return r;
}

// After "Missing child element(s)." or "This element is not expected.": the expected names, and
// whether they are alternatives ("one of"). False when no list follows.
bool ESXmlListaEsperada(const std::string& prResto, std::string& prNomes, bool& prUmDe) {
    std::string lista;
    // The blanks inside the parentheses are part of the fixed text. If neither form matches,
    // prNomes and prUmDe are left untouched and the caller must not use them.
    if (ESXmlUm(prResto, " Expected is one of ( ", " ).", lista)) {
        prUmDe = true;
    } else if (ESXmlUm(prResto, " Expected is ( ", " ).", lista)) {
        prUmDe = false;
    } else {
        return false;
    }
    prNomes = ESXmlEsperados(lista);
    return true;
}

// What a value of a built-in type must look like, for "is not a valid value of the atomic type".
std::string ESXmlTipoBasico(const std::string& prTipo) {
    static const std::map<std::string, std::string> kTipos = {
        {"xs:date", "uma data válida (aaaa-mm-dd)"},
        {"xs:gYearMonth", "um mês válido (aaaa-mm)"},
        {"xs:gYear", "um ano válido (aaaa)"},
        {"xs:dateTime", "uma data e hora válidas (aaaa-mm-ddThh:mm:ss)"},
        {"xs:time", "um horário válido (hh:mm:ss)"},
        {"xs:decimal", "um número válido (decimais com ponto)"},
        {"xs:integer", "um número inteiro válido"},
        {"xs:long", "um número inteiro válido"},
        {"xs:int", "um número inteiro válido"},
        {"xs:short", "um número inteiro válido"},
        {"xs:byte", "um número inteiro válido"},
        {"xs:unsignedLong", "um número inteiro válido"},
        {"xs:unsignedInt", "um número inteiro válido"},
        {"xs:unsignedShort", "um número inteiro válido"},
        {"xs:unsignedByte", "um número inteiro válido"},
        {"xs:nonNegativeInteger", "um número inteiro válido"},
        {"xs:positiveInteger", "um número inteiro válido"},
        {"xs:boolean", "um valor lógico válido (true ou false)"},
    };
    auto it = kTipos.find(prTipo);
    // A type not in the table gives an empty string, and ESXmlMotivo then uses a general phrase
    // that can name the type.
    return it == kTipos.end() ? std::string() : it->second;
}

// "[facet 'maxLength'] The value has a length of '40'; this exceeds the allowed maximum length
// of '30'." (an attribute's names its value: "The value 'x' has a length of ...").
std::string ESXmlTamanho(const std::string& m) {
    static const std::string kTem = " has a length of '";
    static const std::pair<const char*, const char*> kLimites[] = {
        {"'; this exceeds the allowed maximum length of '", "o máximo permitido é "},
        {"'; this underruns the allowed minimum length of '", "o mínimo exigido é "},
        {"'; this differs from the allowed length of '", "o exigido é "},
    };
    std::string resto;
    if (!ESXmlUm(m, "[facet 'maxLength'] The value", "'.", resto) &&
        !ESXmlUm(m, "[facet 'minLength'] The value", "'.", resto) && !ESXmlUm(m, "[facet 'length'] The value", "'.", resto))
        return "";
    // The last occurrence is taken because an attribute's value comes before it and may itself
    // contain these words.
    const size_t tem = resto.rfind(kTem);
    if (tem == std::string::npos) return "";
    std::string valor = "o valor";
    // At position 0 nothing stands between "The value" and the length, so the message quotes no
    // value. Otherwise the quoted value is extracted and repeated in the answer.
    if (tem > 0) {
        std::string v;
        if (!ESXmlUm(resto.substr(0, tem), " '", "'", v)) return "";
        valor += " '" + v + "'";
    }
    // For the example above this is "40'; this exceeds the allowed maximum length of '30". The
    // text before the English phrase is the actual length and the text after it the limit, which
    // gives "o valor tem 40 caracteres; o máximo permitido é 30."
    const std::string numeros = resto.substr(tem + kTem.size());
    for (const auto& [ingles, limite] : kLimites) {
        const size_t p = numeros.find(ingles);
        if (p == std::string::npos) continue;
        const std::string n = numeros.substr(0, p);
        return valor + " tem " + n + (n == "1" ? " caractere; " : " caracteres; ") + limite +
               numeros.substr(p + std::string(ingles).size()) + ".";
    }
    return "";
}

// What follows "Element '...': " in a schema message, told in Portuguese; empty when the form
// is not one of those known.
std::string ESXmlMotivo(const std::string& m) {
    // Tries the known forms one after another and returns at the first that fits. The comparisons
    // are exact, so a message worded differently by another libxml2 release is not translated but
    // passes through in English.
    std::string a, b, nomes;
    bool umDe = false;
    if (ESXmlComeca(m, "Missing child element(s).")) {
        // 25 is the length of the fixed sentence. A message of exactly that length has no list; a
        // longer one whose rest is not understood returns empty, so that the caller shows the
        // original and loses nothing.
        if (!ESXmlListaEsperada(m.substr(25), nomes, umDe)) return m.size() == 25 ? "faltam elementos obrigatórios." : "";
        return (umDe ? "falta um destes elementos: " : "falta o elemento ") + nomes + ".";
    }
    if (ESXmlComeca(m, "This element is not expected.")) {
        // Same rule as above, with a fixed sentence of 29 characters.
        if (!ESXmlListaEsperada(m.substr(29), nomes, umDe)) return m.size() == 29 ? "elemento não previsto neste ponto." : "";
        return std::string("elemento não previsto neste ponto; ") + (umDe ? "era esperado um destes: " : "era esperado ") +
               nomes + ".";
    }
    if (ESXmlDois(m, "[facet 'pattern'] The value '", "' is not accepted by the pattern '", "'.", a, b))
        return "o valor '" + a + "' não atende ao formato exigido (padrão " + b + ").";
    if (ESXmlComeca(m, "[facet 'maxLength']") || ESXmlComeca(m, "[facet 'minLength']") || ESXmlComeca(m, "[facet 'length']"))
        return ESXmlTamanho(m);
    if (ESXmlDois(m, "[facet 'enumeration'] The value '", "' is not an element of the set {", "}.", a, b))
        return "o valor '" + a + "' não é um dos valores permitidos (" + b + ").";
    if (ESXmlDois(m, "[facet 'minInclusive'] The value '", "' is less than the minimum value allowed ('", "').", a, b))
        return "o valor '" + a + "' é menor que o mínimo permitido (" + b + ").";
    if (ESXmlDois(m, "[facet 'maxInclusive'] The value '", "' is greater than the maximum value allowed ('", "').", a, b))
        return "o valor '" + a + "' é maior que o máximo permitido (" + b + ").";
    if (ESXmlDois(m, "[facet 'minExclusive'] The value '", "' must be greater than '", "'.", a, b))
        return "o valor '" + a + "' deve ser maior que " + b + ".";
    if (ESXmlDois(m, "[facet 'maxExclusive'] The value '", "' must be less than '", "'.", a, b))
        return "o valor '" + a + "' deve ser menor que " + b + ".";
    if (ESXmlDois(m, "[facet 'totalDigits'] The value '", "' has more digits than are allowed ('", "').", a, b))
        return "o valor '" + a + "' tem mais dígitos que o permitido (" + b + ").";
    if (ESXmlDois(m, "[facet 'fractionDigits'] The value '", "' has more fractional digits than are allowed ('", "').", a,
                  b))
        return "o valor '" + a + "' tem mais casas decimais que o permitido (" + b + ").";
    // "'x' is not a valid value of the atomic type 'xs:date'." and its local, list and union forms.
    std::string valor, tipo;
    // Here tipo receives the whole description, such as "atomic type 'xs:date'"; the quoted name
    // is taken out of it below.
    if (ESXmlDois(m, "'", "' is not a valid value of the ", ".", a, tipo))
        valor = "o valor '" + a + "'";
    else if (ESXmlUm(m, "The character content is not a valid value of the ", ".", tipo))
        valor = "o conteúdo";
    if (!valor.empty()) {
        // Must be read before the next statements replace tipo with the bare name.
        const bool local = ESXmlComeca(tipo, "local ");
        const size_t nome = tipo.find(" type '");
        // 7 is the length of " type '" and the 8 also counts the closing quote. In "atomic type
        // 'xs:date'" the name starts at 13 and has 21 - 6 - 8 = 7 characters: "xs:date". A
        // description without a quoted name leaves tipo empty.
        tipo = nome != std::string::npos && ESXmlTermina(tipo, "'")
                   ? ESXmlSemNamespace(tipo.substr(nome + 7, tipo.size() - nome - 8))
                   : std::string();
        const std::string basico = ESXmlTipoBasico(tipo);
        if (!basico.empty()) return valor + " não é " + basico + ".";
        if (local || tipo.empty()) return valor + " não é válido para este elemento.";
        return valor + " não é válido para este elemento (tipo " + tipo + ").";
    }
    if (m == "Element content is not allowed, because the type definition is simple.")
        return "o elemento só aceita um valor, não outros elementos.";
    if (m == "Character content other than whitespace is not allowed because the content type is 'element-only'.")
        return "o elemento só aceita outros elementos, não texto.";
    if (m == "Character content is not allowed, because the content type is empty.") return "o elemento deve ficar vazio.";
    if (ESXmlUm(m, "The attribute '", "' is required but missing.", a)) return "falta o atributo " + a + ".";
    if (ESXmlUm(m, "The attribute '", "' is not allowed.", a)) return "o atributo " + a + " não é permitido.";
    if (m == "No matching global declaration available for the validation root.")
        return "o documento não é um evento deste esquema (raiz ou namespace diferente).";
    // Empty means an unknown form; MensagemEsquema then keeps the English text.
    return "";
}

}  // namespace

std::string MensagemEsquema(const std::string& prMensagem, int prLinha) {
    // The messages of libxml2 end in a line break, which would defeat the comparisons with fixed
    // endings.
    const std::string m = Trim(prMensagem);
    std::string prefixo = prLinha > 0 ? "linha " + IntToStr(prLinha) + ": " : std::string();
    std::string resto = m;
    // "Element '{ns}name': ..." or "Element '{ns}name', attribute 'Id': ..."
    const size_t fimNome = ESXmlComeca(m, "Element '") ? m.find('\'', 9) : std::string::npos;
    if (fimNome != std::string::npos) {
        std::string atributo;
        size_t depois = fimNome + 1;
        // 9 is the length of "Element '" and 13 that of ", attribute '". The attribute is
        // optional, and depois ends up just after the last closing quote.
        if (m.compare(depois, 13, ", attribute '") == 0) {
            const size_t fimAtributo = m.find('\'', depois + 13);
            if (fimAtributo != std::string::npos) {
                atributo = m.substr(depois + 13, fimAtributo - depois - 13);
                depois = fimAtributo + 1;
            }
        }
        // The element goes into the prefix only if a colon follows as expected. Otherwise resto
        // remains the full message and no part of it is lost.
        if (m.compare(depois, 2, ": ") == 0) {
            prefixo += "elemento " + ESXmlSemNamespace(m.substr(9, fimNome - 9));
            if (!atributo.empty()) prefixo += ", atributo " + atributo;
            prefixo += ": ";
            resto = Trim(m.substr(depois + 2));
        }
    }
    // The reason is translated when its form is known; if not, the original goes out with only its
    // namespaces removed.
    const std::string motivo = ESXmlMotivo(resto);
    return prefixo + (motivo.empty() ? ESXmlSemNamespace(resto) : motivo);
}

namespace {
// libxml2 calls this once per error and hands back the pointer given at registration, so that
// pointer must be a vector of strings that outlives the call. Messages keep the order in which
// they were found.
void ESXmlGuardaErro(void* prLista, xmlErrorPtr prErro) {
    auto* lista = static_cast<std::vector<std::string>*>(prLista);
    if (!prErro || !prErro->message) {
        lista->push_back("erro de validação");
        return;
    }
    lista->push_back(MensagemEsquema(prErro->message, prErro->line));
}
}  // namespace

// An empty list means that the document is valid. A missing folder or schema also yields a
// message, so an event that was not checked cannot be mistaken for a valid one.
std::vector<std::string> ValidaDocumento(_xmlDoc* prDoc, const std::string& prPastaXSD, const std::string& prArquivoXSD) {
    std::vector<std::string> erros;
    if (prPastaXSD.empty()) {
        erros.push_back("Pasta dos esquemas do eSocial não configurada (ONDREL_ESOCIAL_XSD_DIR): o evento não foi validado.");
        return erros;
    }
    std::string caminho = prPastaXSD;
    if (caminho.back() != '/') caminho += '/';
    caminho += prArquivoXSD;
    // Held until the return, so the cache lookup, the loading of the schema and the validation
    // itself run one at a time.
    std::lock_guard<std::mutex> trava(ESXmlTrava());
    auto& b = ESXmlBibliotecas();
    xmlSchemaPtr schema = nullptr;
    auto it = b.Schemas.find(caminho);
    if (it != b.Schemas.end()) {
        schema = it->second;
    } else {
        // Collects the parser's errors apart from those of the event. They are not passed on: the
        // caller gets one message with the path.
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
        // Only a schema that was read is kept, so a missing or broken file is tried again on the
        // next call.
        b.Schemas[caminho] = schema;
    }
    xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(vctx, ESXmlGuardaErro, &erros);
    int r = xmlSchemaValidateDoc(vctx, prDoc);
    xmlSchemaFreeValidCtxt(vctx);
    // A nonzero result can come without any message, for instance on an internal error of the
    // library. Without this line the empty list would read as success.
    if (r != 0 && erros.empty()) erros.push_back("O evento não atende ao esquema " + prArquivoXSD + ".");
    return erros;
}

// ---------------------------------------------------------------- signing
namespace {
// Destroys the signing context on each way out of AssinaDocumento, and with it the key the context
// holds.
struct TESXmlDsigCtx {
    xmlSecDSigCtxPtr P;
    explicit TESXmlDsigCtx(xmlSecDSigCtxPtr p) : P(p) {}
    ~TESXmlDsigCtx() {
        if (P) xmlSecDSigCtxDestroy(P);
    }
};
}  // namespace

// Returns an empty string on success, otherwise a reason that the caller puts into a sentence. The
// document is changed in place: the signature node joins the tree before it is filled, so a
// failure after that point leaves an unfinished one behind.
std::string AssinaDocumento(_xmlDoc* prDoc, const std::string& prArquivoPkcs12, const std::string& prSenha) {
    std::lock_guard<std::mutex> trava(ESXmlTrava());
    auto& b = ESXmlBibliotecas();
    if (!b.XmlsecPronto) return b.ErroXmlsec;
    xmlNodePtr raiz = xmlDocGetRootElement(prDoc);
    if (!raiz) return "documento vazio";
    // The key is read once per file: reading a PKCS#12 costs more than signing.
    const std::string chaveCache = prArquivoPkcs12 + '\n' + prSenha;
    // The password is part of the cache key, so another password for the same file loads the file
    // again instead of getting the stored key. A certificate replaced under the same path and
    // password is not seen until the process restarts.
    xmlSecKeyPtr chave = nullptr;
    auto it = b.Chaves.find(chaveCache);
    if (it != b.Chaves.end()) {
        chave = it->second;
    } else {
        chave = xmlSecCryptoAppKeyLoad(prArquivoPkcs12.c_str(), xmlSecKeyDataFormatPkcs12, prSenha.c_str(), nullptr,
                                       nullptr);
        if (!chave) return "não foi possível ler o certificado " + prArquivoPkcs12 + " (arquivo ou senha inválidos)";
        // Failed loads return above and are not stored, so a corrected file or password works on
        // the next call.
        b.Chaves[chaveCache] = chave;
    }
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(prDoc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id,
                                                      nullptr);
    if (!assinatura) return "não foi possível montar a assinatura";
    // The root owns the signature from here on. It has to be inside the document before signing,
    // because the enveloped transform looks for the signature that contains the reference.
    xmlAddChild(raiz, assinatura);
    // The empty URI makes the reference cover the whole document that holds the signature.
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha256Id, nullptr, ESXmlC(""), nullptr);
    // The enveloped transform leaves the signature itself out of the digest; without it, writing
    // the signature would change the content it covers. Canonicalization follows, so that the
    // digest is taken over a fixed byte form.
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId) ||
        !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId))
        return "não foi possível montar a referência da assinatura";
    xmlNodePtr info = xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr);
    xmlNodePtr x509 = info ? xmlSecTmplKeyInfoAddX509Data(info) : nullptr;
    // Adds an empty certificate element, which xmlsec fills from the certificates that came with
    // the key when it signs.
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509)) return "não foi possível montar o certificado da assinatura";
    TESXmlDsigCtx ctx(xmlSecDSigCtxCreate(nullptr));
    if (!ctx.P) return "não foi possível criar o contexto da assinatura";
    // The context destroys its signKey when it ends, so it gets a copy; handing over the cached
    // key would leave a dangling pointer in Chaves.
    ctx.P->signKey = xmlSecKeyDuplicate(chave);
    if (!ctx.P->signKey) return "não foi possível usar a chave do certificado";
    // Fills the template in place with the digest, the signature value and the certificate.
    // Changing the event after this invalidates the signature.
    if (xmlSecDSigCtxSign(ctx.P, assinatura) < 0) return "falha ao assinar o evento";
    return "";
}

std::string AssinaComCertificadoDasConfiguracoes(_xmlDoc* prDoc) {
    const char* arq = std::getenv("ONDREL_ESOCIAL_CERTIFICADO");
    if (!arq || Trim(arq).empty()) return "Certificado digital não configurado (ONDREL_ESOCIAL_CERTIFICADO): o evento não foi assinado.";
    const char* senha = std::getenv("ONDREL_ESOCIAL_SENHA_CERTIFICADO");
    // The path is trimmed but the password is not, since blanks may belong to it. A password that
    // is not set is passed as empty.
    std::string r = AssinaDocumento(prDoc, Trim(arq), senha ? senha : "");
    return r.empty() ? r : "Assinatura do evento: " + r + ".";
}

// ---------------------------------------------------------------- text
std::string TextoDocumento(_xmlDoc* prDoc) {
    if (!prDoc) return "";
    xmlChar* buf = nullptr;
    int n = 0;
    // Writes the tree without adding indentation. That matters for a signed event, because extra
    // blanks between elements would change the signed content.
    xmlDocDumpMemoryEnc(prDoc, &buf, &n, "UTF-8");
    std::string r(reinterpret_cast<const char*>(buf), size_t(n));
    // The buffer was allocated by libxml2 and must go back through xmlFree, after its bytes have
    // been copied into the string.
    xmlFree(buf);
    return r;
}

_xmlDoc* LeDocumento(const std::string& prTexto) {
    // Called only for its effect: it makes sure libxml2 is initialized before the first parse.
    ESXmlBibliotecas();
    return LeXMLSeguro(prTexto, olxNenhuma, "UTF-8");
}

void CopiaParaDentro(_xmlNode* prPai, _xmlDoc* prOrigem) {
    xmlNodePtr raiz = xmlDocGetRootElement(prOrigem);
    if (!raiz) return;
    // The 1 asks for a deep copy, made for the target document. The source stays complete and
    // still belongs to the caller, while the copy is freed with the target.
    xmlNodePtr copia = xmlDocCopyNode(raiz, prPai->doc, 1);
    xmlAddChild(prPai, copia);
}

}  // namespace ondrel::esocial_xml
