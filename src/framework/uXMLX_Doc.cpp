/*
 * Wraps a libxml2 tree in a document class that owns it and light node objects that only point
 * into it. Loading drops the old tree, has the reader parse the new one, and Carrega either keeps
 * the result or raises. Searches by name go through XMLXBusca and return nodes, whose texts are
 * copied out as std::string. A node is valid only while its document lives and is not loaded
 * again, so copy what is needed before that.
 */
#include "framework/uXMLX_Doc.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>

#include "framework/SysUtils.h"
#include "framework/uLeituraXML.h"

namespace ondrel {

namespace {

// libxml2 gives null for an absent text, and a std::string must not be built from null.
std::string XMLXTexto(const xmlChar* prTexto) { return prTexto ? reinterpret_cast<const char*>(prTexto) : ""; }

// The comparison is exact, upper and lower case included.
bool XMLXNomeIgual(const _xmlNode* prNode, const std::string& prNome) {
    return prNode->type == XML_ELEMENT_NODE && prNode->name &&
           std::strcmp(reinterpret_cast<const char*>(prNode->name), prNome.c_str()) == 0;
}

// Depth-first in document order; prTodos false stops at the first.
void XMLXBusca(_xmlNode* prPai, const std::string& prNome, bool prTodos, std::vector<TXMLX_Node>& prAchados) {
    // A null parent skips the loop, so searching from a missing element finds nothing.
    for (_xmlNode* n = prPai ? prPai->children : nullptr; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (XMLXNomeIgual(n, prNome)) {
            prAchados.emplace_back(n);
            if (!prTodos) return;
        }
        // Matched elements are searched too, so an element nested in another of the same name is
        // also listed, after the outer one.
        XMLXBusca(n, prNome, prTodos, prAchados);
        // Ends the outer levels once a deeper one has found the element. This relies on the caller
        // passing an empty list.
        if (!prTodos && !prAchados.empty()) return;
    }
}

}  // namespace

std::string TXMLX_Node::NodeName() const { return FNode ? XMLXTexto(FNode->name) : ""; }

std::string TXMLX_Node::Text() const {
    if (!FNode) return "";
    // libxml2 allocates this text for the caller, so it is copied and then released with xmlFree.
    xmlChar* t = xmlNodeGetContent(FNode);
    std::string r = XMLXTexto(t);
    xmlFree(t);
    return r;
}

std::string TXMLX_Node::AttributeByName(const std::string& prNome) const {
    if (!FNode) return "";
    // Also an allocated copy, or null when the attribute is absent, which XMLXTexto turns into
    // empty.
    xmlChar* v = xmlGetProp(FNode, reinterpret_cast<const xmlChar*>(prNome.c_str()));
    std::string r = XMLXTexto(v);
    xmlFree(v);
    return r;
}

TXMLX_Node TXMLX_Node::GetFirstNodeName(const std::string& prNome) const {
    std::vector<TXMLX_Node> v;
    XMLXBusca(FNode, prNome, false, v);
    // Returning an empty node instead of raising lets calls be chained without testing each step.
    return v.empty() ? TXMLX_Node() : v.front();
}

std::vector<TXMLX_Node> TXMLX_Node::GetNodesByName(const std::string& prNome) const {
    std::vector<TXMLX_Node> v;
    XMLXBusca(FNode, prNome, true, v);
    return v;
}

std::string TXMLX_Node::GetNodeValueByName_Str(const std::string& prNome) const {
    return GetFirstNodeName(prNome).Text();
}

int TXMLX_Node::GetNodeValueByName_Int(const std::string& prNome) const {
    int v = 0;
    // Trimmed because XML text often carries line breaks and indentation around the number. A
    // result of 0 does not tell a stored zero from a missing or unreadable value.
    return TryStrToInt(Trim(GetNodeValueByName_Str(prNome)), v) ? v : 0;
}

TXMLX_Doc::TXMLX_Doc() = default;
TXMLX_Doc::~TXMLX_Doc() { Libera(); }

void TXMLX_Doc::Carrega(_xmlDoc* prDoc, const std::string& prErro) {
    // Both loaders have already released the old tree, so after a failure the document is left
    // unloaded.
    if (!prDoc) throw Exception(prErro);
    FDoc = prDoc;
}

void TXMLX_Doc::LoadFromFile(const std::string& prArquivo) {
    // Nodes taken from the earlier document become invalid here, even if the new file then fails
    // to load.
    Libera();
    std::string motivo;
    _xmlDoc* d = LeArquivoXMLSeguro(prArquivo, olxCDATAComoTexto, nullptr, &motivo);
    Carrega(d, motivo);
}

void TXMLX_Doc::LoadFromXML(const std::string& prTexto) {
    Libera();
    std::string motivo;
    _xmlDoc* d = LeXMLSeguro(prTexto, olxCDATAComoTexto, nullptr, &motivo);
    Carrega(d, motivo);
}

void TXMLX_Doc::Libera() {
    if (FDoc) xmlFreeDoc(FDoc);
    // Reset so that a later load or the destructor does not free the same tree twice.
    FDoc = nullptr;
}

TXMLX_Node TXMLX_Doc::DocumentElement() const { return TXMLX_Node(FDoc ? xmlDocGetRootElement(FDoc) : nullptr); }

TXMLX_Node TXMLX_Doc::GetFirstNodeName(const std::string& prNome) const {
    _xmlNode* raiz = FDoc ? xmlDocGetRootElement(FDoc) : nullptr;
    // The root is tested apart because the node search looks only below its starting element.
    if (raiz && XMLXNomeIgual(raiz, prNome)) return TXMLX_Node(raiz);
    return TXMLX_Node(raiz).GetFirstNodeName(prNome);
}

std::vector<TXMLX_Node> TXMLX_Doc::GetNodesByName(const std::string& prNome) const {
    _xmlNode* raiz = FDoc ? xmlDocGetRootElement(FDoc) : nullptr;
    std::vector<TXMLX_Node> v;
    // Adding the root before its descendants keeps the list in document order.
    if (raiz && XMLXNomeIgual(raiz, prNome)) v.emplace_back(raiz);
    XMLXBusca(raiz, prNome, true, v);
    return v;
}

}  // namespace ondrel
