#pragma once
// What the XML bindings of the eSocial replies share: a node of a document the binding keeps
// alive, its children by name in the reply's namespace (created, when set, in the schema's order
// of the parent), and their text and integer values. Reply documents are read by
// framework/uLeituraXML: without DTDs, entities or network access.
#include <memory>
#include <string>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace ondrel::esocial_xml {

using TDocumentoXML = std::shared_ptr<_xmlDoc>;
// Takes ownership of a document of the XML library.
TDocumentoXML DocumentoXML(_xmlDoc* prDoc);
// A reply text (or file) as a document; none when it is empty or not well-formed. A reply that
// declares a DTD raises Exception with kMensagemXMLComDTD.
TDocumentoXML LeRespostaXML(const std::string& prTexto);
TDocumentoXML LeArquivoXML(const std::string& prArquivo);
// A new document whose root is prRaiz in the namespace.
TDocumentoXML NovoDocumentoXML(const std::string& prRaiz, const std::string& prNamespace);

class TXMLNodoBinding {
public:
    TXMLNodoBinding() = default;
    TXMLNodoBinding(TDocumentoXML prDoc, _xmlNode* prNodo, std::vector<std::string> prOrdem)
        : FDoc(std::move(prDoc)), FNodo(prNodo), FOrdem(std::move(prOrdem)) {}
    virtual ~TXMLNodoBinding() = default;
    _xmlNode* Nodo() const { return FNodo; }
    const TDocumentoXML& Documento() const { return FDoc; }
    bool Existe() const { return FNodo != nullptr; }
    std::string GetNodeName() const;
    std::string GetText() const;
    std::string GetAttribute(const std::string& prNome) const;

protected:
    // The first child element of the name; created (in the schema's order) when prCria.
    _xmlNode* Filho(const std::string& prNome, bool prCria) const;
    std::string GetTexto(const std::string& prNome) const;
    void SetTexto(const std::string& prNome, const std::string& prValor);
    int GetInteiro(const std::string& prNome) const;
    void SetInteiro(const std::string& prNome, long long prValor);
    std::vector<_xmlNode*> Filhos(const std::string& prNome) const;
    _xmlNode* NovoFilho(const std::string& prNome, _xmlNode* prAntesDe);

    TDocumentoXML FDoc;
    _xmlNode* FNodo = nullptr;
    std::vector<std::string> FOrdem;
};

// The root element "eSocial" of a reply in the namespace; none when the document has another.
_xmlNode* RaizESocial(const TDocumentoXML& prDoc, const std::string& prNamespace);
// The root element of a document (none for none).
_xmlNode* RaizXML(_xmlDoc* prDoc);
// The child elements of a node, all or those of the name.
std::vector<_xmlNode*> ElementosFilhos(_xmlNode* prPai, const std::string& prNome = "");
std::string NomeElemento(_xmlNode* prNodo);
std::string AtributoXML(_xmlNode* prNodo, const std::string& prNome);

// The document as text (UTF-8, with declaration).
std::string TextoXML(const TDocumentoXML& prDoc);
// A node and its subtree as text.
std::string TextoNodo(_xmlNode* prNodo);

}  // namespace ondrel::esocial_xml
