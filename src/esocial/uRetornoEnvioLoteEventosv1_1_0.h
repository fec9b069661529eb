/*
 * Gives typed access to the reply that acknowledges a batch: a caller loads or creates a document,
 * takes the root wrapper and steps down through the getters to the employer, the transmitter, the
 * status with its occurrences and the reception data. The wrappers hold the document and a node
 * but no copy of the values, so setters act on the tree and GetXML shows their effect at once. The
 * processing reply reuses several of these classes.
 */
#pragma once
// Binding of the eSocial batch-send reply (schema RetornoEnvioLoteEventos v1.1.0): one node class
// per element type, each child reached by name (created on first access, in the schema's order),
// integers read and written as integer values, texts as the node's text.
#include <cstdint>
#include <memory>
#include <string>

#include "esocial/uXMLBindingESocial.h"

namespace ondrel::uRetornoEnvioLoteEventosv1_1_0 {

using esocial_xml::TDocumentoXML;
using esocial_xml::TXMLNodoBinding;

// GeteSocial compares the root with this namespace and NeweSocial writes it, so both must keep
// using the same text; a document of another schema version is not bound.
inline constexpr const char* kNamespace = "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0";

class TXMLTIdeEmpregador : public TXMLNodoBinding {
public:
    // The name list gives the order in which the children belong in the element; a setter called
    // out of turn relies on it, so it must follow the schema.
    TXMLTIdeEmpregador(TDocumentoXML d, _xmlNode* n) : TXMLNodoBinding(std::move(d), n, {"tpInsc", "nrInsc"}) {}
    int GetTpInsc() const { return GetInteiro("tpInsc"); }
    void SetTpInsc(int v) { SetInteiro("tpInsc", v); }
    std::string GetNrInsc() const { return GetTexto("nrInsc"); }
    void SetNrInsc(const std::string& v) { SetTexto("nrInsc", v); }
};
using IXMLTIdeEmpregador = std::shared_ptr<TXMLTIdeEmpregador>;

class TXMLTIdeTransmissor : public TXMLNodoBinding {
public:
    TXMLTIdeTransmissor(TDocumentoXML d, _xmlNode* n) : TXMLNodoBinding(std::move(d), n, {"tpInsc", "nrInsc"}) {}
    int GetTpInsc() const { return GetInteiro("tpInsc"); }
    void SetTpInsc(int v) { SetInteiro("tpInsc", v); }
    std::string GetNrInsc() const { return GetTexto("nrInsc"); }
    void SetNrInsc(const std::string& v) { SetTexto("nrInsc", v); }
};
using IXMLTIdeTransmissor = std::shared_ptr<TXMLTIdeTransmissor>;

class TXMLTOcorrencias_ocorrencia : public TXMLNodoBinding {
public:
    TXMLTOcorrencias_ocorrencia(TDocumentoXML d, _xmlNode* n)
        : TXMLNodoBinding(std::move(d), n, {"codigo", "descricao", "tipo", "localizacao"}) {}
    int GetCodigo() const { return GetInteiro("codigo"); }
    void SetCodigo(int v) { SetInteiro("codigo", v); }
    std::string GetDescricao() const { return GetTexto("descricao"); }
    void SetDescricao(const std::string& v) { SetTexto("descricao", v); }
    // The value is read as an int and cut to eight bits, so 258 would come back as 2. Being a
    // uint8_t, it prints as a character in a stream unless it is converted to int first.
    uint8_t GetTipo() const { return static_cast<uint8_t>(GetInteiro("tipo")); }
    void SetTipo(uint8_t v) { SetInteiro("tipo", v); }
    std::string GetLocalizacao() const { return GetTexto("localizacao"); }
    void SetLocalizacao(const std::string& v) { SetTexto("localizacao", v); }
};
using IXMLTOcorrencias_ocorrencia = std::shared_ptr<TXMLTOcorrencias_ocorrencia>;

// The collection of "ocorrencia" items.
class TXMLTOcorrencias : public TXMLNodoBinding {
public:
    TXMLTOcorrencias(TDocumentoXML d, _xmlNode* n) : TXMLNodoBinding(std::move(d), n, {"ocorrencia"}) {}
    // Counts the items afresh from the tree, so Add and Insert are reflected at once; valid
    // indexes for GetOcorrencia run from 0 to Count() - 1.
    int Count() const { return int(Filhos("ocorrencia").size()); }
    IXMLTOcorrencias_ocorrencia GetOcorrencia(int prIndice) const;
    IXMLTOcorrencias_ocorrencia Add();
    IXMLTOcorrencias_ocorrencia Insert(int prIndice);
};
using IXMLTOcorrencias = std::shared_ptr<TXMLTOcorrencias>;

class TXMLTStatus : public TXMLNodoBinding {
public:
    TXMLTStatus(TDocumentoXML d, _xmlNode* n)
        : TXMLNodoBinding(std::move(d), n, {"cdResposta", "descResposta", "ocorrencias"}) {}
    int GetCdResposta() const { return GetInteiro("cdResposta"); }
    void SetCdResposta(int v) { SetInteiro("cdResposta", v); }
    std::string GetDescResposta() const { return GetTexto("descResposta"); }
    void SetDescResposta(const std::string& v) { SetTexto("descResposta", v); }
    // Not const, because asking for the list creates an empty "ocorrencias" element when the
    // status has none; a Count() of 0 then means that no occurrence was reported.
    IXMLTOcorrencias GetOcorrencias();
};
using IXMLTStatus = std::shared_ptr<TXMLTStatus>;

class TXMLTDadosRecepcao : public TXMLNodoBinding {
public:
    TXMLTDadosRecepcao(TDocumentoXML d, _xmlNode* n)
        : TXMLNodoBinding(std::move(d), n, {"dhRecepcao", "versaoAplicativoRecepcao", "protocoloEnvio"}) {}
    // The date and time stay as the text found in the XML; no parsing or time zone conversion
    // happens here.
    std::string GetDhRecepcao() const { return GetTexto("dhRecepcao"); }
    void SetDhRecepcao(const std::string& v) { SetTexto("dhRecepcao", v); }
    std::string GetVersaoAplicativoRecepcao() const { return GetTexto("versaoAplicativoRecepcao"); }
    void SetVersaoAplicativoRecepcao(const std::string& v) { SetTexto("versaoAplicativoRecepcao", v); }
    std::string GetProtocoloEnvio() const { return GetTexto("protocoloEnvio"); }
    void SetProtocoloEnvio(const std::string& v) { SetTexto("protocoloEnvio", v); }
};
using IXMLTDadosRecepcao = std::shared_ptr<TXMLTDadosRecepcao>;

// Its getters create the missing part they are asked for, so a non-null result does not prove that
// the reply contained that element.
class TXMLESocial_retornoEnvioLoteEventos : public TXMLNodoBinding {
public:
    TXMLESocial_retornoEnvioLoteEventos(TDocumentoXML d, _xmlNode* n)
        : TXMLNodoBinding(std::move(d), n, {"ideEmpregador", "ideTransmissor", "status", "dadosRecepcaoLote"}) {}
    IXMLTIdeEmpregador GetIdeEmpregador();
    IXMLTIdeTransmissor GetIdeTransmissor();
    IXMLTStatus GetStatus();
    IXMLTDadosRecepcao GetDadosRecepcaoLote();
};
using IXMLESocial_retornoEnvioLoteEventos = std::shared_ptr<TXMLESocial_retornoEnvioLoteEventos>;

class TXMLESocial : public TXMLNodoBinding {
public:
    TXMLESocial(TDocumentoXML d, _xmlNode* n) : TXMLNodoBinding(std::move(d), n, {"retornoEnvioLoteEventos"}) {}
    IXMLESocial_retornoEnvioLoteEventos GetRetornoEnvioLoteEventos();
    // The whole document as text.
    std::string GetXML() const { return esocial_xml::TextoXML(FDoc); }
};
using IXMLESocial = std::shared_ptr<TXMLESocial>;

// Binds the root "eSocial" of the reply's namespace; none when the document has another root.
IXMLESocial GeteSocial(TDocumentoXML Doc);
// Goes through GeteSocial, so a file whose root is not the expected one gives null and the result
// must be tested before use.
IXMLESocial LoadeSocial(const std::string& FileName);
IXMLESocial NeweSocial();

}  // namespace ondrel::uRetornoEnvioLoteEventosv1_1_0
