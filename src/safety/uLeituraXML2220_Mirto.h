#pragma once
// The S-2220 importer: each file becomes a health certificate with its exams (inserted, updated
// when a stored certificate of the same day and type came from an XML file, or skipped), the
// physicians it names are found or created, and the whole batch is written in one transaction by
// Commit, which then generates the S-2220 events of the certificates written.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "safety/uLeituraXML2220_Padrao.h"
#include "safety/uLeituraXMLSST.h"

namespace ondrel {

class TASOMGR;
class TASO_ExamesMGR;
class TMedicosMGR;
class TUtil_LeituraXML_SST;
class TInconsistencias_QEV;

class TLeituraXML2220_Mirto : public TLeituraXML2220_Padrao {
public:
    TLeituraXML2220_Mirto(TComponent* AOwner, TUtil_LeituraXML_SST* prDadosCache);
    ~TLeituraXML2220_Mirto() override;
    std::string ClassName() const override { return "TLeituraXML2220_Mirto"; }

    int FSequencialASO = 0;
    TASOMGR* FDAOASO;
    TASO_ExamesMGR* FDAOASOExame;
    TMedicosMGR* FDAOMedicos;
    TUtil_LeituraXML_SST* FCacheUtil;

    TInconsistencias_QEV* Inconsistencias_QEV() const { return FImp.FInconsistencias_QEV; }
    void SetInconsistencias_QEV(TInconsistencias_QEV* prLista) { FImp.FInconsistencias_QEV = prLista; }
    const std::string& ArquivoAtu() const { return FImp.FArquivoAtu; }
    void SetArquivoAtu(const std::string& prArquivo) { FImp.FArquivoAtu = prArquivo; }
    TTipoImportacaoSST TipoImportacaoSST() const { return FTipoImportacaoSST; }
    void SetTipoImportacaoSST(TTipoImportacaoSST prTipo) { FTipoImportacaoSST = prTipo; }

    // Reads one file (or document) into pending rows; a file that cannot be read or written is
    // reported in the not-imported group and leaves no pending row.
    void LerXML(const std::string& prArquivo);
    void LerXML(const TXMLX_Doc& prXML);
    void pIniciaBarra() override;
    void pAtualizaBarra(int prPos, int prTotal) override;
    void pFinalizaBarra() override;
    void Gravar() override;
    bool TemRegistroParaImportar();
    // Writes the batch as one transaction; on success generates the events. False when the write
    // failed: nothing of the batch is written and no event is generated.
    bool Commit();

    void AddInconsImportado(const std::string& prMsg) { FImp.AddInconsImportado(prMsg); }
    void AddInconsIgnorado(const std::string& prMsg) { FImp.AddInconsIgnorado(prMsg); }
    void AddInconsNaoImportado(const std::string& prMsg) { FImp.AddInconsNaoImportado(prMsg); }

private:
    void GeraEventos();
    void RemovePendentes(int prEmp, int prCol, int prCodASO);
    TImportacaoSST FImp{"S-2220", "evtMonit"};
    TTipoImportacaoSST FTipoImportacaoSST = ttiXML;
};

}  // namespace ondrel
