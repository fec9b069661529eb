/*
 * Turns a parsed S-2240 document into an event object with lists of environments, agents and
 * responsible persons, and then calls the virtual Gravar for a derived importer to store it.
 * LeituraXML drives the reading: the Get methods find or create the list entry for an element's
 * key, and the remaining values are assigned to the entry returned. A repeated key therefore
 * refills the same object, the later element overwriting the earlier one, and each list keeps the
 * order in which its keys first appeared.
 */
#include "safety/uLeituraXML2240_Padrao.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// Returns the entry with this key or creates one with prDono as its owner. prInicia runs only on
// creation and sets the fields that make up the key, so a found entry comes back unchanged.
template <class T, class F>
T* Obtem2240(std::vector<std::pair<std::string, T*>>& prLista, const std::string& prChave, TComponent* prDono, F prInicia) {
    for (auto& [k, o] : prLista)
        if (k == prChave) return o;
    T* o = new T(prDono);
    prInicia(*o);
    prLista.emplace_back(prChave, o);
    return o;
}
}  // namespace

TEpi* TAgNoc::GetEpi(const std::string& prDocAval) {
    return Obtem2240(wListaEpi, prDocAval, this, [&](TEpi& e) { e.wDocAval = prDocAval; });
}

// Type 1 with number 123 gives the key "1.123", so the same number under two types stays two
// environments.
TInfoAmb* TClassEvt2240::GetInfoAmb(int prTpInsc, const std::string& prNrInsc) {
    return Obtem2240(wListaInfoAmb, IntToStr(prTpInsc) + "." + prNrInsc, this, [&](TInfoAmb& i) {
        i.wTpInsc = prTpInsc;
        i.wNrInsc = prNrInsc;
    });
}

// The description is part of the key, so one code with two descriptions gives two agents.
TAgNoc* TClassEvt2240::GetAgNoc(const std::string& prCodAgNoc, const std::string& prDscAgNoc) {
    return Obtem2240(wListaAgNoc, prCodAgNoc + "." + prDscAgNoc, this, [&](TAgNoc& a) {
        a.wCodAgNoc = prCodAgNoc;
        a.wDscAgNoc = prDscAgNoc;
    });
}

TRespReg* TClassEvt2240::GetRegResp(const std::string& prCpfResp) {
    return Obtem2240(wListaRespReg, prCpfResp, this, [&](TRespReg& r) { r.wCpfResp = prCpfResp; });
}

void TLeituraXML2240_Padrao::LeituraXML(const TXMLX_Doc& prXML) {
    const TXMLX_Node evt = prXML.GetFirstNodeName("evtExpRisco"), emp = prXML.GetFirstNodeName("ideEmpregador"),
                     vin = prXML.GetFirstNodeName("ideVinculo"), info = prXML.GetFirstNodeName("infoExpRisco"),
                     ativ = prXML.GetFirstNodeName("infoAtiv"), obs = prXML.GetFirstNodeName("obs");
    // A fresh event for each document, so that no list entry of the previous file is found by the
    // Get methods.
    wClasse = new TClassEvt2240(this);
    TClassEvt2240& c = *wClasse;
    c.wId = evt.AttributeByName("Id");
    if (c.wId.empty()) c.wId = evt.AttributeByName("id");
    c.wTpInsc = emp.GetNodeValueByName_Int("tpInsc");
    c.wNrInsc = emp.GetNodeValueByName_Str("nrInsc");
    c.wCpfTrab = vin.GetNodeValueByName_Str("cpfTrab");
    c.wMatricula = vin.GetNodeValueByName_Str("matricula");
    c.wCodCateg = vin.GetNodeValueByName_Int("codCateg");
    c.wDtIniCondicao = info.GetNodeValueByName_Str("dtIniCondicao");
    for (const TXMLX_Node& n : prXML.GetNodesByName("infoAmb")) {
        TInfoAmb* a = c.GetInfoAmb(n.GetNodeValueByName_Int("tpInsc"), n.GetNodeValueByName_Str("nrInsc"));
        a->wLocalAmb = n.GetNodeValueByName_Int("localAmb");
        a->wDscSetor = n.GetNodeValueByName_Str("dscSetor");
    }
    c.wDscAtivDes = ativ.GetNodeValueByName_Str("dscAtivDes");
    for (const TXMLX_Node& n : prXML.GetNodesByName("agNoc")) {
        TAgNoc* a = c.GetAgNoc(n.GetNodeValueByName_Str("codAgNoc"), n.GetNodeValueByName_Str("dscAgNoc"));
        a->wTpAval = n.GetNodeValueByName_Int("tpAval");
        a->wIntConc = n.GetNodeValueByName_Str("intConc");
        a->wLimTol = n.GetNodeValueByName_Str("limTol");
        a->wUnMed = n.GetNodeValueByName_Int("unMed");
        a->wTecMedicao = n.GetNodeValueByName_Str("tecMedicao");
        a->wNrProcJud = n.GetNodeValueByName_Str("nrProcJud");
        const TXMLX_Node epc = n.GetFirstNodeName("epcEpi");
        // Without this group the usage texts stay empty on a new agent, which the importer's
        // Gravar takes as not given.
        if (!epc) continue;
        a->wUtilizEPC = epc.GetNodeValueByName_Int("utilizEPC");
        // Kept as text beside the integer so that an absent element can be told from a 0.
        a->wUtilizEPC_STR = epc.GetNodeValueByName_Str("utilizEPC");
        a->wEficEpc = epc.GetNodeValueByName_Str("eficEpc");
        a->wUtilizEPI = epc.GetNodeValueByName_Int("utilizEPI");
        a->wUtilizEPI_STR = epc.GetNodeValueByName_Str("utilizEPI");
        a->wEficEpi = epc.GetNodeValueByName_Str("eficEpi");
        // Searched inside this agent's own group, so equipment is not mixed between agents; a
        // repeated docAval adds nothing.
        for (const TXMLX_Node& e : epc.GetNodesByName("epi")) a->GetEpi(e.GetNodeValueByName_Str("docAval"));
        if (const TXMLX_Node compl_ = epc.GetFirstNodeName("epiCompl")) {
            a->wMedProtecao = compl_.GetNodeValueByName_Str("medProtecao");
            a->wCondFuncto = compl_.GetNodeValueByName_Str("condFuncto");
            a->wUsoInint = compl_.GetNodeValueByName_Str("usoInint");
            a->wPrzValid = compl_.GetNodeValueByName_Str("przValid");
            a->wPeriodicTroca = compl_.GetNodeValueByName_Str("periodicTroca");
            a->wHigienizacao = compl_.GetNodeValueByName_Str("higienizacao");
        }
    }
    for (const TXMLX_Node& n : prXML.GetNodesByName("respReg")) {
        TRespReg* r = c.GetRegResp(n.GetNodeValueByName_Str("cpfResp"));
        r->wIdeOC = n.GetNodeValueByName_Int("ideOC");
        r->wDscOC = n.GetNodeValueByName_Str("dscOC");
        r->wNrOC = n.GetNodeValueByName_Str("nrOC");
        r->wUfOC = n.GetNodeValueByName_Str("ufOC");
    }
    if (obs) c.wObsCompl = obs.GetNodeValueByName_Str("obsCompl");
    // Last, because Gravar works on the completed wClasse.
    Gravar();
}

}  // namespace ondrel
