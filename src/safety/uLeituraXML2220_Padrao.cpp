/*
 * Turns a parsed S-2220 document into a tree of plain objects and then calls the virtual Gravar,
 * where a derived importer takes over. LeituraXML fills a new event from the first node of each
 * group and passes every exame element through GetExame, so elements with the same date and
 * procedure end up in one object. Values stay as the file's text or integers and are not validated
 * here.
 */
#include "safety/uLeituraXML2220_Padrao.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TExameAso::CarregaValoresXML(const TXMLX_Node& prNode) {
    wDtExm = prNode.GetNodeValueByName_Str("dtExm");
    wProcRealizado = prNode.GetNodeValueByName_Int("procRealizado");
    wObsProc = prNode.GetNodeValueByName_Str("obsProc");
    wOrdExame = prNode.GetNodeValueByName_Int("ordExame");
    wIndResult = prNode.GetNodeValueByName_Int("indResult");
}

// A linear search over the composed key: 2024-01-10 with procedure 295 gives "2024-01-10.295". A
// new exam gets its two key fields at once; a repeated one is returned for the caller to
// overwrite.
TExameAso* TClassEvt2220::GetExame(const std::string& prDtExame, int prProcRealizado) {
    const std::string chave = prDtExame + "." + IntToStr(prProcRealizado);
    for (auto& [k, e] : wListaExames)
        if (k == chave) return e;
    auto* e = new TExameAso(this);
    e->wDtExm = prDtExame;
    e->wProcRealizado = prProcRealizado;
    wListaExames.emplace_back(chave, e);
    return e;
}

void TLeituraXML2220_Padrao::LeituraXML(const TXMLX_Doc& prXML) {
    const TXMLX_Node evt = prXML.GetFirstNodeName("evtMonit");
    const TXMLX_Node emp = prXML.GetFirstNodeName("ideEmpregador");
    const TXMLX_Node vin = prXML.GetFirstNodeName("ideVinculo");
    const TXMLX_Node exm = prXML.GetFirstNodeName("exMedOcup");
    const TXMLX_Node aso = prXML.GetFirstNodeName("aso");
    const TXMLX_Node med = prXML.GetFirstNodeName("medico");
    const TXMLX_Node resp = prXML.GetFirstNodeName("respMonit");
    // A new event for each document keeps the values and exams of the previous file out of this
    // one.
    wClasse = new TClassEvt2220(this);
    TClassEvt2220& c = *wClasse;
    c.wId = evt.AttributeByName("Id");
    if (c.wId.empty()) c.wId = evt.AttributeByName("id");
    c.wTpInsc = emp.GetNodeValueByName_Int("tpInsc");
    c.wNrInsc = emp.GetNodeValueByName_Str("nrInsc");
    c.wCpfTrab = vin.GetNodeValueByName_Str("cpfTrab");
    c.wMatricula = vin.GetNodeValueByName_Str("matricula");
    c.wCodCateg = vin.GetNodeValueByName_Int("codCateg");
    c.wTpExameOcup = exm.GetNodeValueByName_Int("tpExameOcup");
    c.wDtAso = aso.GetNodeValueByName_Str("dtAso");
    c.wResAso = aso.GetNodeValueByName_Int("resAso");
    c.wNmMed = med.GetNodeValueByName_Str("nmMed");
    c.wNrCRM = med.GetNodeValueByName_Str("nrCRM");
    c.wUfCRM = med.GetNodeValueByName_Str("ufCRM");
    c.wCpfResp = resp.GetNodeValueByName_Str("cpfResp");
    c.wNmResp = resp.GetNodeValueByName_Str("nmResp");
    c.wNrCRMResp = resp.GetNodeValueByName_Str("nrCRM");
    c.wUfCRMResp = resp.GetNodeValueByName_Str("ufCRM");
    for (const TXMLX_Node& n : prXML.GetNodesByName("exame"))
        c.GetExame(n.GetNodeValueByName_Str("dtExm"), n.GetNodeValueByName_Int("procRealizado"))->CarregaValoresXML(n);
    // Last, because Gravar reads the finished wClasse.
    Gravar();
}

}  // namespace ondrel
