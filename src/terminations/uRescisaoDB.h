#pragma once
// Record of an employee's termination, read and written in the final table (KRH_EMP_TRESCISAO) or
// in the preview table (KRH_EMP_TRESCISAO_PREVIA, whose columns but the keys and the setting carry
// the suffix PREV) through one set of accessors: the termination calculation kind the record
// serves picks the column. A complementary calculation reads and writes no column: its accessors
// keep the values in the object. Every accessor keeps the last value it read or was given.
#include <map>
#include <string>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TRescisao : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TRescisao"; }

    // The kind the record serves; the manager answers it (a plain record raises EAbstractError).
    virtual TTipoRescisaoCalculo GetTipoRescisao();

    // keys and setting: always the unsuffixed columns
    int GetCODEMP();
    void SetCODEMP(int prValor);
    int GetCODCOL();
    void SetCODCOL(int prValor);
    int GetCODPRES();
    void SetCODPRES(int prValor);

    // dates
    TDateTime GetDATARESCISAO() { return LeData("BDDATARESCISAO"); }
    void SetDATARESCISAO(TDateTime prValor) { GravaData("BDDATARESCISAO", prValor); }
    TDateTime GetDATANOTIF() { return LeData("BDDATANOTIF"); }
    void SetDATANOTIF(TDateTime prValor) { GravaData("BDDATANOTIF", prValor); }
    TDateTime GetDATAAVPREVIO() { return LeData("BDDATAAVPREVIO"); }
    void SetDATAAVPREVIO(TDateTime prValor) { GravaData("BDDATAAVPREVIO", prValor); }
    TDateTime GetPROJECAOAVISO() { return LeData("BDPROJECAOAVISO"); }
    void SetPROJECAOAVISO(TDateTime prValor) { GravaData("BDPROJECAOAVISO", prValor); }
    TDateTime GetDATAHOM() { return LeData("BDDATAHOM"); }
    void SetDATAHOM(TDateTime prValor) { GravaData("BDDATAHOM", prValor); }
    TDateTime GetDATAPAGRESCISAO() { return LeData("BDDATAPAGRESCISAO"); }
    void SetDATAPAGRESCISAO(TDateTime prValor) { GravaData("BDDATAPAGRESCISAO", prValor); }
    TDateTime GetDATAPAGGRFC() { return LeData("BDDATAPAGGRFC"); }
    void SetDATAPAGGRFC(TDateTime prValor) { GravaData("BDDATAPAGGRFC", prValor); }
    TDateTime GetDATAPAGGRRFCOMP() { return LeData("BDDATAPAGGRRFCOMP"); }
    void SetDATAPAGGRRFCOMP(TDateTime prValor) { GravaData("BDDATAPAGGRRFCOMP", prValor); }
    TDateTime GetDATADISSIDIO() { return LeData("BDDATADISSIDIO"); }
    void SetDATADISSIDIO(TDateTime prValor) { GravaData("BDDATADISSIDIO", prValor); }
    TDateTime GetDATACENCELAMENTO() { return LeData("BDDATACENCELAMENTO"); }
    void SetDATACENCELAMENTO(TDateTime prValor) { GravaData("BDDATACENCELAMENTO", prValor); }
    TDateTime GetNOVADATARESCISAO() { return LeData("BDNOVADATARESCISAO"); }
    void SetNOVADATARESCISAO(TDateTime prValor) { GravaData("BDNOVADATARESCISAO", prValor); }
    TDateTime GetNOVAPROJECAOAVISO() { return LeData("BDNOVAPROJECAOAVISO"); }
    void SetNOVAPROJECAOAVISO(TDateTime prValor) { GravaData("BDNOVAPROJECAOAVISO", prValor); }

    bool IsEmpty_DATAAVPREVIO() { return Nulo("BDDATAAVPREVIO"); }
    bool IsEmpty_DATACENCELAMENTO() { return Nulo("BDDATACENCELAMENTO"); }
    bool IsEmpty_DATADISSIDIO() { return Nulo("BDDATADISSIDIO"); }
    bool IsEmpty_DATAHOM() { return Nulo("BDDATAHOM"); }
    bool IsEmpty_DATANOTIF() { return Nulo("BDDATANOTIF"); }
    bool IsEmpty_DATAPAGGRFC() { return Nulo("BDDATAPAGGRFC"); }
    bool IsEmpty_DATAPAGRESCISAO() { return Nulo("BDDATAPAGRESCISAO"); }
    bool IsEmpty_PROJECAOAVISO() { return Nulo("BDPROJECAOAVISO"); }
    // The values a labour lawsuit set anew live in the final table only.
    bool IsEmpty_NOVADATARESCISAO();
    bool IsEmpty_NOVAPROJECAOAVISO();

    // integers
    int GetREFRESCISAO() { return LeInt("BDREFRESCISAO"); }
    void SetREFRESCISAO(int prValor) { GravaInt("BDREFRESCISAO", prValor); }
    int GetTIPOAVPREV() { return LeInt("BDTIPOAVPREV"); }
    void SetTIPOAVPREV(int prValor) { GravaInt("BDTIPOAVPREV", prValor); }
    int GetDIASINDENIZADOS() { return LeInt("BDDIASINDENIZADOS"); }
    void SetDIASINDENIZADOS(int prValor) { GravaInt("BDDIASINDENIZADOS", prValor); }
    int GetDIASTRABALHADOS() { return LeInt("BDDIASTRABALHADOS"); }
    void SetDIASTRABALHADOS(int prValor) { GravaInt("BDDIASTRABALHADOS", prValor); }
    int GetORIGEMVALFGTS();
    void SetORIGEMVALFGTS(int prValor) { GravaInt("BDORIGEMVALFGTS", prValor); }
    int GetINDPENALIM() { return LeInt("BDINDPENALIM"); }
    void SetINDPENALIM(int prValor) { GravaInt("BDINDPENALIM", prValor); }
    int GetMOTIVOCANCELAMENTO() { return LeInt("BDMOTIVOCANCELAMENTO"); }
    void SetMOTIVOCANCELAMENTO(int prValor) { GravaInt("BDMOTIVOCANCELAMENTO", prValor); }
    int GetNOVOCODPRES() { return LeInt("BDNOVOCODPRES"); }
    // A setting below 1 is no setting: the column becomes null.
    void SetNOVOCODPRES(int prValor);
    bool IsEmpty_NOVOCODPRES();

    // amounts
    double GetSALDOFGTS() { return LeFloat("BDSALDOFGTS"); }
    // Stored rounded to four decimals.
    void SetSALDOFGTS(double prValor);
    double GetSALDOFGTSCOMP() { return LeFloat("BDSALDOFGTSCOMP"); }
    void SetSALDOFGTSCOMP(double prValor) { GravaFloat("BDSALDOFGTSCOMP", prValor); }
    Currency GetBASEMULTAFGTS();
    void SetBASEMULTAFGTS(Currency prValor);
    double GetMAIORREMUNERACAO() { return LeFloat("BDMAIORREMUNERACAO"); }
    void SetMAIORREMUNERACAO(double prValor) { GravaFloat("BDMAIORREMUNERACAO", prValor); }
    double GetPERTRCTRESC();
    void SetPERTRCTRESC(double prValor) { GravaFloat("BDPERTRCTRESC", prValor); }
    double GetPERFGTSRESC();
    void SetPERFGTSRESC(double prValor) { GravaFloat("BDPERFGTSRESC", prValor); }
    double GetVALFGTSRESC();
    void SetVALFGTSRESC(double prValor) { GravaFloat("BDVALFGTSRESC", prValor); }

    // texts
    std::string GetCHAVEINDENTIFICACAO() { return LeTexto("BDCHAVEINDENTIFICACAO"); }
    void SetCHAVEINDENTIFICACAO(const std::string& prValor) { GravaTexto("BDCHAVEINDENTIFICACAO", prValor); }
    std::string GetNRCERTOBITO() { return LeTexto("BDNRCERTOBITO"); }
    void SetNRCERTOBITO(const std::string& prValor) { GravaTexto("BDNRCERTOBITO", prValor); }
    std::string GetOBSERVACAO() { return LeTexto("BDOBSERVACAO"); }
    void SetOBSERVACAO(const std::string& prValor) { GravaTexto("BDOBSERVACAO", prValor); }
    std::string GetOBSCANCELAMENTO() { return LeTexto("BDOBSCANCELAMENTO"); }
    void SetOBSCANCELAMENTO(const std::string& prValor) { GravaTexto("BDOBSCANCELAMENTO", prValor); }
    std::string GetNUMEROPROCESSORT() { return LeTexto("BDNUMEROPROCESSORT"); }
    // The lawsuit number is written on a final termination only.
    void SetNUMEROPROCESSORT(const std::string& prValor);
    // True when the final termination's number holds nothing but dashes, dots and blanks.
    bool IsEmpty_NUMEROPROCESSORT();

    // Boolean texts ("TRUE"/"FALSE")
    std::string GetDESCANSOINDENIZADO() { return LeTexto("BDDESCANSOINDENIZADO"); }
    void SetDESCANSOINDENIZADO(const std::string& prValor) { GravaTexto("BDDESCANSOINDENIZADO", prValor); }
    bool GetDESCANSOINDENIZADO_Bool() { return LeBool("BDDESCANSOINDENIZADO"); }
    void SetDESCANSOINDENIZADO_Bool(bool prValor) { SetDESCANSOINDENIZADO(TextoBool(prValor)); }
    std::string GetCALCFGTSMESANT() { return LeTexto("BDCALCFGTSMESANT"); }
    void SetCALCFGTSMESANT(const std::string& prValor) { GravaTexto("BDCALCFGTSMESANT", prValor); }
    bool GetCALCFGTSMESANT_Bool() { return LeBool("BDCALCFGTSMESANT"); }
    void SetCALCFGTSMESANT_Bool(bool prValor) { SetCALCFGTSMESANT(TextoBool(prValor)); }
    std::string GetREPOSICAOVAGA() { return LeTexto("BDREPOSICAOVAGA"); }
    void SetREPOSICAOVAGA(const std::string& prValor) { GravaTexto("BDREPOSICAOVAGA", prValor); }
    bool GetREPOSICAOVAGA_Bool() { return LeBool("BDREPOSICAOVAGA"); }
    void SetREPOSICAOVAGA_Bool(bool prValor) { SetREPOSICAOVAGA(TextoBool(prValor)); }
    std::string GetDISPAVPREVRESC() { return LeTexto("BDDISPAVPREVRESC"); }
    void SetDISPAVPREVRESC(const std::string& prValor) { GravaTexto("BDDISPAVPREVRESC", prValor); }
    bool GetDISPAVPREVRESC_Bool() { return LeBool("BDDISPAVPREVRESC"); }
    void SetDISPAVPREVRESC_Bool(bool prValor) { SetDISPAVPREVRESC(TextoBool(prValor)); }
    std::string GetNOVOEMPRESC() { return LeTexto("BDNOVOEMPRESC"); }
    void SetNOVOEMPRESC(const std::string& prValor) { GravaTexto("BDNOVOEMPRESC", prValor); }
    bool GetNOVOEMPRESC_Bool() { return LeBool("BDNOVOEMPRESC"); }
    void SetNOVOEMPRESC_Bool(bool prValor) { SetNOVOEMPRESC(TextoBool(prValor)); }
    std::string GetDISSIDIO() { return LeTexto("BDDISSIDIO"); }
    void SetDISSIDIO(const std::string& prValor) { GravaTexto("BDDISSIDIO", prValor); }
    void SetDISSIDIO_Bool(bool prValor) { SetDISSIDIO(TextoBool(prValor)); }

    // read-only flags
    bool GetRESCISAOGERRT() { return LeBool("BDRESCISAOGERRT"); }
    bool GetINFOPROCESSOGERADONART();
    // Whether the preview was calculated by the automatic forecast run (false on other kinds).
    bool GetAUTOCALC();
    bool IsEmpty_RESCISAOGERRT() { return Nulo("BDRESCISAOGERRT"); }
    bool IsEmpty_INFOPROCESSOGERADONART();

