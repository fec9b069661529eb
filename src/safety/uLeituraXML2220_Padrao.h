#pragma once
// The S-2220 file read into memory: the certificate, its exams (one per date and procedure, the
// later element winning), the examining physician and the one responsible for the medical control
// programme. Gravar, which writes the event, is the importer's.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/uXMLX_Doc.h"

namespace ondrel {

class TExameAso : public TComponent {
public:
    explicit TExameAso(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TExameAso"; }
    std::string wDtExm;
    int wProcRealizado = 0;
    std::string wObsProc;
    int wOrdExame = 0;
    int wIndResult = 0;
    void CarregaValoresXML(const TXMLX_Node& prNode);
};

class TClassEvt2220 : public TComponent {
public:
    explicit TClassEvt2220(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TClassEvt2220"; }
    std::string wRecibo, wId;
    int wTpInsc = 0;
    std::string wNrInsc, wCpfTrab, wMatricula;
    int wCodCateg = 0;
    int wTpExameOcup = 0;
    std::string wDtAso;
    int wResAso = 0;
    // The exams in file order of their first element, keyed "date.procedure".
    std::vector<std::pair<std::string, TExameAso*>> wListaExames;
    std::string wNmMed, wNrCRM, wUfCRM;
    std::string wCpfResp, wNmResp, wNrCRMResp, wUfCRMResp;
    // The exam of that date and procedure, made (owned by the event) when new.
    TExameAso* GetExame(const std::string& prDtExame, int prProcRealizado);
};

class TLeituraXML2220_Padrao : public TComponent {
public:
    explicit TLeituraXML2220_Padrao(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TLeituraXML2220_Padrao"; }
    TClassEvt2220* wClasse = nullptr;
    virtual void pIniciaBarra() {}
    virtual void pAtualizaBarra(int prPos, int prTotal) {}
    virtual void pFinalizaBarra() {}
    virtual void Gravar() {}
    // Reads one document into a new wClasse, then Gravar.
    void LeituraXML(const TXMLX_Doc& prXML);
};

}  // namespace ondrel
