/*
 * Lets a caller follow a batch after its submission: the status tells how the processing went, and
 * the list of events gives the returned XML of each event beside its Id. The classes here cover
 * what differs from the send reply, and the aliases bring in the rest. Apart from the parts that
 * getters create when absent, the classes declared here are for reading: they add no setters.
 */
#pragma once
// Binding of the eSocial batch-processing reply (schema RetornoProcessamentoLote v1.1.0): the
// batch's status, reception and processing data and the reply of each event by its Id. The
// identification, occurrence and reception elements have the send reply's types.
#include <memory>
#include <string>

#include "esocial/uRetornoEnvioLoteEventosv1_1_0.h"

namespace ondrel::uRetornoProcessamentoLotev1_1_0 {

using esocial_xml::TDocumentoXML;
using esocial_xml::TXMLNodoBinding;
using uRetornoEnvioLoteEventosv1_1_0::IXMLTDadosRecepcao;
using uRetornoEnvioLoteEventosv1_1_0::IXMLTIdeEmpregador;
using uRetornoEnvioLoteEventosv1_1_0::IXMLTIdeTransmissor;
using uRetornoEnvioLoteEventosv1_1_0::IXMLTOcorrencias;

// Differs from the send reply's namespace, which is how GeteSocial tells the two replies apart
// although both have an "eSocial" root.
inline constexpr const char* kNamespace = "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_1_0";

// Separate from the send reply's status because tempoEstimadoConclusao stands between the
// description and the occurrences; the child list must keep that place.
class TXMLTStatus : public TXMLNodoBinding {
public:
    TXMLTStatus(TDocumentoXML d, _xmlNode* n)
        : TXMLNodoBinding(std::move(d), n, {"cdResposta", "descResposta", "tempoEstimadoConclusao", "ocorrencias"}) {}
    int GetCdResposta() const { return GetInteiro("cdResposta"); }
    std::string GetDescResposta() const { return GetTexto("descResposta"); }
    int GetTempoEstimadoConclusao() const { return GetInteiro("tempoEstimadoConclusao"); }
    IXMLTOcorrencias GetOcorrencias();
};
using IXMLTStatus = std::shared_ptr<TXMLTStatus>;

// The reply of one event: its Id and the element the government returned for it, as text.
class TXMLTArquivoEsocial : public TXMLNodoBinding {
public:
    // The child list is empty because the returned element is taken by position, whatever its
    // name, and no child is created by name.
    TXMLTArquivoEsocial(TDocumentoXML d, _xmlNode* n) : TXMLNodoBinding(std::move(d), n, {}) {}
    std::string GetId() const { return GetAttribute("Id"); }
    std::string GetXMLRetorno() const;
};
using IXMLTArquivoEsocial = std::shared_ptr<TXMLTArquivoEsocial>;

class TXMLRetornoEventos : public TXMLNodoBinding {
public:
    TXMLRetornoEventos(TDocumentoXML d, _xmlNode* n) : TXMLNodoBinding(std::move(d), n, {"evento"}) {}
    int Count() const { return int(Filhos("evento").size()); }
    // Null for an index below 0 or from Count() on; the index is a position in the reply, so match
    // events by GetId.
    IXMLTArquivoEsocial GetEvento(int prIndice) const;
};
using IXMLRetornoEventos = std::shared_ptr<TXMLRetornoEventos>;

class TXMLESocial_retornoProcessamentoLoteEventos : public TXMLNodoBinding {
public:
    TXMLESocial_retornoProcessamentoLoteEventos(TDocumentoXML d, _xmlNode* n)
        : TXMLNodoBinding(std::move(d), n, {"ideEmpregador", "ideTransmissor", "status", "dadosRecepcaoLote",
                                            "dadosProcessamentoLote", "retornoEventos"}) {}
    IXMLTIdeEmpregador GetIdeEmpregador();
    IXMLTIdeTransmissor GetIdeTransmissor();
    IXMLTStatus GetStatus();
    IXMLTDadosRecepcao GetDadosRecepcaoLote();
    std::string GetVersaoAplicativoProcessamentoLote() const;
    IXMLRetornoEventos GetRetornoEventos();
};
using IXMLESocial_retornoProcessamentoLoteEventos = std::shared_ptr<TXMLESocial_retornoProcessamentoLoteEventos>;

class TXMLESocial : public TXMLNodoBinding {
public:
    TXMLESocial(TDocumentoXML d, _xmlNode* n) : TXMLNodoBinding(std::move(d), n, {"retornoProcessamentoLoteEventos"}) {}
    IXMLESocial_retornoProcessamentoLoteEventos GetRetornoProcessamentoLoteEventos();
};
using IXMLESocial = std::shared_ptr<TXMLESocial>;

// The result is null when the root does not match, so it must be tested before going further.
IXMLESocial GeteSocial(TDocumentoXML Doc);

}  // namespace ondrel::uRetornoProcessamentoLotev1_1_0
