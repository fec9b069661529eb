// The XML bodies of the employee registrations: S-2200 (and its initial form), S-2205, S-2206.
#include <libxml/tree.h>

#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace ex = esocial_xml;

void TESocialS2200::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}
void TESocialS2220::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}
void TESocialS2240::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}

}  // namespace ondrel
