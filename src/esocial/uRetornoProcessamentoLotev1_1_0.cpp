/*
 * Reads the reply on a processed batch by wrapping libxml2 nodes on demand, from the root down to
 * the single event. Identification, occurrences and reception data come back as the send reply's
 * classes, so the same consumer code serves both replies. Most getters create a missing element;
 * the processing version is looked up without creating one.
 */
#include "esocial/uRetornoProcessamentoLotev1_1_0.h"

#include <libxml/tree.h>

namespace ondrel::uRetornoProcessamentoLotev1_1_0 {

IXMLTOcorrencias TXMLTStatus::GetOcorrencias() {
    return std::make_shared<uRetornoEnvioLoteEventosv1_1_0::TXMLTOcorrencias>(FDoc, Filho("ocorrencias", true));
}

// Skips text and comment nodes, such as the indentation between tags, and serializes the first
// child element; later siblings are ignored. A missing node or an event without a child element
// gives empty text.
std::string TXMLTArquivoEsocial::GetXMLRetorno() const {
    if (!FNodo) return "";
    for (xmlNodePtr c = FNodo->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return esocial_xml::TextoNodo(c);
    return "";
}

IXMLTArquivoEsocial TXMLRetornoEventos::GetEvento(int prIndice) const {
    auto itens = Filhos("evento");
    if (prIndice < 0 || size_t(prIndice) >= itens.size()) return nullptr;
    return std::make_shared<TXMLTArquivoEsocial>(FDoc, itens[size_t(prIndice)]);
}

IXMLTIdeEmpregador TXMLESocial_retornoProcessamentoLoteEventos::GetIdeEmpregador() {
    return std::make_shared<uRetornoEnvioLoteEventosv1_1_0::TXMLTIdeEmpregador>(FDoc, Filho("ideEmpregador", true));
}
IXMLTIdeTransmissor TXMLESocial_retornoProcessamentoLoteEventos::GetIdeTransmissor() {
    return std::make_shared<uRetornoEnvioLoteEventosv1_1_0::TXMLTIdeTransmissor>(FDoc, Filho("ideTransmissor", true));
}
IXMLTStatus TXMLESocial_retornoProcessamentoLoteEventos::GetStatus() {
    return std::make_shared<TXMLTStatus>(FDoc, Filho("status", true));
}
IXMLTDadosRecepcao TXMLESocial_retornoProcessamentoLoteEventos::GetDadosRecepcaoLote() {
    return std::make_shared<uRetornoEnvioLoteEventosv1_1_0::TXMLTDadosRecepcao>(FDoc, Filho("dadosRecepcaoLote", true));
}
// Passing false leaves the tree untouched when dadosProcessamentoLote is absent, which keeps this
// method const in effect; the version is then empty.
std::string TXMLESocial_retornoProcessamentoLoteEventos::GetVersaoAplicativoProcessamentoLote() const {
    TXMLNodoBinding d(FDoc, Filho("dadosProcessamentoLote", false), {});
    if (!d.Existe()) return "";
    // The local class exists to reach GetTexto of the base from a public method, on the node
    // already found.
    struct TLeitor : TXMLNodoBinding {
        using TXMLNodoBinding::TXMLNodoBinding;
        std::string Versao() const { return GetTexto("versaoAplicativoProcessamentoLote"); }
    };
    return TLeitor(FDoc, d.Nodo(), {}).Versao();
}
IXMLRetornoEventos TXMLESocial_retornoProcessamentoLoteEventos::GetRetornoEventos() {
    return std::make_shared<TXMLRetornoEventos>(FDoc, Filho("retornoEventos", true));
}

IXMLESocial_retornoProcessamentoLoteEventos TXMLESocial::GetRetornoProcessamentoLoteEventos() {
    return std::make_shared<TXMLESocial_retornoProcessamentoLoteEventos>(FDoc, Filho("retornoProcessamentoLoteEventos", true));
}

IXMLESocial GeteSocial(TDocumentoXML Doc) {
    _xmlNode* raiz = esocial_xml::RaizESocial(Doc, kNamespace);
    return raiz ? std::make_shared<TXMLESocial>(Doc, raiz) : nullptr;
}

}  // namespace ondrel::uRetornoProcessamentoLotev1_1_0
