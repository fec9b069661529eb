#pragma once
// The reader behind the host's employee screens: it finds contracts by CPF and PIS and, for the
// contract it stands on, loads in one call the rows of sixteen satellite tables at the host's
// competence month (registration, images, documents, kinship, physical data, history, payroll
// data, FGTS and GPS data, bank account, admission and starting data). Each value is answered by
// a getter that gives the empty value of its type (empty text, 0, the zero date, false, no
// stream) when the satellite has no row for the contract.
#include <array>
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "people/uRH_COLCONDB.h"

namespace ondrel {

class TRH_COLCON_CADMGR;
class TRH_COLCON_IMGMGR;
class TRH_CON_DOCMGR;
class TRH_COL_DOCMGR;
class TRH_COLCON_DOCREFMGR;
class TRH_COL_HISTMGR;
class TRH_COL_FISMGR;
class TRH_COLCON_FISMGR;
class TRH_COL_PARENTMGR;
class TRHF_COLCON_CALCMGR;
class TRHF_COL_CALCMGR;
class TRHF_COLCON_FGTSGPSMGR;
class TRHF_COLCON_BANCOMGR;
class TRH_COL_ADMREFMGR;
class TRH_COL_ADMMGR;
class TRH_COLCON_PARTIDAMGR;

// The registration dates GetDataIsNotNullCadastro tests.
#define ONDREL_LIST_TDatasCadastroCol(X)                                                                  \
    X(tfaDataEmissaoRG_) X(tfaDataEmissaoPis_) X(tfaDataEmissaoCTPS_) X(tfaDataVencimentoCNH_)             \
    X(tfaDataCertCivil_) X(tfaDataCertRIC_) X(tfaDataEmissaoRNE_) X(tfaDataEmissaoOC_) X(tfaDataValidadeOC_) \
    X(tfaDataPrimeiraCNH_) X(tfaDataEmissaoCNH_) X(tfaDataChegadaBrasil_) X(tfaDataNaturalizacao_)         \
    X(tfaDataNascConjugue_) X(tfaDataAdmissao_) X(tfaDataAposentadoria)
ONDREL_ENUM_NAMES(TDatasCadastroCol, uint8_t, ONDREL_LIST_TDatasCadastroCol)

class TPesqColCon : public TRH_COLCON {
public:
    using TRH_COLCON::TRH_COLCON;
    std::string ClassName() const override { return "TPesqColCon"; }

    // Bound to KRH_EMP_TCOLCON, dataset "tbPesqColCon", "dmRHCadastro" when prCad else
    // "dmRHConsulta", tpTable; then the sixteen satellites on the query modules. The reader owns
    // its satellites: they are released with it, each once.
    static TPesqColCon* CreateMgr(TComponent* prOwner, bool prCad);
    // No count, no satellite.
    bool Inicializa() override;

    // The contracts with this CPF and PIS (each as given, signs included; one made only of signs
    // and blanks adds no condition) other than the one given: with a company, every contract of
    // other companies, and with an employee too, every contract but that one. Stands on the first
    // row; true when a row was found. The competence is the host's.
    bool GetPesquisaColaborador(const std::string& prCPF, const std::string& prPIS, int prCodEmp, int prCodCol);
    static std::string GetSQLPesquisaColaborador(const std::string& prCPF, const std::string& prPIS, int prCodEmp,
                                                 int prCodCol);
    // Rows the last search found.
    int Count() const { return FCount; }

    // Loads the satellites for the current row at the host's competence month (nothing at the
    // end of the result: the satellites keep what they held). Under the developer switch, also
    // writes the sixteen statements to TODOS_SQL.sql and each satellite's rows to
    // uPesqColConDBMGR/<n>-<field>.cds in the debug folder.
    void BuscaInformacoesCol();
    // The statements of the last load, in the order of the debug dump.
    const std::array<std::string, 16>& GetSQLsCarregados() const { return FSQLs; }

    // Whether a satellite has a row for the current contract: its current row, or one found
    // among its loaded rows (the satellite is positioned on it).
    bool TemCadColRef();
    bool TemIMG();
    bool TemDocContr();
    bool TemDocColab();
    bool TemDocRefColab();
    bool TemHistCol();
    bool TemFisCol();
    bool TemFisRefCol();
    bool TemParentCol();
    bool TemDepIR();
    bool TemDepSF();
    bool TemBanco();
    bool TemColAdm();
    bool TemColPartida();

