#pragma once
// The S-2210 importer: each file becomes a work-accident report with one causing agent, one injured
// body part and one medical certificate (inserted, updated when a stored report of the same
// accident and kind came from an XML file, or skipped); the physicians it names are found or
// created; Commit writes the batch in one transaction and then generates the S-2210 events.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "safety/uLeituraXML2210_Padrao.h"
#include "safety/uLeituraXMLSST.h"

namespace ondrel {

class TKRH_EMP_TCATMGR;
class TKRH_EMP_TCAT_AGCAUSADORMGR;
class TKRH_EMP_TCAT_PATINGIDASMGR;
class TKRH_EMP_TCAT_ATESTADOMGR;
class TMedicosMGR;
class TUtil_LeituraXML_SST;
class TInconsistencias_QEV;
class TDAOFactory;
class TSQLMGR;

class TLeituraXML2210_Mirto : public TLeituraXML2210_Padrao {
public:
    TLeituraXML2210_Mirto(TComponent* AOwner, TUtil_LeituraXML_SST* prDadosCache);
    ~TLeituraXML2210_Mirto() override;
    std::string ClassName() const override { return "TLeituraXML2210_Mirto"; }

    int FSequencialCAT = 0;
    TKRH_EMP_TCATMGR* FDAOCAT;
    TKRH_EMP_TCAT_AGCAUSADORMGR* FDAOCATAgCausador;
    TKRH_EMP_TCAT_PATINGIDASMGR* FDAOCATParteAting;
    TKRH_EMP_TCAT_ATESTADOMGR* FDAOCATAtestado;
    TMedicosMGR* FDAOMedicos;
    TUtil_LeituraXML_SST* FCacheUtil;

    TInconsistencias_QEV* Inconsistencias_QEV() const { return FImp.FInconsistencias_QEV; }
    void SetInconsistencias_QEV(TInconsistencias_QEV* prLista) { FImp.FInconsistencias_QEV = prLista; }
    const std::string& ArquivoAtu() const { return FImp.FArquivoAtu; }
    void SetArquivoAtu(const std::string& prArquivo) { FImp.FArquivoAtu = prArquivo; }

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

private:
    // A detail row of the report (agent, body part or certificate): the stored one copied, else a
    // new one of order 1; answers whether it is new.
    bool DetalheCAT(TDAOFactory* prPendente, TSQLMGR* prArmazenado, const char* prCampo, const Variant* prValor,
                    int prEmp, int prCol, int prChave);
    void GeraEventos();
    // The disease (KRH_BASE_TDOENCAS) of the file's CID, compared as CIDSemPonto both sides, so
    // that a table holding "S61.0" matches the file's "S610" and the reverse; 0 when none. The
    // table is read once per importer, the lowest code winning among equal CIDs.
    int DoencaDoCID(const std::string& prCID);
    bool FDoencasLidas = false;
    std::map<std::string, int> FDoencasPorCID;
    void RemovePendentes(int prEmp, int prCol, int prChave);
    TImportacaoSST FImp{"S-2210", "evtCAT"};
    // Columns an updated report no longer has, cleared after its row is written.
    std::map<std::tuple<int, int, int>, std::vector<std::string>> FColunasLimpas;
};

}  // namespace ondrel
