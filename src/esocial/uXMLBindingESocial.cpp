/*
 * Wraps libxml2 trees for the eSocial code: it parses replies, builds new documents and reads or
 * writes a node's children by element name. A document sits in a shared pointer whose deleter
 * frees the whole tree, so the raw node pointers handed out are valid only while a copy of that
 * pointer lives. A binding keeps its copy beside the node, whereas the free functions merely
 * borrow nodes. Text allocated by libxml2 is copied into a std::string and released before
 * returning.
 */
#include "esocial/uXMLBindingESocial.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>

#include "framework/uLeituraXML.h"

namespace ondrel::esocial_xml {

namespace {
const xmlChar* XBind(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string SBind(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }
// Compares the local name only, so a child of the same name in another namespace also matches.
bool EhElementoBind(xmlNodePtr n, const std::string& prNome) {
    return n && n->type == XML_ELEMENT_NODE && SBind(n->name) == prNome;
}
}  // namespace

// A shared_ptr runs its custom deleter even when built from a null pointer, hence the test.
TDocumentoXML DocumentoXML(_xmlDoc* prDoc) { return TDocumentoXML(prDoc, [](xmlDocPtr d) { if (d) xmlFreeDoc(d); }); }

TDocumentoXML LeRespostaXML(const std::string& prTexto) {
    xmlDocPtr d = LeXMLSeguro(prTexto, olxSemBrancos, "UTF-8");
    return d ? DocumentoXML(d) : nullptr;
}

TDocumentoXML LeArquivoXML(const std::string& prArquivo) {
    xmlDocPtr d = LeArquivoXMLSeguro(prArquivo, olxSemBrancos, "UTF-8");
    return d ? DocumentoXML(d) : nullptr;
}

TDocumentoXML NovoDocumentoXML(const std::string& prRaiz, const std::string& prNamespace) {
    xmlDocPtr d = xmlNewDoc(XBind("1.0"));
    xmlNodePtr r = xmlNewDocNode(d, nullptr, XBind(prRaiz), nullptr);
    xmlDocSetRootElement(d, r);
    // The namespace is declared on the root and assigned to it as well; NovoFilho hands on the
    // parent's namespace pointer, so elements created below stay in it without a declaration of
    // their own.
    xmlSetNs(r, xmlNewNs(r, XBind(prNamespace), nullptr));
    return DocumentoXML(d);
}

std::string TXMLNodoBinding::GetNodeName() const { return FNodo ? SBind(FNodo->name) : std::string(); }

std::string TXMLNodoBinding::GetText() const {
    if (!FNodo) return "";
    // Joins the text of the whole subtree, so the texts of nested elements run together.
    xmlChar* c = xmlNodeGetContent(FNodo);
    std::string r = SBind(c);
    xmlFree(c);
    return r;
}

std::string TXMLNodoBinding::GetAttribute(const std::string& prNome) const {
    if (!FNodo) return "";
    xmlChar* c = xmlGetProp(FNodo, XBind(prNome));
    std::string r = SBind(c);
    xmlFree(c);
    return r;
}

_xmlNode* TXMLNodoBinding::Filho(const std::string& prNome, bool prCria) const {
    if (!FNodo) return nullptr;
    for (xmlNodePtr c = FNodo->children; c; c = c->next)
        if (EhElementoBind(c, prNome)) return c;
    if (!prCria) return nullptr;
    // A new child goes before the first existing child that the schema puts after it.
    size_t pos = 0;
    while (pos < FOrdem.size() && FOrdem[pos] != prNome) ++pos;
    // With FOrdem a, b, c and children a and c, creating b gives pos 1 and stops at c, so b lands
    // between them. A name missing from FOrdem leaves pos at its size, finds no successor and is
    // appended last.
    xmlNodePtr antes = nullptr;
    for (xmlNodePtr c = FNodo->children; c && !antes; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        for (size_t k = pos + 1; k < FOrdem.size(); ++k)
            if (SBind(c->name) == FOrdem[k]) {
                antes = c;
                break;
            }
    }
    return const_cast<TXMLNodoBinding*>(this)->NovoFilho(prNome, antes);
}

_xmlNode* TXMLNodoBinding::NovoFilho(const std::string& prNome, _xmlNode* prAntesDe) {
    xmlNodePtr n = xmlNewDocNode(FNodo->doc, FNodo->ns, XBind(prNome), nullptr);
    if (prAntesDe)
        xmlAddPrevSibling(prAntesDe, n);
    else
        xmlAddChild(FNodo, n);
    return n;
}

std::string TXMLNodoBinding::GetTexto(const std::string& prNome) const {
    xmlNodePtr n = Filho(prNome, false);
    if (!n) return "";
    xmlChar* c = xmlNodeGetContent(n);
    std::string r = SBind(c);
    xmlFree(c);
    return r;
}

void TXMLNodoBinding::SetTexto(const std::string& prNome, const std::string& prValor) {
    xmlNodePtr n = Filho(prNome, true);
    // xmlNodeSetContent interprets entity references in its argument, so a raw ampersand or angle
    // bracket must be escaped first. The binding must hold a node here, since Filho cannot create
    // a child without one.
    xmlChar* e = xmlEncodeSpecialChars(n->doc, XBind(prValor));
    xmlNodeSetContent(n, e);
    xmlFree(e);
}

int TXMLNodoBinding::GetInteiro(const std::string& prNome) const {
    const std::string t = GetTexto(prNome);
    // Absent, empty and non-numeric text all give 0, and atoi stops at the first character that is
    // not a digit: "12,5" gives 12.
    return t.empty() ? 0 : std::atoi(t.c_str());
}

void TXMLNodoBinding::SetInteiro(const std::string& prNome, long long prValor) { SetTexto(prNome, std::to_string(prValor)); }

std::vector<_xmlNode*> TXMLNodoBinding::Filhos(const std::string& prNome) const {
    std::vector<_xmlNode*> r;
    if (!FNodo) return r;
    for (xmlNodePtr c = FNodo->children; c; c = c->next)
        if (EhElementoBind(c, prNome)) r.push_back(c);
    return r;
}

_xmlNode* RaizESocial(const TDocumentoXML& prDoc, const std::string& prNamespace) {
    xmlNodePtr raiz = prDoc ? xmlDocGetRootElement(prDoc.get()) : nullptr;
    // The namespace is compared exactly, so a root called eSocial under another URI, or under
    // none, is refused.
    if (!raiz || SBind(raiz->name) != "eSocial" || !raiz->ns || SBind(raiz->ns->href) != prNamespace) return nullptr;
    return raiz;
}

_xmlNode* RaizXML(_xmlDoc* prDoc) { return prDoc ? xmlDocGetRootElement(prDoc) : nullptr; }

std::vector<_xmlNode*> ElementosFilhos(_xmlNode* prPai, const std::string& prNome) {
    std::vector<_xmlNode*> r;
    if (!prPai) return r;
    for (xmlNodePtr c = prPai->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (prNome.empty() || SBind(c->name) == prNome)) r.push_back(c);
    return r;
}

std::string NomeElemento(_xmlNode* prNodo) { return prNodo ? SBind(prNodo->name) : std::string(); }

std::string AtributoXML(_xmlNode* prNodo, const std::string& prNome) {
    // The temporary binding needs no document because the result is a copied string.
    return TXMLNodoBinding(nullptr, prNodo, {}).GetAttribute(prNome);
}

std::string TextoXML(const TDocumentoXML& prDoc) {
    if (!prDoc) return "";
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(prDoc.get(), &buf, &n, "UTF-8");
    std::string r(reinterpret_cast<const char*>(buf), size_t(n));
    xmlFree(buf);
    return r;
}

std::string TextoNodo(_xmlNode* prNodo) {
    if (!prNodo) return "";
    xmlBufferPtr b = xmlBufferCreate();
    xmlNodeDump(b, prNodo->doc, prNodo, 0, 0);
    std::string r(reinterpret_cast<const char*>(xmlBufferContent(b)), size_t(xmlBufferLength(b)));
    xmlBufferFree(b);
    return r;
}

}  // namespace ondrel::esocial_xml
