#pragma once
// The one way a text or a file becomes a document of the XML library, for what comes from outside
// (replies of services, stored answers, files a provider delivers) and for what we read back of
// our own. The parser loads no DTD, expands no entity, opens no network address and prints nothing;
// a document that declares a DTD (a DOCTYPE, with an internal subset, entity declarations or an
// external identifier) is refused as soon as its DOCTYPE is read, before any declaration of it is.
#include <string>

struct _xmlDoc;

namespace ondrel {

// The message of every reader for a document that declares a DTD.
extern const char* const kMensagemXMLComDTD;

enum TOpcaoLeituraXML : unsigned {
    olxNenhuma = 0,
    olxSemBrancos = 1,       // text nodes of blanks alone between elements are dropped
    olxCDATAComoTexto = 2,   // CDATA sections become text nodes
};

// The document read (freed by the caller with xmlFreeDoc), or nullptr when the text is empty or not
// well-formed, prMotivo (when given) then holding the parser's reason with its line. prCodificacao
// forces the text's encoding ("UTF-8"); none takes the document's own declaration. Raises Exception
// with kMensagemXMLComDTD for a document that declares a DTD.
_xmlDoc* LeXMLSeguro(const std::string& prTexto, unsigned prOpcoes = olxNenhuma, const char* prCodificacao = nullptr,
                     std::string* prMotivo = nullptr);
// The same from a file (nullptr, with the reason, when it is missing or unreadable).
_xmlDoc* LeArquivoXMLSeguro(const std::string& prArquivo, unsigned prOpcoes = olxNenhuma,
                            const char* prCodificacao = nullptr, std::string* prMotivo = nullptr);

}  // namespace ondrel