protected:
    // The column of a twin for the record's kind: the preview's carries the suffix PREV.
    std::string Coluna(const std::string& prBase);

private:
    // The last value of each column, by its unsuffixed name.
    struct TGuardado {
        TDateTime Data;
        int Int = 0;
        double Float = 0;
        Currency Moeda;
        std::string Texto;
    };
    std::map<std::string, TGuardado> FGuardados;

    bool Complementar() { return GetTipoRescisao() == trcComplementar; }
    static std::string TextoBool(bool prValor) { return prValor ? "TRUE" : "FALSE"; }
    TGuardado& Guarda(const char* prBase) { return FGuardados[prBase]; }

    TDateTime LeData(const char* prBase);
    void GravaData(const char* prBase, TDateTime prValor);
    int LeInt(const char* prBase);
    void GravaInt(const char* prBase, int prValor);
    double LeFloat(const char* prBase);
    void GravaFloat(const char* prBase, double prValor);
    std::string LeTexto(const char* prBase);
    void GravaTexto(const char* prBase, const std::string& prValor);
    bool LeBool(const char* prBase);
    bool Nulo(const char* prBase);
    // A value that a complementary calculation never carries over: 0 and the kept one cleared.
    void Descarta(const char* prBase) { FGuardados.erase(prBase); }
    // The final table's column alone (the lawsuit values); null when the kind is another.
    TField* ColunaFinal(const char* prBase);
};

}  // namespace ondrel
