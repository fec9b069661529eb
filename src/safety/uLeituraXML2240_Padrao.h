/*
 * Models the noxious-agent event as a tree of plain records and declares the reader that fills it.
 * TClassEvt2240 is the root: it holds the worker's and employer's identifiers and three keyed
 * lists, and each TAgNoc in turn holds its own list of TEpi. The Get methods reach an element by
 * its key. TLeituraXML2240_Padrao keeps the tree in wClasse, where an overriding Gravar can read
 * it.
 */
#pragma once
// The S-2240 file read into memory: the environments of the activity, the noxious agents with their
// protective equipment and its requirements, and the persons responsible for the records. Elements
// of equal key merge, the later one's values winning. Gravar, which writes the event, is the
// importer's.
#include <string>
#include <utility>
#include <vector>

#include "framework/Classes.h"
#include "framework/uXMLX_Doc.h"

namespace ondrel {

class TInfoAmb : public TComponent {
public:
    explicit TInfoAmb(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TInfoAmb"; }
    int wLocalAmb = 0;
    std::string wDscSetor;
    int wTpInsc = 0;
    std::string wNrInsc;
};

class TEpi : public TComponent {
public:
    explicit TEpi(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TEpi"; }
    std::string wDocAval;
};

class TAgNoc : public TComponent {
public:
    explicit TAgNoc(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TAgNoc"; }
    std::string wCodAgNoc, wDscAgNoc;
    int wTpAval = 0;
    std::string wIntConc, wLimTol;
    int wUnMed = 0;
    std::string wTecMedicao, wNrProcJud;
    int wUtilizEPC = 0;
    std::string wUtilizEPC_STR, wEficEpc;
    int wUtilizEPI = 0;
    std::string wUtilizEPI_STR, wEficEpi;
    // A vector of pairs keeps insertion order and does not enforce unique keys, so additions
    // should go through GetEpi. The vector does not delete the pointed objects.
    std::vector<std::pair<std::string, TEpi*>> wListaEpi;   // keyed by docAval
    std::string wMedProtecao, wCondFuncto, wUsoInint, wPrzValid, wPeriodicTroca, wHigienizacao;
    TEpi* GetEpi(const std::string& prDocAval);
};

class TRespReg : public TComponent {
public:
    explicit TRespReg(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TRespReg"; }
    std::string wCpfResp;
    int wIdeOC = 0;
    std::string wDscOC, wNrOC, wUfOC;
};

class TClassEvt2240 : public TComponent {
public:
    explicit TClassEvt2240(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TClassEvt2240"; }
    std::string wRecibo, wId;
    int wTpInsc = 0;
    std::string wNrInsc, wCpfTrab, wMatricula;
    int wCodCateg = 0;
    std::string wDtIniCondicao;
    // The key joins both values with a dot: type 1 and number 123 give "1.123", so equal numbers
    // of different types stay apart.
    std::vector<std::pair<std::string, TInfoAmb*>> wListaInfoAmb;   // keyed "tpInsc.nrInsc"
    std::string wDscAtivDes;
    std::vector<std::pair<std::string, TAgNoc*>> wListaAgNoc;       // keyed "codAgNoc.dscAgNoc"
    std::vector<std::pair<std::string, TRespReg*>> wListaRespReg;   // keyed by cpfResp
    std::string wObsCompl;
    TInfoAmb* GetInfoAmb(int prTpInsc, const std::string& prNrInsc);
    TAgNoc* GetAgNoc(const std::string& prCodAgNoc, const std::string& prDscAgNoc);
    TRespReg* GetRegResp(const std::string& prCpfResp);
};

class TLeituraXML2240_Padrao : public TComponent {
public:
    explicit TLeituraXML2240_Padrao(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TLeituraXML2240_Padrao"; }
    // Null after construction; code that reads it must run once a tree has been set.
    TClassEvt2240* wClasse = nullptr;
    // The progress hooks and Gravar have empty bodies, so a plain reader works without a window
    // and writes nothing.
    virtual void pIniciaBarra() {}
    virtual void pAtualizaBarra(int prPos, int prTotal) {}
    virtual void pFinalizaBarra() {}
    virtual void Gravar() {}
    // Not virtual: a derived class changes what happens around the reading by overriding the hooks
    // above.
    void LeituraXML(const TXMLX_Doc& prXML);
};

}  // namespace ondrel
