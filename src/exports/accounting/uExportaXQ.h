#pragma once
// The XQ monthly financial file: per employee, account and amount, the net pay by kind of run,
// FGTS and GRRF, withheld income tax, the social-security guide amount computed from the
// company's rates, and the month's vacation and 13th-salary provisions with their charges; each
// kind of line switched on by a flag of the screen, the accounts those of the accounting module.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/uEdit_Diretorio_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TInconsistencias_QEV;

// The totals of one employee of one company in one month.
class TEmpColXQ : public TComponent {
public:
    explicit TEmpColXQ(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TEmpColXQ"; }
    Currency wLiqGPSFun, wLiqGPSPro, wLiqGPSAut, wLiqGPS13, wFGTS, wFGTS13, wGRRF, wIRRFFun, wIRRFPro, wIRRFAut,
        wIRRF13, wSalSer, wLiqCol, wLiqPro, wLiqAut, wLiqEst, wLiqFer, wLiqRes, wAdSal, wFolComp, wPLR, w13Sal, wAd13,
        wComp13, wProv13, wProv13FGTS, wProv13GRRF, wProv13INSS, wProv13FPAS, wProv13RAT, wProv13APO, wProv13PIS,
        wProvFerias, wProvFerUmTerco, wProvFerFGTS, wProvFerGRRF, wProvFerINSS, wProvFerFPAS, wProvFerRAT,
        wProvFerAPO, wProvFerPIS;
};

// A signed amount of one employee of a company, month and account (a pay-item account).
class TVerbaXQ : public TComponent {
public:
    explicit TVerbaXQ(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TVerbaXQ"; }
    int wCodEmp = 0;
    int wCodCol = 0;
    int wCompetencia = 0;
    int wCodCtaXQ = 0;
    Currency wValorExp;
};

// A value truncated (not rounded) to prDecimais decimals.
Currency TruncDec(Currency prValor, int prDecimais);

// The contribution of a rate (percent) over a base: base × rate / 100, truncated to the cent.
Currency ParcelaGPSXQ(Currency prAliquota, Currency prBase);

// An XQ line: accounting company (3), employee (6), account (6), five blanks, amount with two
// implied decimals (11).
std::string LinhaXQ(int prCodKCON, int prCol, int prConta, Currency prValor);

class TExportaXQMgr : public TSQLMGR {
public:
    explicit TExportaXQMgr(TComponent* AOwner);
    ~TExportaXQMgr() override;
    std::string ClassName() const override { return "TExportaXQMgr"; }
    static TExportaXQMgr* CreateMgr(TComponent* prOwner) { return Create<TExportaXQMgr>(prOwner); }

    TEdit_Codigo_Search_QEV* FedCodEmp = nullptr;
    TEdit_Date_Padrao_QEV* FedRefIni = nullptr;
    TEdit_Date_Padrao_QEV* FedRefFim = nullptr;
    TEdit_Diretorio_Padrao_QEV* FedDirExp = nullptr;
    bool FAdSal = false, FLiqCol = false, FLiqCon = false, FLiqAut = false, FLiqEstag = false, FFolCompl = false,
         FLiqResc = false, FLiqFer = false, FAd13Sal = false, F13Sal = false, FCompl13Sal = false, FPLR = false,
         FGRCS = false, FGRRF = false, FFGTS = false, FFGTS13 = false, FBaseGPSCol = false, FBaseGPSCon = false,
         FBaseGPSAut = false, FBaseGPS13 = false, FLiqGPSCol = false, FLiqGPSCon = false, FLiqGPSAut = false,
         FLiqGPS13 = false, FDarfIRRFCol = false, FDarfIRRFCon = false, FDarfIRRFAut = false, FDarfIRRF13 = false,
         FDarfPBM = false, FDarfPIS = false, FProvFer = false, FProv13 = false;
    TInconsistencias_QEV* FInconsistencias = nullptr;

    TStringList* FExpMensalXQ = nullptr;
    TStringList* FVerbasMensalXQ = nullptr;
    TStringList* FArqMensalXQ = nullptr;
    TSQLMGR* FVerbasSalSer = nullptr;

    bool Exportar();
    std::string GetSqlExpMensal(const std::string& prReferencia);
    std::string GetSqlExpMensalVerbas(const std::string& prReferencia);
    std::string GetSqlExpMensalProvisao(const std::string& prReferencia);
    void CarregaVerbasSalSer(int prEmpresa);
    void LimpaListaObjetos();
    virtual void GeraArqMensalXQ(const std::string& prReferencia);
    virtual std::string GetNomeArquivoMensal(int prEmpresa);

private:
    std::string CondicaoEmpresa(const std::string& prCampo) const;
    TEmpColXQ* EntradaMes(int prEmp, int prCol);
    void ProcessaCalculos(int prRef);
    void ProcessaVerbas(int prRef);
    void ProcessaProvisoes(int prRef);
    std::unordered_map<std::string, int> FIndiceEntrada, FIndiceVerbas;
    std::unordered_map<std::string, std::vector<const TVerbaXQ*>> FVerbasDaEntrada;
};

}  // namespace ondrel
