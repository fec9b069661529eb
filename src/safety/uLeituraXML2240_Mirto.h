#pragma once
// The S-2240 importer: each file becomes an environmental-condition (PPP) record with its noxious
// agents, their protective equipment and its requirements, and the persons responsible for the
// records (inserted, updated when a stored record of the same start came from an XML file, or
// skipped); physicians and catalogue equipment are found or created; Commit writes the batch in one
// transaction and then generates the S-2240 events.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/uRHTypes.h"
#include "safety/uLeituraXML2240_Padrao.h"
#include "safety/uLeituraXMLSST.h"

namespace ondrel {

class TKSST_EMP_CONDAMBMGR;
class TKSST_EMP_RESPREGAMBMGR;
class TKSST_EMP_AGENTENOCIVOMGR;
class TKSST_EMP_AGENTENOCIVO_EPIMGR;
class TKSST_EMP_AN_REQUISITOSEPIMGR;
class TKSST_BASE_EPIMGR;
class TMedicosMGR;
class TUtil_LeituraXML_SST;
class TInconsistencias_QEV;

class TLeituraXML2240_Mirto : public TLeituraXML2240_Padrao {
public:
    TLeituraXML2240_Mirto(TComponent* AOwner, TUtil_LeituraXML_SST* prDadosCache);
    ~TLeituraXML2240_Mirto() override;
    std::string ClassName() const override { return "TLeituraXML2240_Mirto"; }

    int FSequencialPPP = 0;
    TKSST_EMP_CONDAMBMGR* FDAOPPP;
    TKSST_EMP_RESPREGAMBMGR* FDAOPPPResp;
    TKSST_EMP_AGENTENOCIVOMGR* FDAOPPPAgNocivo;
    TKSST_EMP_AGENTENOCIVO_EPIMGR* FDAOPPPAgNocEPI;
    TKSST_EMP_AN_REQUISITOSEPIMGR* FDAOPPPAgNocRequis;
    TMedicosMGR* FDAOMedicos;
    TKSST_BASE_EPIMGR* FDAOEPI;
    TUtil_LeituraXML_SST* FCacheUtil;

    TInconsistencias_QEV* Inconsistencias_QEV() const { return FImp.FInconsistencias_QEV; }
    void SetInconsistencias_QEV(TInconsistencias_QEV* prLista) { FImp.FInconsistencias_QEV = prLista; }
    const std::string& ArquivoAtu() const { return FImp.FArquivoAtu; }
    void SetArquivoAtu(const std::string& prArquivo) { FImp.FArquivoAtu = prArquivo; }
    TTipoImportacaoSST TipoImportacaoSST() const { return FTipoImportacaoSST; }
    void SetTipoImportacaoSST(TTipoImportacaoSST prTipo) { FTipoImportacaoSST = prTipo; }

    void LerXML(const std::string& prArquivo);
    void LerXML(const TXMLX_Doc& prXML);
    void pIniciaBarra() override;
    void pAtualizaBarra(int prPos, int prTotal) override;
    void pFinalizaBarra() override;
    void Gravar() override;
    bool TemRegistroParaImportar();
    bool Commit();

    void AddInconsImportado(const std::string& prMsg) { FImp.AddInconsImportado(prMsg); }
    void AddInconsIgnorado(const std::string& prMsg) { FImp.AddInconsIgnorado(prMsg); }
    void AddInconsNaoImportado(const std::string& prMsg) { FImp.AddInconsNaoImportado(prMsg); }
    void AddInconsErro(const std::string& prMsg) { FImp.AddInconsErro(prMsg); }

private:
    void GeraEventos();
    void RemovePendentes(int prEmp, int prCol, int prChave);
    TImportacaoSST FImp{"S-2240", "evtExpRisco"};
    TTipoImportacaoSST FTipoImportacaoSST = ttiXML;
    std::map<std::tuple<int, int, int>, bool> FSemTomador;   // updated records left without a taker
};

}  // namespace ondrel