    // --- registration (TemCadColRef)
    std::string GetNOMCOL();
    int GetCODPAISRES();
    std::string GetCEPCOL();
    std::string GetLOGRCOL();
    std::string GetENDCOL();
    std::string GetNUMCOL();
    std::string GetCOMPLCOL();
    std::string GetBAICOL();
    int GetCODCID();
    int GetDDDCOL();
    std::string GetFONECOL();
    int GetDDDCELCOL();
    std::string GetCELCOL();
    std::string GetEMAILCOL();
    std::string GetEMAILCOL2();
    int GetSEXOCOL();
    int GetESTCIVCOL();
    int GetGRAUINSTCOL();
    TDateTime GetDATACHEBRASILCOL();
    int GetCODCLE();
    bool GetCASADOBR();
    bool GetFILHOSBR();
    std::string GetNOMSOCIALCOL();
    // No check: whatever row the disability satellite stands on.
    std::string GetGERARNOMSOCIALCOL();

    // --- pictures (TemIMG): a new read-only stream, or none (no row, no such column, or null).
    std::unique_ptr<TStream> GetFOTOCOL_IMG();
    std::unique_ptr<TStream> GetCPF_IMG();
    std::unique_ptr<TStream> GetRG_IMG();
    std::unique_ptr<TStream> GetPIS_IMG();
    std::unique_ptr<TStream> GetTITELEITOR_IMG();
    std::unique_ptr<TStream> GetCNH_IMG();
    std::unique_ptr<TStream> GetCTPS_IMG();

    // --- contributor documents (TemDocContr)
    std::string GetNROCONSPROCOL();
    std::string GetSIGLACONSPROCOL();
    std::string GetCODCCMPROCOL();
    // --- employee documents (TemDocColab)
    std::string GetTITELEICOL();
    int GetZONAELEICOL();
    int GetSECAOELEICOL();
    // --- documents by competence (TemDocRefColab)
    std::string GetRGCOL();
    std::string GetPISCOL();
    std::string GetORGEMIRGCOL();
    TDateTime GetDATAEMIRGCOL();
    TDateTime GetDATAEMIPISCOL();
    int GetCODUF();
    std::string GetCTPSCOL();
    std::string GetSERIECTPSCOL();
    std::string GetDSERIECTPSCOL();
    TDateTime GetDATAEMICTPSCOL();
    std::string GetCNHCOL();
    TDateTime GetVENCCNHCOL();
    std::string GetCATCNHCOL();
    int GetCODUFRG();
    std::string GetNUMRICCOL();
    std::string GetORGAORICCOL();
    TDateTime GetDATAEMIRICCOL();
    std::string GetNUMRNECOL();
    std::string GetORGAORNECOL();
    TDateTime GetDATAEMIRNECOL();
    std::string GetNUMOCCOL();
    std::string GetORGAOOCCOL();
    TDateTime GetDATAEMIOCCOL();
    TDateTime GetDATAVALOCCOL();
    int GetCODCIDRIC();
    TDateTime GetDataEmissaoCNH();
    TDateTime GetDataPrimeiraCNH();
    // --- history (TemHistCol)
    int GetCODPAISORIGEM();
    int GetCODPAISNASCIONALIDADE();
    std::string GetNATURALIZADOCOL();
    bool GetNATURALIZADOCOL_Bool();
    std::string GetPORTNAT();
    TDateTime GetDATANATURALIZACAO();
    TDateTime GetDTAAPOSENT();
    // --- physical description (TemFisCol)
    int GetCABELOSCOL();
    int GetOLHOSCOL();
    double GetALTURACOL();
    double GetPESOCOL();
    std::string GetSINAISCOL();
    bool GetSINAISCOL_Bool();
    int GetTIPOSANGUECOL();
    // --- disability by competence (TemFisRefCol)
    int GetCORCOL();
    bool GetDEFCOL();
    bool GetDEFFIS();
    bool GetDEFVIS();
    bool GetDEFAUD();
    bool GetDEFMEN();
    bool GetDEFINT();
    bool GetREAB();
    int GetCOTADEF();
    std::string GetOBSDEFFISCOL();
    // --- kinship (TemParentCol)
    int GetCODCIDNASCCONJ();
    std::string GetNOMPAICOL();
    std::string GetNOMMAECOL();
    std::string GetNOMCONJCOL();
    TDateTime GetDATANASCCONJCOL();
    // --- payroll data (TemDepIR, TemDepSF)
    int GetNRODEPIRCOL();
    int GetNRODEPSALFAMCOL();
    // --- bank account (TemBanco)
    int GetCODBAN();
    int GetCODAG();
    std::string GetCTADEPCOL();
    std::string GetDIGCTADEPCOL();
    int GetTIPOCTACOL();
    int GetMODOPAGTOCOL();
    int GetMODOPAGTOCOLPIXTPCH();
    std::string GetMODOPAGTOCOLPIXCH();
    // --- admission (TemColAdm)
    int GetTIPOADMCOL();
    // True only for the exact text "TRUE" of the admission facts in force.
    bool GetALVARACOL();
    // --- starting data (TemColPartida)
    TDateTime GetDATAADMCOL();
    // --- the reader's own row, by column name
    std::string GetNOMEMP();
    std::string GetRESERVISTACOL();
    int GetTIPOCERTCIVILCOL();
    TDateTime GetDATACERTCIVILCOL();
    std::string GetTERMOCERTCIVILCOL();
    std::string GetCARTORIOCERTCIVILCOL();
    std::string GetLIVROCERTCIVILCOL();
    std::string GetFOLHACERTCIVILCOL();
    int GetCODCIDCERTCIVIL();
    std::string GetREGPROF();
    std::string GetSUS();
    std::string GetNOMSOC();
    // Always empty.
    std::string GetCTAFGTSCOL() { return ""; }

