#include "framework/uLeituraXML.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>

#include "framework/SysUtils.h"

namespace ondrel {

const char* const kMensagemXMLComDTD = "documento com DTD não é aceito";

namespace {

// No DTD loaded or validated, no entity substituted, no network; errors and warnings kept in the
// context, not printed.
constexpr int kOpcoesLeituraXML = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// The parse under way on this thread and whether it met a DOCTYPE. The parser announces every
// DOCTYPE (with or without an internal subset) before it reads any declaration in it; stopping it
// there leaves entity declarations, parameter entities and the external identifier unread.
thread_local xmlParserCtxtPtr tlLeituraXMLCtxt = nullptr;
thread_local bool tlLeituraXMLComDTD = false;

void LeituraXMLDoctype(void*, const xmlChar*, const xmlChar*, const xmlChar*) {
    tlLeituraXMLComDTD = true;
    if (tlLeituraXMLCtxt) xmlStopParser(tlLeituraXMLCtxt);
}

std::string LeituraXMLMotivo(xmlParserCtxtPtr prCtxt) {
    const xmlError* e = prCtxt ? xmlCtxtGetLastError(prCtxt) : nullptr;
    std::string m = e && e->message ? Trim(e->message) : std::string("documento vazio ou ilegível");
    if (e && e->line > 0) m += " (linha " + IntToStr(e->line) + ")";
    return m;
}

int OpcoesLeituraXML(unsigned prOpcoes) {
    int o = kOpcoesLeituraXML;
    if (prOpcoes & olxSemBrancos) o |= XML_PARSE_NOBLANKS;
    if (prOpcoes & olxCDATAComoTexto) o |= XML_PARSE_NOCDATA;
    return o;
}

// Runs prLe (the read of the text or the file) on a context of its own with the DOCTYPE watch.
template <class F>
_xmlDoc* LeituraXMLComGuarda(std::string* prMotivo, F prLe) {
    if (prMotivo) prMotivo->clear();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) throw Exception("sem memória para ler o XML");
    ctxt->sax->internalSubset = LeituraXMLDoctype;
    xmlParserCtxtPtr anterior = tlLeituraXMLCtxt;
    tlLeituraXMLCtxt = ctxt;
    tlLeituraXMLComDTD = false;
    xmlDocPtr d = prLe(ctxt);
    const bool comDTD = tlLeituraXMLComDTD || (d && (d->intSubset || d->extSubset));
    tlLeituraXMLCtxt = anterior;
    tlLeituraXMLComDTD = false;
    if (comDTD) {
        if (d) xmlFreeDoc(d);
        xmlFreeParserCtxt(ctxt);
        throw Exception(kMensagemXMLComDTD);
    }
    if (!d && prMotivo) *prMotivo = LeituraXMLMotivo(ctxt);
    xmlFreeParserCtxt(ctxt);
    if (d && !xmlDocGetRootElement(d)) {
        xmlFreeDoc(d);
        if (prMotivo) *prMotivo = "documento sem elemento raiz";
        return nullptr;
    }
    return d;
}

}  // namespace

_xmlDoc* LeXMLSeguro(const std::string& prTexto, unsigned prOpcoes, const char* prCodificacao, std::string* prMotivo) {
    if (prTexto.empty() || prTexto.size() > size_t(INT_MAX)) {
        if (prMotivo) *prMotivo = prTexto.empty() ? "documento vazio ou ilegível" : "documento grande demais";
        return nullptr;
    }
    return LeituraXMLComGuarda(prMotivo, [&](xmlParserCtxtPtr c) {
        return xmlCtxtReadMemory(c, prTexto.data(), int(prTexto.size()), nullptr, prCodificacao, OpcoesLeituraXML(prOpcoes));
    });
}

_xmlDoc* LeArquivoXMLSeguro(const std::string& prArquivo, unsigned prOpcoes, const char* prCodificacao,
                            std::string* prMotivo) {
    return LeituraXMLComGuarda(prMotivo, [&](xmlParserCtxtPtr c) {
        return xmlCtxtReadFile(c, prArquivo.c_str(), prCodificacao, OpcoesLeituraXML(prOpcoes));
    });
}

}  // namespace ondrel
