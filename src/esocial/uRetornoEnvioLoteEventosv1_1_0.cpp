/*
 * Walks the reply from its root to its parts by wrapping libxml2 nodes: GeteSocial binds the root
 * and the getters wrap a named child of the node in hand. Wrappers are made anew at each call and
 * share FDoc, so two of them can stand for one node and a change through one shows through the
 * other. The occurrence list is read from the tree on each access, not cached.
 */
#include "esocial/uRetornoEnvioLoteEventosv1_1_0.h"

#include <libxml/tree.h>

namespace ondrel::uRetornoEnvioLoteEventosv1_1_0 {

// Indexes start at 0: with three items, 0 to 2 give a wrapper while -1 or 3 gives null, so the
// caller must test the result.
IXMLTOcorrencias_ocorrencia TXMLTOcorrencias::GetOcorrencia(int prIndice) const {
    auto itens = Filhos("ocorrencia");
    if (prIndice < 0 || size_t(prIndice) >= itens.size()) return nullptr;
    return std::make_shared<TXMLTOcorrencias_ocorrencia>(FDoc, itens[size_t(prIndice)]);
}

IXMLTOcorrencias_ocorrencia TXMLTOcorrencias::Add() {
    return std::make_shared<TXMLTOcorrencias_ocorrencia>(FDoc, NovoFilho("ocorrencia", nullptr));
}

// An index outside the list leaves antes null and the item goes to the end: with two items,
// Insert(1) lands before the second, Insert(5) after it.
IXMLTOcorrencias_ocorrencia TXMLTOcorrencias::Insert(int prIndice) {
    auto itens = Filhos("ocorrencia");
    _xmlNode* antes = (prIndice >= 0 && size_t(prIndice) < itens.size()) ? itens[size_t(prIndice)] : nullptr;
    return std::make_shared<TXMLTOcorrencias_ocorrencia>(FDoc, NovoFilho("ocorrencia", antes));
}

IXMLTOcorrencias TXMLTStatus::GetOcorrencias() { return std::make_shared<TXMLTOcorrencias>(FDoc, Filho("ocorrencias", true)); }

IXMLTIdeEmpregador TXMLESocial_retornoEnvioLoteEventos::GetIdeEmpregador() {
    return std::make_shared<TXMLTIdeEmpregador>(FDoc, Filho("ideEmpregador", true));
}
IXMLTIdeTransmissor TXMLESocial_retornoEnvioLoteEventos::GetIdeTransmissor() {
    return std::make_shared<TXMLTIdeTransmissor>(FDoc, Filho("ideTransmissor", true));
}
IXMLTStatus TXMLESocial_retornoEnvioLoteEventos::GetStatus() { return std::make_shared<TXMLTStatus>(FDoc, Filho("status", true)); }
IXMLTDadosRecepcao TXMLESocial_retornoEnvioLoteEventos::GetDadosRecepcaoLote() {
    return std::make_shared<TXMLTDadosRecepcao>(FDoc, Filho("dadosRecepcaoLote", true));
}

IXMLESocial_retornoEnvioLoteEventos TXMLESocial::GetRetornoEnvioLoteEventos() {
    return std::make_shared<TXMLESocial_retornoEnvioLoteEventos>(FDoc, Filho("retornoEnvioLoteEventos", true));
}

IXMLESocial GeteSocial(TDocumentoXML Doc) {
    _xmlNode* raiz = esocial_xml::RaizESocial(Doc, kNamespace);
    return raiz ? std::make_shared<TXMLESocial>(Doc, raiz) : nullptr;
}

IXMLESocial LoadeSocial(const std::string& FileName) { return GeteSocial(esocial_xml::LeArquivoXML(FileName)); }

IXMLESocial NeweSocial() { return GeteSocial(esocial_xml::NovoDocumentoXML("eSocial", kNamespace)); }

}  // namespace ondrel::uRetornoEnvioLoteEventosv1_1_0
