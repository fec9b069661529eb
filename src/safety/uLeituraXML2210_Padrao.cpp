/*
 * Reads one S-2210 document into a TClassEvt2210 and normalises CID codes. LeituraXML takes the
 * first node of each group, copies its values with hardly any conversion and then calls the
 * virtual Gravar, where a derived importer does the storing. Dates, hours and yes/no marks stay as
 * text, so interpreting them is left to that importer.
 */
#include "safety/uLeituraXML2210_Padrao.h"

#include <cctype>

namespace ondrel {

// Builds the code from what it keeps, so an empty text or one of punctuation alone gives an empty
// result, which callers must expect.
std::string CIDSemPonto(const std::string& prCID) {
    std::string r;
    // The casts matter: isalnum and toupper are undefined for negative values, which a plain char
    // may hold for accented letters.
    for (char c : prCID)
        if (std::isalnum(static_cast<unsigned char>(c))) r += char(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

void TLeituraXML2210_Padrao::LeituraXML(const TXMLX_Doc& prXML) {
    // The search covers the document by name, so a repeated group yields its first occurrence.
    auto no = [&](const char* n) { return prXML.GetFirstNodeName(n); };
    const TXMLX_Node evt = no("evtCAT"), ide = no("ideEvento"), cat = no("cat"), emp = no("ideEmpregador"),
                     vin = no("ideVinculo"), local = no("localAcidente"), ideLocal = no("ideLocalAcid"),
                     parte = no("parteAtingida"), agente = no("agenteCausador"), ate = no("atestado"),
                     emit = no("emitente"), orig = no("catOrigem");
    // A fresh object for each document, so that no value of the previous file shows through where
    // this one lacks an element.
    wClasse = new TClassEvt2210(this);
    TClassEvt2210& c = *wClasse;
    c.wId = evt.AttributeByName("Id");
    // The attribute name is case-sensitive in XML, so the lower-case spelling is tried when "Id"
    // gives nothing.
    if (c.wId.empty()) c.wId = evt.AttributeByName("id");
    c.wNrRecibo = ide.GetNodeValueByName_Str("nrRecibo");
    c.wTpInsc = emp.GetNodeValueByName_Int("tpInsc");
    // Both the employer and the accident site have tpInsc and nrInsc, so each pair must be read
    // from its own node.
    c.wNrInsc = emp.GetNodeValueByName_Str("nrInsc");
    c.wCpfTrab = vin.GetNodeValueByName_Str("cpfTrab");
    c.wMatricula = vin.GetNodeValueByName_Str("matricula");
    c.wCodCateg = vin.GetNodeValueByName_Int("codCateg");
    c.wDtAcid = cat.GetNodeValueByName_Str("dtAcid");
    c.wTpAcid = cat.GetNodeValueByName_Int("tpAcid");
    c.wHrAcid = cat.GetNodeValueByName_Str("hrAcid");
    c.wHrsTrabAntesAcid = cat.GetNodeValueByName_Str("hrsTrabAntesAcid");
    c.wTpCat = cat.GetNodeValueByName_Int("tpCat");
    c.wIndCatObito = cat.GetNodeValueByName_Str("indCatObito");
    c.wDtObito = cat.GetNodeValueByName_Str("dtObito");
    c.wIndComunPolicia = cat.GetNodeValueByName_Str("indComunPolicia");
    c.wCodSitGeradora = cat.GetNodeValueByName_Int("codSitGeradora");
    c.wIniciatCAT = cat.GetNodeValueByName_Int("iniciatCAT");
    c.wObsCAT = cat.GetNodeValueByName_Str("obsCAT");
    c.wUltDiaTrab = cat.GetNodeValueByName_Str("ultDiaTrab");
    c.wHouveAfast = cat.GetNodeValueByName_Str("houveAfast");
    c.wTpLocal = local.GetNodeValueByName_Int("tpLocal");
    c.wDscLocal = local.GetNodeValueByName_Str("dscLocal");
    c.wTpLograd = local.GetNodeValueByName_Str("tpLograd");
    c.wDscLograd = local.GetNodeValueByName_Str("dscLograd");
    c.wNrLograd = local.GetNodeValueByName_Str("nrLograd");
    c.wComplemento = local.GetNodeValueByName_Str("complemento");
    c.wBairro = local.GetNodeValueByName_Str("bairro");
    c.wCep = local.GetNodeValueByName_Str("cep");
    c.wCodMunic = local.GetNodeValueByName_Int("codMunic");
    c.wUf = local.GetNodeValueByName_Str("uf");
    c.wPais = local.GetNodeValueByName_Str("pais");
    c.wCodPostal = local.GetNodeValueByName_Str("codPostal");
    c.wTpInscLocalAcid = ideLocal.GetNodeValueByName_Int("tpInsc");
    c.wNrInscLocalAcid = ideLocal.GetNodeValueByName_Str("nrInsc");
    c.wCodParteAting = parte.GetNodeValueByName_Int("codParteAting");
    c.wLateralidade = parte.GetNodeValueByName_Int("lateralidade");
    c.wCodAgntCausador = agente.GetNodeValueByName_Int("codAgntCausador");
    c.wDtAtendimento = ate.GetNodeValueByName_Str("dtAtendimento");
    c.wHrAtendimento = ate.GetNodeValueByName_Str("hrAtendimento");
    c.wIndInternacao = ate.GetNodeValueByName_Str("indInternacao");
    c.wDurTrat = ate.GetNodeValueByName_Int("durTrat");
    c.wIndAfast = ate.GetNodeValueByName_Str("indAfast");
    c.wDscLesao = ate.GetNodeValueByName_Int("dscLesao");
    c.wDscCompLesao = ate.GetNodeValueByName_Str("dscCompLesao");
    c.wDiagProvavel = ate.GetNodeValueByName_Str("diagProvavel");
    c.wCodCID = ate.GetNodeValueByName_Str("codCID");
    c.wObservacao = ate.GetNodeValueByName_Str("observacao");
    c.wNmEmit = emit.GetNodeValueByName_Str("nmEmit");
    c.wIdeOC = emit.GetNodeValueByName_Int("ideOC");
    // Kept as text besides the number, so that an absent element can be told from a value.
    c.wIdeOC_Str = emit.GetNodeValueByName_Str("ideOC");
    c.wNrOC = emit.GetNodeValueByName_Str("nrOC");
    c.wUfOC = emit.GetNodeValueByName_Str("ufOC");
    c.wNrRecCatOrig = orig.GetNodeValueByName_Str("nrRecCatOrig");
    // Must stay last: the override reads wClasse at once and expects it complete. The base version
    // does nothing.
    Gravar();
}

}  // namespace ondrel
