// The XML bodies of the table events: S-1000, S-1005, S-1010, S-1020, S-1070.
#include <libxml/tree.h>

#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace ex = esocial_xml;

std::string TESocialS1000::dtIniValidade(TClientDataSet* prDados) { return TESocial::dtIniValidade(prDados); }
void TESocialS1000::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}
std::string TESocialS1010::dtIniValidade(TClientDataSet* prDados) { return TESocial::dtIniValidade(prDados); }
void TESocialS1010::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}
std::string TESocialS1020::dtIniValidade(TClientDataSet* prDados) { return TESocial::dtIniValidade(prDados); }
void TESocialS1020::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}
std::string TESocialS1060::dtIniValidade(TClientDataSet* prDados) { return TESocial::dtIniValidade(prDados); }
void TESocialS1060::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}
std::string TESocialS1070::dtIniValidade(TClientDataSet* prDados) { return TESocial::dtIniValidade(prDados); }
void TESocialS1070::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}

}  // namespace ondrel
