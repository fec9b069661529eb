#pragma once
// What the importers of the eSocial S-2210, S-2220 and S-2240 files share: a cache, created once
// for a batch of files, that turns the identifiers of a file (employer, worker, eSocial table
// codes, physicians, protective equipment, service taker) into this system's codes. Each
// catalogue and consultation is read once per batch and searched in memory; physicians and
// equipment missing from the catalogue are found among, or added to, the importer's pending rows.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TMedicosMGR;
class TKSST_BASE_EPIMGR;

using TOnAddInconsImportado = std::function<void(const std::string& prMsg)>;
using TOnAddInconsErro = std::function<void(const std::string& prMsg)>;
using TOnAddInconsNaoImportado = std::function<void(const std::string& prMsg)>;

// The type and the formatted number of an employer or establishment inscription: a CNPJ root of 8
// characters gives "CNPJ" and 12.345.678/XXXX-XX; any other number its mask and detected type.
void ExtractTipoNumeroDoc(std::string& prTpDocStr, std::string& prNrDocStr, const std::string& prNrInsc);
// For each field of prDe's dataset, the field of the same name of prPara's current row takes its value.
void CopiaDAO(TDAOFactory* prDe, TDAOFactory* prPara);
// Whether every field of prTab1's current row equals the same field of prTab2's current row.
bool MesmoRegistro(TDAOFactory* prTab1, TDAOFactory* prTab2);
// yyyy-mm-dd (the digits) as a date; 0 for an empty text.
TDateTime GetXMLDate(const std::string& prDtXML);
// hhmm as hh:mm (characters 1-2, ":", 3-4).
std::string GetXMLTime(const std::string& prHrXML);
// Appends the statements writing every pending row of prDAO (inserted or updated on the key
// columns prCamposControleInsertUpdate, comma-separated); nothing when it holds none.
void GeraScriptTabela(std::vector<std::string>& prSL, TDAOFactory* prDAO, const std::string& prCamposControleInsertUpdate);

class TUtil_LeituraXML_SST : public TComponent {
public:
    explicit TUtil_LeituraXML_SST(TComponent* AOwner = nullptr);
    ~TUtil_LeituraXML_SST() override;
    std::string ClassName() const override { return "TUtil_LeituraXML_SST"; }

    // The employees' condition: empty, or " and BDCODCOL = n" / " and BDCODCOL in (n, ...)";
    // anything else is refused ("Filtro de colaboradores inválido.").
    const std::string& FiltroCol() const { return FFiltroCol; }
    void SetFiltroCol(const std::string& prFiltro);
    // The companies of the import, comma-separated codes; only whole numbers are kept.
    const std::string& SelecaoEmp() const { return FSelecaoEmp; }
    void SetSelecaoEmp(const std::string& prSelecao);
    void SetSelecaoEmp(const std::vector<int>& prEmpresas);

    TOnAddInconsImportado OnAddInconsImportado;
    TOnAddInconsErro OnAddInconsErro;
    TOnAddInconsNaoImportado OnAddInconsNaoImportado;

    // The cached manager prMetodo.prNameSql (made when absent); with a text, brought to that select.
    TSQLMGR* getObjSqlMgr(const std::string& prMetodo, const std::string& prNameSql, const std::string& prSQL = "");
    // Runs prSQL on prDAO only when its current text differs.
    void AtualizaSQLObjSqlMgr(TDAOFactory* prDAO, const std::string& prSQL);
    // Statements the cache has run (catalogues and consultations), for the batch's cost.
    int QuantidadeConsultas() const { return FConsultas; }

    bool EncontraEmpCol(int& prCodEmp, int& prCodCol, const std::string& prNrInsc, const std::string& prCpfTrab,
                        const std::string& prMatricula, TDateTime prDtIniExpRis);
    bool EncontraMedico(TMedicosMGR* prDAOMedico, int& prCodMed, const std::string& prNrOC, const std::string& prUfOC,
                        const std::string& prNmMed, const std::string& prCpfMed, int prIdeOC, const std::string& prDscOC);
    bool EncontraEPI(TKSST_BASE_EPIMGR* prDAOEPI, int& prCodEpi, const std::string& prDocAval, const std::string& prDscEPI);
    bool EncontraTomador(int& prCodTPCC, int prCodEmp, int prTpInsc, const std::string& prNrInsc);

    bool EncontraCidade(int& prCodCid, int prCodMunic);
    bool EncontraSitGerAcTrab(int& prCodSitGer, int prCodSitGeradora);
    bool EncontraUF(int& prCodUF, const std::string& prSigla);
    bool EncontraAgenteCausador(int& prCodAgCausa, int prCodAgntCausador);
    bool EncontraParteCorpoAting(int& prCodPCorpo, int prCodParteAting);
    bool EncontraNatLesao(int& prCodNatLesao, int prDscLesao);
    bool EncontraDoencaCID(int& prCodDoe, const std::string& prCodCID);
    bool EncontraAgNocivo(int& prCodigo, const std::string& prCodAgNoc);
    bool EncontraLogradouro(std::string& prDescLogr, const std::string& prTpLograd);

    TSQLMGR* GetDaoCATCons();
    TSQLMGR* GetDAOCATAgCausadorCons();
    TSQLMGR* GetDAOCATParteAtingCons();
    TSQLMGR* GetDAOCATAtestadoCons();
    TSQLMGR* GetDAOASOCons();
    TSQLMGR* GetDAOASOExameCons();
    TSQLMGR* GetDAOPPPCons();
    TSQLMGR* GetDAOPPPRespCons();
    TSQLMGR* GetDAOPPPAgNocivoCons();
    TSQLMGR* GetDAOPPPAgNocEPICons();
    TSQLMGR* GetDAOPPPAgNocRequisCons();

private:
    TSQLMGR* Catalogo(const std::string& prNome, const std::string& prSQL);
    TSQLMGR* Consulta(const std::string& prNome, const std::string& prTabela);
    bool BuscaCodigo(int& prResultado, const std::string& prNome, const std::string& prSQL, const char* prCampo,
                     const Variant& prValor, const char* prCampoResultado);
    void NaoImportado(const std::string& prMsg) { if (OnAddInconsNaoImportado) OnAddInconsNaoImportado(prMsg); }
    void Importado(const std::string& prMsg) { if (OnAddInconsImportado) OnAddInconsImportado(prMsg); }
    void Erro(const std::string& prMsg) { if (OnAddInconsErro) OnAddInconsErro(prMsg); }

    std::map<std::string, std::unique_ptr<TSQLMGR>> FListaDAO;
    std::string FFiltroCol;
    std::string FSelecaoEmp;
    int FConsultas = 0;
};

}  // namespace ondrel
