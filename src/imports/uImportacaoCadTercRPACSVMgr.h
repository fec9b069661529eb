#pragma once
// The import of autonomous workers paid by RPA from a UTF-8 file of 42 ";"-separated fields per
// line: every accepted line is a new worker, one row in each of its thirteen tables under a new
// code, appended to the thirteen record managers and written in one transaction (a failure leaves
// none of them). A CPF already registered asks the user whether to import it again.
#include <map>
#include <string>
#include <vector>

#include "framework/Variants.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

class TTERCEIROMGR;
class TTERCEIRO_REFMGR;
class TTERCEIRO_RHMGR;
class TTerc_IMGMGR;
class TTerc_RefMGR;
class TTerc_DocMGR;
class TTerc_VincMGR;
class TTerc_BancoMGR;
class TTerc_FgtsGpsMGR;
class TKRH_BASE_TTERC_FISMGR;
class TKRH_BASE_TTERC_FISREFMGR;
class TKRH_BASE_TTERC_PARENTMGR;
class TKRH_BASE_TTERC_DOCREFMGR;

class TImportacaoCadTercRPACSVMgr : public TImportacao_Padrao_MGR {
public:
    explicit TImportacaoCadTercRPACSVMgr(TComponent* AOwner);
    ~TImportacaoCadTercRPACSVMgr() override;
    std::string ClassName() const override { return "TImportacaoCadTercRPACSVMgr"; }
    static TImportacaoCadTercRPACSVMgr* CreateMgr(TComponent* prOwner);

    bool Inicializa() override;
    void Execute() override;
    std::string GetDescLayout() override;
    std::string GetObservacaoLayout() override;
    TClientDataSet* GetLayout() override;

    void Add_Erro(int prLinha, const std::string& prTexto);
    void Add_Atencao(int prLinha, const std::string& prTexto);
    // Writes the worker of the fields under the code; true when all thirteen rows went in.
    bool InseriuRegistro(int prCodigo, const std::vector<std::string>& prCampos);
    // The fields of a line: an empty fragment after the last ";" is no field; an empty line has none.
    static std::vector<std::string> SeparaCampos(const std::string& prLinha);

    int GetImportados() const { return FImportados; }
    TInconsistencias_QEV FInconsist;   // the base's list unless the screen gives another

    // The thirteen tables in the order of their rows.
    static const std::vector<std::string>& Tabelas();

    // The four operations over the thirteen record managers, in table order. Commit writes the
    // thirteen rows together in the run's transaction of their shared data module, under a
    // savepoint: when a row fails, none of the worker's rows stays (the workers before it do)
    // and the error passes on. Execute commits the run's transaction at its end.
    void DAOAppend();
    void DAOPost();
    void DAOCancel();
    void Commit();
    // The thirteen managers in table order (as TDAOFactory).
    std::vector<TDAOFactory*> Managers() const;

private:
    struct TLinhaRefusada {};
    std::string Texto(int prLinha, const std::string& prValor, size_t prMax, const std::string& prRotulo);
    int Cidade(int prLinha, const std::string& prValor, const std::string& prAviso, bool& prAchou);
    int Estado(const std::string& prValor, bool& prAchou);
    // Drops the rows the managers hold, written or not (a new empty query of each table).
    void DescartaLinhas();

    std::string FLinha;
    int FRegistro = 0;
    std::string FCnpjCpf;
    int FCodTerceiro = 0;
    // the thirteen record managers, in table order (owned: created with this manager as owner)
    TTERCEIROMGR* FTerceiroDAO = nullptr;
    TTERCEIRO_REFMGR* FTerceiro_RefDAO = nullptr;
    TTERCEIRO_RHMGR* FTerceiro_RHDao = nullptr;
    TTerc_IMGMGR* FTerc_IMGDao = nullptr;
    TTerc_RefMGR* FTerc_RefDao = nullptr;
    TTerc_DocMGR* FTerc_DocDAO = nullptr;
    TTerc_VincMGR* FTerc_VincDAO = nullptr;
    TTerc_BancoMGR* FTerc_BancoDAO = nullptr;
    TTerc_FgtsGpsMGR* FTerc_FGTSGPSDAO = nullptr;
    TKRH_BASE_TTERC_FISMGR* FFisicoDAO = nullptr;
    TKRH_BASE_TTERC_FISREFMGR* FFisicoREFDAO = nullptr;
    TKRH_BASE_TTERC_PARENTMGR* FParenteDAO = nullptr;
    TKRH_BASE_TTERC_DOCREFMGR* FTerc_DocRefDAO = nullptr;
    int FImportados = 0;
    // per-run caches of the look-ups
    std::map<int, int> FCacheIBGE;
    std::map<std::string, int> FCacheUF;
    std::map<int, bool> FCacheCBO;
    int FCodBrasil = -1;
};

}  // namespace ondrel
