#pragma once
// The S-2210 file read into memory: the accident report with its place, the first injured body
// part, the first causing agent, the medical certificate and its physician, and the earlier report
// it follows. Gravar, which writes the event, is the importer's.
#include <string>

#include "framework/Classes.h"
#include "framework/uXMLX_Doc.h"

namespace ondrel {

// A CID code as CIDs are compared and as evtCAT's codCID takes it: its letters and digits in
// capitals, so that "S61.0", "s61.0" and "S610" are all "S610".
std::string CIDSemPonto(const std::string& prCID);

class TClassEvt2210 : public TComponent {
public:
    explicit TClassEvt2210(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TClassEvt2210"; }
    std::string wRecibo, wId, wNrRecibo;
    int wTpInsc = 0;
    std::string wNrInsc, wCpfTrab, wMatricula;
    int wCodCateg = 0;
    std::string wDtAcid;
    int wTpAcid = 0;
    std::string wHrAcid, wHrsTrabAntesAcid;
    int wTpCat = 0;
    std::string wIndCatObito, wDtObito, wIndComunPolicia;
    int wCodSitGeradora = 0, wIniciatCAT = 0;
    std::string wObsCAT, wUltDiaTrab, wHouveAfast;
    int wTpLocal = 0;
    std::string wDscLocal, wTpLograd, wDscLograd, wNrLograd, wComplemento, wBairro, wCep;
    int wCodMunic = 0;
    std::string wUf, wPais, wCodPostal;
    int wTpInscLocalAcid = 0;
    std::string wNrInscLocalAcid;
    int wCodParteAting = 0, wLateralidade = 0, wCodAgntCausador = 0;
    std::string wDtAtendimento, wHrAtendimento, wIndInternacao;
    int wDurTrat = 0;
    std::string wIndAfast;
    int wDscLesao = 0;
    std::string wDscCompLesao, wDiagProvavel, wCodCID, wObservacao, wNmEmit;
    int wIdeOC = 0;
    std::string wIdeOC_Str, wNrOC, wUfOC, wNrRecCatOrig;
};

class TLeituraXML2210_Padrao : public TComponent {
public:
    explicit TLeituraXML2210_Padrao(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TLeituraXML2210_Padrao"; }
    TClassEvt2210* wClasse = nullptr;
    virtual void pIniciaBarra() {}
    virtual void pAtualizaBarra(int prPos, int prTotal) {}
    virtual void pFinalizaBarra() {}
    virtual void Gravar() {}
    void LeituraXML(const TXMLX_Doc& prXML);
};

}  // namespace ondrel