    // Whether a registration date is empty: the satellite's column when it has a row for the
    // contract, else the fixed answer of that date (true for the RG, PIS, RIC, RNE, professional
    // registration and naturalisation dates, false for the others).
    bool GetDataIsNotNullCadastro(TDatasCadastroCol prData);

    // The satellites.
    TRH_COLCON_CADMGR* DAOColConCad() const { return FDAOColConCad; }
    TRH_COLCON_IMGMGR* DAOImg() const { return FDAOImg; }
    TRH_CON_DOCMGR* DAOConDoc() const { return FDAOConDoc; }
    TRH_COL_DOCMGR* DAOColDoc() const { return FDAOColDoc; }
    TRH_COLCON_DOCREFMGR* DAOColConDocRef() const { return FDAOColConDocRef; }
    TRH_COL_HISTMGR* DAOColHist() const { return FDAOColHist; }
    TRH_COL_FISMGR* DAOColFis() const { return FDAOColFis; }
    TRH_COLCON_FISMGR* DAOColConFis() const { return FDAOColConFis; }
    TRH_COL_PARENTMGR* DAOColParent() const { return FDAOColParent; }
    TRHF_COLCON_CALCMGR* DAOColConCalc() const { return FDAOColConCalc; }
    TRHF_COL_CALCMGR* DAOColCalc() const { return FDAOColCalc; }
    TRHF_COLCON_FGTSGPSMGR* DAOColFgtsGps() const { return FDAOColFgtsGps; }
    TRHF_COLCON_BANCOMGR* DAOColBanco() const { return FDAOColBanco; }
    TRH_COL_ADMREFMGR* DAOColAdmRef() const { return FDAOColAdmRef; }
    TRH_COL_ADMMGR* DAOColAdm() const { return FDAOColAdm; }
    TRH_COLCON_PARTIDAMGR* DAOColConPartida() const { return FDAOColConPartida; }

private:
    // The satellite has a row of the reader's current contract (positioned on it).
    bool Tem(TDAOFactory* prSatelite);
    std::unique_ptr<TStream> Imagem(const char* prCampo);
    // Whether the column of the satellite's current row is null.
    static bool Nulo(TDAOFactory* prSatelite, const char* prCampo);
    void SalvaDepuracao();

    int FCount = 0;
    std::array<std::string, 16> FSQLs;
    TRH_COLCON_CADMGR* FDAOColConCad = nullptr;
    TRH_COLCON_IMGMGR* FDAOImg = nullptr;
    TRH_CON_DOCMGR* FDAOConDoc = nullptr;
    TRH_COL_DOCMGR* FDAOColDoc = nullptr;
    TRH_COLCON_DOCREFMGR* FDAOColConDocRef = nullptr;
    TRH_COL_HISTMGR* FDAOColHist = nullptr;
    TRH_COL_FISMGR* FDAOColFis = nullptr;
    TRH_COLCON_FISMGR* FDAOColConFis = nullptr;
    TRH_COL_PARENTMGR* FDAOColParent = nullptr;
    TRHF_COLCON_CALCMGR* FDAOColConCalc = nullptr;
    TRHF_COL_CALCMGR* FDAOColCalc = nullptr;
    TRHF_COLCON_FGTSGPSMGR* FDAOColFgtsGps = nullptr;
    TRHF_COLCON_BANCOMGR* FDAOColBanco = nullptr;
    TRH_COL_ADMREFMGR* FDAOColAdmRef = nullptr;
    TRH_COL_ADMMGR* FDAOColAdm = nullptr;
    TRH_COLCON_PARTIDAMGR* FDAOColConPartida = nullptr;
};

}  // namespace ondrel
