#pragma once
// The FGTS termination guides (GRRF): the rows the GRRF file is written from (the month's
// terminations, or a complementary payroll's), the guides issued (one per company, employee,
// payroll kind, payment reference and payment date, stored only with an issued DARF of the common
// tax-payment register), and the DARF of a guide with its payment.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TGRRF.h"

namespace ondrel {

// One record class over the stored guides, the export rows and the consultation join.
class TGuiasGRRF : public TTabela_KRH_EMP_TGRRF {
public:
    using TTabela_KRH_EMP_TGRRF::TTabela_KRH_EMP_TGRRF;

    // 1 for a formatted CNPJ (18 characters), 0 for 14 characters, 2 otherwise (a CEI).
    int GetTipoDoc() { return TipoDoc(GetCNPJEMP()); }
    static int TipoDoc(const std::string& prDocumento) {
        return prDocumento.size() == 18 ? 1 : prDocumento.size() == 14 ? 0 : 2;
    }
    // The tax code of the guides saved (not a column).
    void SetCODIMP(int prCodImp) { FCodImp = prCodImp; }
    int GetCODIMP() const { return FCodImp; }

    // Columns of the export rows and of the consultation.
#define ONDREL_GRRF_TEXTO(N) \
    std::string Get##N() { return FN("BD" #N).AsString(); }
#define ONDREL_GRRF_INT(N) \
    int Get##N() { return FN("BD" #N).AsInteger(); }
#define ONDREL_GRRF_DATA(N) \
    TDateTime Get##N() { return FN("BD" #N).AsDateTime(); }
#define ONDREL_GRRF_REAL(N) \
    double Get##N() { return FN("BD" #N).AsFloat(); }
    ONDREL_GRRF_TEXTO(NOMEMP) ONDREL_GRRF_TEXTO(CNPJEMP) ONDREL_GRRF_INT(TAMCNPJ) ONDREL_GRRF_INT(CODCNAE)
    ONDREL_GRRF_INT(CODFPAS) ONDREL_GRRF_INT(SIMPLESGPS) ONDREL_GRRF_TEXTO(LOGREMP) ONDREL_GRRF_TEXTO(ENDEMP)
    ONDREL_GRRF_TEXTO(NUMEMP) ONDREL_GRRF_TEXTO(COMPLEMP) ONDREL_GRRF_TEXTO(BAIEMP) ONDREL_GRRF_TEXTO(CEPEMP)
    ONDREL_GRRF_TEXTO(NOMCID) ONDREL_GRRF_TEXTO(SIGLAUF) ONDREL_GRRF_INT(DDDEMP) ONDREL_GRRF_TEXTO(FONEEMP)
    ONDREL_GRRF_TEXTO(NOMCOL) ONDREL_GRRF_TEXTO(PISCOL) ONDREL_GRRF_TEXTO(CPFCOL) ONDREL_GRRF_TEXTO(CTPSCOL)
    ONDREL_GRRF_TEXTO(SERIECTPSCOL) ONDREL_GRRF_TEXTO(DSERIECTPSCOL) ONDREL_GRRF_TEXTO(CODCBO)
    ONDREL_GRRF_INT(CATEGORIACOL) ONDREL_GRRF_INT(GRAUINSTCOL) ONDREL_GRRF_INT(SEXOCOL) ONDREL_GRRF_INT(OCORRENCIACOL)
    ONDREL_GRRF_INT(CONTRCOL) ONDREL_GRRF_INT(CODCONT) ONDREL_GRRF_DATA(DATANASCCOL) ONDREL_GRRF_DATA(DATAADMCOL)
    ONDREL_GRRF_DATA(DATAOPCAOFGTSCOL) ONDREL_GRRF_REAL(HORASSEMANAISCOL) ONDREL_GRRF_INT(CODPRES)
    ONDREL_GRRF_INT(AVPREPRES) ONDREL_GRRF_INT(CODSAQUE) ONDREL_GRRF_TEXTO(CODSEFMFG) ONDREL_GRRF_TEXTO(REPOSICAOVAGA)
    ONDREL_GRRF_DATA(DATARESCISAO) ONDREL_GRRF_DATA(DATAHOM) ONDREL_GRRF_DATA(DATAPAGGRFC) ONDREL_GRRF_DATA(DATAAVPREVIO)
    ONDREL_GRRF_DATA(DATADISSIDIO) ONDREL_GRRF_REAL(SALDOFGTS) ONDREL_GRRF_REAL(BFGTS) ONDREL_GRRF_REAL(BFGTSMESANT)
    ONDREL_GRRF_REAL(VALINDEN) ONDREL_GRRF_REAL(TOTAL) ONDREL_GRRF_REAL(BASE) ONDREL_GRRF_TEXTO(DESCPRES)
#undef ONDREL_GRRF_TEXTO
#undef ONDREL_GRRF_INT
#undef ONDREL_GRRF_DATA
#undef ONDREL_GRRF_REAL
    Currency GetFGTSSEMIND() { return FN("BDFGTSSEMIND").AsCurrency(); }
    bool DATAAVPREVIOIsNull() { return FN("BDDATAAVPREVIO").IsNull(); }
    bool DATADISSIDIOIsNull() { return FN("BDDATADISSIDIO").IsNull(); }

private:
    int FCodImp = 0;
};

class TGuiasGRRFMGR : public TGuiasGRRF {
public:
    using TGuiasGRRF::TGuiasGRRF;
    std::string ClassName() const override { return "TGuiasGRRFMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbGuiasGRRF"; post mode 0.
    static TGuiasGRRFMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The stored guides with names and termination data; prEmp and prCol are conditions our
    // screens build on BDCODEMP and BDCODCOL (each may be empty). The session's competence is set
    // to prAnoMes first.
    void GetConsulta(const std::string& prEmp, const std::string& prCol, int prAnoMes);
    static std::string GetSQLConsulta(const std::string& prEmp, const std::string& prCol);
    static std::string GetSQLSetaCompetencia(int prAnoMes);
    // The export rows of a reference month; prDataPagto mm/dd/yyyy or empty (EConvertError when
    // it is no date).
    void GetExportaGRRF(const std::string& prEmp, const std::string& prCol, int prReferencia,
                        const std::string& prDataPagto);
    static std::string GetSQLExportaGRRF(const std::string& prEmp, const std::string& prCol, int prReferencia,
                                         const std::string& prDataPagto);
    // The export rows of a complementary payroll; prCol is a list of employee codes.
    void GetExportaGRRF_FC(const std::string& prEmp, const std::string& prCol, int prReferencia,
                           const std::string& prDataPagto, int prCodTipoFC);
    static std::string GetSQLExportaGRRF_FC(const std::string& prEmp, const std::string& prCol, int prReferencia,
                                            const std::string& prDataPagto, int prCodTipoFC, int prChaveDarf);
    // Saves the guides of the open export rows, in one transaction: the stored guides of each
    // row's company and employee with this kind, reference and payment date (dd/mm/yyyy) are
    // replaced by the rows with an issued DARF; a failure leaves the old guides and raises.
    void GravaGuias(int prTipoFolha, int prRefPag, const std::string& prDataPagto);
    // The guide's DARF key, 0 when none. The code lists hold whole numbers and commas only
    // (EConvertError otherwise); prDataPagto is dd/mm/yyyy.
    static int GetChaveDarf(const std::string& prCodEmp, const std::string& prCodCol, int prRefPag,
                            const std::string& prDataPagto);
    static std::string GetSQLChaveDarf(const std::string& prCodEmp, const std::string& prCodCol, int prRefPag,
                                       const std::string& prDataPagto);
    static bool ImpostoJaPossuiBaixa(int prCodImp, int prCodEmp, int prRef, int prTipoCalc, int prCodCol,
                                     const std::string& prDataPagto);
};

}  // namespace ondrel
