#pragma once
// What the event classes share to write S-1.3 XML: elements and text nodes of the XML library,
// the schema's forms of dataset values (dates yyyy-mm-dd, months yyyy-mm, decimal point,
// documents as digits, two-digit codes), the event Id, the settings of the events' header, and
// the schema validation and signing of an event document. Used by the event classes only.
#include <string>
#include <vector>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"

struct _xmlNode;
struct _xmlDoc;

namespace ondrel::esocial_xml {

// --- elements. Values enter as text nodes of the library (escaped by it).
// A child element without content.
_xmlNode* Filho(_xmlNode* prPai, const char* prNome);
// A child element holding the text; none (nullptr) when the text is empty, so that a missing
// mandatory value reaches the schema validation as a missing element.
_xmlNode* Texto(_xmlNode* prPai, const char* prNome, const std::string& prValor);
// Removes an element that ended with no children (an optional group none of whose values came).
void RemoveSeVazio(_xmlNode* prNodo);
// A new event document: root "eSocial" in the event's namespace with the event element and its
// Id; answers the event element.
_xmlDoc* NovoDocumento(const std::string& prNodoPrincipal, const std::string& prId, _xmlNode*& prEvento);
// The namespace of an event's schema.
std::string NamespaceEvento(const std::string& prNodoPrincipal);

// --- values of the current row, by column name in any case; an absent column or a null reads
// as empty.
std::string Campo(TClientDataSet* prDados, const char* prNome);
bool CampoNulo(TClientDataSet* prDados, const char* prNome);
// Trimmed text, cut to prMax characters (UTF-8), empty stays empty.
std::string TextoCortado(TClientDataSet* prDados, const char* prNome, int prMax);
// Only the digits of the text.
std::string Digitos(const std::string& prTexto);
std::string CampoDigitos(TClientDataSet* prDados, const char* prNome);
// A date as yyyy-mm-dd (empty when null or the zero date).
std::string Data(TDateTime prData);
std::string CampoData(TClientDataSet* prDados, const char* prNome);
// A month as yyyy-mm from a date column or from a yyyymm number.
std::string AnoMes(TDateTime prData);
std::string AnoMesDeNumero(int prAnoMes);
// A number with a decimal point and prCasas decimals (empty when null).
std::string CampoDecimal(TClientDataSet* prDados, const char* prNome, int prCasas = 2);
// An integer code left-padded with zeros to prDigitos (empty when null).
std::string CampoCodigo(TClientDataSet* prDados, const char* prNome, int prDigitos);
std::string Zeros(const std::string& prTexto, int prDigitos);

// --- the employer's inscription: type 1 (CNPJ) or 2 (CPF) by the number of digits; the number
// as ideEmpregador/nrInsc takes it (a CNPJ's 8-digit root, a CPF's 11 digits).
int TipoInscricao(const std::string& prCnpjCpf);
std::string NumeroInscricaoEmpregador(const std::string& prCnpjCpf);
// The event Id: "ID", the inscription type, the inscription padded on the right with zeros to
// 14, yyyymmddhhmmss of the moment, a 5-digit sequence.
std::string IdEvento(int prTipoInscricao, const std::string& prNumeroInscricao, TDateTime prMomento, int prSequencia);

// --- settings of the events' header and of signing.
std::string TpAmb();        // ONDREL_ESOCIAL_TPAMB, default "2" (restricted production)
std::string ProcEmi();      // ONDREL_ESOCIAL_PROCEMI, default "1" (the employer's program)
std::string VerProc();      // ONDREL_ESOCIAL_VERPROC, default "Ondrel 1.0"
std::string PastaXSD();     // ONDREL_ESOCIAL_XSD_DIR, empty when not set

// --- schema validation: the messages of the event document against the XSD of the folder, in
// Portuguese (MensagemEsquema); a missing folder or schema is a message too, never a pass.
std::vector<std::string> ValidaDocumento(_xmlDoc* prDoc, const std::string& prPastaXSD, const std::string& prArquivoXSD);
// One schema message of the XML library told as the user reads it: "linha N: " when the line is
// known (a document read from text; an event built in memory has none), "elemento X: " (and
// ", atributo A") without the namespace, then what is missing or wrong and why. A form it does
// not know keeps the library's text, without namespaces, after the same prefix.
std::string MensagemEsquema(const std::string& prMensagem, int prLinha);

// --- signing: an enveloped signature over the whole document (C14N 1.0, RSA-SHA256, SHA-256,
// the certificate in KeyInfo) with the key of a PKCS#12 file. Answers an empty text on success,
// else the reason (never the password).
std::string AssinaDocumento(_xmlDoc* prDoc, const std::string& prArquivoPkcs12, const std::string& prSenha);
// The certificate named by the settings ONDREL_ESOCIAL_CERTIFICADO and
// ONDREL_ESOCIAL_SENHA_CERTIFICADO; the reason when it is not set.
std::string AssinaComCertificadoDasConfiguracoes(_xmlDoc* prDoc);

// The document as UTF-8 text with the XML declaration (no BOM), without reformatting (a signed
// document must not change).
std::string TextoDocumento(_xmlDoc* prDoc);
// A document read from text (framework/uLeituraXML: no network, no entities); nullptr when it is
// not well-formed; a document that declares a DTD raises Exception with kMensagemXMLComDTD.
_xmlDoc* LeDocumento(const std::string& prTexto);
// A copy of a node's subtree into another document's element.
void CopiaParaDentro(_xmlNode* prPai, _xmlDoc* prOrigem);

}  // namespace ondrel::esocial_xml
